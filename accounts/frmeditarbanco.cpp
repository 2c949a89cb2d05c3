/*
 * Edits the balance and notes of an account chosen elsewhere. The choice arrives through the
 * program state: the name and the shown balance must be set there before carregar runs, and the
 * save passes both on again with the texts of the boxes. carregar reads the remaining values from
 * the database. The window closes only when the shared save sequence reports success.
 */
#include "accounts/frmeditarbanco.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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

frmeditarbanco::frmeditarbanco(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmeditarbanco"));
    setWindowTitle(QStringLiteral("Editar Banco/Caixa"));

    txtnome = caixa(this, "txtnome", QStringLiteral("Digite o nome do banco ou caixa"));
    txtvalorini = caixa(this, "txtvalorini", {});
    txtvalor = caixa(this, "txtvalor", QStringLiteral("Digite o valor"));
    txtinfo = caixa(this, "txtinfo", QStringLiteral("informações adicionais"));
    // Disabled boxes take no input, so both keep the text carregar gave them. The save still uses
    // them: the name for the blank check, the opening balance as a value to write along.
    txtnome->setEnabled(false);
    txtvalorini->setEnabled(false);
    lblnome = rotulo(this, QStringLiteral("NOME DO BANCO"), txtnome, "lblnome");
    lblvalorini = rotulo(this, QStringLiteral("VALOR INICIAL"), txtvalorini, "lblvalorini");
    lblvalor = rotulo(this, QStringLiteral("VALOR DISPONÍVEL"), txtvalor, "lblvalor");
    lblinfo = rotulo(this, QStringLiteral("INFORMAÇÕES ADICIONAIS (EX: AGÊNCIA, CONTA)"), txtinfo, "lblinfo");
    cmdinserir = botao(this, "cmdinserir", QStringLiteral("&Editar Banco/caixa"));
    cmdcancelar = botao(this, "cmdcancelar", QStringLiteral("&Cancelar"));

    auto *grade = new QGridLayout(this);
    grade->addWidget(lblnome, 0, 0);
    grade->addWidget(lblvalorini, 0, 1);
    grade->addWidget(txtnome, 1, 0);
    grade->addWidget(txtvalorini, 1, 1);
    grade->addWidget(lblvalor, 2, 0, 1, 2);
    grade->addWidget(txtvalor, 3, 0, 1, 2);
    grade->addWidget(lblinfo, 4, 0, 1, 2);
    grade->addWidget(txtinfo, 5, 0, 1, 2);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(cmdinserir);
    botoes->addWidget(cmdcancelar);
    grade->addLayout(botoes, 6, 0, 1, 2);
    construcao::ordemTab({txtnome, txtvalorini, txtvalor, txtinfo, cmdinserir, cmdcancelar});

    m_campos = new CamposRegistro(ctx, this, [this](int tecla) { atalhos(tecla); });
    // Only the two boxes that accept input get the common field handling.
    m_campos->caixaDinheiro(txtvalor);
    m_campos->caixaTexto(txtinfo);

    connect(cmdinserir, &QPushButton::clicked, this, &frmeditarbanco::cmdinserir_Click);
    connect(cmdcancelar, &QPushButton::clicked, this, &frmeditarbanco::cmdcancelar_Click);
    Form_Load();
}

void frmeditarbanco::Form_Load()
{
    ConectarBD(m_ctx);
    SempreNoTopo(m_ctx, QStringLiteral("ativo"), this);
}

void frmeditarbanco::carregar()
{
    const EstadoPrograma &estado = *m_ctx.estado;
    // Set before the read, so the cursor is in the balance box even when the account cannot be
    // loaded.
    txtvalor->setFocus();
    try {
        ConectarBD(m_ctx);
        Recordset rs;
        // The name is the key. Should several rows carry it, the order by rowid makes the first
        // one recorded count.
        rs.Open(QStringLiteral("SELECT banco, saldo, informacoes FROM banco WHERE banco = ? ORDER BY rowid"),
                estado.conexao, {estado.bancoselecionado});
        // Without a matching row the boxes keep what they held before.
        if (rs.eof())
            return;
        txtnome->setText(rs.texto(QStringLiteral("banco")));
        // The current balance is the text taken from the list; the saldo column holds the opening
        // balance and goes to txtvalorini below.
        txtvalor->setText(estado.saldoselecionado);
        txtinfo->setText(rs.texto(QStringLiteral("informacoes")));
        const QString saldo = rs.texto(QStringLiteral("saldo"));
        const auto inicial = Dinheiro::deTexto(saldo);
        // A stored text that does not read as an amount is shown as it is, not as zero.
        txtvalorini->setText(inicial ? inicial->formatarMoeda() : saldo);
    } catch (const ErroBD &) {
        // Opening an account for editing reports nothing; the save reports its own failure.
    }
}

void frmeditarbanco::atalhos(int codigoTecla)
{
    // 67 and 69 are the key codes of C and E, the letters marked in the button captions.
    if (codigoTecla == 67)
        cmdcancelar->click();
    else if (codigoTecla == 69)
        cmdinserir->click();
}

void frmeditarbanco::cmdinserir_Click()
{
    const EstadoPrograma &estado = *m_ctx.estado;
    // The state is read at the moment of saving, so it must still describe the account in the
    // boxes. A form that never loaded an account has an empty name, which salvar refuses before
    // any write.
    if (dialogobanco::salvar(m_ctx, this, txtvalor->text(), txtnome->text(), [&](Conexao &conexao) {
            gravacaobanco::alterarConta(conexao, estado.bancoselecionado, txtvalor->text(), estado.saldoselecionado,
                                        txtvalorini->text(), txtinfo->text());
        }))
        close();
}

void frmeditarbanco::cmdcancelar_Click()
{
    close();
}

} // namespace finvora
