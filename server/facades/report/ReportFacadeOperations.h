#pragma once

namespace qor {

class Dispatcher;

// The co-class "Report": the operations of IReport (ReportFacadeProxy.h) with the same names and
// arguments after the ticket. Reads need a session; SaveReportDefinitions, SaveDocForms and
// SaveTemplate need a system administrator (FacadeError 197); LogPrintout needs membership of
// the unit it names (244).
void RegisterReportFacade(Dispatcher& dispatcher);

} // namespace qor
