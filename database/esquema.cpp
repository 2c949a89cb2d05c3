#include "database/esquema.h"

#include <QFile>

// Q_INIT_RESOURCE must be used outside any namespace.
static void iniciarRecursoDatabase()
{
    Q_INIT_RESOURCE(database);
}

namespace finvora {

QString esquemaSql()
{
    iniciarRecursoDatabase();
    QFile f(QStringLiteral(":/database/schema.sql"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

} // namespace finvora
