#pragma once

#include "ModuleDataExchange.h"

#include <QDateTime>
#include <QString>

namespace qor {

class TZVParty;

// The state of a read, in the order the inbox groups them.
enum class TCardReadGroup { crgWaiting, crgPatientNotFound, crgHandled, crgBooked, crgArrived };
inline constexpr int kCardReadGroupCount = 5;

// What a read's fields say of it.
struct TCardReadState {
    int patientId = -1;
    int handledBy = 0;
    bool booked = false;
    bool arrived = false;
};

// No patient → not found; then handled, arrived, booked; otherwise waiting.
TCardReadGroup CardReadGroup(const TCardReadState& read);
// A matched read nobody handled that is neither booked nor arrived.
bool CanHandleCardRead(const TCardReadState& read);

// The exchange document of a read for booking ("Request"), dragging and copying
// ("ClipBoardCopy"): SourceModuleID 127 (and RequestModuleID 127 for a request), RequestIdent the
// read's CRID, one appointment detail "NewAppointment" of the unit starting now, due today,
// "Booking from Cardreader", arrived.
ModuleDataExchange::TXMLQorModuleDataExchange CardReadRequest(const TZVParty& party, int crid, const QString& type, int unitId,
                                                              const QDateTime& now);

// The read a booking message from the planner is about: the CRID and the patient of its
// appointment, when the message is a planner's answer to one of our requests; nothing else.
struct TCardReadBooking {
    int crid = 0;
    int patientId = 0;
};
std::optional<TCardReadBooking> CardReadBookingOf(int senderModuleId, const QString& exchangeXml);

} // namespace qor
