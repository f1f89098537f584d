/*
 * Runs TEcReport against a fake facade server and checks both what it asks for and what it makes
 * of the answer. Tests write small XML definitions with the string helpers, hand them to Setup
 * together with a session of FakeReportServer, and start a run for one session or for a period.
 * The fake records the call, then returns recordsets built afresh from its article and item lists,
 * or throws. The parameterised cases compare the hit count and the output matrix, while the call
 * tests look at received arguments, the failure path and the sorting of conditions.
 */
#include "EconomyReportClass.h"

#include "DataSet.h"
#include "EcReportFacade.h"
#include "FacadeErrors.h"
#include "FakeFacadeServer.h"
#include "ParamName.h"
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <ostream>

namespace qor {
namespace {

using namespace EcReportFacade;

// One transaction article as a case writes it. The defaults describe a free article with status 0,
// so a case names just the members it is about; a plain {3, 12, 1} fills the first three in order.
struct TrArticle {
    int trArticleID;
    int ecArticleID = 10;
    int paymentType = 1;
    // A set of bits that may combine. In the refund and cancel case the statuses 0, 1, 2, 4 and 8
    // match one column each while 3 and 12 match two, so seven articles give 9 hits.
    int status = 0;
    // Amounts are whole ten-thousandths: 25000 comes out of the report as 2.5.
    TCurrency fee = 0;
    TCurrency comp = 0;
    TCurrency tax = 0;
};

// One item row, tied to its article by trArticleID. An article may hold the same item more than
// once: article 1 of EveryOutputType has item 5 twice, and the fees 100 and 5.5 add up to 105.5.
struct TrItem {
    int trArticleID;
    int ecItemID;
    TCurrency fee = 0;
    TCurrency comp = 0;
    TCurrency tax = 0;
};

// Gives an empty recordset that already has its fields, so a case without articles or items still
// answers with the full field layout. The caller owns the result.
FacadeDataSet NewRecordset(const QList<FieldDef>& fields)
{
    auto recordset = std::make_unique<DataSet>();
    for (const FieldDef& field : fields)
        recordset->AddFieldDef(field);
    return recordset;
}

// Appends a row of the integer fields and the three amounts SubFee, SubComp and SubTax.
void AppendRow(DataSet& recordset, const QList<std::pair<QString, int>>& integers, TCurrency fee, TCurrency comp, TCurrency tax)
{
    // Append opens the new row, the setters fill it and Post stores it, so the field values have
    // to be set between the two calls.
    recordset.Append();
    for (const auto& [field, value] : integers)
        recordset.FieldByName(field).SetAsInteger(value);
    // The raw setter takes the ten-thousandths as they are, which keeps a conversion through
    // double out of the test data.
    recordset.FieldByName(Fields::kSubFee).SetAsCurrencyRaw(fee);
    recordset.FieldByName(Fields::kSubComp).SetAsCurrencyRaw(comp);
    recordset.FieldByName(Fields::kSubTax).SetAsCurrencyRaw(tax);
    recordset.Post();
}

// Builds a new recordset on each call, because the answer hands ownership over and a second run
// could not reuse the first one.
FacadeDataSet ArticlesOf(const QList<TrArticle>& articles)
{
    FacadeDataSet recordset = NewRecordset(TransactionArticleFields());
    for (const TrArticle& a : articles)
        AppendRow(*recordset,
                  {{Fields::kTrArticleID, a.trArticleID},
                   {Fields::kEcArticleID, a.ecArticleID},
                   {Fields::kEcPaymentType, a.paymentType},
                   {Fields::kCancelRefundStatus, a.status}},
                  a.fee, a.comp, a.tax);
    return recordset;
}

FacadeDataSet ItemsOf(const QList<TrItem>& items)
{
    FacadeDataSet recordset = NewRecordset(ArticleItemFields());
    for (const TrItem& i : items)
        AppendRow(*recordset, {{Fields::kTrArticleID, i.trArticleID}, {Fields::kEcItemID, i.ecItemID}}, i.fee, i.comp, i.tax);
    return recordset;
}

// The restrictions both report operations received.
struct ReceivedSelection {
    // The handlers fill this struct by position. Six of its members have the same type, so a
    // changed order here would still compile and put, say, cashier IDs under care providers.
    IdSelection cashRegisterIDs, ecUnitIDs, cashierIDs, careProviderIDs;
    TextSelection includeStates, excludeStates;
    IdSelection companyIDs, qorUnitIDs;
};

// The arguments a report operation received after the ticket.
struct ReceivedCall {
    // Also filled by position. A session call leaves the module at 0 and the dates null, a period
    // call leaves sessionIDs empty, so one struct serves both operations.
    QString operation;
    QString ticket;
    IdSelection sessionIDs;
    int ecModuleID = 0;
    QDateTime fromDate;
    QDateTime toDate;
    ReceivedSelection selection;
};

// A report server answering both operations with fixed recordsets and keeping what it was asked.
class FakeReportServer {
public:
    // Both handlers capture this and read the public lists when a call arrives, not when they are
    // registered. A test may therefore set articles, items or failure after Setup, but the object
    // has to stay in place for as long as its session is used.
    FakeReportServer()
    {
        // The parameters after the call object follow the order of the operation's arguments.
        // Neighbouring ones share a type, so swapping two would go unnoticed by the compiler.
        m_server.On(GetSessionReportData,
                    [this](const test::FakeFacadeCall& call, IdSelection sessions, IdSelection cashRegisters, IdSelection ecUnits,
                           IdSelection cashiers, IdSelection careProviders, TextSelection include, TextSelection exclude,
                           IdSelection companies, IdSelection qorUnits) {
                        // The call is recorded before Answer, so it is kept even when Answer
                        // throws.
                        calls.append({QStringLiteral("session"),
                                      call.ticket,
                                      sessions,
                                      0,
                                      {},
                                      {},
                                      {cashRegisters, ecUnits, cashiers, careProviders, include, exclude, companies, qorUnits}});
                        return Answer();
                    });
        m_server.On(GetPeriodReportData,
                    [this](const test::FakeFacadeCall& call, int ecModuleID, QDateTime from, QDateTime to,
                           IdSelection cashRegisters, IdSelection ecUnits, IdSelection cashiers, IdSelection careProviders,
                           TextSelection include, TextSelection exclude, IdSelection companies, IdSelection qorUnits) {
                        calls.append({QStringLiteral("period"),
                                      call.ticket,
                                      {},
                                      ecModuleID,
                                      from,
                                      to,
                                      {cashRegisters, ecUnits, cashiers, careProviders, include, exclude, companies, qorUnits}});
                        return Answer();
                    });
    }

    // The ticket is a known text, so a test can check that the report passes it on with its call.
    FacadeSession Session() const { return m_server.Session(QStringLiteral("ticket-7")); }

    QList<TrArticle> articles;
    QList<TrItem> items;
    // When set, both operations throw a copy of this instead of answering, and the lists are
    // ignored.
    std::optional<EOleException> failure;
    QList<ReceivedCall> calls;

private:
    // Shared by both operations, so a session run and a period run see the same data. The articles
    // go first and the items second.
    ReportData Answer() const
    {
        if (failure)
            throw *failure;
        return {ArticlesOf(articles), ItemsOf(items)};
    }

    test::FakeFacadeServer m_server;
};

// The output values, row by row.
QList<QList<double>> Values(const TEcReport& report)
{
    // Rows and columns come in the sort order of the conditions, not in document order. The size
    // is taken from Matrix and the values from OutputMatrix, so both must exist before this is
    // called.
    QList<QList<double>> rows;
    for (int r = 0; r < report.Matrix()->RowCount(); ++r) {
        QList<double> row;
        for (int c = 0; c < report.Matrix()->ColCount(); ++c)
            row << report.OutputMatrix()->GetCell(r, c)->Value();
        rows << row;
    }
    return rows;
}

// With these five flags set the refund and cancel filter lets any status in the cases through, so
// a test about something else is not disturbed by it.
const char* const kEveryFlag = "<AllNoRefundCancel>true</AllNoRefundCancel><Refunded>true</Refunded>"
                               "<Refunds>true</Refunds><Canceled>true</Canceled><Cancellations>true</Cancellations>";

// A condition admitting every transaction article of the given classes, plus extra elements.
QString Condition(const char* element, int id, int sortOrder, const char* extra = "", const char* flags = kEveryFlag)
{
    // The last arg call inserts both texts in one pass. With two separate calls a percent sign and
    // digit inside extra would be taken for the place of the flags.
    return QStringLiteral("<%1><ID>%2</ID><SortOrder>%3</SortOrder>%4<RefundCancelFilter>%5</RefundCancelFilter></%1>")
        .arg(QLatin1String(element))
        .arg(id)
        .arg(sortOrder)
        .arg(QLatin1String(extra), QLatin1String(flags));
}

// An ID names the condition for the output cells, while sortOrder decides where its row appears;
// the two are independent. The extra elements narrow the row down, for example to one EcArticleID.
QString Row(int id, int sortOrder, const char* extra = "")
{
    return Condition("RowCond", id, sortOrder, extra);
}

QString Col(int id, int sortOrder, const char* extra = "")
{
    return Condition("ColCond", id, sortOrder, extra);
}

// Here row and col are the IDs of conditions, not positions: Cell(1, 5, 1) means row condition 1
// and column condition 5. For the output types that work on items, extra carries the ItemID
// elements.
QString Cell(int row, int col, int outputType, const char* extra = "")
{
    return QStringLiteral("<OutputCell><Row>%1</Row><Col>%2</Col><OutputType>%3</OutputType>%4</OutputCell>")
        .arg(row)
        .arg(col)
        .arg(outputType)
        .arg(QLatin1String(extra));
}

QString Report(const QStringList& parts)
{
    return QStringLiteral("<EcReport>%1</EcReport>").arg(parts.join(QString()));
}

// A definition, the data the server answers with, and the expected result of one session run.
struct RunCase {
    const char* name;
    QString definition;
    QList<TrArticle> articles;
    // An article without rows here has no items, yet it passes a test with NotOption true: when
    // item 5 is excluded, article 2 without items and article 3 with item 6 both count.
    QList<TrItem> items;
    // Counts one for each article in each matching pair of row and column, whether or not the pair
    // has an output cell. One article in two rows and two columns gives 4, although a single cell
    // shows a count.
    int hits;
    // A pair that was hit but has no output cell, or has output type 0, shows -1. With no hits the
    // values stay at 0, even in a row without an output cell.
    QList<QList<double>> values;
};

// Names the case in failure output.
void PrintTo(const RunCase& c, std::ostream* os)
{
    *os << c.name;
}

class EcReportRunTest : public testing::TestWithParam<RunCase> {};

// Runs one definition for a session and compares the hits and the matrix. In the third item test
// case article 1 holds item 7, article 2 item 5, article 3 item 6 and article 4 both 5 and 7.
// Joined by OR the two tests admit articles 1, 2 and 4, giving 3; the lower-case word leaves them
// joined by and, which admits article 4 alone.
TEST_P(EcReportRunTest, CountsTheTransactionArticlesIntoTheOutput)
{
    const RunCase& c = GetParam();
    FakeReportServer server;
    server.articles = c.articles;
    server.items = c.items;
    TEcReport report;
    report.Setup(XmlDocument::ParseText(c.definition), server.Session(), 113, 0, {});

    // The run fills the output matrix, so it has to come before Values.
    EXPECT_EQ(report.RunForSession(42), c.hits);
    // The doubles are compared exactly. This holds because the report adds up integers and divides
    // once: three fees of 1000 make 3000, which divided by 10000 is the double written as 0.3.
    EXPECT_EQ(Values(report), c.values);
}

// In EveryOutputType two articles meet twelve columns, giving 24 hits. The fees 125.5 and 10 make
// 135.5, the taxes 25.1 and 2 make 27.1, and type 8 shows the difference, 108.4. For item 5 the
// fee 105.5 less the tax 21.1 is 84.4. The last cell has type 5 but names no item, so it shows 0.
// In OldFormIsConvertedBeforeTheRun the cell's 0 and 1 are positions: three articles match the
// first column and two the second, which makes 5 hits and puts the 2 in the second column.
INSTANTIATE_TEST_SUITE_P(
    Cases, EcReportRunTest,
    testing::Values(
        RunCase{"RefundAndCancelClassesByColumn",
                Report({Row(1, 1), Condition("ColCond", 2, 1, "", "<AllNoRefundCancel>true</AllNoRefundCancel>"),
                        Condition("ColCond", 3, 2, "", "<Refunded>TRUE</Refunded>"),
                        Condition("ColCond", 4, 3, "", "<Refunds>true</Refunds>"),
                        Condition("ColCond", 5, 4, "", "<Canceled>true</Canceled><Refunds>false</Refunds>"),
                        Condition("ColCond", 6, 5, "", "<Cancellations>true</Cancellations>"), Cell(1, 2, 1), Cell(1, 3, 1),
                        Cell(1, 4, 1), Cell(1, 5, 1), Cell(1, 6, 1)}),
                {{.trArticleID = 1, .status = 0},
                 {.trArticleID = 2, .status = 1},
                 {.trArticleID = 3, .status = 2},
                 {.trArticleID = 4, .status = 3},
                 {.trArticleID = 5, .status = 4},
                 {.trArticleID = 6, .status = 8},
                 {.trArticleID = 7, .status = 12}},
                {},
                9,
                {{1, 2, 2, 2, 2}}},
        RunCase{"FilterWithoutFlagsAdmitsNothing",
                Report({Condition("RowCond", 1, 1, "", ""), Col(2, 1), Cell(1, 2, 1)}),
                {{1}, {.trArticleID = 2, .status = 1}},
                {},
                0,
                {{0}}},
        RunCase{"RowsByArticlePaymentTypeAndItems",
                Report({Row(1, 1, "<EcArticleID>10</EcArticleID>"), Row(2, 2, "<EcPaymentType>3</EcPaymentType>"),
                        Row(3, 3, "<EcItemCond1><NotOption>false</NotOption><IdList>5</IdList></EcItemCond1>"),
                        Row(4, 4, "<EcItemCond1><NotOption>true</NotOption><IdList>5</IdList></EcItemCond1>"), Col(5, 1),
                        Cell(1, 5, 1), Cell(2, 5, 1), Cell(3, 5, 1), Cell(4, 5, 1)}),
                {{1, 10, 1}, {2, 11, 3}, {3, 12, 1}},
                {{1, 5}, {3, 6}},
                5,
                {{1}, {1}, {1}, {2}}},
        RunCase{"ThirdItemTestJoinsByOrOnlyForTheExactWord",
                Report({Row(1, 1,
                            "<EcItemCond1><IdList>5</IdList><NotOption>false</NotOption></EcItemCond1>"
                            "<EcItemCond3><IdList>7</IdList><NotOption>false</NotOption><Operand>OR</Operand>"
                            "</EcItemCond3>"),
                        Row(2, 2,
                            "<EcItemCond1><IdList>5</IdList><NotOption>false</NotOption></EcItemCond1>"
                            "<EcItemCond3><IdList>7</IdList><NotOption>false</NotOption><Operand>or</Operand>"
                            "</EcItemCond3>"),
                        Col(3, 1), Cell(1, 3, 1), Cell(2, 3, 1)}),
                {{1}, {2}, {3}, {4}},
                {{1, 7}, {2, 5}, {3, 6}, {4, 5}, {4, 7}},
                4,
                {{3}, {1}}},
        RunCase{
            "EveryOutputType",
            Report({Row(1, 1),
                    Col(2, 1),
                    Col(3, 2),
                    Col(4, 3),
                    Col(5, 4),
                    Col(6, 5),
                    Col(7, 6),
                    Col(8, 7),
                    Col(9, 8),
                    Col(10, 9),
                    Col(11, 10),
                    Col(12, 11),
                    Col(13, 12),
                    Cell(1, 2, 0),
                    Cell(1, 3, 1),
                    Cell(1, 4, 2),
                    Cell(1, 5, 3),
                    Cell(1, 6, 4, "<ItemID>6</ItemID><ItemID>5</ItemID>"),
                    Cell(1, 7, 5, "<ItemID>5</ItemID>"),
                    Cell(1, 8, 6, "<ItemID>5</ItemID>"),
                    Cell(1, 9, 7),
                    Cell(1, 10, 8),
                    Cell(1, 11, 9, "<ItemID>5</ItemID>"),
                    Cell(1, 12, 10, "<ItemID>5</ItemID>"),
                    Cell(1, 13, 5)}),
            {{.trArticleID = 1, .fee = 1255000, .comp = 400000, .tax = 251000}, {.trArticleID = 2, .fee = 100000, .tax = 20000}},
            {{1, 5, 1000000, 300000, 200000}, {1, 5, 55000, 0, 11000}, {1, 6, 200000, 100000, 40000}, {2, 6, 100000, 0, 20000}},
            24,
            {{-1, 2, 135.5, 40, 2, 105.5, 30, 27.1, 108.4, 21.1, 84.4, 0}}},
        // Ten-thousandths are summed exactly: in doubles 0.1 + 0.1 + 0.1 is not 0.3.
        RunCase{"SumsStayExactUntilTheDivision",
                Report({Row(1, 1), Col(2, 1), Col(3, 2), Col(4, 3), Cell(1, 2, 2), Cell(1, 3, 8),
                        Cell(1, 4, 10, "<ItemID>5</ItemID>")}),
                {{.trArticleID = 1, .fee = 1000, .tax = 333},
                 {.trArticleID = 2, .fee = 1000, .tax = 333},
                 {.trArticleID = 3, .fee = 1000, .tax = 334}},
                {{1, 5, 1, 0, 1}, {2, 5, 2, 0, 0}, {3, 5, 3, 0, 0}},
                9,
                {{0.3, 0.2, 0.0005}}},
        RunCase{"RowsFollowTheirSortOrder",
                Report({Row(1, 3, "<EcPaymentType>1</EcPaymentType>"), Row(2, 1, "<EcPaymentType>2</EcPaymentType>"),
                        Row(3, 2, "<EcPaymentType>3</EcPaymentType>"), Col(4, 1), Cell(1, 4, 1), Cell(2, 4, 1), Cell(3, 4, 1)}),
                {{1, 10, 1}, {2, 10, 2}, {3, 10, 2}, {4, 10, 3}, {5, 10, 3}, {6, 10, 3}},
                {},
                6,
                {{2}, {3}, {1}}},
        RunCase{"CellsWithoutOutputShowNothing",
                Report({Row(1, 1), Row(2, 2), Col(3, 1), Col(4, 2), Cell(1, 4, 1)}),
                {{1}},
                {},
                4,
                {{-1, 1}, {-1, -1}}},
        RunCase{"LaterOutputCellReplacesAnEarlierOne",
                Report({Row(1, 1), Col(2, 1), Cell(1, 2, 1), Cell(1, 2, 2)}),
                {{.trArticleID = 1, .fee = 25000}},
                {},
                1,
                {{2.5}}},
        RunCase{"OldFormIsConvertedBeforeTheRun",
                QStringLiteral("<EcReport><RowCond><RefundCancelFilter>%1</RefundCancelFilter></RowCond>"
                               "<ColCond><RefundCancelFilter>%1</RefundCancelFilter></ColCond>"
                               "<ColCond><EcArticleID>11</EcArticleID><RefundCancelFilter>%1</RefundCancelFilter>"
                               "</ColCond><OutputCell><Row>0</Row><Col>1</Col><OutputType>1</OutputType>"
                               "</OutputCell></EcReport>")
                    .arg(QLatin1String(kEveryFlag)),
                {{1, 10}, {2, 11}, {3, 11}},
                {},
                5,
                {{-1, 2}}},
        RunCase{"NothingFoundLeavesEveryValueAtZero",
                Report({Row(1, 1), Row(2, 2), Col(3, 1), Cell(1, 3, 1)}),
                {},
                {},
                0,
                {{0}, {0}}}),
    test::ParamName{});

// The restrictions reach the server from two sources: the ID lists from the selection given to
// Setup, the states from the ReportCond element of the definition.
TEST(EcReportCallTest, SessionRunPassesOneSessionTheSelectionAndTheDefinitionsStates)
{
    FakeReportServer server;
    TEcReport report;
    TEcReportSelection selection;
    selection.CashierIDs = {3, 4};
    selection.CashRegisterIDs = {8};
    selection.QorUnitIDs = {21};
    report.Setup(XmlDocument::ParseText(Report({QStringLiteral("<ReportCond><IncludeState>PAID</IncludeState>"
                                                               "<IncludeState>ÖPPEN</IncludeState></ReportCond>"),
                                                Row(1, 1), Col(2, 1)})),
                 server.Session(), 113, 0, selection);

    EXPECT_EQ(report.RunForSession(42), 0);

    ASSERT_EQ(server.calls.size(), 1);
    const ReceivedCall& call = server.calls.first();
    EXPECT_EQ(call.operation, QStringLiteral("session"));
    EXPECT_EQ(call.ticket, QStringLiteral("ticket-7"));
    EXPECT_EQ(call.sessionIDs.values, QList<int>{42});
    EXPECT_EQ(call.selection.cashRegisterIDs.values, QList<int>{8});
    // The outer parentheses are needed because the macro would otherwise split its arguments at
    // the comma inside the braces.
    EXPECT_EQ(call.selection.cashierIDs.values, (QList<int>{3, 4}));
    EXPECT_EQ(call.selection.qorUnitIDs.values, QList<int>{21});
    // Lists that the selection leaves empty must arrive empty and not take over a neighbour's
    // values.
    EXPECT_TRUE(call.selection.ecUnitIDs.values.isEmpty());
    EXPECT_TRUE(call.selection.careProviderIDs.values.isEmpty());
    EXPECT_TRUE(call.selection.companyIDs.values.isEmpty());
    EXPECT_EQ(call.selection.includeStates.values, (QStringList{QStringLiteral("PAID"), QStringLiteral("ÖPPEN")}));
    EXPECT_TRUE(call.selection.excludeStates.values.isEmpty());
    // The report also remembers what it ran for, so its kind, sessions and states can be read
    // afterwards.
    EXPECT_EQ(report.RunKind(), TEcReport::rkSession);
    EXPECT_EQ(report.SessionIDs(), QList<int>{42});
    EXPECT_EQ(report.IncludeStates(), call.selection.includeStates.values);
}

TEST(EcReportCallTest, PeriodRunPassesModuleAndDatesAndNoSessions)
{
    FakeReportServer server;
    TEcReport report;
    TEcReportSelection selection;
    selection.CompanyIDs = {501};
    report.Setup(XmlDocument::ParseText(Report({QStringLiteral("<ReportCond><ExcludeState>MAKULERAD</ExcludeState>"
                                                               "</ReportCond>"),
                                                Row(1, 1), Col(2, 1), Cell(1, 2, 1)})),
                 server.Session(), 113, 0, selection);
    // Set after Setup on purpose of the order: the data is fetched by the run, so this is early
    // enough.
    server.articles = {{1}, {2}};
    const QDateTime from(QDate(2026, 12, 1), QTime(0, 0));
    const QDateTime to(QDate(2026, 12, 31), QTime(23, 59, 59));

    // Two articles in the one pair of row and column give 2 hits, and the count cell below shows
    // the same 2.
    EXPECT_EQ(report.RunForPeriod(from, to), 2);

    ASSERT_EQ(server.calls.size(), 1);
    const ReceivedCall& call = server.calls.first();
    EXPECT_EQ(call.operation, QStringLiteral("period"));
    // The module is the 113 handed to Setup; RunForPeriod itself takes the dates alone.
    EXPECT_EQ(call.ecModuleID, 113);
    EXPECT_EQ(call.fromDate, from);
    EXPECT_EQ(call.toDate, to);
    EXPECT_EQ(call.selection.companyIDs.values, QList<int>{501});
    EXPECT_EQ(call.selection.excludeStates.values, QStringList{QStringLiteral("MAKULERAD")});
    EXPECT_TRUE(call.selection.includeStates.values.isEmpty());
    EXPECT_EQ(report.RunKind(), TEcReport::rkPeriod);
    EXPECT_TRUE(report.SessionIDs().isEmpty());
    EXPECT_EQ(Values(report), QList<QList<double>>{{2}});
}

// Checks the encoding without a server: an empty list becomes null, a filled one an array. When
// decoding, null and an empty array both give an empty list.
TEST(EcReportCallTest, EmptySelectionListsTravelAsNullAndOthersAsArrays)
{
    const QCborArray wire = GetSessionReportData.EncodeArguments(QStringLiteral("t"), IdSelection{{42}}, {}, {}, {}, {},
                                                                 TextSelection{{QStringLiteral("PAID")}}, {}, {}, {});
    // Position 0 holds the ticket, 1 the sessions, 2 to 5 the four lists from cash registers to
    // care providers, 6 and 7 the states, 8 and 9 companies and units.
    ASSERT_EQ(wire.size(), 10);
    EXPECT_EQ(wire.at(1).toArray(), QCborArray{42});
    EXPECT_EQ(wire.at(6).toArray(), QCborArray{QStringLiteral("PAID")});
    for (const qsizetype index : {2, 3, 4, 5, 7, 8, 9})
        EXPECT_TRUE(wire.at(index).isNull()) << index;

    // One argument list serves the decoding checks: position 1 holds integers, which a text list
    // refuses, and position 3 lies past the end, which is a protocol error and not an empty list.
    const QCborArray arguments{nullptr, QCborArray{1, 2}, QCborArray{}};
    const FacadeItem role = FacadeItem::Argument;
    EXPECT_TRUE((FacadeCodec<IdSelection>::Decode(arguments, 0, role).values.isEmpty()));
    EXPECT_EQ((FacadeCodec<IdSelection>::Decode(arguments, 1, role).values), (QList<int>{1, 2}));
    EXPECT_TRUE((FacadeCodec<IdSelection>::Decode(arguments, 2, role).values.isEmpty()));
    EXPECT_THROW(FacadeCodec<TextSelection>::Decode(arguments, 1, role), FacadeProtocolError);
    EXPECT_THROW(FacadeCodec<IdSelection>::Decode(arguments, 3, role), FacadeProtocolError);
}

// The definition and the output matrix must still be readable after the server has failed, with
// the cell's type in place and its value at 0.
TEST(EcReportCallTest, FacadeFailureEndsTheRunAndKeepsWhatWasBuilt)
{
    FakeReportServer server;
    server.failure.emplace(kFacadeErrorBase + 42, QStringLiteral("The session is closed"));
    TEcReport report;
    report.Setup(XmlDocument::ParseText(Report({Row(1, 1), Col(2, 1), Cell(1, 2, 7)})), server.Session(), 113, 0, {});

    // Caught by hand because the error code is checked too. If nothing is thrown, FAIL leaves the
    // test at once.
    try {
        report.RunForSession(42);
        FAIL() << "no error";
    } catch (const EOleException& error) {
        EXPECT_EQ(error.ErrorCode(), kFacadeErrorBase + 42);
    }
    ASSERT_TRUE(report.Definition());
    EXPECT_EQ(report.Definition()->RowCond().Count(), 1);
    ASSERT_TRUE(report.OutputMatrix());
    EXPECT_EQ(report.OutputMatrix()->GetCell(0, 0)->OutputType(), 7);
    EXPECT_EQ(report.OutputMatrix()->GetCell(0, 0)->Value(), 0);
}

// Without Setup there is neither a definition nor a session, and the run must throw instead of
// returning 0 hits.
TEST(EcReportCallTest, RunBeforeSetupIsRefused)
{
    TEcReport report;
    EXPECT_THROW(report.RunForSession(1), Exception);
}

TEST(EcReportCallTest, SortedConditionsAndOutputMatrixFollowTheSortOrder)
{
    FakeReportServer server;
    TEcReport report;
    // Row 3 sorts first and row 7 second, so the cell for row 7 lands on position 1 with type 2.
    // The cell for the unknown row 99 comes later in the document, lands on the same last position
    // and replaces that type with 8.
    report.Setup(XmlDocument::ParseText(Report({Row(7, 2), Row(3, 1), Col(9, 1), Cell(7, 9, 2), Cell(3, 9, 1), Cell(99, 9, 8)})),
                 server.Session(), 113, 0, {});
    report.RunForSession(1);

    QList<int> ids;
    DataSet& rows = *report.SortedRowConditions();
    for (rows.First(); !rows.Eof(); rows.Next())
        ids << rows.FieldByName(QStringLiteral("ID")).AsInteger();
    EXPECT_EQ(ids, (QList<int>{3, 7}));
    EXPECT_EQ(report.SortedColConditions()->RecordCount(), 1);
    EXPECT_EQ(report.OutputMatrix()->GetCell(0, 0)->OutputType(), 1);
    // A cell naming no row condition ends on the last position.
    EXPECT_EQ(report.OutputMatrix()->GetCell(1, 0)->OutputType(), 8);
    // Positions past the end or below zero give null, so a caller can probe the matrix without
    // checking its size first.
    EXPECT_EQ(report.OutputMatrix()->GetCell(2, 0), nullptr);
    EXPECT_EQ(report.OutputMatrix()->GetCell(-1, 0), nullptr);
    EXPECT_EQ(report.OutputMatrix()->GetCell(0, 1), nullptr);
}

} // namespace
} // namespace qor
