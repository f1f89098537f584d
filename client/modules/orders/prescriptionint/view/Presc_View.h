#pragma once

#include "PrescriptionRowView.h"

namespace qor {

class TZVPrescData;

// "View prescription": one international prescription row, read-only in the version the note
// strip shows. Sign signs the version shown and closes; Edit closes the view and opens the
// editor; Print prints the card of the newest version.
class TfrmPrescView : public TfrmPrescriptionRowView {
    Q_OBJECT

public:
    explicit TfrmPrescView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmPrescView() override;

    void Print() override;

protected:
    std::unique_ptr<DataSet> RenderRow(int version) override;
    void SignVersion(int dataRowId, int version) override;
    // The panel grows with the preview.
    void RowShown() override;

private:
    TZVPrescData& Module() const;
};

// Installs the view as the international prescription module's view frame; true once done.
bool RegisterPrescViewFrames();

} // namespace qor
