#pragma once

#include "EcClaimBasisData.h"
#include "EcClaimRows.h"
#include "ThisEcSession.h"
#include "ZVSlideFrame.h"

#include <memory>

class QCheckBox;
class QDateEdit;
class QTextBrowser;
class QToolButton;

namespace qor {

class TZVOpenModuleCommand;
class TZVTreeList;
class TZVTreeListRow;

// "Claim basis": a new claim basis of an agreement being prepared (its claims up to "Include up
// to:", checked, confirmed and then created) or a stored basis, shown, printed and exported.
class TfrmEcClaimBasisView final : public TZVSlideFrame {
    Q_OBJECT

public:
    enum TColumn {
        colClaimID,
        colCanc,
        colPrel,
        colCareProvider,
        colSpecialty,
        colArtNo,
        colArticle,
        colVer,
        colLvl,
        colAck,
        colNoAck,
        colNet,
        colFee,
        colClaim,
        colUnits,
        colPaymDate,
        colPayment,
        colPatient,
        colCodeNumber,
        colCreated,
        colEcUnitID,
        colOwnedByID,
        colEcArticleID,
        colPatientID,
        colTrArticleID,
        colDia,
        colVisitDate,
        colCount
    };

    TfrmEcClaimBasisView(IFrameDataServices& frameData, const TZVOpenModuleCommand& command, QWidget* owner = nullptr,
                         TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmEcClaimBasisView() override;

    // TZVFrame
    void InitializeFrame() override;
    void Print() override;
    void RefreshData() override { LoadClaims(); }
    bool IsSameCommand(const QString& paramCommand) const override;
    void LoadLocalSettings(TRegItem&) override {}
    void SaveLocalSettings(TRegItem&) override {}

    const TClaimBasisData& Basis() const { return *m_data; }
    TZVTreeList& Grid() const { return *m_grid; }
    QTextBrowser& Header() const { return *m_header; }
    QDateEdit& IncludeUpTo() const { return *m_includeUpTo; }

    // Reloads the claims, the grid and the header; whether a claim was loaded.
    bool LoadClaims();
    // The questions, confirmations and creation of the new basis; then it is shown, exported,
    // printed and its plug-in reports run as the settings and "Create file(s)" ask.
    void CreateClaimBasis();
    void ConfirmFocusedClaim();
    void EditFocusedClaim();
    void ViewFocusedClaim();
    // The focused claim's diagnosis in the diagnosis dialog, stored on OK; a claim with a
    // diagnosis only for its responsible care provider (or anyone when it has none).
    void EditFocusedDiagnosis();
    // The export of the loaded basis to fileName, or to a file the user chooses when it is empty.
    void ExportClaimBasis(const QString& fileName);
    void RunPluginReports();
    void UpdateButtons();

protected:
    void DoDataRowChanged(TModuleID, int) override { LoadClaims(); }
    void DoDataRowSigned(TModuleID, int) override { LoadClaims(); }
    void DoDataRowAdded(TModuleID, int) override { LoadClaims(); }
    void DoWorkForChanged(const TZVParty* party) override;

private:
    bool Open();
    void BuildToolBar();
    QWidget* BuildSettings();
    void SetupColumns();
    void SetViewMode();
    void FillGrid();
    void FillRow(TZVTreeListRow& row);
    void RenderHeader();
    void PrintClaimBasisPart(DataSet& claims, bool grouped, bool summary, bool list);
    // The claim row of the focused grid row, located in the claims; false for none or a group row.
    bool LocateFocusedClaim() const;
    bool FocusedIsPreliminary() const;
    TClaimCommandContext CommandContext() const;

    QString m_openCommand;
    std::unique_ptr<TThisEcSession> m_session;
    std::unique_ptr<TClaimBasisData> m_data;
    QList<QUuid> m_pluginReports;
    bool m_groupClaimBasisPrintOut = false;
    bool m_exportToDefault = false;
    QString m_defaultExportPath;
    int m_diagnosisRequiredLevel = 0;
    bool m_opened = false;
    QWidget* m_settings = nullptr;
    QCheckBox* m_createFiles = nullptr;
    QDateEdit* m_includeUpTo = nullptr;
    QTextBrowser* m_header;
    TZVTreeList* m_grid;
    QToolButton* m_createFilesButton = nullptr;
    QToolButton* m_edit = nullptr;
    QToolButton* m_view = nullptr;
    QToolButton* m_create = nullptr;
    QToolButton* m_confirm = nullptr;
    QToolButton* m_diagnosis = nullptr;
    QToolButton* m_group = nullptr;
};

bool RegisterEcClaimBasisView();

} // namespace qor
