#pragma once

#include "EcModuleSettingsXML.h"
#include "ThisEcSession.h"
#include "ZVSlideFrame.h"

#include <memory>

class QTabBar;

namespace qor {

class TFrameAccounting;
class TFrameGenericReport;
class TFrameSessionList;
class TTrMain;
class TZVOpenModuleCommand;

// "Session report": one cash register session's cash counting and payment list on tabs; the
// payment list's options live in the slide panel, shown with its tab.
class TfrmEcSessionReport final : public TZVSlideFrame {
    Q_OBJECT

public:
    enum TTab { tabAccounting = 0, tabPaymentList = 1, tabReport = 2 };

    TfrmEcSessionReport(IFrameDataServices& frameData, const TZVOpenModuleCommand& command, QWidget* owner = nullptr,
                        TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmEcSessionReport() override;

    // TZVFrame
    void InitializeFrame() override;
    // The payment list prints only from the report tab.
    void Print() override;
    void RefreshData() override {}

    QTabBar& TabControl() const { return *m_tabs; }
    TFrameAccounting* Accounting() const { return m_accounting; }
    TFrameSessionList* SessionList() const { return m_list; }
    TFrameGenericReport* GenericReport() const { return m_report; }
    const TThisEcSession& Session() const { return *m_session; }

    // The frame of the chosen tab shown, the others hidden; the payment list loads the session with
    // the articles chosen in the report.
    void ShowTab();
    // The report tab added when missing, and chosen.
    void ShowReportTab();
    // The payment list's cancellation of a payment: in its own cash register and open session (a
    // closed session's only when the module allows it), the frame's session kept; the frame can
    // refresh then. Whether it was cancelled.
    bool CancelSessionPayment(const TTrMain& receipt);

protected:
    void DoWorkForChanged(const TZVParty*) override {}

private:
    bool Open();
    void CreateFrames();
    void OpenCustomReports();
    void OpenClaim(int trArticleClaimId);

    QString m_openCommand;
    std::unique_ptr<TThisEcSession> m_session;
    IXMLEcModuleCommonSettings m_settings;
    QTabBar* m_tabs;
    QWidget* m_pages;
    TFrameAccounting* m_accounting = nullptr;
    TFrameSessionList* m_list = nullptr;
    TFrameGenericReport* m_report = nullptr;
};

bool RegisterEcSessionReport();

} // namespace qor
