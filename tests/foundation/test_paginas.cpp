/*
 * Checks the rewrite of a data file from the old page size to the new one: when it succeeds, when
 * there is nothing to rewrite, when something prevents it and when the process dies on the way.
 * Most checks take a snapshot of the book before and compare it with one taken after. The
 * PaginasFilho tests are the second process: Filho starts this same program with the file and a
 * step in the environment, waits for the line the child prints at that point and can then kill it
 * while it sleeps.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/conectarbd.h"
#include "foundation/frmcarregando.h"
#include "foundation/opcoes.h"
#include "foundation/paginas.h"
#include "platform/bd.h"
// The SQLCipher header declares its key functions only under this macro, so it has to be defined
// before the include.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>
#include "support/ambiente.h"
#include "support/bancoteste.h"
#include "support/filho.h"

using namespace finvora;

namespace {

constexpr char VarArquivo[] = "FINVORA_TESTE_PAGINAS";
constexpr char VarPasso[] = "FINVORA_TESTE_PAGINAS_PASSO";

/// What must survive any rewrite: the schema objects and the rows of every table.
QStringList retrato(const QString &caminho)
{
    auto c = Conexao::abrirArquivo(caminho, ChaveBanco::doPrograma());
    QStringList r;
    Recordset rs;
    rs.Open(QStringLiteral("SELECT type, name FROM sqlite_master ORDER BY type, name"), c);
    for (; !rs.eof(); rs.MoveNext())
        r << rs.texto(QStringLiteral("type")) + QLatin1Char(' ') + rs.texto(QStringLiteral("name"));
    // Each table adds one entry of the form name=count, so a row lost or added by a rewrite makes
    // two snapshots differ.
    for (const QString &t : tabelasDoPrograma())
        r << t + QLatin1Char('=') + c->escalar(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(t)).toString();
    // The text rules still answer through the indexes the copy rebuilt.
    r << c->escalar(QStringLiteral("SELECT count(*) FROM pagar WHERE descricao = 'LANÇAMENTO 7'")).toString();
    return r;
}

// Opens the file anew and checks that the size SQLite reports agrees with the one the connection
// keeps. A mismatch marks the test as failed, but the connection's value is still returned.
int paginaDoArquivo(const QString &caminho)
{
    auto c = Conexao::abrirArquivo(caminho, ChaveBanco::doPrograma());
    EXPECT_EQ(c->escalar(QStringLiteral("PRAGMA page_size")).toInt(), c->tamanhoPagina());
    return c->tamanhoPagina();
}

bool inteiro(const QString &caminho)
{
    // Filled in by the check and shown only when it fails, so the test log carries the reason.
    QString motivo;
    const bool ok = verificarBancoDados(caminho, &motivo);
    EXPECT_TRUE(ok) << motivo.toStdString();
    return ok;
}

// A file swapped in from another name brings its own inode number, so an unchanged number tells
// that the path still holds the same file. The structure starts zeroed, so a failing stat gives 0.
ino_t inode(const QString &caminho)
{
    struct stat st {};
    ::stat(QFile::encodeName(caminho).constData(), &st);
    return st.st_ino;
}

/// Files the rewrite leaves beside the data file.
QStringList sobras(const QString &caminho)
{
    QStringList r;
    // Covers the new file, the old one set aside, and the journals of both the new file and the
    // data file itself. An empty result means none of the four exists.
    const QStringList nomes = {arquivoPaginasNovo(caminho), arquivoPaginasAntigo(caminho),
                               arquivoPaginasNovo(caminho) + QStringLiteral("-journal"),
                               caminho + QStringLiteral("-journal")};
    for (const QString &s : nomes)
        if (QFileInfo::exists(s))
            r << QFileInfo(s).fileName();
    return r;
}

/// A child process of this test program, running one test with the file in its environment.
struct Filho
{
    Filho(const char *teste, const QString &arquivo, const QString &passo = {})
    {
        // With no step given the variable is empty, which matches none of the step names, so the
        // child does not stop at one.
        teste::iniciarFilho(p, teste, {{VarArquivo, arquivo}, {VarPasso, passo}});
        p.waitForStarted(10000);
    }
    ~Filho()
    {
        // A test may leave early through a failed ASSERT while its child sleeps in an endless
        // loop; without this the child would outlive it and keep its locks on the file.
        if (p.state() != QProcess::NotRunning) {
            ::kill(pid_t(p.processId()), SIGKILL);
            p.waitForFinished(10000);
        }
    }
    /// Waits for a line of its output; false when it ended first.
    bool esperar(const QByteArray &linha)
    {
        // The newline is part of the search, so "trava" is not found in "travado" and a line that
        // has only half arrived does not count. Output gathered by earlier calls stays in saida,
        // so a line already seen is found at once.
        while (!saida.contains(QByteArray(linha + '\n'))) {
            // Having ended is not enough to give up: output still waiting to be read may hold the
            // line, so it is drained first.
            if (p.state() != QProcess::Running && !p.bytesAvailable())
                return false;
            p.waitForReadyRead(100);
            saida += p.readAllStandardOutput();
        }
        return true;
    }
    // SIGKILL cannot be caught, so the child runs no destructor, rollback or clean-up, much as in
    // a power cut of the program alone. Waiting for its end makes sure its file locks are gone
    // before the test goes on.
    void matar()
    {
        ::kill(pid_t(p.processId()), SIGKILL);
        p.waitForFinished(10000);
    }
    QProcess p;
    QByteArray saida;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Child processes

TEST(PaginasFilho, Reescreve)
{
    // An ordinary run of the whole test program has no file in the environment, so this test skips
    // itself there instead of failing.
    const QString caminho = qEnvironmentVariable(VarArquivo);
    if (caminho.isEmpty())
        GTEST_SKIP() << "só roda como processo filho";
    const QByteArray parar = qgetenv(VarPasso);
    definirPassoPaginas([&parar](const char *passo) {
        std::printf("%s\n", passo);
        // Output to a pipe is buffered, so without the flush the line would stay in the child
        // while it sleeps and the parent would never see it.
        std::fflush(stdout);
        if (parar == passo)
            for (;;)
                QThread::sleep(1);  // killed here
    });
    auto c = Conexao::abrirArquivo(caminho, ChaveBanco::doPrograma());
    // "copiando" is not a step the hook reports, since the copy runs between two of them. SQLite's
    // progress handler gives a way to stop inside the copying statements instead.
    if (parar == "copiando") {
        // The connection given writes the copy: stopped well into it.
        sqlite3_progress_handler(
            c->handle(), 100,
            [](void *) {
                // The handler is a plain C function pointer, so the lambda can capture nothing and
                // the count lives in a static. Called about every 100 virtual machine
                // instructions, it stops at the 100th call, roughly 10,000 instructions in.
                static int vezes = 0;
                if (++vezes == 100) {
                    std::printf("copiando\n");
                    std::fflush(stdout);
                    for (;;)
                        QThread::sleep(1);  // killed here
                }
                // Zero lets the statement go on; any other value would make SQLite interrupt it.
                return 0;
            },
            nullptr);
    }
    EXPECT_TRUE(atualizarPaginas(*c, ChaveBanco::doPrograma()));
    // Printed only when the rewrite ran to its end, so its absence tells the parent that the kill
    // came in time.
    std::printf("fim\n");
    std::fflush(stdout);
}

TEST(PaginasFilho, GravaSemTerminar)
{
    const QString caminho = qEnvironmentVariable(VarArquivo);
    if (caminho.isEmpty())
        GTEST_SKIP() << "só roda como processo filho";
    auto c = Conexao::abrirArquivo(caminho, ChaveBanco::doPrograma());
    // The transaction is left open on purpose. The line is printed after the INSERT, so the write
    // lock is already held when the parent goes on, and the row is never committed.
    c->BeginTrans();
    c->Execute(QStringLiteral("INSERT INTO banco (banco) VALUES ('Do outro programa')"));
    std::printf("travado\n");
    std::fflush(stdout);
    for (;;)
        QThread::sleep(1);
}

TEST(PaginasFilho, MorreNoMeioDeUmaGravacao)
{
    const QString caminho = qEnvironmentVariable(VarArquivo);
    if (caminho.isEmpty())
        GTEST_SKIP() << "só roda como processo filho";
    auto c = Conexao::abrirArquivo(caminho, ChaveBanco::doPrograma());
    // A small page cache spills the changed pages into the file before the commit.
    c->Execute(QStringLiteral("PRAGMA cache_size = 10"));
    c->BeginTrans();
    // Changes every row and fills informacoes with 100 random hexadecimal characters, so the
    // changed pages outgrow the ten-page cache and reach the file while the originals sit in the
    // journal.
    c->Execute(QStringLiteral("UPDATE pagar SET descricao = descricao || ' alterado', informacoes = hex(randomblob(50))"));
    std::printf("meio\n");
    std::fflush(stdout);
    for (;;)
        QThread::sleep(1);
}

// ---------------------------------------------------------------------------------------------

TEST(Paginas, ArquivoNovoTemPaginasDe4KiB)
{
    teste::Ambiente amb;
    ConectarBD(amb.ctx);
    const QString caminho = amb.arquivo(QStringLiteral("dados.fnvdb"));
    ASSERT_TRUE(amb.ctx.estado->conexao->aberta());
    EXPECT_EQ(amb.ctx.estado->conexao->tamanhoPagina(), PaginaNova);
    // Lets go of the shared connection so that the size is then read from the file by a fresh one.
    amb.ctx.estado->conexao.reset();
    EXPECT_EQ(paginaDoArquivo(caminho), PaginaNova);
    EXPECT_EQ(QFileInfo(caminho).size() % PaginaNova, 0);
}

TEST(Paginas, ArquivoAntigoEhReescritoUmaVezAoAbrirEContinuaIgual)
{
    teste::Ambiente amb;
    const QString caminho = amb.arquivo(QStringLiteral("dados.fnvdb"));
    teste::criarBancoAntigo(caminho, 500);
    {
        auto c = Conexao::abrirArquivo(caminho, ChaveBanco::doPrograma());
        // A value kept in the file header rather than in a table. A copy that moved only tables
        // and rows would lose it, so it is checked after the rewrite.
        c->Execute(QStringLiteral("PRAGMA user_version = 3"));
    }
    ASSERT_EQ(paginaDoArquivo(caminho), PaginaAntiga);
    const QStringList antes = retrato(caminho);

    ConectarBD(amb.ctx);
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
    auto c = amb.ctx.estado->conexao;
    ASSERT_TRUE(c && c->aberta());
    EXPECT_EQ(c->tamanhoPagina(), PaginaNova);
    EXPECT_EQ(c->escalar(QStringLiteral("PRAGMA user_version")).toInt(), 3);
    // The shared connection works on the new file: it writes and reads through the text rules.
    c->Execute(QStringLiteral("INSERT INTO banco (banco) VALUES ('Conta nova')"));
    EXPECT_EQ(c->escalar(QStringLiteral("SELECT count(*) FROM banco WHERE banco = 'CONTA NOVA'")).toInt(), 1);
    // The trial row has to go again, or the snapshot compared below would count one row more in
    // banco.
    c->Execute(QStringLiteral("DELETE FROM banco WHERE banco = 'Conta nova'"));
    EXPECT_TRUE(sobras(caminho).isEmpty()) << sobras(caminho).join(u' ').toStdString();
    // Both references must be dropped: c shares the connection with the program state, and either
    // one alone would keep it open.
    amb.ctx.estado->conexao.reset();
    c.reset();
    EXPECT_TRUE(inteiro(caminho));
    EXPECT_EQ(paginaDoArquivo(caminho), PaginaNova);
    EXPECT_EQ(retrato(caminho), antes);

    // Once: the next open keeps the file it finds.
    const ino_t identidade = inode(caminho);
    fecharConexoes(amb.ctx);
    ConectarBD(amb.ctx);
    EXPECT_FALSE(atualizarPaginas(*amb.ctx.estado->conexao, ChaveBanco::doPrograma()));
    EXPECT_EQ(inode(caminho), identidade);
}

// The rewrite of an old book shows the progress window from its start to its end; an open that
// finds nothing to rewrite shows none.
TEST(Paginas, ReescritaMostraOProgresso)
{
    teste::Ambiente amb;
    const QString caminho = amb.arquivo(QStringLiteral("dados.fnvdb"));
    teste::criarBancoAntigo(caminho, 200);
    QStringList vistos;
    definirPassoPaginas([&](const char *nome) {
        frmcarregando *janela = amb.ctx.achar<frmcarregando>();
        vistos << QString::fromLatin1(nome) + QLatin1Char('=')
                      + (janela && janela->isVisible() ? QStringLiteral("visivel") : QStringLiteral("-"));
    });
    ConectarBD(amb.ctx);
    // The hook refers to local variables of this test, so it is removed before they go out of
    // scope.
    definirPassoPaginas({});
    ASSERT_EQ(amb.ctx.estado->conexao->tamanhoPagina(), PaginaNova);
    // The window is made at the first step, so the test hook, called before it, sees none.
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("trava=-"), QStringLiteral("copiado=visivel"),
                                   QStringLiteral("verificado=visivel"), QStringLiteral("reserva=visivel"),
                                   QStringLiteral("trocado=visivel"), QStringLiteral("reaberto=visivel")}));
    // Either outcome is accepted after the open: the window is gone, or it still exists but is
    // hidden.
    frmcarregando *janela = amb.ctx.achar<frmcarregando>();
    EXPECT_TRUE(!janela || !janela->isVisible());
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());

    vistos.clear();
    fecharConexoes(amb.ctx);
    ConectarBD(amb.ctx);
    janela = amb.ctx.achar<frmcarregando>();
    EXPECT_TRUE(!janela || !janela->isVisible());
}

// A kill at any step of the rewrite leaves a whole file at the path, old or new, with every row;
// the next open finishes the job and clears what the kill left.
TEST(Paginas, MortoEmQualquerPassoDeixaOArquivoAntigoOuONovo)
{
    QTemporaryDir dir;
    const QString modelo = dir.filePath(QStringLiteral("modelo.fnvdb"));
    teste::criarBancoAntigo(modelo, 1500);
    const QStringList antes = retrato(modelo);

    struct Caso { const char *passo; int paginaDepois; };
    // The swap is the turning point. Up to "reserva" the path still holds the old file; from
    // "trocado" on it holds the new one. The names must match the steps exactly, as each is both
    // sent to the child and awaited in its output.
    const Caso casos[] = {
        {"copiando", PaginaAntiga},
        {"trava", PaginaAntiga},
        {"copiado", PaginaAntiga},
        {"verificado", PaginaAntiga},
        {"reserva", PaginaAntiga},
        {"trocado", PaginaNova},
        {"reaberto", PaginaNova},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.passo);
        // Every case gets its own folder and a fresh copy of the model, so nothing one kill leaves
        // behind can affect the next case.
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("dados.fnvdb"));
        ASSERT_TRUE(QFile::copy(modelo, caminho));
        {
            Filho f("PaginasFilho.Reescreve", caminho, QString::fromLatin1(k.passo));
            ASSERT_TRUE(f.esperar(k.passo)) << f.saida.toStdString() << f.p.readAllStandardError().toStdString();
            f.matar();
            EXPECT_FALSE(f.saida.contains("fim"));
        }
        ASSERT_TRUE(QFileInfo::exists(caminho));
        EXPECT_TRUE(inteiro(caminho));
        EXPECT_EQ(paginaDoArquivo(caminho), k.paginaDepois);
        EXPECT_EQ(retrato(caminho), antes);

        // The next open rewrites it (or keeps the new one) and removes what was left.
        auto c = Conexao::abrirArquivo(caminho, ChaveBanco::doPrograma());
        // The result is not checked because it depends on the case: the first five files still
        // need the rewrite, while the last two already have the new page size.
        atualizarPaginas(*c, ChaveBanco::doPrograma());
        EXPECT_EQ(c->tamanhoPagina(), PaginaNova);
        c.reset();
        EXPECT_TRUE(sobras(caminho).isEmpty()) << sobras(caminho).join(u' ').toStdString();
        EXPECT_EQ(paginaDoArquivo(caminho), PaginaNova);
        EXPECT_EQ(retrato(caminho), antes);
    }
}

TEST(Paginas, ArquivoQueNaoPodeSerReescritoAbreComoEstaEFunciona)
{
    // What every obstacle below must lead to: no message, an open connection to the same path, the
    // old page size and working queries. An ASSERT in here leaves only the lambda, not the test
    // that calls it.
    const auto abreComoEsta = [](teste::Ambiente &amb, const QString &caminho) {
        ConectarBD(amb.ctx);
        EXPECT_TRUE(amb.interacao.vistas().isEmpty());
        auto c = amb.ctx.estado->conexao;
        ASSERT_TRUE(c && c->aberta());
        EXPECT_EQ(c->caminho(), caminho);
        EXPECT_EQ(c->tamanhoPagina(), PaginaAntiga);
        // Of the ten entries, the pattern matches number 1 and number 10, hence 2. The lower-case
        // pattern also exercises the text rules on the file left as it was.
        EXPECT_EQ(c->escalar(QStringLiteral("SELECT count(*) FROM pagar WHERE descricao LIKE 'lançamento 1%'")).toInt(),
                  2);
        EXPECT_FALSE(QFileInfo::exists(arquivoPaginasAntigo(caminho)));
    };

    {
        SCOPED_TRACE("outro programa gravando");
        teste::Ambiente amb;
        const QString caminho = amb.arquivo(QStringLiteral("dados.fnvdb"));
        teste::criarBancoAntigo(caminho, 10);
        Filho f("PaginasFilho.GravaSemTerminar", caminho);
        ASSERT_TRUE(f.esperar("travado")) << f.p.readAllStandardError().toStdString();
        abreComoEsta(amb, caminho);
        EXPECT_FALSE(QFileInfo::exists(arquivoPaginasNovo(caminho)));
        // Once the other program is gone, the next start rewrites it.
        f.matar();
        fecharConexoes(amb.ctx);
        ConectarBD(amb.ctx);
        EXPECT_EQ(amb.ctx.estado->conexao->tamanhoPagina(), PaginaNova);
        // The child died before committing, so its row in banco must not appear.
        EXPECT_EQ(amb.ctx.estado->conexao->escalar(QStringLiteral("SELECT count(*) FROM banco")).toInt(), 0);
    }
    {
        SCOPED_TRACE("outra conexão deste programa aberta");
        teste::Ambiente amb;
        const QString caminho = amb.arquivo(QStringLiteral("dados.fnvdb"));
        teste::criarBancoAntigo(caminho, 10);
        Recordset aberto;
        aberto.Open(QStringLiteral("banco"), Conexao::abrirArquivo(caminho, ChaveBanco::doPrograma()));
        abreComoEsta(amb, caminho);
        // The other connection must still be usable after the attempt, which shows the file was
        // not replaced underneath it.
        aberto.conexao()->Execute(QStringLiteral("INSERT INTO banco (banco) VALUES ('Ainda grava')"));
    }
    {
        SCOPED_TRACE("o novo arquivo não pode ser escrito");
        teste::Ambiente amb;
        const QString caminho = amb.arquivo(QStringLiteral("dados.fnvdb"));
        teste::criarBancoAntigo(caminho, 10);
        // A folder standing at the path of the new file makes it impossible to create a file
        // there, whatever the user's rights.
        ASSERT_TRUE(QDir().mkpath(arquivoPaginasNovo(caminho)));
        abreComoEsta(amb, caminho);
        amb.ctx.estado->conexao->Execute(QStringLiteral("INSERT INTO banco (banco) VALUES ('Grava')"));
    }
    {
        SCOPED_TRACE("em rede");
        teste::Ambiente amb;
        const QString caminho = amb.arquivo(QStringLiteral("rede/dados.fnvdb"));
        QDir().mkpath(amb.arquivo(QStringLiteral("rede")));
        teste::criarBancoAntigo(caminho, 10);
        // Nothing else stands in the way of a rewrite here; only this option, set to the file's
        // path, tells the program that the book is shared.
        opcoes::RedeLocal.gravar(amb.config, caminho);
        abreComoEsta(amb, caminho);
    }
    if (::geteuid() != 0) {  // the superuser writes any file
        SCOPED_TRACE("somente leitura");
        teste::Ambiente amb;
        const QString caminho = amb.arquivo(QStringLiteral("dados.fnvdb"));
        teste::criarBancoAntigo(caminho, 10);
        QFile::setPermissions(caminho, QFile::ReadOwner);
        abreComoEsta(amb, caminho);
        fecharConexoes(amb.ctx);
        QFile::setPermissions(caminho, QFile::ReadOwner | QFile::WriteOwner);
    }
}

// A write killed halfway leaves a journal that the next open plays back: in the file's own page
// size, whatever size that open tries first.
TEST(Paginas, GravacaoInterrompidaEmArquivoAntigoEhDesfeitaAoAbrir)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("dados.fnvdb"));
    teste::criarBancoAntigo(caminho, 1500);
    const QStringList antes = retrato(caminho);
    {
        Filho f("PaginasFilho.MorreNoMeioDeUmaGravacao", caminho);
        ASSERT_TRUE(f.esperar("meio")) << f.p.readAllStandardError().toStdString();
        f.matar();
    }
    // Makes sure the kill really came in the middle of a write. With no journal left there would
    // be nothing to undo and the checks below would prove little.
    ASSERT_TRUE(QFileInfo::exists(caminho + QStringLiteral("-journal")));
    // Another path to the same file: this process has not opened it yet, as at a new start.
    const QString outroCaminho = dir.path() + QStringLiteral("/./dados.fnvdb");
    EXPECT_EQ(paginaDoArquivo(outroCaminho), PaginaAntiga);
    EXPECT_FALSE(QFileInfo::exists(caminho + QStringLiteral("-journal")));
    EXPECT_TRUE(inteiro(caminho));
    // Row counts alone would not reveal a surviving UPDATE, but the snapshot also looks up one
    // description by its exact text, and the added " alterado" would make that search find
    // nothing.
    EXPECT_EQ(retrato(caminho), antes);
}
