#include "foundation/contexto.h"
#include "foundation/modordenarlst.h"
#include "mainwindow/comandosprincipal.h"
#include "mainwindow/frmmenuspop.h"
#include "mainwindow/frmprincipal.h"
#include "platform/listaview.h"

namespace finvora {

using namespace Qt::StringLiterals;

namespace {
// The header images of a sorted column: ascending and descending.
constexpr int ImagemAscendente = 12;
constexpr int ImagemDescendente = 13;
} // namespace

void frmprincipal::ligarEventosListas()
{
    connect(lstpagar, &ListaView::duploClique, this, [this] { lstpagar_DblClick(); });
    connect(lstreceber, &ListaView::duploClique, this, [this] { lstreceber_DblClick(); });
    connect(lstcaixabanco, &ListaView::duploClique, this, [this] { lstcaixabanco_DblClick(); });
    // The list has already selected the row under the pointer, so the menu acts on the row the
    // user clicked; below the last row the selection stays as it was.
    connect(lstpagar, &ListaView::botaoDireitoSolto, this,
            [this](int, const QPoint &posicao) { lstpagar_MouseUp(posicao); });
    connect(lstreceber, &ListaView::botaoDireitoSolto, this,
            [this](int, const QPoint &posicao) { lstreceber_MouseUp(posicao); });
    connect(lstcaixabanco, &ListaView::botaoDireitoSolto, this,
            [this](int, const QPoint &posicao) { lstcaixabanco_MouseUp(posicao); });
    connect(lstpagar, &ListaView::cabecalhoClicado, this, &frmprincipal::lstpagar_ColumnClick);
    connect(lstreceber, &ListaView::cabecalhoClicado, this, &frmprincipal::lstreceber_ColumnClick);
    // The accounts list does not sort.
}

// A double click runs the command of the tab's "Alterar" button, through the same guard.
void frmprincipal::lstpagar_DblClick() { executarComando(m_ctx, u"cmdalterard"); }
void frmprincipal::lstreceber_DblClick() { executarComando(m_ctx, u"cmdalterarr"); }
void frmprincipal::lstcaixabanco_DblClick() { executarComando(m_ctx, u"cmdalterarb"); }

void frmprincipal::lstpagar_MouseUp(const QPoint &posicao)
{
    m_ctx.janela<frmmenuspop>()->popup(ListaPrincipal::Pagar, posicao);
}

void frmprincipal::lstreceber_MouseUp(const QPoint &posicao)
{
    m_ctx.janela<frmmenuspop>()->popup(ListaPrincipal::Receber, posicao);
}

void frmprincipal::lstcaixabanco_MouseUp(const QPoint &posicao)
{
    m_ctx.janela<frmmenuspop>()->popup(ListaPrincipal::CaixaBanco, posicao);
}

void frmprincipal::lstpagar_ColumnClick(int coluna)
{
    OrdenarLista(true, ImagemAscendente, ImagemDescendente, *lstpagar, coluna);
}

void frmprincipal::lstreceber_ColumnClick(int coluna)
{
    OrdenarLista(true, ImagemAscendente, ImagemDescendente, *lstreceber, coluna);
}

} // namespace finvora
