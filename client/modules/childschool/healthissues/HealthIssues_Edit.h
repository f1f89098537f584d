#pragma once

#include "HealthIssueForm.h"
#include "ZVDataRowEditFrame.h"

namespace qor {

// One health issue (mcEdit) in the editor's form: its register, the register's issues and the
// pickers disabled, the issue as the one selected entry, its details to change, the note strip
// with its versions. Saving a discontinued issue also announces its discontinuation row as
// changed.
class TfrmHealthIssuesEdit : public TZVDataRowEditFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 22002;

    explicit TfrmHealthIssuesEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    bool Save() override;

    THealthIssueDetails& Details() const { return *m_form.details; }
    QComboBox& Registers() const { return *m_form.registers; }
    const THealthIssueForm& Form() const { return m_form; }

protected:
    void ShowRow(const DataSet& row) override;
    void StoreRow(DataSet& row) override;

private:
    void FillLists(const DataSet& row);

    THealthIssueForm m_form;
    bool m_listsFilled = false;
};

} // namespace qor
