#pragma once
#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include "core/lado.h"

namespace finvora {

/// Every difference between the client side and the supplier side of the party windows, in one
/// table. A party belongs to a side of the entries: clients to receivables, suppliers to
/// payables. Table names come only from here, so they are safe to write into SQL text.
struct PerfilParte
{
    Lado lado;                      // Receber: clients; Pagar: suppliers
    QLatin1StringView tabela;       // "cliente" | "fornecedor"
    QStringView palavra;            // "cliente" | "fornecedor"
    QStringView plural;             // "clientes" | "fornecedores"
    QStringView tituloCadastro;     // design caption of the record dialog
    QStringView mensagemNomeVazio;  // the record dialog's empty-name message
    QStringView tituloLista;        // caption of the list window
    QStringView rotuloFiltro;       // caption of Label1 in the list window
    const char *comandoLista;       // "frmcliente" | "frmfornecedor"
    const char *comandoRegistro;    // "frmcadcli" | "frmcadforn"

    QString tabelaTexto() const { return QString(tabela); }
    /// "Nome do cliente", "Tipo de cliente", ...
    QString nomeDo() const { return QStringLiteral("Nome do ") + palavra; }
    QString tipoDe() const { return QStringLiteral("Tipo de ") + palavra; }
    /// "Adicionar cliente", "Editar cliente"
    QString adicionarTexto() const { return QStringLiteral("Adicionar ") + palavra; }
    QString editarTexto() const { return QStringLiteral("Editar ") + palavra; }
    /// "Exibindo todos os clientes"
    QString exibindoTodos() const { return QStringLiteral("Exibindo todos os ") + plural; }
};

const PerfilParte &perfilParte(Lado lado);

/// How the readers show the kind of party: exactly "f" is a person, anything else a company.
QString tipoParteMostrado(const QString &tipo);

} // namespace finvora
