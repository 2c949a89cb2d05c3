#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "database/esquema.h"
#include "foundation/conectarbd.h"
#include "foundation/modbackup.h"
#include "foundation/opcoes.h"
#include "platform/bd.h"
#include "platform/pastas.h"
#include "support/ambiente.h"
#include "support/bancoteste.h"
#include "support/principalgravada.h"

using namespace finvora;

namespace {

QByteArray conteudo(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void gravarArquivo(const QString &caminho, const QByteArray &dados)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
}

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

    const QString destino = amb.arquivo(QStringLiteral("copia sem extensao"));
    gravarArquivo(destino, QByteArray("um arquivo antigo qualquer"));
    amb.interacao.responderArquivo(destino);
    RealizarBackup(amb.ctx);

    const auto &m = unicaMensagem();
    EXPECT_EQ(m.texto, QStringLiteral("Backup realizado com sucesso!"));
    EXPECT_EQ(m.titulo, QStringLiteral("Backup"));
    EXPECT_EQ(m.icone, Icone::Informacao);
    EXPECT_FALSE(aberto.conexao()->aberta());
    EXPECT_TRUE(verificarBancoDados(destino));
    EXPECT_EQ(bancosDe(destino), QStringList(QStringLiteral("Caixa")));
    EXPECT_EQ(conteudo(destino), conteudo(banco()));
    EXPECT_TRUE(sobras(amb.pasta()).isEmpty());
    // Reconnected afterwards.
    ASSERT_TRUE(amb.ctx.estado->conexao);
    EXPECT_TRUE(amb.ctx.estado->conexao->aberta());
}

TEST_F(Backup, EmRedeCopiaOArquivoDaRede)
{
    QDir().mkpath(amb.arquivo(QStringLiteral("rede")));
    const QString rede = amb.arquivo(QStringLiteral("rede/dados.fnvdb"));
    ASSERT_TRUE(criarBancoDados(rede));
    opcoes::EmRede.gravar(amb.config, QStringLiteral("1"));
    opcoes::RedeLocal.gravar(amb.config, rede);
    inserirBanco(QStringLiteral("Banco da rede"));
    const QByteArray localAntes = conteudo(banco());

    const QString destino = fazerBackup(QStringLiteral("rede.fnvdb"));
    EXPECT_EQ(bancosDe(destino), QStringList(QStringLiteral("Banco da rede")));
    EXPECT_EQ(conteudo(banco()), localAntes);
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
    gravarArquivo(texto, QByteArray("isto não é um banco de dados\r\n").repeated(200));

    const QString outraChave = amb.arquivo(QStringLiteral("outra chave.fnvdb"));
    {
        auto c = Conexao::criar();
        c->Open(outraChave, ChaveBanco::derivar("outra senha"), true);
        c->executarScript(esquemaSql());
    }
    const QString truncado = amb.arquivo(QStringLiteral("truncado.fnvdb"));
    const QByteArray inteiro = conteudo(bom);
    gravarArquivo(truncado, inteiro.left(inteiro.size() / 2));

    const QString semTabelas = amb.arquivo(QStringLiteral("sem tabelas.fnvdb"));
    {
        auto c = Conexao::criar();
        c->Open(semTabelas, ChaveBanco::doPrograma(), true);
        c->Execute(QStringLiteral("CREATE TABLE outra (x TEXT)"));
    }

    // Data that differ from the backup, so a wrong replacement would show.
    inserirBanco(QStringLiteral("Depois do backup"));
    const QByteArray antes = conteudo(banco());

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
        EXPECT_EQ(conteudo(banco()), antes);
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
    gravarArquivo(banco() + QStringLiteral("-journal"), QByteArray(4096, '\x01'));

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
    EXPECT_EQ(conteudo(banco()), conteudo(copia));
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
    const QByteArray localAntes = conteudo(banco());

    amb.interacao.responderArquivo(copia);
    RestaurarBackup(amb.ctx);
    EXPECT_EQ(unicaMensagem().texto, QStringLiteral("Backup restaurado com sucesso!"));
    EXPECT_EQ(bancosDe(rede), QStringList(QStringLiteral("Caixa")));
    EXPECT_EQ(conteudo(banco()), localAntes);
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
    const QByteArray bytesCopia = conteudo(copiaAntiga);
    amb.interacao.responderArquivo(copiaAntiga);
    RestaurarBackup(amb.ctx);
    EXPECT_EQ(unicaMensagem().texto, QStringLiteral("Backup restaurado com sucesso!"));
    ASSERT_TRUE(amb.ctx.estado->conexao->aberta());
    EXPECT_EQ(amb.ctx.estado->conexao->caminho(), banco());
    EXPECT_EQ(amb.ctx.estado->conexao->tamanhoPagina(), PaginaNova);
    EXPECT_EQ(amb.ctx.estado->conexao->escalar(QStringLiteral("SELECT count(*) FROM pagar")).toInt(), 20);
    EXPECT_EQ(bancosDe(banco()), QStringList(QStringLiteral("Banco antigo")));
    EXPECT_TRUE(verificarBancoDados(banco()));
    EXPECT_EQ(conteudo(copiaAntiga), bytesCopia);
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
