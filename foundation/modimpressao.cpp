/*
 * Draws the parts that printed lists have in common, straight onto the printer object and from its
 * current position. A list's header numbers the page, prints the titles and leaves the position
 * below a dashed rule, ready for the rows. Font and position live in the printer, so the order of
 * the calls decides how each line looks. The titles and the page counter must be set before the
 * first header.
 */
#include "foundation/modimpressao.h"

#include <QWidget>

#include "core/datas.h"
#include "foundation/contexto.h"
#include "foundation/janelaprincipal.h"
#include "foundation/opcoes.h"
#include "platform/impressora.h"

namespace finvora {

namespace {
// The main window's caption as its design gives it, for printouts made while it is not loaded.
const QString LegendaPrincipalPadrao = QStringLiteral("Finvora");
} // namespace

// Both references are kept, so the context and the printer must outlive this object.
modimpressao::modimpressao(Contexto &ctx, Impressora &Printer) : m_ctx(ctx), m_printer(Printer) {}

void modimpressao::regua(const QString &caractere)
{
    m_printer.setCurrentX(0);
    // The width depends on the current font, so the font must be set before a rule is drawn.
    const double largura = m_printer.TextWidth(caractere);
    // A character without width would never move the position, and the loop below would not end.
    if (largura <= 0)
        return;
    // Stops before a character that would cross the edge: with a width of 100 and a page of 1050,
    // ten are printed.
    while (m_printer.CurrentX() + largura <= m_printer.ScaleWidth())
        m_printer.Print(caractere, false);
}

void modimpressao::ReguaTracos(bool fimDeLinha)
{
    regua(QStringLiteral("-"));
    if (fimDeLinha)
        m_printer.Print();
}

void modimpressao::cabecalho(std::initializer_list<TituloColuna> colunas)
{
    // Counted before the page-number line is printed, so a counter starting at 0 shows 1 on the
    // first page.
    numpagina += 1;
    m_printer.setCurrentY(20);

    m_printer.setFontBold(true);
    ImprimirNumeroPagina();

    m_printer.setFontSize(14);
    m_printer.PrintColuna(20, tituloimpressao);

    m_printer.setFontBold(false);
    m_printer.setFontSize(13);
    m_printer.PrintColuna(10, subtituloimpressao);

    m_printer.setFontSize(10);
    regua(QStringLiteral("_"));

    // The first title lies before the end of the rule, so it opens the next line.
    const auto *ultima = colunas.end() - 1;
    // Only the last title ends the line. The list must not be empty, since its last element is
    // taken above.
    for (const TituloColuna *c = colunas.begin(); c != colunas.end(); ++c)
        m_printer.PrintColuna(c->coluna, QString::fromUtf16(c->texto), c == ultima);

    m_printer.setFontBold(false);
    regua(QStringLiteral("-"));
    m_printer.Print();
}

void modimpressao::CabecalhoVencimentos()
{
    // Rows line up with these titles only if they print at the same column numbers; this holds for
    // the other headers too.
    cabecalho({{u"VENC.", 0}, {u"DESCRIÇÃO", 14}, {u"DOC.", 74}, {u"FORNECEDOR/CLIENTE", 90}});
}

void modimpressao::CabecalhoFluxo()
{
    cabecalho({{u"DATA", 0}, {u"DESCRIÇÃO", 14}, {u"DOC.", 74}, {u"CLI/FORN", 90}});
}

void modimpressao::CabecalhoDespesas()
{
    cabecalho({{u"DATA", 0}, {u"DESCRIÇÃO DA DESPESA", 14}, {u"DOC.", 74}, {u"FORNECEDOR", 90}});
}

void modimpressao::CabecalhoReceitas()
{
    cabecalho({{u"DATA", 0}, {u"DESCRIÇÃO DA RECEITA", 14}, {u"DOC.", 74}, {u"CLIENTE", 90}});
}

void modimpressao::CabecalhoMovimento()
{
    cabecalho({{u"DATA", 0}, {u"TIPO DE MOVIMENTO", 14}, {u"ORIGEM", 46}, {u"DESTINO", 76}, {u"VALOR", 111}});
}

void modimpressao::ImprimirNumeroPagina()
{
    // The position is rounded to a whole twip before it is restored.
    const int salvo = qRound(m_printer.CurrentY());
    QString legenda = LegendaPrincipalPadrao;
    if (m_ctx.servicos.principal)
        if (QWidget *w = m_ctx.servicos.principal->janela())
            legenda = w->windowTitle();
    m_printer.setCurrentY(m_printer.ScaleHeight() - 400);
    m_printer.PrintColuna(0, (legenda + QStringLiteral("     -    Página: ")).toUpper() + QString::number(numpagina));
    m_printer.setCurrentY(salvo);
}

void modimpressao::ImprimirRodape()
{
    // The clock is read once, so date and time belong to the same moment even around midnight.
    const QDateTime agora = m_ctx.relogio.agora();
    m_printer.PrintColuna(0, QStringLiteral("Gerado ") + dataLonga(agora.date()) + QStringLiteral(" às ")
                                 + horaLonga(agora.time()));
    m_printer.PrintColuna(0, QString());
    m_printer.PrintColuna(0, opcoes::Nome.ler(m_ctx.config));
    m_printer.PrintColuna(0, opcoes::Slogan.ler(m_ctx.config));
}

void modimpressao::VerificarQuebraPagina()
{
    // On a page 16000 high, the break comes from position 13500 on. The page counter stays as it
    // is, because only a header raises it.
    if (m_printer.CurrentY() >= m_printer.ScaleHeight() - EspacoFechamento)
        m_printer.NewPage();
}

} // namespace finvora
