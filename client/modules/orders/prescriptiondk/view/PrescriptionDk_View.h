#pragma once

#include "PrescriptionRowView.h"

namespace qor {

class TZVPrescriptionDkData;

// "View Prescription": one Danish prescription row with its dosage history and the forms made
// from it, or one prescription form with its drugs, read-only in the version the note strip shows.
// Sign signs the version shown and closes; Edit closes the view and opens the editor.
class TfrmPrescriptionDkView : public TfrmPrescriptionRowView {
    Q_OBJECT

public:
    explicit TfrmPrescriptionDkView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmPrescriptionDkView() override;

protected:
    std::unique_ptr<DataSet> RenderRow(int version) override;
    void SignVersion(int dataRowId, int version) override;

private:
    TZVPrescriptionDkData& Module() const;
    // The rows of a prescription: its preview rows, an empty row, the dosage history and forms.
    std::unique_ptr<DataSet> RenderPrescription(int version);
};

// Installs the view as the module's mcView frame; true.
bool RegisterPrescriptionDkViewFrames();

} // namespace qor
