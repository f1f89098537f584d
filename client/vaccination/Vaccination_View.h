#pragma once

#include "ZVRowViewFrame.h"

namespace qor {

// The read-only view of one vaccination: its preview and the note strip, whose versions can be
// picked. Sign signs the version shown; Edit closes the view and opens the editor.
class TfrmVaccinationView : public TZVRowViewFrame {
    Q_OBJECT

public:
    explicit TfrmVaccinationView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

protected:
    // qor::Exception for a row that does not exist.
    std::unique_ptr<DataSet> FillPreview(TfrmDataRowPreViewRich& preview, int dataRowID, int version) override;
    void SignVersion(int dataRowID, int version) override;
    // The card of the version, through the print dialog.
    void PrintVersion(int dataRowID, int version) override;
};

} // namespace qor
