/*
 * Builds the sections of the integrated report from the database. Both entry points work alike: a
 * Condicoes object turns the filters into SQL conditions, bound values and summary text in one
 * pass, a single SELECT runs with them, and each record becomes a row of nine cells while its
 * amount is added to the section total. The cells have the same layout in both, so entries and
 * bank movements fit one list. The summary depends on call order: the date condition goes first
 * and the status last.
 */
#include "reports/geradorintegrado.h"

#include "core/datas.h"
#include "core/textobytes.h"
#include "core/totaisestatus.h"
#include "platform/bd.h"

namespace finvora {

namespace {

const QString &quebra()
{
    static const QString s = QStringLiteral("\r\n");
    return s;
}

// The statement's conditions and values, built from fixed column names and bound values.
struct Condicoes
{
    // The two lists grow together: the nth question mark in the joined conditions takes the nth
    // value, so a condition and its values must be added in the same call.
    QStringList partes;
    Valores valores;

    // Assigns the summary where the other methods append to it, so it has to be called before them
    // or their text is lost.
    void data(const QString &coluna, bool filtrar, const QString &d1, const QString &d2, QString &resumo)
    {
        if (filtrar) {
            partes << coluna + QStringLiteral(" BETWEEN ? AND ?");
            // The bounds are turned into the stored form, because BETWEEN compares with the column
            // as recorded; the summary keeps them as shown. Both end days are included.
            valores << mostradaParaGravada(d1) << mostradaParaGravada(d2);
            resumo = QStringLiteral("Datas incluídas: ") + d1 + QStringLiteral(" à ") + d2 + quebra();
        } else {
            // A filter that is off still leaves out the rows whose column is NULL; the same holds
            // for the lists and the status.
            partes << coluna + QStringLiteral(" IS NOT NULL");
            resumo = QStringLiteral("Datas incluídas: Todas, não filtrada.") + quebra();
        }
    }
    // Names chosen from lists compare whole, letter case ignored (the column's collation).
    void lista(const QString &coluna, const ListaFiltro &f, const QString &incluidos, const QString &todos,
               QString &resumo)
    {
        // A ticked list without names counts as off, which also keeps an empty pair of parentheses
        // out of the SQL.
        if (f.aplica()) {
            QStringList alternativas;
            for (const QString &n : f.nomes) {
                alternativas << coluna + QStringLiteral(" = ?");
                valores << n;
            }
            // AND binds tighter than OR, so the alternatives need the parentheses: two accounts
            // give (origem = ? OR origem = ?), and without them the second name would escape the
            // date condition.
            partes << QLatin1Char('(') + alternativas.join(QStringLiteral(" OR ")) + QLatin1Char(')');
            resumo += incluidos + f.nomes.join(QStringLiteral(", ")) + quebra();
        } else {
            partes << coluna + QStringLiteral(" IS NOT NULL");
            resumo += todos + quebra();
        }
    }
    // Its summary line has no line break at the end, unlike the others, so it is meant to be the
    // last call.
    void estatus(EstatusIntegrado e, QString &resumo)
    {
        switch (e) {
        case EstatusIntegrado::Todos:
            partes << QStringLiteral("estatus IS NOT NULL");
            resumo += QStringLiteral("Estatus: Pendentes e Conluídos");
            break;
        case EstatusIntegrado::Pendente:
            partes << QStringLiteral("estatus = ?");
            valores << QStringLiteral("Pendente");
            resumo += QStringLiteral("Estatus: Apenas pendentes");
            break;
        case EstatusIntegrado::Concluido:
            partes << QStringLiteral("estatus = ?");
            valores << QStringLiteral("Concluído");
            resumo += QStringLiteral("Estatus: Apenas conluídos");
            break;
        }
    }
    // Relies on at least one condition being present; each method above adds exactly one whether
    // its filter is on or off.
    QString onde() const { return QStringLiteral(" WHERE ") + partes.join(QStringLiteral(" AND ")); }
};

QString texto(const Recordset &rs, int i)
{
    const QVariant v = rs.campoNa(i);
    return v.isNull() ? QString() : v.toString();
}

// An amount as the report shows it, and what it adds to the total (text that is no amount is
// shown as stored and adds nothing).
QString valorMostrado(const QString &valor, Dinheiro &total)
{
    // The value added to the total is the one that is formatted, so the total agrees with the
    // amounts on the rows.
    const auto v = valorAoCentavo(valor);
    if (!v)
        return valor;
    total += *v;
    return v->formatar();
}

} // namespace

// One routine serves both sides: the profile supplies the table and the party column, while
// `pagar` only chooses the wording.
SecaoIntegrada gerarSecao(const std::shared_ptr<Conexao> &conexao, Lado lado, const FiltroSecao &f)
{
    const PerfilLado &p = perfil(lado);
    const bool pagar = lado == Lado::Pagar;
    SecaoIntegrada s;
    Condicoes c;
    c.data(f.porVencimento ? QStringLiteral("vencimento") : QStringLiteral("data"), f.filtrarData, f.data1, f.data2,
           s.resumo);
    c.lista(p.colunaParteTexto(), f.partes,
            pagar ? QStringLiteral("Fornecedores Incluídos: ") : QStringLiteral("Clientes Incluídos: "),
            pagar ? QStringLiteral("Fornecedores Incluídos: Todos, não filtrado.")
                  : QStringLiteral("clientes Incluídos: Todos, não filtrado."),
            s.resumo);
    c.lista(QStringLiteral("origem"), f.origens, QStringLiteral("Conta origem incluídas: "),
            QStringLiteral("Conta origem incluídas: Todas, não filtrada."), s.resumo);
    c.lista(QStringLiteral("descricao"), f.centros,
            pagar ? QStringLiteral("Centro de custos incluídos: ") : QStringLiteral("Centro de lucros incluídos: "),
            pagar ? QStringLiteral("Centro de custos incluídos: Todos, não filtrado.")
                  : QStringLiteral("Centro de lucros incluídos: Todos, não filtrado."),
            s.resumo);
    c.estatus(f.estatus, s.resumo);

    Recordset rs;
    // The loop reads the fields by position, so this column order must match its indexes: moeda is
    // 4, valor 5, vencimento 6.
    rs.Open(QStringLiteral("SELECT data, descricao, documento, ") + p.colunaParteTexto()
                + QStringLiteral(", moeda, valor, vencimento, estatus, origem FROM ") + p.tabelaTexto() + c.onde()
                + QStringLiteral(" ORDER BY \"código\""),
            conexao, c.valores);
    s.linhas.reserve(size_t(rs.RecordCount()));
    const QString tipo = pagar ? QStringLiteral("DÉBITO") : QStringLiteral("CRÉDITO");
    TextosRepetidos repetidos;
    for (; !rs.eof(); rs.MoveNext()) {
        LinhaLista l;
        // The quick path needs all nine fields as bytes; when utf8Nas declines, the other branch
        // builds the same cells from the field values, so a change to the layout must be made in
        // both.
        if (QByteArrayView b[9]; rs.utf8Nas(9, b)) {
            // Stored text is read on its bytes; recurring names are shared between rows.
            std::optional<Dinheiro> v = bytes::lerValor(b[5]);
            if (v) {
                // Rounded before it is added, so the total is the sum of the rounded amounts and
                // not a rounded sum.
                v = v->arredondado();
                s.total += *v;
            }
            QString valor;
            bytes::acrescentar(valor, b[4]);
            valor += QLatin1Char(' ');
            if (v)
                bytes::acrescentarFormatado(valor, *v);
            else
                bytes::acrescentar(valor, b[5]);
            // Currency and amount share the fifth cell, so nine fields fill eight cells and the
            // entry type takes the ninth.
            l.textos = {bytes::dataMostrada(b[0]), repetidos.texto(b[1]), bytes::textoDe(b[2]),
                        repetidos.texto(b[3]), std::move(valor), bytes::dataMostrada(b[6]),
                        repetidos.texto(b[7]), repetidos.texto(b[8]), tipo};
        } else {
            l.textos = {gravadaParaMostrada(texto(rs, 0)), texto(rs, 1), texto(rs, 2), texto(rs, 3),
                        texto(rs, 4) + QLatin1Char(' ') + valorMostrado(texto(rs, 5), s.total),
                        gravadaParaMostrada(texto(rs, 6)), texto(rs, 7), texto(rs, 8), tipo};
        }
        s.linhas.push_back(std::move(l));
    }
    // Ends with a line break, which the bank total does not have.
    s.linhaTotal = (pagar ? QStringLiteral("Total de despesa: R$ ") : QStringLiteral("Total de receitas: R$ "))
        + s.total.formatar() + quebra();
    return s;
}

// Follows the same steps as the entry sections, with a destination filter in place of party and
// centre.
SecaoIntegrada bancarios(const std::shared_ptr<Conexao> &conexao, const FiltroBancario &f)
{
    SecaoIntegrada s;
    Condicoes c;
    c.data(QStringLiteral("data"), f.filtrarData, f.data1, f.data2, s.resumo);
    c.lista(QStringLiteral("origem"), f.origens, QStringLiteral("Conta origem incluídas: "),
            QStringLiteral("Conta origem incluídas: Todas, não filtrada."), s.resumo);
    c.lista(QStringLiteral("destino"), f.destinos, QStringLiteral("Contas destino incluídas: "),
            QStringLiteral("Conta destino incluídas: Todas, não filtrado."), s.resumo);
    c.estatus(f.estatus, s.resumo);

    Recordset rs;
    rs.Open(QStringLiteral("SELECT data, movimento, valor, estatus, origem, destino FROM bancario") + c.onde()
                + QStringLiteral(" ORDER BY rowid"),
            conexao, c.valores);
    const QString traco = QStringLiteral("-");
    for (; !rs.eof(); rs.MoveNext()) {
        const QString movimento = texto(rs, 1);
        QString conta = texto(rs, 4);
        // A transfer shows both accounts: from Caixa to Banco the cell reads "Caixa / Banco".
        // Other movements show the origin alone. Lowering the text first makes the match ignore
        // letter case.
        if (movimento.toLower() == QStringLiteral("transferência entre contas"))
            conta += QStringLiteral(" / ") + texto(rs, 5);
        LinhaLista l;
        // The dashes stand in the document, party and due date cells, for which this query reads
        // nothing, and keep the later cells in their columns. The movement takes the description
        // cell, and the amount has no currency before it.
        l.textos = {gravadaParaMostrada(texto(rs, 0)), movimento, traco, traco, valorMostrado(texto(rs, 2), s.total),
                    traco, texto(rs, 3), conta, QStringLiteral("Movimento Bancário")};
        s.linhas.push_back(std::move(l));
    }
    s.linhaTotal = QStringLiteral("Total bancário: R$ ") + s.total.formatar();
    return s;
}

} // namespace finvora
