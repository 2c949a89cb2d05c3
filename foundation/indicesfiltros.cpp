#include "foundation/indicesfiltros.h"

#include <QStringList>
#include <iterator>

#include "platform/bd.h"

namespace finvora {

const IndiceFiltro *indiceFiltro(const QString &tabela, const QString &coluna)
{
    for (const IndiceFiltro &i : IndicesFiltros)
        if (tabela == QLatin1String(i.tabela) && coluna == QLatin1String(i.coluna))
            return &i;
    return nullptr;
}

void garantirIndicesFiltros(Conexao &c)
{
    // Asked on every connection: a file restored from an older copy lacks them again.
    try {
        QStringList nomes;
        for (const IndiceFiltro &i : IndicesFiltros)
            nomes << QLatin1Char('\'') + QLatin1String(i.nome) + QLatin1Char('\'');
        const qint64 existentes = c.escalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name IN (")
                                            + nomes.join(QLatin1Char(',')) + QLatin1Char(')'))
                                      .toLongLong();
        if (existentes < qint64(std::size(IndicesFiltros))) {
            // A file another program holds is not waited for: it opens as it is.
            c.definirEspera(0);
            try {
                Transacao t(c);
                for (const IndiceFiltro &i : IndicesFiltros)
                    c.Execute(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                                  .arg(QLatin1String(i.nome), QLatin1String(i.tabela), QLatin1String(i.coluna)));
                t.confirmar();
            } catch (const ErroBD &) {
                c.definirEspera(Conexao::esperaPadrao());
                throw;
            }
            c.definirEspera(Conexao::esperaPadrao());
        }
    } catch (const ErroBD &) {
        // Read only, busy or without those tables: the file is used as it is.
    }
}

} // namespace finvora
