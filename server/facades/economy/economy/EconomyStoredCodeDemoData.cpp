/*
 * Gives the demo economy unit a code in the module's code system, then stores code values for the
 * module's receipts that have none, and for their lines. The unit's code is written before the
 * receipts are handled. The receipts are handled only in the run that adds that code, so a later
 * run leaves them as they are.
 */
#include "EconomyStoredCodes.h"

#include "DemoWriter.h"
#include "SqlQuery.h"

namespace qor {

namespace {

constexpr auto kDemoEcUnitCode = "12001011";

// What StoreReceiptCodes needs to know of a receipt; ecPaymentTypeId is 0 when none is stored.
struct UncodedReceipt {
    int trMainId;
    int ecCashRegId;
    int ecPaymentTypeId;
};

// The receipts of the module that carry no code values yet.
QList<UncodedReceipt> ReceiptsWithoutCodes(Database& database, const QVariant& module)
{
    // A receipt with even one row in tr_main_codes is left out, so receipts that are partly coded
    // are not completed here.
    SqlQuery receipts(database, QStringLiteral("SELECT m.tr_main_id, m.ec_cash_reg_id, COALESCE(m.ec_payment_type_id, 0) "
                                               "FROM tr_mains m WHERE m.ec_module_id = :module AND NOT EXISTS (SELECT 1 "
                                               "FROM tr_main_codes c WHERE c.tr_main_id = m.tr_main_id) ORDER BY "
                                               "m.tr_main_id"));
    receipts.Bind(QStringLiteral("module"), module).Exec();
    // The rows are copied to a list first, so the query has been read to its end before the caller
    // stores codes for these receipts.
    QList<UncodedReceipt> found;
    while (receipts.Next())
        found.append({receipts.Value(0).toInt(), receipts.Value(1).toInt(), receipts.Value(2).toInt()});
    return found;
}

} // namespace

// The demo economy unit's code in the demo code system; the demo payments stored before it carry
// the code values the module's code rules ask for.
void AddStoredCodeDemoData(Database& database, const QVariant& module, const QVariant& ecUnit)
{
    DemoWriter writer(database);
    // The order settles the choice when a module has several code systems: of the terms 7 and 3, 3
    // comes first.
    const QVariant codeSystem =
        writer.Find(QStringLiteral("SELECT term_id FROM ec_module_code_systems WHERE ec_module_id = :module ORDER BY "
                                   "term_id"),
                    {{QStringLiteral("module"), module}});
    // Without a code system there is no term to store the unit's code under, so the receipts are
    // left alone too.
    if (codeSystem.isNull())
        return;
    // Compared with the count after Ensure to tell whether the unit's code was added just now.
    const int added = writer.Added();
    // The lookup goes by unit, module and code system but not by value, so a different code
    // already stored there counts as present.
    writer.Ensure(QStringLiteral("SELECT code_value_id FROM ec_unit_codes WHERE ec_unit_id = :unit AND ec_module_id = "
                                 ":module AND code_sys_id = :term"),
                  QStringLiteral("INSERT INTO ec_unit_codes (ec_unit_id, ec_module_id, code_sys_id, code_value) VALUES "
                                 "(:unit, :module, :term, :value)"),
                  {{QStringLiteral("unit"), ecUnit},
                   {QStringLiteral("module"), module},
                   {QStringLiteral("term"), codeSystem},
                   {QStringLiteral("value"), QString::fromLatin1(kDemoEcUnitCode)}});
    if (writer.Added() == added)
        return;
    // Read once, since all the receipts belong to the same module.
    const StoredCodes::CodeRuleFlags flags = StoredCodes::FlagsOf(database, module.toInt());
    for (const UncodedReceipt& receipt : ReceiptsWithoutCodes(database, module)) {
        StoredCodes::StoreReceiptCodes(database, flags, receipt.trMainId, receipt.ecCashRegId, receipt.ecPaymentTypeId);
        SqlQuery lines(database, QStringLiteral("SELECT tr_article_id, COALESCE(owned_by, 0), COALESCE(ec_unit_id, 0), "
                                                "ec_article_id, COALESCE(unit_id, 0) FROM tr_articles WHERE tr_main_id = "
                                                ":main ORDER BY tr_article_id"));
        lines.Bind(QStringLiteral("main"), receipt.trMainId).Exec();
        // The braces take the values by position: owned_by, ec_unit_id, ec_article_id, unit_id. A
        // change to the select's columns must keep these indexes in step.
        while (lines.Next())
            StoredCodes::StoreLineCodes(database, flags, lines.Value(0).toInt(), module.toInt(),
                                        {lines.Value(1).toInt(), lines.Value(2).toInt(), lines.Value(3).toInt(),
                                         lines.Value(4).toInt()});
    }
}

} // namespace qor
