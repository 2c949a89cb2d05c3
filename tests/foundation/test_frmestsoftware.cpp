/*
 * Checks the software statistics window: how a byte count becomes text, and which database file is
 * described. Tests create files of a chosen size and write settings before showing the window,
 * then read its labels. The network switch decides whether the local or the shared file is
 * measured.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "foundation/frmestsoftware.h"
#include "foundation/opcoes.h"
#include "platform/pastas.h"
#include "support/ambiente.h"

using namespace finvora;

namespace {

// Returns void because the ASSERT macros need it. resize sets the length without writing content,
// and the size is what these tests look at.
void arquivoDeTamanho(const QString &caminho, qint64 bytes)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(bytes));
}

TEST(FrmEstSoftware, TextoDoTamanho)
{
    // The divisor is 1048576, with two decimals, a comma, and dots between thousands. 5242 bytes
    // is 0.004999, just under the rounding point, so it gives 0,00; 1234567890 gives 1177.3757,
    // shown as 1.177,38.
    const struct { qint64 bytes; const char *texto; } casos[] = {
        {1572864, "1,50 MegaBytes"},
        {5000, "0,00 MegaBytes"},
        {0, "0,00 MegaBytes"},
        {5242, "0,00 MegaBytes"},
        {1048576, "1,00 MegaBytes"},
        {1234567890, "1.177,38 MegaBytes"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(frmestsoftware::textoTamanho(c.bytes), QString::fromUtf8(c.texto)) << c.bytes;
}

TEST(FrmEstSoftware, MostraOBancoLocalESeuTamanho)
{
    teste::Ambiente amb;
    const QString banco = Pastas::arquivo(QStringLiteral("dados.fnvdb"));
    arquivoDeTamanho(banco, 1572864);
    amb.config.gravar(QStringLiteral("Configurações"), QStringLiteral("BackupData"), QStringLiteral("01/02/2026"),
                      QStringLiteral("Ovimax"));

    auto *j = amb.ctx.mostrar<frmestsoftware>();
    EXPECT_EQ(j->windowTitle(), QStringLiteral("Estatísticas do software"));
    EXPECT_EQ(j->XTab1->count(), 2);
    EXPECT_EQ(j->XTab1->tabText(0), QStringLiteral("Informações básicas"));
    EXPECT_EQ(j->XTab1->tabText(1), QStringLiteral("Informações avançadas"));
    EXPECT_EQ(j->txtbd->text(), banco);
    EXPECT_EQ(j->lblbdtamanho->text(), QStringLiteral("1,50 MegaBytes"));
    EXPECT_EQ(j->lblversao->text(), QStringLiteral(FINVORA_VERSAO));
    EXPECT_EQ(j->lbllocalinst->text(), Pastas::programa());
    EXPECT_EQ(j->lblultimamanu->text(), QStringLiteral("Nunca foi realizado"));
    EXPECT_EQ(j->lblultimobk->text(), QStringLiteral("01/02/2026"));
    EXPECT_FALSE(j->lblnomesoft->text().isEmpty());
}

// No database file is created, so the size label keeps its initial text, and no message is shown.
TEST(FrmEstSoftware, SemArquivoFicaOTextoDoDesenho)
{
    teste::Ambiente amb;
    auto *j = amb.ctx.mostrar<frmestsoftware>();
    EXPECT_EQ(j->txtbd->text(), Pastas::arquivo(QStringLiteral("dados.fnvdb")));
    EXPECT_EQ(j->lblbdtamanho->text(), QStringLiteral("Local:"));
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
}

TEST(FrmEstSoftware, EmRedeMostraOArquivoEmUso)
{
    teste::Ambiente amb;
    // The local file exists too, with another size: reading the wrong one would show 1,00 and not
    // 3,50.
    arquivoDeTamanho(Pastas::arquivo(QStringLiteral("dados.fnvdb")), 1048576);
    QDir().mkpath(amb.arquivo(QStringLiteral("rede")));
    const QString rede = amb.arquivo(QStringLiteral("rede/dados.fnvdb"));
    arquivoDeTamanho(rede, 3 * 1048576 + 524288);
    opcoes::EmRede.gravar(amb.config, QStringLiteral("1"));
    opcoes::RedeLocal.gravar(amb.config, rede);

    auto *j = amb.ctx.mostrar<frmestsoftware>();
    EXPECT_EQ(j->txtbd->text(), rede);
    EXPECT_EQ(j->lblbdtamanho->text(), QStringLiteral("3,50 MegaBytes"));
}

} // namespace
