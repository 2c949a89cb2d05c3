/*
 * Adds up the entries of one table under a list of names in a single pass over its rows. Each name
 * asked for is first mapped to an accumulator, each row then finds its accumulator through its
 * folded name, and the accumulators are finally copied out in the order asked.
 */
#include "foundation/totaispornome.h"

#include <QHash>

#include "platform/bd.h"

namespace finvora {

TotaisPorNome totaisPorNome(const std::shared_ptr<Conexao> &conexao, QLatin1StringView tabela, QLatin1StringView coluna,
                            const QStringList &nomes, RegraEstatus regra,
                            const std::function<void(qint64 feitas, qint64 total)> &avanco)
{
    // One accumulator per distinct name (letter case folded, as the collation SEMCAIXA compares).
    QHash<QString, int> porChave;
    // For the names "Casa", "CASA" and "Luz" this holds 0, 0, 1, with two accumulators behind
    // them.
    std::vector<int> acumuladorDoNome;
    acumuladorDoNome.reserve(size_t(nomes.size()));
    for (const QString &nome : nomes) {
        const auto it = porChave.constFind(nome.toCaseFolded());
        if (it != porChave.cend()) {
            acumuladorDoNome.push_back(*it);
        } else {
            const int n = int(porChave.size());
            porChave.insert(nome.toCaseFolded(), n);
            acumuladorDoNome.push_back(n);
        }
    }
    std::vector<TotaisEstatus> acumuladores(size_t(porChave.size()));

    TotaisPorNome r;
    qint64 total = 0;
    // With no names the table is not read, and the progress callback hears only 0 of 0.
    if (!acumuladores.empty()) {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT ") + QString(coluna) + QStringLiteral(", estatus, valor FROM ")
                    + QString(tabela),
                conexao);
        const int iNome = 0, iEstatus = 1, iValor = 2;
        // The stored names repeat: each distinct text is folded and looked up once, by its bytes.
        QHash<QByteArray, int> vistos;
        QHash<QByteArray, QString> estatus;
        const auto textoDe = [&rs](int i) {
            const auto v = rs.utf8Na(i);
            return v ? QString::fromUtf8(*v) : rs.textoNa(i);
        };
        total = rs.RecordCount();
        qint64 feitas = 0;
        for (; !rs.eof(); rs.MoveNext()) {
            // Reports the rows finished before this one: three rows give 0, 1, 2, and the call
            // after the loop gives 3.
            if (avanco)
                avanco(feitas++, total);
            const auto bytes = rs.utf8Na(iNome);
            // fromRawData borrows the recordset's bytes, so this key serves for lookups only; the
            // insertion below makes its own copy.
            const QByteArray chave = bytes ? QByteArray::fromRawData(bytes->data(), bytes->size())
                                           : rs.textoNa(iNome).toUtf8();
            auto it = vistos.constFind(chave);
            if (it == vistos.cend()) {
                const QString nome = QString::fromUtf8(chave);
                // The -1 is remembered too, so a stored name nobody asked for is also folded only
                // once.
                it = vistos.insert(QByteArray(chave.constData(), chave.size()), porChave.value(nome.toCaseFolded(), -1));
            }
            if (*it < 0)
                continue;
            // Few distinct statuses: each is made text once.
            const auto est = rs.utf8Na(iEstatus);
            const QByteArray chaveEstatus = est ? QByteArray::fromRawData(est->data(), est->size()) : QByteArray();
            auto e = estatus.constFind(chaveEstatus);
            // Without UTF-8 bytes the key is empty and says nothing about the text, so the status
            // is read afresh for such a row.
            if (e == estatus.cend() || !est)
                e = estatus.insert(QByteArray(chaveEstatus.constData(), chaveEstatus.size()), textoDe(iEstatus));
            acumuladores[size_t(*it)].adicionar(*e, valorAoCentavo(textoDe(iValor)), regra);
        }
    }
    if (avanco)
        avanco(total, total);
    // Summed over the accumulators, not over porNome, where a name asked for twice would count
    // twice.
    for (const TotaisEstatus &t : acumuladores)
        r.geral += t;
    r.porNome.reserve(acumuladorDoNome.size());
    for (int i : acumuladorDoNome)
        r.porNome.push_back(acumuladores[size_t(i)]);
    return r;
}

} // namespace finvora
