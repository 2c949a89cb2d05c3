#pragma once
#include <QString>
#include <QWidget>
#include <vector>

#include "platform/relatoriolista.h"

namespace finvora {

struct Contexto;

/// Address labels, one per party of a query, on a sheet of labels: name, street, district,
/// city and state, postal code. The caller sets the sheet through the properties and runs
/// `Config`, which prints or previews the labels and unloads the window. Never shown itself.
class rlt_Etiquetas final : public QWidget
{
    Q_OBJECT
public:
    explicit rlt_Etiquetas(Contexto &ctx, QWidget *parent = nullptr);
    ~rlt_Etiquetas() override;

    // Sheet geometry: counts, and sizes in millimetres.
    void Colunas(qint16 valor);
    void LinhaInicio(qint16 valor);
    void ColunaInicio(qint16 valor);
    void Largura(double mm);
    void Altura(double mm);
    void MargemEsquerda(double mm);
    void MargemSuperior(double mm);
    void MargemInferior(double mm);

    /// Opens the query on the program's connection and runs the report: the first
    /// (start row − 1) rows and (start column − 1) labels of the start row stay blank. Then the
    /// window unloads. Errors of the report are shown titled "Impressão".
    void Config(const QString &sql);

    /// The report: its paper and its preview switch may be set before Config.
    RelatorioLista Relatorio;

    /// Blank positions before the first party, as Config computed them.
    int brancos() const { return m_brancos; }

    /// A postal code as the label prints it: eight digits as "NNNNN-NNN", other text as it is.
    static QString cepImpresso(const QString &cep);

    static constexpr double TwipsPorMm = 1440.0 / 25.4;

private:
    struct Etiqueta
    {
        QString nome, endereco, bairro, cidade, cep;
    };
    QString valorCampo(const QString &campo) const;
    void mostrarErro(long numero, const QString &descricao);

    Contexto &m_ctx;
    int m_linhaInicio = 1;
    int m_colunaInicio = 1;
    std::vector<Etiqueta> m_etiquetas;
    int m_brancos = 0;
    int m_pular = 0;
    size_t m_atual = 0;
};

} // namespace finvora
