#pragma once

#include <QDate>

namespace qor {

class DataSet;

// The period kinds the medication list groups by, in display order.
enum class TMedicationPeriod { Continuous = 0, WhenNecessary = 1, Temporary = 2 };

struct TMedicationGroup {
    // Discontinued, dose-changed (replaced) or ended before today.
    bool expired = false;
    TMedicationPeriod period = TMedicationPeriod::Continuous;

    friend bool operator==(const TMedicationGroup&, const TMedicationGroup&) = default;
};

// Where a medication row goes: when necessary when so marked, else continuous without an end
// date, else temporary; current while neither discontinued nor dose-changed and not ended
// before today.
TMedicationGroup MedicationGroupOf(const DataSet& medication, const QDate& today);

} // namespace qor
