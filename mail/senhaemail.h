#pragma once
#include <QString>

namespace finvora {

struct Contexto;

/// The keyring entry of the mail password.
inline constexpr char16_t EntradaSenhaEmail[] = u"email-senha";

/// The mail password as the senders and the login window read it.
struct SenhaEmail
{
    QString senha;
    /// False when no keyring service answered and no older plain value was found.
    bool disponivel = true;
};

/// The keyring's entry; without one, a plain value that an older settings file still holds;
/// without either, an empty password.
SenhaEmail lerSenhaEmail(Contexto &ctx);

/// Puts the password in the keyring and then drops any plain value from the settings. False,
/// with nothing stored, when no keyring service is available.
bool gravarSenhaEmail(Contexto &ctx, const QString &senha);

} // namespace finvora
