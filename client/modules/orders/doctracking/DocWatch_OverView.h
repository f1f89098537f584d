#pragma once

#include "FacadeSession.h"
#include "ZVSlideFrame.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace qor {

class DataSet;
class TfrmDataRowPreViewRich;
class TZVTreeList;
class TZVTreeListRow;

// "Document tracking": a worklist of the unit's documents in three views chosen on the slide
// panel: "Documents to track" (follow-ups by direction, those not begun under "Future"),
// "Documents to sign" (for myself, to countersign, for others) and "Per status" (incoming to
// evaluate, confirm or answer, outgoing not confirmed or answered). From the list the user
// views or edits a document in the document module, opens the casebook, signs, edits the
// follow-up and reads a preview of the selected document.
class TfrmDocWatchOverView : public TZVSlideFrame {
    Q_OBJECT

public:
    static constexpr int kColumnCount = 19;
    enum TColumn {
        colDate = 0,
        colPriority = 1,
        colDocument = 2,
        colAddress = 3,
        colDue = 4,
        colLeft = 5,
        colTracker = 6,
        colSign = 7,
        colPatient = 8,
        colInit = 9,
        colVersion = 10,
        colDataRowID = 11,
        colJournalTypeID = 12,
        colOwnedby = 13,
        colPatientId = 14,
        colWatchFrom = 15,
        colComment = 16,
        colUserId = 17,
        colType = 18
    };
    enum class TView { Watch = 0, Sign = 1, Status = 2 };
    static constexpr int kDefaultRowLimit = 300;
    // The arrows of the row limit step by this much within 0 and kMaxRowLimit.
    static constexpr int kRowLimitStep = 25;
    static constexpr int kMaxRowLimit = 999;

    explicit TfrmDocWatchOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmDocWatchOverView() override;

    void InitializeFrame() override;
    void RefreshData() override;
    void TogglePreview() override;
    void LoadUserSettings(TRegItem& item) override;
    void SaveUserSettings(TRegItem& item) override;
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;
    // The open overview serves every command of the module.
    bool IsSameCommand(const QString& paramCommand) const override;

    TZVTreeList* List() const { return m_list; }
    TfrmDataRowPreViewRich* Preview() const { return m_preview; }
    TView View() const;

protected:
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowSigned(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowDeleted(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoStyleChanged(TModuleID moduleID) override;
    void DoWorkForChanged(const TZVParty* party) override;
    void OnNotifyCode(TModuleID senderModuleID, int code) override;

private:
    QWidget* BuildOptions();
    void SetupColumns();
    void AdjustColumns();
    void ApplyColours();
    void LoadTrackers();
    void ViewChanged();
    QWidget* BuildRowLimitArrows(QWidget* owner);
    // The row limit moved by the arrows, which make "&Update" available.
    void StepRowLimit(int delta);
    // Refills the tree in the current view, keeping the selected row, and refreshes the preview.
    void Reload();
    // The rows of the views, into the emptied tree.
    void LoadWatchList();
    void LoadStatusList();
    void ShowListCaption(const QString& scope);
    QString UnitName() const;
    void FillResponsibles(DataSet& list);
    // The records of the list's current filter as rows at the level, below the last group row.
    void AddGroupedRows(DataSet& list, int level);
    void FillRowCells(TZVTreeListRow& row, DataSet& record, bool statusView);
    TZVTreeListRow* AddGroupRow(int level, bool expanded, const QString& caption);
    void RestoreSelection(int dataRowId, int index, bool firstWhenNone);
    void UpdateToolBar();
    void RefreshPreview();
    void BuildPreview(int dataRowId);
    QString LinkedDocumentLine(int dataRowId) const;
    void SignRows();
    void SignRowsWithFollowUp();
    void Sign(const TZVTreeListRow& row);
    void EditFollowUp();
    void OpenSelected(TModuleCommand command, TViewState viewState);
    void OpenCasebook();
    bool IsRowListed(int dataRowId) const;
    int GetSelectedDataRowID() const;
    QList<const TZVTreeListRow*> RowsToActOn() const;
    int RowLimit() const;
    FacadeSession Session() const;
    QString Cell(const TZVTreeListRow* row, int column) const;
    TZVTreeListRow* Selected() const;

    TZVTreeList* m_list;
    TfrmDataRowPreViewRich* m_preview;
    QToolButton* m_btnView;
    QToolButton* m_btnEdit;
    QToolButton* m_btnSign;
    QToolButton* m_btnWatch;
    QToolButton* m_btnOpenJrnl;
    QRadioButton* m_rdoWatchV;
    QRadioButton* m_rdoSignV;
    QRadioButton* m_rdoStatusV;
    QWidget* m_pnlWatchOpt;
    QWidget* m_pnlSignOpt;
    QWidget* m_pnlStatusOpt;
    QComboBox* m_cmbUser;
    QLineEdit* m_spinHits;
    QPushButton* m_btnUpdate;
    QLabel* m_lblMoreRows;
    QComboBox* m_cmbSignFor;
    QRadioButton* m_rdoDescending;
    QRadioButton* m_rdoAscending;
    QComboBox* m_cmbResponsible;
    QRadioButton* m_rdoSDesc;
    QRadioButton* m_rdoSAsc;
    QString m_defaultRowLimit = QString::number(kDefaultRowLimit);
    int m_previewDataRowId = -1;
    bool m_viewByCommand = false;
};

} // namespace qor
