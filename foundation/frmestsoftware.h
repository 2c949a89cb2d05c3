#pragma once
#include <QWidget>

class QLabel;
class QLineEdit;
class QTabWidget;

namespace finvora {

struct Contexto;

/// Shows the program's name, version and folder, and the database file in use with its size.
class frmestsoftware final : public QWidget
{
    Q_OBJECT
public:
    explicit frmestsoftware(Contexto &ctx, QWidget *parent = nullptr);

    /// The size text of a file of that many bytes: megabytes as "##,##0.00" and " MegaBytes".
    static QString textoTamanho(qint64 bytes);

    QTabWidget *XTab1;
    QLabel *Label2;
    QLabel *lblnomesoft;
    QLabel *Label1;
    QLabel *lblversao;
    QLabel *Label3;
    QLabel *lbldesenvolvedor;
    QLabel *Label8;
    QLabel *lbllocalinst;
    QLabel *Label15;
    QLabel *lbllocal;
    QLineEdit *txtbd;
    QLabel *Label14;
    QLabel *lblbdtamanho;
    QLabel *Label13;
    QLabel *lblultimamanu;
    QLabel *Label17;
    QLabel *lblultimobk;

private:
    void Form_Load();
    Contexto &m_ctx;
};

} // namespace finvora
