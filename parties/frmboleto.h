#pragma once
#include <QDate>
#include <QString>
#include <QWidget>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace finvora {

struct Contexto;

/// The bank-slip request: a client and the slip's data go, as the query of one address, to the
/// online slip service, opened in the web browser. Nothing is stored.
class frmboleto final : public QWidget
{
    Q_OBJECT
public:
    explicit frmboleto(Contexto &ctx, QWidget *parent = nullptr);
    ~frmboleto() override;

    /// Fills the client box with every client by name; the first one is its text.
    Q_INVOKABLE void carregarcliente();
    /// The click of "Gerar Boleto": looks up the client's address and opens the request.
    void cdmgerar_Click();

    /// The address of the request as the boxes and the client's row give it, on `base`.
    QString enderecoPedido(const QString &base, const QString &cep, const QString &cidade, const QString &bairro,
                           const QString &endereco) const;
    /// The due-date factor of a due date typed as a date ("dd/mm/yyyy"); nothing when the text is
    /// no date. Days from 7 October 1997; from 22 February 2025 the count starts again at 1000.
    static std::optional<int> fatorVencimento(const QString &vencimento);
    /// The base address of the slip service, from the program's configuration file.
    static QString enderecoServico();

    QComboBox *cbobanco;
    QComboBox *cbocliente;
    QLineEdit *txtcedente;
    QLineEdit *txtvalor;
    QLineEdit *txtvencimento;
    QLineEdit *txtag;
    QLineEdit *txtconta;
    QLineEdit *txtinscricao;
    QLineEdit *txtnossonum;
    QLineEdit *txtcodcedente;
    QLineEdit *txtlinha1;
    QLineEdit *txtlinha2;
    QLineEdit *txtlinha3;
    QPushButton *cdmgerar;

private:
    Contexto &m_ctx;
};

} // namespace finvora
