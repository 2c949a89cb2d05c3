#include "foundation/modordenarlst.h"

#include "platform/listaview.h"

namespace finvora {

void MarcarColuna(bool marcar, int imagemAscendente, int imagemDescendente, ListaView &lista, int coluna)
{
    // Every header shows the image of its own place (the first none, the second image 1, …),
    // or none at all when marking is off; the clicked one shows the list's direction.
    for (int c = 0; c < lista.numColunas(); ++c)
        lista.definirImagemCabecalho(c, marcar ? c : 0);
    lista.definirImagemCabecalho(coluna,
                                 lista.direcao() == Qt::AscendingOrder ? imagemAscendente : imagemDescendente);
    lista.marcarCabecalho(coluna, lista.direcao());
}

void OrdenarLista(bool marcar, int imagemAscendente, int imagemDescendente, ListaView &lista, int coluna)
{
    if (coluna < 0 || coluna >= lista.numColunas())
        return;
    const Qt::SortOrder direcao =
        lista.direcao() == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    lista.definirDirecao(direcao);
    MarcarColuna(marcar, imagemAscendente, imagemDescendente, lista, coluna);
    const TipoOrdem tipo = tipoOrdemDaTag(lista.tagColuna(coluna));
    if (tipo == TipoOrdem::Texto) {
        // Text: the list keeps itself in this order, also when it is filled again.
        lista.manterOrdenada(coluna, direcao);
    } else {
        // Numbers, dates, amounts: the rows are reordered once; a later fill keeps its own order.
        lista.manterOrdenada(-1, direcao);
        lista.ordenar(coluna, direcao, tipo);
    }
    lista.viewport()->update();
}

QString TextoItemLista(const ListaView &lista, const QString &chave, int posicaoColuna)
{
    const int r = lista.linhaPorChave(chave);
    return r < 0 ? QString() : lista.texto(r, posicaoColuna - 1);
}

} // namespace finvora
