/*
 * Produces the common frame around a result for three targets: TXT, HTML and the printer. The
 * caller supplies only the content: lines written between cabecalhoTXT() and rodapeTXT(), sections
 * handed to escreverHTML(), or a callback that imprimir() runs between its heading and footer.
 */
#include "comparisons/saidacomparacao.h"

#include <QStringList>

#include "foundation/contexto.h"
#include "foundation/exportacao.h"
#include "foundation/modimpressao.h"
#include "platform/escritortexto.h"
#include "platform/impressora.h"

namespace finvora::saidacomparacao {

QString regua() { return QString(128, QLatin1Char('-')); }

QString comCRLF(QString texto)
{
    // Existing CR LF pairs are reduced to LF first; replacing LF directly would turn "\r\n" into
    // "\r\r\n".
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return texto;
}

void cabecalhoTXT(EscritorTexto &saida, const QString &titulo)
{
    saida.linha(titulo);
    saida.linha();
    saida.linha(moldura::linhaPrograma());
    saida.linha(regua());
    saida.linha();
}

void rodapeTXT(EscritorTexto &saida, Contexto &ctx)
{
    saida.linha(moldura::gerado(ctx));
    saida.linha();
    saida.linha(moldura::nome(ctx));
    saida.linha();
    saida.linha(moldura::slogan(ctx));
    moldura::linhaSite(saida, ctx);
}

void escreverHTML(EscritorTexto &saida, Contexto &ctx, const QString &titulo, const std::vector<SecaoHTML> &secoes)
{
    using moldura::html;
    const QString TU = titulo.toUpper();
    moldura::aberturaHTML(saida, TU);
    saida.linha(QStringLiteral("<b><p><font face='Arial'><center>") + html(TU) + QStringLiteral("</b><hr>"));
    saida.linha(moldura::linhaPrograma() + QStringLiteral("<br>"));
    saida.linha(QStringLiteral("</center><br>"));
    for (const SecaoHTML &s : secoes) {
        saida.linha(QStringLiteral("<hr>"));
        saida.linha(QStringLiteral("<b><center>") + html(s.titulo) + QStringLiteral("</b></center>"));
        saida.linha(QStringLiteral("<br><br>"));
        // Written without html(), so the caller must already have escaped any text inside it.
        saida.linha(s.conteudo);
    }
    saida.linha(QStringLiteral("<hr>"));
    saida.linha(QStringLiteral("</font><p><font face='Arial'><center>"));
    moldura::rodapeHTML(saida, ctx, {}, true);
}

void imprimirLinhas(Impressora &p, const QString &texto)
{
    // Empty lines survive the split and are printed as blank lines.
    for (const QString &l : comCRLF(texto).split(QStringLiteral("\r\n")))
        p.Print(l);
}

// An ErroImpressao from opening, from corpo or from the footer ends in the same message; other
// exceptions pass to the caller. mod is given the printer and declared after it, so it is
// destroyed first. EndDoc() must stay last, once the footer is printed.
void imprimir(Contexto &ctx, const QString &titulo, const std::function<void(Impressora &, modimpressao &)> &corpo)
{
    try {
        std::unique_ptr<Impressora> p = ctx.impressao.abrir(&ctx.interacao);
        Impressora &Printer = *p;
        modimpressao mod(ctx, Printer);
        Printer.setFontName(QStringLiteral("Arial"));
        Printer.setFontSize(11);
        Printer.Print(titulo);
        Printer.Print(moldura::linhaPrograma());
        mod.ReguaTracos();
        corpo(Printer, mod);
        mod.ImprimirRodape();
        Printer.EndDoc();
    } catch (const ErroImpressao &) {
        // The unfinished document goes with the printer object, never to the printer.
        ctx.interacao.erroImpressao();
    }
}

} // namespace finvora::saidacomparacao
