#pragma once
#include <functional>

#include "platform/interacao.h"

namespace finvora::teste {

/// Passes every dialog on to another Interacao and, just before each message is shown, runs a
/// test's probe, so that a test can look at the windows while the message is up.
class InteracaoEspia final : public Interacao
{
public:
    InteracaoEspia(Interacao &base, std::function<void()> aoMostrar) : m_base(base), m_aoMostrar(std::move(aoMostrar)) {}

    Resposta mensagem(const QString &texto, const QString &titulo, Botoes botoes, Icone icone) override
    {
        if (m_aoMostrar)
            m_aoMostrar();
        return m_base.mensagem(texto, titulo, botoes, icone);
    }
    std::optional<QString> entrada(const QString &pergunta, const QString &titulo, const QString &padrao) override
    {
        return m_base.entrada(pergunta, titulo, padrao);
    }
    QString abrirArquivo(const QString &titulo, const QString &filtro, const QString &inicial) override
    {
        return m_base.abrirArquivo(titulo, filtro, inicial);
    }
    QString salvarArquivo(const QString &titulo, const QString &filtro, const QString &inicial) override
    {
        return m_base.salvarArquivo(titulo, filtro, inicial);
    }
    bool dialogoImpressao(QPrinter &impressora) override { return m_base.dialogoImpressao(impressora); }
    void visualizarImpressao(QPrinter &impressora, const std::function<void(QPrinter *)> &desenhar) override
    {
        m_base.visualizarImpressao(impressora, desenhar);
    }

private:
    Interacao &m_base;
    std::function<void()> m_aoMostrar;
};

} // namespace finvora::teste
