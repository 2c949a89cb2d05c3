#pragma once
#include <QFont>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class QPainter;
class QPrinter;
class QRectF;

namespace finvora {

class Interacao;

/// A printing failure (no printer, printer off-line, a page that could not be started); the
/// printing window that started the printout reports it.
class ErroImpressao : public std::runtime_error
{
public:
    explicit ErroImpressao(const QString &descricao, int numero = 482)
        : std::runtime_error(descricao.toStdString()), m_numero(numero)
    {
    }
    int numero() const { return m_numero; }
    QString descricao() const { return QString::fromStdString(what()); }

private:
    int m_numero;
};

/// One thing a printout did, as the recording printer keeps it for tests.
struct OperacaoImpressa
{
    enum class Tipo { Texto, NovaPagina, FimDocumento, Figura };
    Tipo tipo = Tipo::Texto;
    QString texto;
    // Twips from the top-left of the printable area (line by line printouts) or of the paper
    // (list reports); y is the top of the text.
    double x = 0;
    double y = 0;
    QString fonte;
    double tamanho = 0;  // points
    bool negrito = false;
    int pagina = 1;
    // A picture: its size in twips (its position is x, y). A text: the room it is drawn in, from
    // x to the right and from y down; its text must fit there to print whole.
    double largura = 0;
    double altura = 0;
    bool italico = false;
};
using DocumentoImpresso = QList<OperacaoImpressa>;

/// The printer object of the printouts drawn line by line: a current position and sizes in
/// twips (1440 per inch), a current font, texts printed at print columns, pages. Like the
/// printer it stands in for, a line that would pass the printable height goes to a new page.
class Impressora
{
public:
    static constexpr double TwipsPorPolegada = 1440;
    static constexpr double TwipsPorPonto = 20;

    virtual ~Impressora();
    Impressora(const Impressora &) = delete;
    Impressora &operator=(const Impressora &) = delete;

    double CurrentX() const { return m_x; }
    void setCurrentX(double twips) { m_x = twips; }
    double CurrentY() const { return m_y; }
    void setCurrentY(double twips) { m_y = twips; }

    QString FontName() const { return m_fonteNome; }
    void setFontName(const QString &nome) { m_fonteNome = nome; }
    double FontSize() const { return m_fonteTamanho; }
    void setFontSize(double pontos) { m_fonteTamanho = pontos; }
    bool FontBold() const { return m_negrito; }
    void setFontBold(bool negrito) { m_negrito = negrito; }

    /// The printable area in twips.
    double ScaleWidth() const { return m_largura; }
    double ScaleHeight() const { return m_altura; }
    /// The page being printed, from 1.
    int Page() const { return m_pagina; }

    /// Width and height of a text in the current font, in twips.
    double TextWidth(const QString &texto) const;
    double TextHeight(const QString &texto = QStringLiteral("Ag")) const;
    /// Width of one print column: the average character width of the current font.
    double LarguraColuna() const;
    /// Where print column `coluna` starts: columns 0 and 1 are the start of the line.
    double PosicaoColuna(int coluna) const;

    /// Prints at the current position; with `fimDeLinha` the position goes to the start of the
    /// next line, otherwise it stays right after the text.
    void Print(const QString &texto = {}, bool fimDeLinha = true);
    /// Prints at a print column; a column before the current position goes to the next line.
    void PrintColuna(int coluna, const QString &texto, bool fimDeLinha = true);
    void NewPage();
    /// Paints a picture with its top-left corner at (x, y), `largura` × `altura` twips:
    /// `desenhar` paints it into the rectangle it is given. The text position does not move.
    using DesenhoFigura = std::function<void(QPainter &, const QRectF &)>;
    void PaintPicture(const DesenhoFigura &desenhar, double x, double y, double largura, double altura);
    /// Ends the document and sends it on. Nothing printed, nothing sent.
    void EndDoc();

    /// The current font, sized in twips (the unit every position here is in).
    QFont fonteAtual() const;
    /// Where the rule that ends a text starts (a run of ten or more of one of "-_=*."); the
    /// text's length when it ends in none. The page's edge may cut a rule, never a text.
    static qsizetype inicioRegua(const QString &texto);
    /// The text as printed: control characters, line breaks included, as blanks.
    static QString textoImprimivel(const QString &texto);
    static QFont fonteEmTwips(const QString &nome, double pontos, bool negrito, bool italico = false);

protected:
    Impressora(double larguraTwips, double alturaTwips);
    void definirArea(double larguraTwips, double alturaTwips);

    virtual void desenharTexto(double x, double y, const QString &texto, const QFont &fonte) = 0;
    virtual void desenharFigura(const DesenhoFigura &desenhar, double x, double y, double largura, double altura) = 0;
    virtual void iniciarNovaPagina() = 0;
    virtual void terminar(bool algoImpresso) = 0;

private:
    void quebrarSeNaoCouber(double alturaLinha);

    double m_x = 0, m_y = 0;
    double m_largura, m_altura;
    QString m_fonteNome = QStringLiteral("Arial");
    double m_fonteTamanho = 10;
    bool m_negrito = false;
    int m_pagina = 1;
    bool m_algoImpresso = false;
    bool m_terminado = false;
};

/// The printer object over a QPrinter (the default printer or a PDF file).
class ImpressoraQt final : public Impressora
{
public:
    /// Throws ErroImpressao when the printer cannot be opened.
    explicit ImpressoraQt(std::unique_ptr<QPrinter> impressora);
    ~ImpressoraQt() override;
    QPrinter &qprinter() { return *m_impressora; }

protected:
    void desenharTexto(double x, double y, const QString &texto, const QFont &fonte) override;
    void desenharFigura(const DesenhoFigura &desenhar, double x, double y, double largura, double altura) override;
    void iniciarNovaPagina() override;
    void terminar(bool algoImpresso) override;

private:
    void comecar();
    std::unique_ptr<QPrinter> m_impressora;
    std::unique_ptr<QPainter> m_pintor;
};

/// The printer object when the system has no printer: keeps the document and shows it in the
/// print preview when it ends (the preview prints it or saves it as PDF).
class ImpressoraVisualizada final : public Impressora
{
public:
    ImpressoraVisualizada(std::unique_ptr<QPrinter> impressora, Interacao &interacao);
    ~ImpressoraVisualizada() override;

protected:
    void desenharTexto(double x, double y, const QString &texto, const QFont &fonte) override;
    void desenharFigura(const DesenhoFigura &desenhar, double x, double y, double largura, double altura) override;
    void iniciarNovaPagina() override;
    void terminar(bool algoImpresso) override;

private:
    struct Passo
    {
        enum class Tipo { Texto, Figura, NovaPagina } tipo = Tipo::Texto;
        double x = 0, y = 0, largura = 0, altura = 0;
        QString texto;
        QFont fonte;
        DesenhoFigura figura;
    };
    void reproduzir(QPrinter &impressora) const;
    std::unique_ptr<QPrinter> m_impressora;
    Interacao &m_interacao;
    QList<Passo> m_passos;
};

/// The printer object of tests: keeps every operation, with positions, fonts and page breaks.
class ImpressoraGravada final : public Impressora
{
public:
    /// A4 less a quarter of an inch all round, as a common printer reports it.
    static constexpr double LarguraPadrao = 11186;
    static constexpr double AlturaPadrao = 16118;

    explicit ImpressoraGravada(double larguraTwips = LarguraPadrao, double alturaTwips = AlturaPadrao);
    const DocumentoImpresso &operacoes() const { return m_operacoes; }
    /// Only the printed texts.
    DocumentoImpresso textos() const;
    /// Called with the whole document when it ends.
    std::function<void(const DocumentoImpresso &)> aoTerminar;

protected:
    void desenharTexto(double x, double y, const QString &texto, const QFont &fonte) override;
    void desenharFigura(const DesenhoFigura &desenhar, double x, double y, double largura, double altura) override;
    void iniciarNovaPagina() override;
    void terminar(bool algoImpresso) override;

private:
    DocumentoImpresso m_operacoes;
};

/// Where the program's printouts go: the default printer (the program), a PDF file, or a
/// recorder (tests). Copies share one destination, so a test can hand it to the context and
/// read the recorded documents afterwards.
class DestinoImpressao
{
public:
    enum class Tipo { Impressora, Pdf, Gravador };

    DestinoImpressao();  // the system's default printer
    static DestinoImpressao pdf(const QString &arquivo);
    static DestinoImpressao gravador(double larguraTwips = ImpressoraGravada::LarguraPadrao,
                                     double alturaTwips = ImpressoraGravada::AlturaPadrao);

    Tipo tipo() const;
    QString arquivoPdf() const;

    /// Whether a printout can be made at all: always (with no system printer the printouts go to
    /// the print preview, which saves them as PDF), unless a test says otherwise.
    bool haImpressora() const;
    void simularImpressora(std::optional<bool> existe);
    /// Whether the system has a printer (the real destination prints straight on it).
    static bool impressoraDoSistema();

    /// A new printer object for one printout; throws ErroImpressao when nothing can be printed.
    /// With no system printer the document goes, when it ends, to the print preview of
    /// `visualizacao`, where the user prints it or saves it as PDF.
    std::unique_ptr<Impressora> abrir(Interacao *visualizacao = nullptr) const;
    /// A QPrinter for this destination (the default printer, a PDF printer for the preview when
    /// the system has none, or the PDF file); null for the recorder and when nothing can print.
    std::unique_ptr<QPrinter> criarQPrinter() const;

    /// Recorder only: what the recorded printouts printed, oldest first (the recorder's own
    /// list, so that a loop over one of its documents reads a live list, not a freed copy).
    const QList<DocumentoImpresso> &documentos() const;
    void registrar(const DocumentoImpresso &documento) const;
    /// Printable size of the recorder, in twips.
    double larguraGravador() const;
    double alturaGravador() const;

private:
    struct Estado;
    std::shared_ptr<Estado> m_estado;
};

} // namespace finvora
