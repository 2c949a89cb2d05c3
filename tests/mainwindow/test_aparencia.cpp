#include <gtest/gtest.h>

#include <QAction>
#include <QTabWidget>
#include <QTest>

#include "bancoteste.h"
#include "principalteste.h"
#include "contasteste.h"
#include "foundation/opcoes.h"
#include "mainwindow/frmprincipal.h"
#include "platform/listaview.h"
#include "support/ambiente.h"

using namespace finvora;
using namespace finvora::teste;
using namespace Qt::StringLiterals;

namespace {

class Aparencia : public ::testing::Test
{
protected:
    Aparencia() { opcoes::ExibirDica.gravar(amb.config, u"0"_s); }

    frmprincipal *abrir() { return carregarPrincipal(ctx); }
    frmprincipal *abrirEMostrar() { return mostrarPrincipal(ctx); }
    /// The colour of the list's background at the middle of the band of row `linha`, which
    /// may lie below the last row (rows of the first row's height from its top).
    static QRect primeiraLinha(ListaView &l)
    {
        int c = 0;
        while (c < l.numColunas() && l.colunaOculta(c))  // the key column of the entry lists is hidden
            ++c;
        return l.visualRect(l.model()->index(0, c));
    }
    static QColor corDaFaixa(ListaView &l, int linha)
    {
        const QImage img = l.viewport()->grab().toImage();
        const QRect r0 = primeiraLinha(l);
        const int h = r0.height();
        return img.pixelColor(r0.left() + 1, r0.top() + linha * h + h / 2);  // before the text
    }

    Ambiente amb;
    Contexto &ctx = amb.ctx;
};

TEST_F(Aparencia, PadraoArial10PretoListrasBrancas)
{
    inserir(ctx, Lado::Pagar, {});
    frmprincipal *p = abrir();
    for (ListaView *l : {p->lstpagar, p->lstreceber, p->lstcaixabanco}) {
        EXPECT_EQ(l->font().family(), u"Arial"_s) << l->objectName().toStdString();
        EXPECT_EQ(l->font().pointSize(), 10);
        EXPECT_EQ(l->palette().color(QPalette::Text), QColor(Qt::black));
    }
    EXPECT_TRUE(p->lstpagar->temListras());
    EXPECT_EQ(p->lstpagar->corListra1(), QColor(Qt::white));
    EXPECT_EQ(p->lstpagar->corListra2(), QColor(Qt::white));
    // Empty when the load painted: no stripes yet.
    EXPECT_FALSE(p->lstreceber->temListras());
    EXPECT_FALSE(p->lstcaixabanco->temListras());
}

TEST_F(Aparencia, ListrasAmareloEBrancoContinuamAbaixoDaUltimaLinha)
{
    // Light yellow in hexadecimal (red in the low byte), white in decimal.
    opcoes::CorFundo1.gravar(amb.config, u"&HC0FFFF"_s);
    opcoes::CorFundo2.gravar(amb.config, u"16777215"_s);
    opcoes::Corfonte.gravar(amb.config, u"255"_s);
    for (int i = 0; i < 3; ++i)
        inserir(ctx, Lado::Pagar, {});
    frmprincipal *p = abrirEMostrar();
    const QColor amarelo(0xFF, 0xFF, 0xC0), branco(Qt::white);
    EXPECT_EQ(p->lstpagar->palette().color(QPalette::Text), QColor(Qt::red));
    ListaView &l = *p->lstpagar;
    ASSERT_EQ(l.numLinhas(), 3);
    EXPECT_EQ(corDaFaixa(l, 0), amarelo);
    EXPECT_EQ(corDaFaixa(l, 1), branco);
    EXPECT_EQ(corDaFaixa(l, 2), amarelo);
    EXPECT_EQ(corDaFaixa(l, 3), branco);   // below the last row
    EXPECT_EQ(corDaFaixa(l, 4), amarelo);
}

TEST_F(Aparencia, FonteMaiorListrasDaNovaAltura)
{
    opcoes::CorFundo1.gravar(amb.config, u"&HC0FFFF"_s);
    for (int i = 0; i < 2; ++i)
        inserir(ctx, Lado::Pagar, {});
    frmprincipal *p = abrirEMostrar();
    ListaView &l = *p->lstpagar;
    const int antes = primeiraLinha(l).height();

    opcoes::TamanhoFonte.gravar(amb.config, u"16"_s);
    opcoes::Fontenome.gravar(amb.config, u"Liberation Serif"_s);
    p->CarregarConfigSoft();
    processar();
    EXPECT_EQ(l.font().pointSize(), 16);
    EXPECT_EQ(l.font().family(), u"Liberation Serif"_s);
    const int depois = primeiraLinha(l).height();
    EXPECT_GT(depois, antes);
    EXPECT_EQ(corDaFaixa(l, 1), QColor(Qt::white));
    EXPECT_EQ(corDaFaixa(l, 2), QColor(0xFF, 0xFF, 0xC0));
    EXPECT_EQ(corDaFaixa(l, 3), QColor(Qt::white));
}

TEST_F(Aparencia, ValoresIlegiveisMantemOQueAsListasTem)
{
    inserir(ctx, Lado::Pagar, {});
    frmprincipal *p = abrir();
    opcoes::TamanhoFonte.gravar(amb.config, u"grande"_s);
    opcoes::Fontenome.gravar(amb.config, u""_s);
    opcoes::CorFundo1.gravar(amb.config, u"amarelo"_s);
    opcoes::Corfonte.gravar(amb.config, u"&HZZ"_s);
    p->CarregarConfigSoft();
    EXPECT_EQ(p->lstpagar->font().pointSize(), 10);
    EXPECT_EQ(p->lstpagar->font().family(), u"Arial"_s);
    EXPECT_EQ(p->lstpagar->corListra1(), QColor(Qt::white));
    EXPECT_EQ(p->lstpagar->palette().color(QPalette::Text), QColor(Qt::black));
}

TEST_F(Aparencia, ListaVaziaGuardaAsListrasQueTinha)
{
    inserir(ctx, Lado::Receber, {});
    inserirConta(ctx, u"Caixa"_s, u"1,00"_s);
    frmprincipal *p = abrir();
    p->XTab->setCurrentIndex(abas::Receber);  // its list is read when the tab is first shown
    EXPECT_FALSE(p->lstpagar->temListras());
    EXPECT_TRUE(p->lstreceber->temListras());

    // The accounts list gets its stripes at the first painting after it was filled.
    p->XTab->setCurrentIndex(abas::CaixaBanco);
    EXPECT_FALSE(p->lstcaixabanco->temListras());
    opcoes::CorFundo2.gravar(amb.config, u"&HFF0000"_s);
    p->CarregarConfigSoft();
    EXPECT_TRUE(p->lstcaixabanco->temListras());
    EXPECT_EQ(p->lstcaixabanco->corListra2(), QColor(Qt::blue));

    // Emptied, a list keeps its last stripes.
    p->lstreceber->limpar();
    opcoes::CorFundo2.gravar(amb.config, u"&H00FF00"_s);
    p->CarregarConfigSoft();
    EXPECT_EQ(p->lstreceber->corListra2(), QColor(Qt::blue));
    EXPECT_EQ(p->lstcaixabanco->corListra2(), QColor(Qt::green));
}

TEST_F(Aparencia, IniciarMarcaSoComUm)
{
    frmprincipal *p = abrir();
    EXPECT_FALSE(p->mnuiniciar->isChecked());
    opcoes::Iniciar.gravar(amb.config, u"1"_s);
    p->CarregarConfigSoft();
    EXPECT_TRUE(p->mnuiniciar->isChecked());
    opcoes::Iniciar.gravar(amb.config, u"0"_s);
    p->CarregarConfigSoft();
    EXPECT_TRUE(p->mnuiniciar->isChecked());  // "0" leaves the mark as it is
}

} // namespace
