#include "AdminAidProvRegFacade.h"
#include "AdminFacades.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ImportHelpers.h"
#include "RegExport.h"

namespace qor {

namespace {

namespace facade = AdminAidProvRegFacade;

// One aid or provision register with every article, as "RegAidProv".
class TAidProvRegExport : public TRegisterExport {
public:
    explicit TAidProvRegExport(int aidProvRegId) : m_aidProvRegId(aidProvRegId) {}

    void Write(TFormRegExport& form, TXMLData data) const override
    {
        form.ShowProgress(QStringLiteral("Aid / Provision register:"));
        const TRemoteFacade remote = CoAdminAidProvReg::CreateRemote(form.ServerName());
        const FacadeDataSet reg = remote.Call(form.SessionTicket(), facade::GetAidProvReg, m_aidProvRegId);
        reg->First();
        TXMLRegAidProv element = data.RegAidProv().Add();
        element.SetName(reg->FieldByName(QStringLiteral("Name")).AsString());
        element.SetActive(reg->FieldByName(QStringLiteral("Active")).AsBoolean());
        element.SetRegType(reg->FieldByName(QStringLiteral("RegType")).AsString());
        if (HasValue(*reg, "Description"))
            element.SetDescription(reg->FieldByName(QStringLiteral("Description")).AsString());
        const FacadeDataSet articles = remote.Call(form.SessionTicket(), facade::GetAidProvRegItems, m_aidProvRegId);
        for (articles->First(); !articles->Eof(); articles->Next()) {
            TXMLAidProvItem item = element.AidProvItem().Add();
            item.SetName(articles->FieldByName(QStringLiteral("Name")).AsString());
            const auto writeText = [&](const char* name, void (TXMLAidProvItem::*set)(const QString&)) {
                if (HasValue(*articles, name))
                    (item.*set)(articles->FieldByName(QLatin1String(name)).AsString());
            };
            writeText("ArticleNo", &TXMLAidProvItem::SetArticleNo);
            writeText("Size", &TXMLAidProvItem::SetSize);
            writeText("GroupCode", &TXMLAidProvItem::SetGroupCode);
            writeText("Description", &TXMLAidProvItem::SetDescription);
            if (HasValue(*articles, "Price"))
                item.SetPrice(double(articles->FieldByName(QStringLiteral("Price")).AsCurrencyRaw()) / 10000);
            writeText("Manufacturer", &TXMLAidProvItem::SetManufacturer);
            writeText("Characteristic", &TXMLAidProvItem::SetCharacteristic);
        }
    }

private:
    int m_aidProvRegId;
};

} // namespace

void TFormRegExport::ExportAidProvReg(int aidProvRegId)
{
    Export(TAidProvRegExport(aidProvRegId));
}

} // namespace qor
