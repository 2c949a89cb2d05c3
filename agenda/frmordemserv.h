#pragma once
#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace finvora {

struct Contexto;
class CamposRegistro;
class ListaView;

/// A service order put together for one job: the header, the products and the services, printed
/// as one sheet. Nothing is stored; closing the window discards it.
class frmordemserv final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmordemserv)
public:
    explicit frmordemserv(Contexto &ctx, QWidget *parent = nullptr);
    ~frmordemserv() override;

    QLineEdit *txtempresa, *txtendereco, *txttel, *txtcliente;
    QTabWidget *XTab1;
    ListaView *lstprodutos;
    QPushButton *cmdadpro, *cmdrempro, *cmdprodtudo;
    ListaView *lstservicos;
    QPushButton *cmdadserv, *cmdremserv, *cmd;
    QPushButton *cmdImprimir, *cmdsair;

private:
    void cmdImprimir_Click();
    Contexto &m_ctx;
};

/// The two dialogs that add a row to the order: one class, told whether it adds a product or a
/// service; `frmcadprodorc` and `frmcadservord` are its two windows.
class DialogoItemOrdem : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DialogoItemOrdem)
public:
    DialogoItemOrdem(Contexto &ctx, bool produto, QWidget *parent = nullptr);
    ~DialogoItemOrdem() override;

    /// Alt+A adds, Alt+C cancels.
    void atalhos(int codigoTecla);

    QLabel *lbltitulo;
    QLineEdit *txtnome, *txtmarca = nullptr, *txtmodelo = nullptr, *txtserie = nullptr, *txtdescricao, *txtvalor,
        *txtquantidade = nullptr;
    QPushButton *cmdadicionar, *cmdcancelar;

private:
    void cmdadicionar_Click();
    Contexto &m_ctx;
    bool m_produto;
    CamposRegistro *m_campos;
};

class frmcadprodorc final : public DialogoItemOrdem
{
    Q_OBJECT
public:
    explicit frmcadprodorc(Contexto &ctx, QWidget *parent = nullptr) : DialogoItemOrdem(ctx, true, parent) {}
};

class frmcadservord final : public DialogoItemOrdem
{
    Q_OBJECT
public:
    explicit frmcadservord(Contexto &ctx, QWidget *parent = nullptr) : DialogoItemOrdem(ctx, false, parent) {}
};

/// Reads a typed quantity in Brazilian form and rounds it down ("2,9" -> 2, "-1,5" -> -2,
/// "1.000" -> 1000); nothing for text that is not a number.
std::optional<qint64> quantidadeDigitada(const QString &texto);

/// Makes "frmordemserv" available to the main window.
void registrarOrdemServico(Contexto &ctx);

} // namespace finvora
