#pragma once

#include "ZVNoteEditFrame.h"

#include <memory>

class QComboBox;
class QPushButton;
class QTreeWidget;

namespace qor {

class DataSet;
class THealthIssueDetails;

// New health issues of the casebook (mcNew): a register of the casebook type is chosen (the one
// chosen last is offered again), its issues are picked one by one (the same one as often as
// wanted), each with its details, and all are saved as one new row each in one call. A picked
// issue starts with today's debut. Modified from the first Add until the last picked issue is
// removed or all are saved; "Si&gn" saves and signs them and closes.
class TfrmHealthIssuesNew : public TZVNoteEditFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 22002;

    explicit TfrmHealthIssuesNew(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmHealthIssuesNew() override;

    void InitializeFrame() override;
    bool Save() override;
    void LoadUserSettings(TRegItem& item) override;
    void SaveUserSettings(TRegItem& item) override;

    // The picked issues, one row each, in the order picked.
    DataSet* Picked() const { return m_picked.get(); }
    QComboBox& Registers() const { return *m_registers; }
    QTreeWidget& Items() const { return *m_items; }
    QTreeWidget& PickedList() const { return *m_pickedList; }
    THealthIssueDetails& Details() const { return *m_details; }

    void btnAddClick();
    void btnDeleteClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillRegisters();
    void RegisterChanged();
    void ShowPicked(int index);
    void StorePicked();
    bool MoveToPicked(int index);
    void btnSignClick();

    std::unique_ptr<DataSet> m_picked;
    int m_lastRegisterId = -1;
    bool m_signWhenSaving = false;
    QComboBox* m_registers;
    QTreeWidget* m_items;
    QPushButton* m_btnAdd;
    QPushButton* m_btnDelete;
    QTreeWidget* m_pickedList;
    THealthIssueDetails* m_details;
};

} // namespace qor
