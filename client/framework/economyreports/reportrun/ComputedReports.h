#pragma once

#include <memory>

namespace qor {

class TEcReport;

// The reports computed in this process, kept by index for the views that show them. An index
// stays valid for the whole run of the program: a released report leaves an empty entry.
// Used from the user-interface thread only.

// The new report's index.
int RegisterComputedReport(std::unique_ptr<TEcReport> report);
// nullptr for a released report; Exception for an index never handed out.
TEcReport* GetComputedReport(int index);
// Frees the report; an index already released, or never handed out, is left alone.
void ReleaseComputedReport(int index);
// Frees every report held and forgets the indexes (at program end).
void ReleaseAllComputedReports();

} // namespace qor
