/*
 * Registers the console's operations on referral types, on referral type lists with their members,
 * and on imported articles and article codes. Reads go through Rows or Empty, which check the
 * caller's admin level, while the writing handlers call RequireSystemAdmin themselves before
 * touching the database. Edits arrive as deltas and are written by ApplyEditedRows against the
 * definitions in EDkTables. A list is saved in a fixed order: the list row, then removal of its
 * old links, then the new links. Articles in the local number range are kept apart, so a reset
 * removes only what lies outside it.
 */
#include "EDkStore.h"

#include "CallContext.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "EDkAdminFacade.h"
#include "EDkAdminRows.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "Rights.h"

namespace qor {

namespace {

using namespace EDkAdminRows;
namespace facade = EDkAdminFacade;
namespace fields = EDkAdminFacade::Fields;

constexpr int kSpecialitySize = 10;

QList<FieldDef> ListSpecialityFields()
{
    return {TextField(fields::kSpecialityType, kSpecialitySize), TextField(fields::kSpecialityNr, kSpecialitySize)};
}

// Only the key is part of a member row: InsertMembers reads nothing else, so the descriptive
// columns are added just for reading in GetListReferralTypes.
const QList<FieldDef> kListReferralTypeFields{IntegerField(fields::kReferralTypeID)};

// A referral type that referrals or lists use is not deleted.
int SaveReferralTypes(CallContext& context, const DataSet& referralTypes)
{
    RequireSystemAdmin(context);
    // Both tables are checked for the deleted keys before anything is written, so one type in use
    // rejects the whole delta. Deleting types 4 and 7 runs up to four counts, and a hit on 7
    // leaves 4 in place too. A table name cannot be a bound parameter, so it is put into the text
    // from these two literals.
    for (const qint64 referralTypeId : DeletedKeysOf(referralTypes, fields::kReferralTypeID))
        for (const QString& table : {QStringLiteral("edk_referrals"), QStringLiteral("edk_list_referral_types")})
            if (Counted(context.Db(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE referraltypeid = :id").arg(table),
                        {{QStringLiteral("id"), referralTypeId}}))
                throw FacadeError(facade::kInUseCode);
    ApplyEditedRows(context.Db(), EDkTables::ReferralTypes(), referralTypes);
    // Counts the rows of the delta, deletions included, not the rows left in the table.
    return static_cast<int>(referralTypes.DeltaRows().size());
}

// Clears both link tables for one list. SaveList calls it before deleting a list, so these links
// do not outlive it, and before inserting members, so the new links replace the old ones. For a
// list without links the statements delete nothing.
void DeleteListMembers(Database& database, const QVariant& listId)
{
    for (const QString& table : {QStringLiteral("edk_list_referral_types"), QStringLiteral("edk_list_specialities")})
        Execute(database, QStringLiteral("DELETE FROM %1 WHERE listid = :id").arg(table), {{QStringLiteral("id"), listId}});
}

// A kind of list member: its fields, the check that it exists, and its link table.
struct ListMember {
    // Their lowercased names must be the link table's column names and also the placeholders in
    // exists, because InsertMembers derives both from them.
    QStringList fieldNames;
    QString exists;
    QString linkTable;
};

const ListMember kReferralTypeMember{{fields::kReferralTypeID},
                                     QStringLiteral(
                                         "SELECT COUNT(*) FROM edk_referral_types WHERE referraltypeid = :referraltypeid"),
                                     QStringLiteral("edk_list_referral_types")};
const ListMember kSpecialityMember{
    {fields::kSpecialityType, fields::kSpecialityNr},
    QStringLiteral("SELECT COUNT(*) FROM edk_specialities WHERE specialitytype = :specialitytype AND specialitynr = "
                   ":specialitynr"),
    QStringLiteral("edk_list_specialities")};

// Each kept member row links one referral type or speciality that exists to the list.
void InsertMembers(Database& database, int listId, const DataSet& members, const ListMember& kind)
{
    // The list key takes position 0, which shifts field i to column i + 1 in the binding loop
    // below.
    QStringList columns{QStringLiteral("listid")};
    for (const QString& name : kind.fieldNames)
        columns.append(name.toLower());
    // The second join puts a colon before the later names and the template supplies the first one.
    // For specialities this gives INSERT INTO edk_list_specialities (listid, specialitytype,
    // specialitynr) VALUES (:listid, :specialitytype, :specialitynr).
    const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (:%3)")
                               .arg(kind.linkTable, columns.join(QStringLiteral(", ")), columns.join(QStringLiteral(", :")));
    // KeptRows yields a set of values once, so a member sent twice makes one link.
    for (const QVariantList& row : KeptRows(members, kind.fieldNames)) {
        Bindings bindings;
        for (int i = 0; i < kind.fieldNames.size(); ++i)
            bindings.append({columns.at(i + 1), row.at(i)});
        // The same bindings serve the check and the insert; listid is added only for the insert,
        // since the exists query has no such placeholder.
        if (!Counted(database, kind.exists, bindings))
            throw FacadeError(facade::kListMemberCode);
        Execute(database, insert, bindings + Bindings{{QStringLiteral("listid"), listId}});
    }
}

// Saves one list together with its membership and returns its ID. Members are replaced, not
// merged: once the old links are gone, only the new and changed rows of the two member sets are
// inserted, so a caller has to send the full membership in that form even when it only renames the
// list.
int SaveList(CallContext& context, DataSet& list, const DataSet& referralTypes, const DataSet& specialities)
{
    RequireSystemAdmin(context);
    const QList<DeltaRow> rows = list.DeltaRows();
    // The member sets and the returned ID can belong to only one list, so an empty delta is
    // refused just like one with several rows.
    if (rows.size() != 1)
        throw FacadeError(facade::kOneRowAtATimeCode);
    Database& database = context.Db();
    if (rows.first().status == RowStatus::Deleted) {
        // The deleted row supplies the key, and the member sets are ignored on this path. Links
        // are removed ahead of the list row they refer to.
        const QVariant listId = DeltaCell(list, rows.first(), fields::kListID, true);
        DeleteListMembers(database, listId);
        ApplyEditedRows(database, EDkTables::ReferralTypeLists(), list);
        return listId.toInt();
    }
    // The list row is written first, because LastSavedKey works from the result of that save and
    // the links below need its key.
    const int listId = LastSavedKey(list, fields::kListID, ApplyEditedRows(database, EDkTables::ReferralTypeLists(), list));
    DeleteListMembers(database, listId);
    InsertMembers(database, listId, referralTypes, kReferralTypeMember);
    InsertMembers(database, listId, specialities, kSpecialityMember);
    return listId;
}

// The handlers keep a reference to the table definition and run after this function has returned,
// so that object must live as long as the dispatcher can call them. Column list and field
// definitions come from the same object, which keeps the SELECT and the data set in step.
void RegisterReferralTypes(Dispatcher& dispatcher)
{
    const EditableTable& table = EDkTables::ReferralTypes();
    dispatcher.Register(facade::GetReferralTypes, FacadeCaller::Administrator, [&table](CallContext& context) {
        return Rows(
            context,
            QStringLiteral("SELECT %1 FROM edk_referral_types ORDER BY referraltype, referraltypeid").arg(table.SelectList()),
            table.Fields());
    });
    dispatcher.Register(facade::GetReferralType, FacadeCaller::Administrator, [&table](CallContext& context, int referralTypeId) {
        return Rows(context,
                    QStringLiteral("SELECT %1 FROM edk_referral_types WHERE referraltypeid = :id").arg(table.SelectList()),
                    table.Fields(), {{QStringLiteral("id"), referralTypeId}});
    });
    dispatcher.Register(facade::NewReferralType, FacadeCaller::Administrator,
                        [&table](CallContext& context) { return Empty(context, table.Fields()); });
    dispatcher.Register(facade::SaveReferralTypes, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& referralTypes) {
                            return SaveReferralTypes(context, *referralTypes);
                        });
}

void RegisterLists(Dispatcher& dispatcher)
{
    const EditableTable& table = EDkTables::ReferralTypeLists();
    dispatcher.Register(facade::GetLists, FacadeCaller::Administrator, [&table](CallContext& context) {
        return Rows(context,
                    QStringLiteral("SELECT %1 FROM edk_referral_type_lists ORDER BY listname, listid").arg(table.SelectList()),
                    table.Fields());
    });
    dispatcher.Register(facade::GetList, FacadeCaller::Administrator, [&table](CallContext& context, int listId) {
        return Rows(context, QStringLiteral("SELECT %1 FROM edk_referral_type_lists WHERE listid = :id").arg(table.SelectList()),
                    table.Fields(), {{QStringLiteral("id"), listId}});
    });
    dispatcher.Register(facade::NewList, FacadeCaller::Administrator,
                        [&table](CallContext& context) { return Empty(context, table.Fields()); });
    // The inner join reads type and description from the referral type itself, so a change there
    // shows when the list is next read, and a link without a matching type yields no row. The ID
    // as last sort key fixes the order of equal types.
    dispatcher.Register(facade::GetListReferralTypes, FacadeCaller::Administrator, [](CallContext& context, int listId) {
        return Rows(context,
                    QStringLiteral("SELECT l.referraltypeid AS ReferralTypeID, t.referraltype AS ReferralType, "
                                   "t.description AS Description FROM edk_list_referral_types l JOIN "
                                   "edk_referral_types t ON t.referraltypeid = l.referraltypeid WHERE l.listid = :id "
                                   "ORDER BY t.referraltype, t.referraltypeid"),
                    kListReferralTypeFields +
                        QList<FieldDef>{IntegerField(fields::kReferralType), TextField(fields::kDescription, 200)},
                    {{QStringLiteral("id"), listId}});
    });
    dispatcher.Register(facade::NewListReferralTypes, FacadeCaller::Administrator,
                        [](CallContext& context) { return Empty(context, kListReferralTypeFields); });
    dispatcher.Register(facade::GetListSpecialities, FacadeCaller::Administrator, [](CallContext& context, int listId) {
        return Rows(context,
                    QStringLiteral("SELECT specialitytype AS SpecialityType, specialitynr AS SpecialityNr FROM "
                                   "edk_list_specialities WHERE listid = :id ORDER BY specialitytype, specialitynr"),
                    ListSpecialityFields(), {{QStringLiteral("id"), listId}});
    });
    dispatcher.Register(facade::NewListSpecialities, FacadeCaller::Administrator,
                        [](CallContext& context) { return Empty(context, ListSpecialityFields()); });
    dispatcher.Register(facade::SaveList, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& list, const FacadeDataSet& referralTypes,
                           const FacadeDataSet& specialities) {
                            return SaveList(context, *list, *referralTypes, *specialities);
                        });
}

// The condition of the articles (alias-free) that an import replaces one by one.
const QString kLocalArticle =
    QStringLiteral("articlenr BETWEEN %1 AND %2").arg(facade::kFirstLocalArticleNr).arg(facade::kLastLocalArticleNr);

// The rows of one article key, matched exactly (a stored null matches the empty text).
QString KeyConditions(const QStringList& textColumns)
{
    // The article number is compared directly, the text columns through COALESCE. The name fills
    // both marks, so articlecode becomes COALESCE(articlecode, '') = :articlecode, and a caller
    // must bind a value under each column name it passes, plus articlenr.
    QStringList conditions{QStringLiteral("articlenr = :articlenr")};
    for (const QString& column : textColumns)
        conditions << QStringLiteral("COALESCE(%1, '') = :%1").arg(column);
    return conditions.join(QStringLiteral(" AND "));
}

void RegisterArticleImport(Dispatcher& dispatcher)
{
    dispatcher.Register(facade::ResetArticles, FacadeCaller::SystemAdministrator, [](CallContext& context) {
        RequireSystemAdmin(context);
        // BETWEEN includes both limits, so the first and last local numbers survive the reset. The
        // parentheses make NOT cover the whole range condition.
        Execute(context.Db(), QStringLiteral("DELETE FROM edk_articles WHERE NOT (%1)").arg(kLocalArticle), {});
    });
    dispatcher.Register(facade::NewArticles, FacadeCaller::Administrator,
                        [](CallContext& context) { return Empty(context, EDkTables::Articles().Fields()); });
    // The four arguments together select the article. Values are bound by name, so their order
    // need not follow the conditions, and sorting by edkarticleid gives a fixed order if several
    // rows match.
    dispatcher.Register(facade::GetArticle, FacadeCaller::Administrator,
                        [](CallContext& context, int articleNr, const QString& inconvenienceCode, const QString& specialityNr,
                           const QString& specialityType) {
                            const EditableTable& articles = EDkTables::Articles();
                            return Rows(context,
                                        QStringLiteral("SELECT %1 FROM edk_articles WHERE %2 ORDER BY edkarticleid")
                                            .arg(articles.SelectList(), KeyConditions({QStringLiteral("inconveniencecode"),
                                                                                       QStringLiteral("specialitynr"),
                                                                                       QStringLiteral("specialitytype")})),
                                        articles.Fields(),
                                        {{QStringLiteral("articlenr"), articleNr},
                                         {QStringLiteral("inconveniencecode"), inconvenienceCode},
                                         {QStringLiteral("specialitynr"), specialityNr},
                                         {QStringLiteral("specialitytype"), specialityType}});
                        });
    dispatcher.Register(facade::SaveArticles, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& articles) {
                            RequireSystemAdmin(context);
                            ApplyEditedRows(context.Db(), EDkTables::Articles(), *articles);
                        });
    // Despite its name this returns stored rows, where the other New operations here return an
    // empty set. It gives the codes outside the local range; those inside it can be fetched by key
    // through GetArticleCode.
    dispatcher.Register(facade::NewArticleCodes, FacadeCaller::Administrator, [](CallContext& context) {
        const EditableTable& codes = EDkTables::ArticleCodes();
        return Rows(context,
                    QStringLiteral("SELECT %1 FROM edk_article_codes WHERE NOT (%2) ORDER BY edkarticlecodeid")
                        .arg(codes.SelectList(), kLocalArticle),
                    codes.Fields());
    });
    dispatcher.Register(facade::GetArticleCode, FacadeCaller::Administrator,
                        [](CallContext& context, const QString& articleCode, int articleNr, const QString& inconvenienceCode,
                           const QString& specialityNr, const QString& specialityType) {
                            const EditableTable& codes = EDkTables::ArticleCodes();
                            return Rows(
                                context,
                                QStringLiteral("SELECT %1 FROM edk_article_codes WHERE %2 ORDER BY edkarticlecodeid")
                                    .arg(codes.SelectList(),
                                         KeyConditions({QStringLiteral("articlecode"), QStringLiteral("inconveniencecode"),
                                                        QStringLiteral("specialitynr"), QStringLiteral("specialitytype")})),
                                codes.Fields(),
                                {{QStringLiteral("articlenr"), articleNr},
                                 {QStringLiteral("articlecode"), articleCode},
                                 {QStringLiteral("inconveniencecode"), inconvenienceCode},
                                 {QStringLiteral("specialitynr"), specialityNr},
                                 {QStringLiteral("specialitytype"), specialityType}});
                        });
    dispatcher.Register(facade::SaveArticleCodes, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& codes) {
                            RequireSystemAdmin(context);
                            ApplyEditedRows(context.Db(), EDkTables::ArticleCodes(), *codes);
                        });
}

} // namespace

// RegisterEDkAdminFacade calls this, so an operation added to one of the three groups needs no
// further wiring.
void RegisterEDkAdminLists(Dispatcher& dispatcher)
{
    RegisterReferralTypes(dispatcher);
    RegisterLists(dispatcher);
    RegisterArticleImport(dispatcher);
}

} // namespace qor
