/*
 * Tests the calendar window, the loading window driven by Progresso, the Portuguese texts of Qt's
 * standard buttons and the guard against running an action inside itself. Dates and elapsed time
 * come from clocks the tests set themselves, so no result depends on the real day or on the speed
 * of the machine. A Progresso shows the loading window when it is built and closes it on concluir
 * or, failing that, when it is destroyed; the tests follow that life through the window found in
 * the context.
 */
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include "foundation/frmcalendario.h"
#include "foundation/frmcarregando.h"
#include "foundation/modfuncbasicas.h"
#include "support/ambiente.h"
#include "support/relogiocronometros.h"

using namespace finvora;

namespace {

TEST(frmcalendario, AbreSempreEmHoje)
{
    teste::Ambiente amb(QDate(2026, 12, 17));
    auto *j = amb.ctx.mostrar<frmcalendario>();
    EXPECT_EQ(j->windowTitle(), QStringLiteral("Calendário"));
    auto *cal = teste::achar<QCalendarWidget>(*j, "Calendar1");
    EXPECT_EQ(cal->selectedDate(), QDate(2026, 12, 17));
    // Moves away from today, so a date kept from the first opening would show in the second.
    cal->setSelectedDate(QDate(2025, 1, 3));
    amb.janelas.descarregar(j);
    teste::processar();
    // The clock moves only once the window is unloaded; the next opening has to ask for the date
    // again.
    amb.relogio.definir(QDateTime(QDate(2027, 1, 2), QTime(8, 0)));
    EXPECT_EQ(teste::achar<QCalendarWidget>(*amb.ctx.mostrar<frmcalendario>(), "Calendar1")->selectedDate(),
              QDate(2027, 1, 2));
}

TEST(Progresso, MostraTextosPadraoEFechaNoFim)
{
    teste::Ambiente amb;
    {
        // The inner block ends the object's life without a call to concluir, so the check after it
        // proves that the destructor closes the window.
        Progresso p(amb.ctx);
        frmcarregando *j = amb.ctx.achar<frmcarregando>();
        ASSERT_NE(j, nullptr);
        EXPECT_TRUE(j->isVisible());
        EXPECT_EQ(j->windowTitle(), QStringLiteral("Carregando"));
        EXPECT_EQ(j->lbltitulo->text(), QStringLiteral("Varrendo o banco de dados ..."));
        EXPECT_TRUE(j->lbltexto->text().startsWith(QStringLiteral("O software está vasculhando")));
        p.definirMaximo(1);
        p.definir(1);
        EXPECT_EQ(j->progressobarra->maximum(), 1);
        EXPECT_EQ(j->progressobarra->value(), 1);
    }
    EXPECT_EQ(amb.ctx.achar<frmcarregando>(), nullptr);
}

TEST(Progresso, DoisCarregamentosSeguidosComTitulosProprios)
{
    teste::Ambiente amb;
    QStringList titulos;
    for (const QString &t : {QStringLiteral("Carregando contas a pagar"), QStringLiteral("Carregando contas a receber")}) {
        Progresso p(amb.ctx, t);
        // The title is copied now because the window is gone after concluir.
        titulos << amb.ctx.achar<frmcarregando>()->lbltitulo->text();
        p.definirMaximo(100000);
        for (int i = 1; i <= 100000; ++i)
            p.definir(i);
        EXPECT_EQ(amb.ctx.achar<frmcarregando>()->progressobarra->value(), 100000);  // the last row always shows
        // The object outlives its window here: its destructor still runs at the end of each turn,
        // with nothing left to close.
        p.concluir();
        EXPECT_EQ(amb.ctx.achar<frmcarregando>(), nullptr);
        teste::processar();
    }
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("Carregando contas a pagar"), QStringLiteral("Carregando contas a receber")}));
}

TEST(Progresso, MaximoZeroEhIgnoradoEJanelaFechadaNoMeioNaoQuebra)
{
    teste::Ambiente amb;
    Progresso p(amb.ctx);
    // Zero is refused because a QProgressBar with a range of 0 to 0 turns into a busy indicator.
    // The maximum stays at 100, Qt's default.
    p.definirMaximo(0);
    EXPECT_EQ(amb.ctx.achar<frmcarregando>()->progressobarra->maximum(), 100);
    p.definirMaximo(10);
    // Unloads the window while p is still in use, so p must notice that it has gone and not touch
    // it.
    amb.janelas.descarregar(amb.ctx.achar<frmcarregando>());
    teste::processar();
    for (int i = 1; i <= 10; ++i)
        p.avancar();  // nothing to update, nothing breaks
    p.concluir();
}

TEST(Progresso, BarraMudaNoMaximoACada50msEJanelaFicaNoTopo)
{
    teste::Ambiente amb;
    teste::RelogioCronometros relogio;  // still, unless moved here
    QWidget principal;
    amb.janelas.definirPrincipal(&principal);
    Progresso p(amb.ctx);
    frmcarregando *j = amb.ctx.achar<frmcarregando>();
    ASSERT_NE(j, nullptr);
    EXPECT_TRUE(estaNoTopo(j));  // stays above the other windows of the program
    QList<int> valores;
    // Qt emits valueChanged only when the value really changes, so the list holds each step the
    // bar took and nothing for skipped rows.
    QObject::connect(j->progressobarra, &QProgressBar::valueChanged, j, [&valores](int v) { valores << v; });
    int vezes = 0;  // a zero timer runs once at each yield
    QTimer aCadaVez;
    aCadaVez.setInterval(0);
    QObject::connect(&aCadaVez, &QTimer::timeout, [&vezes] { ++vezes; });
    aCadaVez.start();

    p.definirMaximo(100000);  // yields once, the bar at 0
    EXPECT_EQ(vezes, 1);
    EXPECT_EQ(j->progressobarra->maximum(), 100000);
    // 50000 rows pass with the clock still. After 49 ms row 50001 is skipped too; one more
    // millisecond completes the slice, and row 50002 is the first to show.
    for (int i = 1; i <= 50000; ++i)
        p.avancar();
    relogio.avancar(49);
    p.avancar();
    // Within one 50 ms slice the bar stays and nothing yields, whatever the number of rows.
    EXPECT_TRUE(valores.isEmpty());
    EXPECT_EQ(vezes, 1);
    relogio.avancar(1);
    p.avancar();  // the slice is over: the row shows, and the window paints
    EXPECT_EQ(valores, QList<int>{50002});
    EXPECT_EQ(vezes, 2);
    // Rows 50003 to 99999 fall in a new slice in which the clock does not move, so the bar stays
    // at 50002. Row 100000 equals the maximum and shows without waiting.
    for (int i = 50003; i < 100000; ++i)
        p.avancar();
    EXPECT_EQ(valores, QList<int>{50002});
    p.avancar();  // the last row always shows
    EXPECT_EQ(valores, (QList<int>{50002, 100000}));
    EXPECT_EQ(vezes, 3);
    relogio.avancar(50);
    p.concluir();
    EXPECT_EQ(amb.ctx.achar<frmcarregando>(), nullptr);
}

TEST(Idioma, BotoesPadraoEmPortugues)
{
    QDialogButtonBox caixa(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
    // Button texts may carry a shortcut mark, as in "&Sim". It is removed from the returned copy;
    // the button keeps its own.
    auto semAtalho = [](QPushButton *b) { return b->text().remove(QLatin1Char('&')); };
    EXPECT_EQ(semAtalho(caixa.button(QDialogButtonBox::Yes)), QStringLiteral("Sim"));
    EXPECT_EQ(semAtalho(caixa.button(QDialogButtonBox::No)), QStringLiteral("Não"));
    EXPECT_EQ(semAtalho(caixa.button(QDialogButtonBox::Cancel)), QStringLiteral("Cancelar"));
    EXPECT_EQ(QLocale().name(), QStringLiteral("pt_BR"));
}

TEST(ExecucaoUnica, SegundoCliqueDuranteAExecucao)
{
    int execucoes = 0;
    ExecucaoUnica ignorar;
    // In the default mode a call made during the run is dropped: the outer action counts 1 and the
    // inner one never runs.
    ignorar.executar([&] {
        ++execucoes;
        ignorar.executar([&] { ++execucoes; });
    });
    EXPECT_EQ(execucoes, 1);

    execucoes = 0;
    ExecucaoUnica repetir(ExecucaoUnica::Modo::RepetirDepois);
    // The first run counts 1 and asks twice more. The two requests merge into one, which runs
    // after the first ends and gives 2; a queue would give 3.
    repetir.executar([&] {
        ++execucoes;
        if (execucoes == 1) {
            repetir.executar([&] { ++execucoes; });
            repetir.executar([&] { ++execucoes; });
        }
    });
    EXPECT_EQ(execucoes, 2);  // asked twice meanwhile, run once after
}

} // namespace
