/*
 * Carries note and measurement templates between the server and a register file. Each export is a
 * small object that holds a template id and is handed to Export; its Write reads the server's
 * recordsets and fills an element. The imports go the other way: they load the term cache, turn
 * each keyword of the file into a term id and store rows that refer to those ids. A note template
 * travels with its entries in one closing call, while a measurement template is stored first,
 * because its rows need the id the server returns.
 */
#include "JournalTemplateImports.h"

#include "AdminCBTemplateFacade.h"
#include "AdminFacades.h"
#include "AdminMeasurementTemplateFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ImportHelpers.h"
#include "RegExport.h"
#include "TermImport.h"
#include "TermWriters.h"

namespace qor {

namespace {

// The four numbers go to ImportKeyword in pairs, 4 with 5 for note entries and 15 with 16 for
// measurements; a pair must stay together.
constexpr int kKeywordUsage = 4;
constexpr int kKeywordValueUsage = 5;
constexpr int kMeasurementUsage = 15;
constexpr int kMeasurementValueUsage = 16;

// A note template with its entries as the flat list of their numbers and parents' numbers.
class TNoteTemplateExport : public TRegisterExport {
public:
    explicit TNoteTemplateExport(int templateId) : m_templateId(templateId) {}

    void Write(TFormRegExport& form, TXMLData data) const override
    {
        namespace facade = AdminCBTemplateFacade;
        const QString caption = QStringLiteral("Note template:");
        form.ShowProgress(caption);
        const TRemoteFacade remote = CoAdminCBTemplate::CreateRemote(form.ServerName());
        TXMLRegNoteTemplate element = data.RegNoteTemplate().Add();
        const FacadeDataSet templateRow = remote.Call(form.SessionTicket(), facade::GetCBTemplate, m_templateId);
        templateRow->First();
        element.SetTemplateName(FieldText(*templateRow, "TemplateName"));
        const FacadeDataSet entries = remote.Call(form.SessionTicket(), facade::GetCBTemplateTerms, m_templateId);
        const TTermWriter writer(form);
        int number = 0;
        // Cancelled is asked before each entry, so a cancel keeps the entries written so far and
        // skips the rest.
        for (entries->First(); !entries->Eof() && !form.Cancelled(); entries->Next()) {
            // The counter is raised before it is shown: the first of 12 entries reads "Note
            // template: 1 (12)".
            form.ShowProgress(caption + QStringLiteral(" %1 (%2)").arg(++number).arg(entries->RecordCount()));
            TXMLTemplateTerm entry = element.TemplateTerm().Add();
            // The file gets the keyword itself and not the TermID; the import finds or makes its
            // own id from it through ImportKeyword.
            writer.WriteKeyword(entry.Keyword(), entries->FieldByName(QStringLiteral("TermID")).AsInteger());
            if (HasValue(*entries, "Text"))
                entry.SetText(FieldText(*entries, "Text"));
            if (HasValue(*entries, "TermValue"))
                entry.SetTermValue(FieldText(*entries, "TermValue"));
            // These numbers link the entries within the file: an entry with ParentTTermID 7 hangs
            // under the one whose TTermID is 7. They are written unchanged, since renumbering one
            // side would break the tree.
            entry.SetTTermID(entries->FieldByName(QStringLiteral("TTermID")).AsInteger());
            // An entry without a parent gets no element at all, and the import tests for the
            // element, not for a value.
            if (HasValue(*entries, "ParentTTermID"))
                entry.SetParentTTermID(entries->FieldByName(QStringLiteral("ParentTTermID")).AsInteger());
            entry.SetSortorder(entries->FieldByName(QStringLiteral("SortOrder")).AsInteger());
        }
    }

private:
    int m_templateId;
};

// A measurement template with its measurements in their order; a measurement that is no longer
// one of the server's measurement terms keeps only its place.
class TMeasurementTemplateExport : public TRegisterExport {
public:
    explicit TMeasurementTemplateExport(int templateId) : m_templateId(templateId) {}

    void Write(TFormRegExport& form, TXMLData data) const override
    {
        namespace facade = AdminMeasurementTemplateFacade;
        form.ShowProgress(QStringLiteral("Mesurement template:"));
        const TRemoteFacade remote = CoAdminMeasurementTemplate::CreateRemote(form.ServerName());
        const FacadeDataSet templateRow = remote.Call(form.SessionTicket(), facade::GetMeasurementTemplate, m_templateId);
        const FacadeDataSet terms = remote.Call(form.SessionTicket(), facade::GetTemplateTerms, m_templateId);
        // Fetched once before the loop, so the test for each row below searches this recordset and
        // makes no further call.
        const FacadeDataSet measurements = remote.Call(form.SessionTicket(), facade::GetMeasurementTerms);
        TXMLRegMeasurementTemplate element = data.RegMeasurementTemplate().Add();
        templateRow->First();
        element.SetTemplateName(FieldText(*templateRow, "Name"));
        element.SetDescription(FieldText(*templateRow, "Description"));
        const TTermWriter writer(form);
        for (terms->First(); !terms->Eof(); terms->Next()) {
            TXMLMeasurementTemplateTerm entry = element.MeasurementTemplateTerm().Add();
            const int termId = terms->FieldByName(QStringLiteral("TermID")).AsInteger();
            // TermID is both the key and the result here, which makes the search a membership
            // test: for term 42 it gives 42 when the term is listed and -1 when it is not.
            if (FindIdByKey(*measurements, QStringLiteral("TermID"), QString::number(termId), QStringLiteral("TermID")) != -1)
                writer.WriteKeyword(entry.Keyword(), termId);
            entry.SetSortorder(terms->FieldByName(QStringLiteral("Sortorder")).AsInteger());
        }
    }

private:
    int m_templateId;
};

} // namespace

void TFormRegExport::ExportNoteTemplate(int templateId)
{
    // The export object is a temporary that lives only until this statement ends.
    Export(TNoteTemplateExport(templateId));
}

void TFormRegExport::ExportMeasurementTemplate(int measurementTemplateId)
{
    Export(TMeasurementTemplateExport(measurementTemplateId));
}

// The template row and the entries are filled locally and sent in the last call, so an entry that
// throws on the way keeps the whole template from being stored.
void ImportRegNoteTemplate(TFormRegImport& form, const TRegisterItem& item)
{
    namespace facade = AdminCBTemplateFacade;
    TXMLRegNoteTemplate element = item.As<TXMLRegNoteTemplate>();
    TTermImporter& terms = form.TermImporter();
    terms.LoadTermCache();
    const TRemoteFacade remote = CoAdminCBTemplate::CreateRemote(form.Server());
    const FacadeDataSet templateRow = remote.Call(form.Session(), facade::NewCBTemplate);
    templateRow->Append();
    templateRow->FieldByName(QStringLiteral("TemplateName")).SetAsString(element.TemplateName());
    // The casebook type comes from the dialog; the export writes none into the file.
    templateRow->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(form.JournalTypeID());
    templateRow->Post();
    const FacadeDataSet entries = remote.Call(form.Session(), facade::NewCBTemplateTerms);
    TXMLTemplateTermList list = element.TemplateTerm();
    for (int i = 0; i < list.Count(); ++i) {
        TXMLTemplateTerm entry = list.Items(i);
        form.ShowProgress(QStringLiteral("Note template: ") + entry.Keyword().Term().TermName());
        // The entry numbers are the file's own numbering of the tree, stored as they stand.
        const int tTermId = ChildIntegerOrZero(entry, QStringLiteral("TTermID"));
        const int termId = terms.ImportKeyword(entry.Keyword(), kKeywordUsage, kKeywordValueUsage);
        entries->Append();
        entries->FieldByName(QStringLiteral("TTermID")).SetAsInteger(tTermId);
        entries->FieldByName(QStringLiteral("TermID")).SetAsInteger(termId);
        // Testing for the child keeps a top entry's parent unset; reading a missing number as 0
        // would give it a parent 0.
        if (entry.HasChild(QStringLiteral("ParentTTermID")))
            entries->FieldByName(QStringLiteral("ParentTTermID")).SetAsInteger(entry.ParentTTermID());
        SetTextIfNotEmpty(*entries, "Text", NormalizeText(entry.Text()));
        entries->FieldByName(QStringLiteral("SortOrder")).SetAsInteger(ChildIntegerOrZero(entry, QStringLiteral("Sortorder")));
        SetTextIfNotEmpty(*entries, "TermValue", entry.TermValue());
        entries->Post();
    }
    // The entries carry no template id of their own; travelling in the same call as the template
    // row is what ties them to it.
    remote.Call(form.Session(), facade::UpdateCBTemplate, FacadeRows(*templateRow), FacadeRows(*entries));
}

void ImportRegMeasurementTemplate(TFormRegImport& form, const TRegisterItem& item)
{
    namespace facade = AdminMeasurementTemplateFacade;
    TXMLRegMeasurementTemplate element = item.As<TXMLRegMeasurementTemplate>();
    TTermImporter& terms = form.TermImporter();
    terms.LoadTermCache();
    const TRemoteFacade remote = CoAdminMeasurementTemplate::CreateRemote(form.Server());
    const FacadeDataSet templateRow = remote.Call(form.Session(), facade::NewMeasurementTemplate);
    templateRow->Append();
    templateRow->FieldByName(QStringLiteral("Name")).SetAsString(element.TemplateName());
    templateRow->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(form.JournalTypeID());
    SetTextIfNotEmpty(*templateRow, "Description", NormalizeText(element.Description()));
    templateRow->Post();
    // The template must be stored before its measurements, because each row below needs the id
    // returned here. A failure after this point comes too late to hold the template back.
    const int templateId = remote.Call(form.Session(), facade::UpdateMeasurementTemplates, FacadeDelta(*templateRow));
    const FacadeDataSet rows = remote.Call(form.Session(), facade::GetTemplateTerms, templateId);
    TXMLMeasurementTemplateTermList list = element.MeasurementTemplateTerm();
    for (int i = 0; i < list.Count(); ++i) {
        TXMLMeasurementTemplateTerm entry = list.Items(i);
        const int termId = terms.ImportKeyword(entry.Keyword(), kMeasurementUsage, kMeasurementValueUsage);
        // Sent at once for each entry, whereas the template's rows wait for the single call after
        // the loop.
        remote.Call(form.Session(), facade::AddMeasurementTerm, termId);
        rows->Append();
        rows->FieldByName(QStringLiteral("MeasurementTemplateID")).SetAsInteger(templateId);
        rows->FieldByName(QStringLiteral("TermID")).SetAsInteger(termId);
        rows->FieldByName(QStringLiteral("Sortorder")).SetAsInteger(ChildIntegerOrZero(entry, QStringLiteral("Sortorder")));
        rows->Post();
    }
    remote.Call(form.Session(), facade::UpdateTemplateTerms, FacadeDelta(*rows));
}

} // namespace qor
