/*
 * Exercises the database layer from its text comparison rules up to SQL, recordsets, transactions,
 * error texts and the encrypted file. The text rules are checked alone first and then through SQL,
 * which tells a broken rule from one the engine does not apply. Tests on the BancoBD fixture start
 * from a fresh file with an open connection in `c`; connections are shared pointers and a
 * recordset holds one too, so some tests reset `c` to see what keeps the connection alive. The
 * last two tests work as a pair: one runs as a child process that commits rows and prints their
 * keys, the other kills it and compares the file with what was printed.
 */
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

#include "foundation/conectarbd.h"
#include "platform/bd.h"
#include "platform/ini.h"
#include "platform/pastas.h"
#include "support/bancoteste.h"
#include "support/filho.h"

using namespace finvora;

namespace {

/// A new data file of the program's schema in a folder of its own.
class BancoBD : public ::testing::Test
{
protected:
    // A failed ASSERT here makes gtest skip the test body, so no test runs with a null `c`.
    void SetUp() override
    {
        caminho = dir.filePath(QStringLiteral("dados.fnvdb"));
        QString erro;
        ASSERT_TRUE(criarBancoDados(caminho, &erro)) << erro.toStdString();
        c = Conexao::abrirArquivo(caminho, ChaveBanco::doPrograma());
    }
    // Reads the query's single value as an integer, with `v` bound to the `?` marks. It goes
    // through `c`, so it cannot be used after a test has reset the connection.
    qint64 contar(const QString &sql, const Valores &v = {}) { return c->escalar(sql, v).toLongLong(); }

    // Declared before `c` so that it is destroyed after it: the connection is released before the
    // folder is removed.
    QTemporaryDir dir;
    QString caminho;
    std::shared_ptr<Conexao> c;
};

} // namespace

TEST(RegrasTexto, ComparacaoIgnoraCaixaMasNaoAcentos)
{
    // The result is compared exactly: -1 when `a` sorts first, 0 when equal, 1 when `b` does.
    struct Caso { const char16_t *a, *b; int esperado; };
    // Letters decide first and accents only break ties. Ágata against abacate is settled by g > b,
    // giving 1, and against bola by a < b, giving -1; by raw character codes Á would come after b.
    // ação and acao have the same letters, so the accent alone puts ação second, and they are
    // still not equal.
    const Caso casos[] = {
        {u"CONCLUÍDO", u"Concluído", 0}, {u"ana", u"ANA", 0},   {u"ação", u"AÇÃO", 0},
        {u"ação", u"acao", 1},           {u"acao", u"ação", -1}, {u"Ágata", u"abacate", 1},
        {u"Ágata", u"bola", -1},         {u"", u"", 0},          {u"a", u"", 1},
        {u"Zé", u"zÉ", 0},               {u"abc", u"abd", -1},
    };
    for (const Caso &k : casos) {
        const QString a = QString::fromUtf16(k.a), b = QString::fromUtf16(k.b);
        EXPECT_EQ(compararTexto(a, b), k.esperado) << a.toStdString() << " x " << b.toStdString();
        // Swapping the arguments must flip the sign, or sorting and indexes built on this order
        // would be inconsistent.
        EXPECT_EQ(compararTexto(b, a), -k.esperado) << b.toStdString() << " x " << a.toStdString();
    }
}

TEST(RegrasTexto, LikeComCuringasEEscape)
{
    struct Caso { const char16_t *texto, *padrao; char16_t escape; bool esperado; };
    // `_` takes exactly one character, so a_c matches abc but not abbc; after the escape character
    // it matches only a real underscore. In mississippi the first iss is followed by issippi,
    // where the second % has to cover issi before ppi can match the end. A zero escape means the
    // pattern has none.
    const Caso casos[] = {
        {u"Concluído", u"CONCLUÍDO", 0, true}, {u"Concluído", u"concl%", 0, true},
        {u"2026/12/17", u"2026/12/%", 0, true}, {u"2026/11/17", u"2026/12/%", 0, false},
        {u"ação", u"acao", 0, false},           {u"abc", u"a_c", 0, true},
        {u"abbc", u"a_c", 0, false},            {u"a_b", u"a\\_b", u'\\', true},
        {u"aXb", u"a\\_b", u'\\', false},       {u"50%", u"50\\%", u'\\', true},
        {u"500", u"50\\%", u'\\', false},       {u"", u"%", 0, true},
        {u"xyz", u"%y%", 0, true},              {u"xyz", u"%q%", 0, false},
        {u"mississippi", u"%iss%ppi", 0, true},
    };
    for (const Caso &k : casos)
        EXPECT_EQ(textoComo(QString::fromUtf16(k.texto), QString::fromUtf16(k.padrao),
                            k.escape ? QChar(k.escape) : QChar()),
                  k.esperado)
            << QString::fromUtf16(k.texto).toStdString() << " LIKE " << QString::fromUtf16(k.padrao).toStdString();
    // The backslash is doubled as well; left single, it would escape whatever follows it in the
    // pattern.
    EXPECT_EQ(escaparLike(QStringLiteral("a_b%c\\")), QStringLiteral("a\\_b\\%c\\\\"));
}

TEST_F(BancoBD, SqlUsaAsRegrasDoPrograma)
{
    c->Execute(QStringLiteral("INSERT INTO pagar (descricao, estatus) VALUES (?, ?)"),
               {QStringLiteral("Aluguel"), QStringLiteral("Concluído")});
    c->Execute(QStringLiteral("INSERT INTO pagar (descricao, estatus) VALUES (?, ?)"),
               {QStringLiteral("Água"), QStringLiteral("Pendente")});
    // Both LIKE and `=` ignore letter case on this column, while the unaccented spelling two lines
    // down finds nothing.
    EXPECT_EQ(contar(QStringLiteral("SELECT count(*) FROM pagar WHERE estatus LIKE ?"), {QStringLiteral("CONCLUÍDO")}), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT count(*) FROM pagar WHERE estatus = ?"), {QStringLiteral("concluído")}), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT count(*) FROM pagar WHERE estatus = ?"), {QStringLiteral("concluido")}), 0);
    // The pattern reaches SQL as %\_% and asks for a real underscore, which neither row has.
    // Without the escape, `_` would match any character and both rows would be counted.
    EXPECT_EQ(contar(QStringLiteral("SELECT count(*) FROM pagar WHERE descricao LIKE ? ESCAPE '\\'"),
                     {QStringLiteral("%\\_%")}),
              0);
    EXPECT_EQ(contar(QStringLiteral("SELECT count(*) FROM pagar WHERE upper(descricao) = ?"), {QStringLiteral("ÁGUA")}), 1);
    // Names are unique ignoring letter case; accents make another name.
    c->Execute(QStringLiteral("INSERT INTO banco (banco) VALUES (?)"), {QStringLiteral("Caixa ação")});
    EXPECT_NO_THROW(c->Execute(QStringLiteral("INSERT INTO banco (banco) VALUES (?)"), {QStringLiteral("Caixa acao")}));
    // Caught by hand because the kind of error matters: it must be reported as a repeated value,
    // not just as some failure.
    try {
        c->Execute(QStringLiteral("INSERT INTO banco (banco) VALUES (?)"), {QStringLiteral("CAIXA AÇÃO")});
        FAIL() << "nome repetido aceito";
    } catch (const ErroBD &e) {
        EXPECT_TRUE(e.violacaoDeUnicidade());
    }
    // Sorted by letters first: accented names sit among their plain neighbours.
    c->Execute(QStringLiteral("INSERT INTO banco (banco) VALUES ('banco'), ('Ágata'), ('abacate')"));
    Recordset rs;
    rs.Open(QStringLiteral("SELECT banco FROM banco ORDER BY banco"), c);
    QStringList nomes;
    // The field is read as BANCO although the query calls it banco: names are found in any letter
    // case.
    for (; !rs.eof(); rs.MoveNext())
        nomes << rs.texto(QStringLiteral("BANCO"));
    // The refused CAIXA AÇÃO is absent. The two Caixa names have the same letters, so the plain
    // one comes first.
    EXPECT_EQ(nomes, (QStringList{QStringLiteral("abacate"), QStringLiteral("Ágata"), QStringLiteral("banco"),
                                  QStringLiteral("Caixa acao"), QStringLiteral("Caixa ação")}));
    // Values are bound, never pasted: quotes are stored as typed.
    const QString malicioso = QStringLiteral("x'); DROP TABLE pagar; --");
    c->Execute(QStringLiteral("INSERT INTO pagar (descricao) VALUES (?)"), {malicioso});
    // Also shows that the table is still there, as this query would throw without it.
    EXPECT_EQ(contar(QStringLiteral("SELECT count(*) FROM pagar WHERE descricao = ?"), {malicioso}), 1);
    // In this mode SQLite drops its journal when a transaction ends, so committed data does not
    // wait in a side file as it can with a write-ahead log.
    EXPECT_EQ(c->escalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("delete"));
}

TEST_F(BancoBD, RecordsetMoveContaEGrava)
{
    Recordset vazio;
    // With no rows both ends are true at once, and reading a field throws even though the column
    // exists, because there is no current row.
    vazio.Open(QStringLiteral("SELECT * FROM pagar"), c);
    EXPECT_TRUE(vazio.bof());
    EXPECT_TRUE(vazio.eof());
    EXPECT_EQ(vazio.RecordCount(), 0);
    EXPECT_THROW(vazio.campo(QStringLiteral("valor")), ErroBD);

    Recordset rs;
    // A bare table name opens the whole table, here with no bound values and with a lock kind that
    // allows changes.
    rs.Open(QStringLiteral("pagar"), c, {}, Trava::Otimista);
    for (int i = 1; i <= 3; ++i) {
        rs.AddNew();
        rs.definir(QStringLiteral("descricao"), QStringLiteral("item %1").arg(i));
        // Money goes in as text with a decimal comma; the query below finds the three rows by
        // binding the same text.
        rs.definir(QStringLiteral("valor"), QStringLiteral("10,00"));
        rs.Update();
        // The key the database numbered is read back.
        EXPECT_EQ(rs.campo(QString::fromUtf8("Código")).toLongLong(), i);
    }
    Recordset leitura;
    leitura.Open(QStringLiteral("SELECT \"código\", descricao FROM pagar WHERE valor = ? ORDER BY \"código\""), c,
                 {QStringLiteral("10,00")});
    // Going to the end and back must not alter the count.
    leitura.MoveLast();
    leitura.MoveFirst();
    EXPECT_EQ(leitura.RecordCount(), 3);
    EXPECT_FALSE(leitura.bof());
    EXPECT_EQ(leitura.texto(QStringLiteral("DESCRICAO")), QStringLiteral("item 1"));
    leitura.MoveLast();
    EXPECT_EQ(leitura.texto(QStringLiteral("descricao")), QStringLiteral("item 3"));
    // One step past the last row is allowed and sets eof; a second one throws.
    leitura.MoveNext();
    EXPECT_TRUE(leitura.eof());
    EXPECT_THROW(leitura.MoveNext(), ErroBD);
    // From past the end, the four steps back cross items 3, 2 and 1 and stop before the first row.
    leitura.MovePrevious();
    leitura.MovePrevious();
    leitura.MovePrevious();
    leitura.MovePrevious();
    EXPECT_TRUE(leitura.bof());
    // This recordset was opened without a lock and stands before its first row, so a change has to
    // throw rather than be silently lost.
    EXPECT_THROW(leitura.definir(QStringLiteral("descricao"), QStringLiteral("x")), ErroBD);
    EXPECT_THROW(leitura.campo(QStringLiteral("inexistente")), ErroBD);

    // Change and delete rows of a writable query by their rowid.
    Recordset edicao;
    edicao.Open(QStringLiteral("SELECT descricao FROM pagar WHERE descricao LIKE ?"), c, {QStringLiteral("ITEM 2")},
                Trava::Pessimista);
    ASSERT_EQ(edicao.RecordCount(), 1);
    edicao.definir(QStringLiteral("descricao"), QStringLiteral("item dois"));
    edicao.Update();
    EXPECT_EQ(contar(QStringLiteral("SELECT count(*) FROM pagar WHERE descricao = 'item dois'")), 1);
    // After the update the row no longer matches the query's LIKE, yet the recordset still stands
    // on it and can delete it: the query is not run again in between.
    edicao.Delete();
    EXPECT_TRUE(edicao.eof());
    EXPECT_EQ(contar(QStringLiteral("SELECT count(*) FROM pagar")), 2);
}

TEST_F(BancoBD, RecordsetMantemAConexaoENaoBloqueiaEscritas)
{
    c->Execute(QStringLiteral("INSERT INTO banco (banco) VALUES ('A'), ('B')"));
    // The rows are held in memory after Open. A SELECT left unfinished would keep a shared lock on
    // the file, and the other connection's DELETE could not commit.
    Recordset rs;
    rs.Open(QStringLiteral("SELECT banco FROM banco ORDER BY banco"), c);
    // A weak pointer watches the connection without keeping it alive; after the reset below, the
    // recordset is what holds it.
    std::weak_ptr<Conexao> fraca = c;
    c.reset();
    ASSERT_FALSE(fraca.expired());  // the recordset keeps it
    // Another connection writes while the recordset is open.
    auto outra = Conexao::abrirArquivo(caminho, ChaveBanco::doPrograma());
    EXPECT_NO_THROW(outra->Execute(QStringLiteral("DELETE FROM banco")));
    // Both rows are gone from the file by now, but the recordset still shows what it read.
    EXPECT_EQ(rs.texto(QStringLiteral("banco")), QStringLiteral("A"));
    rs.MoveNext();
    EXPECT_EQ(rs.texto(QStringLiteral("banco")), QStringLiteral("B"));
    // Close gives up the last reference, which destroys the connection.
    rs.Close();
    EXPECT_TRUE(fraca.expired());
}

TEST_F(BancoBD, FecharTodasFechaAsConexoesDosRecordsets)
{
    c->Execute(QStringLiteral("INSERT INTO banco (banco) VALUES ('A')"));
    Recordset rs;
    rs.Open(QStringLiteral("banco"), c, {}, Trava::Otimista);
    c.reset();
    // Closes connections that others still point to: the recordset keeps its object, but that
    // object is no longer open.
    EXPECT_GE(Conexao::fecharTodas(), 1);
    EXPECT_EQ(Conexao::abertas(), 0);
    EXPECT_FALSE(rs.conexao()->aberta());
    EXPECT_EQ(rs.texto(QStringLiteral("banco")), QStringLiteral("A"));  // rows already read
    // Setting a value changes only the recordset's copy; Update is what needs the connection, and
    // so it is what throws.
    rs.definir(QStringLiteral("banco"), QStringLiteral("B"));
    EXPECT_THROW(rs.Update(), ErroBD);
    // The file can now be replaced.
    EXPECT_TRUE(QFile::remove(caminho));
}

TEST_F(BancoBD, TransacaoDesfazSemConfirmar)
{
    // The second INSERT throws before confirmar, and unwinding destroys `t`, which rolls back. The
    // first row goes too, hence a count of 0 and not 1.
    try {
        Transacao t(*c);
        c->Execute(QStringLiteral("INSERT INTO pcontapagar (descricao) VALUES ('Luz')"));
        c->Execute(QStringLiteral("INSERT INTO pcontapagar (descricao) VALUES ('LUZ')"));  // fails: repeated
        t.confirmar();
    } catch (const ErroBD &) {
    }
    EXPECT_EQ(contar(QStringLiteral("SELECT count(*) FROM pcontapagar")), 0);
    // SQLite does not nest BEGIN, so a transaction left open here would break the next block.
    EXPECT_FALSE(c->emTransacao());
    {
        Transacao t(*c);
        c->Execute(QStringLiteral("INSERT INTO pcontapagar (descricao) VALUES ('Luz')"));
        t.confirmar();
    }
    EXPECT_EQ(contar(QStringLiteral("SELECT count(*) FROM pcontapagar")), 1);
}

TEST_F(BancoBD, ErrosDoBancoSoEmPortugues)
{
    c->Execute(QStringLiteral("CREATE TABLE unico (nome TEXT UNIQUE NOT NULL)"));
    // This row serves two cases: the first repeats it, and the last needs it because the trigger
    // fires once per deleted row. On an empty table that DELETE would succeed.
    c->Execute(QStringLiteral("INSERT INTO unico VALUES ('a')"));
    c->Execute(QStringLiteral("CREATE TRIGGER barra BEFORE DELETE ON unico BEGIN SELECT RAISE(ABORT, 'travado pelo gatilho'); END"));
    // Whole messages are compared, so any English text leaking from the engine fails the case.
    const struct { const char *sql; const char16_t *esperado; } casos[] = {
        {"INSERT INTO unico VALUES ('a')", u"O valor já existe no banco de dados e não pode ser repetido (unico.nome)."},
        {"INSERT INTO unico VALUES (NULL)", u"Um campo obrigatório ficou sem valor (unico.nome)."},
        {"SELECT * FROM nao_existe", u"A tabela nao_existe não existe no banco de dados."},
        {"SELECT coluna_ausente FROM unico", u"O campo coluna_ausente não existe no banco de dados."},
        {"SELEC 1", u"Erro no comando do banco de dados."},
        // A trigger's own text is the program's, not the engine's.
        {"DELETE FROM unico", u"A operação viola uma restrição do banco de dados. (travado pelo gatilho)"},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.sql);
        try {
            c->Execute(QString::fromLatin1(k.sql));
            // Records the failure without returning, so the remaining cases still run.
            ADD_FAILURE() << "não falhou";
        } catch (const ErroBD &e) {
            EXPECT_EQ(e.descricao(), QString::fromUtf16(k.esperado));
        }
    }
}

TEST_F(BancoBD, ArquivoCifradoSoAbreComAChave)
{
    c->Execute(QStringLiteral("INSERT INTO cliente (nome) VALUES ('Segredo Comercial')"));
    // Closes the connection before the raw bytes of the file are read.
    c.reset();
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray tudo = f.readAll();
    // A plain SQLite file begins with this text and stores its CREATE statements readable; neither
    // may show here, nor the inserted name.
    EXPECT_FALSE(tudo.startsWith("SQLite format 3"));
    EXPECT_FALSE(tudo.contains("Segredo Comercial"));
    EXPECT_FALSE(tudo.contains("CREATE TABLE"));

    try {
        Conexao::abrirArquivo(caminho, teste::chaveEstranha());
        FAIL() << "abriu com outra chave";
    } catch (const ErroBD &e) {
        EXPECT_TRUE(e.descricao().contains(QStringLiteral("senha do banco de dados não confere")));
        // The configured password is looked up to make sure the message does not reveal it. The
        // ASSERT stops the test if the setting is absent, since the check would then prove
        // nothing.
        const QString senha = Ini::ler(Pastas::recurso(QStringLiteral("finvora.conf")), QStringLiteral("BancoDeDados"),
                                       QStringLiteral("Senha"), {});
        ASSERT_FALSE(senha.isEmpty());
        EXPECT_FALSE(e.descricao().contains(senha));
    }
    // The plain sqlite tools see no database in it.
    for (const char *ferramenta : {"sqlite3", "sqlcipher"}) {
        const QString exe = QStandardPaths::findExecutable(QString::fromLatin1(ferramenta));
        // A tool that is not installed is passed over.
        if (exe.isEmpty())
            continue;
        QProcess p;
        p.start(exe, {caminho, QStringLiteral("SELECT count(*) FROM sqlite_master;")});
        ASSERT_TRUE(p.waitForFinished(10000));
        // Either a failing exit code or the message on stderr counts as a refusal.
        EXPECT_TRUE(p.exitCode() != 0 || p.readAllStandardError().contains("not a database")) << ferramenta;
    }
}

TEST(ConexaoBD, ArquivoAusenteOuFechada)
{
    QTemporaryDir dir;
    // SQLite by default creates a missing file on opening; here opening must throw and leave
    // nothing on disk.
    EXPECT_THROW(Conexao::abrirArquivo(dir.filePath(QStringLiteral("nada.fnvdb")), ChaveBanco::doPrograma()), ErroBD);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("nada.fnvdb"))));
    // A connection that was never opened, and a null one, must give the ordinary database error
    // rather than crash.
    auto fechada = Conexao::criar();
    EXPECT_THROW(fechada->Execute(QStringLiteral("SELECT 1")), ErroBD);
    Recordset rs;
    EXPECT_THROW(rs.Open(QStringLiteral("pagar"), fechada), ErroBD);
    EXPECT_THROW(rs.Open(QStringLiteral("pagar"), nullptr), ErroBD);
}

// ---------------------------------------------------------------------------------------------
// Durability: a writer killed with SIGKILL leaves a sound file holding every row it had written.

namespace {
// Environment variable that carries the data file's path to the child process; when unset, the
// process is not the child.
constexpr char VarFilho[] = "FINVORA_TESTE_DURABILIDADE";
}

// Runs only as the child of the test below: inserts pairs of rows until it is killed, printing
// the key of each pair once its transaction has returned.
TEST(Durabilidade, FilhoQueGrava)
{
    const QString caminho = qEnvironmentVariable(VarFilho);
    // Without this skip, an ordinary run of the suite would enter the endless loop below.
    if (caminho.isEmpty())
        GTEST_SKIP() << "só roda como processo filho";
    auto c = Conexao::abrirArquivo(caminho, ChaveBanco::doPrograma());
    for (qint64 i = 1;; ++i) {
        Transacao t(*c);
        c->Execute(QStringLiteral("INSERT INTO pagar (descricao, valor) VALUES (?, ?)"),
                   {QStringLiteral("linha %1").arg(i), QStringLiteral("1,00")});
        // Read before the second INSERT, which would replace it with the key of the other table.
        const qint64 codigo = c->ultimoRowid();
        c->Execute(QStringLiteral("INSERT INTO receber (descricao, valor) VALUES (?, ?)"),
                   {QStringLiteral("linha %1").arg(i), QStringLiteral("1,00")});
        t.confirmar();
        // Printed only after the commit, so each key the parent reads stands for a pair that must
        // survive the kill.
        std::printf("%lld\n", static_cast<long long>(codigo));
        // Output to a pipe is buffered in blocks: unflushed keys would reach the parent late, and
        // SIGKILL would discard them.
        std::fflush(stdout);
    }
}

TEST(Durabilidade, SigkillNaoPerdeNemCorrompe)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("dados.fnvdb"));
    ASSERT_TRUE(criarBancoDados(caminho));

    QProcess filho;
    filho.setProcessChannelMode(QProcess::SeparateChannels);
    teste::iniciarFilho(filho, "Durabilidade.FilhoQueGrava", {{VarFilho, caminho}});
    ASSERT_TRUE(filho.waitForStarted(10000));

    QByteArray saida;
    // Finds the last key fully printed. The piece after the last newline is ignored because it may
    // be cut: from "1\n2\n30" the result is 2, as 30 could be the start of 300. Lines from gtest
    // itself are not numbers and are skipped; 0 means no key yet.
    auto ultimaChave = [&saida]() -> qint64 {
        const QList<QByteArray> linhas = saida.split('\n');
        for (qsizetype i = linhas.size() - 1; i >= 0; --i) {
            bool ok = false;
            const qint64 v = linhas[i].trimmed().toLongLong(&ok);
            if (ok && i < linhas.size() - 1)  // a complete line
                return v;
        }
        return 0;
    };
    // Also ends if the child stops by itself, which the ASSERT after the loop reports with the
    // child's stderr.
    while (ultimaChave() < 300 && filho.state() == QProcess::Running) {
        filho.waitForReadyRead(5000);
        saida += filho.readAllStandardOutput();
    }
    ASSERT_EQ(filho.state(), QProcess::Running) << filho.readAllStandardError().toStdString();
    ::kill(pid_t(filho.processId()), SIGKILL);
    ASSERT_TRUE(filho.waitForFinished(10000));
    // Keys printed between the last read and the kill are still in the pipe and count as promised,
    // so the last key is worked out again afterwards.
    saida += filho.readAllStandardOutput();
    EXPECT_EQ(filho.exitStatus(), QProcess::CrashExit);
    const qint64 ultima = ultimaChave();
    ASSERT_GE(ultima, 300);

    QString motivo;
    EXPECT_TRUE(verificarBancoDados(caminho, &motivo)) << motivo.toStdString();
    auto c = Conexao::abrirArquivo(caminho, ChaveBanco::doPrograma());
    Recordset rs;
    rs.Open(QStringLiteral("PRAGMA integrity_check"), c);
    // Takes the first column by position, so the check does not depend on the name the engine
    // gives it.
    EXPECT_EQ(rs.campo(rs.campos().value(0)).toString(), QStringLiteral("ok"));
    // Keys run from 1 without gaps, so a last printed key of 412 requires exactly 412 rows up to
    // it. Rows beyond it are allowed: the kill may fall between a commit and its print.
    EXPECT_EQ(c->escalar(QStringLiteral("SELECT count(*) FROM pagar WHERE \"código\" <= ?"), {ultima}).toLongLong(),
              ultima);
    // Each pair went in one transaction: never one row without the other.
    EXPECT_EQ(c->escalar(QStringLiteral("SELECT count(*) FROM pagar")).toLongLong(),
              c->escalar(QStringLiteral("SELECT count(*) FROM receber")).toLongLong());
}

