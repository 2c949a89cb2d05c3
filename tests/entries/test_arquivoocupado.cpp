#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include "entries/comandoslancamento.h"
#include "entries/frmadicionar.h"
#include "foundation/camposregistro.h"
#include "foundation/conectarbd.h"
#include "platform/bd.h"
#include "support/ambiente.h"
#include "support/bancoteste.h"
#include "support/interacaoespia.h"
#include "support/principalgravada.h"

using namespace finvora;
using namespace finvora::teste;

// Another program writes the shared file while the user inserts an expense: the busy message
// ends the command, and nothing is stored behind it, even when the file is free again by the
// time the user answers the message (a second try would otherwise store it twice).
TEST(ArquivoOcupado, InserirDespesaNaoGravaDepoisDaMensagem)
{
    Conexao::definirEsperaPadrao(100);
    struct Restaurar { ~Restaurar() { Conexao::definirEsperaPadrao(5000); } } restaurar;
    Ambiente amb;
    std::shared_ptr<Conexao> outro;
    InteracaoEspia espia(amb.interacao, [&] {
        // The other program finishes while the message is up.
        if (outro && outro->emTransacao())
            outro->Execute(QStringLiteral("COMMIT"));
    });
    Contexto ctx{amb.config, espia, amb.shell, amb.relogio, amb.janelas};
    PrincipalGravada principal{ctx};
    bancoNovo(amb);
    ASSERT_TRUE(ConectarBD(ctx));
    outro = conexaoPropria(amb);
    const auto contar = [&] { return outro->escalar(QStringLiteral("SELECT count(*) FROM pagar")).toInt(); };

    adicionarLancamento(ctx, Lado::Pagar);
    QPointer<frmadicionar> d = ctx.achar<frmadicionar>();
    ASSERT_TRUE(d);
    achar<QComboBox>(*d, "txtdescricao")->setEditText(QStringLiteral("Aluguel"));
    achar<QComboBox>(*d, "cbotipo")->setEditText(QStringLiteral("Fulano"));
    achar<QLineEdit>(*d, "txtvalor")->setText(QStringLiteral("100"));
    achar<CampoData>(*d, "txtvencimento")->setData(QDate(2026, 12, 20));

    outro->Execute(QStringLiteral("BEGIN EXCLUSIVE"));
    achar<QPushButton>(*d, "cmdinserir")->click();
    processar();
    ASSERT_FALSE(amb.interacao.vistas().isEmpty());
    EXPECT_EQ(amb.interacao.vistas()[0].texto,
              QStringLiteral("Ocorreu o seguinte erro: O banco de dados está bloqueado por outro usuário ou programa."));
    EXPECT_FALSE(outro->emTransacao());
    EXPECT_EQ(contar(), 0);
    // The dialog keeps what was typed; the user repeats the command and it is stored once.
    ASSERT_TRUE(d);
    amb.interacao.limpar();
    achar<QPushButton>(*d, "cmdinserir")->click();
    processar();
    EXPECT_TRUE(amb.interacao.vistas().isEmpty()) << amb.interacao.textos().join(u'|').toStdString();
    EXPECT_EQ(contar(), 1);
}
