#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <map>
#include <memory>

#include "accounts/frmconfextrato.h"
#include "accounts/frmextrato.h"
#include "accounts/frmrelacaodesluc.h"
#include "core/dinheiro.h"
#include "foundation/camposregistro.h"
#include "foundation/contexto.h"
#include "apoiobench.h"
#include "gerador.h"
#include "livrobench.h"
#include "platform/bd.h"
#include "platform/listaview.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

const QString ContaPrincipal = u"Conta Principal"_s;
constexpr int ContasRelacao = 100;

/// How the entries of the generated book sit on the accounts. `Extrato`: one more account holds
/// every fifth entry. `Relacao`: 100 accounts share the entries.
enum class Forma { Extrato, Relacao };

/// Moves the book's entries onto the accounts as `forma` says.
void distribuir(apoiobench::LivroBench &l, Forma forma)
{
    auto c = l.abrirBanco();
    Transacao t(*c);
    const auto inserir = [&c](const QString &nome) {
        c->Execute(u"INSERT INTO banco (banco, saldo, informacoes) VALUES (?, '1.000,00', ' ')"_s, {nome});
    };
    if (forma == Forma::Extrato) {
        inserir(ContaPrincipal);
        for (const char *tabela : {"pagar", "receber"})
            c->Execute(u"UPDATE "_s + QString::fromLatin1(tabela) + u" SET origem = ? WHERE \"código\" % 5 = 0"_s,
                       {ContaPrincipal});
    } else {
        QStringList nomes = gerador::contas();
        for (int i = int(nomes.size()); i < ContasRelacao; ++i) {
            nomes << QStringLiteral("Conta %1").arg(i + 1, 3, 10, QLatin1Char('0'));
            inserir(nomes.last());
        }
        for (const char *tabela : {"pagar", "receber"})
            for (int i = 0; i < ContasRelacao; ++i)
                c->Execute(u"UPDATE "_s + QString::fromLatin1(tabela) + u" SET origem = ? WHERE \"código\" % "_s
                               + QString::number(ContasRelacao) + u" = "_s + QString::number(i),
                           {nomes[i]});
    }
    t.confirmar();
}

/// The generated book of N entries (half payables, half receivables), its entries on the
/// accounts as `forma` says.
apoiobench::LivroBench &livro(int n, Forma forma)
{
    gerador::Opcoes o;
    o.lancamentos = n / 2;
    return apoiobench::livroGuardado(forma == Forma::Extrato ? "extrato" : "extrato/relacao", o,
                                     [forma](apoiobench::LivroBench &l, const gerador::Resumo &) { distribuir(l, forma); });
}

/// The statement of one year (2025) of an account that holds a fifth of N entries: the set-up
/// window opened, filled and its button pressed, until the statement window shows the lists.
void BM_Extrato(benchmark::State &estado)
{
    if (!apoiobench::aplicacaoComJanelas(estado))
        return;
    apoiobench::LivroBench &l = livro(int(estado.range(0)), Forma::Extrato);
    int linhas = 0;
    for (auto _ : estado) {
        frmconfextrato *conf = l.ctx.mostrar<frmconfextrato>();
        conf->cboorigem->setCurrentIndex(conf->cboorigem->findText(ContaPrincipal));
        conf->cbodata1->setData(QDate(2025, 1, 1));
        conf->cbodata2->setData(QDate(2025, 12, 31));
        conf->cmdvisualizar->click();
        frmextrato *j = l.ctx.achar<frmextrato>();
        if (!j) {
            estado.SkipWithError(qPrintable(l.interacao.ultima));
            return;
        }
        linhas = j->lstpagar->numLinhas() + j->lstreceber->numLinhas();
        estado.PauseTiming();
        apoiobench::processarEventos();
        estado.ResumeTiming();
    }
    estado.counters["linhas"] = double(linhas);
    estado.counters["da_conta"] = double(l.abrirBanco()
                                             ->escalar(u"SELECT (SELECT COUNT(*) FROM pagar WHERE origem = ?) + "
                                                       u"(SELECT COUNT(*) FROM receber WHERE origem = ?)"_s,
                                                       {ContaPrincipal, ContaPrincipal})
                                             .toInt());
    apoiobench::descarregar(l);
}

/// Expenses against income of 100 accounts over N entries, for all dates ("Relação geral"),
/// from the button to the filled list and totals.
void BM_RelacaoDesLuc(benchmark::State &estado)
{
    if (!apoiobench::aplicacaoComJanelas(estado))
        return;
    apoiobench::LivroBench &l = livro(int(estado.range(0)), Forma::Relacao);
    frmrelacaodesluc *j = l.ctx.mostrar<frmrelacaodesluc>();
    for (auto _ : estado) {
        j->cmdvergeral->click();
        benchmark::DoNotOptimize(j->lstgeral->numLinhas());
    }
    if (l.interacao.mensagens > 0)
        estado.SkipWithError(qPrintable(l.interacao.ultima));
    estado.counters["contas"] = double(j->lstgeral->numLinhas());
    apoiobench::descarregar(l);
}

} // namespace

BENCHMARK(BM_Extrato)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RelacaoDesLuc)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
