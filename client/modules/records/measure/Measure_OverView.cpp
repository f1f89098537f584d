/*
 * Shows the stored procedures as list rows and starts repeating, printing and linking from them.
 * FetchRows gets the records from the module's facade and AddLine writes each into a row,
 * including id columns that RepeatRows, Print and AddListLinks later read back instead of keeping
 * the data set. Repeat hands its ids over through a list held by the module data, which the
 * new-procedure frame copies from when it starts.
 */
#include "Measure_OverView.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "MeasureFacade.h"
#include "MeasureSettings.h"
#include "Measure_Data.h"
#include "OverviewRows.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QToolButton>

namespace qor {

namespace {

using namespace MeasureFacade::Fields;

constexpr int kEditTag = 2;

} // namespace

// The base class is told which columns hold the row id, version and journal type, so AddLine has
// to keep filling exactly these.
TfrmMeasureOverView::TfrmMeasureOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowOverview(owner, TModuleID::miMeasure, tr("Procedures"), {colDataRowID, colVersion, colJournalTypeID}, bus)
{
    SetHelpContext(this, kHelpContext);
    connect(InsertButton(TPlaceBefore::Edit, QStringLiteral("btnCopy"), tr("&Repeat"), kEditTag), &QToolButton::clicked, this,
            &TfrmMeasureOverView::RepeatRows);
    AddSettingsButton(tr("&Settings..."));
    SetupColumns();
    PlaceList(SortOrderOptions(QStringLiteral("rdoDescending"), QStringLiteral("rdoAscending")),
              TPreviewSelection::TimerWhileOpen);
    // Oldest first until LoadUserSettings puts the user's stored order in its place.
    SetDateAscending(true);
}

TZVMeasureData& TfrmMeasureOverView::Module() const
{
    return MeasureModuleOf(*this);
}

void TfrmMeasureOverView::SetupColumns()
{
    TZVTreeList& list = TreeList();
    // The position of an entry is its TColumn value, so both lists must change together: Comment
    // is the seventh entry and colComment is 6, which SetAutoWidth below relies on.
    list.SetColumns({{tr("Date"), 130},
                     {tr("Code"), 50},
                     {tr("Name"), 300},
                     {tr("Init"), 30},
                     {tr("Sign"), 32},
                     {tr("Ver"), 28, false},
                     {tr("Comment"), 400},
                     {QString(), 100, false},
                     {QStringLiteral("OwnedBy"), 100, false},
                     {QStringLiteral("DataRowID"), 100, false},
                     {QStringLiteral("JournalTypeID"), 100, false}});
    list.GetColumn(colComment)->SetAutoWidth(true);
    list.GetColumn(colSign)->SetImages(ImageModule2().Common_Sign14().Icons());
    list.SetOptions(tgoChecked);
}

void TfrmMeasureOverView::LoadUserSettings(TRegItem& item)
{
    TZVDataRowOverview::LoadUserSettings(item);
    // The setting means "descending", the opposite of the list's flag, so it is negated here and
    // again in SaveUserSettings. Dropping one of the two negations would turn the order round each
    // time it is saved and loaded.
    SetDateAscending(!TZVMeasureSettings(&item).GetSortOrder());
}

void TfrmMeasureOverView::SaveUserSettings(TRegItem& item)
{
    TZVDataRowOverview::SaveUserSettings(item);
    TZVMeasureSettings(&item).SetSortOrder(!IsDateAscending());
}

std::unique_ptr<DataSet> TfrmMeasureOverView::FetchRows()
{
    return Module().Facade().GetDataRows();
}

void TfrmMeasureOverView::AddLine(DataSet& data)
{
    TZVTreeListRow& row = *TreeList().AddRow(0, false, QString());
    SetCellText(row, colDate, TZVMeasureData::DateText(data));
    // Codes can be stored padded with blanks: "QB001   " is shown as "QB001".
    SetCellText(row, colCode, data.FieldByName(kCode).AsString().trimmed());
    SetCellText(row, colName, TZVMeasureData::OneLine(data.FieldByName(kName).AsString()));
    SetCellText(row, colInit, InitialsOfUser(data.FieldByName(QStringLiteral("OwnedBy")).AsInteger()));
    SetSignStateCell(row, colSign, data);
    SetCellText(row, colVersion, data.FieldByName(QStringLiteral("Version")).AsString());
    SetCellText(row, colComment, TZVMeasureData::OneLine(data.FieldByName(kComment).AsString()));
    SetCellText(row, colUnit, SessionFrameData().GetUnit(data.FieldByName(QStringLiteral("UnitID")).AsInteger()).name);
    for (const auto& [column, field] :
         {std::pair{colDataRowID, "DataRowID"}, std::pair{colJournalTypeID, "JournalTypeID"}, std::pair{colOwnedBy, "OwnedBy"}})
        SetCellText(row, column, data.FieldByName(QString::fromLatin1(field)).AsString());
    // With a casebook of journal type 3 open, a row of type 3 is enabled and a row of type 4 is
    // disabled.
    row.SetEnabled(data.FieldByName(QStringLiteral("JournalTypeID")).AsInteger() == Party()->JournalTypeID());
}

void TfrmMeasureOverView::RepeatRows()
{
    // This is a reference to the module's own list, so it is cleared first; otherwise the ids of
    // an earlier repeat would be copied again.
    QList<int>& repeat = Module().RepeatRowIDs();
    repeat.clear();
    // The ids are gathered before the check marks go, because the choice depends on them: with
    // rows 5 and 8 checked the list becomes 5, 8, but after unchecking it would fall back to the
    // selected row.
    for (const TZVTreeListRow* row : RowsToActOn(TreeList(), colDataRowID))
        repeat << CellText(row, colDataRowID).toInt();
    for (TZVTreeListRow* row : CheckedDataRows(TreeList(), colDataRowID))
        row->SetChecked(false);
    // Runs last, since the new frame reads the repeat list while it opens.
    Module().RunCommand(TModuleCommand::mcNew, TViewState::vsNew);
}

void TfrmMeasureOverView::Print()
{
    const QList<TZVTreeListRow*> checked = CheckedDataRows(TreeList(), colDataRowID);
    if (checked.isEmpty()) {
        const std::unique_ptr<DataSet> rows = Module().Facade().GetDataRows();
        Module().PrintMeasures(kMeasureListReport, *rows, false);
        return;
    }
    // Each record is fetched just before its card is printed, and the answer of PrintMeasures goes
    // back to PrintRowCards, which also chooses directPrint for each call.
    PrintRowCards(checked, colDataRowID, [this](int dataRowId, bool directPrint) {
        const std::unique_ptr<DataSet> row = Module().Facade().GetDataRow(dataRowId);
        return Module().PrintMeasures(kMeasureCardReport, *row, directPrint);
    });
}

void TfrmMeasureOverView::AddListLinks(TZVDataRowLinkList& links)
{
    AddRowLinks(links, TreeList(), colDataRowID, colJournalTypeID, PartyPatientID());
}

} // namespace qor
