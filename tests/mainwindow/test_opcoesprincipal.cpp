#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTabWidget>

#include "bancoteste.h"
#include "contasteste.h"
#include "principalteste.h"
#include "foundation/opcoes.h"
#include "mainwindow/frmprincipal.h"
#include "platform/autostart.h"
#include "platform/bd.h"
#include "platform/listaview.h"
#include "platform/pastas.h"
#include "support/ambiente.h"

using namespace finvora;
using namespace finvora::teste;
using namespace Qt::StringLiterals;

namespace {

const QString Ausente = u"<ausente>"_s;

class OpcoesPrincipal : public ::testing::Test
{
protected:
    OpcoesPrincipal()
    {
        opcoes::ExibirDica.gravar(amb.config, u"0"_s);
        ctx.estado->encerrar = [] {};
        abrirBanco(ctx);
        p = ctx.janela<frmprincipal>();
    }
    /// What the store holds under the exact section and key, or Ausente.
    QString gravado(const char16_t *secao, const char16_t *chave)
    {
        return amb.config.ler(QString::fromUtf16(secao), QString::fromUtf16(chave), Ausente);
    }
    QString exigirLogin()
    {
        return ctx.estado->conexao->escalar(u"SELECT exigirlogin FROM login_inicia"_s).toString();
    }
    static QString entradaAutostart()
    {
        QFile f(Autostart::pasta() + u"/Gestra.desktop"_s);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : Ausente;
    }

    Ambiente amb;
    Contexto &ctx = amb.ctx;
    frmprincipal *p = nullptr;
};

struct CasoOpcao
{
    const char *item;
    const char16_t *secao;
    const char16_t *chave;
};

TEST_F(OpcoesPrincipal, CadaChaveEMarca)
{
    // The lists as the user sees them, then rows they do not show yet.
    inserir(ctx, Lado::Pagar, Entrada{});
    inserirConta(ctx, u"Caixa"_s, u"10,00"_s);
    carregarPrincipal(ctx);
    p->CarregarCaixasBancos();
    ASSERT_EQ(p->lstpagar->numLinhas(), 1);
    ASSERT_EQ(p->lstcaixabanco->numLinhas(), 1);
    const QString saldo = p->lstcaixabanco->texto(0, 1);
    inserir(ctx, Lado::Pagar, Entrada{});
    inserirConta(ctx, u"Banco"_s, u"5,00"_s);
    ctx.estado->conexao->Execute(u"UPDATE banco SET saldo = '99,00' WHERE banco = 'Caixa'"_s);

    const CasoOpcao casos[] = {
        {"mnualertavenc", u"Configurações", u"AlertasVencimento"},
        {"mnuatualizarsaldo", u"Configurações", u"AtualizarSaldo"},
        // The tip's switch lives in its own lower-case section, without the accent.
        {"mnudicadia", u"configuracoes", u"Exibir dica do dia"},
    };
    for (const CasoOpcao &c : casos) {
        SCOPED_TRACE(c.item);
        QAction *a = achar<QAction>(*p, c.item);
        ASSERT_TRUE(a->isCheckable());
        a->setChecked(false);
        a->trigger();
        EXPECT_TRUE(a->isChecked());
        EXPECT_EQ(gravado(c.secao, c.chave), u"1"_s);
        a->trigger();
        EXPECT_FALSE(a->isChecked());
        EXPECT_EQ(gravado(c.secao, c.chave), u"0"_s);
    }
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
    // No switch reloads a list: the balance option shows at the accounts list's next load.
    EXPECT_EQ(p->lstpagar->numLinhas(), 1);
    EXPECT_EQ(p->lstcaixabanco->numLinhas(), 1);
    EXPECT_EQ(p->lstcaixabanco->texto(0, 1), saldo);
}

TEST_F(OpcoesPrincipal, DadosNaPaginaPrincipal)
{
    inserir(ctx, Lado::Pagar, Entrada{});
    carregarPrincipal(ctx);
    ASSERT_TRUE(p->mnuexibirprincipal->isChecked());
    ASSERT_EQ(p->lstpagar->numLinhas(), 1);
    const QString consulta = ctx.estado->sqlpagar;
    inserir(ctx, Lado::Pagar, Entrada{});

    // Off: the message, then the cover over the lists; nothing is queried or reloaded.
    p->mnuexibirprincipal->trigger();
    EXPECT_FALSE(p->mnuexibirprincipal->isChecked());
    EXPECT_EQ(gravado(u"Configurações", u"ExibirPrincipal"), u"0"_s);
    ASSERT_EQ(amb.interacao.vistas().size(), 1);
    const auto &v = amb.interacao.vistas()[0];
    EXPECT_EQ(v.titulo, u"Info"_s);
    EXPECT_EQ(v.icone, Icone::Informacao);
    EXPECT_EQ(v.texto, u"Quando está opção está desmarcada o software não mostra os dados cadastrados na página "
                       "principal, para exibir novamente estes dados basta marcar está opção!"_s);
    EXPECT_TRUE(p->capaVisivel());
    EXPECT_FALSE(p->XTab->isVisibleTo(p));
    EXPECT_EQ(p->lstpagar->numLinhas(), 1);
    EXPECT_EQ(ctx.estado->sqlpagar, consulta);

    // On again: no message, the cover goes and all three lists come freshly loaded, in the
    // font the settings now name.
    Entrada e;
    e.parte = u"Cliente A"_s;
    inserir(ctx, Lado::Receber, e);
    inserirConta(ctx, u"Caixa"_s, u"10,00"_s);
    opcoes::TamanhoFonte.gravar(amb.config, u"14"_s);
    p->mnuexibirprincipal->trigger();
    EXPECT_TRUE(p->mnuexibirprincipal->isChecked());
    EXPECT_EQ(gravado(u"Configurações", u"ExibirPrincipal"), u"1"_s);
    EXPECT_EQ(amb.interacao.vistas().size(), 1);
    EXPECT_FALSE(p->capaVisivel());
    processar();
    EXPECT_EQ(p->lstpagar->numLinhas(), 2);
    EXPECT_EQ(p->lstreceber->numLinhas(), 1);
    EXPECT_EQ(p->lstcaixabanco->numLinhas(), 1);
    for (ListaView *l : {p->lstpagar, p->lstreceber, p->lstcaixabanco})
        EXPECT_EQ(l->font().pointSize(), 14) << l->objectName().toStdString();
}

TEST_F(OpcoesPrincipal, IniciarComOSistema)
{
    p->mnuiniciar->trigger();
    EXPECT_TRUE(p->mnuiniciar->isChecked());
    EXPECT_EQ(gravado(u"Configurações", u"Iniciar"), u"1"_s);
    EXPECT_TRUE(entradaAutostart().contains(Pastas::executavel())) << entradaAutostart().toStdString();

    // Off empties the entry; it is not removed.
    p->mnuiniciar->trigger();
    EXPECT_FALSE(p->mnuiniciar->isChecked());
    EXPECT_EQ(gravado(u"Configurações", u"Iniciar"), u"0"_s);
    EXPECT_TRUE(entradaAutostart().contains(u"Hidden=true"_s));
    EXPECT_FALSE(entradaAutostart().contains(Pastas::executavel()));
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
}

TEST_F(OpcoesPrincipal, IniciarQueNaoGravaNaoMudaNada)
{
    // A file where the autostart folder should be: the entry cannot be written.
    QDir().mkpath(amb.arquivo(u"xdg"_s));
    QFile bloqueio(Autostart::pasta());
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();

    p->mnuiniciar->trigger();
    EXPECT_FALSE(p->mnuiniciar->isChecked());
    EXPECT_EQ(gravado(u"Configurações", u"Iniciar"), Ausente);
    ASSERT_EQ(amb.interacao.vistas().size(), 1);
    EXPECT_EQ(amb.interacao.vistas()[0].titulo, u"Erro"_s);
    EXPECT_EQ(amb.interacao.vistas()[0].texto,
              u"Ocorreu o seguinte erro: não foi possível registrar o início automático do software."_s);

    // Switching it off fails the same way and the mark stays on.
    amb.interacao.limpar();
    p->mnuiniciar->setChecked(true);
    p->mnuiniciar->trigger();
    EXPECT_TRUE(p->mnuiniciar->isChecked());
    EXPECT_EQ(gravado(u"Configurações", u"Iniciar"), Ausente);
    ASSERT_EQ(amb.interacao.vistas().size(), 1);
    EXPECT_TRUE(amb.interacao.vistas()[0].texto.contains(u"desativar"_s));
}

TEST_F(OpcoesPrincipal, LoginAoIniciar)
{
    ctx.estado->conexao->Execute(u"UPDATE login_inicia SET exigirlogin = ?"_s, {u"0"_s});
    p->mnulogininiciar->trigger();
    EXPECT_TRUE(p->mnulogininiciar->isChecked());
    EXPECT_EQ(exigirLogin(), u"1"_s);

    // The last job may have closed the connection: the flag is written all the same.
    ctx.estado->conexao->Close();
    p->mnulogininiciar->trigger();
    EXPECT_FALSE(p->mnulogininiciar->isChecked());
    EXPECT_EQ(exigirLogin(), u"0"_s);
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
}

TEST_F(OpcoesPrincipal, LoginAoIniciarSemLinhaMantemAMarca)
{
    ctx.estado->conexao->Execute(u"DELETE FROM login_inicia"_s);
    p->mnulogininiciar->trigger();
    EXPECT_FALSE(p->mnulogininiciar->isChecked());
    ASSERT_EQ(amb.interacao.vistas().size(), 1);
    EXPECT_TRUE(amb.interacao.vistas()[0].texto.startsWith(u"Ocorreu o seguinte erro: "_s));

    // A table that cannot be written: the same.
    amb.interacao.limpar();
    ctx.estado->conexao->Execute(u"DROP TABLE login_inicia"_s);
    p->mnulogininiciar->setChecked(true);
    p->mnulogininiciar->trigger();
    EXPECT_TRUE(p->mnulogininiciar->isChecked());
    ASSERT_EQ(amb.interacao.vistas().size(), 1);
    EXPECT_EQ(amb.interacao.vistas()[0].titulo, u"Erro"_s);
}

} // namespace
