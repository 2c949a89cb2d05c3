/*
 * Selects the entries of one side for the current day, month or year and shows them with their
 * totals, either in the report window or in the movement window. Both paths settle the sort
 * direction, open the connection, run the statement from sqlPeriodo and turn the records into rows
 * and totals with lerLinhasRelatorio. They differ in order: the report queries first and opens its
 * window only when there are rows, while the movement window is shown and emptied before the
 * query. The connection and the sort texts are shared through ctx.estado.
 */
#include "movement/relatorioperiodo.h"

#include <QLabel>

#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "foundation/frmcarregando.h"
#include "foundation/frmrelatorio.h"
#include "foundation/opcoes.h"
#include "movement/frmmovimento.h"
#include "platform/bd.h"

namespace finvora {

QString sqlPeriodo(Lado lado, Direcao direcao)
{
    const PerfilLado &p = perfil(lado);
    // Only the date pattern is a bound parameter; columns, table and direction are joined in as
    // text. The direction applies to the date alone, so entries of one date follow in ascending
    // code order even when the dates run backwards.
    return QStringLiteral("SELECT ") + colunasLinhaLancamento(p) + QStringLiteral(" FROM ") + p.tabelaTexto()
        + QStringLiteral(" WHERE data LIKE ? ORDER BY data ") + textoDirecao(direcao) + QStringLiteral(", \"código\"");
}

// A database error is not handled here but passes to the caller, and a null progress means that
// none is shown.
LinhasRelatorio consultarPeriodo(const std::shared_ptr<Conexao> &conexao, Lado lado, PeriodoCorrente periodo,
                                 const QDate &hoje, Direcao direcao, BrancosLinha brancos, Progresso *progresso)
{
    Recordset rs;
    rs.Open(sqlPeriodo(lado, direcao), conexao, {padraoPeriodo(periodo, hoje)});
    LinhasRelatorio r = lerLinhasRelatorio(rs, brancos, progresso);
    rs.Close();
    return r;
}

// Besides returning the direction, this writes it to the shared state. The sort clauses of both
// sides get a default only where they are empty, so a clause already chosen is kept.
Direcao direcaoDosPeriodos(Contexto &ctx)
{
    const QString ordem = opcoes::Ordem.ler(ctx.config);
    const Direcao d = direcaoDeOrdem(ordem);
    ctx.estado->sentidoordem = textoDirecao(d);
    for (QString *clausula : {&ctx.estado->ordenarpagar, &ctx.estado->ordenarreceber})
        if (clausula->isEmpty())
            *clausula = QStringLiteral(" order by Data");
    return d;
}

void relatorioPeriodo(Contexto &ctx, Lado lado, PeriodoCorrente periodo)
{
    const Direcao direcao = direcaoDosPeriodos(ctx);
    ConectarBD(ctx);
    const std::shared_ptr<Conexao> conexao = ctx.estado->conexao;
    if (!conexao || !conexao->aberta())
        return;  // ConectarBD has told the user why
    // The clock is read once, so the query and the texts speak of the same day even if midnight
    // passes while the records are read.
    const QDateTime agora = ctx.relogio.agora();
    LinhasRelatorio r;
    try {
        // Only the yearly report shows progress. Its object lives in this block and is gone before
        // any message or window appears.
        if (periodo == PeriodoCorrente::Ano) {
            Progresso progresso(ctx);
            r = consultarPeriodo(conexao, lado, periodo, agora.date(), direcao, BrancosLinha::Nenhum, &progresso);
        } else {
            r = consultarPeriodo(conexao, lado, periodo, agora.date(), direcao, BrancosLinha::Nenhum);
        }
    } catch (const ErroBD &e) {
        ctx.interacao.erro(e.descricao());
        return;
    }
    const TextosPeriodo textos = textosPeriodo(periodo, lado, agora);
    if (r.linhas.empty()) {
        // Looked at before the window is touched: an open report stays whole.
        ctx.interacao.mensagem(textos.vazio, QStringLiteral("Info"), Botoes::Ok, Icone::Exclamacao);
        return;
    }
    const bool pagar = lado == Lado::Pagar;
    // The window is obtained and its list started before caption, subtitle and totals are set,
    // since they are written to that window's widgets.
    frmrelatorio *rel = ctx.mostrar<frmrelatorio>();
    ListaView *lista = rel->iniciarLista(pagar ? frmrelatorio::Lista::Pagar : frmrelatorio::Lista::Receber);
    rel->lbltipo->setText(pagar ? QStringLiteral("CONTAS A PAGAR") : QStringLiteral("CONTAS A RECEBER"));
    // The caption is this report's own, set after the list takes the window back to its own.
    rel->setWindowTitle(textos.legenda);
    // The count must be taken before the rows are moved into the list, because r.linhas can't be
    // relied on after that. The totals are a separate member and stay valid through the reference.
    const qint64 n = qint64(r.linhas.size());
    const TotaisEstatus &t = r.totais;
    lista->preencher(std::move(r.linhas));
    rel->lblsubtitulo->setText(textos.subtitulo);
    // The count ends the first line and the sums follow on the second: 12 entries give the heading
    // text, then 12, a line break and the three amounts.
    rel->lblgeral->setText(textos.cabecalho + QString::number(n) + QStringLiteral("\r\n")
                           + linhaTotaisPeriodo(lado, t.total.formatar(), t.concluido.formatar(),
                                                t.pendente.formatar()));
}

// Unlike the report, this changes the window before it knows the result. With no rows or a failed
// query the list is therefore left empty, and the totals label has to be brought in line on each
// way out.
void movimentoPeriodo(Contexto &ctx, Lado lado, PeriodoCorrente periodo)
{
    const QDateTime agora = ctx.relogio.agora();
    const TextosMovimento textos = textosMovimento(periodo, lado, agora);
    frmmovimento *j = ctx.mostrar<frmmovimento>();
    j->setWindowTitle(textos.legenda);
    ListaView *lista = j->mostrarLista(lado);
    const Direcao direcao = direcaoDosPeriodos(ctx);
    // The connection is opened here, never taken as the last task left it.
    ConectarBD(ctx);
    const std::shared_ptr<Conexao> conexao = ctx.estado->conexao;
    if (!conexao || !conexao->aberta()) {
        // The label may still hold the totals of an earlier run, which would not match the list
        // just emptied.
        j->lblpagarest->clear();
        return;  // ConectarBD has told the user why
    }
    Recordset rs;
    try {
        rs.Open(sqlPeriodo(lado, direcao), conexao, {padraoPeriodo(periodo, agora.date())});
    } catch (const ErroBD &e) {
        j->lblpagarest->clear();
        ctx.interacao.erro(e.descricao());
        return;
    }
    j->lblsubtitulo->setText(textos.frase);
    // An empty period is no error here: the label shows the zero text, no message appears and the
    // list stays empty.
    if (rs.RecordCount() == 0) {
        j->lblpagarest->setText(textos.zero);
        return;
    }
    LinhasRelatorio r;
    {
        // The extra block ends the progress display once the rows are read, before the list is
        // filled.
        Progresso progresso(ctx,
                            lado == Lado::Pagar ? QStringLiteral("Carregando contas a pagar")
                                                : QStringLiteral("Carregando contas a receber"),
                            QStringLiteral("Por favor aguarde enquanto o software carrega os dados, este processo "
                                           "pode demorar dependendo do tamanho do banco de dados."));
        r = lerLinhasRelatorio(rs, BrancosLinha::Todos, &progresso);
    }
    rs.Close();
    const TotaisEstatus &t = r.totais;
    const qint64 n = qint64(r.linhas.size());
    lista->preencher(std::move(r.linhas));
    // The line break parts the count from the sums, and the printout splits this label at the same
    // CR and LF pair.
    j->lblpagarest->setText(textos.cabecalho + TotaisEstatus::cadastros(n) + QStringLiteral(" \r\n")
                            + linhaTotaisPeriodo(lado, t.total.formatar(), t.concluido.formatar(),
                                                 t.pendente.formatar(), QStringLiteral("  -  ")));
}

// These six share one signature, so registrarMovimento can keep them as plain function pointers in
// its table.
void retdiapagar(Contexto &ctx) { relatorioPeriodo(ctx, Lado::Pagar, PeriodoCorrente::Dia); }
void retmespagar(Contexto &ctx) { relatorioPeriodo(ctx, Lado::Pagar, PeriodoCorrente::Mes); }
void retanopagar(Contexto &ctx) { relatorioPeriodo(ctx, Lado::Pagar, PeriodoCorrente::Ano); }
void retdiareceber(Contexto &ctx) { relatorioPeriodo(ctx, Lado::Receber, PeriodoCorrente::Dia); }
void retmesreceber(Contexto &ctx) { relatorioPeriodo(ctx, Lado::Receber, PeriodoCorrente::Mes); }
void retanoreceber(Contexto &ctx) { relatorioPeriodo(ctx, Lado::Receber, PeriodoCorrente::Ano); }

} // namespace finvora
