#pragma once

namespace qor {

class Dispatcher;

// The co-class "ReportPlugin": the operations of ReportPluginFacade.h with the same names and
// arguments after the ticket. Every operation needs a session, whose membership of its unit is
// checked at each call; RunPluginQuery runs only a query the plug-in has catalogued (FacadeError
// 591; 590 for its parameters); adding and removing test patients needs an admin level (197;
// 592 for a patient that does not exist).
void RegisterReportPluginFacade(Dispatcher& dispatcher);

} // namespace qor
