/*
 * Prints an accounts list by reading the texts its widget shows and sending them line by line to
 * the printer opened from the context. A title comes first, then four labelled lines per row, then
 * a closing rule and the footer, and EndDoc ends the job. One try block covers both opening and
 * printing, so a printing error at either stage ends in the same message.
 */
#include "mainwindow/impressaocontas.h"

#include <QLabel>
#include <QPointer>

#include "foundation/contexto.h"
#include "foundation/modimpressao.h"
#include "mainwindow/frmprincipal.h"
#include "platform/impressora.h"
#include "platform/listaview.h"

namespace finvora {

using namespace Qt::StringLiterals;

bool ImprimirListaContas(Contexto &ctx, ListaView &alvo, const QString &titulo)
{
    // Turns null if the list is destroyed during the printing, which the loop checks before each
    // row.
    const QPointer<ListaView> lista(&alvo);
    try {
        std::unique_ptr<Impressora> impressora = ctx.impressao.abrir(&ctx.interacao);
        Impressora &p = *impressora;
        modimpressao mod(ctx, p);

        p.setFontSize(12);
        p.setFontBold(true);
        p.Print(titulo);
        p.setFontSize(10);
        p.setFontBold(false);

        static const QString rotulos[] = {u"Caixa/Banco: "_s, u"Saldo: "_s, u"Informações: "_s,
                                          u"Saldo (inicial): "_s};
        const int linhas = lista ? lista->numLinhas() : 0;
        for (int r = 0; r < linhas && lista; ++r) {
            lista->selecionarLinha(r);
            // An account's four lines go together onto the next page when they do not fit.
            if (p.CurrentY() + 4 * p.TextHeight() > p.ScaleHeight())
                p.NewPage();
            for (int c = 0; c < 4; ++c)
                p.Print(rotulos[c] + lista->texto(r, c));
        }
        p.Print();

        // The rule and the footer close the printout together.
        mod.VerificarQuebraPagina();
        p.setCurrentX(0);
        const double traco = p.TextWidth(u"-"_s);
        // Dashes are added while a whole one still fits: with a page width of 100 and a dash of 7,
        // the rule stops after 14, at 98. A dash of zero width would never move the position, so
        // none is printed.
        if (traco > 0)
            while (p.CurrentX() + traco <= p.ScaleWidth())
                p.Print(u"-"_s, false);
        p.Print();
        mod.ImprimirRodape();
        p.EndDoc();
        return true;
    } catch (const ErroImpressao &) {
        ctx.interacao.erroImpressao();
        return false;
    }
}

bool ImprimirContasPrincipal(Contexto &ctx)
{
    frmprincipal *p = ctx.achar<frmprincipal>();
    if (!p)
        return false;
    return ImprimirListaContas(ctx, *p->lstcaixabanco, p->lblbanco->text());
}

} // namespace finvora
