/*
 * Shows a patient's appointments and waiting places in a list and turns the selected row into
 * commands, printouts, links and exchange documents. The row actions first ask for the selected
 * item, and several then branch on whether it is an appointment or a waiting place. Appointment
 * changes go through the module's appointment actions, while waiting places are opened with
 * command strings. Stored settings are put into the slide panel's controls, and both the first
 * load and RefreshList() copy those controls into the list before reading rows and updating the
 * buttons.
 */
#include "PatientAppointmentsFrame.h"

#include "NoteToolBar.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "DataRowLinks.h"
#include "MacroCommand.h"
#include "ModuleDataExchange.h"
#include "MessageDialogs.h"
#include "OpenModuleCommand.h"
#include "PartyToolBars.h"
#include "PatientAppointmentPrintout.h"
#include "PlannerActions.h"
#include "PlannerPatientOverView.h"
#include "Planner_Data.h"
#include "RegItem.h"
#include "TmClientFacade.h"
#include "TmWaitListFacade.h"
#include "ZVApplicationEvents.h"
#include "ZVCustomSettings.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"
#include "ZVUnitsCache.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

const QString kPrefix = QStringLiteral("Pat_Ov");
const QString kPreviewKey = QStringLiteral("PreView");
// Columns of the list frame.
constexpr int kDescriptionColumn = 4;
// The participant's name as the list shows it, used in the uncancel question.
constexpr int kUserColumn = 6;
constexpr int kReasonColumn = 8;

// The waiting lists' module id in exchange documents.
constexpr int kWaitingListModuleID = 128;

// Tags of the overview tool-bar rule.
enum ToolTag { tagNone = 0, tagEdit = 2, tagView = 3, tagDelete = 5, tagCancel = 6 };

// True is written as "-1". LoadUserSettings() takes any non-empty text other than "0" as true, so
// the two agree.
QString BoolText(bool value)
{
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

// Any other kind is treated as a waiting place by the callers, so a third kind of row would need
// its own branch in each of them.
bool IsAppointment(const TItemInfo& info)
{
    return info.ItemKind == QLatin1String(TPlannerPatientOverViewFrame::kAppointmentKind);
}

// Fills the part that view and edit commands share. The caller still has to add the parameters
// naming the item, or the command would not say what to open.
void SetPlannerCommand(TZVOpenModuleCommand& command, TModuleCommand kind, TViewState state)
{
    command.SetModuleID(ModuleIDToInt(TModuleID::miPlanner));
    command.SetCommand(kind);
    command.ParamCommand().SetViewState(state);
}

} // namespace

// The list frame's parent is the back panel, so the base class has to be constructed before
// m_appointments. As a child widget it is deleted by Qt together with that panel.
TfrmplannerPatientOverview::TfrmplannerPatientOverview(TZVplannerData& module, QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_module(module), m_appointments(new TPlannerPatientOverViewFrame(BackPanel()))
{
    setObjectName(QStringLiteral("frmplannerPatientOverview"));
    SetModuleId(TModuleID::miPlanner);
    SetCaption(tr("Appointments"));
    SetHelpContext(this, kHelpContext);
    SetCanPrint(true);
    SetCanRefresh(true);
    m_appointments->SetHost(module.PatientOverviewHost());
    auto* back = new QVBoxLayout(BackPanel());
    back->setContentsMargins(0, 0, 0, 0);
    back->addWidget(m_appointments);
    BuildToolBar();
    BuildSlidePanel();
    // The callbacks are set after both Build methods, since UpdateButtons() dereferences the
    // button pointers that BuildToolBar() fills in.
    m_appointments->OnClick = [this](TPlannerPatientOverViewFrame*) { UpdateButtons(); };
    m_appointments->OnDblClick = [this](TPlannerPatientOverViewFrame*) { ReportingFailures([this] { ShowSelected(); }); };
    // These two form a pair around each load: the busy state begun here is ended by the callback
    // after loading.
    m_appointments->OnBeforeLoad = [this](TPlannerPatientOverViewFrame*) { BeginBusy(); };
    m_appointments->OnAfterLoad = [this](TPlannerPatientOverViewFrame*) { EndBusy(); };
    m_appointments->OnPreviewLink = [this](QObject*, const QString& target) { ExecuteCommand(this, target); };
}

void TfrmplannerPatientOverview::BuildToolBar()
{
    QToolBar& toolBar = *ToolBar();
    // Adds one button, gives it the tag the tool-bar rule goes by, and runs its handler inside
    // ReportingFailures. The handler is captured by value because this lambda's parameters are
    // gone by the time of a click.
    const auto add = [&](const char* name, const QString& caption, int tag, void (TfrmplannerPatientOverview::*handler)()) {
        QToolButton* button = AddTextToolButton(toolBar, QString::fromLatin1(name), caption);
        SetToolButtonTag(*button, tag);
        connect(button, &QToolButton::clicked, this, [this, handler] { ReportingFailures([&] { (this->*handler)(); }); });
        return button;
    };
    AddCloseButton(toolBar, QStringLiteral("btnAvbryt"), tr("Close"));
    m_btnView = add("btnView", tr("&View"), tagView, &TfrmplannerPatientOverview::ShowSelected);
    add("btnEdit", tr("&Edit"), tagEdit, &TfrmplannerPatientOverview::EditSelected);
    m_btnCancel = add("btnCancel", tr("Cancel appointment..."), tagCancel, &TfrmplannerPatientOverview::CancelOrUncancel);
    // The card button has no rule of its own, hence tagNone. UpdateButtons() sets its state by
    // hand from the View button.
    m_btnCard = add("btnAppointmentCard", tr("Appointment card"), tagNone, &TfrmplannerPatientOverview::PrintCard);
    add("btnDelete", tr("&Delete"), tagDelete, &TfrmplannerPatientOverview::DeleteSelected);
    AddSettingsButton(toolBar, QStringLiteral("btnSettings"), tr("Se&ttings..."));
}

void TfrmplannerPatientOverview::BuildSlidePanel()
{
    QWidget* client = SlidePanel()->Client();
    auto* selection = new QGroupBox(tr("Selection"), client);
    m_chCurrUnit = new QCheckBox(tr("Current unit"), selection);
    m_chCurrUnit->setObjectName(QStringLiteral("chCurrUnit"));
    (new QVBoxLayout(selection))->addWidget(m_chCurrUnit);
    auto* order = new QGroupBox(tr("Sort order"), client);
    m_rdASC = new QRadioButton(tr("Date ascending"), order);
    m_rdASC->setObjectName(QStringLiteral("rdASC"));
    m_rdDESC = new QRadioButton(tr("Date descending"), order);
    m_rdDESC->setObjectName(QStringLiteral("rdDESC"));
    // Checked before the signals are connected below, so the default order does not set off a
    // refresh while the frame is still being built.
    m_rdASC->setChecked(true);
    auto* orderLayout = new QVBoxLayout(order);
    orderLayout->addWidget(m_rdASC);
    orderLayout->addWidget(m_rdDESC);
    auto* layout = new QVBoxLayout(client);
    layout->addWidget(selection);
    layout->addWidget(order);
    layout->addStretch();
    const auto refresh = [this] { ReportingFailures([this] { RefreshList(); }); };
    connect(m_chCurrUnit, &QCheckBox::toggled, this, refresh);
    // The two radio buttons share a parent and exclude each other, so a change either way toggles
    // this one exactly once. Connecting the ascending button as well would reload the list twice
    // for each change.
    connect(m_rdDESC, &QRadioButton::toggled, this, refresh);
}

void TfrmplannerPatientOverview::CreateEvents()
{
    TZVSlideFrame::CreateEvents();
    Events().SetOnReceiveString([this](TModuleID sender, const QString& text) { DoStringMessage(sender, text); });
}

QString TfrmplannerPatientOverview::GetSettingsPrefix() const
{
    return kPrefix;
}

void TfrmplannerPatientOverview::InitializeFrame()
{
    TZVFrameBusyScope busy(*this);
    TZVSlideFrame::InitializeFrame();
    // The list takes whatever the controls hold now, so stored settings have to be in the controls
    // before this point to count for the first load.
    m_appointments->SortAscending = m_rdASC->isChecked();
    m_appointments->ShowCurrentUnitOnly = m_chCurrUnit->isChecked();
    m_appointments->SetPreviewVisible(true);
    if (TZVFrameData* frameData = FrameData())
        m_appointments->ApplyColors(frameData->FramesetColor().GetDivWorkSpaceColor());
    // Without a party the list keeps the patient id it already has.
    if (Party())
        m_appointments->SetPatientID(PartyPatientID());
    m_appointments->Load();
    UpdateButtons();
}

void TfrmplannerPatientOverview::LoadUserSettings(TRegItem& item)
{
    TZVSlideFrame::LoadUserSettings(item);
    const TZVCustomSettings settings(&item, kPrefix);
    // Restoring a value would otherwise fire toggled and call RefreshList() for each control. The
    // blockers hold until the end of the method. The ascending button needs none, since nothing is
    // connected to it.
    const QSignalBlocker unit(m_chCurrUnit);
    const QSignalBlocker order(m_rdDESC);
    // Empty text means nothing is stored, and the control keeps its present state.
    if (const QString value = settings.ReadString(QStringLiteral("chCurrUnit"), QString()); !value.isEmpty())
        m_chCurrUnit->setChecked(value != QLatin1String("0"));
    // The button to be on is checked, rather than the other one unchecked, because Qt ignores
    // unchecking the current button of an exclusive group. "0" thus selects ascending and "-1"
    // descending.
    if (const QString value = settings.ReadString(QStringLiteral("rdDESC"), QString()); !value.isEmpty())
        (value != QLatin1String("0") ? m_rdDESC : m_rdASC)->setChecked(true);
}

void TfrmplannerPatientOverview::SaveUserSettings(TRegItem& item)
{
    TZVSlideFrame::SaveUserSettings(item);
    TZVCustomSettings settings(&item, kPrefix);
    settings.WriteString(QStringLiteral("chCurrUnit"), BoolText(m_chCurrUnit->isChecked()));
    settings.WriteString(QStringLiteral("rdDESC"), BoolText(m_rdDESC->isChecked()));
}

void TfrmplannerPatientOverview::LoadLocalSettings(TRegItem& item)
{
    TZVSlideFrame::LoadLocalSettings(item);
    // The stored value is the reverse of open: SaveLocalSettings() writes "0" for an open preview
    // and "-1" for a closed one. Both methods must keep this reversal, or the preview would come
    // back in the opposite state.
    const QString value = TZVCustomSettings(&item).ReadString(kPreviewKey, QString());
    if (!value.isEmpty())
        m_appointments->SetPreviewOpen(value == QLatin1String("0"));
}

void TfrmplannerPatientOverview::SaveLocalSettings(TRegItem& item)
{
    TZVSlideFrame::SaveLocalSettings(item);
    TZVCustomSettings(&item).WriteString(kPreviewKey, BoolText(!m_appointments->IsPreviewOpen()));
}

void TfrmplannerPatientOverview::RefreshData()
{
    RefreshList();
}

void TfrmplannerPatientOverview::Print()
{
    if (!Party())
        return;
    // One session value serves both reads, so they run with the same unit and login data.
    const FacadeSession session = m_module.Session();
    const int patientId = PartyPatientID();
    std::unique_ptr<DataSet> waitings = FacadeProxy::Call(session, TmWaitListFacade::GetPatientWaitings, patientId,
                                                          session.unitId, false, false);
    // Neither the current-unit box nor the sort order of the slide panel is consulted here, so the
    // printout does not depend on how the list is filtered.
    std::unique_ptr<DataSet> appointments = FacadeProxy::Call(session, TmClientFacade::GetPatientAppointments, patientId, false,
                                                              0, false);
    TzvUnitsCache& units = m_module.UnitsCache();
    // The lambdas hold this frame and the units cache by reference. That is enough because the
    // rows are built before this method returns, and the lookups are not kept.
    const PatientPrintLookups lookups{.findCode = [this](int codeId) { return m_module.FindCode(codeId); },
                                      .findParticipant =
                                          [&units](int unitId, int plannerId) { return units.FindResource(unitId, plannerId); },
                                      .unit = [](int unitId) { return SessionFrameData().GetUnit(unitId); }};
    // Both row sets are temporaries that live until the end of this statement, so the print call
    // has to be done with them when it returns.
    m_module.PrintPatientAppointments(*PatientAppointmentPrintRows(*appointments, lookups), *PatientWaitingPrintRows(*waitings));
}

void TfrmplannerPatientOverview::TogglePreview()
{
    m_appointments->TogglePreview();
}

void TfrmplannerPatientOverview::RefreshList()
{
    // The choices are copied before the idle test, so one made while the frame is busy is not
    // lost. The list holds it for its next load, although this call reloads nothing.
    m_appointments->SortAscending = m_rdASC->isChecked();
    m_appointments->ShowCurrentUnitOnly = m_chCurrUnit->isChecked();
    if (!IsIdle())
        return;
    // Set on each refresh, so that a changed patient of the party is followed.
    if (Party())
        m_appointments->SetPatientID(PartyPatientID());
    m_appointments->Reload();
    UpdateButtons();
}

bool TfrmplannerPatientOverview::Selected(TItemInfo& info) const
{
    // The order matters, as the second test reads the id that GetSelectedInfo() has just filled
    // in.
    return m_appointments->GetSelectedInfo(info) && !info.ItemID.isEmpty();
}

bool TfrmplannerPatientOverview::SelectedIsAppointment() const
{
    TItemInfo info;
    return Selected(info) && IsAppointment(info);
}

void TfrmplannerPatientOverview::UpdateButtons()
{
    TItemInfo info;
    const bool selected = Selected(info);
    OverviewToolBarInput input;
    if (Party())
        input.party = Party()->Rights();
    input.moduleId = TModuleID::miPlanner;
    input.canEdit = m_appointments->TreeList()->GetRowCount() > 0 && m_appointments->CanEditSelected();
    // Items are known by text ids here, while the rule takes a number. 1 merely says that a row is
    // selected and -1 that none is.
    input.rowId = selected ? 1 : -1;
    const OverviewToolBarState states = UpdateOverviewToolBar(input);
    ApplyToolButtonStates(*ToolBar(), states);
    const bool appointment = selected && IsAppointment(info);
    // The rule's states have to be applied first, as these lines refine them. Cancel can be
    // switched off here but not on. With a waiting place selected, both buttons end up disabled
    // even where View is enabled.
    m_btnCancel->setEnabled(m_btnCancel->isEnabled() && appointment);
    m_btnCard->setEnabled(m_btnView->isEnabled() && appointment);
    SetCanCopyLink(selected);
}

void TfrmplannerPatientOverview::ShowSelected()
{
    TItemInfo info;
    if (!Selected(info))
        return;
    TZVOpenModuleCommand command;
    SetPlannerCommand(command, TModuleCommand::mcView, TViewState::vsView);
    TZVParamList& params = command.ParamCommand().ParamList();
    // The view type and the name of the id parameter belong together. An appointment id sent as
    // TmWaitingID would be looked for among the waiting places.
    if (IsAppointment(info)) {
        params.AddParam(QStringLiteral("ViewType"), QStringLiteral("vPlannerItem"));
        params.AddParam(QStringLiteral("TmAppointmentID"), info.ItemID);
    } else {
        params.AddParam(QStringLiteral("ViewType"), QStringLiteral("vWaitingItem"));
        params.AddParam(QStringLiteral("TmWaitingID"), info.ItemID);
    }
    ExecuteCommand(this, command.ToString());
}

void TfrmplannerPatientOverview::EditSelected()
{
    TItemInfo info;
    if (!Selected(info))
        return;
    // Editing an appointment needs its plan item from the planner source, which the module's
    // actions find or load. A waiting place needs just its id and goes out as a command of its
    // own.
    if (IsAppointment(info)) {
        m_module.AppointmentActions().EditAppointment(*this, info.ItemID);
        return;
    }
    TZVMacroCommand command;
    command.Journal().SetJournalTypeID(0);
    command.Journal().SetPatientID(0);
    SetPlannerCommand(command.Module(), TModuleCommand::mcEdit, TViewState::vsEdit);
    command.Module().ParamCommand().ParamList().AddParam(QStringLiteral("EditType"), QStringLiteral("eWaitingItem"));
    command.Module().ParamCommand().ParamList().AddParam(QStringLiteral("TmWaitingID"), info.ItemID);
    ExecuteCommand(this, command.ToString());
}

void TfrmplannerPatientOverview::CancelOrUncancel()
{
    TItemInfo info;
    if (!Selected(info) || !IsAppointment(info))
        return;
    // Stays empty until the user has confirmed or chosen. This keeps "do nothing" apart from -1,
    // which is the value that takes a cancellation back.
    std::optional<int> cancelType;
    if (info.Cancelled) {
        const TZVTreeListRow* row = m_appointments->TreeList()->GetRow(m_appointments->TreeList()->GetSelectedIndex());
        // Without a row the question is asked with an empty name instead of reading a cell through
        // a null pointer.
        const QString participant = row ? row->GetCell(kUserColumn)->GetText() : QString();
        if (ShowMessageDlg(tr("Do you want to uncancel this appointment for %1?").arg(participant), MsgDlgType::mtConfirmation,
                           mbYesNo) == mrYes)
            cancelType = -1;
    } else {
        cancelType = m_module.ChooseCancelReason(*this);
    }
    if (!cancelType)
        return;
    // The new state is stored before the list is reloaded. In the other order the row would still
    // show the old one.
    m_module.AppointmentActions().SetCancelType(info.ItemID, *cancelType);
    RefreshList();
}

void TfrmplannerPatientOverview::PrintCard()
{
    TItemInfo info;
    // The kind is tested again although the button is disabled for waiting places, because this
    // method is public and can be called without the button.
    if (Selected(info) && IsAppointment(info))
        m_module.AppointmentActions().PrintAppointmentCard(info.ItemID, -1);
}

void TfrmplannerPatientOverview::DeleteSelected()
{
    // The list frame does the deleting. The notice after it is of the data-row-added kind, which
    // frames of this class answer with a reload in DoDataRowAdded().
    m_appointments->DeleteSelected();
    PostDataRowAdded();
}

void TfrmplannerPatientOverview::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVSlideFrame::GetDataRowLinks(links, param);
    TItemInfo info;
    if (!Selected(info))
        return;
    const TZVTreeListRow* row = m_appointments->TreeList()->GetRow(m_appointments->TreeList()->GetSelectedIndex());
    // Subject and text are taken from the cells as shown, while the links themselves are read
    // afresh by the item's id.
    links.Subject = row->GetCell(kDescriptionColumn)->GetText();
    links.Text = row->GetCell(kReasonColumn)->GetText();
    // The last argument asks whether this is a waiting entry, hence the negation.
    m_module.AppointmentActions().AddAppointmentLinks(info.ItemID, links, !IsAppointment(info));
}

bool TfrmplannerPatientOverview::FillExchange(const TItemInfo& info, ModuleDataExchange::TXMLQorModuleDataExchange& document)
{
    IPlannerAppointmentActions& actions = m_module.AppointmentActions();
    // The id alone does not tell where the item is stored, so its kind picks the reader. Both
    // readers fill the caller's document in place.
    return IsAppointment(info) ? actions.FillExchangeFromAppointment(info.ItemID, document)
                               : actions.FillExchangeFromWaitingEntry(info.ItemID, document);
}

void TfrmplannerPatientOverview::CopyRows()
{
    TZVSlideFrame::CopyRows();
    TItemInfo info;
    if (!Selected(info))
        return;
    // A party supplies a document of its own making. Without one a plain document is used, so
    // copying also works outside a casebook.
    auto document = Party() ? Party()->NewExchangeDocument() : ModuleDataExchange::NewQorModuleDataExchange();
    document.SetType(QStringLiteral("ClipBoardCopy"));
    if (IsAppointment(info)) {
        document.SetSourceModuleID(ModuleIDToInt(TModuleID::miPlanner));
    } else {
        // A waiting place names the waiting list as source and as requested module, and carries
        // its id as the request ident. An appointment sets just the planner as its source.
        document.SetSourceModuleID(kWaitingListModuleID);
        document.SetRequestModuleID(kWaitingListModuleID);
        document.SetRequestIdent(info.ItemID);
    }
    // The clipboard is written here only after the item could be read, so a failed read does not
    // replace its contents with a half-filled document.
    if (FillExchange(info, document))
        TZVFrameData::CopyExchangeDataToClipboard(document);
}

QString TfrmplannerPatientOverview::FillModuleMessage(ModuleDataExchange::TXMLQorModuleDataExchange& document)
{
    TItemInfo info;
    if (Selected(info))
        FillExchange(info, document);
    // The content travels back in the document, and the returned text is empty with or without a
    // selection.
    return QString();
}

void TfrmplannerPatientOverview::DoStringMessage(TModuleID senderModuleId, const QString& text)
{
    if (senderModuleId != TModuleID::miPlanner)
        return;
    const qsizetype open = text.indexOf(u'{');
    const qsizetype close = text.indexOf(u'}');
    // A missing opening brace gives -1 and is caught by the first test. A missing closing one also
    // gives -1, which is less than any valid opening position, so the second test catches it.
    if (open < 0 || close < open)
        return;
    // The braces are part of the id: in "x{AB}y" they stand at 1 and 4, and four characters from
    // position 1 give "{AB}". A message about an appointment that is not in the list causes no
    // reload.
    if (m_appointments->FindRowByID(text.mid(open, close - open + 1)))
        ReportingFailures([this] { RefreshList(); });
}

// The sender and row id are ignored here and in the two methods below, so a change reported by any
// module reloads the list. RefreshList() drops the call while the frame is busy.
void TfrmplannerPatientOverview::DoDataRowChanged(TModuleID, int)
{
    RefreshList();
}

void TfrmplannerPatientOverview::DoDataRowSigned(TModuleID, int)
{
    RefreshList();
}

void TfrmplannerPatientOverview::DoDataRowAdded(TModuleID, int)
{
    RefreshList();
}

void TfrmplannerPatientOverview::DoWorkForChanged(const TZVParty*)
{
    // The buttons depend on the party's rights, which UpdateButtons() reads again. The rows are
    // left as they are, so nothing is reloaded.
    UpdateButtons();
}

void TfrmplannerPatientOverview::DoStyleChanged(TModuleID moduleId)
{
    TZVSlideFrame::DoStyleChanged(moduleId);
    // Done after the base class has handled the style change, so the preview is formatted again
    // last.
    m_appointments->ReformatPreview();
}

} // namespace qor
