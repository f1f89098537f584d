#include "JournalTemplateImports.h"

#include "AdminCBTemplateFacade.h"
#include "AdminFacades.h"
#include "AdminMeasurementTemplateFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ImportHelpers.h"
#include "TermImport.h"

namespace qor {

namespace {

constexpr int kKeywordUsage = 4;
constexpr int kKeywordValueUsage = 5;
constexpr int kMeasurementUsage = 15;
constexpr int kMeasurementValueUsage = 16;

} // namespace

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
        if (entry.HasChild(QStringLiteral("ParentTTermID")))
            entries->FieldByName(QStringLiteral("ParentTTermID")).SetAsInteger(entry.ParentTTermID());
        SetTextIfNotEmpty(*entries, "Text", NormalizeText(entry.Text()));
        entries->FieldByName(QStringLiteral("SortOrder")).SetAsInteger(ChildIntegerOrZero(entry, QStringLiteral("Sortorder")));
        SetTextIfNotEmpty(*entries, "TermValue", entry.TermValue());
        entries->Post();
    }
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
    const int templateId = remote.Call(form.Session(), facade::UpdateMeasurementTemplates, FacadeDelta(*templateRow));
    const FacadeDataSet rows = remote.Call(form.Session(), facade::GetTemplateTerms, templateId);
    TXMLMeasurementTemplateTermList list = element.MeasurementTemplateTerm();
    for (int i = 0; i < list.Count(); ++i) {
        TXMLMeasurementTemplateTerm entry = list.Items(i);
        const int termId = terms.ImportKeyword(entry.Keyword(), kMeasurementUsage, kMeasurementValueUsage);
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
