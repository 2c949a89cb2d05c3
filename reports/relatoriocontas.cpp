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
    // Amounts are stored as text: the rows come in key order and are put in order of amount here.
    if (f.ordem == OrdemRelatorio::Valor)
        sql += QStringLiteral(" ORDER BY \"código\"");
    else
        sql += QStringLiteral(" ORDER BY ") + colunaOrdem(f.ordem, p) + QLatin1Char(' ')
            + textoDirecao(f.direcao) + QStringLiteral(", \"código\"");
    return sql;
}

LinhasRelatorio consultarRelatorio(const std::shared_ptr<Conexao> &conexao, const FiltroRelatorio &f,
                                   Progresso *progresso)
{
    QVariantList valores;
    const QString sql = sqlRelatorio(f, valores);
    Recordset rs;
    rs.Open(sql, conexao, valores);
    LinhasRelatorio r = lerLinhasRelatorio(rs, BrancosLinha::SubItens, progresso);
    rs.Close();
    if (f.ordem == OrdemRelatorio::Valor && r.linhas.size() > 1) {
        // By amount in the chosen direction; text that is no amount comes last; equal amounts
        // keep their key order.
        std::vector<std::pair<std::optional<Dinheiro>, size_t>> chaves;
        chaves.reserve(r.linhas.size());
        for (size_t i = 0; i < r.linhas.size(); ++i)
            chaves.emplace_back(valorDaCelula(r.linhas[i].texto(ColunaValor)), i);
        const bool desc = f.direcao == Direcao::Desc;
        std::stable_sort(chaves.begin(), chaves.end(), [desc](const auto &a, const auto &b) {
            if (a.first.has_value() != b.first.has_value())
                return a.first.has_value();
            if (!a.first)
                return false;
            return desc ? *b.first < *a.first : *a.first < *b.first;
        });
        std::vector<LinhaLista> ordenadas;
        ordenadas.reserve(r.linhas.size());
        for (const auto &c : chaves)
            ordenadas.push_back(std::move(r.linhas[c.second]));
        r.linhas = std::move(ordenadas);
    }
    return r;
}

} // namespace finvora
