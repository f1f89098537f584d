/*
 * Undoes a receipt, line by line as a refund or whole as a cancellation, by writing a new
 * transaction whose lines are negated copies of the original ones. Both saves check the delta row,
 * the open session, the receipt and the undo type first, then InsertUndoing writes the
 * transaction, marks each original line and copies it, and InsertUndoRow links the new transaction
 * to the receipt. The bits in tr_articles.cancel_refund_status are the shared state that decides
 * whether a line may still be undone. A line can be refused after earlier rows are written, so the
 * writes of one call have to be rolled back together when it throws.
 */
#include "CallContext.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EconomyStore.h"
#include "FacadeError.h"
#include "QueryToDataSet.h"
#include "SqlQuery.h"
#include "StoredLimits.h"

namespace qor {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

namespace {

// Bits of tr_articles.cancel_refund_status.
constexpr int kRefundedLine = 1;
// Set on the negated copy, while bit 1 goes on the line it undoes. The index
// tr_refunded_lines_once covers rows whose status is exactly 2, so a refund's copy must carry this
// value and no other bit.
constexpr int kRefundingLine = 2;
// MarkLine also has this 4 written out in its SQL text, so the two have to change together.
constexpr int kCancelledLine = 4;
// Set on the copies a cancellation makes. The unique index on line copies does not cover them; one
// cancellation per receipt is kept by the UNIQUE org_tr_main_id of tr_cancellations.
constexpr int kCancellingLine = 8;

// Values of the EcPaymentType field. A refund accepts either of these two, while a cancellation is
// stored as cash whatever the client sent.
constexpr int kCashPayment = 1;
constexpr int kCardPayment = 3;

// A line copy names the line it undoes; a line is refunded once and a receipt cancelled once,
// also when two clients try at the same time.
const QStringList kRefundTables = {
    QStringLiteral("ALTER TABLE tr_articles ADD COLUMN undoes_tr_article_id INTEGER REFERENCES tr_articles "
                   "(tr_article_id)"),
    QStringLiteral("CREATE TABLE tr_refunds (tr_main_id INTEGER PRIMARY KEY REFERENCES tr_mains (tr_main_id), "
                   "org_tr_main_id INTEGER NOT NULL REFERENCES tr_mains (tr_main_id), "
                   "refund_type_id INTEGER NOT NULL REFERENCES terms (term_id), comment TEXT NOT NULL DEFAULT '')"),
    QStringLiteral("CREATE INDEX tr_refunds_by_original ON tr_refunds (org_tr_main_id)"),
    QStringLiteral("CREATE UNIQUE INDEX tr_refunded_lines_once ON tr_articles (undoes_tr_article_id) "
                   "WHERE cancel_refund_status = 2"),
    QStringLiteral("CREATE TABLE tr_cancellations (tr_main_id INTEGER PRIMARY KEY REFERENCES tr_mains (tr_main_id), "
                   "org_tr_main_id INTEGER NOT NULL UNIQUE REFERENCES tr_mains (tr_main_id), "
                   "cancellation_type_id INTEGER NOT NULL REFERENCES terms (term_id), "
                   "comment TEXT NOT NULL DEFAULT '')"),
};

// What the undoing transaction is compared with. SaveCancellation needs the cash register too;
// SaveRefund drops the result, as the module is already compared in RequireUndoable.
struct Original {
    int ecModuleId = 0;
    int ecCashRegId = 0;
};

// The select has to name its parameter :id and return a column that cannot be null, such as a
// primary key, since a null value counts as no row.
bool Exists(const CallContext& context, const QString& select, int id)
{
    return !SqlQuery(context.Db(), select).Bind(QStringLiteral("id"), id).ExecScalar().isNull();
}

// The receipt to undo, which the caller may read: neither a refund nor a cancellation (1262),
// not cancelled (1263), of the module of the undoing transaction (1270).
Original RequireUndoable(CallContext& context, int orgTrMainId, int ecModuleId)
{
    // Read before the undo tables are asked, so the refusals below are given only for a receipt
    // this read let through.
    const FacadeDataSet row = Transactions::Get(context, orgTrMainId);
    // In both tables tr_main_id is the undoing transaction and org_tr_main_id the receipt it
    // undoes. If transaction 80 cancels receipt 50, the row is (80, 50): a call for 80 stops here,
    // a call for 50 at the next check.
    if (Exists(context, QStringLiteral("SELECT tr_main_id FROM tr_refunds WHERE tr_main_id = :id"), orgTrMainId) ||
        Exists(context, QStringLiteral("SELECT tr_main_id FROM tr_cancellations WHERE tr_main_id = :id"), orgTrMainId))
        throw FacadeError(kUndoOfUndoCode);
    // Earlier refunds are not looked for here, because a partly refunded receipt may have its
    // other lines refunded. MarkLine settles that for each line.
    if (Exists(context, QStringLiteral("SELECT tr_main_id FROM tr_cancellations WHERE org_tr_main_id = :id"), orgTrMainId))
        throw FacadeError(kReceiptCancelledCode);
    const Original original{row->FieldByName(kEcModuleID).AsInteger(), row->FieldByName(kEcCashRegID).AsInteger()};
    if (original.ecModuleId != ecModuleId)
        throw FacadeError(kReceiptOfAnotherModuleCode);
    return original;
}

// The foreign key to terms would accept a term of any list, so membership of the given list is
// checked here; otherwise a refund type could be stored as a cancellation type.
void RequireType(const CallContext& context, int termList, int termId, int code)
{
    const QVariant listed = SqlQuery(context.Db(), QStringLiteral("SELECT term_id FROM term_list_entries "
                                                                  "WHERE list_id = :list AND term_id = :term"))
                                .Bind(QStringLiteral("list"), termList)
                                .Bind(QStringLiteral("term"), termId)
                                .ExecScalar();
    if (listed.isNull())
        throw FacadeError(code);
}

// The undoing transaction pays the receipt's payer.
void TakePayerOf(CallContext& context, int orgTrMainId, DataSet& main)
{
    // Replaces whatever payer the client sent. It edits the current row, so RequireOneNewRow must
    // have run before, and it must come before InsertUndoing, which stores the row.
    const FacadeDataSet original = Transactions::Get(context, orgTrMainId);
    main.Edit();
    for (const QString& field : {kPatientID, kAddressID, kRelativeID})
        main.FieldByName(field).SetAsInteger(original->FieldByName(field).AsInteger());
    main.Post();
}

// The amounts come from the stored lines and not from the client. Lines with fees 5000 and 2000
// and taxes 0 and 400 give a fee of -7000 and a tax of -400; the compensation is left untouched.
Transactions::Sums NegatedSumsOf(CallContext& context, const QList<int>& trArticleIds)
{
    Transactions::Sums sums;
    for (const int trArticleId : trArticleIds) {
        SqlQuery query(context.Db(), QStringLiteral("SELECT sub_fee, sub_tax FROM tr_articles WHERE tr_article_id = :line"));
        query.Bind(QStringLiteral("line"), trArticleId).Exec();
        // The row is there because the ids were either read by LinesOf or checked against its
        // result.
        query.Next();
        sums.fee -= query.Value(0).toLongLong();
        sums.tax -= query.Value(1).toLongLong();
    }
    return sums;
}

// A copy of the line in the undoing transaction: fee and tax negated, compensation and units 0.
void CopyNegated(CallContext& context, int trArticleId, int trMainId, int status)
{
    const int copy = SqlQuery(context.Db(),
                              QStringLiteral(
                                  "INSERT INTO tr_articles (tr_main_id, ec_article_id, cancel_refund_status, sub_fee, "
                                  "sub_comp, sub_tax, ec_module_id, ec_article_code, article_name, article_date, created_by, "
                                  "created, owned_by, unit_id, ec_unit_id, ec_unit_name, patient_id, address_id, account, "
                                  "undoes_tr_article_id) SELECT :main, ec_article_id, :status, -sub_fee, 0, -sub_tax, "
                                  "ec_module_id, ec_article_code, article_name, article_date, created_by, created, owned_by, "
                                  "unit_id, ec_unit_id, ec_unit_name, patient_id, address_id, account, tr_article_id FROM "
                                  "tr_articles WHERE tr_article_id = :line RETURNING tr_article_id"))
                         .Bind(QStringLiteral("main"), trMainId)
                         .Bind(QStringLiteral("status"), status)
                         .Bind(QStringLiteral("line"), trArticleId)
                         .ExecScalar()
                         .toInt();
    // The items follow their line with the same signs, so the copy's items add up to its negated
    // fee and tax wherever those of the original did.
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO tr_article_items (tr_article_id, ec_item_id, sub_fee, sub_comp, "
                                          "sub_tax, name, sort_order, units, parent_ec_item_id, is_status) SELECT :copy, "
                                          "ec_item_id, -sub_fee, 0, -sub_tax, name, sort_order, 0, parent_ec_item_id, "
                                          "is_status FROM tr_article_items WHERE tr_article_id = :line "
                                          "ORDER BY tr_article_item_id"))
        .Bind(QStringLiteral("copy"), copy)
        .Bind(QStringLiteral("line"), trArticleId)
        .Exec();
}

// Marks a line neither refunded nor cancelled; a line another call undid since the checks (it
// waited for that call) is refused: 1263 when cancelled, else refundedCode.
void MarkLine(CallContext& context, int trArticleId, int status, int refundedCode)
{
    // Check and mark are one statement, so two clients cannot both pass the check. A line with
    // status 0 becomes 1 when refunded; a second try finds 1 & 5 = 1 and changes no row. Other
    // bits already set are kept.
    SqlQuery mark(context.Db(), QStringLiteral("UPDATE tr_articles SET cancel_refund_status = cancel_refund_status | "
                                               ":status WHERE tr_article_id = :line AND (cancel_refund_status & :undone) = 0"));
    mark.Bind(QStringLiteral("status"), status)
        .Bind(QStringLiteral("line"), trArticleId)
        .Bind(QStringLiteral("undone"), kRefundedLine | kCancelledLine)
        .Exec();
    // The number of changed rows is the answer: the line id is a key, so it is 1 when the mark was
    // set and 0 when the line was undone already.
    if (mark.RowsAffected() == 1)
        return;
    // Asked only after the update failed, to choose the code. The caller's refundedCode tells a
    // single refunded line from a receipt that cannot be cancelled because of one.
    const bool cancelled = Exists(context,
                                  QStringLiteral("SELECT tr_article_id FROM tr_articles WHERE tr_article_id = :id AND "
                                                 "(cancel_refund_status & 4) <> 0"),
                                  trArticleId);
    throw FacadeError(cancelled ? kReceiptCancelledCode : refundedCode);
}

// How an undoing marks the lines and their copies, and its refusal of a line refunded meanwhile.
struct UndoMarks {
    // The callers fill these three by position and all are int, so a swapped order would compile
    // and put the wrong bits on the lines.
    int original;
    int copy;
    int refundedCode;
};

// The undoing transaction with its negated copies of the lines; its TrMainID.
int InsertUndoing(CallContext& context, DataSet& main, int ecModuleId, const QList<int>& trArticleIds, const UndoMarks& marks)
{
    // The transaction row comes first because the copies refer to its id.
    const int trMainId = Transactions::InsertRow(context, main, ecModuleId, NegatedSumsOf(context, trArticleIds));
    for (const int trArticleId : trArticleIds) {
        // Marking comes before copying. In the other order a line refunded twice would run into
        // the unique index and end in a database error instead of the coded refusal.
        MarkLine(context, trArticleId, marks.original, marks.refundedCode);
        CopyNegated(context, trArticleId, trMainId, marks.copy);
    }
    return trMainId;
}

// The fixed order makes two cancellations of the same receipt mark its lines in the same sequence.
// A receipt without lines gives an empty list.
QList<int> LinesOf(CallContext& context, int trMainId)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT tr_article_id FROM tr_articles WHERE tr_main_id = :main "
                                                "ORDER BY tr_article_id"));
    query.Bind(QStringLiteral("main"), trMainId).Exec();
    QList<int> lines;
    while (query.Next())
        lines << query.Value(0).toInt();
    return lines;
}

// The listed lines, each of the receipt (1264) and listed once (1265); 1113 for none. Whether one
// is refunded already is found when it is marked.
void RequireRefundable(CallContext& context, int orgTrMainId, const QList<int>& trArticleIds)
{
    if (trArticleIds.isEmpty())
        throw FacadeError(kReceiptWithoutLinesCode);
    const QList<int> lines = LinesOf(context, orgTrMainId);
    for (const int trArticleId : trArticleIds) {
        if (!lines.contains(trArticleId))
            throw FacadeError(kLineOfAnotherReceiptCode);
        if (trArticleIds.count(trArticleId) > 1)
            throw FacadeError(kLineRefundedCode);
    }
}

// 1112 unless the delta is one new transaction row, which becomes current.
void RequireOneNewRow(DataSet& main)
{
    // Both saves call this first, since the later steps read and edit the current row of main
    // without moving to it.
    if (main.DeltaRows().size() != 1)
        throw FacadeError(kOneTransactionAtATimeCode);
    EconomyDeltas::RequireOnlyNewRows(main);
    main.First();
}

// The number of cancellations c of receipts o matching the condition on both sessions.
QString CancellationCount(const QString& sessions, const QString& name)
{
    // Gives a subselect for a select list. Both arguments become part of the SQL text, so they
    // have to be constants of the code; the session id itself stays the bound parameter :session.
    return QStringLiteral("(SELECT COUNT(*) FROM tr_cancellations x JOIN tr_mains c ON c.tr_main_id = x.tr_main_id "
                          "JOIN tr_mains o ON o.tr_main_id = x.org_tr_main_id WHERE %1) AS %2")
        .arg(sessions, name);
}

// The insert has to name :main, :original, :type and :comment. It needs the id of the stored
// transaction and so comes last in both saves.
void InsertUndoRow(CallContext& context, const QString& insert, int trMainId, int orgTrMainId, int typeId, const QString& comment)
{
    RequireStoredWithinLimits({comment});
    SqlQuery(context.Db(), insert)
        .Bind(QStringLiteral("main"), trMainId)
        .Bind(QStringLiteral("original"), orgTrMainId)
        .Bind(QStringLiteral("type"), typeId)
        .Bind(QStringLiteral("comment"), comment)
        .Exec();
}

FacadeDataSet UndoRowOf(CallContext& context, const QString& select, const QList<FieldDef>& fields, int trMainId)
{
    // Called for its check of the caller, not for its row. A transaction that is no undoing of the
    // asked kind then gives a data set without rows.
    Transactions::Get(context, trMainId);
    SqlQuery query(context.Db(), select);
    query.Bind(QStringLiteral("main"), trMainId);
    return ExecToDataSet(query, fields);
}

} // namespace

Migration Refunds::Migration()
{
    // In kRefundTables the new column and the table tr_refunds stand before the indexes built on
    // them, and that order has to be kept.
    return {QString(kEconomySchemaArea),
            5,
            QStringLiteral("refunds and cancellations of receipts, the line each line copy undoes"),
            kRefundTables,
            {}};
}

// Reads the same term_list_entries that RequireType checks, so a type offered here for a list is
// accepted when saved against that list.
FacadeDataSet Refunds::Types(CallContext& context, int termList)
{
    EconomyRights::RequireEconomyUser(context);
    SqlQuery query(context.Db(), QStringLiteral("SELECT t.term_id AS TermID, t.term_name AS TermName FROM "
                                                "term_list_entries e JOIN terms t ON t.term_id = e.term_id WHERE "
                                                "e.list_id = :list ORDER BY t.term_name"));
    query.Bind(QStringLiteral("list"), termList);
    return ExecToDataSet(query, UndoTypeFields());
}

// The receipt's own cash register is not compared, unlike in SaveCancellation. Lines left out of
// the list stay open for a later refund.
int Refunds::SaveRefund(CallContext& context, DataSet& main, int orgTrMainId, int refundTypeId, const QList<int>& trArticleIds,
                        const QString& comment)
{
    RequireOneNewRow(main);
    const int ecModuleId = Transactions::RequireOpenSession(context, main);
    const int paymentType = main.FieldByName(kEcPaymentType).AsInteger();
    if (paymentType != kCashPayment && paymentType != kCardPayment)
        throw FacadeError(kRefundPaymentTypeCode);
    RequireUndoable(context, orgTrMainId, ecModuleId);
    RequireRefundable(context, orgTrMainId, trArticleIds);
    RequireType(context, kRefundTypeTermList, refundTypeId, kUnknownRefundTypeCode);
    TakePayerOf(context, orgTrMainId, main);
    // The original lines get 1, their copies 2, and a line that was refunded before is reported as
    // such.
    const int trMainId = InsertUndoing(context, main, ecModuleId, trArticleIds,
                                       {kRefundedLine, kRefundingLine, kLineRefundedCode});
    InsertUndoRow(context,
                  QStringLiteral("INSERT INTO tr_refunds (tr_main_id, org_tr_main_id, refund_type_id, comment) VALUES "
                                 "(:main, :original, :type, :comment)"),
                  trMainId, orgTrMainId, refundTypeId, comment);
    return trMainId;
}

std::tuple<FacadeDataSet, int> Refunds::SaveCancellation(CallContext& context, DataSet& main, int orgTrMainId,
                                                         int cancellationTypeId, const QString& comment)
{
    RequireOneNewRow(main);
    const int ecModuleId = Transactions::RequireOpenSession(context, main);
    const Original original = RequireUndoable(context, orgTrMainId, ecModuleId);
    // The receipt has to be cancelled in the cash register that issued it; being of the same
    // module is not enough.
    if (original.ecCashRegId != main.FieldByName(kEcCashRegID).AsInteger())
        throw FacadeError(kCancellationInAnotherCashRegisterCode);
    RequireType(context, kCancellationTypeTermList, cancellationTypeId, kUnknownCancellationTypeCode);
    main.Edit();
    main.FieldByName(kEcPaymentType).SetAsInteger(kCashPayment);
    main.Post();
    TakePayerOf(context, orgTrMainId, main);
    // All lines go in, so a single refunded line stops the whole cancellation: its status 1 fails
    // the test in MarkLine and gives kReceiptRefundedCode.
    const int trMainId = InsertUndoing(context, main, ecModuleId, LinesOf(context, orgTrMainId),
                                       {kCancelledLine, kCancellingLine, kReceiptRefundedCode});
    InsertUndoRow(context,
                  QStringLiteral("INSERT INTO tr_cancellations (tr_main_id, org_tr_main_id, cancellation_type_id, "
                                 "comment) VALUES (:main, :original, :type, :comment)"),
                  trMainId, orgTrMainId, cancellationTypeId, comment);
    // The agreements keep no accumulated reimbursement, so no level changes.
    return {CashSessions::Empty(AgreementLevelFields()), trMainId};
}

// Looked up by the refund's own id. If 80 refunds lines of 50, the call for 80 gives the row and
// the call for 50 gives none.
FacadeDataSet Refunds::RefundOf(CallContext& context, int trMainId)
{
    return UndoRowOf(context,
                     QStringLiteral("SELECT r.tr_main_id AS TrMainID, r.org_tr_main_id AS OrgTrMainID, r.refund_type_id "
                                    "AS RefundTypeID, t.term_name AS RefundTypeName, r.comment AS Comment FROM tr_refunds "
                                    "r JOIN terms t ON t.term_id = r.refund_type_id WHERE r.tr_main_id = :main"),
                     TrRefundFields(), trMainId);
}

FacadeDataSet Refunds::CancellationOf(CallContext& context, int trMainId)
{
    return UndoRowOf(context,
                     QStringLiteral("SELECT c.tr_main_id AS TrMainID, c.org_tr_main_id AS OrgTrMainID, "
                                    "c.cancellation_type_id AS CancellationTypeID, t.term_name AS CancellationTypeName, "
                                    "c.comment AS Comment FROM tr_cancellations c JOIN terms t ON t.term_id = "
                                    "c.cancellation_type_id WHERE c.tr_main_id = :main"),
                     TrCancellationFields(), trMainId);
}

FacadeDataSet Refunds::SessionTotals(CallContext& context, int trSessionId)
{
    // The right depends on the cash register of the session, so the session is resolved first and
    // nothing is counted before the check.
    EconomyRights::RequireCashRegisterUser(context, CashSessions::Of(context, trSessionId).ecCashRegId);
    // c: the cancelling transactions, o: the cancelled receipts, r: the refunds.
    const QStringList cancellations = {
        CancellationCount(QStringLiteral("c.tr_session_id = :session AND o.tr_session_id = :session"), kCancelledInSession),
        CancellationCount(QStringLiteral("c.tr_session_id = :session AND o.tr_session_id <> :session"), kCancelledInOtherSession),
        CancellationCount(QStringLiteral("c.tr_session_id <> :session AND o.tr_session_id = :session"),
                          kCancelledByOtherSession)};
    // An aggregate without GROUP BY gives one row even for a session without refunds, with 0 from
    // COALESCE. Refunds are stored negative, so a sum of -7000 is reported as 7000. A receipt of
    // session 7 cancelled in session 8 counts as kCancelledByOtherSession for 7 and as
    // kCancelledInOtherSession for 8.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT %1, COUNT(r.tr_main_id) AS RefundCount, COALESCE(-SUM(r.sub_fee), 0) AS "
                                  "RefundedAmount, COALESCE(-SUM(r.sub_tax), 0) AS RefundedVAT FROM tr_mains r JOIN "
                                  "tr_refunds x ON x.tr_main_id = r.tr_main_id WHERE r.tr_session_id = :session")
                       .arg(cancellations.join(QStringLiteral(", "))));
    query.Bind(QStringLiteral("session"), trSessionId);
    return ExecToDataSet(query, CancelRefundTotalFields());
}

} // namespace qor
