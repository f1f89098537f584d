/*
 * Shows a single summation: a rendered header with totals and export files above a list of its
 * sessions. The constructor takes the ids from the command, Open completes them from the server,
 * and LoadSummationView then computes totals, renders the header and fills the list. m_head holds
 * the keys used for queries, while m_info and m_totals hold what the header displays. Export files
 * are made by report macros and opened in another frame, both started through ExecuteCommand.
 */
#include "EcPeriodSummationView.h"

#include "CashSessionList.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DefinedMacroCommands.h"
#include "EcSummationFacade.h"
#include "Economy_Data.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "OverviewRows.h"
#include "SummationCommands.h"
#include "ZVFrameData.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVTreeList.h"

#include <QScopeGuard>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kSummationViewHelp = 113014;
constexpr int kSelectFileHelp = 113047;
constexpr int kHeaderHeight = 272;
constexpr int kNoExpandedCashRegister = 0;

// Handed to FillCashSessionList as its name lookup. It takes a user id, whereas the summation's
// CreatedBy goes through UserNameOfDataId. Being a free function, it uses the session-wide frame
// data instead of the frame's own.
QString UserName(int userId)
{
    return SessionFrameData().GetUserByUserID(userId).Name();
}

} // namespace

// The Description column names a field of the export file data set that ViewFile passes in.
TFormSelectEconomySelectTrFileExport::TFormSelectEconomySelectTrFileExport(QWidget* owner)
    : TEcRowSelectionForm(owner, QStringLiteral("FormSelectEconomySelectTrFileExport"), tr("Select file to view"),
                          tr("Select file:"), kSelectFileHelp,
                          {{QStringLiteral("Description"), tr("File"), 300}, {QString(), QString(), 20}})
{
}

// The frame data services are kept by reference and must outlive the frame. The command is read
// completely here, so it need not.
TfrmEcPeriodSummationView::TfrmEcPeriodSummationView(IFrameDataServices& frameData, const TZVOpenModuleCommand& command,
                                                     QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_frameData(frameData), m_exportDefinitions(std::make_unique<DataSet>()),
      m_header(Named(new QTextBrowser, QStringLiteral("RichViewSummationHeader"))),
      m_list(Named(new TZVTreeList, QStringLiteral("ZVTreeList1")))
{
    setObjectName(QStringLiteral("frmEcPeriodSummationView"));
    SetHelpContext(this, kSummationViewHelp);
    SetModuleId(TModuleID::miEconomy);
    SetCaption(tr("Period summation"));
    SetCanPrint(false);
    SetCanRefresh(true);
    const TZVParamList& params = command.ParamCommand().ParamList();
    // The module is optional in the command. Without it, Open takes the id from the summation, but
    // the module name is not filled in.
    if (params.IndexOfParam(QStringLiteral("EcModuleID")) >= 0) {
        m_head.EcModuleID = params.GetParam(QStringLiteral("EcModuleID")).toInt();
        m_info.EcModuleName = params.GetParam(QStringLiteral("EcModuleName"));
    }
    // Missing or non-numeric text converts to 0, for which LoadSummationView loads nothing.
    m_head.TrSummationID = params.GetParam(QStringLiteral("TrSummationID")).toInt();
    m_info.TrSummationID = m_head.TrSummationID;
    m_info.SummationTypeName = params.GetParam(QStringLiteral("EcSummationTypeName"));
    AddCloseButton(*ToolBar(), QStringLiteral("btnClose"), tr("Close"));
    m_createFiles = AddTextToolButton(*ToolBar(), QStringLiteral("btnCreateFiles"), tr("Create file(s)"));
    connect(m_createFiles, &QToolButton::clicked, this, [this] { ReportingFailures([this] { CreateFiles(); }); });
    QToolButton* view = AddTextToolButton(*ToolBar(), QStringLiteral("btnViewFile"), tr("&View file"));
    connect(view, &QToolButton::clicked, this, [this] { ReportingFailures([this] { ViewFile(); }); });
    AddSettingsButton(tr("Se&ttings"));
    SlidePanel()->hide();
    m_header->setFixedHeight(kHeaderHeight);
    m_list->ApplyWorkspaceColors();
    auto* back = new QVBoxLayout(BackPanel());
    back->setContentsMargins(0, 0, 0, 0);
    back->addWidget(m_header);
    back->addWidget(m_list);
    ConnectOverviewRows(*m_list, {.updateButtons = [] {}, .open = [this] { return ViewSession(); }, .showPreview = [] {}});
}

TfrmEcPeriodSummationView::~TfrmEcPeriodSummationView() = default;

void TfrmEcPeriodSummationView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    // A failure is reported and the frame stays open.
    ReportingFailures([this] { Open(); });
}

void TfrmEcPeriodSummationView::Open()
{
    const FacadeDataSet summation = FacadeProxy::Call(m_frameData.Facade(), EcSummationFacade::GetPeriodSummation,
                                                      m_head.TrSummationID);
    summation->First();
    // The module given by the command takes precedence over the one stored with the summation.
    if (m_head.EcModuleID <= 0)
        m_head.EcModuleID = summation->FieldByName(QStringLiteral("EcModuleID")).AsInteger();
    // Type and register must be set before LoadSummationView, which passes the whole head to
    // ComputeSummationTotals. These fields, the creation time and the creator are read only here;
    // a refresh does not fetch them again.
    m_head.EcSummationTypeID = summation->FieldByName(QStringLiteral("EcSummationTypeID")).AsInteger();
    m_head.SummationCashRegID = summation->FieldByName(QStringLiteral("EcCashRegID")).AsInteger();
    m_info.CreatedAt = summation->FieldByName(QStringLiteral("Created")).AsDateTime();
    m_info.CreatorName = UserNameOfDataId(summation->FieldByName(QStringLiteral("CreatedBy")).AsInteger());
    SetCaption(tr("Period summation") + QStringLiteral(" (") + QString::number(m_head.TrSummationID) + QStringLiteral(")"));
    LoadSummationView();
    m_list->FitColumns();
}

void TfrmEcPeriodSummationView::RefreshData()
{
    ReportingFailures([this] { LoadSummationView(); });
}

void TfrmEcPeriodSummationView::LoadSummationView()
{
    // Also covers a refresh that arrives before Open has found the module.
    if (m_head.TrSummationID <= 0 || m_head.EcModuleID <= 0)
        return;
    BeginBusy();
    const auto end = qScopeGuard([this] { EndBusy(); });
    const FacadeSession facade = m_frameData.Facade();
    m_exportDefinitions = FacadeProxy::Call(facade, EcSummationFacade::GetEcExportDefinitions, m_head.EcModuleID);
    // Visibility depends on the module having export definitions; whether the button is enabled is
    // decided in RenderSummationHeader by the files already made.
    ShowOnToolBar(m_createFiles, !m_exportDefinitions->IsEmpty());
    // Must precede the header, which draws the totals held in m_totals.
    m_totals = ComputeSummationTotals(facade, m_head);
    RenderSummationHeader();
    const FacadeDataSet sessions = FacadeProxy::Call(facade, EcSummationFacade::GetSummationSessions, m_head.TrSummationID);
    FillCashSessionList(*m_list, *sessions, kNoExpandedCashRegister, UserName);
}

// Fetches the export files anew on each call but draws the totals last computed, so it can run
// alone when only the files may have changed.
void TfrmEcPeriodSummationView::RenderSummationHeader()
{
    const FacadeDataSet files = FacadeProxy::Call(m_frameData.Facade(), EcSummationFacade::GetSummationExportFiles,
                                                  m_head.TrSummationID);
    // m_info lives as long as the frame, so without this a second rendering would list the files
    // twice.
    m_info.ExportFiles.clear();
    for (files->First(); !files->Eof(); files->Next())
        m_info.ExportFiles << files->FieldByName(QStringLiteral("Description")).AsString();
    // The qualification is needed because the member function of the same name hides the free one.
    qor::RenderSummationHeader(*m_header->document(), m_info, m_totals, palette().color(QPalette::Button));
    // Files can be created only while there are none: a single existing file disables the button.
    m_createFiles->setEnabled(m_info.ExportFiles.isEmpty());
}

// The ids are compared as text after trimming. For summation 42, " 42 " matches but "042" does
// not.
bool TfrmEcPeriodSummationView::IsSameCommand(const QString& paramCommand) const
{
    TZVModuleParamCommand command(paramCommand);
    const TZVParamList& params = command.ParamList();
    const QString summation = params.GetParam(QStringLiteral("TrSummationID")).trimmed();
    return params.GetParam(QStringLiteral("Name")).trimmed() == QStringLiteral("PeriodSummationView") && !summation.isEmpty() &&
           summation == QString::number(m_head.TrSummationID);
}

// Only the header is rendered again, which brings in export files made since the last load; totals
// and sessions stay as they were. A failure while rendering is reported, and the command still
// counts as taken.
bool TfrmEcPeriodSummationView::TakeSameCommand(const QString& paramCommand)
{
    if (!IsSameCommand(paramCommand))
        return false;
    BeginBusy();
    const auto end = qScopeGuard([this] { EndBusy(); });
    ReportingFailures([this] { RenderSummationHeader(); });
    return true;
}

// Asks the server for the definitions again instead of using m_exportDefinitions. Each report is
// started as its definition is reached, so with three definitions and an invalid second id, the
// first has been started and the third is not.
void TfrmEcPeriodSummationView::CreateFiles()
{
    const FacadeDataSet definitions = FacadeProxy::Call(m_frameData.Facade(), EcSummationFacade::GetEcExportDefinitions,
                                                        m_head.EcModuleID);
    for (definitions->First(); !definitions->Eof(); definitions->Next()) {
        const QString id = definitions->FieldByName(QStringLiteral("PluginReportID")).AsString();
        const QUuid plugin = QUuid::fromString(id);
        // QUuid::fromString gives a null id for text it cannot parse.
        if (plugin.isNull())
            throw Exception(tr("The export definition %1 is not a plug-in report id").arg(id));
        TZVRunReportMacroCommand run;
        run.SetDllID(plugin);
        // The summation id is the run parameter that ties the report to this summation.
        run.SetRunParam(m_head.TrSummationID);
        ExecuteCommand(this, run.GetCommandText());
    }
}

void TfrmEcPeriodSummationView::ViewFile()
{
    const FacadeDataSet files = FacadeProxy::Call(m_frameData.Facade(), EcSummationFacade::GetSummationExportFiles,
                                                  m_head.TrSummationID);
    // The choice is passed on through the data set's cursor: the read below takes the log id from
    // the row it stands on. Without a choice nothing is opened.
    if (!ChooseRow<TFormSelectEconomySelectTrFileExport>(*files))
        return;
    const int log = files->FieldByName(QStringLiteral("TrFileExportLogID")).AsInteger();
    // A row without a positive log id has nothing to open.
    if (log <= 0)
        return;
    TZVOpenModuleCommand command;
    SetEconomyFrameCommand(command, TModuleCommand::mcOverView, TViewState::vsView, QStringLiteral("ExportFileView"));
    TZVParamList& params = command.ParamCommand().ParamList();
    params.AddParam(QStringLiteral("TrFileExportLogID"), QString::number(log));
    params.AddParam(QStringLiteral("EcSummationTypeName"), m_info.SummationTypeName);
    params.AddParam(QStringLiteral("TrSummationID"), QString::number(m_head.TrSummationID));
    ExecuteCommand(this, command.ToString());
}

// The module id comes from m_head, so it is known even when the command did not name a module,
// once Open has run.
bool TfrmEcPeriodSummationView::ViewSession()
{
    return OpenFocusedSessionReport(*this, *m_list, m_head.EcModuleID);
}

// Ties the class to the PeriodSummationView frame, the one that the summation overview's view
// command names.
bool RegisterEcPeriodSummationView()
{
    SetEconomyFrameClass<TfrmEcPeriodSummationView>(TEconomyFrame::PeriodSummationView);
    return true;
}

} // namespace qor
