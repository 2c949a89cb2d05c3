#include "accounts/frmbanco.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>

#include "accounts/comandosbanco.h"
#include "accounts/gravacaobanco.h"
#include "foundation/camposregistro.h"
#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "foundation/janelaprincipal.h"
#include "foundation/modfuncbasicas.h"
#include "foundation/opcoes.h"
#include "platform/bd.h"

namespace finvora {

namespace {

QLabel *rotulo(const char *nome, const QString &texto, QWidget *campo, QWidget *pai)
{
    auto *l = new QLabel(texto, pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setBuddy(campo);
    return l;
}

QLineEdit *caixa(const char *nome, const QString &dica, QWidget *pai)
{
    auto *c = new QLineEdit(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->setToolTip(dica);
    c->setAccessibleDescription(dica);
    return c;
}

QPushButton *botao(const char *nome, const QString &texto, QWidget *pai)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    return b;
}

} // namespace

frmbanco::frmbanco(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmbanco"));
    setWindowTitle(QStringLiteral("Cadastrar Banco/Caixa"));

    txtnome = caixa("txtnome", QStringLiteral("Digite o nome do banco ou caixa"), this);
    txtvalor = caixa("txtvalor", QStringLiteral("Digite o valor"), this);
    txtinfo = caixa("txtinfo", QStringLiteral("informações adicionais"), this);
    lblnome = rotulo("lblnome", QStringLiteral("Banco:"), txtnome, this);
    lblvalor = rotulo("lblvalor", QStringLiteral("Valor:"), txtvalor, this);
    lblinfo = rotulo("lblinfo", QStringLiteral("Informações adicionais:"), txtinfo, this);
    cmdinserir = botao("cmdinserir", QStringLiteral("&Inserir Banco/caixa"), this);
    cmdcancelar = botao("cmdcancelar", QStringLiteral("&Cancelar"), this);

    auto *grade = new QGridLayout(this);
    grade->addWidget(lblnome, 0, 0);
    grade->addWidget(lblvalor, 0, 1);
    grade->addWidget(txtnome, 1, 0);
    grade->addWidget(txtvalor, 1, 1);
    grade->addWidget(lblinfo, 2, 0, 1, 2);
    grade->addWidget(txtinfo, 3, 0, 1, 2);  // twice as wide as the others
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(cmdinserir);
    botoes->addWidget(cmdcancelar);
    grade->addLayout(botoes, 4, 0, 1, 2);
    setTabOrder(txtnome, txtvalor);
    setTabOrder(txtvalor, txtinfo);
    setTabOrder(txtinfo, cmdinserir);
    setTabOrder(cmdinserir, cmdcancelar);

    m_campos = new CamposRegistro(ctx, this, [this](int tecla) { atalhos(tecla); });
    m_campos->caixaTexto(txtnome);
    m_campos->caixaDinheiro(txtvalor);
    m_campos->caixaTexto(txtinfo);
    // The notes box is the last field: Enter there does not move on.
    txtinfo->installEventFilter(this);

    connect(cmdinserir, &QPushButton::clicked, this, &frmbanco::cmdinserir_Click);
    connect(cmdcancelar, &QPushButton::clicked, this, &frmbanco::cmdcancelar_Click);
    Form_Load();
}

void frmbanco::Form_Load()
{
    SempreNoTopo(m_ctx, QStringLiteral("ativo"), this);
    ConectarBD(m_ctx);
}

bool frmbanco::eventFilter(QObject *alvo, QEvent *evento)
{
    if (alvo == txtinfo && evento->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(evento)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter)
            return true;
    }
    return QWidget::eventFilter(alvo, evento);
}

void frmbanco::atalhos(int codigoTecla)
{
    if (codigoTecla == 67)
        cmdcancelar->click();
    else if (codigoTecla == 73)
        cmdinserir->click();
}

void frmbanco::avisar(const QString &texto)
{
    SempreNoTopo(m_ctx, QStringLiteral("desativo"), this);
    m_ctx.interacao.mensagem(texto, QStringLiteral("Erro"), Botoes::Ok, Icone::Exclamacao);
    SempreNoTopo(m_ctx, QStringLiteral("ativo"), this);
}

void frmbanco::cmdinserir_Click()
{
    const QString falta = gravacaobanco::campoEmBranco(txtvalor->text(), txtnome->text());
    if (!falta.isEmpty()) {
        avisar(falta);
        return;
    }
    const QString nome = txtnome->text();  // stored as typed, blanks included
    try {
        ConectarBD(m_ctx);
        const auto &conexao = m_ctx.estado->conexao;
        if (!conexao || !conexao->aberta())
            throw ErroBD(QStringLiteral("A operação não é permitida quando o objeto está fechado."));
        gravacaobanco::inserirConta(*conexao, nome, txtvalor->text(), txtinfo->text());
    } catch (const ErroBD &e) {
        avisar(QStringLiteral("Ocorreu o seguinte erro ao tentar cadastrar os dados: ") + e.descricao());
        return;
    }
    hide();
    if (opcoes::ExibirPrincipal.ler(m_ctx.config) == QStringLiteral("1"))
        m_ctx.servicos.naPrincipal([](JanelaPrincipal &p) { p.CarregarCaixasBancos(); });
    atualizarDialogosDeLancamento(nome);
    close();
}

void frmbanco::atualizarDialogosDeLancamento(const QString &nome)
{
    // The entry dialogs live above this subsystem: they are reached by class name, and their
    // account loader is called through the meta-object system.
    for (const char *classe : {"finvora::frmadicionar", "finvora::frmeditar"}) {
        for (QWidget *w : m_ctx.janelas.carregadas()) {
            if (qstrcmp(w->metaObject()->className(), classe) != 0)
                continue;
            QMetaObject::invokeMethod(w, "carregarbanco", Qt::DirectConnection);
            if (auto *combo = w->findChild<QComboBox *>(QStringLiteral("cboorigem")))
                combo->setCurrentText(nome);
            if (qstrcmp(classe, "finvora::frmeditar") == 0)
                SempreNoTopo(m_ctx, QStringLiteral("ativo"), w);
        }
    }
}

void frmbanco::cmdcancelar_Click()
{
    close();
}

} // namespace finvora
