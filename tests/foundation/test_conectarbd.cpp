/*
 * Exercises ConectarBD(), which puts a new Conexao into the shared state of a Contexto, and the
 * helpers that create, check and close database files. The stored settings choose between the
 * local file and a network path; a failure shows one message, sets them back to local and leaves
 * an unopened connection, so that the next call can succeed. Former connections are then followed
 * through shared and weak pointers, because an open Recordset keeps its own alive after estado has
 * moved on. The last tests look at the tables of a new file and at what verificarBancoDados()
 * refuses.
 */
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "foundation/conectarbd.h"
#include "foundation/opcoes.h"
#include "platform/bd.h"
#include "platform/ini.h"
#include "platform/pastas.h"
#include "support/ambiente.h"
#include "support/bancoteste.h"
#include "support/interacaoespia.h"

using namespace finvora;

namespace {

// The text between these two ends varies with the cause, so only the ends are compared word for
// word.
const QString InicioFalha = QStringLiteral("Ocorreu o seguinte erro ao tentar abrir o banco de dados: ");
const QString FimFalha = QStringLiteral(" o banco de dados foi definido como local, reinicie o software.");

// Checks what a failed ConectarBD() leaves behind. The messages must have been empty before the
// call, since exactly one is expected in all. The connection object exists but is not open, so a
// caller can ask aberta() without finding a null pointer. An ASSERT that fails here ends only this
// helper; the calling test goes on.
void esperarFalhaERedefinicao(teste::Ambiente &amb)
{
    // Asserted, because first() below needs a list with something in it.
    ASSERT_EQ(amb.interacao.vistas().size(), 1);
    const auto &v = amb.interacao.vistas().first();
    EXPECT_EQ(v.titulo, QStringLiteral("Erro"));
    EXPECT_EQ(v.icone, Icone::Critico);
    EXPECT_TRUE(v.texto.startsWith(InicioFalha)) << v.texto.toStdString();
    EXPECT_TRUE(v.texto.endsWith(FimFalha)) << v.texto.toStdString();
    EXPECT_GT(v.texto.size(), InicioFalha.size() + FimFalha.size());  // the description is there
    EXPECT_EQ(opcoes::EmRede.ler(amb.config), QStringLiteral("0"));
    EXPECT_EQ(opcoes::RedeLocal.ler(amb.config), QStringLiteral("SemRede"));
    EXPECT_EQ(opcoes::BackupID.ler(amb.config), QStringLiteral("0"));
    ASSERT_TRUE(amb.ctx.estado->conexao);
    EXPECT_FALSE(amb.ctx.estado->conexao->aberta());
}

} // namespace

TEST(ConectarBD, SemRedeLocalAbreOArquivoDoProgramaCriandoQuandoFalta)
{
    teste::Ambiente amb;
    const QString local = amb.arquivo(QStringLiteral("dados.fnvdb"));
    // With a file already there, the test could not tell creating from opening.
    ASSERT_FALSE(QFileInfo::exists(local));
    ConectarBD(amb.ctx);
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
    ASSERT_TRUE(amb.ctx.estado->conexao && amb.ctx.estado->conexao->aberta());
    // Canonical paths leave out links in the temporary folder's name; caminhoBancoDados() on the
    // next line must match letter for letter.
    EXPECT_EQ(QFileInfo(amb.ctx.estado->conexao->caminho()).canonicalFilePath(), QFileInfo(local).canonicalFilePath());
    EXPECT_EQ(caminhoBancoDados(amb.ctx), local);
    QString motivo;
    EXPECT_TRUE(verificarBancoDados(local, &motivo)) << motivo.toStdString();

    // An existing file is opened as it is, never laid down again.
    amb.ctx.estado->conexao->Execute(QStringLiteral("INSERT INTO banco (banco) VALUES ('Carteira')"));
    ConectarBD(amb.ctx);
    // A file laid down afresh would have no row in banco, so the 1 shows that the second call kept
    // the data.
    EXPECT_EQ(amb.ctx.estado->conexao->escalar(QStringLiteral("SELECT count(*) FROM banco")).toInt(), 1);
    // False is the answer for a file that already exists, so the result does not mean "the file is
    // there".
    EXPECT_FALSE(criarBancoDados(local));
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
}

TEST(ConectarBD, FalhasAvisamERedefinemParaLocal)
{
    struct Caso { const char *nome; QString redeLocal; };
    // Neither value is exactly "SemRede", so both are taken as paths. The comparison minds case:
    // "semrede" is looked for as a file of that name.
    const Caso casos[] = {
        {"semrede em minúsculas", QStringLiteral("semrede")},
        {"caminho de rede ausente", QStringLiteral("/nao/existe/compartilhamento/dados.fnvdb")},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        teste::Ambiente amb;
        // These differ from the values the reset writes, so esperarFalhaERedefinicao() can tell a
        // reset from settings that were never touched.
        opcoes::EmRede.gravar(amb.config, QStringLiteral("1"));
        opcoes::BackupID.gravar(amb.config, QStringLiteral("3"));
        opcoes::RedeLocal.gravar(amb.config, k.redeLocal);
        ConectarBD(amb.ctx);
        esperarFalhaERedefinicao(amb);
        // "semrede" is a relative name, so for that case this looks in the working directory.
        EXPECT_FALSE(QFileInfo::exists(k.redeLocal));  // network mode never creates a file
        // The next call opens the local file.
        amb.interacao.limpar();
        // No setting is changed in between: the reset made by the failure is all this call needs.
        ConectarBD(amb.ctx);
        EXPECT_TRUE(amb.interacao.vistas().isEmpty());
        EXPECT_TRUE(amb.ctx.estado->conexao->aberta());
    }
}

TEST(ConectarBD, TrabalhoQueCorreComAMensagemNaTelaNaoEmpilhaOutra)
{
    // While the box is up the event loop runs other work (a list's load, the next command);
    // it finds the program set back to local and opens that file.
    teste::Ambiente amb;
    ASSERT_TRUE(criarBancoDados(amb.arquivo(QStringLiteral("dados.fnvdb"))));
    opcoes::EmRede.gravar(amb.config, QStringLiteral("1"));
    opcoes::RedeLocal.gravar(amb.config, amb.arquivo(QStringLiteral("nao/existe/dados.fnvdb")));
    int aninhadas = 0;
    bool abertaNoMeio = false;
    // Plays the part of that other work by calling ConectarBD() again from inside the outer call's
    // message. The counter stops the nesting at three calls, however often the spy runs this.
    teste::InteracaoEspia espia(amb.interacao, [&] {
        if (aninhadas++ < 3) {
            ConectarBD(amb.ctx);
            abertaNoMeio = amb.ctx.estado->conexao->aberta();
        }
    });
    // A second context over the same parts, with the spy in place of the plain interaction. estado
    // has to be shared, or the nested call would replace a connection that the outer one never
    // sees.
    Contexto ctx{amb.config, espia, amb.shell, amb.relogio, amb.janelas};
    ctx.estado = amb.ctx.estado;
    ConectarBD(ctx);
    // A second message would mean that the nested call had failed too, still finding the network
    // path in the settings.
    EXPECT_EQ(amb.interacao.vistas().size(), 1) << amb.interacao.textos().join(u'|').toStdString();
    // The nested call did put an open connection into estado, yet the outer call has the last
    // word: once it returns, the shared connection is an unopened one.
    EXPECT_TRUE(abertaNoMeio);
    esperarFalhaERedefinicao(amb);  // and the caller's own work finds the connection unopened
}

TEST(ConectarBD, CaminhoDeRedeExistenteEhUsado)
{
    teste::Ambiente amb;
    const QString rede = amb.arquivo(QStringLiteral("compartilhado/dados.fnvdb"));
    ASSERT_TRUE(criarBancoDados(rede));
    // EmRede is not written here: RedeLocal alone is enough to send the program to another file.
    opcoes::RedeLocal.gravar(amb.config, rede);
    ConectarBD(amb.ctx);
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
    EXPECT_EQ(amb.ctx.estado->conexao->caminho(), rede);
    // A file here would mean that the local database had been made as well.
    EXPECT_FALSE(QFileInfo::exists(amb.arquivo(QStringLiteral("dados.fnvdb"))));
}

TEST(ConectarBD, TipoDiferenteDeAccessNaoAbreNemAvisa)
{
    teste::Ambiente amb;
    // Both of these strings leave a connection object that is not open. That is no failure, so no
    // message is shown.
    for (const QString &tipo : {QStringLiteral("Access"), QStringLiteral("jet")}) {
        ConectarBD(amb.ctx, QString::fromUtf16(ArquivoBanco), ChaveBanco::doPrograma(), tipo);
        ASSERT_TRUE(amb.ctx.estado->conexao);
        EXPECT_FALSE(amb.ctx.estado->conexao->aberta());
    }
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
    // An empty type does open the file, so leaving it blank is not the same as naming another
    // type.
    ConectarBD(amb.ctx, QString::fromUtf16(ArquivoBanco), ChaveBanco::doPrograma(), QString());
    EXPECT_TRUE(amb.ctx.estado->conexao->aberta());
}

TEST(ConectarBD, ChaveErradaAvisaSemMostrarASenha)
{
    teste::Ambiente amb;
    const QString local = amb.arquivo(QStringLiteral("dados.fnvdb"));
    {
        // The block closes this connection before ConectarBD() tries the file. The table gives the
        // file some content under the other key.
        auto c = Conexao::criar();
        c->Open(local, teste::chaveEstranha(), true);
        c->executarScript(QStringLiteral("CREATE TABLE t (x)"));
    }
    // Makes the reset to "0" visible. RedeLocal is left alone, so the file tried is the local one,
    // which has the other key.
    opcoes::EmRede.gravar(amb.config, QStringLiteral("1"));
    ConectarBD(amb.ctx);
    esperarFalhaERedefinicao(amb);
    const QString senha = Ini::ler(Pastas::recurso(QStringLiteral("finvora.conf")), QStringLiteral("BancoDeDados"),
                                   QStringLiteral("Senha"), {});
    // contains() is true for an empty string, so the check below would mean nothing without a
    // password to look for.
    ASSERT_FALSE(senha.isEmpty());
    EXPECT_FALSE(amb.interacao.vistas().first().texto.contains(senha));
    EXPECT_TRUE(QFileInfo::exists(local));  // the foreign file is left alone
}

TEST(ConectarBD, SegundaChamadaTrocaAConexaoEORecordsetAntigoAindaLe)
{
    teste::Ambiente amb;
    auto primeira = teste::bancoNovo(amb);
    primeira->Execute(QStringLiteral("INSERT INTO banco (banco, saldo) VALUES ('Carteira', '10,00')"));
    amb.ctx.estado->rsbanco = std::make_shared<Recordset>();
    amb.ctx.estado->rsbanco->Open(QStringLiteral("SELECT * FROM banco"), amb.ctx.estado->conexao);
    // Once primeira is let go, estado and the recordset are the owners left. ConectarBD() replaces
    // the one in estado, so fraca then lives through rsbanco alone and expires when that is reset.
    std::weak_ptr<Conexao> fraca = primeira;
    primeira.reset();

    ConectarBD(amb.ctx);
    ASSERT_FALSE(fraca.expired());
    EXPECT_NE(amb.ctx.estado->conexao, fraca.lock());
    // The new connection writes while the old recordset is open; the old one still reads.
    amb.ctx.estado->conexao->Execute(QStringLiteral("UPDATE banco SET saldo = '20,00'"));
    // The recordset still gives the value from when it was opened, although the table now holds
    // "20,00".
    EXPECT_EQ(amb.ctx.estado->rsbanco->texto(QStringLiteral("saldo")), QStringLiteral("10,00"));
    amb.ctx.estado->rsbanco.reset();
    EXPECT_TRUE(fraca.expired());
}

// The shared connection renewed on the same file keeps reading through the engine handle it
// had (and its page cache), but never past a file that changed under the path.
TEST(ConectarBD, RenovadaNoMesmoArquivoSoCompartilhaEnquantoOArquivoEOMesmo)
{
    teste::Ambiente amb;
    auto primeira = teste::bancoNovo(amb);
    primeira->Execute(QStringLiteral("INSERT INTO banco (banco, saldo) VALUES ('Carteira', '10,00')"));
    const QString caminho = caminhoBancoDados(amb.ctx);
    // Path and key both have to match: the two checks that follow change one of them at a time,
    // and each gets false.
    ASSERT_TRUE(primeira->abertaEm(caminho, ChaveBanco::doPrograma()));
    EXPECT_FALSE(primeira->abertaEm(caminho, teste::chaveEstranha()));
    EXPECT_FALSE(primeira->abertaEm(caminho + QStringLiteral(".outro"), ChaveBanco::doPrograma()));

    ConectarBD(amb.ctx);
    auto segunda = amb.ctx.estado->conexao;
    ASSERT_NE(segunda, primeira);
    // Two Conexao objects, as the pointers differ, over a single engine handle.
    EXPECT_EQ(segunda->handle(), primeira->handle());
    // Each closes on its own; the one left still reads and writes.
    primeira->Close();
    EXPECT_FALSE(primeira->aberta());
    segunda->Execute(QStringLiteral("UPDATE banco SET saldo = '20,00'"));
    EXPECT_EQ(segunda->escalar(QStringLiteral("SELECT saldo FROM banco")).toString(), QStringLiteral("20,00"));

    // A restore puts another file in place while the program holds the old one open.
    const QString restaurado = amb.arquivo(QStringLiteral("restaurado.fnvdb"));
    ASSERT_TRUE(criarBancoDados(restaurado));
    {
        auto c = Conexao::abrirArquivo(restaurado, ChaveBanco::doPrograma());
        c->Execute(QStringLiteral("INSERT INTO banco (banco, saldo) VALUES ('Cofre', '99,00')"));
    }
    // Another file now stands under the same name while segunda still has the removed one open.
    // abertaEm() must say false although path and key both match, so comparing names is not
    // enough.
    ASSERT_TRUE(QFile::remove(caminho));
    ASSERT_TRUE(QFile::rename(restaurado, caminho));
    EXPECT_FALSE(segunda->abertaEm(caminho, ChaveBanco::doPrograma()));
    ConectarBD(amb.ctx);
    auto terceira = amb.ctx.estado->conexao;
    ASSERT_TRUE(terceira->aberta());
    // segunda is still alive, so its handle cannot have been freed and given out again; a
    // different value does mean a different handle.
    EXPECT_NE(terceira->handle(), segunda->handle());
    // Only the restored file has a "Cofre"; the one it replaced had "Carteira".
    EXPECT_EQ(terceira->escalar(QStringLiteral("SELECT banco FROM banco")).toString(), QStringLiteral("Cofre"));
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());

    // Closing every connection lets the file go, those sharing a handle included.
    ConectarBD(amb.ctx);
    EXPECT_EQ(amb.ctx.estado->conexao->handle(), terceira->handle());
    // Still open are segunda on the removed file, and terceira and the new shared connection on
    // one handle. Counted by object or by handle, that is at least 2.
    EXPECT_GE(fecharConexoes(amb.ctx), 2);
    EXPECT_FALSE(terceira->aberta());
    // abertas() is asked of the class and not of one connection, so a connection left open
    // elsewhere would show here too.
    EXPECT_EQ(Conexao::abertas(), 0);
}

TEST(BancoDados, EsquemaTemTodasAsTabelasEColunas)
{
    teste::Ambiente amb;
    auto c = teste::bancoNovo(amb);
    // pagar and receber differ in one column only, so "@parte" holds its place until it is swapped
    // for "fornecedor" or "cliente". The order matters, since whole lists are compared.
    const QStringList entrada = {QStringLiteral("código"), QStringLiteral("data"), QStringLiteral("descricao"),
                                 QStringLiteral("documento"), QStringLiteral("@parte"), QStringLiteral("vencimento"),
                                 QStringLiteral("valor"), QStringLiteral("pago"), QStringLiteral("moeda"),
                                 QStringLiteral("estatus"), QStringLiteral("origem"), QStringLiteral("informacoes")};
    QStringList pagar = entrada, receber = entrada;
    pagar.replaceInStrings(QStringLiteral("@parte"), QStringLiteral("fornecedor"));
    receber.replaceInStrings(QStringLiteral("@parte"), QStringLiteral("cliente"));
    const QStringList parte = {QStringLiteral("código"), QStringLiteral("nome"), QStringLiteral("cpf"),
                               QStringLiteral("nascimento"), QStringLiteral("pais"), QStringLiteral("estado"),
                               QStringLiteral("cidade"), QStringLiteral("bairro"), QStringLiteral("endereco"),
                               QStringLiteral("tel"), QStringLiteral("tel2"), QStringLiteral("cel"),
                               QStringLiteral("site"), QStringLiteral("email"), QStringLiteral("insc"),
                               QStringLiteral("local"), QStringLiteral("adicionais"), QStringLiteral("tipo")};
    // Spelling counts, accents included: the key is "código" in pagar and compromisso but "codigo"
    // in login.
    const std::map<QString, QStringList> esperado = {
        {QStringLiteral("pagar"), pagar},
        {QStringLiteral("receber"), receber},
        {QStringLiteral("banco"), {QStringLiteral("banco"), QStringLiteral("saldo"), QStringLiteral("informacoes")}},
        {QStringLiteral("bancario"),
         {QStringLiteral("código"), QStringLiteral("data"), QStringLiteral("movimento"), QStringLiteral("origem"),
          QStringLiteral("destino"),
          QStringLiteral("valor"), QStringLiteral("estatus"), QStringLiteral("informacoes")}},
        {QStringLiteral("pcontapagar"), {QStringLiteral("descricao")}},
        {QStringLiteral("pcontareceber"), {QStringLiteral("descricao")}},
        {QStringLiteral("cliente"), parte},
        {QStringLiteral("fornecedor"), parte},
        {QStringLiteral("compromisso"),
         {QStringLiteral("código"), QStringLiteral("data"), QStringLiteral("hora"), QStringLiteral("titulo"), QStringLiteral("local"),
          QStringLiteral("descricao")}},
        {QStringLiteral("login"), {QStringLiteral("codigo"), QStringLiteral("nome"), QStringLiteral("senha")}},
        {QStringLiteral("login_inicia"), {QStringLiteral("exigirlogin")}},
    };
    for (const auto &[tabela, colunas] : esperado) {
        Recordset rs;
        // WHERE 0 yields no rows but still the column names, so an empty table can be checked.
        rs.Open(QStringLiteral("SELECT * FROM ") + tabela + QStringLiteral(" WHERE 0"), c);
        EXPECT_EQ(rs.campos(), colunas) << tabela.toStdString();
    }
    // The map above names 11 tables, so at least one of these 12 is not in it. Adding a table to
    // the program changes this number.
    EXPECT_EQ(tabelasDoPrograma().size(), 12);
    Recordset inicia;
    // A bare table name is accepted in place of a SELECT. The row read here came with the new
    // file, as nothing has been inserted yet.
    inicia.Open(QStringLiteral("login_inicia"), c);
    ASSERT_EQ(inicia.RecordCount(), 1);
    EXPECT_EQ(inicia.texto(QStringLiteral("exigirlogin")), QStringLiteral("1"));
    EXPECT_GT(c->escalar(QStringLiteral("SELECT count(*) FROM CamposEtiqueta")).toInt(), 0);
    // Keys numbered by the database; the names that are keys refuse a repeat in another case.
    c->Execute(QStringLiteral("INSERT INTO pcontapagar (descricao) VALUES ('Reunião')"));
    // The words also differ in ã and Ã, so ignoring case for plain ASCII letters would not be
    // enough to refuse the second.
    EXPECT_THROW(c->Execute(QStringLiteral("INSERT INTO pcontapagar (descricao) VALUES ('REUNIÃO')")), ErroBD);
    // Appointments may share a title: each has its own key.
    c->Execute(QStringLiteral("INSERT INTO compromisso (titulo) VALUES ('Reunião')"));
    c->Execute(QStringLiteral("INSERT INTO compromisso (titulo) VALUES ('REUNIÃO')"));
    // The two rows were inserted without a key and got 1 and 2.
    EXPECT_EQ(c->escalar(QStringLiteral("SELECT max(\"código\") FROM compromisso")).toInt(), 2);
    c->Execute(QStringLiteral("INSERT INTO pagar (descricao) VALUES ('a')"));
    EXPECT_EQ(c->escalar(QStringLiteral("SELECT \"código\" FROM pagar")).toInt(), 1);
}

TEST(BancoDados, FecharConexoesEVerificar)
{
    teste::Ambiente amb;
    teste::bancoNovo(amb);
    amb.ctx.estado->rspagar = std::make_shared<Recordset>();
    amb.ctx.estado->rspagar->Open(QStringLiteral("pagar"), amb.ctx.estado->conexao);
    ConectarBD(amb.ctx);  // the old connection lives on in the recordset
    // At least the one in estado and the older one, which can now be reached only through rspagar.
    EXPECT_GE(fecharConexoes(amb.ctx), 2);
    EXPECT_FALSE(amb.ctx.estado->conexao->aberta());
    EXPECT_FALSE(amb.ctx.estado->rspagar->conexao()->aberta());

    const QString lixo = amb.arquivo(QStringLiteral("lixo.fnvdb"));
    QFile f(lixo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Filled and not left empty, so it is the content that gets refused.
    f.write(QByteArray(4096, 'x'));
    f.close();
    QString motivo;
    EXPECT_FALSE(verificarBancoDados(lixo, &motivo));
    EXPECT_FALSE(motivo.isEmpty());
    // A missing file is refused as well, and the reason may be left out of the call.
    EXPECT_FALSE(verificarBancoDados(amb.arquivo(QStringLiteral("nenhum.fnvdb"))));
    // A file of the right key without the program's tables is refused too.
    {
        auto c = Conexao::criar();
        c->Open(amb.arquivo(QStringLiteral("outro.fnvdb")), ChaveBanco::doPrograma(), true);
        c->executarScript(QStringLiteral("CREATE TABLE pagar (x)"));
    }
    EXPECT_FALSE(verificarBancoDados(amb.arquivo(QStringLiteral("outro.fnvdb")), &motivo));
    // The reason has to name a table that is absent, which a mere "cannot be read" would not do.
    EXPECT_TRUE(motivo.contains(QStringLiteral("receber")));
}
