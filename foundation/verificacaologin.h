#pragma once
#include <QString>

namespace finvora {

struct Contexto;

/// The seven characters the login, lock and user windows refuse in names and passwords.
inline constexpr char16_t CaracteresRecusados[] = u"'*%=-#;";
bool contemCaracterRecusado(const QString &texto);

/// The stored form of a password: libsodium's crypto_pwhash_str text (algorithm, limits, random
/// salt and hash together). Empty when hashing failed.
QString gerarSenhaArmazenada(const QString &senha);
/// Whether `armazenada` is in the hashed form: it starts with "$argon2id$v=" (a typed password
/// can never hold "=", so no row from before hashing is taken for a hash).
bool senhaEmFormaSegura(const QString &armazenada);
/// Whether the typed password matches the stored one. A row written before the hashed form
/// holds the password as typed and matches ignoring letter case, as the database compares text.
bool conferirSenha(const QString &digitada, const QString &armazenada);

/// The outcome of a user name and password check.
enum class ResultadoLogin {
    SemUsuarios,  // table login holds no row: the program lets the user in to create one
    EmBranco,     // a box is empty
    Invalido,     // refused character, no such user, wrong password, or the table could not be read
    Aceito,
    SemBanco,     // the data file did not open: ConectarBD has told the user why
};

/// The one check of the login and lock windows; it reopens the shared connection first. A user whose
/// row still holds a password as typed is rewritten in the hashed form on acceptance.
ResultadoLogin verificarLogin(Contexto &ctx, const QString &usuario, const QString &senha);

} // namespace finvora
