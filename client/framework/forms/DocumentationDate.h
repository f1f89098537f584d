#pragma once

class QDateTime;

namespace qor {

// Asks "Do you want to change documentation date to: <date> ?" (confirmation, Yes and No) when
// the date lies in the future or, with askIfOld, more than 21 days before today; the date is
// written in the short format, with the time when useTime (the future then counts from now,
// else from the end of today). True when not asked or answered Yes; false otherwise.
bool ConfirmDocumentationDate(bool askIfOld, bool useTime, const QDateTime& date);

} // namespace qor
