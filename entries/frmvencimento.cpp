/*
 * Shows the entries of one side, payable or receivable, on a month tab and a day tab. The
 * constructor builds the widgets once; each call to carregar then sets the headings and refills
 * both lists, so one window can serve either side. A single query reads the month's rows, and the
 * day's rows are picked from them in memory.
 */
#include "entries/frmvencimento.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/datas.h"
#include "entries/listavencimentos.h"
#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "platform/bd.h"
#include "platform/listaview.h"

namespace finvora {

using namespace Qt::StringLiterals;

namespace {

// Adding the label and the list to the layout makes the page their parent in place of the window,
// so they are shown and destroyed with their tab.
QWidget *aba(QWidget *pai, QLabel *titulo, ListaView *lista)
{
    auto *w = new QWidget(pai);
    auto *v = new QVBoxLayout(w);
    v->addWidget(titulo);
    v->addWidget(lista, 1);
    return w;
}

} // namespace

frmvencimento::frmvencimento(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setWindowTitle(u"Vencimentos do mês"_s);
    XTab1 = new QTabWidget(this);
    XTab1->setObjectName(u"XTab1"_s);
    lblmes = new QLabel(u"Vencimentos do mês"_s, this);
    lblmes->setObjectName(u"lblmes"_s);
    lbldia = new QLabel(u"Vencimentos do dia"_s, this);
    lbldia->setObjectName(u"lbldia"_s);
    lstmes = new ListaView(this);
    lstmes->setObjectName(u"lstmes"_s);
    lstdia = new ListaView(this);
    lstdia->setObjectName(u"lstdia"_s);
    // Both lists share one column layout, because the same row objects are put into either of
    // them.
    for (ListaView *l : {lstmes, lstdia})
        l->definirColunas(ListaVencimentos::colunas(u"Descrição"_s, u"Fornecedor/cliente"_s));
    QFont negrito = lblmes->font();
    negrito.setBold(true);
    lblmes->setFont(negrito);
    lbldia->setFont(negrito);
    XTab1->addTab(aba(this, lblmes, lstmes), u"Vencimento do mes"_s);
    XTab1->addTab(aba(this, lbldia, lstdia), u"Vencimento do dia"_s);
    auto *v = new QVBoxLayout(this);
    v->addWidget(XTab1);
    resize(900, 450);
}

frmvencimento::~frmvencimento() = default;

void frmvencimento::carregar(Lado lado)
{
    const bool pagar = lado == Lado::Pagar;
    const QString mes = pagar ? u"Vencimento do mês - Contas a pagar"_s : u"Vencimento do mês - Contas a receber"_s;
    setWindowTitle(mes);
    lblmes->setText(mes);
    lbldia->setText(pagar ? u"Vencimento do dia - Contas a pagar"_s : u"Vencimento do dia - Contas a receber"_s);
    // The lists are emptied before the steps that can fail, so an early return cannot leave the
    // other side's rows under the new headings.
    lstmes->limpar();
    lstdia->limpar();

    // Removing an entry closes the shared connection: it is opened again before the query.
    ConectarBD(m_ctx);
    const std::shared_ptr<Conexao> conexao = m_ctx.estado->conexao;
    if (!conexao || !conexao->aberta())
        return;  // ConectarBD has told the user already
    // The clock is read once, so the query and the day filter below agree even if midnight passes
    // between them.
    const QDate hoje = m_ctx.relogio.hoje();
    std::vector<ListaVencimentos::Linha> doMes;
    try {
        doMes = ListaVencimentos::doMes(conexao, lado, hoje);
    } catch (const ErroBD &e) {
        // Empty lists must not pass for "nothing due": the user is told the query failed.
        m_ctx.interacao.erroAo(u"ao tentar ler os vencimentos"_s, e.descricao());
        return;
    }
    std::vector<LinhaLista> doDia;
    // Today lies within the month just read, so no second query is needed: on 17/05/2024 the rows
    // of May fill the month list, and those due on the 17th are copied to the day list as well.
    for (const ListaVencimentos::Linha &l : doMes)
        if (dataDeGravada(l.vencimento) == hoje)
            doDia.push_back(l.linha);
    lstmes->preencher(ListaVencimentos::linhas(doMes));
    lstdia->preencher(std::move(doDia));
}

} // namespace finvora
