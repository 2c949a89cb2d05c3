#include <gtest/gtest.h>

#include <QAction>
#include <QIcon>
#include <QImageReader>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <set>

#include "foundation/icones.h"
#include "foundation/opcoes.h"
#include "mainwindow/comandosprincipal.h"
#include "mainwindow/frmmenuspop.h"
#include "mainwindow/frmprincipal.h"
#include "platform/listaview.h"
#include "principalteste.h"
#include "support/ambiente.h"

using namespace finvora;
using namespace finvora::teste;
using namespace Qt::StringLiterals;

namespace {

class Icones : public ::testing::Test
{
protected:
    Icones()
    {
        opcoes::ExibirDica.gravar(amb.config, u"0"_s);
        opcoes::AlertasVencimento.gravar(amb.config, u"0"_s);
        p = carregarPrincipal(ctx);
    }
    Ambiente amb;
    Contexto &ctx = amb.ctx;
    frmprincipal *p = nullptr;
};

TEST_F(Icones, OTemaDoProgramaDesenhaSvgSemDesktop)
{
    // The program sets the theme itself: there is no desktop here to name one.
    EXPECT_EQ(QIcon::themeName(), QString::fromUtf16(icones::Tema));
    ASSERT_TRUE(QImageReader::supportedImageFormats().contains("svg")) << "Qt's SVG image plugin is missing";
    std::set<std::string> nomes;
    for (const icones::IconeComando &i : icones::tabela()) {
        SCOPED_TRACE(i.comando);
        EXPECT_TRUE(nomes.insert(i.comando).second);  // one row per command
        const QIcon icone = QIcon::fromTheme(QString::fromLatin1(i.icone));
        ASSERT_FALSE(icone.isNull()) << i.icone;
        // Larger than any fixed size the theme ships: only the scalable picture draws it.
        EXPECT_EQ(icone.pixmap(QSize(64, 64)).size(), QSize(64, 64)) << i.icone;
        // Every row names a command of the main window or a control that shows it.
        const QString nome = QString::fromLatin1(i.comando);
        EXPECT_TRUE(comandoPrincipal(nome) || p->findChild<QObject *>(nome) ||
                    ctx.janela<frmmenuspop>()->findChild<QObject *>(nome))
            << i.comando;
    }
}

TEST_F(Icones, MenusBarraEBotoesTemSeusIcones)
{
    for (const ItemMenu &i : menusPrincipal()) {
        if (i.tipo != TipoItem::Item)
            continue;
        const QAction *a = p->findChild<QAction *>(QString::fromLatin1(i.controle));
        ASSERT_NE(a, nullptr) << i.controle;
        // The options show their check mark in place of an icon.
        EXPECT_EQ(a->icon().isNull(), a->isCheckable()) << i.controle;
    }
    int botoesBarra = 0;
    for (const QAction *a : p->tbrbarra->actions()) {
        EXPECT_FALSE(a->icon().isNull()) << a->text().toStdString();
        ++botoesBarra;
        if (a->menu())
            for (const QAction *item : a->menu()->actions())
                EXPECT_FALSE(item->icon().isNull()) << item->objectName().toStdString();
    }
    EXPECT_EQ(botoesBarra, 8);
    for (const BotaoAba &b : botoesAbas()) {
        const auto *botao = p->findChild<QPushButton *>(QString::fromLatin1(b.botao));
        ASSERT_NE(botao, nullptr) << b.botao;
        EXPECT_FALSE(botao->icon().isNull()) << b.botao;
    }
}

TEST_F(Icones, SoOMenuDeDespesasTemIcones)
{
    frmmenuspop *m = ctx.janela<frmmenuspop>();
    const std::set<QString> comIcone{u"popadicionarpagar"_s, u"popmultiplos"_s,  u"popalterarpagar"_s,
                                     u"popremoverpagar"_s,   u"popadcentrocusto"_s, u"popretpagar_item"_s,
                                     u"popretforn"_s,        u"popgrapagars_item"_s, u"popgrapagar"_s,
                                     u"popestpagara_item"_s, u"popestpagar"_s,  u"popestforn"_s};
    int vistos = 0;
    for (const QAction *a : m->findChildren<QAction *>()) {
        if (a->isSeparator() || a->objectName().isEmpty())
            continue;
        const bool deve = comIcone.count(a->objectName()) > 0;
        vistos += deve ? 1 : 0;
        EXPECT_EQ(a->icon().isNull(), !deve) << a->objectName().toStdString();
    }
    EXPECT_EQ(vistos, 12);
}

TEST_F(Icones, CabecalhosDasListasMostramAsImagensDaOrdem)
{
    ASSERT_EQ(p->imgbarra.size(), 13);
    for (const QIcon &i : p->imgbarra)
        EXPECT_FALSE(i.isNull());
    // A click on "Documento": every header shows its own picture, the clicked one the
    // descending mark (the list starts ascending).
    emit p->lstpagar->cabecalhoClicado(3);
    const auto imagem = [&](int c) {
        return p->lstpagar->model()->headerData(c, Qt::Horizontal, Qt::DecorationRole).value<QIcon>();
    };
    EXPECT_TRUE(imagem(0).isNull());
    EXPECT_EQ(imagem(1).cacheKey(), p->imgbarra[0].cacheKey());
    EXPECT_EQ(imagem(3).cacheKey(), p->imgbarra[12].cacheKey());
    EXPECT_EQ(imagem(11).cacheKey(), p->imgbarra[10].cacheKey());
    emit p->lstpagar->cabecalhoClicado(3);
    EXPECT_EQ(imagem(3).cacheKey(), p->imgbarra[11].cacheKey());
    // The accounts list does not sort and shows none.
    emit p->lstcaixabanco->cabecalhoClicado(0);
    EXPECT_FALSE(p->lstcaixabanco->model()->headerData(1, Qt::Horizontal, Qt::DecorationRole).isValid());
}

} // namespace
