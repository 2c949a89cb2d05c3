#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/lado.h"
#include "foundation/contexto.h"
#include "movement/comandosmovimento.h"
#include "../reports/mundorelatorios.h"

namespace finvora::teste {

/// The movement commands registered on the reports' world, run for one side (the test's
/// parameter), with the progress windows they open counted.
class MundoMovimento : public ::testing::TestWithParam<Lado>
{
protected:
    void SetUp() override
    {
        registrarMovimento(ctx);
        QObject::connect(&ctx.janelas, &Janelas::criada, [this](QWidget *, const QByteArray &nome) {
            if (nome.endsWith("frmcarregando"))
                ++progressos;
        });
    }
    Lado lado() const { return GetParam(); }
    bool pagar() const { return lado() == Lado::Pagar; }

    MundoRelatorios m;
    Contexto &ctx = m.amb.ctx;
    InteracaoRoteirizada &msg = m.amb.interacao;
    int progressos = 0;
};

/// The name of an instance of the side's tests: "Pagar" or "Receber".
inline std::string nomeLado(const ::testing::TestParamInfo<Lado> &i)
{
    return i.param == Lado::Pagar ? "Pagar" : "Receber";
}

} // namespace finvora::teste
