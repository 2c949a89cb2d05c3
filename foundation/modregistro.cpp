/*
 * Turns the start-with-session option into a write of a registry-style key, which is stored as an
 * autostart entry. The path is split into root and subkey first, and a write goes ahead only for
 * the one accepted subkey. Root 0 is the failure mark that stops it.
 */
#include "foundation/modregistro.h"

#include "foundation/contexto.h"
#include "platform/autostart.h"
#include "platform/pastas.h"

namespace finvora {

quint32 ChaveRaiz(const QString &nome)
{
    static const struct { const char16_t *nome; quint32 valor; } raizes[] = {
        {u"HKEY_CLASSES_ROOT", 0x80000000u}, {u"HKEY_CURRENT_USER", 0x80000001u},
        {u"HKEY_LOCAL_MACHINE", 0x80000002u}, {u"HKEY_USERS", 0x80000003u},
        {u"HKEY_PERFORMANCE_DATA", 0x80000004u}, {u"HKEY_CURRENT_CONFIG", 0x80000005u},
        {u"HKEY_DYN_DATA", 0x80000006u},
    };
    // The comparison is exact, so a root name in lower case gives 0.
    for (const auto &r : raizes)
        if (nome == QString::fromUtf16(r.nome))
            return r.valor;
    return 0;
}

void SepararChave(Contexto &ctx, QString &caminho, quint32 &raiz)
{
    const qsizetype barra = caminho.indexOf(QLatin1Char('\\'));
    // A trailing backslash counts as malformed, and the path is then left unchanged.
    if (!caminho.startsWith(QStringLiteral("HKEY_")) || caminho.endsWith(QLatin1Char('\\'))) {
        ctx.interacao.mensagem(QStringLiteral("Incorrect Format:\n\n") + caminho, Configuracoes::AplicacaoPadrao);
        raiz = 0;
        return;
    }
    // "HKEY_CURRENT_USER\A\B" gives root 0x80000001 and subkey "A\B"; a root name alone gives an
    // empty subkey. An unknown "HKEY_" name gives root 0 without a message.
    if (barra >= 0) {
        raiz = ChaveRaiz(caminho.left(barra));
        caminho = caminho.mid(barra + 1);
    } else {
        raiz = ChaveRaiz(caminho);
        caminho.clear();
    }
}

bool GravarRegistro(Contexto &ctx, QString &caminho, const QString &nome, const QString &dados)
{
    quint32 raiz = 0;
    SepararChave(ctx, caminho, raiz);
    if (raiz == 0)
        return false;
    // The only key the program writes is the session start key. On this platform it lives as
    // an autostart entry; any other key cannot be opened, as under a user without that right.
    const bool raizAceita = raiz == 0x80000002u || raiz == 0x80000001u;
    const QString run = QStringLiteral("SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\RUN");
    if (!raizAceita || caminho.compare(run, Qt::CaseInsensitive) != 0 || nome.isEmpty())
        return false;
    return Autostart::gravar(nome, dados);
}

bool GravarIniciar(Contexto &ctx, bool ligar)
{
    // A local copy is needed because splitting the path overwrites it.
    QString chave = QString::fromUtf16(ChaveIniciar);
    return GravarRegistro(ctx, chave, QString::fromUtf16(ValorIniciar), ligar ? Pastas::executavel() : QString());
}

} // namespace finvora
