#pragma once
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "core/dinheiro.h"
#include "core/lado.h"
#include "platform/listaview.h"

namespace finvora {

class Conexao;

/// Which statuses a section of the integrated report takes.
enum class EstatusIntegrado { Todos, Pendente, Concluido };

/// A name filter of the integrated report: it applies only when ticked and the list holds a name.
struct ListaFiltro
{
    bool marcada = false;
    QStringList nomes;
    bool aplica() const { return marcada && !nomes.isEmpty(); }
};

/// The filters of the payables or the receivables section, as the filter dialog holds them.
/// The dates are the date boxes' texts as shown ("dd/mm/yyyy", "" for no date): nothing is
/// validated, an empty box is an empty bound.
struct FiltroSecao
{
    bool filtrarData = false;
    QString data1, data2;
    bool porVencimento = false;
    EstatusIntegrado estatus = EstatusIntegrado::Todos;
    ListaFiltro partes, origens, centros;
};

/// The filters of the bank-movement section.
struct FiltroBancario
{
    bool filtrarData = false;
    QString data1, data2;
    ListaFiltro origens, destinos;
    EstatusIntegrado estatus = EstatusIntegrado::Todos;
};

/// One section of the integrated report: the summary of its filters, its rows (nine cells, in
/// key order) and its total line.
struct SecaoIntegrada
{
    QString resumo;
    std::vector<LinhaLista> linhas;
    Dinheiro total;
    QString linhaTotal;
};

/// The payables ("despesas") or receivables ("receitas") section. Throws ErroBD.
SecaoIntegrada gerarSecao(const std::shared_ptr<Conexao> &conexao, Lado lado, const FiltroSecao &filtro);
/// The bank-movement section. Throws ErroBD.
SecaoIntegrada bancarios(const std::shared_ptr<Conexao> &conexao, const FiltroBancario &filtro);

} // namespace finvora
