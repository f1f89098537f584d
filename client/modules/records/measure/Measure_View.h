#pragma once

#include "ZVRowViewFrame.h"

namespace qor {

class TZVMeasureData;

// One procedure read-only (mcView), any of its versions; sign, edit, print the card of the
// version shown.
class TfrmMeasureView : public TZVRowViewFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 7004;

    explicit TfrmMeasureView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void Print() override;

protected:
    bool ShowsRowOfParams() const override { return true; }
    std::unique_ptr<DataSet> FillPreview(int dataRowID, int version) override;
    void SignVersion(int dataRowID, int version) override;

private:
    TZVMeasureData& Module() const;
};

} // namespace qor
