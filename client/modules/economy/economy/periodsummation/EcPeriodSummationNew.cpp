/*
 * Creates a new period summation from the cash sessions not yet summed. InitializeFrame runs Open,
 * which settles the module, summation type and, where needed, cash register from the command or by
 * asking, and then lists the sessions up to the chosen date; if any of this fails, the frame
 * closes. ConfirmSummation asks once more, creates the summation and goes on either to the plug-in
 * reports or to the summation view. The summation id is the shared state: while it is 0 or less
 * nothing has been created, and once it is positive no second summation can be made here.
 */
#include "EcPeriodSummationNew.h"

#include "CashSessionList.h"
#include "Clock.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "DefinedMacroCommands.h"
#include "DialogService.h"
#include "EcClaimFacade.h"
#include "EcSummationFacade.h"
#include "Economy_Data.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "OverviewRows.h"
#include "SummationCommands.h"
#include "ZVDateEdit.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVSlidePanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListRow.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

QString UserName(int userId)
{
    return SessionFrameData().GetUserByUserID(userId).Name();
}

} // namespace

// The command is kept as text and parsed again in Open, because the choices it leads to may need
// dialogs and wait until the frame is initialized.
TfrmEcPeriodSummationNew::TfrmEcPeriodSummationNew(IFrameDataServices& frameData, const TZVOpenModuleCommand& command,
                                                   QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_openCommand(command.ToString()), m_session(std::make_unique<TThisEcSession>(frameData)),
      m_list(Named(new TZVTreeList, QStringLiteral("TreeList")))
{
    setObjectName(QStringLiteral("frmEcPeriodSummationNew"));
    StartOverview(tr("New period summation"), QStringLiteral("btnClose"));
    SetCanPrint(false);
    SetCanRefresh(true);
    AddSettingsButton(tr("Se&ttings"));
    m_confirm = AddTextToolButton(*ToolBar(), QStringLiteral("btnConfirmSummation"), tr("Confirm summation"));
    connect(m_confirm, &QToolButton::clicked, this, [this] { ReportingFailures([this] { ConfirmSummation(); }); });
    m_list->ApplyWorkspaceColors();
    PlaceOverviewList(*m_list, BuildSettings(), nullptr);
    // Opening a row shows its session report; the button and preview hooks are left empty because
    // nothing here depends on the focused row.
    ConnectOverviewRows(*m_list, {.updateButtons = [] {}, .open = [this] { return ViewSession(); }, .showPreview = [] {}});
}

TfrmEcPeriodSummationNew::~TfrmEcPeriodSummationNew() = default;

QWidget* TfrmEcPeriodSummationNew::BuildSettings()
{
    m_settings = Named(new QGroupBox(tr("Summation settings")), QStringLiteral("GroupBoxSettings"));
    m_createFiles = Named(new QCheckBox(tr("Create file(s)"), m_settings), QStringLiteral("CheckBoxCreateFiles"));
    m_includeUpTo = Named(new TZVDateEdit(m_settings), QStringLiteral("DateEditIncludeUpTo"));
    m_includeUpTo->setCalendarPopup(true);
    connect(m_includeUpTo, &QDateEdit::dateChanged, this, [this] {
        // InitializeFrame sets the date before the module and type are known. Without this check
        // that change would already load sessions, with incomplete parameters.
        if (m_opened)
            ReportingFailures([this] { LoadSessions(); });
    });
    m_created = Named(new QLabel(tr("Summation created: # "), m_settings), QStringLiteral("LabelSummationCreated"));
    m_created->hide();
    auto* layout = new QVBoxLayout(m_settings);
    layout->addWidget(m_createFiles);
    auto* date = new QHBoxLayout;
    date->addWidget(new QLabel(tr("Include up to:"), m_settings));
    date->addWidget(m_includeUpTo);
    layout->addLayout(date);
    layout->addWidget(m_created);
    layout->addStretch();
    return m_settings;
}

void TfrmEcPeriodSummationNew::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    m_includeUpTo->setDate(CurrentClock().Now().date());
    // The result goes through a local so that m_opened turns true only after Open has finished. If
    // Open throws, the local stays false and the frame closes, just as for a cancelled choice.
    bool opened = false;
    ReportingFailures([this, &opened] { opened = Open(); });
    m_opened = opened;
    if (!opened)
        CloseFrame();
}

// Returns false when a choice is cancelled or there are no sessions to sum. The order is fixed:
// the types are listed per module, and whether a cash register is needed depends on the type's
// mode.
bool TfrmEcPeriodSummationNew::Open()
{
    TZVOpenModuleCommand command;
    command.Parse(m_openCommand);
    m_session->ReadCommandParams(command);
    const FacadeSession facade = m_session->Facade();
    bool typeGiven = false;
    // typeGiven tells a real number from missing or malformed text, which toInt would also turn
    // into 0.
    m_type.EcSummationTypeID = command.ParamCommand().ParamList().GetParam(QStringLiteral("EcSummationTypeID")).toInt(&typeGiven);
    if (typeGiven && m_session->EcModuleID > 0) {
        const FacadeDataSet types = FacadeProxy::Call(facade, EcSummationFacade::GetSummationTypes, int(m_session->EcModuleID));
        // An id that is not among the module's types counts as not given, so the user is asked to
        // choose a type further down.
        typeGiven = types->Locate(QStringLiteral("EcSummationTypeID"), m_type.EcSummationTypeID);
        if (typeGiven) {
            m_type.Name = types->FieldByName(QStringLiteral("Name")).AsString();
            m_type.Mode = types->FieldByName(QStringLiteral("Mode")).AsInteger();
        }
    }
    if (m_session->EcModuleID <= 0 && !SelectEconomyModule(*m_session))
        return false;
    if (!typeGiven && !SelectSummationType(facade, m_session->EcModuleID, m_type))
        return false;
    // A register is asked for only when the type sums per cash register and the session does not
    // already have one.
    if (m_type.Mode == kSummationPerCashRegister && m_session->EcCashRegID <= 0 && !SelectCashRegister(*m_session, 0))
        return false;
    const FacadeDataSet plugins = FacadeProxy::Call(facade, EcClaimFacade::GetPluginReports, int(m_session->EcModuleID));
    // The ids are collected once here and used by RunPluginReports after the summation has been
    // created.
    for (plugins->First(); !plugins->Eof(); plugins->Next())
        m_pluginReports << QUuid::fromString(plugins->FieldByName(QStringLiteral("PluginReportID")).AsString());
    SetCaption(tr("New period summation") + QStringLiteral("/") + m_type.Name + QStringLiteral(" (") + m_session->EcModuleName +
               QStringLiteral(")"));
    m_settings->setTitle(m_settings->title() + QStringLiteral(", ") + m_type.Name);
    SlidePanel()->FitWidthToContent();
    // Finding nothing on opening is reported and closes the frame. Later reloads ignore the
    // result, so a date without sessions just leaves the list empty.
    if (!LoadSessions()) {
        Dialogs().ShowMessage({tr("Confirm summation"), tr("No new sessions found"), MsgDlgType::mtError, mbOK});
        return false;
    }
    m_list->FitColumns();
    UpdateButtons();
    return true;
}

bool TfrmEcPeriodSummationNew::LoadSessions()
{
    BeginBusy();
    const auto end = qScopeGuard([this] { EndBusy(); });
    // The limit is midnight at the start of the chosen day, the same value ConfirmSummation passes
    // on, so the list and the new summation use the same bound.
    const FacadeDataSet sessions = FacadeProxy::Call(m_session->Facade(), EcSummationFacade::GetNewSummationSessions,
                                                     int(m_session->EcModuleID), m_type.EcSummationTypeID,
                                                     QDateTime(m_includeUpTo->date(), QTime(0, 0)), m_session->EcCashRegID);
    FillCashSessionList(*m_list, *sessions, kExpandAllCashRegisters, UserName);
    return !sessions->IsEmpty();
}

void TfrmEcPeriodSummationNew::DoDataRowChanged(TModuleID, int)
{
    ReportingFailures([this] { LoadSessions(); });
}

void TfrmEcPeriodSummationNew::UpdateButtons()
{
    m_confirm->setEnabled(m_trSummationId <= 0);
}

void TfrmEcPeriodSummationNew::ConfirmSummation()
{
    // Backs up the disabled button: a summation that has been made must not be created twice.
    if (m_trSummationId > 0)
        return;
    // Read once, so the date in the question is the date the summation is created with.
    const QDate upTo = m_includeUpTo->date();
    if (Dialogs().ShowMessage({tr("Confirm summation"),
                               tr("Creating summation %1, including sessions up to %2. Do you want to proceed?")
                                   .arg(m_type.Name, DateToShortStr(upTo)),
                               MsgDlgType::mtConfirmation, mbYesNo, mbYes}) != mrYes)
        return;
    MakeSummation(QDateTime(upTo, QTime(0, 0)));
    UpdateButtons();
    // No id means that nothing was created, so there is nothing to show, export or view.
    if (m_trSummationId <= 0)
        return;
    m_created->setText(tr("Summation created: #") + QStringLiteral(" ") + QString::number(m_trSummationId));
    m_created->show();
    // When files are wanted, the plug-in reports take the place of the question about viewing, and
    // the frame stays open.
    if (m_createFiles->isChecked()) {
        RunPluginReports();
        return;
    }
    if (Dialogs().ShowMessage({tr("New summation"), tr("New summation created. Do you want to view the summation report?"),
                               MsgDlgType::mtConfirmation, mbYesNo}) == mrYes)
        ViewSummation();
}

void TfrmEcPeriodSummationNew::MakeSummation(const QDateTime& toDate)
{
    BeginBusy();
    const auto end = qScopeGuard([this] { EndBusy(); });
    const FacadeSession facade = m_session->Facade();
    // A cash register takes precedence: with both ids set, the summation covers the register and
    // not the whole module. With neither set, the id stays as it was and the caller stops.
    if (m_session->EcCashRegID > 0)
        m_trSummationId = FacadeProxy::Call(facade, EcSummationFacade::CreateCashRegisterSummation, m_session->EcCashRegID,
                                            toDate, 0, m_type.EcSummationTypeID);
    else if (m_session->EcModuleID > 0)
        m_trSummationId = FacadeProxy::Call(facade, EcSummationFacade::CreateModuleSummation, int(m_session->EcModuleID), toDate,
                                            0, m_type.EcSummationTypeID);
}

void TfrmEcPeriodSummationNew::RunPluginReports()
{
    for (const QUuid& plugin : m_pluginReports) {
        // Each plug-in gets its own command with the new summation's id as run parameter, so this
        // must not run before MakeSummation has set it.
        TZVRunReportMacroCommand run;
        run.SetDllID(plugin);
        run.SetRunParam(m_trSummationId);
        ExecuteCommand(this, run.GetCommandText());
    }
}

void TfrmEcPeriodSummationNew::ViewSummation()
{
    TZVOpenModuleCommand command;
    SetEconomyFrameCommand(command, TModuleCommand::mcOverView, TViewState::vsView, QStringLiteral("PeriodSummationView"));
    TZVParamList& params = command.ParamCommand().ParamList();
    params.AddParam(QStringLiteral("EcModuleID"), QString::number(m_session->EcModuleID));
    params.AddParam(QStringLiteral("EcModuleName"), m_session->EcModuleName);
    params.AddParam(QStringLiteral("TrSummationID"), QString::number(m_trSummationId));
    params.AddParam(QStringLiteral("EcSummationTypeName"), m_type.Name);
    ExecuteCommand(this, command.ToString());
    // Closes last, as the command above is executed on behalf of this frame and takes its
    // parameters from the frame's session and type.
    CloseFrame();
}

bool TfrmEcPeriodSummationNew::ViewSession()
{
    return OpenFocusedSessionReport(*this, *m_list, m_session->EcModuleID);
}

bool RegisterEcPeriodSummationNew()
{
    SetEconomyFrameClass<TfrmEcPeriodSummationNew>(TEconomyFrame::PeriodSummationNew);
    return true;
}

} // namespace qor
