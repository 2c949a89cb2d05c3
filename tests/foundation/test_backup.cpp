#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <csignal>
#include <cstdio>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "database/esquema.h"
#include "foundation/conectarbd.h"
#include "foundation/frmlogin.h"
#include "foundation/modbackup.h"
#include "foundation/opcoes.h"
#include "platform/bd.h"
#include "platform/pastas.h"
#include "support/ambiente.h"
#include "support/golden.h"
#include "support/bancoteste.h"
#include "support/filho.h"
#include "support/discocheio.h"
#include "support/principalgravada.h"

using namespace finvora;

namespace {

/// The account names of a data file, opened on its own with the program's key.
QStringList bancosDe(const QString &caminho)
{
    auto c = Conexao::abrirArquivo(caminho, ChaveBanco::doPrograma());
    Recordset rs;
    rs.Open(QStringLiteral("SELECT banco FROM banco ORDER BY banco"), c);
    QStringList nomes;
    for (; !rs.eof(); rs.MoveNext())
        nomes << rs.texto(QStringLiteral("banco"));
    return nomes;
}

/// Every row of every table of the program, in one text, to compare two files' data.
QString linhasDe(const QString &caminho)
{
    auto c = Conexao::abrirArquivo(caminho, ChaveBanco::doPrograma());
    QString tudo;
    for (const QString &t : tabelasDoPrograma()) {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(t), c);
        tudo += t + QLatin1Char('\n');
        for (; !rs.eof(); rs.MoveNext()) {
            for (const QString &campo : rs.campos())
                tudo += rs.campo(campo).toString() + QLatin1Char('|');
            tudo += QLatin1Char('\n');
        }
    }
    return tudo;
}

int tamanhoPagina(const QString &caminho)
{
    return Conexao::abrirArquivo(caminho, ChaveBanco::doPrograma())->escalar(QStringLiteral("PRAGMA page_size")).toInt();
}

/// Whether a message holds words of the engine's or the system's English texts.
bool temIngles(const QString &texto)
{
    static const QStringList palavras = {QStringLiteral("malformed"), QStringLiteral("database"), QStringLiteral("disk"), QStringLiteral("image"), QStringLiteral("file"),
                                         QStringLiteral("such"), QStringLiteral("denied"), QStringLiteral("error"), QStringLiteral("failed"), QStringLiteral("not "),
                                         QStringLiteral("encrypted"), QStringLiteral("directory"), QStringLiteral("Permission")};
    for (const QString &p : palavras)
        if (texto.contains(p, Qt::CaseInsensitive))
            return true;
    return false;
}

/// Files of a folder other than the data file, its journal and the settings.
QStringList sobras(const QString &pasta)
{
    QStringList nomes = QDir(pasta).entryList(QDir::Files | QDir::Hidden);
    nomes.removeIf([](const QString &n) { return n.endsWith(QStringLiteral(".tmp")) == false; });
    return nomes;
}

class Backup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ConectarBD(amb.ctx);
        ASSERT_TRUE(amb.ctx.estado->conexao && amb.ctx.estado->conexao->aberta());
        inserirBanco(QStringLiteral("Caixa"));
        amb.interacao.limpar();
    }
    void inserirBanco(const QString &nome)
    {
        ConectarBD(amb.ctx);
        amb.ctx.estado->conexao->Execute(QStringLiteral("INSERT INTO banco (banco, saldo, informacoes) VALUES (?, ?, ?)"),
                                         {nome, QStringLiteral("0,00"), QStringLiteral("-")});
    }
    QString banco() const { return Pastas::arquivo(QStringLiteral("dados.fnvdb")); }
    /// A backup of the current data, made with the command itself.
    QString fazerBackup(const QString &nome)
    {
        const QString destino = amb.arquivo(nome);
        amb.interacao.responderArquivo(destino);
        RealizarBackup(amb.ctx);
        amb.interacao.limpar();
        return destino;
    }
    const teste::InteracaoRoteirizada::Vista &unicaMensagem()
    {
        EXPECT_EQ(amb.interacao.vistas().size(), 2);  // the file dialog, then the message
        return amb.interacao.vistas().last();
    }

    teste::Ambiente amb;
};

TEST_F(Backup, CancelarNaoFechaNemCopiaNada)
{
    auto conexao = amb.ctx.estado->conexao;
    amb.interacao.responderArquivo(QString());
    RealizarBackup(amb.ctx);
    amb.interacao.responderArquivo(QString());
    RestaurarBackup(amb.ctx);

    EXPECT_EQ(amb.ctx.estado->conexao, conexao);
    EXPECT_TRUE(conexao->aberta());
    ASSERT_EQ(amb.interacao.vistas().size(), 2);
    EXPECT_EQ(amb.interacao.vistas()[0].titulo, QStringLiteral("Realizar backup do banco de dados"));
    EXPECT_EQ(amb.interacao.vistas()[0].texto, QStringLiteral("Arquivo de banco de dados(*.fnvdb)|*.fnvdb"));
    EXPECT_EQ(amb.interacao.vistas()[1].titulo, QStringLiteral("Restaurar backup do banco de dados"));
    EXPECT_EQ(QDir(amb.pasta()).entryList({QStringLiteral("*.fnvdb*")}, QDir::Files),
              QStringList(QStringLiteral("dados.fnvdb")));
}

TEST_F(Backup, CopiaAbreComAChaveESubstituiArquivoExistente)
{
    // A recordset keeps its own connection alive: the command closes it too.
    auto outra = Conexao::abrirArquivo(banco(), ChaveBanco::doPrograma());
    Recordset aberto;
    aberto.Open(QStringLiteral("banco"), outra);
    outra.reset();

    const QString destino = amb.arquivo(QStringLiteral("copia antiga.fnvdb"));
    teste::gravarArquivo(destino, QByteArray("um arquivo antigo qualquer"));
    amb.interacao.responderArquivo(destino);
    RealizarBackup(amb.ctx);

    const auto &m = unicaMensagem();
    EXPECT_EQ(m.texto, QStringLiteral("Backup realizado com sucesso!"));
    EXPECT_EQ(m.titulo, QStringLiteral("Backup"));
    EXPECT_EQ(m.icone, Icone::Informacao);
    EXPECT_FALSE(aberto.conexao()->aberta());
    EXPECT_TRUE(verificarBancoDados(destino));
    EXPECT_EQ(bancosDe(destino), QStringList(QStringLiteral("Caixa")));
    // Copied through the engine, so not byte for byte: the same rows of every table, the same
    // page size.
    EXPECT_EQ(linhasDe(destino), linhasDe(banco()));
    EXPECT_EQ(tamanhoPagina(destino), tamanhoPagina(banco()));
    EXPECT_TRUE(sobras(amb.pasta()).isEmpty());
    // Reconnected afterwards.
    ASSERT_TRUE(amb.ctx.estado->conexao);
    EXPECT_TRUE(amb.ctx.estado->conexao->aberta());
}

TEST_F(Backup, NomeSemExtensaoGanhaADoBackupEARestauracaoOAcha)
{
    const struct
    {
        const char *digitado;
        const char *gravado;
    } casos[] = {{"copia", "copia.fnvdb"},
                 {"copia2.", "copia2.fnvdb"},
                 {"copia3.fnvdb", "copia3.fnvdb"},
                 {"copia4.bak", "copia4.bak"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitado);
        amb.interacao.limpar();
        amb.interacao.responderArquivo(amb.arquivo(QString::fromLatin1(c.digitado)));
        RealizarBackup(amb.ctx);
        EXPECT_EQ(unicaMensagem().texto, QStringLiteral("Backup realizado com sucesso!"));
        const QString gravado = amb.arquivo(QString::fromLatin1(c.gravado));
        EXPECT_TRUE(verificarBancoDados(gravado));
        if (qstrcmp(c.digitado, c.gravado) != 0) {
            EXPECT_FALSE(QFileInfo::exists(amb.arquivo(QString::fromLatin1(c.digitado))));
        }
    }
    // The restore's list (its filter "*.fnvdb") shows every backup saved without an extension.
    EXPECT_EQ(QDir(amb.pasta()).entryList({QStringLiteral("*.fnvdb")}, QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("copia.fnvdb"), QStringLiteral("copia2.fnvdb"), QStringLiteral("copia3.fnvdb"),
                           QStringLiteral("dados.fnvdb")}));
    amb.interacao.limpar();
    inserirBanco(QStringLiteral("Depois"));
    amb.interacao.responderArquivo(amb.arquivo(QStringLiteral("copia.fnvdb")));
    RestaurarBackup(amb.ctx);
    EXPECT_EQ(unicaMensagem().texto, QStringLiteral("Backup restaurado com sucesso!"));
    EXPECT_EQ(bancosDe(banco()), QStringList(QStringLiteral("Caixa")));
}

TEST_F(Backup, EmRedeCopiaOArquivoDaRede)
{
    QDir().mkpath(amb.arquivo(QStringLiteral("rede")));
    const QString rede = amb.arquivo(QStringLiteral("rede/dados.fnvdb"));
    ASSERT_TRUE(criarBancoDados(rede));
    opcoes::EmRede.gravar(amb.config, QStringLiteral("1"));
    opcoes::RedeLocal.gravar(amb.config, rede);
    inserirBanco(QStringLiteral("Banco da rede"));
    const QByteArray localAntes = teste::lerArquivo(banco());

    const QString destino = fazerBackup(QStringLiteral("rede.fnvdb"));
    EXPECT_EQ(bancosDe(destino), QStringList(QStringLiteral("Banco da rede")));
    EXPECT_EQ(teste::lerArquivo(banco()), localAntes);
    EXPECT_EQ(amb.ctx.estado->conexao->caminho(), rede);
}

TEST_F(Backup, FalhaDaCopiaMostraOErroEReconecta)
{
    amb.interacao.responderArquivo(amb.arquivo(QStringLiteral("nao/existe/copia.fnvdb")));
    RealizarBackup(amb.ctx);
    const auto &m = unicaMensagem();
    EXPECT_EQ(m.titulo, QStringLiteral("Erro"));
    EXPECT_EQ(m.icone, Icone::Critico);
    EXPECT_TRUE(m.texto.startsWith(QStringLiteral("Ocorreu o seguinte erro: ")));
    EXPECT_FALSE(temIngles(m.texto)) << m.texto.toStdString();
    EXPECT_TRUE(amb.ctx.estado->conexao->aberta());

    // The program folder without its data file: the system's reason, in Portuguese.
    fecharConexoes(amb.ctx);
    ASSERT_TRUE(QFile::rename(banco(), banco() + QStringLiteral(".fora")));
    amb.interacao.limpar();
    amb.interacao.responderArquivo(amb.arquivo(QStringLiteral("copia.fnvdb")));
    RealizarBackup(amb.ctx);
    ASSERT_GE(amb.interacao.vistas().size(), 2);
    const QString texto = amb.interacao.vistas()[1].texto;
    EXPECT_TRUE(texto.startsWith(QStringLiteral("Ocorreu o seguinte erro: "))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("não existe"))) << texto.toStdString();
    EXPECT_FALSE(temIngles(texto)) << texto.toStdString();
}

TEST_F(Backup, RestauracaoRecusaArquivoQueNaoServe)
{
    teste::PrincipalGravada principal(amb.ctx);
    const QString bom = fazerBackup(QStringLiteral("bom.fnvdb"));

    const QString texto = amb.arquivo(QStringLiteral("texto.fnvdb"));
    teste::gravarArquivo(texto, QByteArray("isto não é um banco de dados\r\n").repeated(200));

    const QString outraChave = amb.arquivo(QStringLiteral("outra chave.fnvdb"));
    {
        auto c = Conexao::criar();
        c->Open(outraChave, ChaveBanco::derivar("outra senha"), true);
        c->executarScript(esquemaSql());
    }
    const QString truncado = amb.arquivo(QStringLiteral("truncado.fnvdb"));
    const QByteArray inteiro = teste::lerArquivo(bom);
    teste::gravarArquivo(truncado, inteiro.left(inteiro.size() / 2));

    const QString semTabelas = amb.arquivo(QStringLiteral("sem tabelas.fnvdb"));
    {
        auto c = Conexao::criar();
        c->Open(semTabelas, ChaveBanco::doPrograma(), true);
        c->Execute(QStringLiteral("CREATE TABLE outra (x TEXT)"));
    }

    // Data that differ from the backup, so a wrong replacement would show.
    inserirBanco(QStringLiteral("Depois do backup"));
    const QByteArray antes = teste::lerArquivo(banco());

    for (const QString &arquivo : {texto, outraChave, truncado, semTabelas, amb.arquivo(QStringLiteral("sumiu.fnvdb"))}) {
        SCOPED_TRACE(arquivo.toStdString());
        amb.interacao.limpar();
        amb.interacao.responderArquivo(arquivo);
        RestaurarBackup(amb.ctx);
        const auto &m = unicaMensagem();
        EXPECT_EQ(m.titulo, QStringLiteral("Backup"));
        EXPECT_EQ(m.icone, Icone::Critico);
        EXPECT_TRUE(m.texto.startsWith(QStringLiteral("O arquivo escolhido não pode ser restaurado.")));
        EXPECT_TRUE(m.texto.endsWith(QStringLiteral("O banco de dados atual não foi alterado.")));
        EXPECT_FALSE(temIngles(m.texto)) << m.texto.toStdString();
        EXPECT_EQ(teste::lerArquivo(banco()), antes);
        EXPECT_TRUE(amb.ctx.estado->conexao->aberta());
        EXPECT_TRUE(principal.chamadas.isEmpty());
    }
    EXPECT_EQ(bancosDe(banco()), QStringList({QStringLiteral("Caixa"), QStringLiteral("Depois do backup")}));
}

TEST_F(Backup, RestauracaoBoaSubstituiRecarregaAsListasENaoDeixaDiario)
{
    teste::PrincipalGravada principal(amb.ctx);
    const QString copia = fazerBackup(QStringLiteral("copia.fnvdb"));
    inserirBanco(QStringLiteral("Depois do backup"));

    // Something still holding the file open, and a journal left beside it.
    auto rs = std::make_shared<Recordset>();
    rs->Open(QStringLiteral("banco"), amb.ctx.estado->conexao);
    amb.ctx.estado->rsbanco = rs;
    const auto conexaoCompartilhada = amb.ctx.estado->conexao;
    Recordset deOutraJanela;
    deOutraJanela.Open(QStringLiteral("banco"), Conexao::abrirArquivo(banco(), ChaveBanco::doPrograma()));
    teste::gravarArquivo(banco() + QStringLiteral("-journal"), QByteArray(4096, '\x01'));

    amb.interacao.responderArquivo(copia);
    RestaurarBackup(amb.ctx);

    const auto &m = unicaMensagem();
    EXPECT_EQ(m.texto, QStringLiteral("Backup restaurado com sucesso!"));
    EXPECT_EQ(m.titulo, QStringLiteral("Backup"));
    EXPECT_EQ(m.icone, Icone::Informacao);
    EXPECT_FALSE(QFileInfo::exists(banco() + QStringLiteral("-journal")));
    EXPECT_TRUE(sobras(amb.pasta()).isEmpty());
    EXPECT_FALSE(conexaoCompartilhada->aberta());
    EXPECT_FALSE(deOutraJanela.conexao()->aberta());
    EXPECT_EQ(amb.ctx.estado->rsbanco, nullptr);
    EXPECT_EQ(principal.chamadas, QStringList({QStringLiteral("CarregarContasPagar"), QStringLiteral("CarregarContasReceber"),
                                               QStringLiteral("CarregarCaixasBancos")}));
    // The shared connection is open again on the restored data.
    ASSERT_TRUE(amb.ctx.estado->conexao->aberta());
    EXPECT_EQ(amb.ctx.estado->conexao->escalar(QStringLiteral("SELECT count(*) FROM banco")).toInt(), 1);
    EXPECT_EQ(bancosDe(banco()), QStringList(QStringLiteral("Caixa")));
    EXPECT_EQ(teste::lerArquivo(banco()), teste::lerArquivo(copia));
}

TEST_F(Backup, RestauracaoEmRedeSubstituiOArquivoDaRede)
{
    const QString copia = fazerBackup(QStringLiteral("local.fnvdb"));
    QDir().mkpath(amb.arquivo(QStringLiteral("rede")));
    const QString rede = amb.arquivo(QStringLiteral("rede/dados.fnvdb"));
    ASSERT_TRUE(criarBancoDados(rede));
    opcoes::EmRede.gravar(amb.config, QStringLiteral("1"));
    opcoes::RedeLocal.gravar(amb.config, rede);
    ConectarBD(amb.ctx);
    const QByteArray localAntes = teste::lerArquivo(banco());

    amb.interacao.responderArquivo(copia);
    RestaurarBackup(amb.ctx);
    EXPECT_EQ(unicaMensagem().texto, QStringLiteral("Backup restaurado com sucesso!"));
    EXPECT_EQ(bancosDe(rede), QStringList(QStringLiteral("Caixa")));
    EXPECT_EQ(teste::lerArquivo(banco()), localAntes);
    EXPECT_EQ(amb.ctx.estado->conexao->caminho(), rede);
}

// Copies and restores go across page sizes: a file still in pages of 1 KiB (a network file is
// never rewritten) is backed up whole; such a backup restores over a file of 4 KiB pages and is
// then rewritten, the backup itself untouched; a backup of 4 KiB pages restores over the network
// file of 1 KiB pages.
TEST_F(Backup, CopiasERestauracoesEntreTamanhosDePagina)
{
    const QString copiaNova = fazerBackup(QStringLiteral("nova.fnvdb"));
    QDir().mkpath(amb.arquivo(QStringLiteral("rede")));
    const QString rede = amb.arquivo(QStringLiteral("rede/dados.fnvdb"));
    teste::criarBancoAntigo(rede, 20);
    opcoes::EmRede.gravar(amb.config, QStringLiteral("1"));
    opcoes::RedeLocal.gravar(amb.config, rede);
    inserirBanco(QStringLiteral("Banco antigo"));
    ASSERT_EQ(amb.ctx.estado->conexao->tamanhoPagina(), PaginaAntiga);

    const QString copiaAntiga = fazerBackup(QStringLiteral("antiga.fnvdb"));
    EXPECT_TRUE(verificarBancoDados(copiaAntiga));
    EXPECT_EQ(bancosDe(copiaAntiga), QStringList(QStringLiteral("Banco antigo")));
    EXPECT_EQ(Conexao::abrirArquivo(copiaAntiga, ChaveBanco::doPrograma())
                  ->escalar(QStringLiteral("SELECT count(*) FROM pagar"))
                  .toInt(),
              20);

    amb.interacao.responderArquivo(copiaNova);
    RestaurarBackup(amb.ctx);
    EXPECT_EQ(unicaMensagem().texto, QStringLiteral("Backup restaurado com sucesso!"));
    amb.interacao.limpar();
    EXPECT_EQ(amb.ctx.estado->conexao->caminho(), rede);
    EXPECT_EQ(amb.ctx.estado->conexao->tamanhoPagina(), PaginaNova);
    EXPECT_EQ(bancosDe(rede), QStringList(QStringLiteral("Caixa")));

    opcoes::EmRede.gravar(amb.config, QStringLiteral("0"));
    opcoes::RedeLocal.gravar(amb.config, QStringLiteral("SemRede"));
    const QByteArray bytesCopia = teste::lerArquivo(copiaAntiga);
    amb.interacao.responderArquivo(copiaAntiga);
    RestaurarBackup(amb.ctx);
    EXPECT_EQ(unicaMensagem().texto, QStringLiteral("Backup restaurado com sucesso!"));
    ASSERT_TRUE(amb.ctx.estado->conexao->aberta());
    EXPECT_EQ(amb.ctx.estado->conexao->caminho(), banco());
    EXPECT_EQ(amb.ctx.estado->conexao->tamanhoPagina(), PaginaNova);
    EXPECT_EQ(amb.ctx.estado->conexao->escalar(QStringLiteral("SELECT count(*) FROM pagar")).toInt(), 20);
    EXPECT_EQ(bancosDe(banco()), QStringList(QStringLiteral("Banco antigo")));
    EXPECT_TRUE(verificarBancoDados(banco()));
    EXPECT_EQ(teste::lerArquivo(copiaAntiga), bytesCopia);
    EXPECT_EQ(Conexao::abrirArquivo(copiaAntiga, ChaveBanco::doPrograma())->tamanhoPagina(), PaginaAntiga);
}

TEST_F(Backup, RestaurarOProprioArquivoNaoPerdeNada)
{
    amb.interacao.responderArquivo(banco());
    RestaurarBackup(amb.ctx);
    EXPECT_EQ(unicaMensagem().texto, QStringLiteral("Backup restaurado com sucesso!"));
    EXPECT_EQ(bancosDe(banco()), QStringList(QStringLiteral("Caixa")));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// A backup while another program writes the file.

namespace {
constexpr char VarEscritor[] = "FINVORA_TESTE_ESCRITOR_BACKUP";
}

// Runs only as the child of the test below: until it is killed, rewrites in one transaction the
// amount of every payable and every receivable, with a cache so small that changed pages reach
// the file before the commit.
TEST(BackupDuranteGravacao, FilhoQueGrava)
{
    const QString caminho = qEnvironmentVariable(VarEscritor);
    if (caminho.isEmpty())
        GTEST_SKIP() << "só roda como processo filho";
    auto c = Conexao::abrirArquivo(caminho, ChaveBanco::doPrograma());
    c->escalar(QStringLiteral("PRAGMA cache_size = 8"));
    for (qint64 i = 1;; ++i) {
        {
            Transacao t(*c);
            const QString valor = QStringLiteral("%1,00").arg(i);
            c->Execute(QStringLiteral("UPDATE pagar SET valor = ?"), {valor});
            c->Execute(QStringLiteral("UPDATE receber SET valor = ?"), {valor});
            ::usleep(150000);  // its changed pages in the file, the commit still to come
            t.confirmar();
        }
        std::printf("%lld\n", static_cast<long long>(i));
        std::fflush(stdout);
        ::usleep(50000);  // as a user's program between two commands
    }
}

TEST(BackupDuranteGravacao, CopiaSempreInteiraEVerificada)
{
    teste::Ambiente amb;
    ConectarBD(amb.ctx);
    const QString banco = Pastas::arquivo(QStringLiteral("dados.fnvdb"));
    {
        auto &c = *amb.ctx.estado->conexao;
        Transacao t(c);
        const QString longa(600, QLatin1Char('x'));
        for (int n = 0; n < 300; ++n) {
            c.Execute(QStringLiteral("INSERT INTO pagar (descricao, valor) VALUES (?, ?)"), {longa, QStringLiteral("0,00")});
            c.Execute(QStringLiteral("INSERT INTO receber (descricao, valor) VALUES (?, ?)"), {longa, QStringLiteral("0,00")});
        }
        t.confirmar();
    }
    fecharConexoes(amb.ctx);

    QProcess filho;
    teste::iniciarFilho(filho, "BackupDuranteGravacao.FilhoQueGrava", {{VarEscritor, banco}});
    ASSERT_TRUE(filho.waitForStarted(10000));
    // Until the writer has committed a few rewrites (gtest's own lines come first).
    QByteArray saida;
    auto reescritas = [&saida] {
        int n = 0;
        for (const QByteArray &l : saida.split('\n'))
            n += !l.isEmpty() && l.at(0) >= '0' && l.at(0) <= '9';
        return n;
    };
    while (reescritas() < 3 && filho.state() == QProcess::Running) {
        filho.waitForReadyRead(5000);
        saida += filho.readAllStandardOutput();
    }
    ASSERT_EQ(filho.state(), QProcess::Running) << filho.readAllStandardError().toStdString();

    int feitas = 0;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QString destino = amb.arquivo(QStringLiteral("copia%1.fnvdb").arg(i));
        // Reconnecting waited for the writer's pause: start the next copy in the middle of one
        // of its writes.
        ::usleep(80000);
        amb.interacao.limpar();
        amb.interacao.responderArquivo(destino);
        RealizarBackup(amb.ctx);
        // The file dialog, the command's own message (and whatever reconnecting to a file the
        // writer holds may have to say).
        ASSERT_GE(amb.interacao.vistas().size(), 2);
        const auto m = amb.interacao.vistas()[1];
        if (m.texto != QStringLiteral("Backup realizado com sucesso!")) {
            // A writer that never let go: said so, and no copy left.
            EXPECT_EQ(m.titulo, QStringLiteral("Erro")) << m.texto.toStdString();
            EXPECT_FALSE(QFileInfo::exists(destino));
            continue;
        }
        // Announced as done: a sound file holding whole transactions only.
        ++feitas;
        QString motivo;
        ASSERT_TRUE(verificarBancoDados(destino, &motivo)) << motivo.toStdString();
        auto c = Conexao::abrirArquivo(destino, ChaveBanco::doPrograma());
        EXPECT_EQ(c->escalar(QStringLiteral("SELECT count(*) FROM pagar")).toLongLong(), 300);
        EXPECT_EQ(c->escalar(QStringLiteral("SELECT count(*) FROM receber")).toLongLong(), 300);
        // One rewrite or the next, never part of one.
        EXPECT_EQ(c->escalar(QStringLiteral("SELECT count(DISTINCT valor) FROM "
                                            "(SELECT valor FROM pagar UNION ALL SELECT valor FROM receber)")).toLongLong(), 1);
    }
    // The writer was still at work when the copies were made, and some of them were made.
    EXPECT_EQ(filho.state(), QProcess::Running) << filho.readAllStandardError().toStdString();
    ::kill(pid_t(filho.processId()), SIGKILL);
    ASSERT_TRUE(filho.waitForFinished(10000));
    EXPECT_GT(feitas, 0);
    EXPECT_TRUE(sobras(amb.pasta()).isEmpty()) << sobras(amb.pasta()).join(u' ').toStdString();
}

// A copy that fails on the way is removed and reported, never announced as done.
TEST_F(Backup, CopiaQueNaoPassaNaVerificacaoERemovida)
{
    {
        auto &c = *amb.ctx.estado->conexao;
        Transacao t(c);
        for (int i = 0; i < 300; ++i)
            c.Execute(QStringLiteral("INSERT INTO banco (banco, saldo, informacoes) VALUES (?, ?, ?)"),
                      {QString(QStringLiteral("Banco %1 ").arg(i) + QString(300, QLatin1Char(u'y'))),
                       QStringLiteral("0,00"), QStringLiteral("-")});
        t.confirmar();
    }
    ASSERT_GT(QFileInfo(banco()).size(), 64 * 1024);
    amb.interacao.limpar();
    const QString destino = amb.arquivo(QStringLiteral("copia.fnvdb"));
    amb.interacao.responderArquivo(destino);
    {
        // A disk that fills up midway through the copy: the engine's write fails.
        teste::DiscoCheio cheio(64 * 1024);
        RealizarBackup(amb.ctx);
    }
    const auto &m = unicaMensagem();
    EXPECT_EQ(m.titulo, QStringLiteral("Erro"));
    EXPECT_FALSE(QFileInfo::exists(destino));
    EXPECT_TRUE(sobras(amb.pasta()).isEmpty());
    EXPECT_TRUE(amb.ctx.estado->conexao->aberta());
}

// ---------------------------------------------------------------------------------------------
// A restore killed midway leaves its temporary copy beside the data file; the next start removes
// it, and only such copies.

namespace {
constexpr char VarRestaurador[] = "FINVORA_TESTE_RESTAURADOR";
}

// Runs only as the child of the test below: replaces the data file with a large backup again
// and again, as a restore does, until it is killed.
TEST(SobrasDeRestauracao, FilhoQueRestaura)
{
    const QString pasta = qEnvironmentVariable(VarRestaurador);
    if (pasta.isEmpty())
        GTEST_SKIP() << "só roda como processo filho";
    const QString copia = pasta + QStringLiteral("/copia.fnvdb");
    const QString banco = pasta + QStringLiteral("/dados.fnvdb");
    for (;;) {
        QString erro;
        if (!copiarBancoComSeguranca(copia, banco, &erro, true, true))
            std::fprintf(stderr, "%s\n", qPrintable(erro));
        std::printf("ok\n");
        std::fflush(stdout);
    }
}

TEST(SobrasDeRestauracao, InicioRemoveSoAsCopiasAbandonadas)
{
    teste::Ambiente amb;
    ConectarBD(amb.ctx);
    const QString banco = Pastas::arquivo(QStringLiteral("dados.fnvdb"));
    {
        auto &c = *amb.ctx.estado->conexao;
        Transacao t(c);
        const QString longa(2000, QLatin1Char('z'));
        for (int n = 0; n < 1500; ++n)
            c.Execute(QStringLiteral("INSERT INTO pagar (descricao, valor) VALUES (?, ?)"), {longa, QStringLiteral("1,00")});
        t.confirmar();
    }
    fecharConexoes(amb.ctx);
    ASSERT_TRUE(QFile::copy(banco, amb.arquivo(QStringLiteral("copia.fnvdb"))));

    // Killed while its copy is being written or checked.
    QStringList sobra;
    for (int tentativa = 0; tentativa < 20 && sobra.isEmpty(); ++tentativa) {
        QProcess filho;
        teste::iniciarFilho(filho, "SobrasDeRestauracao.FilhoQueRestaura", {{VarRestaurador, amb.pasta()}});
        ASSERT_TRUE(filho.waitForStarted(10000));
        while (filho.state() == QProcess::Running
               && QDir(amb.pasta()).entryList({QStringLiteral("dados.fnvdb.*.tmp")}, QDir::Files).isEmpty())
            ::usleep(200);
        ::kill(pid_t(filho.processId()), SIGKILL);
        ASSERT_TRUE(filho.waitForFinished(10000));
        sobra = QDir(amb.pasta()).entryList({QStringLiteral("dados.fnvdb.*.tmp")}, QDir::Files);
    }
    ASSERT_FALSE(sobra.isEmpty());
    const QString abandonada = amb.arquivo(sobra.constFirst());

    // Files that are not ours, or not abandoned, beside it.
    const QString recente = amb.arquivo(QStringLiteral("dados.fnvdb.Ab12Cd.tmp"));
    const QString doUsuario = amb.arquivo(QStringLiteral("dados.fnvdb.meu.tmp"));
    const QString outroNome = amb.arquivo(QStringLiteral("outro.fnvdb.Xy34Zw.tmp"));
    for (const QString &f : {recente, doUsuario, outroNome})
        teste::gravarArquivo(f, QByteArray("x"));
    // The next start, some time later: everything but the fresh copy has aged.
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-3600);
    for (const QString &f : {abandonada, doUsuario, outroNome}) {
        QFile arq(f);
        ASSERT_TRUE(arq.open(QIODevice::ReadWrite));
        ASSERT_TRUE(arq.setFileTime(antes, QFileDevice::FileModificationTime));
    }
    amb.ctx.estado->abrirPrincipal = [](bool) {};
    amb.ctx.janela<frmlogin>()->Form_Load();

    EXPECT_FALSE(QFileInfo::exists(abandonada));
    EXPECT_TRUE(QFileInfo::exists(recente));  // perhaps another instance's copy in progress
    EXPECT_TRUE(QFileInfo::exists(doUsuario));
    EXPECT_TRUE(QFileInfo::exists(outroNome));
    QString motivo;
    EXPECT_TRUE(verificarBancoDados(banco, &motivo)) << motivo.toStdString();
}
