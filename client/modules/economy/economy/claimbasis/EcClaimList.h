/*
 * Declares the claim list frame, whose refresh and row notifications all lead back to LoadList,
 * the one place where claims and totals are renewed.
 */
#pragma once

#include "EcClaimRows.h"
#include "FacadeOp.h"
#include "ThisEcSession.h"
#include "ZVSlideFrame.h"

#include <memory>

class QDateEdit;

namespace qor {

class TZVOpenModuleCommand;
class TZVTreeList;

// "Claim list": the claims of an agreement paid within a period, in a claim basis or not, with
// their totals (cancelled claims counted like any other); edited, viewed and printed.
class TfrmEcClaimList final : public TZVSlideFrame {
    Q_OBJECT

public:
    TfrmEcClaimList(IFrameDataServices& frameData, const TZVOpenModuleCommand& command, QWidget* owner = nullptr,
                    TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmEcClaimList() override;

    static const QList<TClaimColumn>& Columns();

    // TZVFrame
    void InitializeFrame() override;
    void Print() override;
    void RefreshData() override { LoadList(); }
    void LoadLocalSettings(TRegItem&) override {}
    void SaveLocalSettings(TRegItem&) override {}

    TZVTreeList& Grid() const { return *m_grid; }
    QDateEdit& FromDate() const { return *m_from; }
    QDateEdit& ToDate() const { return *m_to; }
    const TClaimSummary& Summary() const { return m_summary; }

    void LoadList();
    void EditFocusedClaim();
    void ViewFocusedClaim();

protected:
    // The module and ID of the reported row are ignored: any such report reloads the whole list,
    // which keeps the totals in step with the rows.
    void DoDataRowChanged(TModuleID, int) override { LoadList(); }
    void DoDataRowSigned(TModuleID, int) override { LoadList(); }
    void DoDataRowAdded(TModuleID, int) override { LoadList(); }
    // The list depends on the agreement and the period, not on the party, so a change of party
    // needs no reload.
    void DoWorkForChanged(const TZVParty*) override {}

private:
    bool Open();
    QWidget* BuildOptions();
    bool LocateFocusedClaim() const;
    QString UserName(int userDataId) const;
    TClaimCommandContext CommandContext() const;

    // Kept as text, so the frame does not depend on the caller's command object still existing
    // when Open parses it.
    QString m_openCommand;
    std::unique_ptr<TThisEcSession> m_session;
    // Stays 0 until Open has read or asked for the agreement.
    int m_ecContractId = 0;
    FacadeDataSet m_agreement;
    FacadeDataSet m_claims;
    // Belongs to the claims of the latest LoadList; Print takes its totals from here.
    TClaimSummary m_summary;
    TZVTreeList* m_grid;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
};

bool RegisterEcClaimList();

} // namespace qor
