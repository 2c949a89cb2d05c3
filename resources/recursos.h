#pragma once

namespace finvora {
/// Registers the program's built-in pictures.
void iniciarRecursos();
} // namespace finvora
