/*
 * Checks the command registry that lets subsystems call one another by name, and its access to the
 * main window. Command names are known from the start with their owning subsystem, and running one
 * without a handler succeeds without effect. Registering supplies the handler, which executar then
 * runs, and naPrincipal passes the main window to a function while one is loaded.
 */
#include <gtest/gtest.h>

#include "foundation/contexto.h"
#include "foundation/servicos.h"
#include "support/ambiente.h"
#include "support/principalgravada.h"

using namespace finvora;

namespace {

TEST(Servicos, TodoComandoExisteNoSeuSubsistemaENaoFazNadaAteSerRegistrado)
{
    Servicos s;
    // A sample of names with their owners. Lookups use the whole string, including any slash and
    // suffix such as "_Click", so a renamed command fails here.
    const struct { Subsistema sub; const char *nome; } amostra[] = {
        {Subsistema::Lancamentos, "adicionarpagar"},
        {Subsistema::Lancamentos, "removerreceber"},
        {Subsistema::Lancamentos, "VerificarVencimentos"},
        {Subsistema::Lancamentos, "frmjurosparcelado"},
        {Subsistema::Bancos, "alterarbanco"},
        {Subsistema::Bancos, "frmrelacaodesluc"},
        {Subsistema::Bancos, "frmsaldodia"},
        {Subsistema::Centros, "frmconfrelatorio2/centrolucro"},
        {Subsistema::Centros, "estplanopagar"},
        {Subsistema::Partes, "frmcliente"},
        {Subsistema::Partes, "retfornecedor"},
        {Subsistema::Relatorios, "frmconfrelatorio/picreceber"},
        {Subsistema::Relatorios, "frmgerenciamento/picdespesas"},
        {Subsistema::Movimento, "mnudiapagar_Click"},
        {Subsistema::Movimento, "retanoreceber"},
        {Subsistema::Mensal, "frmvenpormes/receber"},
        {Subsistema::Mensal, "frmconfluxo/geral"},
        {Subsistema::Estatisticas, "gramesreceber"},
        {Subsistema::Estatisticas, "estmesreceber"},
        {Subsistema::Estatisticas, "frmconfgrafico/picfnvr"},
        {Subsistema::Comparacoes, "projecaoreceber"},
        {Subsistema::Email, "mnuestviaemail_Click"},
        {Subsistema::Compromissos, "mnuretcompdia_Click"},
        {Subsistema::Compromissos, "frmordemserv"},
    };
    for (const auto &a : amostra) {
        const QString nome = QString::fromLatin1(a.nome);
        SCOPED_TRACE(a.nome);
        EXPECT_TRUE(s.existe(nome));
        EXPECT_EQ(s.subsistema(nome), a.sub);
        EXPECT_FALSE(s.disponivel(nome));
        EXPECT_TRUE(s.executar(nome));  // known: runs, and does nothing yet
    }
    // Every subsystem has its commands, and none is available before it registers them.
    for (int n = 3; n <= 13; ++n) {
        // The loop casts 3 to 13 to Subsistema, so it depends on the enumeration's numeric values;
        // renumbering or extending it means changing the bounds.
        EXPECT_FALSE(s.comandos(Subsistema(n)).isEmpty()) << n;
        for (const QString &c : s.comandos(Subsistema(n)))
            EXPECT_FALSE(s.disponivel(c)) << c.toStdString();
    }
    EXPECT_EQ(s.comandos(Subsistema::Lancamentos).size(), 15);
    EXPECT_EQ(s.comandos(Subsistema::Email).size(), 2);
    // An unknown name makes executar return false, which sets it apart from a known command that
    // has no handler yet.
    EXPECT_FALSE(s.existe(QStringLiteral("naoexiste")));
    EXPECT_FALSE(s.executar(QStringLiteral("naoexiste")));
    EXPECT_FALSE(s.subsistema(QStringLiteral("naoexiste")).has_value());
}

TEST(Servicos, RegistroSoPeloProprioSubsistema)
{
    Servicos s;
    QStringList chamadas;
    // Builds a handler that logs its label. The inner lambda copies the pointer n, which stays
    // valid because the labels are string literals.
    const auto gravar = [&chamadas](const char *n) { return [&chamadas, n] { chamadas << QString::fromLatin1(n); }; };

    // Three refusals: a command owned by another subsystem, an unknown name, and an empty handler.
    // None may leave a trace, so the command stays unavailable and the invented name stays
    // unknown.
    EXPECT_FALSE(s.registrar(Subsistema::Bancos, QStringLiteral("adicionarpagar"), gravar("errado")));
    EXPECT_FALSE(s.registrar(Subsistema::Lancamentos, QStringLiteral("inventado"), gravar("inventado")));
    EXPECT_FALSE(s.registrar(Subsistema::Lancamentos, QStringLiteral("adicionarpagar"), {}));
    EXPECT_FALSE(s.disponivel(QStringLiteral("adicionarpagar")));
    EXPECT_FALSE(s.existe(QStringLiteral("inventado")));

    EXPECT_TRUE(s.registrar(Subsistema::Lancamentos, QStringLiteral("adicionarpagar"), gravar("1")));
    EXPECT_TRUE(s.registrar(Subsistema::Lancamentos, QStringLiteral("adicionarpagar"), gravar("2")));  // replaces
    EXPECT_TRUE(s.disponivel(QStringLiteral("adicionarpagar")));
    s.executar(QStringLiteral("adicionarpagar"));
    // Known but without a handler, so it adds nothing to the log, which then holds just the "2" of
    // the replacement.
    s.executar(QStringLiteral("adicionarreceber"));
    EXPECT_EQ(chamadas, QStringList(QStringLiteral("2")));

    // A command that registers another while it runs.
    s.registrar(Subsistema::Lancamentos, QStringLiteral("removerpagar"), [&s, &chamadas] {
        // The handler replaces itself while it is running. The first run logs "remover" and
        // installs the new handler, and the second logs "novo", so the replacement takes effect
        // from the next call and must not disturb the one in progress.
        chamadas << QStringLiteral("remover");
        s.registrar(Subsistema::Lancamentos, QStringLiteral("removerpagar"), [&chamadas] { chamadas << QStringLiteral("novo"); });
    });
    s.executar(QStringLiteral("removerpagar"));
    s.executar(QStringLiteral("removerpagar"));
    EXPECT_EQ(chamadas, QStringList({QStringLiteral("2"), QStringLiteral("remover"), QStringLiteral("novo")}));
}

TEST(Servicos, JanelaPrincipalSoQuandoCarregada)
{
    teste::Ambiente amb;
    int vezes = 0;
    // With no main window the function is dropped, not kept for later: the final count of 1 comes
    // from the call inside the block alone.
    amb.ctx.servicos.naPrincipal([&](JanelaPrincipal &) { ++vezes; });
    EXPECT_EQ(vezes, 0);
    {
        // The recording window makes itself the registry's main window when built, and leaves a
        // null pointer behind when the block ends.
        teste::PrincipalGravada principal(amb.ctx);
        EXPECT_EQ(amb.ctx.servicos.principal, &principal);
        amb.ctx.servicos.naPrincipal([&](JanelaPrincipal &p) {
            ++vezes;
            p.selecionarAba(abas::Receber);
        });
        EXPECT_EQ(principal.chamadas, QStringList(QStringLiteral("selecionarAba 1")));
    }
    EXPECT_EQ(amb.ctx.servicos.principal, nullptr);
    amb.ctx.servicos.naPrincipal([&](JanelaPrincipal &) { ++vezes; });
    EXPECT_EQ(vezes, 1);
}

} // namespace
