#pragma once
#include <QKeyCombination>
#include <QString>
#include <QStringView>
#include <vector>

#include "core/lado.h"
#include "foundation/opcoes.h"

namespace finvora {

struct Contexto;
class frmprincipal;

namespace opcoes {
/// The desktop's calculator and text editor that "Calculadora" and "Bloco de notas" start: a
/// command line ("galculator", "kate -n"); empty means the first known program found on PATH.
inline constexpr Opcao ProgramaCalculadora{SecaoConfiguracoes, u"ProgramaCalculadora", u""};
inline constexpr Opcao ProgramaBlocoNotas{SecaoConfiguracoes, u"ProgramaBlocoNotas", u""};
} // namespace opcoes

/// What a command of the main window does when it runs.
enum class TipoAcao {
    Servico,   // a command of another subsystem, by its name in Servicos
    Local,     // a procedure of the foundation or of the main window
    Pagina,    // a page of the maker's site: the site address followed by a path
    Programa,  // an accessory program of the desktop ("calc.exe", "notepad.exe")
};

/// One command of the main window. Menu items, toolbar keys, tab buttons and the pop-up menus
/// that do the same thing run the same row.
struct ComandoPrincipal
{
    const char *nome;                     // the control that owns it: "mnuretpagar", "cmdmultiplosp"
    TipoAcao tipo;
    const char16_t *alvo = nullptr;       // Servicos name, page path or program
    void (*local)(Contexto &) = nullptr;  // TipoAcao::Local
    bool ignorarFalhas = false;           // a failure passes without a message
};

/// A row of the menu bar's tree, in display order.
enum class TipoItem { Menu, Submenu, FimSubmenu, Item, Separador };
struct ItemMenu
{
    TipoItem tipo;
    const char16_t *legenda = nullptr;
    const char *controle = nullptr;  // Item: also the name of its command
    QKeyCombination atalho = {};
};

/// A push button of a tab and the command it runs.
struct BotaoAba
{
    const char *botao;
    const char *comando;
};

/// A key of the toolbar `tbrbarra` (a button or a dropdown item) and the command it runs.
struct TeclaBarra
{
    const char16_t *tecla;
    const char *comando;
};

const std::vector<ComandoPrincipal> &comandosPrincipal();
/// The command of that name, or of the tab button of that name; null when there is none.
const ComandoPrincipal *comandoPrincipal(QStringView nome);
const std::vector<ItemMenu> &menusPrincipal();
const std::vector<BotaoAba> &botoesAbas();
const std::vector<TeclaBarra> &teclasBarra();      // the buttons' keys
const std::vector<TeclaBarra> &teclasMenuBarra();  // the dropdown items' keys

/// Runs the command of a main-window control ("mnuretpagar", "cmdmesr"). A failure that the
/// command does not handle itself is shown ("Ocorreu o seguinte erro: …") unless the row or
/// `ignorarFalhas` says it passes silently. False for an unknown name.
bool executarComando(Contexto &ctx, QStringView nome, bool ignorarFalhas = false);

/// The toolbar's button event: runs the command whose key equals `tecla` exactly, letter case
/// included; no match and no key do nothing. Failures pass silently.
void tbrbarra_ButtonClick(Contexto &ctx, const QString &tecla);
/// The toolbar's dropdown-item event, the same way.
void tbrbarra_ButtonMenuClick(Contexto &ctx, const QString &tecla);

/// The address of a page of the maker's site (setting `site`) followed by `caminho`; "" while
/// the site is not configured.
QString enderecoPagina(Contexto &ctx, QStringView caminho);
/// The program and arguments that stand in for "calc.exe" or "notepad.exe": the configured
/// command, else the first known program found on PATH; empty when there is none.
QStringList programaAcessorio(Contexto &ctx, QStringView programa);

/// The period filter each view item of the lists' pop-up menus puts, the same on both sides, in
/// the order of the items.
inline constexpr const char16_t *FiltrosVisao[6] = {u"Todos os dados",   u"Apenas do dia",
                                                    u"Ultimos 7 dias",   u"Ultimos 15 dias",
                                                    u"Apenas deste mês", u"Apenas deste ano"};

/// A view item of a list's pop-up menu: puts `filtro` into that list's period box, stores the
/// list's six filters and reloads it.
void VisualizarPeriodo(Contexto &ctx, Lado lado, const QString &filtro);

// Commands of the foundation that the menus run.
void mnusair_Click(Contexto &ctx);
void mnubloquearsoft_Click(Contexto &ctx);
void mnumostrardicadia_Click(Contexto &ctx);

/// Builds the menu bar, the toolbar keys and wires the tab buttons of the main window to the
/// commands above (the window calls it once, from its constructor).
void montarComandos(Contexto &ctx, frmprincipal &janela);

} // namespace finvora
