#include "AdminFacades.h"
#include "AdminRadiologyCatalogFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "CatalogueImports.h"
#include "ImportHelpers.h"
#include "RegExport.h"

namespace qor {

namespace {

namespace facade = AdminRadiologyCatalogFacade;

// Writes the items and, below each folder, the items in it, read through a new facade object.
// After a cancel the remaining rows add nothing.
void WriteRadiologyItems(TFormRegExport& form, const FacadeDataSet& items, TXMLRadiologyItemList list)
{
    for (items->First(); !items->Eof(); items->Next()) {
        if (form.Cancelled())
            continue;
        if (items->FieldByName(QStringLiteral("ParentItemID")).IsNull())
            form.ShowProgress(QStringLiteral("Radiology: ") + FieldText(*items, "Name"));
        TXMLRadiologyItem item = list.Add();
        item.SetName(FieldText(*items, "Name"));
        if (HasValue(*items, "Code"))
            item.SetCode(FieldText(*items, "Code"));
        if (HasValue(*items, "Price"))
            item.SetPrice(double(items->FieldByName(QStringLiteral("Price")).AsCurrencyRaw()) / 10000);
        const auto writeText = [&](const char* name, void (TXMLRadiologyItem::*set)(const QString&)) {
            if (HasValue(*items, name))
                (item.*set)(FieldText(*items, name));
        };
        writeText("Location", &TXMLRadiologyItem::SetLocation);
        writeText("Description", &TXMLRadiologyItem::SetDescription);
        writeText("InfoURL", &TXMLRadiologyItem::SetInfoURL);
        const bool folder = items->FieldByName(QStringLiteral("Folder")).AsBoolean();
        item.SetRequiredLocation(items->FieldByName(QStringLiteral("RequiredLocation")).AsBoolean());
        item.SetRequiredCreatinin(items->FieldByName(QStringLiteral("RequiredCreatinin")).AsBoolean());
        item.SetFolder(folder);
        item.SetRequiredLengthWeight(items->FieldByName(QStringLiteral("RequiredLengthWeight")).AsBoolean());
        const int maxAge = items->FieldByName(QStringLiteral("MaxCreatininAge")).AsInteger();
        if (maxAge > 0)
            item.SetMaxCreatininAge(maxAge);
        if (folder)
            WriteRadiologyItems(form,
                                CoAdminRadiologyCatalog::CreateRemote(form.ServerName())
                                    .Call(form.SessionTicket(), facade::GetRadiologyFolderItems,
                                          items->FieldByName(QStringLiteral("ItemID")).AsInteger()),
                                item.RadiologyItem());
    }
}

// One radiology catalogue with its tree of folders and examination types, as "RegRadiologyCatalog".
class TRadiologyCatalogExport : public TRegisterExport {
public:
    explicit TRadiologyCatalogExport(int catId) : m_catId(catId) {}

    void Write(TFormRegExport& form, TXMLData data) const override
    {
        form.ShowProgress(QStringLiteral("Procedure:"));
        const TRemoteFacade remote = CoAdminRadiologyCatalog::CreateRemote(form.ServerName());
        TXMLRegRadiologyCatalog element = data.RegRadiologyCatalog().Add();
        const FacadeDataSet catalogue = remote.Call(form.SessionTicket(), facade::GetRadiologyCatalog, m_catId);
        catalogue->First();
        element.SetName(FieldText(*catalogue, "Name"));
        element.SetActive(catalogue->FieldByName(QStringLiteral("Active")).AsBoolean());
        element.SetReadOnlyItems(catalogue->FieldByName(QStringLiteral("ReadOnlyItems")).AsBoolean());
        if (HasValue(*catalogue, "Description"))
            element.SetDescription(FieldText(*catalogue, "Description"));
        WriteRadiologyItems(form, remote.Call(form.SessionTicket(), facade::GetRadiologyCatalogItems, m_catId),
                            element.RadiologyItem());
    }

private:
    int m_catId;
};

const QString kLabel = QStringLiteral("Radiology catalog:");

int FindRadiologyCatalog(TFormRegImport& form, const QString& name)
{
    const FacadeDataSet catalogues =
        CoAdminRadiologyCatalog::CreateRemote(form.Server()).Call(form.Session(), facade::GetRadiologyCatalogs);
    return FindIdByKey(*catalogues, QStringLiteral("Name"), name, QStringLiteral("CatID"));
}

// The item's number in the file, its folder's and its texts; a text the file leaves empty stays null.
void AppendItem(DataSet& rows, TXMLRadiologyItem item, int number, int parentNumber, bool folder)
{
    rows.Append();
    rows.FieldByName(QStringLiteral("ItemID")).SetAsInteger(number);
    rows.FieldByName(QStringLiteral("Name")).SetAsString(item.Name());
    SetTextIfNotEmpty(rows, "Code", item.Code());
    SetTextIfNotEmpty(rows, "Description", NormalizeText(item.Description()));
    rows.FieldByName(QStringLiteral("Folder")).SetAsBoolean(folder);
    if (parentNumber > 0)
        rows.FieldByName(QStringLiteral("ParentItemID")).SetAsInteger(parentNumber);
}

// The examination rules of an examination type.
void SetRules(DataSet& rows, TXMLRadiologyItem item)
{
    SetTextIfNotEmpty(rows, "InfoURL", NormalizeText(item.InfoURL()));
    if (const std::optional<qint64> price = ChildMoney(item, QStringLiteral("Price")))
        rows.FieldByName(QStringLiteral("Price")).SetAsCurrencyRaw(*price);
    SetTextIfNotEmpty(rows, "Location", item.Location());
    rows.FieldByName(QStringLiteral("RequiredLocation"))
        .SetAsBoolean(ChildBooleanOrFalse(item, QStringLiteral("RequiredLocation")));
    rows.FieldByName(QStringLiteral("RequiredCreatinin"))
        .SetAsBoolean(ChildBooleanOrFalse(item, QStringLiteral("RequiredCreatinin")));
    if (item.HasChild(QStringLiteral("RequiredLengthWeight")))
        rows.FieldByName(QStringLiteral("RequiredLengthWeight")).SetAsBoolean(item.RequiredLengthWeight());
    if (item.HasChild(QStringLiteral("MaxCreatininAge")))
        rows.FieldByName(QStringLiteral("MaxCreatininAge")).SetAsInteger(item.MaxCreatininAge());
}

// Every item in document order, numbered from 1, a folder (marked so, or unmarked with items
// under it) before its items; the items under an examination type are not read.
void AppendRadiologyItems(TFormRegImport& form, TXMLRadiologyItemList items, int parentNumber, DataSet& rows)
{
    for (int i = 0; i < items.Count(); ++i) {
        TXMLRadiologyItem item = items.Items(i);
        TXMLRadiologyItemList children = item.RadiologyItem();
        const bool folder = IsFolderItem(item, children.Count());
        const int number = rows.RecordCount() + 1;
        AppendItem(rows, item, number, parentNumber, folder);
        if (!folder) {
            SetRules(rows, item);
            rows.Post();
            continue;
        }
        rows.Post();
        form.ShowProgress(kLabel + QLatin1Char(' ') + item.Name());
        AppendRadiologyItems(form, children, number, rows);
    }
}

} // namespace

void TFormRegExport::ExportRadiologyCatalog(int catId)
{
    Export(TRadiologyCatalogExport(catId));
}

QString RadiologyCatalogCaption(TFormRegImport& form, const TRegisterItem& item)
{
    const QString name = item.As<TXMLRegRadiologyCatalog>().Name();
    return OverwriteCaption(kLabel, name, FindRadiologyCatalog(form, name) != -1);
}

void ImportRegRadiologyCatalog(TFormRegImport& form, const TRegisterItem& item)
{
    TXMLRegRadiologyCatalog element = item.As<TXMLRegRadiologyCatalog>();
    const TRemoteFacade remote = CoAdminRadiologyCatalog::CreateRemote(form.Server());
    const FacadeDataSet catalogue = remote.Call(form.Session(), facade::NewRadiologyCatalog);
    catalogue->Append();
    catalogue->FieldByName(QStringLiteral("Name")).SetAsString(element.Name());
    catalogue->FieldByName(QStringLiteral("Active")).SetAsBoolean(ChildBooleanOrFalse(element, QStringLiteral("Active")));
    SetTextIfNotEmpty(*catalogue, "Description", NormalizeText(element.Description()));
    catalogue->FieldByName(QStringLiteral("ReadOnlyItems"))
        .SetAsBoolean(ChildBooleanOrFalse(element, QStringLiteral("ReadOnlyItems")));
    catalogue->Post();
    const FacadeDataSet items = remote.Call(form.Session(), facade::NewRadiologyItem);
    AppendRadiologyItems(form, element.RadiologyItem(), 0, *items);
    remote.Call(form.Session(), facade::ImportRadiologyCatalog, FacadeDelta(*catalogue), FacadeDelta(*items));
}

} // namespace qor
