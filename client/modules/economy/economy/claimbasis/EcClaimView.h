#pragma once

#include "FacadeOp.h"
#include "ThisEcSession.h"
#include "ZVSlideFrame.h"

#include <memory>

class QTextBrowser;
class QToolButton;

namespace qor {

class TZVOpenModuleCommand;
class TfrmVersionInfo;

// "Claim": one version of a claim shown read-only (the claim, visit, patient, confirmation,
// original payment, claimed article and its items) with a picker of its versions; the newest
// version of a claim that is not cancelled may be edited in the cash register.
class TfrmEcClaimView final : public TZVSlideFrame {
    Q_OBJECT

public:
    TfrmEcClaimView(IFrameDataServices& frameData, const TZVOpenModuleCommand& command, QWidget* owner = nullptr,
                    TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmEcClaimView() override;

    // TZVFrame
    void InitializeFrame() override;
    void Print() override {}
    void LoadLocalSettings(TRegItem&) override {}
    void SaveLocalSettings(TRegItem&) override {}

    QTextBrowser& RichViewMain() const { return *m_rich; }
    TfrmVersionInfo& VersionInfo() const { return *m_versionInfo; }
    int Version() const { return m_version; }

    // Shows the version and updates the picker and the button.
    void ShowVersion(int version);
    void EditClaim();
    void UpdateButtons();

protected:
    void DoDataRowAdded(TModuleID, int) override { Render(); }
    void DoWorkForChanged(const TZVParty* party) override;

private:
    bool Open();
    void Render();
    QString GeneralTable();
    QString ArticleTable() const;
    QString ItemsTable();
    QString UserName(int userDataId) const;
    void LocateVersion();

    QString m_openCommand;
    std::unique_ptr<TThisEcSession> m_session;
    QString m_agreementName;
    QString m_agreementCode;
    int m_agreementId = 0;
    int m_trArticleClaimId = 0;
    int m_version = 0;
    bool m_cancelled = false;
    FacadeDataSet m_items;
    FacadeDataSet m_versions;
    FacadeDataSet m_current;
    QTextBrowser* m_rich;
    TfrmVersionInfo* m_versionInfo;
    QToolButton* m_edit = nullptr;
};

bool RegisterEcClaimView();

} // namespace qor
