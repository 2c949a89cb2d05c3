/*
 * Turns the name of a menu entry, tab button, toolbar key or pop-up entry into an action of the
 * main window. Fixed tables, built on first use, tie those names to commands; comandoPrincipal
 * finds the command, executarComando runs it through rodar and decides whether a failure is shown.
 * The toolbar handlers only translate a key into a command name and then take the same path. The
 * tables are joined by nothing but these texts, so a name changed in one has to be changed in the
 * others. The functions after the lookup helpers are commands carried out here: changing the
 * period filter, leaving, locking and showing the tip.
 */
#include "mainwindow/comandosprincipal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QProcess>
#include <QStandardPaths>
#include <stdexcept>

#include "foundation/contexto.h"
#include "foundation/frmcalendario.h"
#include "foundation/frmconfigsoft.h"
#include "foundation/frmdica.h"
#include "foundation/frmestsoftware.h"
#include "foundation/frmgerenciarlogin.h"
#include "foundation/frmlogin.h"
#include "foundation/frmloginsoft.h"
#include "foundation/janelaprincipal.h"
#include "foundation/modbackup.h"
#include "mainwindow/baixa.h"
#include "mainwindow/frmprincipal.h"
#include "mainwindow/impressaocontas.h"
#include "mainwindow/opcoesprincipal.h"
#include "platform/bd.h"

namespace finvora {

namespace {

using T = TipoAcao;

// Builds an entry whose target text goes to ctx.servicos. Failures are shown unless the entry
// passes true for ignorar.
ComandoPrincipal servico(const char *nome, const char16_t *alvo, bool ignorar = false)
{
    // The order follows the members of ComandoPrincipal: name, kind, target text, function,
    // silence flag. The function stays null because rodar reads only the target for this kind.
    return {nome, T::Servico, alvo, nullptr, ignorar};
}
// Builds an entry that calls a function directly. It takes a plain function pointer, so a handler
// that needs more than the context has to be wrapped first, as mostrar, visao and baixa do.
ComandoPrincipal local(const char *nome, void (*f)(Contexto &), bool ignorar = false)
{
    // Here the target text is the null one, and rodar calls the function without testing it, so f
    // must not be null.
    return {nome, T::Local, nullptr, f, ignorar};
}
// Builds an entry that opens a page of the configured site. The path is joined to the site only
// when the command runs, so a changed site setting counts from the next click.
ComandoPrincipal pagina(const char *nome, const char16_t *caminho)
{
    // The flag is fixed at true: an exception while opening a page is dropped.
    return {nome, T::Pagina, caminho, nullptr, true};
}
// Builds an entry for a desktop accessory. The Windows file name is a key for programaAcessorio,
// which picks the program really started.
ComandoPrincipal programa(const char *nome, const char16_t *exe)
{
    // Silent like the pages, so an accessory that cannot be started raises no message.
    return {nome, T::Programa, exe, nullptr, true};
}

// Gives every window class a function of the one signature the table accepts; the window pointer
// that ctx.mostrar returns is dropped.
template <class W> void mostrar(Contexto &ctx) { ctx.mostrar<W>(); }

// Side and filter index are template arguments because a table entry can hold no extra data: each
// pair becomes a function of its own. K must be a valid index of FiltrosVisao. The same index
// means the same filter on both sides, as with 3 in mnuvis15pagar and mnuvis15receber.
template <Lado L, int K> void visao(Contexto &ctx) { VisualizarPeriodo(ctx, L, QString::fromUtf16(FiltrosVisao[K])); }
template <Lado L> void baixa(Contexto &ctx) { EfetuarBaixa(ctx, L); }
void imprimirContas(Contexto &ctx) { ImprimirContasPrincipal(ctx); }

// Builds the command table once for comandosPrincipal. Names have to be unique, since the lookup
// stops at the first match and a second entry of the same name would never run.
std::vector<ComandoPrincipal> montarComandos()
{
    // Names are compared letter by letter, so spellings such as mnucadrececeber and
    // mnugraabuallucros must stay as they are in the menu table too. With one side corrected
    // alone, the lookup finds nothing and executarComando returns false without a message.
    return {
        // ..:: Menu Principal
        servico("mnuclientes", u"frmcliente"),
        servico("mnufornecedores", u"frmfornecedor"),
        servico("mnucentrocusto", u"frmcentrocusto"),
        servico("mnucentrolucro", u"frmcentrolucro"),
        servico("mnucomp", u"frmcompromisso"),
        local("mnulogininiciar", mnulogininiciar_Click),
        local("mnuconflogin", mostrar<frmgerenciarlogin>, true),
        local("mnubloquearsoft", mnubloquearsoft_Click),
        servico("mnucaddespesas", u"adicionarpagar"),
        servico("mnucadrececeber", u"adicionarreceber"),
        servico("mnucadbancos", u"adicionarbanco"),
        local("mnusair", mnusair_Click),
        // Exibir
        local("mnualertavenc", mnualertavenc_Click),
        local("mnudicadia", mnudicadia_Click, true),
        local("mnuiniciar", mnuiniciar_Click),
        local("mnuexibirprincipal", mnuexibirprincipal_Click, true),
        local("mnuatualizarsaldo", mnuatualizarsaldo_Click),
        local("mnuconfigsoft", mostrar<frmconfigsoft>),
        // Visão geral
        servico("mnuvencpagar", u"vencmespagar"),
        servico("mnuvencreceber", u"vencmesreceber"),
        servico("mnudiapagar", u"mnudiapagar_Click"),
        servico("mnudiareceber", u"mnudiareceber_Click"),
        servico("mnumespagar", u"mnumespagar_Click"),
        servico("mnumesreceber", u"mnumesreceber_Click"),
        servico("mnuanualpagar", u"mnuanualpagar_Click"),
        servico("mnuanualreceber", u"mnuanualreceber_Click"),
        servico("mnugerendesp", u"frmgerenciamento/picdespesas"),
        servico("mnugerenlucros", u"frmgerenciamento/piclucros"),
        servico("mnulucrosdesp", u"frmrelacaodesluc", true),
        servico("mnucompdesp", u"compararpagar"),
        servico("mnucomprec", u"compararreceber"),
        servico("mnumetadesp", u"projecaopagar"),
        servico("mnumetarec", u"projecaoreceber"),
        servico("mnufincli", u"frmfincli"),
        servico("mnufinforn", u"frmfinforn"),
        servico("mnuviscontmespagar", u"frmpormes/pagar"),
        servico("mnuviscontmesreceber", u"frmpormes/receber"),
        servico("mnuvisvencpagar", u"frmvenpormes/pagar"),
        servico("mnuvisvencreceber", u"frmvenpormes/receber"),
        // Relatórios
        servico("mnuretint", u"frmgeradorret"),
        servico("mnuretpagar", u"frmconfrelatorio/picpagar"),
        servico("mnuretreceber", u"frmconfrelatorio/picreceber"),
        servico("mnuretdiadesp", u"retdiapagar"),
        servico("mnuretdialucros", u"retdiareceber"),
        servico("mnuretmesdespesas", u"retmespagar"),
        servico("mnuretmeslucros", u"retmesreceber"),
        servico("mnuretanualdespesas", u"retanopagar"),
        servico("mnuretanolucros", u"retanoreceber"),
        servico("mnuextrato", u"frmconfextrato"),
        servico("mnuretfxgeral", u"frmconfluxo/geral"),
        servico("mnuretfxpagar", u"frmconfluxo/pagar"),
        servico("mnuretfxreceber", u"frmconfluxo/receber"),
        servico("mnuretcentrocusto", u"frmconfrelatorio2/centrocusto", true),
        servico("mnuretcentrolucro", u"frmconfrelatorio2/centrolucro", true),
        servico("mnuretcliente", u"retcliente"),
        servico("mnuretfornecedor", u"retfornecedor"),
        servico("mnuretcompgeral", u"mnuretcompgeral_Click"),
        servico("mnuretcompmes", u"mnuretcompmes_Click"),
        servico("mnuretcompdia", u"mnuretcompdia_Click"),
        // Gráficos
        servico("mnugrapagar", u"frmconfgrafico/picpagar", true),
        servico("mnugrareceber", u"frmconfgrafico/picreceber", true),
        servico("mnugrafnvr", u"frmconfgrafico/picfnvr", true),
        servico("mnugradiadesp", u"gradiapagar"),
        servico("mnugralucrosdia", u"gradiareceber"),
        servico("mnugradespmes", u"gramespagar"),
        servico("mnugralucrosmes", u"gramesreceber"),
        servico("mnugraanualdesp", u"graanopagar"),
        servico("mnugraabuallucros", u"graanoreceber"),
        // Estatísticas
        servico("mnuestpagar", u"estpagar"),
        servico("mnuestreceber", u"estreceber"),
        servico("mnuestdiadesp", u"estdiapagar"),
        servico("mnuestdialucros", u"estdiareceber"),
        servico("mnuestmesdesp", u"estmespagar"),
        servico("mnuestmeslucros", u"estmesreceber"),
        servico("mnuestanualdesp", u"estanopagar"),
        servico("mnuestanuallucros", u"estanoreceber"),
        servico("mnuestcli", u"estcliente"),
        servico("mnuestforn", u"estfornecedor"),
        servico("mnuestplanopagar", u"estplanopagar"),
        servico("mnuestplanoreceber", u"estplanoreceber"),
        local("mnuestsoftware", mostrar<frmestsoftware>),
        // Via e-mail
        servico("mnuretviaemail", u"mnuretviaemail_Click"),
        servico("mnuestviaemail", u"mnuestviaemail_Click"),
        // Backup
        local("mnurealizarbak", RealizarBackup),
        local("mnurestbak", RestaurarBackup),
        // Ferramentas
        servico("mnuordemserv", u"frmordemserv"),
        local("mnucal", mostrar<frmcalendario>),
        programa("mnunotepad", u"notepad.exe"),
        programa("mnucalc", u"calc.exe"),
        servico("mnujurosdesc", u"frmjurosdesconto"),
        servico("mnujurosparcelas", u"frmjurosparcelado"),
        // Sobre
        local("mnumostrardicadia", mnumostrardicadia_Click, true),
        pagina("mnusoftware", u"/produtos/ovimax"),
        pagina("mnumanual", u"/produtos/finvora/manual.aspx"),
        pagina("mnusuporte", u"/suporte.aspx"),
        pagina("mnucontato", u"/contato.aspx"),
        pagina("mnuopiniao", u"/newsletter.aspx"),
        pagina("mnutavrixstudio", u""),
        // Only on the tabs
        servico("cmdmultiplosp", u"multiplospagar"),
        servico("cmdalterard", u"alterarpagar"),
        servico("cmdremoverd", u"removerpagar"),
        servico("cmdrecibod", u"recibopagar"),
        servico("cmdmultiplosr", u"multiplosreceber"),
        servico("cmdalterarr", u"alterarreceber"),
        servico("cmdremoverr", u"removerreceber"),
        servico("cmdrecibor", u"reciboreceber"),
        servico("cmdalterarb", u"alterarbanco"),
        servico("cmdremoverb", u"removerbanco"),
        servico("cmdsaldo", u"frmsaldodia"),
        // Only on the lists' pop-up menus
        local("popbaixapagar", baixa<Lado::Pagar>),
        local("popbaixareceber", baixa<Lado::Receber>),
        local("mnuimprimirdados", imprimirContas),
        servico("mnuestbanco", u"frmdatabanco"),
        local("popvistodospagar", visao<Lado::Pagar, 0>),
        local("popvisdiapagar", visao<Lado::Pagar, 1>),
        local("popvis7pagar", visao<Lado::Pagar, 2>),
        local("mnuvis15pagar", visao<Lado::Pagar, 3>),
        local("popvismespagar", visao<Lado::Pagar, 4>),
        local("popvisanopagar", visao<Lado::Pagar, 5>),
        local("popvistodosreceber", visao<Lado::Receber, 0>),
        local("popvisdiareceber", visao<Lado::Receber, 1>),
        local("mnuvis7receber", visao<Lado::Receber, 2>),
        local("mnuvis15receber", visao<Lado::Receber, 3>),
        local("mnuvismesreceber", visao<Lado::Receber, 4>),
        local("mnuvisanoreceber", visao<Lado::Receber, 5>),
    };
}

// Describes the menu bar as a flat list in display order. A Submenu entry opens a level that a
// later fim closes, while a top Menu has no closing entry and is followed directly by the next
// Menu. An Item carries the name of the command it runs; the names on Menu and Submenu entries
// have no command behind them.
std::vector<ItemMenu> montarMenus()
{
    using I = TipoItem;
    // The three helpers keep the shortcuts apart by modifier, so one function key can serve three
    // entries: Ctrl+F1 is mnuclientes, Shift+F1 is mnuordemserv and F1 alone is mnusoftware.
    const auto ctrl = [](Qt::Key k) { return QKeyCombination(Qt::CTRL, k); };
    const auto shift = [](Qt::Key k) { return QKeyCombination(Qt::SHIFT, k); };
    const auto tecla = [](Qt::Key k) { return QKeyCombination(k); };
    // One value serves all separators, and fim below all submenu ends; both are copied into the
    // list and carry no command name.
    const ItemMenu sep{I::Separador};
    const ItemMenu fim{I::FimSubmenu};
    // Each submenu here is closed before the next one opens, so none is nested in another. A
    // missing fim would break that pairing for the entries after it. A new shortcut must differ
    // from all those already listed, because Qt treats a key sequence shared by active actions as
    // ambiguous.
    return {
        {I::Menu, u"..:: Menu Principal", "mnuprincipal"},
        {I::Item, u"Cadastro de Clientes", "mnuclientes", ctrl(Qt::Key_F1)},
        {I::Item, u"Cadastro de Fornecedores", "mnufornecedores", ctrl(Qt::Key_F2)},
        {I::Item, u"Centro de custo", "mnucentrocusto", ctrl(Qt::Key_F3)},
        {I::Item, u"Centro de lucro", "mnucentrolucro", ctrl(Qt::Key_F4)},
        {I::Item, u"Compromissos", "mnucomp", ctrl(Qt::Key_F5)},
        {I::Submenu, u"Gerenciador de login", "mnugenlogin"},
        {I::Item, u"Exibir menu de login ao inicar", "mnulogininiciar"},
        {I::Item, u"Configurar usuários", "mnuconflogin", ctrl(Qt::Key_F6)},
        {I::Item, u"Bloquear software", "mnubloquearsoft", ctrl(Qt::Key_F7)},
        fim,
        sep,
        {I::Item, u"Cadastar contas a pagar", "mnucaddespesas", ctrl(Qt::Key_P)},
        {I::Item, u"Cadastrar contas a receber", "mnucadrececeber", ctrl(Qt::Key_R)},
        {I::Item, u"Cadastrar bancos e caixa", "mnucadbancos", ctrl(Qt::Key_B)},
        sep,
        {I::Item, u"Sair", "mnusair", shift(Qt::Key_Delete)},

        {I::Menu, u"Exibir", "mnuexibir"},
        {I::Item, u"Alertar sobre vencimentos", "mnualertavenc"},
        {I::Item, u"Dica do dia", "mnudicadia"},
        {I::Item, u"Iniciar com o windows", "mnuiniciar"},
        {I::Item, u"Dados na página principal", "mnuexibirprincipal"},
        {I::Item, u"Atualizar saldo automaticamente", "mnuatualizarsaldo"},
        sep,
        {I::Item, u"Configurações", "mnuconfigsoft", ctrl(Qt::Key_F8)},

        {I::Menu, u"Visão geral", "mnuvisaoampla"},
        {I::Submenu, u"Vencimentos do mês e do dia", "mnuvencmes"},
        {I::Item, u"Contas a pagar", "mnuvencpagar"},
        {I::Item, u"Contas a receber", "mnuvencreceber"},
        fim,
        {I::Submenu, u"Movimento do dia", "mnumovdia"},
        {I::Item, u"Contas a pagar", "mnudiapagar"},
        {I::Item, u"Contas a receber", "mnudiareceber"},
        fim,
        {I::Submenu, u"Movimento do mês", "mnumovmes"},
        {I::Item, u"Contas a pagar", "mnumespagar"},
        {I::Item, u"Contas a receber", "mnumesreceber"},
        fim,
        {I::Submenu, u"Movimento anual", "mnumovanual"},
        {I::Item, u"Contas a pagar", "mnuanualpagar"},
        {I::Item, u"Contas a receber", "mnuanualreceber"},
        fim,
        {I::Item, u"Gerenciamento de despesas", "mnugerendesp"},
        {I::Item, u"Gerenciamento de receitas", "mnugerenlucros"},
        {I::Item, u"Relação lucros x despesas", "mnulucrosdesp"},
        {I::Submenu, u"Comparativo de meses e anos", "mnucompmesesano"},
        {I::Item, u"Despesas", "mnucompdesp"},
        {I::Item, u"Receitas", "mnucomprec"},
        fim,
        {I::Submenu, u"Projeções e metas", "mnuprojecoes"},
        {I::Item, u"Despesas", "mnumetadesp"},
        {I::Item, u"Receitas", "mnumetarec"},
        fim,
        {I::Item, u"Financeiro do cliente (histórico)", "mnufincli"},
        {I::Item, u"Financeiro com o fornecedor (histórico)", "mnufinforn"},
        sep,
        {I::Submenu, u"Visualizar contas por mês", "mnuvismes"},
        {I::Item, u"Contas a pagar", "mnuviscontmespagar"},
        {I::Item, u"Contas a receber", "mnuviscontmesreceber"},
        fim,
        {I::Submenu, u"Visualizar vencimentos por mês", "mnuvisvenc"},
        {I::Item, u"Contas a pagar", "mnuvisvencpagar"},
        {I::Item, u"Contas a receber", "mnuvisvencreceber"},
        fim,

        {I::Menu, u"Relatórios", "mnurelatorios"},
        {I::Item, u"Relatório Integrado", "mnuretint"},
        {I::Item, u"Contas a pagar", "mnuretpagar"},
        {I::Item, u"Contas a receber", "mnuretreceber"},
        sep,
        {I::Submenu, u"Movimento do dia", "mnudia2"},
        {I::Item, u"Despesas", "mnuretdiadesp"},
        {I::Item, u"Receitas", "mnuretdialucros"},
        fim,
        {I::Submenu, u"Movimento do mês", "sp2mov"},
        {I::Item, u"Despesas", "mnuretmesdespesas"},
        {I::Item, u"Receitas", "mnuretmeslucros"},
        fim,
        {I::Submenu, u"Movimento anual", "sp1mov"},
        {I::Item, u"Despesas", "mnuretanualdespesas"},
        {I::Item, u"Receitas", "mnuretanolucros"},
        fim,
        {I::Item, u"Extrato bancário", "mnuextrato"},
        {I::Submenu, u"Fluxo/Previsão de caixa", "mnufluxo"},
        {I::Item, u"Fluxo de caixa - geral", "mnuretfxgeral"},
        {I::Item, u"Fluxo de caixa - contas a pagar", "mnuretfxpagar"},
        {I::Item, u"Fluxo de caixa - contas a receber", "mnuretfxreceber"},
        fim,
        {I::Item, u"Centro de custo", "mnuretcentrocusto"},
        {I::Item, u"Centro de lucro", "mnuretcentrolucro"},
        {I::Item, u"Clientes", "mnuretcliente"},
        {I::Item, u"Fornecedores", "mnuretfornecedor"},
        {I::Submenu, u"Compromissos", "retcomp"},
        {I::Item, u"Geral", "mnuretcompgeral"},
        {I::Item, u"Do mês", "mnuretcompmes"},
        {I::Item, u"Do dia", "mnuretcompdia"},
        fim,

        {I::Menu, u"Gráficos", "mnugraficos"},
        {I::Item, u"Contas a pagar", "mnugrapagar"},
        {I::Item, u"Contas a receber", "mnugrareceber"},
        {I::Item, u"Despesas x Receitas", "mnugrafnvr"},
        sep,
        {I::Submenu, u"Movimento do dia", "mnudia"},
        {I::Item, u"Despesas", "mnugradiadesp"},
        {I::Item, u"Receitas", "mnugralucrosdia"},
        fim,
        {I::Submenu, u"Movimento do mês", "spmov1"},
        {I::Item, u"Despesas", "mnugradespmes"},
        {I::Item, u"Receitas", "mnugralucrosmes"},
        fim,
        {I::Submenu, u"Movimento anual", "spmov3"},
        {I::Item, u"Despesas", "mnugraanualdesp"},
        {I::Item, u"Receitas", "mnugraabuallucros"},
        fim,

        {I::Menu, u"Estatísticas", "mnuestatisticas"},
        {I::Item, u"Contas a pagar", "mnuestpagar"},
        {I::Item, u"Contas a receber", "mnuestreceber"},
        sep,
        {I::Submenu, u"Movimento do dia", "mnudia3"},
        {I::Item, u"Despesas", "mnuestdiadesp"},
        {I::Item, u"Receitas", "mnuestdialucros"},
        fim,
        {I::Submenu, u"Movimento do mês", "s54fh"},
        {I::Item, u"Despesas", "mnuestmesdesp"},
        {I::Item, u"Receitas", "mnuestmeslucros"},
        fim,
        {I::Submenu, u"Movimento anual", "sp15ffs"},
        {I::Item, u"Despesas", "mnuestanualdesp"},
        {I::Item, u"Receitas", "mnuestanuallucros"},
        fim,
        {I::Item, u"Clientes", "mnuestcli"},
        {I::Item, u"Fornecedores", "mnuestforn"},
        {I::Item, u"Centro de custo", "mnuestplanopagar"},
        {I::Item, u"Centro de lucro", "mnuestplanoreceber"},
        sep,
        {I::Item, u"Estatísticas do software", "mnuestsoftware"},

        {I::Menu, u"Via e-mail", "mnuviaemail"},
        {I::Item, u"Relatório via e-mail", "mnuretviaemail"},
        {I::Item, u"Estatísticas via e-mail", "mnuestviaemail"},

        {I::Menu, u"Backup", "mnubackup"},
        {I::Item, u"Realizar Backup", "mnurealizarbak", ctrl(Qt::Key_F11)},
        {I::Item, u"Restaurar Backup", "mnurestbak", ctrl(Qt::Key_F12)},

        {I::Menu, u"Ferramentas", "mnuferramentas"},
        {I::Item, u"ORDEM DE SERVIÇO", "mnuordemserv", shift(Qt::Key_F1)},
        {I::Item, u"Calendário", "mnucal", shift(Qt::Key_F2)},
        {I::Item, u"Bloco de notas", "mnunotepad", shift(Qt::Key_F3)},
        {I::Item, u"Calculadora", "mnucalc", shift(Qt::Key_F4)},
        {I::Item, u"Calculo de juros e descontos", "mnujurosdesc", shift(Qt::Key_F5)},
        {I::Item, u"Calculo de juros em parcelas", "mnujurosparcelas", shift(Qt::Key_F6)},

        {I::Menu, u"Sobre", "mnusobre"},
        {I::Item, u"Mostrar dica do dia", "mnumostrardicadia"},
        {I::Item, u"O software", "mnusoftware", tecla(Qt::Key_F1)},
        {I::Item, u"Manual do software", "mnumanual", tecla(Qt::Key_F2)},
        sep,
        {I::Item, u"Suporte Técnico", "mnusuporte", tecla(Qt::Key_F3)},
        {I::Item, u"Fale Conosco", "mnucontato", tecla(Qt::Key_F4)},
        {I::Item, u"Boletim Informativo (Newsletter)", "mnuopiniao", tecla(Qt::Key_F5)},
        {I::Item, u"Visite nosso site", "mnutavrixstudio", tecla(Qt::Key_F6)},
    };
}

// Lists Linux desktop programs that can stand in for a Windows accessory, in order of preference:
// programaAcessorio takes the first one installed.
QStringList candidatosAcessorio(QStringView programa)
{
    // Letter case is ignored, as Windows does with file names, so "CALC.EXE" gives the same list.
    if (programa.compare(u"calc.exe", Qt::CaseInsensitive) == 0)
        return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"), QStringLiteral("galculator"),
                QStringLiteral("xcalc")};
    if (programa.compare(u"notepad.exe", Qt::CaseInsensitive) == 0)
        return {QStringLiteral("gedit"), QStringLiteral("kate"), QStringLiteral("mousepad"), QStringLiteral("xed"),
                QStringLiteral("pluma"), QStringLiteral("gnome-text-editor")};
    // An unknown accessory has no candidates, which ends in no program being started.
    return {};
}

// Carries out one command according to its kind. It catches nothing: whatever the service,
// function or shell throws goes up to executarComando, which holds the silence rule.
void rodar(Contexto &ctx, const ComandoPrincipal &c)
{
    switch (c.tipo) {
    // The whole target, any part after a slash included, is handed over as one text; for example
    // "frmconfluxo/geral" is not split here.
    case T::Servico: ctx.servicos.executar(QString::fromUtf16(c.alvo)); break;
    case T::Local: c.local(ctx); break;
    case T::Pagina:
        // The shell's answer is not looked at: a page that does not open tells nothing.
        if (const QString endereco = enderecoPagina(ctx, c.alvo); !endereco.isEmpty())
            ctx.shell.abrir(endereco);
        break;
    case T::Programa: {
        // The list holds the program first and its arguments after it. It is empty when nothing is
        // configured and no candidate is installed, and then the command ends quietly.
        QStringList linha = programaAcessorio(ctx, c.alvo);
        if (!linha.isEmpty()) {
            // Taking the first element also removes it, so what stays in linha is just the
            // arguments. takeFirst needs a list that is not empty, hence the test above.
            const QString exe = linha.takeFirst();
            ctx.shell.iniciar(exe, linha);  // not waited for; a failure to start shows nothing
        }
        break;
    }
    }
}

// Shared by both toolbar handlers: finds the key in the given table and runs its command. A key
// that is not in the table does nothing.
void porTecla(Contexto &ctx, const std::vector<TeclaBarra> &teclas, const QString &tecla)
{
    if (tecla.isEmpty())
        return;
    for (const TeclaBarra &t : teclas) {
        if (tecla == QStringView(t.tecla)) {  // exact, letter case included
            // The true silences failures for toolbar clicks, whatever the table entry says. So
            // mnuclientes, whose entry lets errors show, stays quiet when it is started by the key
            // "clientes".
            executarComando(ctx, QString::fromLatin1(t.comando), true);
            return;
        }
    }
}

} // namespace

// Gives the one command table. It is constant and lives until the program ends, which is why
// comandoPrincipal can hand out pointers into it.
const std::vector<ComandoPrincipal> &comandosPrincipal()
{
    // Built on the first call and kept; C++ guarantees that this initialization happens once even
    // with several threads.
    static const std::vector<ComandoPrincipal> tabela = montarComandos();
    return tabela;
}

// Gives the one menu table, built on the first call in the same way. Its order is the order of the
// menus, so entries cannot be sorted or grouped freely.
const std::vector<ItemMenu> &menusPrincipal()
{
    static const std::vector<ItemMenu> tabela = montarMenus();
    return tabela;
}

// Maps each tab button to the command it runs. Buttons that repeat a menu entry point to that
// entry's command, such as cmdextrato to mnuextrato; those without a menu entry point to a command
// of their own name.
const std::vector<BotaoAba> &botoesAbas()
{
    static const std::vector<BotaoAba> tabela{
        {"cmdadicionard", "mnucaddespesas"},   {"cmdmultiplosp", "cmdmultiplosp"},
        {"cmdalterard", "cmdalterard"},        {"cmdremoverd", "cmdremoverd"},
        {"cmdhistoricoforn", "mnufinforn"},    {"cmdmesp", "mnuvisvencpagar"},
        {"cmdrecibod", "cmdrecibod"},          {"cmdprojecaop", "mnumetadesp"},
        {"cmdadicionarr", "mnucadrececeber"},  {"cmdmultiplosr", "cmdmultiplosr"},
        {"cmdalterarr", "cmdalterarr"},        {"cmdremoverr", "cmdremoverr"},
        {"cmdhistoricocli", "mnufincli"},      {"cmdmesr", "mnuvisvencreceber"},
        {"cmdrecibor", "cmdrecibor"},          {"cmdprojecoesr", "mnumetarec"},
        {"cmdadicionarb", "mnucadbancos"},     {"cmdalterarb", "cmdalterarb"},
        {"cmdremoverb", "cmdremoverb"},        {"cmdextrato", "mnuextrato"},
        {"cmdsaldo", "cmdsaldo"},
    };
    return tabela;
}

// Maps the toolbar's button keys to commands. The keys are texts of their own and need not
// resemble the command: "sobre" runs mnutavrixstudio.
const std::vector<TeclaBarra> &teclasBarra()
{
    static const std::vector<TeclaBarra> tabela{
        {u"clientes", "mnuclientes"}, {u"fornecedores", "mnufornecedores"}, {u"comp", "mnucomp"},
        {u"sobre", "mnutavrixstudio"}, {u"sair", "mnusair"},
    };
    return tabela;
}

// Holds the keys of the toolbar's drop-down entries, apart from the button keys because each event
// searches only its own table. Key and command can differ slightly: "retclientes" leads to
// mnuretcliente.
const std::vector<TeclaBarra> &teclasMenuBarra()
{
    static const std::vector<TeclaBarra> tabela{
        {u"retpagar", "mnuretpagar"},       {u"retreceber", "mnuretreceber"},
        {u"retclientes", "mnuretcliente"},  {u"retfornecedores", "mnuretfornecedor"},
        {u"grapagar", "mnugrapagar"},       {u"grareceber", "mnugrareceber"},
        {u"estpagar", "mnuestpagar"},       {u"estreceber", "mnuestreceber"},
    };
    return tabela;
}

// Finds a command by its own name or by the name of a tab button, or returns null. For
// cmdhistoricoforn the first loop yields mnufinforn, and the second finds the service entry with
// target frmfinforn. The result points into the static table, so the caller must not delete it.
const ComandoPrincipal *comandoPrincipal(QStringView nome)
{
    // A tab button runs the command it names.
    QLatin1StringView procurado;
    // The button table is read first, and its result is not looked up there again, so a button
    // cannot lead to another button.
    for (const BotaoAba &b : botoesAbas())
        if (nome == QLatin1StringView(b.botao)) {
            procurado = QLatin1StringView(b.comando);
            break;
        }
    // A null procurado means that no button matched, and the given name itself is searched. Once a
    // button has matched, only its command counts: if that were not in the table, the result would
    // be null.
    for (const ComandoPrincipal &c : comandosPrincipal())
        if (procurado.isNull() ? nome == QLatin1StringView(c.nome) : procurado == QLatin1StringView(c.nome))
            return &c;
    return nullptr;
}

// Runs a command by name and keeps its failures from reaching the caller. The result tells only
// whether the name is known: a command that failed, shown or not, still returns true. Exceptions
// that are neither ErroBD nor derived from std::exception are not caught here.
bool executarComando(Contexto &ctx, QStringView nome, bool ignorarFalhas)
{
    const ComandoPrincipal *c = comandoPrincipal(nome);
    if (!c)
        return false;
    // Either side can ask for silence, but neither can force a message: false from the caller
    // still leaves an entry marked true quiet.
    const bool calar = ignorarFalhas || c->ignorarFalhas;
    try {
        rodar(ctx, *c);
    } catch (const ErroBD &e) {
        // ErroBD has a handler of its own, placed first, so that the message is its descricao and
        // not the general what text.
        if (!calar)
            ctx.interacao.erro(e.descricao());
    } catch (const std::exception &e) {
        // The what text is a byte string, read in the system's local encoding so that accented
        // letters can survive.
        if (!calar)
            ctx.interacao.erro(QString::fromLocal8Bit(e.what()));
    }
    return true;
}

// Handles a click on a toolbar button, with the silent failures of porTecla.
void tbrbarra_ButtonClick(Contexto &ctx, const QString &tecla)
{
    porTecla(ctx, teclasBarra(), tecla);
}

// Handles a choice from a toolbar button's drop-down menu. A key of the other table is not found
// here and does nothing.
void tbrbarra_ButtonMenuClick(Contexto &ctx, const QString &tecla)
{
    porTecla(ctx, teclasMenuBarra(), tecla);
}

// Joins the configured site and a page path. An empty result means that no site is set, and rodar
// then opens nothing.
QString enderecoPagina(Contexto &ctx, QStringView caminho)
{
    QString site = opcoes::Site.ler(ctx.config).trimmed();
    if (site.isEmpty())
        return {};
    // Drops one slash when both sides have one: a site "abc/" with "/suporte.aspx" gives
    // "abc/suporte.aspx". No slash is added when both lack it, so paths in the command table start
    // with their own.
    if (caminho.startsWith(u'/') && site.endsWith(u'/'))
        site.chop(1);
    return site + caminho;
}

// Chooses the program for an accessory and returns it with its arguments. The configured command
// line wins; otherwise the first candidate found on the system is returned alone, by its full
// path.
QStringList programaAcessorio(Contexto &ctx, QStringView programa)
{
    // Only calc.exe reads the calculator option; any other name falls to the notepad option, so a
    // third accessory would need its own case here as well as in candidatosAcessorio.
    const bool calculadora = programa.compare(u"calc.exe", Qt::CaseInsensitive) == 0;
    const Opcao &opcao = calculadora ? opcoes::ProgramaCalculadora : opcoes::ProgramaBlocoNotas;
    // splitCommand cuts at spaces but keeps quoted parts together, so a program path with spaces
    // must be quoted in the setting. "kate -n" becomes the program "kate" and the argument "-n".
    const QStringList configurado = QProcess::splitCommand(opcao.ler(ctx.config).trimmed());
    // A configured program is taken as it is, without checking that it exists; the candidates are
    // not tried in its place.
    if (!configurado.isEmpty())
        return configurado;
    for (const QString &nome : candidatosAcessorio(programa)) {
        // Searches the directories of the PATH variable and gives an empty text when the program
        // is not there.
        const QString caminho = QStandardPaths::findExecutable(nome);
        if (!caminho.isEmpty())
            return {caminho};
    }
    return {};
}

// ---------------------------------------------------------------------------------------------

void VisualizarPeriodo(Contexto &ctx, Lado lado, const QString &filtro)
{
    // Applies a period to one list of the main window, as the pop-up menu's visao commands do.
    // Without a loaded main window there is no filter box and nothing to reload.
    frmprincipal *p = ctx.achar<frmprincipal>();
    if (!p)
        return;
    // The text is put in place directly: the box's own choice handler does not run.
    p->caixaFiltro(lado, PapelFiltro::Periodo)->setEditText(filtro);
    // The box already holds the new period when these calls run, and the save comes before the
    // reload on both sides. Each side touches only its own list.
    if (lado == Lado::Pagar) {
        p->salvartudopagar();
        p->CarregarContasPagar();
    } else {
        p->salvartudoreceber();
        p->CarregarContasReceber();
    }
}

// Ends the program by unloading windows in a fixed order: the lock window, then the login, then
// the main window. Each later step is needed only when the one before it did not end the program.
void mnusair_Click(Contexto &ctx)
{
    // Nothing asks first. The main window's own closing saves the column layout.
    if (auto *bloqueio = ctx.achar<frmloginsoft>())
        ctx.janelas.descarregar(bloqueio);
    // A login that is loaded but does not unload gives false, and the exit goes on with the main
    // window instead of stopping here.
    if (auto *login = ctx.achar<frmlogin>(); login && ctx.janelas.descarregar(login))
        return;  // unloading the login unloads every window and ends the program
    // Read only now, after the other windows were dealt with. Both the service's main object and
    // its window may be null, and then encerrarPrograma ends the program directly.
    QWidget *principal = ctx.servicos.principal ? ctx.servicos.principal->janela() : nullptr;
    if (principal)
        ctx.janelas.descarregar(principal);  // its closing ends the program
    else
        encerrarPrograma(ctx);
}

// Opens the lock window and then hides the main one. The main window stays loaded, so its state is
// still there afterwards.
void mnubloquearsoft_Click(Contexto &ctx)
{
    BloquearSoftware(ctx);
    // The main window goes only once the lock window shows, so a lock that failed to open
    // never leaves the program without a window.
    const frmloginsoft *bloqueio = ctx.achar<frmloginsoft>();
    // Both tests are needed: the lock window may be missing altogether, or loaded but not on
    // screen.
    if (!bloqueio || !bloqueio->isVisible())
        return;
    if (QWidget *principal = ctx.servicos.principal ? ctx.servicos.principal->janela() : nullptr)
        if (principal->isVisible())
            principal->hide();
}

// Shows the tip window on request, even when the tip is switched off in the settings.
void mnumostrardicadia_Click(Contexto &ctx)
{
    // With the option on, any nonzero value, the window is simply shown and the stored setting is
    // left alone.
    if (valorNumerico(opcoes::ExibirDica.ler(ctx.config)) != 0) {
        ctx.mostrar<frmdica>();
        return;
    }
    // Switched off: the window's load would close it again, so the switch is on while it loads
    // and off again afterwards, with its box unticked.
    opcoes::ExibirDica.gravar(ctx.config, QStringLiteral("1"));
    // Stays null when showing the window throws, which is how the last step knows that there is no
    // box to untick.
    frmdica *dica = nullptr;
    try {
        dica = ctx.mostrar<frmdica>();
    } catch (const std::exception &) {
        // The switch goes back off all the same.
    }
    // Must run on both paths, success and caught exception; otherwise a tip the user had switched
    // off would stay on. The exception ends here, so executarComando sees a normal return.
    opcoes::ExibirDica.gravar(ctx.config, QStringLiteral("0"));
    if (dica)
        dica->chkdicadia->setChecked(false);
}

} // namespace finvora
