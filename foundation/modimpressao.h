#pragma once
#include <QString>
#include <QStringList>
#include <initializer_list>

namespace finvora {

struct Contexto;
class Impressora;

/// The shared elements of the printouts drawn line by line on the printer object: the page
/// header of each kind of list, the page-number line, the standard footer and the page-break
/// test before a closing block. It never ends the document and starts a page only in
/// VerificarQuebraPagina; printer failures (ErroImpressao) go up to the printing window.
class modimpressao
{
public:
    modimpressao(Contexto &ctx, Impressora &Printer);

    /// Page counter: a printout sets it to 0 before its first page; every page header adds 1.
    double numpagina = 0;
    /// Title and subtitle that every page header prints.
    QString tituloimpressao;
    QString subtituloimpressao;

    /// Integrated report, entries by due date.
    void CabecalhoVencimentos();
    /// Cash-flow printout.
    void CabecalhoFluxo();
    /// Payables lists.
    void CabecalhoDespesas();
    /// Receivables lists.
    void CabecalhoReceitas();
    /// Bank-movement lists.
    void CabecalhoMovimento();

    /// The page-number line 400 twips above the foot of the printable area; the current
    /// position is left where it was.
    void ImprimirNumeroPagina();
    /// "Gerado …", an empty line, the report name and the slogan, at the current position.
    void ImprimirRodape();
    /// A new page when 2500 twips or less are left (no header: the closing block goes on at the top).
    void VerificarQuebraPagina();

    /// A row of "-" from the left edge across the printable width; it ends its line unless
    /// `fimDeLinha` is false (the service order goes on on the same line).
    void ReguaTracos(bool fimDeLinha = true);

    /// Twips that must be left for the closing block to stay on the page.
    static constexpr double EspacoFechamento = 2500;

    Impressora &Printer() { return m_printer; }

private:
    struct TituloColuna
    {
        const char16_t *texto;
        int coluna;
    };
    void cabecalho(std::initializer_list<TituloColuna> colunas);
    void regua(const QString &caractere);

    Contexto &m_ctx;
    Impressora &m_printer;
};

} // namespace finvora
