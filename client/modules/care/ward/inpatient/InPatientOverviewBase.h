#pragma once

#include "ZVSlideFrame.h"

class QToolButton;

namespace qor {

class TfrmPreViewRich;
class TZVTreeList;
class TZVTreeListRow;

// What both stay overviews share: the checked tree list of stays under group rows, the preview
// of the selected stay, the tool bar (Close, New, Edit, View, Delete, Settings) and the
// commands, deletion and card printing of the rows. A frame gives the column of the stay GUID,
// its selection panel and how it builds the list.
class TInPatientOverviewBase : public TZVSlideFrame {
    Q_OBJECT

public:
    TZVTreeList& TreeList() const { return *m_treeList; }
    TfrmPreViewRich& Preview() const { return *m_preview; }
    QToolButton& Button(const QString& name) const;

    // The selected row's stay GUID; empty for a group row or none.
    QString SelectedStay() const;
    // The checked rows' stay GUIDs in list order.
    QList<QString> CheckedStays() const;
    void Reload();
    void DeleteStays();
    void OpenSelectedStay();
    void EditSelectedStay();
    void NewStay();
    void ShowPreview();
    void UpdateToolButtons();

    // TZVFrame
    void RefreshData() override { Reload(); }
    // Cards of the checked rows, else the list.
    void Print() override;
    void DoDataRowChanged(TModuleID, int) override;
    void DoDataRowSigned(TModuleID, int) override { Reload(); }
    void DoDataRowAdded(TModuleID, int) override { Reload(); }
    void DoWorkForChanged(const TZVParty*) override { UpdateToolButtons(); }
    void DoStyleChanged(TModuleID moduleID) override;

protected:
    TInPatientOverviewBase(QWidget* owner, int guidColumn, TZVBusDispatcher& bus);

    // The tool bar with "&Open casebook..." before "Se&ttings..." when asked, the list with its
    // columns and the selection panel, the preview slide.
    void BuildOverview(const QString& caption, QWidget* selectionPanel, bool withCasebook,
                       const QList<std::pair<QString, int>>& columns);
    // A bold group row in the group-row colours of the colour schema.
    TZVTreeListRow* AddGroupRow(int level, const QString& caption, bool windowBackground);
    // Keeps the selection (the GUID's row, else the index limited to the last row) over a
    // rebuild; false when the build had no rows to show.
    bool RebuildKeepingSelection(const std::function<bool()>& build);
    // Fills the list; false without rows from the server.
    virtual bool BuildList() = 0;
    // The list printout when no row is checked.
    virtual void PrintList() = 0;
    virtual void OpenCasebook() {}

    QWidget* SelectionParent() const;

private:
    void RunStayCommand(TModuleCommand command, TViewState viewState, const QString& stayGuid);

    TZVTreeList* m_treeList = nullptr;
    TfrmPreViewRich* m_preview = nullptr;
    int m_guidColumn;
};

} // namespace qor
