/*
 * Hosts the report frame of the economy module and carries out what its callbacks ask for. The
 * constructor builds the toolbar and wires the callbacks; InitializeFrame then calls Open, which
 * settles the economy module and hands the report frame its setup. From there the report frame is
 * in control. Showing a report sends an open command back to the economy module, printing passes
 * the data sets to the report manager, and choosing a company opens the address book.
 * RegisterEcCustReport has to run before the economy module can make this frame.
 */
#include "EcCustReport.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "EcReportFacade.h"
#include "ZVAddressFormList.h"
#include "EcModuleSettingsXML.h"
#include "Economy_Data.h"
#include "FrameReport.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "ThisEcSession.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVReportManager.h"
#include "ZVShadowPanel.h"

#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

// A parameter the command lacks counts as 0, and so does text that is not a number, since toInt
// then yields 0.
int IntParam(const TZVParamList& params, const QString& name)
{
    return params.IndexOfParam(name) < 0 ? 0 : params.GetParam(name).toInt();
}

} // namespace

// The command is kept as text and parsed again in Open, so the caller's command object need not
// outlive the constructor.
TfrmEcCustReport::TfrmEcCustReport(IFrameDataServices& frameData, const TZVOpenModuleCommand& command, QWidget* owner,
                                   TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_openCommand(command.ToString()), m_session(std::make_unique<TThisEcSession>(frameData))
{
    setObjectName(QStringLiteral("frmEcCustReport"));
    SetCaption(QStringLiteral("Reports"));
    SetCanRefresh(false);
    QToolBar& toolBar = *ToolBar();
    AddCloseButton(toolBar, QStringLiteral("btnAvbryt"), tr("Close"));
    AddSettingsButton(toolBar, QStringLiteral("btnSettings"), tr("Se&ttings..."));
    // The back panel is the Qt parent and deletes the report frame, so m_report stays a plain
    // pointer.
    m_report = new TFrameReport(BackPanel());
    auto* layout = new QVBoxLayout(BackPanel());
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(m_report);
    m_report->Handlers.showReport = [this](int kind, int index) { ShowComputedReport(kind, index); };
    m_report->Handlers.printReport = [this](const TEcReport&, TReportPrintData& data, int printDefinitionID) {
        PrintComputedReport(data, printDefinitionID);
    };
    m_report->OnAutoReport = [this](const QDateTime& from, const QDateTime& to) { ShowAutoReport(from, to); };
    m_report->OnSelectCompany = [this](int& id, QString& name) { SelectCompany(id, name); };
}

// Defined here rather than in the header because unique_ptr needs the complete TThisEcSession to
// delete it, and the header only declares that class.
TfrmEcCustReport::~TfrmEcCustReport() = default;

void TfrmEcCustReport::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    bool opened = false;
    // The flag turns true only if Open returns true, so a module choice that was declined and a
    // failure part way through both end in CloseFrame.
    ReportingFailures([this, &opened] { opened = Open(); });
    if (!opened)
        CloseFrame();
}

bool TfrmEcCustReport::Open()
{
    TZVOpenModuleCommand command;
    command.Parse(m_openCommand);
    const TZVParamList& params = command.ParamCommand().ParamList();
    // The module selection runs only if the command does not supply the session's parameters. If
    // it fails too, Open stops before any settings are loaded.
    if (!m_session->ReadCommandParams(command) && !SelectEconomyModule(*m_session))
        return false;
    m_session->TrSessionID = IntParam(params, QStringLiteral("TrSessionID"));
    const bool instant = params.GetParam(QStringLiteral("ReportType")) == QLatin1String("InstantReport");
    // Has to come before the module name is appended below, which builds on the current caption:
    // "Instant report" becomes "Instant report - Clinic", while the constructor's caption gives
    // "Reports - Clinic".
    if (instant)
        SetCaption(tr("Instant report"));
    m_session->UserID = m_session->FrameData().LoginUser().ID();
    const FacadeSession facade = m_session->Facade();
    const IXMLEcModuleCommonSettings settings = LoadEcModuleSettings(facade, m_session->EcModuleID);
    SetCaption(Caption().trimmed() + QStringLiteral(" - ") + m_session->EcModuleName);
    const TFrameReport::TSetup setup{facade,
                                     m_session->UserID,
                                     m_session->EcModuleID,
                                     m_session->EcModuleName,
                                     CashRegisterUnitCaption(settings->EcUnitCaption(), false),
                                     m_session->EcCashRegID,
                                     m_session->TrSessionID};
    if (instant)
        m_report->SetupInstant(setup);
    else
        m_report->SetupReports(setup, TFrameReport::pgReports, -1);
    return true;
}

// The command is executed as text, so callers turn their values into strings first.
void TfrmEcCustReport::ShowDisplay(const QList<std::pair<QString, QString>>& params)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TZVEconomyData::kModuleID));
    command.SetCommand(TModuleCommand::mcOverView);
    command.ParamCommand().SetViewState(TViewState::vsView);
    TZVParamList& list = command.ParamCommand().ParamList();
    list.AddParam(QStringLiteral("Name"), QStringLiteral("EcReportDisplay"));
    list.AddParam(QStringLiteral("EcModuleID"), QString::number(m_session->EcModuleID));
    for (const auto& [name, value] : params)
        list.AddParam(name, value);
    ExecuteCommand(this, command.ToString());
}

// Only the kind and the index travel in the command, not the report. The index is the one
// GetComputedReport takes to find the computed report.
void TfrmEcCustReport::ShowComputedReport(int kind, int index)
{
    ShowDisplay(
        {{QStringLiteral("EcReportType"), QString::number(kind)}, {QStringLiteral("CurrReportIndex"), QString::number(index)}});
}

// Sends a period in place of a report index. The time of day is dropped: 09:00 and 23:00 on 5
// November 2026 both become 46331.
void TfrmEcCustReport::ShowAutoReport(const QDateTime& from, const QDateTime& to)
{
    // A date as its whole number of days since 30 December 1899.
    const auto days = [](const QDateTime& at) { return QString::number(QDate(1899, 12, 30).daysTo(at.date())); };
    ShowDisplay({{QStringLiteral("EcModuleName"), m_session->EcModuleName},
                 {QStringLiteral("AutoReport"), QStringLiteral("True")},
                 {QStringLiteral("FromDate"), days(from)},
                 {QStringLiteral("ToDate"), days(to)}});
}

void TfrmEcCustReport::PrintComputedReport(TReportPrintData& data, int printDefinitionID)
{
    TZVReportManager manager;
    manager.Party = Party();
    manager.ReportName = QString::fromLatin1(EcReportFacade::kReportItem);
    manager.SetDirectPrint(false);
    // Puts the output rows back on the first one, wherever the cursor was left, before the manager
    // receives them.
    data.outputItems->First();
    manager.AddXDataset(*data.columnNames, QStringLiteral("Column_Names"));
    manager.AddXDataset(*data.headInformation, QStringLiteral("Head_information"));
    manager.AddMainDataSet(*data.outputItems, QStringLiteral("Output_Items"));
    if (printDefinitionID > 0)
        manager.PrintReportDefinition(printDefinitionID, manager.ReportName);
    else
        manager.SelectAndPrint();
}

// The maker uses the frame data of the module's party and falls back to the session's when there
// is no party or the party has none. The new frame gets the owner as its parent.
bool RegisterEcCustReport()
{
    TZVEconomyData::TFrameMakers::Set(
        TEconomyFrame::CustReports, [](TZVEconomyData& module, QWidget* owner, const TZVOpenModuleCommand& command) -> QWidget* {
            IFrameDataServices* frameData = module.Party() ? module.Party()->FrameData() : nullptr;
            return new TfrmEcCustReport(frameData ? *frameData : SessionFrameData(), command, owner);
        });
    return true;
}

void TfrmEcCustReport::SelectCompany(int& id, QString& name)
{
    TZVAddressFormList addresses(window());
    // Accepting the dialog with no address selected counts as a cancel. Both parameters are pure
    // output, since each branch overwrites them.
    if (addresses.exec() == QDialog::Accepted && addresses.SelectedAddressID() > 0) {
        id = addresses.SelectedAddressID();
        name = addresses.GetAddressField(id, QStringLiteral("Name"));
    } else {
        id = 0;
        name.clear();
    }
}

} // namespace qor
