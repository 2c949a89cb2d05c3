#pragma once

namespace finvora {

struct Contexto;

/// Registers the period movement commands with the main window's services: "retdiapagar" …
/// "retanoreceber".
void registrarMovimento(Contexto &ctx);

} // namespace finvora
