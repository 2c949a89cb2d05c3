/*
 * Builds the instalment calculator and does its work in one handler, which reads four numbers and
 * a start date, has CalculoJuros work out totals for both interest modes and picks the pair the
 * radio buttons ask for. The total divided by the count gives one value, repeated in every row
 * beside its own due date. Input checks come first and report through erro or dataInvalida; the
 * list is replaced only after they pass, and the totals are written last.
 */
#include "entries/frmjurosparcelado.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/datas.h"
#include "entries/calculojuros.h"
#include "foundation/camposregistro.h"
#include "foundation/construcaojanela.h"
#include "foundation/contexto.h"
#include "platform/listaview.h"

namespace finvora {

using namespace Qt::StringLiterals;

using construcao::novo;

frmjurosparcelado::frmjurosparcelado(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setWindowTitle(u"Calculo de juro em parcelas"_s);
    txtvalor = novo<QLineEdit>(this, u"txtvalor"_s);
    txtparcelas = novo<QLineEdit>(this, u"txtparcelas"_s);
    txtdias = novo<QLineEdit>(this, u"txtdias"_s);
    txtjurosmes = novo<QLineEdit>(this, u"txtjurosmes"_s);
    optmes = novo<QRadioButton>(this, u"optmes"_s);
    optfixo = novo<QRadioButton>(this, u"optfixo"_s);
    txtdata = novo<CampoData>(this, u"txtdata"_s);
    cmdcalcular = novo<QPushButton>(this, u"cmdcalcular"_s);
    lstmeses = novo<ListaView>(this, u"lstmeses"_s);
    txttotaljuros = novo<QLineEdit>(this, u"txttotaljuros"_s);
    txtvalorjuros = novo<QLineEdit>(this, u"txtvalorjuros"_s);

    optmes->setText(u"Juros ao mês"_s);
    optfixo->setText(u"Juros fixo"_s);
    // The two buttons share a parent and so exclude each other: with one checked from the start,
    // cmdcalcular_Click needs to ask only optfixo, and unchecked means monthly interest.
    optfixo->setChecked(true);
    cmdcalcular->setText(u"Calcular"_s);
    cmdcalcular->setAutoDefault(false);
    txttotaljuros->setReadOnly(true);
    txtvalorjuros->setReadOnly(true);
    lstmeses->definirColunas({
        {u"Parcela"_s, 900, Qt::AlignLeft, QString::fromLatin1(ColunaLista::TagNumero)},
        {u"Vencimento"_s, 1300, Qt::AlignLeft, QString::fromLatin1(ColunaLista::TagData)},
        {u"Valor"_s, 1800, Qt::AlignRight, QString::fromLatin1(ColunaLista::TagDinheiro)},
    });

    auto *esquerda = new QVBoxLayout;
    esquerda->addWidget(lstmeses, 1);
    auto *direita = new QVBoxLayout;
    const auto rotulo = [this](QVBoxLayout *coluna, const QString &texto, QWidget *campo) {
        construcao::campoRotulado(this, coluna, texto, campo);
    };
    rotulo(esquerda, u"Valor total(juros):"_s, txttotaljuros);
    rotulo(esquerda, u"Total de juros:"_s, txtvalorjuros);
    rotulo(direita, u"Valor total"_s, txtvalor);
    rotulo(direita, u"Numero de parcelas"_s, txtparcelas);
    rotulo(direita, u"Dias entre as parcelas"_s, txtdias);
    rotulo(direita, u"Porcentagem de juros"_s, txtjurosmes);
    direita->addWidget(optmes);
    direita->addWidget(optfixo);
    rotulo(direita, u"Data inicial"_s, txtdata);
    direita->addWidget(cmdcalcular);
    direita->addStretch();
    auto *g = new QGridLayout(this);
    g->addLayout(esquerda, 0, 0);
    g->addLayout(direita, 0, 1);
    g->setColumnStretch(0, 1);
    resize(640, 380);

    construcao::ordemTab({txtvalor, txtparcelas, txtdias, txtjurosmes, optmes, optfixo, txtdata, cmdcalcular});

    // No Alt shortcuts and never kept on top: the date field is an ordinary box here.
    m_campos = new CamposRegistro(ctx, this, {});
    for (QLineEdit *c : {txtvalor, txtparcelas, txtdias, txtjurosmes, txtdata->editor()})
        m_campos->caixaTexto(c);

    connect(cmdcalcular, &QPushButton::clicked, this, &frmjurosparcelado::cmdcalcular_Click);
}

frmjurosparcelado::~frmjurosparcelado() = default;

void frmjurosparcelado::erro(const QString &texto)
{
    m_ctx.interacao.mensagem(texto, u"Erro"_s, Botoes::Ok, Icone::Exclamacao);
}

// Serves both a start date that cannot be used and a due date that comes out invalid, so the focus
// goes back to the start date in either case.
void frmjurosparcelado::dataInvalida()
{
    erro(u"A data digitada é invalida!"_s);
    txtdata->editor()->setFocus();
}

void frmjurosparcelado::cmdcalcular_Click()
{
    using namespace CalculoJuros;
    const auto n = lerNumero(txtparcelas->text());
    const auto v = lerNumero(txtvalor->text());
    const auto d = lerNumero(txtdias->text());
    const auto p = lerNumero(txtjurosmes->text());
    // Checked before anything changes, so the list and the totals keep their previous contents.
    if (!n || !v || !d || !p) {
        erro(u"Valores muito altos para serem calculados!"_s);
        return;
    }
    const QDate inicio = txtdata->data();
    if (!inicio.isValid()) {
        dataInvalida();
        return;
    }
    // The count is still in scaled units here, so a fraction above the limit is refused too. The
    // check comes ahead of the arithmetic and of the reserve below, which is sized by this count.
    if (n->bruto() > MaximoParcelas * Dinheiro::Escala) {
        erro(u"O número de parcelas não pode ser maior que %1!"_s.arg(MaximoParcelas));
        return;
    }
    const auto r = parcelado(*v, *n, *p);
    const bool fixo = optfixo->isChecked();
    // When r is empty the zeros only keep the next lines computable; the check on r below returns
    // before they are shown.
    const Dinheiro total = r ? (fixo ? r->totalFixo : r->totalMensal) : Dinheiro();
    const Dinheiro juros = r ? (fixo ? r->jurosFixo : r->jurosMensal) : Dinheiro();
    // Whole division drops the fraction: 2.5 is held as 2.5 times Escala and gives 2 rows. Zero, a
    // negative count or 0.5 gives none, and parcela is then a plain zero instead of a division, so
    // the run can go on with an empty list.
    const qint64 quantas = n->bruto() > 0 ? n->bruto() / Dinheiro::Escala : 0;  // rows while i <= n
    const auto parcela = quantas > 0 ? dividir(total, *n) : std::optional<Dinheiro>(Dinheiro());
    if (!r || !parcela) {
        erro(u"Valores muito altos para serem calculados!"_s);
        return;
    }

    // From here on the old rows are gone, so a check that must leave them in place belongs above.
    lstmeses->limpar();
    std::vector<LinhaLista> linhas;
    linhas.reserve(size_t(quantas));
    const QString valor = u"R$ "_s + textoSimples(*parcela);
    for (qint64 i = 1; i <= quantas; ++i) {
        const QDate vencimento = vencimentoPorDias(inicio, i, *d);
        if (!vencimento.isValid()) {
            // The rows so far stay listed; the totals keep their previous contents.
            lstmeses->preencher(std::move(linhas));
            dataInvalida();
            return;
        }
        // Cells follow the column order given to definirColunas: row 3 gets "3ª", its due date and
        // the shared value.
        linhas.push_back(LinhaLista{{QString::number(i) + u"ª"_s, dataParaMostrar(vencimento), valor}, {}, {}});
    }
    lstmeses->preencher(std::move(linhas));
    txttotaljuros->setText(textoSimples(total));
    txtvalorjuros->setText(textoSimples(juros));
}

} // namespace finvora
