/*
 * Lists the casebook's advice in a tree list and deletes, prints and links its rows. FetchRows
 * loads the rows together with the entry sets and health issues, and AddLine joins them into one
 * line per row. Hidden columns hold the ids that printing and linking read back, so they must be
 * filled even though nobody sees them.
 */
#include "MedicalAdvice_OverView.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "HealthIssueFacade.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "MedicalAdviceFacade.h"
#include "MedicalAdvice_Data.h"
#include "OverviewRows.h"
#include "PreViewSlide.h"
#include "ZVParty.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

namespace qor {

namespace {

using namespace MedicalAdviceFacade::Fields;

int IntOf(const DataSet& rows, const QString& field)
{
    return rows.FieldByName(field).AsInteger();
}

} // namespace

TfrmMedicalAdviceOverView::TfrmMedicalAdviceOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowOverview(owner, TModuleID::miMedicalAdvice, tr("Medical advice"), {colDataRowID, colVersion, colJournalTypeID},
                         bus)
{
    SetHelpContext(this, kHelpContext);
    SetCanRefresh(true);
    TZVTreeList& list = TreeList();
    // Matched to the Column enum by position, so a column added here needs its enum value in the
    // same place. The four untitled, invisible ones are colVersion, colDataRowID, colJournalTypeID
    // and colOwnedBy.
    list.SetColumns({{tr("Date"), 80},
                     {tr("Given to"), 120},
                     {tr("Health issue"), 120},
                     {tr("By means of"), 120},
                     {tr("Init"), 30},
                     {tr("Sign"), 30},
                     {QString(), 0, false},
                     {tr("Comment"), 200},
                     {QString(), 0, false},
                     {QString(), 0, false},
                     {QString(), 0, false}});
    list.GetColumn(colComment)->SetAutoWidth(true);
    list.SetOptions(tgoChecked);
    list.GetColumn(colSign)->SetImages(ImageModule2().Common_Sign14().Icons());
    PlaceList(SortOrderOptions(QStringLiteral("btnDateDesc"), QStringLiteral("btnDateAsc")));
}

// Defined here, where DataSet is a complete type, as the unique_ptr members need for deleting
// their sets.
TfrmMedicalAdviceOverView::~TfrmMedicalAdviceOverView() = default;

// The three side sets are replaced along with the rows, so a refresh shows current recipients,
// means and health issue names. AddLine dereferences them and must not run before this.
std::unique_ptr<DataSet> TfrmMedicalAdviceOverView::FetchRows()
{
    TZVMedicalAdviceData& module = MedicalAdviceModuleOf(*this);
    m_givenTo = module.PatientGivenTo();
    m_givenBy = module.PatientGivenBy();
    m_healthIssues = module.HealthIssues();
    return module.Facade().GetDataRows();
}

// Locate moves the set's cursor to the match, so the name is read from the current record. An id
// that isn't found gives an empty cell.
QString TfrmMedicalAdviceOverView::HealthIssueName(int dataRowId)
{
    return m_healthIssues->Locate(QStringLiteral("DataRowID"), dataRowId)
               ? m_healthIssues->FieldByName(HealthIssueFacade::Fields::kName).AsString()
               : QString();
}

void TfrmMedicalAdviceOverView::AddLine(DataSet& rows)
{
    const int id = IntOf(rows, QStringLiteral("DataRowID"));
    const int version = IntOf(rows, QStringLiteral("Version"));
    const int owner = IntOf(rows, QStringLiteral("OwnedBy"));
    TZVTreeListRow& line = *TreeList().AddRow(0, false, ShortDateOf(rows, QStringLiteral("DataDate")));
    // Entries are chosen by id and version together, so those of another version of the same
    // advice don't appear on this line.
    SetCellText(line, colGivenTo, EntryTexts(*m_givenTo, kGivenToText, id, version).join(QStringLiteral(", ")));
    SetCellText(line, colHealthIssue, HealthIssueName(IntOf(rows, kHealthIssuesDataRowId)));
    SetCellText(line, colGivenBy, EntryTexts(*m_givenBy, kGivenByText, id, version).join(QStringLiteral(", ")));
    SetCellText(line, colInit, InitialsOfUser(owner));
    SetSignStateCell(line, colSign, rows);
    SetCellText(line, colVersion, QString::number(version));
    // Keeps the comment on one line: \"a\\r\\nb\" loses the carriage return and becomes \"a b\".
    SetCellText(line, colComment, rows.FieldByName(kComment).AsString().remove(u'\r').replace(u'\n', u' '));
    SetCellText(line, colDataRowID, QString::number(id));
    SetCellText(line, colJournalTypeID, QString::number(IntOf(rows, QStringLiteral("JournalTypeID"))));
    SetCellText(line, colOwnedBy, QString::number(owner));
    // Rows from another journal type than the open party's are listed but disabled.
    line.SetEnabled(IntOf(rows, QStringLiteral("JournalTypeID")) == Party()->JournalTypeID());
}

// Loads each record afresh and returns false for one that is empty, so nothing is saved for it.
// Delete acts on the current record of the set, and SaveRecord then stores that change together
// with the loaded entries.
void TfrmMedicalAdviceOverView::DeleteRows(const TRowIds& ids, bool, const std::function<void(int dataRowId)>& deleted)
{
    const TZVMedicalAdviceData& module = MedicalAdviceModuleOf(*this);
    DeleteRowByRow(
        ids,
        [&module](int id) {
            const TMedicalAdviceRecord record = module.Record(id);
            if (record.row->IsEmpty())
                return false;
            record.row->First();
            record.row->Delete();
            module.SaveRecord(*record.row, *record.givenTo, *record.givenBy);
            return true;
        },
        deleted);
}

// Checked rows decide the report. The list report fetches its rows anew and passes no entry sets,
// while each card passes the recipients and means of its own record.
void TfrmMedicalAdviceOverView::Print()
{
    TZVMedicalAdviceData& module = MedicalAdviceModuleOf(*this);
    const QList<TZVTreeListRow*> checked = CheckedDataRows(TreeList(), colDataRowID);
    if (checked.isEmpty()) {
        const std::unique_ptr<DataSet> rows = module.Facade().GetDataRows();
        module.PrintAdvice(kMedicalAdviceListReport, *rows, false);
        return;
    }
    PrintRowCards(checked, colDataRowID, [&module](int dataRowId, bool directPrint) {
        const TMedicalAdviceRecord record = module.Record(dataRowId);
        return module.PrintAdvice(kMedicalAdviceCardReport, *record.row, directPrint, record.givenTo.get(), record.givenBy.get());
    });
}

// The base adds its links first; the row links are then appended to the same list.
void TfrmMedicalAdviceOverView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVSlideFrame::GetDataRowLinks(links, param);
    AddRowLinks(links, TreeList(), colDataRowID, colJournalTypeID, PartyPatientID());
}

} // namespace qor
