/*
 * Case templates travel here between a server's register and the exchange XML. A template is a
 * tree of occasions and their activities, but the server delivers and takes it as flat row sets in
 * which an activity points to its occasion by sort order instead of by an id. Export rebuilds the
 * tree from those rows; import numbers the tree afresh into new rows and saves them in one call.
 * The import's caption and the import itself use the same lookup by name, so the overwrite notice
 * and the replacement follow one rule.
 */
#include "AdminFacades.h"
#include "AdminOccasionTemplateFacade.h"
#include "CatalogueImports.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ImportHelpers.h"
#include "RegExport.h"

#include <tuple>

namespace qor {

namespace {

namespace facade = AdminOccasionTemplateFacade;

// The case template of that name in the casebook type; -1 when there is none.
int FindOccasionTemplate(TFormRegImport& form, const QString& name)
{
    // The list is requested for the form's journal type, so the name is compared only with what
    // the server returns for that type.
    const FacadeDataSet templates = CoAdminOccasionTemplate::CreateRemote(form.Server())
                                        .Call(form.Session(), facade::GetOccasionTemplates, form.JournalTypeID());
    return FindIdByKey(*templates, QStringLiteral("Name"), name, QStringLiteral("OccasionTemplateID"));
}

// The new row is left unposted, because each caller still has to set its journal type or sort
// order before it calls Post.
void AppendNamed(DataSet& rows, const QString& name, const QString& description)
{
    rows.Append();
    rows.FieldByName(QStringLiteral("Name")).SetAsString(name);
    SetTextIfNotEmpty(rows, "Description", NormalizeText(description));
}

// "Name" and, when the row has one, "Description".
template <typename Element>
void WriteNamed(Element element, const DataSet& row)
{
    element.SetName(FieldText(row, "Name"));
    if (HasValue(row, "Description"))
        element.SetDescription(FieldText(row, "Description"));
}

// A case template with its occasions, each with the activities of its sort order.
class TOccasionTemplateExport : public TRegisterExport {
public:
    explicit TOccasionTemplateExport(int occasionTemplateId) : m_occasionTemplateId(occasionTemplateId) {}

    void Write(TFormRegExport& form, TXMLData data) const override
    {
        form.ShowProgress(QStringLiteral("Case template"));
        const TRemoteFacade remote = CoAdminOccasionTemplate::CreateRemote(form.ServerName());
        const FacadeDataSet templateRow = remote.Call(form.SessionTicket(), facade::GetOccasionTemplate, m_occasionTemplateId);
        TXMLOccasionTemplate element = data.RegOccasionTemplate().Add().OccasionTemplate();
        templateRow->First();
        WriteNamed(element, *templateRow);
        // One call returns both levels: the occasions, and the activities of all of them mixed in
        // a single row set.
        const auto [occasions, activities] = remote.Call(form.SessionTicket(), facade::GetOccasionTemplateTypes,
                                                         m_occasionTemplateId);
        for (occasions->First(); !occasions->Eof(); occasions->Next()) {
            TXMLOccasionType occasion = element.OccasionType().Add();
            WriteNamed(occasion, *occasions);
            // The sort order is the only link between the two row sets. With occasions 0 and 1 and
            // activities whose SortOrderOcc is 0, 0 and 1, the first occasion gets two activities
            // and the second gets one.
            const int sortOrder = occasions->FieldByName(QStringLiteral("SortOrder")).AsInteger();
            // The activities are scanned from the start for each occasion; without First the
            // second occasion would find the row set already at its end.
            for (activities->First(); !activities->Eof(); activities->Next()) {
                if (activities->FieldByName(QStringLiteral("SortOrderOcc")).AsInteger() != sortOrder)
                    continue;
                // No sort order is written to the file. The position of an element among its
                // siblings carries the order, and the import counts it out again.
                TXMLOccasionActivityType activity = occasion.OccasionActivityType().Add();
                WriteNamed(activity, *activities);
                if (HasValue(*activities, "Module"))
                    activity.SetModule(FieldText(*activities, "Module"));
            }
        }
    }

private:
    int m_occasionTemplateId;
};

} // namespace

void TFormRegExport::ExportCaseTemplate(int occasionTemplateId)
{
    Export(TOccasionTemplateExport(occasionTemplateId));
}

// The file's name is looked up on the server each time a caption is made, and any id other than -1
// marks the item as an overwrite.
QString OccasionTemplateCaption(TFormRegImport& form, const TRegisterItem& item)
{
    const QString name = item.As<TXMLRegOccasionTemplate>().OccasionTemplate().Name();
    return OverwriteCaption(QStringLiteral("Case template:"), name, FindOccasionTemplate(form, name) != -1);
}

// The stored template is not edited: the file's template is built as new rows, saved under an id
// of its own, and only then takes the place of the old one.
void ImportRegOccasionTemplate(TFormRegImport& form, const TRegisterItem& item)
{
    TXMLOccasionTemplate element = item.As<TXMLRegOccasionTemplate>().OccasionTemplate();
    // The old id has to be fetched before the save. Afterwards two templates would bear the name,
    // and the lookup could return the new one, which would then be deleted.
    const int stored = FindOccasionTemplate(form, element.Name());
    const TRemoteFacade remote = CoAdminOccasionTemplate::CreateRemote(form.Server());
    auto [templateRow, occasions, activities] = remote.Call(form.Session(), facade::NewOccasionTemplate);
    AppendNamed(*templateRow, element.Name(), element.Description());
    templateRow->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(form.JournalTypeID());
    templateRow->Post();
    TXMLOccasionTypeList occasionList = element.OccasionType();
    for (int i = 0; i < occasionList.Count(); ++i) {
        TXMLOccasionType occasion = occasionList.Items(i);
        AppendNamed(*occasions, occasion.Name(), occasion.Description());
        // The element's index becomes the occasion's sort order, and the same i goes into
        // SortOrderOcc below; the two must stay equal or the activities lose their occasion.
        occasions->FieldByName(QStringLiteral("SortOrder")).SetAsInteger(i);
        occasions->Post();
        TXMLOccasionActivityTypeList activityList = occasion.OccasionActivityType();
        for (int j = 0; j < activityList.Count(); ++j) {
            TXMLOccasionActivityType activity = activityList.Items(j);
            AppendNamed(*activities, activity.Name(), activity.Description());
            SetTextIfNotEmpty(*activities, "Module", activity.Module());
            // j starts again at 0 for each occasion, so an activity's place is given by both
            // numbers: the first activity of the second occasion has SortOrder 0 and SortOrderOcc
            // 1.
            activities->FieldByName(QStringLiteral("SortOrder")).SetAsInteger(j);
            activities->FieldByName(QStringLiteral("SortOrderOcc")).SetAsInteger(i);
            activities->Post();
        }
    }
    // The stored template of that name goes only once the server has kept the file's.
    remote.Call(form.Session(), facade::UpdateOccasionTemplate, FacadeRows(*templateRow), FacadeRows(*occasions),
                FacadeRows(*activities));
    // -1 means that no template had the name before the import, so there is nothing to replace.
    if (stored != -1)
        remote.Call(form.Session(), facade::DeleteOccasionTemplate, stored);
}

} // namespace qor
