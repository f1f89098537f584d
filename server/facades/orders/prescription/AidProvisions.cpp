/*
 * Reads and stores aid provisions, each a form with a list of articles kept per version of its
 * data row. Get loads the form through the engine, then fetches the articles of the version it
 * found, and StoreArticles writes the articles of one version. The table and engine objects are
 * built on first use and shared by later calls.
 */
#include "AidProvisions.h"

#include "CallContext.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "NoteChildRows.h"

namespace qor {

namespace {

using namespace AidProvFacade;

const NoteChildTable& ArticleTable()
{
    // Drops the two leading fields, the data row id and version, which Get() puts back in front of
    // each article.
    static const QList<FieldDef> fields = AidArticleFields().mid(2);
    static const NoteChildTable table(
        QStringLiteral("aid_articles"), fields,
        {QStringLiteral("sortorder"), QStringLiteral("articleno"), QStringLiteral("name"), QStringLiteral("characteristic"),
         QStringLiteral("size"), QStringLiteral("dd"), QStringLiteral("benefit"), QStringLiteral("quantity"),
         QStringLiteral("dispenses"), QStringLiteral("dispense_interval"), QStringLiteral("intervalperiod"),
         QStringLiteral("substitute"), QStringLiteral("dispensebefore"), QStringLiteral("validperiod")},
        1, QStringLiteral("sortorder"));
    return table;
}

} // namespace

const DataRowTable& AidProvisionTable()
{
    static const DataRowTable table(AidProvisionModule());
    return table;
}

const DataRowEngine& AidProvisionEngine()
{
    static const DataRowEngine engine(AidProvisionModule());
    return engine;
}

namespace AidProvisions {

AidProvisionRecordsets Get(CallContext& context, int dataRowId)
{
    FacadeDataSet form = AidProvisionEngine().GetDataRow(context, dataRowId);
    QList<LayoutValues> articles;
    // For an empty form the article list stays empty too.
    if (!form->IsEmpty()) {
        form->First();
        // The version comes from the form just loaded, so the articles belong to that same
        // version.
        const int version = form->FieldByName(PrescSVFacade::Fields::kVersion).AsInteger();
        for (const LayoutValues& article : Articles(context.Db(), dataRowId, version))
            articles << (LayoutValues{dataRowId, version} + article);
    }
    return {std::move(form), LayoutRowsToDataSet(AidArticleFields(), articles)};
}

QList<LayoutValues> Articles(Database& database, int dataRowId, int version)
{
    return ArticleTable().Read(database, dataRowId, version);
}

void StoreArticles(Database& database, int dataRowId, int version, const QList<LayoutValues>& articles)
{
    // Inserts without removing earlier rows.
    ArticleTable().Insert(database, dataRowId, version, articles);
}

} // namespace AidProvisions

} // namespace qor
