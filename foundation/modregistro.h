#pragma once
#include <QString>
#include <QtGlobal>

namespace finvora {

struct Contexto;

/// The key under which the program registers itself to start with the session, and the value name.
inline constexpr char16_t ChaveIniciar[] = u"HKEY_LOCAL_MACHINE\\SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\RUN";
inline constexpr char16_t ValorIniciar[] = u"Gestra";

/// Handle of a root key name ("HKEY_LOCAL_MACHINE" -> 0x80000002); 0 for any other text.
quint32 ChaveRaiz(const QString &nome);
/// Checks and splits a key path: on return `caminho` holds the subkey and `raiz` the root
/// (0 when unrecognised). A malformed path shows "Incorrect Format:" and gives root 0.
void SepararChave(Contexto &ctx, QString &caminho, quint32 &raiz);
/// Writes one string value. True only when it was written, so that no caller shows an option
/// as on when the write failed.
bool GravarRegistro(Contexto &ctx, QString &caminho, const QString &nome, const QString &dados);
/// Switches starting with the session on or off (the program's full path, or "").
bool GravarIniciar(Contexto &ctx, bool ligar);

} // namespace finvora
