#pragma once

#include "DialogService.h"
#include "ZVSlideFrame.h"

#include <QList>
#include <QString>

class QAction;
class QToolButton;

namespace qor {

class DataSet;
class TfrmPreViewRich;
class TZVTreeList;
class TZVTreeListRow;

// The patient's cases of the casebook as a tree: the headings "Active", "Pending" and "Ended",
// the cases under them, their occasions and the occasions' activities. New, Edit, View and
// Delete of cases; the status of a case, occasion or activity, the deviation mark of occasions
// and activities and the comment of each are changed here and stored as the case's next
// version; the module commands of activities run; the focused occasion or activity is offered to
// other modules as a new appointment.
class TfrmCaseOverView : public TZVSlideFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 124001;
    enum Column {
        colName,
        colDeviation,
        colLinks,
        colStatus,
        colFrom,
        colTo,
        colInit,
        colVer,
        colComment,
        colCaseId,
        colKind,
        colItemVersion,
        colOccasionSortOrder,
        colActivitySortOrder,
        colModule,
        colStatusValue,
        colPosition,
        colStatusText,
        colCaseName,
        colJournalType,
        colOccasionName,
        kColumnCount
    };

    explicit TfrmCaseOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    TZVTreeList& TreeList() const { return *m_treeList; }
    TfrmPreViewRich& Preview() const { return *m_preview; }
    QToolButton& Button(const QString& name) const;
    QAction& StatusAction(int status) const;

    void LoadCases();
    // Reloads while idle, keeping the expanded occasions and, after a change made here, the
    // focused row position.
    void RefreshCases();
    // 0, 1 or 2 sets the status; 4 toggles the deviation mark of an occasion or activity.
    void SetSelectedStatus(int value);
    void EditComment();
    void DeleteCases();
    void RunSelected();
    bool HasRunnableCommand() const;
    void UpdateToolButtons();
    void ShowPreview();
    void OpenSelectedCase();

    // TZVFrame
    void InitializeFrame() override;
    void Print() override;
    void RefreshData() override { RefreshCases(); }
    void DoDataRowChanged(TModuleID, int) override { RefreshCases(); }
    void DoDataRowSigned(TModuleID, int) override { RefreshCases(); }
    void DoDataRowAdded(TModuleID, int) override { RefreshCases(); }
    void DoWorkForChanged(const TZVParty*) override {}
    QString FillModuleMessage(ModuleDataExchange::TXMLQorModuleDataExchange& document) override;

private:
    void BuildControls();
    void SetUpColumns();
    void AddHeading(const QString& caption);
    void AddCaseRows(DataSet& cases, DataSet& occasions, DataSet& activities, const QSet<QString>& linkedCases, int position);
    TZVTreeListRow* FocusedRow() const;
    QString Cell(const TZVTreeListRow* row, Column column) const;
    QString FocusedCell(Column column) const { return Cell(FocusedRow(), column); }
    int FocusedKind() const;
    // The case rows of the checked rows in display order, one per checked row.
    QList<QString> CheckedCaseIds() const;
    // Removes the steps whose modules the casebook refuses; false when the question of that kind
    // whether to go on without them was answered No.
    bool AllowRefusedModules(QStringList& steps, MsgDlgType question);

    QToolButton* m_btnNew;
    QToolButton* m_btnEdit;
    QToolButton* m_btnView;
    QToolButton* m_btnRun;
    QToolButton* m_btnStatus;
    QToolButton* m_btnRemark;
    QToolButton* m_btnComment;
    QToolButton* m_btnDelete;
    QList<QAction*> m_statusActions;
    TZVTreeList* m_treeList;
    TfrmPreViewRich* m_preview;
    QString m_previewCaseGuid;
    QList<std::pair<QString, int>> m_expandedOccasions;
    bool m_reexpandPending = false;
    bool m_restoreFocus = false;
    int m_restoreIndex = -1;
};

} // namespace qor
