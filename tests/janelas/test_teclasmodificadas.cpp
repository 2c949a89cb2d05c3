#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <functional>
#include <vector>

#include "agenda/frmordemserv.h"
#include "comparisons/frmcomparacao.h"
#include "comparisons/frmprojecao.h"
#include "parties/comandospartes.h"
#include "parties/frmcadparte.h"
#include "support/ambiente.h"
#include "support/bancoteste.h"

using namespace finvora;
using namespace Qt::StringLiterals;

// A key held with Alt or Ctrl never types its letter: not in the boxes that take only digits or
// money, and not in a dialog whose Alt shortcuts are switched off. Real key events, on boxes
// that already hold text.

namespace {

struct Caixa
{
    const char *nome;
    std::function<QLineEdit *(Contexto &)> abrir;
    QString texto;  // what the box holds before the keys
};

std::vector<Caixa> caixas()
{
    return {
        {"ValorDaProjecao",
         [](Contexto &c) {
             c.servicos.executar(u"projecaopagar"_s);
             return c.achar<frmprojecao>()->txtvalordesp;
         },
         u"0,00"_s},
        {"QuantidadeDoProduto", [](Contexto &c) { return c.mostrar<frmcadprodorc>()->txtquantidade; }, u"3"_s},
        {"NomeDoFornecedor",
         [](Contexto &c) {
             c.servicos.executar(u"frmcadforn/adicionar"_s);
             return c.achar<frmcadforn>()->txtnome;
         },
         u"Ana"_s},
    };
}

class TeclasModificadas : public ::testing::TestWithParam<size_t>
{
};

TEST_P(TeclasModificadas, AltOuCtrlComLetraNaoDigitaALetra)
{
    teste::Ambiente amb;
    const auto conexao = teste::bancoNovo(amb);
    registrarComparacoes(amb.ctx);
    registrarPartes(amb.ctx);
    const Caixa c = caixas()[GetParam()];
    QLineEdit *e = c.abrir(amb.ctx);
    ASSERT_NE(e, nullptr);
    e->window()->show();
    e->window()->activateWindow();
    e->setFocus();
    teste::processar();
    e->setText(c.texto);
    e->setCursorPosition(int(c.texto.size()));
    using Tecla = std::pair<Qt::Key, Qt::KeyboardModifiers>;
    for (const auto &[tecla, modificador] : {Tecla{Qt::Key_X, Qt::AltModifier}, Tecla{Qt::Key_A, Qt::AltModifier},
                                             Tecla{Qt::Key_Q, Qt::ControlModifier},
                                             Tecla{Qt::Key_A, Qt::AltModifier | Qt::ShiftModifier}}) {
        QTest::keyClick(e, tecla, modificador);
        teste::processar();
        ASSERT_TRUE(e->window()->isVisible()) << c.nome;
        EXPECT_EQ(e->text().toStdString(), c.texto.toStdString()) << c.nome << " key " << tecla;
    }
    // The box still takes what it should.
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClick(e, Qt::Key_5);
    EXPECT_EQ(e->text().toStdString(), QString(c.texto.chopped(1) + u"5"_s).toStdString()) << c.nome;
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Caixas, TeclasModificadas, ::testing::Range(size_t(0), caixas().size()),
                         [](const auto &i) { return std::string(caixas()[i.param].nome); });

} // namespace
