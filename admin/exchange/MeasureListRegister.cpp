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
        QApplication::processEvents();
        if (form.Cancelled())
            continue;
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
        if (folder)
            WriteMeasureItems(form,
                              CoAdminMeasure::CreateRemote(form.ServerName())
                                  .Call(form.SessionTicket(), facade::GetMeasureSubItems,
                                        entries->FieldByName(QStringLiteral("MeasureItemID")).AsInteger()),
                              item.MeasureItem());
    }
}

int FindMeasureList(TFormRegImport& form, const QString& name)
{
    return CoAdminMeasure::CreateRemote(form.Server()).Call(form.Session(), facade::FindMeasureList, name);
}

// The entry's fields; a text left out of the file stays null.
void SetEntry(DataSet& row, TXMLMeasureItem item, int measureListId, int parentId, bool folder)
{
    row.Append();
    row.FieldByName(QStringLiteral("MeasureListID")).SetAsInteger(measureListId);
    row.FieldByName(QStringLiteral("Name")).SetAsString(item.Name());
    if (!item.Code().isEmpty())
        row.FieldByName(QStringLiteral("Code")).SetAsString(item.Code());
    if (!item.Description().isEmpty())
        row.FieldByName(QStringLiteral("Description")).SetAsString(NormalizeText(item.Description()));
    row.FieldByName(QStringLiteral("Folder")).SetAsBoolean(folder);
    if (parentId > 0)
        row.FieldByName(QStringLiteral("ParentMeasureItemID")).SetAsInteger(parentId);
    row.Post();
}

// A folder (marked so, or unmarked with entries under it) is stored at once and its entries follow
// under its new id; a procedure waits in procedures for the caller to store.
void ImportMeasureItem(TFormRegImport& form, TXMLMeasureItem item, int parentId, int measureListId,
                       const TRemoteFacade& remote, DataSet& procedures)
{
    TXMLMeasureItemList children = item.MeasureItem();
    const bool folder = item.HasChild(QStringLiteral("Folder")) ? item.Folder() : children.Count() > 0;
    if (!folder) {
        SetEntry(procedures, item, measureListId, parentId, false);
        return;
    }
    form.ShowProgress(kLabel + QLatin1Char(' ') + item.Name());
    FacadeDataSet row = remote.Call(form.Session(), facade::NewMeasureItem);
    SetEntry(*row, item, measureListId, parentId, true);
    const int folderId = remote.Call(form.Session(), facade::UpdateMeasureItems, FacadeDelta(*row));
    for (int i = 0; i < children.Count(); ++i)
        ImportMeasureItem(form, children.Items(i), folderId, measureListId, remote, procedures);
}

} // namespace

void TMeasureListExport::Write(TFormRegExport& form, TXMLData data) const
{
    form.ShowProgress(kLabel);
    const TRemoteFacade remote = CoAdminMeasure::CreateRemote(form.ServerName());
    const FacadeDataSet list = remote.Call(form.SessionTicket(), facade::GetMeasureList, m_measureListId);
    TXMLRegMeasure element = data.RegMeasure().Add();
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

void ImportRegMeasure(TFormRegImport& form, const TRegisterItem& item)
{
    TXMLRegMeasure element = item.As<TXMLRegMeasure>();
    const TRemoteFacade remote = CoAdminMeasure::CreateRemote(form.Server());
    FacadeDataSet procedures = remote.Call(form.Session(), facade::NewMeasureItem);
    int measureListId = FindMeasureList(form, element.Name());
    if (measureListId == -1) {
        FacadeDataSet list = remote.Call(form.Session(), facade::NewMeasureList);
        list->Append();
        list->FieldByName(QStringLiteral("Name")).SetAsString(element.Name());
        list->FieldByName(QStringLiteral("Active")).SetAsBoolean(element.Active());
        list->Post();
        measureListId = remote.Call(form.Session(), facade::UpdateMeasureLists, FacadeDelta(*list));
    } else {
        remote.Call(form.Session(), facade::ClearMeasureList, measureListId);
    }
    TXMLMeasureItemList items = element.MeasureItem();
    for (int i = 0; i < items.Count(); ++i)
        ImportMeasureItem(form, items.Items(i), 0, measureListId, remote, *procedures);
    remote.Call(form.Session(), facade::UpdateMeasureItems, FacadeDelta(*procedures));
}

} // namespace qor
