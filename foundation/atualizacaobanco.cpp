/*
 * Rebuilds tables of older data files that lack a given column. The steps are plain data:
 * precisaAtualizar checks one against the actual table, and atualizarBancoDados runs those still
 * needed. The decision rests on the columns found and not on a stored version number, so a second
 * run over an upgraded file changes nothing and returns 0. Each step commits on its own; if a
 * later one fails, the earlier ones stay and the next run takes up at the failed step.
 */
#include "foundation/atualizacaobanco.h"

#include "platform/bd.h"

namespace finvora {

namespace {

// Identifiers cannot be bound as parameters, so the name is quoted for SQL and inner quotes are
// doubled: a"b becomes "a""b". The copy is needed because replace changes the string in place.
QString citado(const QString &nome)
{
    return QLatin1Char('"') + QString(nome).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

} // namespace

const std::vector<EtapaAtualizacao> &etapasAtualizacao()
{
    // The columns to copy leave out "código", so SQLite numbers the rows as they are inserted.
    // Columns named there must exist in both the old and the new table, and the index statements
    // name the final table because they run after the rename.
    static const std::vector<EtapaAtualizacao> etapas = {
        // Bank movements gained a key numbered by the database.
        {QStringLiteral("bancario"), QStringLiteral("código"),
         QStringLiteral("CREATE TABLE %1 (\n"
                        "    \"código\"     INTEGER PRIMARY KEY AUTOINCREMENT,\n"
                        "    data         TEXT COLLATE SEMCAIXA,\n"
                        "    movimento    TEXT COLLATE SEMCAIXA,\n"
                        "    origem       TEXT COLLATE SEMCAIXA,\n"
                        "    destino      TEXT COLLATE SEMCAIXA,\n"
                        "    valor        TEXT COLLATE SEMCAIXA,\n"
                        "    estatus      TEXT COLLATE SEMCAIXA,\n"
                        "    informacoes  TEXT COLLATE SEMCAIXA\n"
                        ")"),
         {QStringLiteral("data"), QStringLiteral("movimento"), QStringLiteral("origem"), QStringLiteral("destino"),
          QStringLiteral("valor"), QStringLiteral("estatus"), QStringLiteral("informacoes")},
         {QStringLiteral("CREATE INDEX bancario_data ON bancario (data)")}},
        // Appointments gained a key numbered by the database; the title no longer identifies one.
        {QStringLiteral("compromisso"), QStringLiteral("código"),
         QStringLiteral("CREATE TABLE %1 (\n"
                        "    \"código\"     INTEGER PRIMARY KEY AUTOINCREMENT,\n"
                        "    data         TEXT COLLATE SEMCAIXA,\n"
                        "    hora         TEXT COLLATE SEMCAIXA,\n"
                        "    titulo       TEXT COLLATE SEMCAIXA,\n"
                        "    local        TEXT COLLATE SEMCAIXA,\n"
                        "    descricao    TEXT COLLATE SEMCAIXA\n"
                        ")"),
         {QStringLiteral("data"), QStringLiteral("hora"), QStringLiteral("titulo"), QStringLiteral("local"),
          QStringLiteral("descricao")},
         {QStringLiteral("CREATE INDEX compromisso_data ON compromisso (data)")}},
    };
    return etapas;
}

bool precisaAtualizar(Conexao &c, const EtapaAtualizacao &etapa)
{
    const QVariant existe = c.escalar(
        QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?"), {etapa.tabela});
    if (existe.toLongLong() != 1)
        return false;  // a file without the table is not ours to upgrade
    Recordset rs;
    // "WHERE 0" selects no rows but still describes the columns, so nothing is loaded. The
    // connection must already be owned by a shared_ptr, or shared_from_this throws.
    rs.Open(QStringLiteral("SELECT * FROM ") + citado(etapa.tabela) + QStringLiteral(" WHERE 0"), c.shared_from_this());
    for (const QString &campo : rs.campos())
        if (compararTexto(campo, etapa.coluna) == 0)
            return false;
    return true;
}

int atualizarBancoDados(Conexao &c, const std::vector<EtapaAtualizacao> &etapas)
{
    int feitas = 0;
    for (const EtapaAtualizacao &etapa : etapas) {
        if (!precisaAtualizar(c, etapa))
            continue;
        // The new table is filled under a temporary name, such as "bancario_atualizada", while the
        // old one still holds the rows.
        const QString nova = etapa.tabela + QStringLiteral("_atualizada");
        QStringList colunas;
        for (const QString &col : etapa.copiar)
            colunas << citado(col);
        // The same list serves the INSERT and the SELECT, so each value lands in the column of its
        // own name even if the tables order their columns differently.
        const QString lista = colunas.join(QStringLiteral(", "));
        // An exception before confirmar leaves this scope with the step undone, including the
        // dropped table.
        Transacao t(c);
        // A leftover table with the temporary name would make the CREATE TABLE fail.
        c.Execute(QStringLiteral("DROP TABLE IF EXISTS ") + citado(nova));
        c.Execute(etapa.criar.arg(citado(nova)));
        // The rows keep the order they were written in, and so receive their keys in it.
        c.Execute(QStringLiteral("INSERT INTO ") + citado(nova) + QStringLiteral(" (") + lista
                  + QStringLiteral(") SELECT ") + lista + QStringLiteral(" FROM ") + citado(etapa.tabela)
                  + QStringLiteral(" ORDER BY rowid"));
        // The old table has to go before the rename, since its name must be free. SQLite drops its
        // indexes with it, which frees their names and is why they are created again below.
        c.Execute(QStringLiteral("DROP TABLE ") + citado(etapa.tabela));
        c.Execute(QStringLiteral("ALTER TABLE ") + citado(nova) + QStringLiteral(" RENAME TO ")
                  + citado(etapa.tabela));
        for (const QString &indice : etapa.indices)
            c.Execute(indice);
        t.confirmar();
        // Counted only after the commit, so the result holds completed steps alone.
        ++feitas;
    }
    return feitas;
}

} // namespace finvora
