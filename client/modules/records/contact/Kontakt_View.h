#pragma once

#include "ZVRowViewFrame.h"

namespace qor {

class TZVKontaktData;

// The read-only view of one contact by version. Print prints the card of the version shown.
class TfrmKontaktView : public TZVRowViewFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 6003;

    explicit TfrmKontaktView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void Print() override;

protected:
    bool ShowsRowOfParams() const override { return true; }
    // qor::Exception when the row does not exist.
    std::unique_ptr<DataSet> FillPreview(int dataRowID, int version) override;
    void SignVersion(int dataRowID, int version) override;

private:
    TZVKontaktData& Module() const;
};

} // namespace qor
