#pragma once

#include "ZVRowViewFrame.h"

namespace qor {

// One accident read-only (mcView), any of its versions; sign, edit, print the card of the version
// shown.
class TfrmAccidentView : public TZVRowViewFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 21004;

    explicit TfrmAccidentView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

protected:
    std::unique_ptr<DataSet> FillPreview(TfrmDataRowPreViewRich& preview, int dataRowID, int version) override;
    void SignVersion(int dataRowID, int version) override;
    void PrintVersion(int dataRowID, int version) override;
};

} // namespace qor
