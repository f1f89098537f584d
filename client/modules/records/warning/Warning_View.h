#pragma once

#include "ZVRowViewFrame.h"

namespace qor {

class TZVWarningData;

// One warning read-only, its newest version or the one picked in the strip; Print prints the
// card of the version shown.
class TfrmWarningView : public TZVRowViewFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 3004;

    explicit TfrmWarningView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // Shows the row of the parameters in vsView only.
    void InitializeFrame() override;
    void Print() override;

protected:
    std::unique_ptr<DataSet> FillPreview(int dataRowID, int version) override;
    void SignVersion(int dataRowID, int version) override;

private:
    TZVWarningData& Module() const;
};

} // namespace qor
