#include "AdminFacades.h"
#include "AdminRadiologyCatalogFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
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

} // namespace

void TFormRegExport::ExportRadiologyCatalog(int catId)
{
    Export(TRadiologyCatalogExport(catId));
}

} // namespace qor
