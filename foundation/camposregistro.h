#pragma once
#include <optional>
#include <QClipboard>
#include <QDate>
#include <QObject>
#include <QWidget>
#include <functional>
#include <initializer_list>

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;
class QTextEdit;
class QToolButton;

namespace finvora {

struct Contexto;
class Interacao;

/// A date field: a date shown and read as "dd/mm/yyyy", or empty for no date, with a
/// calendar that drops down from its button. Its value is always what it shows: a date typed
/// and not yet confirmed by leaving the field counts, and a text that is no date stays on
/// screen as typed and reads as no date, so that the window can refuse it.
class CampoData final : public QWidget
{
    Q_OBJECT
public:
    explicit CampoData(QWidget *parent = nullptr);
    /// What the field shows: "dd/mm/yyyy" for a date, "" when empty, else the text as typed.
    QString texto() const;
    /// Takes "dd/mm/yyyy" (or "" for no date); other text leaves the field as it was.
    void setTexto(const QString &texto);
    /// The date the field shows; invalid when it is empty or shows no date.
    QDate data() const;
    void setData(const QDate &d);
    void limpar() { setData(QDate()); }
    /// Nothing typed (blanks only).
    bool vazio() const;
    /// Something typed that is no date ("31/02/2027"): to be refused, never replaced.
    bool ilegivel() const;
    QLineEdit *editor() const { return m_editor; }
    QToolButton *botao() const { return m_botao; }
    /// Opens the calendar under the field (the dialog is released from the top meanwhile).
    void abrirCalendario();
    QCalendarWidget *calendario() const { return m_calendario; }

    /// The least width of the typing box: "00/00/0000" whole in its font, with its frame and margins.
    static int larguraMinimaEditor(const QLineEdit *editor);

signals:
    void dataAlterada(const QDate &data);

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override;

private:
    void ajustarLargura();
    void confirmarTexto();
    void avisarMudanca();
    QLineEdit *m_editor;
    QToolButton *m_botao;
    QWidget *m_popup = nullptr;
    QCalendarWidget *m_calendario = nullptr;
    QDate m_data;  // the date last announced by dataAlterada
};

/// The date rule on a typed text: something typed (not blanks only) that is no date.
bool dataIlegivel(const QString &texto);

/// A date box and the name a message gives it ("Data inicial").
struct DataNomeada
{
    const CampoData *campo;
    QString nome;
};

/// The names of the boxes that hold typed text that is no date ("31/02/2026", "3/1/26"), in order.
QStringList datasIlegiveis(std::initializer_list<DataNomeada> campos);

/// The check every window makes before it reads its date boxes: a box holding typed text that
/// is no date is refused with "Os seguintes dados são inválidos:" naming it, before any query,
/// and keeps what was typed. Empty boxes pass: the window's own rule for a missing date answers
/// for them. True when nothing was refused.
bool datasLegiveis(Interacao &interacao, std::initializer_list<DataNomeada> campos);
/// The same check on a period's two boxes, "Data inicial" and "Data final".
bool periodoLegivel(Interacao &interacao, const CampoData *inicio, const CampoData *fim);

/// How a box takes a key held with Alt or Ctrl: it never types the key's character. Alt with a
/// character is dropped; Ctrl goes on to the box as its own command (copy, paste, select all);
/// Ctrl+Alt together is AltGr on some systems, a character of the keyboard layout.
enum class TeclaModificada { Nao, Comando, Descartar };
TeclaModificada teclaModificada(const QKeyEvent *k);
/// The answer of a box's key filter where the modifier alone decides: true (the key is eaten)
/// for Descartar, false (left to the box's own commands) for Comando; empty for a plain key.
std::optional<bool> filtroTeclaModificada(const QKeyEvent *k);

/// The common behaviour of the fields of every record dialog: the focused field turns light
/// yellow, Enter moves to the next field, money boxes filter keys and show "#,##0.00", date
/// fields release the dialog from the top while in use, type-ahead combos complete from their
/// list, choice combos refuse typing, and Alt+letter goes to the dialog's `atalhos`.
class CamposRegistro final : public QObject
{
    Q_OBJECT
public:
    using Atalhos = std::function<void(int codigoTecla)>;
    CamposRegistro(Contexto &ctx, QWidget *dialogo, Atalhos atalhos);

    /// What a dialog takes of the common behaviour; every switch is on unless the dialog says so.
    struct Comportamento
    {
        bool enterAvanca = true;   // Enter moves to the next field
        bool atalhosAlt = true;    // Alt+letter goes to `atalhos`
        bool noTopo = true;        // date fields release the dialog from the top while in use
    };
    void definirComportamento(const Comportamento &c) { m_comportamento = c; }
    /// A free-text combo: only the focus colours.
    void caixaTexto(QComboBox *combo);

    void caixaTexto(QLineEdit *caixa);
    void caixaTexto(QTextEdit *caixa);
    void caixaTexto(QPlainTextEdit *caixa);
    /// `aoSair` runs after the leaving steps (the remaining amount of the entry dialogs).
    void caixaDinheiro(QLineEdit *caixa, std::function<void()> aoSair = {});
    void campoData(CampoData *campo);
    void comboAutoCompletar(QComboBox *combo);
    /// With `textoDoPrograma` the combo can also show a text the program puts in it that is not
    /// in its list (a stored account, "-"); the user still only chooses from the list.
    void comboEscolha(QComboBox *combo, bool textoDoPrograma = false);
    /// Only the Alt shortcuts.
    void caixaMarcar(QCheckBox *caixa);
    /// Any control that answers the Alt shortcuts and nothing else: no focus colour, no Enter
    /// to the next field, typing as the control itself takes it.
    void apenasAtalhos(QWidget *controle);
    /// A box with none of the behaviour but the rule every box keeps: a key held with Alt or
    /// Ctrl types no character.
    void semTeclasModificadas(QWidget *controle);

    static QColor corFoco();

    /// The money box key filter: whether `caractere` is accepted in a box holding `texto`
    /// with the caret (or the selection's start) at `posicao`.
    static bool aceitaNoDinheiro(const QString &texto, int posicao, QChar caractere);
    /// Whether `colado`, pasted over the characters `inicio` to `fim` of `texto`, is what the
    /// key filter would have let be typed there, key by key.
    static bool aceitaColarNoDinheiro(const QString &texto, int inicio, int fim, const QString &colado);
    /// The money box leaving steps on a text: "" -> "0,00", "," -> "0,00", ",5" -> "0,50".
    static QString textoAoSairDoDinheiro(const QString &texto);

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override;

private:
    enum class Tipo { Texto, Dinheiro, Data, AutoCompletar, Escolha, Marcar, Simples };
    struct Campo
    {
        Tipo tipo;
        QWidget *widget;
        std::function<void()> aoSair;
    };
    void registrar(QWidget *w, Tipo tipo, std::function<void()> aoSair = {});
    const Campo *campoDe(QObject *o) const;
    void pintar(QWidget *w, bool foco);
    void proximoCampo(QWidget *w);
    /// A paste into a money box: taken whole when it could have been typed, else refused whole.
    void colarNoDinheiro(QLineEdit *caixa, QClipboard::Mode modo);

    Contexto &m_ctx;
    QWidget *m_dialogo;
    Atalhos m_atalhos;
    QList<Campo> m_campos;
    Comportamento m_comportamento;
};

} // namespace finvora
