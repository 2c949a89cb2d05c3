#pragma once
#include <QStringList>

#include "platform/impressora.h"

namespace finvora::teste {

/// The printed texts that do not print whole: each text of a recorded printout measured in the
/// font it is printed in against the room it is drawn in (a trailing rule of dashes may run to
/// the page's edge), and texts of one line that run into the next. One entry per fault, naming
/// the text and its page; empty when every text prints whole.
QStringList textosCortados(const DocumentoImpresso &doc);

} // namespace finvora::teste
