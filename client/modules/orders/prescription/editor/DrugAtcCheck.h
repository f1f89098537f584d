#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <memory>

namespace qor {

class SilDB2;
class TZVInteractionList;

// The questions asked before a drug is added to a prescription: whether to prescribe it despite
// the patient's warnings of its ATC codes and, when asked for, despite current drugs of the same
// ATC group (the first three characters).
class TDrugAtcCheck {
    Q_DECLARE_TR_FUNCTIONS(TDrugAtcCheck)

public:
    std::shared_ptr<SilDB2> DrugService;
    // Whether a warning of the patient conflicts with the ATC code list ("A,B,").
    std::function<bool(const QString& atcCodeList)> WarningConflict;
    bool CheckCurrentPrescriptions = false;
    // The patient's current drugs, built on first use.
    std::function<TZVInteractionList&()> CurrentDrugs;

    // True when the drug may be added; a drug without ATC codes always may.
    bool Confirm(const QString& drugId) const;
};

} // namespace qor
