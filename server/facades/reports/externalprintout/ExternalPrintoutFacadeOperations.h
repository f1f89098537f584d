#pragma once

namespace qor {

class Dispatcher;

// The co-class "ExternalPrintout": the operations of ExternalPrintoutFacade.h with the same names
// and arguments after the ticket. Every operation needs a session, whose membership of its unit is
// checked at each call; the console's upkeep (GetExternalPrintout, GetExternalPrintouts,
// UpdateExternalPrintouts) an administrator (197).
void RegisterExternalPrintoutFacade(Dispatcher& dispatcher);

} // namespace qor
