#pragma once

#include <QByteArray>
#include <QCborValue>

namespace qor {

// Reads one facade message into a value tree, strictly and within the size and nesting caps
// of FacadeWire.h: only facade values, no trailing bytes. Throws FacadeProtocolError.
QCborValue ReadFacadeCbor(const QByteArray& message);

} // namespace qor
