/*
 * Stores a fixed set of receipts and checks which article lines and item rows the session and
 * period reports return for them. SetUp gives each line a letter, and the helpers turn report data
 * into short texts such as "A B | A A": the article lines before the bar and, after it, the line
 * that each item row belongs to. Session and Period wrap the two facade calls, so a test can run
 * the same selection through both. The expected texts depend on the times, desks and cashiers
 * chosen in SetUp, so changing a receipt there affects most tests.
 */
#include "DataSetField.h"
#include "EconomyStore.h"
#include "EconomyWorld.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

#include <QHash>

namespace qor {
namespace {

namespace ecreports = EcReportFacade;
using EcClientFacade::kCashSessionNotFoundCode;
using EcClientFacade::kNotCashRegisterUserCode;
using EcClientFacade::kNotEcModuleUserCode;

// Receipts of two sessions at Desk 1 and Desk 2 and one at Desk S in the module "Clinic", and one
// of the module "Dental"; lines are named A to F by the order they are stored.
class EconomyReportsTest : public test::EconomyWorld {
protected:
    // The base fixture must run first, since it supplies the desks, units and users. A skip raised
    // in its SetUp only returns from that function, so this one has to check for it and stop
    // before touching the database.
    void SetUp() override
    {
        EconomyWorld::SetUp();
        if (IsSkipped())
            return;
        m_visit = AddItem(m_clinic, QStringLiteral("Visit"));
        m_sample = AddItem(m_clinic, QStringLiteral("Sample"));
        m_items = {{m_visit, QStringLiteral("Visit")}, {m_sample, QStringLiteral("Sample")}};
        m_dental = AddEcModule(QStringLiteral("Dental"));
        // Anna is the only user of the Dental register. Tests rely on this to have Bo refused for
        // Dental.
        m_chair = AddCashRegister(m_dental, m_norrby, QStringLiteral("Chair"), {m_annaUserId});
        m_session1 = AddCashSession(m_desk1, At(5, 8));
        m_session2 = AddCashSession(m_desk2, At(6, 8));
        m_sessionS = AddCashSession(m_deskS, At(7, 8));
        m_sessionDental = AddCashSession(m_chair, At(5, 8));
        // Amounts are integers with four decimals: 125'5000 is 125.50. Line A has fee 125.50, comp
        // 100 and tax 25.10, and its items add up to the fee: 60 + 40 + 25.50. It is stored
        // exactly at At(5, 9), which the period test uses as an inclusive start.
        AddReceipt({"A", "B"},
                   {m_session1,
                    m_desk1,
                    m_clinic,
                    m_norrby,
                    At(5, 9),
                    m_annaDataId,
                    3,
                    {{11, 0, 125'5000, 100'0000, 25'1000, {{m_visit, 60'0000}, {m_visit, 40'0000}, {m_sample, 25'5000}}},
                     {12, ecreports::kRefundedPayment, 50'0000, 0, 10'0000, {{m_sample, 50'0000}}}}});
        // Bo refunds at Desk 1.
        AddReceipt({"C"}, {m_session1,
                           m_desk1,
                           m_clinic,
                           m_norrby,
                           At(5, 11),
                           m_boDataId,
                           1,
                           {{12, ecreports::kRefundingTransaction, -50'0000, 0, -10'0000, {{m_sample, -50'0000}}}}});
        // D has no items, so it shows up before the bar in the label texts and not after it. The
        // same goes for F below.
        AddReceipt(
            {"D"},
            {m_session2, m_desk2, m_clinic, m_norrby, At(6, 10), m_annaDataId, 1, {{13, ecreports::kCancelledPayment, 30'0000}}});
        AddReceipt({"E"}, {m_sessionS,
                           m_deskS,
                           m_clinic,
                           m_soderby,
                           At(7, 10),
                           m_boDataId,
                           1,
                           {{11, ecreports::kCancellingTransaction, 10'0000, 0, 0, {{m_visit, 10'0000}}}}});
        AddReceipt({"F"}, {m_sessionDental, m_chair, m_dental, m_norrby, At(5, 10), m_annaDataId, 3, {{21, 0, 99'0000}}});
    }

    // Pairs labels with the stored line ids by position. Pass one label per line, in the order of
    // the receipt's lines; more labels than lines would read past the end of the id list.
    void AddReceipt(const QStringList& labels, const StoredReceipt& receipt)
    {
        const QList<int> trArticleIds = AddStoredReceipt(receipt);
        for (qsizetype i = 0; i < labels.size(); ++i)
            m_labels.insert(trArticleIds.at(i), labels.at(i));
    }

    // Spreads the selection over the call's separate list arguments. Several of them have the same
    // type, so a swapped pair would compile and filter on the wrong thing; Period must keep the
    // same order. A default selection restricts nothing.
    ecreports::ReportData Session(const FacadeSession& caller, const QList<int>& sessionIds,
                                  const EconomyReports::Selection& s = {}) const
    {
        return FacadeProxy::Call(caller, ecreports::GetSessionReportData, ecreports::IdSelection{sessionIds}, s.cashRegisterIDs,
                                 s.ecUnitIDs, s.cashierIDs, s.careProviderIDs, s.includeStates, s.excludeStates, s.companyIDs,
                                 s.qorUnitIDs);
    }

    ecreports::ReportData Period(const FacadeSession& caller, int ecModuleId, const QDateTime& from, const QDateTime& to,
                                 const EconomyReports::Selection& s = {}) const
    {
        return FacadeProxy::Call(caller, ecreports::GetPeriodReportData, ecModuleId, from, to, s.cashRegisterIDs, s.ecUnitIDs,
                                 s.cashierIDs, s.careProviderIDs, s.includeStates, s.excludeStates, s.companyIDs, s.qorUnitIDs);
    }

    // A line that SetUp did not store comes out as "?", so an unexpected row is visible in the
    // compared text.
    QString LabelOf(DataSet& rows) const
    {
        return m_labels.value(rows.FieldByName(ecreports::Fields::kTrArticleID).AsInteger(), "?");
    }

    // Uses the raw currency integers, so that the comparison is exact and free of rounding or
    // number formats: 125.50 reads as 1255000.
    static QString Sums(DataSet& rows)
    {
        return QStringLiteral("%1|%2|%3")
            .arg(rows.FieldByName(ecreports::Fields::kSubFee).AsCurrencyRaw())
            .arg(rows.FieldByName(ecreports::Fields::kSubComp).AsCurrencyRaw())
            .arg(rows.FieldByName(ecreports::Fields::kSubTax).AsCurrencyRaw());
    }

    // Label|EcArticleID|EcPaymentType|CancelRefundStatus|SubFee|SubComp|SubTax per article row.
    QStringList ArticleRows(DataSet& articles) const
    {
        // Starts with First, so the same set can be read more than once; the cursor is left at the
        // end.
        QStringList rows;
        for (articles.First(); !articles.Eof(); articles.Next())
            rows << QStringLiteral("%1|%2|%3|%4|%5")
                        .arg(LabelOf(articles))
                        .arg(articles.FieldByName(ecreports::Fields::kEcArticleID).AsInteger())
                        .arg(articles.FieldByName(ecreports::Fields::kEcPaymentType).AsInteger())
                        .arg(articles.FieldByName(ecreports::Fields::kCancelRefundStatus).AsInteger())
                        .arg(Sums(articles));
        return rows;
    }

    // Label of the line|item name|SubFee|SubComp|SubTax per item row.
    QStringList ItemRows(DataSet& items) const
    {
        QStringList rows;
        for (items.First(); !items.Eof(); items.Next())
            rows << QStringLiteral("%1|%2|%3")
                        .arg(LabelOf(items), m_items.value(items.FieldByName(ecreports::Fields::kEcItemID).AsInteger()),
                             Sums(items));
        return rows;
    }

    // The labels of the article rows and of the item rows' lines, as "A B | A A".
    QString Labels(const ecreports::ReportData& data) const
    {
        // Walks either set through the line id that both carry. The bar is added even when both
        // sides are empty, so a report without rows reads " | ".
        const auto labels = [this](DataSet& rows) {
            QStringList values;
            for (rows.First(); !rows.Eof(); rows.Next())
                values << LabelOf(rows);
            return values.join(QLatin1Char(' '));
        };
        return labels(*std::get<0>(data)) + QStringLiteral(" | ") + labels(*std::get<1>(data));
    }

    int m_visit = 0;
    int m_sample = 0;
    // Item names by item id, for the texts of ItemRows. An id not in here gives an empty name.
    QHash<int, QString> m_items;
    int m_dental = 0;
    int m_chair = 0;
    int m_session1 = 0;
    int m_session2 = 0;
    int m_sessionS = 0;
    int m_sessionDental = 0;
    // Labels by line id, filled by AddReceipt. The labels must be unique, because one test looks
    // up the id from the letter.
    QHash<int, QString> m_labels;
};

TEST_P(EconomyReportsTest, ASessionRunAnswersTheSessionsLinesAndItemsInTheOrderStored)
{
    const auto [articles, items] = Session(Anna(), {m_session1});
    // Reading "B|12|3|1|500000|0|100000": article 12, payment type 3, status 1 for the refunded
    // payment, fee 50.00, comp 0 and tax 10.00. C is its counterpart with status 2 and negative
    // amounts.
    EXPECT_EQ(ArticleRows(*articles),
              QStringList({"A|11|3|0|1255000|1000000|251000", "B|12|3|1|500000|0|100000", "C|12|1|2|-500000|0|-100000"}));
    // Item amounts are the items' own and not shares of the line: B has comp 0, while its Sample
    // item has 250000. One row is expected per stored item, so the two visits of A are not merged.
    EXPECT_EQ(ItemRows(*items),
              QStringList({"A|Visit|600000|300000|120000", "A|Visit|400000|200000|80000", "A|Sample|255000|127500|51000",
                           "B|Sample|500000|250000|100000", "C|Sample|-500000|-250000|-100000"}));
    // The sessions are given in reverse, but the lines still come in stored order.
    EXPECT_EQ(Labels(Session(Anna(), {m_session2, m_session1})), QStringLiteral("A B C D | A A A B C"));
    EXPECT_EQ(Labels(Session(Anna(), {m_sessionDental})), QStringLiteral("F | "));
}

TEST_P(EconomyReportsTest, APeriodRunAnswersTheModulesLinesFromTheStartToTheEndOfThePeriod)
{
    // The first case starts at the very time of A and B and ends at the very time of D, so it
    // fails if either bound becomes exclusive. Starting an hour later drops A and B but keeps C,
    // stored at At(5, 11). An end before the start gives an empty report, not an error. F lies
    // within the month but belongs to Dental.
    const struct Case {
        const char* what;
        int module; // 0: Clinic, 1: Dental
        QDateTime from;
        QDateTime to;
        QString expected;
    } cases[] = {
        {"both ends included", 0, At(5, 9), At(6, 10), "A B C D | A A A B C"},
        {"from the second receipt", 0, At(5, 10), At(7, 23), "C D E | C E"},
        {"the whole month", 0, At(1, 0), At(30, 0), "A B C D E | A A A B C E"},
        {"an end before the start", 0, At(7, 23), At(5, 0), " | "},
        {"the other module", 1, At(1, 0), At(30, 0), "F | "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Labels(Period(Anna(), c.module == 0 ? m_clinic : m_dental, c.from, c.to)), c.expected);
    }
    // Bo uses Desk S only, and reads the module's receipts all the same.
    EXPECT_EQ(Labels(Period(Bo(), m_clinic, At(7, 0), At(8, 0))), QStringLiteral("E | E"));
}

TEST_P(EconomyReportsTest, EachSelectionListRestrictsBothRuns)
{
    // Each helper fills one list and leaves the others empty, which means no restriction.
    const auto cashRegisters = [](QList<int> ids) { return EconomyReports::Selection{.cashRegisterIDs = {ids}}; };
    const auto cashiers = [](QList<int> ids) { return EconomyReports::Selection{.cashierIDs = {ids}}; };
    const auto units = [](QList<int> ids) { return EconomyReports::Selection{.qorUnitIDs = {ids}}; };
    // The session column never contains E, whose receipt belongs to the session at Desk S.
    // Cashiers are selected by user id, although the receipts were stored with data ids. Lists
    // combine as an and: with Desk 1 and Anna, C drops out as Bo's and D as Desk 2's, leaving A
    // and B. The Chair does have a receipt, but in Dental, so selecting it in a Clinic report
    // finds nothing.
    const struct Case {
        const char* what;
        EconomyReports::Selection selection;
        QString period;  // the Clinic's whole month
        QString session; // sessions 1 and 2
    } cases[] = {
        {"no list", {}, "A B C D E | A A A B C E", "A B C D | A A A B C"},
        {"Desk 2", cashRegisters({m_desk2}), "D | ", "D | "},
        {"Desk 1 and Desk S", cashRegisters({m_desk1, m_deskS}), "A B C E | A A A B C E", "A B C | A A A B C"},
        {"bo as cashier", cashiers({m_boUserId}), "C E | C E", "C | C"},
        {"anna as cashier", cashiers({m_annaUserId}), "A B D | A A A B", "A B D | A A A B"},
        {"Söderby", units({m_soderby}), "E | E", " | "},
        {"Norrby", units({m_norrby}), "A B C D | A A A B C", "A B C D | A A A B C"},
        {"Desk 1 by anna", {.cashRegisterIDs = {{m_desk1}}, .cashierIDs = {{m_annaUserId}}}, "A B | A A A B", "A B | A A A B"},
        {"a cash register of no receipt", cashRegisters({m_chair}), " | ", " | "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Labels(Period(Anna(), m_clinic, At(1, 0), At(30, 0), c.selection)), c.period);
        EXPECT_EQ(Labels(Session(Anna(), {m_session1, m_session2}, c.selection)), c.session);
    }
}

TEST_P(EconomyReportsTest, CashRegisterUnitCareProviderAndCompanyRestrictByTheLinesAndThePayer)
{
    // Finds the line id from its letter, the reverse of LabelOf.
    const auto label = [this](const QString& wanted) { return m_labels.key(wanted); };
    // Writes the cash register unit and the care provider straight to a stored line. The owner is
    // a data id, whereas the selections below name care providers by user id.
    const auto setLine = [this](int trArticleId, int ecUnitId, int ownedBy) {
        SqlQuery(Db(), QStringLiteral("UPDATE tr_articles SET ec_unit_id = :unit, owned_by = :owner WHERE "
                                      "tr_article_id = :line"))
            .Bind(QStringLiteral("unit"), ecUnitId)
            .Bind(QStringLiteral("owner"), ownedBy)
            .Bind(QStringLiteral("line"), trArticleId)
            .Exec();
    };
    // Only A and D get a unit and an owner here. B, C and E keep what they were stored with, which
    // no unit or care provider in the cases matches.
    setLine(label(QStringLiteral("A")), 7, m_annaDataId);
    setLine(label(QStringLiteral("D")), 8, m_boDataId);
    // The company pays the receipt of E.
    SqlQuery(Db(), QStringLiteral("UPDATE tr_mains SET address_id = 42 WHERE tr_main_id = (SELECT tr_main_id FROM "
                                  "tr_articles WHERE tr_article_id = :line)"))
        .Bind(QStringLiteral("line"), label(QStringLiteral("E")))
        .Exec();
    // Ids within one list are alternatives, so units 7 and 8 give A and D, while a second list
    // narrows the result: adding Bo leaves D. Items follow their line, hence three item rows for
    // A. The company matches the address on the receipt, so E is found in the period, and nothing
    // in the session runs, which do not cover Desk S.
    const struct Case {
        const char* what;
        EconomyReports::Selection selection;
        QString period;  // the Clinic's whole month
        QString session; // sessions 1 and 2
    } cases[] = {
        {"one cash register unit", {.ecUnitIDs = {{7}}}, "A | A A A", "A | A A A"},
        {"two cash register units", {.ecUnitIDs = {{7, 8}}}, "A D | A A A", "A D | A A A"},
        {"a unit of no line", {.ecUnitIDs = {{9}}}, " | ", " | "},
        {"bo as care provider", {.careProviderIDs = {{m_boUserId}}}, "D | ", "D | "},
        {"anna as care provider", {.careProviderIDs = {{m_annaUserId}}}, "A | A A A", "A | A A A"},
        {"the paying company", {.companyIDs = {{42}}}, "E | E", " | "},
        {"unit and care provider", {.ecUnitIDs = {{7, 8}}, .careProviderIDs = {{m_boUserId}}}, "D | ", "D | "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Labels(Period(Anna(), m_clinic, At(1, 0), At(30, 0), c.selection)), c.period);
        EXPECT_EQ(Labels(Session(Anna(), {m_session1, m_session2}, c.selection)), c.session);
    }
}

TEST_P(EconomyReportsTest, ARunIsRefusedForStatesTheReceiptsDoNotRecord)
{
    // A state list is refused with an error in both kinds of run and not silently ignored, which
    // would return a report wider than the one asked for.
    const struct Case {
        const char* what;
        EconomyReports::Selection selection;
    } cases[] = {
        {"states to include", {.includeStates = {{QStringLiteral("PAID")}}}},
        {"states to exclude", {.excludeStates = {{QStringLiteral("PAID")}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { Session(Anna(), {m_session1}, c.selection); }),
                  EconomyReports::kUnrecordedSelectionCode);
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { Period(Anna(), m_clinic, At(1, 0), At(30, 0), c.selection); }),
                  EconomyReports::kUnrecordedSelectionCode);
    }
}

TEST_P(EconomyReportsTest, TheCashRegisterUnitsOfAModuleAreReadByItsUsersOnly)
{
    const int unit = AddEcUnit(m_clinic, QStringLiteral("Lab"));
    const FacadeDataSet units = FacadeProxy::Call(Anna(), ecreports::GetCashRegisterUnits, m_clinic);
    QStringList names;
    // Picks out the unit added here by id, so the check does not depend on what other units the
    // module has.
    for (units->First(); !units->Eof(); units->Next())
        if (units->FieldByName(EcClientFacade::Fields::kEcUnitID).AsInteger() == unit)
            names << units->FieldByName(EcClientFacade::Fields::kEcUnitName).AsString();
    EXPECT_EQ(names, QStringList({QStringLiteral("Lab")}));
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), ecreports::GetCashRegisterUnits, m_dental); }),
              kNotEcModuleUserCode);
}

TEST_P(EconomyReportsTest, ARunIsRefusedUnlessTheCallerUsesTheCashRegistersAsked)
{
    // Desk 3 is at Anna's own unit and in a module she uses, but has no users. Its session thus
    // separates the check on the register from those on the unit and the module.
    const int desk3 = AddCashRegister(m_clinic, m_norrby, QStringLiteral("Desk 3"), {});
    const int session3 = AddCashSession(desk3, At(5, 8));
    // One bad session refuses the whole run, even when the others are Anna's, so no partial report
    // is returned. An empty session list is an error too, unlike the empty selection lists, which
    // restrict nothing. The {} passed as a period bound is a null date and time.
    const struct Case {
        const char* what;
        std::function<void()> call;
        int code;
    } cases[] = {
        {"a session of another unit's cash register", [&] { Session(Bo(), {m_session1}); }, 244},
        {"one session of another unit among others",
         [&] {
             Session(Anna(), {m_session1, m_sessionS});
         },
         244},
        {"a session of a cash register the caller does not use", [&] { Session(Anna(), {session3}); }, kNotCashRegisterUserCode},
        {"an unknown session",
         [&] {
             Session(Anna(), {m_session1, 9999});
         },
         kCashSessionNotFoundCode},
        {"no session", [&] { Session(Anna(), {}); }, EconomyReports::kNoSessionCode},
        {"a module of which the caller uses no cash register", [&] { Period(Bo(), m_dental, At(1, 0), At(30, 0)); },
         kNotEcModuleUserCode},
        {"a period without start", [&] { Period(Anna(), m_clinic, {}, At(30, 0)); }, EconomyReports::kNoPeriodCode},
        {"a period without end", [&] { Period(Anna(), m_clinic, At(1, 0), {}); }, EconomyReports::kNoPeriodCode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(test::FacadeErrorCodeOf(c.call), c.code);
    }
}

// The console runs a module's reports for the period: its system administrators read them, and the
// module's units to choose from, as the module's users do.
TEST_P(EconomyReportsTest, ASystemAdministratorRunsAModulesPeriodReport)
{
    // This session comes from OpenSystemAdminSession and not from Anna or Bo, and no cash register
    // is given to it in this test. The runs below still answer for both modules, with the same
    // lines as for the modules' users.
    const FacadeSession admin{kEmbeddedServerName, OpenSystemAdminSession(), m_norrby};
    EXPECT_EQ(Labels(Period(admin, m_dental, At(1, 0), At(30, 0))), QStringLiteral("F | "));
    EXPECT_EQ(Labels(Period(admin, m_clinic, At(5, 9), At(6, 10))), QStringLiteral("A B C D | A A A B C"));
    AddEcUnit(m_clinic, QStringLiteral("Lab"));
    // The count of 1 relies on the Clinic having no cash register unit other than the one just
    // added.
    EXPECT_EQ(FacadeProxy::Call(admin, ecreports::GetCashRegisterUnits, m_clinic)->RecordCount(), 1)
        << "the units to choose from";
}

INSTANTIATE_TEST_SUITE_P(Backends, EconomyReportsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
