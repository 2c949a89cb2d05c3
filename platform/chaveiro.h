#pragma once
#include <QString>

namespace finvora {

/// The system keyring: where the program keeps a secret of the user (the mail password) so
/// that only the same user account reads it back. Tests script it.
class Chaveiro
{
public:
    /// The service name under which the program's entries are kept.
    static inline const QString Servico = QStringLiteral("Finvora");

    enum class Estado {
        Ok,            ///< the entry was read or written
        SemEntrada,    ///< the keyring answered, but holds no such entry
        Indisponivel,  ///< no keyring service could be reached (or it refused)
    };
    struct Leitura
    {
        Estado estado = Estado::Indisponivel;
        QString segredo;
    };

    virtual ~Chaveiro() = default;
    virtual Leitura ler(const QString &entrada) = 0;
    /// Stores the secret; Ok only when the keyring holds it now.
    virtual Estado gravar(const QString &entrada, const QString &segredo) = 0;
};

/// A keyring that is never available: what a program without one gets. Nothing is ever kept.
class ChaveiroAusente final : public Chaveiro
{
public:
    Leitura ler(const QString &) override { return {}; }
    Estado gravar(const QString &, const QString &) override { return Estado::Indisponivel; }
};

/// The system's keyring through qtkeychain (Secret Service, KWallet, the Windows credential
/// store, the macOS keychain). It never falls back to a file in clear.
class ChaveiroSistema final : public Chaveiro
{
public:
    Leitura ler(const QString &entrada) override;
    Estado gravar(const QString &entrada, const QString &segredo) override;
};

} // namespace finvora
