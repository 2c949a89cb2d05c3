/*
 * Exercises the places where the program meets the outside: questions and file dialogs, the
 * session keyring library, text files on disk and the set of open windows. Dialog tests queue
 * answers in InteracaoRoteirizada and then call it through the Interacao interface; one test
 * drives the real Qt dialog with timers. Text files follow the order abrir, linha, concluir, and
 * only a successful concluir may leave or replace a file. Window tests go through Ambiente, whose
 * context finds or creates windows by type, and whose unloading leaves the deletion to the event
 * loop.
 */
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <QDir>
#include <QFile>
#include <QCloseEvent>
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibrary>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/escritortexto.h"
#include "platform/interacao.h"
#include "support/ambiente.h"
#include "support/discocheio.h"

using namespace finvora;

namespace {

TEST(InteracaoRoteirizada, RespondeEmOrdemEGravaTudo)
{
    // Answers are queued before the calls, in the order the calls will need them; the error
    // message in the middle uses none.
    teste::InteracaoRoteirizada r;
    r.responder(Resposta::Sim);
    r.responderEntrada(QStringLiteral("abc"));
    r.responderArquivo(QStringLiteral("/tmp/a.txt"));
    r.responder(Resposta::Nao);
    Interacao &i = r;  // as the windows see it

    EXPECT_TRUE(i.perguntar(QStringLiteral("Remover?"), QStringLiteral("Remover")));
    i.erro(QStringLiteral("disco cheio"));  // a plain message needs no answer
    EXPECT_EQ(i.entrada(QStringLiteral("Nome"), QStringLiteral("T")), QStringLiteral("abc"));
    EXPECT_EQ(i.salvarArquivo(QStringLiteral("Salvar"), QStringLiteral("Texto|*.txt"), QStringLiteral("proposto.txt")),
              QStringLiteral("/tmp/a.txt"));
    EXPECT_FALSE(i.perguntar(QStringLiteral("Abrir?"), QStringLiteral("Visualizar")));
    // An answer left over would mean that a question the test expected was never asked.
    EXPECT_TRUE(r.semRespostasPendentes());

    // Question, error, text entry, save dialog, question: so the error is entry 1 and the save
    // dialog entry 3. ASSERT, because the lines below index the list.
    ASSERT_EQ(r.vistas().size(), 5);
    EXPECT_EQ(r.vistas()[1].texto, QStringLiteral("Ocorreu o seguinte erro: disco cheio"));
    EXPECT_EQ(r.vistas()[1].titulo, QStringLiteral("Erro"));
    EXPECT_EQ(r.vistas()[1].icone, Icone::Critico);
    // A save dialog is recorded with the name it proposes.
    EXPECT_TRUE(r.vistas()[3].tipo == teste::InteracaoRoteirizada::Tipo::Salvar);
    EXPECT_EQ(r.vistas()[3].inicial, QStringLiteral("proposto.txt"));
}

// Version 0 makes QLibrary look for libsecret-1.so.0 on Linux, the name programs load at run time,
// and not the unversioned link that usually comes with development files.
TEST(ChaveiroSistema, BibliotecaDoChaveiroDaSessaoInstalada)
{
    // qtkeychain reaches the desktop's keyring (Secret Service) through libsecret, which it loads
    // only when the program runs: no package pulls it in, so the dependencies install it.
    QLibrary libsecret(QStringLiteral("secret-1"), 0);
    EXPECT_TRUE(libsecret.load()) << libsecret.errorString().toStdString();
}

TEST(InteracaoRoteirizada, PerguntaSemRespostaFalhaEmVezDeBloquear)
{
    teste::InteracaoRoteirizada r;
    Interacao &i = r;
    // The macro passes only if the statement raises exactly one failure containing this text. The
    // inner EXPECT_FALSE therefore counts too: an answer of "yes" would be a second failure.
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(i.perguntar(QStringLiteral("Sair?"), QStringLiteral("Sair"))),
                            "sem resposta");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(i.abrirArquivo(QStringLiteral("Abrir"), {}), QString()), "sem resposta");
}

TEST(Interacao, MensagensPadrao)
{
    teste::InteracaoRoteirizada i;
    // The names are joined with line breaks after a blank line, in the order given.
    i.camposEmBranco({QStringLiteral("Descrição"), QStringLiteral("Valor")});
    i.erroImpressao();
    EXPECT_EQ(i.vistas()[0].texto, QStringLiteral("Os seguintes dados estão em branco: \n\nDescrição\nValor"));
    EXPECT_EQ(i.vistas()[0].icone, Icone::Exclamacao);
    EXPECT_EQ(i.vistas()[1].texto, QStringLiteral("Ocorreu um erro ao tentar imprimir, verifique se a impressora está "
                                                  "ligada e conectada ao computador"));
    EXPECT_EQ(filtroQt(QStringLiteral("Arquivo texto (*.txt)|*.txt|Todos|*.*")),
              QStringLiteral("Arquivo texto (*.txt);;Todos (*.*)"));
}

TEST(InteracaoQt, SalvarSobreArquivoExistenteNaoPergunta)
{
    // The real dialog: an existing name is returned at once, with no question in between.
    QTemporaryDir dir;
    const QString existente = dir.filePath(QStringLiteral("relatorio.txt"));
    {
        QFile f(existente);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("antigo");
    }
    int perguntas = 0;
    // salvarArquivo blocks until the dialog closes, so the only way in is a timer that fires
    // inside the dialog's own event loop.
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            // A question that does appear is counted and also answered; left open, it would block
            // the test where it should fail.
            if (auto *caixa = qobject_cast<QMessageBox *>(w); caixa && caixa->isVisible()) {
                ++perguntas;
                if (QAbstractButton *sim = caixa->button(QMessageBox::Yes))
                    sim->click();
                else
                    caixa->reject();
            }
        }
    });
    vigia.start(20);
    // The dialog opens on the existing file and is accepted (again until it takes); after a few
    // seconds it is cancelled, so the test can never hang.
    QTimer escolha;
    int tentativas = 0;
    QObject::connect(&escolha, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *d = qobject_cast<QFileDialog *>(w); d && d->isVisible()) {
                // 100 attempts at 50 ms each make about five seconds.
                if (++tentativas > 100) {
                    QMetaObject::invokeMethod(d, "reject");
                    continue;
                }
                // Called by name because QFileDialog keeps accept() protected; the meta-object
                // reaches it all the same.
                QMetaObject::invokeMethod(d, "accept");
            }
        }
    });
    escolha.start(50);
    InteracaoQt qt;
    Interacao &i = qt;
    const QString escolhido = i.salvarArquivo(QStringLiteral("Salvar relatório em txt"),
                                              QStringLiteral("Arquivos de Texto(*.txt)|*.txt"), existente);
    vigia.stop();
    escolha.stop();
    // Canonical paths settle links and different spellings of the same file. They are empty for a
    // name that does not exist, so a cancelled dialog cannot pass as equal.
    EXPECT_EQ(QFileInfo(escolhido).canonicalFilePath(), QFileInfo(existente).canonicalFilePath());
    EXPECT_EQ(perguntas, 0);
}

// Opened without the Text flag, so CR LF reaches the comparison exactly as it is on disk.
QByteArray ler(const QString &caminho)
{
    QFile f(caminho);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

TEST(EscritorTexto, Cp1252ComCrLf)
{
    teste::Ambiente amb;
    const QString arq = amb.arquivo(QStringLiteral("relatório.txt"));
    EscritorTexto e(arq);
    ASSERT_TRUE(e.abrir());
    e.linha(QStringLiteral("Relatório de ações"));
    e.linha(QStringLiteral("€ 1,00 漢"));
    ASSERT_TRUE(e.concluir());
    // One byte per character: "ó" is F3, "ç" E7, "õ" F5 and the euro sign 80, while the ideograph
    // has no place in this code page and becomes "?". The literal is split before "es" because "e"
    // would be taken as another hex digit.
    EXPECT_EQ(ler(arq), QByteArray("Relat\xF3rio de a\xE7\xF5""es\r\n\x80 1,00 ?\r\n"));
}

TEST(EscritorTexto, NadaFicaSeNaoConcluir)
{
    teste::Ambiente amb;
    const QString arq = amb.arquivo(QStringLiteral("parcial.html"));
    {
        EscritorTexto e(arq);
        ASSERT_TRUE(e.abrir());
        e.linha(QString(100000, QLatin1Char('x')));
        // abandoned without concluir(): as a failure midway
    }
    EXPECT_FALSE(QFile::exists(arq));
    // Counting every file in the folder also catches a temporary one left under another name.
    EXPECT_EQ(QDir(amb.pasta()).entryList(QDir::Files).size(), 0);
}

TEST(EscritorTexto, FalhaNoMeioDaGravacaoNaoDeixaArquivoNemSubstituiOAnterior)
{
    teste::Ambiente amb;
    const QString arq = amb.arquivo(QStringLiteral("export.txt"));
    {
        QFile anterior(arq);
        ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
        anterior.write("anterior\r\n");
    }
    bool concluiu = true;
    QString erro;
    {
        // The limit lasts only for this block, so the reads and checks after it run under normal
        // conditions. The 20000 lines come to more than 700 KB against a limit of 64 KB, so
        // writing must fail midway.
        teste::DiscoCheio cheio(64 * 1024);
        EscritorTexto e(arq);
        ASSERT_TRUE(e.abrir());
        for (int i = 0; i < 20000; ++i)
            e.linha(QStringLiteral("linha %1 de um relatório comprido").arg(i));
        // linha() gives no result that is looked at here; a failure while writing has to be
        // remembered and come out at this call.
        concluiu = e.concluir();
        // Copied now, because the writer is gone at the end of the block.
        erro = e.erro();
    }
    EXPECT_FALSE(concluiu);
    EXPECT_TRUE(erro.startsWith(QStringLiteral("não foi possível gravar o arquivo ") + arq)) << erro.toStdString();
    EXPECT_TRUE(erro.endsWith(QStringLiteral("(o arquivo ficou grande demais)"))) << erro.toStdString();
    EXPECT_EQ(ler(arq), QByteArray("anterior\r\n"));  // the earlier file is untouched
    EXPECT_EQ(QDir(amb.pasta()).entryList(QDir::Files), QStringList{QStringLiteral("export.txt")});
}

TEST(EscritorTexto, PastaInexistenteDizOErro)
{
    teste::Ambiente amb;
    EscritorTexto e(amb.arquivo(QStringLiteral("nao/existe/a.txt")));
    EXPECT_FALSE(e.abrir());
    EXPECT_FALSE(e.erro().isEmpty());
    EXPECT_TRUE(e.erro().startsWith(QStringLiteral("não foi possível criar o arquivo "))) << e.erro().toStdString();
    // The reason in Portuguese, never the system's English text.
    EXPECT_TRUE(e.erro().endsWith(QStringLiteral("(o arquivo ou a pasta não existe)"))) << e.erro().toStdString();
    // Concluding after a failed opening must report failure again and not pass for an empty file.
    EXPECT_FALSE(e.concluir());
}

// A window that can refuse to close and that notes its name when it does close. The list belongs
// to the running test and is shared by the derived types too, so one list shows the closing order
// across all of them; null means nothing is noted.
class JanelaTeste : public QWidget
{
    Q_OBJECT
public:
    explicit JanelaTeste(Contexto &, QWidget *p = nullptr) : QWidget(p) {}
    bool recusar = false;
    static inline QStringList *fechadas = nullptr;

protected:
    void closeEvent(QCloseEvent *e) override
    {
        if (recusar) {
            // An ignored event keeps the window open, and the early return keeps its name off the
            // list.
            e->ignore();
            return;
        }
        if (fechadas)
            *fechadas << objectName();
        QWidget::closeEvent(e);
    }
};

// Each type has at most one window, so having three open at once takes three types, even though
// they behave alike.
class OutraJanela : public JanelaTeste
{
    Q_OBJECT
public:
    using JanelaTeste::JanelaTeste;
};

class TerceiraJanela : public JanelaTeste
{
    Q_OBJECT
public:
    using JanelaTeste::JanelaTeste;
};

TEST(Janelas, UmaInstanciaPorTipoEDescarregarEhAdiado)
{
    teste::Ambiente amb;
    JanelaTeste *a = amb.ctx.mostrar<JanelaTeste>();
    EXPECT_EQ(amb.ctx.mostrar<JanelaTeste>(), a);
    EXPECT_TRUE(a->isVisible());
    // QPointer turns null when the object is destroyed, which the raw pointer `a` could not tell.
    QPointer<JanelaTeste> p(a);
    ASSERT_TRUE(amb.janelas.descarregar(a));
    // The context forgets the window at once, so a new request cannot be handed one that is about
    // to be deleted.
    EXPECT_EQ(amb.ctx.achar<JanelaTeste>(), nullptr);
    EXPECT_FALSE(p.isNull());  // still alive until the event loop runs
    // Runs the event loop, where the postponed deletion takes place.
    teste::processar();
    EXPECT_TRUE(p.isNull());
    EXPECT_NE(amb.ctx.janela<JanelaTeste>(), nullptr);
}

TEST(Janelas, DescarregarTodasDaMaisNovaParaAMaisVelhaParandoNaRecusa)
{
    teste::Ambiente amb;
    QStringList fechadas;
    JanelaTeste::fechadas = &fechadas;
    amb.ctx.mostrar<JanelaTeste>()->setObjectName(QStringLiteral("primeira"));
    OutraJanela *segunda = amb.ctx.mostrar<OutraJanela>();
    segunda->setObjectName(QStringLiteral("segunda"));
    // The refusal sits in the middle: the window above it must close and the one below it must not
    // even be asked.
    segunda->recusar = true;
    amb.ctx.mostrar<TerceiraJanela>()->setObjectName(QStringLiteral("terceira"));

    EXPECT_FALSE(amb.janelas.descarregarTodas());
    EXPECT_EQ(fechadas, QStringList{QStringLiteral("terceira")});
    EXPECT_NE(amb.ctx.achar<JanelaTeste>(), nullptr);
    segunda->recusar = false;
    EXPECT_TRUE(amb.janelas.descarregarTodas());
    // The second round goes on from where the first stopped: "terceira" appears once, since it was
    // already gone.
    EXPECT_EQ(fechadas, (QStringList{QStringLiteral("terceira"), QStringLiteral("segunda"), QStringLiteral("primeira")}));
    // The list is a local declared after `amb` and dies before it, so a window closing later would
    // write through a dangling pointer.
    JanelaTeste::fechadas = nullptr;
}

} // namespace

#include "test_seams.moc"
