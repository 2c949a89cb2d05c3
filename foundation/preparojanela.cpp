/*
 * Holds a table of window set-ups, one row per command, and applies a row to a window that is
 * already open. The table is built once, on first use, by small helpers that each fill the fields
 * one family of windows needs. A command's row is found by exact name, and the window is then
 * adjusted through its child controls, looked up by object name. A field left null skips its step,
 * so one routine serves every kind of row.
 */
#include "foundation/preparojanela.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QTreeView>
#include <QWidget>

#include "platform/listaview.h"

namespace finvora {

namespace {

QString texto(const char16_t *t) { return t ? QString::fromUtf16(t) : QString(); }

// Searches the window's children at any depth by object name and type. A null name gives null, so
// an unset field of a row and a control the window lacks are skipped by the same test.
template <class W> W *controle(QWidget *janela, const char16_t *nome)
{
    return nome ? janela->findChild<W *>(QString::fromUtf16(nome)) : nullptr;
}

// A window that serves two or three directions shows only the panel of the one it was opened
// for, so its buttons never run on the other side's table.
std::vector<Preparo> montar()
{
    // Rows keep bare pointers to their texts, so pass only string literals to the helpers below: a
    // temporary string would leave a dangling pointer in the table.
    std::vector<Preparo> t;
    auto paineis = [&t](const char16_t *comando, const char16_t *painel, const char16_t *outro1,
                        const char16_t *outro2, const char16_t *titulo = nullptr, const char16_t *metodo = nullptr) {
        Preparo p;
        p.comando = comando;
        p.painel = painel;
        p.ocultar[0] = outro1;
        p.ocultar[1] = outro2;
        p.titulo = titulo;
        p.metodo = metodo;
        t.push_back(p);
    };
    auto lista = [&t](const char16_t *comando, const char16_t *metodo, const char16_t *foco) {
        Preparo p;
        p.comando = comando;
        p.metodo = metodo;
        p.foco = foco;
        t.push_back(p);
    };
    // The title has to end in "ano de " because the year is appended to it: with the clock in 2025
    // the caption ends "ano de 2025". Column 4 counts from 0, so the fifth column takes the header
    // `parte`.
    auto mes = [&t](const char16_t *comando, const char16_t *titulo, const char16_t *tipo, const char16_t *parte) {
        Preparo p;
        p.comando = comando;
        p.titulo = titulo;
        p.tituloComAno = true;
        p.comboAno = u"cboano";
        p.lbltipo = tipo;
        p.lista = u"lstlista";
        p.coluna = 4;
        p.cabecalho = parte;
        p.metodo = u"carregarinicio";
        t.push_back(p);
    };
    // The three directions share one panel, so nothing is hidden and only the text of `lbltipo`
    // tells them apart.
    auto fluxo = [&t](const char16_t *comando, const char16_t *tipo) {
        Preparo p;
        p.comando = comando;
        p.painel = u"picprincipal";
        p.lbltipo = tipo;
        t.push_back(p);
    };

    lista(u"frmcliente", u"Carregartudo", u"cbotipo");
    lista(u"frmfornecedor", u"Carregartudo", u"cbotipo");
    lista(u"frmcompromisso", nullptr, u"cbodata1");
    paineis(u"frmgerenciamento/picdespesas", u"picdespesas", u"piclucros", nullptr, u"Gerenciamento de despesas");
    paineis(u"frmgerenciamento/piclucros", u"piclucros", u"picdespesas", nullptr, u"Gerenciamento de receitas");
    lista(u"frmfincli", u"carregarcli", nullptr);
    lista(u"frmfinforn", u"carregarforn", nullptr);
    mes(u"frmpormes/pagar", u"Visualizando contas a pagar separadas por mês - ano de ", u"pagar", u"Fornecedor");
    mes(u"frmpormes/receber", u"Visualizando contas a receber separadas por mês - ano de ", u"receber", u"Cliente");
    mes(u"frmvenpormes/pagar", u"Visualizando vencimentos de contas a pagar separadas por mês - ano de ", u"pagar",
        u"Fornecedor");
    mes(u"frmvenpormes/receber", u"Visualizando vencimentos de contas a receber separadas por mês - ano de ",
        u"receber", u"Cliente");
    paineis(u"frmconfrelatorio/picpagar", u"picpagar", u"picreceber", nullptr);
    paineis(u"frmconfrelatorio/picreceber", u"picreceber", u"picpagar", nullptr);
    fluxo(u"frmconfluxo/geral", u"geral");
    fluxo(u"frmconfluxo/pagar", u"pagar");
    fluxo(u"frmconfluxo/receber", u"receber");
    paineis(u"frmconfrelatorio2/centrocusto", u"piccentrocusto", u"piccentrolucro", nullptr,
            u"Relatório de centro de custo", u"centrocusto");
    paineis(u"frmconfrelatorio2/centrolucro", u"piccentrolucro", u"piccentrocusto", nullptr,
            u"Relatório de centro de lucro", u"centrolucro");
    paineis(u"frmconfgrafico/picpagar", u"picpagar", u"picreceber", u"picfnvr");
    paineis(u"frmconfgrafico/picreceber", u"picreceber", u"picpagar", u"picfnvr");
    paineis(u"frmconfgrafico/picfnvr", u"picfnvr", u"picpagar", u"picreceber");
    return t;
}

} // namespace

const std::vector<Preparo> &preparos()
{
    // The table never changes after this first call, so the row pointers handed out by preparoDe
    // stay valid.
    static const std::vector<Preparo> tabela = montar();
    return tabela;
}

const Preparo *preparoDe(QStringView comando)
{
    // The comparison is case-sensitive and the first match wins; a second row with the same
    // command would never be reached.
    for (const Preparo &p : preparos())
        if (comando == QStringView(p.comando))
            return &p;
    return nullptr;
}

void prepararJanela(Contexto &ctx, QWidget *janela, const Preparo &p, const std::function<void()> &metodo)
{
    if (!janela)
        return;
    const QString ano = ctx.relogio.hoje().toString(QStringLiteral("yyyy"));

    // Hiding comes before showing, so a panel named in both places would end up visible.
    for (const char16_t *outro : p.ocultar)
        if (auto *w = controle<QWidget>(janela, outro))
            w->hide();
    if (auto *w = controle<QWidget>(janela, p.painel))
        w->show();
    if (p.titulo)
        janela->setWindowTitle(texto(p.titulo) + (p.tituloComAno ? ano : QString()));
    if (p.lbltipo)
        if (auto *l = janela->findChild<QLabel *>(QStringLiteral("lbltipo")))
            l->setText(texto(p.lbltipo));
    // An editable box takes any text. A fixed one changes only if its items already include the
    // year; otherwise it keeps its selection.
    if (auto *c = controle<QComboBox>(janela, p.comboAno)) {
        if (c->isEditable())
            c->setEditText(ano);
        else
            c->setCurrentText(ano);
    }
    // The default column of -1 leaves the headers alone. A tree view is tried only when no
    // ListaView has that name, and it needs a model to hold the header.
    if (p.cabecalho && p.coluna >= 0) {
        if (auto *l = controle<ListaView>(janela, p.lista)) {
            if (p.coluna < l->numColunas())
                l->definirTituloColuna(p.coluna, texto(p.cabecalho));
        } else if (auto *v = controle<QTreeView>(janela, p.lista); v && v->model()) {
            v->model()->setHeaderData(p.coluna, Qt::Horizontal, texto(p.cabecalho));
        }
    }
    // The caller's function takes precedence, so the row's method does not run a second time.
    // Without one, the call by name happens inside the condition itself, and a failure is only
    // logged: the window stays open and the focus is still set.
    if (metodo)
        metodo();
    else if (p.metodo && !QMetaObject::invokeMethod(janela, QString::fromUtf16(p.metodo).toLatin1().constData()))
        qWarning("%s: the window has no invokable method %s", janela->metaObject()->className(),
                 qPrintable(texto(p.metodo)));
    // Focus comes last because the loading method may move it.
    if (auto *w = controle<QWidget>(janela, p.foco))
        w->setFocus(Qt::OtherFocusReason);
}

} // namespace finvora
