/*
 * Gives every stopwatch its milliseconds: from the clock handed to `definirRelogio` while one is
 * set, else from one steady timer shared by all, started at the first reading that needs it.
 */
#include "platform/cronometro.h"

#include <QElapsedTimer>

namespace finvora {

namespace {
std::function<qint64()> &relogioDefinido()
{
    static std::function<qint64()> r;
    return r;
}
} // namespace

void Cronometro::definirRelogio(std::function<qint64()> relogio)
{
    relogioDefinido() = std::move(relogio);
}

qint64 Cronometro::agora()
{
    if (const auto &r = relogioDefinido())
        return r();
    static const QElapsedTimer inicio = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return inicio.elapsed();
}

} // namespace finvora
