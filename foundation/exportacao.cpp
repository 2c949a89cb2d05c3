/*
 * Writes a list or report to a file the user picks, then offers to open it. ExportarArquivo asks
 * for the path and hands it to GravarExportacao, which refuses protected files, opens the writer,
 * lets the `escrever` callback fill it and counts the export as done only when concluir()
 * succeeds. The functions in `moldura` give such a callback the shared frame: heading, list, then
 * a footer with the time and the name, slogan and site from the settings. In HTML the footer
 * closes tags opened by earlier pieces, so their order matters.
 */
#include "foundation/exportacao.h"

#include <QApplication>
#include <QProgressBar>

#include "core/datas.h"
#include "core/textoexportado.h"
#include "foundation/c_relatorios.h"
#include "foundation/contexto.h"
#include "foundation/destinoprotegido.h"
#include "foundation/modfuncbasicas.h"
#include "foundation/opcoes.h"
#include "platform/escritortexto.h"

namespace finvora {

namespace moldura {

QString linhaPrograma()
{
    return QStringLiteral("Finvora organizando a sua vida financeira!");
}

QString gerado(Contexto &ctx)
{
    // One reading of the clock serves both parts, so the date and the time agree even around
    // midnight.
    const QDateTime agora = ctx.relogio.agora();
    return QStringLiteral("Gerado ") + dataLonga(agora.date()) + QStringLiteral(" às ") + horaLonga(agora.time());
}

QString nome(Contexto &ctx)
{
    return opcoes::Nome.ler(ctx.config);
}

QString slogan(Contexto &ctx)
{
    return opcoes::Slogan.ler(ctx.config);
}

QString site(Contexto &ctx)
{
    return opcoes::Site.ler(ctx.config);
}

void linhaSite(EscritorTexto &saida, Contexto &ctx)
{
    const QString endereco = site(ctx);
    if (!endereco.isEmpty())
        saida.linha(endereco);
}

void aberturaHTML(EscritorTexto &saida, const QString &tituloPagina)
{
    saida.linha(QStringLiteral("<html>"));
    saida.linha(QStringLiteral("<head>"));
    // The file is written in Windows-1252: a browser must not guess another encoding.
    saida.linha(QStringLiteral("<meta charset=\"windows-1252\">"));
    saida.linha(QStringLiteral("<title>") + html(tituloPagina) + QStringLiteral("</title>"));
}

// `depois` belongs to the link: with no address it is left out too.
void linkSite(EscritorTexto &saida, Contexto &ctx, const QString &depois)
{
    // No maker's address configured: no empty link.
    const QString endereco = html(site(ctx));
    if (!endereco.isEmpty())
        saida.linha(QStringLiteral("<p><a href='") + endereco + QStringLiteral("'>") + endereco
                    + QStringLiteral("</a></p>") + depois);
}

void fechamentoHTML(EscritorTexto &saida)
{
    saida.linha(QStringLiteral("</body></html>"));
}

QString perguntaAbrir()
{
    return QStringLiteral("Os dados foram salvos com sucesso para arquivo, deseja abrir o arquivo agora?");
}

QString html(const QString &texto)
{
    return valorHTML(texto);
}

// The paragraph, font and centring opened here are closed here too, so the content that follows
// must open its own before rodapeHTML closes them.
void cabecalhoHTML(EscritorTexto &saida, const QString &tituloPagina, const QString &titulo,
                   const QStringList &subtitulo)
{
    aberturaHTML(saida, tituloPagina);
    saida.linha(QStringLiteral("<p><font face='Arial'>"));
    saida.linha(QStringLiteral("<center><b>") + html(titulo) + QStringLiteral("</b>"));
    saida.linha(QStringLiteral("<hr>"));
    for (const QString &linha : subtitulo)
        saida.linha(html(linha));
    if (!subtitulo.isEmpty())
        saida.linha(QStringLiteral("<br>"));
    saida.linha(linhaPrograma() + QStringLiteral("<br><br>"));
    saida.linha(QStringLiteral("</center></font></p>"));
}

// Closes the center, font and p tags the caller left open, then the page. `antes` goes out as
// ready markup, whereas the texts from the settings are escaped.
void rodapeHTML(EscritorTexto &saida, Contexto &ctx, const QString &antes, bool nomeDoPrograma)
{
    saida.linha(antes + html(gerado(ctx)) + QStringLiteral("<br>"));
    saida.linha(QStringLiteral("<br>"));
    saida.linha(QStringLiteral("<b>") + (nomeDoPrograma ? QStringLiteral("Finvora") : html(nome(ctx)))
                + QStringLiteral("</b><br>"));
    saida.linha(QStringLiteral("<br>"));
    saida.linha(html(slogan(ctx)) + QStringLiteral("<br>"));
    linkSite(saida, ctx, QStringLiteral("<br>"));
    saida.linha(QStringLiteral("</center></font></p>"));
    fechamentoHTML(saida);
}

void rodapeTXT(EscritorTexto &saida, Contexto &ctx)
{
    saida.linha();
    saida.linha(gerado(ctx));
    saida.linha();
    saida.linha(nome(ctx));
    saida.linha();
    saida.linha(slogan(ctx));
    linhaSite(saida, ctx);
}

void listaTXT(EscritorTexto &saida, Contexto &ctx, c_relatorios &relatorios, const QString &arquivo,
              const ListaView *lista, const QStringList &cabecalho, const QStringList &depois)
{
    for (const QString &l : cabecalho)
        saida.linha(l);
    saida.linha(linhaPrograma());
    saida.linha();
    // A null `lista` leaves out the table but keeps the heading, the `depois` lines and the
    // footer.
    if (lista)
        relatorios.Exportar_listaparaTXT(arquivo, *lista, true, saida);
    // A label of several lines (the totals of a centre report) is written as several lines.
    for (const QString &l : depois)
        saida.linha(linhasCRLF(l));
    rodapeTXT(saida, ctx);
}

void listaHTML(EscritorTexto &saida, Contexto &ctx, c_relatorios &relatorios, const QString &arquivo,
               const ListaView *lista, const QString &titulo, const QStringList &subtitulo,
               const QString &estatisticas)
{
    cabecalhoHTML(saida, titulo, titulo, subtitulo);
    if (lista)
        relatorios.Exportar_listaparaHTML(*lista, arquivo, QString(), QString(), saida);
    saida.linha(QStringLiteral("<p><font face='Arial'><center>"));
    // `estatisticas` is written as ready markup, without escaping; when it is empty the heading
    // still appears.
    saida.linha(QStringLiteral("<br><b>Estatísticas</b>") + estatisticas + QStringLiteral("<hr><br>"));
    rodapeHTML(saida, ctx);
}

} // namespace moldura

namespace {

// The hourglass while a file is written, and the bar shown only meanwhile.
struct Ocupado
{
    QProgressBar *barra;
    explicit Ocupado(QProgressBar *b) : barra(b)
    {
        if (barra)
            barra->show();
        // Override cursors stack in Qt, so this one needs exactly one restore; the destructor
        // gives it when the block ends, also when an exception from `escrever` unwinds through it.
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Ocupado()
    {
        QApplication::restoreOverrideCursor();
        if (barra)
            barra->hide();
    }
};

} // namespace

bool GravarExportacao(Contexto &ctx, QWidget *janela, const QString &arquivo,
                      const std::function<void(EscritorTexto &, const QString &)> &escrever, QProgressBar *barra)
{
    // Never onto the data file, its journal or the program's settings.
    if (!destinoPermitido(ctx, arquivo))
        return false;
    bool gravado = false;
    QString erro;
    {
        // The block ends before the messages below: the cursor is normal again, the bar hidden and
        // the writer destroyed by the time the user must answer or the file is opened.
        Ocupado ocupado(barra);
        EscritorTexto saida(arquivo);
        if (saida.abrir()) {
            escrever(saida, arquivo);
            // The callback returns nothing, so whether the writing worked is learnt here.
            gravado = saida.concluir();
        }
        // Copied out while the writer still exists; it serves a failed abrir() as well as a failed
        // concluir().
        erro = saida.erro();
    }
    if (!gravado) {
        ctx.interacao.erro(erro.isEmpty() ? QStringLiteral("não foi possível gravar o arquivo ") + arquivo : erro);
        return false;
    }
    // The file is already written, so declining to open it still returns true.
    if (ctx.interacao.perguntar(moldura::perguntaAbrir(), QStringLiteral("Visualizar")))
        AbrirArquivo(ctx, arquivo, janela);
    return true;
}

QString ExportarArquivo(Contexto &ctx, QWidget *janela, const QString &tituloDialogo, const QString &filtro,
                        const std::function<void(EscritorTexto &, const QString &)> &escrever, QProgressBar *barra)
{
    // The dialog proposes no name each time and adds no extension.
    const QString arquivo = ctx.interacao.salvarArquivo(tituloDialogo, filtro, QString());
    if (arquivo.isEmpty())
        return {};
    // An empty result covers a cancelled dialog, a refused destination and a failed write; the
    // last two have already been reported to the user.
    return GravarExportacao(ctx, janela, arquivo, escrever, barra) ? arquivo : QString();
}

} // namespace finvora
