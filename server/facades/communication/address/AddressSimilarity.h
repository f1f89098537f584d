#pragma once

#include <QString>

namespace qor {

// What a new address is compared by before it is saved.
struct AddressLikeness {
    QString name;
    QString address1;
    QString address2;
    QString phoneNumber;
};

// Whether a stored address resembles the values of a new one: the same name, the same street
// lines, or the same telephone number. Names and street lines are compared without regard to
// case, blanks and punctuation, telephone numbers by their digits; empty values and numbers of
// fewer than five digits resemble nothing.
bool IsSimilarAddress(const AddressLikeness& candidate, const AddressLikeness& stored);

} // namespace qor
