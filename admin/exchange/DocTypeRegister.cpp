#include "DocTypeRegister.h"

#include "AdminDocTypeFacade.h"
#include "AdminFacades.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EDkRegisters.h"
#include "Error.h"
#include "ImportHelpers.h"
#include "PrintoutRegisters.h"
#include "TermImport.h"

namespace qor {

namespace {

namespace facade = AdminDocTypeFacade;

const QString kLabel = QStringLiteral("Document template:");
// The term usage of document headings.
constexpr int kHeadingUsage = 9;

// The flags of a template, each written only when the file has it.
struct TDocTypeFlag {
    const char* field;
    bool (TXMLRegDocType::*read)();
};

constexpr TDocTypeFlag kFlags[] = {
    {"SignWanted", &TXMLRegDocType::SignWanted},   {"DocWatch", &TXMLRegDocType::DocWatch},
    {"TBValidated", &TXMLRegDocType::TBValidated}, {"TBConfirmed", &TXMLRegDocType::TBConfirmed},
    {"TBAnswered", &TXMLRegDocType::TBAnswered},   {"TBAddressed", &TXMLRegDocType::TBAddressed},
    {"ShowAddressDlg", &TXMLRegDocType::ShowAddressDlg},
};

// The numbers of a template, each written only when the file has it.
struct TDocTypeNumber {
    const char* field;
    int (TXMLRegDocType::*read)();
};

constexpr TDocTypeNumber kNumbers[] = {
    {"InputType", &TXMLRegDocType::InputType},
    {"DoneBefore", &TXMLRegDocType::DoneBefore},
};

} // namespace

int FindDocType(TFormRegImport& form, const QString& name)
{
    const FacadeDataSet docTypes = CoAdminDocType::CreateRemote(form.Server()).Call(form.Session(), facade::GetDocTypes);
    return FindIdByKey(*docTypes, QStringLiteral("Name"), name, QStringLiteral("DocTypeID"));
}

QString DocTypeCaption(TFormRegImport& form, const TRegisterItem& item)
{
    const QString name = item.As<TXMLRegDocType>().Name();
    return OverwriteCaption(kLabel, name, FindDocType(form, name) != -1);
}

void ImportRegDocType(TFormRegImport& form, const TRegisterItem& item)
{
    TXMLRegDocType element = item.As<TXMLRegDocType>();
    TTermImporter& terms = form.TermImporter();
    terms.LoadTermCache();
    const QString name = element.Name();
    const TRemoteFacade remote = CoAdminDocType::CreateRemote(form.Server());
    const int id = FindDocType(form, name);
    if (id == -1 && form.JournalTypeID() <= 0)
        throw Exception(QStringLiteral("%1 %2 is new and is imported only into a casebook type").arg(kLabel, name));
    const FacadeDataSet docType =
        id == -1 ? remote.Call(form.Session(), facade::NewDocType) : remote.Call(form.Session(), facade::GetDocType, id);
    EditOrAppend(*docType);
    if (id == -1)
        docType->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(form.JournalTypeID());
    docType->FieldByName(QStringLiteral("Name")).SetAsString(name);
    docType->FieldByName(QStringLiteral("Direction")).SetAsString(element.Direction());
    if (element.HasChild(QStringLiteral("Heading"))) {
        TXMLTerm heading = element.Heading().Term();
        if (!heading.TermName().isEmpty())
            docType->FieldByName(QStringLiteral("HeadingID")).SetAsInteger(terms.ImportTerm(heading, kHeadingUsage));
    }
    if (element.HasChild(QStringLiteral("DocForm")))
        docType->FieldByName(QStringLiteral("DocFormID"))
            .SetAsInteger(ImportDocForm(form, element.DocForm().RegDocForm()));
    SetTextIfNotEmpty(*docType, "Description", NormalizeText(element.Description()));
    SetTextIfNotEmpty(*docType, "DocName", element.DocName());
    SetTextIfNotEmpty(*docType, "Type", element.Type());
    for (const TDocTypeFlag& flag : kFlags) {
        if (element.HasChild(QLatin1String(flag.field)))
            docType->FieldByName(QLatin1String(flag.field)).SetAsBoolean((element.*flag.read)());
    }
    for (const TDocTypeNumber& number : kNumbers) {
        if (element.HasChild(QLatin1String(number.field)))
            docType->FieldByName(QLatin1String(number.field)).SetAsInteger((element.*number.read)());
    }
    docType->Post();
    remote.Call(form.Session(), facade::UpdateDocTypes, FacadeDelta(*docType));
}

} // namespace qor
