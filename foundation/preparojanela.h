#pragma once
#include <QStringView>
#include <functional>
#include <vector>

#include "foundation/contexto.h"

class QWidget;

namespace finvora {

/// How the main window's commands set up a window that serves several purposes once it shows:
/// one row per command of `Servicos` that opens such a window ("frmpormes/pagar").
struct Preparo
{
    const char16_t *comando = nullptr;        // the command's name in Servicos
    const char16_t *painel = nullptr;         // panel made visible
    const char16_t *ocultar[2] = {};          // the other directions' panels, hidden
    const char16_t *titulo = nullptr;         // window caption
    bool tituloComAno = false;                // caption followed by this year ("yyyy")
    const char16_t *lbltipo = nullptr;        // text of the hidden type label `lbltipo`
    const char16_t *comboAno = nullptr;       // a combo box whose text becomes this year
    const char16_t *lista = nullptr;          // a list whose column header changes
    int coluna = -1;                          // that column, counted from 0
    const char16_t *cabecalho = nullptr;      // its new header
    const char16_t *metodo = nullptr;         // the window's public loading method
    const char16_t *foco = nullptr;           // the control that takes the keyboard focus
};

/// The set-up of a command, or null when the command only shows its window.
const Preparo *preparoDe(QStringView comando);
/// Every set-up, in the order of the main window's menus.
const std::vector<Preparo> &preparos();

/// Prepares a window that is already visible, always in this order: panels, caption, `lbltipo`,
/// combo text, column header; then the loading method (`metodo`, or the row's method by name
/// when `metodo` is empty: it must then be a slot or Q_INVOKABLE); then the focus. A control the
/// window lacks is skipped.
void prepararJanela(Contexto &ctx, QWidget *janela, const Preparo &preparo, const std::function<void()> &metodo = {});

/// What a subsystem registers for such a command: shows the window (loading it when it is not
/// loaded, so its own load never depends on the set-up), then prepares it as `comando` says.
///   ctx.servicos.registrar(Subsistema::Mensal, u"frmpormes/pagar"_s,
///       [c] { abrirPreparada<frmpormes>(*c, u"frmpormes/pagar", &frmpormes::carregarinicio); });
template <class T> T *abrirPreparada(Contexto &ctx, QStringView comando, void (T::*metodo)() = nullptr)
{
    T *janela = ctx.template mostrar<T>();
    static const Preparo nenhum{};
    const Preparo *p = preparoDe(comando);
    std::function<void()> chamar;
    if (metodo)
        chamar = [janela, metodo] { (janela->*metodo)(); };
    prepararJanela(ctx, janela, p ? *p : nenhum, chamar);
    return janela;
}

} // namespace finvora
