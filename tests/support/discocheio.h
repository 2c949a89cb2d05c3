#pragma once
#include <csignal>
#include <sys/resource.h>

namespace finvora::teste {

/// While it lives, no file of this process may grow past `bytes`: a write beyond that fails
/// with EFBIG instead of killing the process, as a full disk would make it fail midway.
class DiscoCheio
{
public:
    explicit DiscoCheio(rlim_t bytes)
    {
        m_sinal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_antes);
        rlimit novo = m_antes;
        novo.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &novo);
    }
    ~DiscoCheio()
    {
        setrlimit(RLIMIT_FSIZE, &m_antes);
        std::signal(SIGXFSZ, m_sinal);
    }
    DiscoCheio(const DiscoCheio &) = delete;
    DiscoCheio &operator=(const DiscoCheio &) = delete;

private:
    rlimit m_antes{};
    void (*m_sinal)(int) = nullptr;
};

} // namespace finvora::teste
