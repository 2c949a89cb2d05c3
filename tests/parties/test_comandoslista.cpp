/*
 * Exercises the party list window for customers and suppliers: its commands, texts, mouse and key
 * events, file exports, printing and links. The tests insert rows through m, open the window with
 * abrir and trigger its actions. Results are read from the windows in ctx, the print recorder in
 * ctx.impressao, the scripted dialogs in msg and the addresses in m.amb.shell. Dialog replies have
 * to be queued before the action that asks for them.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include "foundation/opcoes.h"
#include "mundopartes.h"
#include "parties/frmcadparte.h"
#include "parties/frmconfetiqueta.h"
#include "parties/frmfinparte.h"
#include "parties/frmlistaparte.h"
#include "platform/listaview.h"
#include "support/golden.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

struct ComandosLista : ::testing::TestWithParam<Lado>
{
    teste::MundoPartes m;
    Contexto &ctx = m.amb.ctx;
    teste::InteracaoRoteirizada &msg = m.amb.interacao;
    // Must stay ahead of clientes and perfil, which are initialised from it.
    Lado lado = GetParam();
    bool clientes = lado == Lado::Receber;
    const PerfilParte &perfil = perfilParte(lado);

    ListaParte *abrir()
    {
        ctx.servicos.executar(QString::fromLatin1(perfil.comandoLista));
        ListaParte *j = listaParteCarregada(ctx, lado);
        EXPECT_NE(j, nullptr);
        if (j) {
            // Focus and shortcuts depend on the active window, so the list is activated and
            // pending events are handled before a test goes on.
            j->activateWindow();
            teste::processar();
        }
        return j;
    }
    QByteArray ler(const QString &arquivo)
    {
        QFile f(arquivo);
        // A file that can't be opened reads as empty, so it shows up as a failed comparison.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Returns the texts of the latest print job, or an empty list when nothing was printed.
    QStringList impressos()
    {
        QStringList r;
        if (!ctx.impressao.documentos().isEmpty())
            for (const OperacaoImpressa &o : ctx.impressao.documentos().constLast())
                r << o.texto;
        return r;
    }
    bool historicoAberto()
    {
        // The two sides use different history window classes, hence the separate lookups.
        return clientes ? ctx.achar<frmfincli>() != nullptr : ctx.achar<frmfinforn>() != nullptr;
    }
    // Puts the screen back to the list alone with no recorded messages, so the next way of giving
    // a command starts from the same state.
    void fecharTudoMenosALista(ListaParte *j)
    {
        for (QWidget *w : ctx.janelas.carregadas())
            if (w != j)
                ctx.janelas.descarregar(w);
        teste::processar();
        msg.limpar();
    }
};

TEST_P(ComandosLista, CadaComandoChegaAoSeuDestino)
{
    m.parte(lado, u"Ana"_s);
    ListaParte *j = abrir();
    j->lstcontato->selecionarLinha(0);
    // Each command is given by toolbar button, menu item, Alt with the letter, and Ctrl shortcut.
    // Key_unknown and null mark the ways that don't apply; "mala" has just the first two.
    struct Caso
    {
        const char *chave, *item;
        Qt::Key letra;
        const char *ctrl;  // null: no Ctrl shortcut
    } casos[] = {
        {"novo", "mnunovo", Qt::Key_A, "Ctrl+A"},
        {"editar", "mnueditar", Qt::Key_E, "Ctrl+E"},
        {"remover", "mnuremover", Qt::Key_R, "Ctrl+R"},
        {"mala", "mnumaladireta", Qt::Key_unknown, nullptr},
        {"imprimir", "mnuimprimir", Qt::Key_I, "Ctrl+I"},
        {"html", "mnuhtml", Qt::Key_S, "Ctrl+S"},
        {"txt", "mnutxt", Qt::Key_T, "Ctrl+T"},
        {"financeiro", "mnufin", Qt::Key_F, "Ctrl+F"},
    };
    // What each command leaves behind.
    auto conferir = [&](const char *chave) {
        const QString c = QString::fromLatin1(chave);
        if (c == u"novo"_s) {
            // Adding and editing open the same dialog, so the text of its OK button tells them
            // apart. A failed ASSERT leaves the lambda, not the test.
            ASSERT_NE(dialogoParte(ctx, lado), nullptr);
            EXPECT_EQ(dialogoParte(ctx, lado)->cmdok->text(), perfil.adicionarTexto());
        } else if (c == u"editar"_s) {
            ASSERT_NE(dialogoParte(ctx, lado), nullptr);
            EXPECT_EQ(dialogoParte(ctx, lado)->cmdok->text(), perfil.editarTexto());
        } else if (c == u"remover"_s) {
            ASSERT_EQ(msg.vistas().size(), 1);
            EXPECT_EQ(msg.vistas()[0].titulo, u"Remover"_s);
        } else if (c == u"mala"_s) {
            ASSERT_NE(ctx.achar<frmConfEtiqueta>(), nullptr);
            EXPECT_EQ(ctx.achar<frmConfEtiqueta>()->sql(), u"Select * from "_s + perfil.tabelaTexto());
        } else if (c == u"imprimir"_s) {
            EXPECT_EQ(ctx.impressao.documentos().size(), 1);
            // A new recorder drops the job just counted; otherwise the next way of printing would
            // find two documents.
            ctx.impressao = DestinoImpressao::gravador();
        } else if (c == u"html"_s || c == u"txt"_s) {
            // One message is expected because the save prompt is answered with an empty path,
            // which ends the export there.
            ASSERT_EQ(msg.vistas().size(), 1);
            EXPECT_EQ(msg.vistas()[0].titulo, u"Salvar lista de "_s + perfil.plural + u" em "_s + c);
        } else if (c == u"financeiro"_s) {
            EXPECT_TRUE(historicoAberto());
        }
    };
    auto preparar = [&](const char *chave) {
        const QString c = QString::fromLatin1(chave);
        // Answering no keeps Ana in the table, since removal is tried again through the other ways
        // and later commands need the row.
        if (c == u"remover"_s)
            msg.responder(Resposta::Nao);
        if (c == u"html"_s || c == u"txt"_s)
            msg.responderArquivo(QString());
        j->lstcontato->selecionarLinha(0);
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.chave);
        // The toolbar button by its key.
        preparar(c.chave);
        QAction *botao = j->tbrbarra->findChild<QAction *>(QString::fromLatin1(c.chave));
        ASSERT_NE(botao, nullptr);
        botao->trigger();
        conferir(c.chave);
        fecharTudoMenosALista(j);
        // The pop-up menu item.
        preparar(c.chave);
        QAction *item = nullptr;
        for (QAction *a : j->mnupopup->actions())
            if (a->objectName() == QLatin1String(c.item))
                item = a;
        ASSERT_NE(item, nullptr);
        item->trigger();
        conferir(c.chave);
        fecharTudoMenosALista(j);
        // Alt and the letter, in the list.
        if (c.letra != Qt::Key_unknown) {
            preparar(c.chave);
            // The Alt letters are tested as keys of the list itself, so the list needs the focus.
            j->lstcontato->setFocus();
            QTest::keyClick(j->lstcontato, c.letra, Qt::AltModifier);
            conferir(c.chave);
            fecharTudoMenosALista(j);
        }
        // The Ctrl shortcut, with the menu closed.
        if (c.ctrl) {
            // Checks the binding apart from its effect, so a failure shows whether the key or the
            // command is at fault.
            EXPECT_EQ(item->shortcut(), QKeySequence(QString::fromLatin1(c.ctrl)));
            SCOPED_TRACE("Ctrl");
            preparar(c.chave);
            j->activateWindow();
            // Qt delivers shortcuts to the active window, and the windows closed in the previous
            // step may have left the list inactive.
            EXPECT_TRUE(QTest::qWaitForWindowActive(j));
            j->lstcontato->setFocus();
            QTest::keySequence(j->lstcontato, QKeySequence(QString::fromLatin1(c.ctrl)));
            conferir(c.chave);
            fecharTudoMenosALista(j);
        }
    }
    // An unknown key is reported back as false.
    EXPECT_FALSE(j->executarChave(u"outra"_s));
}

TEST_P(ComandosLista, TextosDoLado)
{
    ListaParte *j = abrir();
    const auto legenda = [j](const char *chave) {
        QAction *a = j->tbrbarra->findChild<QAction *>(QString::fromLatin1(chave));
        return a ? a->text() : QString();
    };
    const auto item = [j](const char *nome) {
        for (QAction *a : j->mnupopup->actions())
            if (a->objectName() == QLatin1String(nome))
                return a;
        // The cast keeps both returns of the lambda at the same type, which deduction requires.
        return static_cast<QAction *>(nullptr);
    };
    EXPECT_EQ(legenda("novo"), u"Novo "_s + perfil.palavra);
    EXPECT_EQ(legenda("editar"), clientes ? u"Editar cliente"_s : u"Editar"_s);
    // The two sides differ in the capital of "Direta", so the texts are spelled out for each side
    // and not built from the profile.
    EXPECT_EQ(item("mnumaladireta")->text(), clientes ? u"Mala Direta / Etiquetas"_s : u"Mala direta / Etiquetas"_s);
    // Customers have Ctrl+W here; for suppliers the item must have no shortcut.
    EXPECT_EQ(item("mnusite")->shortcut(), clientes ? QKeySequence(u"Ctrl+W"_s) : QKeySequence());
    EXPECT_EQ(j->tbrbarra->findChild<QAction *>(u"mala"_s)->toolTip(),
              clientes ? u"Mala direta"_s : u"Imprime etiquetas para o envio de mala direta"_s);
    EXPECT_EQ(item("mnufin")->text(), u"Financeiro do "_s + perfil.palavra);
}

TEST_P(ComandosLista, EventosDaLista)
{
    m.parte(lado, u"Ana"_s);
    ListaParte *j = abrir();
    // The key column never shows, even dragged open.
    j->lstcontato->definirLarguraColunaTwips(0, 600);
    EXPECT_TRUE(j->lstcontato->colunaOculta(0));
    // Right button over empty space opens the menu.
    const QPoint vazio(5, j->lstcontato->viewport()->height() - 5);
    // A release is sent without a press, so the menu has to open on the release.
    QTest::mouseRelease(j->lstcontato->viewport(), Qt::RightButton, {}, vazio);
    EXPECT_TRUE(j->mnupopup->isVisible());
    j->mnupopup->hide();
    // A double click on a row edits it.
    const QRect r = j->lstcontato->visualRect(j->lstcontato->model()->index(0, 1));
    QTest::mouseDClick(j->lstcontato->viewport(), Qt::LeftButton, {}, r.center());
    ASSERT_NE(dialogoParte(ctx, lado), nullptr);
    EXPECT_EQ(dialogoParte(ctx, lado)->txtnome->text(), u"Ana"_s);
    // Delete and Enter on the list do nothing.
    dialogoParte(ctx, lado)->close();
    teste::processar();
    QTest::keyClick(j->lstcontato, Qt::Key_Delete);
    QTest::keyClick(j->lstcontato, Qt::Key_Return);
    EXPECT_TRUE(msg.vistas().isEmpty());
    EXPECT_EQ(m.contar(lado), 1);
}

TEST_P(ComandosLista, ArquivosComFiltroEEscapados)
{
    m.parte(lado, u"<script>"_s, {u"email=a@b.c"_s});
    m.parte(lado, u"Outro"_s);
    ListaParte *j = abrir();
    // "scr" keeps "<script>" and filters out "Outro", so the files must contain the filtered row
    // alone.
    j->txtbusca->setText(u"scr"_s);
    ASSERT_EQ(j->lstcontato->numLinhas(), 1);
    const QString sufixo = clientes ? u"cliente"_s : u"fornecedor"_s;
    // The pass without a site goes first, because the option stays set once written.
    for (bool comSite : {false, true}) {
        if (comSite)
            opcoes::Site.gravar(ctx.config, u"https://finvora.exemplo"_s);
        const QString fim = comSite ? u"_site"_s : QString();
        const QString txt = m.amb.arquivo(u"l.txt"_s), html = m.amb.arquivo(u"l.html"_s);
        // An export takes two replies: the path, and then no to the question that follows.
        msg.responderArquivo(txt);
        msg.responder(Resposta::Nao);
        j->txt();
        msg.responderArquivo(html);
        msg.responder(Resposta::Nao);
        j->HTML();
        const QByteArray t = ler(txt), h = ler(html);
        teste::compararGolden(t, u"lista_"_s + sufixo + fim + u".txt"_s, __FILE__);
        teste::compararGolden(h, u"lista_"_s + sufixo + fim + u".html"_s, __FILE__);
        const QList<QByteArray> linhas = t.split('\n');
        ASSERT_GT(linhas.size(), 3);
        // Splitting at the line feed leaves the carriage return in place. The supplier title is
        // singular in the file but plural on the printed page.
        EXPECT_EQ(linhas[0], (clientes ? "LISTA DE CLIENTES\r" : "LISTA DE FORNECEDOR\r"));
        EXPECT_TRUE(linhas[2].startsWith("Filtrando dados por "));
        // A name with markup characters must appear as text and not become part of the page.
        EXPECT_TRUE(h.contains("&lt;script&gt;"));
        EXPECT_FALSE(h.contains("<script>"));
        EXPECT_TRUE(h.contains("<b>Finvora</b><br>"));
        if (!comSite) {
            // 10 lines around the text table (header, rule, one row); 16 of the page around its
            // table of 2 header and 30 cell lines, plus the character set and closing lines.
            EXPECT_EQ(t.count("\r\n"), 10 + 3);
            EXPECT_EQ(h.count("\r\n"), 16 + 2 + 37);
        }
    }
}

TEST_P(ComandosLista, ListaVaziaCancelamentoECaminhoInvalido)
{
    ListaParte *j = abrir();
    const QString txt = m.amb.arquivo(u"vazia.txt"_s);
    msg.responderArquivo(txt);
    msg.responder(Resposta::Nao);
    j->txt();
    // An empty list still produces a file: 10 line ends, against 13 when the table holds a single
    // row.
    EXPECT_EQ(ler(txt).count("\r\n"), 10);  // the frame only
    ASSERT_EQ(msg.vistas().size(), 2);
    EXPECT_EQ(msg.vistas()[1].titulo, u"Visualizar"_s);

    msg.limpar();
    // An empty path stands for a cancelled prompt, so the prompt is the one message recorded.
    msg.responderArquivo(QString());
    j->HTML();
    EXPECT_EQ(msg.vistas().size(), 1);
    EXPECT_TRUE(m.amb.shell.abertos.isEmpty());

    msg.limpar();
    // The folder doesn't exist, so the file can't be created. The error takes the place of the
    // question about viewing the file.
    msg.responderArquivo(m.amb.arquivo(u"nao/existe/l.txt"_s));
    j->txt();
    ASSERT_EQ(msg.vistas().size(), 2);
    EXPECT_EQ(msg.vistas()[1].titulo, u"Erro"_s);  // no question after it

    // Unlike the export, printing an empty list leaves no document at all.
    j->Imprimir();
    EXPECT_TRUE(ctx.impressao.documentos().isEmpty());
}

TEST_P(ComandosLista, ImpressaoSemIDEmNovePontos)
{
    m.parte(lado, u"Ana"_s, {u"email=a@b.c"_s, u"site=www.ana.com"_s});
    ListaParte *j = abrir();
    QFont f = j->lstcontato->font();
    // A size other than the 9 points used for printing, so a font that was not restored would be
    // noticed.
    f.setPointSize(11);
    j->lstcontato->setFont(f);
    j->Imprimir();
    EXPECT_EQ(j->lstcontato->font().pointSize(), 11);
    const QStringList t = impressos();
    EXPECT_TRUE(t.contains(clientes ? u"LISTA DE CLIENTES"_s : u"LISTA DE FORNECEDORES"_s));
    // The e-mail and site cells are expected with a trailing space, the name without one.
    for (const QString &s : QStringList{u"E-mail"_s, u"Site"_s, u"a@b.c "_s, u"www.ana.com "_s, u"Ana"_s,
                             QString(u"Filtrados por: "_s + perfil.exibindoTodos()), u"Total de cadastros: 1"_s})
        EXPECT_TRUE(t.contains(s)) << s.toStdString();
    EXPECT_FALSE(t.contains(u"ID"_s));
    for (const OperacaoImpressa &o : ctx.impressao.documentos().constLast()) {
        // Printed in 9 points, or smaller when every column is scaled down to fit the page.
        if (o.texto == u"Ana"_s) {
            // The check above has already made sure that "Ana" was printed, so this range is
            // tested at least once.
            EXPECT_LE(o.tamanho, 9);
            EXPECT_GE(o.tamanho, 4);
        }
    }

    // A printer that fails still gives the list its font back.
    ctx.impressao.simularImpressora(false);
    j->Imprimir();
    EXPECT_EQ(j->lstcontato->font().pointSize(), 11);
}

TEST_P(ComandosLista, EnderecosDeSiteEEmail)
{
    struct Caso
    {
        QString site;
        std::optional<QString> aberto;
    } casos[] = {
        {u"www.x.com.br"_s, u"http://www.x.com.br"_s},
        {u" https://x.com/a?b=1 "_s, u"https://x.com/a?b=1"_s},
        {u"C:\\x.exe"_s, std::nullopt},
        {u"file:///etc/passwd"_s, std::nullopt},
        {u"javascript:alert(1)"_s, std::nullopt},
        {u"/usr/bin/xterm"_s, std::nullopt},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(ListaParte::enderecoSite(c.site), c.aberto) << c.site.toStdString();
    EXPECT_EQ(ListaParte::linkEmail(u"a@b.c "_s), u"mailto:a@b.c"_s);
    // In a mailto address a '?' begins extra fields such as attach, so one inside the stored text
    // must not come through as it is.
    EXPECT_FALSE(ListaParte::linkEmail(u"a@b.c?attach=/etc/passwd"_s).contains(u'?'));
    // A blank address still yields a link, just without a recipient.
    EXPECT_EQ(ListaParte::linkEmail(u" "_s), u"mailto:"_s);
}

TEST_P(ComandosLista, LinksDoSelecionado)
{
    m.parte(lado, u"Ana"_s, {u"site=javascript:alert(1)"_s, u"email=a@b.c"_s});
    m.parte(lado, u"Bia"_s, {u"site=www.bia.com"_s});
    ListaParte *j = abrir();
    auto item = [j](const char *nome) {
        for (QAction *a : j->mnupopup->actions())
            if (a->objectName() == QLatin1String(nome))
                return a;
        return static_cast<QAction *>(nullptr);
    };
    // With no row selected, both commands do nothing and show no message.
    item("mnusite")->trigger();  // no selection
    item("mnuemail")->trigger();
    EXPECT_TRUE(m.amb.shell.abertos.isEmpty());
    EXPECT_TRUE(msg.vistas().isEmpty());

    j->lstcontato->selecionarLinha(0);  // Ana
    item("mnusite")->trigger();
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_EQ(msg.vistas()[0].texto, u"O site deste cadastro não é um endereço http ou https."_s);
    EXPECT_EQ(msg.vistas()[0].titulo, u"Erro"_s);
    item("mnuemail")->trigger();
    j->lstcontato->selecionarLinha(1);  // Bia: a site, no e-mail
    item("mnusite")->trigger();
    item("mnuemail")->trigger();
    // Addresses appear in the order of the clicks. Ana's refused site adds none, and Bia's empty
    // e-mail still opens a bare mailto:.
    EXPECT_EQ(m.amb.shell.abertos, (QStringList{u"mailto:a@b.c"_s, u"http://www.bia.com"_s, u"mailto:"_s}));
}

// Runs the tests above for customers first and then for suppliers, with the side's name at the end
// of each test name.
INSTANTIATE_TEST_SUITE_P(Lados, ComandosLista, ::testing::Values(Lado::Receber, Lado::Pagar), teste::nomeLado);

} // namespace
