#pragma once

namespace qor {

class Dispatcher;

// Raised by the Absence co-class (texts in AbsenceErrorTexts.cpp).
inline constexpr int kAbsenceAttendanceMissingCode = 910;
inline constexpr int kAbsenceDatesReversedCode = 911;
inline constexpr int kAbsenceStartOutsideAttendanceCode = 912;
inline constexpr int kAbsenceEndOutsideAttendanceCode = 913;
inline constexpr int kAbsenceDuplicateStartCode = 914;
inline constexpr int kAbsenceImportedCode = 915;
inline constexpr int kAbsenceHoursRangeCode = 916;
inline constexpr int kAbsenceTermNotListedCode = 917;
inline constexpr int kAbsenceMissingCode = 918;
inline constexpr int kAbsenceStartMissingCode = 919;

// The co-class "Absence": the operations of AbsenceFacade.h with the same names and arguments
// after the ticket. A unit reads and writes the absences of the attendances in its own classes
// (reading another unit's class: FacadeError 244; a school lists the unit's own classes) and
// reads the imported ones; a
// save checks the dates against the attendance, the start date once per attendance, the hours
// and the terms, and stores nothing of a delta with one refused row.
void RegisterAbsenceFacade(Dispatcher& dispatcher);

} // namespace qor
