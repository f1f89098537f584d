#pragma once

#include "ModuleDataExchange.h"

#include <QString>

namespace qor {

class IWaitingListHost;
class TZVParty;

// What the waiting list and the entry view do alike with one entry.
namespace WaitingEntryActions {

// Module number of the waiting list in exchange documents.
inline constexpr int kWaitingListModule = 128;

// The party's exchange document for the entry (source and request module the waiting list,
// RequestIdent the entry id) with the appointment the entry asks for.
ModuleDataExchange::TXMLQorModuleDataExchange EntryDocument(const TZVParty* party, IWaitingListHost& host,
                                                            const QString& entryId);
// The planner command that opens the appointment editor for a booking from the document.
QString BookingCommand(const ModuleDataExchange::TXMLQorModuleDataExchange& document);
// Prints the call letter for each patient of the entry; only when every one printed, today
// becomes the entry's call day and it is saved. Whether it was called.
bool CallEntry(IWaitingListHost& host, const QString& entryId);

} // namespace WaitingEntryActions

} // namespace qor
