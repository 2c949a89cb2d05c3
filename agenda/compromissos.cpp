/*
 * Stores, reads and deletes appointments in table compromisso and shapes query rows for the lists.
 * To fill a list, a caller takes the headers from colunas, builds one Campos for the query and
 * calls linha for each row. The database functions bind their values as parameters and let errors
 * reach the caller.
 */
#include "agenda/compromissos.h"

#include "core/datas.h"

namespace finvora::compromissos {

using namespace Qt::StringLiterals;

QList<ColunaLista> colunas(int larguraTitulo)
{
    QList<ColunaLista> c;
    // The order here must match the order of the texts in linha, since the list pairs them by
    // position.
    const std::pair<QString, int> definicao[] = {{u"Data"_s, 1440},
                                                 {u"Hora"_s, 1440},
                                                 {u"Título do compromisso"_s, larguraTitulo},
                                                 {u"Local do compromisso"_s, 3340},
                                                 {u"Estatus"_s, 1440}};
    for (const auto &[titulo, largura] : definicao) {
        ColunaLista col;
        col.titulo = titulo;
        col.larguraTwips = largura;
        c << col;
    }
    return c;
}

QString diasAte(const QString &dataGravada, const QDate &hoje)
{
    const QDate d = dataDeGravada(dataGravada);
    // daysTo returns 0 when either date is invalid, which would read as an appointment for today;
    // the empty text avoids that.
    if (!d.isValid() || !hoje.isValid())
        return {};
    return QString::number(hoje.daysTo(d)) + u" dias"_s;
}

Campos::Campos(const Recordset &rs)
    : codigo(rs.indiceCampo(u"código"_s)), data(rs.indiceCampo(u"data"_s)), hora(rs.indiceCampo(u"hora"_s)),
      titulo(rs.indiceCampo(u"titulo"_s)), local(rs.indiceCampo(u"local"_s))
{
}

LinhaLista linha(const Recordset &rs, const Campos &c, const QDate &hoje)
{
    // A negative index stands for a column the query does not have, and gives an empty cell.
    const auto texto = [&rs](int i) { return i >= 0 ? rs.textoNa(i) : QString(); };
    const QString data = texto(c.data);
    LinhaLista l;
    l.textos = QStringList{gravadaParaMostrada(data), texto(c.hora), texto(c.titulo), texto(c.local),
                           diasAte(data, hoje)};
    l.chave = texto(c.codigo);
    return l;
}

qint64 adicionar(Conexao &c, const Compromisso &n)
{
    c.Execute(u"INSERT INTO compromisso (data, hora, titulo, local, descricao) VALUES (?, ?, ?, ?, ?)"_s,
              {n.data, n.hora, n.titulo, n.local, n.descricao});
    // Must directly follow the INSERT on the same connection, because another insert in between
    // would change the value.
    return c.ultimoRowid();
}

int editar(Conexao &c, qint64 codigo, const Compromisso &d)
{
    // The titulo of the argument is ignored. A result of 0 means no appointment has this key.
    return c.Execute(u"UPDATE compromisso SET data = ?, hora = ?, local = ?, descricao = ? WHERE \"código\" = ?"_s,
                     {d.data, d.hora, d.local, d.descricao, codigo});
}

int remover(Conexao &c, qint64 codigo)
{
    return c.Execute(u"DELETE FROM compromisso WHERE \"código\" = ?"_s, {codigo});
}

std::optional<Compromisso> ler(Conexao &c, qint64 codigo)
{
    Recordset rs;
    // shared_from_this requires that the connection is already owned by a shared_ptr; otherwise it
    // throws std::bad_weak_ptr.
    rs.Open(u"SELECT * FROM compromisso WHERE \"código\" = ?"_s, c.shared_from_this(), {codigo});
    if (rs.eof())
        return std::nullopt;
    return Compromisso{rs.texto(u"data"_s), rs.texto(u"hora"_s), rs.texto(u"titulo"_s), rs.texto(u"local"_s),
                       rs.texto(u"descricao"_s)};
}

} // namespace finvora::compromissos
