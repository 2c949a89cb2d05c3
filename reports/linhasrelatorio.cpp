/*
 * Reads entries into report rows with their totals, and sorts rows by a key kept from the read,
 * without another query. The reader stores rows and keys at the same index; ordemPorChaves turns
 * the keys into a list of row indexes, and ordenarPorChaves moves the rows into that order.
 */
#include "reports/linhasrelatorio.h"

#include "core/textobytes.h"
#include "foundation/frmcarregando.h"
#include "foundation/linharecordset.h"
#include "platform/bd.h"

namespace finvora {

QString colunasLinhaLancamento(const PerfilLado &perfil)
{
    return QStringLiteral("data, descricao, documento, ") + perfil.colunaParteTexto()
        + QStringLiteral(", vencimento, moeda, valor, estatus, origem, informacoes");
}


LinhasRelatorio lerLinhasRelatorio(Recordset &rs, BrancosLinha brancos, Progresso *progresso, int colunaChave)
{
    LinhasRelatorio r;
    const int n = rs.RecordCount();
    r.linhas.reserve(size_t(n));
    if (colunaChave >= 0)
        r.chaves.reserve(size_t(n));
    if (progresso)
        progresso->definirMaximo(n);
    // Leaves before MoveFirst, so an empty recordset is not moved.
    if (n == 0)
        return r;
    TextosRepetidos repetidos(brancos != BrancosLinha::Nenhum);
    rs.MoveFirst();
    for (int i = 1; !rs.eof(); rs.MoveNext(), ++i) {
        if (progresso)
            progresso->definir(i);
        if (colunaChave >= 0)
            r.chaves.push_back(rs.textoNa(colunaChave));
        r.linhas.push_back(LinhaLista{linhaLancamentoDoRecordset(rs, brancos, r.totais, &repetidos), {}, {}});
    }
    return r;
}

std::vector<size_t> ordemPorChaves(const std::vector<QString> &k, bool desc)
{
    // Stored dates (digits only) compare as numbers; any other text by the text rule.
    std::vector<qint64> numero(k.size(), -1);
    bool todasDatas = true;
    for (size_t i = 0; i < k.size() && todasDatas; ++i) {
        const QString &t = k[i];
        if (t.isNull())
            continue;
        qint64 n = 0;
        bool data = t.size() == 10 && t[4] == u'/' && t[7] == u'/';
        for (int c = 0; c < 10 && data; ++c) {
            if (c == 4 || c == 7)
                continue;
            const char16_t ch = t[c].unicode();
            data = ch >= u'0' && ch <= u'9';
            // Builds yyyymmdd as a number: "2024/03/05" becomes 20240305, so number order is date
            // order.
            n = n * 10 + (ch - u'0');
        }
        // A single key of another form ends the scan and makes the whole sort use the text rule;
        // the two rules are not mixed in one order. Null keys do not count against dates.
        todasDatas = data;
        numero[i] = n;
    }
    const auto menor = [&k, &numero, todasDatas](size_t a, size_t b) {
        // A null comes before any value, so it is first when ascending and last when descending.
        if (k[a].isNull() || k[b].isNull())
            return k[a].isNull() && !k[b].isNull();
        if (todasDatas)
            return numero[a] < numero[b];
        return compararTexto(k[a], k[b]) < 0;
    };
    std::vector<size_t> ordem(k.size());
    for (size_t i = 0; i < ordem.size(); ++i)
        ordem[i] = i;
    // Descending swaps the arguments instead of reversing the result, so rows with equal keys keep
    // their order.
    std::stable_sort(ordem.begin(), ordem.end(),
                     [&menor, desc](size_t a, size_t b) { return desc ? menor(b, a) : menor(a, b); });
    return ordem;
}

void ordenarPorChaves(std::vector<LinhaLista> &linhas, std::vector<QString> &k, bool desc)
{
    if (linhas.size() < 2 || k.size() != linhas.size())
        return;
    const std::vector<size_t> ordem = ordemPorChaves(k, desc);
    std::vector<LinhaLista> ordenadas;
    ordenadas.reserve(linhas.size());
    for (size_t i : ordem)
        ordenadas.push_back(std::move(linhas[i]));
    // Only the rows are moved; `k` stays in the order of the read and no longer matches them by
    // index.
    linhas = std::move(ordenadas);
}

} // namespace finvora
