/*
 * Gets the main window from the context, runs its load step and optionally shows it, so both
 * helpers share one path.
 */
#include "principalteste.h"

#include <QTest>
#include <gtest/gtest.h>

#include "mainwindow/frmprincipal.h"
#include "support/ambiente.h"

namespace finvora::teste {

frmprincipal *carregarPrincipal(Contexto &ctx)
{
    frmprincipal *p = ctx.janela<frmprincipal>();
    p->Form_Load();
    return p;
}

frmprincipal *mostrarPrincipal(Contexto &ctx, bool ativa)
{
    frmprincipal *p = carregarPrincipal(ctx);
    Janelas::exibir(p);
    // A timeout here marks the test failed but still returns the window.
    EXPECT_TRUE(ativa ? QTest::qWaitForWindowActive(p) : QTest::qWaitForWindowExposed(p));
    processar();
    return p;
}

} // namespace finvora::teste
