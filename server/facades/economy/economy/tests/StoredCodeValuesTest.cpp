/*
 * Checks which code values a saved receipt, its lines and their items carry, and who may read
 * them. SetUp stores a code value for each object a line can refer to, SetLetters chooses which
 * kinds are asked for, SaveReceipt sends a receipt as a client would, and CodesOf reads the stored
 * values back as short strings. The letters have to be set before the receipt is saved, since the
 * tests expect the values that the save stored. The tests run once for each backend.
 */
#include "DataSetField.h"
#include "EcStoredCodeFacade.h"
#include "EconomyWorld.h"
#include "ManualClock.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;
using EcStoredCodeFacade::GetTrArticleCodeValues;
using EcStoredCodeFacade::GetEcItemCodes;
using EcStoredCodeFacade::GetTrArticleItemCodeValues;

// The Clinic's code system "Kombika" and a value of it for each object a receipt's line names;
// the letters of the module's code system decide which of them a stored receipt and line carry.
class StoredCodeValuesTest : public test::EconomyWorld {
protected:
    void SetUp() override
    {
        EconomyWorld::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the
        // inserts below would run on a world that was not prepared.
        if (IsSkipped())
            return;
        m_session = AddCashSession(m_desk1, At(5, 8));
        m_visit = AddItem(m_clinic, QStringLiteral("Visit"));
        m_article = AddArticle(m_clinic, QStringLiteral("L1"), QStringLiteral("Läkarbesök"), {m_visit});
        m_ecUnit = AddEcUnit(m_clinic, QStringLiteral("Allmänmedicin"));
        m_card = Insert(QStringLiteral("INSERT INTO ec_payment_types (ec_module_id, name, type) VALUES (%1, 'Kort', 3) "
                                       "RETURNING ec_payment_type_id")
                            .arg(m_clinic));
        m_kombika = Insert(QStringLiteral("INSERT INTO terms (term_name) VALUES ('Kombika') RETURNING term_id"));
        AddValue(QStringLiteral("ec_cash_register_codes (ec_cash_reg_id"), m_desk1, QStringLiteral("KASSA1"));
        AddValue(QStringLiteral("ec_payment_type_codes (ec_payment_type_id"), m_card, QStringLiteral("KORT"));
        // The owner code is stored under Anna's user id, while a line's OwnedBy holds her data id.
        // The value "3|Kombika|ANNA" therefore only turns up if the server gets from the one id to
        // the other.
        AddValue(QStringLiteral("ec_owner_codes (ec_module_id, user_id"), m_annaUserId, QStringLiteral("ANNA"));
        AddValue(QStringLiteral("ec_unit_codes (ec_module_id, ec_unit_id"), m_ecUnit, QStringLiteral("ALLM"));
        AddValue(QStringLiteral("ec_article_codes (ec_article_id"), m_article, QStringLiteral("L1-K"));
        AddValue(QStringLiteral("ec_qor_unit_codes (ec_module_id, unit_id"), m_norrby, QStringLiteral("NORRBY"));
    }

    // Runs a statement that yields one value, so besides inserts with RETURNING it also serves the
    // SELECTs that look up a line's id.
    int Insert(const QString& statement) { return SqlQuery(Db(), statement).ExecScalar().toInt(); }

    // A value of the code system for the object; a column list naming ec_module_id first gets the
    // Clinic's id.
    void AddValue(const QString& tableAndColumns, int objectId, const QString& value)
    {
        const bool perModule = tableAndColumns.contains(QLatin1String("ec_module_id"));
        // The caller's text leaves its parenthesis open and the two code columns close it. With a
        // Clinic id of 1 the owner code becomes INSERT INTO ec_owner_codes (ec_module_id, user_id,
        // code_sys_id, code_value) VALUES (1, :object, :system, :value); without ec_module_id the
        // values begin at :object.
        SqlQuery(Db(), QStringLiteral("INSERT INTO %1, code_sys_id, code_value) VALUES (%2:object, :system, :value)")
                           .arg(tableAndColumns, perModule ? QStringLiteral("%1, ").arg(m_clinic) : QString()))
            .Bind(QStringLiteral("object"), objectId)
            .Bind(QStringLiteral("system"), m_kombika)
            .Bind(QStringLiteral("value"), value)
            .Exec();
    }

    // The Clinic's code system with these letters for cash register, payment type, care provider,
    // economy unit, article and care unit.
    void SetLetters(const QStringList& letters)
    {
        // The row is replaced, not added to, so a test that loops over cases has one set of
        // letters in force at a time.
        SqlQuery(Db(), QStringLiteral("DELETE FROM ec_module_code_systems")).Exec();
        SqlQuery insert(Db(), QStringLiteral("INSERT INTO ec_module_code_systems (ec_module_id, term_id, "
                                             "ec_cash_reg_code, ec_payment_type_code, ec_owner_code, ec_unit_code, "
                                             "ec_article_code, ec_qor_unit_code) VALUES (:module, :term, :l0, :l1, :l2, "
                                             ":l3, :l4, :l5)"));
        insert.Bind(QStringLiteral("module"), m_clinic).Bind(QStringLiteral("term"), m_kombika);
        // The list fills :l0 to :l5 in column order and needs six entries; the one at index 4, for
        // example, is the article's letter.
        for (int i = 0; i < letters.size(); ++i)
            insert.Bind(QStringLiteral("l%1").arg(i), letters.at(i));
        insert.Exec();
    }

    void AppendLine(DataSet& articles, int localId)
    {
        // The local id is a temporary negative number by which item and item code rows name their
        // line before it has a stored id. The fee is in ten-thousandths, so 100'0000 raw is 100
        // crowns.
        articles.Append();
        articles.FieldByName(kTrArticleID).SetValue(localId);
        articles.FieldByName(kEcArticleID).SetValue(m_article);
        articles.FieldByName(kOwnedBy).SetValue(m_annaDataId);
        articles.FieldByName(kEcUnitID).SetValue(m_ecUnit);
        articles.FieldByName(kUnitID).SetValue(m_norrby);
        articles.FieldByName(kPatientID).SetValue(m_marta);
        articles.FieldByName(kSubFee).SetAsCurrencyRaw(100'0000);
        articles.Post();
    }

    // A card payment by Märta of one line with its item and an item code; the line's TrArticleID.
    // An item of a line not sent makes the server refuse the receipt.
    int SaveReceipt(const QList<int>& pending = {}, bool refused = false)
    {
        auto [main, articles, items] = FacadeProxy::Call(Anna(), NewTransactionRecordsets);
        auto [itemCodes, itemFuncs, claims] = FacadeProxy::Call(Anna(), NewArticleDetailRecordsets);
        main->Append();
        main->FieldByName(kTrSessionID).SetValue(m_session);
        main->FieldByName(kEcCashRegID).SetValue(m_desk1);
        main->FieldByName(kEcPaymentType).SetValue(3);
        main->FieldByName(kEcPaymentTypeID).SetValue(m_card);
        main->FieldByName(kPatientID).SetValue(m_marta);
        main->Post();
        // Here the receipt gets its lines by id alone: articles, items and item codes are sent
        // empty, and refused has no effect. The result is the caller's own first pending id.
        if (!pending.isEmpty()) {
            FacadeProxy::Call(Anna(), SaveTransactionWithPendingArticles, *main, *articles, *items, *itemCodes, *itemFuncs,
                              *claims, pending);
            return pending.first();
        }
        AppendLine(*articles, -1);
        items->Append();
        // The only line sent is -1, so -7 names no line; the error then comes out of the
        // SaveTransaction call below and no id is returned.
        items->FieldByName(kTrArticleID).SetValue(refused ? -7 : -1);
        items->FieldByName(kEcItemID).SetValue(m_visit);
        items->Post();
        itemCodes->Append();
        itemCodes->FieldByName(kTrArticleID).SetValue(-1);
        itemCodes->FieldByName(kEcItemID).SetValue(m_visit);
        itemCodes->FieldByName(kCodeSysID).SetValue(m_kombika);
        itemCodes->FieldByName(kCodeValue).SetAsString(QStringLiteral("BESOK"));
        itemCodes->Post();
        const int trMainId = FacadeProxy::Call(Anna(), SaveTransaction, *main, *articles, *items, *itemCodes, *itemFuncs,
                                               *claims);
        // The receipt has exactly one line, so looking it up by receipt id has one answer.
        return Insert(QStringLiteral("SELECT tr_article_id FROM tr_articles WHERE tr_main_id = %1").arg(trMainId));
    }

    // The stored code values of the line as "level|system|value".
    QStringList CodesOf(int trArticleId)
    {
        // The rows keep the order of the facade's answer, so the tests also fix that order: by
        // level, from 1 for the cash register to 6 for the care unit.
        const FacadeDataSet codes = FacadeProxy::Call(Anna(), GetTrArticleCodeValues, trArticleId);
        QStringList rows;
        for (codes->First(); !codes->Eof(); codes->Next())
            rows << QStringLiteral("%1|%2|%3")
                        .arg(codes->FieldByName(QStringLiteral("InformationLevel")).AsString(),
                             codes->FieldByName(QStringLiteral("CodeSysName")).AsString(),
                             codes->FieldByName(QStringLiteral("CodeValue")).AsString());
        return rows;
    }

    test::ManualClock m_clock{At(5, 10)};
    int m_session = 0;
    int m_visit = 0;
    int m_article = 0;
    int m_ecUnit = 0;
    int m_card = 0;
    int m_kombika = 0;
};

TEST_P(StoredCodeValuesTest, AReceiptAndItsLineCarryTheCodeValuesTheCodeRulesAskFor)
{
    // Levels 1 to 6 follow the order of the letters. M and O both store the value, N and an empty
    // letter store none: in the second case the letters at index 0 and 4 are O, which gives levels
    // 1 and 5.
    const struct Case {
        const char* what;
        QStringList letters;
        QStringList codes;
    } cases[] = {
        {"mandatory everywhere",
         {"M", "M", "M", "M", "M", "M"},
         {"1|Kombika|KASSA1", "2|Kombika|KORT", "3|Kombika|ANNA", "4|Kombika|ALLM", "5|Kombika|L1-K", "6|Kombika|NORRBY"}},
        {"optional for the cash register and the article, none for the others",
         {"O", "N", "N", "N", "O", "N"},
         {"1|Kombika|KASSA1", "5|Kombika|L1-K"}},
        {"no code asked for", {"N", "N", "N", "N", "N", "N"}, {}},
        {"empty letters", {"", "", "", "", "", ""}, {}},
    };
    // The cases share one database, but each saves a receipt of its own and reads only that
    // receipt's line, so earlier cases do not disturb later ones.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetLetters(c.letters);
        EXPECT_EQ(CodesOf(SaveReceipt()), c.codes);
    }
}

TEST_P(StoredCodeValuesTest, TheRuleTextsOfTheCodeRulesTableAskWhenTheyArePartOfMO)
{
    // With each letter at N, a value stored in this test can only be due to the rules table.
    SetLetters({"N", "N", "N", "N", "N", "N"});
    const struct Case {
        const char* rule;
        // A rule asks when its whole text occurs in "M:O". "M:" does; "M:O:N" is longer and does
        // not. The empty text is the exception: it is part of any string, yet it asks for nothing.
        bool asks;
    } cases[] = {{"M:O", true}, {"O", true}, {"M:", true}, {"N", false}, {"M:O:N", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        SqlQuery(Db(), QStringLiteral("DELETE FROM ec_module_code_rules")).Exec();
        // Only the cash register and the article get a rule, and both get the same one, so levels
        // 1 and 5 appear together or not at all.
        SqlQuery(Db(), QStringLiteral("INSERT INTO ec_module_code_rules (ec_module_id, ec_cash_reg_code, ec_article_code) "
                                      "VALUES (:module, :rule, :rule)"))
            .Bind(QStringLiteral("module"), m_clinic)
            .Bind(QStringLiteral("rule"), QString::fromLatin1(c.rule))
            .Exec();
        EXPECT_EQ(CodesOf(SaveReceipt()), c.asks ? QStringList({"1|Kombika|KASSA1", "5|Kombika|L1-K"}) : QStringList());
    }
}

TEST_P(StoredCodeValuesTest, TheModulesCodeSystemLettersAreItsCodeRules)
{
    // This test adds no row to ec_module_code_rules, so the rules come from these letters. The
    // first three differ from each other, which would reveal columns read in the wrong order.
    SetLetters({"O", "N", "M", "", "N", "O"});
    const FacadeDataSet rules = FacadeProxy::Call(Anna(), GetEcModuleCodeRules, m_clinic);
    ASSERT_EQ(rules->RecordCount(), 1);
    rules->First();
    EXPECT_EQ(rules->FieldByName(kEcCashRegCode).AsString(), QStringLiteral("O"));
    EXPECT_EQ(rules->FieldByName(kEcPaymentTypeCode).AsString(), QStringLiteral("N"));
    EXPECT_EQ(rules->FieldByName(kEcOwnerCode).AsString(), QStringLiteral("M"));
    EXPECT_EQ(rules->FieldByName(kEcQorUnitCode).AsString(), QStringLiteral("O"));
}

TEST_P(StoredCodeValuesTest, APendingLineCarriesItsOwnCodesAndThoseOfTheReceiptThatPaysIt)
{
    // Cash register and payment type belong to the receipt, the economy unit to the line. Before
    // it is paid the line can therefore show level 4 only.
    SetLetters({"M", "M", "N", "M", "N", "N"});
    auto [main, articles, items] = FacadeProxy::Call(Anna(), NewTransactionRecordsets);
    auto [itemCodes, itemFuncs, claims] = FacadeProxy::Call(Anna(), NewArticleDetailRecordsets);
    AppendLine(*articles, -1);
    FacadeProxy::Call(Anna(), SavePendingArticles, m_clinic, *articles, *items, *itemCodes, *itemFuncs);
    // No other line has been saved yet, so the missing receipt id is enough to find this one.
    const int pending = Insert(QStringLiteral("SELECT tr_article_id FROM tr_articles WHERE tr_main_id IS NULL"));
    EXPECT_EQ(CodesOf(pending), QStringList({"4|Kombika|ALLM"}));

    // Paying adds levels 1 and 2 from the receipt and keeps the line's own level 4, without
    // storing it twice.
    SaveReceipt({pending});
    EXPECT_EQ(CodesOf(pending), QStringList({"1|Kombika|KASSA1", "2|Kombika|KORT", "4|Kombika|ALLM"}));
}

TEST_P(StoredCodeValuesTest, ARefusedReceiptLeavesNoCodeValues)
{
    // All six kinds are asked for, so a receipt stored halfway would show up as rows in these
    // tables. Zero in both means that the refusal leaves nothing behind.
    SetLetters({"M", "M", "M", "M", "M", "M"});
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { SaveReceipt({}, true); }), kItemOfNoLineCode);
    EXPECT_EQ(test::CoreRows(Db()).Count(QStringLiteral("tr_main_codes")), 0);
    EXPECT_EQ(test::CoreRows(Db()).Count(QStringLiteral("tr_article_codes")), 0);
}

TEST_P(StoredCodeValuesTest, AnItemsCodeValuesAreReadByLineAndItem)
{
    // The letters ask for nothing, so the item's code can only be the one SaveReceipt sent with
    // the item. Item codes from the client are kept whatever the letters say.
    SetLetters({"N", "N", "N", "N", "N", "N"});
    const int line = SaveReceipt();
    const FacadeDataSet codes = FacadeProxy::Call(Anna(), GetTrArticleItemCodeValues, line, m_visit);
    ASSERT_EQ(codes->RecordCount(), 1);
    codes->First();
    EXPECT_EQ(codes->FieldByName(QStringLiteral("CodeSysName")).AsString(), QStringLiteral("Kombika"));
    EXPECT_EQ(codes->FieldByName(QStringLiteral("CodeValue")).AsString(), QStringLiteral("BESOK"));
    // An item the line does not have gives an empty answer, whereas an unknown line is an error.
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetTrArticleItemCodeValues, line, m_visit + 1000)->RecordCount(), 0);
}

TEST_P(StoredCodeValuesTest, OnlyTheUsersOfTheReceiptsCashRegisterReadItsCodes)
{
    SetLetters({"M", "N", "N", "N", "N", "N"});
    const int line = SaveReceipt();
    // Bo is no user of Desk 1, where the receipt was made. Both reads have to refuse him, for the
    // line as for its item.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetTrArticleCodeValues, line); }), kNotUnitMember);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetTrArticleItemCodeValues, line, m_visit); }),
              kNotUnitMember);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), GetTrArticleCodeValues, line + 1000); }),
              kArticleLineNotFoundCode);
}

TEST_P(StoredCodeValuesTest, TheModulesItemCodeValuesAreListedTogetherByItemForItsUsersOnly)
{
    const int sample = AddItem(m_clinic, QStringLiteral("Sample"));
    // Sample gets its code first but was created after Visit, so Visit coming first in the answer
    // shows an order by item id and not by insertion.
    AddValue(QStringLiteral("ec_item_codes (ec_item_id"), sample, QStringLiteral("PROV"));
    AddValue(QStringLiteral("ec_item_codes (ec_item_id"), m_visit, QStringLiteral("BESOK"));
    const int dental = AddEcModule(QStringLiteral("Dental"));
    // Anna is no user of Dental: its value has to be absent from the Clinic's list, and asking for
    // Dental itself is refused.
    AddValue(QStringLiteral("ec_item_codes (ec_item_id"), AddItem(dental, QStringLiteral("Filling")), QStringLiteral("FYLL"));

    const FacadeDataSet codes = FacadeProxy::Call(Anna(), GetEcItemCodes, m_clinic);
    EXPECT_EQ(Column(*codes, QStringLiteral("EcItemID")), QStringList({QString::number(m_visit), QString::number(sample)}));
    EXPECT_EQ(Column(*codes, QStringLiteral("CodeValue")), QStringList({"BESOK", "PROV"}));
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), GetEcItemCodes, dental); }), kNotEcModuleUserCode);
}

INSTANTIATE_TEST_SUITE_P(Backends, StoredCodeValuesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
