/*
 * Adds new entries through the shared form. The opener picks the side with prepararLado; the
 * insert button then stores the row and either clears part of the form for another entry, or hides
 * the dialog, refreshes the main window and unloads. The flag m_gravado ties saving to closing:
 * once a row is stored, aoDescarregar reloads the lists, so a series of entries appears when the
 * dialog goes.
 */
#include "entries/frmadicionar.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/datas.h"
#include "entries/tabelalancamento.h"
#include "foundation/camposregistro.h"
#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "foundation/modfuncbasicas.h"
#include "platform/bd.h"

namespace finvora {

using namespace Qt::StringLiterals;

frmadicionar::frmadicionar(Contexto &ctx, QWidget *parent) : DialogoLancamento(ctx, Modo::Adicionar, parent)
{
    setWindowTitle(u"Adicionar"_s);
    chkcontinuar = new QCheckBox(u"Não atualizar o banco de dados agora para continuar inserindo contas"_s, this);
    chkcontinuar->setObjectName(u"chkcontinuar"_s);
    chkcontinuar->setToolTip(
        u"Marque está opção para que o software não carregue o banco de dados e você possa continuar inserindo dados."_s);
    m_grade->addWidget(chkcontinuar, 8, 0, 1, 4);
    m_campos->caixaMarcar(chkcontinuar);
    // Continues the base chain from its last stop, cmdforncliinc. The pairs are given in chain
    // order because each one hangs on the one before.
    setTabOrder(cmdforncliinc, chkcontinuar);
    setTabOrder(chkcontinuar, TXTPAGO);
    setTabOrder(TXTPAGO, txtrestante);
    // A starting state only; prepararLado replaces the side, the captions and the label once the
    // opener knows them.
    definirLado(Lado::Pagar, u"&Inserir despesa"_s);

    connect(cmdinserir, &QPushButton::clicked, this, &frmadicionar::cmdinserir_Click);

    // Load: on top of the main window, today's date, the currencies.
    SempreNoTopo(ctx, u"ativo"_s, this);
    txtdata->setData(ctx.relogio.hoje());
    cbomoeda->addItems({u"R$"_s, u"$"_s, u"€"_s, u"¥"_s, u"£"_s});
    // The items must be there first, since a fixed list can select only what it holds.
    definirTextoCombo(cbomoeda, u"R$"_s);
    m_gravado = false;
}

frmadicionar::~frmadicionar() = default;

void frmadicionar::prepararLado(Lado lado)
{
    const bool pagar = lado == Lado::Pagar;
    setWindowTitle(pagar ? u"Adicionar Contas a pagar - Despesa"_s : u"Adicionar Contas a receber - Receita"_s);
    lblcliforn->setText(pagar ? u"Fornecedor:"_s : u"Cliente:"_s);
    definirLado(lado, pagar ? u"&Inserir despesa"_s : u"&Inserir receita"_s);
}

void frmadicionar::atalhos(int codigoTecla)
{
    // 67 and 73 are the key codes of C and I, the letters marked in the two captions. Using
    // click() takes the same path as the mouse and does nothing while the button is disabled.
    if (codigoTecla == 67)
        cmdcancelar->click();
    else if (codigoTecla == 73)
        cmdinserir->click();
}

void frmadicionar::cmdinserir_Click()
{
    if (!gravarCampos([](Conexao &conexao, Lado lado, const Lancamento &l) {
            TabelaLancamento::inserir(conexao, lado, l);
        }))
        return;
    const Lado lado = this->lado();
    // The row is stored: nothing after this point may present the save as failed.
    m_gravado = true;
    if (chkcontinuar->isChecked()) {
        m_ctx.interacao.mensagem(lado == Lado::Pagar ? u"Despesa cadastrada com sucesso!"_s
                                                     : u"Receita cadastrada com sucesso!"_s,
                                 u"Cadastrada"_s, Botoes::Ok, Icone::Informacao);
        // Only some fields are emptied; account, date, description and currency, for example, stay
        // for the next entry of the series.
        txtvencimento->limpar();
        txtinfo->clear();
        txtvalor->clear();
        txtdocumento->clear();
        cbotipo->setEditText(QString());
        return;
    }
    hide();
    // This call also brings the side's tab to the front, which aoDescarregar does not do.
    if (exibePrincipal())
        atualizarPrincipal(true, true, false);
    descarregar();
}

void frmadicionar::cmdcancelar_Click()
{
    // Cancelling drops only what is still in the fields. Rows stored earlier in a series remain,
    // and unloading then refreshes the main window for them.
    descarregar();
}

void frmadicionar::aoDescarregar()
{
    // Whatever ExibirPrincipal holds, a stored row shows in the main window once the dialog goes.
    if (m_gravado)
        atualizarPrincipal(false, true, true);
}

} // namespace finvora
