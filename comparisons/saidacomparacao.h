#pragma once
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace finvora {

struct Contexto;
class EscritorTexto;
class Impressora;
class modimpressao;

/// The outputs the comparison and goal windows share: a title, the program line and a rule over
/// the sections, and the footer under them, in TXT, in HTML and on the printer.
namespace saidacomparacao {

/// A rule of the TXT files: 128 dashes.
QString regua();

/// T, an empty line, the program line, the rule and an empty line.
void cabecalhoTXT(EscritorTexto &saida, const QString &titulo);
/// "Gerado …", the report name and the slogan, each after an empty line; then the maker's
/// address, which the program ships empty, and then that line is left out.
void rodapeTXT(EscritorTexto &saida, Contexto &ctx);

/// A section of the HTML page: its heading and its markup (the program's own, written as it is).
struct SecaoHTML
{
    QString titulo;
    QString conteudo;
};
/// The whole HTML page: the title in capitals, the sections between rules, the footer with the
/// product name, the slogan and, when there is one, the link to the maker's site.
void escreverHTML(EscritorTexto &saida, Contexto &ctx, const QString &titulo, const std::vector<SecaoHTML> &secoes);

/// Prints in Arial 11: the title, the program line and a rule; then `corpo`; then the standard
/// footer. A printer failure shows the printing message and drops the unfinished document.
void imprimir(Contexto &ctx, const QString &titulo, const std::function<void(Impressora &, modimpressao &)> &corpo);
/// Prints a text line by line (the printer does not break lines itself).
void imprimirLinhas(Impressora &p, const QString &texto);

/// The text of a box with every line ended by CR LF, however the box keeps its lines.
QString comCRLF(QString texto);

} // namespace saidacomparacao

} // namespace finvora
