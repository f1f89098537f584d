#pragma once

#include "ZVSlideFrame.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QToolButton;

namespace qor {

class DataSet;
class TfrmPreViewSound;
class TzvDictationTape;
class TZVDictateData;
class TZVTreeList;
class TZVTreeListRow;

// "Dictation": dictations grouped by status. In a casebook the casebook's dictations (the
// transcribed ones only with "Show completed dictations"); in "My work" the unit's
// transcription worklist with a casebook-type filter, the work button and "&Open casebook...".
// Selecting a row plays its recording on the overview's read-only tape (never displacing a
// recording tape) and shows it in the preview.
class TfrmDictateOverView : public TZVSlideFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 12001;
    enum TColumn {
        colDate = 0,
        colPriority = 1,
        colName = 2,
        colLength = 3,
        colCasebookOrInit = 4,
        colPatientOrSign = 5,
        colResponsibleOrVersion = 6,
        colComment = 7,
        colDataRowID = 8,
        colJournalTypeID = 9,
        colOwnedBy = 10,
        colRecordingID = 11,
        colPatientID = 12,
        colVersion = 13
    };
    static constexpr int kColumnCount = 14;

    explicit TfrmDictateOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmDictateOverView() override;

    void InitializeFrame() override;
    void RefreshData() override;
    // The listed dictations as the worklist or the casebook list, through the print dialog.
    void Print() override;
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;
    // Coming back to the overview shows and plays the selected dictation again.
    void FrameEntered() override;

    TZVTreeList* List() const { return m_list; }
    TzvDictationTape* Tape() const { return m_tape; }
    TfrmPreViewSound* Preview() const { return m_preview; }
    int SelectedRowID() const;

protected:
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowSigned(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowDeleted(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoWorkForChanged(const TZVParty* party) override;

private:
    TZVDictateData& Module() const;
    QWidget* BuildOptions();
    void SetupColumns();
    void LoadData();
    void FillList();
    void AddRow(TZVTreeListRow& group);
    void FillCasebookTypes();
    void UpdateButtons();
    void RowSelected();
    void PlaySelected();
    QList<const TZVTreeListRow*> RowsToActOn() const;
    QString Cell(const TZVTreeListRow* row, int column) const;
    int SelectedVersion() const;
    void Run(TModuleCommand command, TViewState viewState, int dataRowId);
    void OpenCasebook();
    void SignRows();
    void DeleteRows();
    void StoreOptions();

    TZVTreeList* m_list;
    TfrmPreViewSound* m_preview;
    QToolButton* m_btnNew;
    QToolButton* m_btnEdit;
    QToolButton* m_btnView;
    QToolButton* m_btnSign;
    QToolButton* m_btnUse;
    QToolButton* m_btnOpenJournal;
    QToolButton* m_btnDelete;
    QRadioButton* m_rdTimeDec;
    QRadioButton* m_rdTimeInc;
    QCheckBox* m_chkbxShowAll;
    QLabel* m_lblJournaltype;
    QComboBox* m_comboBox1;
    TzvDictationTape* m_tape = nullptr;
    std::unique_ptr<DataSet> m_rows;
    QString m_casebookFilter;
};

} // namespace qor
