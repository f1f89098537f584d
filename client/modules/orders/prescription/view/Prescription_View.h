#pragma once

#include "PrescriptionRowView.h"

class QLabel;

namespace qor {

class TZVPrescriptionData;

// "View Prescription": one medication row with its dosage history and the prescription forms
// written for it, or one prescription form with its drug lines, read-only in the version the note
// strip shows. Sign signs the version shown and closes; Edit closes the view and opens the editor.
class TfrmPrescriptionView : public TfrmPrescriptionRowView {
    Q_OBJECT

public:
    explicit TfrmPrescriptionView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmPrescriptionView() override;

    QLabel& ApoDosPanel() const { return *m_apoDos; }

protected:
    std::unique_ptr<DataSet> RenderRow(int version) override;
    void SignVersion(int dataRowId, int version) override;
    void PrepareFirstRow() override;
    void DoModuleNotify(int value) override;

private:
    TZVPrescriptionData& Module() const;

    QLabel* m_apoDos;
};

} // namespace qor
