#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "accounts/frmdatabanco.h"
#include "accounts/frmestbanco.h"
#include "accounts/frmsaldodia.h"
#include "core/datas.h"
#include "foundation/camposregistro.h"
#include "foundation/contexto.h"

namespace finvora {

namespace {

CampoData *campoData(const char *nome, QWidget *pai)
{
    auto *c = new CampoData(pai);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

QLabel *rotulo(const char *nome, const QString &texto, QWidget *campo, QWidget *pai)
{
    auto *l = new QLabel(texto, pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setBuddy(campo);
    return l;
}

QPushButton *botao(const QString &texto, QWidget *pai)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QStringLiteral("cmdvisualizar"));
    b->setAutoDefault(false);
    return b;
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
    cbodata1 = campoData("cbodata1", this);
    cbodata2 = campoData("cbodata2", this);
    lbldata1 = rotulo("lbldata1", QStringLiteral("Data inicial:"), cbodata1->editor(), this);
    lbldata2 = rotulo("lbldata2", QStringLiteral("Data final:"), cbodata2->editor(), this);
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
    if (!cbodata1->data().isValid() || !cbodata2->data().isValid()) {
        pedirData(m_ctx, QStringLiteral("Selecione a data inicial e a data final!"));
        return;
    }
    const QString data1 = dataParaGravar(cbodata1->data());
    const QString data2 = dataParaGravar(cbodata2->data());
    m_ctx.mostrar<frmestbanco>()->geral(data1, data2);
    close();
}

frmsaldodia::frmsaldodia(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmsaldodia"));
    setWindowTitle(QStringLiteral("Selecione o dia final"));
    cbodata1 = campoData("cbodata1", this);
    lbldata1 = rotulo("lbldata1", QStringLiteral("Data final:"), cbodata1->editor(), this);
    cmdvisualizar = botao(QStringLiteral("Visualizar saldo"), this);
    auto *g = new QGridLayout(this);
    g->addWidget(lbldata1, 0, 0);
    g->addWidget(cbodata1, 0, 1);
    g->addWidget(cmdvisualizar, 1, 0, 1, 2);
    connect(cmdvisualizar, &QPushButton::clicked, this, &frmsaldodia::cmdvisualizar_Click);
}

void frmsaldodia::cmdvisualizar_Click()
{
    if (!cbodata1->data().isValid()) {
        pedirData(m_ctx, QStringLiteral("Selecione a data final!"));
        return;
    }
    const QString data1 = dataParaGravar(cbodata1->data());
    m_ctx.mostrar<frmestbanco>()->nodia(data1);
    close();
}

} // namespace finvora
