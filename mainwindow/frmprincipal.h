#pragma once
#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <array>

#include "core/lado.h"
#include "foundation/frmcarregando.h"
#include "foundation/janelaprincipal.h"
#include "mainwindow/consultalista.h"
#include "mainwindow/perfilprincipal.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QToolBar;
class QWindow;

namespace finvora {

struct Contexto;
class ListaView;

/// The program's main window: the payables, receivables and accounts lists on a tab strip,
/// with their filters and totals, under the menus and toolbar that open every other window.
class frmprincipal final : public QMainWindow, public JanelaPrincipal
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmprincipal)
public:
    explicit frmprincipal(Contexto &ctx, QWidget *parent = nullptr);
    ~frmprincipal() override;

    // The window's public methods, in the order other windows know them.
    void VerificarDica();
    void CarregarConfigSoft();
    /// The font and text colour of the options on the three lists.
    void aplicarFonteListas();
    void CarregarDados() override;
    void salvartudopagar();
    void salvartudoreceber();
    void AjustarTela();
    void dadospagar() override;
    void dadosreceber() override;
    void CarregarColuna();
    void SalvarColuna();

    // The list loaders of the module, run on this window's lists.
    void CarregarContasPagar() override;
    void CarregarContasReceber() override;
    void CarregarCaixasBancos() override;

    /// The window's load: runs once, before it is first shown (the login calls it).
    void Form_Load();
    bool carregada() const { return m_carregada; }
    /// What runs every time the user comes back to this window from another window of the program.
    void Form_Activate();
    /// How many times Form_Activate ran.
    int ativacoes() const { return m_ativacoes; }

    /// The six filter texts of one list as its boxes show them now.
    FiltrosLista filtrosAtuais(Lado lado) const;
    /// The filter box of a list for one role.
    QComboBox *caixaFiltro(Lado lado, PapelFiltro papel) const;
    ListaView *lista(Lado lado) const { return lado == Lado::Pagar ? lstpagar : lstreceber; }
    QLabel *rotuloTotais(Lado lado) const { return lado == Lado::Pagar ? lblpagarest : lblreceberest; }

    // JanelaPrincipal
    QWidget *janela() override { return this; }
    void selecionarAba(int aba) override;
    void marcarMenu(const QString &item, bool marcado) override;
    int linhas(ListaPrincipal lista) const override;
    int linhaSelecionada(ListaPrincipal lista) const override;
    QString textoLinha(ListaPrincipal lista, int linha, int coluna = 0) const override;
    void removerLinha(ListaPrincipal lista, int linha) override;

    // Controls.
    QToolBar *tbrbarra;
    QTabWidget *XTab;
    QWidget *pictoppagar, *pictoppagar2, *pictopreceber, *pictoprec2;
    ListaView *lstpagar, *lstreceber, *lstcaixabanco;
    QLabel *lblpagarest, *lblreceberest, *lblbanco;
    QComboBox *cbofiltrop, *cbotipop, *cbofornecedor, *cbocentrocusto, *cbobancop, *cbobaseadoP;
    QComboBox *cbofiltror, *cbotipor, *cbocliente, *cbocentrolucro, *cbobancor, *cbobaseadoR;
    QPushButton *cmdadicionard, *cmdmultiplosp, *cmdalterard, *cmdremoverd, *cmdhistoricoforn, *cmdmesp,
        *cmdrecibod, *cmdprojecaop;
    QPushButton *cmdadicionarr, *cmdmultiplosr, *cmdalterarr, *cmdremoverr, *cmdhistoricocli, *cmdmesr,
        *cmdrecibor, *cmdprojecoesr;
    QPushButton *cmdadicionarb, *cmdalterarb, *cmdremoverb, *cmdextrato, *cmdsaldo;
    QStatusBar *statusbar;
    QLabel *lblstatus;  // the status bar's one line of text
    QLabel *picprincipal;
    QList<QIcon> imgbarra;  // the entry lists' header images: one per column, then 12 and 13 the sort marks
    QMenu *mnuprincipal, *mnugenlogin, *mnuexibir;
    QAction *mnulogininiciar, *mnualertavenc, *mnudicadia, *mnuiniciar, *mnuexibirprincipal, *mnuatualizarsaldo;

    /// Whether the cover hides the lists (setting ExibirPrincipal "0").
    bool capaVisivel() const;
    /// Shows or hides the cover over the lists.
    void mostrarCapa(bool visivel);

protected:
    void showEvent(QShowEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    void changeEvent(QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void montarMenus();
    void montarAbas();
    QWidget *montarAbaLancamentos(Lado lado);
    QWidget *montarAbaContas();
    QComboBox *montarCaixa(const CaixaFiltro &caixa, QWidget *painel);
    ListaView *montarLista(Lado lado, QWidget *pai);

    void XTab_Click();
    /// A user's choice in a filter box: reload that list, then store its six filters.
    void caixaFiltro_Click(Lado lado);
    void carregarLista(Lado lado);
    void dadosLista(Lado lado);
    void salvarFiltros(Lado lado);
    void lerLoginInicia(bool desmarcarSeNao);
    void janelaEmFoco(QWindow *janela);
    /// The desktop session ends (logging off) or the program quits without closing this window.
    void sessaoEncerrando();

    // List appearance (aparencia.cpp).
    void PintarListras(ListaView &lista, const QColor &cor1, const QColor &cor2);
    // List events (eventoslista.cpp): double click, right button released, header clicked.
    void ligarEventosListas();
    void lstpagar_DblClick();
    void lstreceber_DblClick();
    void lstcaixabanco_DblClick();
    void lstpagar_MouseUp(const QPoint &posicao);
    void lstreceber_MouseUp(const QPoint &posicao);
    void lstcaixabanco_MouseUp(const QPoint &posicao);
    void lstpagar_ColumnClick(int coluna);
    void lstreceber_ColumnClick(int coluna);

    Contexto &m_ctx;
    std::array<std::array<QComboBox *, 6>, 2> m_caixas{};  // by Lado, in PerfilPrincipal order
    std::array<ExecucaoUnica, 2> m_cargas{ExecucaoUnica(ExecucaoUnica::Modo::RepetirDepois),
                                          ExecucaoUnica(ExecucaoUnica::Modo::RepetirDepois)};
    bool m_carregada = false;
    bool m_primeiraAtivacao = true;
    bool m_voltaDeOutraJanela = false;
    bool m_fechando = false;
    bool m_centrada = false;
    // The receivables list waits for its tab to be first shown: the start then reads one table.
    bool m_receberAdiada = false;
    int m_ativacoes = 0;
};

/// Sets the program's way to open the main window (what the login calls): load it, show it and,
/// when asked, restore its filters and lists with CarregarDados.
void registrarPrincipal(Contexto &ctx);

} // namespace finvora
