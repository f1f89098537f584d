/*
 * Lists the patient's health issues in a tree with two groups and lets the user discontinue or
 * print them. FetchRows must run first, as it loads the registers and creates the groups that
 * AddLine uses for each row; LinesAdded ends the filling and releases the registers. Hidden
 * columns keep ids and the version as text, and the buttons, the discontinue dialog and printing
 * read them back from the line.
 */
#include "HealthIssues_OverView.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "HealthIssueFacade.h"
#include "HealthIssueRows.h"
#include "HealthIssues_Data.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "NoteToolBar.h"
#include "OverviewRows.h"
#include "PartyToolBars.h"
#include "PreViewSlide.h"
#include "ZVParty.h"
#include "ZVSortOrderGroup.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"
#include "frmHealthIssues.h"

#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>

namespace qor {

namespace {

using namespace HealthIssueFacade::Fields;

constexpr int kTagDiscontinue = 6;
// An index into the images given to colTracking in the constructor.
constexpr int kTrackingImage = 22;

// A null gives an empty text and not "0". AdjustButtons depends on this: an empty
// colCancelDataRowID means that the issue was not discontinued, while an id such as 57 gives "57"
// and disables the button.
QString NumberText(const DataSet& rows, const QString& field)
{
    const Field& value = rows.FieldByName(field);
    return value.IsNull() ? QString() : QString::number(value.AsInteger());
}

} // namespace

TfrmHealthIssuesOverView::TfrmHealthIssuesOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowOverview(owner, TModuleID::miHealthIssue, tr("Health issue"), {colDataRowID, colVersion, colJournalTypeID}, bus)
{
    SetHelpContext(this, kHelpContext);
    SetCanRefresh(true);
    m_btnDiscontinue = InsertButton(TPlaceBefore::Delete, QStringLiteral("btnDiscontinue"), tr("Discontinue..."),
                                    kTagDiscontinue);
    connect(m_btnDiscontinue, &QToolButton::clicked, this, &TfrmHealthIssuesOverView::btnDiscontinueClick);
    TZVTreeList& list = TreeList();
    // The definitions must stand in the order of the Column enum, since cells are addressed by its
    // values. These eleven are columns 0 to 10, from colDate to colComment; the version at 9 is
    // hidden.
    QList<TZVTreeList::ColumnDef> columns = {{tr("DataDate"), 100},  {tr("Register"), 80}, {tr("Name"), 80},
                                             {tr("Issue type"), 80}, {tr("Debut"), 90},    {tr("Ended"), 90},
                                             {QString(), 27},        {tr("Init"), 30},     {tr("Sign"), 30},
                                             {QString(), 0, false},  {tr("Comment"), 100}};
    // The thirteen hidden columns follow as 11 to 23, from colUnitID to colCancelDataRowID, which
    // brings the total to kColumnCount, 24. A column added to the enum needs its definition at the
    // same place.
    for (const QString& hidden :
         {tr("UnitID"), tr("JournalTypeID"), tr("Deleted"), tr("Issue type"), tr("Created by"), tr("OwnedBy"), tr("Created"),
          tr("Code"), tr("SignedBy"), tr("SignedDate"), tr("PatientID"), tr("DataRowID"), tr("Init")})
        columns.append({hidden, 100, false});
    list.SetColumns(columns);
    list.GetColumn(colComment)->SetAutoWidth(true);
    list.GetColumn(colComment)->SetSingleLine(true);
    // The rows get check marks, which Print uses to choose between the list and single cards.
    list.SetOptions(tgoChecked);
    list.GetColumn(colTracking)->SetImages(ImageModule2().Common_Images16().Icons());
    list.GetColumn(colSign)->SetImages(ImageModule2().Common_Sign14().Icons());
    PlaceList(SortOrderOptions(QStringLiteral("rdoDescending"), QStringLiteral("rdoAscending")));
}

TfrmHealthIssuesOverView::~TfrmHealthIssuesOverView() = default;

QRadioButton& TfrmHealthIssuesOverView::Ascending() const
{
    return SortOrder()->AscendingButton();
}

std::unique_ptr<DataSet> TfrmHealthIssuesOverView::FetchRows()
{
    TZVHealthIssuesData& module = HealthIssuesModuleOf(*this);
    // The registers are fetched once for the whole list, so that AddLine can look up names without
    // a call for each row.
    m_registers = module.Registers();
    m_current = AddGroupRow(TreeList(), nullptr, tr("Current health issues"), 0, true);
    m_previous = AddGroupRow(TreeList(), nullptr, tr("Previous health issues"), 0, false);
    return module.Facade().GetDataRows();
}

void TfrmHealthIssuesOverView::AddLine(DataSet& rows)
{
    const bool current = HealthIssueRows::IsCurrent(rows);
    TZVTreeListRow& line = *(current ? m_current : m_previous)->AddChildRow(ShortDateOf(rows, QStringLiteral("DataDate")));
    SetCellText(line, colRegister, RegisterName(*m_registers, rows));
    SetCellText(line, colName, rows.FieldByName(kName).AsString());
    SetCellText(line, colIssueType, rows.FieldByName(kIssueTypeText).AsString());
    SetCellText(line, colDebut, rows.FieldByName(kStartDate).AsString());
    SetCellText(line, colEnded, rows.FieldByName(kEndDate).AsString());
    // The mark needs both conditions: a closed issue still on tracking gets none.
    if (current && HealthIssueRows::IsOnTracking(rows))
        line.GetCell(colTracking)->SetImageIndex(kTrackingImage);
    SetCellText(line, colInit, InitialsOfUser(rows.FieldByName(QStringLiteral("OwnedBy")).AsInteger()));
    SetSignStateCell(line, colSign, rows);
    SetCellText(line, colComment, rows.FieldByName(kComment).AsString());
    // Each column is paired with its field, and all of them go through NumberText, so a null id
    // leaves an empty cell.
    const std::pair<Column, const char*> numbers[] = {{colVersion, "Version"},
                                                      {colUnitID, "UnitID"},
                                                      {colJournalTypeID, "JournalTypeID"},
                                                      {colIssueTypeID, "IssueType"},
                                                      {colCreatedBy, "CreatedBy"},
                                                      {colOwnedBy, "OwnedBy"},
                                                      {colSignedBy, "SignedBy"},
                                                      {colPatientID, "PatientID"},
                                                      {colDataRowID, "DataRowID"},
                                                      {colCancelDataRowID, "CancelDataRowID"}};
    for (const auto& [column, field] : numbers)
        SetCellText(line, column, NumberText(rows, QString::fromLatin1(field)));
    SetCellText(line, colDeleted, rows.FieldByName(QStringLiteral("Deleted")).AsString());
    SetCellText(line, colCreated, rows.FieldByName(QStringLiteral("Created")).AsString());
    SetCellText(line, colSignedDate, rows.FieldByName(QStringLiteral("SignedDate")).AsString());
    // An issue from another casebook type is listed but disabled: with the party at type 3, a row
    // of type 5 is greyed and a row of type 3 is not.
    line.SetEnabled(rows.FieldByName(QStringLiteral("JournalTypeID")).AsInteger() == Party()->JournalTypeID());
}

void TfrmHealthIssuesOverView::LinesAdded()
{
    TreeList().ExpandMarkedRows();
    // The names are in the cells by now. The next FetchRows loads the registers again, so AddLine
    // must not be called in between.
    m_registers.reset();
}

const TZVTreeListRow* TfrmHealthIssuesOverView::SelectedLine() const
{
    return TreeList().GetRow(TreeList().GetSelectedIndex());
}

// A discontinued issue is not discontinued again; signing needs a row.
void TfrmHealthIssuesOverView::AdjustButtons()
{
    const TZVTreeListRow* line = SelectedLine();
    const bool hasRow = SelectedRowID() >= 0;
    // The button is only ever restricted here: if it is already disabled it stays so. The line is
    // read only when a data row is selected, as hasRow is tested first.
    if (m_btnDiscontinue->isEnabled())
        m_btnDiscontinue->setEnabled(hasRow && CellText(line, colCancelDataRowID).isEmpty());
    // The button is looked up by its name and may be absent from the tool bar.
    if (QToolButton* sign = ToolBar()->findChild<QToolButton*>(QStringLiteral("btnSign")))
        sign->setEnabled(hasRow);
}

void TfrmHealthIssuesOverView::btnDiscontinueClick()
{
    const int id = SelectedRowID();
    if (id < 0)
        return;
    const TZVTreeListRow* line = SelectedLine();
    // The version comes from the line and not from the row fetched below, so the call carries the
    // version the user was looking at, even if the stored row has changed since.
    const int version = CellText(line, colVersion).toInt();
    TZVHealthIssuesData& module = HealthIssuesModuleOf(*this);
    // The end date and comment offered in the dialog come from a fresh copy of the row; if it can
    // no longer be found, nothing happens.
    const std::unique_ptr<DataSet> row = module.Facade().GetDataRow(id);
    if (row->IsEmpty())
        return;
    row->First();
    const QString ended = row->FieldByName(kEndDate).AsString();
    TfrmDiscontinue dialog(this);
    dialog.SetRegisterText(CellText(line, colRegister));
    dialog.SetIssueText(CellText(line, colName));
    dialog.SetDebutText(CellText(line, colDebut));
    // An end date already stored is kept as the proposal; an issue without one is offered today's
    // date.
    dialog.SetEnded(ended.isEmpty() ? DateToShortStr(false, Now()) : ended);
    dialog.SetComment(row->FieldByName(kComment).AsString());
    if (dialog.exec() != QDialog::Accepted)
        return;
    module.DiscontinueHealthIssue(id, version, dialog.Comment(), dialog.Ended());
    PostDataRowChanged(id);
    // The rows are fetched again, so the issue is placed in the group that fits its new state.
    RefreshData();
}

void TfrmHealthIssuesOverView::Print()
{
    TZVHealthIssuesData& module = HealthIssuesModuleOf(*this);
    const QList<TZVTreeListRow*> checked = CheckedDataRows(TreeList(), colDataRowID);
    // With nothing checked the whole list is printed, from rows fetched anew and not from the
    // tree.
    if (checked.isEmpty()) {
        const std::unique_ptr<DataSet> rows = module.Facade().GetDataRows();
        module.PrintHealthIssues(kHealthIssuesListReport, *rows, false);
        return;
    }
    // Each checked line gives only its id; the function fetches that row when its card is due.
    PrintRowCards(checked, colDataRowID, [&module](int id, bool directPrint) {
        const std::unique_ptr<DataSet> row = module.Facade().GetDataRow(id);
        return module.PrintCard(*row, directPrint);
    });
}

} // namespace qor
