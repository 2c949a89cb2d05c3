#pragma once
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

#include "platform/bd.h"

namespace finvora {

/// What the whole program shares beside its windows: the one database connection, the shared
/// recordsets (one per table), the selections passed between windows and the queries of the
/// main lists.
struct EstadoPrograma
{
    /// The one shared connection; every ConectarBD replaces it with a new object.
    std::shared_ptr<Conexao> conexao;

    std::shared_ptr<Recordset> rspagar;
    std::shared_ptr<Recordset> rsreceber;
    std::shared_ptr<Recordset> rsbancario;
    std::shared_ptr<Recordset> rsbanco;
    std::shared_ptr<Recordset> rscompromisso;
    std::shared_ptr<Recordset> rscliente;
    std::shared_ptr<Recordset> rsfornecedor;
    std::shared_ptr<Recordset> rslogininicia;
    std::shared_ptr<Recordset> rsplanoconta;

    /// Key (`código`) of the payable or receivable selected in the main window.
    qint64 codigoselecionado = 0;
    /// Account opened for editing and its current balance as the accounts list showed it.
    QString bancoselecionado;
    QString saldoselecionado;
    /// Sort of the period reports: "ASC"/"DESC", and the order clauses (" order by Data").
    QString sentidoordem;
    QString ordenarpagar;
    QString ordenarreceber;
    /// The statements of the main lists being loaded.
    QString sqlpagar;
    QString sqlreceber;

    /// Set by the main window's module: makes the main window visible (loading it when needed)
    /// and, when `carregarDados` is true, then calls its CarregarDados. Until it is set, the
    /// login has no main window to open and shows nothing more.
    std::function<void(bool carregarDados)> abrirPrincipal;
    /// Ends the program after the login window's unload (QCoreApplication::quit when unset).
    std::function<void()> encerrar;
    /// The data file found damaged in this run (Conexao::identidadeArquivo): nothing more is
    /// written into it, and the user is told once. A file restored in its place is another.
    QByteArray arquivoDanificado;
};

} // namespace finvora
