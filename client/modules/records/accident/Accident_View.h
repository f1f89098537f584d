#pragma once

#include "ZVRowViewFrame.h"

namespace qor {

class TZVAccidentData;

// One accident read-only (mcView), any of its versions; sign, edit, print the card of the version
// shown.
class TfrmAccidentView : public TZVRowViewFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 21004;

    explicit TfrmAccidentView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void Print() override;

protected:
    bool ShowsRowOfParams() const override { return true; }
    std::unique_ptr<DataSet> FillPreview(int dataRowID, int version) override;
    void SignVersion(int dataRowID, int version) override;

private:
    TZVAccidentData& Module() const;
};

} // namespace qor
