#pragma once

#include "ZVSlideFrame.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QToolButton;

namespace qor {

class DataSet;
class TfrmPreViewRich;
class TZVSortOrderGroup;
class TZVTreeList;
class TZVTreeListRow;

// The mailbox of the logged-in user: the groups "Inbox", "Draft" and one per folder holding
// listed messages, or "Sent messages"; in a casebook or patient administration only the messages
// about its patient, in "My work" all with a patient filter. Unread messages are written in the
// marking colour until the preview shows them. New, Edit, View, Delete (the checked messages,
// else the selected one, after asking), "Move to folder..", printing, copy and paste of rows.
class TfrmMailOverView : public TZVSlideFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 107001;
    enum Column { colFromTo, colImportance, colDate, colPatient, colAttachment, colSubject, colMailID, kColumnCount };

    explicit TfrmMailOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    TZVTreeList& TreeList() const { return *m_treeList; }
    TfrmPreViewRich& Preview() const { return *m_preview; }
    QComboBox& PatientChoice() const { return *m_cmbPatient; }
    QCheckBox& ShowSent() const { return *m_chkShowSent; }
    TZVSortOrderGroup& SortOrder() const { return *m_sortOrder; }
    QToolButton& MoveButton() const { return *m_btnMove; }

    bool LoadList();
    void Refresh();
    int SelectedMailID() const;
    int CountUnreadRows() const;
    void ShowPreview();
    void OpenSelected();
    void DeleteMails();
    void MoveToFolder();

    // TZVFrame
    void InitializeFrame() override;
    void Print() override;
    void RefreshData() override;
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoWorkForChanged(const TZVParty* party) override;
    void DoPartyActivated(const TZVParty* party) override;
    bool CanCopy(bool& decided) override;
    bool CanPaste(bool& decided) override;
    bool CanPasteRows() override;
    void PasteRows() override;
    QString FillModuleMessage(ModuleDataExchange::TXMLQorModuleDataExchange& document) override;
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;

private:
    void BuildControls();
    QWidget* BuildSelectionPanel();
    void SetUpColumns();
    void FillPatientFilter();
    void UpdateButtons();
    std::optional<int> PatientCondition() const;
    void AddMailRow(const DataSet& mails);
    TZVTreeListRow* SelectedRow() const;
    static int MailIdOf(const TZVTreeListRow* row);
    QList<int> CheckedIds() const;
    void RunCommand(TModuleCommand command, TViewState viewState, int mailId,
                    const QList<std::pair<QString, QString>>& params = {});
    void MarkRowRead(TZVTreeListRow& row);

    QToolButton* m_btnNew;
    QToolButton* m_btnEdit;
    QToolButton* m_btnView;
    QToolButton* m_btnDelete;
    QToolButton* m_btnMove;
    QLabel* m_lblPatient;
    QComboBox* m_cmbPatient;
    TZVSortOrderGroup* m_sortOrder;
    QCheckBox* m_chkShowSent;
    TZVTreeList* m_treeList;
    TfrmPreViewRich* m_preview;
    TZVTreeListRow* m_draftGroup = nullptr;
};

} // namespace qor
