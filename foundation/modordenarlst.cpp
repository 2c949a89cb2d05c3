#include "foundation/modordenarlst.h"

#include <QDate>

#include "core/datas.h"
#include "platform/listaview.h"

namespace finvora {

namespace {

int sinal(qint64 a, qint64 b, Qt::SortOrder ordem)
{
    const int r = a < b ? -1 : (a > b ? 1 : 0);
    return ordem == Qt::DescendingOrder ? -r : r;
}

qint64 numeroDe(const QString &texto)
{
    return texto.trimmed().toLongLong();  // text that is not a number reads as 0
}

qint64 diaDe(const QString &texto)
{
    const QDate d = dataDeMostrada(texto.trimmed());
    return (d.isValid() ? d : QDate(1899, 12, 30)).toJulianDay();
}

} // namespace

void MarcarColuna(bool marcar, int imagemAscendente, int imagemDescendente, ListaView &lista, int coluna)
{
    Q_UNUSED(marcar);
    Q_UNUSED(imagemAscendente);
    Q_UNUSED(imagemDescendente);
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

int CompararNumero(const QString &a, const QString &b, Qt::SortOrder ordem)
{
    return sinal(numeroDe(a), numeroDe(b), ordem);
}

int CompararData(const QString &a, const QString &b, Qt::SortOrder ordem)
{
    return sinal(diaDe(a), diaDe(b), ordem);
}

QString TextoItemLista(const ListaView &lista, const QString &chave, int posicaoColuna)
{
    const int r = lista.linhaPorChave(chave);
    return r < 0 ? QString() : lista.texto(r, posicaoColuna - 1);
}

} // namespace finvora
