#include "database/esquema.h"

#include <QFile>

namespace finvora {

QString esquemaSql()
{
    Q_INIT_RESOURCE(database);
    QFile f(QStringLiteral(":/database/schema.sql"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

} // namespace finvora
