/*
 * Lists a patient's accidents in a tree list and deletes, prints or links them from there.
 * FetchRows gets the rows, RowOrder names their sort order and AddLine turns a record into a line.
 * The line also carries the row id and casebook type as cell text, and that text is what printing
 * and linking later find an accident by. Deleting and printing a card load the accident again by
 * its id and do not rely on what the list shows.
 */
#include "Accident_OverView.h"

#include "AccidentFacade.h"
#include "Accident_Data.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "OverviewRows.h"
#include "PreViewSlide.h"
#include "ZVParty.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QLocale>
#include <QToolButton>

namespace qor {

namespace {

using namespace AccidentFacade;
using namespace AccidentFacade::Fields;

QString DateTimeText(const DataSet& data, const QString& field)
{
    return DateTimeToShortStr(data.FieldByName(field).AsDateTime());
}

} // namespace

TfrmAccidentOverView::TfrmAccidentOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowOverview(owner, TModuleID::miAccident, tr("Accident"), {colDataRowID, colVersion, colJournalTypeID}, bus)
{
    SetHelpContext(this, kHelpContext);
    ShowOnToolBar(AddSettingsButton(tr("Se&ttings")), false);
    PreViewSlide()->SetAutoConstraints(30);
    PreViewSlide()->SetMaxAutoConstraints(80);
    SetupColumns();
    PlaceList(SortOrderOptions(QStringLiteral("btnDateDesc"), QStringLiteral("btnDateAsc")), TPreviewSelection::TimerWhileOpen);
    SetDateAscending(true);
}

TZVAccidentData& TfrmAccidentOverView::Module() const
{
    return AccidentModuleOf(*this);
}

void TfrmAccidentOverView::SetupColumns()
{
    TZVTreeList& list = TreeList();
    // The entries stand in the order of TColumn, because cells are written and read by those
    // values: colSign is 4 and so means the fifth entry, "Sign", and colDataRowID is 8, the ninth.
    // A column added here needs its enumerator at the same place.
    list.SetColumns({{tr("Date of accident"), 80},
                     {tr("Event"), 150},
                     {tr("Body part"), 150},
                     {tr("Init"), 30},
                     {tr("Sign"), 30},
                     {QString(), 30, false},
                     {tr("Comment"), 200},
                     {tr("Date"), 100, false},
                     {QStringLiteral("DataRowID"), 100, false},
                     {QStringLiteral("JournalTypeID"), 100, false},
                     {QStringLiteral("OwnedBy"), 100, false}});
    list.GetColumn(colComment)->SetAutoWidth(true);
    list.GetColumn(colSign)->SetImages(ImageModule2().Common_Sign14().Icons());
    list.SetOptions(tgoChecked);
}

std::unique_ptr<DataSet> TfrmAccidentOverView::FetchRows()
{
    return FacadeProxy::Call(Module().Session(), GetAccidents, PartyPatientID(), Party()->JournalTypeID());
}

QString TfrmAccidentOverView::RowOrder() const
{
    // The names in the text are field names of the fetched data set, not column captions, so a
    // renamed field has to be changed here too.
    return IsDateAscending() ? QStringLiteral("DateOfAccident ASC") : QStringLiteral("DateOfAccident DESC");
}

void TfrmAccidentOverView::AddLine(DataSet& data)
{
    TZVTreeListRow& row = *TreeList().AddRow(0, false, QString());
    SetCellText(row, colDateOfAccident, DateTimeText(data, kDateOfAccident));
    SetCellText(row, colEvent, data.FieldByName(kEventText).AsString());
    SetCellText(row, colBodyPart, TZVAccidentData::ListedBodyParts(data));
    SetCellText(row, colInit, InitialsOfUser(data.FieldByName(QStringLiteral("OwnedBy")).AsInteger()));
    SetSignStateCell(row, colSign, data);
    SetCellText(row, colVersion, data.FieldByName(QStringLiteral("Version")).AsString());
    // The comment is put on one line. Carriage returns go first so that a Windows line break gives
    // one space and not two: "fell\r\non ice" becomes "fell on ice".
    SetCellText(row, colComment,
                data.FieldByName(kComment).AsString().remove(QLatin1Char('\r')).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    SetCellText(row, colDate, DateTimeText(data, QStringLiteral("DataDate")));
    for (const auto& [column, field] :
         {std::pair{colDataRowID, "DataRowID"}, std::pair{colJournalTypeID, "JournalTypeID"}, std::pair{colOwnedBy, "OwnedBy"}})
        SetCellText(row, column, data.FieldByName(QString::fromLatin1(field)).AsString());
    row.SetEnabled(data.FieldByName(QStringLiteral("JournalTypeID")).AsInteger() == Party()->JournalTypeID());
}

void TfrmAccidentOverView::DeleteRows(const TRowIds& ids, bool, const std::function<void(int dataRowId)>& deleted)
{
    DeleteRowByRow(
        ids,
        [this](int id) {
            // Loaded anew for each id, since the list may be older than the stored data. An
            // accident that comes back empty counts as not deleted, and the lambda returns false
            // before First and Delete touch a row that is not there.
            auto [row, bodyParts] = Module().Accident(id);
            if (row->IsEmpty())
                return false;
            row->First();
            row->Delete();
            // Delete changes the loaded data set; this save takes the deletion to the server. The
            // body parts go along as they were loaded.
            FacadeProxy::Call(Module().Session(), SaveAccident, *row, *bodyParts);
            return true;
        },
        deleted);
}

void TfrmAccidentOverView::Print()
{
    const QList<TZVTreeListRow*> checked = CheckedDataRows(TreeList(), colDataRowID);
    if (checked.isEmpty()) {
        // With nothing checked the rows are fetched again, so the report shows what is stored now
        // and not what the list was last filled with.
        const std::unique_ptr<DataSet> rows = FetchRows();
        Module().PrintAccidents(kAccidentListReport, false, *rows);
        return;
    }
    PrintRowCards(checked, colDataRowID, [this](int dataRowId, bool directPrint) {
        auto [row, bodyParts] = Module().Accident(dataRowId);
        // The result goes back to PrintRowCards, which needs it to tell a cancelled card from a
        // printed one.
        return Module().PrintAccidents(kAccidentCardReport, directPrint, *row);
    });
}

void TfrmAccidentOverView::AddListLinks(TZVDataRowLinkList& links)
{
    AddRowLinks(links, TreeList(), colDataRowID, colJournalTypeID, PartyPatientID());
}

} // namespace qor
