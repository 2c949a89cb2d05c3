#pragma once

namespace finvora {

struct Contexto;

/// Registers the statistics and chart commands with the main window's services: the period
/// statistics (`estdiapagar` … `estanoreceber`), the whole-table statistics (`estpagar`,
/// `estreceber`, `estmovimento`) and the charts.
void registrarEstatisticas(Contexto &ctx);

} // namespace finvora
