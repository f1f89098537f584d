#pragma once

#include "ZVDataRowEditFrame.h"

class QComboBox;
class QLabel;

namespace qor {

class THealthIssueDetails;

// One health issue (mcEdit): its register and name as they are, its details to change, the note
// strip with its versions. Saving a discontinued issue also announces its discontinuation row as
// changed.
class TfrmHealthIssuesEdit : public TZVDataRowEditFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 22002;

    explicit TfrmHealthIssuesEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    bool Save() override;

    THealthIssueDetails& Details() const { return *m_details; }
    QComboBox& Registers() const { return *m_registers; }

protected:
    void ShowRow(const DataSet& row) override;
    void StoreRow(DataSet& row) override;

private:
    void FillLists(const DataSet& row);

    QComboBox* m_registers;
    QLabel* m_name;
    THealthIssueDetails* m_details;
    bool m_listsFilled = false;
};

} // namespace qor
