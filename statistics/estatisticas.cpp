/*
 * Answers the statistics commands of the main window by summing `estatus` and `valor` rows and
 * writing the figures into one shared window. A registered command fills an `Execucao` with title,
 * captions, query and options, then hands it through the single guard to `executar`. That function
 * shows the window, resets it, opens the connection, runs the query and lets `percorrerEstatus`
 * add up the rows. The period commands narrow the rows by date, while the table commands read the
 * whole table.
 */
#include "statistics/estatisticas.h"

#include <QPointer>

#include "core/lado.h"
#include "core/periodo.h"
#include "foundation/contexto.h"
#include "foundation/frmcarregando.h"
#include "platform/bd.h"
#include "statistics/figurasestatus.h"
#include "statistics/frmestatisticas.h"
#include "statistics/graficos.h"

namespace finvora {

namespace {

/// One statistics run: what it reads and how it shows it.
struct Execucao
{
    QString titulo;
    // Not owned: it points at one of the caption sets of `legendas`, function-local statics that
    // outlive any run. It has no default and is dereferenced unchecked, so whoever fills an
    // `Execucao` must set it.
    const LegendasEstatus *legendas;
    QString sql;
    Valores valores;
    QString mensagemVazio;  // empty: an empty set is not reported
    bool progresso;
};

/// Every statistics and chart command shares one guard: a command taken in while a run waits
/// on the progress window's paint is dropped, so two runs never interleave.
ExecucaoUnica &guarda()
{
    static ExecucaoUnica g(ExecucaoUnica::Modo::Ignorar);
    return g;
}

void executar(Contexto &ctx, const Execucao &e)
{
    // Held through QPointer because the window may be closed and deleted while the rows are walked
    // under the progress window. The pointer then turns null, and the check before the figures are
    // written skips the dead labels.
    QPointer<frmestatisticas> janela = ctx.mostrar<frmestatisticas>();
    // Every run starts from its own captions and zero, so nothing of an earlier run stays.
    janela->preparar(e.titulo, *e.legendas);
    const std::shared_ptr<Conexao> conexao = conexaoEstatisticas(ctx);
    if (!conexao)
        return;
    Recordset rs;
    try {
        rs.Open(e.sql, conexao, e.valores);
    } catch (const ErroBD &erro) {
        ctx.interacao.erro(erro.descricao());
        return;
    }
    // Both ends at once mean that the set has no row. The window stays open with the zeros that
    // `preparar` wrote.
    if (rs.bof() && rs.eof()) {
        if (!e.mensagemVazio.isEmpty())
            ctx.interacao.mensagem(e.mensagemVazio, QStringLiteral("Info"), Botoes::Ok, Icone::Exclamacao);
        return;
    }
    TotaisEstatus t;
    if (e.progresso) {
        // The block ends the progress window's life before the figures are written, and also if
        // the walk throws.
        Progresso progresso(ctx);
        t = percorrerEstatus(rs, &progresso);
    } else {
        t = percorrerEstatus(rs);
    }
    if (janela)
        janela->pares.escrever(t);
}

} // namespace

/// The tables whose whole statistics the program shows.
enum class TabelaEstatistica { Pagar, Receber, Bancario };

void executarUmaVez(const std::function<void()> &f)
{
    guarda().executar(f);
}

static void estatisticaPeriodo(Contexto &ctx, Lado lado, PeriodoCorrente periodo)
{
    const bool pagar = lado == Lado::Pagar;
    const QString tipo = pagar ? QStringLiteral("(despesas)") : QStringLiteral("(lucros)");
    Execucao e;
    switch (periodo) {
    case PeriodoCorrente::Dia:
        e.titulo = QStringLiteral("Estatistica de movimento do dia") + tipo;
        e.mensagemVazio = QStringLiteral("Não há dados cadastrados com a data de hoje!");
        break;
    case PeriodoCorrente::Mes:
        e.titulo = QStringLiteral("Estatistica de movimento do mês") + tipo;
        e.mensagemVazio = QStringLiteral("Não há dados cadastrados este mês!");
        break;
    case PeriodoCorrente::Ano:
        e.titulo = QStringLiteral("Estatistica de movimento anual") + tipo;
        e.mensagemVazio = QStringLiteral("Não há dados cadastrados este ano!");
        break;
    }
    e.legendas = pagar ? &legendas::estatisticasDespesas() : &legendas::receitasPeriodo();
    // Only the table name is joined into the text, since a placeholder cannot stand for an
    // identifier; the date pattern is bound to the `?` as a value.
    e.sql = QStringLiteral("SELECT estatus, valor FROM ") + perfil(lado).tabelaTexto()
        + QStringLiteral(" WHERE data LIKE ?");
    e.valores = {padraoPeriodo(periodo, ctx.relogio.hoje())};
    e.progresso = periodo == PeriodoCorrente::Ano;
    executarUmaVez([&] { executar(ctx, e); });
}

static void estatisticaTabela(Contexto &ctx, TabelaEstatistica tabela)
{
    // `mensagemVazio` is left empty for the whole tables, so an empty table simply shows zeros
    // without a message.
    Execucao e;
    switch (tabela) {
    case TabelaEstatistica::Pagar:
        e.titulo = QStringLiteral("Estatistica de contas a pagar");
        e.legendas = &legendas::estatisticasDespesas();
        e.sql = QStringLiteral("SELECT estatus, valor FROM pagar");
        break;
    case TabelaEstatistica::Receber:
        e.titulo = QStringLiteral("Estatistica de contas a receber");
        e.legendas = &legendas::receitasTabela();
        e.sql = QStringLiteral("SELECT estatus, valor FROM receber");
        break;
    case TabelaEstatistica::Bancario:
        e.titulo = QStringLiteral("Estatistica de movimento bancário");
        e.legendas = &legendas::movimentoTabela();
        e.sql = QStringLiteral("SELECT estatus, valor FROM bancario");
        break;
    }
    e.progresso = true;
    executarUmaVez([&] { executar(ctx, e); });
}

void registrarEstatisticas(Contexto &ctx)
{
    // The closures below keep a copy of this pointer and run long after this function has
    // returned, so `ctx` must outlive the registrations.
    Contexto *c = &ctx;
    const auto registrar = [c](const char16_t *nome, std::function<void()> f) {
        c->servicos.registrar(Subsistema::Estatisticas, QString::fromUtf16(nome), std::move(f));
    };
    struct Membro
    {
        const char16_t *nome;
        Lado lado;
        PeriodoCorrente periodo;
    };
    static constexpr Membro membros[] = {
        {u"estdiapagar", Lado::Pagar, PeriodoCorrente::Dia},     {u"estmespagar", Lado::Pagar, PeriodoCorrente::Mes},
        {u"estanopagar", Lado::Pagar, PeriodoCorrente::Ano},     {u"estdiareceber", Lado::Receber, PeriodoCorrente::Dia},
        {u"estmesreceber", Lado::Receber, PeriodoCorrente::Mes}, {u"estanoreceber", Lado::Receber, PeriodoCorrente::Ano},
    };
    for (const Membro &m : membros)
        registrar(m.nome, [c, m] { estatisticaPeriodo(*c, m.lado, m.periodo); });
    registrar(u"estpagar", [c] { estatisticaTabela(*c, TabelaEstatistica::Pagar); });
    registrar(u"estreceber", [c] { estatisticaTabela(*c, TabelaEstatistica::Receber); });
    registrar(u"estmovimento", [c] { estatisticaTabela(*c, TabelaEstatistica::Bancario); });
    registrarGraficos(ctx);
}

} // namespace finvora
