/*
 * Shows rows of text in a flat tree view and manages their columns, sorting, selection and
 * stripes. The model holds the rows either as a plain vector or as a compact source asked cell by
 * cell; adding, removing or reordering rows first turns the source into plain rows. The view
 * passes row and column work to the model, while the header holds the live widths and positions,
 * so widths are read back from there and compared with the stored twips. Sorting reads the cells
 * into numbers or collation keys, builds a list of row numbers and then moves the rows. Columns
 * have to exist before widths or a lasting order refer to them. A header click is just signalled;
 * sorting on it is left to whoever listens.
 */
#include "platform/listaview.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include <QCollator>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QThreadPool>
#include <QStyleOptionViewItem>

#include "core/datas.h"
#include "core/dinheiro.h"

namespace finvora {

namespace {

constexpr int TwipsPorPixel = 15;

// One collator serves both the sort keys of a full sort and the direct comparison in
// adicionarLinha, so a row inserted later lands where a full sort would have put it. Numeric mode
// is off: as text, "10" comes before "9".
const QCollator &colador()
{
    static const QCollator c = [] {
        QCollator col(QLocale(QLocale::Portuguese, QLocale::Brazil));
        col.setCaseSensitivity(Qt::CaseInsensitive);
        col.setNumericMode(false);
        return col;
    }();
    return c;
}

// A cell read as the kind of its column: a number to compare, or nothing when it does not read so.
std::optional<qint64> lerNumero(const QString &texto)
{
    // An empty cell counts as read, with the value 0, so it sorts among the numbers and is not a
    // failure that could push the column to the money reading. A decimal such as "1,5" does fail,
    // because the whole text must be an integer.
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

std::optional<qint64> lerData(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return QDate(1899, 12, 30).toJulianDay();  // the earliest date, as an empty cell always read
    // The displayed form is tried first and the stored form only if that fails, so one column may
    // mix both. Julian day numbers make dates comparable as plain integers, like the other two
    // readers.
    QDate d = dataDeMostrada(t);
    if (!d.isValid())
        d = dataDeGravada(t);
    return d.isValid() ? std::optional<qint64>(d.toJulianDay()) : std::nullopt;
}

std::optional<qint64> lerDinheiro(const QString &texto)
{
    QString t = texto.trimmed();
    if (t.isEmpty())
        return 0;
    // A currency sign before the amount: "R$ 1.234,56", "€ 10,00", "US$ 5,00".
    int i = 0;
    // Skips to the first digit, sign or separator. In "R$ 1.234,56" that is index 3 and in "US$
    // 5,00" index 4, so both prefixes are cut. A longer prefix is taken as words, not a currency
    // sign, and the text goes to the parser whole.
    while (i < t.size() && !t[i].isDigit() && t[i] != u'-' && t[i] != u',' && t[i] != u'.')
        ++i;
    if (i > 0 && i <= 4)
        t = t.mid(i).trimmed();
    const auto d = Dinheiro::deTexto(t);
    return d ? std::optional<qint64>(d->bruto()) : std::nullopt;
}

using Leitor = std::optional<qint64> (*)(const QString &);

Leitor leitorDe(TipoOrdem tipo)
{
    // Text has no reader and gives null, so a caller must rule out Texto before calling through
    // the result, as ordemDasLinhas does.
    switch (tipo) {
    case TipoOrdem::Numero: return lerNumero;
    case TipoOrdem::Data: return lerData;
    case TipoOrdem::Dinheiro: return lerDinheiro;
    case TipoOrdem::Texto: break;
    }
    return nullptr;
}

// The order of the rows sorted by one column: a list of row numbers, stable.
std::vector<int> ordemDasLinhas(const std::vector<LinhaLista> &linhas, int coluna, Qt::SortOrder direcao,
                                TipoOrdem tipo)
{
    // The result maps new places to old rows: ordem[0] is the present number of the row that will
    // come first. The rows themselves stay where they are until aplicarOrdem moves them.
    const int n = int(linhas.size());
    std::vector<int> ordem(static_cast<size_t>(n));
    std::iota(ordem.begin(), ordem.end(), 0);
    const bool desc = direcao == Qt::DescendingOrder;

    if (tipo != TipoOrdem::Texto) {
        // Amount columns that carry a number or date kind still read as money: when the asked kind
        // fails on some cell but money reads every one, the column sorts by amount.
        auto ler = [&](Leitor leitor, std::vector<qint64> &valores, std::vector<char> &lidos) {
            // Values and read marks are both indexed by the original row number, and the number of
            // cells that did not read is returned. An unread cell keeps the value 0, so its mark
            // must be looked at before its value.
            valores.assign(size_t(n), 0);
            lidos.assign(size_t(n), 0);
            int falhas = 0;
            for (int i = 0; i < n; ++i) {
                const auto v = leitor(linhas[size_t(i)].texto(coluna));
                if (v) {
                    valores[size_t(i)] = *v;
                    lidos[size_t(i)] = 1;
                } else {
                    ++falhas;
                }
            }
            return falhas;
        };
        std::vector<qint64> valores;
        std::vector<char> lidos;
        int falhas = ler(leitorDe(tipo), valores, lidos);
        if (falhas > 0 && tipo != TipoOrdem::Dinheiro) {
            std::vector<qint64> v2;
            std::vector<char> l2;
            // Money replaces the asked kind only when it fails on strictly fewer cells: 3 failures
            // against 1 switches, 1 against 1 keeps the asked kind. Values and marks are swapped
            // together, since they describe the same reading.
            if (ler(lerDinheiro, v2, l2) < falhas) {
                valores.swap(v2);
                lidos.swap(l2);
                // The count returned for the money reading was used up in the comparison, so it is
                // taken again from the marks now in use; it decides below whether the quick
                // numeric sort is enough.
                falhas = 0;
                for (char l : lidos)
                    falhas += l ? 0 : 1;
            }
        }
        if (falhas == 0) {
            // Descending swaps the operands instead of reversing the sorted result. Reversing
            // would also turn round rows with equal values, which have to keep their present
            // order.
            std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) {
                return desc ? valores[size_t(b)] < valores[size_t(a)] : valores[size_t(a)] < valores[size_t(b)];
            });
            return ordem;
        }
        // Cells that read nothing come after the others, in text order among themselves.
        std::vector<QCollatorSortKey> chaves;
        // Keys are made once per row, because collating the texts anew in each comparison of the
        // sort would cost far more. Cells that did read get the key of an empty text as a filler,
        // which keeps the key index equal to the row number.
        chaves.reserve(size_t(n));
        for (int i = 0; i < n; ++i)
            chaves.push_back(colador().sortKey(lidos[size_t(i)] ? QString() : linhas[size_t(i)].texto(coluna)));
        // Three cases: a read cell goes before an unread one, two read cells compare by value, and
        // two unread ones by collation key. Descending swaps the arguments, which turns the whole
        // order round, so the unread cells then lead the list.
        auto menor = [&](int a, int b) {
            const char la = lidos[size_t(a)], lb = lidos[size_t(b)];
            if (la != lb)
                return la > lb;
            if (la)
                return valores[size_t(a)] < valores[size_t(b)];
            return chaves[size_t(a)].compare(chaves[size_t(b)]) < 0;
        };
        std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) { return desc ? menor(b, a) : menor(a, b); });
        return ordem;
    }

    std::vector<QCollatorSortKey> chaves;
    chaves.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        chaves.push_back(colador().sortKey(linhas[size_t(i)].texto(coluna)));
    // The same operand swap as in the numeric sort keeps rows with equal texts in their present
    // order in both directions.
    std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) {
        return desc ? chaves[size_t(b)].compare(chaves[size_t(a)]) < 0
                    : chaves[size_t(a)].compare(chaves[size_t(b)]) < 0;
    });
    return ordem;
}

void aplicarOrdem(std::vector<LinhaLista> &linhas, const std::vector<int> &ordem)
{
    // Rows are moved, not copied, so `ordem` must name each row exactly once: a repeated number
    // would pick up a row already moved from, and a missing one would lose its row.
    std::vector<LinhaLista> novas;
    novas.reserve(linhas.size());
    for (int i : ordem)
        novas.push_back(std::move(linhas[size_t(i)]));
    linhas.swap(novas);
}

} // namespace

TipoOrdem tipoOrdemDaTag(const QString &tag)
{
    // Blanks around the tag are ignored, and an unknown or empty tag falls back to text, which can
    // sort whatever the cells hold.
    const QString t = tag.trimmed();
    if (t == QLatin1StringView(ColunaLista::TagNumero))
        return TipoOrdem::Numero;
    if (t == QLatin1StringView(ColunaLista::TagData))
        return TipoOrdem::Data;
    if (t == QLatin1StringView(ColunaLista::TagDinheiro))
        return TipoOrdem::Dinheiro;
    return TipoOrdem::Texto;
}

// ---------------------------------------------------------------------------------------------
// ModeloLista

int ModeloLista::rowCount(const QModelIndex &pai) const
{
    // A valid parent is a row, and rows have no children. Answering 0 there is what keeps the tree
    // view flat.
    return pai.isValid() ? 0 : numLinhas();
}

int ModeloLista::numLinhas() const
{
    // While a source is set it alone defines the rows and m_linhas is empty, so code that needs
    // the row count must ask here rather than look at the vector.
    return m_fonte ? m_fonte->tamanho() : int(m_linhas.size());
}

QString ModeloLista::texto(int linha, int coluna) const
{
    if (linha < 0 || linha >= numLinhas())
        return {};
    return m_fonte ? m_fonte->texto(linha, coluna) : m_linhas[size_t(linha)].texto(coluna);
}

void ModeloLista::tamanhosTextos(int linha, int n, qsizetype *tamanhos) const
{
    // The row is not checked here; callers pass numbers from 0 to numLinhas() - 1. `tamanhos` must
    // have room for n entries, and columns the row does not reach get 0.
    if (m_fonte)
        return m_fonte->tamanhosTextos(linha, n, tamanhos);
    const QStringList &textos = m_linhas[size_t(linha)].textos;
    for (int c = 0; c < n; ++c)
        tamanhos[c] = c < textos.size() ? textos[c].size() : 0;
}

QString ModeloLista::chave(int linha) const
{
    if (linha < 0 || linha >= numLinhas())
        return {};
    return m_fonte ? m_fonte->chave(linha) : m_linhas[size_t(linha)].chave;
}

const std::vector<LinhaLista> &ModeloLista::linhas() const
{
    // A const call that may do heavy work: on a compact list it builds all the rows and drops the
    // source. To read single cells, texto and chave leave the source in place.
    materializar();
    return m_linhas;
}

void ModeloLista::materializar() const
{
    // No model signal is sent, because the source promises the same texts and keys as its plain
    // rows, so nothing visible changes. The rows are built in a local vector first and the source
    // is released last, as it is read until then.
    if (!m_fonte)
        return;
    const int n = m_fonte->tamanho();
    std::vector<LinhaLista> linhas;
    linhas.reserve(size_t(n));
    for (int r = 0; r < n; ++r)
        linhas.push_back(m_fonte->linha(r));
    m_linhas = std::move(linhas);
    m_fonte.reset();
}

int ModeloLista::columnCount(const QModelIndex &pai) const
{
    return pai.isValid() ? 0 : int(m_colunas.size());
}

QVariant ModeloLista::data(const QModelIndex &indice, int papel) const
{
    if (!indice.isValid() || indice.row() >= numLinhas())
        return {};
    if (m_fonte) {
        // Compact rows have no colour of their own.
        switch (papel) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            return m_fonte->texto(indice.row(), indice.column());
        case Qt::TextAlignmentRole:
            // A row can be asked for a column beyond those defined. The text lookup deals with
            // that itself, but the alignment is read from m_colunas and needs this guard.
            if (indice.column() < m_colunas.size())
                return QVariant::fromValue(m_colunas[indice.column()].alinhamento | Qt::AlignVCenter);
            return {};
        case ChaveRole:
            return m_fonte->chave(indice.row());
        default:
            return {};
        }
    }
    const LinhaLista &l = m_linhas[size_t(indice.row())];
    switch (papel) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return l.texto(indice.column());
    case Qt::TextAlignmentRole:
        if (indice.column() < m_colunas.size())
            return QVariant::fromValue(m_colunas[indice.column()].alinhamento | Qt::AlignVCenter);
        return {};
    case Qt::ForegroundRole:
        // An invalid colour gives an empty value, which makes the delegate fall back to the
        // palette's text colour, the one definirCorTexto sets.
        return l.cor.isValid() ? QVariant(l.cor) : QVariant();
    case ChaveRole:
        return l.chave;
    default:
        return {};
    }
}

QVariant ModeloLista::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao != Qt::Horizontal || secao < 0 || secao >= m_colunas.size())
        return {};
    if (papel == Qt::DisplayRole)
        return m_colunas[secao].titulo;
    if (papel == Qt::TextAlignmentRole)
        return QVariant::fromValue(m_colunas[secao].alinhamento | Qt::AlignVCenter);
    if (papel == Qt::DecorationRole) {
        // Images are numbered from 1, so image 1 is m_imagens[0]. Zero and numbers past the end of
        // the list show no picture, which lets a number be set before the image list arrives.
        const int i = m_colunas[secao].imagem;
        if (i >= 1 && i <= m_imagens.size())
            return m_imagens[i - 1];
    }
    return {};
}

void ModeloLista::definirImagens(QList<QIcon> imagens)
{
    m_imagens = std::move(imagens);
    // Headers store image numbers, not icons, so a new list can change the picture of any of them
    // and the whole range is announced. Without columns the last section would be -1, hence the
    // check.
    if (!m_colunas.isEmpty())
        emit headerDataChanged(Qt::Horizontal, 0, int(m_colunas.size()) - 1);
}

void ModeloLista::definirImagemColuna(int c, int imagem)
{
    if (c < 0 || c >= m_colunas.size() || m_colunas[c].imagem == imagem)
        return;
    m_colunas[c].imagem = imagem;
    emit headerDataChanged(Qt::Horizontal, c, c);
}

void ModeloLista::definirColunas(QList<ColunaLista> colunas)
{
    beginResetModel();
    m_colunas = std::move(colunas);
    endResetModel();
}

int ModeloLista::adicionarColuna(const ColunaLista &coluna)
{
    const int c = int(m_colunas.size());
    // The begin and end calls must enclose the change: the header creates its new section on the
    // signal, and ListaView::adicionarColuna sizes that section right afterwards.
    beginInsertColumns({}, c, c);
    m_colunas.append(coluna);
    endInsertColumns();
    return c;
}

void ModeloLista::alterarColuna(int c, const ColunaLista &coluna)
{
    if (c < 0 || c >= m_colunas.size())
        return;
    m_colunas[c] = coluna;
    emit headerDataChanged(Qt::Horizontal, c, c);
}

namespace {

// Rows a list lets go of. A long list's rows are freed on a worker thread: freeing a hundred
// thousand rows of texts takes longer than reading them, and nobody waits for it. Rows hold
// only texts and a colour, which any thread may free.
void descartar(std::vector<LinhaLista> &&linhas)
{
    // Swapping with an empty temporary frees a short list at once, since a trip to another thread
    // would not pay for it.
    if (linhas.size() < 4096)
        return std::vector<LinhaLista>().swap(linhas);
    // The thread pool takes a copyable callable. The shared pointer lets the lambda be copied
    // without copying the rows, which are freed when the worker swaps them out.
    auto velhas = std::make_shared<std::vector<LinhaLista>>(std::move(linhas));
    QThreadPool::globalInstance()->start([velhas] { std::vector<LinhaLista>().swap(*velhas); });
}

} // namespace

void ModeloLista::substituir(std::vector<LinhaLista> linhas)
{
    beginResetModel();
    m_fonte.reset();
    // The old rows are kept aside and released after the reset has ended, so the view is already
    // on the new rows before any time goes into freeing the old ones.
    std::vector<LinhaLista> velhas = std::exchange(m_linhas, std::move(linhas));
    endResetModel();
    descartar(std::move(velhas));
}

void ModeloLista::substituir(std::unique_ptr<FonteLinhas> fonte)
{
    beginResetModel();
    // m_linhas is emptied along with setting the source, so the two never hold rows at once. A
    // null source simply leaves an empty list.
    std::vector<LinhaLista> velhas = std::exchange(m_linhas, {});
    m_fonte = std::move(fonte);
    endResetModel();
    descartar(std::move(velhas));
}

int ModeloLista::adicionar(LinhaLista linha)
{
    // The source has to become plain rows before the new row number is taken from m_linhas, which
    // is empty until then.
    materializar();
    const int r = int(m_linhas.size());
    beginInsertRows({}, r, r);
    m_linhas.push_back(std::move(linha));
    endInsertRows();
    return r;
}

int ModeloLista::inserir(int posicao, LinhaLista linha)
{
    materializar();
    // A position outside the list is pulled to the nearest end: -5 inserts at the front, and one
    // past the last row appends. The return value is the place actually used.
    posicao = std::clamp(posicao, 0, int(m_linhas.size()));
    beginInsertRows({}, posicao, posicao);
    m_linhas.insert(m_linhas.begin() + posicao, std::move(linha));
    endInsertRows();
    return posicao;
}

void ModeloLista::remover(int linha)
{
    // Done before the range check, because the check looks at m_linhas and would reject every row
    // of a compact list.
    materializar();
    if (linha < 0 || size_t(linha) >= m_linhas.size())
        return;
    beginRemoveRows({}, linha, linha);
    m_linhas.erase(m_linhas.begin() + linha);
    endRemoveRows();
}

void ModeloLista::limpar()
{
    // The vector type is spelled out because a bare {} would fit both overloads of substituir.
    substituir(std::vector<LinhaLista>());
}

void ModeloLista::ordenar(int coluna, Qt::SortOrder direcao, TipoOrdem tipo)
{
    // Fewer than two rows need no sorting, and leaving here also spares a compact source from
    // being turned into plain rows. A column past the last one is harmless: its cells all read
    // empty, so the stable sort changes nothing.
    if (numLinhas() < 2 || coluna < 0)
        return;
    materializar();
    const std::vector<int> ordem = ordemDasLinhas(m_linhas, coluna, direcao, tipo);
    // Must come before the persistent indexes are read below: on this signal the selection model
    // and the view save what they want to keep as persistent indexes.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> novaPosicao(ordem.size());
    // Inverts the order to tell where each old row went. With ordem {2, 0, 1}, old row 2 is now
    // first, so novaPosicao is {1, 2, 0}. Through it the selected and current row follow their
    // data instead of staying at the same place on screen.
    for (size_t i = 0; i < ordem.size(); ++i)
        novaPosicao[size_t(ordem[i])] = int(i);
    const QModelIndexList antes = persistentIndexList();
    QModelIndexList depois;
    depois.reserve(antes.size());
    for (const QModelIndex &i : antes)
        depois.append(index(novaPosicao[size_t(i.row())], i.column()));
    aplicarOrdem(m_linhas, ordem);
    changePersistentIndexList(antes, depois);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// ---------------------------------------------------------------------------------------------
// ListaView

ListaView::ListaView(QWidget *parent) : QTreeView(parent), m_modelo(new ModeloLista(this))
{
    // The model is a child of the view and is deleted with it.
    setModel(m_modelo);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // Lets the tree view take the height of one row for all of them instead of measuring each,
    // which long lists depend on.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view's own sorting stays off, so a header click changes no rows and just reaches
    // cabecalhoClicado.
    setSortingEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    header()->setSectionsClickable(true);
    header()->setSectionsMovable(true);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::Interactive);
    header()->setMinimumSectionSize(0);
    header()->setSortIndicatorShown(false);
    connect(header(), &QHeaderView::sectionClicked, this, &ListaView::cabecalhoClicado);
}

int ListaView::twipsParaPixels(int twips)
{
    // Adding half a pixel rounds to the nearest: 1440 gives 1447 / 15 = 96, 8 gives 1 and 7 gives
    // 0. This holds for widths from zero up; a negative value would round differently.
    return (twips + TwipsPorPixel / 2) / TwipsPorPixel;
}

int ListaView::pixelsParaTwips(int pixels)
{
    return pixels * TwipsPorPixel;
}

void ListaView::aplicarColuna(int c)
{
    // The column number is not checked, so callers pass one the model already has. A width of zero
    // or less hides the section instead of leaving it zero pixels wide.
    const ColunaLista &col = m_modelo->colunas()[c];
    if (col.larguraTwips <= 0) {
        header()->hideSection(c);
    } else {
        header()->showSection(c);
        header()->resizeSection(c, twipsParaPixels(col.larguraTwips));
    }
}

int ListaView::adicionarColuna(const ColunaLista &coluna)
{
    const int c = m_modelo->adicionarColuna(coluna);
    aplicarColuna(c);
    return c;
}

int ListaView::adicionarColuna(const QString &titulo, int larguraTwips, Qt::Alignment alinhamento, const QString &tag)
{
    return adicionarColuna(ColunaLista{titulo, larguraTwips, alinhamento, tag});
}

void ListaView::definirColunas(const QList<ColunaLista> &colunas)
{
    // Widths and hidden state belong to the header's sections, not to the model, so they are
    // applied again once the reset has announced the new set.
    m_modelo->definirColunas(colunas);
    for (int c = 0; c < colunas.size(); ++c)
        aplicarColuna(c);
}

void ListaView::limparColunas()
{
    m_modelo->limpar();
    m_modelo->definirColunas({});
    // The marked and the self-sorting column are remembered by number. Left set, they would refer
    // to whatever column takes that number next, and later fills would sort by it.
    m_colunaMarcada = -1;
    m_colunaPropria = -1;
}

int ListaView::numColunas() const
{
    return int(m_modelo->colunas().size());
}

ColunaLista ListaView::coluna(int c) const
{
    if (c < 0 || c >= numColunas())
        return {};
    ColunaLista col = m_modelo->colunas()[c];
    // The stored width is replaced by the one on screen, since dragging a section changes the
    // header and not the model.
    col.larguraTwips = larguraColunaTwips(c);
    return col;
}

QList<ColunaLista> ListaView::colunas() const
{
    QList<ColunaLista> r;
    for (int c = 0; c < numColunas(); ++c)
        r.append(coluna(c));
    return r;
}

QString ListaView::tituloColuna(int c) const
{
    return c >= 0 && c < numColunas() ? m_modelo->colunas()[c].titulo : QString();
}

void ListaView::definirTituloColuna(int c, const QString &titulo)
{
    if (c < 0 || c >= numColunas())
        return;
    ColunaLista col = m_modelo->colunas()[c];
    col.titulo = titulo;
    m_modelo->alterarColuna(c, col);
}

int ListaView::larguraColunaTwips(int c) const
{
    if (c < 0 || c >= numColunas() || header()->isSectionHidden(c))
        return 0;
    const int px = header()->sectionSize(c);
    const int guardada = m_modelo->colunas()[c].larguraTwips;
    // Keep the written twips while the user has not resized the column (pixels lose precision).
    return twipsParaPixels(guardada) == px ? guardada : pixelsParaTwips(px);
}

void ListaView::definirLarguraColunaTwips(int c, int twips)
{
    if (c < 0 || c >= numColunas())
        return;
    ColunaLista col = m_modelo->colunas()[c];
    // A negative width is stored as 0, and aplicarColuna then hides the column.
    col.larguraTwips = std::max(0, twips);
    m_modelo->alterarColuna(c, col);
    aplicarColuna(c);
}

bool ListaView::colunaOculta(int c) const
{
    // A section can be shown and yet be zero pixels wide, by dragging or by a stored width of 1 to
    // 7 twips, which rounds to 0. That counts as hidden too.
    return c >= 0 && c < numColunas() && (header()->isSectionHidden(c) || header()->sectionSize(c) == 0);
}

Qt::Alignment ListaView::alinhamentoColuna(int c) const
{
    return c >= 0 && c < numColunas() ? m_modelo->colunas()[c].alinhamento : Qt::Alignment(Qt::AlignLeft);
}

QString ListaView::tagColuna(int c) const
{
    return c >= 0 && c < numColunas() ? m_modelo->colunas()[c].tag : QString();
}

void ListaView::definirTagColuna(int c, const QString &tag)
{
    if (c < 0 || c >= numColunas())
        return;
    ColunaLista col = m_modelo->colunas()[c];
    col.tag = tag;
    m_modelo->alterarColuna(c, col);
}

int ListaView::posicaoColuna(int c) const
{
    return header()->visualIndex(c);
}

void ListaView::definirPosicaoColuna(int c, int posicao)
{
    // `c` is the column's number in the model and `de` its place on screen, -1 for an unknown
    // column. The move changes just the place, so column numbers held elsewhere stay right.
    const int de = header()->visualIndex(c);
    if (de < 0 || posicao < 0 || posicao >= numColunas())
        return;
    header()->moveSection(de, posicao);
}

std::vector<std::vector<int>> ListaView::linhasMaisLongas(int fim) const
{
    // A long list is measured on its longest texts of each column, wherever they are: the widest
    // text is among the longest, and the few measured cost the same for any number of rows.
    const int n = numLinhas();
    std::vector<std::vector<int>> linhas(size_t(fim + 1));
    // Up to 256 rows (4 times 64) every row is listed for every column, and no lengths are
    // compared.
    if (n <= 4 * MedidasPorColuna) {
        for (auto &l : linhas) {
            l.resize(size_t(n));
            std::iota(l.begin(), l.end(), 0);
        }
        return linhas;
    }
    using Medida = std::pair<qsizetype, int>;  // (length, row)
    // The comparison is inverted on purpose: the standard heap functions then keep the shortest of
    // the kept texts at the front, which is the one to drop when a longer one turns up.
    const auto maisCurto = [](const Medida &a, const Medida &b) { return a.first > b.first; };
    std::vector<std::vector<Medida>> maiores(size_t(fim + 1));
    const auto considerar = [&](std::vector<Medida> &m, qsizetype tamanho, int r) {
        // With 64 texts kept, one no longer than the shortest of them is turned away at once, so
        // on a tie the earlier row stays. Otherwise the heap grows to 65 for a moment and gives up
        // its shortest.
        if (qsizetype(m.size()) == MedidasPorColuna && tamanho <= m.front().first)
            return;
        m.emplace_back(tamanho, r);
        std::push_heap(m.begin(), m.end(), maisCurto);
        if (qsizetype(m.size()) > MedidasPorColuna) {
            std::pop_heap(m.begin(), m.end(), maisCurto);
            m.pop_back();
        }
    };
    // Row by row: the cells of a row lie together in memory.
    std::vector<qsizetype> tamanhos(size_t(fim + 1));
    for (int r = 0; r < n; ++r) {
        m_modelo->tamanhosTextos(r, fim + 1, tamanhos.data());
        for (int c = 0; c <= fim; ++c)
            considerar(maiores[size_t(c)], tamanhos[size_t(c)], r);
    }
    // The rows come out in heap order, neither by number nor by length, which is enough for taking
    // a maximum.
    for (int c = 0; c <= fim; ++c)
        for (const auto &[tamanho, r] : maiores[size_t(c)])
            linhas[size_t(c)].push_back(r);
    return linhas;
}

std::vector<int> ListaView::largurasConteudo(int fim)
{
    std::vector<int> px(size_t(fim + 1), 0);
    // Qt measures the rows around the visible ones, after laying out every row; a long list is
    // measured on its longest texts instead.
    if (numLinhas() <= 4 * MedidasPorColuna) {
        for (int c = 0; c <= fim; ++c)
            px[size_t(c)] = sizeHintForColumn(c);
        return px;
    }
    const std::vector<std::vector<int>> linhas = linhasMaisLongas(fim);
    QStyleOptionViewItem opcao;
    // Fills in the view's font and other settings, so the delegate measures a text as it would
    // when painting it.
    initViewItemOption(&opcao);
    for (int c = 0; c <= fim; ++c)
        for (int r : linhas[size_t(c)]) {
            const QModelIndex i = m_modelo->index(r, c);
            px[size_t(c)] = std::max(px[size_t(c)], itemDelegateForIndex(i)->sizeHint(opcao, i).width());
        }
    return px;
}

void ListaView::ajustarColunas(int ultima)
{
    // A negative `ultima` means all columns, and one past the end is cut to the last. With no
    // columns `fim` is -1 and there is nothing to size.
    const int fim = ultima < 0 ? numColunas() - 1 : std::min(ultima, numColunas() - 1);
    if (fim < 0)
        return;
    const std::vector<int> conteudo = largurasConteudo(fim);
    setUpdatesEnabled(false);
    for (int c = 0; c <= fim; ++c) {
        // Hidden columns are left alone, as resizing one here would also write a width above 0
        // over the 0 that keeps it hidden.
        if (header()->isSectionHidden(c))
            continue;
        const int px = std::max(conteudo[size_t(c)], header()->sectionSizeHint(c));
        header()->resizeSection(c, px);
        ColunaLista col = m_modelo->colunas()[c];
        // The fitted width is stored as well, and it converts back exactly: 100 pixels give 1500
        // twips, which give 100 pixels again. Otherwise a later aplicarColuna would bring back the
        // old width.
        col.larguraTwips = pixelsParaTwips(px);
        m_modelo->alterarColuna(c, col);
    }
    setUpdatesEnabled(true);
}

void ListaView::preencher(std::vector<LinhaLista> linhas)
{
    // A list that keeps its own order is sorted before the model sees the rows, so the view gets
    // one reset and no layout change after it.
    if (m_colunaPropria >= 0 && linhas.size() > 1)
        aplicarOrdem(linhas, ordemDasLinhas(linhas, m_colunaPropria, m_direcaoPropria, TipoOrdem::Texto));
    m_modelo->substituir(std::move(linhas));
}

void ListaView::preencher(std::unique_ptr<FonteLinhas> fonte)
{
    m_modelo->substituir(std::move(fonte));
    // Sorting a source goes through the model, which makes it plain rows. A list that keeps its
    // own order therefore holds a source compactly only when it has fewer than two rows.
    if (m_colunaPropria >= 0 && m_modelo->numLinhas() > 1)
        m_modelo->ordenar(m_colunaPropria, m_direcaoPropria, TipoOrdem::Texto);
}

int ListaView::adicionarLinha(LinhaLista linha)
{
    if (m_colunaPropria < 0)
        return m_modelo->adicionar(std::move(linha));
    // Kept in order: the row goes after the last row that does not come after it.
    const auto &ls = m_modelo->linhas();
    const QString texto = linha.texto(m_colunaPropria);
    const bool desc = m_direcaoPropria == Qt::DescendingOrder;
    // The binary search relies on the rows already standing in this list's own order. Among "Ana",
    // "Bruno", "Carla" a second "Bruno" goes to position 2, after its equal, just as the stable
    // sort would leave it. For descending the sign of the comparison is turned.
    const auto pos = std::upper_bound(ls.begin(), ls.end(), texto, [&](const QString &t, const LinhaLista &l) {
        const int c = colador().compare(t, l.texto(m_colunaPropria));
        return desc ? c > 0 : c < 0;
    });
    return m_modelo->inserir(int(pos - ls.begin()), std::move(linha));
}

void ListaView::adicionarLinha(const QStringList &textos, const QString &chave)
{
    adicionarLinha(LinhaLista{textos, chave, {}});
}

void ListaView::removerLinha(int linha)
{
    m_modelo->remover(linha);
}

void ListaView::limpar()
{
    m_modelo->limpar();
}

int ListaView::numLinhas() const
{
    return m_modelo->numLinhas();
}

const LinhaLista &ListaView::linha(int r) const
{
    // A row out of range throws std::out_of_range. The reference lasts only until the rows next
    // change.
    return m_modelo->linhas().at(size_t(r));
}

const std::vector<LinhaLista> &ListaView::linhas() const
{
    return m_modelo->linhas();
}

QString ListaView::texto(int linha, int coluna) const
{
    return m_modelo->texto(linha, coluna);
}

int ListaView::linhaPorChave(const QString &chave) const
{
    // Looks through the rows one by one and returns the first match when a key repeats. Asking the
    // model for single keys leaves a compact source as it is.
    const int n = m_modelo->numLinhas();
    for (int i = 0; i < n; ++i)
        if (m_modelo->chave(i) == chave)
            return i;
    return -1;
}

int ListaView::linhaSelecionada() const
{
    // One row at a time: any selected cell names it.
    const QModelIndexList sel = selectionModel()->selectedIndexes();
    return sel.isEmpty() ? -1 : sel.first().row();
}

QString ListaView::chaveSelecionada() const
{
    const int r = linhaSelecionada();
    return r >= 0 ? m_modelo->chave(r) : QString();
}

void ListaView::selecionarLinha(int linha)
{
    if (linha < 0 || linha >= numLinhas()) {
        // Only the selection is cleared; the current index stays, so keyboard movement goes on
        // from the same row.
        selectionModel()->clearSelection();
        return;
    }
    const QModelIndex i = m_modelo->index(linha, 0);
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(i);
}

void ListaView::ordenar(int coluna, Qt::SortOrder direcao, TipoOrdem tipo)
{
    m_modelo->ordenar(coluna, direcao, tipo);
}

void ListaView::manterOrdenada(int coluna, Qt::SortOrder direcao)
{
    // The column must exist when this is called; a number past the last column switches the order
    // off, as a negative one does. The setting is stored even for an empty list, and the next fill
    // follows it.
    m_colunaPropria = coluna < numColunas() ? coluna : -1;
    m_direcaoPropria = direcao;
    if (m_colunaPropria >= 0)
        m_modelo->ordenar(m_colunaPropria, direcao, TipoOrdem::Texto);
}

void ListaView::definirImagensCabecalho(const QList<QIcon> &imagens)
{
    m_modelo->definirImagens(imagens);
}

void ListaView::definirImagemCabecalho(int coluna, int imagem)
{
    m_modelo->definirImagemColuna(coluna, imagem);
}

int ListaView::imagemCabecalho(int coluna) const
{
    return coluna >= 0 && coluna < numColunas() ? m_modelo->colunas()[coluna].imagem : 0;
}

void ListaView::marcarCabecalho(int coluna, Qt::SortOrder direcao)
{
    // Draws the arrow and remembers the column, but moves no rows; sorting is a separate call.
    m_colunaMarcada = coluna;
    if (coluna < 0) {
        header()->setSortIndicatorShown(false);
        return;
    }
    header()->setSortIndicator(coluna, direcao);
    header()->setSortIndicatorShown(true);
}

void ListaView::definirListras(const QColor &cor1, const QColor &cor2)
{
    if (m_listras && m_cor1 == cor1 && m_cor2 == cor2)
        return;  // already painted so: a repaint of a long list would only cost
    m_listras = true;
    m_cor1 = cor1;
    m_cor2 = cor2;
    viewport()->update();
}

void ListaView::removerListras()
{
    m_listras = false;
    viewport()->update();
}

void ListaView::definirCorTexto(const QColor &cor)
{
    // Works on a copy of the palette so that its other colours stay as they are. Rows with a valid
    // colour of their own still override this one.
    QPalette p = palette();
    p.setColor(QPalette::Text, cor);
    setPalette(p);
}

void ListaView::paintEvent(QPaintEvent *evento)
{
    if (m_listras) {
        // Bands of one row each, in the two colours, over the whole viewport: they follow the rows
        // while there are rows and go on below the last one.
        QPainter p(viewport());
        int altura = 0;
        int y = 0;
        int linha = 0;
        if (numLinhas() > 0) {
            // The row at the top edge sets the start and the colour of the first band. If no cell
            // lies there, the first row is used and the bands are worked out from its place.
            const QModelIndex topo = indexAt(QPoint(1, 1));
            const QModelIndex primeira = topo.isValid() ? topo : m_modelo->index(0, 0);
            const QRect r = visualRect(primeira);
            altura = r.height();
            y = r.top();
            linha = primeira.row();
        }
        if (altura <= 0)
            altura = std::max(1, fontMetrics().height() + 4);
        // If the starting row lies below the top edge, the bands step back up to cover the gap.
        // `linha` may go below zero here, and the colours still alternate, since -1 % 2 is -1 and
        // -2 % 2 is 0.
        while (y > 0) {
            y -= altura;
            --linha;
        }
        const int largura = viewport()->width();
        // With rows 20 pixels high and row 7 starting at -5, the first band is row 7 in m_cor2 and
        // the next starts at 15 in m_cor1. Taking the colour from the row number makes it move
        // with its row when scrolling.
        for (; y < viewport()->height(); y += altura, ++linha)
            p.fillRect(0, y, largura, altura, (linha % 2 == 0) ? m_cor1 : m_cor2);
    }
    QTreeView::paintEvent(evento);
}

void ListaView::mousePressEvent(QMouseEvent *evento)
{
    // The right button changes the selection only on release, and only over a row: a click
    // below the last row keeps the selected row for the pop-up menu to act on.
    if (evento->button() == Qt::RightButton) {
        evento->accept();
        return;
    }
    QTreeView::mousePressEvent(evento);
}

void ListaView::mouseReleaseEvent(QMouseEvent *evento)
{
    QTreeView::mouseReleaseEvent(evento);
    if (evento->button() == Qt::RightButton) {
        const QModelIndex i = indexAt(evento->position().toPoint());
        const int r = i.isValid() ? i.row() : -1;
        // The selection is made before the signal goes out, so a handler that asks for the
        // selected row or key gets the row under the pointer. Below the last row the signal
        // carries -1 and the selection stays.
        if (r >= 0)
            selecionarLinha(r);
        emit botaoDireitoSolto(r, evento->globalPosition().toPoint());
    }
}

void ListaView::mouseDoubleClickEvent(QMouseEvent *evento)
{
    // The base class handles the click first, so the selection is up to date when duploClique is
    // emitted.
    QTreeView::mouseDoubleClickEvent(evento);
    if (evento->button() == Qt::LeftButton) {
        const QModelIndex i = indexAt(evento->position().toPoint());
        emit duploClique(i.isValid() ? i.row() : -1);
    }
}

} // namespace finvora
