/*
 * Keeps the mail password in the keyring while still honouring a plain value in the settings,
 * which is read whenever the keyring yields none and deleted by a successful save.
 */
#include "mail/senhaemail.h"

#include "foundation/contexto.h"
#include "mail/opcoesemail.h"

namespace finvora {

namespace {
// Passed as the default, so a stored but empty password still counts as present.
const QString Ausente = QStringLiteral("\x01");
QString senhaAntiga(Contexto &ctx)
{
    return ctx.config.ler(QString::fromUtf16(opcoes::EmailSenha.secao), QString::fromUtf16(opcoes::EmailSenha.chave),
                          Ausente);
}
} // namespace

SenhaEmail lerSenhaEmail(Contexto &ctx)
{
    const Chaveiro::Leitura l = ctx.chaveiro->ler(QString::fromUtf16(EntradaSenhaEmail));
    if (l.estado == Chaveiro::Estado::Ok)
        return {l.segredo, true};
    const QString antiga = senhaAntiga(ctx);
    if (antiga != Ausente)
        return {antiga, true};
    return {QString(), l.estado == Chaveiro::Estado::SemEntrada};
}

bool gravarSenhaEmail(Contexto &ctx, const QString &senha)
{
    if (ctx.chaveiro->gravar(QString::fromUtf16(EntradaSenhaEmail), senha) != Chaveiro::Estado::Ok)
        return false;
    // Only after the keyring took the password, so a failed save leaves the plain value readable.
    if (senhaAntiga(ctx) != Ausente)
        ctx.config.remover(QString::fromUtf16(opcoes::EmailSenha.secao), QString::fromUtf16(opcoes::EmailSenha.chave));
    return true;
}

} // namespace finvora
