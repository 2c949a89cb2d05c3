#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "apoiobench.h"
#include "comparisons/frmcomparacao.h"
#include "comparisons/frmprojecao.h"
#include "foundation/contexto.h"
#include "gerador.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

/// A generated book of N payables and N receivables, with a context on its folder.
struct LivroComparacao
{
    explicit LivroComparacao(int n)
        : config(pasta.path() + u"/config"_s), relogio(QDate(2026, 12, 17)),
          ctx{config, interacao, shell, relogio, janelas}
    {
        gerador::Opcoes o;
        o.lancamentos = n;
        QString erro;
        if (!gerador::gerarLivro(pasta.path(), o, &erro))
            qFatal("gerador: %s", qPrintable(erro));
        registrarComparacoes(ctx);
    }
    QTemporaryDir pasta;
    ConfiguracoesQSettings config;
    apoiobench::InteracaoCalada interacao;
    ShellQt shell;
    RelogioFixo relogio;
    Janelas janelas;
    Contexto ctx;
};

void escolher(QComboBox *c, const QString &t) { c->setCurrentIndex(c->findText(t)); }

/// From the click on COMPARAR to both periods' figures and the differences written.
void compararPeriodos(benchmark::State &estado, bool porAno)
{
    if (!apoiobench::garantirAplicacao()) {
        estado.SkipWithError("needs a QApplication");
        return;
    }
    const int n = int(estado.range(0));
    LivroComparacao &l = apoiobench::guardado<LivroComparacao>(n, n);
    qputenv("FINVORA_DIR", l.pasta.path().toUtf8());
    compararpagar(l.ctx);
    frmcomparadesp *j = l.ctx.achar<frmcomparadesp>();
    escolher(j->cboano1, u"2024"_s);
    escolher(j->cboano2, u"2025"_s);
    escolher(j->cbomes1, u"Março"_s);
    escolher(j->cboanomes1, u"2024"_s);
    escolher(j->cbomes2, u"Março"_s);
    escolher(j->cboanomes2, u"2025"_s);
    QPushButton *botao = porAno ? j->cmdok : j->cmdmes;
    for (auto _ : estado)
        botao->click();
    if (l.interacao.mensagens > 0)
        estado.SkipWithError(qPrintable(l.interacao.ultima));
    const QPlainTextEdit *t = porAno ? j->txtresultado : j->txtresultado2;
    estado.counters["vazio"] = t->toPlainText().isEmpty() ? 1 : 0;
    l.janelas.descarregarTodas();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_Comparacao_Anos(benchmark::State &estado) { compararPeriodos(estado, true); }
void BM_Comparacao_Meses(benchmark::State &estado) { compararPeriodos(estado, false); }

/// One month's goal check, from the click on VERIFICAR to both results written.
void BM_Projecao(benchmark::State &estado)
{
    if (!apoiobench::garantirAplicacao()) {
        estado.SkipWithError("needs a QApplication");
        return;
    }
    const int n = int(estado.range(0));
    LivroComparacao &l = apoiobench::guardado<LivroComparacao>(n, n);
    qputenv("FINVORA_DIR", l.pasta.path().toUtf8());
    projecaopagar(l.ctx);
    frmprojecao *j = l.ctx.achar<frmprojecao>();
    escolher(j->cbomesdesp, u"Março"_s);
    escolher(j->cboanodesp, u"2025"_s);
    j->txtvalordesp->setText(u"10.000,00"_s);
    for (auto _ : estado)
        j->cmddesp->click();
    if (l.interacao.mensagens > 0)
        estado.SkipWithError(qPrintable(l.interacao.ultima));
    estado.counters["vazio"] = j->txtresultadodesp->toPlainText().isEmpty() ? 1 : 0;
    l.janelas.descarregarTodas();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

BENCHMARK(BM_Projecao)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Comparacao_Anos)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Comparacao_Meses)->Arg(100000)->Unit(benchmark::kMillisecond);
