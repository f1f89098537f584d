/*
 * Keeps the catalogue of an economy module: items, articles, combined articles, categories and
 * payment types. Column descriptions of each table drive the generic reading and saving, and the
 * registration at the end binds them to the dispatcher's operations. A save runs in a fixed order:
 * the administrator check, the checks of modules, numbers and use, the removal of dependent rows,
 * the edited rows themselves, and last the numbers and tags that need the new keys. Two migrations
 * bring the stored schema to what these descriptions expect, so a column changed here needs a
 * schema change to match.
 */
#include "EconomyAdmin.h"

#include "CallContext.h"
#include "Database.h"
#include "Error.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Dispatcher.h"
#include "EcAdminFacade.h"
#include "EcMainItemFacade.h"
#include "EconomyStore.h"
#include "EconomyUpdateTags.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"

namespace qor {

using namespace EcAdminFacade::Fields;
using namespace EcAdminFacade;

namespace EconomyAdmin {

FieldDef CurrencyField(const QString& name)
{
    return FieldDef{name, FieldType::Currency};
}

FieldDef FloatField(const QString& name)
{
    return FieldDef{name, FieldType::Float};
}

// An item keeps its module; its fee and reimbursement are ten-thousandths, its reimbursement
// details are null where none was given.
const EditableTable kEcItems = {QStringLiteral("ec_items"),
                                {
                                    {QStringLiteral("ec_item_id"), IntegerField(kEcItemID)},
                                    {QStringLiteral("ec_module_id"), IntegerField(kEcModuleID), {}, true},
                                    {QStringLiteral("ec_item_type_id"), IntegerField(kEcItemTypeID), {}, true},
                                    {QStringLiteral("name"), TextField(kName, 100), QString()},
                                    {QStringLiteral("fee"), CurrencyField(kFee), 0},
                                    {QStringLiteral("compensation"), CurrencyField(kCompensation), 0},
                                    {QStringLiteral("replace_fee"), BooleanField(kReplaceFee), false},
                                    {QStringLiteral("units"), IntegerField(kUnits), 0},
                                    {QStringLiteral("tax_percentage"), FloatField(kTaxPercentage)},
                                    {QStringLiteral("sub_ec_item_type_id"), IntegerField(kSubEcItemTypeID)},
                                    {QStringLiteral("primary_function"), IntegerField(kPrimaryFunction), 0},
                                    {QStringLiteral("prim_func_para"), TextField(kPrimFuncPara, 500), QString()},
                                    {QStringLiteral("secondary_function"), IntegerField(kSecondaryFunction), 0},
                                    {QStringLiteral("sec_func_para"), TextField(kSecFuncPara, 50), QString()},
                                    {QStringLiteral("sort_order"), IntegerField(kSortOrder), 0},
                                    {QStringLiteral("tag"), TextField(kTag, 50), QString()},
                                    {QStringLiteral("comp_level"), IntegerField(kCompLevel), 1},
                                    {QStringLiteral("net_compensation"), BooleanField(kNetCompensation), false},
                                    {QStringLiteral("external_code"), TextField(kExternalCode, kExtFilterValueSize)},
                                    {QStringLiteral("ext_filter_value"), TextField(kExtFilterValue, kExtFilterValueSize)},
                                    {QStringLiteral("default_account"), TextField(kDefaultAccount, kExtFilterValueSize)},
                                    {QStringLiteral("ackumulate"), BooleanField(kAckumulate), true},
                                    {QStringLiteral("active"), BooleanField(kActive), true},
                                },
                                QStringLiteral("ec_module_id")};

// The fields of an item that its main-item overview and import edit.
const EditableTable kMainItems = {QStringLiteral("ec_items"),
                                  {
                                      {QStringLiteral("ec_item_id"), IntegerField(kEcItemID)},
                                      {QStringLiteral("external_code"), TextField(kExternalCode, kExtFilterValueSize)},
                                      {QStringLiteral("name"), TextField(kName, 100), QString()},
                                      {QStringLiteral("fee"), CurrencyField(kFee), 0},
                                      {QStringLiteral("compensation"), CurrencyField(kCompensation), 0},
                                      {QStringLiteral("comp_level"), IntegerField(kCompLevel), 1},
                                      {QStringLiteral("ackumulate"), BooleanField(kAckumulate), true},
                                      {QStringLiteral("units"), IntegerField(kUnits), 0},
                                      {QStringLiteral("ext_filter_value"), TextField(kExtFilterValue, kExtFilterValueSize)},
                                      {QStringLiteral("active"), BooleanField(kActive), true},
                                  }};

// The key stands first in the column list and must stay there: RegisterRecord and NumberEmpty take
// the first column as the key. An article may be stored with an empty code, which the partial
// index made by AllowArticlesWithoutNumber permits.
const EditableTable kEcArticles = {QStringLiteral("ec_articles"),
                                   {
                                       {QStringLiteral("ec_article_id"), IntegerField(kEcArticleID)},
                                       {QStringLiteral("ec_module_id"), IntegerField(kEcModuleID), {}, true},
                                       {QStringLiteral("code"), TextField(kEcArticleCode, 20), QString()},
                                       {QStringLiteral("name"), TextField(kName, 100), QString()},
                                       {QStringLiteral("short_name"), TextField(kShortName, 10), QString()},
                                       {QStringLiteral("tax_percentage"), FloatField(kTaxPercentage), 0.0},
                                       {QStringLiteral("account"), TextField(kAccount, 20), QString()},
                                       {QStringLiteral("paying_part"), IntegerField(kPayingPart), 0},
                                       {QStringLiteral("active"), BooleanField(kActive), true},
                                       TagColumn(),
                                   },
                                   QStringLiteral("ec_module_id")};

// CatalogueStatements also makes the table from this description, so an edit here can change what
// migration 8 creates on a new database. The last list names the columns without the tag.
const EditableTable kEcStructureArticles = {QStringLiteral("ec_structure_articles"),
                                            {
                                                {QStringLiteral("ec_structure_article_id"), IntegerField(kEcStructureArticleID)},
                                                {QStringLiteral("ec_module_id"), IntegerField(kEcModuleID), {}, true},
                                                {QStringLiteral("name"), TextField(kName, 100), QString()},
                                                {QStringLiteral("active"), BooleanField(kActive), true},
                                                TagColumn(),
                                            },
                                            QStringLiteral("ec_module_id"),
                                            QStringLiteral("ec_modules (ec_module_id)"),
                                            {},
                                            {},
                                            {QStringLiteral("ec_structure_article_id"), QStringLiteral("ec_module_id"),
                                             QStringLiteral("name"), QStringLiteral("active")}};

// Its members are not columns here; they lie in two link tables that ReplaceMembers writes, one
// for articles and one for combined articles.
const EditableTable kEcCategories = {QStringLiteral("ec_categories"),
                                     {
                                         {QStringLiteral("ec_category_id"), IntegerField(kEcCategoryID)},
                                         {QStringLiteral("ec_module_id"), IntegerField(kEcModuleID), {}, true},
                                         {QStringLiteral("name"), TextField(kName, 100), QString()},
                                         {QStringLiteral("active"), BooleanField(kActive), true},
                                         TagColumn(),
                                     },
                                     QStringLiteral("ec_module_id")};

// The tag is an ordinary text column in this table, numbered by NumberEmpty with the prefix P
// rather than by NumberEmptyTags. The article is optional: SavePaymentTypes lets a null one pass.
const EditableTable kEcPaymentTypes = {QStringLiteral("ec_payment_types"),
                                       {
                                           {QStringLiteral("ec_payment_type_id"), IntegerField(kEcPaymentTypeID)},
                                           {QStringLiteral("ec_module_id"), IntegerField(kEcModuleID), {}, true},
                                           {QStringLiteral("name"), TextField(kName, 100), QString()},
                                           {QStringLiteral("type"), IntegerField(kPaymentKind), {}, true},
                                           {QStringLiteral("report_def_id"), IntegerField(kReportDefID)},
                                           {QStringLiteral("ec_article_id"), IntegerField(kEcArticleID)},
                                           {QStringLiteral("sort_order"), IntegerField(kSortOrder), 0},
                                           {QStringLiteral("tag"), TextField(kTag, 50), QString()},
                                           {QStringLiteral("active"), BooleanField(kActive), true},
                                       },
                                       QStringLiteral("ec_module_id")};

} // namespace EconomyAdmin

namespace {

using namespace EconomyAdmin;

// The columns migration 8 adds to ec_items; key, module, item type, name, fee and active are not
// among them. The list belongs to that migration, so a column added to kEcItems later needs a
// migration of its own: a database already past version 8 would not get it from here.
const QStringList kItemColumns = {QStringLiteral("compensation"),
                                  QStringLiteral("replace_fee"),
                                  QStringLiteral("units"),
                                  QStringLiteral("tax_percentage"),
                                  QStringLiteral("sub_ec_item_type_id"),
                                  QStringLiteral("primary_function"),
                                  QStringLiteral("prim_func_para"),
                                  QStringLiteral("secondary_function"),
                                  QStringLiteral("sec_func_para"),
                                  QStringLiteral("sort_order"),
                                  QStringLiteral("tag"),
                                  QStringLiteral("comp_level"),
                                  QStringLiteral("net_compensation"),
                                  QStringLiteral("external_code"),
                                  QStringLiteral("ext_filter_value"),
                                  QStringLiteral("default_account"),
                                  QStringLiteral("ackumulate")};

// Builds the statements of migration 8 in the order they must run: columns before the updates that
// fill them, and the combined articles' table before the two link tables that refer to it.
QStringList CatalogueStatements()
{
    QStringList statements;
    // Each column is described once, in kEcItems, and its ALTER statement is derived from there.
    for (const QString& column : kItemColumns)
        statements.append(kEcItems.AddColumnStatement(column));
    statements.append(kEcPaymentTypes.AddColumnStatement(QStringLiteral("tag")));
    // The rows stored before get the tags the saves give.
    statements.append(QStringLiteral("UPDATE ec_items SET tag = 'I' || CAST(ec_item_id AS VARCHAR(20))"));
    // Payment type 12 gets "P12", the same form NumberEmpty gives to one saved later without a
    // tag.
    statements.append(QStringLiteral("UPDATE ec_payment_types SET tag = 'P' || CAST(ec_payment_type_id AS VARCHAR(20))"));
    // Must precede the link tables below, whose foreign keys name this table.
    statements.append(kEcStructureArticles.CreateTableStatement());
    // The double key allows an article once in a combined article, which is why ReplaceMembers
    // skips repeated ids. paying_part sits on the link, so the same article can have another payer
    // in another combined article.
    statements.append(
        QStringLiteral("CREATE TABLE ec_structure_article_links (ec_structure_article_id INTEGER NOT NULL REFERENCES "
                       "ec_structure_articles (ec_structure_article_id), ec_article_id INTEGER NOT NULL REFERENCES ec_articles "
                       "(ec_article_id), paying_part INTEGER NOT NULL DEFAULT 0, sort_order INTEGER NOT NULL DEFAULT 0, "
                       "PRIMARY KEY (ec_structure_article_id, ec_article_id))"));
    // Links a category to combined articles. Here too the double key admits a pair once; there is
    // no paying_part, so ReplaceMembers leaves that column out for this table.
    statements.append(
        QStringLiteral("CREATE TABLE ec_category_structure_articles (ec_category_id INTEGER NOT NULL REFERENCES ec_categories "
                       "(ec_category_id), ec_structure_article_id INTEGER NOT NULL REFERENCES ec_structure_articles "
                       "(ec_structure_article_id), sort_order INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (ec_category_id, "
                       "ec_structure_article_id))"));
    return statements;
}

// Binds by name, so the unordered walk through the hash does no harm. Each key must be a
// placeholder's name without the colon.
void Bound(SqlQuery& query, const QVariantHash& values)
{
    for (auto it = values.begin(); it != values.end(); ++it)
        query.Bind(it.key(), it.value());
}

// The first value of the first row. An invalid variant means no row was found, and Exists,
// RequireOfModule and ModuleOf rely on that.
QVariant Scalar(CallContext& context, const QString& statement, const QVariantHash& values)
{
    SqlQuery query(context.Db(), statement);
    Bound(query, values);
    return query.ExecScalar();
}

void Run(CallContext& context, const QString& statement, const QVariantHash& values)
{
    SqlQuery query(context.Db(), statement);
    Bound(query, values);
    query.Exec();
}

// Meant for statements of the form SELECT 1 with :id, where a row found gives a valid value and no
// row an invalid one.
bool Exists(CallContext& context, const QString& statement, qint64 id)
{
    return Scalar(context, statement, {{QStringLiteral("id"), id}}).isValid();
}

// Run for the common statement whose only placeholder is :id.
void Exec(CallContext& context, const QString& statement, qint64 id)
{
    Run(context, statement, {{QStringLiteral("id"), id}});
}

// code unless no statement of the list finds the deleted row's key in use.
void RequireUnused(CallContext& context, const DataSet& delta, const QString& keyField, const QStringList& uses, int code)
{
    // Has to run before the rows are applied, while the deletion can still be refused as a whole.
    // With two deleted rows and three uses up to six queries run; the first hit ends the check.
    for (const qint64 id : DeletedKeysOf(delta, keyField)) {
        for (const QString& use : uses) {
            if (Exists(context, use, id))
                throw FacadeError(code);
        }
    }
}

// 1382 unless every record the statement (by :id) finds the module of is the module given.
void RequireOfModule(CallContext& context, const QString& moduleOf, qint64 id, qint64 ecModuleId)
{
    const QVariant module = Scalar(context, moduleOf, {{QStringLiteral("id"), id}});
    // A record that does not exist and one of another module are told apart by their codes.
    if (!module.isValid())
        throw FacadeError(kEcRecordNotFoundCode);
    if (module.toLongLong() != ecModuleId)
        throw FacadeError(kOtherModuleCode);
}

// Checks the field of each new and changed row against the row's module; null passes.
void RequireFieldOfModule(CallContext& context, DataSet& rows, const QString& field, const QString& moduleOf)
{
    // Walks the set with its own cursor and so moves it; callers must not count on the current row
    // afterwards.
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const Field& value = rows.FieldByName(field);
        // The module is taken from the row itself, so a set may hold rows of several modules, each
        // checked against its own.
        if (!value.IsNull())
            RequireOfModule(context, moduleOf, value.AsInteger(), rows.FieldByName(kEcModuleID).AsInteger());
    }
}

// The counterpart of RequireOfModule for an owner: it has no module to compare with yet, so it
// returns the one found and fails only when there is no record.
qint64 ModuleOf(CallContext& context, const QString& moduleOf, int id)
{
    const QVariant module = Scalar(context, moduleOf, {{QStringLiteral("id"), id}});
    if (!module.isValid())
        throw FacadeError(kEcRecordNotFoundCode);
    return module.toLongLong();
}

// The rows of the column left empty get the prefix and their key, "P12": tags stay unique within
// the module.
void NumberEmpty(CallContext& context, const EditableTable& table, const QString& column, const QString& prefix)
{
    // The key is the first column of the table's description.
    const QString key = table.columns.first().column;
    // Table, column and prefix are put into the text because names cannot be bound; they must be
    // constants of the code, never input. For payment types it reads UPDATE ec_payment_types SET
    // tag = 'P' || CAST(ec_payment_type_id AS VARCHAR(20)) WHERE tag = ''. It covers the whole
    // table, not just the rows of this save.
    Run(context,
        QStringLiteral("UPDATE %1 SET %2 = '%3' || CAST(%4 AS VARCHAR(20)) WHERE %2 = ''").arg(table.table, column, prefix, key),
        {});
}

// These statements give the module of one record by :id, for RequireOfModule and ModuleOf. They
// stand above the MemberLinks constants that copy them, since constants of one source file are
// initialised in the order they are written.
const QString kArticleModule = QStringLiteral("SELECT ec_module_id FROM ec_articles WHERE ec_article_id = :id");
const QString kItemModule = QStringLiteral("SELECT ec_module_id FROM ec_items WHERE ec_item_id = :id");
const QString kItemTypeModule = QStringLiteral("SELECT ec_module_id FROM ec_item_types WHERE ec_item_type_id = :id");
const QString kStructureModule = QStringLiteral(
    "SELECT ec_module_id FROM ec_structure_articles WHERE ec_structure_article_id = :id");
const QString kCategoryModule = QStringLiteral("SELECT ec_module_id FROM ec_categories WHERE ec_category_id = :id");

// Where an item counts as used: in an article, in a registered article or in a patient's rebate.
// Both ways of saving items share the list, so a new table that refers to items has to be added
// only here.
const QStringList kItemUses = {QStringLiteral("SELECT 1 FROM ec_article_items WHERE ec_item_id = :id"),
                               QStringLiteral("SELECT 1 FROM tr_article_items WHERE ec_item_id = :id"),
                               QStringLiteral("SELECT 1 FROM ec_patient_rebates WHERE ec_item_id = :id")};

// Applies new, changed and deleted items and returns the id SavedId picks for the set. The right
// is checked here as well as by the dispatcher, so it holds for any caller.
int SaveItems(CallContext& context, DataSet& items)
{
    RequireSystemAdmin(context);
    RequireFieldOfModule(context, items, kEcItemTypeID, kItemTypeModule);
    // The second item type is optional; a null one passes the check.
    RequireFieldOfModule(context, items, kSubEcItemTypeID, kItemTypeModule);
    RequireUnused(context, items, kEcItemID, kItemUses, kEcItemInUseCode);
    const int id = SavedId(items, kEcItemID, ApplyEditedRows(context.Db(), kEcItems, items));
    // Runs after the rows are stored because the tag contains the key: a new item 40 without a tag
    // becomes "I40".
    NumberEmpty(context, kEcItems, QStringLiteral("tag"), QStringLiteral("I"));
    return id;
}

// The overview's rows change stored items only: they carry no module or item type to insert with.
void SaveMainItems(CallContext& context, DataSet& items)
{
    RequireSystemAdmin(context);
    // The whole set is looked through before anything is written, so one new row refuses the
    // changes of the others too.
    for (const DeltaRow& row : items.DeltaRows()) {
        if (row.status == RowStatus::New)
            throw FacadeError(EcMainItemFacade::kNewMainItemRowCode);
    }
    // Rows deleted in the overview meet the same test of use as in SaveItems.
    RequireUnused(context, items, kEcItemID, kItemUses, kEcItemInUseCode);
    // kMainItems lists only the overview's columns; module, item type and tag are not part of it,
    // so no tags need numbering afterwards.
    ApplyEditedRows(context.Db(), kMainItems, items);
}

// 1515 when another article of the module has the number.
void RequireUniqueArticleCodes(CallContext& context, DataSet& articles)
{
    // Compares each row with the articles stored at this moment, so it must run before the rows
    // are applied. The index ec_articles_by_number keeps the same rule in the database.
    for (articles.First(); !articles.Eof(); articles.Next()) {
        const QString code = articles.FieldByName(kEcArticleCode).AsString().trimmed();
        // Any number of articles may be without a number.
        if (code.isEmpty())
            continue;
        // The row's own id is left out, or saving an article with its number unchanged would find
        // itself and fail.
        const QVariant other = Scalar(context,
                                      QStringLiteral("SELECT 1 FROM ec_articles WHERE ec_module_id = :module AND code = "
                                                     ":code AND ec_article_id <> :id"),
                                      {{QStringLiteral("module"), articles.FieldByName(kEcModuleID).AsInteger()},
                                       {QStringLiteral("code"), code},
                                       {QStringLiteral("id"), articles.FieldByName(kEcArticleID).AsInteger()}});
        if (other.isValid())
            throw FacadeError(kArticleCodeUsedCode);
    }
}

// A new article without number is numbered by its id when `numbered`; a stored one keeps the
// number it is given, none included.
int SaveArticles(CallContext& context, DataSet& articles, bool numbered)
{
    RequireSystemAdmin(context);
    RequireUniqueArticleCodes(context, articles);
    // Four uses forbid deletion: registered articles, category lists, combined articles and
    // payment types. An article's items and its exclusions at cash registers are not among them;
    // they go with the article below.
    RequireUnused(context, articles, kEcArticleID,
                  {QStringLiteral("SELECT 1 FROM tr_articles WHERE ec_article_id = :id"),
                   QStringLiteral("SELECT 1 FROM ec_category_articles WHERE ec_article_id = :id"),
                   QStringLiteral("SELECT 1 FROM ec_structure_article_links WHERE ec_article_id = :id"),
                   QStringLiteral("SELECT 1 FROM ec_payment_types WHERE ec_article_id = :id")},
                  kEcArticleInUseCode);
    // Removed before the article itself, so no row is left that refers to a deleted one. The test
    // of use has passed by now, so a refused deletion loses nothing.
    for (const qint64 id : DeletedKeysOf(articles, kEcArticleID)) {
        Exec(context, QStringLiteral("DELETE FROM ec_article_items WHERE ec_article_id = :id"), id);
        Exec(context, QStringLiteral("DELETE FROM ec_cash_register_excluded_articles WHERE ec_article_id = :id"), id);
    }
    const QList<qint64> newIds = ApplyEditedRows(context.Db(), kEcArticles, articles);
    // Only ids of newly inserted rows are visited, and only when numbering is asked for; the
    // condition on the empty code keeps a number the user gave. A new article 57 without one gets
    // "57", while a stored article whose number was cleared stays without.
    for (const qint64 newId : numbered ? newIds : QList<qint64>())
        Exec(context,
             QStringLiteral("UPDATE ec_articles SET code = CAST(ec_article_id AS VARCHAR(20)) WHERE ec_article_id = :id "
                            "AND code = ''"),
             newId);
    NumberEmptyTags(context, kEcArticles);
    return SavedId(articles, kEcArticleID, newIds);
}

// The article's items become these, in this order. A kept item keeps its price; a new one is
// priced as the item is now.
void SaveArticleItems(CallContext& context, int ecArticleId, const QList<int>& ecItemIds)
{
    // Changes the links one by one instead of deleting all and inserting again, because a link
    // carries the price the article was given when the item was added.
    RequireSystemAdmin(context);
    const qint64 module = ModuleOf(context, kArticleModule, ecArticleId);
    // All items are checked before the first change, so an item of another module leaves the
    // article as it was.
    for (const int itemId : ecItemIds)
        RequireOfModule(context, kItemModule, itemId, module);
    SqlQuery stored(context.Db(), QStringLiteral("SELECT ec_item_id FROM ec_article_items WHERE ec_article_id = :article"));
    stored.Bind(QStringLiteral("article"), ecArticleId).Exec();
    QList<int> storedIds;
    // The stored ids are read to the end into a list first, as the loops below change the same
    // table.
    while (stored.Next())
        storedIds.append(stored.Value(0).toInt());
    // Items no longer wanted go first. With 3 and 5 stored and 5, 8, 8 given, 3 is deleted here.
    for (const int itemId : storedIds) {
        if (!ecItemIds.contains(itemId))
            Run(context, QStringLiteral("DELETE FROM ec_article_items WHERE ec_article_id = :article AND ec_item_id = :item"),
                {{QStringLiteral("article"), ecArticleId}, {QStringLiteral("item"), itemId}});
    }
    // Positions count from 0 here. In the same example 5 is kept and moved to 0, 8 is inserted at
    // 1 and the second 8 is skipped.
    for (qsizetype order = 0; order < ecItemIds.size(); ++order) {
        const QVariantHash link{{QStringLiteral("article"), ecArticleId},
                                {QStringLiteral("item"), ecItemIds[order]},
                                {QStringLiteral("order"), int(order)}};
        // Only sort_order is touched for a kept item, so its fee and compensation stay. If it is
        // given twice, the later position is the one that remains.
        if (storedIds.contains(ecItemIds[order]))
            Run(context,
                QStringLiteral("UPDATE ec_article_items SET sort_order = :order WHERE ec_article_id = :article "
                               "AND ec_item_id = :item"),
                link);
        else if (!ecItemIds.first(order).contains(ecItemIds[order]))
            Run(context,
                QStringLiteral("INSERT INTO ec_article_items (ec_article_id, ec_item_id, fee, compensation, "
                               "replace_fee, sort_order) SELECT :article, ec_item_id, fee, compensation, "
                               "replace_fee, :order FROM ec_items WHERE ec_item_id = :item"),
                link);
    }
}

// Saves the combined articles themselves; which articles they contain is saved apart, through
// ReplaceMembers.
int SaveStructureArticles(CallContext& context, DataSet& rows)
{
    RequireSystemAdmin(context);
    // Only a place in a category's list keeps a combined article from being deleted.
    RequireUnused(context, rows, kEcStructureArticleID,
                  {QStringLiteral("SELECT 1 FROM ec_category_structure_articles WHERE ec_structure_article_id = :id")},
                  kStructureArticleInUseCode);
    // Its links to articles are part of it and are removed before it, since their foreign key
    // points at its row. The articles stay.
    for (const qint64 id : DeletedKeysOf(rows, kEcStructureArticleID))
        Exec(context, QStringLiteral("DELETE FROM ec_structure_article_links WHERE ec_structure_article_id = :id"), id);
    const int id = SavedId(rows, kEcStructureArticleID, ApplyEditedRows(context.Db(), kEcStructureArticles, rows));
    NumberEmptyTags(context, kEcStructureArticles);
    return id;
}

// The members of an owner become these, in this order: the link table's rows by the owner's
// column, each member of the owner's module.
struct MemberLinks {
    // The table and column names are put straight into SQL text, so they may only be constants
    // such as the three below. The two module fields hold whole statements that find a module by
    // :id.
    QString table;
    QString ownerColumn;
    QString memberColumn;
    QString ownerModule;
    QString memberModule;
};

// Deletes all links of the owner and inserts the given ones. An empty list therefore leaves the
// owner without members. otherPayerIds matters only for the articles of a combined article.
void ReplaceMembers(CallContext& context, const MemberLinks& links, int ownerId, const QList<int>& memberIds,
                    const QList<int>& otherPayerIds = {})
{
    RequireSystemAdmin(context);
    const qint64 module = ModuleOf(context, links.ownerModule, ownerId);
    // Checked before the deletion, so a wrong member does not cost the owner its present ones.
    for (const int memberId : memberIds)
        RequireOfModule(context, links.memberModule, memberId, module);
    // Nothing of the old links survives, paying_part included, so a caller has to give the payers
    // again at each save.
    Exec(context, QStringLiteral("DELETE FROM %1 WHERE %2 = :id").arg(links.table, links.ownerColumn), ownerId);
    // Only this link table is written with paying_part, so the statement differs by table.
    const bool withPayer = links.table == QLatin1String("ec_structure_article_links");
    QList<int> added;
    for (const int memberId : memberIds) {
        // A repeated id would break the double key of the link table, so only its first place
        // counts.
        if (added.contains(memberId))
            continue;
        // Counting the members added, not the loop's steps, leaves no gaps: 4, 9, 4, 2 gives 4 the
        // order 1, 9 the order 2 and 2 the order 3.
        QVariantHash values{{QStringLiteral("owner"), ownerId},
                            {QStringLiteral("member"), memberId},
                            {QStringLiteral("order"), int(added.size()) + 1}};
        QString statement = QStringLiteral("INSERT INTO %1 (%2, %3, sort_order) VALUES (:owner, :member, :order)")
                                .arg(links.table, links.ownerColumn, links.memberColumn);
        if (withPayer) {
            statement = QStringLiteral("INSERT INTO %1 (%2, %3, sort_order, paying_part) VALUES (:owner, :member, "
                                       ":order, :payer)")
                            .arg(links.table, links.ownerColumn, links.memberColumn);
            // 1 marks a member named in otherPayerIds and 0 the rest. An id there that is not a
            // member has no effect.
            values.insert(QStringLiteral("payer"), otherPayerIds.contains(memberId) ? 1 : 0);
        }
        Run(context, statement, values);
        added.append(memberId);
    }
}

// The articles of a combined article, the only one of the three sets that carries a payer.
const MemberLinks kStructureMembers = {QStringLiteral("ec_structure_article_links"), QStringLiteral("ec_structure_article_id"),
                                       QStringLiteral("ec_article_id"), kStructureModule, kArticleModule};
// A category has two separate member lists, this one and the next, each with its own order counted
// from 1.
const MemberLinks kCategoryArticles = {QStringLiteral("ec_category_articles"), QStringLiteral("ec_category_id"),
                                       QStringLiteral("ec_article_id"), kCategoryModule, kArticleModule};
const MemberLinks kCategoryStructures = {QStringLiteral("ec_category_structure_articles"), QStringLiteral("ec_category_id"),
                                         QStringLiteral("ec_structure_article_id"), kCategoryModule, kStructureModule};

// Follows the same steps as SaveStructureArticles, with two lists of members to clear instead of
// one.
int SaveCategories(CallContext& context, DataSet& rows)
{
    RequireSystemAdmin(context);
    // A category chosen for a unit or for a cash register cannot be deleted.
    RequireUnused(context, rows, kEcCategoryID,
                  {QStringLiteral("SELECT 1 FROM ec_units WHERE ec_category_id = :id"),
                   QStringLiteral("SELECT 1 FROM ec_cash_register_categories WHERE ec_category_id = :id")},
                  kEcCategoryInUseCode);
    // Both lists of the category are emptied before its row goes; the articles and combined
    // articles in them are kept.
    for (const qint64 id : DeletedKeysOf(rows, kEcCategoryID)) {
        Exec(context, QStringLiteral("DELETE FROM ec_category_articles WHERE ec_category_id = :id"), id);
        Exec(context, QStringLiteral("DELETE FROM ec_category_structure_articles WHERE ec_category_id = :id"), id);
    }
    const int id = SavedId(rows, kEcCategoryID, ApplyEditedRows(context.Db(), kEcCategories, rows));
    NumberEmptyTags(context, kEcCategories);
    return id;
}

// Refuses an article of another module and the deletion of a type that a registration in tr_mains
// uses, then stores the rows and fills in missing tags.
int SavePaymentTypes(CallContext& context, DataSet& rows)
{
    RequireSystemAdmin(context);
    RequireFieldOfModule(context, rows, kEcArticleID, kArticleModule);
    RequireUnused(context, rows, kEcPaymentTypeID, {QStringLiteral("SELECT 1 FROM tr_mains WHERE ec_payment_type_id = :id")},
                  kPaymentTypeInUseCode);
    const int id = SavedId(rows, kEcPaymentTypeID, ApplyEditedRows(context.Db(), kEcPaymentTypes, rows));
    // After the rows are stored, since the tag needs the new key; a tag the user gave is not empty
    // and stays.
    NumberEmpty(context, kEcPaymentTypes, QStringLiteral("tag"), QStringLiteral("P"));
    return id;
}

// Reads a joined list that no single EditableTable describes. Each caller passes the fields to
// match the columns its statement selects, in the same order; the two must be changed together.
FacadeDataSet Rows(CallContext& context, const QString& statement, int id, const QList<FieldDef>& fields)
{
    RequireSystemAdmin(context);
    SqlQuery query(context.Db(), statement);
    query.Bind(QStringLiteral("id"), id);
    return ExecToDataSet(query, fields);
}

// A condition no row meets: the result has the table's fields but no rows, which is what a client
// needs to start a new record.
const QString kNone = QStringLiteral("WHERE 1 = 0");

// Registers the four operations a catalogue table shares: the list of a module, one record by key,
// an empty set and the save. The operations are template parameters because each may have its own
// type. The handlers keep a reference to the table, so it must outlive the dispatcher, as the
// constants of EconomyAdmin do; the condition and the saver are copied.
template <typename Read, typename ReadOne, typename ReadNew, typename Save, typename Saver>
void RegisterRecord(Dispatcher& dispatcher, const EditableTable& table, const Read& list, const QString& listWhere,
                    const ReadOne& one, const ReadNew& empty, const Save& save, Saver saver)
{
    // listWhere must use :id for the module, the only value bound, and brings its own ORDER BY.
    dispatcher.Register(list, FacadeCaller::SystemAdministrator, [&table, listWhere](CallContext& context, int ecModuleId) {
        return TableRows(context, table, listWhere, ecModuleId);
    });
    // The condition is built from the first column, so the same handler serves every table.
    dispatcher.Register(one, FacadeCaller::SystemAdministrator, [&table](CallContext& context, int id) {
        return TableRows(context, table, QStringLiteral("WHERE %1 = :id").arg(table.columns.first().column), id);
    });
    dispatcher.Register(empty, FacadeCaller::SystemAdministrator,
                        [&table](CallContext& context) { return TableRows(context, table, kNone); });
    dispatcher.Register(save, FacadeCaller::SystemAdministrator,
                        [saver](CallContext& context, const FacadeDataSet& rows) { return saver(context, *rows); });
}

// The version of the economy migration that lets articles be stored without number.
constexpr int kArticleNumberVersion = 27;

// Compared as text with what the database reports, so spacing and column order must be exactly
// these. SQLite's stored CREATE TABLE is searched for it, PostgreSQL's pg_get_constraintdef must
// return it.
const QString kArticleNumberConstraint = QStringLiteral("UNIQUE (ec_module_id, code)");

// Works on a Database because a migration runs without a CallContext.
QVariant ScalarOf(Database& database, const QString& select)
{
    return SqlQuery(database, select).ExecScalar();
}

// SQLite drops no constraint, and the articles' table is referred to by many: it is made again
// under its name without the constraint while the references wait for the end of the
// transaction, its rows put back, its indexes and triggers made again and its numbering kept.
void DropArticleNumberConstraintOnSqlite(Database& database)
{
    // SQLite keeps the text of the CREATE TABLE statement; the new table is made from it, so
    // columns added by earlier migrations are carried over.
    const QString table = ScalarOf(database,
                                   QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'ec_articles'"))
                              .toString();
    const QString constraint = QStringLiteral(", ") + kArticleNumberConstraint;
    // It must be there exactly once. With none, the table would be rebuilt with its constraint
    // still in place; the check stands before the first change, so a surprise leaves the database
    // untouched.
    if (table.count(constraint) != 1)
        throw Exception(QStringLiteral("The articles' table is not as expected"));
    // Read before the table is dropped, because SQLite then deletes its row in sqlite_sequence.
    const QVariant numbered = ScalarOf(database, QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'ec_articles'"));
    // Dropping the table drops these too, so their statements are collected first. Indexes SQLite
    // makes by itself for a constraint have no sql and are left out; they come with the table.
    SqlQuery dependants(database, QStringLiteral("SELECT sql FROM sqlite_master WHERE type IN ('index', 'trigger') AND "
                                                 "tbl_name = 'ec_articles' AND sql IS NOT NULL"));
    dependants.Exec();
    QStringList remade;
    while (dependants.Next())
        remade << dependants.Value(0).toString();
    for (const QString& statement : QStringList{QStringLiteral("PRAGMA defer_foreign_keys = ON"),
                                                QStringLiteral("CREATE TABLE ec_articles_kept AS SELECT * FROM ec_articles"),
                                                QStringLiteral("DROP TABLE ec_articles"), QString(table).remove(constraint),
                                                QStringLiteral("INSERT INTO ec_articles SELECT * FROM ec_articles_kept"),
                                                QStringLiteral("DROP TABLE ec_articles_kept")} +
                                        remade)
        SqlQuery(database, statement).Exec();
    // Putting the rows back sets the counter only to the highest id still present. If 90 was once
    // given but 57 is now the highest, the next article would be 58; restoring 90 makes it 91, so
    // no id of a deleted article is used again.
    if (numbered.isValid())
        SqlQuery(database, QStringLiteral("UPDATE sqlite_sequence SET seq = :seq WHERE name = 'ec_articles'"))
            .Bind(QStringLiteral("seq"), numbered)
            .Exec();
}

void DropArticleNumberConstraintOnPostgreSql(Database& database)
{
    // The constraint is found by its definition, not by a name this code would have to know.
    // contype 'u' limits the search to unique constraints.
    SqlQuery query(database, QStringLiteral("SELECT conname FROM pg_constraint WHERE conrelid = 'ec_articles'::regclass "
                                            "AND contype = 'u' AND pg_get_constraintdef(oid) = :definition"));
    query.Bind(QStringLiteral("definition"), kArticleNumberConstraint).Exec();
    // Without a match nothing has been changed yet, and the migration stops instead of leaving the
    // old rule beside the new index.
    if (!query.Next())
        throw Exception(QStringLiteral("The articles' table is not as expected"));
    // A name cannot be bound as a value, so it goes into the text, quoted to keep its exact
    // spelling.
    SqlQuery(database, QStringLiteral("ALTER TABLE ec_articles DROP CONSTRAINT \"%1\"").arg(query.Value(0).toString())).Exec();
}

void AllowArticlesWithoutNumber(Database& database)
{
    // Every kind of database other than PostgreSQL takes the SQLite way.
    if (database.Kind() == DatabaseKind::PostgreSQL)
        DropArticleNumberConstraintOnPostgreSql(database);
    else
        DropArticleNumberConstraintOnSqlite(database);
    // The index skips rows with an empty code. In module 3 the number "12" can occur once, while
    // any number of articles may have none; module 4 can use "12" as well.
    SqlQuery(database, QStringLiteral("CREATE UNIQUE INDEX ec_articles_by_number ON ec_articles (ec_module_id, code) "
                                      "WHERE code <> ''"))
        .Exec();
}

} // namespace

Migration EconomyArticleNumberMigration()
{
    // The work depends on the kind of database, so the list of statements is empty and the
    // function does it.
    return {QString(kEconomySchemaArea),
            kArticleNumberVersion,
            QStringLiteral("articles without number: the number unique among the numbered articles of the module"),
            {},
            AllowArticlesWithoutNumber};
}

Migration EconomyCatalogueMigration()
{
    // The version is fixed, as databases that have passed it will not run these statements again.
    // Here the statements do all the work and no function is given.
    return {QString(kEconomySchemaArea),
            8,
            QStringLiteral("prices, functions, order, tags and reimbursement details of items; tags of payment types; "
                           "combined articles with their articles and article lists"),
            CatalogueStatements(),
            {}};
}

// The list operations take a module's id and the others mostly a record's key. Handlers that
// neither call TableRows nor one of the saves check the right through Rows or by themselves.
void EconomyAdmin::RegisterCatalogueOperations(Dispatcher& dispatcher)
{
    // Sorted by the order the user gave, then by name; the key at the end makes the order definite
    // when both are equal.
    RegisterRecord(dispatcher, kEcItems, EcAdminFacade::GetEcItems,
                   QStringLiteral("WHERE ec_module_id = :id ORDER BY sort_order, name, ec_item_id"), GetEcItem, GetNewEcItem,
                   SaveEcItem, SaveItems);
    // The overview's save takes the narrower column set and returns no id, since it creates no
    // items.
    dispatcher.Register(EcMainItemFacade::SaveEcItemExtend, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& rows) { SaveMainItems(context, *rows); });
    dispatcher.Register(GetEcItemsOfType, FacadeCaller::SystemAdministrator, [](CallContext& context, int ecItemTypeId) {
        return TableRows(context, kEcItems, QStringLiteral("WHERE ec_item_type_id = :id ORDER BY sort_order, name, ec_item_id"),
                         ecItemTypeId);
    });
    // Saves through this operation number new articles by their id; the next registration differs
    // only in leaving them without.
    RegisterRecord(dispatcher, kEcArticles, EcAdminFacade::GetEcArticles,
                   QStringLiteral("WHERE ec_module_id = :id ORDER BY name, ec_article_id"), GetEcArticle, GetNewEcArticle,
                   SaveEcArticle, [](CallContext& context, DataSet& rows) { return SaveArticles(context, rows, true); });
    dispatcher.Register(SaveEcArticleUnnumbered, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& rows) { return SaveArticles(context, *rows, false); });
    // Fee and compensation come from the link, not the item, so the list shows the article's own
    // prices even after the item's have changed. Name and item type are the item's present ones.
    dispatcher.Register(GetEcArticleItems, FacadeCaller::SystemAdministrator, [](CallContext& context, int ecArticleId) {
        return Rows(context,
                    QStringLiteral("SELECT l.ec_item_id AS EcItemID, i.name AS Name, l.fee AS Fee, l.compensation AS "
                                   "Compensation, i.ec_item_type_id AS EcItemTypeID FROM ec_article_items l JOIN "
                                   "ec_items i ON i.ec_item_id = l.ec_item_id WHERE l.ec_article_id = :id ORDER BY "
                                   "l.sort_order, l.ec_item_id"),
                    ecArticleId,
                    {IntegerField(kEcItemID), TextField(kName, 100), CurrencyField(kFee), CurrencyField(kCompensation),
                     IntegerField(kEcItemTypeID)});
    });
    dispatcher.Register(EcAdminFacade::SaveEcArticleItems, FacadeCaller::SystemAdministrator, SaveArticleItems);
    // Gives the pairs of article and item for the whole module in one query, grouped by article
    // and in each article's order, so a client need not ask for each article.
    dispatcher.Register(GetEcArticleItemRefs, FacadeCaller::SystemAdministrator, [](CallContext& context, int ecModuleId) {
        return Rows(context,
                    QStringLiteral("SELECT l.ec_article_id AS EcArticleID, l.ec_item_id AS EcItemID FROM ec_article_items "
                                   "l JOIN ec_articles a ON a.ec_article_id = l.ec_article_id WHERE a.ec_module_id = "
                                   ":id ORDER BY l.ec_article_id, l.sort_order, l.ec_item_id"),
                    ecModuleId, {IntegerField(kEcArticleID), IntegerField(kEcItemID)});
    });
    RegisterRecord(dispatcher, kEcStructureArticles, GetEcStructureArticles,
                   QStringLiteral("WHERE ec_module_id = :id ORDER BY name, ec_structure_article_id"), GetEcStructureArticle,
                   GetNewEcStructureArticle, SaveEcStructureArticle, SaveStructureArticles);
    dispatcher.Register(
        GetStructureArticleArticles, FacadeCaller::SystemAdministrator, [](CallContext& context, int ecStructureArticleId) {
            return Rows(context,
                        QStringLiteral("SELECT a.ec_article_id AS EcArticleID, a.name AS Name, l.paying_part AS PayingPart "
                                       "FROM ec_structure_article_links l JOIN ec_articles a ON a.ec_article_id = "
                                       "l.ec_article_id WHERE l.ec_structure_article_id = :id ORDER BY l.sort_order, "
                                       "a.ec_article_id"),
                        ecStructureArticleId, {IntegerField(kEcArticleID), TextField(kName, 100), IntegerField(kPayingPart)});
        });
    // The third list holds the articles of the combined article that another payer pays; it
    // reaches paying_part as 1.
    dispatcher.Register(SaveStructureArticleArticles, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, int id, const QList<int>& articleIds, const QList<int>& otherPayerIds) {
                            ReplaceMembers(context, kStructureMembers, id, articleIds, otherPayerIds);
                        });
    // The categories' operations are registered singly, without a list operation, so
    // RegisterRecord, which needs all four, does not fit.
    dispatcher.Register(GetEcCategory, FacadeCaller::SystemAdministrator, [](CallContext& context, int id) {
        return TableRows(context, kEcCategories, QStringLiteral("WHERE ec_category_id = :id"), id);
    });
    dispatcher.Register(GetNewEcCategory, FacadeCaller::SystemAdministrator,
                        [](CallContext& context) { return TableRows(context, kEcCategories, kNone); });
    dispatcher.Register(SaveEcCategory, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& rows) { return SaveCategories(context, *rows); });
    dispatcher.Register(GetEcCategoryArticles, FacadeCaller::SystemAdministrator, [](CallContext& context, int ecCategoryId) {
        return Rows(context,
                    QStringLiteral("SELECT a.ec_article_id AS EcArticleID, a.name AS Name, a.code AS EcArticleCode FROM "
                                   "ec_category_articles c JOIN ec_articles a ON a.ec_article_id = c.ec_article_id "
                                   "WHERE c.ec_category_id = :id ORDER BY c.sort_order, a.ec_article_id"),
                    ecCategoryId, {IntegerField(kEcArticleID), TextField(kName, 100), TextField(kEcArticleCode, 20)});
    });
    dispatcher.Register(
        GetEcCategoryStructureArticles, FacadeCaller::SystemAdministrator, [](CallContext& context, int ecCategoryId) {
            return Rows(context,
                        QStringLiteral("SELECT s.ec_structure_article_id AS EcStructureArticleID, s.name AS Name FROM "
                                       "ec_category_structure_articles c JOIN ec_structure_articles s ON "
                                       "s.ec_structure_article_id = c.ec_structure_article_id WHERE c.ec_category_id = :id "
                                       "ORDER BY c.sort_order, s.ec_structure_article_id"),
                        ecCategoryId, {IntegerField(kEcStructureArticleID), TextField(kName, 100)});
        });
    // Replaces both lists at each save. A client that changes only one must send the other
    // unchanged, or an empty list clears it.
    dispatcher.Register(SaveEcCategoryMembers, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, int id, const QList<int>& articleIds, const QList<int>& structureArticleIds) {
                            ReplaceMembers(context, kCategoryArticles, id, articleIds);
                            ReplaceMembers(context, kCategoryStructures, id, structureArticleIds);
                        });
    dispatcher.Register(
        GetPaymentTypes, FacadeCaller::SystemAdministrator, [](CallContext& context, int ecModuleId, int paymentKind) {
            // This handler builds its own query, since TableRows is given a single id elsewhere
            // and this one needs a second value; so it checks the right itself.
            RequireSystemAdmin(context);
            // Kind 0 makes the first half of the condition true and returns all payment types of
            // the module; with kind 2 only rows of type 2 remain. SelectList and Fields come from
            // the same description, so columns and fields agree.
            SqlQuery query(context.Db(), QStringLiteral("SELECT %1 FROM ec_payment_types WHERE ec_module_id = :id AND (:kind = 0 "
                                                        "OR type = :kind) ORDER BY sort_order, ec_payment_type_id")
                                             .arg(kEcPaymentTypes.SelectList()));
            query.Bind(QStringLiteral("id"), ecModuleId).Bind(QStringLiteral("kind"), paymentKind);
            return ExecToDataSet(query, kEcPaymentTypes.Fields());
        });
    dispatcher.Register(GetPaymentType, FacadeCaller::SystemAdministrator, [](CallContext& context, int id) {
        return TableRows(context, kEcPaymentTypes, QStringLiteral("WHERE ec_payment_type_id = :id"), id);
    });
    dispatcher.Register(GetNewPaymentType, FacadeCaller::SystemAdministrator,
                        [](CallContext& context) { return TableRows(context, kEcPaymentTypes, kNone); });
    dispatcher.Register(SavePaymentType, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& rows) { return SavePaymentTypes(context, *rows); });
}

} // namespace qor
