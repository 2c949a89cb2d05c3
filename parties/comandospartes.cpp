/*
 * Ties command names to actions on the client and supplier windows, so that a command can be run
 * by its name alone. Nothing is opened while registering: every name gets a small closure that
 * does its work when the command runs. Some closures open a window and run its load method, one
 * opens a window alone, and others call a function. The two add commands share a helper that turns
 * the record dialog to add mode.
 */
#include "parties/comandospartes.h"

#include <QPushButton>

#include "foundation/contexto.h"
#include "foundation/preparojanela.h"
#include "parties/frmboleto.h"
#include "parties/frmcadparte.h"
#include "parties/frmfinparte.h"
#include "parties/frmlistaparte.h"
#include "parties/listagens.h"
#include "parties/perfilparte.h"

namespace finvora {

using namespace Qt::StringLiterals;

namespace {

// The "+" button of the entry dialogs: the record dialog in add mode, its boxes as they are.
void adicionarPelaEntrada(Contexto &ctx, Lado lado)
{
    DialogoParte *d = mostrarDialogoParte(ctx, lado);
    const QString texto = perfilParte(lado).adicionarTexto();
    d->setWindowTitle(texto);
    // The button's text is also the mode: DialogoParte::cmdok_Click inserts when it equals
    // adicionarTexto() and updates otherwise.
    d->cmdok->setText(texto);
    d->carregar();
}

} // namespace

void registrarPartes(Contexto &ctx)
{
    // The closures outlive this call, so they hold the context's address.
    Contexto *c = &ctx;
    const auto p = Subsistema::Partes;
    ctx.servicos.registrar(p, u"frmcliente"_s,
                           [c] { abrirPreparada<frmcliente>(*c, u"frmcliente", &frmcliente::Carregartudo); });
    ctx.servicos.registrar(p, u"frmfornecedor"_s,
                           [c] { abrirPreparada<frmfornecedor>(*c, u"frmfornecedor", &frmfornecedor::Carregartudo); });
    ctx.servicos.registrar(p, u"frmcadcli/adicionar"_s, [c] { adicionarPelaEntrada(*c, Lado::Receber); });
    ctx.servicos.registrar(p, u"frmcadforn/adicionar"_s, [c] { adicionarPelaEntrada(*c, Lado::Pagar); });
    ctx.servicos.registrar(p, u"retcliente"_s, [c] { retcliente(*c); });
    ctx.servicos.registrar(p, u"retfornecedor"_s, [c] { retfornecedor(*c); });
    ctx.servicos.registrar(p, u"frmfincli"_s,
                           [c] { abrirPreparada<frmfincli>(*c, u"frmfincli", &frmfincli::carregarcli); });
    ctx.servicos.registrar(p, u"frmfinforn"_s,
                           [c] { abrirPreparada<frmfinforn>(*c, u"frmfinforn", &frmfinforn::carregarforn); });
    ctx.servicos.registrar(p, u"frmboleto"_s, [c] { c->mostrar<frmboleto>(); });
}

} // namespace finvora
