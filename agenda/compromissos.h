#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/bd.h"
#include "platform/listaview.h"

namespace finvora {

/// The appointment as the record dialog writes it: the date stored "yyyy/mm/dd" (or ""), the
/// time, title and place trimmed, the description as typed.
struct Compromisso
{
    QString data;
    QString hora;
    QString titulo;
    QString local;
    QString descricao;
};

namespace compromissos {

/// The captions and widths (twips) of the five columns of an appointment list.
QList<ColunaLista> colunas(int larguraTitulo = 3340);

/// The days from `hoje` to a stored date, as the lists show them ("3 dias", "0 dias",
/// "-2 dias"); "" for an empty date or a text that is no date.
QString diasAte(const QString &dataGravada, const QDate &hoje);

/// The places of the columns an appointment row is built from, found once per query.
struct Campos
{
    explicit Campos(const Recordset &rs);
    int codigo, data, hora, titulo, local;
};

/// One row of an appointment list from the current row of a query: the date shown
/// "dd/mm/yyyy" (a text that is no date as stored), the time, the title, the place and the
/// days left; the row's key is the appointment's `código`.
LinhaLista linha(const Recordset &rs, const Campos &campos, const QDate &hoje);

/// Appends an appointment; returns its key. Throws ErroBD.
qint64 adicionar(Conexao &c, const Compromisso &novo);
/// Rewrites date, time, place and description of the appointment with the key (never the
/// title); returns how many rows changed. Throws ErroBD.
int editar(Conexao &c, qint64 codigo, const Compromisso &dados);
/// Deletes the appointment with the key; returns how many rows went. Throws ErroBD.
int remover(Conexao &c, qint64 codigo);
/// The stored appointment with the key, if any. Throws ErroBD.
std::optional<Compromisso> ler(Conexao &c, qint64 codigo);

} // namespace compromissos
} // namespace finvora
