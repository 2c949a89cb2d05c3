#pragma once
#include "foundation/opcoes.h"

namespace finvora::opcoes {

// The mail window's stored choices. Keys without "2" belong to the report panel, with "2" to
// the statistics panel; name, address and server are shared.
inline constexpr Opcao EmailPagar{SecaoConfiguracoes, u"email-pagar", u"1"};
inline constexpr Opcao EmailReceber{SecaoConfiguracoes, u"email-receber", u"1"};
inline constexpr Opcao EmailBancario{SecaoConfiguracoes, u"email-bancario", u"1"};
inline constexpr Opcao EmailEntreDatas{SecaoConfiguracoes, u"email-entredatas", u"0"};
inline constexpr Opcao EmailTipoRet{SecaoConfiguracoes, u"email-tiporet", u"Todos"};
inline constexpr Opcao EmailPagar2{SecaoConfiguracoes, u"email-pagar2", u"1"};
inline constexpr Opcao EmailReceber2{SecaoConfiguracoes, u"email-receber2", u"1"};
inline constexpr Opcao EmailBancario2{SecaoConfiguracoes, u"email-bancario2", u"1"};
inline constexpr Opcao EmailEntreDatas2{SecaoConfiguracoes, u"email-entredatas2", u"0"};
inline constexpr Opcao EmailNome{SecaoConfiguracoes, u"email-nome", u""};
inline constexpr Opcao EmailEmail{SecaoConfiguracoes, u"email-email", u"voce@exemplo.com.br"};
inline constexpr Opcao EmailServidor{SecaoConfiguracoes, u"email-servidor", u"smtp.exemplo.com.br"};
inline constexpr Opcao EmailLogin{SecaoConfiguracoes, u"email-login", u""};
/// Only older settings files hold it, in clear; the password now lives in the keyring.
inline constexpr Opcao EmailSenha{SecaoConfiguracoes, u"email-senha", u""};

} // namespace finvora::opcoes
