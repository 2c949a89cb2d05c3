/*
 * Takes the data of a new account and writes it through the shared save sequence. The constructor
 * builds the boxes, hands them to the common field handling and connects to the database. A
 * successful save goes on to refresh the open entry dialogs with the new account and closes the
 * window; a refused or failed one leaves the window and its texts in place. The shortcuts click
 * the buttons, so keyboard and mouse follow the same path.
 */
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
#include "accounts/dialogobanco.h"
#include "accounts/gravacaobanco.h"
#include "foundation/camposregistro.h"
#include "foundation/conectarbd.h"
#include "foundation/construcaojanela.h"
#include "foundation/contexto.h"
#include "foundation/janelaprincipal.h"
#include "foundation/modfuncbasicas.h"
#include "foundation/opcoes.h"
#include "platform/bd.h"

namespace finvora {

using construcao::botao;
using construcao::caixa;
using construcao::rotulo;

frmbanco::frmbanco(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmbanco"));
    setWindowTitle(QStringLiteral("Cadastrar Banco/Caixa"));

    txtnome = caixa(this, "txtnome", QStringLiteral("Digite o nome do banco ou caixa"));
    txtvalor = caixa(this, "txtvalor", QStringLiteral("Digite o valor"));
    txtinfo = caixa(this, "txtinfo", QStringLiteral("informações adicionais"));
    lblnome = rotulo(this, QStringLiteral("Banco:"), txtnome, "lblnome");
    lblvalor = rotulo(this, QStringLiteral("Valor:"), txtvalor, "lblvalor");
    lblinfo = rotulo(this, QStringLiteral("Informações adicionais:"), txtinfo, "lblinfo");
    cmdinserir = botao(this, "cmdinserir", QStringLiteral("&Inserir Banco/caixa"));
    cmdcancelar = botao(this, "cmdcancelar", QStringLiteral("&Cancelar"));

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
    construcao::ordemTab({txtnome, txtvalor, txtinfo, cmdinserir, cmdcancelar});

    m_campos = new CamposRegistro(ctx, this, [this](int tecla) { atalhos(tecla); });
    m_campos->caixaTexto(txtnome);
    m_campos->caixaDinheiro(txtvalor);
    // Qt asks the filter installed last first, so registering this box before the window adds its
    // own filter lets the window see Enter ahead of any filter set here.
    m_campos->caixaTexto(txtinfo);
    // The notes box is the last field: Enter there does not move on.
    txtinfo->installEventFilter(this);

    connect(cmdinserir, &QPushButton::clicked, this, &frmbanco::cmdinserir_Click);
    connect(cmdcancelar, &QPushButton::clicked, this, &frmbanco::cmdcancelar_Click);
    Form_Load();
}

// Runs from the constructor only, so showing an existing window again does not repeat it.
void frmbanco::Form_Load()
{
    SempreNoTopo(m_ctx, QStringLiteral("ativo"), this);
    ConectarBD(m_ctx);
}

bool frmbanco::eventFilter(QObject *alvo, QEvent *evento)
{
    if (alvo == txtinfo && evento->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(evento)->key();
        // Return is the main Enter key and Enter the one on the numeric pad.
        if (k == Qt::Key_Return || k == Qt::Key_Enter)
            return true;
    }
    return QWidget::eventFilter(alvo, evento);
}

void frmbanco::atalhos(int codigoTecla)
{
    // 67 and 73 are the key codes of C and I, the letters marked in the button captions.
    if (codigoTecla == 67)
        cmdcancelar->click();
    else if (codigoTecla == 73)
        cmdinserir->click();
}

void frmbanco::cmdinserir_Click()
{
    const QString nome = txtnome->text();  // stored as typed, blanks included
    // The function passed here runs before salvar returns, so it can hold the local name by
    // reference.
    if (!dialogobanco::salvar(m_ctx, this, txtvalor->text(), nome, [&](Conexao &conexao) {
            gravacaobanco::inserirConta(conexao, nome, txtvalor->text(), txtinfo->text());
        }))
        return;
    // Reached only once the row is written, so the dialogs can find the new account when they
    // reload.
    atualizarDialogosDeLancamento(nome);
    close();
}

void frmbanco::atualizarDialogosDeLancamento(const QString &nome)
{
    // The entry dialogs live above this subsystem: they are reached by class name, and their
    // account loader is called through the meta-object system.
    for (const char *classe : {"finvora::frmadicionar", "finvora::frmeditar"}) {
        for (QWidget *w : m_ctx.janelas.carregadas()) {
            // className includes the namespace, so the two literals must follow a rename of either
            // class.
            if (qstrcmp(w->metaObject()->className(), classe) != 0)
                continue;
            // A direct call finishes before the next statement, so the account list is reloaded
            // before the name is selected in it. The method is looked up by its text, which the
            // compiler does not check.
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
