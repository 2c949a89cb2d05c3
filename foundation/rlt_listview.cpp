/*
 * Builds the plain list report from the common design, without changes.
 */
#include "foundation/rlt_listview.h"

namespace finvora {

rlt_ListView::rlt_ListView(Contexto &ctx, QWidget *parent) : FormularioRelatorio(ctx, parent)
{
    setObjectName(QStringLiteral("rlt_ListView"));
    desenhoComum();
}

} // namespace finvora
