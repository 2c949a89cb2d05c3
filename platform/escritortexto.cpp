#include "platform/escritortexto.h"

#include "core/cp1252.h"

namespace finvora {

EscritorTexto::EscritorTexto(const QString &caminho) : m_arquivo(caminho) {}

bool EscritorTexto::abrir()
{
    if (!m_arquivo.open(QIODevice::WriteOnly)) {
        m_erro = m_arquivo.errorString();
        m_falhou = true;
        return false;
    }
    return true;
}

void EscritorTexto::escrever(const QString &texto)
{
    m_pendente += texto;
    if (m_pendente.size() > (1 << 16))
        descarregar();
}

void EscritorTexto::linha(const QString &texto)
{
    escrever(texto + QStringLiteral("\r\n"));
}

void EscritorTexto::descarregar()
{
    if (m_falhou || m_pendente.isEmpty()) {
        m_pendente.clear();
        return;
    }
    const QByteArray bytes = paraCp1252(m_pendente);
    m_pendente.clear();
    if (m_arquivo.write(bytes) != bytes.size()) {
        m_erro = m_arquivo.errorString();
        m_falhou = true;
        m_arquivo.cancelWriting();
    }
}

bool EscritorTexto::concluir()
{
    if (!m_arquivo.isOpen() && !m_falhou) {
        m_erro = QStringLiteral("O arquivo não foi aberto.");
        m_falhou = true;
    }
    descarregar();
    if (m_falhou)
        return false;
    if (!m_arquivo.commit()) {
        m_erro = m_arquivo.errorString();
        m_falhou = true;
        return false;
    }
    return true;
}

} // namespace finvora
