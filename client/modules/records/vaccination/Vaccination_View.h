#pragma once

#include "ZVRowViewFrame.h"

namespace qor {

class TZVVaccinationData;

// The read-only view of one vaccination by version. Print prints the card of the version shown.
class TfrmVaccinationView : public TZVRowViewFrame {
    Q_OBJECT

public:
    explicit TfrmVaccinationView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // The newest version of the row the parameters name. Facade errors pass.
    void InitializeFrame() override;
    // The card of the version shown, through the print dialog.
    void Print() override;
    // The version shown is written again in the new styles.
    void DoStyleChanged(TModuleID moduleID) override;

protected:
    // qor::Exception when the row does not exist.
    std::unique_ptr<DataSet> FillPreview(int dataRowID, int version) override;
    void SignVersion(int dataRowID, int version) override;

private:
    TZVVaccinationData& Module() const;
};

} // namespace qor
