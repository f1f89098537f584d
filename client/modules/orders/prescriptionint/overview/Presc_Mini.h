#pragma once

#include "MedicationMini.h"

#include <QDate>

namespace qor {

class DataSet;

// Whether the prescription row is current for the mini panel on `today`: neither discontinued
// nor dose-changed, without an end or ending after today.
bool ShowsInPrescMini(const DataSet& row, const QDate& today);

// "Current medication": the patient's latest current prescriptions, date and drug with dosage
// per row, one row more than fits so that the last shows "more...". Activating it opens the
// overview.
class TfrmPrescMini : public TfrmMedicationMini {
    Q_OBJECT

public:
    explicit TfrmPrescMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

private:
    void Fill() override;
};

// Installs the mini panel and the overview of the international prescription module; true once done.
bool RegisterPrescOverviewFrames();

} // namespace qor
