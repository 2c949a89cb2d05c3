#pragma once
#include <QString>
#include <memory>
#include <vector>

#include "core/lado.h"
#include "platform/listaview.h"

namespace finvora {

class Conexao;

/// The entry lists by due date (the due-today alert and the due lists of the month): their ten
/// columns, and the rows of one side read for a due day or a due month.
namespace ListaVencimentos {

/// "ID", "Data", the description header, "Documento", the party header, "Vencimento", "Valor",
/// "Estatus", "Conta Origem", "Informações".
QList<ColunaLista> colunas(const QString &tituloDescricao, const QString &tituloParte);

/// One entry as the lists show it, with its stored due date.
struct Linha
{
    LinhaLista linha;
    QString vencimento;  // as stored
};

/// Entries of the side due exactly on that day (stored "yyyy/mm/dd" text equal to the day's),
/// in the table's order. Throws ErroBD.
std::vector<Linha> doDia(const std::shared_ptr<Conexao> &conexao, Lado lado, const QDate &dia);
/// Entries of the side due in the month of that day, in the table's order. Throws ErroBD.
std::vector<Linha> doMes(const std::shared_ptr<Conexao> &conexao, Lado lado, const QDate &dia);

/// Only the list rows.
std::vector<LinhaLista> linhas(const std::vector<Linha> &lidas);

} // namespace ListaVencimentos

} // namespace finvora
