#pragma once
#include "platform/cronometro.h"

namespace finvora::teste {

/// The clock of every stopwatch while a test runs: it stands still unless the test moves it, or
/// moves by a fixed step at each reading, so that a pace by time is the same on any machine.
/// Gives the steady clock back when it goes.
class RelogioCronometros
{
public:
    explicit RelogioCronometros(qint64 passoPorLeitura = 0) : m_passo(passoPorLeitura)
    {
        Cronometro::definirRelogio([this] {
            const qint64 t = m_agora;
            m_agora += m_passo;
            return t;
        });
    }
    ~RelogioCronometros() { Cronometro::definirRelogio({}); }
    RelogioCronometros(const RelogioCronometros &) = delete;
    RelogioCronometros &operator=(const RelogioCronometros &) = delete;

    void avancar(qint64 ms) { m_agora += ms; }

private:
    qint64 m_agora = 1000;
    qint64 m_passo;
};

} // namespace finvora::teste
