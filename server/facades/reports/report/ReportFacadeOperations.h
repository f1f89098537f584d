#pragma once

#include <QtGlobal>

namespace qor {

// The printout log's texts, as its columns take them.
inline constexpr qsizetype kMaxReportItemLength = 60;
inline constexpr qsizetype kMaxReportNameLength = 100;

class Dispatcher;

// The co-class "Report" (ReportFacade.h). Reads need a session; SaveReportDefinitions, SaveDocForms and
// SaveTemplate need a system administrator (FacadeError 197); LogPrintout needs membership of
// the unit it names (244).
void RegisterReportFacade(Dispatcher& dispatcher);

} // namespace qor
