#include "AdminFacades.h"
#include "AdminPrescListFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ImportHelpers.h"
#include "RegExport.h"

namespace qor {

namespace {

namespace facade = AdminPrescListFacade;

QString Text(const DataSet& row, const char* name)
{
    return row.FieldByName(QLatin1String(name)).AsString();
}

// The texts of the row that are not null, each into its element.
template <typename Element>
void WritePresent(const DataSet& row, Element& element, std::initializer_list<std::pair<const char*, void (Element::*)(const QString&)>> texts)
{
    for (const auto& [name, set] : texts)
        if (HasValue(row, name))
            (element.*set)(Text(row, name));
}

// One drug register with its drugs, each read whole, as "RegPrescReg".
class TPrescRegExport : public TRegisterExport {
public:
    explicit TPrescRegExport(int prescRegId) : m_prescRegId(prescRegId) {}

    void Write(TFormRegExport& form, TXMLData data) const override
    {
        const QString caption = QStringLiteral("Drug register:");
        form.ShowProgress(caption);
        const TRemoteFacade remote = CoAdminPrescList::CreateRemote(form.ServerName());
        const QString& ticket = form.SessionTicket();
        const FacadeDataSet reg = remote.Call(ticket, facade::GetPrescReg, m_prescRegId);
        reg->First();
        TXMLRegPrescReg element = data.RegPrescReg().Add();
        element.SetName(Text(*reg, "Name"));
        WritePresent<TXMLRegPrescReg>(*reg, element, {{"Description", &TXMLRegPrescReg::SetDescription}});
        const FacadeDataSet drugs = remote.Call(ticket, facade::GetPrescItems, m_prescRegId);
        int count = 0;
        for (drugs->First(); !drugs->Eof(); drugs->Next()) {
            if (++count % 10 == 0)
                form.ShowProgress(QStringLiteral("%1 %2").arg(caption).arg(count));
            if (form.Cancelled())
                return;
            const FacadeDataSet drug =
                remote.Call(ticket, facade::GetPrescItem, drugs->FieldByName(QStringLiteral("PrescItemID")).AsInteger());
            if (drug->RecordCount() == 1)
                WriteDrug(remote, ticket, *drug, element.PrescRegItem().Add());
        }
    }

private:
    static void WriteDrug(const TRemoteFacade& remote, const QString& ticket, DataSet& drug, TXMLPrescRegItem item)
    {
        drug.First();
        item.SetName(Text(drug, "Name"));
        WritePresent<TXMLPrescRegItem>(drug, item, {{"Strength", &TXMLPrescRegItem::SetStrength}});
        if (HasValue(drug, "PrescFormID")) {
            const FacadeDataSet form =
                remote.Call(ticket, facade::GetPrescForm, drug.FieldByName(QStringLiteral("PrescFormID")).AsInteger());
            if (form->RecordCount() == 1) {
                form->First();
                TXMLPrescRegForm element = item.PrescRegForm();
                element.SetForm(Text(*form, "Form"));
                WritePresent<TXMLPrescRegForm>(*form, element, {{"FormSingular", &TXMLPrescRegForm::SetFormSingular},
                                                                {"FormPlural", &TXMLPrescRegForm::SetFormPlural}});
            }
        }
        WritePresent<TXMLPrescRegItem>(drug, item, {{"ATC", &TXMLPrescRegItem::SetATC}});
        if (HasValue(drug, "DDD"))
            item.SetDDD(drug.FieldByName(QStringLiteral("DDD")).AsFloat());
        WritePresent<TXMLPrescRegItem>(drug, item, {{"Manufacturer", &TXMLPrescRegItem::SetManufacturer}});
        if (HasValue(drug, "Cost"))
            item.SetCost(drug.FieldByName(QStringLiteral("Cost")).AsFloat());
        WritePresent<TXMLPrescRegItem>(drug, item,
                                       {{"Package", &TXMLPrescRegItem::SetPackage},
                                        {"PackageID", &TXMLPrescRegItem::SetPackageID},
                                        {"DrugID", &TXMLPrescRegItem::SetDrugID},
                                        {"Description", &TXMLPrescRegItem::SetDescription},
                                        {"InfoURL", &TXMLPrescRegItem::SetInfoURL}});
    }

    int m_prescRegId;
};

} // namespace

void TFormRegExport::ExportPrescReg(int prescRegId)
{
    Export(TPrescRegExport(prescRegId));
}

} // namespace qor
