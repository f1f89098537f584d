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
#include "TermWriters.h"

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

// One "RegDocType" per template id, in the order given, each read through a facade object of its
// own; its heading and form are written when it names them.
class TDocTypesExport : public TRegisterExport {
public:
    explicit TDocTypesExport(const QList<int>& docTypeIds) : m_docTypeIds(docTypeIds) {}

    void Write(TFormRegExport& form, TXMLData data) const override
    {
        form.ShowProgress(kLabel);
        const TTermWriter terms(form);
        for (const int id : m_docTypeIds) {
            TXMLRegDocType element = data.RegDocType().Add();
            const FacadeDataSet row =
                CoAdminDocType::CreateRemote(form.ServerName()).Call(form.SessionTicket(), facade::GetDocType, id);
            row->First();
            element.SetName(FieldText(*row, "Name"));
            element.SetDirection(FieldText(*row, "Direction"));
            if (HasValue(*row, "HeadingID"))
                terms.WriteTerm(element.Heading().Term(), row->FieldByName(QStringLiteral("HeadingID")).AsInteger());
            element.SetSignWanted(Flag(*row, "SignWanted"));
            if (HasValue(*row, "DocFormID"))
                WriteDocForm(form, element.DocForm().RegDocForm(), row->FieldByName(QStringLiteral("DocFormID")).AsInteger());
            if (HasValue(*row, "Description"))
                element.SetDescription(FieldText(*row, "Description"));
            element.SetDocWatch(Flag(*row, "DocWatch"));
            if (HasValue(*row, "DoneBefore"))
                element.SetDoneBefore(row->FieldByName(QStringLiteral("DoneBefore")).AsInteger());
            if (HasValue(*row, "InputType"))
                element.SetInputType(row->FieldByName(QStringLiteral("InputType")).AsInteger());
            if (HasValue(*row, "DocName"))
                element.SetDocName(FieldText(*row, "DocName"));
            element.SetTBValidated(Flag(*row, "TBValidated"));
            element.SetTBConfirmed(Flag(*row, "TBConfirmed"));
            element.SetTBAnswered(Flag(*row, "TBAnswered"));
            if (HasValue(*row, "Type"))
                element.SetType(FieldText(*row, "Type"));
            element.SetTBAddressed(Flag(*row, "TBAddressed"));
            element.SetShowAddressDlg(Flag(*row, "ShowAddressDlg"));
        }
    }

private:
    static bool Flag(const DataSet& row, const char* field) { return row.FieldByName(QLatin1String(field)).AsBoolean(); }

    QList<int> m_docTypeIds;
};

} // namespace

void TFormRegExport::ExportDocTypes(const QList<int>& docTypeIds)
{
    Export(TDocTypesExport(docTypeIds));
}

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
