#include "AdminFacades.h"
#include "AdminPrescListFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "CatalogueImports.h"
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
void WritePresent(const DataSet& row, Element& element,
                  std::initializer_list<std::pair<const char*, void (Element::*)(const QString&)>> texts)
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
            const FacadeDataSet drug = remote.Call(ticket, facade::GetPrescItem,
                                                   drugs->FieldByName(QStringLiteral("PrescItemID")).AsInteger());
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
            const FacadeDataSet form = remote.Call(ticket, facade::GetPrescForm,
                                                   drug.FieldByName(QStringLiteral("PrescFormID")).AsInteger());
            if (form->RecordCount() == 1) {
                form->First();
                TXMLPrescRegForm element = item.PrescRegForm();
                element.SetForm(Text(*form, "Form"));
                WritePresent<TXMLPrescRegForm>(*form, element,
                                               {{"FormSingular", &TXMLPrescRegForm::SetFormSingular},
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

const QString kLabel = QStringLiteral("Drug register:");

int FindPrescReg(TFormRegImport& form, const QString& name)
{
    const FacadeDataSet registers = CoAdminPrescList::CreateRemote(form.Server()).Call(form.Session(), facade::GetPrescRegs);
    return FindIdByKey(*registers, QStringLiteral("Name"), name, QStringLiteral("PrescRegID"));
}

// The drug forms of the server, matched by abbreviation; a form the file gives another singular
// or plural is rewritten, for every register that uses it.
class TPrescForms {
public:
    TPrescForms(TFormRegImport& form, const TRemoteFacade& remote) : m_form(form), m_remote(remote) { Read(); }

    int FormId(TXMLPrescRegForm element)
    {
        if (m_forms->Locate(QStringLiteral("Form"), element.Form())) {
            const int formId = m_forms->FieldByName(QStringLiteral("PrescFormID")).AsInteger();
            if (Text(*m_forms, "FormSingular") == element.FormSingular() && Text(*m_forms, "FormPlural") == element.FormPlural())
                return formId;
            const FacadeDataSet row = m_remote.Call(m_form.Session(), facade::GetPrescForm, formId);
            row->First();
            row->Edit();
            SetTexts(*row, element);
            return Store(*row);
        }
        const FacadeDataSet row = m_remote.Call(m_form.Session(), facade::NewPrescForm);
        row->Append();
        row->FieldByName(QStringLiteral("Form")).SetAsString(element.Form());
        SetTexts(*row, element);
        return Store(*row);
    }

private:
    static void SetTexts(DataSet& row, TXMLPrescRegForm element)
    {
        row.FieldByName(QStringLiteral("FormSingular")).SetAsString(element.FormSingular());
        row.FieldByName(QStringLiteral("FormPlural")).SetAsString(element.FormPlural());
        row.Post();
    }

    int Store(DataSet& row)
    {
        const int formId = m_remote.Call(m_form.Session(), facade::UpdatePrescForms, FacadeDelta(row));
        Read();
        return formId;
    }

    void Read() { m_forms = m_remote.Call(m_form.Session(), facade::GetPrescForms); }

    TFormRegImport& m_form;
    const TRemoteFacade& m_remote;
    FacadeDataSet m_forms;
};

// An existing register loses every drug; a new one is active.
int EmptyPrescReg(TFormRegImport& form, const TRemoteFacade& remote, TXMLRegPrescReg element)
{
    if (const int regId = FindPrescReg(form, element.Name()); regId != -1) {
        const FacadeDataSet drugs = remote.Call(form.Session(), facade::GetPrescItems, regId);
        DeleteAllRows(*drugs);
        remote.Call(form.Session(), facade::UpdatePrescItems, FacadeDelta(*drugs));
        return regId;
    }
    const FacadeDataSet reg = remote.Call(form.Session(), facade::NewPrescReg);
    reg->Append();
    reg->FieldByName(QStringLiteral("Name")).SetAsString(element.Name());
    SetTextIfNotEmpty(*reg, "Description", NormalizeText(element.Description()));
    reg->FieldByName(QStringLiteral("Active")).SetAsBoolean(true);
    reg->Post();
    return remote.Call(form.Session(), facade::UpdatePrescRegs, FacadeDelta(*reg));
}

void AppendDrug(DataSet& drugs, TXMLPrescRegItem drug, int regId, TPrescForms& forms)
{
    TXMLPrescRegForm drugForm = drug.PrescRegForm();
    const int formId = drugForm.Form().isEmpty() ? 0 : forms.FormId(drugForm);
    drugs.Append();
    drugs.FieldByName(QStringLiteral("PrescRegID")).SetAsInteger(regId);
    drugs.FieldByName(QStringLiteral("Name")).SetAsString(drug.Name());
    SetTextIfNotEmpty(drugs, "Strength", drug.Strength());
    if (formId != 0)
        drugs.FieldByName(QStringLiteral("PrescFormID")).SetAsInteger(formId);
    SetTextIfNotEmpty(drugs, "ATC", drug.ATC());
    if (drug.HasChild(QStringLiteral("DDD")))
        drugs.FieldByName(QStringLiteral("DDD")).SetAsFloat(drug.DDD());
    SetTextIfNotEmpty(drugs, "Manufacturer", drug.Manufacturer());
    if (drug.HasChild(QStringLiteral("Cost")))
        drugs.FieldByName(QStringLiteral("Cost")).SetAsFloat(drug.Cost());
    SetTextIfNotEmpty(drugs, "Package", drug.Package());
    SetTextIfNotEmpty(drugs, "PackageID", drug.PackageID());
    SetTextIfNotEmpty(drugs, "DrugID", drug.DrugID());
    SetTextIfNotEmpty(drugs, "Description", NormalizeText(drug.Description()));
    SetTextIfNotEmpty(drugs, "InfoURL", NormalizeText(drug.InfoURL()));
    drugs.Post();
}

} // namespace

void TFormRegExport::ExportPrescReg(int prescRegId)
{
    Export(TPrescRegExport(prescRegId));
}

QString PrescRegCaption(TFormRegImport& form, const TRegisterItem& item)
{
    const QString name = item.As<TXMLRegPrescReg>().Name();
    return OverwriteCaption(kLabel, name, FindPrescReg(form, name) != -1);
}

// The drugs are stored in blocks: the first alone, then every hundred.
void ImportRegPrescReg(TFormRegImport& form, const TRegisterItem& item)
{
    TXMLRegPrescReg element = item.As<TXMLRegPrescReg>();
    const TRemoteFacade remote = CoAdminPrescList::CreateRemote(form.Server());
    TPrescForms forms(form, remote);
    const int regId = EmptyPrescReg(form, remote, element);
    FacadeDataSet drugs = remote.Call(form.Session(), facade::NewPrescItem);
    TXMLPrescRegItemList list = element.PrescRegItem();
    for (int i = 0; i < list.Count(); ++i) {
        AppendDrug(*drugs, list.Items(i), regId, forms);
        if (i % 100 == 0) {
            form.ShowProgress(kLabel + QStringLiteral(" %1 (%2)").arg(i).arg(list.Count()));
            remote.Call(form.Session(), facade::UpdatePrescItems, FacadeDelta(*drugs));
            drugs = remote.Call(form.Session(), facade::NewPrescItem);
        }
    }
    remote.Call(form.Session(), facade::UpdatePrescItems, FacadeDelta(*drugs));
}

} // namespace qor
