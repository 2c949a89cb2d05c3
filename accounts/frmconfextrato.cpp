/*
 * Collects the account and the period of a statement, runs the query and hands the result to the
 * statement window. The constructor builds the form and fills the account list from the database.
 * The button checks the input and then reads the whole statement before the next window is shown,
 * so a failed read leaves this form open with its entries. The form closes only after the result
 * has been passed on.
 */
#include "accounts/frmconfextrato.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "accounts/extrato.h"
#include "accounts/frmextrato.h"
#include "foundation/camposregistro.h"
#include "foundation/construcaojanela.h"
#include "foundation/contexto.h"
#include "platform/bd.h"

namespace finvora {

using construcao::rotulo;

frmconfextrato::frmconfextrato(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmconfextrato"));
    setWindowTitle(QStringLiteral("Extrato bancário"));

    cboorigem = new QComboBox(this);
    cboorigem->setObjectName(QStringLiteral("cboorigem"));
    // The chosen text goes into the query as the account name, so only names from the list may be
    // picked.
    recusarDigitacao(cboorigem);
    cbodata1 = new CampoData(this);
    cbodata1->setObjectName(QStringLiteral("cbodata1"));
    cbodata2 = new CampoData(this);
    cbodata2->setObjectName(QStringLiteral("cbodata2"));
    chkdestino = new QCheckBox(QStringLiteral("Incluír banco de destino no relatório"), this);
    chkdestino->setObjectName(QStringLiteral("chkdestino"));
    cmdvisualizar = construcao::botao(this, "cmdvisualizar", QStringLiteral("Visualizar Extrato"));

    auto *g = new QGridLayout(this);
    g->addWidget(rotulo(this, QStringLiteral("Banco/Caixa:"), cboorigem, "lblorigem"), 0, 0);
    g->addWidget(cboorigem, 0, 1);
    g->addWidget(rotulo(this, QStringLiteral("Data inicial:"), cbodata1->editor(), "lbldata1"), 1, 0);
    g->addWidget(cbodata1, 1, 1);
    g->addWidget(rotulo(this, QStringLiteral("Data final:"), cbodata2->editor(), "lbldata2"), 2, 0);
    g->addWidget(cbodata2, 2, 1);
    g->addWidget(chkdestino, 3, 0, 1, 2);
    g->addWidget(cmdvisualizar, 4, 0, 1, 2);

    connect(cmdvisualizar, &QPushButton::clicked, this, &frmconfextrato::cmdvisualizar_Click);
    carregarContas();
}

// Runs from the constructor only, so an account recorded while the form is open does not appear in
// its list.
void frmconfextrato::carregarContas()
{
    cboorigem->clear();
    try {
        const std::shared_ptr<Conexao> conexao = conexaoAberta(m_ctx);
        if (!conexao)
            return;
        auto rs = std::make_shared<Recordset>();
        // The accounts in the order they were recorded.
        rs->Open(QStringLiteral("SELECT banco FROM banco ORDER BY rowid"), conexao);
        // The names are gathered first and added after the loop, so a read that fails midway
        // leaves the combo empty and not half filled.
        QStringList contas;
        for (; !rs->eof(); rs->MoveNext())
            contas << rs->textoNa(0);
        rs->Close();
        cboorigem->addItems(contas);
    } catch (const ErroBD &e) {
        // An empty list would read as "no account recorded".
        m_ctx.interacao.erro(e.descricao());
    }
    // Qt selects the first item added to an empty combo. Index -1 undoes that, so the user has to
    // choose, and an untouched combo gives the empty text that the button refuses.
    cboorigem->setCurrentIndex(-1);
}

void frmconfextrato::cmdvisualizar_Click()
{
    const QString conta = cboorigem->currentText();
    if (!periodoLegivel(m_ctx.interacao, cbodata1, cbodata2))
        return;
    // The dates as the fields show them, typed or chosen; a text that is no date is no date.
    if (conta.isEmpty() || !cbodata1->data().isValid() || !cbodata2->data().isValid()) {
        m_ctx.interacao.mensagem(QStringLiteral("Preencha todos os dados!"), QStringLiteral("Extrato"), Botoes::Ok,
                                 Icone::Exclamacao);
        return;
    }
    // Declared outside the try block, which guards the database work alone; the window is shown
    // only after that has succeeded.
    Extrato extrato;
    try {
        const std::shared_ptr<Conexao> conexao = conexaoAberta(m_ctx);
        if (!conexao)
            return;
        extrato = consultarExtrato(conexao, conta, cbodata1->data(), cbodata2->data());
    } catch (const ErroBD &e) {
        // A statement that could not be read is never shown as an empty one.
        m_ctx.interacao.erro(e.descricao());
        return;
    }
    m_ctx.mostrar<frmextrato>()->mostrarExtrato(extrato);
    close();
}

} // namespace finvora
