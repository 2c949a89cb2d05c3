#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QProgressBar;
class QWidget;

namespace finvora {

class EscritorTexto;
class ListaView;
class c_relatorios;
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
/// The maker's address as a line of a text frame; no line at all while `site` is empty.
void linhaSite(EscritorTexto &saida, Contexto &ctx);
/// The opening of an HTML frame: "<html>", "<head>", the character set of the file on the line
/// right after "<head>", and the page title (escaped).
void aberturaHTML(EscritorTexto &saida, const QString &tituloPagina);
/// The link to the maker's site, followed by `depois`; no line at all while `site` is empty.
void linkSite(EscritorTexto &saida, Contexto &ctx, const QString &depois = QStringLiteral("<br>"));
/// The end of every HTML file: "</body></html>".
void fechamentoHTML(EscritorTexto &saida);
/// "Os dados foram salvos com sucesso para arquivo, deseja abrir o arquivo agora?"
QString perguntaAbrir();
/// A value from data or from the user inside HTML text or a quoted attribute: escaped, its line
/// breaks as "<br>", other control characters as blanks.
QString html(const QString &texto);
/// The head of an HTML export: the opening with the character set and the page title `tituloPagina`, then the centred bold `titulo`, a
/// rule, the lines of `subtitulo` when given, and the program line. Values are escaped here.
void cabecalhoHTML(EscritorTexto &saida, const QString &tituloPagina, const QString &titulo,
                   const QStringList &subtitulo = {});
/// The foot of an HTML export: `antes` (markup, written as it is) and the "Gerado" line, the
/// report name (the product's own name "Finvora" when `nomeDoPrograma`, whatever the setting
/// says), the slogan and the link to the maker's site (none while `site` is empty), then the
/// closing tags and "</body></html>".
void rodapeHTML(EscritorTexto &saida, Contexto &ctx, const QString &antes = {}, bool nomeDoPrograma = false);
/// The foot of a text export: a blank line, the "Gerado" line, a blank line, the report name, a
/// blank line, the slogan, and the maker's address (no line while `site` is empty).
void rodapeTXT(EscritorTexto &saida, Contexto &ctx);

/// A report window's list written as text: the lines of `cabecalho`, the program line and a blank
/// line, the list's rows in text columns (none when `lista` is null), the lines of `depois`, then
/// the foot (rodapeTXT).
void listaTXT(EscritorTexto &saida, Contexto &ctx, c_relatorios &relatorios, const QString &arquivo,
              const ListaView *lista, const QStringList &cabecalho, const QStringList &depois);
/// A report window's list written as HTML: the head (cabecalhoHTML) of `titulo` with the lines of
/// `subtitulo`, the list as a table (none when `lista` is null), the statistics (the "Estatísticas"
/// heading followed by the markup `estatisticas`, written as it is, and a closing rule), then the
/// foot (rodapeHTML).
void listaHTML(EscritorTexto &saida, Contexto &ctx, c_relatorios &relatorios, const QString &arquivo,
               const ListaView *lista, const QString &titulo, const QStringList &subtitulo,
               const QString &estatisticas);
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
