#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/impressora.h"
#include "platform/listaview.h"
#include "platform/relatoriolista.h"

class QLabel;

namespace finvora {

struct Contexto;

/// What the three list printouts share: the caller hands over a list, a title and a few
/// caption texts, and Executar turns every shown column of the list into a header field and a
/// detail field, lets the report walk the list's rows in their current order, and shows the
/// printout. A form lives for one printout and is never shown itself.
class FormularioRelatorio : public QWidget
{
    Q_OBJECT
public:
    ~FormularioRelatorio() override;

    /// The report title, printed in the title field.
    QString Titulo;
    /// Twips between two printed columns; 0 means 60.
    qint16 GapColunas = 0;
    /// Width and height of the header and detail bands.
    void setLargura(double twips);
    void setAltura(double twips);
    /// The list to print; required before Executar.
    void setGrid(ListaView *lista);
    ListaView *Grid() const { return m_grid; }

    /// Builds the fields, runs the report and lets go of the list. Without a list it returns at
    /// once. Errors are shown here: the report's own (title "Impressão") and a printer failure.
    /// True when the printout was produced.
    bool Executar();
    /// What the caller's printing handler says when the printer fails during Executar; while
    /// unset, the plain printing-error message.
    std::function<void(const ErroImpressao &)> aoFalharImpressao;

    /// The report engine, with the page set-up each caller gives it before Executar.
    RelatorioLista Relatorio;

    QLabel *lblfiltro = nullptr;
    QLabel *lblestatus = nullptr;
    QLabel *lblsumario1 = nullptr;
    QLabel *lblsumario2 = nullptr;  // none in rlt_impressao

    /// Shows an error of the report: its number and, for unforeseen ones, a description.
    void mostrarErro(long numero, const QString &descricao = {});
    /// The texts of the report's own errors, by number.
    static QString textoErro(long numero);

    static constexpr const char *FormulaPagina = "=Página atual: [Pagina] de [Paginas]";

protected:
    FormularioRelatorio(Contexto &ctx, QWidget *parent);

    /// The layout event: the column layout on a run's first call, widths and footer texts always.
    virtual void formatar(bool valor);
    /// The labels that take the whole usable width.
    virtual QList<QLabel *> rotulosLarguraTotal() const;

    /// The common design of the bands; the forms change it afterwards.
    void desenhoComum();
    QLabel *criarRotulo(const char *nome, const QString &texto);
    static CampoRelatorio rotulo(const char *nome, double left, double top, double width, double height,
                                 double tamanho, bool negrito, Qt::Alignment alinhamento);
    /// Usable width of the page, in whole twips.
    double larguraUtil() const;

    Contexto &m_ctx;

private:
    QString valorCampo(const QString &campo) const;
    CampoRelatorio &elemento(BandaRelatorio &banda, const QString &prefixo, int i);
    void prepararColuna(int i);
    /// Width the shown columns take at their own widths, with the gaps between them.
    double larguraColunas() const;
    /// Copies the texts and pictures of the form's labels into the bands.
    void copiarRotulos();

    QPointer<ListaView> m_grid;
    int m_linhaAtual = 1;
    int m_colunas = 0;
    /// Each column's width and font sizes as the list gave them, before any fitting to the page.
    struct ColunaOriginal
    {
        double largura = 0;
        double fonteCab = 0;
        double fonteDet = 0;
        bool visivel = false;
        // The widest caption and cell text in the printing fonts at their own sizes.
        double textoCab = 0;
        double textoDet = 0;
    };
    /// Widens a shown column to its longest text in the printing font.
    void medirColuna(int i, ColunaOriginal &o, const std::vector<int> &linhas);
    /// Width a column needs at the given font sizes.
    static double larguraNecessaria(const ColunaOriginal &o, double fonteCab, double fonteDet);
    std::vector<ColunaOriginal> m_originais;
};

} // namespace finvora
