#pragma once

#include "ZVSlideFrame.h"

#include <QList>

class QCheckBox;
class QToolButton;

namespace qor {

class TfrmDataRowPreViewRich;
class TZVSortOrderGroup;
class TZVTreeList;
class TZVTreeListRow;

// The casebook's notes in two groups, "Draft" and "Completed", sorted by date, with a preview of
// the selected note; New, Edit, View, Sign (the checked notes, else the selected one) and Delete
// (after asking). A note of another journal type is listed disabled. The frame closes itself
// when the first load gets no answer.
class TfrmBookMemoOverView : public TZVSlideFrame {
    Q_OBJECT

public:
    enum Column { colDate, colHeadline, colInit, colSign, colVersion, colDataRowID, colJournalTypeID, colOwnedBy, kColumnCount };

    explicit TfrmBookMemoOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    TZVTreeList& TreeList() const { return *m_treeList; }
    TfrmDataRowPreViewRich* Preview() const { return m_preview; }

    // Whether the facade answered. Facade errors pass out.
    bool Load();
    void OpenNew();
    void OpenSelected(TModuleCommand command);
    // Asks, then deletes the checked notes (else the selected one); 1043 for each.
    void DeleteNotes();
    // Signs the checked notes (else the selected one) in the version listed; 1041 for each.
    void SignNotes();
    void ShowPreview();

    // TZVFrame
    void InitializeFrame() override;
    void RefreshData() override;
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowSigned(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoStyleChanged(TModuleID moduleID) override;
    void DoWorkForChanged(const TZVParty* party) override;
    bool CanCopy(bool& decided) override;
    QString FillModuleMessage(ModuleDataExchange::TXMLQorModuleDataExchange& document) override;
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;

private:
    void BuildControls();
    void SetUpColumns();
    void AddGroup(const QString& caption);
    void AddNoteLine(const class TCaseBookMemo& notes, int level);
    // The checked note lines, else the selected one; group lines never.
    QList<TZVTreeListRow*> ActedOnLines() const;
    TZVTreeListRow* SelectedNoteLine() const;
    static int Number(const TZVTreeListRow& line, Column column, int fallback = -1);
    void UpdateToolBar();
    void ReloadKeepingPlace(int oldIndex);
    void OpenCommand(TModuleCommand command, TViewState viewState, int dataRowId);

    QToolButton* m_btnAvbryt;
    QToolButton* m_btnNew;
    QToolButton* m_btnEdit;
    QToolButton* m_btnView;
    QToolButton* m_btnSign;
    QToolButton* m_btnDelete;
    QToolButton* m_btnSettings;
    TZVTreeList* m_treeList;
    TZVSortOrderGroup* m_sortOrder;
    QCheckBox* m_cbNew;
    TfrmDataRowPreViewRich* m_preview = nullptr;
};

} // namespace qor
