#include <gtest/gtest.h>

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include "platform/janelas.h"
#include "platform/pausa.h"
#include "support/ambiente.h"

namespace finvora {
namespace {

// A window of the registry.
using JanelaPausa = QDialog;

struct PausaTeste : ::testing::Test
{
    Janelas janelas;
    QPointer<JanelaPausa> janela = janelas.mostrar<JanelaPausa>([] { return new JanelaPausa; });
    void TearDown() override
    {
        Pausa::definirGancho({});
        janelas.descarregarTodas();
        teste::processar();
    }
};

TEST_F(PausaTeste, FechamentoDuranteOTrabalhoEsperaOFim)
{
    // Closed by the system and unloaded through the registry while the work yields: the window
    // is still there when the yield returns, and goes once the work has ended.
    for (int modo = 0; modo < 2; ++modo) {
        SCOPED_TRACE(modo);
        if (!janela)
            janela = janelas.mostrar<JanelaPausa>([] { return new JanelaPausa; });
        bool pedido = false;
        Pausa::definirGancho([&] {
            if (modo == 0)
                janela->close();
            else
                EXPECT_TRUE(janelas.descarregar(janela));
            pedido = Pausa::fechamentoPedido(janela);
        });
        Pausa::ceder();
        Pausa::definirGancho({});
        EXPECT_TRUE(pedido);
        ASSERT_FALSE(janela.isNull());
        EXPECT_TRUE(janela->isVisible());
        EXPECT_EQ(janelas.achar<JanelaPausa>(), janela.data());
        teste::processar();
        teste::processar();
        EXPECT_TRUE(janela.isNull());
        EXPECT_EQ(janelas.achar<JanelaPausa>(), nullptr);
    }
}

TEST_F(PausaTeste, LacoAninhadoGuardaOFechamentoAteVoltar)
{
    // A close asked during a yield is not carried out inside a message box opened afterwards by
    // the same work (the work still runs below it), only once that box has returned.
    Pausa::definirGancho([&] { janela->close(); });
    Pausa::ceder();
    Pausa::definirGancho({});
    {
        const Pausa::LacoAninhado caixa;
        teste::processar();
        EXPECT_FALSE(janela.isNull());
        // Inside the box the user works as usual: a close there is carried out at once.
        QWidget outra;
        outra.show();
        EXPECT_TRUE(outra.close());
    }
    teste::processar();
    teste::processar();
    EXPECT_TRUE(janela.isNull());
}

TEST_F(PausaTeste, ForaDoTrabalhoFechaNaHora)
{
    EXPECT_FALSE(Pausa::emCurso());
    EXPECT_TRUE(janelas.descarregar(janela));
    EXPECT_EQ(janelas.achar<JanelaPausa>(), nullptr);
    EXPECT_FALSE(janela->isVisible());
}

} // namespace
} // namespace finvora
