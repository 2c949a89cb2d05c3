#pragma once
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <vector>

#include "platform/cronometro.h"

class QProgressBar;
class QWidget;

namespace finvora {

class EscritorTexto;
class ListaView;
struct LinhaLista;

/// Writes the rows of a list as a table into an export file that the caller opened and will
/// close: an aligned text table or an HTML table. Each window that exports keeps one of its own.
class c_relatorios
{
public:
    c_relatorios() = default;

    /// The text table; false (and nothing written) when the list has no rows. `arquivo` is the
    /// output file's name, kept for the callers' sake.
    bool Exportar_listaparaTXT(const QString &arquivo, const ListaView &lista, bool cabecalho, EscritorTexto &saida);
    /// The HTML table; every caption and cell is HTML-escaped. False when the list has no rows.
    bool Exportar_listaparaHTML(const ListaView &lista, const QString &arquivo, const QString &titulo,
                                const QString &estilo, EscritorTexto &saida);

    /// The same tables from captions and rows held elsewhere than in a ListaView.
    bool exportarTXT(const QStringList &titulos, const std::vector<LinhaLista> &linhas, bool cabecalho,
                     EscritorTexto &saida);
    bool exportarHTML(const QStringList &titulos, const std::vector<LinhaLista> &linhas, EscritorTexto &saida);
    /// The text table of `numLinhas` rows kept in a form of their own: `celula(linha, coluna)`
    /// gives the text of a cell, valid until the next call.
    bool exportarTXT(const QStringList &titulos, qsizetype numLinhas,
                     const std::function<QStringView(qsizetype linha, int coluna)> &celula, bool cabecalho,
                     EscritorTexto &saida);

    /// Width cap of the second and following text columns (the first is capped at 35).
    void Max_LetraForFields(int largura) { m_maxLetra = largura; }
    /// Rule character under the text header: the first character, a space for an empty text.
    void mLetraTXT(const QString &letra) { m_letra = letra.isEmpty() ? QChar(u' ') : letra[0]; }
    void FieldEncloseCSV(const QString &t) { m_enclose = t.left(1); }
    void FieldSeparatorCSV(const QString &t) { m_separador = t.left(1); }
    /// Binds the window's progress bar; a widget that is not a progress bar leaves none bound.
    void Progresbar(QWidget *controle);

    /// The column widths of the last text table.
    const QList<int> &larguras() const { return m_larguras; }

private:
    void moverBarra(qsizetype linha, qsizetype total);
    void zerarBarra(int valor);

    int m_maxLetra = 9999;
    QChar m_letra = u'*';
    QString m_enclose;
    QString m_separador = QStringLiteral(";");
    QPointer<QProgressBar> m_barra;
    bool m_barraLigada = false;
    int m_ultimoPasso = -1;
    Cronometro m_relogioBarra;
    QList<int> m_larguras;
};

} // namespace finvora
