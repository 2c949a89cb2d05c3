#pragma once
#include <QString>

class QWidget;

namespace finvora {

/// The three lists of the main window.
enum class ListaPrincipal { Pagar, Receber, CaixaBanco };  // lstpagar, lstreceber, lstcaixabanco

/// Tabs of the main window's tab control `XTab`.
namespace abas {
inline constexpr int Pagar = 0;
inline constexpr int Receber = 1;
inline constexpr int CaixaBanco = 2;
} // namespace abas

/// What the other windows call back on the main window. The main window implements it and
/// registers itself in `Contexto::servicos.principal` while it is loaded; callers reach it
/// through `Servicos::naPrincipal`, which does nothing when no main window is loaded.
class JanelaPrincipal
{
public:
    virtual ~JanelaPrincipal() = default;

    /// The window itself: its caption (printouts), showing and hiding it (lock window).
    virtual QWidget *janela() = 0;

    /// Restores the filters and fills the lists, as after the start-up without login.
    virtual void CarregarDados() = 0;
    /// Reloads the payables list and its totals under the current filters.
    virtual void CarregarContasPagar() = 0;
    /// Reloads the receivables list and its totals under the current filters.
    virtual void CarregarContasReceber() = 0;
    /// Reloads the accounts list with the current balances.
    virtual void CarregarCaixasBancos() = 0;
    /// Refills the filter choices (centres, parties, accounts) of the payables tab.
    virtual void dadospagar() = 0;
    /// Refills the filter choices of the receivables tab.
    virtual void dadosreceber() = 0;

    /// Makes a tab of `XTab` current (abas::Pagar, abas::Receber, abas::CaixaBanco).
    virtual void selecionarAba(int aba) = 0;
    /// Sets or clears the check mark of an option menu item ("mnualertavenc", "mnuatualizarsaldo",
    /// "mnudicadia", "mnuiniciar", "mnuexibirprincipal", "mnulogininiciar"). Unknown names do nothing.
    virtual void marcarMenu(const QString &item, bool marcado) = 0;

    /// Rows of a list.
    virtual int linhas(ListaPrincipal lista) const = 0;
    /// The selected row, or -1.
    virtual int linhaSelecionada(ListaPrincipal lista) const = 0;
    /// The text of a cell; column 0 is the key (an entry's código, an account's name). "" out of range.
    virtual QString textoLinha(ListaPrincipal lista, int linha, int coluna = 0) const = 0;
    /// Removes one row from the list (not from the database).
    virtual void removerLinha(ListaPrincipal lista, int linha) = 0;
};

} // namespace finvora
