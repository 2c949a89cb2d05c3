/*
 * Builds a small calculator window and answers its two events. Changing the operation rewrites two
 * captions, while the button reads the amount and the rate, hands both to
 * CalculoJuros::jurosDesconto and writes the formatted results into read-only boxes. Each number
 * travels as an optional, and an empty one ends the calculation with the same message, so the
 * boxes are written only as far as values exist. Nothing is kept between calculations except the
 * text in the widgets.
 */
#include "entries/frmjurosdesconto.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "entries/calculojuros.h"
#include "foundation/camposregistro.h"
#include "foundation/construcaojanela.h"
#include "foundation/contexto.h"

namespace finvora {

using namespace Qt::StringLiterals;

using construcao::novo;

frmjurosdesconto::frmjurosdesconto(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setWindowTitle(u"Calculo de juros e descontos"_s);
    cboorigem = novo<QComboBox>(this, u"cboorigem"_s);
    txttotal = novo<QLineEdit>(this, u"txttotal"_s);
    lbltipo = novo<QLabel>(this, u"lbltipo"_s);
    txtporcentagem = novo<QLineEdit>(this, u"txtporcentagem"_s);
    cmdcalcular = novo<QPushButton>(this, u"cmdcalcular"_s);
    lblporcentagem = novo<QLabel>(this, u"lblporcentagem"_s);
    txtresultado = novo<QLineEdit>(this, u"txtresultado"_s);
    lblnovovalor = novo<QLabel>(this, u"lblnovovalor"_s);
    txtnovovalor = novo<QLineEdit>(this, u"txtnovovalor"_s);

    // Adding to an empty combo makes the first item current, so the window starts on "Juros", in
    // step with the captions set below. Both handlers compare against this exact text and treat
    // any other as a discount, so a renamed item must be changed in all three places.
    cboorigem->addItems({u"Juros"_s, u"Desconto"_s});
    cboorigem->setToolTip(u"Selecione a tipo de operação juros/desconto"_s);
    lbltipo->setText(u"Juros:"_s);
    lblporcentagem->setText(u"Total de juros:"_s);
    lblnovovalor->setText(u"Novo valor:"_s);
    cmdcalcular->setText(u"Calcular"_s);
    cmdcalcular->setAutoDefault(false);
    txtresultado->setReadOnly(true);
    txtnovovalor->setReadOnly(true);
    lbltipo->setBuddy(txtporcentagem);
    lblporcentagem->setBuddy(txtresultado);
    lblnovovalor->setBuddy(txtnovovalor);

    auto *v = new QVBoxLayout(this);
    construcao::campoRotulado(this, v, u"Tipo de operação:"_s, cboorigem);
    construcao::campoRotulado(this, v, u"Valor total:"_s, txttotal);
    v->addWidget(lbltipo);
    v->addWidget(txtporcentagem);
    v->addWidget(cmdcalcular);
    v->addWidget(lblporcentagem);
    v->addWidget(txtresultado);
    v->addWidget(lblnovovalor);
    v->addWidget(txtnovovalor);
    v->addStretch();

    // No Alt shortcuts; the boxes take any text (read as the number at their start).
    m_campos = new CamposRegistro(ctx, this, {});
    m_campos->comboEscolha(cboorigem);
    m_campos->caixaTexto(txttotal);
    m_campos->caixaTexto(txtporcentagem);

    // Connected last, so filling the combo above does not run the handler.
    connect(cboorigem, &QComboBox::currentIndexChanged, this, &frmjurosdesconto::cboorigem_Click);
    connect(cmdcalcular, &QPushButton::clicked, this, &frmjurosdesconto::cmdcalcular_Click);
}

frmjurosdesconto::~frmjurosdesconto() = default;

void frmjurosdesconto::cboorigem_Click()
{
    // Only the captions change; the results wait for the next calculation.
    const bool juros = cboorigem->currentText() == u"Juros"_s;
    lbltipo->setText(juros ? u"Juros:"_s : u"Desconto:"_s);
    lblporcentagem->setText(juros ? u"Total de juros:"_s : u"Total de desconto:"_s);
}

void frmjurosdesconto::muitoAltos()
{
    m_ctx.interacao.mensagem(u"Valores muito altos para serem calculados!"_s, u"Erro"_s, Botoes::Ok, Icone::Exclamacao);
}

void frmjurosdesconto::cmdcalcular_Click()
{
    // Both boxes are read before either is judged, so one message covers a failure in one or both.
    const auto total = CalculoJuros::lerNumero(txttotal->text());
    const auto taxa = CalculoJuros::lerNumero(txtporcentagem->text());
    if (!total || !taxa) {
        muitoAltos();
        return;
    }
    const bool juros = cboorigem->currentText() == u"Juros"_s;
    const CalculoJuros::JurosDesconto r = CalculoJuros::jurosDesconto(*total, *taxa, juros);
    // The percentage amount and the new value can fail separately; without the first nothing is
    // written, and both result boxes keep their previous text.
    if (!r.valor) {
        muitoAltos();
        return;
    }
    txtresultado->setText(r.valor->formatarMoeda());
    if (!r.novoValor) {
        muitoAltos();  // the amount stays shown; the new value keeps its previous text
        return;
    }
    txtnovovalor->setText(r.novoValor->formatarMoeda());
}

} // namespace finvora
