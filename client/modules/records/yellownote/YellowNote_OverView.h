#pragma once

#include "ZVSlideFrame.h"

#include <QList>

class QToolButton;

namespace qor {

class TfrmPreViewRich;
class TZVTreeList;
class TZVTreeListRow;

// The party's yellow notes, newest first: date, writer's initials, scope picture and text on
// one line, with a preview of the selected note. New, Edit, View, Popup, Delete (the checked
// notes, else the selected one, after asking), Settings; printing gives the list, or one card
// per checked note. The frame closes itself when the first load gets no answer.
class TfrmYellowNoteOverView : public TZVSlideFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 106001;
    enum Column { colDate, colInit, colScope, colText, colJournalTypeID, colUnitID, colNoteID, colCreatedBy, kColumnCount };

    explicit TfrmYellowNoteOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    TZVTreeList& TreeList() const { return *m_treeList; }
    TfrmPreViewRich& Preview() const { return *m_preview; }

    // Whether the facade answered; a facade error leaves the list empty and passes out.
    bool LoadList();
    void OpenNew();
    void OpenSelected(TViewState viewState);
    // Enter and double click: the user's own note (by any of their data ids) for editing,
    // another's read-only; true when a note was opened.
    bool OpenSelectedNote();
    void DeleteNotes();
    void ShowPreview();

    // TZVFrame
    void InitializeFrame() override;
    void Print() override;
    void RefreshData() override;
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowSigned(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoWorkForChanged(const TZVParty* party) override;

private:
    void BuildControls();
    void SetUpColumns();
    void Reload();
    void UpdateToolBar();
    TZVTreeListRow* SelectedRow() const;
    // The NoteID of the row; -1 without one.
    static int NoteIdOf(const TZVTreeListRow* row);
    QList<int> CheckedNoteIds() const;
    void RunCommand(TViewState viewState, int noteId);

    QToolButton* m_btnNew;
    QToolButton* m_btnEdit;
    QToolButton* m_btnView;
    QToolButton* m_btnPopUp;
    QToolButton* m_btnDelete;
    TZVTreeList* m_treeList;
    TfrmPreViewRich* m_preview;
};

} // namespace qor
