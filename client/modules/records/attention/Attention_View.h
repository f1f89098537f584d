#pragma once

#include "ZVRowViewFrame.h"

namespace qor {

class TZVAttentionData;

// One attention signal read-only, its newest version or the one picked in the strip; Print
// prints the card of the version shown.
class TfrmAttentionView : public TZVRowViewFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 9004;

    explicit TfrmAttentionView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void Print() override;

protected:
    bool ShowsRowOfParams() const override { return true; }
    std::unique_ptr<DataSet> FillPreview(int dataRowID, int version) override;
    void SignVersion(int dataRowID, int version) override;

private:
    TZVAttentionData& Module() const;
};

} // namespace qor
