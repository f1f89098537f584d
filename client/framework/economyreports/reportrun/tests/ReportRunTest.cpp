/*
 * Checks the computing side without the frame: the register of computed reports, the texts for
 * selections and grid cells, and RunReport in each of its modes. A test builds a definition and a
 * request, passes both to RunReport with handlers for showing and printing, and looks at what the
 * handlers received, at the returned totals or at the dialog that opened. Reports that are shown
 * stay in the shared register until they are released, so tests that fill it also empty it.
 */
#include "ComputedReports.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetTexts.h"
#include "EcReportFacade.h"
#include "EconomyWorld.h"
#include "ModalDialogs.h"
#include "ReportRun.h"
#include "ScriptedDialogs.h"

#include <QScopeGuard>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace EcReportFacade::Fields;

TEST(ComputedReportsTest, IndexesStayValidAndAreNeverReused)
{
    auto first = std::make_unique<TEcReport>();
    // The register takes over ownership, so a plain pointer is kept for comparing.
    TEcReport* kept = first.get();
    const int index = RegisterComputedReport(std::move(first));
    EXPECT_EQ(GetComputedReport(index), kept);
    ReleaseComputedReport(index);
    // An index that was released gives null, while one that was never handed out throws, as
    // checked further down.
    EXPECT_EQ(GetComputedReport(index), nullptr);
    ReleaseComputedReport(index); // again: nothing
    ReleaseComputedReport(index + 50);
    const int next = RegisterComputedReport(std::make_unique<TEcReport>());
    // The freed number is not given out again. Whoever still holds the old index gets null and not
    // somebody else's report.
    EXPECT_EQ(next, index + 1);
    EXPECT_NE(GetComputedReport(next), nullptr);
    EXPECT_THROW(GetComputedReport(next + 1), Exception);
    EXPECT_THROW(GetComputedReport(-1), Exception);
    // Unlike a single release, this forgets the numbers too, so even the index that was valid a
    // moment ago now throws.
    ReleaseAllComputedReports();
    EXPECT_THROW(GetComputedReport(next), Exception);
}

TEST(SelectionTextTest, NamesAreJoinedAndAnEmptyListNamesAll)
{
    // An empty list means no restriction, so each kind has its own wording for it. The one for
    // units is built from the unit name passed in, written with a small first letter.
    const struct Case {
        QStringList names;
        TSelectionKind kind;
        const char* text;
    } cases[] = {
        {{"Desk 1", "Desk 2"}, TSelectionKind::CashRegisters, "Desk 1, Desk 2"},
        {{}, TSelectionKind::CashRegisters, "All cash registers"},
        {{}, TSelectionKind::EcUnits, "All cash register unit(s)"},
        {{"North"}, TSelectionKind::EcUnits, "North"},
        {{}, TSelectionKind::Cashiers, "All cashiers"},
        {{}, TSelectionKind::CareProviders, "All responsible care providers"},
        {{}, TSelectionKind::States, "All states"},
        {{}, TSelectionKind::Companies, "Any company/no company"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SelectionText(c.names, c.kind, QStringLiteral("Cash register unit")), QString::fromLatin1(c.text)) << c.text;
}

// Receipts of a session at Desk 1 on 5 November: a visit of 100 and a sample of 40.
class ReportRunTest : public test::EconomyWorld {
protected:
    void SetUp() override
    {
        EconomyWorld::SetUp();
        // A skip in the base set-up does not end this method by itself.
        if (IsSkipped())
            return;
        m_session = AddCashSession(m_desk1, At(8));
        // The two receipts differ in article, amount and payment type (1 and 3), so each row and
        // column condition below selects a different part of them.
        AddStoredReceipt({m_session, m_desk1, m_clinic, m_norrby, At(9), m_annaDataId, 1, {{11, 0, 100'0000}}});
        AddStoredReceipt({m_session, m_desk1, m_clinic, m_norrby, At(10), m_annaDataId, 3, {{12, 0, 40'0000}}});
    }

    void TearDown() override
    {
        ReleaseAllComputedReports();
        EconomyWorld::TearDown();
    }

    static QDateTime At(int hour) { return {QDate(2026, 11, 5), QTime(hour, 0)}; }

    // Rows "Visits" (article 11) and "All", columns "Count", "Fee" and "Card fee" (payment type 3).
    static QString ThreeColumns()
    {
        const QString everything = QStringLiteral(
            "<RefundCancelFilter><AllNoRefundCancel>true</AllNoRefundCancel></RefundCancelFilter>");
        // The first arg fills %1 and %2 together, and the later ones each take the lowest number
        // left, so the order of the calls has to follow the numbering.
        const auto condition = [&](const char* list, int id, int order, const char* name, const QString& more) {
            return QStringLiteral("<%1><Name>%2</Name><ID>%3</ID><SortOrder>%4</SortOrder>%5%6</%1>")
                .arg(QLatin1String(list), QLatin1String(name))
                .arg(id)
                .arg(order)
                .arg(more, everything);
        };
        // Six cells, rows 1 and 2 by columns 3, 4 and 5, all named by condition ID. Type 1 gives
        // the count and type 2 the amount. Row 2 with column 4, "All" by "Fee", gets type 0, which
        // means no output.
        QString cells;
        for (const int row : {1, 2})
            for (const auto& [col, type] : {std::pair{3, 1}, std::pair{4, 2}, std::pair{5, 2}})
                cells += QStringLiteral("<OutputCell><Row>%1</Row><Col>%2</Col><OutputType>%3</OutputType></OutputCell>")
                             .arg(row)
                             .arg(col)
                             .arg(row == 2 && col == 4 ? 0 : type);
        // The document holds "All" first, though "Visits" sorts first.
        return QStringLiteral("<EcReport>") + condition("RowCond", 2, 5, "All", QString()) +
               condition("RowCond", 1, 1, "Visits", QStringLiteral("<EcArticleID>11</EcArticleID>")) +
               condition("ColCond", 3, 1, "Count", QString()) + condition("ColCond", 4, 2, "Fee", QString()) +
               condition("ColCond", 5, 3, "Card fee", QStringLiteral("<EcPaymentType>3</EcPaymentType>")) + cells +
               QStringLiteral("</EcReport>");
    }

    static std::unique_ptr<DataSet> Definition(const QString& document)
    {
        // RunReport reads a definition from a data set, so a single posted row with just the
        // document field is enough.
        auto row = std::make_unique<DataSet>();
        row->AddFieldDef({kReportDef, FieldType::Memo});
        row->Append();
        row->FieldByName(kReportDef).SetAsString(document);
        row->Post();
        return row;
    }

    // The period from 0:00 to 23:00 covers both receipts, at 9:00 and 10:00. The head texts are
    // given ready-made, and no session is set.
    TReportRunRequest Request(TReportRunRequest::TMode mode) const
    {
        TReportRunRequest request;
        request.mode = mode;
        request.facade = Anna();
        request.ecModuleID = m_clinic;
        request.ecModuleName = QStringLiteral("Clinic");
        request.fromDate = At(0);
        request.toDate = At(23);
        request.head.reportName = QStringLiteral("Day");
        request.head.cashRegisters = QStringLiteral("Desk 1");
        request.head.cashRegUnits = QStringLiteral("All cash register unit(s)");
        return request;
    }

    int m_session = 0;
};

TEST_P(ReportRunTest, AReportIsKeptShownAndPrintedWithRowsInTheirOrder)
{
    QList<std::pair<int, int>> shown;
    QStringList printed;
    int printDefinition = -1;
    TReportRunHandlers handlers{
        [&](int kind, int index) {
            shown.append({kind, index});
        },
        [&](const TEcReport&, TReportPrintData& data, int printDefinitionID) {
            printDefinition = printDefinitionID;
            DataSet& items = *data.outputItems;
            // One description and nine result columns, however few the definition uses. With three
            // columns defined, the other six stay null.
            EXPECT_EQ(items.FieldCount(), 10);
            QStringList fields{QStringLiteral("Row_Description")};
            for (int c = 0; c < 9; ++c)
                fields << QStringLiteral("Result_Column%1").arg(c);
            printed = test::RowTexts(items, fields);
            DataSet& names = *data.columnNames;
            EXPECT_EQ(names.RecordCount(), 1);
            EXPECT_EQ(names.FieldByName(QStringLiteral("Result_Column2")).AsString(), QStringLiteral("Card fee"));
            EXPECT_TRUE(names.FieldByName(QStringLiteral("Result_Column3")).IsNull());
            DataSet& head = *data.headInformation;
            EXPECT_EQ(head.FieldByName(QStringLiteral("ReportName")).AsString(), QStringLiteral("Day"));
            EXPECT_EQ(head.FieldByName(QStringLiteral("CashRegUnits")).AsString(), QStringLiteral("All cash register unit(s)"));
            EXPECT_EQ(head.FieldByName(QStringLiteral("DateFrom")).AsDateTime(), At(0));
            EXPECT_TRUE(head.FieldByName(QStringLiteral("Cities")).IsNull());
        }};
    TReportRunRequest request = Request(TReportRunRequest::rmReport);
    // Only has to arrive unchanged in the print handler; no such print definition is stored here.
    request.printDefinitionID = 7;
    // A full report returns no totals; its result goes to the handlers.
    EXPECT_EQ(RunReport(*Definition(ThreeColumns()), request, handlers), std::nullopt);
    ASSERT_EQ(shown.size(), 1);
    // A report is announced with kind 1, whereas the instant lists in a later test come with kind
    // 2.
    EXPECT_EQ(shown.front().first, 1);
    EXPECT_NE(GetComputedReport(shown.front().second), nullptr);
    EXPECT_EQ(printDefinition, 7);
    // "No output" in a cell leaves it empty.
    EXPECT_EQ(printed, (QStringList{"Visits|1|100|0|<null>|<null>|<null>|<null>|<null>|<null>",
                                    "All|2|<null>|40|<null>|<null>|<null>|<null>|<null>|<null>"}));
}

TEST_P(ReportRunTest, WithoutADisplayTheReportShowsInTheResultGrid)
{
    QStringList cells;
    // With no show handler, the result opens in a modal grid, so the callback has to be in place
    // before the run.
    test::OnNextModal<TFormShowReportOnGrid>([&](TFormShowReportOnGrid& form) {
        const QTableWidget& grid = form.Grid();
        for (int r = 0; r < grid.rowCount(); ++r)
            for (int c = 0; c < grid.columnCount(); ++c)
                cells << (grid.item(r, c) ? grid.item(r, c)->text() : QStringLiteral("-"));
        form.accept();
    });
    RunReport(*Definition(ThreeColumns()), Request(TReportRunRequest::rmReport), {});
    // Row 0 and column 0 hold the headings. A "-" marks a place without an item: the corner, and
    // the cell that has no output.
    EXPECT_EQ(cells,
              (QStringList{"-", "Count", "Fee", "Card fee", "Visits", "1.00", "100.00", "0.00", "All", "2.00", "-", "40.00"}));
}

TEST_P(ReportRunTest, TheResultGridWritesValuesWithTheLocalesDecimalSeparatorWithoutGrouping)
{
    // A default-constructed QLocale is a copy of the present default, which the guard puts back so
    // that later tests format as before.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    const auto restore = qScopeGuard([&previous] { QLocale::setDefault(previous); });
    QString fee;
    test::OnNextModal<TFormShowReportOnGrid>([&fee](TFormShowReportOnGrid& form) {
        // Row 1, column 2 is "Visits" by "Fee", as the headings take up row 0 and column 0.
        fee = form.Grid().item(1, 2)->text();
        form.accept();
    });
    RunReport(*Definition(ThreeColumns()), Request(TReportRunRequest::rmReport), {});
    EXPECT_EQ(fee, QStringLiteral("100,00"));
}

TEST(ResultGridCellTextTest, ValuesKeepTenSignificantDigitsWithTwoDecimals)
{
    // The value is first cut to ten significant digits and then written with two decimals:
    // 123456789.126 becomes 123456789.1 and so "123456789.10", while 12345678.126 still has room
    // for both decimals and rounds to .13. The value -1 stands for a cell without output and gives
    // an empty text.
    const struct Case {
        double value;
        const char* text;
    } cases[] = {
        {-1, ""},
        {0, "0.00"},
        {-2.5, "-2.50"},
        {12345678.126, "12345678.13"},
        {123456789.126, "123456789.10"},
        {98765432109.9, "98765432110.00"},
    };
    const QLocale previous;
    // Fixes the decimal point, so the expected texts do not depend on the machine's settings.
    QLocale::setDefault(QLocale::c());
    const auto restore = qScopeGuard([&previous] { QLocale::setDefault(previous); });
    for (const Case& c : cases)
        EXPECT_EQ(ResultGridCellText(c.value), QLatin1StringView(c.text)) << c.value;
}

TEST_P(ReportRunTest, NothingFoundOrNoColumnsIsToldAndNothingIsKept)
{
    // The first case has a sound definition but starts on 6 November, after both receipts. The
    // second covers the receipts but defines a row and no column.
    const struct Case {
        const char* what;
        QString document;
        QDateTime from;
        const char* message;
    } cases[] = {
        {"an empty period", ThreeColumns(), At(0).addDays(1), "No items found!"},
        {"no columns", QStringLiteral("<EcReport><RowCond><ID>1</ID><SortOrder>1</SortOrder></RowCond></EcReport>"), At(0),
         "Report columns and/or rows are not defined"},
    };
    for (const Case& c : cases) {
        int shown = 0;
        TReportRunRequest request = Request(TReportRunRequest::rmReport);
        request.fromDate = c.from;
        request.toDate = c.from.addDays(1);
        test::ScriptedDialogs dialogs;
        // The message box needs an answer, or the run would wait for it.
        dialogs.AnswerMessage(mrOk);
        RunReport(*Definition(c.document), request, {[&](int, int) { ++shown; }, {}});
        EXPECT_EQ(shown, 0) << c.what;
        ASSERT_EQ(dialogs.Calls().size(), 1u) << c.what;
        EXPECT_EQ(dialogs.Calls().front().caption, QStringLiteral("Report result"));
        EXPECT_EQ(dialogs.Calls().front().text, QString::fromLatin1(c.message));
        // Registering an empty entry reveals the next free number. A 0 proves that the failed run
        // left nothing behind, and the release below gives the next case the same start.
        const int next = RegisterComputedReport(nullptr);
        EXPECT_EQ(next, 0) << c.what; // nothing was registered before
        ReleaseAllComputedReports();
    }
}

TEST_P(ReportRunTest, TheInstantModesShowAListSumTheFirstCellOrListThePeriodUncomputed)
{
    QList<int> kinds;
    const TReportRunHandlers handlers{[&](int kind, int index) {
                                          kinds << kind;
                                          EXPECT_EQ(GetComputedReport(index)->CashRegistersText, QStringLiteral("Desk 1"));
                                      },
                                      {}};
    // The sum takes the first cell in sort order, "Visits" by "Count": one receipt of 100. Taking
    // "All", which stands first in the document, would give 2 and 140.
    const std::optional<TReportTotals> totals = RunReport(*Definition(ThreeColumns()), Request(TReportRunRequest::rmInstantSum),
                                                          handlers);
    ASSERT_TRUE(totals);
    EXPECT_EQ(totals->count, 1);
    EXPECT_EQ(totals->fee, 100'0000);
    // The totals go back to the caller only, so nothing is shown.
    EXPECT_TRUE(kinds.isEmpty());

    RunReport(*Definition(ThreeColumns()), Request(TReportRunRequest::rmInstantList), handlers);
    // Nothing to count in the period, yet the display opens.
    TReportRunRequest empty = Request(TReportRunRequest::rmInstantPeriod);
    // Start and end are the same moment three days after the receipts. In this mode an empty
    // period is no reason for a message, and the definition may be empty as well.
    empty.fromDate = At(0).addDays(3);
    empty.toDate = empty.fromDate;
    RunReport(*Definition(QStringLiteral("<EcReport/>")), empty, handlers);
    EXPECT_EQ(kinds, (QList<int>{2, 2}));
}

TEST_P(ReportRunTest, ASessionRunCountsOnlyThatSession)
{
    // A second session on the same day, with a visit of 5. Counted by period alone, the visits
    // would be 2 with a sum of 105.
    const int other = AddCashSession(m_desk2, At(8));
    AddStoredReceipt({other, m_desk2, m_clinic, m_norrby, At(9), m_annaDataId, 1, {{11, 0, 5'0000}}});
    TReportRunRequest request = Request(TReportRunRequest::rmInstantSum);
    // The request still carries the whole day as its period, so the result of 1 and 5 shows that
    // the session is what limits the run.
    request.sessionID = other;
    const std::optional<TReportTotals> totals = RunReport(*Definition(ThreeColumns()), request, {});
    ASSERT_TRUE(totals);
    EXPECT_EQ(std::pair(totals->count, totals->fee), std::pair(1, TCurrency(5'0000)));
}

// Repeats the TEST_P cases for each backend; the plain TEST cases above use no database.
INSTANTIATE_TEST_SUITE_P(Backends, ReportRunTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
