#pragma once
#include <QDate>
#include <QString>
#include <memory>
#include <optional>

#include "core/lado.h"
#include "core/periodo.h"
#include "platform/linhasbytes.h"
#include "reports/linhasrelatorio.h"

namespace finvora {

class Conexao;

/// The sort columns the report filter offers, in the order of its options.
enum class OrdemRelatorio { Data, Descricao, Documento, Vencimento, Parte, Origem, Valor, Estatus };

/// What the filter dialog asks of a payables or receivables report. An unset filter lists every
/// row whose column holds a value.
struct FiltroRelatorio
{
    Lado lado = Lado::Pagar;
    /// The range applies to `vencimento` instead of the entry date `data`.
    bool porVencimento = false;
    std::optional<std::pair<QDate, QDate>> datas;  // both days included
    std::optional<QString> estatus;                // "Pendente" or "Concluído", letter case ignored
    std::optional<QString> parte;                  // a supplier or client chosen from the list
    std::optional<QString> origem;                 // an account chosen from the list
    std::optional<QString> descricao;              // a LIKE pattern, as typed
    bool descricaoDaLista = false;                 // descricao names a centre of the list: by equality
    OrdemRelatorio ordem = OrdemRelatorio::Data;
    Direcao direcao = Direcao::Asc;
};

/// The rows of a filtered report, kept as they were read (their cells made when shown, by the
/// rule of linhaLancamento), and their totals.
struct RelatorioContas
{
    std::unique_ptr<LinhasBytes> linhas;
    TotaisEstatus totais;
    int numLinhas() const { return linhas ? linhas->tamanho() : 0; }
};

/// Reads the report's rows, as the filtered report lists them (one blank after every cell but
/// the first), with their totals. Throws ErroBD.
RelatorioContas consultarRelatorio(const std::shared_ptr<Conexao> &conexao, const FiltroRelatorio &filtro,
                                   Progresso *progresso = nullptr);

/// The statement and its values for a filter (the values are every bound value, in order).
QString sqlRelatorio(const FiltroRelatorio &filtro, QVariantList &valores);

} // namespace finvora
