#pragma once
#include <QString>

namespace finvora {

/// The statements that create every table of the data file, with the rows it brings.
QString esquemaSql();

} // namespace finvora
