#pragma once

#include <QList>
#include <QString>

namespace qor {

class TRegItem;

// A referral preset: the referring physician's person code (11 characters), speciality code and
// unit code (9 characters), shown by its alias.
struct TTalonReferral {
    QString alias;
    QString code;
    QString specCode;
    QString unitCode;

    bool operator==(const TTalonReferral&) const = default;
};

// The presets below the talon settings item's "Referrals", one child each holding Code, UnitCode,
// SpecCode and Alias joined by ";"; none without the item.
QList<TTalonReferral> ReadTalonReferrals(const TRegItem* talonItem);
// Replaces the stored presets by these, in order, as numbered "Referral[]" children with the
// speciality code and alias trimmed.
void WriteTalonReferrals(TRegItem& talonItem, const QList<TTalonReferral>& referrals);

} // namespace qor
