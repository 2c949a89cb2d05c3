#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>

namespace finvora {

class JanelaPrincipal;

/// The subsystems whose windows and procedures the main window reaches by name.
enum class Subsistema : int {
    Lancamentos = 3,   // entries
    Bancos = 4,        // bank and cash accounts
    Centros = 5,       // cost and profit centres
    Partes = 6,        // clients and suppliers
    Relatorios = 7,    // reports and queries
    Movimento = 8,     // period movement reports
    Mensal = 9,        // monthly views and cash flow
    Estatisticas = 10, // statistics and charts
    Comparacoes = 11,  // comparisons and goals
    Email = 12,        // e-mail delivery
    Compromissos = 13, // appointments and service orders
};

/// The commands the main window, its toolbar and its pop-up menus run in the other subsystems,
/// looked up by name, plus the way back to the main window.
///
/// Every command of every subsystem is known from the start and does nothing until its
/// subsystem registers the real one (`registrar`). A command that opens a window with a
/// preparation is named "window/preparation" ("frmconfrelatorio/picpagar"); a plain window by
/// its class name ("frmrelacaodesluc"); procedures and handlers by their own names
/// ("adicionarpagar", "mnudiapagar_Click").
class Servicos
{
public:
    using Comando = std::function<void()>;

    Servicos();

    /// Replaces a command of the subsystem with the real one. False, and nothing changes, when
    /// the name is not a command of that subsystem or `comando` is empty.
    bool registrar(Subsistema subsistema, const QString &nome, Comando comando);
    /// Runs the command (a command not yet available does nothing). False for an unknown name.
    bool executar(const QString &nome) const;

    /// Whether the name is a command of some subsystem.
    bool existe(const QString &nome) const;
    /// Whether its subsystem has registered it.
    bool disponivel(const QString &nome) const;
    /// The subsystem a command belongs to.
    std::optional<Subsistema> subsistema(const QString &nome) const;
    /// The commands of one subsystem, in name order.
    QStringList comandos(Subsistema subsistema) const;
    /// Every command name, in name order.
    QStringList comandos() const;

    /// The loaded main window, or null. The main window sets it when it loads and clears it
    /// when it unloads.
    JanelaPrincipal *principal = nullptr;
    /// Calls `f` on the main window when it is loaded; does nothing otherwise.
    void naPrincipal(const std::function<void(JanelaPrincipal &)> &f) const;

private:
    struct Entrada
    {
        Subsistema subsistema;
        Comando comando;  // empty: not yet available
    };
    std::map<QString, Entrada> m_comandos;
};

} // namespace finvora
