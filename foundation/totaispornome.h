#pragma once
#include <QLatin1StringView>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "core/totaisestatus.h"

namespace finvora {

class Conexao;

/// The figures of the entries of one table grouped by the name they carry in one column
/// (a centre in `descricao`, a party in `fornecedor` or `cliente`).
struct TotaisPorNome
{
    /// One figure per name asked for, in the order asked; names equal to one another (letter
    /// case ignored) show the same figures.
    std::vector<TotaisEstatus> porNome;
    /// Over every entry that belongs to some name, each entry counted once.
    TotaisEstatus geral;
};

/// Reads `tabela` once (`coluna`, `estatus`, `valor`) and adds every entry to the name it carries,
/// compared as the data file's names are: letter case ignored, accents and "%"/"_" as themselves.
/// Entries naming none of `nomes` count nowhere. `tabela` and `coluna` must be the program's own
/// constant names (they are written into the statement). `avanco`, when given, hears how many of
/// the table's rows are added up so far, and of how many, while the figures are computed; it
/// hears the whole at the end. Throws ErroBD.
TotaisPorNome totaisPorNome(const std::shared_ptr<Conexao> &conexao, QLatin1StringView tabela, QLatin1StringView coluna,
                            const QStringList &nomes, RegraEstatus regra,
                            const std::function<void(qint64 feitas, qint64 total)> &avanco = {});

} // namespace finvora
