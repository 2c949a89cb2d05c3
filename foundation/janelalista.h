#pragma once
#include <QKeySequence>
#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>
#include <functional>

#include "foundation/c_relatorios.h"
#include "platform/bd.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QProgressBar;
class QToolBar;

namespace finvora {

struct Contexto;
class EscritorTexto;
class ListaView;
struct LinhaLista;

/// The list window of the program: one resizable window with a heading that says what the list
/// shows, a report-style list whose rows carry their database key, two loaders (everything, or
/// what matches the window's filter), add, edit and remove through the record dialog, the list's
/// outputs and the Alt-letter shortcuts. A window of this kind gives its table, columns, filter
/// inputs and texts; the pattern's steps are here.
class JanelaLista : public QWidget
{
    Q_OBJECT
public:
    /// Where a row keeps its database key: in column 0 (width 0, never shown) or in the row's
    /// hidden key.
    enum class LocalChave { Coluna0, ChaveDaLinha };

    /// One command of the toolbar and of the pop-up menu, in the order they show.
    struct Comando
    {
        const char *chave = nullptr;   // key of its toolbar button; null: not on the toolbar
        QString legendaBarra;          // caption of the button
        QString dica;                  // tool tip of the button
        const char *item = nullptr;    // name of its menu item; null: not in the menu
        QString legendaMenu;           // caption of the menu item
        QKeySequence atalho;           // shown beside the menu item; it also acts in the window
        bool separadorBarra = false;   // a separator follows the button
        bool separadorMenu = false;    // a separator follows the menu item
        std::function<void()> executar;
    };

    /// What the window's outputs say of the list.
    struct Saida
    {
        QString tituloArquivo;    // first line of the text file; title and heading of the HTML page
        QString tituloImpressao;  // title of the printout
        QString dialogoTxt;       // titles of the save dialogs
        QString dialogoHtml;
        bool imprimeVazia = false;  // an empty list goes to the printout, which says it has no rows
        QString rotuloFiltro = QStringLiteral("Filtrados por: ");     // before the heading, on the printout
        QString rotuloTotal = QStringLiteral("Total de cadastros: ");  // before the row count, on the printout
        int pontosImpressao = 9;  // the printout's text size; 0 prints in the list's own font
        bool nomeDoRelatorio = false;  // the HTML foot names the report (setting `nome`), not the product
    };

    /// The mouse button that opens the pop-up menu over the list.
    enum class BotaoMenu { Direito, Meio, Nenhum };

    ~JanelaLista() override;

    /// Fills the list with every row and sets the heading for the full list.
    Q_INVOKABLE virtual void Carregartudo() = 0;
    /// Fills the list with the rows that match the filter inputs.
    virtual void Carregarfiltro() = 0;
    /// Asks, deletes the selected row by its key, and reloads everything. Nothing without a
    /// selection; a delete that removes no row is reported.
    virtual void remover();
    /// Opens the record dialog in edit mode on the selected row.
    virtual void editar() = 0;
    /// Opens the record dialog in add mode.
    virtual void adicionar() = 0;
    /// The list as a text file: the title, the heading, the table and the foot.
    virtual void txt();
    /// The list as an HTML page.
    virtual void HTML();
    /// The list printed: every column but the key, in the window's text size; the list's own
    /// font is back afterwards whatever happens. An empty list prints nothing unless the window
    /// says so.
    virtual void Imprimir();

    /// Runs the command of a toolbar key; false for a key the toolbar does not have.
    bool executarChave(const QString &chave);
    /// The frames of the two files, as the exports write them.
    void escreverTXT(EscritorTexto &saida, const QString &arquivo);
    void escreverHTML(EscritorTexto &saida, const QString &arquivo);

    /// Runs the command of an Alt+letter key: A add, E edit, R remove, I print, S HTML, T TXT,
    /// then the window's own letters.
    void atalhos(int tecla);

    /// The key of the selected row; "" when none is selected.
    QString chaveSelecionada() const;
    ListaView *lista() const { return m_lista; }
    /// This window's list exporter, bound to its progress bar.
    c_relatorios &objrelatorios() { return m_relatorios; }

    QLabel *lbltopo;
    QProgressBar *barraprogresso;
    QToolBar *tbrbarra;
    QMenu *mnupopup;

protected:
    /// `bandaTwips`: the height the list leaves to the rest of the window.
    JanelaLista(Contexto &ctx, QWidget *parent, LocalChave local, int bandaTwips);

    /// Gives the window its list (created by the window, with its name and columns): a double
    /// click edits, the chosen button opens the pop-up menu anywhere over it, and Alt+letter in
    /// it goes to `atalhos` unless the window has no such keys.
    void definirLista(ListaView *lista, BotaoMenu botao = BotaoMenu::Direito, bool atalhosAlt = true);
    /// Builds the toolbar and the pop-up menu from the window's commands.
    void definirComandos(const QList<Comando> &comandos);
    /// The texts of the outputs.
    virtual Saida saida() const = 0;

    /// One load: empties the list, reopens the shared connection, runs the query with its bound
    /// values, adds one row per record and sets the heading. A failure stops there and shows
    /// "Ocorreu o seguinte erro: " with its description; the heading keeps its text then.
    bool carregarConsulta(const QString &sql, const Valores &valores,
                          const std::function<LinhaLista(const Recordset &rs)> &linha, const QString &titulo);
    /// Whether a load whose data file did not open says so after ConectarBD's own message.
    virtual bool avisaBancoNaoAberto() const { return true; }

    /// Deletes the row of a key from the window's table; returns how many rows went.
    virtual int excluir(Conexao &conexao, const QString &chave) = 0;
    /// The question `remover` asks.
    virtual QString perguntaRemover() const;
    /// What `remover` says when the delete fails or finds no row.
    virtual void avisarFalhaRemover(const QString &descricao);
    virtual QString textoNaoEncontrado() const;
    /// Letters of the window's own commands.
    virtual void atalhoProprio(int tecla) {}
    /// Places what lies outside the list after a resize.
    virtual void ajustarLayout() {}

    /// Alt+letter in this control goes to `atalhos`; nothing else changes.
    void ligarAtalhos(QWidget *controle);
    /// The combo takes no typing: only a choice from its list changes its text.
    void recusarDigitacao(QComboBox *combo);

    bool eventFilter(QObject *alvo, QEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;

    Contexto &m_ctx;

private:
    ListaView *m_lista = nullptr;
    BotaoMenu m_botaoMenu = BotaoMenu::Direito;
    LocalChave m_local;
    int m_banda;
    c_relatorios m_relatorios;
    QSet<QObject *> m_atalhos;
    QSet<QObject *> m_semDigitacao;
    QList<Comando> m_comandos;
};

} // namespace finvora
