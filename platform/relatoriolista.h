#pragma once
#include <QColor>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <functional>
#include <optional>

#include "platform/impressora.h"

class QPainter;
class QPrinter;

namespace finvora {

class Interacao;

/// One element of a report band: a label or a field (a text, or a value asked for by its
/// `campo`), a picture or a rule. Positions and sizes in twips inside the band.
struct CampoRelatorio
{
    enum class Tipo { Texto, Imagem, Linha };

    QString nome;
    Tipo tipo = Tipo::Texto;
    double left = 0;
    double top = 0;
    double width = 1035;
    double height = 225;
    /// The text printed (labels, captions, and values once asked for).
    QString caption;
    /// When set, the report asks the value of the field with this text: a column number of
    /// the list, or a formula such as "=Página atual: [Pagina] de [Paginas]".
    QString campo;
    QString fonteNome = QStringLiteral("Arial");
    double fonteTamanho = 8.25;
    bool negrito = false;
    bool italico = false;
    bool sublinhado = false;
    bool riscado = false;
    Qt::Alignment alinhamento = Qt::AlignLeft;
    bool moldura = false;        // a single border round the element
    bool linhaInferior = false;  // a thin rule under it (list cells)
    QColor fundo;                // none when invalid
    QImage imagem;
    /// Whether the element is printed at all.
    bool imprimir = true;
    /// A text wider than the element goes on on further lines, and the element and its band grow
    /// to hold them (list columns are widened to their texts first, so this is the last resort).
    /// A line break in the text always starts a new line.
    bool quebrarLinhas = true;
    QString tag;

    /// The lines a text element prints: the caption's own lines, each wrapped to the width
    /// when `quebrarLinhas`; control characters print as blanks.
    QStringList linhas() const;
    /// Height that the lines of a text element take.
    double alturaLinhas() const;
    /// Twips kept blank at each side of a text.
    static constexpr double Recuo = 30;
};

/// A band of a report: a height and its elements.
struct BandaRelatorio
{
    double altura = 0;
    double largura = 13185;
    /// The band takes the height of its lowest printed element instead of its own.
    bool encolher = false;
    QList<CampoRelatorio> campos;

    /// The element of that name, or null.
    CampoRelatorio *campo(const QString &nome);
    const CampoRelatorio *campo(const QString &nome) const;
    /// The height it takes on the page.
    double alturaImpressa() const;
};

/// One page of a laid-out report: its elements in twips from the top-left corner of the paper.
struct PaginaRelatorio
{
    QList<CampoRelatorio> pecas;
};

/// The report engine behind the list printouts: a page header band and a page footer band on
/// every page, a detail band once per record, a summary band after the last record, and the
/// page number with the page count in the footer. The report asks its owner for the values of
/// the fields through events, as the report control it stands in for did; a run lays the whole
/// report out first and draws it afterwards, so "[Paginas]" is the true page count.
/// The program shows the printout in a print preview (the user prints from there); a PDF
/// destination writes the file, and the recorder keeps the texts for tests.
class RelatorioLista
{
public:
    /// Base of the numbers of the errors the report raises (as components number theirs).
    static constexpr long BaseErroObjeto = -2147221504;  // 0x80040000
    enum Erro : long {
        ErroSemImpressora = BaseErroObjeto + 1001,
        ErroSemRegistros = BaseErroObjeto + 1002,
        ErroSemDetalhe = BaseErroObjeto + 1003,
        ErroGrupos = BaseErroObjeto + 1004,
        ErroCursor = BaseErroObjeto + 1005,
        ErroPaginaPequena = BaseErroObjeto + 1006,
        ErroEmAndamento = BaseErroObjeto + 1007,
    };

    /// Page set-up: margins in centimetres, paper and orientation.
    double margemesquerda = 2.35;
    double margemdireita = 2.0;
    double margemsuperior = 2.0;
    double margeminferior = 2.0;
    QPageSize papel{QPageSize::A4};
    QPageLayout::Orientation orientacao = QPageLayout::Portrait;

    QString titulo;
    /// Print preview first (the user prints from there), or straight to the destination.
    bool visualizar = true;

    /// A sheet of labels instead of a list: the detail band is one label (its `largura` and
    /// `altura`), placed across `colunas` columns and then down the rows that fit between the
    /// top and bottom margins; a full sheet is a page. No header, footer or summary is printed,
    /// and a field's text is cut at the label's right edge.
    struct Etiquetas
    {
        bool ativo = false;
        int colunas = 1;
    } etiquetas;
    /// Labels of one column that fit a sheet (0 when not even one fits).
    int linhasPorFolha() const;

    /// Number of records the detail band is printed for.
    int registros = 0;

    BandaRelatorio Cab;      // page header, at the top of every page
    BandaRelatorio Det;      // detail, once per record
    BandaRelatorio Sumario;  // summary, after the last record
    BandaRelatorio Rodape;   // page footer, at the foot of every page

    /// Layout: `false` once at the start of every run, `true` at the start of every further page.
    std::function<void(bool)> aoFormatar;
    /// The value of a field with a `campo`, for the current record.
    std::function<QString(const QString &campo)> aoValorCampo;
    /// The detail band of a record has been laid out; the next one follows.
    std::function<void()> aoProximoRegistro;
    /// An error the report raised (Erro); the run stops and nothing is printed.
    std::function<void(long numero, const QString &descricao)> aoErro;
    /// Asked before the printout is written to a file (PDF) the printer names; false stops it
    /// with nothing written (the callee has told the user why).
    std::function<bool(const QString &arquivo)> aoGravarArquivo;

    /// Paper size in twips (with the orientation).
    double larguraPagina() const;
    double alturaPagina() const;
    static double cmParaTwips(double cm);

    /// Runs the report to the destination. Returns false when it raised an error (no printer,
    /// no records …; reported through aoErro) and throws ErroImpressao when the printer fails.
    bool executar(const DestinoImpressao &destino, Interacao &interacao);

    /// Lays the whole report out (asking every value), with the page numbers filled in.
    QList<PaginaRelatorio> paginar();
    /// Draws laid-out pages on a printer whose page set-up came from configurarImpressora().
    void desenhar(QPrinter &impressora, const QList<PaginaRelatorio> &paginas) const;
    /// Gives a printer this report's paper and orientation, origin at the paper's corner.
    void configurarImpressora(QPrinter &impressora) const;
    /// The texts of laid-out pages, as the recording printer keeps them.
    static DocumentoImpresso gravar(const QList<PaginaRelatorio> &paginas);

private:
    /// A band's elements placed at `topoBanda`, values asked, grown to their lines; adds to
    /// `altura` the height the band takes.
    QList<CampoRelatorio> montar(const BandaRelatorio &banda, double topoBanda, double &altura);
    std::optional<long> verificar(const DestinoImpressao &destino) const;
    QList<PaginaRelatorio> paginarEtiquetas();
    void levantar(long numero) const;
    static void desenharPeca(QPainter &pintor, const CampoRelatorio &peca);
};

} // namespace finvora
