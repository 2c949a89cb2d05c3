/*
 * Looks up the payables and receivables due today and shows a window with both lists only when at
 * least one has a row. VerificarVencimentos does the whole job: it empties the lists, makes sure
 * of the connection, queries both sides and then displays the window or unloads it. Callers should
 * create the window without showing it and not rely on it after the check, because a failure or an
 * empty result unloads it.
 */
#include "entries/frmalerta.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "entries/listavencimentos.h"
#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "foundation/modfuncbasicas.h"
#include "platform/bd.h"
#include "platform/listaview.h"

namespace finvora {

using namespace Qt::StringLiterals;

frmalerta::frmalerta(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setWindowTitle(u"Alerta sobre vencimento de contas"_s);
    Label1 = new QLabel(
        u"Existem contas que estão vencendo hoje, verifique abaixo para saber quais contas, para desativar este aviso va ate o menu exibir e desmarque a opção alertas de vencimentos de contas"_s,
        this);
    Label1->setObjectName(u"Label1"_s);
    Label1->setWordWrap(true);
    XTab1 = new QTabWidget(this);
    XTab1->setObjectName(u"XTab1"_s);
    lstpagar = new ListaView(this);
    lstpagar->setObjectName(u"lstpagar"_s);
    lstreceber = new ListaView(this);
    lstreceber->setObjectName(u"lstreceber"_s);
    lstpagar->definirColunas(ListaVencimentos::colunas(u"Descrição / Plano de conta"_s, u"Fornecedor"_s));
    lstreceber->definirColunas(ListaVencimentos::colunas(u"Descrição / Plano de conta"_s, u"Cliente"_s));
    XTab1->addTab(lstpagar, u"Contas a pagar"_s);
    XTab1->addTab(lstreceber, u"Contas a receber"_s);
    auto *v = new QVBoxLayout(this);
    v->addWidget(Label1);
    v->addWidget(XTab1, 1);
    resize(900, 420);

    SempreNoTopo(ctx, u"ativo"_s, this);
}

frmalerta::~frmalerta() = default;

void frmalerta::VerificarVencimentos()
{
    // Emptied before anything can fail, so a repeated check never leaves rows from the previous
    // one.
    lstpagar->limpar();
    lstreceber->limpar();
    // Removing an entry closes the shared connection: it is opened again before the queries.
    ConectarBD(m_ctx);
    // This local pointer keeps the connection object alive through both queries, even if the
    // shared state is given another one meanwhile.
    const std::shared_ptr<Conexao> conexao = m_ctx.estado->conexao;
    if (!conexao || !conexao->aberta()) {
        m_ctx.janelas.descarregar(this);  // ConectarBD has told the user already
        return;
    }
    // Read once so that both lists are about the same day, even if midnight passes between the
    // queries.
    const QDate hoje = m_ctx.relogio.hoje();
    try {
        // If the second query fails after the first has filled its list, the whole window is
        // dropped, so half a result is not shown.
        lstpagar->preencher(ListaVencimentos::linhas(ListaVencimentos::doDia(conexao, Lado::Pagar, hoje)));
        lstreceber->preencher(ListaVencimentos::linhas(ListaVencimentos::doDia(conexao, Lado::Receber, hoje)));
    } catch (const ErroBD &e) {
        // A failed check is not "nothing due": the user is told it could not be made.
        m_ctx.interacao.erroAo(u"ao tentar verificar os vencimentos de hoje"_s, e.descricao());
        m_ctx.janelas.descarregar(this);
        return;
    }
    // One side is enough to raise the alert: no payables and two receivables still show the
    // window.
    if (lstpagar->numLinhas() == 0 && lstreceber->numLinhas() == 0) {
        m_ctx.janelas.descarregar(this);
        return;
    }
    // The payables tab comes first in every case, even when only receivables are due.
    XTab1->setCurrentIndex(0);
    Janelas::exibir(this);
}

} // namespace finvora
