#pragma once

class QDate;

namespace qor {

class Record;

// Whether the employment of an employer row (HiredFrom, HiredTo) is current on `today`: begun
// before today and not ended by today, an empty date bounding nothing. Dates compare without
// their time, so an employment that begins or ends today is not current.
bool IsCurrentEmployer(const Record& employer, const QDate& today);

} // namespace qor
