#pragma once

#include "FacadeSession.h"

#include <memory>

namespace qor {

class DataSet;

// The printout "LabResult_List1": the master "LabResult", one record per record of the results
// (the journal-row fields and the result's sample group, AnaKey its running number from 0), and
// the detail "AnaItems", the analyses of each record's group under its AnaKey.
struct TLabResultList {
    std::unique_ptr<DataSet> results;
    std::unique_ptr<DataSet> analyses;
};

// The results as GetResults gives them, in their current order; the analyses are read once per
// result. Facade errors pass; the journal-row fields need the session's frame data.
TLabResultList BuildLabResultList(const FacadeSession& session, DataSet& results);

// Prints the list through the report manager with the user's choice of printout.
void PrintLabResultList(const class TZVParty* party, TLabResultList& list);

} // namespace qor
