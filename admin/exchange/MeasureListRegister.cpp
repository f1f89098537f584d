/*
 * Exports a procedure register as a tree of nested elements and imports such a tree as flat rows.
 * The export descends folder by folder and asks the server for the entries under each. The import
 * gives every entry a running number and its folder's number, so that the tree can be rebuilt from
 * the rows, and sends them together with the register's own row in one call.
 */
#include "MeasureListRegister.h"

#include "AdminFacades.h"
#include "AdminMeasureFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ImportHelpers.h"

#include <QApplication>

namespace qor {

namespace {

namespace facade = AdminMeasureFacade;

const QString kLabel = QStringLiteral("Procedure:");

// Writes the entries and, below each folder, the entries under it, read through a new facade
// object. After a cancel the remaining rows add nothing.
void WriteMeasureItems(TFormRegExport& form, const FacadeDataSet& entries, TXMLMeasureItemList list)
{
    for (entries->First(); !entries->Eof(); entries->Next()) {
        // Lets waiting window events run, so that a press on cancel can take effect during this
        // loop. Without it Cancelled could stay false until the export is done.
        QApplication::processEvents();
        if (form.Cancelled())
            continue;
        // Only entries without a parent change the caption; those inside folders are written
        // without a new one.
        if (entries->FieldByName(QStringLiteral("ParentMeasureItemID")).IsNull())
            form.ShowProgress(kLabel + QLatin1Char(' ') + FieldText(*entries, "Name"));
        TXMLMeasureItem item = list.Add();
        item.SetName(FieldText(*entries, "Name"));
        if (!entries->FieldByName(QStringLiteral("Code")).IsNull())
            item.SetCode(FieldText(*entries, "Code"));
        if (!entries->FieldByName(QStringLiteral("Description")).IsNull())
            item.SetDescription(FieldText(*entries, "Description"));
        const bool folder = entries->FieldByName(QStringLiteral("Folder")).AsBoolean();
        item.SetFolder(folder);
        // The stored flag decides, not the presence of entries. Each folder costs one call and
        // gets a recordset of its own, so the descent does not move the cursor of this loop.
        if (folder)
            WriteMeasureItems(form,
                              CoAdminMeasure::CreateRemote(form.ServerName())
                                  .Call(form.SessionTicket(), facade::GetMeasureSubItems,
                                        entries->FieldByName(QStringLiteral("MeasureItemID")).AsInteger()),
                              item.MeasureItem());
    }
}

// The server does the search by name; the caption takes -1 as not found.
int FindMeasureList(TFormRegImport& form, const QString& name)
{
    return CoAdminMeasure::CreateRemote(form.Server()).Call(form.Session(), facade::FindMeasureList, name);
}

// The entry's number in the file, its folder's and its fields; a text left out of the file stays null.
void AppendEntry(DataSet& rows, TXMLMeasureItem item, int number, int parentNumber, bool folder)
{
    rows.Append();
    rows.FieldByName(QStringLiteral("MeasureItemID")).SetAsInteger(number);
    rows.FieldByName(QStringLiteral("Name")).SetAsString(item.Name());
    if (!item.Code().isEmpty())
        rows.FieldByName(QStringLiteral("Code")).SetAsString(item.Code());
    if (!item.Description().isEmpty())
        rows.FieldByName(QStringLiteral("Description")).SetAsString(NormalizeText(item.Description()));
    rows.FieldByName(QStringLiteral("Folder")).SetAsBoolean(folder);
    // A parent number of 0 stands for the top level and leaves the field unset; real numbers start
    // at 1.
    if (parentNumber > 0)
        rows.FieldByName(QStringLiteral("ParentMeasureItemID")).SetAsInteger(parentNumber);
    rows.Post();
}

// Every entry in document order, numbered from 1, a folder (marked so, or unmarked with entries
// under it) before its entries; the entries under a procedure are not read.
void AppendEntries(TFormRegImport& form, TXMLMeasureItemList items, int parentNumber, DataSet& rows)
{
    for (int i = 0; i < items.Count(); ++i) {
        TXMLMeasureItem item = items.Items(i);
        TXMLMeasureItemList children = item.MeasureItem();
        const bool folder = IsFolderItem(item, children.Count());
        // All levels append to the same recordset, so its count gives a number unique in the whole
        // tree. A folder A with B and C, followed by D, gives A 1, B 2, C 3 and D 4, where B and C
        // have parent 1.
        const int number = rows.RecordCount() + 1;
        // The folder's row must be appended before the descent: its entries take their numbers
        // from the row count, and would otherwise get the folder's own number.
        AppendEntry(rows, item, number, parentNumber, folder);
        if (folder) {
            form.ShowProgress(kLabel + QLatin1Char(' ') + item.Name());
            AppendEntries(form, children, number, rows);
        }
    }
}

} // namespace

void TMeasureListExport::Write(TFormRegExport& form, TXMLData data) const
{
    form.ShowProgress(kLabel);
    const TRemoteFacade remote = CoAdminMeasure::CreateRemote(form.ServerName());
    const FacadeDataSet list = remote.Call(form.SessionTicket(), facade::GetMeasureList, m_measureListId);
    TXMLRegMeasure element = data.RegMeasure().Add();
    // Without a row there is no name or state to read, so the element added above stays empty.
    if (list->IsEmpty())
        return;
    list->First();
    element.SetName(FieldText(*list, "Name"));
    element.SetActive(list->FieldByName(QStringLiteral("Active")).AsBoolean());
    WriteMeasureItems(form, remote.Call(form.SessionTicket(), facade::GetMeasureListItems, m_measureListId),
                      element.MeasureItem());
}

void TFormRegExport::ExportMeasureList(int measureListId)
{
    Export(TMeasureListExport(measureListId));
}

QString MeasureListCaption(TFormRegImport& form, const TRegisterItem& item)
{
    const QString name = item.As<TXMLRegMeasure>().Name();
    return OverwriteCaption(kLabel, name, FindMeasureList(form, name) != -1);
}

// The item ids sent are the running numbers from AppendEntries, valid only among the rows of this
// one call.
void ImportRegMeasure(TFormRegImport& form, const TRegisterItem& item)
{
    TXMLRegMeasure element = item.As<TXMLRegMeasure>();
    const TRemoteFacade remote = CoAdminMeasure::CreateRemote(form.Server());
    const FacadeDataSet list = remote.Call(form.Session(), facade::NewMeasureList);
    list->Append();
    list->FieldByName(QStringLiteral("Name")).SetAsString(element.Name());
    list->FieldByName(QStringLiteral("Active")).SetAsBoolean(element.Active());
    list->Post();
    const FacadeDataSet entries = remote.Call(form.Session(), facade::NewMeasureItem);
    AppendEntries(form, element.MeasureItem(), 0, *entries);
    remote.Call(form.Session(), facade::ImportMeasureList, FacadeDelta(*list), FacadeDelta(*entries));
}

} // namespace qor
