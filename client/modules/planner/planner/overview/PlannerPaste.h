#pragma once

#include "ModuleDataExchange.h"
#include "SPPlanItem.h"

#include <QString>

#include <functional>
#include <optional>

namespace qor {

class TSPPlannerResource;

// The cell an appointment document is pasted or dropped on.
struct TPlannerPasteCell {
    const TSPPlannerResource* Column = nullptr; // none: no resource column under the cell
    TDateTime Start = 0;
    // One step of the view's time scale: the length of a detail without times.
    int StepMinutes = 15;
    bool NotifyByDefault = false;
    // The column unit's name; none for a unit the session does not know.
    std::optional<QString> UnitName;
    // The column's template slot covering a time; none outside the templates.
    std::function<const TSPPlanItem*(TDateTime)> TemplateAt;
};

// Points an appointment document at the cell: its unit, its participant (a copied appointment of
// several participants only onto one of them) and its times from the cell's start, for a document
// of another module snapped to the step of the template slot there. False with message when it
// cannot go there; the document has then been changed as far as the rules reached.
bool PrepareExchangeForCell(ModuleDataExchange::TXMLQorModuleDataExchange& document, const TPlannerPasteCell& cell,
                            QString& message);

// A pasted copy becomes new appointments: no identifiers, and a new link identifier for a detail
// of two or more participants.
void RenewCopiedIDs(ModuleDataExchange::TXMLQorModuleDataExchange& document);

// After pasting a cut appointment the clipboard's document becomes a copy, so that a second
// paste does not move the appointment again. False when the document was no cut.
bool TurnCutIntoCopy(ModuleDataExchange::TXMLQorModuleDataExchange& document);

} // namespace qor
