#pragma once

#include "FacadeSession.h"

namespace qor {

class DataSet;
class TZVParty;

// The facade session of the party's frame data; qor::Exception without a party or session.
FacadeSession PrescriptionSession(const TZVParty* party);
// The fields every new medication row and prescription row takes from the party: patient,
// journal type, unit, owner, data date, use time, private mark, and SignedBy when signed.
void FillNewRowCommon(DataSet& row, const TZVParty& party, bool sign);

} // namespace qor
