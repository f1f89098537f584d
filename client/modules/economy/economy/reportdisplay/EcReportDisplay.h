#pragma once

#include "EcModuleSettingsXML.h"
#include "FrameSessionList.h"
#include "ZVSlideFrame.h"

#include <memory>

class QLabel;
class QTableWidget;

namespace qor {

class TZVEconomyData;
class TEcReport;
class TFrameGenericReport;
class TThisEcSession;
class TZVOpenModuleCommand;
class TZVParamList;

// A computed report's value as the report display writes it: empty for -1, a whole value without
// decimals, any other with two, in the client's locale.
QString ReportCellText(double value);

// What the payment list of a computed list (report type 2) loads: the transaction article lines
// counted into the first cell of a computed report, else the whole period it was asked for; its
// name, module, print definition and selection texts head the list's print.
TFrameSessionList::TLoadRequest PaymentListRequest(const TEcReport& report);

// "Report result": the economy module's frame "EcReportDisplay" for the module of "EcModuleID":
// the computed report its command names ("CurrReportIndex", "EcReportType"), a report (type 1) as a
// grid of its row and column names and cell values or a list (type 2) as the transaction list of
// its payments, freed when the frame goes (a report no longer kept is told on the frame); else the
// article lines of a company invoice ("AddressID", "TrMainID", "Number", "AddressName") in the
// transaction list; else the generic report of the period ("FromDate", "ToDate" as day numbers,
// "AutoReport"). The transaction list's options live in the slide panel, hidden while it is slid
// in; a payment shown from the list can be cancelled.
class TfrmEcReportDisplay final : public TZVSlideFrame {
    Q_OBJECT

public:
    // The module's frame data serves the modes that read the server.
    TfrmEcReportDisplay(TZVEconomyData& module, const TZVOpenModuleCommand& command, QWidget* owner = nullptr,
                        TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmEcReportDisplay() override;

    void InitializeFrame() override;
    void RefreshData() override {}
    // Prints the transaction list when one is shown.
    void Print() override;

    int EcModuleID() const { return m_ecModuleID; }
    // nullptr unless a report is shown.
    QTableWidget* Grid() const { return m_grid; }
    // nullptr unless a company invoice or a list is shown.
    TFrameSessionList* SessionList() const { return m_list; }
    // nullptr unless a period's generic report is shown.
    TFrameGenericReport* GenericReport() const { return m_report; }

private:
    void Open();
    void ShowMatrix(const TEcReport& report);
    void ShowPaymentList(const TEcReport& report);
    void ShowUnavailable();
    void ShowCompanyInvoice(const TZVParamList& params);
    // The transaction list on the back panel with the module's settings, its options in the
    // slide panel, viewed by article, a shown payment cancelled in its own cash register.
    void PlaceSessionList();
    void OpenClaim(int trArticleClaimId);
    // The module's session of the logged-in user, made on first use.
    TThisEcSession& Session();
    void ShowPeriodReport(const TZVParamList& params);

    TZVEconomyData& m_module;
    std::unique_ptr<TThisEcSession> m_session;
    IXMLEcModuleCommonSettings m_settings;
    QString m_openCommand;
    int m_ecModuleID = 0;
    QString m_ecModuleName;
    int m_reportIndex = -1;
    int m_reportType = 0;
    bool m_holdsReport = false;
    QTableWidget* m_grid = nullptr;
    QLabel* m_unavailable = nullptr;
    TFrameSessionList* m_list = nullptr;
    TFrameGenericReport* m_report = nullptr;
};

// Installs the frame's maker in the economy module.
bool RegisterEcReportDisplay();

} // namespace qor
