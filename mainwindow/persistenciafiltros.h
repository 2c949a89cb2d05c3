#pragma once
#include <QString>

#include "core/lado.h"
#include "mainwindow/consultalista.h"
#include "mainwindow/perfilprincipal.h"

namespace finvora {

class Configuracoes;

/// The text of one filter of a list.
QString &campoFiltro(FiltrosLista &f, PapelFiltro papel);
const QString &campoFiltro(const FiltrosLista &f, PapelFiltro papel);

/// The six filters of a list as the settings hold them (the defaults when never stored).
FiltrosLista lerFiltros(Configuracoes &config, Lado lado);
/// Stores the six filters of a list, each as its box's whole text. A write that fails is
/// skipped; returns whether all six were stored.
bool gravarFiltros(Configuracoes &config, Lado lado, const FiltrosLista &filtros);

} // namespace finvora
