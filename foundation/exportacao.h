#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QProgressBar;
class QWidget;

namespace finvora {

class EscritorTexto;
struct Contexto;

/// The building blocks of every export frame.
namespace moldura {
/// "Finvora organizando a sua vida financeira!"
QString linhaPrograma();
/// "Gerado " + the long date + " às " + the long time, from the program's clock.
QString gerado(Contexto &ctx);
/// The report name (setting `nome`), the slogan (`slogan`) and the maker's web address (`site`).
QString nome(Contexto &ctx);
QString slogan(Contexto &ctx);
QString site(Contexto &ctx);
/// "Os dados foram salvos com sucesso para arquivo, deseja abrir o arquivo agora?"
QString perguntaAbrir();
/// A value from data or from the user inside HTML text or a quoted attribute.
QString html(const QString &texto);
/// The head of an HTML export: the character set line, the page title `tituloPagina`, then the centred bold `titulo`, a
/// rule, the lines of `subtitulo` when given, and the program line. Values are escaped here.
void cabecalhoHTML(EscritorTexto &saida, const QString &tituloPagina, const QString &titulo,
                   const QStringList &subtitulo = {});
/// The foot of an HTML export: `antes` (markup, written as it is) and the "Gerado" line, the
/// report name, the slogan and the link to the maker's site (when set), then the closing tags.
void rodapeHTML(EscritorTexto &saida, Contexto &ctx, const QString &antes = {});
/// The last line of a TXT export: the maker's address, left out while none is set.
void linhaSite(EscritorTexto &saida, Contexto &ctx);
} // namespace moldura

/// One export to a file the user chooses: the save dialog (`filtro` in the "Texto|*.txt" form),
/// then `escrever` into a temporary file that takes the chosen name only when complete, then the
/// question whether to open it. Cancelling writes nothing; a file that cannot be created or
/// written shows the error and never the question, and leaves no file behind. The progress bar,
/// when given, is visible only while the file is written. Returns the saved file's path, or "".
QString ExportarArquivo(Contexto &ctx, QWidget *janela, const QString &tituloDialogo, const QString &filtro,
                        const std::function<void(EscritorTexto &saida, const QString &arquivo)> &escrever,
                        QProgressBar *barra = nullptr);

/// As ExportarArquivo, to a path already chosen: no dialog. Returns whether the file was saved.
bool GravarExportacao(Contexto &ctx, QWidget *janela, const QString &arquivo,
                      const std::function<void(EscritorTexto &saida, const QString &arquivo)> &escrever,
                      QProgressBar *barra = nullptr);

} // namespace finvora
