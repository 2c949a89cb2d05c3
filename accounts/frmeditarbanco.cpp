#include "accounts/frmeditarbanco.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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
    if (!dica.isEmpty()) {
        c->setToolTip(dica);
        c->setAccessibleDescription(dica);
    }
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

frmeditarbanco::frmeditarbanco(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmeditarbanco"));
    setWindowTitle(QStringLiteral("Editar Banco/Caixa"));

    txtnome = caixa("txtnome", QStringLiteral("Digite o nome do banco ou caixa"), this);
    txtvalorini = caixa("txtvalorini", {}, this);
    txtvalor = caixa("txtvalor", QStringLiteral("Digite o valor"), this);
    txtinfo = caixa("txtinfo", QStringLiteral("informações adicionais"), this);
    txtnome->setEnabled(false);
    txtvalorini->setEnabled(false);
    lblnome = rotulo("lblnome", QStringLiteral("NOME DO BANCO"), txtnome, this);
    lblvalorini = rotulo("lblvalorini", QStringLiteral("VALOR INICIAL"), txtvalorini, this);
    lblvalor = rotulo("lblvalor", QStringLiteral("VALOR DISPONÍVEL"), txtvalor, this);
    lblinfo = rotulo("lblinfo", QStringLiteral("INFORMAÇÕES ADICIONAIS (EX: AGÊNCIA, CONTA)"), txtinfo, this);
    cmdinserir = botao("cmdinserir", QStringLiteral("&Editar Banco/caixa"), this);
    cmdcancelar = botao("cmdcancelar", QStringLiteral("&Cancelar"), this);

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
    setTabOrder(txtnome, txtvalorini);
    setTabOrder(txtvalorini, txtvalor);
    setTabOrder(txtvalor, txtinfo);
    setTabOrder(txtinfo, cmdinserir);
    setTabOrder(cmdinserir, cmdcancelar);

    m_campos = new CamposRegistro(ctx, this, [this](int tecla) { atalhos(tecla); });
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
    txtvalor->setFocus();
    try {
        ConectarBD(m_ctx);
        Recordset rs;
        rs.Open(QStringLiteral("SELECT banco, saldo, informacoes FROM banco WHERE banco = ? ORDER BY rowid"),
                estado.conexao, {estado.bancoselecionado});
        if (rs.eof())
            return;
        txtnome->setText(rs.texto(QStringLiteral("banco")));
        txtvalor->setText(estado.saldoselecionado);
        txtinfo->setText(rs.texto(QStringLiteral("informacoes")));
        const QString saldo = rs.texto(QStringLiteral("saldo"));
        const auto inicial = Dinheiro::deTexto(saldo);
        txtvalorini->setText(inicial ? inicial->formatarMoeda() : saldo);
    } catch (const ErroBD &) {
        // Opening an account for editing reports nothing; the save reports its own failure.
    }
}

void frmeditarbanco::atalhos(int codigoTecla)
{
    if (codigoTecla == 67)
        cmdcancelar->click();
    else if (codigoTecla == 69)
        cmdinserir->click();
}

void frmeditarbanco::avisar(const QString &texto)
{
    SempreNoTopo(m_ctx, QStringLiteral("desativo"), this);
    m_ctx.interacao.mensagem(texto, QStringLiteral("Erro"), Botoes::Ok, Icone::Exclamacao);
    SempreNoTopo(m_ctx, QStringLiteral("ativo"), this);
}

void frmeditarbanco::cmdinserir_Click()
{
    const QString falta = gravacaobanco::campoEmBranco(txtvalor->text(), txtnome->text());
    if (!falta.isEmpty()) {
        avisar(falta);
        return;
    }
    const EstadoPrograma &estado = *m_ctx.estado;
    try {
        ConectarBD(m_ctx);
        const auto &conexao = m_ctx.estado->conexao;
        if (!conexao || !conexao->aberta())
            throw ErroBD(QStringLiteral("A operação não é permitida quando o objeto está fechado."));
        gravacaobanco::alterarConta(*conexao, estado.bancoselecionado, txtvalor->text(), estado.saldoselecionado,
                                    txtvalorini->text(), txtinfo->text());
    } catch (const ErroBD &e) {
        avisar(QStringLiteral("Ocorreu o seguinte erro ao tentar cadastrar os dados: ") + e.descricao());
        return;
    }
    hide();
    if (opcoes::ExibirPrincipal.ler(m_ctx.config) == QStringLiteral("1"))
        m_ctx.servicos.naPrincipal([](JanelaPrincipal &p) { p.CarregarCaixasBancos(); });
    close();
}

void frmeditarbanco::cmdcancelar_Click()
{
    close();
}

} // namespace finvora
