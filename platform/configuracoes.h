#pragma once
#include <QString>
#include <QStringList>
#include <map>
#include <memory>

class QSettings;

namespace finvora {

/// The per-user settings store: text values under application, section and key.
class Configuracoes
{
public:
    static inline const QString AplicacaoPadrao = QStringLiteral("Finvora");

    virtual ~Configuracoes() = default;
    /// The stored value, or `padrao` when the key was never written; a stored "" stays "".
    QString ler(const QString &secao, const QString &chave, const QString &padrao,
                const QString &aplicacao = AplicacaoPadrao)
    {
        return lerValor(aplicacao, secao, chave, padrao);
    }
    /// Stores the value at once; false when the store could not be written.
    bool gravar(const QString &secao, const QString &chave, const QString &valor,
                const QString &aplicacao = AplicacaoPadrao)
    {
        return gravarValor(aplicacao, secao, chave, valor);
    }
    /// Removes the key, so that its next read gives the default; false when it could not be.
    bool remover(const QString &secao, const QString &chave, const QString &aplicacao = AplicacaoPadrao)
    {
        return removerValor(aplicacao, secao, chave);
    }

    /// The files the store keeps, so that nothing the user saves replaces them; none by default.
    virtual QStringList arquivos() { return {}; }

protected:
    virtual QString lerValor(const QString &aplicacao, const QString &secao, const QString &chave,
                             const QString &padrao) = 0;
    virtual bool gravarValor(const QString &aplicacao, const QString &secao, const QString &chave,
                             const QString &valor) = 0;
    virtual bool removerValor(const QString &aplicacao, const QString &secao, const QString &chave) { return false; }
};

/// The store over QSettings, one INI file per application name. With no folder it is the
/// user's own configuration folder; tests give a folder of their own.
class ConfiguracoesQSettings final : public Configuracoes
{
public:
    explicit ConfiguracoesQSettings(QString pasta = {});
    ~ConfiguracoesQSettings() override;
    QString arquivo(const QString &aplicacao = AplicacaoPadrao);
    /// The program's own file and every other one read or written in this run.
    QStringList arquivos() override;

protected:
    QString lerValor(const QString &aplicacao, const QString &secao, const QString &chave,
                     const QString &padrao) override;
    bool gravarValor(const QString &aplicacao, const QString &secao, const QString &chave,
                     const QString &valor) override;
    bool removerValor(const QString &aplicacao, const QString &secao, const QString &chave) override;

private:
    QSettings &settings(const QString &aplicacao);
    QString m_pasta;
    std::map<QString, std::unique_ptr<QSettings>> m_abertos;
};

} // namespace finvora
