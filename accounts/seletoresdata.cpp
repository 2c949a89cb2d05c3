/*
 * Builds two small windows that ask for dates and hand them to the balance window: one takes a
 * first and a last day, the other a final day alone. Both click handlers run in the same order:
 * refuse text that cannot be read as a date, refuse a missing date, turn the dates into their
 * stored form, then show frmestbanco through the context and call geral or nodia on it. A refusal
 * returns early and leaves the window open for another try; after a successful hand-over it closes
 * itself.
 */
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "accounts/frmdatabanco.h"
#include "accounts/frmestbanco.h"
#include "accounts/frmsaldodia.h"
#include "core/datas.h"
#include "foundation/camposregistro.h"
#include "foundation/construcaojanela.h"
#include "foundation/contexto.h"

namespace finvora {

namespace {

using construcao::novo;
using construcao::rotulo;

// Both windows give their button the same object name, so only the caption tells the two apart.
QPushButton *botao(const QString &texto, QWidget *pai)
{
    return construcao::botao(pai, "cmdvisualizar", texto);
}

void pedirData(Contexto &ctx, const QString &texto)
{
    ctx.interacao.mensagem(texto, QStringLiteral("Data"), Botoes::Ok, Icone::Exclamacao);
}

} // namespace

frmdatabanco::frmdatabanco(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmdatabanco"));
    setWindowTitle(QStringLiteral("Selecionar data"));
    cbodata1 = novo<CampoData>(this, "cbodata1");
    cbodata2 = novo<CampoData>(this, "cbodata2");
    lbldata1 = rotulo(this, QStringLiteral("Data inicial:"), cbodata1->editor(), "lbldata1");
    lbldata2 = rotulo(this, QStringLiteral("Data final:"), cbodata2->editor(), "lbldata2");
    cmdvisualizar = botao(QStringLiteral("Visualizar estatística"), this);
    auto *g = new QGridLayout(this);
    g->addWidget(lbldata1, 0, 0);
    g->addWidget(cbodata1, 0, 1);
    g->addWidget(lbldata2, 1, 0);
    g->addWidget(cbodata2, 1, 1);
    g->addWidget(cmdvisualizar, 2, 0, 1, 2);
    connect(cmdvisualizar, &QPushButton::clicked, this, &frmdatabanco::cmdvisualizar_Click);
}

void frmdatabanco::cmdvisualizar_Click()
{
    if (!periodoLegivel(m_ctx.interacao, cbodata1, cbodata2))
        return;
    // One missing date is enough to stop here, so dataParaGravar below receives two valid dates.
    if (!cbodata1->data().isValid() || !cbodata2->data().isValid()) {
        pedirData(m_ctx, QStringLiteral("Selecione a data inicial e a data final!"));
        return;
    }
    // The balance window takes dates as stored text, year first: 5 March 2011 travels as
    // "2011/03/05".
    const QString data1 = dataParaGravar(cbodata1->data());
    const QString data2 = dataParaGravar(cbodata2->data());
    m_ctx.mostrar<frmestbanco>()->geral(data1, data2);
    close();
}

frmsaldodia::frmsaldodia(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmsaldodia"));
    setWindowTitle(QStringLiteral("Selecione o dia final"));
    cbodata1 = novo<CampoData>(this, "cbodata1");
    lbldata1 = rotulo(this, QStringLiteral("Data final:"), cbodata1->editor(), "lbldata1");
    cmdvisualizar = botao(QStringLiteral("Visualizar saldo"), this);
    auto *g = new QGridLayout(this);
    g->addWidget(lbldata1, 0, 0);
    g->addWidget(cbodata1, 0, 1);
    g->addWidget(cmdvisualizar, 1, 0, 1, 2);
    connect(cmdvisualizar, &QPushButton::clicked, this, &frmsaldodia::cmdvisualizar_Click);
}

void frmsaldodia::cmdvisualizar_Click()
{
    if (!datasLegiveis(m_ctx.interacao, {{cbodata1, QStringLiteral("Data final")}}))
        return;
    // Legible text is not enough: nodia needs an actual day, so a field without a valid date is
    // refused separately.
    if (!cbodata1->data().isValid()) {
        pedirData(m_ctx, QStringLiteral("Selecione a data final!"));
        return;
    }
    const QString data1 = dataParaGravar(cbodata1->data());
    m_ctx.mostrar<frmestbanco>()->nodia(data1);
    close();
}

} // namespace finvora
