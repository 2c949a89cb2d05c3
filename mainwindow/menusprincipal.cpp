/*
 * Fills the main window's menu bar and toolbar from tables and connects them, along with the
 * buttons of its tabs, to the program's commands. Menu items and tab buttons run a command by
 * their object name, while toolbar buttons and their dropdown items hand over a key kept in the
 * action's data. Menus and items that the window already holds are found by object name and
 * reused, so those names tie the tables to the widgets.
 */
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

#include "foundation/contexto.h"
#include "foundation/icones.h"
#include "mainwindow/comandosprincipal.h"
#include "mainwindow/frmprincipal.h"

namespace finvora {

namespace {

struct ItemBarra
{
    const char16_t *legenda;
    const char16_t *tecla;
};

/// A button of the toolbar: a key of its own, or a dropdown of keyed items.
struct BotaoBarra
{
    const char16_t *legenda;
    const char16_t *tecla;  // null for a dropdown, whose face runs nothing
    // Names the button's action and, with "menu" added, its dropdown; a dropdown also gets its
    // icon by it.
    const char *objeto;
    std::vector<ItemBarra> itens;
};

const std::vector<BotaoBarra> &botoesBarra()
{
    static const std::vector<BotaoBarra> tabela{
        {u"Clientes", u"clientes", "tbrclientes", {}},
        {u"Fornecedores", u"fornecedores", "tbrfornecedores", {}},
        {u"Compromissos", u"comp", "tbrcomp", {}},
        {u"Relatório",
         nullptr,
         "tbrrelatorio",
         {{u"Contas a pagar", u"retpagar"},
          {u"Contas a receber", u"retreceber"},
          {u"Clientes", u"retclientes"},
          {u"Fornecedores", u"retfornecedores"}}},
        {u"Gráficos", nullptr, "tbrgraficos", {{u"Contas a pagar", u"grapagar"}, {u"Contas a receber", u"grareceber"}}},
        {u"Estatisticas",
         nullptr,
         "tbrestatisticas",
         {{u"Contas a pagar", u"estpagar"}, {u"Contas a receber", u"estreceber"}}},
        {u"Sobre", u"sobre", "tbrsobre", {}},
        {u"Sair", u"sair", "tbrsair", {}},
    };
    return tabela;
}

QString texto(const char16_t *t) { return t ? QString::fromUtf16(t) : QString(); }

// The command a toolbar key runs ("" for none).
const char *comandoDaTecla(const std::vector<TeclaBarra> &teclas, const char16_t *tecla)
{
    // Compares the characters, since equal keys from two tables may lie at different addresses.
    for (const TeclaBarra &t : teclas)
        if (QStringView(t.tecla) == QStringView(tecla))
            return t.comando;
    return "";
}

// A menu the window already holds (the option items hang on some) keeps its object and its
// items; it only takes its place and order from the table.
QMenu *menuDe(frmprincipal &janela, const ItemMenu &item)
{
    const QString nome = QString::fromLatin1(item.controle);
    QMenu *menu = janela.findChild<QMenu *>(nome);
    if (!menu) {
        menu = new QMenu(&janela);
        menu->setObjectName(nome);
    }
    menu->setTitle(texto(item.legenda));
    // Taken off but not deleted, so itemDe can still find the window's own items by name and put
    // them back in table order.
    for (QAction *a : menu->actions())
        menu->removeAction(a);
    return menu;
}

QAction *itemDe(Contexto &ctx, frmprincipal &janela, const ItemMenu &item)
{
    const QString nome = QString::fromLatin1(item.controle);
    QAction *a = janela.findChild<QAction *>(nome);
    if (!a) {
        a = new QAction(&janela);
        a->setObjectName(nome);
    }
    a->setText(texto(item.legenda));
    a->setIcon(icones::doComando(nome));  // the options, which show a mark, have none
    if (item.atalho.key() != Qt::Key_unknown && item.atalho.toCombined() != 0)
        a->setShortcut(QKeySequence(item.atalho));
    Contexto *c = &ctx;
    // Qt flips a checkable action before it emits triggered, so flipping it again gives back the
    // earlier mark: a marked option arrives unmarked and is marked again before the command runs.
    // setChecked does not emit triggered, so this does not loop.
    QObject::connect(a, &QAction::triggered, &janela, [c, a, nome] {
        // An option's handler reads the mark as it was when the item was chosen and sets it
        // itself once its state is stored.
        if (a->isCheckable())
            a->setChecked(!a->isChecked());
        executarComando(*c, nome);
    });
    return a;
}

void montarMenus(Contexto &ctx, frmprincipal &janela)
{
    QMenuBar *barra = janela.menuBar();
    for (QAction *a : barra->actions())
        barra->removeAction(a);
    // The open menus, innermost last. For a menu A holding a submenu B, entries go to B until
    // FimSubmenu removes it, then to A again. A Menu entry replaces the whole stack and needs no
    // closing entry, but the table has to start with one, since back() on an empty vector is
    // undefined.
    std::vector<QMenu *> abertos;
    for (const ItemMenu &item : menusPrincipal()) {
        switch (item.tipo) {
        case TipoItem::Menu: {
            QMenu *menu = menuDe(janela, item);
            barra->addMenu(menu);
            abertos.assign(1, menu);
            break;
        }
        case TipoItem::Submenu: {
            QMenu *menu = menuDe(janela, item);
            abertos.back()->addMenu(menu);
            abertos.push_back(menu);
            break;
        }
        case TipoItem::FimSubmenu: abertos.pop_back(); break;
        case TipoItem::Separador: abertos.back()->addSeparator(); break;
        case TipoItem::Item: abertos.back()->addAction(itemDe(ctx, janela, item)); break;
        }
    }
}

void montarBarra(Contexto &ctx, frmprincipal &janela)
{
    Contexto *c = &ctx;
    QToolBar *barra = janela.tbrbarra;
    barra->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (const BotaoBarra &b : botoesBarra()) {
        QAction *face = barra->addAction(texto(b.legenda));
        face->setObjectName(QString::fromLatin1(b.objeto));
        face->setData(texto(b.tecla));
        // A keyed button takes the icon of the command its key runs; a dropdown has no key to look
        // up and goes by its object name.
        face->setIcon(icones::doComando(b.tecla ? QString::fromLatin1(comandoDaTecla(teclasBarra(), b.tecla))
                                                : QString::fromLatin1(b.objeto)));
        QObject::connect(face, &QAction::triggered, &janela,
                         [c, face] { tbrbarra_ButtonClick(*c, face->data().toString()); });
        if (b.itens.empty())
            continue;
        // Owned by the window, because setMenu does not take ownership.
        auto *menu = new QMenu(&janela);
        menu->setObjectName(QString::fromLatin1(b.objeto) + QStringLiteral("menu"));
        for (const ItemBarra &i : b.itens) {
            QAction *a = menu->addAction(texto(i.legenda));
            a->setObjectName(QStringLiteral("tbr") + texto(i.tecla));
            a->setData(texto(i.tecla));
            a->setIcon(icones::doComando(QString::fromLatin1(comandoDaTecla(teclasMenuBarra(), i.tecla))));
            QObject::connect(a, &QAction::triggered, &janela,
                             [c, a] { tbrbarra_ButtonMenuClick(*c, a->data().toString()); });
        }
        face->setMenu(menu);
        // InstantPopup opens the menu from the whole button and does not trigger the button's own
        // action.
        if (auto *botao = qobject_cast<QToolButton *>(barra->widgetForAction(face)))
            botao->setPopupMode(QToolButton::InstantPopup);
    }
}

void ligarBotoes(Contexto &ctx, frmprincipal &janela)
{
    Contexto *c = &ctx;
    for (const BotaoAba &b : botoesAbas()) {
        const QString nome = QString::fromLatin1(b.botao);
        // A table entry without a matching button is passed over; a button whose name has no
        // command entry gets no icon here but is still connected.
        if (auto *botao = janela.findChild<QPushButton *>(nome)) {
            if (const ComandoPrincipal *comando = comandoPrincipal(nome))
                botao->setIcon(icones::doComando(QString::fromLatin1(comando->nome)));
            QObject::connect(botao, &QPushButton::clicked, &janela, [c, nome] { executarComando(*c, nome); });
        }
    }
}

} // namespace

// Runs once per window, after its controls exist: a second call would add the toolbar buttons
// again and connect each menu item twice, so that one choice ran its command twice.
void montarComandos(Contexto &ctx, frmprincipal &janela)
{
    montarMenus(ctx, janela);
    montarBarra(ctx, janela);
    ligarBotoes(ctx, janela);
}

} // namespace finvora
