#pragma once

#include "FacadeSession.h"

#include <QList>
#include <QString>

namespace qor {

class DataSet;

// The laboratory entry behind one item of an editor's laboratory list.
struct TLabAndCatalog {
    int catId = 0;
    int addressId = 0;
    bool sendEnabled = false;
};

struct TLabEntry {
    TLabAndCatalog entry;
    QString caption;
};

// The entries of the laboratories (GetLabs rows; only that AddressId unless it is -1): one per
// catalogue, "Name - Catalogue"; a laboratory without catalogue gets its Name alone with the
// external catalogue id when it has an EID whose catalogue is kept outside, and no entry
// otherwise.
QList<TLabEntry> LabEntriesOf(const FacadeSession& session, DataSet& labs, int addressId);

} // namespace qor
