#pragma once

#include "ZVSlideFrame.h"

class QComboBox;
class QRadioButton;
class QToolButton;

namespace qor {

class DataSet;
class TZVDiagnoseData;
class TZVTreeList;
class TZVTreeListRow;
class TfrmDataRowPreViewRich;

// "Diagnoses": the casebook's diagnoses in the groups "Chronic diagnoses", "Discontinued chronic
// diagnoses" and "Contact diagnoses", each diagnosis followed by its complement rows, with the
// preview of the focused one. Row actions take the checked rows, else the focused one; complement
// rows cannot be checked, signed, deleted, discontinued or copied. Rows of another casebook type
// are listed disabled.
class TfrmDiagnoseOverView : public TZVSlideFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 2001;
    enum TColumn {
        colDate,
        colCode,
        colName,
        colKind,
        colUnused4,
        colUnused5,
        colChronic,
        colChronicYear,
        colInit,
        colSign,
        colVersion,
        colComment,
        colDataRowID,
        colJournalTypeID,
        colOwnedBy,
        colCancelDataRowID,
        colCanceledBy,
        colCanceledDate,
        colComplement,
        kColumnCount
    };

    explicit TfrmDiagnoseOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmDiagnoseOverView() override;

    TZVTreeList& TreeList() const { return *m_list; }
    TfrmDataRowPreViewRich& Preview() const { return *m_preview; }
    int LastPreviewID() const { return m_lastPreviewID; }

    // Closes the frame when the list cannot be loaded. Facade errors pass.
    void InitializeFrame() override;
    void LoadUserSettings(TRegItem& item) override;
    void SaveUserSettings(TRegItem& item) override;
    void RefreshData() override;
    // Checked rows: a card each, the print dialog for the first only, stopping at a cancelled
    // one; none checked: the list of the kind chosen under "Printouts".
    void Print() override;
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;

    // The focused row's DataRowID (a complement row's is its diagnosis's); -1 for none.
    int SelectedDataRowID() const;
    // The focused row is enabled and of a casebook type (no group row).
    bool SelectedRowEditable() const;

    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowSigned(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoWorkForChanged(const TZVParty* party) override;

private:
    struct TPass;

    TZVDiagnoseData& Module() const;
    void BuildToolBar();
    QWidget* BuildOptions();
    void SetupColumns();
    bool LoadList();
    void AddPass(const TPass& pass, DataSet& diagnoses, DataSet& complements);
    void AddDiagnose(TZVTreeListRow& group, const TPass& pass, const DataSet& diagnose);
    void AddComplement(TZVTreeListRow& group, const DataSet& diagnose, const DataSet& complement);
    void Refresh();
    void UpdateToolBar();
    void ShowPreview();
    void Run(TModuleCommand command, TViewState viewState, int dataRowID);
    bool OpenView();
    // Runs act for each diagnosis row to act on; a complement row shows complementMessage.
    void ForEachDiagnoseRow(const QString& complementMessage, const std::function<void(const TZVTreeListRow&)>& act);
    void PrepareCopy();
    void NewDiagnose(bool copy);
    void SignRows();
    void DeleteRows();
    void DeleteDiagnoseRow(int dataRowID);
    void Discontinue();
    const TZVTreeListRow* FocusedRow() const;

    TZVTreeList* m_list;
    TfrmDataRowPreViewRich* m_preview;
    QToolButton* m_btnCancel;
    QComboBox* m_cbxPrints;
    QRadioButton* m_rdoDescending;
    QRadioButton* m_rdoAscending;
    int m_lastPreviewID = -1;
};

} // namespace qor
