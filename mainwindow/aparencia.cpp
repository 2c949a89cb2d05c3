#include <QAction>

#include "foundation/contexto.h"
#include "foundation/frmcarregando.h"
#include "foundation/opcoes.h"
#include "mainwindow/frmprincipal.h"
#include "platform/listaview.h"

namespace finvora {

using namespace Qt::StringLiterals;

void frmprincipal::CarregarConfigSoft()
{
    if (opcoes::Iniciar.ler(m_ctx.config) == u"1"_s)
        mnuiniciar->setChecked(true);  // any other value leaves the mark as it is
    aplicarFonteListas();
    const QColor cor1 = corDeTexto(opcoes::CorFundo1.ler(m_ctx.config));
    const QColor cor2 = corDeTexto(opcoes::CorFundo2.ler(m_ctx.config));
    // Lets a pending resize run first, so the stripes follow the new row height.
    Progresso::ceder();
    for (ListaView *l : {lstpagar, lstreceber, lstcaixabanco})
        PintarListras(*l, cor1, cor2);
}

void frmprincipal::aplicarFonteListas()
{
    // A size that is not a positive number or an empty font name keeps what the lists have;
    // a font the system lacks is replaced by the nearest one it has.
    const int tamanho = valorNumerico(opcoes::TamanhoFonte.ler(m_ctx.config));
    const QString nome = opcoes::Fontenome.ler(m_ctx.config).trimmed();
    const QColor cor = corDeTexto(opcoes::Corfonte.ler(m_ctx.config), Qt::black);
    for (ListaView *l : {lstpagar, lstreceber, lstcaixabanco}) {
        QFont fonte = l->font();
        if (tamanho > 0)
            fonte.setPointSize(tamanho);
        if (!nome.isEmpty())
            fonte.setFamily(nome);
        l->setFont(fonte);
        l->definirCorTexto(cor);
    }
}

void frmprincipal::PintarListras(ListaView &lista, const QColor &cor1, const QColor &cor2)
{
    // An empty list keeps the stripes it had (none before its first rows): its row height is
    // not known yet.
    if (lista.numLinhas() == 0)
        return;
    // The list paints the two colours in bands of its own row height, over the whole list,
    // below the last row too.
    lista.definirListras(cor1, cor2);
}

} // namespace finvora
