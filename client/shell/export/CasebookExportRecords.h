#pragma once

#include <QDate>
#include <QDateTime>
#include <QUuid>

#include <optional>

namespace qor {

struct FacadeSession;

// The records a casebook export ends, each read and saved through its own facade. Facade errors
// pass out.

// A school attendance an export ended, with the end date it had before (null: none).
struct TEndedAttendance {
    int SAID = 0;
    QDateTime PreviousEnd;
};

// Ends the school attendance today unless it has ended already (an end date not after today);
// nullopt when it was not ended now.
std::optional<TEndedAttendance> EndSchoolAttendance(const FacadeSession& session, int said, const QDate& today);
// Gives an attendance that still ends today the end date it had before.
void RestoreSchoolAttendance(const FacadeSession& session, const TEndedAttendance& ended, const QDate& today);
// Ends the child care centre registration today when it has no end date; true when it was ended now.
bool EndCentreRegistration(const FacadeSession& session, const QUuid& itemId, const QDate& today);
// Ends the patient's open admission to child health care today; a school address above 0 is
// stored as the school the child went to.
void EndChildHealthCare(const FacadeSession& session, int patientId, int schoolAddressId, const QDate& today);

} // namespace qor
