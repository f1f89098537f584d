#pragma once

#include "FacadeSession.h"
#include "ZVSlideFrame.h"

class QRadioButton;
class QToolButton;

namespace qor {

class TfrmDataRowPreViewRich;
class TZVLabData;
class TZVTreeList;
class TZVTreeListRow;

// The patient's lab results of the casebook: one row per result ("Results") or per sample with
// its analyses below ("Results by sample"). New and edited results in full or simple mode,
// view, sign, delete, link to an order and unlink, the time series of the chosen analyses, the
// selected result's view in the preview and printing the checked results.
class TfrmLabResultOverView : public TZVSlideFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 4007;
    enum TColumn {
        colDate = 0,
        colPrio,
        colName,
        colStatus,
        colValue,
        colReference,
        colAttachment,
        colOrd,
        colInit,
        colSign,
        colVersion,
        colComment,
        colDataRowID,
        colJournalTypeID,
        colOwnedBy,
        colGroupId,
        colOrderDataRowId,
        colIsAnalysis,
        colPathological,
        kColumnCount
    };

    explicit TfrmLabResultOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmLabResultOverView() override;

    void InitializeFrame() override;
    void RefreshData() override;
    void Print() override;
    void LoadUserSettings(TRegItem& item) override;

    // Loads the list again, unless busy.
    void Reload();
    void Sign();
    void Delete();
    void LinkToOrder();
    void Unlink();
    void ShowTimeSerie();
    void View(bool fromButton);
    void Edit(bool simple);
    void NewResult(bool simple);

    TZVTreeList& List() const { return *m_list; }
    bool BySample() const;
    void SetBySample(bool bySample);
    // The DataRowID of the selected row; -1 for none.
    int SelectedRowID() const;
    // Renders the selected row's preview unless it is shown already (the list runs it after its
    // selection delay); clears it while the slide is minimised.
    void UpdatePreview();
    QToolButton& Button(const QString& name) const;
    // The selected result as the lab module previews it; null while the slide is minimised.
    TfrmDataRowPreViewRich* PreviewView() const { return m_preview; }
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;

protected:
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowSigned(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    // The preview is rendered again in the new style.
    void DoStyleChanged(TModuleID moduleID) override;

private:
    FacadeSession Session() const;
    QWidget* BuildOptions();
    void SetupColumns();
    void LoadList();
    void AddResultRow(DataSet& results);
    void AddSampleRows(DataSet& results);
    void LoadAnalyses(TZVTreeListRow& sample);
    void FillCommonCells(TZVTreeListRow& row, DataSet& results);
    void UpdateButtons();
    QList<TZVTreeListRow*> CheckedRows() const;
    TZVTreeListRow* SelectedRow() const;
    QStringList AnalysesOf(int dataRowId) const;
    void RunLabCommand(TModuleCommand kind, TViewState viewState, int dataRowId, const QStringList& flags);

    TZVTreeList* m_list;
    QRadioButton* m_rdoResult;
    QRadioButton* m_rdoSample;
    QRadioButton* m_rdoDateDesc;
    QRadioButton* m_rdoDateAscending;
    QToolButton* m_btnNew;
    QToolButton* m_btnEditSimple;
    QToolButton* m_btnView;
    QToolButton* m_btnSign;
    QToolButton* m_btnLinc;
    QToolButton* m_btnUnLink;
    QToolButton* m_btnDelete;
    QToolButton* m_btnTimeSerie;
    TfrmDataRowPreViewRich* m_preview = nullptr;
    int m_previewDataRowId = -1;
    int m_nodesToExpand = 4;
    bool m_defaultBySample = false;
};

} // namespace qor
