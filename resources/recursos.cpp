#include "resources/recursos.h"

namespace finvora {
void iniciarRecursos() {}
} // namespace finvora
