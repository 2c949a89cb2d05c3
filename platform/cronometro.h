#pragma once
#include <QtGlobal>
#include <functional>
#include <limits>

namespace finvora {

/// A stopwatch on the steady clock, for what paces itself by time (a progress bar that moves at
/// most every 50 ms). It reads the same as QElapsedTimer; tests set the clock it reads, so that
/// what they check never depends on the machine's speed.
class Cronometro
{
public:
    void start() { m_inicio = agora(); }
    void invalidate() { m_inicio = Invalido; }
    bool isValid() const { return m_inicio != Invalido; }
    /// Milliseconds since start().
    qint64 elapsed() const { return agora() - m_inicio; }

    /// The clock every stopwatch reads from now on, in milliseconds; none: the steady clock.
    static void definirRelogio(std::function<qint64()> relogio);

private:
    static qint64 agora();
    static constexpr qint64 Invalido = std::numeric_limits<qint64>::min();
    qint64 m_inicio = Invalido;
};

} // namespace finvora
