/*
 * Lists the examinations in a tree with two groups and prints them. FetchRows creates the group
 * rows and gets the records, and AddLine then hangs a record under one of the groups and fills its
 * cells. Some columns have no heading and carry record numbers; printing and the row links find
 * their records through them, so these cells have to be filled even though they aren't meant for
 * reading.
 */
#include "Optometry_OverView.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "OptometryFacade.h"
#include "Optometry_Data.h"
#include "OverviewRows.h"
#include "PreViewSlide.h"
#include "ZVDRFacade.h"
#include "ZVParty.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QToolButton>

namespace qor {

namespace {

using namespace OptometryFacade::Fields;

QString Number(const DataSet& rows, const QString& field)
{
    return QString::number(rows.FieldByName(field).AsInteger());
}

} // namespace

TfrmOptometryOverView::TfrmOptometryOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowOverview(owner, TModuleID::miOptometry, tr("Optometry"), {colDataRowID, colVersion, colJournalTypeID}, bus)
{
    SetHelpContext(this, kHelpContext);
    SetCanRefresh(true);
    TZVTreeList& list = TreeList();
    // The entries stand in the order of enum Column, fifteen in both; a column added or moved in
    // one has to be changed in the other, or AddLine writes under the wrong heading. The entries
    // without a heading are colVersion, colDataRowID, colJournalTypeID and colOwnedBy.
    list.SetColumns({{tr("Date"), 100},
                     {tr("Method"), 50},
                     {tr("RWOG"), 40},
                     {tr("LWOG"), 40},
                     {tr("RWG"), 30},
                     {tr("LWG"), 30},
                     {tr("Binocular"), 50},
                     {tr("Colour vision"), 80},
                     {tr("Init"), 30},
                     {tr("Sign"), 30},
                     {QString(), 30, false},
                     {tr("Comment"), 200},
                     {QString(), 0, false},
                     {QString(), 0, false},
                     {QString(), 0, false}});
    list.GetColumn(colComment)->SetAutoWidth(true);
    list.GetColumn(colSign)->SetImages(ImageModule2().Common_Sign14().Icons());
    list.SetOptions(tgoChecked);
    AddSettingsButton(*ToolBar(), QStringLiteral("btnSettings"), tr("Se&ttings..."));
    PlaceList(SortOrderOptions(QStringLiteral("rdoDescending"), QStringLiteral("rdoAscending")));
}

std::unique_ptr<DataSet> TfrmOptometryOverView::FetchRows()
{
    // Both groups are made on each fetch, even if one stays empty. AddLine dereferences these
    // pointers, so they have to be set before a line is added.
    m_optometryGroup = AddGroupRow(TreeList(), nullptr, tr("Optometry"), 0, true);
    m_colourGroup = AddGroupRow(TreeList(), nullptr, tr("Colour vision"), 0, true);
    return OptometryModuleOf(*this).Facade().GetDataRows();
}

void TfrmOptometryOverView::AddLine(DataSet& rows)
{
    // Having a colour vision finding decides the group, whatever the finding is: a record with
    // acuities and the finding "Normal" appears under colour vision alone.
    const bool colour = !rows.FieldByName(kColorDefect).IsNull();
    TZVTreeListRow& line =
        *(colour ? m_colourGroup : m_optometryGroup)->AddChildRow(ShortDateOf(rows, QStringLiteral("DataDate")));
    const int owner = rows.FieldByName(QStringLiteral("OwnedBy")).AsInteger();
    SetCellText(line, colMethod, rows.FieldByName(kMethodText).AsString());
    SetCellText(line, colRWOG, AcuityText(rows, kWithoutGlassRight));
    SetCellText(line, colLWOG, AcuityText(rows, kWithoutGlassLeft));
    SetCellText(line, colRWG, AcuityText(rows, kWithGlassRight));
    SetCellText(line, colLWG, AcuityText(rows, kWithGlassLeft));
    SetCellText(line, colBinocular, AcuityText(rows, kBinokulart));
    SetCellText(line, colColourVision, ColourVisionText(rows));
    SetCellText(line, colInit, InitialsOfUser(owner));
    SetSignStateCell(line, colSign, rows);
    SetCellText(line, colVersion, Number(rows, QStringLiteral("Version")));
    // Carriage returns are removed first, so a CR LF line break becomes one space instead of
    // leaving a stray character in the single-line cell.
    SetCellText(line, colComment, rows.FieldByName(kComment).AsString().remove(u'\r').replace(u'\n', u' '));
    SetCellText(line, colDataRowID, Number(rows, QStringLiteral("DataRowID")));
    SetCellText(line, colJournalTypeID, Number(rows, QStringLiteral("JournalTypeID")));
    SetCellText(line, colOwnedBy, QString::number(owner));
    // A line is enabled only if its record has the journal type of the current party. Party() is
    // dereferenced, so a party has to be set while lines are added.
    line.SetEnabled(rows.FieldByName(QStringLiteral("JournalTypeID")).AsInteger() == Party()->JournalTypeID());
}

void TfrmOptometryOverView::Print()
{
    TZVOptometryData& module = OptometryModuleOf(*this);
    const QList<TZVTreeListRow*> checked = CheckedDataRows(TreeList(), colDataRowID);
    // With nothing checked, the list is printed from a fresh fetch and not from the tree; if that
    // finds no records, nothing is printed.
    if (checked.isEmpty()) {
        const std::unique_ptr<DataSet> rows = module.Facade().GetDataRows();
        if (!rows->IsEmpty())
            module.PrintRows(kOptometryListReport, false, *rows);
        return;
    }
    // A checked line is fetched again by the id in its colDataRowID cell, so the card shows the
    // stored record rather than the cell texts.
    PrintRowCards(checked, colDataRowID, [&module](int dataRowId, bool directPrint) {
        const std::unique_ptr<DataSet> row = module.Facade().GetDataRow(dataRowId);
        return module.PrintCard(*row, directPrint);
    });
}

void TfrmOptometryOverView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    // Calls TZVSlideFrame directly and so bypasses whatever TZVDataRowOverview does here; the
    // links for the rows are added by the next call.
    TZVSlideFrame::GetDataRowLinks(links, param);
    AddRowLinks(links, TreeList(), colDataRowID, colJournalTypeID, PartyPatientID());
}

} // namespace qor
