#pragma once

#include "ZVSlideFrame.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QToolButton;

namespace qor {

class DataSet;
class TfrmPreViewRich;
class TZVTreeList;
class TZVTreeListRow;
struct TToDoSelection;

// The logged-in user's to-do items in the groups "Current", "Future" and, on request,
// "Completed", selected by priority, category and patient (in a casebook: its patient), sorted
// by priority or due date, with a preview. New, Edit, View, Delete (the checked items, else the
// selected one, after asking) and Settings; printing gives the list of every item, or one card
// per checked item. The frame closes itself when the first load gets no answer.
class TfrmToDoOverView : public TZVSlideFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 103001;
    enum Column { colPriority, colPatient, colAttachment, colSubject, colDaysLeft, colToDoID, kColumnCount };

    explicit TfrmToDoOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    TZVTreeList& TreeList() const { return *m_treeList; }
    TfrmPreViewRich& Preview() const { return *m_preview; }
    QComboBox& PriorityChoice() const { return *m_cmbPriority; }
    QComboBox& CategoryChoice() const { return *m_cmbCategory; }
    QComboBox& PatientChoice() const { return *m_cmbPatientSelect; }
    QCheckBox& ShowDone() const { return *m_chkShowDone; }
    QRadioButton& SortByDue() const { return *m_rdoDoneDate; }

    // Whether the facade answered; facade errors pass out.
    bool LoadList();
    void OpenSelected(TViewState viewState);
    void DeleteItems();
    void ShowPreview();

    // TZVFrame
    void InitializeFrame() override;
    void Print() override;
    void RefreshData() override;
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowSigned(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowDeleted(TModuleID senderModuleID, int dataRowID) override;
    void DoModuleNotify(int value) override;
    void DoPartyActivated(const TZVParty* party) override;
    void DoWorkForChanged(const TZVParty* party) override;
    bool CanCopy(bool& decided) override;
    // The selected item's links as data rows of its patient.
    QString FillModuleMessage(ModuleDataExchange::TXMLQorModuleDataExchange& document) override;
    // The selected item's subject and description, its patient and its links.
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;

private:
    void BuildControls();
    QWidget* BuildSelectionPanel();
    void SetUpColumns();
    void FillCategories();
    void FillPatients();
    TToDoSelection Selection() const;
    void AddItemRow(const DataSet& items);
    void Reload();
    void UpdateToolBar();
    TZVTreeListRow* SelectedRow() const;
    static int ToDoIdOf(const TZVTreeListRow* row);
    QList<int> CheckedIds() const;
    void RunCommand(TViewState viewState, int toDoId);

    QToolButton* m_btnNew;
    QToolButton* m_btnEdit;
    QToolButton* m_btnView;
    QToolButton* m_btnDelete;
    QComboBox* m_cmbPriority;
    QComboBox* m_cmbCategory;
    QComboBox* m_cmbPatientSelect;
    QCheckBox* m_chkShowDone;
    QRadioButton* m_rdoPriority;
    QRadioButton* m_rdoDoneDate;
    TZVTreeList* m_treeList;
    TfrmPreViewRich* m_preview;
};

} // namespace qor
