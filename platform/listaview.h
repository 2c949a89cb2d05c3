#pragma once
#include <QAbstractTableModel>
#include <QColor>
#include <QIcon>
#include <QList>
#include <QStringList>
#include <QTreeView>
#include <memory>
#include <vector>

namespace finvora {

/// How a column compares two of its cells when the list is sorted by it.
enum class TipoOrdem { Texto, Numero, Data, Dinheiro };

/// One column of a ListaView: caption, width in twips, alignment and kind tag.
struct ColunaLista
{
    QString titulo;
    int larguraTwips = 1440;  // 0 hides the column (it still exists, is exported and printed as such)
    Qt::Alignment alinhamento = Qt::AlignLeft;
    /// The column's kind tag: "1" whole numbers, "2" dates, "3" amounts of money, anything else text.
    QString tag;
    /// The header's picture: its number in the list's header image list (from 1); 0 is none.
    int imagem = 0;

    static constexpr const char *TagNumero = "1";
    static constexpr const char *TagData = "2";
    static constexpr const char *TagDinheiro = "3";
};

/// The sort kind that a column's tag names.
TipoOrdem tipoOrdemDaTag(const QString &tag);

/// One row of a ListaView: the cell texts (column 0 is the row's own text, then its sub-items)
/// and a key the user never sees.
struct LinhaLista
{
    QStringList textos;
    QString chave;
    QColor cor;  // text colour of the row; invalid = the list's own

    /// The text of a cell; empty for a column the row does not reach.
    QString texto(int coluna) const { return coluna >= 0 && coluna < textos.size() ? textos[coluna] : QString(); }
};

/// Rows kept compactly by whoever read them, their cells made only when asked (a long list keeps
/// its stored fields, not a dozen texts per row). Each cell gives the text a LinhaLista would hold.
class FonteLinhas
{
public:
    virtual ~FonteLinhas() = default;
    virtual int tamanho() const = 0;
    virtual QString texto(int linha, int coluna) const = 0;
    virtual QString chave(int linha) const = 0;
    virtual LinhaLista linha(int linha) const = 0;
    /// About how long the texts of cells 0 to n - 1 of a row are, in `tamanhos` (the list fits
    /// its columns on the longest).
    virtual void tamanhosTextos(int linha, int n, qsizetype *tamanhos) const
    {
        for (int c = 0; c < n; ++c)
            tamanhos[c] = texto(linha, c).size();
    }
};

/// The rows and columns behind a ListaView: a flat table over a vector of plain rows.
class ModeloLista final : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Papel { ChaveRole = Qt::UserRole + 1 };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &pai = {}) const override;
    int columnCount(const QModelIndex &pai = {}) const override;
    QVariant data(const QModelIndex &indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;

    void definirColunas(QList<ColunaLista> colunas);  // one reset; keeps the rows
    int adicionarColuna(const ColunaLista &coluna);
    void alterarColuna(int c, const ColunaLista &coluna);
    const QList<ColunaLista> &colunas() const { return m_colunas; }
    /// The header image list, numbered from 1, and the image of one header (0: none).
    void definirImagens(QList<QIcon> imagens);
    void definirImagemColuna(int c, int imagem);

    void substituir(std::vector<LinhaLista> linhas);  // one reset
    void substituir(std::unique_ptr<FonteLinhas> fonte);  // one reset; cells made when asked
    int adicionar(LinhaLista linha);                   // one appended row
    int inserir(int posicao, LinhaLista linha);        // one row placed at `posicao`
    void remover(int linha);
    void limpar();
    /// Every row as a LinhaLista (rows kept compactly are made into plain rows for good).
    const std::vector<LinhaLista> &linhas() const;
    int numLinhas() const;
    QString texto(int linha, int coluna) const;  // empty outside the rows
    /// About how long the texts of cells 0 to n - 1 of a row are (see FonteLinhas).
    void tamanhosTextos(int linha, int n, qsizetype *tamanhos) const;
    QString chave(int linha) const;

    /// Reorders the rows by a column (stable: equal cells keep their order). Cells that do not read
    /// as the kind asks come after those that do, in text order; no row is ever dropped.
    void ordenar(int coluna, Qt::SortOrder direcao, TipoOrdem tipo);

private:
    QList<ColunaLista> m_colunas;
    QList<QIcon> m_imagens;
    void materializar() const;
    // Either plain rows or a compact source; changing a row makes the source plain rows first.
    mutable std::vector<LinhaLista> m_linhas;
    mutable std::unique_ptr<FonteLinhas> m_fonte;
};

/// The list of every window: a flat, fast QTreeView over ModeloLista with columns sized in twips,
/// a hidden key per row, optional two-colour stripes that go on below the last row, and the
/// sort state that belongs to the list (its direction and whether it keeps itself in order).
class ListaView : public QTreeView
{
    Q_OBJECT
public:
    explicit ListaView(QWidget *parent = nullptr);

    // Columns.
    int adicionarColuna(const ColunaLista &coluna);  // returns its index
    int adicionarColuna(const QString &titulo, int larguraTwips = 1440, Qt::Alignment alinhamento = Qt::AlignLeft,
                        const QString &tag = {});
    void definirColunas(const QList<ColunaLista> &colunas);
    void limparColunas();  // removes the rows too
    int numColunas() const;
    /// The column as it stands now (its width follows the user's resizing).
    ColunaLista coluna(int c) const;
    QList<ColunaLista> colunas() const;
    QString tituloColuna(int c) const;
    void definirTituloColuna(int c, const QString &titulo);
    int larguraColunaTwips(int c) const;  // 0 when hidden
    void definirLarguraColunaTwips(int c, int twips);  // 0 hides it
    bool colunaOculta(int c) const;
    Qt::Alignment alinhamentoColuna(int c) const;
    QString tagColuna(int c) const;
    void definirTagColuna(int c, const QString &tag);
    /// Position of the column on screen (0 = leftmost), as the user may drag it.
    int posicaoColuna(int c) const;
    void definirPosicaoColuna(int c, int posicao);
    /// Widens columns 0 to `ultima` (all when -1) to fit the larger of the caption and the contents.
    void ajustarColunas(int ultima = -1);
    /// For columns 0 to `fim`, the rows whose texts are measured to find the widest: every row
    /// of a short list, the longest texts by length of a long one.
    std::vector<std::vector<int>> linhasMaisLongas(int fim) const;
    static constexpr int MedidasPorColuna = 64;

    // Rows.
    void preencher(std::vector<LinhaLista> linhas);  // one model reset, whatever the count
    void preencher(std::unique_ptr<FonteLinhas> fonte);  // the same with cells made when shown
    int adicionarLinha(LinhaLista linha);             // one row; for short lists and row-by-row fillers
    void adicionarLinha(const QStringList &textos, const QString &chave = {});
    void removerLinha(int linha);
    void limpar();
    int numLinhas() const;
    const LinhaLista &linha(int r) const;  // a compact list becomes plain rows

    const std::vector<LinhaLista> &linhas() const;
    QString texto(int linha, int coluna) const;
    int linhaPorChave(const QString &chave) const;  // -1 when absent

    // Selection (one row at a time).
    int linhaSelecionada() const;  // -1 when none
    QString chaveSelecionada() const;
    void selecionarLinha(int linha);  // -1 clears; scrolls it into view

    // Sorting. The direction belongs to the list, not to a column.
    Qt::SortOrder direcao() const { return m_direcao; }
    void definirDirecao(Qt::SortOrder direcao) { m_direcao = direcao; }
    /// Reorders the rows once by a column.
    void ordenar(int coluna, Qt::SortOrder direcao, TipoOrdem tipo);
    /// Keeps the rows in text order by `coluna` from now on, also after later fills (-1 switches it off).
    void manterOrdenada(int coluna, Qt::SortOrder direcao);
    bool ordenadaPorSiMesma() const { return m_colunaPropria >= 0; }
    /// The images the column headers can show, numbered from 1 (the design's image list).
    void definirImagensCabecalho(const QList<QIcon> &imagens);
    /// Shows image `imagem` of that list on a column's header; 0, or a number the list does not
    /// hold, shows none.
    void definirImagemCabecalho(int coluna, int imagem);
    int imagemCabecalho(int coluna) const;
    /// Marks a header with the direction of the sort (-1 removes the mark).
    void marcarCabecalho(int coluna, Qt::SortOrder direcao);
    int colunaMarcada() const { return m_colunaMarcada; }

    // Appearance. The font is the widget's own (setFont).
    void definirListras(const QColor &cor1, const QColor &cor2);  // row 1, 3, 5 … in cor1
    void removerListras();
    bool temListras() const { return m_listras; }
    QColor corListra1() const { return m_cor1; }
    QColor corListra2() const { return m_cor2; }
    void definirCorTexto(const QColor &cor);

    ModeloLista *modelo() const { return m_modelo; }

    /// Twips at 15 per pixel (96 dots per inch), as every column width and position is written.
    static int twipsParaPixels(int twips);
    static int pixelsParaTwips(int pixels);

signals:
    void duploClique(int linha);  // -1 when below the last row
    /// The right button was released over the list; the row under it (-1 for none) was selected first.
    void botaoDireitoSolto(int linha, const QPoint &posicaoGlobal);
    void cabecalhoClicado(int coluna);

protected:
    void paintEvent(QPaintEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void mouseDoubleClickEvent(QMouseEvent *evento) override;

private:
    void aplicarColuna(int c);
    void reordenarSePropria();
    std::vector<int> largurasConteudo(int fim);  // the widest cell of columns 0 to fim, in pixels

    ModeloLista *m_modelo;
    Qt::SortOrder m_direcao = Qt::AscendingOrder;
    int m_colunaPropria = -1;
    Qt::SortOrder m_direcaoPropria = Qt::AscendingOrder;
    int m_colunaMarcada = -1;
    bool m_listras = false;
    QColor m_cor1, m_cor2;
};

} // namespace finvora
