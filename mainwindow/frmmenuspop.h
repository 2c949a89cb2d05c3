#pragma once
#include <QMainWindow>

#include "core/lado.h"
#include "foundation/janelaprincipal.h"

class QAction;
class QMenu;

namespace finvora {

struct Contexto;
class frmprincipal;

/// The hidden window that owns the pop-up menus of the main window's three lists and runs
/// their items. It is loaded at the first right click over a list and never shown.
class frmmenuspop final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmmenuspop)
public:
    explicit frmmenuspop(Contexto &ctx, QWidget *parent = nullptr);
    ~frmmenuspop() override;

    /// The pop-up menu of a list.
    QMenu *menu(ListaPrincipal lista) const;
    /// Pops the list's menu at a point of the screen (it does not wait for the choice).
    void popup(ListaPrincipal lista, const QPoint &posicaoGlobal);

    // The three menus.
    QMenu *poppagar, *popreceber, *popcaixa;

    // Payables menu and its submenus.
    QAction *popadicionarpagar, *popmultiplos, *popalterarpagar, *popremoverpagar, *popadcentrocusto, *popconfig1;
    QMenu *mnurecadp, *popretpagar, *popgrapagars, *popestpagara, *popvisdados;
    QAction *mnudesppagar, *mnuprojecaopagar, *mnucomparapagar, *pophistoricoforn, *mnuordemserv1, *mnuvermespagar,
        *mnuvencpormespagar, *popvencpagar, *popbaixapagar, *mnpoprecebopagar;
    QAction *popretperpagar, *popretdiapagar, *popretmespagar, *popretanopagar, *popretforn, *popretcentrocusto;
    QAction *popgrapagar, *popgradiapagar, *popgramespagar, *popgranopagar;
    QAction *popestpagar, *popestdiapagar, *popestmespagar, *popestanopagar, *popestforn, *popestcentrocusto;
    QAction *popvistodospagar, *popvisdiapagar, *popvis7pagar, *mnuvis15pagar, *popvismespagar, *popvisanopagar;

    // Receivables menu and its submenus.
    QAction *popadicionarreceber, *popmultiplosreceber, *popalterarreceber, *popremoverreceber, *popadcentroluco,
        *popconfig2;
    QMenu *mnurecadr, *popretrecebers, *popgraficorecebers, *popestrecebers, *muperrec, *popvisdadosreceber;
    QAction *mnugenrec, *mnucomprec, *mnumetarec, *pophistoricocli, *mnuordemserv2, *mnuvermesrec, *mnuvenpormesrec,
        *popvencmesreceber, *popbaixareceber, *popreciboreceber;
    QAction *popretreceber, *popretdiareceber, *popmes, *popanoreceber, *retcliente, *popretcentrolucro;
    QAction *popgraficoreceber, *popgradiareceber, *popgramesreceber, *popgraanoreceber;
    QAction *popestreceber, *popestdiareceber, *popestmesreceber, *popestanoreceber, *popestcliente,
        *popestcentrolucro;
    QAction *popvistodosreceber, *popvisdiareceber, *mnuvis7receber, *mnuvis15receber, *mnuvismesreceber,
        *mnuvisanoreceber;

    // Accounts menu.
    QAction *popadicionarcaixa, *popalterarcaixa, *popremovercaixa, *mnuimprimirdados, *mnuextrato, *mnuestbanco,
        *mnusaldobanco;

    /// The text a view item puts into its list's period filter.
    static QString filtroDoItem(const QAction *item);

private:
    void Form_Load();
    /// Builds the payables or the receivables menu from that side's table.
    void montarLado(Lado lado);
    void colocarIconesPagar();
    void montarCaixa();
    /// An item that runs a command of the main window's rows.
    QAction *comando(QMenu *menu, const char *nome, const QString &texto, const char *comando);
    /// A view item: its own row puts `filtro` into its list's period box.
    QAction *visao(QMenu *menu, const char *nome, const QString &texto, const QString &filtro);
    QMenu *submenu(QMenu *menu, const char *nome, const QString &texto);

    Contexto &m_ctx;
};

} // namespace finvora
