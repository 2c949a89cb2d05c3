#include "foundation/exportacao.h"

#include <QApplication>
#include <QProgressBar>

#include "core/datas.h"
#include "foundation/contexto.h"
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

QString perguntaAbrir()
{
    return QStringLiteral("Os dados foram salvos com sucesso para arquivo, deseja abrir o arquivo agora?");
}

QString html(const QString &texto)
{
    return texto.toHtmlEscaped().replace(QLatin1Char('\''), QStringLiteral("&#39;"));
}

void cabecalhoHTML(EscritorTexto &saida, const QString &tituloPagina, const QString &titulo,
                   const QStringList &subtitulo)
{
    saida.linha(QStringLiteral("<html>"));
    saida.linha(QStringLiteral("<head>"));
    saida.linha(QStringLiteral("<meta charset=\"windows-1252\">"));
    saida.linha(QStringLiteral("<title>") + html(tituloPagina) + QStringLiteral("</title>"));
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

void rodapeHTML(EscritorTexto &saida, Contexto &ctx, const QString &antes)
{
    const QString endereco = html(site(ctx));
    saida.linha(antes + html(gerado(ctx)) + QStringLiteral("<br>"));
    saida.linha(QStringLiteral("<br>"));
    saida.linha(QStringLiteral("<b>") + html(nome(ctx)) + QStringLiteral("</b><br>"));
    saida.linha(QStringLiteral("<br>"));
    saida.linha(html(slogan(ctx)) + QStringLiteral("<br>"));
    // The maker's address only when one is set.
    if (!endereco.isEmpty())
        saida.linha(QStringLiteral("<p><a href='") + endereco + QStringLiteral("'>") + endereco
                    + QStringLiteral("</a></p><br>"));
    saida.linha(QStringLiteral("</center></font></p>"));
    saida.linha(QStringLiteral("</body></html>"));
}

void linhaSite(EscritorTexto &saida, Contexto &ctx)
{
    const QString endereco = site(ctx);
    if (!endereco.isEmpty())
        saida.linha(endereco);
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
    bool gravado = false;
    QString erro;
    {
        Ocupado ocupado(barra);
        EscritorTexto saida(arquivo);
        if (saida.abrir()) {
            escrever(saida, arquivo);
            gravado = saida.concluir();
        }
        erro = saida.erro();
    }
    if (!gravado) {
        ctx.interacao.erro(erro.isEmpty() ? QStringLiteral("não foi possível gravar o arquivo ") + arquivo : erro);
        return false;
    }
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
    return GravarExportacao(ctx, janela, arquivo, escrever, barra) ? arquivo : QString();
}

} // namespace finvora
