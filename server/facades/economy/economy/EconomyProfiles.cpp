/*
 * Lets a system administrator read and change application profiles, price levels, fee calculations
 * and summation types, and supplies the migration for part of their tables. Each kind of record is
 * described once as an EditableTable, and RegisterRecord turns that description into three
 * operations: read one row, read none, and save. Saves end in SaveRows, with price levels passing
 * a check of their use first. A profile's articles and categories are link rows instead, handled
 * by AddMember, RemoveMember and MemberRows with a ProfileMembers telling which tables to use. The
 * descriptions are shared constants that the registered operations keep referring to.
 */
#include "EconomyProfiles.h"

#include "CallContext.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "EcAdminFacade.h"
#include "EcProfileFacade.h"
#include "EconomyAdmin.h"
#include "EconomyStore.h"
#include "EconomyUpdateTags.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"

namespace qor {

using namespace EcProfileFacade::Fields;
using namespace EcProfileFacade;

namespace {

// Has to stand above the tables: constants at this level are initialised from top to bottom within
// a file, and a table built before this string would get it unfinished.
const QString kModuleReference = QStringLiteral("ec_modules (ec_module_id)");

// The key column has to come first in a table's list, here and in the tables below. ById builds
// its condition from the first column, and SaveRows looks for the saved id under that column's
// field name.
const EditableTable kProfiles = {QStringLiteral("ec_module_profiles"),
                                 {
                                     {QStringLiteral("ec_module_profile_id"), IntegerField(kEcModuleProfileID)},
                                     {QStringLiteral("ec_module_id"), IntegerField(kEcModuleID), {}, true},
                                     {QStringLiteral("name"), TextField(kName, 100), QString()},
                                     {QStringLiteral("active"), BooleanField(kActive), true},
                                 },
                                 QStringLiteral("ec_module_id"),
                                 kModuleReference};

// Units refer to these rows through ec_units.ec_price_level_id, which is why their save goes
// through SavePriceLevels and not straight to SaveRows.
const EditableTable kPriceLevels = {QStringLiteral("ec_price_levels"),
                                    {
                                        {QStringLiteral("ec_price_level_id"), IntegerField(kEcPriceLevelID)},
                                        {QStringLiteral("ec_module_id"), IntegerField(kEcModuleID), {}, true},
                                        {QStringLiteral("name"), TextField(kName, 100), QString()},
                                        {QStringLiteral("comp_unit_price"), FieldDef{kCompUnitPrice, FieldType::Currency}, 0},
                                        {QStringLiteral("active"), BooleanField(kActive), true},
                                        TagColumn(),
                                    },
                                    QStringLiteral("ec_module_id"),
                                    kModuleReference};

// Serves both the operations and the migration, which takes its create statement from this
// description.
const EditableTable kFeeCalculates = {QStringLiteral("ec_fee_calculates"),
                                      {
                                          {QStringLiteral("ec_fee_calculate_id"), IntegerField(kEcFeeCalculateID)},
                                          {QStringLiteral("ec_module_id"), IntegerField(kEcModuleID), {}, true},
                                          {QStringLiteral("name"), TextField(kName, 100), QString()},
                                          {QStringLiteral("expr"), MemoField(kExpr), QString()},
                                          {QStringLiteral("expr_var"), MemoField(kExprVar), QString()},
                                          {QStringLiteral("vat"), FieldDef{kVAT, FieldType::Float}},
                                          {QStringLiteral("fee_includes_vat"), BooleanField(kFeeIncludesVat), false},
                                          {QStringLiteral("sort_order"), IntegerField(kSortOrder), 0},
                                          {QStringLiteral("indicator"), IntegerField(kIndicator)},
                                          {QStringLiteral("active"), BooleanField(kActive), true},
                                          TagColumn(),
                                      },
                                      QStringLiteral("ec_module_id"),
                                      kModuleReference,
                                      {},
                                      {},
                                      {QStringLiteral("ec_fee_calculate_id"), QStringLiteral("ec_module_id"),
                                       QStringLiteral("name"), QStringLiteral("expr"), QStringLiteral("expr_var"),
                                       QStringLiteral("vat"), QStringLiteral("fee_includes_vat"), QStringLiteral("sort_order")}};

// Like the fee calculations, this description also yields the create statement used in the
// migration, so its columns matter for the schema as well as for reading and saving.
const EditableTable kSummationTypes = {QStringLiteral("ec_summation_types"),
                                       {
                                           {QStringLiteral("ec_summation_type_id"), IntegerField(kEcSummationTypeID)},
                                           {QStringLiteral("ec_module_id"), IntegerField(kEcModuleID), {}, true},
                                           {QStringLiteral("name"), TextField(kName, 100), QString()},
                                           {QStringLiteral("description"), MemoField(kDescription), QString()},
                                           {QStringLiteral("mode"), IntegerField(kMode), kAllCashRegisters},
                                           {QStringLiteral("active"), BooleanField(kActive), true},
                                           TagColumn(),
                                       },
                                       QStringLiteral("ec_module_id"),
                                       kModuleReference,
                                       {},
                                       {},
                                       {QStringLiteral("ec_summation_type_id"), QStringLiteral("ec_module_id"),
                                        QStringLiteral("name"), QStringLiteral("description"), QStringLiteral("mode"),
                                        QStringLiteral("active")}};

// A profile's members of one kind, of the profile's module.
struct ProfileMembers {
    // The link table, with one row for each pair of profile and member.
    QString table;
    // Names the column both in the link table and in the member's own table, where it is the key.
    // The two therefore have to be called the same.
    QString memberColumn;
    // Must have an ec_module_id column, since ModuleOf reads it to compare the member's module
    // with the profile's.
    QString memberTable;
};

const ProfileMembers kProfileArticles{QStringLiteral("ec_module_profile_articles"), QStringLiteral("ec_article_id"),
                                      QStringLiteral("ec_articles")};
const ProfileMembers kProfileCategories{QStringLiteral("ec_module_profile_categories"), QStringLiteral("ec_category_id"),
                                        QStringLiteral("ec_categories")};

// For kProfileArticles, %2 becomes ec_article_id in all three places and %3 becomes ec_articles,
// giving a column that references ec_articles (ec_article_id) and a primary key of profile and
// article. That key keeps a member from being in a profile twice.
QString MembersTable(const ProfileMembers& members)
{
    return QStringLiteral("CREATE TABLE %1 (ec_module_profile_id INTEGER NOT NULL REFERENCES ec_module_profiles "
                          "(ec_module_profile_id), %2 INTEGER NOT NULL REFERENCES %3 (%2), PRIMARY KEY "
                          "(ec_module_profile_id, %2))")
        .arg(members.table, members.memberColumn, members.memberTable);
}

// Table and column names cannot be bound as values, so they are put into the text and have to come
// from the constants here, not from a caller of the facade. The id is bound. Callers take an
// invalid result to mean that there is no such row.
QVariant ModuleOf(CallContext& context, const QString& table, const QString& keyColumn, int id)
{
    return SqlQuery(context.Db(), QStringLiteral("SELECT ec_module_id FROM %1 WHERE %2 = :id").arg(table, keyColumn))
        .Bind(QStringLiteral("id"), id)
        .ExecScalar();
}

// Adds a member only when both records exist and belong to the same module. Adding one that is
// already there is no error and changes nothing.
void AddMember(CallContext& context, const ProfileMembers& members, int profileId, int memberId)
{
    RequireSystemAdmin(context);
    const QVariant profileModule = ModuleOf(context, QStringLiteral("ec_module_profiles"), QStringLiteral("ec_module_profile_id"),
                                            profileId);
    const QVariant memberModule = ModuleOf(context, members.memberTable, members.memberColumn, memberId);
    // Has to come before the modules are compared: an invalid QVariant converts to 0, so two
    // missing records would otherwise look as if they shared a module.
    if (!profileModule.isValid() || !memberModule.isValid())
        throw FacadeError(EcAdminFacade::kEcRecordNotFoundCode);
    // An article of module 4 cannot join a profile of module 3. The link table's references do not
    // cover this, as they only demand that both rows exist.
    if (profileModule.toLongLong() != memberModule.toLongLong())
        throw FacadeError(EcAdminFacade::kOtherModuleCode);
    const QString condition = QStringLiteral("ec_module_profile_id = :profile AND %1 = :member").arg(members.memberColumn);
    const bool included = SqlQuery(context.Db(), QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(members.table, condition))
                              .Bind(QStringLiteral("profile"), profileId)
                              .Bind(QStringLiteral("member"), memberId)
                              .ExecScalar()
                              .isValid();
    // Without this return a repeated call would run into the link table's primary key.
    if (included)
        return;
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO %1 (ec_module_profile_id, %2) VALUES (:profile, :member)")
                               .arg(members.table, members.memberColumn))
        .Bind(QStringLiteral("profile"), profileId)
        .Bind(QStringLiteral("member"), memberId)
        .Exec();
}

// Removing a pair that is not there deletes no row and is no error, so neither the profile nor the
// member is looked up first. The member's own record stays, as only the link is deleted.
void RemoveMember(CallContext& context, const ProfileMembers& members, int profileId, int memberId)
{
    RequireSystemAdmin(context);
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM %1 WHERE ec_module_profile_id = :profile AND %2 = :member")
                               .arg(members.table, members.memberColumn))
        .Bind(QStringLiteral("profile"), profileId)
        .Bind(QStringLiteral("member"), memberId)
        .Exec();
}

// The statement has to use :id for the profile and name its columns as the given fields are named.
// A profile without members, or one that does not exist, gives a set without rows.
FacadeDataSet MemberRows(CallContext& context, const QString& statement, int profileId, const QList<FieldDef>& fields)
{
    RequireSystemAdmin(context);
    SqlQuery query(context.Db(), statement);
    query.Bind(QStringLiteral("id"), profileId);
    return ExecToDataSet(query, fields);
}

// The common end of the saves: applies the edited rows, finds the id to return, and then numbers
// the tags. The id is looked up under the field name of the table's first column.
int SaveRows(CallContext& context, const EditableTable& table, const DataSet& delta)
{
    RequireSystemAdmin(context);
    const int id = EconomyAdmin::SavedId(delta, table.columns.first().field.name, ApplyEditedRows(context.Db(), table, delta));
    // Runs after the rows are stored, so that new ones are there to be numbered too.
    NumberEmptyTags(context, table);
    return id;
}

// Goes through all the deleted levels before anything is saved. If levels 4 and 7 are deleted and
// a unit uses 7, the call throws with both still in place, and other edits in the same delta are
// not stored either.
int SavePriceLevels(CallContext& context, const DataSet& delta)
{
    // SaveRows checks this again, but the query on the units below runs before that.
    RequireSystemAdmin(context);
    for (const qint64 id : DeletedKeysOf(delta, kEcPriceLevelID)) {
        if (SqlQuery(context.Db(), QStringLiteral("SELECT 1 FROM ec_units WHERE ec_price_level_id = :id"))
                .Bind(QStringLiteral("id"), id)
                .ExecScalar()
                .isValid())
            throw FacadeError(kPriceLevelInUseCode);
    }
    return SaveRows(context, kPriceLevels, delta);
}

// A condition that is never true gives a set with the table's fields and no rows, which is what
// the operations for a new record return.
const QString kNoRows = QStringLiteral("WHERE 1 = 0");

// For kPriceLevels this gives WHERE ec_price_level_id = :id.
QString ById(const EditableTable& table)
{
    return QStringLiteral("WHERE %1 = :id").arg(table.columns.first().column);
}

// The read of one row, the read of none and the save of a table.
template <typename Save>
void RegisterRecord(Dispatcher& dispatcher, const EditableTable& table, const FacadeOp<FacadeDataSet(int id)>& one,
                    const FacadeOp<FacadeDataSet()>& none, const FacadeOp<int(FacadeDelta rows)>& save, Save saver)
{
    // The table is captured by reference and used long after this function has returned. That
    // holds for the constants above, which live as long as the program, but a table built locally
    // by a caller would be gone by then.
    dispatcher.Register(one, FacadeCaller::SystemAdministrator, [&table](CallContext& context, int id) {
        return EconomyAdmin::TableRows(context, table, ById(table), id);
    });
    dispatcher.Register(none, FacadeCaller::SystemAdministrator,
                        [&table](CallContext& context) { return EconomyAdmin::TableRows(context, table, kNoRows); });
    // The saver is copied into the operation, as the parameter itself ends with this call.
    dispatcher.Register(save, FacadeCaller::SystemAdministrator,
                        [saver](CallContext& context, const FacadeDataSet& rows) { return saver(context, *rows); });
}

} // namespace

// Creates the two link tables and the tables for fee calculations and summation types. The link
// tables reference ec_module_profiles, ec_articles and ec_categories, which are not created here
// and must already exist. The statements are enough on their own, so the last part is empty.
Migration EconomyProfileMigration()
{
    return {QString(kEconomySchemaArea),
            kEconomyProfileVersion,
            QStringLiteral("the articles and article lists of application profiles; fee calculations; summation types"),
            {MembersTable(kProfileArticles), MembersTable(kProfileCategories), kFeeCalculates.CreateTableStatement(),
             kSummationTypes.CreateTableStatement()},
            {}};
}

void RegisterEconomyProfileOperations(Dispatcher& dispatcher)
{
    // A saver gets only the context and the rows, so the lambda supplies which table SaveRows is
    // to work on.
    RegisterRecord(dispatcher, kProfiles, GetEcModuleProfile, GetNewEcModuleProfile, SaveEcModuleProfile,
                   [](CallContext& context, const DataSet& rows) { return SaveRows(context, kProfiles, rows); });
    // Inactive articles are listed too, with their Active field, so they can still be seen in the
    // profile and removed from it. The id settles the order when two articles have the same code.
    dispatcher.Register(GetEcModuleProfileArticles, FacadeCaller::SystemAdministrator, [](CallContext& context, int profileId) {
        return MemberRows(
            context,
            QStringLiteral("SELECT a.ec_article_id AS EcArticleID, a.code AS EcArticleCode, a.name AS Name, "
                           "a.active AS Active FROM ec_module_profile_articles p JOIN ec_articles a ON "
                           "a.ec_article_id = p.ec_article_id WHERE p.ec_module_profile_id = :id ORDER BY "
                           "a.code, a.ec_article_id"),
            profileId, {IntegerField(kEcArticleID), TextField(kEcArticleCode, 20), TextField(kName, 100), BooleanField(kActive)});
    });
    // The generic AddMember is tied to the article tables here and to the category tables further
    // down. Mixing up the two constants would still compile, as both ids are plain integers.
    dispatcher.Register(AddEcModuleProfileArticle, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, int profileId, int articleId) {
                            AddMember(context, kProfileArticles, profileId, articleId);
                        });
    dispatcher.Register(RemoveEcModuleProfileArticle, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, int profileId, int articleId) {
                            RemoveMember(context, kProfileArticles, profileId, articleId);
                        });
    // The same reading as for articles, but sorted by name, as the query takes no code for a
    // category.
    dispatcher.Register(GetEcModuleProfileCategories, FacadeCaller::SystemAdministrator, [](CallContext& context, int profileId) {
        return MemberRows(context,
                          QStringLiteral("SELECT c.ec_category_id AS EcCategoryID, c.name AS Name, c.active AS Active FROM "
                                         "ec_module_profile_categories p JOIN ec_categories c ON c.ec_category_id = "
                                         "p.ec_category_id WHERE p.ec_module_profile_id = :id ORDER BY c.name, "
                                         "c.ec_category_id"),
                          profileId, {IntegerField(kEcCategoryID), TextField(kName, 100), BooleanField(kActive)});
    });
    dispatcher.Register(AddEcModuleProfileCategory, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, int profileId, int categoryId) {
                            AddMember(context, kProfileCategories, profileId, categoryId);
                        });
    dispatcher.Register(RemoveEcModuleProfileCategory, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, int profileId, int categoryId) {
                            RemoveMember(context, kProfileCategories, profileId, categoryId);
                        });
    // SavePriceLevels is passed as it is, since it already takes a context and rows. A lambda
    // calling SaveRows, as for the other tables, would skip the check for units that use a deleted
    // level.
    RegisterRecord(dispatcher, kPriceLevels, GetEcPriceLevel, GetNewEcPriceLevel, SaveEcPriceLevel, SavePriceLevels);
    // In this list :id is the module, whereas ById uses the same placeholder for the row's own
    // key. Rows with the same sort_order, such as several left at 0, fall back on name and then on
    // id.
    dispatcher.Register(GetEcFeeCalculates, FacadeCaller::SystemAdministrator, [](CallContext& context, int ecModuleId) {
        return EconomyAdmin::TableRows(context, kFeeCalculates,
                                       QStringLiteral("WHERE ec_module_id = :id ORDER BY sort_order, name, "
                                                      "ec_fee_calculate_id"),
                                       ecModuleId);
    });
    RegisterRecord(dispatcher, kFeeCalculates, GetEcFeeCalculate, GetNewEcFeeCalculate, SaveEcFeeCalculate,
                   [](CallContext& context, const DataSet& rows) { return SaveRows(context, kFeeCalculates, rows); });
    // There is no sort_order among the columns of summation types, so the module's rows go by
    // name, with the id deciding between equal names.
    dispatcher.Register(GetEcSummationTypes, FacadeCaller::SystemAdministrator, [](CallContext& context, int ecModuleId) {
        return EconomyAdmin::TableRows(context, kSummationTypes,
                                       QStringLiteral("WHERE ec_module_id = :id ORDER BY name, ec_summation_type_id"),
                                       ecModuleId);
    });
    RegisterRecord(dispatcher, kSummationTypes, GetEcSummationType, GetNewEcSummationType, SaveEcSummationTypes,
                   [](CallContext& context, const DataSet& rows) { return SaveRows(context, kSummationTypes, rows); });
}

} // namespace qor
