/*
 * Fills the template tables with one common list, its groups and a few drug templates. Each row
 * goes through DemoWriter::Ensure, which gets a query that looks for the row and an insert that
 * makes it. The list comes first, then the groups, then the templates, because each step needs the
 * ids of the one before. The number of added rows is read from the writer at the end.
 */
#include "PrescTemplatesDemoData.h"

#include "DemoWriter.h"

namespace qor {

namespace {

// One template as plain text; group is the name of the group it goes under, not an id.
struct DemoTemplate {
    const char* group;
    const char* name;
    const char* nplId;
    const char* drugName;
    const char* strength;
    const char* form;
    const char* dosage;
    const char* atcCode;
    bool whenNecessary;
    const char* packId;
    const char* package;
};

constexpr auto kDemoList = "Common drug templates";

// Groups to create even if no template uses them. A template naming a group outside this array
// would still get one, through EnsureGroup.
const char* const kDemoGroups[] = {"Pain and fever", "Infections"};

const DemoTemplate kDemoTemplates[] = {
    {"Pain and fever", "Paracetamol when needed", "19700101000011", "Paracetamol", "500 mg", "Tablet",
     "1-2 tablets at most 4 times a day when needed", "N02BE01", true, "19700101100011", "100 tablets, blister"},
    {"Pain and fever", "Ibuprofen three days", "19700101000012", "Ibuprofen", "400 mg", "Tablet",
     "1 tablet 3 times a day with food", "M01AE01", false, "19700101100012", "30 tablets, blister"},
    {"Infections", "Phenoxymethylpenicillin ten days", "19700101000013", "Phenoxymethylpenicillin", "1 g", "Tablet",
     "1 tablet 3 times a day for 10 days", "J01CE02", false, "19700101100013", "30 tablets, bottle"},
};

// Builds the XML for the article column. The values go in unescaped, so a demo package text must
// hold no XML markup characters.
QString ArticleText(const DemoTemplate& demo)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PrescSvArticleData><Article><NplPackID>%1"
                          "</NplPackID><Quantity>1</Quantity><Package>%2</Package></Article></PrescSvArticleData>\n")
        .arg(QString::fromLatin1(demo.packId), QString::fromUtf8(demo.package));
}

// Answers the group's item id. The query asks for a folder, so a template of the same name is not
// taken for the group. The insert names no parent, so groups stand at the top of the list.
QVariant EnsureGroup(DemoWriter& rows, const QVariant& listId, const QString& name)
{
    return rows.Ensure(QStringLiteral("SELECT item_id FROM presc_template_items WHERE list_id = :list AND name = :name "
                                      "AND folder = :yes"),
                       QStringLiteral("INSERT INTO presc_template_items (list_id, name, folder) VALUES (:list, :name, :yes)"),
                       {{QStringLiteral("list"), listId}, {QStringLiteral("name"), name}, {QStringLiteral("yes"), true}});
}

} // namespace

// The list is looked up by name among those with user_id 0, so a user's private list of the same
// name is left alone.
int AddPrescTemplatesDemoData(Database& database)
{
    DemoWriter rows(database);
    const QVariant listId =
        rows.Ensure(QStringLiteral("SELECT list_id FROM presc_template_lists WHERE name = :name AND user_id = 0"),
                    QStringLiteral("INSERT INTO presc_template_lists (name, user_id) VALUES (:name, 0)"),
                    {{QStringLiteral("name"), QString::fromLatin1(kDemoList)}});
    for (const char* group : kDemoGroups)
        EnsureGroup(rows, listId, QString::fromUtf8(group));
    for (const DemoTemplate& demo : kDemoTemplates) {
        // The group exists by now; this call is made for its id, which becomes the template's
        // parent.
        const QVariant groupId = EnsureGroup(rows, listId, QString::fromUtf8(demo.group));
        // The lookup uses list and name only, neither group nor folder. Each template name must
        // therefore be unique in the whole list and differ from the group names.
        rows.Ensure(QStringLiteral("SELECT item_id FROM presc_template_items WHERE list_id = :list AND name = :name"),
                    QStringLiteral("INSERT INTO presc_template_items (list_id, parent_item_id, name, folder, npl_id, "
                                   "drug_name, strength, form, dosage, atc_code, when_necessary, iteration, article) "
                                   "VALUES (:list, :parent, :name, :no, :npl, :drug, :strength, :form, :dosage, :atc, "
                                   ":necessary, 1, :article)"),
                    {{QStringLiteral("list"), listId},
                     {QStringLiteral("parent"), groupId},
                     {QStringLiteral("name"), QString::fromUtf8(demo.name)},
                     {QStringLiteral("no"), false},
                     {QStringLiteral("npl"), QString::fromLatin1(demo.nplId)},
                     {QStringLiteral("drug"), QString::fromUtf8(demo.drugName)},
                     {QStringLiteral("strength"), QString::fromUtf8(demo.strength)},
                     {QStringLiteral("form"), QString::fromUtf8(demo.form)},
                     {QStringLiteral("dosage"), QString::fromUtf8(demo.dosage)},
                     {QStringLiteral("atc"), QString::fromLatin1(demo.atcCode)},
                     {QStringLiteral("necessary"), demo.whenNecessary},
                     {QStringLiteral("article"), ArticleText(demo)}});
    }
    return rows.Added();
}

} // namespace qor
