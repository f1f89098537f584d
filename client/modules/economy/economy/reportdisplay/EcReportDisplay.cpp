/*
 * Shows the result of an economy report in a slide frame, choosing the view from the parameters of
 * the command that opened it. InitializeFrame runs Open, which parses the stored command, sets the
 * module id and name, and passes control to at most one view. The views built on the transaction
 * list share PlaceSessionList and a session made on first use, so the module's id and name have to
 * be settled before either is called. A report found by its index belongs to the frame from then
 * on and is released by the destructor.
 */
#include "EcReportDisplay.h"

#include "ComputedReports.h"
#include "ControlHelpers.h"
#include "EcClaimRows.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "EcClientFacade.h"
#include "EcGenericReport.h"
#include "EcModuleSettingsXML.h"
#include "Economy_Data.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "FrameSessionList.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "ReportRun.h"
#include "SessionListColumns.h"
#include "ThisEcSession.h"
#include "UndoPayment.h"
#include "ZVFrameData.h"
#include "ZVSlidePanel.h"
#include "ZVTreeList.h"
#include "ZVShadowPanel.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace qor {

namespace {

// These are the values of EcReportType. With any other value the frame stays empty, yet it still
// takes over the report and releases it.
constexpr int kMatrixReport = 1;
constexpr int kListReport = 2;

bool HasParam(const TZVParamList& params, const QString& name)
{
    return params.IndexOfParam(name) >= 0;
}

// The report kept at index, nullptr when released or never handed out.
TEcReport* KeptReport(int index)
{
    // A released index can come back as nullptr while another failure is thrown; both end as
    // nullptr, so Open needs a single check.
    try {
        return GetComputedReport(index);
    } catch (const Exception&) {
        return nullptr;
    }
}

} // namespace

QString ReportCellText(double value)
{
    // The comparison is exact: -1 is the mark for a blank cell, while -2 and -0.5 are written as
    // numbers.
    if (value == -1)
        return {};
    QLocale locale;
    // Without this option, a locale that groups digits would put a separator into 1234.5, which
    // Swedish should write as 1234,50.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // A value equal to its truncation has no fraction: 3 gives "3" and 2.5 gives "2,50" in
    // Swedish. A fraction that rounds away keeps its decimals, so 2.999 gives "3,00".
    return locale.toString(value, 'f', value == std::trunc(value) ? 0 : 2);
}

TFrameSessionList::TLoadRequest PaymentListRequest(const TEcReport& report)
{
    TFrameSessionList::TLoadRequest request;
    // value(0) yields a default id when the report has no sessions, where plain indexing would
    // need at least one.
    request.trSessionId = report.SessionIDs().value(0);
    request.listName = report.ReportName;
    request.applicationName = report.EcModuleName;
    request.reportDefId = report.PrintDefinitionID();
    request.fromDate = report.FromDate();
    request.toDate = report.ToDate();
    request.cashRegisters = report.CashRegistersText;
    request.cashRegUnits = report.EcUnitsText;
    request.responsibleCareProviders = report.CareProvidersText;
    request.cashiers = report.CashiersText;
    request.states = report.StatesText;
    const TMatrix* matrix = report.Matrix();
    // The matrix may be null or have no cells, so all of this is checked before cell (0, 0) is
    // read. A report run for a whole period without matrix output takes the other branch and is
    // loaded by its dates.
    if (report.OutputMatrix() && matrix && matrix->RowCount() > 0 && matrix->ColCount() > 0) {
        request.mode = TFrameSessionList::TMode::Articles;
        request.trArticleIds = matrix->GetCell(0, 0).TrArticleIDs();
    } else {
        request.mode = TFrameSessionList::TMode::Period;
    }
    return request;
}

// The command is kept as text because it is parsed only in Open, when the caller's object may be
// gone.
TfrmEcReportDisplay::TfrmEcReportDisplay(TZVEconomyData& module, const TZVOpenModuleCommand& command, QWidget* owner,
                                         TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_module(module), m_openCommand(command.ToString())
{
    setObjectName(QStringLiteral("frmEcReportDisplay"));
    SetCaption(tr("Report result"));
    SetCanRefresh(false);
    SetCanPrint(true);
    QToolBar& toolBar = *ToolBar();
    AddCloseButton(toolBar, QStringLiteral("btnClose"), QStringLiteral("Close"));
    QToolButton* settings = AddTextToolButton(toolBar, QStringLiteral("btnSettings"), tr("Se&ttings..."));
    ShowOnToolBar(settings, false);
    // The views later add their widgets through layout() of the back panel and of the slide
    // panel's client, which would be null without the layouts made here.
    auto* layout = new QVBoxLayout(BackPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    (new QVBoxLayout(SlidePanel()->Client()))->setContentsMargins(0, 0, 0, 0);
    // Both handlers are connected before any list exists, and some views never create one, hence
    // the null checks.
    connect(SlidePanel(), &TZVSlidePanel::SlideIn, this, [this] {
        if (m_list)
            m_list->PanelListSetting()->hide();
    });
    connect(SlidePanel(), &TZVSlidePanel::SlideOut, this, [this] {
        if (m_list)
            m_list->PanelListSetting()->show();
    });
}

TfrmEcReportDisplay::~TfrmEcReportDisplay()
{
    // The flag is set only once the report was found, so an index that was already released, or
    // the initial -1, is never passed on.
    if (m_holdsReport)
        ReleaseComputedReport(m_reportIndex);
}

void TfrmEcReportDisplay::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    ReportingFailures([this] { Open(); });
}

void TfrmEcReportDisplay::Open()
{
    TZVOpenModuleCommand command;
    command.Parse(m_openCommand);
    const TZVParamList& params = command.ParamCommand().ParamList();
    // Without a module id nothing is set up: the caption stays plain and a report named in the
    // command is left to its keeper.
    if (!HasParam(params, QStringLiteral("EcModuleID")))
        return;
    m_ecModuleID = params.GetParam(QStringLiteral("EcModuleID")).toInt();
    m_ecModuleName = params.GetParam(QStringLiteral("EcModuleName"));
    // A kept report needs both parameters. With only one of them the frame falls through to the
    // other views and does not take the report over.
    if (!HasParam(params, QStringLiteral("CurrReportIndex")) || !HasParam(params, QStringLiteral("EcReportType"))) {
        // Only the presence of the parameters decides, so the value of AutoReport is never read.
        // The invoice is tested first and wins if a command carries both sets; AddressName is
        // optional, since it only feeds the caption.
        if (HasParam(params, QStringLiteral("AddressID")) && HasParam(params, QStringLiteral("TrMainID")) &&
            HasParam(params, QStringLiteral("Number")))
            ShowCompanyInvoice(params);
        else if (HasParam(params, QStringLiteral("FromDate")) && HasParam(params, QStringLiteral("ToDate")) &&
                 HasParam(params, QStringLiteral("AutoReport")))
            ShowPeriodReport(params);
        return;
    }
    m_reportIndex = params.GetParam(QStringLiteral("CurrReportIndex")).toInt();
    m_reportType = params.GetParam(QStringLiteral("EcReportType")).toInt();
    // The index is added before the lookup so that a frame telling of a missing report names it
    // too.
    SetCaption(Caption() + QStringLiteral(" (%1)").arg(m_reportIndex));
    TEcReport* report = KeptReport(m_reportIndex);
    if (!report) {
        ShowUnavailable();
        return;
    }
    // Set before the view is built, so the report is released even if building the view throws.
    m_holdsReport = true;
    if (m_reportType == kMatrixReport)
        ShowMatrix(*report);
    else if (m_reportType == kListReport)
        ShowPaymentList(*report);
}

void TfrmEcReportDisplay::ShowMatrix(const TEcReport& report)
{
    m_grid = new QTableWidget(BackPanel());
    m_grid->setObjectName(QStringLiteral("StringGrid1"));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setDefaultSectionSize(125);
    BackPanel()->layout()->addWidget(m_grid);
    FillReportGrid(*m_grid, report, ReportCellText);
    // Column 0 exists only after the grid is filled; a width set earlier would be ignored. The
    // names are ordinary cells in the first row and column, which is why the real headers are
    // hidden.
    m_grid->setColumnWidth(0, 150);
}

void TfrmEcReportDisplay::ShowUnavailable()
{
    m_unavailable = new QLabel(tr("The report is no longer available."), BackPanel());
    m_unavailable->setObjectName(QStringLiteral("LabelUnavailable"));
    m_unavailable->setAlignment(Qt::AlignCenter);
    BackPanel()->layout()->addWidget(m_unavailable);
}

void TfrmEcReportDisplay::ShowCompanyInvoice(const TZVParamList& params)
{
    SetCaption(tr("Company invoice") + QStringLiteral("/") + params.GetParam(QStringLiteral("AddressName")).trimmed() +
               QStringLiteral(" - ") + params.GetParam(QStringLiteral("Number")).trimmed());
    // The command names only the main transaction, so the ids of its article lines are fetched
    // first and the list is then loaded by those ids.
    const FacadeDataSet lines = FacadeProxy::Call(Session().Facade(), EcClientFacade::GetTrMainArticles,
                                                  params.GetParam(QStringLiteral("TrMainID")).toInt());
    TFrameSessionList::TLoadRequest request;
    request.mode = TFrameSessionList::TMode::Articles;
    request.addressId = params.GetParam(QStringLiteral("AddressID")).toInt();
    request.invoiceNumber = params.GetParam(QStringLiteral("Number")).toInt();
    for (lines->First(); !lines->Eof(); lines->Next())
        request.trArticleIds << lines->FieldByName(QStringLiteral("TrArticleID")).AsInteger();
    PlaceSessionList();
    m_list->LoadTransactions(request);
}

void TfrmEcReportDisplay::ShowPaymentList(const TEcReport& report)
{
    // The custom reports name the module by its id only.
    if (m_ecModuleName.isEmpty())
        m_ecModuleName = report.EcModuleName;
    // The module name has to be filled in before this call, because the session made inside copies
    // it only once.
    PlaceSessionList();
    // Only this view sets the claim handler; for a company invoice it stays empty.
    m_list->OnViewClaim = [this](int trArticleClaimId) { OpenClaim(trArticleClaimId); };
    m_list->LoadTransactions(PaymentListRequest(report));
    if (m_list->ShowsArticles())
        m_list->ArticleGrid().setFocus();
    else
        m_list->TransactionGrid().setFocus();
}

TThisEcSession& TfrmEcReportDisplay::Session()
{
    // The id and name are copied only when the session is made, so later changes to the members do
    // not reach it.
    if (!m_session) {
        m_session = std::make_unique<TThisEcSession>(EconomyFrameData(m_module));
        m_session->EcModuleID = qint16(m_ecModuleID);
        m_session->EcModuleName = m_ecModuleName;
    }
    return *m_session;
}

void TfrmEcReportDisplay::PlaceSessionList()
{
    m_settings = LoadEcModuleSettings(Session().Facade(), m_ecModuleID);
    m_list = CreateSessionList(m_ecModuleID, Session().Facade(), BackPanel(), Party(), m_settings);
    SlidePanel()->Client()->layout()->addWidget(m_list->PanelListSetting());
    // The slide signals report only later changes, so the starting visibility is taken from the
    // panel's present state.
    m_list->PanelListSetting()->setVisible(SlidePanel()->IsOpen());
    m_list->Box(kShowViewAsArticle)->setChecked(true);
    // The setting is read when a payment is cancelled, not when the handler is installed, so
    // m_settings must stay loaded as long as the list is in use.
    m_list->OnCancel = [this](const TTrMain& receipt) {
        return CancelPayment(Session(), receipt, Party(), m_settings->AllowCancelationInClosedSession());
    };
}

void TfrmEcReportDisplay::OpenClaim(int trArticleClaimId)
{
    // This runs from the list's callback, outside the wrapper in InitializeFrame, and therefore
    // needs its own.
    ReportingFailures([this, trArticleClaimId] {
        const QString command = StoredClaimViewCommand(Session().Facade(), trArticleClaimId, {m_ecModuleID, m_ecModuleName});
        if (!command.isEmpty())
            ExecuteCommand(this, command);
    });
}

void TfrmEcReportDisplay::ShowPeriodReport(const TZVParamList& params)
{
    // Whole day numbers name days; the report takes the last day whole.
    const QDateTime from = OleDateToDateTime(params.GetParam(QStringLiteral("FromDate")).toDouble());
    const QDateTime to = OleDateToDateTime(params.GetParam(QStringLiteral("ToDate")).toDouble());
    // A ToDate of 46331 is midnight on 5 November 2026 and is moved to 23:59:59.999 that day;
    // 46331.5 carries a time, noon, and is used as it stands.
    const QDateTime lastDayEnd(to.date(), QTime(23, 59, 59, 999));
    IFrameDataServices& frameData = EconomyFrameData(m_module);
    m_report = new TFrameGenericReport({frameData.Facade(),
                                        [](int userId) { return SessionFrameData().GetUserByUserID(userId).Name(); },
                                        frameData.LoginUser().Name()},
                                       BackPanel());
    BackPanel()->layout()->addWidget(m_report);
    m_report->RunPeriodReport(m_ecModuleID, true, true, true, from, to.time() == QTime(0, 0) ? lastDayEnd : to, m_ecModuleName);
}

void TfrmEcReportDisplay::Print()
{
    // Only the views with a transaction list print; with a grid, a generic report or an empty
    // frame the call does nothing.
    if (m_list)
        ReportingFailures([this] { m_list->PrintTransactionList(); });
}

bool RegisterEcReportDisplay()
{
    // The command has to live only through construction, as the frame keeps its own text copy.
    TZVEconomyData::TFrameMakers::Set(TEconomyFrame::EcReportDisplay,
                                      [](TZVEconomyData& module, QWidget* owner, const TZVOpenModuleCommand& command)
                                          -> QWidget* { return new TfrmEcReportDisplay(module, command, owner); });
    return true;
}

} // namespace qor
