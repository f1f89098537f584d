/*
 * Shows a patient's cases in one casebook as a tree of status headings, cases, occasions and
 * activities, and edits, runs, previews and prints what is focused or checked. LoadCases fetches
 * everything in one facade call, and AddCaseRows copies it into rows whose untitled columns hold
 * the kind (0 case, 1 occasion, 2 activity), ids, versions and sort orders. The commands work from
 * these cells: SetSelectedStatus and EditComment fetch the case anew, change the matching rows and
 * save the case as a whole. RefreshCases then rebuilds the tree and uses the position noted before
 * the save to bring the user back to the same line.
 */
#include "Case_OverView.h"

#include "CaseImages.h"
#include "Case_Data.h"
#include "Case_OverviewComment.h"
#include "Clock.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "MacroListCommand.h"
#include "MessageDialogs.h"
#include "ModuleDataExchange.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "SessionRights.h"
#include "UserRights.h"
#include "ZVCustomcxTreeList.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVTreeList.h"
#include "ZVSlidePanel.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QMenu>
#include <QSet>
#include <QToolBar>
#include <QToolButton>

namespace qor {

namespace {

using namespace CasePlanFacade;
using namespace CasePlanFacade::Fields;

constexpr int kNewTag = 1;
constexpr int kEditTag = 2;
constexpr int kViewTag = 3;
constexpr int kDeleteTag = 5;
// Shares the parameter of SetSelectedStatus with the real statuses, but there it switches the
// deviation flag and is not stored as a status.
constexpr int kToggleDeviation = csDeviation;

// Null and empty text come out alike, so in ForEachMatching a null field equals an empty value.
QString TextOf(const DataSet& rows, const QString& field)
{
    return rows.FieldByName(field).IsNull() ? QString() : rows.FieldByName(field).AsString();
}

QString ShortDate(const DataSet& rows, const QString& field)
{
    return rows.FieldByName(field).IsNull() ? QString() : DateToShortStr(false, rows.FieldByName(field).AsDateTime());
}

// The date with its time when that is not midnight.
QString ItemDate(const DataSet& rows, const QString& field)
{
    if (rows.FieldByName(field).IsNull())
        return {};
    const QDateTime value = rows.FieldByName(field).AsDateTime();
    return DateToShortStr(value.time() != QTime(0, 0), value);
}

// A CR LF pair becomes a single space; without the removal the CR would be left in the text of the
// cell.
QString SingleLine(QString text)
{
    return text.remove(QLatin1Char('\r')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// An item deviates either by its status or by its separate flag, and a null flag counts as not
// set. The icon and the toggle both go by this test.
bool IsDeviation(const DataSet& rows)
{
    return rows.FieldByName(kStatus).AsInteger() == csDeviation ||
           (!rows.FieldByName(kDeviation).IsNull() && rows.FieldByName(kDeviation).AsBoolean());
}

// The rows of the recordset whose fields hold the texts; the cursor on each in turn.
template <typename Visit>
void ForEachMatching(DataSet& rows, const QList<std::pair<QString, QString>>& values, Visit visit)
{
    // Fields are compared as text, so numbers must be given the way QString::number writes them.
    // The loop moves the recordset's own cursor, so calls on one recordset must not be nested;
    // AddCaseRows therefore gathers the sort orders first and visits the rows afterwards.
    for (rows.First(); !rows.Eof(); rows.Next()) {
        bool matches = true;
        for (const auto& [field, value] : values)
            matches = matches && TextOf(rows, field) == value;
        // When visit returns false the search ends with the cursor still on that row. EditComment
        // depends on this, as it reads and edits the row after the call has returned.
        if (matches && !visit())
            return;
    }
}

} // namespace

TfrmCaseOverView::TfrmCaseOverView(QWidget* owner, TZVBusDispatcher& bus) : TZVSlideFrame(owner, bus)
{
    SetModuleId(TModuleID::micaseplan);
    SetCanPrint(true);
    SetCanRefresh(true);
    SetHelpContext(this, kHelpContext);
    KeepPreviewState();
    // Must come before SetUpColumns, which works on the tree list created here.
    BuildControls();
    SetUpColumns();
}

void TfrmCaseOverView::BuildControls()
{
    StartOverview(tr("Case"), QStringLiteral("btnCancel"));
    QToolBar& bar = *ToolBar();
    m_btnNew = AddTextToolButton(bar, QStringLiteral("btnNew"), tr("&New"));
    m_btnEdit = AddTextToolButton(bar, QStringLiteral("btnEdit"), tr("&Edit"));
    m_btnView = AddTextToolButton(bar, QStringLiteral("btnView"), tr("&View"));
    m_btnRun = AddTextToolButton(bar, QStringLiteral("btnRun"), tr("&Run"));
    m_btnStatus = AddTextToolButton(bar, QStringLiteral("btnStatus"), tr("Set Stat&us..."));
    m_btnRemark = AddTextToolButton(bar, QStringLiteral("btnRemark"), tr("Set dev&iation"));
    m_btnComment = AddTextToolButton(bar, QStringLiteral("btnComment"), tr("Co&mment..."));
    m_btnDelete = AddTextToolButton(bar, QStringLiteral("btnDelete"), tr("&Delete"));
    QToolButton* settings = AddSettingsButton(tr("Se&ttings..."));
    for (const auto& [button, tag] :
         {std::pair{m_btnNew, kNewTag}, {m_btnEdit, kEditTag}, {m_btnView, kViewTag}, {m_btnDelete, kDeleteTag}})
        button->setProperty("tag", tag);
    auto* statusMenu = Named(new QMenu(this), QStringLiteral("PopUpButtonMenu"));
    const std::pair<const char*, QString> statuses[] = {{"setActive", tr("Set &Active")},
                                                        {"setPending", tr("Set &Pending")},
                                                        {"SetEnded", tr("&Set Ended")}};
    // The index serves as the status value, so the entries must stay in the order active (0),
    // pending (1), ended (2). StatusAction finds the actions by the same value.
    for (int status = 0; status < 3; ++status) {
        QAction* action = statusMenu->addAction(statuses[status].second);
        action->setObjectName(QString::fromLatin1(statuses[status].first));
        connect(action, &QAction::triggered, this, [this, status] { SetSelectedStatus(status); });
        m_statusActions.append(action);
    }
    m_btnStatus->setMenu(statusMenu);
    m_btnStatus->setPopupMode(QToolButton::InstantPopup);
    connect(m_btnNew, &QToolButton::clicked, this,
            [this] { CaseModule(*this).RunCaseCommand(*this, TModuleCommand::mcNew, TViewState::vsNew); });
    connect(m_btnEdit, &QToolButton::clicked, this, [this] {
        if (FocusedRow())
            CaseModule(*this).RunCaseCommand(*this, TModuleCommand::mcEdit, TViewState::vsEdit,
                                             {{QStringLiteral("CaseGUID"), FocusedCell(colCaseId)}});
    });
    connect(m_btnView, &QToolButton::clicked, this, [this] {
        const int kind = FocusedKind();
        if (kind < 0)
            return;
        // Tells the case view which part to open. Activity 3 of occasion 2 gives CaseType 2,
        // SortOrder 3 and SortOrderOcc 2; occasion 2 itself gives CaseType 1 and SortOrder 2; a
        // case gives CaseType 0 and SortOrder -1.
        TCaseCommandParams params{{QStringLiteral("CaseType"), QString::number(kind)}};
        if (kind == 0)
            params.append({QStringLiteral("SortOrder"), QStringLiteral("-1")});
        else if (kind == 1)
            params.append({QStringLiteral("SortOrder"), FocusedCell(colOccasionSortOrder)});
        else
            params << std::pair{QStringLiteral("SortOrder"), FocusedCell(colActivitySortOrder)}
                   << std::pair{QStringLiteral("SortOrderOcc"), FocusedCell(colOccasionSortOrder)};
        CaseModule(*this).ViewCase(*this, FocusedCell(colCaseId), params);
    });
    connect(m_btnRun, &QToolButton::clicked, this, &TfrmCaseOverView::RunSelected);
    connect(m_btnRemark, &QToolButton::clicked, this, [this] { SetSelectedStatus(kToggleDeviation); });
    connect(m_btnComment, &QToolButton::clicked, this, &TfrmCaseOverView::EditComment);
    connect(m_btnDelete, &QToolButton::clicked, this, &TfrmCaseOverView::DeleteCases);
    connect(settings, &QToolButton::clicked, this,
            [this] { ShowSettings(Party() ? QString::number(Party()->JournalTypeID()) : QString()); });

    m_treeList = Named(new TZVTreeList(BackPanel()), QStringLiteral("TreeList"));
    m_preview = Named(new TfrmPreViewRich(PreViewSlide()), QStringLiteral("frmPreview"));
    connect(m_preview, &TfrmPreViewRich::OnJump, this,
            [this](TfrmPreViewRich*, int, const QString& command, int) { ExecuteCommand(this, command); });
    // The slide panel stays hidden: the list has no options.
    PlaceOverviewList(*m_treeList, Named(new QWidget(SlidePanel()->Client()), QStringLiteral("SlideScrollBox")), m_preview);
    ConnectOverviewRows(*m_treeList, {.updateButtons = [this] { UpdateToolButtons(); },
                                      .open =
                                          [this] {
                                              const bool opens = !FocusedCell(colCaseId).isEmpty();
                                              OpenSelectedCase();
                                              return opens;
                                          },
                                      .showPreview = [this] { ShowPreview(); },
                                      .selection = TPreviewSelection::TimerWhileOpen});
    // A double click runs the commands of an occasion or activity. On a case row RunSelected does
    // nothing, and a heading has no case id.
    m_treeList->SetOnRowDblClick([this](TZVTreeListRow& row) {
        if (!Cell(&row, colCaseId).isEmpty())
            RunSelected();
    });
}

void TfrmCaseOverView::SetUpColumns()
{
    QList<TZVTreeList::ColumnDef> columns = {{tr("Name"), 180},  {QString(), 20},        {QString(), 20},
                                             {tr("Status"), 40}, {tr("From"), 70},       {tr("To"), 70},
                                             {tr("Init"), 30},   {tr("Ver"), 30, false}, {tr("Comment"), 100}};
    // These untitled columns of width 0 hold what the commands later need from a row, such as its
    // kind, versions and sort orders.
    while (columns.size() < kColumnCount)
        columns.append({QString(), 0, false});
    m_treeList->SetColumns(columns);
    m_treeList->SetImages(CaseActionIcons());
    for (const Column column : {colDeviation, colLinks, colStatus})
        m_treeList->GetColumn(column)->SetImages(CaseActionIcons());
    m_treeList->GetColumn(colComment)->SetAutoWidth(true);
    m_treeList->SetOptions(tgoChecked);
}

// Throws for an unknown object name, so the reference returned is to an existing button.
QToolButton& TfrmCaseOverView::Button(const QString& name) const
{
    auto* button = findChild<QToolButton*>(name);
    if (!button)
        throw Exception(QStringLiteral("The case overview has no button ") + name);
    return *button;
}

QAction& TfrmCaseOverView::StatusAction(int status) const
{
    return *m_statusActions.at(status);
}

void TfrmCaseOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    m_treeList->ApplyWorkspaceColors();
    LoadCases();
    m_treeList->SelectFirstRow();
    m_treeList->FitColumns();
    SlidePanel()->setVisible(false);
    // After a first load there is no earlier position to return to. Flags left standing would make
    // the next refresh jump to an outdated index.
    m_reexpandPending = false;
    m_restoreFocus = false;
    UpdateToolButtons();
}

void TfrmCaseOverView::AddHeading(const QString& caption)
{
    TZVTreeListRow* heading = m_treeList->AddRow(0, true, caption);
    heading->SetIsGroup(true);
    QFont bold = heading->GetFont();
    bold.setBold(true);
    heading->SetFont(bold);
    const TZVDivWorkSpaceColor& colors = SessionFrameData().FramesetColor().GetDivWorkSpaceColor();
    heading->SetColor(colors.GetGroupRowColor());
    heading->SetFontColor(colors.GetGroupRowTextColor());
}

// Adds one case row and, below it, its occasions and their activities, both in sort order. The
// occasions and activities hold the rows of all the loaded cases, hence the filter by case id in
// each search. position is the number of the case under its status heading, starting at 0.
void TfrmCaseOverView::AddCaseRows(DataSet& cases, DataSet& occasions, DataSet& activities, const QSet<QString>& linkedCases,
                                   int position)
{
    const QString caseId = TextOf(cases, kCaseId);
    const QString caseName = TextOf(cases, kName);
    const QString journalType = TextOf(cases, kJournalTypeID);
    // Writes the cells that the three kinds have in common. Case id, journal type and position
    // come from the case for occasions and activities too, so a command can tell the case from any
    // row without looking for its parent.
    const auto fill = [&](TZVTreeListRow& row, int kind, const DataSet& item) {
        const int status = item.FieldByName(kStatus).AsInteger();
        row.GetCell(colName)->SetText(TextOf(item, kName));
        // Only pending and ended have an icon; for every other status -1 leaves the cell without
        // one.
        row.GetCell(colStatus)->SetImageIndex(status == csPending ? ciPending : status == csEnded ? ciEnded : -1);
        row.GetCell(colComment)->SetText(SingleLine(TextOf(item, kComment)));
        row.GetCell(colCaseId)->SetText(caseId);
        row.GetCell(colKind)->SetText(QString::number(kind));
        row.GetCell(colStatusValue)->SetText(QString::number(status));
        row.GetCell(colPosition)->SetText(QString::number(position));
        row.GetCell(colStatusText)->SetText(QString::number(status));
        row.GetCell(colJournalType)->SetText(journalType);
        // A case row has no deviation icon and leaves the item version empty. The commands
        // therefore find a case without matching on a version, but match occasions and activities
        // on theirs.
        if (kind > 0) {
            row.GetCell(colDeviation)->SetImageIndex(IsDeviation(item) ? ciDeviation : -1);
            row.GetCell(colItemVersion)->SetText(TextOf(item, kVersion));
            row.GetCell(colCaseName)->SetText(caseName);
        }
    };
    TZVTreeListRow* caseRow = m_treeList->AddRow(1, true, QString());
    fill(*caseRow, 0, cases);
    caseRow->GetCell(colLinks)->SetImageIndex(linkedCases.contains(caseId) ? ciLinks : -1);
    caseRow->GetCell(colFrom)->SetText(ShortDate(cases, kStartDate));
    // The row keeps the date itself beside the formatted cell, because FillModuleMessage needs a
    // real date and time and not the displayed text.
    caseRow->SetData(cases.FieldByName(kStartDate).Value());
    caseRow->GetCell(colTo)->SetText(ShortDate(cases, kEndDate));
    caseRow->GetCell(colInit)->SetText(SessionFrameData().GetUserByDataID(cases.FieldByName(kCreatedBy).AsInteger()).Initial());
    caseRow->GetCell(colVer)->SetText(TextOf(cases, kVersion));

    QList<std::pair<int, QString>> caseOccasions;
    ForEachMatching(occasions, {{kCaseID, caseId}}, [&] {
        caseOccasions.append({occasions.FieldByName(kSortOrder).AsInteger(), TextOf(occasions, kName)});
        return true;
    });
    // Pairs are compared by their first member, so the occasions are ordered by sort order,
    // whatever order the recordset has.
    std::sort(caseOccasions.begin(), caseOccasions.end());
    for (const auto& [sortOrder, occasionName] : caseOccasions) {
        // The visit returns false to stop at the first match, as each gathered sort order stands
        // for one row.
        ForEachMatching(occasions, {{kCaseID, caseId}, {kSortOrder, QString::number(sortOrder)}}, [&] {
            TZVTreeListRow* row = m_treeList->AddRow(2, false, QString());
            fill(*row, 1, occasions);
            row->GetCell(colFrom)->SetText(ItemDate(occasions, kDateOfOccasion));
            row->SetData(occasions.FieldByName(kDateOfOccasion).Value());
            row->GetCell(colOccasionSortOrder)->SetText(QString::number(sortOrder));
            row->GetCell(colOccasionName)->SetText(occasionName);
            return false;
        });
        QList<int> activityOrders;
        // An activity belongs to the occasion whose sort order it holds in kSortOrderOcc. Its own
        // sort order counts within that occasion only: an activity 1 can stand under occasion 1
        // and another under occasion 2, so both numbers are needed to find one.
        ForEachMatching(activities, {{kCaseID, caseId}, {kSortOrderOcc, QString::number(sortOrder)}}, [&] {
            activityOrders.append(activities.FieldByName(kSortOrder).AsInteger());
            return true;
        });
        std::sort(activityOrders.begin(), activityOrders.end());
        for (const int activityOrder : activityOrders)
            ForEachMatching(
                activities,
                {{kCaseID, caseId}, {kSortOrderOcc, QString::number(sortOrder)}, {kSortOrder, QString::number(activityOrder)}},
                [&] {
                    TZVTreeListRow* row = m_treeList->AddRow(3, false, QString());
                    fill(*row, 2, activities);
                    row->GetCell(colFrom)->SetText(ItemDate(activities, kDateOfActivity));
                    row->SetData(activities.FieldByName(kDateOfActivity).Value());
                    row->GetCell(colOccasionSortOrder)->SetText(QString::number(sortOrder));
                    row->GetCell(colActivitySortOrder)->SetText(QString::number(activityOrder));
                    row->GetCell(colModule)->SetText(TextOf(activities, kModule));
                    // The occasion's name is repeated on its activities, so that FillModuleMessage
                    // can name the occasion from either kind of row.
                    row->GetCell(colOccasionName)->SetText(occasionName);
                    return false;
                });
    }
}

void TfrmCaseOverView::LoadCases()
{
    const TZVFrameBusyScope busy(*this);
    m_treeList->BeginUpdate();
    m_treeList->Clear();
    try {
        auto [cases, occasions, activities, careProviders, links] =
            FacadeProxy::Call(CaseModule(*this).Session(), GetPatientCases, PartyPatientID(), Party()->JournalTypeID());
        // Collected once as a set, so that AddCaseRows can decide on the link icon by a lookup
        // instead of searching the links for each case.
        QSet<QString> linkedCases;
        for (links->First(); !links->Eof(); links->Next())
            linkedCases.insert(TextOf(*links, kCaseID));
        cases->SetSort(QStringLiteral("StartDate ASC, Name ASC"));
        // A case whose own status is csDeviation is listed under "Active". The order of this table
        // is the order of the headings, which appear also when they have no cases.
        const struct {
            QString caption;
            QList<int> statuses;
        } headings[] = {{tr("Active"), {csActive, csDeviation}}, {tr("Pending"), {csPending}}, {tr("Ended"), {csEnded}}};
        for (const auto& heading : headings) {
            AddHeading(heading.caption);
            // Starts again under each heading: two active cases and one pending case get the
            // positions 0, 1 and 0.
            int position = 0;
            for (cases->First(); !cases->Eof(); cases->Next())
                if (heading.statuses.contains(cases->FieldByName(kStatus).AsInteger()))
                    AddCaseRows(*cases, *occasions, *activities, linkedCases, position++);
        }
    } catch (...) {
        // Ends the update also on failure, so that the list does not stay locked in it, and lets
        // the caller see the exception.
        m_treeList->EndUpdate();
        throw;
    }
    m_treeList->ExpandMarkedRows();
    m_treeList->EndUpdate();
    m_treeList->WidenColumnsToContent({colFrom, colTo});
}

// Reloads the tree and puts back the open occasions and, where a command asked for it, the focus.
// When the frame is not idle the reload is skipped, but a pending focus and the buttons are still
// dealt with.
void TfrmCaseOverView::RefreshCases()
{
    if (IsIdle()) {
        // Open rows are remembered by case id and occasion sort order, not by index, as a reload
        // can shift the rows. The case row itself is noted with -1: case X, open with its occasion
        // 2 open, gives {X, -1} and {X, 2}. Without a focused case nothing is remembered.
        m_expandedOccasions.clear();
        if (!FocusedCell(colCaseId).isEmpty())
            for (int index = 0; index < m_treeList->GetRowCount(); ++index) {
                const TZVTreeListRow* row = m_treeList->GetRow(index);
                if (!row->GetExpanded() || Cell(row, colCaseId).isEmpty())
                    continue;
                const QString kind = Cell(row, colKind);
                if (kind == u"0" || kind == u"1")
                    m_expandedOccasions.append(
                        {Cell(row, colCaseId), kind == u"0" ? -1 : Cell(row, colOccasionSortOrder).toInt()});
            }
        m_treeList->GetGrid().ResetLastSelection();
        LoadCases();
        if (m_treeList->isEnabled())
            m_treeList->setFocus();
        for (int index = 0; index < m_treeList->GetRowCount(); ++index) {
            TZVTreeListRow* row = m_treeList->GetRow(index);
            // Only occasions need reopening: AddCaseRows adds them closed, while it adds case rows
            // open.
            if (Cell(row, colKind) == u"1" &&
                m_expandedOccasions.contains({Cell(row, colCaseId), Cell(row, colOccasionSortOrder).toInt()}))
                row->SetExpanded(true);
        }
        // Set by a status change. The row now at the old index is opened, whichever row that is
        // after the reload.
        if (m_reexpandPending) {
            if (TZVTreeListRow* row = m_treeList->GetRow(m_restoreIndex))
                row->SetExpanded(true);
            m_reexpandPending = false;
        }
        m_treeList->ExpandMarkedRows();
    }
    if (m_restoreFocus) {
        // The list can be shorter than before: with index 9 remembered and 6 rows left, row 5 is
        // selected.
        m_treeList->SetSelectedIndex(std::min(m_restoreIndex, m_treeList->GetRowCount() - 1));
        m_restoreFocus = false;
    }
    UpdateToolButtons();
}

// Headings count as no focus, so the commands that start from this row never act on one.
TZVTreeListRow* TfrmCaseOverView::FocusedRow() const
{
    TZVTreeListRow* row = m_treeList->GetRow(m_treeList->GetSelectedIndex());
    return row && !row->GetIsGroup() ? row : nullptr;
}

// Gives an empty text for a missing row or cell, which lets callers compare cells without testing
// for null first.
QString TfrmCaseOverView::Cell(const TZVTreeListRow* row, Column column) const
{
    const TZVTreeListCell* cell = row ? row->GetCell(column) : nullptr;
    return cell ? cell->GetText() : QString();
}

int TfrmCaseOverView::FocusedKind() const
{
    bool ok = false;
    const int kind = FocusedCell(colKind).toInt(&ok);
    // toInt returns 0 when it fails, and 0 would pass for a case; the check of ok turns an empty
    // or unreadable kind into -1.
    return FocusedRow() && ok ? kind : -1;
}

void TfrmCaseOverView::OpenSelectedCase()
{
    CaseModule(*this).ViewCase(*this, FocusedCell(colCaseId));
}

// Sets a status, or switches the deviation, on the focused row and saves the case. A status set on
// a case leaves its occasions and activities alone, one set on an occasion passes on to its
// activities, and one set on an activity stays there.
void TfrmCaseOverView::SetSelectedStatus(int value)
{
    // Points into the tree, which RefreshCases clears, so the cells must be read before that call.
    const TZVTreeListRow* row = FocusedRow();
    const int kind = FocusedKind();
    if (!row || (value == kToggleDeviation && kind == 0))
        return;
    // The position has to be noted before the save and reload, after which the selected index no
    // longer tells where the user was.
    m_restoreIndex = m_treeList->GetSelectedIndex();
    m_restoreFocus = true;
    m_reexpandPending = true;
    auto [cases, occasions, activities, careProviders, links] = FacadeProxy::Call(CaseModule(*this).Session(), GetCase,
                                                                                  Cell(row, colCaseId));
    const QString caseId = Cell(row, colCaseId);
    const QString version = Cell(row, colItemVersion);
    const auto apply = [value](DataSet& item) {
        item.Edit();
        // Writes the opposite of what IsDeviation reports, so with the flag null or false the
        // first click sets it and the next one clears it.
        if (value == kToggleDeviation)
            item.FieldByName(kDeviation).SetValue(!IsDeviation(item));
        else
            item.FieldByName(kStatus).SetValue(value);
        item.Post();
        // Returning true carries the change on to every matching row, which an occasion needs when
        // its status passes to several activities.
        return true;
    };
    if (kind == 0) {
        cases->First();
        cases->Edit();
        cases->FieldByName(kStatus).SetValue(value);
        // Ending a case stamps today's date at midnight. Setting it active or pending empties the
        // end date, so a date entered earlier is lost.
        cases->FieldByName(kEndDate).SetValue(value == csEnded ? QVariant(QDateTime(Now().date(), QTime(0, 0))) : QVariant());
        cases->Post();
    } else if (kind == 1) {
        const QString occasion = Cell(row, colOccasionSortOrder);
        ForEachMatching(*occasions, {{kCaseID, caseId}, {kVersion, version}, {kSortOrder, occasion}},
                        [&] { return apply(*occasions); });
        // A deviation belongs to the occasion alone; only a real status is carried down to the
        // activities.
        if (value != kToggleDeviation)
            ForEachMatching(*activities, {{kCaseID, caseId}, {kVersion, version}, {kSortOrderOcc, occasion}},
                            [&] { return apply(*activities); });
    } else {
        ForEachMatching(*activities,
                        {{kCaseID, caseId},
                         {kVersion, version},
                         {kSortOrder, Cell(row, colActivitySortOrder)},
                         {kSortOrderOcc, Cell(row, colOccasionSortOrder)}},
                        [&] { return apply(*activities); });
    }
    // SaveCase takes all five recordsets, so the unchanged ones go back along with the changed
    // rows.
    FacadeProxy::Call(CaseModule(*this).Session(), SaveCase, *cases, *occasions, *activities, *careProviders, *links);
    RefreshCases();
}

void TfrmCaseOverView::EditComment()
{
    const TZVTreeListRow* row = FocusedRow();
    if (!row)
        return;
    // m_reexpandPending is not set here: RefreshCases already reopens the occasions that were
    // open, and a new comment gives no cause to open the focused row.
    m_restoreIndex = m_treeList->GetSelectedIndex();
    m_restoreFocus = true;
    auto [cases, occasions, activities, careProviders, links] = FacadeProxy::Call(CaseModule(*this).Session(), GetCase,
                                                                                  Cell(row, colCaseId));
    DataSet* item = nullptr;
    // Notes the recordset and stops the search at once. item then stands for the matching row, as
    // the recordset's cursor remains there while the dialog is open.
    const auto found = [&item](DataSet& rows) {
        item = &rows;
        return false;
    };
    const QString caseId = Cell(row, colCaseId);
    const QString version = Cell(row, colItemVersion);
    switch (FocusedKind()) {
    case 0:
        cases->First();
        if (!cases->IsEmpty())
            item = cases.get();
        break;
    case 1:
        ForEachMatching(*occasions, {{kCaseID, caseId}, {kVersion, version}, {kSortOrder, Cell(row, colOccasionSortOrder)}},
                        [&] { return found(*occasions); });
        break;
    default:
        ForEachMatching(*activities,
                        {{kCaseID, caseId},
                         {kVersion, version},
                         {kSortOrder, Cell(row, colActivitySortOrder)},
                         {kSortOrderOcc, Cell(row, colOccasionSortOrder)}},
                        [&] { return found(*activities); });
    }
    // Still null when the freshly fetched case has no row with the version and sort orders shown
    // in the list; then no dialog appears.
    if (!item)
        return;
    TfrmOverviewComment dialog(this);
    // The stored comment with its line breaks: the list shows it on one line.
    dialog.SetComment(item->FieldByName(kComment).AsString());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The search left the cursor on the row to change, so nothing may move it between there and
    // Post.
    item->Edit();
    item->FieldByName(kComment).SetAsString(dialog.Comment());
    item->Post();
    FacadeProxy::Call(CaseModule(*this).Session(), SaveCase, *cases, *occasions, *activities, *careProviders, *links);
    RefreshCases();
}

QList<QString> TfrmCaseOverView::CheckedCaseIds() const
{
    QList<QString> ids;
    for (int index = 0; index < m_treeList->GetRowCount(); ++index) {
        const TZVTreeListRow* row = m_treeList->GetRow(index);
        // The id of a case is repeated on its occasions and activities, so a checked row below a
        // case also adds that case's id, and an id can occur more than once.
        if (row->GetChecked() && !row->GetIsGroup() && !Cell(row, colCaseId).isEmpty())
            ids << Cell(row, colCaseId);
    }
    return ids;
}

void TfrmCaseOverView::DeleteCases()
{
    // An empty result means there is nothing to delete, so neither the facade nor the list is
    // touched.
    const QList<QString> cases = ConfirmedCaseDeletion(CheckedCaseIds(), FocusedCell(colCaseId));
    if (cases.isEmpty())
        return;
    CaseModule(*this).DeleteCases(cases);
    RefreshCases();
}

// Takes out of steps those whose module the user may not open in this casebook, then asks whether
// to go on without them. It returns true without a question when no step is refused, or when there
// are no user rights or no party to check against.
bool TfrmCaseOverView::AllowRefusedModules(QStringList& steps, MsgDlgType question)
{
    TZVUserRights* rights = SessionUserRights();
    if (!rights || !Party())
        return true;
    QString refused;
    // Runs from the end, so that removing a step does not shift those still to be checked. The
    // refused modules are therefore listed in reverse order: of the refused steps 1 and 3, number
    // 3 is named first.
    for (int index = int(steps.size()) - 1; index >= 0; --index) {
        TZVOpenModuleCommand command;
        command.Parse(steps[index]);
        // A step that names no module is kept, as there is no right to check it against.
        if (command.HasModule() && !rights->IsModuleAllowed(Party()->JournalTypeID(), IntToModuleID(command.GetModuleID()))) {
            refused += QStringLiteral("\r\n   * ") + SessionFrameData().GetModuleName(command.GetModuleID());
            steps.removeAt(index);
        }
    }
    if (refused.isEmpty())
        return true;
    const QString text = tr("Your Qor-configuration doesn´t allow you to open the following modules: %1 ").arg(refused) +
                         QStringLiteral("\r\n") + tr("Do you still want to run this macro?") + QStringLiteral("\r\n\r\n") +
                         tr("(Modules listed above will not open)");
    return MessageDlgDefault(text, question, mbYesNo, mbYes, 0) == mrYes;
}

void TfrmCaseOverView::RunSelected()
{
    const TZVTreeListRow* focused = FocusedRow();
    const int kind = FocusedKind();
    // An occasion runs as a macro of its activities' commands, in list order. Ended activities
    // (status 2) and those without a command are left out: of three activities of which the second
    // is ended, the first and third run.
    if (kind == 1) {
        QStringList steps;
        for (int index = 0; index < m_treeList->GetRowCount(); ++index) {
            const TZVTreeListRow* row = m_treeList->GetRow(index);
            if (Cell(row, colKind) == u"2" && Cell(row, colCaseId) == Cell(focused, colCaseId) &&
                Cell(row, colOccasionSortOrder) == Cell(focused, colOccasionSortOrder) && Cell(row, colStatusText) != u"2" &&
                !Cell(row, colModule).isEmpty())
                steps << Cell(row, colModule);
        }
        if (!AllowRefusedModules(steps, MsgDlgType::mtInformation))
            return;
        TZVMacroListCommand macro;
        for (const QString& step : steps)
            macro.AddStep(step);
        // Makes the macro stop between the steps, so the modules of an occasion do not all open at
        // once.
        macro.SetHaltBetweenSteps(true);
        ExecuteCommand(this, macro.ToString());
    } else if (kind == 2) {
        QStringList steps{Cell(focused, colModule)};
        if (AllowRefusedModules(steps, MsgDlgType::mtConfirmation))
            ExecuteCommand(this, Cell(focused, colModule));
    }
}

// An activity can run if it has a command, an occasion if at least one of its activities has one;
// the search stops at the first found. Cases and headings give false.
bool TfrmCaseOverView::HasRunnableCommand() const
{
    const TZVTreeListRow* focused = FocusedRow();
    const int kind = FocusedKind();
    if (kind == 2)
        return !Cell(focused, colModule).isEmpty();
    if (kind != 1)
        return false;
    for (int index = 0; index < m_treeList->GetRowCount(); ++index) {
        const TZVTreeListRow* row = m_treeList->GetRow(index);
        if (Cell(row, colKind) == u"2" && Cell(row, colCaseId) == Cell(focused, colCaseId) &&
            Cell(row, colOccasionSortOrder) == Cell(focused, colOccasionSortOrder) && !Cell(row, colModule).isEmpty())
            return true;
    }
    return false;
}

void TfrmCaseOverView::UpdateToolButtons()
{
    const bool row = FocusedRow() != nullptr;
    const int kind = FocusedKind();
    const QString status = FocusedCell(colStatusText);
    // Deletion works on whole cases, so it is offered on a case row only, not on an occasion or
    // activity.
    m_btnDelete->setEnabled(row && kind == 0);
    m_btnView->setEnabled(row);
    m_btnEdit->setEnabled(row);
    m_btnComment->setEnabled(row);
    m_btnStatus->setEnabled(row);
    // The status that the row already has is not offered again; the texts compared are the numbers
    // that AddCaseRows wrote: 0 active, 1 pending, 2 ended.
    StatusAction(csEnded).setEnabled(row && status != u"2");
    StatusAction(csActive).setEnabled(row && status != u"0");
    StatusAction(csPending).setEnabled(row && status != u"1");
    // SetSelectedStatus ignores a deviation on a case, so the button is off for one, as it is for
    // an item whose status is 4.
    m_btnRemark->setEnabled(row && kind != 0 && status != u"4");
    m_btnRun->setEnabled(row && (kind == 1 || kind == 2) && HasRunnableCommand());
    SetCanCopyLink(row && (kind == 1 || kind == 2));
    // The tooltip gives the whole comment, which the column may be too narrow to show.
    m_treeList->setToolTip(SingleLine(FocusedCell(colComment)));
}

void TfrmCaseOverView::ShowPreview()
{
    const QString caseId = FocusedCell(colCaseId);
    if (PreViewSlide()->IsMiniMized() || caseId.isEmpty()) {
        m_preview->Clear();
        // Emptied together with the preview, so that the remembered id does not name a case that
        // is no longer shown.
        m_previewCaseGuid.clear();
        return;
    }
    const TZVFrameBusyScope busy(*this);
    m_previewCaseGuid = caseId;
    const int kind = FocusedKind();
    // Which argument takes this number depends on the kind. Occasion 2 is passed as -1, 2, its own
    // order last; activity 3 of occasion 2 is passed as 2, 3, the occasion first. For a whole case
    // both are -1, and the value read here is not used.
    const int occasion = FocusedCell(colOccasionSortOrder).toInt();
    if (kind == 1)
        CaseModule(*this).ShowCasePreview(*m_preview, caseId, -1, -1, occasion, TCasePart::Occasion);
    else if (kind == 2)
        CaseModule(*this).ShowCasePreview(*m_preview, caseId, -1, occasion, FocusedCell(colActivitySortOrder).toInt(),
                                          TCasePart::Activity);
    else
        CaseModule(*this).ShowCasePreview(*m_preview, caseId, -1, -1, -1, TCasePart::Case);
}

void TfrmCaseOverView::Print()
{
    // Prints by check mark only; the focused case is not added to the list.
    CaseModule(*this).PrintOverviewCases(CheckedCaseIds());
}

// Describes the focused row as a new appointment in the given document and returns the case id,
// which is also the request's identification. Without a focused row it returns an empty text and
// leaves the document untouched.
QString TfrmCaseOverView::FillModuleMessage(ModuleDataExchange::TXMLQorModuleDataExchange& document)
{
    const TZVTreeListRow* focused = FocusedRow();
    if (!focused)
        return {};
    const int kind = FocusedKind();
    const QString caseId = Cell(focused, colCaseId);
    document.SetRequestIdent(caseId);
    ModuleDataExchange::TXMLQorAppointmentType appointment = document.Appointment();
    appointment.Unit().SetID(SessionFrameData().UnitID());
    document.Datarow().Add().SetPatientID(PartyPatientID());
    ModuleDataExchange::TXMLQorAppointmentDetailType detail = appointment.AppointmentDetail().Add();
    detail.SetID(QStringLiteral("NewAppointment"));
    // An activity is planned under its own name, an occasion under the names of all its
    // activities, whatever their status: "Weight" and "Blood test" become "Weight, Blood test". A
    // case row gets no planned procedures.
    if (kind == 2) {
        detail.SetPlannedProcedures(Cell(focused, colName));
    } else if (kind == 1) {
        QStringList names;
        for (int index = 0; index < m_treeList->GetRowCount(); ++index) {
            const TZVTreeListRow* row = m_treeList->GetRow(index);
            if (Cell(row, colKind) == u"2" && Cell(row, colCaseId) == caseId &&
                Cell(row, colOccasionSortOrder) == Cell(focused, colOccasionSortOrder))
                names << Cell(row, colName);
        }
        detail.SetPlannedProcedures(names.join(QStringLiteral(", ")));
    }
    // Joins the names of the case and the occasion: occasion "First visit" of the case "Diabetes"
    // gives "Diabetes, First visit", and so do the activities of that occasion.
    detail.SetCause(Cell(focused, colCaseName) + QStringLiteral(", ") + Cell(focused, colOccasionName));
    // The row's data is the date its "From" cell shows.
    if (!Cell(focused, colFrom).isEmpty() && focused->GetData().toDateTime().isValid())
        detail.SetStartTime(DateTimeToXMLDateTime(focused->GetData().toDateTime()));
    return caseId;
}

} // namespace qor
