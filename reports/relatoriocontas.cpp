#include "reports/relatoriocontas.h"

#include <algorithm>

#include "core/datas.h"
#include "core/dinheiro.h"
#include "platform/bd.h"

namespace finvora {

namespace {

QString colunaOrdem(OrdemRelatorio o, const PerfilLado &p)
{
    switch (o) {
    case OrdemRelatorio::Data: return QStringLiteral("data");
    case OrdemRelatorio::Descricao: return QStringLiteral("descricao");
    case OrdemRelatorio::Documento: return QStringLiteral("documento");
    case OrdemRelatorio::Vencimento: return QStringLiteral("vencimento");
    case OrdemRelatorio::Parte: return p.colunaParteTexto();
    case OrdemRelatorio::Origem: return QStringLiteral("origem");
    case OrdemRelatorio::Valor: return QStringLiteral("valor");
    case OrdemRelatorio::Estatus: break;
    }
    return QStringLiteral("estatus");
}

bool ordenadaAqui(OrdemRelatorio o)
{
    return o == OrdemRelatorio::Valor || o == OrdemRelatorio::Data || o == OrdemRelatorio::Vencimento;
}

// Puts the rows in the order of `antes` (a strict weak order on row indexes), keeping the key
// order of rows that compare equal.
template <class Antes> void ordenarLinhas(LinhasRelatorio &r, Antes antes)
{
    ordenarLinhasPor(r.linhas, antes);
}

// The amount column of a report row and where its amount starts ("R$ 1.234,56 ").
constexpr int ColunaValor = 5;

std::optional<Dinheiro> valorDaCelula(const QString &celula)
{
    const QString t = celula.trimmed();
    return Dinheiro::deTexto(t.mid(t.lastIndexOf(QLatin1Char(' ')) + 1));
}

} // namespace

QString sqlRelatorio(const FiltroRelatorio &f, QVariantList &valores)
{
    const PerfilLado &p = perfil(f.lado);
    valores.clear();
    QString sql = QStringLiteral("SELECT ") + colunasLinhaLancamento(p) + QStringLiteral(" FROM ")
        + p.tabelaTexto() + QStringLiteral(" WHERE ");
    if (f.datas) {
        sql += f.porVencimento ? QStringLiteral("vencimento") : QStringLiteral("data");
        sql += QStringLiteral(" BETWEEN ? AND ? AND ");
        valores << dataParaGravar(f.datas->first) << dataParaGravar(f.datas->second);
    }
    // A filter that is off still leaves out the rows whose column holds nothing.
    const auto condicao = [&](const QString &coluna, const std::optional<QString> &valor, const char *operador) -> QString {
        if (valor) {
            valores << *valor;
            return coluna + QLatin1StringView(operador) + QStringLiteral(" ?");
        }
        return coluna + QStringLiteral(" IS NOT NULL");
    };
    sql += condicao(QStringLiteral("estatus"), f.estatus, " =") + QStringLiteral(" AND ")
        + condicao(p.colunaParteTexto(), f.parte, " =") + QStringLiteral(" AND ")
        + condicao(QStringLiteral("origem"), f.origem, " =") + QStringLiteral(" AND ")
        + condicao(QStringLiteral("descricao"), f.descricao, " LIKE");
    // Amounts and dates are put in order here, from rows read in key order: a sort of the
    // whole table in the database costs more than the read itself.
    if (ordenadaAqui(f.ordem))
        sql += QStringLiteral(" ORDER BY \"código\"");
    else
        sql += QStringLiteral(" ORDER BY ") + colunaOrdem(f.ordem, p) + QLatin1Char(' ') + textoDirecao(f.direcao)
            + QStringLiteral(", \"código\"");
    return sql;
}

LinhasRelatorio consultarRelatorio(const std::shared_ptr<Conexao> &conexao, const FiltroRelatorio &f,
                                   Progresso *progresso)
{
    QVariantList valores;
    const QString sql = sqlRelatorio(f, valores);
    Recordset rs;
    rs.Open(sql, conexao, valores);
    // Columns of the row: data 0, vencimento 4.
    const int chave = f.ordem == OrdemRelatorio::Data ? 0 : f.ordem == OrdemRelatorio::Vencimento ? 4 : -1;
    LinhasRelatorio r = lerLinhasRelatorio(rs, BrancosLinha::SubItens, progresso, chave);
    rs.Close();
    if (r.linhas.size() < 2)
        return r;
    const bool desc = f.direcao == Direcao::Desc;
    if (f.ordem == OrdemRelatorio::Valor) {
        // By amount in the chosen direction; text that is no amount comes last.
        std::vector<std::optional<Dinheiro>> v;
        v.reserve(r.linhas.size());
        for (const LinhaLista &l : r.linhas)
            v.push_back(valorDaCelula(l.texto(ColunaValor)));
        ordenarLinhas(r, [&v, desc](size_t a, size_t b) {
            if (v[a].has_value() != v[b].has_value())
                return v[a].has_value();
            if (!v[a])
                return false;
            return desc ? *v[b] < *v[a] : *v[a] < *v[b];
        });
    } else if (ordenadaAqui(f.ordem)) {
        ordenarPorChaves(r.linhas, r.chaves, desc);
    }
    return r;
}

} // namespace finvora
