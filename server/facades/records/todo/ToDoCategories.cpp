/*
 * Reads and stores the to-do categories of the signed-in user. The owner is taken from the session
 * and not from the incoming data: reads filter on it, inserts write it, and changes to a stored
 * category first pass RequireOwn. Save walks the delta rows of one data set and applies them one
 * by one.
 */
#include "CallContext.h"
#include "FacadeError.h"
#include "QueryToDataSet.h"
#include "SqlQuery.h"
#include "ToDoRows.h"

namespace qor {

namespace {

using namespace ToDoFacade;
using namespace ToDoFacade::Fields;

const QString kCategoryColumns = QStringLiteral(
    "SELECT category_id AS CategoryID, category_name AS CategoryName, owner AS Owner FROM todo_categories ");

// Refuses a name that is too long before it is bound. QString counts UTF-16 units, so a character
// outside the basic plane uses up two of the 50.
QString NameOf(const DeltaValues& change)
{
    const QString name = change.Value(kCategoryName).toString();
    if (name.size() > kCategoryNameSize)
        throw FacadeProtocolError(QStringLiteral("A category name has at most 50 characters"));
    return name;
}

} // namespace

void ToDoCategories::RequireOwn(CallContext& context, const QVariant& categoryId)
{
    const QVariant owner = SqlQuery(context.Db(), QStringLiteral("SELECT owner FROM todo_categories WHERE category_id = :id"))
                               .Bind(QStringLiteral("id"), categoryId)
                               .ExecScalar();
    if (owner.isNull() || owner.toInt() != context.CurrentSession().userId)
        throw FacadeError(kCategoryNotOwnCode);
}

FacadeDataSet ToDoCategories::List(CallContext& context)
{
    SqlQuery query(context.Db(), kCategoryColumns + QStringLiteral("WHERE owner = :owner ORDER BY category_name, category_id"));
    query.Bind(QStringLiteral("owner"), context.CurrentSession().userId);
    return ExecToDataSet(query, CategoryFields());
}

FacadeDataSet ToDoCategories::Empty()
{
    auto categories = std::make_unique<DataSet>();
    for (const FieldDef& def : CategoryFields())
        categories->AddFieldDef(def);
    return categories;
}

// A category that is missing or belongs to someone else gives no row here, not an error.
FacadeDataSet ToDoCategories::Get(CallContext& context, int categoryId)
{
    SqlQuery query(context.Db(), kCategoryColumns + QStringLiteral("WHERE category_id = :id AND owner = :owner"));
    query.Bind(QStringLiteral("id"), categoryId).Bind(QStringLiteral("owner"), context.CurrentSession().userId);
    return ExecToDataSet(query, CategoryFields());
}

// Returns how many rows were applied: one new, one renamed and two unchanged rows give 2.
int ToDoCategories::Save(CallContext& context, const DataSet& categories)
{
    const int owner = context.CurrentSession().userId;
    int stored = 0;
    for (const DeltaRow& row : categories.DeltaRows()) {
        const DeltaValues change(categories, row);
        if (row.status == RowStatus::Unchanged)
            continue;
        ++stored;
        if (row.status == RowStatus::New) {
            SqlQuery(context.Db(), QStringLiteral("INSERT INTO todo_categories (owner, category_name) VALUES (:owner, :name)"))
                .Bind(QStringLiteral("owner"), owner)
                .Bind(QStringLiteral("name"), NameOf(change))
                .Exec();
            continue;
        }
        // The check and the statements below use the same original id. It must be checked first,
        // as their WHERE clauses name only the category and not its owner.
        const QVariant id = change.Original(kCategoryID);
        RequireOwn(context, id);
        if (row.status == RowStatus::Modified) {
            SqlQuery(context.Db(), QStringLiteral("UPDATE todo_categories SET category_name = :name WHERE category_id = :id"))
                .Bind(QStringLiteral("name"), NameOf(change))
                .Bind(QStringLiteral("id"), id)
                .Exec();
            continue;
        }
        // Rows that are neither unchanged, new nor modified get here and are deleted. The items
        // are detached first, so they survive without a category instead of pointing at a deleted
        // one.
        SqlQuery(context.Db(), QStringLiteral("UPDATE todo_items SET category_id = NULL WHERE category_id = :id"))
            .Bind(QStringLiteral("id"), id)
            .Exec();
        SqlQuery(context.Db(), QStringLiteral("DELETE FROM todo_categories WHERE category_id = :id"))
            .Bind(QStringLiteral("id"), id)
            .Exec();
    }
    return stored;
}

} // namespace qor
