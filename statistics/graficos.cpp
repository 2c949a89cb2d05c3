/*
 * Turns payable, receivable and bank rows into charts in the frmgrafico window. Period charts
 * start from the commands set up by registrarGraficos, custom ones from filters passed in by the
 * caller. The usual path is to open a statement, let percorrerEstatus total its rows and write the
 * totals to the figures and the bars; expenses against income adds up two tables instead. The
 * order differs: graficoPersonalizado resets the window after it has found rows, while the other
 * two do so before querying. The work runs inside executarUmaVez, and failures end it early with a
 * message.
 */
#include "statistics/graficos.h"

#include <QLabel>
#include <QPointer>

#include "core/dinheiro.h"
#include "core/lado.h"
#include "core/periodo.h"
#include "foundation/contexto.h"
#include "foundation/frmcarregando.h"
#include "foundation/preparojanela.h"
#include "platform/bd.h"
#include "platform/grafico.h"
#include "statistics/consultagrafico.h"
#include "statistics/figurasestatus.h"
#include "statistics/frmconfgrafico.h"
#include "statistics/frmgrafico.h"

namespace finvora {

namespace {

const QString &mensagemData()
{
    static const QString s = QStringLiteral("Selecione as que deseja filtrar(data de inicio e data final).");
    return s;
}

/// Shows the chart window back in its design state, with the chart's caption and title.
QPointer<frmgrafico> janelaGrafico(Contexto &ctx, const QString &titulo)
{
    QPointer<frmgrafico> j = ctx.mostrar<frmgrafico>();
    // Resets captions, figures and chart rows, so callers must write theirs after this function
    // returns; anything set earlier would be lost.
    j->restaurarProjeto();
    j->setWindowTitle(titulo);
    return j;
}

/// Opens a statement on the reopened connection; false (the failure said) when it cannot.
bool abrir(Contexto &ctx, Recordset &rs, const QString &sql, const Valores &valores)
{
    const std::shared_ptr<Conexao> conexao = conexaoEstatisticas(ctx);
    if (!conexao)
        return false;
    try {
        rs.Open(sql, conexao, valores);
    } catch (const ErroBD &e) {
        ctx.interacao.erro(e.descricao());
        return false;
    }
    return true;
}

// The bars show counts, while the sums go to the figures alone. With 10 entries, 4 pending and 6
// concluded, rows 1 to 3 become 10, 4 and 6. The axis is set here because the expenses against
// income chart switches it to money.
void escreverFiguras(frmgrafico &j, const TotaisEstatus &t)
{
    j.pares.escrever(t);
    j.mgrafico->definirEixo(Grafico::Eixo::Quantidade);
    j.definirLinhas(t.quantidade, t.qtdPendente, t.qtdConcluido);
}

// Charts today's day, month or year for one side. The window is shown and reset before the query,
// so when the statement fails or finds nothing it stays open with zeros behind the message.
void graficoPeriodo(Contexto &ctx, Lado lado, PeriodoCorrente periodo)
{
    const bool pagar = lado == Lado::Pagar;
    QString titulo, tituloGrafico, vazio;
    switch (periodo) {
    case PeriodoCorrente::Dia:
        // The titles end in a space because tipo is appended to them below.
        titulo = QStringLiteral("Gráfico de movimento do dia ");
        tituloGrafico = QStringLiteral("Movimento do dia ");
        vazio = QStringLiteral("Não há dados cadastrados com a data de hoje!");
        break;
    case PeriodoCorrente::Mes:
        titulo = QStringLiteral("Gráfico de movimento do mês ");
        tituloGrafico = QStringLiteral("Movimento do mês ");
        vazio = QStringLiteral("Não há dados cadastrados este mês!");
        break;
    case PeriodoCorrente::Ano:
        titulo = pagar ? QStringLiteral("Gráfico de movimento anual ") : QStringLiteral("Gráfico de movimento do ano ");
        tituloGrafico = pagar ? QStringLiteral("Movimento anual ") : QStringLiteral("Movimento do ano ");
        vazio = QStringLiteral("Não há dados cadastrados este ano!");
        break;
    }
    const QString tipo = pagar ? QStringLiteral("(despesas)") : QStringLiteral("(lucros)");
    QPointer<frmgrafico> j = janelaGrafico(ctx, titulo + tipo);
    j->mgrafico->definirTitulo(tituloGrafico + tipo);
    // Payables need no captions of their own: restaurarProjeto has just written the expense ones.
    if (!pagar)
        j->pares.escreverLegendas(legendas::receitasPeriodo());

    Recordset rs;
    // A placeholder can stand for a value but not for a table name, so the name is joined in from
    // perfil and the date pattern is bound.
    if (!abrir(ctx, rs,
               QStringLiteral("SELECT estatus, valor FROM ") + perfil(lado).tabelaTexto()
                   + QStringLiteral(" WHERE data LIKE ?"),
               {padraoPeriodo(periodo, ctx.relogio.hoje())}))
        return;
    // Both ends at once means the result has no rows.
    if (rs.bof() && rs.eof()) {
        ctx.interacao.mensagem(vazio, QStringLiteral("Info"), Botoes::Ok, Icone::Exclamacao);
        return;
    }
    const TotaisEstatus t = percorrerEstatus(rs);
    // The QPointer turns null if the window is destroyed while the rows are read; the figures are
    // then dropped.
    if (j)
        escreverFiguras(*j, t);
}

} // namespace

// Draws one table under the chosen filters and returns true only once the chart is complete. The
// checks come before the window: a missing date, a failed statement or an empty result gives a
// message and leaves a chart already on screen as it was. Each return inside the lambda leaves
// just the lambda, with desenhado still false.
bool graficoPersonalizado(Contexto &ctx, TabelaGrafico tabela, const FiltrosGrafico &filtros, bool faltaData)
{
    bool desenhado = false;
    executarUmaVez([&] {
        if (faltaData) {
            ctx.interacao.mensagem(mensagemData(), QStringLiteral("Erro"), Botoes::Ok, Icone::Exclamacao);
            return;
        }
        QString nomeTabela, titulo, tituloGrafico, vazio = QStringLiteral("A pesquisa não retonou resultados");
        // Stays null for payables, which keep the captions restaurarProjeto writes; the other two
        // tables point it at their own set.
        const LegendasEstatus *textos = nullptr;
        switch (tabela) {
        case TabelaGrafico::Pagar:
            nomeTabela = QStringLiteral("pagar");
            titulo = QStringLiteral("Gráfico de contas a pagar(personalizado)");
            tituloGrafico = QStringLiteral("Gráfico de contas a pagar - despesas");
            break;
        case TabelaGrafico::Receber:
            nomeTabela = QStringLiteral("receber");
            titulo = QStringLiteral("Gráfico de contas a receber(personalizado)");
            tituloGrafico = QStringLiteral("Gráfico de contas a receber - receitas");
            textos = &legendas::receitasPeriodo();
            break;
        case TabelaGrafico::Bancario:
            nomeTabela = QStringLiteral("bancario");
            titulo = QStringLiteral("Gráfico de movimento bancário(personalizado)");
            tituloGrafico = QStringLiteral("Gráfico de movimento bancário");
            vazio = QStringLiteral("A pesquisa não retornou resultados");
            textos = &legendas::movimentoGrafico();
            break;
        }
        const ConsultaGrafico consulta = montarConsultaGrafico(nomeTabela, filtros);
        Recordset rs;
        if (!abrir(ctx, rs, consulta.sql, consulta.valores))
            return;
        if (rs.bof() && rs.eof()) {
            ctx.interacao.mensagem(vazio, QStringLiteral("Info"), Botoes::Ok, Icone::Informacao);
            return;
        }
        QPointer<frmgrafico> j = janelaGrafico(ctx, titulo);
        // Shown while the rows are walked; its bar does not move.
        Progresso progresso(ctx);
        // Must follow janelaGrafico, whose reset would overwrite these captions.
        if (textos)
            j->pares.escreverLegendas(*textos);
        const TotaisEstatus t = percorrerEstatus(rs);
        j->mgrafico->definirTitulo(tituloGrafico);
        escreverFiguras(*j, t);
        progresso.concluir();
        desenhado = true;
    });
    return desenhado;
}

// Compares the sums of payables and receivables under the same filters. Unlike
// graficoPersonalizado it has no message for an empty result: a side without rows counts as zero,
// and with both empty it still draws a chart of zeros and returns true.
bool graficoDespesasReceitas(Contexto &ctx, const FiltrosGrafico &filtros, bool faltaData)
{
    bool desenhado = false;
    executarUmaVez([&] {
        // The window shows before any check, as it always has.
        QPointer<frmgrafico> j = janelaGrafico(ctx, QStringLiteral("Gráfico de despesas x receitas(personalizado)"));
        if (faltaData) {
            ctx.interacao.mensagem(mensagemData(), QStringLiteral("Erro"), Botoes::Ok, Icone::Exclamacao);
            return;
        }
        const std::shared_ptr<Conexao> conexao = conexaoEstatisticas(ctx);
        if (!conexao)
            return;
        const ConsultaGrafico consultaPagar = montarConsultaGrafico(QStringLiteral("pagar"), filtros);
        const ConsultaGrafico consultaReceber = montarConsultaGrafico(QStringLiteral("receber"), filtros);
        // Lets ErroBD pass to the caller, so one catch covers both tables and a failure in either
        // leaves the chart undrawn. An empty result gives zero without walking the rows.
        const auto somar = [](const std::shared_ptr<Conexao> &c, const ConsultaGrafico &q) {
            Recordset rs;
            rs.Open(q.sql, c, q.valores);
            return rs.bof() && rs.eof() ? Dinheiro() : percorrerEstatus(rs).total;
        };
        Dinheiro somas[2];
        try {
            somas[0] = somar(conexao, consultaPagar);
            somas[1] = somar(conexao, consultaReceber);
        } catch (const ErroBD &e) {
            ctx.interacao.erro(e.descricao());
            return;
        }
        // With expenses of 300.50 and income of 1200.75 the total is 1501.25 and the difference
        // 900.25. The bars drop the cents of each value separately and get 1501, 300 and 1200, so
        // the total bar can be one more than the other two together.
        const Dinheiro despesas = somas[0], receitas = somas[1], total = despesas + receitas;
        if (!j)
            return;
        // The figures are borrowed by position, and the label names do not tell what they hold
        // here: lbltotal shows income, lbltotalpg expenses and lblqtdpg the difference. A new
        // figure has to go to the label that sits beside its caption.
        ParesEstatus &p = j->pares;
        p.legenda[0]->setText(QStringLiteral("Total Geral"));
        p.lbltotalcad->setText(total.formatarMoedaComSinal());
        p.legenda[1]->setText(QStringLiteral("Total de receitas"));
        p.lbltotal->setText(receitas.formatarMoedaComSinal());
        p.legenda[2]->setText(QStringLiteral("Total de despesas"));
        p.lbltotalpg->setText(despesas.formatarMoedaComSinal());
        p.legenda[3]->setText(QStringLiteral("Diferença entre despesas x receitas"));
        // Income minus expenses, so a loss is negative: 100 in and 150 out gives -50.
        p.lblqtdpg->setText((receitas - despesas).formatarMoedaComSinal());
        p.mostrarPendentes(false);

        Grafico *g = j->mgrafico;
        g->definirTitulo(QStringLiteral("Gráfico de despesas x receitas"));
        g->definirEixo(Grafico::Eixo::Dinheiro);
        // Whole units: the cents are dropped, not rounded.
        j->definirLinhas(total.bruto() / Dinheiro::Escala, despesas.bruto() / Dinheiro::Escala,
                         receitas.bruto() / Dinheiro::Escala);
        // Must match the order passed to definirLinhas: total, expenses, income. The figures
        // beside the chart list income before expenses, so the two orders are not interchangeable.
        const QString rotulos[3] = {QStringLiteral("Total"), QStringLiteral("Despesas"), QStringLiteral("Receitas")};
        for (int i = 0; i < 3; ++i) {
            g->definirLinha(i + 1);
            g->definirRotulo(rotulos[i]);
        }
        desenhado = true;
    });
    return desenhado;
}

void registrarGraficos(Contexto &ctx)
{
    // The handlers registered below run after this function has returned. They copy this pointer
    // and their table entry instead of referring to locals, and the context must outlive them.
    Contexto *c = &ctx;
    struct Membro
    {
        const char16_t *nome;
        Lado lado;
        PeriodoCorrente periodo;
    };
    static constexpr Membro membros[] = {
        {u"gradiapagar", Lado::Pagar, PeriodoCorrente::Dia},     {u"gramespagar", Lado::Pagar, PeriodoCorrente::Mes},
        {u"graanopagar", Lado::Pagar, PeriodoCorrente::Ano},     {u"gradiareceber", Lado::Receber, PeriodoCorrente::Dia},
        {u"gramesreceber", Lado::Receber, PeriodoCorrente::Mes}, {u"graanoreceber", Lado::Receber, PeriodoCorrente::Ano},
    };
    for (const Membro &m : membros)
        ctx.servicos.registrar(Subsistema::Estatisticas, QString::fromUtf16(m.nome), [c, m] {
            // The period charts get their executarUmaVez here, whereas the two custom ones wrap
            // their own bodies.
            executarUmaVez([c, m] { graficoPeriodo(*c, m.lado, m.periodo); });
        });
    // One panel at a time: an opener shows its own and hides the others.
    for (const char16_t *nome : {u"frmconfgrafico/picpagar", u"frmconfgrafico/picreceber", u"frmconfgrafico/picfnvr"})
        ctx.servicos.registrar(Subsistema::Estatisticas, QString::fromUtf16(nome), [c, nome] {
            frmconfgrafico *j = abrirPreparada<frmconfgrafico>(*c, nome);
            // Takes the part after the slash: "frmconfgrafico/picpagar" gives "picpagar". That has
            // to be the object name of the panel, or findChild returns null and there is no panel
            // to show.
            const QString painel = QString::fromUtf16(nome).section(QLatin1Char('/'), 1);
            j->mostrarPainel(j->findChild<QWidget *>(painel));
        });
}

} // namespace finvora
