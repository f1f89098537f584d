/*
 * Lists the examinations as a tree: a coloured line per examination, and beneath it a heading and
 * one line per value for both eyes. FetchRows supplies the data, AddLine turns the current row
 * into such a group, and LinesAdded opens the first one. The row's keys are kept in hidden
 * columns, from which printing and the links find their way back to the record.
 */
#include "Oftamology_OverView.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ImageModules.h"
#include "OftamologyFacade.h"
#include "Oftamology_Data.h"
#include "OverviewRows.h"
#include "PreViewSlide.h"
#include "ZVDRFacade.h"
#include "ZVParty.h"
#include "ZVSortOrderGroup.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

namespace qor {

namespace {

using namespace OftamologyFacade::Fields;

QString Number(const DataSet& rows, const QString& field)
{
    return QString::number(rows.FieldByName(field).AsInteger());
}

// Starts from the row's font, so the cell differs from its neighbours only in weight.
void Bold(TZVTreeListRow& row, int column)
{
    QFont font = row.GetFont();
    font.setBold(true);
    row.GetCell(column)->SetFont(font);
}

} // namespace

TfrmOftamologyOverView::TfrmOftamologyOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowOverview(owner, TModuleID::miOftamology, tr("Ophthalmology"), {colDataRowID, colVersion, colJournalTypeID}, bus,
                         QStringLiteral("btnCancel"))
{
    SetCanRefresh(true);
    TZVTreeList& list = TreeList();
    // The column order has to match the col constants, which address the cells by position. The
    // four columns without a title are hidden and hold the owner, the version and the ids.
    list.SetColumns({{tr("Date"), 200},
                     {tr("Init"), 70},
                     {tr("Sign"), 70},
                     {QString(), 0, false},
                     {QString(), 0, false},
                     {QString(), 0, false},
                     {QString(), 0, false},
                     {tr("Comment"), 200}});
    list.GetColumn(colComment)->SetAutoWidth(true);
    list.GetColumn(colSign)->SetImages(ImageModule2().Common_Sign14().Icons());
    list.SetOptions(tgoChecked);
    PlaceList(SortOrderOptions(QStringLiteral("rbDesc"), QStringLiteral("rbAsc"),
                               {tr("Date order"), tr("Descending"), tr("Ascending")}));
}

std::unique_ptr<DataSet> TfrmOftamologyOverView::FetchRows()
{
    return OftamologyModuleOf(*this).Facade().GetDataRows();
}

// Expects rows to stand on the examination to add, and needs a party, whose journal type is
// compared below.
void TfrmOftamologyOverView::AddLine(DataSet& rows)
{
    TZVTreeList& list = TreeList();
    // Writes the keys into the group's child lines as well, so each line can be traced to its
    // record by itself.
    const auto keys = [&rows](TZVTreeListRow& line) {
        SetCellText(line, colVersion, Number(rows, QStringLiteral("Version")));
        SetCellText(line, colDataRowID, Number(rows, QStringLiteral("DataRowID")));
        SetCellText(line, colJournalTypeID, Number(rows, QStringLiteral("JournalTypeID")));
    };
    TZVTreeListRow& examination = *list.AddRow(0, false, ShortDateOf(rows, QStringLiteral("DataDate")));
    examination.SetHasChildren(true);
    for (int column : {colDate, colInit})
        Bold(examination, column);
    const int owner = rows.FieldByName(QStringLiteral("OwnedBy")).AsInteger();
    SetCellText(examination, colInit, InitialsOfUser(owner));
    SetSignStateCell(examination, colSign, rows);
    SetCellText(examination, colOwnedBy, QString::number(owner));
    keys(examination);
    // An examination from another journal type than the party's current one is listed but
    // disabled.
    examination.SetEnabled(rows.FieldByName(QStringLiteral("JournalTypeID")).AsInteger() == Party()->JournalTypeID());
    examination.SetColor(list.GetColors().groupRow);
    examination.SetFontColor(list.GetColors().groupRowText);

    TZVTreeListRow& heading = *examination.AddChildRow(tr("Description"));
    // The child lines reuse the columns for initials and signature as the right and the left eye,
    // hence a heading within each group.
    SetCellText(heading, colInit, tr("Right"));
    SetCellText(heading, colSign, tr("Left"));
    // Puts the comment on one line: "a\r\nb" becomes "a b". The carriage returns are removed
    // first, so a line break leaves a single space.
    SetCellText(heading, colComment, rows.FieldByName(kComment).AsString().remove(u'\r').replace(u'\n', u' '));
    for (int column : {colDate, colInit, colSign})
        Bold(heading, column);
    keys(heading);
    for (const TOftamologyValue& value : OftamologyValues()) {
        TZVTreeListRow& line = *examination.AddChildRow(TZVOftamologyData::tr(value.label));
        SetCellText(line, colInit, OftamologyFieldText(rows, Right(value.field)));
        SetCellText(line, colSign, OftamologyFieldText(rows, Left(value.field)));
        line.SetFontColor(list.GetColors().groupRowText);
        keys(line);
    }
}

// Opens whichever examination the chosen date order puts on top.
void TfrmOftamologyOverView::LinesAdded()
{
    if (TreeList().GetRowCount() > 0)
        TreeList().GetRow(0)->SetExpanded(true);
}

// With nothing checked, the list report gets all examinations, fetched anew; otherwise each
// checked one is loaded by its id and printed as a card.
void TfrmOftamologyOverView::Print()
{
    TZVOftamologyData& module = OftamologyModuleOf(*this);
    const QList<TZVTreeListRow*> checked = CheckedDataRows(TreeList(), colDataRowID);
    if (checked.isEmpty()) {
        const std::unique_ptr<DataSet> rows = module.Facade().GetDataRows();
        module.PrintRows(kOftamologyListReport, false, *rows);
        return;
    }
    PrintRowCards(checked, colDataRowID, [&module](int dataRowId, bool directPrint) {
        const std::unique_ptr<DataSet> row = module.Facade().GetDataRow(dataRowId);
        return module.PrintCard(*row, directPrint);
    });
}

void TfrmOftamologyOverView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    // Names TZVSlideFrame directly, so its version runs even if a class in between has one of its
    // own.
    TZVSlideFrame::GetDataRowLinks(links, param);
    AddRowLinks(links, TreeList(), colDataRowID, colJournalTypeID, PartyPatientID());
}

} // namespace qor
