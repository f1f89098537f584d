#pragma once

#include "BusFlags.h"
#include "ModuleFrameMakers.h"
#include "ModuleFrameTable.h"

namespace qor {

class TZVLabData;

// The frames of the lab module, made through LabFrameMakers.
enum class TLabFrame {
    Settings,        // mcSettings
    OrderOverView,   // mcOverView in a casebook
    ResultOverView,  // mcOverView with the parameter "Results" in a casebook
    OrderEdit,       // mcNew and mcEdit without "Results" in a casebook
    ResultEdit,      // mcNew and mcEdit with "Results": the full result editor
    QuickResultEdit, // mcNew and mcEdit with "Results": the quick result editor
    View,            // mcView in a casebook
    OrderWatch,      // mcCustom1 in the user's container
    ResultWatch,     // mcCustom2 in the user's container
};

// LabFrameMakers::SetClass<TfrmLabView>(TLabFrame::View) installs a frame at start.
using LabFrameMakers = TModuleFrameMakers<TZVLabData, TLabFrame>;

// The mini panels of a casebook ("1" recent events, "2" results) are made by one maker, the
// user container's lab tracking panel by another.
enum class TLabMini {
    Casebook,
    Tracking,
};
void SetLabMiniMaker(TLabMini mini, TModuleFrameTable::TMiniFactory make);

// What the unit's lab tracking frames hear: every data-row message of journal modules, also
// while their party is not the active one.
inline constexpr TBusFlags kLabTrackingBusFlags = kBusAcceptOtherSigned | kBusAcceptOtherChanged | kBusAcceptOtherAdded |
                                                  kBusAcceptOtherDeleted | kBusDeliverWhilePartyInactive |
                                                  kBusIgnoreNonJournalSenders;
const TModuleFrameTable::TMiniFactory& LabMiniMaker(TLabMini mini);

} // namespace qor
