/*
 * Exports document templates with their heading term and print form nested inside, and imports
 * them one at a time. The export fetches each template by id; the import finds it by name and
 * edits it, or fills a new one, and sends the row as a delta. Heading and form are imported on the
 * way, before the row is posted, because the row holds their ids. Two tables of field names and
 * getters drive the optional flags and numbers, so that a stored value stands where the file has
 * none.
 */
#include "DocTypeRegister.h"

#include "AdminDocTypeFacade.h"
#include "AdminFacades.h"
#include "AdminReportFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EDkRegisters.h"
#include "Error.h"
#include "ImportHelpers.h"
#include "PrintoutRegisters.h"
#include "RegExport.h"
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
    // Used both as the name of the XML child to look for and as the column to set, so the two must
    // be spelled alike.
    const char* field;
    bool (TXMLRegDocType::*read)();
};

// Read by the import alone; the export names its fields one by one in WriteDocType, so a further
// flag has to be added in both places.
constexpr TDocTypeFlag kFlags[] = {
    {"SignWanted", &TXMLRegDocType::SignWanted},         {"DocWatch", &TXMLRegDocType::DocWatch},
    {"TBValidated", &TXMLRegDocType::TBValidated},       {"TBConfirmed", &TXMLRegDocType::TBConfirmed},
    {"TBAnswered", &TXMLRegDocType::TBAnswered},         {"TBAddressed", &TXMLRegDocType::TBAddressed},
    {"ShowAddressDlg", &TXMLRegDocType::ShowAddressDlg},
};

// The numbers of a template, each written only when the file has it.
struct TDocTypeNumber {
    const char* field;
    // The member pointer is called on the element as (element.*read)(); the parentheses are needed
    // because a call binds tighter than .* does.
    int (TXMLRegDocType::*read)();
};

constexpr TDocTypeNumber kNumbers[] = {
    {"InputType", &TXMLRegDocType::InputType},
    {"DoneBefore", &TXMLRegDocType::DoneBefore},
};

const Field& FieldOf(const DataSet& row, const char* name)
{
    return row.FieldByName(QLatin1String(name));
}

// One "RegDocType" per template, in the order given, as the import reads it: the heading term and
// the form in full, the optional fields only when the template has them. A template that is gone
// writes nothing.
class TDocTypesExport : public TRegisterExport {
public:
    explicit TDocTypesExport(const QList<int>& docTypeIds) : m_docTypeIds(docTypeIds) {}

    void Write(TFormRegExport& form, TXMLData data) const override
    {
        form.ShowProgress(kLabel);
        const TRemoteFacade remote = CoAdminDocType::CreateRemote(form.ServerName());
        const TTermWriter terms(form);
        for (const int docTypeId : m_docTypeIds) {
            const FacadeDataSet row = remote.Call(form.SessionTicket(), facade::GetDocType, docTypeId);
            if (row->RecordCount() != 1)
                continue;
            row->First();
            WriteDocType(form, terms, data.RegDocType().Add(), *row);
        }
    }

private:
    // Flags are written whether set or not, numbers and nested parts only when their column is not
    // null, and the optional texts only when they are not empty.
    static void WriteDocType(const TFormRegExport& form, const TTermWriter& terms, TXMLRegDocType element, const DataSet& row)
    {
        const auto text = [&row](const char* name) { return FieldOf(row, name).AsString(); };
        const auto flag = [&row](const char* name) { return FieldOf(row, name).AsBoolean(); };
        element.SetName(text("Name"));
        element.SetDirection(text("Direction"));
        // The file gets the term itself in place of its id; the import turns the term into an id
        // again.
        if (!FieldOf(row, "HeadingID").IsNull())
            terms.WriteTerm(element.Heading().Term(), FieldOf(row, "HeadingID").AsInteger());
        element.SetSignWanted(flag("SignWanted"));
        if (!FieldOf(row, "DocFormID").IsNull()) {
            const FacadeDataSet docForm = TRemoteFacade(kAdminReportClass, form.ServerName())
                                              .Call(form.SessionTicket(), AdminReportFacade::GetDocForm,
                                                    FieldOf(row, "DocFormID").AsInteger());
            // With any other count the file gets no form, and the import, which looks for the
            // DocForm child, then leaves DocFormID alone.
            if (docForm->RecordCount() == 1) {
                docForm->First();
                WriteDocForm(element.DocForm().RegDocForm(), *docForm);
            }
        }
        if (!text("Description").isEmpty())
            element.SetDescription(text("Description"));
        element.SetDocWatch(flag("DocWatch"));
        // Null and 0 differ here: a stored 0 is written, only null is left out.
        if (!FieldOf(row, "DoneBefore").IsNull())
            element.SetDoneBefore(FieldOf(row, "DoneBefore").AsInteger());
        if (!FieldOf(row, "InputType").IsNull())
            element.SetInputType(FieldOf(row, "InputType").AsInteger());
        if (!text("DocName").isEmpty())
            element.SetDocName(text("DocName"));
        element.SetTBValidated(flag("TBValidated"));
        element.SetTBConfirmed(flag("TBConfirmed"));
        element.SetTBAnswered(flag("TBAnswered"));
        if (!text("Type").isEmpty())
            element.SetType(text("Type"));
        element.SetTBAddressed(flag("TBAddressed"));
        element.SetShowAddressDlg(flag("ShowAddressDlg"));
    }

    QList<int> m_docTypeIds;
};

} // namespace

void TFormRegExport::ExportDocTypes(const QList<int>& docTypeIds)
{
    Export(TDocTypesExport(docTypeIds));
}

// Searches the server's whole list of templates by name; both callers take -1 to mean that there
// is none.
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
    // A stored template is loaded as it is, so the columns not set below keep their values.
    const FacadeDataSet docType = id == -1 ? remote.Call(form.Session(), facade::NewDocType)
                                           : remote.Call(form.Session(), facade::GetDocType, id);
    EditOrAppend(*docType);
    // Only a new template takes the form's journal type, and only one above 0; a stored template
    // keeps its own.
    if (id == -1 && form.JournalTypeID() > 0)
        docType->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(form.JournalTypeID());
    docType->FieldByName(QStringLiteral("Name")).SetAsString(name);
    docType->FieldByName(QStringLiteral("Direction")).SetAsString(element.Direction());
    // A heading whose term has no name is passed over like a missing one, and HeadingID stays as
    // it was.
    if (element.HasChild(QStringLiteral("Heading"))) {
        TXMLTerm heading = element.Heading().Term();
        if (!heading.TermName().isEmpty())
            docType->FieldByName(QStringLiteral("HeadingID")).SetAsInteger(terms.ImportTerm(heading, kHeadingUsage));
    }
    // The nested form is imported right here, since its id has to be in the row before Post.
    if (element.HasChild(QStringLiteral("DocForm")))
        docType->FieldByName(QStringLiteral("DocFormID")).SetAsInteger(ImportDocForm(form, element.DocForm().RegDocForm()));
    // For these three texts an empty value in the file does not clear the stored one.
    SetTextIfNotEmpty(*docType, "Description", NormalizeText(element.Description()));
    SetTextIfNotEmpty(*docType, "DocName", element.DocName());
    SetTextIfNotEmpty(*docType, "Type", element.Type());
    for (const TDocTypeFlag& flag : kFlags) {
        // Without this test a flag the file lacks could not be told from one that is false. A
        // stored SignWanted of true therefore survives a file that does not mention it.
        if (element.HasChild(QLatin1String(flag.field)))
            docType->FieldByName(QLatin1String(flag.field)).SetAsBoolean((element.*flag.read)());
    }
    for (const TDocTypeNumber& number : kNumbers) {
        if (element.HasChild(QLatin1String(number.field)))
            docType->FieldByName(QLatin1String(number.field)).SetAsInteger((element.*number.read)());
    }
    // Ends the edit, so that the delta taken next holds the finished row.
    docType->Post();
    remote.Call(form.Session(), facade::UpdateDocTypes, FacadeDelta(*docType));
}

} // namespace qor
