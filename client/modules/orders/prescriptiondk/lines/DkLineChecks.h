#pragma once

#include "LineChecks.h"

namespace qor {

// The checks of a Danish line before it is saved: each failure shows an error box with an OK
// button and the checks go on.
class TDkLineChecks : public TLineChecks {
    Q_DECLARE_TR_FUNCTIONS(TDkLineChecks)

public:
    TDkLineChecks() : TLineChecks(QDate(), MsgDlgType::mtError) {}

    void CheckInstructionGiven(const QString& dosage);
    // label is the control's caption without its colon.
    void CheckAllowedCharacters(const QString& label, const QString& text);
    // A dose-dispensed line ends at most two years after it starts.
    void CheckDoseDispensePeriod(const TOptionalDateEdit& from, const TOptionalDateEdit& to);
};

} // namespace qor
