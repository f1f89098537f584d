#pragma once

#include "ZVMiniFrame.h"

#include <QDate>

namespace qor {

class DataSet;
class TZVMiniStringGrid;

// Whether the prescription row is current for the mini panel on `today`: neither discontinued
// nor dose-changed, without an end or ending after today.
bool ShowsInPrescMini(const DataSet& row, const QDate& today);

// "Current medication": the patient's latest current prescriptions, date and drug with dosage
// per row, one row more than fits so that the last shows "more...". Activating it opens the
// overview.
class TfrmPrescMini : public TZVMiniFrame {
    Q_OBJECT

public:
    explicit TfrmPrescMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void LoadData() override;
    void OpenOverview() override;
    void RefreshData() override;
    QString GetNewCaption() const override;

    TZVMiniStringGrid* Grid() const { return m_grid; }

protected:
    // Prescription rows changed, added or deleted: refill, drop the queue.
    void DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam) override;

private:
    void Fill();

    TZVMiniStringGrid* m_grid;
};

// Installs the mini panel and the overview of the international prescription module; true once done.
bool RegisterPrescOverviewFrames();

} // namespace qor
