/*
 * Lists the patient's symbols in the tree list and prints those of the casebook. A load is split
 * over three overrides that share m_pictures: FetchRows empties it, AddLine appends one icon per
 * row and notes its index in the symbol cell, and LinesAdded hands the finished list to the
 * column. Print does not read the tree list but fetches its own rows.
 */
#include "Symbol_OverView.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "OverviewRows.h"
#include "Symbol_Data.h"
#include "SymbolFacade.h"
#include "ZVCustomcxTreeList.h"
#include "ZVParty.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QPixmap>

namespace qor {

namespace {

using namespace SymbolFacade::Fields;

// A little higher than the pictures, so that they do not touch the grid lines.
constexpr int kRowHeight = 37;

QString Number(const DataSet& rows, const QString& field)
{
    return QString::number(rows.FieldByName(field).AsInteger());
}

} // namespace

TfrmSymbolOverView::TfrmSymbolOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowOverview(owner, TModuleID::miSymbol, tr("Symbols"), {colDataRowID, colVersion, colJournalTypeID}, bus)
{
    SetHelpContext(this, kHelpContext);
    TZVTreeList& list = TreeList();
    // The entries must stay in the order of the Column enum, because cells and columns are
    // addressed by its values. The version, row id, casebook type and owner columns are hidden and
    // carry the values AddLine stores with the line.
    list.SetColumns({{tr("Date"), 85},
                     {tr("Symbol"), 48},
                     {tr("Name"), 180},
                     {tr("Init"), 30},
                     {tr("Sign"), 32},
                     {QString(), 28, false},
                     {tr("Comment"), 600},
                     {QString(), 0, false},
                     {QString(), 0, false},
                     {QString(), 0, false}});
    list.GetColumn(colComment)->SetAutoWidth(true);
    list.GetColumn(colSign)->SetImages(ImageModule2().Common_Sign14().Icons());
    list.GetGrid().setIconSize(QSize(SymbolFacade::kPictureSize, SymbolFacade::kPictureSize));
    list.SetMinimumRowHeight(kRowHeight);
    PlaceList();
}

std::unique_ptr<DataSet> TfrmSymbolOverView::FetchRows()
{
    // Without this the list would grow by a whole load of icons at each refresh.
    m_pictures.clear();
    return SymbolModuleOf(*this).PatientSymbols();
}

void TfrmSymbolOverView::AddLine(DataSet& rows)
{
    TZVTreeListRow* line = TreeList().AddRow(0, false, ShortDateOf(rows, QStringLiteral("DataDate")));
    m_pictures << QIcon(QPixmap::fromImage(SymbolImage(rows)));
    // The icon just appended is the last one, so the third row gets index 2.
    line->GetCell(colSymbol)->SetImageIndex(int(m_pictures.size()) - 1);
    const int owner = rows.FieldByName(QStringLiteral("OwnedBy")).AsInteger();
    SetCellText(*line, colInit, InitialsOfUser(owner));
    SetCellText(*line, colVersion, Number(rows, QStringLiteral("Version")));
    SetCellText(*line, colDataRowID, Number(rows, QStringLiteral("DataRowID")));
    SetCellText(*line, colJournalTypeID, Number(rows, QStringLiteral("JournalTypeID")));
    SetCellText(*line, colOwnedBy, QString::number(owner));
    SetCellText(*line, colName, rows.FieldByName(kName).AsString());
    // A row shows one line of text: "two\r\nlines" loses its CR and the LF becomes a space, giving
    // "two lines".
    SetCellText(*line, colComment, rows.FieldByName(kComment).AsString().remove(u'\r').replace(u'\n', u' '));
    line->SetEnabled(rows.FieldByName(QStringLiteral("JournalTypeID")).AsInteger() == Party()->JournalTypeID());
    SetSignStateCell(*line, colSign, rows);
}

void TfrmSymbolOverView::LinesAdded()
{
    TreeList().GetColumn(colSymbol)->SetImages(m_pictures);
}

void TfrmSymbolOverView::Print()
{
    TZVSymbolData& module = SymbolModuleOf(*this);
    // These rows are not the ones of FetchRows: symbols of another casebook type are listed, but
    // not printed.
    const std::unique_ptr<DataSet> rows = module.Facade().GetDataRows();
    module.PrintSymbols(kSymbolListReport, *rows, false);
}

} // namespace qor
