/*
 * Points text export, the report window, backup and PDF printing at files the program itself lives
 * on, and checks that each is refused with an error and leaves the database as it was. The fixture
 * lays out the files and further names for the database; protegidos() lists the targets, retrato()
 * takes their bytes before and after, and recusado() checks the message. The messages are cleared
 * before each attempt because recusado() counts all seen since then. A file dialog counts as one,
 * hence the 2 where the user picks the target.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <gtest/gtest.h>
#include <unistd.h>

#include "foundation/conectarbd.h"
#include "foundation/destinoprotegido.h"
#include "foundation/exportacao.h"
#include "foundation/frmrelatorio.h"
#include "foundation/modbackup.h"
#include "foundation/opcoes.h"
#include "foundation/rlt_listview.h"
#include "platform/escritortexto.h"
#include "platform/listaview.h"
#include "platform/pastas.h"
#include "support/ambiente.h"
#include "support/golden.h"

using namespace finvora;

namespace {

class DestinoProtegido : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ConectarBD(amb.ctx);
        ASSERT_TRUE(amb.ctx.estado->conexao && amb.ctx.estado->conexao->aberta());
        // The settings file and a column layout exist, as after any run.
        opcoes::Nome.gravar(amb.config, QStringLiteral("Padaria"));
        // receber.ini is not written here although protegidos() lists it: a name the program would
        // use is refused even before the file exists.
        teste::gravarArquivo(Pastas::arquivo(QStringLiteral("pagar.ini")), "[TAMANHO]\r\nColuna1=10\r\n");
        teste::gravarArquivo(Pastas::arquivo(QStringLiteral("finvora.conf")), teste::lerArquivo(Pastas::recurso(QStringLiteral("finvora.conf"))));
        QDir().mkpath(amb.arquivo(QStringLiteral("sub")));
        // A symbolic link and a hard link give the database two more names. Resolving paths
        // uncovers the first but not the second, which only the identity of the file itself gives
        // away.
        ASSERT_TRUE(QFile::link(banco(), amb.arquivo(QStringLiteral("atalho.fnvdb"))));
        // QFile has no call for hard links; the POSIX one takes bytes, hence encodeName().
        ASSERT_EQ(::link(QFile::encodeName(banco()).constData(),
                         QFile::encodeName(amb.arquivo(QStringLiteral("outro nome.fnvdb"))).constData()), 0);
        // Anything shown while setting up must not count in recusado().
        amb.interacao.limpar();
    }
    QString banco() const { return Pastas::arquivo(QStringLiteral("dados.fnvdb")); }

    /// Every way a user may name one of the program's own files.
    QStringList protegidos()
    {
        // The name ending in "-journal" is the one SQLite gives its rollback journal. A report
        // saved there could be read as an unfinished transaction at the next opening and harm a
        // database whose own bytes nobody had touched.
        return {banco(),
                amb.arquivo(QStringLiteral("sub/../dados.fnvdb")),
                amb.arquivo(QStringLiteral("atalho.fnvdb")),
                amb.arquivo(QStringLiteral("outro nome.fnvdb")),
                banco() + QStringLiteral("-journal"),
                amb.config.arquivo(),
                Pastas::arquivo(QStringLiteral("pagar.ini")),
                Pastas::arquivo(QStringLiteral("receber.ini")),
                Pastas::arquivo(QStringLiteral("finvora.conf"))};
    }

    /// The refusal: one message, titled "Erro", and never the question to open the file.
    void recusado(qsizetype vistas = 1)
    {
        // vistas is the number of messages expected in all, and the refusal must be the last of
        // them.
        ASSERT_EQ(amb.interacao.vistas().size(), vistas);
        const auto &m = amb.interacao.vistas().last();
        EXPECT_EQ(m.titulo, QStringLiteral("Erro"));
        EXPECT_EQ(m.icone, Icone::Critico);
        EXPECT_TRUE(m.texto.startsWith(QStringLiteral("Ocorreu o seguinte erro: o arquivo \""))) << m.texto.toStdString();
        EXPECT_TRUE(m.texto.contains(QStringLiteral("não pode ser substituído"))) << m.texto.toStdString();
        // An answer left over would mean that a dialog the test had prepared for never appeared.
        EXPECT_TRUE(amb.interacao.semRespostasPendentes());
    }

    /// The bytes of every protected file, to show that none changed.
    QMap<QString, QByteArray> retrato()
    {
        // An absent file is recorded as "<ausente>", so one that gets created counts as a change
        // too. The keys are absolute and not canonical paths, which keeps the links apart from the
        // database.
        QMap<QString, QByteArray> r;
        for (const QString &p : protegidos())
            r[QFileInfo(p).absoluteFilePath()] = QFileInfo::exists(p) ? teste::lerArquivo(p) : QByteArray("<ausente>");
        return r;
    }

    teste::Ambiente amb;
};

} // namespace

TEST_F(DestinoProtegido, ExportacaoNaoSubstituiOBancoNemAsConfiguracoes)
{
    const auto antes = retrato();
    // Writes a real line, so an export that went ahead would change the bytes compared at the end.
    auto escrever = [](EscritorTexto &saida, const QString &) { saida.linha(QStringLiteral("um relatório qualquer")); };
    for (const QString &alvo : protegidos()) {
        SCOPED_TRACE(alvo.toStdString());
        amb.interacao.limpar();
        EXPECT_FALSE(GravarExportacao(amb.ctx, nullptr, alvo, escrever));
        recusado();
    }
    EXPECT_EQ(retrato(), antes);
    EXPECT_FALSE(QFileInfo::exists(banco() + QStringLiteral("-journal")));
    EXPECT_TRUE(verificarBancoDados(banco()));
    // A refused export must not leave a temporary file behind either, not even a hidden one.
    EXPECT_TRUE(QDir(amb.pasta()).entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden).isEmpty());

    // A name that only looks like them is written as usual.
    amb.interacao.limpar();
    // Meant for the "Visualizar" question, which comes only after a successful export.
    amb.interacao.responder(Resposta::Nao);
    EXPECT_TRUE(GravarExportacao(amb.ctx, nullptr, amb.arquivo(QStringLiteral("dados.fnvdb.txt")), escrever));
    EXPECT_EQ(amb.interacao.vistas().last().titulo, QStringLiteral("Visualizar"));
}

TEST_F(DestinoProtegido, SalvarEmTxtSobreOBancoPelaJanelaDeRelatorio)
{
    auto *janela = amb.ctx.mostrar<frmrelatorio>();
    janela->iniciarLista(frmrelatorio::Lista::Pagar)
        ->adicionarLinha({QStringLiteral("17/12/2026"), QStringLiteral("Aluguel"), {}, QStringLiteral("Imobiliária"),
                          QStringLiteral("20/12/2026"), QStringLiteral("R$ 1.500,00"), QStringLiteral("Pendente"),
                          QStringLiteral("Caixa"), {}});
    janela->ajusteinicial();
    const QByteArray antes = teste::lerArquivo(banco());
    for (const char *botao : {"cmdtxt", "cmdhtml"}) {
        SCOPED_TRACE(botao);
        amb.interacao.limpar();
        // Prepared before the click, because the dialog opens and wants its answer while click()
        // is still running.
        amb.interacao.responderArquivo(banco());
        teste::achar<QPushButton>(*janela, botao)->click();
        recusado(2);  // the save dialog, then the refusal
    }
    EXPECT_EQ(teste::lerArquivo(banco()), antes);
    // Nothing was handed to the shell to open, as would follow a finished export.
    EXPECT_TRUE(amb.shell.abertos.isEmpty());
}

TEST_F(DestinoProtegido, EmRedeOArquivoDaRedeTambem)
{
    QDir().mkpath(amb.arquivo(QStringLiteral("rede")));
    const QString rede = amb.arquivo(QStringLiteral("rede/dados.fnvdb"));
    ASSERT_TRUE(criarBancoDados(rede));
    opcoes::EmRede.gravar(amb.config, QStringLiteral("1"));
    opcoes::RedeLocal.gravar(amb.config, rede);
    // SetUp() opened the local file; this call moves the shared connection to the network one.
    ConectarBD(amb.ctx);
    const QByteArray antes = teste::lerArquivo(rede);
    auto escrever = [](EscritorTexto &saida, const QString &) { saida.linha(QStringLiteral("x")); };
    // The local database is still in the list: working on the network file does not free it to be
    // replaced.
    for (const QString &alvo : QStringList{rede, rede + QStringLiteral("-journal"), banco()}) {
        SCOPED_TRACE(alvo.toStdString());
        amb.interacao.limpar();
        EXPECT_FALSE(GravarExportacao(amb.ctx, nullptr, alvo, escrever));
        recusado();
    }
    EXPECT_EQ(teste::lerArquivo(rede), antes);
    EXPECT_FALSE(QFileInfo::exists(rede + QStringLiteral("-journal")));
}

TEST_F(DestinoProtegido, BackupNaoSubstituiOProprioBanco)
{
    // Kept so that the end can tell this very object from a connection closed and opened anew.
    auto conexao = amb.ctx.estado->conexao;
    const auto antes = retrato();
    for (const QString &alvo : protegidos()) {
        SCOPED_TRACE(alvo.toStdString());
        amb.interacao.limpar();
        amb.interacao.responderArquivo(alvo);
        RealizarBackup(amb.ctx);
        recusado(2);
    }
    EXPECT_EQ(retrato(), antes);
    // Refused before anything was closed.
    EXPECT_EQ(amb.ctx.estado->conexao, conexao);
    EXPECT_TRUE(conexao->aberta());
    EXPECT_TRUE(verificarBancoDados(banco()));
}

TEST_F(DestinoProtegido, ImpressaoEmPdfNaoSubstituiOBanco)
{
    const QByteArray antes = teste::lerArquivo(banco());
    // Both ways of printing have to refuse, the one with a preview as well as the direct one.
    for (const bool visualizar : {false, true}) {
        SCOPED_TRACE(visualizar ? "com visualização" : "direto");
        amb.interacao.limpar();
        // The target is the symbolic link, so comparing the name alone would not reveal the
        // database.
        amb.ctx.impressao = DestinoImpressao::pdf(amb.arquivo(QStringLiteral("atalho.fnvdb")));
        ListaView lista;
        lista.adicionarColuna(QStringLiteral("Descrição"), 3000);
        lista.adicionarLinha({QStringLiteral("Conta de luz")});
        rlt_ListView f(amb.ctx);
        f.setGrid(&lista);
        f.Relatorio.visualizar = visualizar;
        f.Titulo = QStringLiteral("RELATÓRIO");
        f.Executar();
        // recusado() is not used here: only the last message is looked at, and others may come
        // before it.
        ASSERT_FALSE(amb.interacao.vistas().isEmpty());
        const auto &m = amb.interacao.vistas().last();
        EXPECT_EQ(m.titulo, QStringLiteral("Erro"));
        EXPECT_TRUE(m.texto.contains(QStringLiteral("não pode ser substituído"))) << m.texto.toStdString();
    }
    EXPECT_EQ(teste::lerArquivo(banco()), antes);
    EXPECT_TRUE(verificarBancoDados(banco()));
}
