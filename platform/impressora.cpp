/*
 * Lays out printouts line by line in twips and hands each text, picture and page break to a back
 * end that paints, replays or records it. The base class owns the position, the font, the wrapping
 * and the page breaks, so the back ends work from finished coordinates. One paints straight on a
 * QPrinter, one keeps steps and replays them for the print preview, one records operations in a
 * list. DestinoImpressao picks the back end to open, and its copies share one state. EndDoc is
 * what completes a printout; the destructors do not do it.
 */
#include "platform/impressora.h"

#include <QFontMetricsF>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/interacao.h"

namespace finvora {

// ---------------------------------------------------------------------------------------------
// Impressora

Impressora::Impressora(double larguraTwips, double alturaTwips) : m_largura(larguraTwips), m_altura(alturaTwips) {}

Impressora::~Impressora() = default;

// The back ends over a QPrinter build the base with a 0 × 0 area and call this once the page
// layout is known; wrapping and page breaks both measure against it.
void Impressora::definirArea(double larguraTwips, double alturaTwips)
{
    m_largura = larguraTwips;
    m_altura = alturaTwips;
}

// A size of 10 points becomes 200 pixels. The size is rounded to a whole twip and kept at 1 or
// more, because Qt refuses a pixel size of zero.
QFont Impressora::fonteEmTwips(const QString &nome, double pontos, bool negrito, bool italico)
{
    QFont f(nome);
    // One pixel of this font is one twip, so every measure comes out in twips whatever the device.
    f.setPixelSize(qMax(1, qRound(pontos * TwipsPorPonto)));
    f.setBold(negrito);
    f.setItalic(italico);
    // Hinting would fit glyphs to a pixel grid, and the measured widths would no longer scale
    // evenly to the device's resolution.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Built anew from the current name, size and weight, so a setter takes effect at the next measure
// or print; italic stays off.
QFont Impressora::fonteAtual() const
{
    return fonteEmTwips(m_fonteNome, m_fonteTamanho, m_negrito);
}

double Impressora::TextWidth(const QString &texto) const
{
    return QFontMetricsF(fonteAtual()).horizontalAdvance(texto);
}

// The text is ignored: the height is the font's ascent plus descent, so lines in one font are
// equally tall whatever they hold.
double Impressora::TextHeight(const QString &) const
{
    return QFontMetricsF(fonteAtual()).height();
}

double Impressora::LarguraColuna() const
{
    // The average character width as printers have always measured it: lowercase letters and
    // the space weighted by their frequency in text. Fonts' own figures differ between Arial
    // and its metric-compatible stand-ins; this one does not.
    static constexpr std::pair<char, int> pesos[] = {
        {'a', 64}, {'b', 14}, {'c', 27}, {'d', 35}, {'e', 100}, {'f', 20}, {'g', 14}, {'h', 42}, {'i', 63},
        {'j', 3},  {'k', 6},  {'l', 35}, {'m', 20}, {'n', 56},  {'o', 56}, {'p', 17}, {'q', 4},  {'r', 49},
        {'s', 56}, {'t', 71}, {'u', 31}, {'v', 10}, {'w', 18},  {'x', 3},  {'y', 18}, {'z', 2},  {' ', 166}};
    const QFontMetricsF m(fonteAtual());
    double soma = 0;
    for (const auto &[c, peso] : pesos)
        soma += m.horizontalAdvance(QChar::fromLatin1(c)) * peso;
    // The weights add up to 1000, so dividing by 1000 gives a mean: if each character were 100
    // twips wide, the result would be 100.
    return soma / 1000;
}

// With columns 100 twips wide, column 11 starts at 1000. Zero and negative columns are raised to 1
// and give 0.
double Impressora::PosicaoColuna(int coluna) const
{
    return (qMax(coluna, 1) - 1) * LarguraColuna();
}

// On a page 16118 twips high, a line of 230 still fits at 15888, where it ends exactly on the
// limit, and goes to a new page from 15889 on.
void Impressora::quebrarSeNaoCouber(double alturaLinha)
{
    // A line taller than the whole page would break forever; it prints where it is.
    if (m_y > 0 && m_y + alturaLinha > m_altura)
        NewPage();
}

namespace {

bool ehCaractereRegua(QChar c)
{
    return c == u'-' || c == u'_' || c == u'=' || c == u'*' || c == u'.';
}

} // namespace

// "Total: " followed by ten dashes gives 7, where the dashes start; with nine dashes it gives 16,
// the whole length. An empty text gives 0, and the i > 0 test keeps back() from being called on
// it.
qsizetype Impressora::inicioRegua(const QString &texto)
{
    // A rule is a run of at least ten of one rule character at the end of the text.
    qsizetype i = texto.size();
    while (i > 0 && ehCaractereRegua(texto[i - 1]) && texto[i - 1] == texto.back())
        --i;
    return texto.size() - i >= 10 ? i : texto.size();
}

QString Impressora::textoImprimivel(const QString &texto)
{
    // A line break or another control character inside a value prints as a blank: the printer
    // would run the lines together.
    QString t = texto;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        // Of a CR LF pair only the LF stays, which the next test turns into a blank, so the pair
        // prints as one blank and not two. The character is read again there because the removal
        // moved it to position i.
        if (c == u'\r' && i + 1 < t.size() && t[i + 1] == u'\n')
            t.remove(i, 1);
        if (t[i].unicode() < 0x20 || t[i].unicode() == 0x7F)
            t[i] = QLatin1Char(' ');
    }
    return t;
}

// Draws as many wrapped pieces as needed, then the remainder, which alone decides where the
// position ends. The page check is repeated after each step down, so a long text can run over
// several pages.
void Impressora::Print(const QString &texto, bool fimDeLinha)
{
    const double altura = TextHeight();
    quebrarSeNaoCouber(altura);
    // Reopens the document after an EndDoc, even for an empty text, so that the next EndDoc calls
    // terminar again.
    m_terminado = false;
    QString resto = textoImprimivel(texto);
    // A text that would pass the right edge goes on on the next lines, from the same position,
    // broken after a blank where it can be; only a trailing rule is left for the edge to cut.
    const QFontMetricsF m(fonteAtual());
    bool linhaNova = false;  // a piece was just printed and the position went to the next line
    // The trailing rule is left out of the measure, so a text that fits without its rule leaves
    // the loop and is drawn with the rule running past the edge.
    while (!resto.isEmpty() && m_x + m.horizontalAdvance(resto.left(inicioRegua(resto))) > m_largura) {
        const double util = m_largura - m_x;
        // n ends as the number of leading characters that fit in the room left. It stays 0 when
        // the position is already at or past the right edge.
        qsizetype n = 0;
        while (n < resto.size() && m.horizontalAdvance(resto.left(n + 1)) <= util)
            ++n;
        // A word that does not fit after the current position starts the next line at its
        // start; only a word longer than a whole line is broken.
        qsizetype inicio = 0;
        while (inicio < resto.size() && resto[inicio] == QLatin1Char(' '))
            ++inicio;
        // End of the first word, counted with the blanks before it; without a later blank the word
        // runs to the end of the text.
        qsizetype palavra = resto.indexOf(QLatin1Char(' '), inicio);
        if (palavra < 0)
            palavra = resto.size();
        // With 100 twips left and a first word 300 wide, nothing is drawn here: the position goes
        // to the line's start and the text is measured again. As m_x is then 0, this branch cannot
        // repeat without end.
        if (n < palavra && m_x > 0) {
            m_x = 0;
            // After a printed piece the position is already one line down; moving again would
            // leave an empty line.
            if (!linhaNova) {
                m_y += altura;
                quebrarSeNaoCouber(altura);
            }
            linhaNova = true;
            continue;
        }
        if (n == 0)
            n = 1;  // not even one character fits the page: it prints all the same
        // The character just after the fitting part is searched too, so a word that ends exactly
        // at the edge stays whole. For "abc def" both n = 3 and n = 5 give a blank at 3, and "abc"
        // is printed. A blank at 0 does not count, since the piece would be empty.
        const qsizetype branco = n < resto.size() ? resto.left(n + 1).lastIndexOf(QLatin1Char(' ')) : -1;
        if (branco > 0)
            n = branco;
        const QString parte = resto.left(n);
        // A piece of blanks alone is not drawn and does not count as printed, but it still takes
        // up its line.
        if (!parte.trimmed().isEmpty()) {
            desenharTexto(m_x, m_y, parte, fonteAtual());
            m_algoImpresso = true;
        }
        resto = resto.mid(n);
        // The blanks at the break are dropped, so the next line starts with its word.
        while (resto.startsWith(QLatin1Char(' ')))
            resto.remove(0, 1);
        m_y += altura;
        quebrarSeNaoCouber(altura);
        linhaNova = true;
    }
    if (!resto.isEmpty()) {
        desenharTexto(m_x, m_y, resto, fonteAtual());
        m_algoImpresso = true;
    }
    if (fimDeLinha) {
        m_x = 0;
        // No page check here: the position may pass the bottom, and the next Print breaks the
        // page. A last line at the foot of a page thus adds no empty page after it.
        m_y += altura;
    } else {
        // Only the last piece counts, as the earlier ones are on the lines above.
        m_x += TextWidth(resto);
    }
}

void Impressora::PrintColuna(int coluna, const QString &texto, bool fimDeLinha)
{
    const double x = PosicaoColuna(coluna);
    // A column that starts exactly at the current position stays on the line. If a text ended at
    // 1200, a column at 1000 goes one line down, and one at 1200 does not.
    if (x < m_x)
        m_y += TextHeight();
    m_x = x;
    Print(texto, fimDeLinha);
}

void Impressora::NewPage()
{
    m_terminado = false;
    // Called before the counter moves: a failure that throws leaves page and position as they
    // were, and the recorder stamps the break with the number of the page being left.
    iniciarNovaPagina();
    ++m_pagina;
    m_x = 0;
    m_y = 0;
    // A page break alone makes the document count as printed, so EndDoc sends it.
    m_algoImpresso = true;
}

// Drawn exactly where asked, with no check against the page's edges and no page break; the caller
// has to make room for it.
void Impressora::PaintPicture(const DesenhoFigura &desenhar, double x, double y, double largura, double altura)
{
    m_terminado = false;
    desenharFigura(desenhar, x, y, largura, altura);
    m_algoImpresso = true;
}

// A second call in a row skips terminar. If terminar throws, the resets below do not run and a
// further call tries again. The font is kept for the next document, while page and position start
// over.
void Impressora::EndDoc()
{
    if (!m_terminado)
        terminar(m_algoImpresso);
    m_terminado = true;
    m_algoImpresso = false;
    m_pagina = 1;
    m_x = 0;
    m_y = 0;
}

// ---------------------------------------------------------------------------------------------
// ImpressoraQt

ImpressoraQt::ImpressoraQt(std::unique_ptr<QPrinter> impressora)
    : Impressora(0, 0), m_impressora(std::move(impressora))
{
    if (!m_impressora || !m_impressora->isValid())
        throw ErroImpressao(QStringLiteral("Não há impressora disponível"));
    // The layout gives points and the base works in twips: a printable width of 559 points becomes
    // 11180.
    const QRectF area = m_impressora->pageLayout().paintRect(QPageLayout::Point);
    definirArea(area.width() * TwipsPorPonto, area.height() * TwipsPorPonto);
}

ImpressoraQt::~ImpressoraQt()
{
    // A printout that never reached its end (a failure on the way) is not sent half done.
    if (m_pintor && m_pintor->isActive()) {
        // The abort comes before the end, because ending the painter on a live job would complete
        // it.
        m_impressora->abort();
        m_pintor->end();
    }
}

// Starts the print job at the first drawing or page break, so an object that prints nothing starts
// none. After terminar the painter is inactive, and the next drawing begins a new job.
void ImpressoraQt::comecar()
{
    if (m_pintor && m_pintor->isActive())
        return;
    m_pintor = std::make_unique<QPainter>();
    if (!m_pintor->begin(m_impressora.get()))
        throw ErroImpressao(QStringLiteral("Não foi possível iniciar a impressão"));
    // Lets the back end draw in twips: at 1200 dots per inch the scale is 1200 / 1440, and x =
    // 1440 falls on dot 1200. It is set after begin, which resets the painter's state.
    const double escala = m_impressora->resolution() / TwipsPorPolegada;
    m_pintor->scale(escala, escala);
    m_pintor->setPen(Qt::black);
}

void ImpressoraQt::desenharTexto(double x, double y, const QString &texto, const QFont &fonte)
{
    comecar();
    m_pintor->setFont(fonte);
    // The position is the top of the text, while drawText expects the baseline, which lies one
    // ascent lower.
    m_pintor->drawText(QPointF(x, y + QFontMetricsF(fonte).ascent()), texto);
}

void ImpressoraQt::desenharFigura(const DesenhoFigura &desenhar, double x, double y, double largura, double altura)
{
    comecar();
    // Changes the picture makes to pen, font or scale are undone, so they do not reach the texts
    // after it.
    m_pintor->save();
    desenhar(*m_pintor, QRectF(x, y, largura, altura));
    m_pintor->restore();
}

void ImpressoraQt::iniciarNovaPagina()
{
    // newPage needs a job under way, so a break before any text starts one first.
    comecar();
    if (!m_impressora->newPage())
        throw ErroImpressao(QStringLiteral("Não foi possível iniciar uma nova página"));
}

// The flag is not needed: without a drawing or a page break there is no active painter to end.
void ImpressoraQt::terminar(bool)
{
    if (m_pintor && m_pintor->isActive() && !m_pintor->end())
        throw ErroImpressao(QStringLiteral("Não foi possível concluir a impressão"));
}

// ---------------------------------------------------------------------------------------------
// ImpressoraVisualizada

ImpressoraVisualizada::ImpressoraVisualizada(std::unique_ptr<QPrinter> impressora, Interacao &interacao)
    : Impressora(0, 0), m_impressora(std::move(impressora)), m_interacao(interacao)
{
    if (!m_impressora)
        throw ErroImpressao(QStringLiteral("Não há impressora disponível"));
    const QRectF area = m_impressora->pageLayout().paintRect(QPageLayout::Point);
    definirArea(area.width() * TwipsPorPonto, area.height() * TwipsPorPonto);
}

ImpressoraVisualizada::~ImpressoraVisualizada() = default;

void ImpressoraVisualizada::desenharTexto(double x, double y, const QString &texto, const QFont &fonte)
{
    Passo p;
    p.x = x;
    p.y = y;
    p.texto = texto;
    // The font is kept with the step, as the current font may have changed by the time the steps
    // are replayed.
    p.fonte = fonte;
    m_passos.append(p);
}

void ImpressoraVisualizada::desenharFigura(const DesenhoFigura &desenhar, double x, double y, double largura,
                                           double altura)
{
    Passo p;
    p.tipo = Passo::Tipo::Figura;
    p.x = x;
    p.y = y;
    p.largura = largura;
    p.altura = altura;
    // The picture is painted only at replay, so whatever the function refers to must still exist
    // when EndDoc runs.
    p.figura = desenhar;
    m_passos.append(p);
}

void ImpressoraVisualizada::iniciarNovaPagina()
{
    Passo p;
    p.tipo = Passo::Tipo::NovaPagina;
    m_passos.append(p);
}

// Leaves the steps untouched, so they can be replayed more than once. The scale comes from the
// printer passed in, which may have another resolution than the one that gave the area.
void ImpressoraVisualizada::reproduzir(QPrinter &impressora) const
{
    QPainter pintor;
    if (!pintor.begin(&impressora))
        throw ErroImpressao(QStringLiteral("Não foi possível iniciar a impressão"));
    const double escala = impressora.resolution() / TwipsPorPolegada;
    pintor.scale(escala, escala);
    pintor.setPen(Qt::black);
    for (const Passo &p : m_passos) {
        switch (p.tipo) {
        case Passo::Tipo::Texto:
            pintor.setFont(p.fonte);
            pintor.drawText(QPointF(p.x, p.y + QFontMetricsF(p.fonte).ascent()), p.texto);
            break;
        case Passo::Tipo::Figura:
            pintor.save();
            p.figura(pintor, QRectF(p.x, p.y, p.largura, p.altura));
            pintor.restore();
            break;
        case Passo::Tipo::NovaPagina:
            if (!impressora.newPage()) {
                pintor.end();
                throw ErroImpressao(QStringLiteral("Não foi possível iniciar uma nova página"));
            }
            break;
        }
    }
    if (!pintor.end())
        throw ErroImpressao(QStringLiteral("Não foi possível concluir a impressão"));
}

void ImpressoraVisualizada::terminar(bool algoImpresso)
{
    if (!algoImpresso) {
        m_passos.clear();
        return;
    }
    // Failures while the preview draws are carried out of it, never thrown through Qt's code.
    std::optional<ErroImpressao> falha;
    // The callback uses locals of this function and the kept steps, so it must run before
    // visualizarImpressao returns. If several replays fail, the last failure is the one thrown.
    m_interacao.visualizarImpressao(*m_impressora, [&](QPrinter *p) {
        try {
            reproduzir(*p);
        } catch (const ErroImpressao &e) {
            falha = e;
        }
    });
    // Cleared before the throw, so a failed document does not show up in the next one.
    m_passos.clear();
    if (falha)
        throw *falha;
}

// ---------------------------------------------------------------------------------------------
// ImpressoraGravada

ImpressoraGravada::ImpressoraGravada(double larguraTwips, double alturaTwips) : Impressora(larguraTwips, alturaTwips) {}

DocumentoImpresso ImpressoraGravada::textos() const
{
    DocumentoImpresso t;
    for (const OperacaoImpressa &o : m_operacoes)
        if (o.tipo == OperacaoImpressa::Tipo::Texto)
            t.append(o);
    return t;
}

void ImpressoraGravada::desenharTexto(double x, double y, const QString &texto, const QFont &)
{
    OperacaoImpressa o{OperacaoImpressa::Tipo::Texto, texto, x, y, FontName(), FontSize(), FontBold(), Page()};
    // At x = 1000 on a page 11186 wide, the room recorded is 10186.
    o.largura = ScaleWidth() - x;  // the page's edge
    o.altura = TextHeight();
    m_operacoes.append(o);
}

void ImpressoraGravada::desenharFigura(const DesenhoFigura &desenhar, double x, double y, double largura,
                                       double altura)
{
    // Drawn all the same (on an image of its size in pixels), so a drawing that fails shows here too.
    QImage imagem(qMax(1, int(largura / 15)), qMax(1, int(altura / 15)), QImage::Format_ARGB32);
    imagem.fill(Qt::white);
    {
        QPainter p(&imagem);
        p.scale(1.0 / 15, 1.0 / 15);
        desenhar(p, QRectF(0, 0, largura, altura));
    }
    OperacaoImpressa o{OperacaoImpressa::Tipo::Figura, {}, x, y, FontName(), FontSize(), FontBold(), Page()};
    o.largura = largura;
    o.altura = altura;
    m_operacoes.append(o);
}

void ImpressoraGravada::iniciarNovaPagina()
{
    m_operacoes.append({OperacaoImpressa::Tipo::NovaPagina, {}, 0, 0, FontName(), FontSize(), FontBold(), Page()});
}

// The end mark is added before the callback, so the listener gets the complete list; a document
// with nothing printed gets neither.
void ImpressoraGravada::terminar(bool algoImpresso)
{
    if (!algoImpresso)
        return;
    m_operacoes.append({OperacaoImpressa::Tipo::FimDocumento, {}, 0, 0, FontName(), FontSize(), FontBold(), Page()});
    if (aoTerminar)
        aoTerminar(m_operacoes);
}

// ---------------------------------------------------------------------------------------------
// DestinoImpressao

struct DestinoImpressao::Estado
{
    Tipo tipo = Tipo::Impressora;
    QString arquivo;
    // Unset means no simulation; a set value replaces the answer of haImpressora for all copies.
    std::optional<bool> simulado;
    QList<DocumentoImpresso> documentos;
    double largura = ImpressoraGravada::LarguraPadrao;
    double altura = ImpressoraGravada::AlturaPadrao;
};

// Each construction makes its own state, so two destinations from pdf or gravador are independent;
// only copies share.
DestinoImpressao::DestinoImpressao() : m_estado(std::make_shared<Estado>()) {}

DestinoImpressao DestinoImpressao::pdf(const QString &arquivo)
{
    DestinoImpressao d;
    d.m_estado->tipo = Tipo::Pdf;
    d.m_estado->arquivo = arquivo;
    return d;
}

DestinoImpressao DestinoImpressao::gravador(double larguraTwips, double alturaTwips)
{
    DestinoImpressao d;
    d.m_estado->tipo = Tipo::Gravador;
    d.m_estado->largura = larguraTwips;
    d.m_estado->altura = alturaTwips;
    return d;
}

DestinoImpressao::Tipo DestinoImpressao::tipo() const
{
    return m_estado->tipo;
}

QString DestinoImpressao::arquivoPdf() const
{
    return m_estado->arquivo;
}

bool DestinoImpressao::haImpressora() const
{
    if (m_estado->simulado)
        return *m_estado->simulado;
    return true;
}

// The system may have printers without having a default one, so both are asked.
bool DestinoImpressao::impressoraDoSistema()
{
    return !QPrinterInfo::defaultPrinter().isNull() || !QPrinterInfo::availablePrinters().isEmpty();
}

void DestinoImpressao::simularImpressora(std::optional<bool> existe)
{
    m_estado->simulado = existe;
}

std::unique_ptr<Impressora> DestinoImpressao::abrir(Interacao *visualizacao) const
{
    // Checked before the type, so a simulated absence also stops PDF and recorder printouts.
    if (!haImpressora())
        throw ErroImpressao(QStringLiteral("Não há impressora instalada"));
    if (m_estado->tipo == Tipo::Gravador) {
        auto gravada = std::make_unique<ImpressoraGravada>(m_estado->largura, m_estado->altura);
        // A weak pointer, so an open recorder does not keep the state alive; a document that ends
        // after the last copy of the destination is gone is dropped.
        std::weak_ptr<Estado> estado = m_estado;
        gravada->aoTerminar = [estado](const DocumentoImpresso &doc) {
            if (auto e = estado.lock())
                e->documentos.append(doc);
        };
        return gravada;
    }
    if (m_estado->tipo == Tipo::Impressora && !impressoraDoSistema()) {
        if (!visualizacao)
            throw ErroImpressao(QStringLiteral("Não há impressora instalada"));
        // The preview is held by reference and must outlive the returned object.
        return std::make_unique<ImpressoraVisualizada>(criarQPrinter(), *visualizacao);
    }
    return std::make_unique<ImpressoraQt>(criarQPrinter());
}

std::unique_ptr<QPrinter> DestinoImpressao::criarQPrinter() const
{
    if (!haImpressora())
        return nullptr;
    switch (m_estado->tipo) {
    case Tipo::Gravador:
        return nullptr;
    case Tipo::Pdf: {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(m_estado->arquivo);
        p->setPageSize(QPageSize(QPageSize::A4));
        // 6.35 mm is a quarter of an inch, or 360 twips, on each side.
        p->setPageMargins(QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
        return p;
    }
    case Tipo::Impressora:
        break;
    }
    if (!impressoraDoSistema()) {
        // No printer: a PDF printer, which the preview shows and saves as a file.
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setPageSize(QPageSize(QPageSize::A4));
        p->setPageMargins(QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
        return p;
    }
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // The list is asked for again and may have changed since the check above; constFirst needs at
    // least one entry.
    if (info.isNull() && !QPrinterInfo::availablePrinters().isEmpty())
        info = QPrinterInfo::availablePrinters().constFirst();
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

// The reference is valid while at least one copy of this destination exists.
const QList<DocumentoImpresso> &DestinoImpressao::documentos() const
{
    return m_estado->documentos;
}

void DestinoImpressao::registrar(const DocumentoImpresso &documento) const
{
    m_estado->documentos.append(documento);
}

double DestinoImpressao::larguraGravador() const
{
    return m_estado->largura;
}

double DestinoImpressao::alturaGravador() const
{
    return m_estado->altura;
}

} // namespace finvora
