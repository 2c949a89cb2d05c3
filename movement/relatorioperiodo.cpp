#include "movement/relatorioperiodo.h"

#include <QLabel>

#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "foundation/frmcarregando.h"
#include "foundation/frmrelatorio.h"
#include "foundation/opcoes.h"
#include "platform/bd.h"

namespace finvora {

LinhasRelatorio consultarPeriodo(const std::shared_ptr<Conexao> &conexao, Lado lado, Periodo periodo,
                                 const QDate &hoje, Direcao direcao, BrancosLinha brancos, Progresso *progresso)
{
    const PerfilLado &p = perfil(lado);
    Recordset rs;
    rs.Open(QStringLiteral("SELECT ") + colunasLinhaLancamento(p) + QStringLiteral(" FROM ") + p.tabelaTexto()
                + QStringLiteral(" WHERE data LIKE ? ORDER BY data ") + textoDirecao(direcao)
                + QStringLiteral(", \"código\""),
            conexao, {padraoPeriodo(periodo, hoje)});
    LinhasRelatorio r = lerLinhasRelatorio(rs, brancos, progresso);
    rs.Close();
    return r;
}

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

void relatorioPeriodo(Contexto &ctx, Lado lado, Periodo periodo)
{
    const Direcao direcao = direcaoDosPeriodos(ctx);
    ConectarBD(ctx);
    const std::shared_ptr<Conexao> conexao = ctx.estado->conexao;
    if (!conexao || !conexao->aberta())
        return;  // ConectarBD has told the user why
    const QDateTime agora = ctx.relogio.agora();
    LinhasRelatorio r;
    try {
        if (periodo == Periodo::Ano) {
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
    frmrelatorio *rel = ctx.mostrar<frmrelatorio>();
    rel->setWindowTitle(textos.legenda);
    rel->lbltipo->setText(pagar ? QStringLiteral("CONTAS A PAGAR") : QStringLiteral("CONTAS A RECEBER"));
    ListaView *lista = rel->iniciarLista(pagar ? frmrelatorio::Lista::Pagar : frmrelatorio::Lista::Receber);
    const qint64 n = qint64(r.linhas.size());
    const TotaisEstatus &t = r.totais;
    lista->preencher(std::move(r.linhas));
    rel->lblsubtitulo->setText(textos.subtitulo);
    rel->lblgeral->setText(textos.cabecalho + QString::number(n) + QStringLiteral("\r\n")
                           + linhaTotaisPeriodo(lado, t.total.formatar(), t.concluido.formatar(),
                                                t.pendente.formatar()));
}

void retdiapagar(Contexto &ctx) { relatorioPeriodo(ctx, Lado::Pagar, Periodo::Dia); }
void retmespagar(Contexto &ctx) { relatorioPeriodo(ctx, Lado::Pagar, Periodo::Mes); }
void retanopagar(Contexto &ctx) { relatorioPeriodo(ctx, Lado::Pagar, Periodo::Ano); }
void retdiareceber(Contexto &ctx) { relatorioPeriodo(ctx, Lado::Receber, Periodo::Dia); }
void retmesreceber(Contexto &ctx) { relatorioPeriodo(ctx, Lado::Receber, Periodo::Mes); }
void retanoreceber(Contexto &ctx) { relatorioPeriodo(ctx, Lado::Receber, Periodo::Ano); }

} // namespace finvora
