/*
 * Checks the text of report cells and then the report display frame in its different views, the
 * latter against every backend. ComputeKeptReport runs one fixed definition and returns the index
 * under which the result is kept; tests put that index into the opening parameters, inspect the
 * frame, and delete it to see whether the report was freed. One fixture builds its own module and
 * bus for the grid tests, the other relies on the shared frame world for views that read the
 * server. The frame's maker is registered statically, so both fixtures install it in SetUp and
 * clear it in TearDown.
 */
#include "ComputedReports.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EcGenericReport.h"
#include "EcReportDisplay.h"
#include "EcReportFacade.h"
#include "Economy_Data.h"
#include "EconomyEditItemReport.h"
#include "EconomyFrameWorld.h"
#include "EconomyWorld.h"
#include "FrameSessionList.h"
#include "ModalDialogs.h"
#include "ModuleFrameTesting.h"
#include "ReportRun.h"
#include "SqlQuery.h"
#include "ZVBusDispatcher.h"
#include "ZVSlidePanel.h"
#include "ZVTreeList.h"

#include <QDir>
#include <algorithm>
#include <optional>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QAction>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolBar>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace EcReportFacade::Fields;

// Switches the default locale for one scope. It has to be a named variable: a temporary would be
// destroyed, and the old locale restored, at the end of its own statement.
class SwedishLocale {
public:
    SwedishLocale() { QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden)); }
    ~SwedishLocale() { QLocale::setDefault(m_before); }

private:
    // This needs no initializer: a default-constructed QLocale takes the default in force, and
    // members are built before the constructor body changes it.
    QLocale m_before;
};

// Swedish writes a minus sign and a decimal comma.
TEST(ReportCellTextTest, BlankForMinusOneWholeWithoutDecimalsOthersWithTwo)
{
    const SwedishLocale swedish;
    // 0.125 is exact in binary, so it pins how a half is rounded: up to 0,13. 1234.5 shows that no
    // group separator appears, and -0.5 that a value truncating to zero still counts as having a
    // fraction.
    const struct Case {
        double value;
        const char* text;
    } cases[] = {
        {-1, ""}, {3, "3"}, {0, "0"}, {-2, "\u22122"}, {2.5, "2,50"}, {1234.5, "1234,50"}, {0.125, "0,13"}, {-0.5, "\u22120,50"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReportCellText(c.value), QString::fromUtf8(c.text)) << c.value;
}

// Rows "Visits" (article 11) and "All" by columns "Count", "Fee" and "Sample fee" (article 12).
QString VisitsAndAllDefinition()
{
    const QString all = QStringLiteral("<RefundCancelFilter><AllNoRefundCancel>true</AllNoRefundCancel></RefundCancelFilter>");
    // Builds one row or column condition. The places are filled in ascending order over three
    // calls, and %1 serves both the opening and the closing tag. An article of 0 leaves out the
    // EcArticleID element, so the condition is not limited to one article.
    const auto condition = [&](const char* list, int id, int order, const char* name, int article) {
        return QStringLiteral("<%1><Name>%2</Name><ID>%3</ID><SortOrder>%4</SortOrder>%5%6</%1>")
            .arg(QLatin1String(list), QLatin1String(name))
            .arg(id)
            .arg(order)
            .arg(article ? QStringLiteral("<EcArticleID>%1</EcArticleID>").arg(article) : QString(), all);
    };
    // Output types: 1 the count, 2 the fee, 0 nothing.
    const struct {
        // Row and col are the IDs of the conditions, not positions: rows are 1 "Visits" and 2
        // "All", columns are 3 "Count", 4 "Fee" and 5 "Sample fee". The entry {2, 4, 0} therefore
        // leaves the fee of "All" blank.
        int row, col, type;
    } outputs[] = {{1, 3, 1}, {1, 4, 2}, {1, 5, 2}, {2, 3, 1}, {2, 4, 0}, {2, 5, 2}};
    QString cells;
    for (const auto& o : outputs)
        cells += QStringLiteral("<OutputCell><Row>%1</Row><Col>%2</Col><OutputType>%3</OutputType></OutputCell>")
                     .arg(o.row)
                     .arg(o.col)
                     .arg(o.type);
    // "All" stands first in the document but sorts last.
    return QStringLiteral("<EcReport>") + condition("RowCond", 2, 9, "All", 0) + condition("RowCond", 1, 1, "Visits", 11) +
           condition("ColCond", 3, 1, "Count", 0) + condition("ColCond", 4, 2, "Fee", 0) +
           condition("ColCond", 5, 3, "Sample fee", 12) + cells + QStringLiteral("</EcReport>");
}

// The definition run for the module's period as asked and kept; its index.
int ComputeKeptReport(const FacadeSession& facade, int ecModuleId, const QDateTime& from, const QDateTime& to,
                      TReportRunRequest::TMode mode, const QString& name = {})
{
    // RunReport reads the definition from the current record of a data set, so a single posted row
    // with the memo field is enough.
    DataSet row;
    row.AddFieldDef({kReportDef, FieldType::Memo});
    row.Append();
    row.FieldByName(kReportDef).SetAsString(VisitsAndAllDefinition());
    row.Post();
    TReportRunRequest request;
    request.mode = mode;
    request.facade = facade;
    request.ecModuleID = ecModuleId;
    request.ecModuleName = QStringLiteral("Clinic");
    request.printDefinitionID = 4;
    request.fromDate = from;
    request.toDate = to;
    request.head.reportName = name;
    request.head.cashRegisters = QStringLiteral("All cash registers");
    // Stays -1 if no report is handed over, which the check below then catches.
    int index = -1;
    // The handler writes to a local by reference, so it relies on being called before RunReport
    // returns.
    RunReport(row, request, {[&](int, int shown) { index = shown; }, {}});
    // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
    // function that returns an int.
    EXPECT_GE(index, 0);
    return index;
}

// A session at Desk 1 on 5 November with a visit of 100 (article 11) and a sample of 42.50
// (article 12), computed as rows "Visits" and "All" by columns "Count", "Fee" and "Sample fee".
class EcReportDisplayTest : public test::EconomyWorld {
protected:
    void SetUp() override
    {
        EconomyWorld::SetUp();
        // A skip raised in the base SetUp does not leave this function, so it has to return by
        // itself before using a world that was not set up.
        if (IsSkipped())
            return;
        RegisterEcReportDisplay();
        m_module = std::make_unique<TZVEconomyData>(nullptr, m_bus);
        const int session = AddCashSession(m_desk1, At(8));
        // Amounts carry four implied decimals: 100'0000 is 100 and 42'5000 on the next line is
        // 42.50.
        AddStoredReceipt({session, m_desk1, m_clinic, m_norrby, At(9), m_annaDataId, 1, {{11, 0, 100'0000}}});
        AddStoredReceipt({session, m_desk1, m_clinic, m_norrby, At(10), m_annaDataId, 1, {{12, 0, 42'5000}}});
    }

    void TearDown() override
    {
        // The frame goes first because it refers to the module and releases its report in its
        // destructor. The maker and any reports still kept outlive a single test, so they are
        // cleared before the base world is torn down.
        delete m_frame.data();
        m_module.reset();
        TZVEconomyData::TFrameMakers::Set(TEconomyFrame::EcReportDisplay, {});
        ReleaseAllComputedReports();
        EconomyWorld::TearDown();
    }

    static QDateTime At(int hour) { return {QDate(2026, 11, 5), QTime(hour, 0)}; }

    // The range from 0:00 to 23:00 takes in both receipts, stored at 9:00 and 10:00.
    int ComputeReport() { return ComputeKeptReport(Anna(), m_clinic, At(0), At(23), TReportRunRequest::rmReport); }

    TfrmEcReportDisplay* Open(const QList<std::pair<QString, QString>>& params)
    {
        QList<std::pair<QString, QString>> all{{QStringLiteral("Name"), QStringLiteral("EcReportDisplay")}};
        all += params;
        m_frame = test::OpenModuleFrame<TfrmEcReportDisplay>(*m_module, m_owner, TModuleCommand::mcOverView, TViewState::vsView,
                                                             -1, all);
        // The views are built by InitializeFrame and not by the constructor; without this call the
        // frame would stay empty.
        if (m_frame)
            m_frame->InitializeFrame();
        return m_frame;
    }

    // The module name is left out, as the grid view does not need it.
    QList<std::pair<QString, QString>> ReportParams(int index, int type) const
    {
        return {{QStringLiteral("EcModuleID"), QString::number(m_clinic)},
                {QStringLiteral("EcReportType"), QString::number(type)},
                {QStringLiteral("CurrReportIndex"), QString::number(index)}};
    }

    // The object names of the tool bar's shown entries.
    static QStringList ShownToolButtons(TfrmEcReportDisplay& frame)
    {
        // Visibility is read from the action, because a widget's own isVisible is false as long as
        // its window is not shown.
        QStringList names;
        for (QAction* entry : frame.ToolBar()->actions())
            if (QWidget* widget = frame.ToolBar()->widgetForAction(entry); widget && entry->isVisible())
                names << widget->objectName();
        return names;
    }

    static QStringList GridRow(const QTableWidget& grid, int row)
    {
        QStringList texts;
        // A cell without an item reads as empty text, so a blank result and a missing item look
        // alike to the tests.
        for (int c = 0; c < grid.columnCount(); ++c)
            texts << (grid.item(row, c) ? grid.item(row, c)->text() : QString());
        return texts;
    }

    // Declared before the module, which is built with this bus, so that the bus is destroyed after
    // it.
    TZVBusDispatcher m_bus;
    std::unique_ptr<TZVEconomyData> m_module;
    QWidget m_owner;
    // Becomes null when the frame is deleted, so the delete in TearDown does nothing after a test
    // that has already deleted it.
    QPointer<TfrmEcReportDisplay> m_frame;
};

TEST_P(EcReportDisplayTest, AReportShowsAsAGridInItsOrderAndIsFreedWithTheFrame)
{
    const SwedishLocale swedish;
    const int index = ComputeReport();
    TfrmEcReportDisplay* frame = Open(ReportParams(index, EcReportFacade::kReportKind));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Caption(), QStringLiteral("Report result (%1)").arg(index));
    EXPECT_EQ(frame->EcModuleID(), m_clinic);
    ASSERT_NE(frame->Grid(), nullptr);
    const QTableWidget& grid = *frame->Grid();
    // Two conditions plus the row of column names make three rows; likewise three conditions plus
    // the row names make four columns.
    ASSERT_EQ(grid.rowCount(), 3);
    ASSERT_EQ(grid.columnCount(), 4);
    EXPECT_EQ(grid.columnWidth(0), 150);
    EXPECT_EQ(grid.columnWidth(1), 125);
    EXPECT_EQ(GridRow(grid, 0), (QStringList{"", "Count", "Fee", "Sample fee"}));
    // The visit is one receipt of 100. Its "Sample fee" is 0 because the row asks for article 11
    // and the column for article 12, which no line can satisfy together.
    EXPECT_EQ(GridRow(grid, 1), (QStringList{"Visits", "1", "100", "0"}));
    // "All" counts both receipts. Its fee has output type 0 and is blank, unlike the 0 above, and
    // the sample fee is the 42.50 of article 12 alone.
    EXPECT_EQ(GridRow(grid, 2), (QStringList{"All", "2", "", "42,50"}));
    frame->resize(800, 400);
    ASSERT_TRUE(frame->grab().save(QDir(QStringLiteral(QOR_TEST_OUTPUT_DIR)).filePath(QStringLiteral("reportdisplay.png"))));

    // The report can be checked only after the frame is gone, since the release happens in its
    // destructor.
    delete m_frame.data();
    EXPECT_EQ(GetComputedReport(index), nullptr);
}

TEST_P(EcReportDisplayTest, WithoutAModuleOrAReportNothingIsShownOrFreed)
{
    const int index = ComputeReport();
    // Each case lacks something the grid view needs. All three share one report, so it has to
    // survive each frame: a frame that showed nothing must not release it.
    const struct Case {
        const char* name;
        QList<std::pair<QString, QString>> params;
    } cases[] = {
        {"no module",
         {{QStringLiteral("EcReportType"), QStringLiteral("1")}, {QStringLiteral("CurrReportIndex"), QString::number(index)}}},
        {"module only", {{QStringLiteral("EcModuleID"), QString::number(m_clinic)}}},
        {"no type",
         {{QStringLiteral("EcModuleID"), QString::number(m_clinic)},
          {QStringLiteral("CurrReportIndex"), QString::number(index)}}},
    };
    for (const Case& c : cases) {
        TfrmEcReportDisplay* frame = Open(c.params);
        ASSERT_NE(frame, nullptr) << c.name;
        EXPECT_EQ(frame->Caption(), QStringLiteral("Report result")) << c.name;
        EXPECT_EQ(frame->Grid(), nullptr) << c.name;
        EXPECT_EQ(frame->findChild<QLabel*>(QStringLiteral("LabelUnavailable")), nullptr) << c.name;
        EXPECT_EQ(ShownToolButtons(*frame), QStringList{QStringLiteral("btnClose")}) << c.name;
        delete m_frame.data();
        EXPECT_NE(GetComputedReport(index), nullptr) << c.name;
    }
}

TEST_P(EcReportDisplayTest, AReportNoLongerKeptIsToldAndNotFreedAgain)
{
    // One index was handed out and released, the other, ten beyond the latest, was never handed
    // out in this test. Both must lead to the same message.
    const int released = ComputeReport();
    ReleaseComputedReport(released);
    const int kept = ComputeReport();
    for (const int index : {released, kept + 10}) {
        TfrmEcReportDisplay* frame = Open(ReportParams(index, EcReportFacade::kReportKind));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->Caption(), QStringLiteral("Report result (%1)").arg(index));
        EXPECT_EQ(frame->Grid(), nullptr);
        EXPECT_NE(frame->findChild<QLabel*>(QStringLiteral("LabelUnavailable")), nullptr);
        delete m_frame.data();
    }
    // The report computed second is still there, so deleting the two frames did not release
    // anything else.
    EXPECT_NE(GetComputedReport(kept), nullptr);
}

// The display's company invoice and period modes read the server as the logged-in anna.
class EcReportDisplayModesTest : public test::EconomyFrameWorld {
protected:
    void SetUp() override
    {
        EconomyFrameWorld::SetUp();
        if (IsSkipped())
            return;
        RegisterEcReportDisplay();
        m_trSession = AddCashSession(m_desk1, At(5, 8));
    }
    void TearDown() override
    {
        EconomyFrameWorld::TearDown();
        TZVEconomyData::TFrameMakers::Set(TEconomyFrame::EcReportDisplay, {});
    }
    TfrmEcReportDisplay* Open(const QList<std::pair<QString, QString>>& params)
    {
        QList<std::pair<QString, QString>> all{{QStringLiteral("Name"), QStringLiteral("EcReportDisplay")}};
        return EconomyFrameWorld::Open<TfrmEcReportDisplay>(Command(TModuleCommand::mcOverView, all + params));
    }
    // Day numbers as the custom reports send them.
    static QString Days(const QDateTime& at) { return QString::number(QDate(1899, 12, 30).daysTo(at.date())); }

    int m_trSession = 0;
};

TEST_P(EcReportDisplayModesTest, ACompanyInvoiceShowsItsArticleLinesInTheTransactionList)
{
    // One receipt with two lines: the call returns the line ids, and either leads to the main
    // transaction they share.
    const QList<int> lines = AddStoredReceipt(
        {m_trSession, m_desk1, m_clinic, m_norrby, At(5, 11), m_annaDataId, 2, {{11, 0, 10'0000}, {12, 0, 20'0000}}});
    const int trMainId =
        SqlQuery(Db(), QStringLiteral("SELECT tr_main_id FROM tr_articles WHERE tr_article_id = %1").arg(lines.first()))
            .ExecScalar()
            .toInt();
    // Number and AddressName carry blanks around them to show that the caption is written from the
    // trimmed texts.
    TfrmEcReportDisplay* frame = Open({{QStringLiteral("EcModuleID"), QString::number(m_clinic)},
                                       {QStringLiteral("AddressID"), QStringLiteral("7")},
                                       {QStringLiteral("TrMainID"), QString::number(trMainId)},
                                       {QStringLiteral("Number"), QStringLiteral(" 17 ")},
                                       {QStringLiteral("AddressName"), QStringLiteral(" Norrby skola ")}});
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Caption(), QStringLiteral("Company invoice/Norrby skola - 17"));
    ASSERT_NE(frame->SessionList(), nullptr);
    EXPECT_EQ(frame->Grid(), nullptr);
    EXPECT_TRUE(frame->SessionList()->ShowsArticles());
    EXPECT_EQ(frame->SessionList()->ArticleGrid().GetRowCount(), 2);
    // The options panel comes from the list but must have been moved into the slide panel.
    EXPECT_TRUE(frame->SlidePanel()->isAncestorOf(frame->SessionList()->PanelListSetting()));
}

TEST_P(EcReportDisplayModesTest, APeriodWithAutoReportShowsTheModulesGenericReport)
{
    const int visit = AddItemType(m_clinic, QStringLiteral("Visit"));
    const int article = AddArticle(m_clinic, QStringLiteral("77"), QStringLiteral("X-ray"),
                                   {AddTypedItem(visit, QStringLiteral("A1"))});
    AddStoredReceipt({m_trSession, m_desk1, m_clinic, m_norrby, At(5, 15), m_annaDataId, 1, {{article, 0, 50'0000}}});
    // Running the period report opens this dialog, so the handler must be waiting before Open;
    // accepting it unchanged lets the report go on.
    test::OnNextModal<TFormEditItemReport>([](TFormEditItemReport& dialog) { dialog.accept(); });
    // FromDate and ToDate are the same day number. Taken literally, the period would be a single
    // instant at midnight and would miss the receipt of 15:00.
    TfrmEcReportDisplay* frame = Open({{QStringLiteral("EcModuleID"), QString::number(m_clinic)},
                                       {QStringLiteral("EcModuleName"), QStringLiteral("Clinic")},
                                       {QStringLiteral("AutoReport"), QStringLiteral("True")},
                                       {QStringLiteral("FromDate"), Days(At(5))},
                                       {QStringLiteral("ToDate"), Days(At(5))}});
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->GenericReport(), nullptr);
    EXPECT_TRUE(frame->GenericReport()->PeriodMode());
    // The day of ToDate counts whole: the X-ray of 15:00 is in.
    const QString text = frame->GenericReport()->Report().toPlainText().simplified();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Clinic"))) << text.toStdString();
    // The blank after the 1 matters: it keeps a count such as 10 from matching.
    EXPECT_TRUE(text.contains(QStringLiteral("%1 X-ray 1 ").arg(article))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("A1 1 "))) << text.toStdString();
    EXPECT_EQ(frame->SessionList(), nullptr);
}

// A visit (article 11) and a sample (article 12) on 5 November: a list computed for the day shows
// the lines of its first cell, "Visits"; the instant "List all within period" computes nothing and
// shows the day's payments.
TEST_P(EcReportDisplayModesTest, AListShowsThePaymentsOfItsFirstCellOrOfItsPeriod)
{
    const QList<int> visit = AddStoredReceipt(
        {m_trSession, m_desk1, m_clinic, m_norrby, At(5, 9), m_annaDataId, 1, {{11, 0, 100'0000}}});
    const QList<int> sample = AddStoredReceipt(
        {m_trSession, m_desk1, m_clinic, m_norrby, At(5, 10), m_annaDataId, 1, {{12, 0, 42'5000}}});
    // The first mode gives a matrix, whose cell (0, 0) holds only the visit line; the second gives
    // none, so both receipts of the day are expected.
    const struct Case {
        const char* name;
        TReportRunRequest::TMode mode;
        TFrameSessionList::TMode listMode;
        QList<int> lines;
    } cases[] = {
        {"computed list", TReportRunRequest::rmList, TFrameSessionList::TMode::Articles, visit},
        {"whole period", TReportRunRequest::rmInstantPeriod, TFrameSessionList::TMode::Period, sample + visit},
    };
    for (const Case& c : cases) {
        const int index = ComputeKeptReport(Anna(), m_clinic, At(5, 0), At(5, 23), c.mode, QStringLiteral("Visit list"));
        // The request is built directly from the report while it is still kept, before a frame
        // takes it over and releases it.
        const TFrameSessionList::TLoadRequest request = PaymentListRequest(*GetComputedReport(index));
        EXPECT_EQ(request.mode, c.listMode) << c.name;
        EXPECT_EQ(request.applicationName, QStringLiteral("Clinic")) << c.name;
        EXPECT_EQ(request.reportDefId, 4) << c.name;
        EXPECT_EQ(request.cashRegisters, QStringLiteral("All cash registers")) << c.name;

        // No EcModuleName is passed, so the display has to take the name from the report itself.
        TfrmEcReportDisplay* frame = Open({{QStringLiteral("EcModuleID"), QString::number(m_clinic)},
                                           {QStringLiteral("EcReportType"), QStringLiteral("2")},
                                           {QStringLiteral("CurrReportIndex"), QString::number(index)}});
        ASSERT_NE(frame, nullptr) << c.name;
        EXPECT_EQ(frame->Caption(), QStringLiteral("Report result (%1)").arg(index)) << c.name;
        EXPECT_EQ(frame->Grid(), nullptr) << c.name;
        ASSERT_NE(frame->SessionList(), nullptr) << c.name;
        TFrameSessionList& list = *frame->SessionList();
        // This holds for the whole period too, because the display switches every list it places
        // to the article view.
        EXPECT_TRUE(list.ShowsArticles()) << c.name;
        QList<int> shown;
        for (list.Data().TrArticleList().First(); !list.Data().TrArticleList().Eof(); list.Data().TrArticleList().Next())
            shown << list.Data().TrArticleList().FieldByName(QStringLiteral("TrArticleID")).AsInteger();
        // Both lists are sorted, so the test checks which lines are shown and not their order.
        std::sort(shown.begin(), shown.end());
        QList<int> expected = c.lines;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected) << c.name;
        EXPECT_EQ(list.ArticleGrid().GetRowCount(), expected.size()) << c.name;
        EXPECT_TRUE(frame->SlidePanel()->isAncestorOf(list.PanelListSetting())) << c.name;
        // Deleting the frame inside the loop lets each case check its own release and gives the
        // next case a fresh frame.
        delete m_frame.data();
        EXPECT_EQ(GetComputedReport(index), nullptr) << c.name;
    }
}

// The list's options hide while the slide panel is slid in and show while it is out or fixed.
TEST_P(EcReportDisplayModesTest, TheListOptionsFollowTheSlidePanel)
{
    AddStoredReceipt({m_trSession, m_desk1, m_clinic, m_norrby, At(5, 9), m_annaDataId, 1, {{11, 0, 100'0000}}});
    const int index = ComputeKeptReport(Anna(), m_clinic, At(5, 0), At(5, 23), TReportRunRequest::rmList);
    TfrmEcReportDisplay* frame = Open({{QStringLiteral("EcModuleID"), QString::number(m_clinic)},
                                       {QStringLiteral("EcReportType"), QStringLiteral("2")},
                                       {QStringLiteral("CurrReportIndex"), QString::number(index)}});
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->SessionList(), nullptr);
    QWidget& options = *frame->SessionList()->PanelListSetting();
    TZVSlidePanel& panel = *frame->SlidePanel();
    panel.SetPanelState(TPanelState::spSlide);
    // isHidden tells whether the widget itself was hidden, so the check works without the frame
    // being on the screen, where isVisible would fail.
    EXPECT_TRUE(options.isHidden());
    panel.SlideOutNow();
    EXPECT_FALSE(options.isHidden());
    panel.SlideInNow();
    EXPECT_TRUE(options.isHidden());
    // The panel was slid in just before, so fixing it has to bring the options back without an
    // explicit slide out.
    panel.SetPanelState(TPanelState::spFixed);
    EXPECT_FALSE(options.isHidden());
}

// A payment opened from the list of a computed list or of a company invoice can be cancelled,
// never refunded; a claim opens only from the computed list.
TEST_P(EcReportDisplayModesTest, APaymentOpenedFromTheListCanBeCancelledNotRefunded)
{
    // Article 11 meets the "Visits" condition, so this line is in the first cell of the computed
    // list; the same receipt also serves as the company invoice.
    const QList<int> lines = AddStoredReceipt(
        {m_trSession, m_desk1, m_clinic, m_norrby, At(5, 9), m_annaDataId, 2, {{11, 0, 100'0000}}});
    const int trMainId =
        SqlQuery(Db(), QStringLiteral("SELECT tr_main_id FROM tr_articles WHERE tr_article_id = %1").arg(lines.first()))
            .ExecScalar()
            .toInt();
    const int index = ComputeKeptReport(Anna(), m_clinic, At(5, 0), At(5, 23), TReportRunRequest::rmList);
    const struct Case {
        const char* name;
        QList<std::pair<QString, QString>> params;
        bool viewsClaims;
    } cases[] = {
        {"list",
         {{QStringLiteral("EcModuleID"), QString::number(m_clinic)},
          {QStringLiteral("EcReportType"), QStringLiteral("2")},
          {QStringLiteral("CurrReportIndex"), QString::number(index)}},
         true},
        {"company invoice",
         {{QStringLiteral("EcModuleID"), QString::number(m_clinic)},
          {QStringLiteral("AddressID"), QStringLiteral("7")},
          {QStringLiteral("TrMainID"), QString::number(trMainId)},
          {QStringLiteral("Number"), QStringLiteral("17")}},
         false},
    };
    for (const Case& c : cases) {
        TfrmEcReportDisplay* frame = Open(c.params);
        ASSERT_NE(frame, nullptr) << c.name;
        ASSERT_NE(frame->SessionList(), nullptr) << c.name;
        TFrameSessionList& list = *frame->SessionList();
        EXPECT_EQ(bool(list.OnViewClaim), c.viewsClaims) << c.name;
        // Optional, so that an opener that was never called can be told from one called with empty
        // hooks.
        std::optional<TReceiptHooks> opened;
        int openedId = 0;
        // Replaces the opening of a receipt with a recorder. It captures locals of this loop turn
        // by reference, and the frame is deleted before they go out of scope.
        list.SetTransactionOpener([&](int id, const QString&, const TReceiptHooks& hooks) {
            openedId = id;
            opened = hooks;
        });
        // OpenCurrentTransaction works on the selected row, so a row has to be selected first.
        list.ArticleGrid().SetSelectedIndex(0);
        list.OpenCurrentTransaction();
        // ASSERT stops here, since reading the hooks below from an empty optional would be
        // undefined.
        ASSERT_TRUE(opened.has_value()) << c.name;
        EXPECT_EQ(openedId, trMainId) << c.name;
        // The display gives the list a cancel handler in PlaceSessionList and no refund handler,
        // and the hooks handed to the opener must mirror that in both views.
        EXPECT_TRUE(bool(opened->onCancel)) << c.name;
        EXPECT_FALSE(bool(opened->onRefund)) << c.name;
        delete m_frame.data();
    }
}

// Tests written with TEST_P run only when their suite is instantiated, here once per backend with
// the backend in the test name. The cell text test is a plain TEST and runs once.
INSTANTIATE_TEST_SUITE_P(Backends, EcReportDisplayModesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

// Each fixture needs an instantiation of its own; GoogleTest by default reports a parameterized
// suite without one as a failure.
INSTANTIATE_TEST_SUITE_P(Backends, EcReportDisplayTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
