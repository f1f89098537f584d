#pragma once

#include "ZVRowViewFrame.h"

namespace qor {

class TZVAidData;

// One aid or provision set read-only, its newest version or the one picked in the strip; "&Edit"
// opens the editor of the set's kind.
class TfrmAidView : public TZVRowViewFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 28002;
    explicit TfrmAidView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void Print() override {}

protected:
    bool ShowsRowOfParams() const override { return true; }
    std::unique_ptr<DataSet> FillPreview(int dataRowID, int version) override;
    void SignVersion(int dataRowID, int version) override;
    QString EditCommand() const override;

private:
    QString m_regType;
};

} // namespace qor
