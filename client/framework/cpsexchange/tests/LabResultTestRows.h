#pragma once

#include "LabResultStore.h"

namespace qor::test {

// The six empty recordsets of a new lab result in the layouts of the lab facade: the result row,
// the specimen groups, the analyses, the sender's address, the medications and the copy-to
// receivers.
TLabResultRecordsets NewLabResultRows();

} // namespace qor::test
