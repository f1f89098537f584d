#pragma once

#include <QString>

namespace qor {

class TZVPerson;
struct TZVDataRowLink;

// The lines an external module is sent for a data row of a patient ("<#SEND_P_NAME>=" ... ,
// "<#SEND_MODULEID>="), joined by line breaks.
QString SendToLines(const TZVPerson& patient, const TZVDataRowLink& link);

} // namespace qor
