#include "foundation/verificacaologin.h"

#include <sodium.h>

#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "platform/bd.h"

namespace finvora {

namespace {

bool iniciarSodium()
{
    static const bool ok = sodium_init() >= 0;
    return ok;
}

} // namespace

bool contemCaracterRecusado(const QString &texto)
{
    for (const char16_t c : std::u16string_view(CaracteresRecusados))
        if (texto.contains(QChar(c)))
            return true;
    return false;
}

QString gerarSenhaArmazenada(const QString &senha)
{
    if (!iniciarSodium())
        return {};
    QByteArray u = senha.toUtf8();
    char saida[crypto_pwhash_STRBYTES];
    const int rc = crypto_pwhash_str(saida, u.constData(), quint64(u.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                     crypto_pwhash_MEMLIMIT_INTERACTIVE);
    sodium_memzero(u.data(), size_t(u.size()));
    if (rc != 0)
        return {};
    return QString::fromLatin1(saida);
}

bool senhaEmFormaSegura(const QString &armazenada)
{
    // The whole prefix of libsodium's form: a typed password may well begin with "$argon2".
    return armazenada.startsWith(QStringLiteral("$argon2id$v="));
}

bool conferirSenha(const QString &digitada, const QString &armazenada)
{
    if (senhaEmFormaSegura(armazenada)) {
        if (!iniciarSodium())
            return false;
        const QByteArray hash = armazenada.toLatin1();
        QByteArray u = digitada.toUtf8();
        const bool ok = crypto_pwhash_str_verify(hash.constData(), u.constData(), quint64(u.size())) == 0;
        sodium_memzero(u.data(), size_t(u.size()));
        return ok;
    }
    // Rows from before the hashed form.
    return !armazenada.isEmpty() && compararTexto(digitada, armazenada) == 0;
}

ResultadoLogin verificarLogin(Contexto &ctx, const QString &usuario, const QString &senha)
{
    // Never the connection as the last work left it: that work may have closed it, or the
    // program may have fallen back to the local file since the window was loaded.
    // When it did not open, the user has been told why; a refused login would only mislead.
    if (!ConectarBD(ctx))
        return ResultadoLogin::SemBanco;
    const std::shared_ptr<Conexao> conexao = ctx.estado->conexao;
    try {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT codigo FROM login"), conexao);
        if (rs.bof() && rs.eof())
            return ResultadoLogin::SemUsuarios;
    } catch (const ErroBD &) {
        return ResultadoLogin::Invalido;
    }
    if (usuario.isEmpty() || senha.isEmpty())
        return ResultadoLogin::EmBranco;
    if (contemCaracterRecusado(usuario) || contemCaracterRecusado(senha))
        return ResultadoLogin::Invalido;
    try {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT codigo, nome, senha FROM login WHERE nome = ?"), conexao, {usuario});
        if (rs.eof())
            return ResultadoLogin::Invalido;
        const QString armazenada = rs.texto(QStringLiteral("senha"));
        if (!conferirSenha(senha, armazenada))
            return ResultadoLogin::Invalido;
        if (!senhaEmFormaSegura(armazenada)) {
            const QString nova = gerarSenhaArmazenada(senha);
            if (!nova.isEmpty()) {
                try {
                    conexao->Execute(QStringLiteral("UPDATE login SET senha = ? WHERE codigo = ?"),
                                     {nova, rs.campo(QStringLiteral("codigo"))});
                } catch (const ErroBD &) {
                    // The old form still verifies; the next login tries again.
                }
            }
        }
        return ResultadoLogin::Aceito;
    } catch (const ErroBD &) {
        return ResultadoLogin::Invalido;
    }
}

} // namespace finvora
