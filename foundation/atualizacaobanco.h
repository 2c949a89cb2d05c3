#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace finvora {

class Conexao;

/// One upgrade of a table of older data files: when the table lacks `coluna`, it is rebuilt as
/// `criar` lays it down (a CREATE TABLE of "%1", the new table's name), its rows copied in their
/// order through `copiar` (the columns the old table already had), then `indices` recreated.
struct EtapaAtualizacao
{
    QString tabela;
    QString coluna;
    QString criar;
    QStringList copiar;
    QStringList indices;
};

/// The upgrades every data file goes through, in order.
const std::vector<EtapaAtualizacao> &etapasAtualizacao();

/// Whether the table of the step still has its old columns.
bool precisaAtualizar(Conexao &c, const EtapaAtualizacao &etapa);

/// Brings an older data file to the current columns: each step that is needed runs in one
/// transaction of its own (all or nothing). Returns how many steps ran; throws ErroBD, with the
/// file as it was before the failing step.
int atualizarBancoDados(Conexao &c, const std::vector<EtapaAtualizacao> &etapas = etapasAtualizacao());

} // namespace finvora
