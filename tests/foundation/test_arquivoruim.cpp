#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "foundation/conectarbd.h"
#include "foundation/frmlogin.h"
#include "foundation/opcoes.h"
#include "foundation/verificacaologin.h"
#include "platform/bd.h"
#include "support/ambiente.h"
#include "support/bancoteste.h"

using namespace finvora;

namespace {

const QString Ocupado = QStringLiteral("Ocorreu o seguinte erro: O banco de dados está bloqueado por outro usuário ou programa.");

/// Connections of this test wait only briefly for a file another connection holds.
struct EsperaCurta
{
    EsperaCurta() { Conexao::definirEsperaPadrao(100); }
    ~EsperaCurta() { Conexao::definirEsperaPadrao(5000); }
};

QByteArray resumo(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

} // namespace

// Another program holds the shared file (a write under way): the start waits, says the file is
// busy and keeps the network setting, so the next try opens the same book again; nothing is
// laid down beside the program.
TEST(ArquivoOcupado, NaAberturaAvisaEMantemARede)
{
    EsperaCurta espera;
    teste::Ambiente amb;
    const QString rede = amb.arquivo(QStringLiteral("compartilhamento/dados.fnvdb"));
    ASSERT_TRUE(criarBancoDados(rede));
    opcoes::EmRede.gravar(amb.config, QStringLiteral("1"));
    opcoes::RedeLocal.gravar(amb.config, rede);
    opcoes::BackupID.gravar(amb.config, QStringLiteral("3"));

    auto outro = Conexao::abrirArquivo(rede, ChaveBanco::doPrograma());
    outro->Execute(QStringLiteral("BEGIN EXCLUSIVE"));
    EXPECT_FALSE(ConectarBD(amb.ctx));
    EXPECT_EQ(amb.interacao.textos(), QStringList{Ocupado});
    EXPECT_EQ(opcoes::EmRede.ler(amb.config), QStringLiteral("1"));
    EXPECT_EQ(opcoes::RedeLocal.ler(amb.config), rede);
    EXPECT_EQ(opcoes::BackupID.ler(amb.config), QStringLiteral("3"));
    EXPECT_FALSE(amb.ctx.estado->conexao->aberta());
    EXPECT_FALSE(QFileInfo::exists(amb.arquivo(QStringLiteral("dados.fnvdb"))));
    // The work that needed it stops there.
    amb.interacao.limpar();
    EXPECT_THROW(conexaoDoTrabalho(amb.ctx), ErroBD);
    EXPECT_EQ(amb.interacao.textos(), QStringList{Ocupado});

    // Once the other program is done, the same book opens.
    outro->Execute(QStringLiteral("COMMIT"));
    amb.interacao.limpar();
    EXPECT_TRUE(ConectarBD(amb.ctx));
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
    EXPECT_EQ(amb.ctx.estado->conexao->caminho(), rede);
}

// A file that opens but holds none of the program's tables is not a data file of the program:
// reported as other bad files are, left as it was, and the login then adds no word of its own.
TEST(ArquivoInvalido, VazioOuSemTabelasNaoEhUmBancoDoPrograma)
{
    enum class Caso { Vazio, OutroBanco };
    for (Caso caso : {Caso::Vazio, Caso::OutroBanco}) {
        SCOPED_TRACE(int(caso));
        teste::Ambiente amb;
        const QString local = amb.arquivo(QStringLiteral("dados.fnvdb"));
        if (caso == Caso::Vazio) {
            QFile f(local);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        } else {
            auto c = Conexao::criar();
            c->Open(local, ChaveBanco::doPrograma(), true);
            c->Execute(QStringLiteral("CREATE TABLE anotacoes (texto TEXT)"));
            c->Close();
        }
        const QByteArray antes = resumo(local);
        const qint64 tamanho = QFileInfo(local).size();

        EXPECT_FALSE(ConectarBD(amb.ctx));
        ASSERT_EQ(amb.interacao.vistas().size(), 1);
        const QString texto = amb.interacao.vistas()[0].texto;
        EXPECT_TRUE(texto.startsWith(QStringLiteral("Ocorreu o seguinte erro ao tentar abrir o banco de dados: ")))
            << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("não é um banco de dados válido"))) << texto.toStdString();
        EXPECT_FALSE(amb.ctx.estado->conexao->aberta());
        EXPECT_EQ(QFileInfo(local).size(), tamanho);
        EXPECT_EQ(resumo(local), antes);

        // The login window: its load reports the file; a try to enter reports it again and never
        // blames the user's name or password.
        amb.interacao.limpar();
        auto *l = amb.ctx.janela<frmlogin>();
        l->Form_Load();
        l->txtusuario->setText(QStringLiteral("ana"));
        l->txtsenha->setText(QStringLiteral("segredo"));
        l->cmdentrar->click();
        for (const QString &t : amb.interacao.textos()) {
            EXPECT_FALSE(t.startsWith(QStringLiteral("Usuário e ou senha inválido"))) << t.toStdString();
            EXPECT_TRUE(t.contains(QStringLiteral("não é um banco de dados válido"))) << t.toStdString();
        }
        EXPECT_EQ(amb.interacao.vistas().size(), 2);
        EXPECT_EQ(verificarLogin(amb.ctx, QStringLiteral("ana"), QStringLiteral("segredo")), ResultadoLogin::SemBanco);
        EXPECT_EQ(resumo(local), antes);
        amb.ctx.janelas.descarregar(l);
        teste::processar();
    }
}
