/*
 * Copies a drug line template to and from an item row of the store. Two tables pair field names
 * with members of the template, and both directions loop over them, so a text or mark added to a
 * table is read and written alike. The numbers, the ids and the packages need their own handling
 * and follow the loops.
 */
#include "PrescriptionSvTemplate.h"

#include "DataSet.h"

namespace qor {

namespace {

// The text fields a template and an item row share, in the order they are written.
struct TextField {
    const char* field;
    // A pointer to member, so one loop can reach a different member of the template for each table
    // entry.
    QString TZVPrescTemplate::*property;
};

// The names must match fields of the item row exactly, since they are looked up by name at run
// time and not checked by the compiler.
const TextField kTextFields[] = {
    {"NplID", &TZVPrescTemplate::NplID},
    {"DrugID", &TZVPrescTemplate::DrugID},
    {"Name", &TZVPrescTemplate::Name},
    {"DrugName", &TZVPrescTemplate::DrugName},
    {"Strength", &TZVPrescTemplate::Strength},
    {"Form", &TZVPrescTemplate::Form},
    {"Dosage", &TZVPrescTemplate::Dosage},
    {"ShortDosage", &TZVPrescTemplate::ShortDosage},
    {"AtcCode", &TZVPrescTemplate::AtcCode},
    {"IterationIntervalPeriod", &TZVPrescTemplate::IterationIntervalPeriod},
    {"StrengthText", &TZVPrescTemplate::StrengthText},
    {"QuantityText", &TZVPrescTemplate::QuantityText},
    {"Description", &TZVPrescTemplate::Description},
};

struct FlagField {
    const char* field;
    bool TZVPrescTemplate::*property;
};

const FlagField kFlagFields[] = {
    {"WhenNecessary", &TZVPrescTemplate::WhenNecessary},
    {"StartPackage", &TZVPrescTemplate::StartPackage},
    {"Substitute", &TZVPrescTemplate::Substitute},
};

const Field& FieldOf(const DataSet& items, const char* name)
{
    return items.FieldByName(QString::fromLatin1(name));
}

Field& FieldOf(DataSet& items, const char* name)
{
    return items.FieldByName(QString::fromLatin1(name));
}

} // namespace

IZVPrescTemplate TemplateFromItemRow(const DataSet& items)
{
    IZVPrescTemplate result = CoPrescTemplate::Create();
    // The shared pointer is dereferenced first because it has no operator for pointers to members.
    for (const TextField& text : kTextFields)
        (*result).*text.property = FieldOf(items, text.field).AsString();
    for (const FlagField& flag : kFlagFields)
        (*result).*flag.property = FieldOf(items, flag.field).AsBoolean();
    result->ItemID = FieldOf(items, "ItemID").AsInteger();
    // The raw value is kept; Iteration() later gives 1 for a row that holds 0.
    result->SetIteration(FieldOf(items, "Iteration").AsInteger());
    result->IterationInterval = FieldOf(items, "IterationInterval").AsInteger();
    result->ParentItemID = FieldOf(items, "ParentItemID").AsInteger();
    result->Common = FieldOf(items, "UserID").AsInteger() == 0;
    const QString article = FieldOf(items, "Article").AsString();
    if (!article.isEmpty())
        result->SetArticles(LoadPrescSvArticleData(article));
    return result;
}

void WriteTemplateToItemRow(const TZVPrescTemplate& prescTemplate, DataSet& items)
{
    for (const TextField& text : kTextFields)
        FieldOf(items, text.field).SetValue(prescTemplate.*text.property);
    for (const FlagField& flag : kFlagFields)
        FieldOf(items, flag.field).SetValue(prescTemplate.*flag.property);
    // Written through the accessor, so a template whose count was never set is stored with 1, not
    // 0.
    FieldOf(items, "Iteration").SetValue(prescTemplate.Iteration());
    FieldOf(items, "IterationInterval").SetValue(prescTemplate.IterationInterval);
    // For a new template without packages the field stays null, and TemplateFromItemRow then keeps
    // the empty document made by the constructor.
    if (prescTemplate.Articles().Root().Count() > 0)
        FieldOf(items, "Article").SetValue(prescTemplate.Articles().ToString());
}

} // namespace qor
