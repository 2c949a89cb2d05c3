#pragma once
#include <QString>
#include <map>

#include "platform/chaveiro.h"

namespace finvora::teste {

/// A keyring held in memory, scripted by the test: its entries, and whether a service answers.
class ChaveiroMemoria final : public Chaveiro
{
public:
    Leitura ler(const QString &entrada) override
    {
        ++leituras;
        if (!disponivel)
            return {};
        const auto it = entradas.find(entrada);
        if (it == entradas.end())
            return {Estado::SemEntrada, {}};
        return {Estado::Ok, it->second};
    }
    Estado gravar(const QString &entrada, const QString &segredo) override
    {
        if (!disponivel)
            return Estado::Indisponivel;
        entradas[entrada] = segredo;
        return Estado::Ok;
    }

    bool disponivel = true;
    std::map<QString, QString> entradas;
    int leituras = 0;
};

} // namespace finvora::teste
