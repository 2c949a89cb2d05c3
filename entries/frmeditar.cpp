#include "entries/frmeditar.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "entries/tabelalancamento.h"
#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "foundation/modfuncbasicas.h"
#include "platform/bd.h"

namespace finvora {

using namespace Qt::StringLiterals;

frmeditar::frmeditar(Contexto &ctx, QWidget *parent) : DialogoLancamento(ctx, Modo::Editar, parent)
{
    setWindowTitle(u"Editar"_s);
    lblcodigo = new QLabel(this);
    lblcodigo->setObjectName(u"lblcodigo"_s);
    lblcodigo->hide();
    definirLado(Lado::Pagar, u"&Editar despesa"_s);
    connect(cmdinserir, &QPushButton::clicked, this, &frmeditar::cmdinserir_Click);

    // Load: on top of the main window, the currencies.
    SempreNoTopo(ctx, u"ativo"_s, this);
    cbomoeda->addItems({u"R$"_s, u"$"_s, u"€"_s, u"¥"_s, u"£"_s});
}

frmeditar::~frmeditar() = default;

void frmeditar::carregarLancamento(Lado lado, const QString &codigo, const Lancamento &l)
{
    lblcodigo->setText(codigo);
    // Each loader on its own: one that fails leaves its list empty and the next still runs.
    carregarbanco();
    if (lado == Lado::Pagar) {
        carregarfornecedor();
        planopagar();
    } else {
        carregarcliente();
        planoreceber();
    }
    preencher(l);
    definirLado(lado, lado == Lado::Pagar ? u"&Editar despesa"_s : u"&Editar receita"_s);
}

void frmeditar::atalhos(int codigoTecla)
{
    if (codigoTecla == 67)
        cmdcancelar->click();
    else if (codigoTecla == 69)
        cmdinserir->click();
}

void frmeditar::cmdinserir_Click()
{
    const auto codigo = TabelaLancamento::chave(lblcodigo->text());
    if (!gravarCampos([&codigo](Conexao &conexao, Lado lado, const Lancamento &l) {
            // A row removed meanwhile is never recreated, and no other row is touched.
            if (!codigo)
                throw ErroBD(textoRegistroAlterado(), CodigoRegistroAlterado);
            TabelaLancamento::atualizar(conexao, lado, *codigo, l);
        }))
        return;
    // The row is stored: nothing after this point may present the save as failed.
    hide();
    if (exibePrincipal())
        atualizarPrincipal(true, true, true);
    descarregar();
}

void frmeditar::cmdcancelar_Click()
{
    descarregar();
}

} // namespace finvora
