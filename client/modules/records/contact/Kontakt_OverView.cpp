/*
 * Lists the patient's contacts and prints them as cards or as one list. FetchRows supplies the
 * data set and AddLine turns one of its rows into a tree line. Ids that later steps need are kept
 * as text in untitled columns of that line, where linking and card printing find them again.
 * Printing reads the contacts from the facade anew instead of using the displayed text.
 */
#include "Kontakt_OverView.h"

#include "ContactFacade.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FrameDataModule.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "Kontakt_Data.h"
#include "OverviewRows.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

namespace qor {

namespace {

using namespace ContactFacade::Fields;

// Cells hold text, so ids and version numbers are stored in decimal form.
QString Number(const DataSet& rows, const QString& field)
{
    return QString::number(rows.FieldByName(field).AsInteger());
}

TZVKontaktData& ContactModuleOf(const TZVModuleFrame& frame)
{
    return FrameDataModule<TZVKontaktData>(frame);
}

} // namespace

// The column numbers handed to the base tell it where a line keeps its row id, version and journal
// type.
TfrmKontaktOverView::TfrmKontaktOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowOverview(owner, TModuleID::miContact, tr("Contacts"), {colDataRowID, colVersion, colJournalTypeID}, bus)
{
    SetHelpContext(this, kHelpContext);
    AddSettingsButton(tr("Se&ttings..."));
    TZVTreeList& list = TreeList();
    // Entries follow the Column enum by position, so a column added or moved here must change
    // there too. The four untitled ones of width 0 are colOwnedBy, colDataRowID, colJournalTypeID
    // and colEmpty.
    list.SetColumns({{tr("Date"), 130},
                     {tr("Contact type"), 150},
                     {tr("Unit"), 150},
                     {tr("Init"), 30},
                     {tr("Sign"), 35},
                     {tr("Ver"), 30, false},
                     {tr("Comment"), 200},
                     {QString(), 0, false},
                     {QString(), 0, false},
                     {QString(), 0, false},
                     {QString(), 0, false}});
    // GetColumn works on the columns just set, so these calls have to come after SetColumns.
    list.GetColumn(colComment)->SetAutoWidth(true);
    list.GetColumn(colSign)->SetImages(ImageModule2().Common_Sign14().Icons());
    list.SetOptions(tgoChecked);
    PlaceList(SortOrderOptions(QStringLiteral("rdoDescending"), QStringLiteral("rdoAscending")));
}

std::unique_ptr<DataSet> TfrmKontaktOverView::FetchRows()
{
    return ContactModuleOf(*this).Facade().GetDataRows();
}

// Reads the current row of the data set without moving it. Party() must be set, as its journal
// type is compared with the row's.
void TfrmKontaktOverView::AddLine(DataSet& rows)
{
    TZVTreeListRow* line = TreeList().AddRow(0, false,
                                             DateToShortStr(rows.FieldByName(QStringLiteral("UseTime")).AsBoolean(),
                                                            rows.FieldByName(QStringLiteral("DataDate")).AsDateTime()));
    const int owner = rows.FieldByName(QStringLiteral("OwnedBy")).AsInteger();
    SetCellText(*line, colName, rows.FieldByName(kName).AsString());
    SetCellText(*line, colUnit, SessionFrameData().GetUnit(rows.FieldByName(QStringLiteral("UnitID")).AsInteger()).name);
    SetCellText(*line, colInit, InitialsOfUser(owner));
    SetCellText(*line, colVersion, Number(rows, QStringLiteral("Version")));
    // Puts a multi-line comment on one line: "a\r\nb" becomes "a b". Dropping the carriage return
    // first keeps a line break from leaving a stray character beside the space.
    SetCellText(*line, colComment, rows.FieldByName(kComment).AsString().remove(u'\r').replace(u'\n', u' '));
    SetCellText(*line, colOwnedBy, QString::number(owner));
    SetCellText(*line, colDataRowID, Number(rows, QStringLiteral("DataRowID")));
    SetCellText(*line, colJournalTypeID, Number(rows, QStringLiteral("JournalTypeID")));
    line->SetEnabled(rows.FieldByName(QStringLiteral("JournalTypeID")).AsInteger() == Party()->JournalTypeID());
    SetSignStateCell(*line, colSign, rows);
}

void TfrmKontaktOverView::AddListLinks(TZVDataRowLinkList& links)
{
    AddRowLinks(links, TreeList(), colDataRowID, colJournalTypeID, PartyPatientID());
}

void TfrmKontaktOverView::Print()
{
    TZVKontaktData& module = ContactModuleOf(*this);
    // Ticked rows take precedence: they are printed as cards and the method returns before the
    // list printout.
    const QList<TZVTreeListRow*> checked = CheckedDataRows(TreeList(), colDataRowID);
    if (!checked.isEmpty()) {
        PrintRowCards(checked, colDataRowID, [&module](int dataRowId, bool directPrint) {
            // Each card fetches its contact by id, so it prints the row as the facade returns it
            // now.
            const std::unique_ptr<DataSet> row = module.Facade().GetDataRow(dataRowId);
            return module.PrintContacts(QString(TZVKontaktData::kCardReport), *row, directPrint);
        });
        return;
    }
    const std::unique_ptr<DataSet> rows = module.Facade().GetDataRows();
    // The fresh rows do not carry the order chosen on screen, so it is applied before printing.
    rows->SetSort(RowOrder());
    module.PrintContacts(QString(TZVKontaktData::kListReport), *rows, false);
}

} // namespace qor
