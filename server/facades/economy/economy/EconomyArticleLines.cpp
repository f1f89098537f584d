/*
 * Stores and reads the article lines of economy transactions with their items, codes, functions
 * and claims. Insert writes the lines and returns a map from the TrArticleID the client used to
 * the stored key. InsertItems and InsertDetails attach their rows through that map, so they have
 * to come after Insert. The readers of a single line go through LineDetails, which checks the
 * caller's right to the line before it selects. UpdatePendingLines changes lines that no
 * transaction holds yet, and the conditions of its update decide which of them qualify.
 */
#include "CallContext.h"
#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EconomyStore.h"
#include "EconomyStoredCodes.h"
#include "FacadeError.h"
#include "QueryToDataSet.h"
#include "Session.h"
#include "SqlQuery.h"

#include <algorithm>

namespace qor {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

namespace {

// Optional references are stored as null and not as 0: a field with 0 or -1 gives null, one with 5
// gives 5.
QVariant PositiveOrNull(const Field& field)
{
    return field.AsInteger() > 0 ? QVariant(field.AsInteger()) : QVariant();
}

// Blanks count only for the test. A text of spaces becomes null, while " 12 " is stored with its
// spaces.
QVariant TextOrNull(const Field& field)
{
    return field.AsString().trimmed().isEmpty() ? QVariant() : QVariant(field.AsString());
}

// Keeps a missing moment null instead of storing whatever date an empty field would convert to.
QVariant MomentOrNull(const Field& field)
{
    return field.IsNull() ? QVariant() : QVariant(field.AsDateTime());
}

// The stored line of a detail row, by the TrArticleID the client gave its line; 1140 for none.
int StoredLineOf(const DataSet& detail, const QHash<int, int>& lines)
{
    // The map is keyed by the client's id and holds the stored key. A row that names no line is
    // refused, not skipped, so a detail cannot get lost unnoticed.
    const auto line = lines.constFind(detail.FieldByName(kTrArticleID).AsInteger());
    if (line == lines.cend())
        throw FacadeError(kDetailOfNoLineCode);
    return *line;
}

// The line is looked up while the values are bound, so a row that names no line throws before its
// own insert runs.
void InsertItemCodes(CallContext& context, DataSet& itemCodes, const QHash<int, int>& lines)
{
    for (itemCodes.First(); !itemCodes.Eof(); itemCodes.Next())
        SqlQuery(context.Db(), QStringLiteral("INSERT INTO tr_article_item_codes (tr_article_id, ec_item_id, code_sys_id, "
                                              "code_value) VALUES (:line, :item, :system, :value)"))
            .Bind(QStringLiteral("line"), StoredLineOf(itemCodes, lines))
            .Bind(QStringLiteral("item"), itemCodes.FieldByName(kEcItemID).AsInteger())
            .Bind(QStringLiteral("system"), itemCodes.FieldByName(kCodeSysID).AsInteger())
            .Bind(QStringLiteral("value"), itemCodes.FieldByName(kCodeValue).AsString())
            .Exec();
}

// Works as InsertItemCodes does, with a function id and value in place of code system and code.
void InsertItemFuncs(CallContext& context, DataSet& itemFuncs, const QHash<int, int>& lines)
{
    for (itemFuncs.First(); !itemFuncs.Eof(); itemFuncs.Next())
        SqlQuery(context.Db(), QStringLiteral("INSERT INTO tr_article_item_funcs (tr_article_id, ec_item_id, func_id, "
                                              "func_value) VALUES (:line, :item, :func, :value)"))
            .Bind(QStringLiteral("line"), StoredLineOf(itemFuncs, lines))
            .Bind(QStringLiteral("item"), itemFuncs.FieldByName(kEcItemID).AsInteger())
            .Bind(QStringLiteral("func"), itemFuncs.FieldByName(kFuncID).AsInteger())
            .Bind(QStringLiteral("value"), itemFuncs.FieldByName(kFuncValue).AsString())
            .Exec();
}

// A claim is confirmed by the caller now unless it is preliminary; 1142 for an agreement of
// another module.
void InsertClaims(CallContext& context, DataSet& claims, const QHash<int, int>& lines, int ecModuleId)
{
    for (claims.First(); !claims.Eof(); claims.Next()) {
        // The line is looked up before the agreement, so a claim that is wrong in both reports the
        // missing line.
        const int line = StoredLineOf(claims, lines);
        // The module is part of the condition, so an unknown agreement and one of another module
        // both give no row and the same code.
        const QVariant contract = SqlQuery(context.Db(),
                                           QStringLiteral("SELECT ec_contract_id FROM ec_contracts WHERE ec_contract_id = "
                                                          ":contract AND ec_module_id = :module"))
                                      .Bind(QStringLiteral("contract"), claims.FieldByName(kEcContractID).AsInteger())
                                      .Bind(QStringLiteral("module"), ecModuleId)
                                      .ExecScalar();
        if (contract.isNull())
            throw FacadeError(kClaimOfNoAgreementCode);
        // This flag decides two columns together: a preliminary claim has neither confirming user
        // nor time, another one gets both from the session and the clock.
        const bool preliminary = claims.FieldByName(kPreliminary).AsBoolean();
        SqlQuery(context.Db(), QStringLiteral("INSERT INTO tr_article_claims (tr_article_id, ec_contract_id, "
                                              "reimbursement_level, preliminary, ackumulate, net_compensation, "
                                              "confirmed_by, confirmed) VALUES (:line, :contract, :level, :preliminary, "
                                              ":ackumulate, :net, :by, :at)"))
            .Bind(QStringLiteral("line"), line)
            .Bind(QStringLiteral("contract"), contract)
            .Bind(QStringLiteral("level"), claims.FieldByName(kReimbursementLevel).AsInteger())
            .Bind(QStringLiteral("preliminary"), preliminary)
            .Bind(QStringLiteral("ackumulate"), claims.FieldByName(kAckumulate).AsBoolean())
            .Bind(QStringLiteral("net"), claims.FieldByName(kNetCompensation).AsBoolean())
            .Bind(QStringLiteral("by"), preliminary ? QVariant() : QVariant(context.CurrentSession().userDataId))
            .Bind(QStringLiteral("at"), preliminary ? QVariant() : QVariant(CurrentClock().Now()))
            .Exec();
    }
}

} // namespace

// A line in a transaction is judged by the cash register of that transaction, a pending one by its
// module. An unknown line is refused before rights are looked at.
void ArticleLines::RequireLineUser(const CallContext& context, int trArticleId)
{
    // The left join keeps a line without a transaction in the result; an inner join would make it
    // look unknown. The values are read by position below: 0 the register, 1 the transaction, 2
    // the module.
    SqlQuery line(context.Db(), QStringLiteral("SELECT m.ec_cash_reg_id, a.tr_main_id, a.ec_module_id FROM tr_articles a "
                                               "LEFT JOIN tr_mains m ON m.tr_main_id = a.tr_main_id WHERE "
                                               "a.tr_article_id = :line"));
    line.Bind(QStringLiteral("line"), trArticleId).Exec();
    if (!line.Next())
        throw FacadeError(kArticleLineNotFoundCode);
    // A pending line belongs to no cash register yet, only to its module.
    if (line.Value(1).isNull())
        EconomyRights::RequireEcModuleUser(context, line.Value(2).toInt());
    else
        EconomyRights::RequireCashRegisterUser(context, line.Value(0).toInt());
}

namespace {

// The common start of OfTransaction and Line, ending in a space so that each can add its own
// condition. The aliases are the field names of the result. The left join keeps lines without a
// claim, and a line gives one row as long as it has no more than one claim.
const QString kSelectLines = QStringLiteral(
    "SELECT a.tr_article_id AS TrArticleID, a.tr_main_id AS TrMainID, a.ec_article_id AS EcArticleID, "
    "a.cancel_refund_status AS CancelRefundStatus, a.sub_fee AS SubFee, a.sub_comp AS SubComp, a.sub_tax AS SubTax, "
    "a.ec_module_id AS EcModuleID, a.ec_article_code AS EcArticleCode, a.article_name AS ArticleName, "
    "a.article_date AS ArticleDate, a.created_by AS CreatedBy, a.created AS Created, a.owned_by AS OwnedBy, "
    "a.unit_id AS UnitID, a.ec_unit_id AS EcUnitID, a.ec_unit_name AS EcUnitName, a.patient_id AS patientid, "
    "a.address_id AS AddressID, a.account AS Account, a.edited_article_claim AS EditedArticleClaim, "
    "a.diagnose_code AS DiagnoseCode, a.diagnose_name AS DiagnoseName, c.tr_article_claim_id AS TrArticleClaimID "
    "FROM tr_articles a LEFT JOIN tr_article_claims c ON c.tr_article_id = a.tr_article_id ");

// The select has to contain :line, and its aliases have to match the fields. The rights check also
// refuses an unknown line, so an empty result means that the line exists but has no such rows.
FacadeDataSet LineDetails(CallContext& context, int trArticleId, const QString& select, const QList<FieldDef>& fields)
{
    ArticleLines::RequireLineUser(context, trArticleId);
    SqlQuery query(context.Db(), select);
    query.Bind(QStringLiteral("line"), trArticleId);
    return ExecToDataSet(query, fields);
}

} // namespace

// The transaction is passed in as a QVariant because it may be null, which is what makes a line
// pending. The module comes from the argument for all lines, whatever module a row names. If the
// client sends lines -1 and -2 and they are stored as 501 and 502, the result maps -1 to 501 and
// -2 to 502.
QHash<int, int> ArticleLines::Insert(CallContext& context, DataSet& articles, const QVariant& trMainId, int ecModuleId)
{
    QHash<int, int> stored;
    // Read once ahead of the loop, as all lines of a call share the module.
    const StoredCodes::CodeRuleFlags codeRules = StoredCodes::FlagsOf(context.Db(), ecModuleId);
    for (articles.First(); !articles.Eof(); articles.Next()) {
        SqlQuery insert(context.Db(),
                        QStringLiteral("INSERT INTO tr_articles (tr_main_id, ec_article_id, sub_fee, sub_comp, sub_tax, "
                                       "ec_module_id, ec_article_code, article_name, article_date, created_by, created, "
                                       "owned_by, unit_id, ec_unit_id, ec_unit_name, patient_id, address_id, account, "
                                       "edited_article_claim, diagnose_code, diagnose_name) VALUES (:main, :article, "
                                       ":fee, :comp, :tax, :module, :code, :name, :date, :user, :created, :owner, :unit, "
                                       ":ecUnit, :ecUnitName, :patient, :address, :account, :edited, :diagnose, "
                                       ":diagnoseName) RETURNING tr_article_id"));
        // The code decides for both diagnosis columns: a name without a code is not stored.
        const bool diagnosis = !articles.FieldByName(kDiagnoseCode).AsString().isEmpty();
        // The creating user is taken from the session and not from the row, while creation time
        // and owner come from the row. Amounts are bound in raw currency form, as in InsertItems,
        // so lines and items keep them in the same unit.
        insert.Bind(QStringLiteral("main"), trMainId)
            .Bind(QStringLiteral("article"), articles.FieldByName(kEcArticleID).AsInteger())
            .Bind(QStringLiteral("fee"), articles.FieldByName(kSubFee).AsCurrencyRaw())
            .Bind(QStringLiteral("comp"), articles.FieldByName(kSubComp).AsCurrencyRaw())
            .Bind(QStringLiteral("tax"), articles.FieldByName(kSubTax).AsCurrencyRaw())
            .Bind(QStringLiteral("module"), ecModuleId)
            .Bind(QStringLiteral("code"), articles.FieldByName(kEcArticleCode).AsString())
            .Bind(QStringLiteral("name"), articles.FieldByName(kArticleName).AsString())
            .Bind(QStringLiteral("date"), MomentOrNull(articles.FieldByName(kArticleDate)))
            .Bind(QStringLiteral("user"), context.CurrentSession().userDataId)
            .Bind(QStringLiteral("created"), MomentOrNull(articles.FieldByName(kCreated)))
            .Bind(QStringLiteral("owner"), PositiveOrNull(articles.FieldByName(kOwnedBy)))
            .Bind(QStringLiteral("unit"), PositiveOrNull(articles.FieldByName(kUnitID)))
            .Bind(QStringLiteral("ecUnit"), PositiveOrNull(articles.FieldByName(kEcUnitID)))
            .Bind(QStringLiteral("ecUnitName"), articles.FieldByName(kEcUnitName).AsString())
            .Bind(QStringLiteral("patient"), PositiveOrNull(articles.FieldByName(kPatientID)))
            .Bind(QStringLiteral("address"), PositiveOrNull(articles.FieldByName(kAddressID)))
            .Bind(QStringLiteral("account"), TextOrNull(articles.FieldByName(kAccount)))
            .Bind(QStringLiteral("edited"), articles.FieldByName(kEditedArticleClaim).AsBoolean())
            .Bind(QStringLiteral("diagnose"), diagnosis ? QVariant(articles.FieldByName(kDiagnoseCode).AsString()) : QVariant())
            .Bind(QStringLiteral("diagnoseName"),
                  diagnosis ? QVariant(articles.FieldByName(kDiagnoseName).AsString()) : QVariant());
        // RETURNING hands back the new key as the single value of the insert.
        const int trArticleId = insert.ExecScalar().toInt();
        // The codes are stored under the new key, so this has to follow the insert. The four ids
        // are passed in the order owner, economy unit, article, unit, and as plain integers
        // without the change of 0 to null made above.
        StoredCodes::StoreLineCodes(context.Db(), codeRules, trArticleId, ecModuleId,
                                    {articles.FieldByName(kOwnedBy).AsInteger(), articles.FieldByName(kEcUnitID).AsInteger(),
                                     articles.FieldByName(kEcArticleID).AsInteger(), articles.FieldByName(kUnitID).AsInteger()});
        // A repeated client id would replace the earlier entry, and details of both lines would
        // then go to the later one. The ids therefore have to differ within a call.
        stored.insert(articles.FieldByName(kTrArticleID).AsInteger(), trArticleId);
    }
    return stored;
}

// Needs the map that Insert returned. An item that names no line stops the call with a code of its
// own, different from the one for details.
void ArticleLines::InsertItems(CallContext& context, DataSet& items, const QHash<int, int>& lines)
{
    for (items.First(); !items.Eof(); items.Next()) {
        const auto line = lines.constFind(items.FieldByName(kTrArticleID).AsInteger());
        if (line == lines.cend())
            throw FacadeError(kItemOfNoLineCode);
        // An item without a parent is stored with a null parent, since PositiveOrNull turns 0 into
        // null.
        SqlQuery(context.Db(), QStringLiteral("INSERT INTO tr_article_items (tr_article_id, ec_item_id, sub_fee, sub_comp, "
                                              "sub_tax, name, sort_order, units, parent_ec_item_id, is_status) VALUES "
                                              "(:line, :item, :fee, :comp, :tax, :name, :sort, :units, :parent, :status)"))
            .Bind(QStringLiteral("line"), *line)
            .Bind(QStringLiteral("item"), items.FieldByName(kEcItemID).AsInteger())
            .Bind(QStringLiteral("fee"), items.FieldByName(kSubFee).AsCurrencyRaw())
            .Bind(QStringLiteral("comp"), items.FieldByName(kSubComp).AsCurrencyRaw())
            .Bind(QStringLiteral("tax"), items.FieldByName(kSubTax).AsCurrencyRaw())
            .Bind(QStringLiteral("name"), items.FieldByName(kName).AsString())
            .Bind(QStringLiteral("sort"), items.FieldByName(kSortorder).AsInteger())
            .Bind(QStringLiteral("units"), items.FieldByName(kUnits).AsFloat())
            .Bind(QStringLiteral("parent"), PositiveOrNull(items.FieldByName(kParentEcItemID)))
            .Bind(QStringLiteral("status"), items.FieldByName(kIsStatus).AsBoolean())
            .Exec();
    }
}

// Codes and functions may only name lines stored by this call, while claims may also name pending
// lines stored earlier.
void ArticleLines::InsertDetails(CallContext& context, const Details& details, const QHash<int, int>& lines, int ecModuleId,
                                 const QList<int>& pendingLines)
{
    // All three sets are checked before the first insert, so a changed or deleted claim also stops
    // the codes and functions.
    for (DataSet* delta : {&details.itemCodes, &details.itemFuncs, &details.claims})
        EconomyDeltas::RequireOnlyNewRows(*delta);
    InsertItemCodes(context, details.itemCodes, lines);
    InsertItemFuncs(context, details.itemFuncs, lines);
    // The pending lines' items are stored already; only their claims come with the receipt.
    QHash<int, int> claimedLines = lines;
    for (const int trArticleId : pendingLines)
        claimedLines.insert(-trArticleId, trArticleId);
    InsertClaims(context, details.claims, claimedLines, ecModuleId);
}

// Gives sets without rows but with the same fields as ItemCodes, ItemFuncs and Claim, in the order
// codes, functions, claims.
ArticleDetailRecordsets ArticleLines::EmptyDetails()
{
    return {CashSessions::Empty(TransactionItemCodeFields()), CashSessions::Empty(TransactionItemFuncFields()),
            CashSessions::Empty(TransactionClaimFields())};
}

FacadeDataSet ArticleLines::OfTransaction(CallContext& context, int trMainId)
{
    // The result is not used; the call stands here so that an exception from it comes before any
    // line is read.
    Transactions::Get(context, trMainId);
    // Sorting by the key gives the lines a fixed order on every read.
    SqlQuery query(context.Db(), kSelectLines + QStringLiteral("WHERE a.tr_main_id = :main ORDER BY a.tr_article_id"));
    query.Bind(QStringLiteral("main"), trMainId);
    return ExecToDataSet(query, TransactionArticleFields());
}

// Uses the same select and fields as OfTransaction, so a line looks the same alone as within its
// transaction.
FacadeDataSet ArticleLines::Line(CallContext& context, int trArticleId)
{
    return LineDetails(context, trArticleId, kSelectLines + QStringLiteral("WHERE a.tr_article_id = :line"),
                       TransactionArticleFields());
}

// The item's name is the one stored with the line, while the type's name is the current one, so
// renaming a type shows on old lines too. The inner joins need the item and its type to exist
// still; SaveEcItemType refuses to delete a type that has items.
FacadeDataSet ArticleLines::Items(CallContext& context, int trArticleId)
{
    return LineDetails(context, trArticleId,
                       QStringLiteral("SELECT i.tr_article_id AS TrArticleID, i.ec_item_id AS EcItemID, i.sub_fee AS "
                                      "SubFee, i.sub_comp AS SubComp, i.sub_tax AS SubTax, i.name AS Name, i.sort_order "
                                      "AS Sortorder, i.units AS Units, i.parent_ec_item_id AS ParentEcItemID, i.is_status "
                                      "AS IsStatus, t.ec_item_type_id AS EcItemTypeID, t.name AS EcItemTypeName FROM "
                                      "tr_article_items i JOIN ec_items e ON e.ec_item_id = i.ec_item_id JOIN "
                                      "ec_item_types t ON t.ec_item_type_id = e.ec_item_type_id WHERE i.tr_article_id = "
                                      ":line ORDER BY i.sort_order, i.tr_article_item_id"),
                       TransactionItemFields());
}

// Rows come in the order of their keys, as the table has no sort column in use here.
FacadeDataSet ArticleLines::ItemCodes(CallContext& context, int trArticleId)
{
    return LineDetails(context, trArticleId,
                       QStringLiteral("SELECT tr_article_id AS TrArticleID, ec_item_id AS EcItemID, code_sys_id AS "
                                      "CodeSysID, code_value AS CodeValue FROM tr_article_item_codes WHERE tr_article_id = "
                                      ":line ORDER BY tr_article_item_code_id"),
                       TransactionItemCodeFields());
}

// Like ItemCodes, ordered by key, with the rows that InsertItemFuncs stored.
FacadeDataSet ArticleLines::ItemFuncs(CallContext& context, int trArticleId)
{
    return LineDetails(context, trArticleId,
                       QStringLiteral("SELECT tr_article_id AS TrArticleID, ec_item_id AS EcItemID, func_id AS FuncID, "
                                      "func_value AS FuncValue FROM tr_article_item_funcs WHERE tr_article_id = :line "
                                      "ORDER BY tr_article_item_func_id"),
                       TransactionItemFuncFields());
}

// A line without a claim gives an empty set. For a preliminary claim ConfirmedBy and Confirmed are
// null, as InsertClaims left them.
FacadeDataSet ArticleLines::Claim(CallContext& context, int trArticleId)
{
    return LineDetails(context, trArticleId,
                       QStringLiteral("SELECT tr_article_id AS TrArticleID, tr_article_claim_id AS TrArticleClaimID, "
                                      "ec_contract_id AS EcContractID, reimbursement_level AS ReimbursementLevel, "
                                      "preliminary AS Preliminary, ackumulate AS Ackumulate, net_compensation AS "
                                      "NetCompensation, confirmed_by AS ConfirmedBy, confirmed AS Confirmed FROM "
                                      "tr_article_claims WHERE tr_article_id = :line"),
                       TransactionClaimFields());
}

// Writes only the article date and the company; changes to other fields of a row are not stored.
// Lines can be neither added nor removed this way.
void ArticleLines::UpdatePendingLines(CallContext& context, DataSet& lines)
{
    EconomyRights::RequireEconomyUser(context);
    // The delta is searched as a whole before the first update, so a single new or deleted row
    // refuses the call with nothing changed. The loop below would not meet the deleted ones.
    const QList<DeltaRow> rows = lines.DeltaRows();
    if (std::any_of(rows.cbegin(), rows.cend(),
                    [](const DeltaRow& row) { return row.status == RowStatus::New || row.status == RowStatus::Deleted; }))
        throw FacadeError(kOnlyPendingLineDateCode);
    for (lines.First(); !lines.Eof(); lines.Next()) {
        // Rows the client sent along unchanged are passed over, without a rights check or an
        // update.
        if (lines.UpdateStatus() != RowStatus::Modified)
            continue;
        const int trArticleId = lines.FieldByName(kTrArticleID).AsInteger();
        RequireLineUser(context, trArticleId);
        // A company of 0 becomes null, which means that the line is to have no company.
        const QVariant company = PositiveOrNull(lines.FieldByName(kAddressID));
        // The conditions stand in the update itself, so test and write are one step. The line must
        // be in no transaction, have no edited claim, be neither cancelled nor refunded, and not
        // be listed as deleted. It must also keep someone to bill: without a company in the row, a
        // line that has no patient either is not updated.
        SqlQuery update(context.Db(), QStringLiteral("UPDATE tr_articles SET article_date = :date, address_id = :company "
                                                     "WHERE tr_article_id = :line AND tr_main_id IS NULL AND NOT "
                                                     "edited_article_claim AND cancel_refund_status = 0 AND "
                                                     "(:hasCompany OR patient_id IS NOT NULL) AND "
                                                     "NOT EXISTS (SELECT 1 FROM ec_deleted_pending_articles d WHERE "
                                                     "d.tr_article_id = tr_articles.tr_article_id)"));
        // An empty date is written as null and so clears the stored one. The flag is bound
        // separately, so the statement need not test the company value for null.
        update.Bind(QStringLiteral("date"), MomentOrNull(lines.FieldByName(kArticleDate)))
            .Bind(QStringLiteral("company"), company)
            .Bind(QStringLiteral("hasCompany"), !company.isNull())
            .Bind(QStringLiteral("line"), trArticleId)
            .Exec();
        // The key allows one row at most, so any other count means that a condition failed. The
        // caller gets one code and is not told which condition it was.
        if (update.RowsAffected() != 1)
            throw FacadeError(kOnlyPendingLineDateCode);
    }
}

} // namespace qor
