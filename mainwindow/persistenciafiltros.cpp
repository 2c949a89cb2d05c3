/*
 * Moves the six filter texts of a list between a FiltrosLista and the settings. The side's profile
 * says which setting belongs to each role, and campoFiltro says which member does, so reading and
 * writing share one mapping.
 */
#include "mainwindow/persistenciafiltros.h"

#include "platform/configuracoes.h"

namespace finvora {

QString &campoFiltro(FiltrosLista &f, PapelFiltro papel)
{
    switch (papel) {
    case PapelFiltro::Periodo: return f.periodo;
    case PapelFiltro::Estatus: return f.estatus;
    case PapelFiltro::Base: return f.base;
    case PapelFiltro::Banco: return f.banco;
    case PapelFiltro::Parte: return f.parte;
    case PapelFiltro::Centro: return f.centro;
    }
    Q_UNREACHABLE();
}

const QString &campoFiltro(const FiltrosLista &f, PapelFiltro papel)
{
    // The cast only lets the const overload reuse the switch: that overload selects a member
    // without writing, and the result goes back out as const.
    return campoFiltro(const_cast<FiltrosLista &>(f), papel);
}

FiltrosLista lerFiltros(Configuracoes &config, Lado lado)
{
    FiltrosLista f;
    for (const CaixaFiltro &c : perfilPrincipal(lado).caixas)
        campoFiltro(f, c.papel) = c.opcao->ler(config);
    return f;
}

bool gravarFiltros(Configuracoes &config, Lado lado, const FiltrosLista &f)
{
    // The order in which the keys have always been written: account, status, centre, party,
    // period, basis.
    static constexpr PapelFiltro ordem[] = {PapelFiltro::Banco, PapelFiltro::Estatus, PapelFiltro::Centro,
                                             PapelFiltro::Parte, PapelFiltro::Periodo, PapelFiltro::Base};
    const PerfilPrincipal &p = perfilPrincipal(lado);
    bool tudo = true;
    // The write stands left of && so that it runs even after a failure: if the second fails, the
    // other four are still attempted and the result stays false.
    for (PapelFiltro papel : ordem)
        tudo = p.caixa(papel).opcao->gravar(config, campoFiltro(f, papel)) && tudo;
    return tudo;
}

} // namespace finvora
