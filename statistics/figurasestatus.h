#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

#include "core/totaisestatus.h"

class QGridLayout;
class QLabel;
class QWidget;

namespace finvora {

struct Contexto;
class Conexao;
class Progresso;
class Recordset;

/// The six caption texts of the figure pairs, top to bottom.
using LegendasEstatus = std::array<QString, 6>;

/// The caption sets the statistics and chart windows show.
namespace legendas {
/// The statistics window's own captions (payables).
const LegendasEstatus &estatisticasDespesas();
/// The period statistics and every chart of receivables.
const LegendasEstatus &receitasPeriodo();
/// The statistics of all receivables.
const LegendasEstatus &receitasTabela();
/// The statistics of all bank movements.
const LegendasEstatus &movimentoTabela();
/// The chart window's own captions (payables).
const LegendasEstatus &graficoDespesas();
/// The custom chart of bank movements.
const LegendasEstatus &movimentoGrafico();
} // namespace legendas

/// The six pairs of caption and value labels that the statistics and the chart windows share,
/// each caption above its value, named as every filler knows them.
struct ParesEstatus
{
    std::array<QLabel *, 6> legenda{};  // lbl1 … lbl6
    QLabel *lbltotalcad = nullptr;
    QLabel *lbltotal = nullptr;
    QLabel *lbltotalpg = nullptr;
    QLabel *lblqtdpg = nullptr;
    QLabel *lbltotalpen = nullptr;
    QLabel *lblqtdpen = nullptr;

    /// Builds the pairs into `grade` from its row `linha` on, with `legendas` as captions.
    void criar(QWidget *pai, QGridLayout *grade, int linha, const LegendasEstatus &legendas);
    /// The value labels in the order of the pairs.
    std::array<QLabel *, 6> valores() const;
    void escreverLegendas(const LegendasEstatus &legendas);
    /// Every value label back to "0".
    void zerar();
    /// Writes the figures' texts, in the order the fillers always wrote them.
    void escrever(const TotaisEstatus &t);
    /// Shows or hides pairs 5 and 6, caption and value both.
    void mostrarPendentes(bool mostrar);
};

/// Reopens the shared connection; null when it could not be opened (ConectarBD has said so).
std::shared_ptr<Conexao> conexaoEstatisticas(Contexto &ctx);

/// The figures over the rows of a recordset that holds `estatus` and `valor`: every row counted,
/// amounts summed to the cent. With a progress window its bar follows the rows.
TotaisEstatus percorrerEstatus(Recordset &rs, Progresso *progresso = nullptr);

/// Runs a statistics or chart command unless another one is running (waiting on the progress
/// window's paint): the command taken in meanwhile is dropped.
void executarUmaVez(const std::function<void()> &f);

/// The file size as the statistics window shows it: "1,50 MegaBytes".
QString tamanhoEmMegabytes(qint64 bytes);

} // namespace finvora
