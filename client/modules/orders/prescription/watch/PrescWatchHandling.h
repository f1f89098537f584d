#pragma once

#include "FacadeSession.h"

#include <QList>

namespace qor {

class IBusPoster;

// A waiting prescription or aid form of the watch list.
struct TWatchEntry {
    int dataRowId = 0;
    int version = 0;
    // 1 a prescription, 28 an aid form.
    int moduleId = 0;
    bool neverSigned = false;
};

// "Ready / Sign": each distinct row of the entries once leaves the watch list (as a prescription
// or aid form by its module), data row deleted is posted for it, and a row never signed is signed
// in its version and posted as signed. Rows of another module are left alone. The first facade
// failure stops and passes on; the rows before it stay handled. Posted with the watch module as
// sender.
void MarkCalledIn(const FacadeSession& session, const QList<TWatchEntry>& entries, IBusPoster& bus);

} // namespace qor
