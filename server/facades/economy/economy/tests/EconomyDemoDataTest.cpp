/*
 * Checks that the economy demo data forms a coherent whole: registers, sessions, receipts,
 * summations, claims and codes are read back and compared with fixed expected texts. The tests
 * read mainly through facade calls made with the fixture's session, and go to the database with
 * SQL for ids, sums and counts that they compare with the facades' answers. A typical test starts
 * from a unit or module, locates a row, and uses its ids as arguments of the next call, so a
 * failed lookup must stop the test before its row is read. The base fixture serves most tests; two
 * derived ones add migrations, and one of them loads further demo data. Amounts are compared as
 * whole numbers with four implied decimals, so 2000000 stands for 200.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "AdminTermOperations.h"
#include "EcClaimFacade.h"
#include "EcStoredCodeFacade.h"
#include "EcRegistrationFacade.h"
#include "EcSummationFacade.h"
#include "EconomyDemoWorld.h"
#include "EconomyStore.h"
#include "FacadeProxy.h"
#include "PatientDemoData.h"
#include "ReportSchema.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

// Common fixture of the economy demo tests, with helpers that turn rows into lists of texts. Whole
// lists are compared, so a test pins down the number and the order of the rows as well as their
// values, and a failure prints both lists.
class EconomyDemoDataTest : public test::EconomyDemoWorld {
protected:
    // The field's values of the rows as texts, amounts in ten-thousandths.
    static QStringList Column(DataSet& rows, const QString& field)
    {
        QStringList values;
        // The loop rewinds first, so the same dataset can be passed again for another column. It
        // leaves the cursor past the last row: a caller that then reads single fields must call
        // First or Locate again. An amount of 200 gives "2000000", which avoids rounding and
        // locale formatting.
        for (rows.First(); !rows.Eof(); rows.Next())
            values << (rows.FieldByName(field).DataType() == FieldType::Currency
                           ? QString::number(rows.FieldByName(field).AsCurrencyRaw())
                           : rows.FieldByName(field).AsString());
        return values;
    }
    // The rows of the select of the session's figures, each its values joined by ":".
    QStringList SessionRows(const QString& select, int session)
    {
        // The select must have a :session placeholder, and an ORDER BY when it can give several
        // rows, because callers compare the result as an ordered list.
        SqlQuery query(Db(), select);
        query.Bind(QStringLiteral("session"), session).Exec();
        QStringList rows;
        while (query.Next()) {
            QStringList values;
            // The columns are joined in select order, so a receipt with number 6, payment type 1
            // and fee 100 begins "6:1:1000000". A null QVariant becomes an empty text, which shows
            // as two adjacent colons or as a colon at either end.
            for (const QVariant& value : query.Row())
                values << value.toString();
            rows << values.join(QLatin1Char(':'));
        }
        return rows;
    }
    // The article lines of the first receipt at "Kassa 1".
    FacadeDataSet FirstReceiptLines()
    {
        // The module name is part of the condition because receipt numbers are not unique in the
        // demo: the foot care module has a receipt number 1 too. The receipt found here belongs to
        // the week-old session, not to today's.
        const int firstReceipt = SqlQuery(Db(), QStringLiteral("SELECT m.tr_main_id FROM tr_mains m JOIN ec_modules e ON "
                                                               "e.ec_module_id = m.ec_module_id WHERE e.name = 'Ekonomi "
                                                               "Norrby' AND m.number = 1"))
                                     .ExecScalar()
                                     .toInt();
        return FacadeProxy::Call(m_session, GetTrMainArticles, firstReceipt);
    }
};

TEST_P(EconomyDemoDataTest, AnnaFindsHerCashRegisterOpenWithItsSettings)
{
    const FacadeDataSet registers = FacadeProxy::Call(m_session, GetUnitCashRegisters, m_norrby);
    // The unit's registers come from several modules, so the one wanted is located by name below
    // rather than taken by position.
    ASSERT_EQ(registers->RecordCount(), 3) << "and the registers of the fee calculation and private care modules";
    // Locate moves the cursor to the row found, and the register id and later the module id are
    // read from that row. Without the assertion a miss would let the test go on with ids of some
    // other row.
    ASSERT_TRUE(registers->Locate(kEcCashRegName, QStringLiteral("Kassa 1")));
    const int cashRegister = registers->FieldByName(kEcCashRegID).AsInteger();
    const auto [session, start] = FacadeProxy::Call(m_session, GetOpenCashSession, cashRegister);
    EXPECT_GT(session, 0);
    const FacadeDataSet events = FacadeProxy::Call(m_session, GetSessionEvents, session);
    EXPECT_EQ(events->RecordCount(), 2);
    const FacadeDataSet module = FacadeProxy::Call(m_session, GetEcModuleCommonSettings,
                                                   registers->FieldByName(kEcModuleID).AsInteger());
    module->First();
    // The settings are one text, searched for a fragment. The fragment has no end tag, so it fixes
    // how the value begins and says nothing of what follows.
    EXPECT_TRUE(module->FieldByName(kSettings).AsString().contains(QStringLiteral("<ApplicationType>STANDARD")));
    const FacadeDataSet types = FacadeProxy::Call(m_session, EcAdminFacade::GetEcItemTypes,
                                                  module->FieldByName(kEcModuleID).AsInteger());
    EXPECT_EQ(types->RecordCount(), 1);
    // Items are counted for this module alone, since other modules of the demo have items of their
    // own.
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM ec_items WHERE ec_module_id = :module"))
                  .Bind(QStringLiteral("module"), module->FieldByName(kEcModuleID).AsInteger())
                  .ExecScalar()
                  .toInt(),
              3);

    // The day's payments: four receipts numbered on from the past sessions' four, their sums those
    // of their lines.
    const QStringList rows =
        SessionRows(QStringLiteral("SELECT m.number, m.ec_payment_type, m.sub_fee, (SELECT SUM(a.sub_fee) FROM tr_articles a "
                                   "WHERE a.tr_main_id = m.tr_main_id), (SELECT COUNT(*) FROM tr_article_items i JOIN "
                                   "tr_articles a ON a.tr_article_id = i.tr_article_id WHERE a.tr_main_id = m.tr_main_id) "
                                   "FROM tr_mains m WHERE m.tr_session_id = :session ORDER BY m.number"),
                    session);
    // The columns are number, payment type, the receipt's fee, the sum of its lines' fees and its
    // number of items. Receipt 5 is a card payment (type 3) of 300 with two items, a visit at 200
    // and a sample at 100. Receipt 7 costs nothing but still has a line, so its sum is 0 and not
    // null.
    EXPECT_EQ(rows, QStringList({"5:3:3000000:3000000:2", "6:1:1000000:1000000:1", "7:3:0:0:1", "8:2:2000000:2000000:2"}));

    // The priced articles, and the day's lines are lines of them.
    const int ecModuleId = module->FieldByName(kEcModuleID).AsInteger();
    const FacadeDataSet articles = FacadeProxy::Call(m_session, GetEcArticles, ecModuleId);
    EXPECT_EQ(Column(*articles, kEcArticleCode), QStringList({"100", "200", "300", "900"}));
    EXPECT_EQ(Column(*articles, kTaxPercentage), QStringList({"0", "0", "0", "25"}));
    const FacadeDataSet prices = FacadeProxy::Call(m_session, GetEcArticleItemPrices, ecModuleId);
    EXPECT_EQ(Column(*prices, kFee), QStringList({"2000000", "1000000", "1000000", "5000000"}));
    // Four prices share the module's three items: "Läkarbesök" is priced twice, at 200 and at 500.
    // That is why there are more articles than items.
    EXPECT_EQ(Column(*prices, kEcItemName), QStringList({"Läkarbesök", "Sjuksköterskebesök", "Provtagning", "Läkarbesök"}));
    // Number 5 is the first receipt of today's session, as the rows above show. Its two lines are
    // the ones that add up to the 300 in the first of those rows.
    const int firstReceipt = SqlQuery(Db(), QStringLiteral("SELECT tr_main_id FROM tr_mains WHERE tr_session_id = "
                                                           ":session AND number = 5"))
                                 .Bind(QStringLiteral("session"), session)
                                 .ExecScalar()
                                 .toInt();
    const FacadeDataSet lines = FacadeProxy::Call(m_session, GetTrMainArticles, firstReceipt);
    EXPECT_EQ(Column(*lines, kArticleName), QStringList({"Läkarbesök", "Provtagning"}));
    EXPECT_EQ(Column(*lines, kEcArticleCode), QStringList({"100", "300"}));
}

// The second module: "Fotvård Norrby" calculates the patient's fee at "Kassa Fotvård" from the
// treatments' reimbursement; its two registrations hold the treatment and the calculated fee.
TEST_P(EconomyDemoDataTest, AnnaMeetsFeeCalculationAtTheFootCareCashRegister)
{
    const FacadeDataSet registers = FacadeProxy::Call(m_session, GetUnitCashRegisters, m_norrby);
    // This register belongs to another module than "Kassa 1", so the module id is taken from the
    // located row, and the calls below use that id for settings, items and prices.
    ASSERT_TRUE(registers->Locate(kEcCashRegName, QStringLiteral("Kassa Fotvård")));
    const int cashRegister = registers->FieldByName(kEcCashRegID).AsInteger();
    const int ecModuleId = registers->FieldByName(kEcModuleID).AsInteger();
    const FacadeDataSet module = FacadeProxy::Call(m_session, GetEcModuleCommonSettings, ecModuleId);
    module->First();
    EXPECT_TRUE(module->FieldByName(kSettings).AsString().contains(QStringLiteral("<EcFeeCalculate>1</EcFeeCalculate>")));
    const FacadeDataSet calculations = FacadeProxy::Call(m_session, EcRegistrationFacade::GetEcFeeCalculations, ecModuleId);
    // The three calculations must exist by name; the first receipt at the end of this test shows
    // "Pensionär" as the name of its fee line.
    EXPECT_EQ(Column(*calculations, kName), QStringList({"Frikort", "Ordinarie avgift", "Pensionär"}));

    // The chain offers the treatments; the fee item, of a type outside it, carries the fee
    // calculation function in the article the fee becomes a line of.
    const FacadeDataSet types = FacadeProxy::Call(m_session, EcAdminFacade::GetEcItemTypes, ecModuleId);
    EXPECT_EQ(Column(*types, QStringLiteral("Type")), QStringList({"", "1"}));
    const FacadeDataSet items = FacadeProxy::Call(m_session, GetEcItems, ecModuleId);
    // The fee article is reached in three steps: the item by its primary function, the price by
    // the item's id, the article by the id in that price row. Each step reads the row the one
    // before it located, so each lookup is asserted.
    ASSERT_TRUE(items->Locate(kItemPrimaryFunction, 101));
    const int feeItem = items->FieldByName(kEcItemID).AsInteger();
    const FacadeDataSet prices = FacadeProxy::Call(m_session, GetEcArticleItemPrices, ecModuleId);
    ASSERT_TRUE(prices->Locate(kEcItemID, feeItem));
    const FacadeDataSet articles = FacadeProxy::Call(m_session, GetEcArticles, ecModuleId);
    ASSERT_TRUE(articles->Locate(kEcArticleID, prices->FieldByName(kEcArticleID).AsInteger()));
    EXPECT_EQ(articles->FieldByName(kName).AsString(), QStringLiteral("Patientavgift"));
    // Column runs the prices to their end, so this check has to come after the article id has been
    // read from the located price row. The reimbursements are 600 and 300 for the treatments and 0
    // for the fee article, which brings the patient's fee and no reimbursement.
    EXPECT_EQ(Column(*prices, kCompensation), QStringList({"6000000", "3000000", "0"}));
    const FacadeDataSet units = FacadeProxy::Call(m_session, GetCashRegisterEcUnits, cashRegister);
    EXPECT_EQ(Column(*units, kEcUnitName), QStringList{QStringLiteral("Fotvård Norrby mottagning")});
    const FacadeDataSet listArticles = FacadeProxy::Call(m_session, GetCashRegisterCategoryArticles, cashRegister);
    EXPECT_EQ(listArticles->RecordCount(), 2) << "the treatments, not the fee article";
    // The dataset returned by the call is a temporary that lives to the end of the statement.
    // Column returns a list of its own, so nothing refers to the dataset afterwards.
    EXPECT_EQ(Column(*FacadeProxy::Call(m_session, GetEcPaymentTypes, ecModuleId, -1), kName), QStringList({"Kontant", "Kort"}));

    const auto [session, start] = FacadeProxy::Call(m_session, GetOpenCashSession, cashRegister);
    // The id is bound into the queries below, so the test stops here if no session is found,
    // instead of reporting empty receipts.
    ASSERT_GT(session, 0);
    const QStringList rows =
        SessionRows(QStringLiteral("SELECT m.number, m.sub_fee, m.sub_comp, (SELECT SUM(a.sub_fee) FROM tr_articles a WHERE "
                                   "a.tr_main_id = m.tr_main_id), (SELECT SUM(i.sub_fee) FROM tr_article_items i JOIN "
                                   "tr_articles a ON a.tr_article_id = i.tr_article_id WHERE a.tr_main_id = m.tr_main_id) "
                                   "FROM tr_mains m WHERE m.tr_session_id = :session ORDER BY m.number"),
                    session);
    // The columns are number, fee, reimbursement, the fee summed over the lines and the fee summed
    // over their items. Receipt 1 has a fee of 60 on 600, a tenth; receipt 2 has 75 on 300, a
    // quarter. Equal values in the three fee columns mean that receipt, lines and items agree.
    EXPECT_EQ(rows, QStringList({"1:600000:6000000:600000:600000", "2:750000:3000000:750000:750000"}))
        << "a tenth and a quarter of the reimbursement";
    const int first = SqlQuery(Db(), QStringLiteral("SELECT tr_main_id FROM tr_mains WHERE tr_session_id = :session AND "
                                                    "number = 1"))
                          .Bind(QStringLiteral("session"), session)
                          .ExecScalar()
                          .toInt();
    // The fee line bears the name of the calculation applied, in quotation marks that are part of
    // the text, and not the name of its article, "Patientavgift".
    EXPECT_EQ(Column(*FacadeProxy::Call(m_session, GetTrMainArticles, first), kArticleName),
              QStringList({"Fotvård", "\"Pensionär\""}));
}

// What the cash register view reads when anna opens her register: its unit with her as care
// provider, the visits' article list and the module's payment types.
TEST_P(EconomyDemoDataTest, TheCashRegisterHasAUnitAnArticleListAndPaymentTypes)
{
    const FacadeDataSet registers = FacadeProxy::Call(m_session, GetUnitCashRegisters, m_norrby);
    // The first register is taken without a lookup by name, so the expectations below also depend
    // on the order in which the facade lists the unit's registers.
    registers->First();
    const int cashRegister = registers->FieldByName(kEcCashRegID).AsInteger();
    const int ecModuleId = registers->FieldByName(kEcModuleID).AsInteger();
    const FacadeDataSet units = FacadeProxy::Call(m_session, GetCashRegisterEcUnits, cashRegister);
    EXPECT_EQ(Column(*units, kEcUnitName), QStringList{QStringLiteral("Mottagning Norrby")});
    const FacadeDataSet owners = FacadeProxy::Call(m_session, GetEcUnitOwners, ecModuleId);
    // Owners are compared by user id here, whereas a claim's owner, in the claim test below, is
    // compared with an id from user_data.
    EXPECT_EQ(Column(*owners, QStringLiteral("UserID")), QStringList{QString::number(m_anna)});
    const FacadeDataSet unitUnits = FacadeProxy::Call(m_session, GetEcUnitUnits, ecModuleId);
    EXPECT_EQ(Column(*unitUnits, QStringLiteral("UnitID")), QStringList{QString::number(m_norrby)});
    const FacadeDataSet lists = FacadeProxy::Call(m_session, GetCashRegisterCategories, cashRegister);
    EXPECT_EQ(Column(*lists, kName), QStringList{QStringLiteral("Besök")});
    const FacadeDataSet listArticles = FacadeProxy::Call(m_session, GetCashRegisterCategoryArticles, cashRegister);
    EXPECT_EQ(listArticles->RecordCount(), 3);
    const FacadeDataSet types = FacadeProxy::Call(m_session, GetEcPaymentTypes, ecModuleId, -1);
    EXPECT_EQ(Column(*types, kName), QStringList({"Kontant", "Kort", "Faktura"}));
    // Names and types match by position: "Kontant" is 1, "Kort" is 3 and "Faktura" is 2. These are
    // the numbers found as payment types on the receipts, and the list is not ordered by them.
    EXPECT_EQ(Column(*types, kType), QStringList({"1", "3", "2"}));
}

// The pending list has something to show: a sample registered before noon and not paid.
TEST_P(EconomyDemoDataTest, APatientHasAPendingLine)
{
    // The module is looked up by name because its id is handed out when the demo is loaded and the
    // demo has several modules.
    const int ecModuleId =
        SqlQuery(Db(), QStringLiteral("SELECT ec_module_id FROM ec_modules WHERE name = 'Ekonomi Norrby'")).ExecScalar().toInt();
    const FacadeDataSet pending = FacadeProxy::Call(m_session, GetPatientsWithPendingArticles, ecModuleId);
    ASSERT_EQ(pending->RecordCount(), 1);
    pending->First();
    EXPECT_EQ(pending->FieldByName(kCodeNumber).AsString(), QStringLiteral("11089012757"));
    EXPECT_EQ(pending->FieldByName(kArticleCount).AsInteger(), 1);
    // A line that is not yet on a receipt has no tr_main_id, which is what makes it pending. The
    // join gives a row for each item with the line's fee, so a count of 1 means one such line with
    // one such item, in the whole database and not just in this module.
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM tr_articles a JOIN tr_article_items i ON "
                                            "i.tr_article_id = a.tr_article_id WHERE a.tr_main_id IS NULL AND "
                                            "a.sub_fee = i.sub_fee AND a.sub_fee > 0"))
                  .ExecScalar()
                  .toInt(),
              1)
        << "the line carries its item at the item's fee";
}

// Every demo claim can be read and edited as the claim views and the cash register do: it lies in
// a private care module, where the register makes and edits claims, under an agreement that an
// economy unit of that module works under; it claims a reimbursement, and names the register's unit
// and anna as the responsible care provider.
TEST_P(EconomyDemoDataTest, EveryDemoClaimIsOfAPrivateCareModuleAndClaimsAReimbursement)
{
    // A claim's OwnedBy holds an id from user_data and not the user's id. Should anna have several
    // rows there, the one with the highest id is the one expected.
    const int annaData = SqlQuery(Db(), QStringLiteral("SELECT MAX(user_data_id) FROM user_data WHERE user_id = :user"))
                             .Bind(QStringLiteral("user"), m_anna)
                             .ExecScalar()
                             .toInt();
    // The walk starts from the claims themselves: their agreements, then the module and its unit,
    // then the claims the facade lists for that agreement. DISTINCT keeps an agreement with
    // several claims from being visited, and its claims counted, more than once.
    SqlQuery agreements(Db(), QStringLiteral("SELECT DISTINCT k.ec_contract_id, k.ec_module_id, m.settings FROM "
                                             "tr_article_claims c JOIN ec_contracts k ON k.ec_contract_id = "
                                             "c.ec_contract_id JOIN ec_modules m ON m.ec_module_id = k.ec_module_id "
                                             "ORDER BY k.ec_contract_id"));
    agreements.Exec();
    // Adds up the claims the facade returns over the agreements, to be compared with the whole
    // table after the loop.
    int listed = 0;
    while (agreements.Next()) {
        const int agreement = agreements.Value(0).toInt();
        EXPECT_TRUE(agreements.Value(2).toString().contains(QStringLiteral("<ApplicationType>SWEPRIVATE")))
            << "agreement " << agreement;
        const FacadeDataSet units = FacadeProxy::Call(m_session, GetEcUnits, agreements.Value(1).toInt());
        // The unit is found by its agreement, and its name and id are what the claims must show.
        // The assertion ends the whole test, not just this round of the loop.
        ASSERT_TRUE(units->Locate(kEcContractID, agreement)) << "no unit works under agreement " << agreement;
        const QString unitName = units->FieldByName(kEcUnitName).AsString();
        const QString unitId = QString::number(units->FieldByName(kEcUnitID).AsInteger());

        // The time passed is a day ahead of now, so that claims made today lie before it.
        const FacadeDataSet claims = FacadeProxy::Call(m_session, EcClaimFacade::GetNewClaims, agreement,
                                                       QDateTime::currentDateTime().addDays(1));
        // QStringList(count, text) is a list of count equal texts, so comparing it with a column
        // requires that value in every row. With no claims both lists are empty and the
        // comparisons pass, which is why the total is checked after the loop.
        const int count = claims->RecordCount();
        listed += count;
        EXPECT_EQ(Column(*claims, QStringLiteral("EcUnitName")), QStringList(count, unitName));
        EXPECT_EQ(Column(*claims, QStringLiteral("EcUnitID")), QStringList(count, unitId));
        EXPECT_EQ(Column(*claims, QStringLiteral("OwnedBy")), QStringList(count, QString::number(annaData)));
        // The columns read above left the cursor at the end, so the loop has to begin with First.
        for (claims->First(); !claims->Eof(); claims->Next()) {
            const qint64 claimed = claims->FieldByName(QStringLiteral("ClaimedComp")).AsCurrencyRaw();
            EXPECT_GT(claimed, 0) << "claim " << claims->FieldByName(QStringLiteral("TrArticleClaimID")).AsInteger();
            // The raw amounts are integers, so the difference is exact. A reimbursement of 600
            // with a fee of 60 would have to be claimed as 540, that is 6000000 - 600000 =
            // 5400000.
            EXPECT_EQ(claimed, claims->FieldByName(QStringLiteral("SubComp")).AsCurrencyRaw() -
                                   claims->FieldByName(QStringLiteral("SubFee")).AsCurrencyRaw())
                << "a gross claim deducts the fee";
        }
    }
    // Without this check the test would pass with no claims at all, since neither loop would then
    // run. The equality after it catches a claim that exists in the table but is missing from the
    // facade's lists.
    EXPECT_GT(listed, 0) << "the private care module's claimed visit";
    EXPECT_EQ(listed, SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM tr_article_claims")).ExecScalar().toInt())
        << "every claim is a new claim of its agreement";
}

// The items of the receipts' lines are shown by the names they were registered with.
TEST_P(EconomyDemoDataTest, EveryDemoItemLineCarriesItsItemsName)
{
    const FacadeDataSet lines = FirstReceiptLines();
    // Items are fetched line by line and appended, so the list follows the order of the lines. Two
    // names for the receipt's lines thus cover both the names and the number of items.
    QStringList items;
    for (lines->First(); !lines->Eof(); lines->Next())
        items += Column(*FacadeProxy::Call(m_session, GetTrArticleItems, lines->FieldByName(kTrArticleID).AsInteger()), kName);
    EXPECT_EQ(items, QStringList({"Läkarbesök", "Provtagning"}));

    // An empty table would make the search for unnamed items below succeed without having checked
    // anything.
    EXPECT_GT(test::CoreRows(Db()).Count(QStringLiteral("tr_article_items")), 0);
    // Selects the names of the items behind unnamed lines rather than a count, so that a failure
    // tells which items are concerned.
    SqlQuery unnamed(Db(), QStringLiteral("SELECT e.name FROM tr_article_items i JOIN ec_items e ON e.ec_item_id = "
                                          "i.ec_item_id WHERE i.name = '' ORDER BY i.tr_article_item_id"));
    unnamed.Exec();
    QStringList withoutName;
    while (unnamed.Next())
        withoutName << unnamed.Value(0).toString();
    EXPECT_EQ(withoutName, QStringList()) << "in every module of the demo";
}

// The demo with the terminology administration, whose term usages name the code systems.
class EconomyDemoCodeSystemTest : public EconomyDemoDataTest {
protected:
    // The base migrations come first and the terminology's are appended. Deriving from the demo
    // fixture shares its set-up and helpers; the tests written for the base fixture are not
    // repeated under this one.
    QList<Migration> Migrations() const override { return EconomyDemoDataTest::Migrations() + AdminTermMigrations(); }
};

// The module's code system asks for the codes of the cash register and the economy unit.
TEST_P(EconomyDemoCodeSystemTest, TheDaysPaymentsCarryTheCodesOfTheirCashRegisterAndEconomyUnit)
{
    const FacadeDataSet lines = FirstReceiptLines();
    // Fixes the number of lines first, since the loop below would pass without a check if the
    // receipt had none.
    ASSERT_EQ(lines->RecordCount(), 2);
    for (lines->First(); !lines->Eof(); lines->Next()) {
        const FacadeDataSet codes = FacadeProxy::Call(m_session, EcStoredCodeFacade::GetTrArticleCodeValues,
                                                      lines->FieldByName(kTrArticleID).AsInteger());
        // The three columns describe the same two rows by position: the first code is "NORRBY01"
        // at level 1, the second "12001011" at level 4, both of the system "Kombika". Both lines
        // of the receipt must carry the same pair.
        EXPECT_EQ(Column(*codes, QStringLiteral("InformationLevel")), QStringList({"1", "4"}));
        EXPECT_EQ(Column(*codes, QStringLiteral("CodeValue")), QStringList({"NORRBY01", "12001011"}));
        EXPECT_EQ(Column(*codes, QStringLiteral("CodeSysName")), QStringList({"Kombika", "Kombika"}));
    }
}

// The whole demo: the patients' demo codes come before the economy's.
class EconomyDemoPatientCodeTest : public EconomyDemoDataTest {
protected:
    QList<Migration> Migrations() const override
    {
        return EconomyDemoDataTest::Migrations() + AdminTermMigrations() + ReportMigrations();
    }
    void SetUp() override
    {
        EconomyDemoDataTest::SetUp();
        // A skip in the base set-up returns from that function only, so control comes back here.
        // Without this check the demo data would be added although the test is already skipped.
        if (IsSkipped())
            return;
        AddPatientDemoData(Db());
        // The base fixture's tests find the economy demo in place without loading it, so this is a
        // further run, made once the patients' codes exist. It relies on a repeated run adding no
        // duplicates, which ASecondRunAddsNothing checks for the economy's tables.
        AddEconomyDemoData(Db());
    }
};

TEST_P(EconomyDemoPatientCodeTest, MartasBloodGroupIsACodeOfTheCashRegistersModuleWithAnAlert)
{
    const int module =
        SqlQuery(Db(), QStringLiteral("SELECT ec_module_id FROM ec_modules WHERE name = 'Ekonomi Norrby'")).ExecScalar().toInt();
    const int marta =
        SqlQuery(Db(), QStringLiteral("SELECT patient_id FROM patients WHERE code_number = '194803122383'")).ExecScalar().toInt();
    const FacadeDataSet codes = FacadeProxy::Call(m_session, GetPatientModuleCodes, module, marta);
    // One code is required before its row is read, so a missing or a doubled code stops the test
    // here.
    ASSERT_EQ(codes->RecordCount(), 1);
    codes->First();
    EXPECT_EQ(codes->FieldByName(kTermName).AsString(), QStringLiteral("Blood group"));
    EXPECT_EQ(codes->FieldByName(kCode).AsString(), QStringLiteral("0 RhD-"));
    EXPECT_TRUE(codes->FieldByName(kAlert).AsBoolean());
    // Follows the term through its list entries to the lists of the usage. A term entered twice,
    // or found in two lists of that usage, would be counted twice, so 1 rules out duplicates as
    // well as absence.
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM term_list_entries e JOIN term_usage_lists l ON "
                                            "l.list_id = e.list_id JOIN terms t ON t.term_id = e.term_id WHERE "
                                            "l.usage_id = 6 AND t.term_name = 'Blood group'"))
                  .ExecScalar()
                  .toInt(),
              1)
        << "the console offers it among the patient code systems";
}

// Without a reason to choose, a receipt could neither be refunded nor cancelled at the demo's register.
TEST_P(EconomyDemoDataTest, TheCashierHasAReasonForARefundAndForACancellation)
{
    const FacadeDataSet refunds = FacadeProxy::Call(m_session, GetRefundTypes);
    // Comparing the whole column requires exactly one reason, so a cancellation reason turning up
    // among the refund reasons would fail here, and the reverse below.
    EXPECT_EQ(Column(*refunds, QStringLiteral("TermName")), QStringList{QStringLiteral("Felaktig debitering")});
    const FacadeDataSet cancellations = FacadeProxy::Call(m_session, GetCancellationTypes);
    EXPECT_EQ(Column(*cancellations, QStringLiteral("TermName")), QStringList{QStringLiteral("Felregistrering")});
}

// Follows the summation from its type to the session it took and on to that session's register.
// The row counts are asserted before fields are read, because each id is needed by a later call.
TEST_P(EconomyDemoDataTest, AWeekOldSummationTookItsSessionAndLeavesYesterdaysForANewOne)
{
    const int module = SqlQuery(Db(), QStringLiteral("SELECT ec_module_id FROM ec_modules")).ExecScalar().toInt();
    const FacadeDataSet types = FacadeProxy::Call(m_session, EcSummationFacade::GetSummationTypes, module);
    ASSERT_EQ(types->RecordCount(), 1);
    types->First();
    const int type = types->FieldByName(QStringLiteral("EcSummationTypeID")).AsInteger();
    // The date lies far before the demo's days, which are counted back from the current date. An
    // invalid QTime with a valid date means midnight.
    const FacadeDataSet summations = FacadeProxy::Call(m_session, EcSummationFacade::GetPeriodSummations, module,
                                                       QDateTime(QDate(2000, 1, 1), QTime()), type);
    ASSERT_EQ(summations->RecordCount(), 1);
    summations->First();
    const int summation = summations->FieldByName(QStringLiteral("TrSummationID")).AsInteger();
    const FacadeDataSet sessions = FacadeProxy::Call(m_session, EcSummationFacade::GetSummationSessions, summation);
    ASSERT_EQ(sessions->RecordCount(), 1);
    sessions->First();
    const int cashRegister = sessions->FieldByName(QStringLiteral("EcCashRegID")).AsInteger();
    // The summation took a single session, so the session that opens it for this register must be
    // that same one.
    const FacadeDataSet opening = FacadeProxy::Call(m_session, EcSummationFacade::GetSummationOpeningSession, cashRegister,
                                                    summation, type);
    ASSERT_EQ(opening->RecordCount(), 1);
    opening->First();
    EXPECT_EQ(opening->FieldByName(QStringLiteral("TrSessionID")).AsInteger(),
              sessions->FieldByName(QStringLiteral("TrSessionID")).AsInteger());
    // Of the register's three sessions the week-old one is already taken and today's is still
    // open, which leaves one for a new summation.
    EXPECT_EQ(FacadeProxy::Call(m_session, EcSummationFacade::GetNewSummationSessions, module, type, QDateTime::currentDateTime(),
                                0)
                  ->RecordCount(),
              1)
        << "yesterday's session";
}

// The past sessions hold payments of their days, so that their session reports and the summation
// show figures: the week-old one a card and a cash payment, yesterday's a cash and a card payment,
// numbered before the day's.
TEST_P(EconomyDemoDataTest, ThePastSessionsHoldTheirDaysPaymentsNumberedBeforeTheDays)
{
    const FacadeDataSet registers = FacadeProxy::Call(m_session, GetUnitCashRegisters, m_norrby);
    ASSERT_TRUE(registers->Locate(kEcCashRegName, QStringLiteral("Kassa 1")));
    const int cashRegister = registers->FieldByName(kEcCashRegID).AsInteger();
    // Read once, so that the sessions' ages are all counted from the same day.
    const QDate today = QDate::currentDate();
    // Each session of the register from the oldest: its receipt numbers and the days before today
    // they were paid on.
    SqlQuery sessions(Db(), QStringLiteral("SELECT tr_session_id FROM ec_cash_sessions WHERE ec_cash_reg_id = :register "
                                           "ORDER BY start_time"));
    // Ordering by start time gives the positions in ids their meaning: 0 is the week-old session,
    // 1 is yesterday's and 2 is today's.
    sessions.Bind(QStringLiteral("register"), cashRegister).Exec();
    QStringList ranges;
    QList<int> ids;
    while (sessions.Next()) {
        ids << sessions.Value(0).toInt();
        const FacadeDataSet range = FacadeProxy::Call(m_session, GetSessionTransactionRange, ids.last());
        ASSERT_EQ(range->RecordCount(), 1) << "session " << ids.last();
        range->First();
        // Written as lowest-highest number, then the ages in days of the earliest and latest
        // payment. Receipts 1 and 2 paid a week ago give "1-2:7-7"; daysTo counts forward to
        // today, so past days are positive.
        ranges << QStringLiteral("%1-%2:%3-%4")
                      .arg(range->FieldByName(QStringLiteral("MinNumber")).AsInteger())
                      .arg(range->FieldByName(QStringLiteral("MaxNumber")).AsInteger())
                      .arg(range->FieldByName(QStringLiteral("MinTrDate")).AsDateTime().date().daysTo(today))
                      .arg(range->FieldByName(QStringLiteral("MaxTrDate")).AsDateTime().date().daysTo(today));
    }
    EXPECT_EQ(ranges, QStringList({"1-2:7-7", "3-4:1-1", "5-8:0-0"}));
    // The checks below index into ids, and QList::at requires a valid position.
    ASSERT_EQ(ids.size(), 3);

    // Yesterday's cash and card figures as its session report sums them.
    const auto sum = [this, &ids](int paymentKind) {
        const FacadeDataSet sums = FacadeProxy::Call(m_session, GetSessionSums, ids.at(1), paymentKind, 0, QList<int>{});
        sums->First();
        return sums->FieldByName(kSubFee).AsCurrencyRaw();
    };
    // The digit separator marks the four implied decimals: 200'0000 is 200. Yesterday's two
    // receipts are one cash payment (type 1) and one card payment (type 3), of 200 each.
    EXPECT_EQ(sum(1), 200'0000);
    EXPECT_EQ(sum(3), 200'0000);

    // The summation that took the week-old session: its totals by payment type are that session's.
    const int summation =
        SqlQuery(Db(), QStringLiteral("SELECT tr_summation_id FROM tr_summation_sessions WHERE tr_session_id = :session"))
            .Bind(QStringLiteral("session"), ids.at(0))
            .ExecScalar()
            .toInt();
    // An id of 0 would mean that no summation holds the week-old session, and the totals would
    // then say nothing about it.
    ASSERT_GT(summation, 0);
    const FacadeDataSet totals = FacadeProxy::Call(m_session, EcSummationFacade::GetSummationPaymentTotals, summation);
    QStringList byType;
    for (totals->First(); !totals->Eof(); totals->Next())
        byType << QStringLiteral("%1:%2")
                      .arg(totals->FieldByName(QStringLiteral("EcPaymentType")).AsInteger())
                      .arg(totals->FieldByName(QStringLiteral("SubFee")).AsCurrencyRaw());
    // Cash is 100 and card 300, the two payments of the week-old session. A third entry, or other
    // amounts, would mean that the summation covers more than that session.
    EXPECT_EQ(byType, QStringList({"1:1000000", "3:3000000"}));
}

TEST_P(EconomyDemoDataTest, ASecondRunAddsNothing)
{
    // Returns the row counts in the order of the table names, so the position of a difference
    // tells which table grew. Counts are compared, not contents, and a table is covered only if it
    // is named in this list.
    const auto counts = [this] {
        QStringList rows;
        for (const char* table : {"ec_modules",
                                  "ec_cash_registers",
                                  "ec_cash_register_users",
                                  "ec_cash_sessions",
                                  "ec_session_events",
                                  "ec_item_types",
                                  "ec_items",
                                  "tr_mains",
                                  "tr_articles",
                                  "tr_article_items",
                                  "ec_articles",
                                  "ec_article_items",
                                  "ec_units",
                                  "ec_cash_register_units",
                                  "ec_unit_owners",
                                  "ec_unit_units",
                                  "ec_categories",
                                  "ec_category_articles",
                                  "ec_cash_register_categories",
                                  "ec_payment_types",
                                  "tr_summations",
                                  "tr_summation_sessions",
                                  "tr_main_codes",
                                  "tr_article_codes"})
            rows << QString::number(test::CoreRows(Db()).Count(QString::fromLatin1(table)));
        return rows;
    };
    // The fixture has already loaded the demo, so these counts are those after the first run, and
    // the call that follows is the second.
    const QStringList first = counts();
    AddEconomyDemoData(Db());
    EXPECT_EQ(counts(), first);
}

// Runs the tests once for each backend, with the backend in the test name. A derived fixture is a
// suite of its own to the test framework, so it needs its own line here or its tests would not
// run.
INSTANTIATE_TEST_SUITE_P(Backends, EconomyDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);
INSTANTIATE_TEST_SUITE_P(Backends, EconomyDemoCodeSystemTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);
INSTANTIATE_TEST_SUITE_P(Backends, EconomyDemoPatientCodeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
