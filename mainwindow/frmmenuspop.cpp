#include "mainwindow/frmmenuspop.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <exception>

#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "foundation/frmconfigsoft.h"
#include "mainwindow/baixa.h"
#include "mainwindow/frmprincipal.h"
#include "mainwindow/impressaocontas.h"

namespace finvora {

using namespace Qt::StringLiterals;

namespace {
// Where a view item keeps the text it puts into the period filter.
constexpr char PropriedadeFiltro[] = "filtroPeriodo";
} // namespace

frmmenuspop::frmmenuspop(Contexto &ctx, QWidget *parent) : QMainWindow(parent), m_ctx(ctx)
{
    setObjectName(u"frmmenuspop"_s);
    setWindowTitle(u"Menus"_s);
    montarPagar();
    montarReceber();
    montarCaixa();
    Form_Load();
}

frmmenuspop::~frmmenuspop() = default;

void frmmenuspop::Form_Load()
{
    try {
        ConectarBD(m_ctx);
    } catch (const std::exception &e) {
        // The menus still pop; the items report their own failures.
        m_ctx.interacao.mensagem(u"Ocorreu o seguinte erro: "_s + QString::fromLocal8Bit(e.what()), u"erro"_s,
                                 Botoes::Ok, Icone::Critico);
    }
}

QMenu *frmmenuspop::submenu(QMenu *menu, const char *nome, const QString &texto)
{
    QMenu *m = menu ? menu->addMenu(texto) : menuBar()->addMenu(texto);
    m->setObjectName(QString::fromLatin1(nome));
    m->menuAction()->setObjectName(QString::fromLatin1(nome) + u"_item"_s);
    return m;
}

QAction *frmmenuspop::item(QMenu *menu, const char *nome, const QString &texto, void (frmmenuspop::*acao)())
{
    QAction *a = menu->addAction(texto);
    a->setObjectName(QString::fromLatin1(nome));
    connect(a, &QAction::triggered, this, acao);
    return a;
}

QAction *frmmenuspop::comando(QMenu *menu, const char *nome, const QString &texto, const QString &servico)
{
    QAction *a = menu->addAction(texto);
    a->setObjectName(QString::fromLatin1(nome));
    connect(a, &QAction::triggered, this, [this, servico] { m_ctx.servicos.executar(servico); });
    return a;
}

QAction *frmmenuspop::visao(QMenu *menu, const char *nome, const QString &texto, Lado lado, const QString &filtro)
{
    QAction *a = menu->addAction(texto);
    a->setObjectName(QString::fromLatin1(nome));
    a->setProperty(PropriedadeFiltro, filtro);
    connect(a, &QAction::triggered, this, [this, lado, filtro] { visualizar(lado, filtro); });
    return a;
}

QString frmmenuspop::filtroDoItem(const QAction *item)
{
    return item ? item->property(PropriedadeFiltro).toString() : QString();
}

void frmmenuspop::montarPagar()
{
    poppagar = submenu(nullptr, "poppagar", u"contas a pagar"_s);
    QMenu *m = poppagar;
    popadicionarpagar = comando(m, "popadicionarpagar", u"Adicionar despesa"_s, u"adicionarpagar"_s);
    popmultiplos = comando(m, "popmultiplos", u"Adicionar multiplas despesas"_s, u"multiplospagar"_s);
    popalterarpagar = comando(m, "popalterarpagar", u"Alterar despesa"_s, u"alterarpagar"_s);
    popremoverpagar = comando(m, "popremoverpagar", u"Remover despesa"_s, u"removerpagar"_s);
    m->addSeparator();
    popadcentrocusto = comando(m, "popadcentrocusto", u"Adicionar centro de custo"_s, u"frmcentrocusto"_s);
    m->addSeparator();

    mnurecadp = submenu(m, "mnurecadp", u"Recursos adicionais"_s);
    mnudesppagar = comando(mnurecadp, "mnudesppagar", u"Gerenciamento de despesas"_s, u"frmgerenciamento/picdespesas"_s);
    mnuprojecaopagar = comando(mnurecadp, "mnuprojecaopagar", u"Projeções e Metas"_s, u"projecaopagar"_s);
    mnucomparapagar = comando(mnurecadp, "mnucomparapagar", u"Comparativo entre meses e anos"_s, u"compararpagar"_s);
    pophistoricoforn = comando(mnurecadp, "pophistoricoforn", u"Histórico por fornecedor"_s, u"frmfinforn"_s);
    mnuordemserv1 = comando(mnurecadp, "mnuordemserv1", u"Gerar Ordem de Serviço"_s, u"frmordemserv"_s);
    mnurecadp->addSeparator();
    mnuvermespagar = comando(mnurecadp, "mnuvermespagar", u"Visualizar contas por mês"_s, u"frmpormes/pagar"_s);
    mnuvencpormespagar =
        comando(mnurecadp, "mnuvencpormespagar", u"Visualizar vencimento por mês"_s, u"frmvenpormes/pagar"_s);
    mnurecadp->addSeparator();
    popvencpagar = comando(mnurecadp, "popvencpagar", u"Vencimento do mês"_s, u"vencmespagar"_s);
    popbaixapagar = item(mnurecadp, "popbaixapagar", u"Efetuar Baixa"_s, &frmmenuspop::popbaixapagar_Click);
    mnpoprecebopagar = comando(mnurecadp, "mnpoprecebopagar", u"Imprimir recibo"_s, u"recibopagar"_s);
    m->addSeparator();

    popretpagar = submenu(m, "popretpagar", u"Relatório"_s);
    popretperpagar = comando(popretpagar, "popretperpagar", u"Personalizado"_s, u"frmconfrelatorio/picpagar"_s);
    popretpagar->addSeparator();
    popretdiapagar = comando(popretpagar, "popretdiapagar", u"Do dia"_s, u"retdiapagar"_s);
    popretmespagar = comando(popretpagar, "popretmespagar", u"Do mês"_s, u"retmespagar"_s);
    popretanopagar = comando(popretpagar, "popretanopagar", u"Do ano"_s, u"retanopagar"_s);
    popretpagar->addSeparator();
    popretforn = comando(popretpagar, "popretforn", u"Fornecedor"_s, u"retfornecedor"_s);
    popretpagar->addSeparator();
    popretcentrocusto =
        comando(popretpagar, "popretcentrocusto", u"Centro de custo"_s, u"frmconfrelatorio2/centrocusto"_s);

    popgrapagars = submenu(m, "popgrapagars", u"Gráfico"_s);
    popgrapagar = comando(popgrapagars, "popgrapagar", u"Personalizado"_s, u"frmconfgrafico/picpagar"_s);
    popgrapagars->addSeparator();
    popgradiapagar = comando(popgrapagars, "popgradiapagar", u"Do dia"_s, u"gradiapagar"_s);
    popgramespagar = comando(popgrapagars, "popgramespagar", u"Do mês"_s, u"gramespagar"_s);
    popgranopagar = comando(popgrapagars, "popgranopagar", u"Do ano"_s, u"graanopagar"_s);

    popestpagara = submenu(m, "popestpagara", u"Estatística"_s);
    popestpagar = comando(popestpagara, "popestpagar", u"Personalizado"_s, u"estpagar"_s);
    popestpagara->addSeparator();
    popestdiapagar = comando(popestpagara, "popestdiapagar", u"Do dia"_s, u"estdiapagar"_s);
    popestmespagar = comando(popestpagara, "popestmespagar", u"Do mês"_s, u"estmespagar"_s);
    popestanopagar = comando(popestpagara, "popestanopagar", u"Do ano"_s, u"estanopagar"_s);
    popestpagara->addSeparator();
    popestforn = comando(popestpagara, "popestforn", u"Fornecedor"_s, u"estfornecedor"_s);
    popestpagara->addSeparator();
    popestcentrocusto = comando(popestpagara, "popestcentrocusto", u"Centro de custo"_s, u"estplanopagar"_s);
    m->addSeparator();

    popvisdados = submenu(m, "popvisdados", u"Visualizar dados"_s);
    popvistodospagar =
        visao(popvisdados, "popvistodospagar", u"Todos os dados (Padrão)"_s, Lado::Pagar, u"Todos os dados"_s);
    popvisdiapagar = visao(popvisdados, "popvisdiapagar", u"Apenas do dia"_s, Lado::Pagar, u"Apenas do dia"_s);
    popvis7pagar = visao(popvisdados, "popvis7pagar", u"Ultimos 7 dias"_s, Lado::Pagar, u"Ultimos 7 dias"_s);
    mnuvis15pagar = visao(popvisdados, "mnuvis15pagar", u"Ultimos 15 dias"_s, Lado::Pagar, u"Ultimos 15 dias"_s);
    popvismespagar =
        visao(popvisdados, "popvismespagar", u"Apenas deste mês"_s, Lado::Pagar, u"Apenas deste mês"_s);
    popvisanopagar =
        visao(popvisdados, "popvisanopagar", u"Apenas deste ano"_s, Lado::Pagar, u"Apenas deste ano"_s);
    m->addSeparator();

    popconfig1 = item(m, "popconfig1", u"Configurações do software"_s, &frmmenuspop::popconfig_Click);

    // Icons beside the main payables items, as the design has them.
    const std::pair<QAction *, QStyle::StandardPixmap> icones[] = {
        {popadicionarpagar, QStyle::SP_FileIcon},        {popmultiplos, QStyle::SP_FileDialogNewFolder},
        {popalterarpagar, QStyle::SP_FileDialogDetailedView}, {popremoverpagar, QStyle::SP_TrashIcon},
        {popadcentrocusto, QStyle::SP_DirIcon},          {popretforn, QStyle::SP_FileDialogListView},
        {popgrapagar, QStyle::SP_FileDialogInfoView},    {popestpagar, QStyle::SP_FileDialogContentsView},
        {popestforn, QStyle::SP_FileDialogListView}};
    for (const auto &[acao, icone] : icones)
        acao->setIcon(style()->standardIcon(icone));
    popretpagar->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    popgrapagars->setIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
    popestpagara->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
}

void frmmenuspop::montarReceber()
{
    popreceber = submenu(nullptr, "popreceber", u"Contas a receber"_s);
    QMenu *m = popreceber;
    popadicionarreceber = comando(m, "popadicionarreceber", u"Adicionar receita"_s, u"adicionarreceber"_s);
    popmultiplosreceber =
        comando(m, "popmultiplosreceber", u"Adicionar multiplas receitas"_s, u"multiplosreceber"_s);
    popalterarreceber = comando(m, "popalterarreceber", u"Alterar receita"_s, u"alterarreceber"_s);
    popremoverreceber = comando(m, "popremoverreceber", u"Remover receita"_s, u"removerreceber"_s);
    m->addSeparator();
    popadcentroluco = comando(m, "popadcentroluco", u"Adicionar centro de lucro"_s, u"frmcentrolucro"_s);
    m->addSeparator();

    mnurecadr = submenu(m, "mnurecadr", u"Recursos Adicionais"_s);
    mnugenrec = comando(mnurecadr, "mnugenrec", u"Gerenciamento de receitas"_s, u"frmgerenciamento/piclucros"_s);
    mnucomprec = comando(mnurecadr, "mnucomprec", u"Comparativo entre meses e anos"_s, u"compararreceber"_s);
    mnumetarec = comando(mnurecadr, "mnumetarec", u"Projeções e Metas"_s, u"projecaoreceber"_s);
    pophistoricocli = comando(mnurecadr, "pophistoricocli", u"Histórico de cliente"_s, u"frmfincli"_s);
    mnuordemserv2 = comando(mnurecadr, "mnuordemserv2", u"Gerar Ordem de Serviço"_s, u"frmordemserv"_s);
    mnurecadr->addSeparator();
    mnuvermesrec = comando(mnurecadr, "mnuvermesrec", u"Visualizar contas por mês"_s, u"frmpormes/receber"_s);
    mnuvenpormesrec =
        comando(mnurecadr, "mnuvenpormesrec", u"Visualizar vencimentos por mês"_s, u"frmvenpormes/receber"_s);
    mnurecadr->addSeparator();
    popvencmesreceber = comando(mnurecadr, "popvencmesreceber", u"Vencimento do mês"_s, u"vencmesreceber"_s);
    popbaixareceber = item(mnurecadr, "popbaixareceber", u"Efetuar Baixa"_s, &frmmenuspop::popbaixareceber_Click);
    popreciboreceber = comando(mnurecadr, "popreciboreceber", u"Imprimir recibo"_s, u"reciboreceber"_s);
    m->addSeparator();

    popretrecebers = submenu(m, "popretrecebers", u"Relatório"_s);
    popretreceber = comando(popretrecebers, "popretreceber", u"Personalizado"_s, u"frmconfrelatorio/picreceber"_s);
    popretrecebers->addSeparator();
    popretdiareceber = comando(popretrecebers, "popretdiareceber", u"Do dia"_s, u"retdiareceber"_s);
    popmes = comando(popretrecebers, "popmes", u"Do mês"_s, u"retmesreceber"_s);
    popanoreceber = comando(popretrecebers, "popanoreceber", u"Do ano"_s, u"retanoreceber"_s);
    popretrecebers->addSeparator();
    retcliente = comando(popretrecebers, "retcliente", u"Cliente"_s, u"retcliente"_s);
    popretrecebers->addSeparator();
    popretcentrolucro =
        comando(popretrecebers, "popretcentrolucro", u"Centro de lucro"_s, u"frmconfrelatorio2/centrolucro"_s);

    popgraficorecebers = submenu(m, "popgraficorecebers", u"Gráfico"_s);
    popgraficoreceber =
        comando(popgraficorecebers, "popgraficoreceber", u"Personalizado"_s, u"frmconfgrafico/picreceber"_s);
    popgraficorecebers->addSeparator();
    popgradiareceber = comando(popgraficorecebers, "popgradiareceber", u"Do dia"_s, u"gradiareceber"_s);
    popgramesreceber = comando(popgraficorecebers, "popgramesreceber", u"Do mês"_s, u"gramesreceber"_s);
    popgraanoreceber = comando(popgraficorecebers, "popgraanoreceber", u"Do ano"_s, u"graanoreceber"_s);

    popestrecebers = submenu(m, "popestrecebers", u"Estatística"_s);
    popestreceber = comando(popestrecebers, "popestreceber", u"Personalizado"_s, u"estreceber"_s);
    popestrecebers->addSeparator();
    popestdiareceber = comando(popestrecebers, "popestdiareceber", u"Do dia"_s, u"estdiareceber"_s);
    popestmesreceber = comando(popestrecebers, "popestmesreceber", u"Do mês"_s, u"estmesreceber"_s);
    popestanoreceber = comando(popestrecebers, "popestanoreceber", u"Do ano"_s, u"estanoreceber"_s);
    popestrecebers->addSeparator();
    popestcliente = comando(popestrecebers, "popestcliente", u"Cliente"_s, u"estcliente"_s);
    popestrecebers->addSeparator();
    popestcentrolucro = comando(popestrecebers, "popestcentrolucro", u"Centro de lucro"_s, u"estplanoreceber"_s);
    m->addSeparator();

    muperrec = submenu(m, "muperrec", u"Personalizar"_s);
    popvisdadosreceber = submenu(muperrec, "popvisdadosreceber", u"Visualizar dados"_s);
    QMenu *v = popvisdadosreceber;
    popvistodosreceber =
        visao(v, "popvistodosreceber", u"Todos os dados (Padrão)"_s, Lado::Receber, u"Todos os dados"_s);
    popvisdiareceber = visao(v, "popvisdiareceber", u"Apenas do dia"_s, Lado::Receber, u"Apenas do dia"_s);
    mnuvis7receber = visao(v, "mnuvis7receber", u"Ultimos 7 dias"_s, Lado::Receber, u"Ultimos 7 dias"_s);
    mnuvis15receber = visao(v, "mnuvis15receber", u"Ultimos 15 dias"_s, Lado::Receber, u"Ultimos 15 dias"_s);
    mnuvismesreceber = visao(v, "mnuvismesreceber", u"Somente deste mês"_s, Lado::Receber, u"Apenas deste mês"_s);
    mnuvisanoreceber = visao(v, "mnuvisanoreceber", u"Somente deste ano"_s, Lado::Receber, u"Apenas deste ano"_s);
    m->addSeparator();

    popconfig2 = item(m, "popconfig2", u"Configurações do software"_s, &frmmenuspop::popconfig_Click);
}

void frmmenuspop::montarCaixa()
{
    popcaixa = submenu(nullptr, "popcaixa", u"Caixa"_s);
    QMenu *m = popcaixa;
    popadicionarcaixa = comando(m, "popadicionarcaixa", u"Adicionar"_s, u"adicionarbanco"_s);
    popalterarcaixa = comando(m, "popalterarcaixa", u"Alterar"_s, u"alterarbanco"_s);
    popremovercaixa = comando(m, "popremovercaixa", u"Remover"_s, u"removerbanco"_s);
    m->addSeparator();
    mnuimprimirdados = item(m, "mnuimprimirdados", u"Imprimir dados"_s, &frmmenuspop::mnuimprimirdados_Click);
    mnuextrato = comando(m, "mnuextrato", u"Extrato bancário"_s, u"frmconfextrato"_s);
    m->addSeparator();
    mnuestbanco = comando(m, "mnuestbanco", u"Estatística por período"_s, u"frmdatabanco"_s);
    mnusaldobanco = comando(m, "mnusaldobanco", u"Saldo no dia definido"_s, u"frmsaldodia"_s);
}

QMenu *frmmenuspop::menu(ListaPrincipal lista) const
{
    switch (lista) {
    case ListaPrincipal::Pagar: return poppagar;
    case ListaPrincipal::Receber: return popreceber;
    case ListaPrincipal::CaixaBanco: return popcaixa;
    }
    return nullptr;
}

void frmmenuspop::popup(ListaPrincipal lista, const QPoint &posicaoGlobal)
{
    if (QMenu *m = menu(lista))
        m->popup(posicaoGlobal);
}

void frmmenuspop::popconfig_Click()
{
    m_ctx.mostrar<frmconfigsoft>();
}

void frmmenuspop::popbaixapagar_Click()
{
    EfetuarBaixa(m_ctx, Lado::Pagar);
}

void frmmenuspop::popbaixareceber_Click()
{
    EfetuarBaixa(m_ctx, Lado::Receber);
}

void frmmenuspop::mnuimprimirdados_Click()
{
    ImprimirContasPrincipal(m_ctx);
}

void frmmenuspop::visualizar(Lado lado, const QString &filtro)
{
    frmprincipal *p = m_ctx.achar<frmprincipal>();
    if (!p)
        return;
    // The text is put in place directly: the box's own choice handler does not run.
    p->caixaFiltro(lado, PapelFiltro::Periodo)->setEditText(filtro);
    if (lado == Lado::Pagar) {
        p->salvartudopagar();
        p->CarregarContasPagar();
    } else {
        p->salvartudoreceber();
        p->CarregarContasReceber();
    }
}

} // namespace finvora
