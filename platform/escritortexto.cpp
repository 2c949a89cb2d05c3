#include "platform/escritortexto.h"

#include "core/cp1252.h"
#include "core/textoexportado.h"

namespace finvora {

EscritorTexto::EscritorTexto(const QString &caminho) : m_arquivo(caminho) {}

bool EscritorTexto::abrir()
{
    if (!m_arquivo.abrir()) {
        m_erro = m_arquivo.erro();
        m_falhou = true;
        return false;
    }
    m_aberto = true;
    return true;
}

void EscritorTexto::acrescentar(const QString &texto)
{
    // CR LF ends lines and nothing else does: a stray line break or control character in what
    // a caller hands over never reaches the file as it is.
    if (primeiroForaDoCRLF(texto) < 0)
        m_pendente += texto;
    else
        m_pendente += linhasCRLF(texto);
}

void EscritorTexto::escrever(const QString &texto)
{
    acrescentar(texto);
    if (m_pendente.size() > (1 << 16))
        descarregar();
}

void EscritorTexto::linha(const QString &texto)
{
    acrescentar(texto);
    m_pendente += QLatin1StringView("\r\n");
    if (m_pendente.size() > (1 << 16))
        descarregar();
}

void EscritorTexto::descarregar()
{
    // Both buffers keep their memory from one block to the next (resize, never clear).
    if (m_falhou || m_pendente.isEmpty()) {
        m_pendente.resize(0);
        return;
    }
    paraCp1252(m_pendente, m_bytes);
    m_pendente.resize(0);
    const QByteArray &bytes = m_bytes;
    if (!m_arquivo.gravar(bytes)) {
        m_erro = m_arquivo.erro();
        m_falhou = true;
    }
}

bool EscritorTexto::concluir()
{
    if (!m_aberto && !m_falhou) {
        m_erro = QStringLiteral("o arquivo não foi aberto: ") + m_arquivo.destino();
        m_falhou = true;
    }
    descarregar();
    if (m_falhou)
        return false;
    if (!m_arquivo.concluir()) {
        m_erro = m_arquivo.erro();
        m_falhou = true;
        return false;
    }
    return true;
}

} // namespace finvora
