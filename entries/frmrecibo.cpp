#include "entries/frmrecibo.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/datas.h"
#include "core/dinheiro.h"
#include "core/lancamento.h"
#include "foundation/camposregistro.h"
#include "foundation/construcaojanela.h"
#include "foundation/contexto.h"
#include "foundation/modimpressao.h"
#include "platform/impressora.h"

namespace finvora {

using namespace Qt::StringLiterals;

using construcao::novo;

namespace {

/// The receipt's amount: "##,##0.00" after an optional prefix; text that is no amount stays as it is.
QString valorFormatado(const QString &texto, const QString &prefixo = {})
{
    const auto v = Dinheiro::deTexto(texto);
    return v ? prefixo + v->formatar() : texto;
}

} // namespace

frmrecibo::frmrecibo(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setWindowTitle(u"Recibo"_s);
    txtpagamento = novo<QLineEdit>(this, u"txtpagamento"_s);
    txtrecibo = novo<QLineEdit>(this, u"txtrecibo"_s);
    txtreferente = novo<QLineEdit>(this, u"txtreferente"_s);
    txtvalor = novo<QLineEdit>(this, u"txtvalor"_s);
    txtdata = novo<CampoData>(this, u"txtdata"_s);
    cmdImprimir = novo<QPushButton>(this, u"cmdImprimir"_s);
    txtvalor->setToolTip(u"Digite o valor"_s);
    cmdImprimir->setText(u"Imprimir Recibo"_s);

    auto *formulario = new QFormLayout;
    formulario->addRow(u"Pagamento para:"_s, txtpagamento);
    formulario->addRow(u"Recibo de:"_s, txtrecibo);
    formulario->addRow(u"Referênte a:"_s, txtreferente);
    formulario->addRow(u"Valor:"_s, txtvalor);
    formulario->addRow(u"Data:"_s, txtdata);
    auto *v = new QVBoxLayout(this);
    v->addLayout(formulario);
    v->addWidget(cmdImprimir, 0, Qt::AlignRight);

    // No Alt shortcuts and never kept on top: the date field is an ordinary box here.
    m_campos = new CamposRegistro(ctx, this, {});
    m_campos->caixaTexto(txtpagamento);
    m_campos->caixaTexto(txtrecibo);
    m_campos->caixaTexto(txtreferente);
    m_campos->caixaTexto(txtdata->editor());
    // The receipt's amount keeps its currency when the box is left: "1234,5" becomes "R$ 1.234,50".
    m_campos->caixaDinheiro(txtvalor, [this] { txtvalor->setText(valorFormatado(txtvalor->text(), u"R$ "_s)); });

    connect(cmdImprimir, &QPushButton::clicked, this, &frmrecibo::cmdImprimir_Click);
}

frmrecibo::~frmrecibo() = default;

void frmrecibo::prepararLado(Lado lado)
{
    const bool pagar = lado == Lado::Pagar;
    setWindowTitle(pagar ? u"Recibo de contas a pagar"_s : u"Recibo de contas a receber"_s);
    // Nothing of an earlier receipt may stay behind under the new caption.
    (pagar ? txtpagamento : txtrecibo)->clear();
    (pagar ? txtrecibo : txtpagamento)->setText(QString::fromUtf16(NossoNomeRecibo));
    txtreferente->clear();
    txtvalor->clear();
    txtdata->setData(m_ctx.relogio.hoje());
}

void frmrecibo::preencher(Lado lado, const Lancamento &l)
{
    const bool pagar = lado == Lado::Pagar;
    (pagar ? txtpagamento : txtrecibo)->setText(l.parte);
    (pagar ? txtrecibo : txtpagamento)->setText(QString::fromUtf16(NossoNomeRecibo));
    txtreferente->setText(l.descricao);
    txtdata->setData(m_ctx.relogio.hoje());  // dated the day it is made
    txtvalor->setText(valorFormatado(l.valor, pagar ? QString() : u"R$ "_s));
}

QStringList frmrecibo::linhas() const
{
    const QString cinco(5, u' ');
    return {
        u" "_s + windowTitle(),
        u" "_s + QString(77, u'_'),
        u" "_s,
        u"  Pagamento para:"_s,
        cinco + txtpagamento->text(),
        QString(),
        u"  Recibo de:"_s,
        cinco + txtrecibo->text(),
        QString(),
        u"  Referênte a:"_s,
        cinco + txtreferente->text(),
        u" "_s,
        u"  Valor:"_s,
        cinco + u"R$ "_s + valorFormatado(txtvalor->text()),
        QString(),
        u"  Data:"_s,
        cinco + txtdata->texto(),
        u" "_s,
        QString(60, u' ') + u"Assinatura"_s + QString(8, u' '),
        QString(37, u' ') + QString(42, u'_'),
        u" "_s + QString(78, u'_'),
    };
}

void frmrecibo::cmdImprimir_Click()
{
    // The receipt carries the date on screen or none: a text that is no date is refused, never
    // replaced by another date.
    if (!datasLegiveis(m_ctx.interacao, {{txtdata, u"Data"_s}}))
        return;
    try {
        std::unique_ptr<Impressora> printer = m_ctx.impressao.abrir(&m_ctx.interacao);
        for (const QString &linha : linhas())
            printer->Print(linha);
        modimpressao(m_ctx, *printer).ImprimirRodape();
        printer->EndDoc();
    } catch (const ErroImpressao &) {
        m_ctx.interacao.erroImpressao();
    }
}

} // namespace finvora
