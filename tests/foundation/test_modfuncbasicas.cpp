/*
 * Exercises the general helpers for combo completion, INI reading, keeping a window on top,
 * opening files, registry-style paths and the autostart entry. Tests that touch files, messages or
 * the shell first build a teste::Ambiente, call the helper, and then read back what the
 * environment recorded or what landed on disk. A registry-style write ends up here as a desktop
 * entry file, so its tests look for that file.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTest>

#include "foundation/modfuncbasicas.h"
#include "foundation/modregistro.h"
#include "platform/autostart.h"
#include "platform/pastas.h"
#include "support/ambiente.h"

using namespace finvora;

namespace {

// pai owns the combo, so no test deletes it. addItems on an empty combo makes the first item
// current, so the index goes back to -1; otherwise the box would start out showing "Abacate".
QComboBox *comboFrutas(QWidget &pai)
{
    auto *c = new QComboBox(&pai);
    c->setEditable(true);
    c->addItems({QStringLiteral("Abacate"), QStringLiteral("abacaxi"), QStringLiteral("Banana")});
    c->setCurrentIndex(-1);
    c->lineEdit()->clear();
    return c;
}

// "ab" fits both "Abacate" and "abacaxi" when case is ignored, and the earlier item wins. The
// item's spelling replaces the typed letters, and the cursor stays at 2 with the tail selected, so
// the next key replaces that tail.
TEST(AutoCompletarCombo, CompletaComOPrimeiroItemESelecionaORestante)
{
    QWidget pai;
    QComboBox *c = comboFrutas(pai);
    c->lineEdit()->setText(QStringLiteral("ab"));
    AutoCompletarCombo('B', c);
    EXPECT_EQ(c->currentText(), QStringLiteral("Abacate"));
    EXPECT_EQ(c->lineEdit()->selectedText(), QStringLiteral("acate"));
    EXPECT_EQ(c->lineEdit()->cursorPosition(), 2);
}

TEST(AutoCompletarCombo, TeclasDeEdicaoNaoCompletam)
{
    QWidget pai;
    QComboBox *c = comboFrutas(pai);
    for (int tecla : {8, 46, 13, 9, 37, 36}) {
        // The text is set again for each code so that one pass cannot affect the next. The same
        // "ab" does complete for 'B', so the key code alone decides here.
        c->lineEdit()->setText(QStringLiteral("ab"));
        AutoCompletarCombo(tecla, c);
        EXPECT_EQ(c->currentText(), QStringLiteral("ab")) << tecla;
    }
    c->lineEdit()->setText(QStringLiteral("ab "));
    AutoCompletarCombo(32, c);  // space completes (and here matches nothing)
    EXPECT_EQ(c->currentText(), QStringLiteral("ab "));
    c->lineEdit()->clear();
    AutoCompletarCombo('A', c);
    EXPECT_EQ(c->currentText(), QString());
}

TEST(AutoCompletarCombo, DigitandoNaCaixaDeVerdade)
{
    QWidget pai;
    QComboBox *c = comboFrutas(pai);
    QObject::connect(c->lineEdit(), &QLineEdit::textEdited, c, [c] {});
    // Completion runs on key release because a filter sees an event before the line edit does: at
    // key press the new letter is not in the text yet. Returning false lets the line edit handle
    // the event as usual.
    struct Filtro : QObject {
        QComboBox *c;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::KeyRelease)
                AutoCompletarCombo(codigoTecla(static_cast<QKeyEvent *>(e)), c);
            return false;
        }
    } filtro;
    filtro.c = c;
    c->lineEdit()->installEventFilter(&filtro);
    pai.show();
    // "b" becomes "Banana" with "anana" selected; "a" replaces that tail, giving "Ba", which
    // completes again; "n" gives "Ban" and once more "Banana", now with "ana" selected.
    QTest::keyClicks(c->lineEdit(), QStringLiteral("ban"));
    EXPECT_EQ(c->currentText(), QStringLiteral("Banana"));
    // Backspace removes the selected tail and does not complete again.
    QTest::keyClick(c->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(c->currentText(), QStringLiteral("Ban"));  // the item's own letters, its tail gone
}

TEST(LerINI, CortaValoresLongos)
{
    teste::Ambiente amb;
    const QString arq = amb.arquivo(QStringLiteral("x.ini"));
    GravarINI(QStringLiteral("S"), QStringLiteral("k"), QString(300, QLatin1Char('a')), arq);
    EXPECT_EQ(LerINI(QStringLiteral("S"), QStringLiteral("k"), {}, arq).size(), 254);
    EXPECT_EQ(LerINI(QStringLiteral("S"), QStringLiteral("falta"), QStringLiteral("p"), arq), QStringLiteral("p"));
    EXPECT_EQ(LerINI(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("p"), amb.arquivo(QStringLiteral("nao.ini"))),
              QStringLiteral("p"));
}

TEST(SempreNoTopo, SoAtivoEDesativoExatos)
{
    teste::Ambiente amb;
    QWidget principal;
    amb.janelas.definirPrincipal(&principal);
    // Created without a parent, so the parent found later can only come from SempreNoTopo.
    auto *dialogo = new QWidget(nullptr, Qt::Window);
    SempreNoTopo(amb.ctx, QStringLiteral("Ativo"), dialogo);
    EXPECT_FALSE(estaNoTopo(dialogo));
    EXPECT_EQ(dialogo->parentWidget(), nullptr);
    SempreNoTopo(amb.ctx, QStringLiteral("ativo"), dialogo);
    EXPECT_TRUE(estaNoTopo(dialogo));
    EXPECT_EQ(dialogo->parentWidget(), &principal);  // owned by the main window, stays above it
    // Giving a widget a parent normally turns it into an embedded child, so its window flag has to
    // survive the new ownership.
    EXPECT_TRUE(dialogo->isWindow());
    SempreNoTopo(amb.ctx, QStringLiteral("desativo"), dialogo);
    EXPECT_FALSE(estaNoTopo(dialogo));
}

TEST(AbrirArquivo, PassaPeloShell)
{
    teste::Ambiente amb;
    AbrirArquivo(amb.ctx, QStringLiteral("/tmp/relatório.txt"));
    EXPECT_EQ(amb.shell.abertos, QStringList{QStringLiteral("/tmp/relatório.txt")});
}

struct CasoChave
{
    const char16_t *caminho;
    bool mensagem;
    quint32 raiz;
    const char16_t *subchave;
};

TEST(SepararChave, TabelaDeCasos)
{
    // Three outcomes are covered: a known root with its subkey, a refused path with a message and
    // root 0, and an unknown root, which gives 0 without a message. Silence alone therefore does
    // not mean success.
    const CasoChave casos[] = {
        {u"HKEY_LOCAL_MACHINE", false, 0x80000002u, u""},
        {u"HKEY_LOCAL_MACHINE\\SOFTWARE\\X", false, 0x80000002u, u"SOFTWARE\\X"},
        {u"HKEY_CURRENT_USER\\A", false, 0x80000001u, u"A"},
        {u"HKEY_LOCAL_MACHINE\\SOFTWARE\\", true, 0, nullptr},
        {u"SOFTWARE\\MICROSOFT", true, 0, nullptr},
        {u"hkey_local_machine\\SOFTWARE", true, 0, nullptr},
        {u"HKEY_LOCAL_MACHIN\\SOFTWARE", false, 0, u"SOFTWARE"},
    };
    for (const auto &c : casos) {
        teste::Ambiente amb;
        QString caminho = QString::fromUtf16(c.caminho);
        // 123 is not an expected root, so a 0 in the result shows that the call wrote it. caminho
        // is both input and output: "HKEY_CURRENT_USER\A" comes back as "A".
        quint32 raiz = 123;
        SepararChave(amb.ctx, caminho, raiz);
        SCOPED_TRACE(QString::fromUtf16(c.caminho).toStdString());
        EXPECT_EQ(raiz, c.raiz);
        ASSERT_EQ(amb.interacao.vistas().size(), c.mensagem ? 1 : 0);
        if (c.mensagem) {
            EXPECT_EQ(amb.interacao.vistas()[0].texto, QStringLiteral("Incorrect Format:\n\n") + QString::fromUtf16(c.caminho));
            EXPECT_EQ(amb.interacao.vistas()[0].titulo, QStringLiteral("Finvora"));
        } else {
            EXPECT_EQ(caminho, QString::fromUtf16(c.subchave));
        }
    }
}

TEST(ChaveRaiz, NomesExatosDasRaizes)
{
    const std::pair<const char16_t *, quint32> casos[] = {
        {u"HKEY_CLASSES_ROOT", 0x80000000u},     {u"HKEY_CURRENT_USER", 0x80000001u},
        {u"HKEY_LOCAL_MACHINE", 0x80000002u},    {u"HKEY_USERS", 0x80000003u},
        {u"HKEY_PERFORMANCE_DATA", 0x80000004u}, {u"HKEY_CURRENT_CONFIG", 0x80000005u},
        {u"HKEY_DYN_DATA", 0x80000006u},         {u"hkey_users", 0u},
        {u"HKEY_LOCAL_MACHINE ", 0u},            {u"", 0u},
    };
    for (const auto &[nome, raiz] : casos)
        EXPECT_EQ(ChaveRaiz(QString::fromUtf16(nome)), raiz) << QString::fromUtf16(nome).toStdString();
}

QString entradaAutostart()
{
    return Autostart::pasta() + QStringLiteral("/Gestra.desktop");
}

TEST(GravarRegistro, EntradaDeInicioEscritaEEsvaziada)
{
    teste::Ambiente amb;
    ASSERT_TRUE(GravarIniciar(amb.ctx, true));
    QSettings lida(entradaAutostart(), QSettings::IniFormat);
    EXPECT_EQ(lida.value(QStringLiteral("Desktop Entry/Exec")).toString(), Pastas::executavel());
    EXPECT_FALSE(lida.contains(QStringLiteral("Desktop Entry/Hidden")));

    ASSERT_TRUE(GravarIniciar(amb.ctx, false));
    QSettings vazia(entradaAutostart(), QSettings::IniFormat);
    EXPECT_TRUE(QFile::exists(entradaAutostart()));  // the value still exists, empty
    EXPECT_EQ(vazia.value(QStringLiteral("Desktop Entry/Hidden")).toString(), QStringLiteral("true"));
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
}

// Both writes return false, but differently: the lower-case root is refused with a message, while
// the misspelt one fails silently, so the count stays at 1.
TEST(GravarRegistro, CaminhosRuinsNaoGravamEDizemQueNao)
{
    teste::Ambiente amb;
    QString minusculo = QStringLiteral("hkey_local_machine\\SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\RUN");
    EXPECT_FALSE(GravarRegistro(amb.ctx, minusculo, QStringLiteral("Gestra"), QStringLiteral("x")));
    EXPECT_EQ(amb.interacao.vistas().size(), 1);
    QString errado = QStringLiteral("HKEY_LOCAL_MACHNE\\SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\RUN");
    EXPECT_FALSE(GravarRegistro(amb.ctx, errado, QStringLiteral("Gestra"), QStringLiteral("x")));
    EXPECT_EQ(amb.interacao.vistas().size(), 1);  // no further message
    EXPECT_FALSE(QFile::exists(entradaAutostart()));
}

TEST(GravarRegistro, FalhaDeEscritaEhDevolvida)
{
    teste::Ambiente amb;
    // The autostart folder cannot be created: a plain file stands where it should be.
    QDir().mkpath(amb.pasta() + QStringLiteral("/xdg"));
    // Opening for writing creates the file that takes the folder's name. Its parent folder has to
    // exist first, or this open would fail.
    QFile bloqueio(Autostart::pasta());
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    EXPECT_FALSE(GravarIniciar(amb.ctx, true));
}

} // namespace
