#pragma once
#include <QDialog>

#include "core/lado.h"
#include "entries/serieparcelas.h"
#include "platform/interacao.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace finvora {

struct Contexto;
class CampoData;
class CamposRegistro;
class Progresso;

/// Adds a whole series of payables or receivables at once: n rows with the same amount, due
/// one month or a fixed number of days apart; the opener tells it the side.
class frmmultiplos final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmmultiplos)
public:
    explicit frmmultiplos(Contexto &ctx, QWidget *parent = nullptr);
    ~frmmultiplos() override;

    /// Caption, party picture and insert button for the side (what the openers set).
    void prepararLado(Lado lado);
    Lado lado() const { return m_lado; }

    // The loaders the openers and the party records call (also by name).
    Q_INVOKABLE void carregarbanco();
    Q_INVOKABLE void carregarfornecedor();
    Q_INVOKABLE void carregarcliente();
    Q_INVOKABLE void planopagar();
    Q_INVOKABLE void planoreceber();
    /// The Alt shortcuts: "I" saves, "C" cancels.
    void atalhos(int codigoTecla);

    QComboBox *cboorigem;
    QLineEdit *txtdocumento;
    CampoData *txtdata;
    QComboBox *txtdescricao;
    QLabel *PIC1;
    QLabel *PIC2;
    QComboBox *cbotipo;
    QComboBox *cbomoeda;
    QLineEdit *txtvalor;
    QLineEdit *txtnparcelas;
    QLineEdit *txtdiasparcelas;
    QComboBox *cboestatus;
    QLineEdit *txtinfo;
    QPushButton *cmdinserir;
    QPushButton *cmdcancelar;
    QRadioButton *optdia;
    QRadioButton *optperiodo;

protected:
    void reject() override;  // Escape cancels, as the cancel button does
    void closeEvent(QCloseEvent *evento) override;

private:
    void cmdinserir_Click();
    void cmdcancelar_Click();
    void optdia_Click();
    void optperiodo_Click();

    /// Blank fields, an amount that is no amount, a count or a day step below 1: says so, false.
    bool conferir();
    /// Stores every instalment in one transaction; throws ErroBD and then stores none.
    void gravar(const SerieParcelas &serie, Progresso &progresso);
    void atualizarPrincipal();
    Resposta avisar(const QString &texto);
    void carregarCombo(QComboBox *combo, const QString &sql, const QString &coluna);

    Contexto &m_ctx;
    CamposRegistro *m_campos;
    Lado m_lado = Lado::Pagar;
    bool m_gravando = false;
};

} // namespace finvora
