#pragma once
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>

#include "core/lado.h"
#include "core/lancamento.h"

namespace finvora {

struct Contexto;

/// What the entry commands share: the loaders of an entry dialog's lists, the entry selected in
/// the main window, reading it, and their registration by side.
namespace apoiocomandos {

/// Runs one step of an opener; a failing step is passed over without a message.
template <class F> void passo(F &&f)
{
    try {
        f();
    } catch (...) {
    }
}

/// Fills an entry dialog's lists for a side, each loader on its own: for payables the suppliers,
/// the payable plan and the accounts; for receivables the accounts, the customers and the
/// receivable plan.
template <class D> void carregarListas(D *f, Lado lado)
{
    if (lado == Lado::Pagar) {
        passo([f] { f->carregarfornecedor(); });
        passo([f] { f->planopagar(); });
        passo([f] { f->carregarbanco(); });
    } else {
        passo([f] { f->carregarbanco(); });
        passo([f] { f->carregarcliente(); });
        passo([f] { f->planoreceber(); });
    }
}

/// The code (first column) of the row selected in the side's main list; nothing when the main
/// window is not there, the list is empty or no row is chosen.
std::optional<QString> codigoSelecionado(Contexto &ctx, Lado lado);

/// Reads the entry of that code on a connection opened now. A failing read ("Ocorreu o seguinte
/// erro ao tentar ler os dados: ") or a row that is gone is told through `avisar`, and nothing
/// comes back.
std::optional<Lancamento> lerLancamento(Contexto &ctx, Lado lado, const QString &codigo,
                                        const std::function<void(const QString &)> &avisar);

/// One command for one side, under its name in `ctx.servicos`.
struct ComandoLado
{
    const char16_t *nome;
    void (*comando)(Contexto &, Lado);
    Lado lado;
};
void registrar(Contexto &ctx, std::initializer_list<ComandoLado> comandos);

} // namespace apoiocomandos

} // namespace finvora
