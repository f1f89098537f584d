#pragma once

#include "ZVDataRowEditFrame.h"

class QPlainTextEdit;

namespace qor {

// The summary of the party's casebook type (mcNew and mcEdit): one summary per casebook type, so
// a new one in a casebook type that has one already offers to edit that one ("Yes") or closes
// ("No"). The newest version is loaded dated to the working date and owned by the working care
// provider; an older one picked in the strip is shown as it was.
class TfrmSummaryEdit : public TZVDataRowEditFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 10002;

    explicit TfrmSummaryEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

protected:
    void StartNew() override;
    void PrepareLoadedRow(DataSet& row, bool newest) override;
    void ShowRow(const DataSet& row) override;
    void StoreRow(DataSet& row) override;

private:
    QPlainTextEdit* m_text;
};

} // namespace qor
