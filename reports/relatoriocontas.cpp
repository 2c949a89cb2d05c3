#include "reports/relatoriocontas.h"

#include <algorithm>
#include <limits>

#include "core/datas.h"
#include "core/dinheiro.h"
#include "core/textobytes.h"
#include "foundation/frmcarregando.h"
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

// The fields a report row reads, in the order of colunasLinhaLancamento.
constexpr int NumCampos = 10;
constexpr int CampoValor = 6;

BytesLinha bytesDaLinha(const QByteArrayView *c)
{
    return BytesLinha{c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9]};
}

LinhaLista fazerLinha(const QByteArrayView *campos)
{
    TotaisEstatus semUso;
    return LinhaLista{linhaLancamento(bytesDaLinha(campos), BrancosLinha::SubItens, semUso), {}, {}};
}

// About how long each cell of a row is, from its fields: the dates are shown in ten characters,
// the amount with its currency and separators, every cell but the first with its blank.
void tamanhosCelulas(const QByteArrayView *c, int n, qsizetype *tamanhos)
{
    const qsizetype t[] = {10, c[1].size() + 1, c[2].size() + 1, c[3].size() + 1, 11,
                           c[5].size() + c[6].size() + c[6].size() / 3 + 2, c[7].size() + 1, c[8].size() + 1,
                           c[9].size() + 1};
    for (int i = 0; i < n; ++i)
        tamanhos[i] = i < qsizetype(std::size(t)) ? t[i] : 0;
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
    // A filter that is off still leaves out the rows whose column holds nothing. Each condition
    // writes its text and binds its value in one statement, so the values go in the order of
    // their marks.
    const auto condicao = [&](const QString &coluna, const std::optional<QString> &valor, const char *operador) {
        if (valor) {
            sql += coluna + QLatin1StringView(operador) + QStringLiteral(" ?");
            valores << *valor;
        } else {
            sql += coluna + QStringLiteral(" IS NOT NULL");
        }
    };
    condicao(QStringLiteral("estatus"), f.estatus, " =");
    sql += QStringLiteral(" AND ");
    condicao(p.colunaParteTexto(), f.parte, " =");
    sql += QStringLiteral(" AND ");
    condicao(QStringLiteral("origem"), f.origem, " =");
    sql += QStringLiteral(" AND ");
    condicao(QStringLiteral("descricao"), f.descricao, f.descricaoDaLista ? " =" : " LIKE");
    // Amounts and dates are put in order here, from rows read in key order: a sort of the
    // whole table in the database costs more than the read itself.
    if (ordenadaAqui(f.ordem))
        sql += QStringLiteral(" ORDER BY \"código\"");
    else
        sql += QStringLiteral(" ORDER BY ") + colunaOrdem(f.ordem, p) + QLatin1Char(' ') + textoDirecao(f.direcao)
            + QStringLiteral(", \"código\"");
    return sql;
}

RelatorioContas consultarRelatorio(const std::shared_ptr<Conexao> &conexao, const FiltroRelatorio &f,
                                   Progresso *progresso)
{
    QVariantList valores;
    const QString sql = sqlRelatorio(f, valores);
    const PerfilLado &p = perfil(f.lado);
    // The bar runs up to the highest code, the most rows the table can give.
    const qint64 maximo = conexao->escalar(QStringLiteral("SELECT max(\"código\") FROM ") + p.tabelaTexto()).toLongLong();
    if (progresso)
        progresso->definirMaximo(int(std::clamp<qint64>(maximo, 0, std::numeric_limits<int>::max())));

    RelatorioContas r;
    r.linhas = std::make_unique<LinhasBytes>(NumCampos, fazerLinha, tamanhosCelulas);
    Leitor leitor(conexao, sql, valores);
    QByteArrayView campos[NumCampos];
    QByteArray outros[NumCampos];
    while (leitor.proxima()) {
        for (int k = 0; k < NumCampos; ++k) {
            // Stored text is taken as it is; a field of another kind as the recordsets give it.
            if (leitor.ehTexto(k) || leitor.nulo(k)) {
                campos[k] = leitor.utf8(k);
                continue;
            }
            outros[k] = leitor.valor(k).toString().toUtf8();
            campos[k] = outros[k];
        }
        somarLinhaLancamento(bytesDaLinha(campos), r.totais);
        r.linhas->acrescentar(campos);
        if (progresso)
            progresso->definir(int(std::min<qint64>(r.linhas->lidas(), maximo)));
    }
    if (progresso)
        progresso->definir(int(std::clamp<qint64>(maximo, 0, std::numeric_limits<int>::max())));
    const int n = r.linhas->lidas();
    if (n < 2 || !ordenadaAqui(f.ordem))
        return r;

    const bool desc = f.direcao == Direcao::Desc;
    std::vector<size_t> ordem;
    if (f.ordem == OrdemRelatorio::Valor) {
        // By amount in the chosen direction; text that is no amount comes last.
        std::vector<std::optional<Dinheiro>> v(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            r.linhas->campos(i, campos);
            v[size_t(i)] = bytes::lerValor(campos[CampoValor]);
            if (v[size_t(i)])
                v[size_t(i)] = v[size_t(i)]->arredondado();
        }
        ordem.resize(size_t(n));
        for (size_t i = 0; i < ordem.size(); ++i)
            ordem[i] = i;
        std::stable_sort(ordem.begin(), ordem.end(), [&v, desc](size_t a, size_t b) {
            if (v[a].has_value() != v[b].has_value())
                return v[a].has_value();
            if (!v[a])
                return false;
            return desc ? *v[b] < *v[a] : *v[a] < *v[b];
        });
    } else {
        // Columns of the row: data 0, vencimento 4.
        const int chave = f.ordem == OrdemRelatorio::Data ? 0 : 4;
        std::vector<QString> chaves(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            r.linhas->campos(i, campos);
            if (!campos[chave].isNull())
                chaves[size_t(i)] = QString::fromUtf8(campos[chave]);
        }
        ordem = ordemPorChaves(chaves, desc);
    }
    r.linhas->ordenar(std::vector<qint32>(ordem.begin(), ordem.end()));
    return r;
}

} // namespace finvora
