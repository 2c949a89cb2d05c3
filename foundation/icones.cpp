/*
 * Points Qt at the program's icon theme and translates command names and list columns into icons
 * of that theme. The lookups go through QIcon::fromTheme and do not call preparar themselves, so
 * the program has to call it before it shows their icons. Command icons come from one table
 * searched by name, header images from a fixed array whose order is their meaning.
 */
#include "foundation/icones.h"

#include <QStandardPaths>
#include <QStringList>

namespace finvora::icones {

namespace {

// The header images of the entry lists, in the order of their columns from the second.
constexpr const char *NomesCabecalho[13] = {
    "x-office-calendar",     // Data
    "text-x-generic",        // Descrição / plano
    "x-office-document",     // Documento
    "system-users",          // Fornecedor / Cliente
    "appointment-new",       // Venc.
    "accessories-calculator",// Total
    "list-add",              // Pago / Recebido
    "list-remove",           // Restante
    "dialog-information",    // Estatus
    "folder",                // Conta Origem
    "document-properties",   // Informações adicionais
    "go-up",                 // ascending sort
    "go-down",               // descending sort
};

} // namespace

// Changes the icon settings of the whole application, not of one window, so it belongs on the GUI
// thread. The paths Qt already had keep their place in front, and the desktop's folders are
// appended after them.
void preparar()
{
    static bool feito = false;
    if (feito)
        return;
    // Set before the work is done, so the paths are extended a single time however often windows
    // call this.
    feito = true;
    // Where the desktop keeps its themes, whatever the platform plugin says (offscreen says none).
    QStringList caminhos = QIcon::themeSearchPaths();
    // On Linux the standard locations follow XDG_DATA_HOME and XDG_DATA_DIRS, which may be set
    // without the two system folders. Those are therefore added by hand.
    const QStringList dados = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)
                              + QStringList{QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")};
    for (const QString &d : dados) {
        const QString pasta = d + QStringLiteral("/icons");
        // The check runs against the growing list, so it also catches repeats within dados. When
        // /usr/share comes from both the standard locations and the fixed pair, /usr/share/icons
        // is added once.
        if (!caminhos.contains(pasta))
            caminhos << pasta;
    }
    QIcon::setThemeSearchPaths(caminhos);
    // Tema ends in a null character, which lets fromUtf16 find its length.
    QIcon::setThemeName(QString::fromUtf16(Tema));
    // A name Tango lacks is taken from the desktop's usual theme where it is installed.
    QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
}

// Built on the first call and kept until the program ends, so callers may hold the reference and
// pointers to its rows.
const std::vector<IconeComando> &tabela()
{
    // A command should have one row: doComando stops at the first match, and a second row of the
    // same name would never be reached. Icon names may repeat freely, as "x-office-document" does.
    // Command names are compared letter by letter, including case, so a name here has to be
    // spelled exactly as the caller passes it, and renaming a command means changing its row as
    // well. Both texts are read as Latin-1, so plain ASCII names are the ones to use.
    static const std::vector<IconeComando> t{
        // ..:: Menu Principal
        {"mnuclientes", "system-users"},
        {"mnufornecedores", "x-office-address-book"},
        {"mnucentrocusto", "folder"},
        {"mnucentrolucro", "folder"},
        {"mnucomp", "appointment-new"},
        {"mnuconflogin", "config-users"},
        {"mnubloquearsoft", "system-lock-screen"},
        {"mnucaddespesas", "list-add"},
        {"mnucadrececeber", "list-add"},
        {"mnucadbancos", "list-add"},
        {"mnusair", "system-log-out"},
        // Exibir
        {"mnuconfigsoft", "preferences-system"},
        // Visão geral
        {"mnuvencpagar", "x-office-calendar"},
        {"mnuvencreceber", "x-office-calendar"},
        {"mnudiapagar", "x-office-document"},
        {"mnudiareceber", "x-office-document"},
        {"mnumespagar", "x-office-document"},
        {"mnumesreceber", "x-office-document"},
        {"mnuanualpagar", "x-office-document"},
        {"mnuanualreceber", "x-office-document"},
        {"mnugerendesp", "system-search"},
        {"mnugerenlucros", "system-search"},
        {"mnulucrosdesp", "x-office-presentation"},
        {"mnucompdesp", "x-office-spreadsheet"},
        {"mnucomprec", "x-office-spreadsheet"},
        {"mnumetadesp", "x-office-presentation"},
        {"mnumetarec", "x-office-presentation"},
        {"mnufincli", "x-office-address-book"},
        {"mnufinforn", "x-office-address-book"},
        {"mnuviscontmespagar", "x-office-calendar"},
        {"mnuviscontmesreceber", "x-office-calendar"},
        {"mnuvisvencpagar", "x-office-calendar"},
        {"mnuvisvencreceber", "x-office-calendar"},
        // Relatórios
        {"mnuretint", "x-office-document"},
        {"mnuretpagar", "x-office-document"},
        {"mnuretreceber", "x-office-document"},
        {"mnuretdiadesp", "x-office-document"},
        {"mnuretdialucros", "x-office-document"},
        {"mnuretmesdespesas", "x-office-document"},
        {"mnuretmeslucros", "x-office-document"},
        {"mnuretanualdespesas", "x-office-document"},
        {"mnuretanolucros", "x-office-document"},
        {"mnuextrato", "x-office-spreadsheet"},
        {"mnuretfxgeral", "x-office-spreadsheet"},
        {"mnuretfxpagar", "x-office-spreadsheet"},
        {"mnuretfxreceber", "x-office-spreadsheet"},
        {"mnuretcentrocusto", "x-office-document"},
        {"mnuretcentrolucro", "x-office-document"},
        {"mnuretcliente", "x-office-document"},
        {"mnuretfornecedor", "x-office-document"},
        {"mnuretcompgeral", "x-office-calendar"},
        {"mnuretcompmes", "x-office-calendar"},
        {"mnuretcompdia", "x-office-calendar"},
        // Gráficos
        {"mnugrapagar", "x-office-presentation"},
        {"mnugrareceber", "x-office-presentation"},
        {"mnugrafnvr", "x-office-presentation"},
        {"mnugradiadesp", "x-office-presentation"},
        {"mnugralucrosdia", "x-office-presentation"},
        {"mnugradespmes", "x-office-presentation"},
        {"mnugralucrosmes", "x-office-presentation"},
        {"mnugraanualdesp", "x-office-presentation"},
        {"mnugraabuallucros", "x-office-presentation"},
        // Estatísticas
        {"mnuestpagar", "utilities-system-monitor"},
        {"mnuestreceber", "utilities-system-monitor"},
        {"mnuestdiadesp", "utilities-system-monitor"},
        {"mnuestdialucros", "utilities-system-monitor"},
        {"mnuestmesdesp", "utilities-system-monitor"},
        {"mnuestmeslucros", "utilities-system-monitor"},
        {"mnuestanualdesp", "utilities-system-monitor"},
        {"mnuestanuallucros", "utilities-system-monitor"},
        {"mnuestcli", "utilities-system-monitor"},
        {"mnuestforn", "utilities-system-monitor"},
        {"mnuestplanopagar", "utilities-system-monitor"},
        {"mnuestplanoreceber", "utilities-system-monitor"},
        {"mnuestsoftware", "dialog-information"},
        // Via e-mail
        {"mnuretviaemail", "mail-message-new"},
        {"mnuestviaemail", "mail-message-new"},
        // Backup
        {"mnurealizarbak", "document-save"},
        {"mnurestbak", "document-open"},
        // Ferramentas
        {"mnuordemserv", "document-new"},
        {"mnucal", "x-office-calendar"},
        {"mnunotepad", "accessories-text-editor"},
        {"mnucalc", "accessories-calculator"},
        {"mnujurosdesc", "accessories-calculator"},
        {"mnujurosparcelas", "accessories-calculator"},
        // Sobre
        {"mnumostrardicadia", "dialog-information"},
        {"mnusoftware", "help-browser"},
        {"mnumanual", "help-browser"},
        {"mnusuporte", "internet-mail"},
        {"mnucontato", "internet-mail"},
        {"mnuopiniao", "internet-mail"},
        {"mnutavrixstudio", "internet-web-browser"},
        // The tabs' own commands
        {"cmdmultiplosp", "edit-copy"},
        {"cmdalterard", "document-properties"},
        {"cmdremoverd", "edit-delete"},
        {"cmdrecibod", "document-print"},
        {"cmdmultiplosr", "edit-copy"},
        {"cmdalterarr", "document-properties"},
        {"cmdremoverr", "edit-delete"},
        {"cmdrecibor", "document-print"},
        {"cmdalterarb", "document-properties"},
        {"cmdremoverb", "edit-delete"},
        {"cmdsaldo", "x-office-calendar"},
        // The pop-up menus' own commands and submenus
        {"popbaixapagar", "document-save"},
        {"popbaixareceber", "document-save"},
        {"mnuimprimirdados", "document-print"},
        {"mnuestbanco", "utilities-system-monitor"},
        {"popretpagar", "x-office-document"},
        {"popgrapagars", "x-office-presentation"},
        {"popestpagara", "utilities-system-monitor"},
        // The toolbar's dropdowns, whose faces run nothing
        {"tbrrelatorio", "x-office-document"},
        {"tbrgraficos", "x-office-presentation"},
        {"tbrestatisticas", "utilities-system-monitor"},
    };
    return t;
}

// Walks the table from the top, which is enough for a list this short. For example "cmdremoverd"
// finds its row and gives the theme's "edit-delete" icon.
QIcon doComando(const QString &comando)
{
    // The view compares against the stored characters without building a string for each row; only
    // the matching row creates one, for its icon name.
    for (const IconeComando &i : tabela())
        if (comando == QLatin1StringView(i.comando))
            return QIcon::fromTheme(QString::fromLatin1(i.icone));
    // An unknown name is not an error: the caller gets a null icon and can test it with isNull.
    return {};
}

// The position in the result is what ties an image to its column. Counting both from zero, column
// c uses image c - 1: "Total" is column 6 and has image 5. Images 11 and 12 are the sort marks, so
// a new column image has to go in before them and moves both along.
QList<QIcon> imagensCabecalho()
{
    QList<QIcon> r;
    // Each name adds exactly one entry, even if the theme has no picture for it, so a missing icon
    // cannot shift the ones after it.
    for (const char *nome : NomesCabecalho)
        r << QIcon::fromTheme(QString::fromLatin1(nome));
    return r;
}

} // namespace finvora::icones
