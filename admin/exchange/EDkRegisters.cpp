#include "AdminFacades.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EDkAdminFacade.h"
#include "RegExport.h"

#include <functional>

namespace qor {

namespace facade = EDkAdminFacade;
namespace fields = EDkAdminFacade::Fields;

namespace {

QString Text(const DataSet& row, const QString& field)
{
    return row.FieldByName(field).AsString();
}

// One register element of a read list's rows, each an item written by its writer; the row that
// was being written when "Cancel" was pressed is finished.
template <typename RegisterList, typename Write>
void ExportRows(TFormRegExport& form, const char* caption, RegisterList registers,
                const FacadeOp<FacadeDataSet()>& read, Write write)
{
    form.ShowProgress(QString::fromLatin1(caption));
    const TRemoteFacade remote = CoEDkAdmin::CreateRemote(form.ServerName());
    auto element = registers.Add();
    const FacadeDataSet rows = remote.Call(form.SessionTicket(), read);
    for (rows->First(); !rows->Eof();) {
        write(remote, element.Add(), *rows);
        rows->Next();
        if (form.Cancelled())
            break;
    }
}

// An export that runs a function of the form and the document.
class TEDkExport : public TRegisterExport {
public:
    explicit TEDkExport(std::function<void(TFormRegExport&, TXMLData)> write) : m_write(std::move(write)) {}
    void Write(TFormRegExport& form, TXMLData data) const override { m_write(form, data); }

private:
    std::function<void(TFormRegExport&, TXMLData)> m_write;
};

// An item's text elements, each from the field of its name.
template <typename Item>
using TextSetters = QList<std::pair<void (Item::*)(const QString&), QString>>;

template <typename Item>
void WriteTexts(Item& item, const DataSet& row, const TextSetters<Item>& setters)
{
    for (const auto& [set, field] : setters)
        (item.*set)(Text(row, field));
}

// A code register's items of text elements.
template <typename RegisterList, typename Item>
void ExportCodes(TFormRegExport& form, const char* caption, RegisterList registers,
                 const FacadeOp<FacadeDataSet()>& read, const TextSetters<Item>& setters)
{
    ExportRows(form, caption, registers, read,
               [&setters](const TRemoteFacade&, Item item, const DataSet& row) { WriteTexts(item, row, setters); });
}

} // namespace

void TFormRegExport::ExportEDkArticles()
{
    Export(TEDkExport([](TFormRegExport& form, TXMLData data) {
        ExportRows(form, "Articles", data.RegEDkArticles(), facade::GetArticles,
                   [](const TRemoteFacade&, TXMLEDkArticle item, const DataSet& row) {
                       item.SetArticleNr(row.FieldByName(fields::kArticleNr).AsInteger());
                       WriteTexts<TXMLEDkArticle>(
                           item, row,
                           {{&TXMLEDkArticle::SetInconvenienceCode, fields::kInconvenienceCode},
                            {&TXMLEDkArticle::SetSpecialityType, fields::kSpecialityType},
                            {&TXMLEDkArticle::SetSpecialityNr, fields::kSpecialityNr},
                            {&TXMLEDkArticle::SetMainArticle, QStringLiteral("MainArticle")},
                            {&TXMLEDkArticle::SetArticleGroup, fields::kArticleGroup},
                            {&TXMLEDkArticle::SetPatientFee, QStringLiteral("PatientFee")},
                            {&TXMLEDkArticle::SetReimbursementBase, QStringLiteral("ReimbursementBase")},
                            {&TXMLEDkArticle::SetLocal, QStringLiteral("Local")},
                            {&TXMLEDkArticle::SetReimbursementFactor, QStringLiteral("ReimbursementFactor")}});
                       const Field& tax = row.FieldByName(QStringLiteral("TaxPercentage"));
                       item.SetTaxPercentage(tax.IsNull() ? 0 : qRound(tax.AsFloat()));
                       item.SetArticleCategory(Text(row, QStringLiteral("ArticleCategory")));
                       item.SetPatientCardCategory(Text(row, QStringLiteral("PatientCardCategory")));
                   });
    }));
}

void TFormRegExport::ExportEDkArticleCodes()
{
    Export(TEDkExport([](TFormRegExport& form, TXMLData data) {
        ExportRows(form, "Article codes", data.RegEDkArticleCodes(), facade::GetArticleCodes,
                   [](const TRemoteFacade&, TXMLEDkArticleCodeItem item, const DataSet& row) {
                       item.SetArticleCode(Text(row, fields::kArticleCode));
                       item.SetArticleNr(row.FieldByName(fields::kArticleNr).AsInteger());
                       WriteTexts<TXMLEDkArticleCodeItem>(
                           item, row,
                           {{&TXMLEDkArticleCodeItem::SetInconvenienceCode, fields::kInconvenienceCode},
                            {&TXMLEDkArticleCodeItem::SetSpecialityType, fields::kSpecialityType},
                            {&TXMLEDkArticleCodeItem::SetSpecialityNr, fields::kSpecialityNr},
                            {&TXMLEDkArticleCodeItem::SetArticleText, fields::kArticleText}});
                   });
    }));
}

void TFormRegExport::ExportEDkArticleGroups()
{
    Export(TEDkExport([](TFormRegExport& form, TXMLData data) {
        ExportCodes<TXMLRegEDkArticleGroupList, TXMLEDkArticleGroupItem>(
            form, "Article groups", data.RegEDkArticleGroup(), facade::GetArticleGroups,
            {{&TXMLEDkArticleGroupItem::SetArticleGroup, fields::kArticleGroup},
             {&TXMLEDkArticleGroupItem::SetDescription, fields::kDescription}});
    }));
}

void TFormRegExport::ExportEDkPatientGroups()
{
    Export(TEDkExport([](TFormRegExport& form, TXMLData data) {
        ExportCodes<TXMLRegEDkPatientGroupList, TXMLEDkPatientGroupItem>(
            form, "Patient groups", data.RegEDkPatientGroup(), facade::GetPatientGroups,
            {{&TXMLEDkPatientGroupItem::SetPatientGroup, fields::kPatientGroup},
             {&TXMLEDkPatientGroupItem::SetDescription, fields::kDescription},
             {&TXMLEDkPatientGroupItem::SetSortOrder, fields::kSortOrder}});
    }));
}

void TFormRegExport::ExportEDkHealthInsuranceGroups()
{
    Export(TEDkExport([](TFormRegExport& form, TXMLData data) {
        ExportCodes<TXMLRegEDkHealthInsuranceGroupList, TXMLEDkHealthInsuranceGroupItem>(
            form, "Health insurance groups", data.RegEDkHealthInsuranceGroup(), facade::GetHealthInsuranceGroups,
            {{&TXMLEDkHealthInsuranceGroupItem::SetHealthInsuranceGroup, fields::kHealthInsuranceGroup},
             {&TXMLEDkHealthInsuranceGroupItem::SetDescription, fields::kDescription}});
    }));
}

void TFormRegExport::ExportEDkInvoiceTypes()
{
    Export(TEDkExport([](TFormRegExport& form, TXMLData data) {
        ExportCodes<TXMLRegEDkInvoiceTypeList, TXMLEDkInvoiceTypeItem>(
            form, "Invoice types", data.RegEDkInvoiceType(), facade::GetInvoiceTypes,
            {{&TXMLEDkInvoiceTypeItem::SetInvoiceType, fields::kInvoiceType},
             {&TXMLEDkInvoiceTypeItem::SetDescription, fields::kDescription}});
    }));
}

void TFormRegExport::ExportEDkOrganizationTypes()
{
    Export(TEDkExport([](TFormRegExport& form, TXMLData data) {
        ExportCodes<TXMLRegEDkOrganizationTypeList, TXMLEDkOrganizationTypeItem>(
            form, "Organization types", data.RegEDkOrganizationType(), facade::GetOrganizationTypes,
            {{&TXMLEDkOrganizationTypeItem::SetOrganizationType, fields::kOrganizationType},
             {&TXMLEDkOrganizationTypeItem::SetDescription, fields::kDescription}});
    }));
}

void TFormRegExport::ExportEDkReferralTypes()
{
    Export(TEDkExport([](TFormRegExport& form, TXMLData data) {
        ExportRows(form, "Referral types", data.RegEDkReferralType(), facade::GetReferralTypes,
                   [](const TRemoteFacade&, TXMLEDkReferralTypeItem item, const DataSet& row) {
                       item.SetReferralType(row.FieldByName(fields::kReferralType).AsInteger());
                       item.SetDescription(Text(row, fields::kDescription));
                   });
    }));
}

// Each list with copies of its referral types (number and description) and its specialities.
void TFormRegExport::ExportEDkListReferralTypes()
{
    Export(TEDkExport([](TFormRegExport& form, TXMLData data) {
        const QString ticket = form.SessionTicket();
        ExportRows(form, "Referral type lists", data.RegEDkListReferralType(), facade::GetLists,
                   [&ticket](const TRemoteFacade& remote, TXMLEDkListReferralType item, const DataSet& row) {
                       const int listId = row.FieldByName(fields::kListID).AsInteger();
                       item.SetListName(Text(row, fields::kListName));
                       const FacadeDataSet links = remote.Call(ticket, facade::GetListReferralTypes, listId);
                       for (links->First(); !links->Eof(); links->Next()) {
                           const FacadeDataSet type = remote.Call(
                               ticket, facade::GetReferralType, links->FieldByName(fields::kReferralTypeID).AsInteger());
                           for (type->First(); !type->Eof(); type->Next()) {
                               TXMLEDkListReferralTypeItem copy = item.EDkListReferralTypeItem().Add();
                               copy.SetReferralType(type->FieldByName(fields::kReferralType).AsInteger());
                               copy.SetDescription(Text(*type, fields::kDescription));
                           }
                       }
                       const FacadeDataSet specialities = remote.Call(ticket, facade::GetListSpecialities, listId);
                       for (specialities->First(); !specialities->Eof(); specialities->Next()) {
                           TXMLEDkSpecialityItem speciality = item.EDkSpecialityItem().Add();
                           speciality.SetSpecialityNr(Text(*specialities, fields::kSpecialityNr));
                           speciality.SetSpecialityType(Text(*specialities, fields::kSpecialityType));
                       }
                   });
    }));
}

} // namespace qor
