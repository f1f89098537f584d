/*
 * Lists the children of a chosen child care centre on a chosen date, grouped by centre, and can
 * narrow them to one responsible and a range of birth dates. The choices are kept in m_centreId,
 * m_responsibleId and m_listDate, and changing one refills the choices that depend on it without
 * loading the list. LoadList reads the children when the Update button, a refresh or a
 * notification asks for it. The row actions take their registration key and patient id from cells
 * that LoadList wrote. Delete and send work on the checked rows and fall back to the focused one.
 * Closing stores the centre and the responsible, and InitializeFrame restores them.
 */
#include "ChildCare_OverView_User.h"

#include "CasebookExportService.h"
#include "ChildCareCentres.h"
#include "ChildCareFacade.h"
#include "ChildCareSettings.h"
#include "ChildCareTexts.h"
#include "ChildCare_Data.h"
#include "Clock.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ExternalCasebookPrintout.h"
#include "ExternalPrintoutFacade.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "MacroCommand.h"
#include "MessageDialogs.h"
#include "OpenModuleCommand.h"
#include "OverviewRows.h"
#include "PartyToolBars.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "Registry.h"
#include "SchoolCaseBookChoice.h"
#include "SignedProgramFile.h"
#include "ZVCustomcxTreeList.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"
#include "frmResponsibles.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>
#include <QUuid>

namespace qor {

namespace {

using namespace ChildCareFacade::Fields;
namespace facade = ChildCareFacade;

// The tags link toolbar buttons to the states reported by UpdateOverviewToolBar. BuildControls
// stores them as a property and UpdateToolBar reads them back.
constexpr int kNewTag = 1;
constexpr int kEditTag = 2;
constexpr int kViewTag = 3;
constexpr int kDeleteTag = 5;
constexpr int kBirthYearsShown = 7;
constexpr int kResponsibleMinWidth = 50;
constexpr int kCommentMinWidth = 30;

} // namespace

TfrmChildCareOverViewUser::TfrmChildCareOverViewUser(QWidget* owner, TZVBusDispatcher& bus) : TZVSlideFrame(owner, bus)
{
    SetModuleId(TModuleID::miChildCare);
    SetCanPrint(true);
    SetCanRefresh(true);
    SetHelpContext(this, kHelpContext);
    BuildControls();
}

void TfrmChildCareOverViewUser::BuildControls()
{
    QToolButton* close = StartOverview(tr("Child care centre"), QStringLiteral("btnAvbryt"));
    // StartOverview has already connected the button to this frame. That connection is removed so
    // that CloseOverview can store the choices before the frame closes; otherwise both handlers
    // would run.
    disconnect(close, nullptr, this, nullptr);
    connect(close, &QToolButton::clicked, this, &TfrmChildCareOverViewUser::CloseOverview);
    QToolBar& bar = *ToolBar();
    // The first entry is the object name by which ToolButton finds the button below, so the names
    // must match. The casebook buttons carry the edit tag and so are enabled and disabled together
    // with Edit. Tag 0 leaves Change Responsibles out of the state handling.
    const std::tuple<const char*, QString, int> buttons[] = {
        {"btnNew", tr("&New"), kNewTag},
        {"btnEdit", tr("&Edit"), kEditTag},
        {"btnView", tr("&View"), kViewTag},
        {"btnDelete", tr("&Delete"), kDeleteTag},
        {"btnOpenCaseBook", tr("&Open casebook..."), kEditTag},
        {"btnPrintCasebook", tr("Print case&book..."), kEditTag},
        {"btnExport", tr("Send casebook..."), kEditTag},
        {"btnResponsibles", tr("Change Responsibles"), 0},
    };
    for (const auto& [name, caption, tag] : buttons) {
        QToolButton* button = AddTextToolButton(bar, QLatin1String(name), caption);
        if (tag > 0)
            button->setProperty("tag", tag);
    }
    ShowOnToolBar(AddSettingsButton(tr("Se&ttings...")), false);
    connect(&ToolButton(QStringLiteral("btnNew")), &QToolButton::clicked, this, [this] {
        ExecuteCommand(this, ModuleCommandText(TModuleID::miChildCare, TModuleCommand::mcNew, TViewState::vsNew));
    });
    connect(&ToolButton(QStringLiteral("btnEdit")), &QToolButton::clicked, this, [this] { OpenSelected(TViewState::vsEdit); });
    connect(&ToolButton(QStringLiteral("btnView")), &QToolButton::clicked, this, [this] { OpenSelected(TViewState::vsView); });
    connect(&ToolButton(QStringLiteral("btnDelete")), &QToolButton::clicked, this,
            &TfrmChildCareOverViewUser::DeleteRegistrations);
    connect(&ToolButton(QStringLiteral("btnOpenCaseBook")), &QToolButton::clicked, this,
            &TfrmChildCareOverViewUser::OpenCasebook);
    connect(&ToolButton(QStringLiteral("btnPrintCasebook")), &QToolButton::clicked, this,
            &TfrmChildCareOverViewUser::PrintCasebooks);
    connect(&ToolButton(QStringLiteral("btnExport")), &QToolButton::clicked, this,
            [this] { ReportingFailures([this] { SendCasebook(); }); });
    connect(&ToolButton(QStringLiteral("btnResponsibles")), &QToolButton::clicked, this,
            &TfrmChildCareOverViewUser::ChangeResponsibles);

    auto* options = Named(new QWidget(SlidePanel()->Client()), QStringLiteral("pnlSelect"));
    m_cbSelectUnit = Named(new QComboBox(options), QStringLiteral("cbSelectUnit"));
    m_cbSelectCareliable = Named(new QComboBox(options), QStringLiteral("cbSelectCareliable"));
    m_ddSelectDate = Named(new TZVDropDownMonthCalendar(options), QStringLiteral("ddSelectDate"));
    m_ddFromBirthDate = Named(new TZVDropDownMonthCalendar(options), QStringLiteral("ddFromBirthDate"));
    m_ddToBirthDate = Named(new TZVDropDownMonthCalendar(options), QStringLiteral("ddToBirthDate"));
    m_buttonUpdate = Named(new QPushButton(tr("Update"), options), QStringLiteral("ButtonUpdate"));
    auto* form = new QFormLayout(options);
    form->addRow(new QLabel(tr("Select"), options));
    form->addRow(tr("&Child care center:"), m_cbSelectUnit);
    form->addRow(tr("&Responsible:"), m_cbSelectCareliable);
    form->addRow(tr("Date:"), m_ddSelectDate);
    form->addRow(new QLabel(tr("BirthYear"), options));
    form->addRow(tr("Fro&m:"), m_ddFromBirthDate);
    form->addRow(tr("To:"), m_ddToBirthDate);
    form->addRow(m_buttonUpdate);

    m_treeList = Named(new TZVTreeList(BackPanel()), QStringLiteral("TreeList"));
    m_preview = Named(new TfrmPreViewRich(PreViewSlide()), QStringLiteral("frmPreview"));
    PlaceOverviewList(*m_treeList, options, m_preview);
    connect(m_preview, &TfrmPreViewRich::OnJump, this,
            [this](TfrmPreViewRich*, int, const QString& linkText, int) { ExecuteCommand(this, linkText); });
    ConnectOverviewRows(*m_treeList, {.updateButtons = [this] { UpdateToolBar(); },
                                      .open =
                                          [this] {
                                              // A group row or no row opens nothing and reports
                                              // false.
                                              if (FocusedKey().isEmpty())
                                                  return false;
                                              OpenSelected(TViewState::vsView);
                                              return true;
                                          },
                                      .showPreview = [this] { ShowPreview(); },
                                      .selection = TPreviewSelection::TimerWhileOpen});
    m_treeList->SetColumns({{tr("Patient ID"), 120},
                            {tr("Name"), 210},
                            {QString(), 150, false},
                            {tr("Responsible"), 100},
                            {tr("Comment"), 70},
                            {QString(), 30, false},
                            {QString(), 30, false},
                            {QString(), 30, false},
                            {QString(), 30, false},
                            {QString(), 30, false}});
    m_treeList->GetColumn(colResponsible)->SetMinWidth(kResponsibleMinWidth);
    m_treeList->GetColumn(colComment)->SetMinWidth(kCommentMinWidth);
    m_treeList->GetColumn(colComment)->SetAutoWidth(true);
    // Gives the rows the check marks that CheckedRows collects for deleting and sending.
    m_treeList->SetOptions(tgoChecked);

    // With false, a new centre or responsible is noted but the list isn't loaded. The user can set
    // several choices and then load once with Update.
    connect(m_cbSelectUnit, &QComboBox::currentIndexChanged, this, [this] { CentreChosen(false); });
    connect(m_cbSelectCareliable, &QComboBox::currentIndexChanged, this, [this] { ResponsibleChosen(false); });
    connect(m_ddSelectDate, &TZVDropDownMonthCalendar::OnEditValueChanged, this, &TfrmChildCareOverViewUser::DateChanged);
    // The two handlers keep From no later than To by moving the other end along. With To at
    // 2019-03-01, choosing From 2020-05-01 sets To to 2020-05-01 as well. The dates are then
    // equal, so the opposite handler finds nothing to change and the two can't call each other
    // endlessly.
    connect(m_ddFromBirthDate, &TZVDropDownMonthCalendar::OnEditValueChanged, this, [this] {
        if (m_ddFromBirthDate->GetDate() > m_ddToBirthDate->GetDate())
            m_ddToBirthDate->SetDate(m_ddFromBirthDate->GetDate());
    });
    connect(m_ddToBirthDate, &TZVDropDownMonthCalendar::OnEditValueChanged, this, [this] {
        if (m_ddToBirthDate->GetDate() < m_ddFromBirthDate->GetDate())
            m_ddFromBirthDate->SetDate(m_ddToBirthDate->GetDate());
    });
    connect(m_buttonUpdate, &QPushButton::clicked, this, &TfrmChildCareOverViewUser::Refresh);
}

// The result of findChild is dereferenced untested, so the name must be one that BuildControls has
// put on the toolbar.
QToolButton& TfrmChildCareOverViewUser::ToolButton(const QString& name) const
{
    return *ToolBar()->findChild<QToolButton*>(name);
}

// The order matters: the date decides which centres are offered, the centre decides which
// responsibles are, and LoadList needs those choices and the birth dates. Signals are blocked
// where a stored value is set, and the matching handler is then called once by hand.
void TfrmChildCareOverViewUser::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    m_treeList->ApplyWorkspaceColors();
    m_listDate = Now();
    {
        // Without the blocker, setting the date would run DateChanged before the centres have been
        // filled.
        const QSignalBlocker quiet(m_ddSelectDate);
        m_ddSelectDate->SetDate(m_listDate.date());
    }
    FillCentres();
    const TZVChildCareSettings settings(*SessionFrameData().Settings());
    {
        const QSignalBlocker quiet(m_cbSelectUnit);
        // A stored centre that is no longer offered gives index -1, which CentreChosen replaces
        // with the first centre.
        m_cbSelectUnit->setCurrentIndex(m_cbSelectUnit->findData(settings.ChildCareCenterOverview()));
    }
    CentreChosen(false);
    {
        const QSignalBlocker quiet(m_cbSelectCareliable);
        // The responsibles have just been filled by CentreChosen for this centre. If the stored
        // one isn't among them, the choice made there stands.
        if (const int stored = m_cbSelectCareliable->findData(settings.ResponsibleOverview()); stored >= 0)
            m_cbSelectCareliable->setCurrentIndex(stored);
    }
    ResponsibleChosen(false);
    // The range covers the last seven years: on 2024-09-10 it runs from 2017-09-10 to 2024-09-10.
    m_ddFromBirthDate->SetDate(Today().addYears(-kBirthYearsShown));
    m_ddToBirthDate->SetDate(Today());
    // No data set from the facade means there is nothing to show, so the frame closes and the
    // remaining steps are skipped.
    if (!LoadList()) {
        CloseFrame();
        return;
    }
    FocusFirstRegistration();
    UpdateToolBar();
    m_treeList->FitColumns();
}

// Refills the centres for m_listDate with signals blocked. The caller therefore has to set the
// selection and call CentreChosen itself, as InitializeFrame and DateChanged do.
void TfrmChildCareOverViewUser::FillCentres()
{
    const QSignalBlocker quiet(m_cbSelectUnit);
    FillCentreChoice(*m_cbSelectUnit, ChildCareModuleOf(*this).Session(), m_listDate);
}

// Brings everything that depends on the centre in line with the centre box. The responsibles are
// refilled even while the frame is busy, but m_centreId is taken over just when it is idle.
void TfrmChildCareOverViewUser::CentreChosen(bool reload)
{
    if (m_cbSelectUnit->currentIndex() < 0 && m_cbSelectUnit->count() > 0) {
        const QSignalBlocker quiet(m_cbSelectUnit);
        m_cbSelectUnit->setCurrentIndex(0);
    }
    FillResponsibles();
    if (!IsIdle())
        return;
    // With no centre to choose, m_centreId keeps its value, which DateChanged has set to 0 if the
    // earlier centre disappeared.
    if (m_cbSelectUnit->count() > 0)
        m_centreId = m_cbSelectUnit->currentData().toInt();
    if (reload)
        LoadList();
    FocusFirstRegistration();
}

// Offers the responsibles of the centre in the box, after a first item with id 0 that stands for
// no restriction. Signals are blocked, so m_responsibleId is not touched here.
void TfrmChildCareOverViewUser::FillResponsibles()
{
    const QSignalBlocker quiet(m_cbSelectCareliable);
    m_cbSelectCareliable->clear();
    m_cbSelectCareliable->addItem(tr("[All Responsibles]"), 0);
    // Without a centre there is nobody to ask for, and the first item remains as the choice.
    if (m_cbSelectUnit->count() == 0)
        return;
    const std::unique_ptr<DataSet> responsibles = FacadeProxy::Call(ChildCareModuleOf(*this).Session(),
                                                                    facade::GetCentreResponsibles,
                                                                    m_cbSelectUnit->currentData().toInt());
    for (responsibles->First(); !responsibles->Eof(); responsibles->Next())
        m_cbSelectCareliable->addItem(responsibles->FieldByName(kName).AsString(),
                                      responsibles->FieldByName(kPersonID).AsInteger());
    // Keeps the earlier responsible if the new centre has that person too. With m_responsibleId 42
    // and a centre without 42, item 0 is shown while the member stays 42, so going back to the
    // first centre selects 42 again.
    const int chosen = m_cbSelectCareliable->findData(m_responsibleId);
    m_cbSelectCareliable->setCurrentIndex(chosen >= 0 ? chosen : 0);
}

// Takes over the responsible in the box, with 0 for the first item or no selection. Choosing the
// same person again loads nothing, even with reload set.
void TfrmChildCareOverViewUser::ResponsibleChosen(bool reload)
{
    if (!IsIdle())
        return;
    const int id = m_cbSelectCareliable->currentIndex() >= 0 ? m_cbSelectCareliable->currentData().toInt() : 0;
    if (id != m_responsibleId) {
        m_responsibleId = id;
        if (reload)
            LoadList();
    }
    FocusFirstRegistration();
}

// Offers the centres that belong to the new date and keeps the chosen one if it is still there.
// Say centre 12 is chosen and the new date offers 7 and 9: findData gives -1, the box moves to 7,
// m_centreId becomes 0 and CentreChosen then sets it to 7. If no centre is offered, it stays 0.
void TfrmChildCareOverViewUser::DateChanged()
{
    if (!IsIdle())
        return;
    // Must come before FillCentres, which reads m_listDate. The list date is now the start of the
    // chosen day, whereas InitializeFrame begins with the current time.
    m_listDate = m_ddSelectDate->GetDate().startOfDay();
    const int centre = m_cbSelectUnit->currentIndex() >= 0 ? m_cbSelectUnit->currentData().toInt() : 0;
    FillCentres();
    const int index = m_cbSelectUnit->findData(centre);
    {
        const QSignalBlocker quiet(m_cbSelectUnit);
        m_cbSelectUnit->setCurrentIndex(index >= 0 ? index : (m_cbSelectUnit->count() > 0 ? 0 : -1));
    }
    if (index < 0)
        m_centreId = 0;
    CentreChosen(false);
}

// Replaces the rows with those for the current choices and restores the focus. It returns false
// when the facade gives no data set, and by then the old rows are already cleared. InitializeFrame
// acts on that result, the other callers ignore it.
bool TfrmChildCareOverViewUser::LoadList()
{
    const TZVFrameBusyScope busy(*this);
    // Read before Clear, which removes the focused row.
    const QString focusedKey = FocusedKey();
    const int focusedIndex = m_treeList->GetSelectedIndex();
    const TZVTreeListUpdate update(*m_treeList);
    m_treeList->Clear();
    const FacadeSession session = ChildCareModuleOf(*this).Session();
    // The index in the box decides, not m_responsibleId, because FillResponsibles can fall back to
    // item 0 and leave an older id in the member.
    const std::unique_ptr<DataSet> rows = m_cbSelectCareliable->currentIndex() > 0
                                              ? FacadeProxy::Call(session, facade::GetResponsibleChildren, m_responsibleId,
                                                                  m_centreId, m_listDate)
                                              : FacadeProxy::Call(session, facade::GetCentreChildren, m_centreId, m_listDate);
    if (!rows)
        return false;
    // A new group starts whenever the centre id changes, so the rows of a centre must be adjacent.
    // The id is a sort key as well because names can be equal: for centres 3 and 8 with one name,
    // sorting by child alone could give 3, 8, 3 and so three groups instead of two.
    rows->SetSort(QStringLiteral("ChildCareCentralName ASC, ChildCareCentralID ASC, Name ASC"));
    const QDate from = m_ddFromBirthDate->GetDate();
    const QDate to = m_ddToBirthDate->GetDate();
    int centre = -1;
    TZVTreeListRow* group = nullptr;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const QDate born = rows->FieldByName(kBirthDate).AsDateTime().date();
        // Both ends of the range are included. The test comes before the grouping, so a centre
        // without a child in the range gets no heading.
        if (born < from || born > to)
            continue;
        // The test for a null group makes the first row open one whatever its id is, even if it
        // equals the starting value -1.
        if (const int id = rows->FieldByName(kChildCareCentralID).AsInteger(); id != centre || !group) {
            centre = id;
            group = AddGroupRow(*m_treeList, nullptr, rows->FieldByName(kChildCareCentralName).AsString(), 0, true);
        }
        TZVTreeListRow* row = group->AddChildRow(ChildCodeNumber(*rows));
        SetCellText(*row, colName, rows->FieldByName(kName).AsString());
        SetCellText(*row, colResponsible, ResponsibleText(*rows));
        SetCellText(*row, colComment, OneLine(rows->FieldByName(kComment).AsString()));
        SetCellText(*row, colStart, DateText(rows->FieldByName(kStartDate)));
        SetCellText(*row, colEnd, DateText(rows->FieldByName(kEndDate)));
        // The registration key: FocusedKey returns it, and opening, deleting, sending and
        // previewing depend on it. The casebook actions also need colPatientID, set below.
        SetCellText(*row, colItemID, rows->FieldByName(kCCItemID).AsString());
        SetCellText(*row, colVersion, rows->FieldByName(kVersion).AsString());
        SetCellText(*row, colPatientID, rows->FieldByName(kPatientID).AsString());
    }
    m_treeList->ExpandMarkedRows();
    // The same registration is focused again if it is still listed, otherwise the old position is
    // used, cut to the last row. With index 4 and an empty list, min(4, -1) gives -1, so no row is
    // selected.
    const int found = m_treeList->FindRow(colItemID, focusedKey);
    if (found >= 0)
        m_treeList->SetSelectedIndex(found);
    else if (focusedIndex >= 0)
        m_treeList->SetSelectedIndex(std::min(focusedIndex, m_treeList->GetRowCount() - 1));
    return true;
}

// Reloads the list and updates the buttons for the row focused afterwards. It does nothing while
// the frame is busy, so a reload can't start inside another one.
void TfrmChildCareOverViewUser::Refresh()
{
    if (!IsIdle())
        return;
    m_treeList->GetGrid().ResetLastSelection();
    LoadList();
    if (m_treeList->isEnabled())
        m_treeList->setFocus();
    UpdateToolBar();
}

TZVTreeListRow* TfrmChildCareOverViewUser::FocusedRow() const
{
    return m_treeList->GetRow(m_treeList->GetSelectedIndex());
}

// Empty for a group row or no row, which callers take as nothing to act on.
QString TfrmChildCareOverViewUser::FocusedKey() const
{
    const TZVTreeListRow* row = FocusedRow();
    return row && !row->GetIsGroup() ? CellText(row, colItemID) : QString();
}

// Group rows are left out even when checked, since they stand for no registration. The pointers
// refer to rows in the tree, which LoadList clears, so copy what is needed before a refresh.
QList<const TZVTreeListRow*> TfrmChildCareOverViewUser::CheckedRows() const
{
    QList<const TZVTreeListRow*> rows;
    for (int index = 0; index < m_treeList->GetRowCount(); ++index)
        if (const TZVTreeListRow* row = m_treeList->GetRow(index); row->GetChecked() && !row->GetIsGroup())
            rows << row;
    return rows;
}

// Goes past the group headings to the first child. With no child in the list the selection stays
// as it is.
void TfrmChildCareOverViewUser::FocusFirstRegistration()
{
    for (int index = 0; index < m_treeList->GetRowCount(); ++index)
        if (!m_treeList->GetRow(index)->GetIsGroup()) {
            m_treeList->SetSelectedIndex(index);
            return;
        }
}

void TfrmChildCareOverViewUser::UpdateToolBar()
{
    const TZVTreeListRow* row = FocusedRow();
    OverviewToolBarInput input;
    if (Party())
        input.party = Party()->Rights();
    input.moduleId = ModuleId();
    input.canEdit = m_treeList->GetRowCount() > 0 && row && row->GetEnabled();
    // A flag for whether a registration is focused, not its id: 1 for yes, -1 for no.
    input.rowId = FocusedKey().isEmpty() ? -1 : 1;
    const OverviewToolBarState states = UpdateOverviewToolBar(input);
    for (QToolButton* button : ToolBar()->findChildren<QToolButton*>())
        if (const int tag = button->property("tag").toInt(); tag > 0)
            if (const std::optional<bool> enabled = states.Enabled(tag))
                button->setEnabled(*enabled);
}

void TfrmChildCareOverViewUser::OpenSelected(TViewState viewState)
{
    const QString key = FocusedKey();
    if (key.isEmpty())
        return;
    // The rows here are centre registrations alone, so the command doesn't depend on a kind as it
    // does in the patient's overview.
    const TModuleCommand command = viewState == TViewState::vsEdit ? TModuleCommand::mcEdit : TModuleCommand::mcView;
    ExecuteCommand(this, ModuleCommandText(TModuleID::miChildCare, command, viewState, -1, {{kCCGUIDParam, key}}));
}

// Checked rows take precedence: with three checked and a fourth focused, the three are deleted and
// the fourth stays. With none checked the focused row is taken, and ConfirmDeleting gets 0 instead
// of a count.
void TfrmChildCareOverViewUser::DeleteRegistrations()
{
    const QList<const TZVTreeListRow*> checked = CheckedRows();
    QStringList keys;
    if (!checked.isEmpty()) {
        if (!ConfirmDeleting(int(checked.size())))
            return;
        // The keys are copied out first, because the rows don't outlast the Refresh below.
        for (const TZVTreeListRow* row : checked)
            if (const QString key = CellText(row, colItemID); !key.isEmpty())
                keys << key;
    } else if (const QString key = FocusedKey(); !key.isEmpty()) {
        if (!ConfirmDeleting(0))
            return;
        keys << key;
    }
    if (keys.isEmpty())
        return;
    const FacadeSession session = ChildCareModuleOf(*this).Session();
    for (const QString& key : keys)
        DeleteCentreRegistration(session, key);
    // The list is reloaded before the preview, which is drawn for the row that is focused
    // afterwards.
    Refresh();
    ShowPreview();
}

void TfrmChildCareOverViewUser::OpenCasebook()
{
    const TZVTreeListRow* row = FocusedRow();
    if (!row || row->GetIsGroup() || CellText(row, colPatientID).isEmpty())
        return;
    // The casebook is opened through a macro turned into text and run by ExecuteCommand, the same
    // route as the preview links and the module commands.
    TZVMacroCommand macro;
    macro.Journal().SetJournalTypeID(-1);
    macro.Journal().SetPatientID(CellText(row, colPatientID).toInt());
    macro.Journal().SetShowPopUps(true);
    ExecuteCommand(this, macro.ToString());
}

// Sends the casebooks of the checked rows, or of the focused row if none is checked. Rows without
// a patient id are left out, because each entry pairs the patient with the registration.
void TfrmChildCareOverViewUser::SendCasebook()
{
    QList<TCasebookExportRecord> pairs;
    const auto pairOf = [](const TZVTreeListRow* row) {
        return TCasebookExportRecord{CellText(row, colPatientID).toInt(), 0, QUuid::fromString(CellText(row, colItemID))};
    };
    const QList<const TZVTreeListRow*> checked = CheckedRows();
    if (checked.isEmpty()) {
        const TZVTreeListRow* row = FocusedRow();
        if (!row || row->GetIsGroup() || CellText(row, colPatientID).isEmpty())
            return;
        pairs << pairOf(row);
    } else {
        for (const TZVTreeListRow* row : checked)
            if (!CellText(row, colPatientID).isEmpty())
                pairs << pairOf(row);
    }
    RequireCasebookExportService().ShowCasebookExport(this, QStringLiteral("C"), pairs);
}

void TfrmChildCareOverViewUser::PrintCasebooks()
{
    // Copies the tree row by row, groups included, so that FocusedIndex points to the same row in
    // the copy as in the tree.
    TPrintoutRows rows;
    for (int index = 0; index < m_treeList->GetRowCount(); ++index) {
        const TZVTreeListRow* row = m_treeList->GetRow(index);
        rows.Rows.append({row->GetChecked(), row->GetIsGroup(), CellText(row, colPatientID)});
    }
    rows.FocusedIndex = m_treeList->GetSelectedIndex();
    // Declared before printout and so destroyed after it, which keeps the file object alive for as
    // long as the printout exists.
    std::unique_ptr<TSignedProgramFile> libraryFile;
    TExternalCasebookPrintout printout(*this, SessionFrameData(),
                                       ConfiguredExternalProgramKey(Registry(RegistryRoot::LocalMachine)));
    printout.Print(
        {ExternalPrintoutFacade::kChildCareCasebook, tr("BVC-printout is not installed.")},
        [this, rows] { return SelectListPupils(rows, SchoolCaseBookChoice(this)); }, libraryFile);
}

void TfrmChildCareOverViewUser::ChangeResponsibles()
{
    TZVResponsible dialog(ChildCareModuleOf(*this), m_cbSelectCareliable->currentData().toInt(),
                          m_cbSelectUnit->currentData().toInt(), this);
    // The list is reloaded however the dialog was closed; its result isn't examined.
    dialog.exec();
    Refresh();
}

void TfrmChildCareOverViewUser::ShowPreview()
{
    const QString key = FocusedKey();
    // Clearing removes the text of the registration shown before when the pane is minimised or no
    // child is focused.
    if (PreViewSlide()->IsMiniMized() || key.isEmpty()) {
        m_preview->Clear();
        return;
    }
    ChildCareModuleOf(*this).RenderPreview(TChildCareKind::ckCentreRegistration, *m_preview, key,
                                           TZVChildCareData::TPreviewMode::pmSlide);
}

// Stores the choices that InitializeFrame restores next time. No restriction on the responsible is
// stored as 0 and finds the first item again. A box without a selection leaves its stored value
// alone. The early close after a failed load calls CloseFrame directly and stores nothing.
void TfrmChildCareOverViewUser::CloseOverview()
{
    TZVChildCareSettings settings(*SessionFrameData().Settings());
    if (m_cbSelectUnit->currentIndex() >= 0)
        settings.SetChildCareCenterOverview(m_cbSelectUnit->currentData().toInt());
    if (m_cbSelectCareliable->currentIndex() >= 0)
        settings.SetResponsibleOverview(m_cbSelectCareliable->currentData().toInt());
    CloseFrame();
}

void TfrmChildCareOverViewUser::Print()
{
    // Both boxes must have a selection, since their ids are the report's parameters. The
    // responsible id is 0 when the first item is chosen.
    if (m_cbSelectUnit->currentIndex() >= 0 && m_cbSelectCareliable->currentIndex() >= 0)
        ChildCareModuleOf(*this).PrintCentreList(kChildCareListMyWorkReport, m_cbSelectCareliable->currentData().toInt(),
                                                 m_cbSelectUnit->currentData().toInt());
}

void TfrmChildCareOverViewUser::RefreshData()
{
    TZVSlideFrame::RefreshData();
    Refresh();
}

void TfrmChildCareOverViewUser::DoDataRowChanged(TModuleID senderModuleID, int dataRowID)
{
    // A child care message with row -1 names no single row, so the centres and responsibles are
    // refilled too. DateChanged doesn't load the list, which is why Refresh follows in either
    // case.
    if (senderModuleID == TModuleID::miChildCare && dataRowID == -1)
        DateChanged();
    Refresh();
    ShowPreview();
}

void TfrmChildCareOverViewUser::DoDataRowSigned(TModuleID, int)
{
    Refresh();
}

void TfrmChildCareOverViewUser::DoModuleNotify(int)
{
    // Reloads the rows without moving the keyboard focus to the list, as Refresh would.
    LoadList();
}

void TfrmChildCareOverViewUser::DoDataRowAdded(TModuleID senderModuleID, int)
{
    // A new registration can change which centres and responsibles are on offer, so those boxes
    // are refilled before the list is loaded.
    if (senderModuleID == TModuleID::miChildCare)
        DateChanged();
    Refresh();
}

void TfrmChildCareOverViewUser::DoStyleChanged(TModuleID moduleID)
{
    TZVSlideFrame::DoStyleChanged(moduleID);
    m_preview->Reformat();
}

void TfrmChildCareOverViewUser::DoWorkForChanged(const TZVParty*)
{
    // Another party can have other rights, and these decide the button states; the list itself
    // isn't built from the party.
    UpdateToolBar();
}

} // namespace qor
