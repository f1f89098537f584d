/*
 * Shows one waiting-list entry as a rendered preview, with a bar for stepping through its versions
 * and buttons to edit, book or call it. InitializeFrame takes the entry and list ids from the
 * module parameters, and Render then loads a version into m_entry, the version bar and m_called.
 * UpdateViewButtons derives the button states from these and the party's rights, so it has to run
 * after each of them changes. The edit, book and call handlers test their own button's enabled
 * state first, which makes those states the rule for direct calls too.
 */
#include "Planner_WaitingView.h"

#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "MacroCommand.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "PartyToolBars.h"
#include "PlannerAppointmentActions.h"
#include "PlannerIds.h"
#include "Planner_ResourcesAndFunctions.h"
#include "PreViewRich.h"
#include "SheetWheelScroll.h"
#include "TmWaitListFacade.h"
#include "WaitingEntryActions.h"
#include "WaitingListHost.h"
#include "ZVApplicationEvents.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "frmVersionInfo.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

// Key of the edit button's state among the states that UpdateFrameToolBar returns.
constexpr int kEditTag = 2;

} // namespace

TfrmPlannerWaitingView::TfrmPlannerWaitingView(IWaitingListHost& host, QWidget* owner, TZVBusDispatcher& bus)
    : TZVToolFrame(owner, bus), m_host(host), m_preview(Named(new TfrmPreViewRich(BackPanel()), QStringLiteral("frmPreview"))),
      m_versionBar(Named(new TfrmVersionInfo(this), QStringLiteral("frmVersionInfo")))
{
    setObjectName(QStringLiteral("frmPlannerWaitingView"));
    SetCaption(tr("View place on waitinglist"));
    SetHelpContext(this, kHelpContext);
    SetModuleId(TModuleID::miPlanner);
    SetCanPrint(true);
    AddCloseButton(*ToolBar(), QStringLiteral("btnClose"), tr("Close"));
    m_btnEdit = AddTextToolButton(*ToolBar(), QStringLiteral("btnEdit"), tr("&Edit"));
    m_btnBook = AddTextToolButton(*ToolBar(), QStringLiteral("btnBook"), tr("&Book"));
    m_btnCall = AddTextToolButton(*ToolBar(), QStringLiteral("btnCall"), tr("&Call"));
    BackPanel()->setMinimumHeight(249);
    auto* sheet = new QVBoxLayout(BackPanel());
    sheet->setContentsMargins(0, 0, 0, 0);
    sheet->addWidget(m_preview);
    sheet->addStretch(1);
    WorkColumn().addWidget(m_versionBar);
    new TSheetWheelScroll(*WorkSpace());
    m_versionBar->SetFieldNames(QStringLiteral("TmWItemVersion"), QStringLiteral("CreatedBy"), QStringLiteral("Created"));
    // The bar gets its version list through this callback, so Versions can put off the fetch until
    // the list is asked for.
    m_versionBar->SetOnNeedRecord([this] { return Versions(); });
    m_versionBar->SetonVerChange([this](int version) { ReportingFailures([this, version] { ShowVersion(version); }); });
    connect(m_btnEdit, &QToolButton::clicked, this, [this] { EditEntry(); });
    connect(m_btnBook, &QToolButton::clicked, this, [this] { ReportingFailures([this] { BookEntry(); }); });
    connect(m_btnCall, &QToolButton::clicked, this, [this] { ReportingFailures([this] { CallEntry(); }); });
}

TfrmPlannerWaitingView::~TfrmPlannerWaitingView()
{
    // The links have to go here, while the preview still exists: as a child widget it is destroyed
    // only after this body, in the base class. The host must therefore outlive the view.
    m_host.Actions().ReleasePreviewLinks(*m_preview);
}

void TfrmPlannerWaitingView::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    m_versionBar->SetParty(Party());
    TZVModuleParamCommand params(Params());
    m_entryId = params.ParamList().GetParam(QStringLiteral("TmWaitingID"));
    m_listIdText = params.ParamList().GetParam(QStringLiteral("WLstID"));
    SetViewState(params.ViewState());
    // With an unusable id nothing is rendered and m_entry stays null, which leaves Edit, Book and
    // Call disabled.
    if (IsPlannerIdentifier(m_entryId))
        Render(-1);
    UpdateViewButtons();
}

// Version -1 asks for the current state of the entry instead of a numbered version. When no data
// comes back, the previous row, version bar and m_called stay as they were. m_called follows the
// version on show, not the entry as a whole.
void TfrmPlannerWaitingView::Render(int version)
{
    std::unique_ptr<DataSet> entry = m_host.Actions().RenderWaitingEntry(*m_preview, m_entryId, version, true);
    if (!entry)
        return;
    m_entry = std::move(entry);
    m_entry->First();
    m_versionBar->LoadFromRow(*m_entry);
    m_called = !m_entry->FieldByName(QStringLiteral("Called")).IsNull();
}

void TfrmPlannerWaitingView::ShowVersion(int version)
{
    Render(version);
    UpdateViewButtons();
}

// Fetches the version list on first use and keeps it until CallEntry drops it. The view owns the
// result, so a caller must not hold the pointer past that point. Returns null for an unusable id.
const DataSet* TfrmPlannerWaitingView::Versions()
{
    if (!m_versions && IsPlannerIdentifier(m_entryId))
        m_versions = FacadeProxy::Call(m_host.Session(), TmWaitListFacade::GetItemVersions, GuidArgument(m_entryId));
    return m_versions.get();
}

void TfrmPlannerWaitingView::UpdateViewButtons()
{
    // Without a loaded row nothing is editable; the test of m_entry comes first, so the version
    // bar is asked only once it has been filled.
    const bool editable = m_entry && m_versionBar->CanEdit();
    const PartyRights rights = Party() ? Party()->Rights() : PartyRights();
    const ToolButtonStates states = UpdateFrameToolBar({rights, IsModified(), ViewState(), TModuleID::miPlanner, editable});
    // Edit also depends on the tool bar's answer for its tag; no answer counts as allowed. Call is
    // further limited to entries without a call day: an editable entry that was already called can
    // still be booked, but not called again.
    m_btnEdit->setEnabled(editable && states.Enabled(kEditTag).value_or(true));
    m_btnCall->setEnabled(editable && !m_called);
    m_btnBook->setEnabled(editable);
    SetCanCopyLink(editable);
}

void TfrmPlannerWaitingView::DoWorkForChanged(const TZVParty* party)
{
    TZVToolFrame::DoWorkForChanged(party);
    UpdateViewButtons();
}

void TfrmPlannerWaitingView::DoStyleChanged(TModuleID moduleId)
{
    TZVToolFrame::DoStyleChanged(moduleId);
    m_preview->Reformat();
}

// Sends a macro that opens the planner's editor instead of editing in place. The id travels under
// the same parameter name that InitializeFrame reads, and EditType marks it as a waiting entry,
// where a booking uses ePlannerItem.
void TfrmPlannerWaitingView::EditEntry()
{
    if (!m_btnEdit->isEnabled())
        return;
    TZVMacroCommand macro;
    macro.SetClose(true);
    macro.Journal().SetPatientID(0);
    macro.Journal().SetJournalTypeID(0);
    TZVOpenModuleCommand& command = macro.Module();
    command.SetModuleID(ModuleIDToInt(TModuleID::miPlanner));
    command.SetCommand(TModuleCommand::mcEdit);
    command.ParamCommand().SetViewState(TViewState::vsEdit);
    command.ParamCommand().ParamList().AddParam(QStringLiteral("TmWaitingID"), m_entryId);
    command.ParamCommand().ParamList().AddParam(QStringLiteral("EditType"), QStringLiteral("eWaitingItem"));
    ExecuteCommand(this, macro.ToString());
}

void TfrmPlannerWaitingView::BookEntry()
{
    if (m_btnBook->isEnabled())
        ExecuteCommand(this, WaitingEntryActions::BookingCommand(WaitingEntryActions::EntryDocument(Party(), m_host, m_entryId)));
}

// The button test comes first, so a disabled button prints nothing. If the call does not go
// through, no message is posted and the view stays unchanged.
void TfrmPlannerWaitingView::CallEntry()
{
    if (!m_btnCall->isEnabled() || !WaitingEntryActions::CallEntry(m_host, m_entryId))
        return;
    // For list 12 this gives "Update;Waiting;WLstID12;" followed by the entry id, the form that
    // the bus string rules in WaitingListRules.cpp take apart.
    Events().PostString(QStringLiteral("Update;Waiting;WLstID%1;%2").arg(m_listIdText, m_entryId));
    // The cached list dates from before the save, so it is dropped to have the next request fetch
    // it again.
    m_versions.reset();
    Render(-1);
    UpdateViewButtons();
}

// Reads the entry anew with version -1, so the card does not depend on the version selected in the
// bar.
void TfrmPlannerWaitingView::Print()
{
    if (!IsPlannerIdentifier(m_entryId))
        return;
    PlannerTriple entry;
    GetWaitingEntry(m_host.Session(), m_entryId, -1, entry);
    m_host.Actions().PrintWaitingEntries(QStringLiteral("Waiting_Card1"), *entry.patients, entry.Items());
}

void TfrmPlannerWaitingView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVToolFrame::GetDataRowLinks(links, param);
    if (!m_entry)
        return;
    links.Subject = m_entry->FieldByName(QStringLiteral("Description")).AsString();
    // A null category reads as 0, so the link text, including the book-before date, is set only
    // for an entry with a category.
    if (const int category = m_entry->FieldByName(QStringLiteral("CategoryID")).AsInteger(); category > 0)
        links.Text = m_host.TermText(category) + tr("Book before") + QStringLiteral("  ") +
                     DateToShortStr(false, m_entry->FieldByName(QStringLiteral("BookBefore")).AsDateTime());
    m_host.Actions().AddAppointmentLinks(m_entryId, links, true);
}

} // namespace qor
