#pragma once
#include <QIcon>
#include <QList>
#include <QString>
#include <QStringView>
#include <vector>

namespace finvora {

/// The pictures of the menus, the toolbar, the tab buttons and the list headers come from a
/// freedesktop icon theme (Tango, SVG drawn through Qt's SVG plugins), which the program sets
/// itself, so they show on any desktop and also without one.
namespace icones {

/// The theme the program uses.
inline constexpr char16_t Tema[] = u"Tango";

/// Sets the program's icon theme and where themes are looked for. Runs once; later calls do
/// nothing.
void preparar();

/// A command (or a control with no command of its own) and the theme icon it shows.
struct IconeComando
{
    const char *comando;  // "mnucaddespesas", "cmdremoverd", "tbrrelatorio"
    const char *icone;    // a freedesktop icon name: "list-add", "edit-delete"
};

/// The one table of the program's command icons.
const std::vector<IconeComando> &tabela();

/// The icon of a command or control name; a null icon when the table names none.
QIcon doComando(const QString &comando);

/// The 13 images of the entry lists' column headers: one per column from the second on, then
/// the ascending (12) and the descending (13) sort marks.
QList<QIcon> imagensCabecalho();

} // namespace icones
} // namespace finvora
