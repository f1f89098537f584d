#include "AdminFacades.h"
#include "CatalogueImports.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ImportHelpers.h"
#include "OccasionTemplateFacade.h"

#include <tuple>

namespace qor {

namespace {

namespace facade = OccasionTemplateFacade;

// The case template of that name in the casebook type; -1 when there is none.
int FindOccasionTemplate(TFormRegImport& form, const QString& name)
{
    const FacadeDataSet templates =
        CoOccasionTemplate::CreateRemote(form.Server()).Call(form.Session(), facade::GetTemplates, form.JournalTypeID());
    return FindIdByKey(*templates, QStringLiteral("Name"), name, QStringLiteral("OccasionTemplateID"));
}

void AppendNamed(DataSet& rows, const QString& name, const QString& description)
{
    rows.Append();
    rows.FieldByName(QStringLiteral("Name")).SetAsString(name);
    SetTextIfNotEmpty(rows, "Description", NormalizeText(description));
}

} // namespace

QString OccasionTemplateCaption(TFormRegImport& form, const TRegisterItem& item)
{
    const QString name = item.As<TXMLRegOccasionTemplate>().OccasionTemplate().Name();
    return OverwriteCaption(QStringLiteral("Case template:"), name, FindOccasionTemplate(form, name) != -1);
}

void ImportRegOccasionTemplate(TFormRegImport& form, const TRegisterItem& item)
{
    TXMLOccasionTemplate element = item.As<TXMLRegOccasionTemplate>().OccasionTemplate();
    if (const int stored = FindOccasionTemplate(form, element.Name()); stored != -1)
        CoOccasionTemplate::CreateRemote(form.Server()).Call(form.Session(), facade::DeleteTemplate, stored);
    const TRemoteFacade remote = CoOccasionTemplate::CreateRemote(form.Server());
    auto [templateRow, occasions, activities] = remote.Call(form.Session(), facade::NewTemplate);
    AppendNamed(*templateRow, element.Name(), element.Description());
    templateRow->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(form.JournalTypeID());
    templateRow->Post();
    TXMLOccasionTypeList occasionList = element.OccasionType();
    for (int i = 0; i < occasionList.Count(); ++i) {
        TXMLOccasionType occasion = occasionList.Items(i);
        AppendNamed(*occasions, occasion.Name(), occasion.Description());
        occasions->FieldByName(QStringLiteral("SortOrder")).SetAsInteger(i);
        occasions->Post();
        TXMLOccasionActivityTypeList activityList = occasion.OccasionActivityType();
        for (int j = 0; j < activityList.Count(); ++j) {
            TXMLOccasionActivityType activity = activityList.Items(j);
            AppendNamed(*activities, activity.Name(), activity.Description());
            SetTextIfNotEmpty(*activities, "Module", activity.Module());
            activities->FieldByName(QStringLiteral("SortOrder")).SetAsInteger(j);
            activities->FieldByName(QStringLiteral("SortOrderOcc")).SetAsInteger(i);
            activities->Post();
        }
    }
    CoOccasionTemplate::CreateRemote(form.Server())
        .Call(form.Session(), facade::SaveTemplate, FacadeRows(*templateRow), FacadeRows(*occasions), FacadeRows(*activities));
}

} // namespace qor
