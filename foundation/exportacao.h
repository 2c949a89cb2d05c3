#pragma once
#include <QString>
#include <functional>

class QProgressBar;
class QWidget;

namespace finvora {

class EscritorTexto;
struct Contexto;

/// The pieces that every export frame is built from.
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
