/*
 * Drives the run frame and its item picker as a user would, by clicking named buttons, and checks
 * what the frame shows, stores and hands on. A test sets the frame up, registers a callback for
 * the modal dialog that the next click opens, clicks, and then reads the frame's lists or the
 * report index passed to its show handler. That index leads into the register of computed reports,
 * which outlives a single frame and is therefore emptied after each fixture test. Expected sums
 * come from receipts with distinct amounts, so a value such as 7 or 3 tells which receipts were
 * counted.
 */
#include "ComputedReports.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EcReportFacade.h"
#include "EconomyReportWorld.h"
#include "EconomyFunctions.h"
#include "ConditionEditor.h"
#include "FrameReport.h"
#include "IdListBox.h"
#include "ModalDialogs.h"
#include "ReportDefDialog.h"
#include "SelectItems.h"
#include "SqlQuery.h"
#include "DefinitionHead.h"
#include "ConditionList.h"
#include "ScriptedDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include "ZVDropDownMonthCalendar.h"
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTranslator>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace EcReportFacade;
using namespace EcReportFacade::Fields;
using test::FacadeErrorCodeOf;

QStringList Names(const QTreeWidget& list)
{
    // Reads column 0 of the top-level items in display order, so the comparisons check the order
    // of the definitions as well as their names.
    QStringList names;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        names << list.topLevelItem(i)->text(0);
    return names;
}

TEST(SelectItemsTest, OKIsTheDefaultOnlyWhileTheFocusIsInAListOrOnDeleteAll)
{
    // The picker is built directly, without a frame or a database, since only its focus handling
    // is tested; both its lists stay empty.
    TFormSelectItems picker(QStringLiteral("Select cash registers"), QStringLiteral("Cash registers"),
                            QStringLiteral("Selected cash registers"));
    picker.show();
    // Qt gives keyboard focus only within the active window, so without this step the focus checks
    // below could not hold.
    QApplication::setActiveWindow(&picker);
    // The expected values alternate, so each step has to switch the default on or off again; a
    // default that was set once and then stayed would fail at the second case.
    const struct Case {
        const char* focused;
        bool isDefault;
    } cases[] = {{"ListBoxAll", true},
                 {"ButtonAdd", false},
                 {"ListBoxSelected", true},
                 {"ButtonRemove", false},
                 {"ButtonDeleteAll", true}};
    for (const Case& c : cases) {
        QWidget* widget = picker.findChild<QWidget*>(QString::fromLatin1(c.focused));
        // Stops the test with the name that was not found, before the pointer is used.
        ASSERT_TRUE(widget) << c.focused;
        widget->setFocus();
        // Confirms that the focus really moved, so the check of the default below cannot pass on
        // the focus of the previous case.
        EXPECT_EQ(QApplication::focusWidget(), widget) << c.focused;
        EXPECT_EQ(picker.OKButton().isDefault(), c.isDefault) << c.focused;
    }
}

// Marks every text it is asked to translate.
class MarkingTranslator final : public QTranslator {
public:
    // Returns a marked text for whatever context it is asked about. A text that reaches the screen
    // without brackets has therefore not gone through translation.
    QString translate(const char*, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        return QLatin1Char('[') + QString::fromUtf8(sourceText) + QLatin1Char(']');
    }
    // The base class counts as empty until a translation has been loaded. This one makes its texts
    // in code, so it has to say that it has some.
    bool isEmpty() const override { return false; }
};

TEST(FrameReportTranslationTest, TheRunFramesTextsGoThroughTheInstalledTranslation)
{
    // The order of the locals matters: they are destroyed in reverse, so the frame goes first,
    // then the guard removes the translator, and only then does the translator itself end.
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    // Other tests in this program compare untranslated texts, so the translator must not stay
    // installed, whichever way this test ends.
    const auto removed = qScopeGuard([&marking] { QCoreApplication::removeTranslator(&marking); });
    // Created after the translator is installed, so that texts set during construction are already
    // marked.
    const TFrameReport frame;
    EXPECT_EQ(frame.findChild<QPushButton*>(QStringLiteral("ButtonMoreLess"))->text(), QStringLiteral("[More >>]"));
    QStringList labels;
    for (const QLabel* label : frame.findChildren<QLabel*>())
        labels << label->text();
    // The whole list of labels is printed on failure, which shows whether the text is missing or
    // merely unmarked.
    EXPECT_TRUE(labels.contains(QStringLiteral("[Print definition:]"))) << labels.join(QLatin1Char('|')).toStdString();
}

// The module "Clinic" with the report "Day" (print definition "Monthly"), the list "Lines" and a
// receipt of 100 at Desk 1 on 5 November.
class FrameReportTest : public test::EconomyReportWorld {
protected:
    void SetUp() override
    {
        // A skip in the base set-up only returns from that method, so it has to be asked for here
        // before anything is stored.
        EconomyReportWorld::SetUp();
        if (IsSkipped())
            return;
        // Stored first because its id is passed on to the definition "Day". "Lines" gets no print
        // definition, which lets the tests tell the two cases apart.
        m_monthly = AddPrintDefinition(EcReportFacade::kReportItem, "Monthly", true);
        m_day = StoreDefinition(Anna(), m_clinic, kReportKind, QStringLiteral("Day"), Report(), m_monthly);
        m_lines = StoreDefinition(Anna(), m_clinic, kListKind, QStringLiteral("Lines"), Report());
        m_session = AddCashSession(m_desk1, At(8));
        // Amounts are integers with four decimals: 100'0000 is 1000000 and comes back from a
        // report as 100. The 1 before the lines is the payment type.
        AddStoredReceipt({m_session, m_desk1, m_clinic, m_norrby, At(9), m_annaDataId, 1, {{11, 0, 100'0000}}});
        AddItem(m_clinic, QStringLiteral("Visit"));
        // Gives the code 11 used in the receipt's line a named article in the module.
        SqlQuery(Db(), QStringLiteral("INSERT INTO ec_articles (ec_module_id, code, name) VALUES (:module, '11', 'Visit')"))
            .Bind(QStringLiteral("module"), m_clinic)
            .Exec();
    }

    void TearDown() override
    {
        // The register of computed reports is shared by the tests of the program. Emptying it here
        // keeps reports and index numbers of one test out of the next.
        ReleaseAllComputedReports();
        EconomyReportWorld::TearDown();
    }

    // The stored receipts all fall on this day, the same one that the period runs enter as start
    // and end.
    static QDateTime At(int hour) { return {QDate(2026, 11, 5), QTime(hour, 0)}; }

    // Builds the smallest definition that gives a value: one row, one column and one cell. The
    // cell names its row and column by condition ID (1 and 2), not by position, and output type 2
    // asks for the amount. For the receipt of the set-up, cell (0, 0) becomes 100.
    static QString Report()
    {
        // Both conditions need this filter, and one call of arg fills both, since it replaces
        // every occurrence of %1.
        const QString every = QStringLiteral(
            "<RefundCancelFilter><AllNoRefundCancel>true</AllNoRefundCancel></RefundCancelFilter>");
        return QStringLiteral("<EcReport><RowCond><Name>All</Name><ID>1</ID><SortOrder>1</SortOrder>%1</RowCond>"
                              "<ColCond><Name>Fee</Name><ID>2</ID><SortOrder>1</SortOrder>%1</ColCond>"
                              "<OutputCell><Row>1</Row><Col>2</Col><OutputType>2</OutputType></OutputCell></EcReport>")
            .arg(every);
    }

    // Without arguments the frame opens for a period on the report page, and "Day" is what
    // ButtonRun then runs. A desk and a session together open it for that session instead, and an
    // id makes that definition the current one.
    void Open(int ecCashRegId = 0, int trSessionId = 0, TFrameReport::TPage page = TFrameReport::pgReports, int id = 0)
    {
        m_frame.SetupReports({Anna(), m_annaUserId, m_clinic, QStringLiteral("Clinic"), QStringLiteral("Cash register unit"),
                              ecCashRegId, trSessionId},
                             page, id);
    }

    // The name must be the object name of a button in the frame, as the result of the search is
    // used unchecked. The click runs its slots before it returns, so a modal dialog it opens is
    // already closed on the next line. A disabled button ignores the click.
    void Click(const char* name) { m_frame.findChild<QPushButton*>(QString::fromLatin1(name))->click(); }

    // Runs of 5 November: the value of cell (0, 0) of each report shown and, of each printed, its
    // head information fields joined with "/".
    void RecordDayRuns(QList<double>& shown, QStringList& printed, const QStringList& headFields)
    {
        // Has to be called after the frame is set up and before the first click. The handlers keep
        // references to both lists, which must therefore live as long as the frame may run
        // reports, while the field names are copied.
        m_frame.FromDate().SetDate(QDate(2026, 11, 5));
        m_frame.ToDate().SetDate(QDate(2026, 11, 5));
        // Appends one value for each run shown, so the length of the list also tells how many runs
        // a click started.
        m_frame.Handlers.showReport = [&shown](int, int index) {
            shown << GetComputedReport(index)->OutputMatrix()->GetCell(0, 0)->Value();
        };
        // Reads the head information while the handler runs and keeps only texts, so nothing of
        // the print data is needed afterwards.
        m_frame.Handlers.printReport = [&printed, headFields](const TEcReport&, TReportPrintData& data, int) {
            QStringList values;
            for (const QString& field : headFields)
                values << data.headInformation->FieldByName(field).AsString();
            printed << values.join(QLatin1Char('/'));
        };
    }

    TFrameReport m_frame;
    int m_monthly = 0;
    int m_day = 0;
    int m_lines = 0;
    int m_session = 0;
};

TEST_P(FrameReportTest, ThePagesListTheModulesReportsAndListsWithTheirPrintDefinitions)
{
    // Opens on the list page with "Lines" given by id, so both the page and the current definition
    // must come from the arguments.
    Open(0, 0, TFrameReport::pgLists, m_lines);
    EXPECT_EQ(m_frame.Pages().currentIndex(), TFrameReport::pgLists);
    EXPECT_EQ(Names(m_frame.DefinitionList(TFrameReport::pgReports)), QStringList{"Day"});
    EXPECT_EQ(Names(m_frame.DefinitionList(TFrameReport::pgLists)), QStringList{"Lines"});
    EXPECT_EQ(m_frame.CurrentEcReportID(), m_lines);
    // "Lines" was stored without a print definition, so the choice falls back to this entry.
    // Changing the page below must bring back the one stored with "Day".
    EXPECT_EQ(m_frame.PrintDefinitions().currentText(), QStringLiteral("No print definition"));
    m_frame.Pages().setCurrentIndex(TFrameReport::pgReports);
    EXPECT_EQ(m_frame.PrintDefinitions().currentData().toInt(), m_monthly);
    // anna's cash registers of the module; bo's "Desk S" is not hers.
    ASSERT_EQ(m_frame.CashRegisters().count(), 2);
    EXPECT_EQ(m_frame.CashRegisters().item(0)->text(), QStringLiteral("Desk 1"));
    EXPECT_FALSE(m_frame.SessionLabel().isVisibleTo(&m_frame));
    // Here anna's session asks for the cash registers of bo's user id. The call has to fail with
    // an error code instead of returning his list.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), GetReportCashRegisters, m_boUserId); }), 1561);
}

TEST_P(FrameReportTest, TheFrameFitsTheWorkSpaceOfA1024PixelWindowAndShowsWholeDates)
{
    // The frame's width beside the navigator in a 1024 pixel wide main window.
    constexpr int kWorkSpaceWidth = 620;
    Open();
    // A date with two digits in both day and month needs the full width of the field.
    m_frame.FromDate().SetDate(QDate(2026, 12, 31));
    m_frame.ToDate().SetDate(QDate(2026, 12, 31));
    m_frame.resize(kWorkSpaceWidth, 700);
    // The layout gives the date fields their real widths only once the frame is shown, and those
    // widths are compared below.
    m_frame.show();
    // The button is clicked in the second pass only, so the same frame is measured first with the
    // further conditions hidden and then with them shown.
    for (const bool more : {false, true}) {
        if (more)
            Click("ButtonMoreLess");
        // Layout changes are posted as events. Without handling them here, the second pass could
        // measure the widths of the first.
        QCoreApplication::processEvents();
        // A minimum above 620 would keep the frame from being narrowed to its work space, whatever
        // size was asked for above.
        EXPECT_LE(m_frame.minimumSizeHint().width(), kWorkSpaceWidth) << (more ? "more" : "less");
        for (const TZVDropDownMonthCalendar* date : {&m_frame.FromDate(), &m_frame.ToDate()})
            EXPECT_GE(date->width(), date->sizeHint().width()) << date->objectName().toStdString() << " cuts its date";
    }
}

TEST_P(FrameReportTest, MoreShowsTheFurtherConditionsAndLessHidesThem)
{
    Open();
    QPushButton& moreLess = *m_frame.findChild<QPushButton*>(QStringLiteral("ButtonMoreLess"));
    EXPECT_EQ(moreLess.text(), QStringLiteral("More >>"));
    // The frame itself is never shown in this test. isVisibleTo asks whether the widget would be
    // visible if the frame were, where isVisible would be false throughout.
    EXPECT_FALSE(m_frame.PrintDefinitions().isVisibleTo(&m_frame));
    EXPECT_FALSE(m_frame.Companies().isVisibleTo(&m_frame));
    // The cash registers belong to the conditions that stay in view in the short form.
    EXPECT_TRUE(m_frame.CashRegisters().isVisibleTo(&m_frame));
    moreLess.click();
    EXPECT_EQ(moreLess.text(), QStringLiteral("<< Less"));
    for (QWidget* shown : std::initializer_list<QWidget*>{&m_frame.PrintDefinitions(), &m_frame.Cashiers(),
                                                          &m_frame.CareProviders(), &m_frame.Companies(), &m_frame.QorUnits()})
        EXPECT_TRUE(shown->isVisibleTo(&m_frame)) << shown->objectName().toStdString();
    // The same button goes back, so its text has to follow the state and not just change once.
    moreLess.click();
    EXPECT_EQ(moreLess.text(), QStringLiteral("More >>"));
    EXPECT_FALSE(m_frame.Cashiers().isVisibleTo(&m_frame));
}

TEST_P(FrameReportTest, ASessionRunUntilAStartDateIsTyped)
{
    // With a session given, only its own desk is listed, one entry instead of the two that a
    // period run offers anna.
    Open(m_desk1, m_session);
    ASSERT_EQ(m_frame.CashRegisters().count(), 1);
    EXPECT_EQ(m_frame.SessionLabel().text(), QString::number(m_session));
    QList<int> indexes;
    // Collects the indexes of both runs, so that the session run and the later period run can be
    // compared by their run kind.
    m_frame.Handlers.showReport = [&](int kind, int index) {
        EXPECT_EQ(kind, kReportKind);
        indexes << index;
    };
    Click("ButtonRun");
    // Asserted, not just expected, because front() needs an entry.
    ASSERT_EQ(indexes.size(), 1);
    const TEcReport* report = GetComputedReport(indexes.front());
    EXPECT_EQ(report->RunKind(), TEcReport::rkSession);
    EXPECT_EQ(report->OutputMatrix()->GetCell(0, 0)->Value(), 100);

    // The session's run shows no dates; leaving the start date empty keeps the session.
    EXPECT_TRUE(m_frame.FromDate().IsDateEmpty());
    EXPECT_TRUE(m_frame.ToDate().IsDateEmpty());
    // The signal is emitted by hand in place of a user leaving the field. With the date still
    // empty, it must not end the session.
    emit m_frame.FromDate().editingFinished();
    EXPECT_EQ(m_frame.SessionID(), m_session);
    // A start date turns the session run into a period run: the session id drops to 0 and the
    // empty end date takes over 5 November.
    m_frame.FromDate().SetDate(QDate(2026, 11, 5));
    emit m_frame.FromDate().editingFinished();
    EXPECT_EQ(m_frame.SessionID(), 0);
    EXPECT_EQ(m_frame.ToDate().GetDate(), QDate(2026, 11, 5)) << "an empty end takes the start";
    // The end is now 1 November, before the start on the 5th. Finishing the start date again must
    // lift it to the 5th, so the period never runs backwards.
    m_frame.ToDate().SetDate(QDate(2026, 11, 1));
    emit m_frame.FromDate().editingFinished();
    EXPECT_EQ(m_frame.ToDate().GetDate(), QDate(2026, 11, 5)) << "an end before the start takes the start";
    EXPECT_FALSE(m_frame.SessionLabel().isVisibleTo(&m_frame));
    // Start and end are both 5 November, so the receipt of 9:00 is found only if the run reaches
    // beyond midnight at the start of that day.
    Click("ButtonRun");
    ASSERT_EQ(indexes.size(), 2);
    EXPECT_EQ(GetComputedReport(indexes.back())->RunKind(), TEcReport::rkPeriod);
    // The whole of the last day counts.
    EXPECT_EQ(GetComputedReport(indexes.back())->OutputMatrix()->GetCell(0, 0)->Value(), 100);
}

TEST_P(FrameReportTest, AListRunIsShownAsAListWithItsName)
{
    Open(0, 0, TFrameReport::pgLists);
    m_frame.FromDate().SetDate(QDate(2026, 11, 5));
    m_frame.ToDate().SetDate(QDate(2026, 11, 5));
    QList<int> kinds;
    // Stays -1 unless the handler is called, which the ASSERT_GE below relies on before the index
    // is looked up.
    int index = -1;
    m_frame.Handlers.showReport = [&](int kind, int shown) {
        kinds << kind;
        index = shown;
    };
    Click("ButtonRunList");
    EXPECT_EQ(kinds, QList<int>{kListKind});
    ASSERT_GE(index, 0);
    // The name and the register text are kept on the computed report itself. No register was
    // picked, so the text names both entries of the frame's list.
    EXPECT_EQ(GetComputedReport(index)->ReportName, QStringLiteral("Lines"));
    EXPECT_EQ(GetComputedReport(index)->CashRegistersText, QStringLiteral("Desk 1, Desk 2"));
}

TEST_P(FrameReportTest, ThePickerChoosesTheCashRegistersARunCounts)
{
    // The third desk is stored before the frame opens and makes the remaining list longer than one
    // entry, so its order can be checked.
    const int desk3 = AddCashRegister(m_clinic, m_norrby, QStringLiteral("Desk 3"), {m_annaUserId});
    Open(0, 0, TFrameReport::pgLists);
    // Narrows the frame's own list to Desk 2. The picker must take this as its selection and offer
    // just the other two, so a register never stands on both sides.
    m_frame.CashRegisters().clear();
    AddIdEntry(m_frame.CashRegisters(), QStringLiteral("Desk 2"), m_desk2);
    // Registered before the click, because the click does not return until the dialog has closed.
    test::OnNextModal<TFormSelectItems>([&](TFormSelectItems& picker) {
        EXPECT_EQ(picker.windowTitle(), QStringLiteral("Select cash registers"));
        EXPECT_EQ(EntryIds(picker.ListBoxSelected()), QList<int>{m_desk2});
        EXPECT_EQ(EntryIds(picker.ListBoxAll()), (QList<int>{m_desk1, desk3}));
        picker.findChild<QPushButton*>(QStringLiteral("ButtonDeleteAll"))->click();
        // Entries given back go to the end of the list: 1 and 3 were there, 2 came last.
        EXPECT_EQ(EntryIds(picker.ListBoxAll()), (QList<int>{m_desk1, desk3, m_desk2}));
        picker.ListBoxAll().setCurrentRow(0);
        picker.AddEntry();
        // Desk 1 left row 0 and Desk 3 moved up into it. The current row stays there, so pressing
        // ">" repeatedly can move one entry after the other.
        EXPECT_EQ(picker.ListBoxAll().currentRow(), 0);
        picker.accept();
    });
    Click("ButtonSelectCashReg");
    EXPECT_EQ(EntryIds(m_frame.CashRegisters()), QList<int>{m_desk1});

    m_frame.FromDate().SetDate(QDate(2026, 11, 5));
    m_frame.ToDate().SetDate(QDate(2026, 11, 5));
    int index = -1;
    m_frame.Handlers.showReport = [&](int, int shown) { index = shown; };
    Click("ButtonRunList");
    ASSERT_GE(index, 0);
    // The choice must reach the run as ids and the report as a text; the two are checked
    // separately.
    EXPECT_EQ(GetComputedReport(index)->Selection().CashRegisterIDs, TIntegerArr{m_desk1});
    EXPECT_EQ(GetComputedReport(index)->CashRegistersText, QStringLiteral("Desk 1"));

    // The picker's selected list is emptied and the dialog then cancelled. The frame may copy the
    // list back only after OK, so Desk 1 has to remain.
    test::OnNextModal<TFormSelectItems>([](TFormSelectItems& picker) {
        picker.DeleteAll();
        picker.reject();
    });
    Click("ButtonSelectCashReg");
    EXPECT_EQ(EntryIds(m_frame.CashRegisters()), QList<int>{m_desk1}); // cancelled
}

TEST_P(FrameReportTest, TheCashierPickerAddsAUnitsUsersOnceAndARunCountsTheirReceiptsOnly)
{
    // Taken by bo at the same desk on the same day. Without a cashier chosen the run would give
    // 107, with bo chosen it gives 7.
    AddStoredReceipt({m_session, m_desk1, m_clinic, m_norrby, At(10), m_boDataId, 1, {{11, 0, 7'0000}}});
    Open(0, 0, TFrameReport::pgLists);
    test::OnNextModal<TFormSelectUsers>([&](TFormSelectUsers& picker) {
        EXPECT_EQ(picker.windowTitle(), QStringLiteral("Select cashier"));
        // The unit is looked up by its id, since its place in the box is not part of this test.
        const int soderby = picker.ComboBoxUnit().findData(m_soderby);
        ASSERT_GE(soderby, 0);
        picker.ComboBoxUnit().setCurrentIndex(soderby);
        ASSERT_EQ(EntryIds(picker.ListBoxAll()), QList<int>{m_boUserId});
        picker.ListBoxAll().setCurrentRow(0);
        picker.AddUser();
        picker.AddUser(); // once only
        EXPECT_EQ(EntryIds(picker.ListBoxSelected()), QList<int>{m_boUserId});
        picker.accept();
    });
    Click("ButtonSelectCashier");
    // The frame keeps user ids, whereas the receipt was stored with bo's data id. The value 7
    // further down therefore also depends on matching the one to the other.
    ASSERT_EQ(EntryIds(m_frame.Cashiers()), QList<int>{m_boUserId});

    m_frame.FromDate().SetDate(QDate(2026, 11, 5));
    m_frame.ToDate().SetDate(QDate(2026, 11, 5));
    // The cashier was chosen while the list page was open. The choice has to apply to a run from
    // the report page too.
    m_frame.Pages().setCurrentIndex(TFrameReport::pgReports);
    int index = -1;
    m_frame.Handlers.showReport = [&](int, int shown) { index = shown; };
    Click("ButtonRun");
    ASSERT_GE(index, 0);
    EXPECT_EQ(GetComputedReport(index)->OutputMatrix()->GetCell(0, 0)->Value(), 7);

    // Opened again, the picker starts from the frame's present choice. Removing the only person
    // and accepting leaves the frame without a cashier condition.
    test::OnNextModal<TFormSelectUsers>([&](TFormSelectUsers& picker) {
        EXPECT_EQ(EntryIds(picker.ListBoxSelected()), QList<int>{m_boUserId});
        picker.ListBoxSelected().setCurrentRow(0);
        picker.RemoveUser();
        EXPECT_EQ(picker.ListBoxSelected().count(), 0);
        picker.accept();
    });
    Click("ButtonSelectCashier");
    EXPECT_EQ(m_frame.Cashiers().count(), 0);
}

TEST_P(FrameReportTest, AQorUnitPickedCountsOnlyThatUnitsReceipts)
{
    // Differs from the receipt of the set-up in its unit as well as its amount: 103 without a
    // choice, 3 with Söderby alone.
    AddStoredReceipt({m_session, m_desk1, m_clinic, m_soderby, At(10), m_annaDataId, 1, {{11, 0, 3'0000}}});
    Open(0, 0, TFrameReport::pgReports);
    test::OnNextModal<TFormSelectItems>([&](TFormSelectItems& picker) {
        const QList<int> all = EntryIds(picker.ListBoxAll());
        // The row is searched for by id, so the test does not depend on the order in which the
        // units are offered.
        const int soderby = int(all.indexOf(m_soderby));
        ASSERT_GE(soderby, 0);
        EXPECT_TRUE(all.contains(m_norrby));
        picker.ListBoxAll().setCurrentRow(soderby);
        picker.AddEntry();
        picker.accept();
    });
    Click("ButtonQorUnit");
    ASSERT_EQ(EntryIds(m_frame.QorUnits()), QList<int>{m_soderby});
    m_frame.FromDate().SetDate(QDate(2026, 11, 5));
    m_frame.ToDate().SetDate(QDate(2026, 11, 5));
    int index = -1;
    m_frame.Handlers.showReport = [&](int, int shown) { index = shown; };
    Click("ButtonRun");
    ASSERT_GE(index, 0);
    EXPECT_EQ(GetComputedReport(index)->OutputMatrix()->GetCell(0, 0)->Value(), 3);
}

TEST_P(FrameReportTest, PerCashRegisterUnitRunsOnceForEachChosenUnitAndKeepsTheUnits)
{
    const int lab = AddEcUnit(m_clinic, QStringLiteral("Lab"));
    const int xray = AddEcUnit(m_clinic, QStringLiteral("X-ray"));
    // The ids of the stored lines are returned; the first one is used below to place this
    // receipt's line in a unit.
    const QList<int> labLine = AddStoredReceipt(
        {m_session, m_desk1, m_clinic, m_norrby, At(10), m_annaDataId, 1, {{11, 0, 7'0000}}});
    const QList<int> xrayLine = AddStoredReceipt(
        {m_session, m_desk1, m_clinic, m_norrby, At(11), m_annaDataId, 1, {{11, 0, 5'0000}}});
    // Puts the line of 7 into Lab and the line of 5 into X-ray. The receipt of 100 gets neither
    // unit, so it must be missing from every sum in this test.
    for (const auto& [line, unit] : {std::pair(labLine.at(0), lab), std::pair(xrayLine.at(0), xray)})
        SqlQuery(Db(), QStringLiteral("UPDATE tr_articles SET ec_unit_id = :unit WHERE tr_article_id = :line"))
            .Bind(QStringLiteral("unit"), unit)
            .Bind(QStringLiteral("line"), line)
            .Exec();
    Open();
    // The caption is built from the unit name passed to the set-up, "Cash register unit", with a
    // small first letter inside the sentence.
    EXPECT_EQ(m_frame.findChild<QPushButton*>(QStringLiteral("ButtonSelectEcUnits"))->text(),
              QStringLiteral("Select cash register unit"));
    test::OnNextModal<TFormSelectItems>([&](TFormSelectItems& picker) {
        EXPECT_EQ(picker.windowTitle(), QStringLiteral("Cash register unit list"));
        // The row is looked up anew for each unit, because adding an entry takes it out of the
        // list and shifts those after it.
        for (const int unit : {lab, xray}) {
            const int row = int(EntryIds(picker.ListBoxAll()).indexOf(unit));
            ASSERT_GE(row, 0);
            picker.ListBoxAll().setCurrentRow(row);
            picker.AddEntry();
        }
        picker.accept();
    });
    Click("ButtonSelectEcUnits");
    ASSERT_EQ(EntryIds(m_frame.EcUnits()), (QList<int>{lab, xray}));

    QList<double> shown;
    QStringList printedUnits;
    RecordDayRuns(shown, printedUnits, {QStringLiteral("CashRegUnits")});
    // One run over both units: 7 + 5 = 12, printed once under both names.
    Click("ButtonRun");
    EXPECT_EQ(shown, QList<double>{12}) << "both units in one run while unchecked";
    EXPECT_EQ(printedUnits, QStringList{"Lab, X-ray"});

    // The handlers only append, so the results of the first run have to go before the next is
    // checked.
    shown.clear();
    printedUnits.clear();
    m_frame.PerEcUnit().setChecked(true);
    Click("ButtonRun");
    // One run for each unit in the order chosen, each with its own sum and its own name in the
    // heading.
    EXPECT_EQ(shown, (QList<double>{7, 5}));
    EXPECT_EQ(printedUnits, (QStringList{"Lab", "X-ray"}));
    // Running one unit at a time must not leave the frame's list narrowed to the last of them.
    EXPECT_EQ(EntryIds(m_frame.EcUnits()), (QList<int>{lab, xray}));
}

TEST_P(FrameReportTest, CompaniesAndCareProvidersChosenRestrictARun)
{
    // Three receipts, all taken by anna: 100 without a company or bo as owner, 7 owned by bo, 3
    // for company 42. Each restriction below should pick out exactly one.
    const QList<int> boLine = AddStoredReceipt(
        {m_session, m_desk1, m_clinic, m_norrby, At(10), m_annaDataId, 1, {{11, 0, 7'0000}}});
    SqlQuery(Db(), QStringLiteral("UPDATE tr_articles SET owned_by = :owner WHERE tr_article_id = :line"))
        .Bind(QStringLiteral("owner"), m_boDataId)
        .Bind(QStringLiteral("line"), boLine.at(0))
        .Exec();
    const QList<int> companyLine = AddStoredReceipt(
        {m_session, m_desk1, m_clinic, m_norrby, At(11), m_annaDataId, 1, {{11, 0, 3'0000}}});
    // The company belongs to the receipt and not to its line, so the receipt is found through the
    // line's id.
    SqlQuery(Db(), QStringLiteral("UPDATE tr_mains SET address_id = 42 WHERE tr_main_id = (SELECT tr_main_id FROM "
                                  "tr_articles WHERE tr_article_id = :line)"))
        .Bind(QStringLiteral("line"), companyLine.at(0))
        .Exec();
    Open();
    QList<double> shown;
    QStringList heads;
    RecordDayRuns(shown, heads, {QStringLiteral("Companies"), QStringLiteral("ResponsibleCareProviders")});

    int asked = 0;
    // Stands in for the choice of a company: the frame passes an id and a name by reference and
    // takes over what is filled in.
    m_frame.OnSelectCompany = [&](int& id, QString& name) {
        ++asked;
        id = 42;
        name = QStringLiteral("Acme");
    };
    Click("ButtonCompany");
    // The frame asks a second time, as the count of 2 shows, but the same id must not be listed
    // twice.
    Click("ButtonCompany"); // once only
    EXPECT_EQ(asked, 2);
    ASSERT_EQ(EntryIds(m_frame.Companies()), QList<int>{42});
    Click("ButtonRun");

    // The button removes the current entry, so one has to be current first. Without this removal
    // the second run would still be restricted to company 42.
    m_frame.Companies().setCurrentRow(0);
    Click("ButtonDeleteCompany");
    EXPECT_EQ(m_frame.Companies().count(), 0);
    test::OnNextModal<TFormSelectUsers>([&](TFormSelectUsers& picker) {
        EXPECT_EQ(picker.windowTitle(), QStringLiteral("Select care provider"));
        picker.ComboBoxUnit().setCurrentIndex(picker.ComboBoxUnit().findData(m_soderby));
        // Takes the first user of the unit; the check after the click confirms that this is bo.
        picker.ListBoxAll().setCurrentRow(0);
        picker.AddUser();
        picker.accept();
    });
    Click("ButtonSelectOwner");
    ASSERT_EQ(EntryIds(m_frame.CareProviders()), QList<int>{m_boUserId});
    Click("ButtonRun");

    // First the company's receipt of 3, then bo's of 7. A restriction that was ignored would have
    // let the 100 in.
    EXPECT_EQ(shown, (QList<double>{3, 7}));
    // A condition without entries prints its text for "all". The care provider's name is taken
    // from the frame's list, so that the test does not fix how a person's name is written.
    EXPECT_EQ(heads, (QStringList{"Acme/All responsible care providers",
                                  "Any company/no company/" + m_frame.CareProviders().item(0)->text()}));
}

TEST_P(FrameReportTest, DeletingAsksOnceAndKeepsTheOtherDefinitions)
{
    Open();
    {
        test::ScriptedDialogs dialogs;
        // The answers are used in this order: the first click is refused and must leave both
        // definitions, the second is confirmed.
        dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
        Click("ButtonDeleteReport");
        EXPECT_EQ(FacadeProxy::Call(Anna(), GetEcReportList, m_clinic)->RecordCount(), 2);
        Click("ButtonDeleteReport");
        // Two clicks, two questions: a confirmed deletion does not ask again.
        ASSERT_EQ(dialogs.Calls().size(), 2u);
        EXPECT_EQ(dialogs.Calls().front().caption, QStringLiteral("Delete report/list"));
    }
    // Read from the stored definitions, so the deletion is proved there and not just in the
    // frame's list.
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetEcReportList, m_clinic), kName), QStringList{"Lines"});
    EXPECT_TRUE(Names(m_frame.DefinitionList(TFrameReport::pgReports)).isEmpty());
}

TEST_P(FrameReportTest, ANewReportFromTheDialogBecomesTheCurrentOne)
{
    Open();
    // Only the name is filled in before the dialog's own OK button is clicked, so its normal way
    // of storing is used instead of a bare accept.
    test::OnNextModal<TFormEconomyReportDef>([](TFormEconomyReportDef& dialog) {
        dialog.ConditionList()->Head().NameEdit().setText(QStringLiteral("Card payments"));
        dialog.findChild<QPushButton*>(QStringLiteral("ButtonOK"))->click();
    });
    Click("ButtonNewReport");
    // The new report is placed ahead of "Day" and not simply added at the end, and it becomes the
    // current one.
    EXPECT_EQ(Names(m_frame.DefinitionList(TFrameReport::pgReports)), (QStringList{"Card payments", "Day"}));
    EXPECT_EQ(m_frame.DefinitionList(TFrameReport::pgReports).currentItem()->text(0), QStringLiteral("Card payments"));

    // Leaving the editor by cancelling must neither add nor remove anything: "Card payments",
    // "Day" and "Lines" remain.
    test::OnNextModal<TFormEconomyReportDef>([](TFormEconomyReportDef& dialog) { dialog.reject(); });
    Click("ButtonEdit");
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetEcReportList, m_clinic)->RecordCount(), 3);
}

TEST_P(FrameReportTest, TheInstantReportListsThePeriodOrSumsItsEditedCondition)
{
    // The instant form of the same frame: no pages of stored definitions, but a panel with output
    // options. Listing everything is the option chosen at the start.
    m_frame.SetupInstant({Anna(), m_annaUserId, m_clinic, QStringLiteral("Clinic"), QStringLiteral("Cash register unit"), 0, 0});
    EXPECT_FALSE(m_frame.Pages().isVisibleTo(&m_frame));
    EXPECT_TRUE(m_frame.InstantPanel().isVisibleTo(&m_frame));
    EXPECT_TRUE(m_frame.OutputOption(TFrameReport::ooListAll).isChecked());
    QPushButton& edit = *m_frame.findChild<QPushButton*>(QStringLiteral("ButtonEditCondition"));
    EXPECT_FALSE(edit.isEnabled());
    // Listing the whole period uses no further conditions, so their buttons stay disabled until a
    // sum is asked for.
    for (const char* name :
         {"ButtonSelectCashier", "ButtonSelectEcUnits", "ButtonSelectOwner", "ButtonCompany", "ButtonDeleteCompany"})
        EXPECT_FALSE(m_frame.findChild<QPushButton*>(QString::fromLatin1(name))->isEnabled()) << name;
    EXPECT_FALSE(m_frame.PerEcUnit().isVisibleTo(&m_frame));
    EXPECT_EQ(m_frame.PerEcUnit().text(), QStringLiteral("Per cash register unit"));
    m_frame.FromDate().SetDate(QDate(2026, 11, 5));
    m_frame.ToDate().SetDate(QDate(2026, 11, 5));
    QList<int> kinds;
    m_frame.Handlers.showReport = [&](int kind, int) { kinds << kind; };
    Click("ButtonRunInstantReport");
    // The instant list is shown with the list kind, although no stored list is involved.
    EXPECT_EQ(kinds, QList<int>{kListKind});
    EXPECT_EQ(m_frame.InstantDefinition().RecordCount(), 1); // made without showing the dialog

    // Choosing the sum makes the condition matter, so the editor and the further choices become
    // available.
    m_frame.OutputOption(TFrameReport::ooCalculatedSum).setChecked(true);
    EXPECT_TRUE(edit.isEnabled());
    EXPECT_TRUE(m_frame.findChild<QPushButton*>(QStringLiteral("ButtonCompany"))->isEnabled());
    Click("ButtonRunInstantReport");
    // The sum appears in the frame's own totals, the count first and the amount second. The show
    // handler is not called again, which is why kinds still has one entry.
    EXPECT_EQ(m_frame.Total(0).text(), QStringLiteral("1"));
    EXPECT_EQ(m_frame.Total(1).text(), EcAmountText(100'0000));
    EXPECT_EQ(kinds.size(), 1);

    // Card payments only: the cash receipt no longer counts.
    test::OnNextModal<TFormEconomyReportDef>([](TFormEconomyReportDef& dialog) {
        AddIdEntry(dialog.ConditionEditor().ListBoxPaymentType(), PaymentTypeName(3), 3);
        dialog.findChild<QPushButton*>(QStringLiteral("ButtonOK"))->click();
    });
    edit.click();
    // The totals belonged to the condition before the edit, so they are cleared at once and not
    // first at the next run.
    EXPECT_TRUE(m_frame.Total(0).text().isEmpty());
    // The only receipt has payment type 1, so the condition on type 3 finds nothing. The message
    // needs an answer, and the totals must stay empty instead of showing zero.
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    Click("ButtonRunInstantReport");
    EXPECT_EQ(dialogs.Texts(), QStringList{QStringLiteral("No items found!")});
    EXPECT_TRUE(m_frame.Total(0).text().isEmpty());
}

TEST_P(FrameReportTest, TheAutoReportOnlyHandsOnThePeriod)
{
    m_frame.SetupInstant({Anna(), m_annaUserId, m_clinic, QStringLiteral("Clinic"), QString(), 0, 0});
    // With this option the button computes nothing and only passes the period to OnAutoReport.
    m_frame.OutputOption(TFrameReport::ooAutoReport).setChecked(true);
    m_frame.FromDate().SetDate(QDate(2026, 11, 1));
    m_frame.ToDate().SetDate(QDate(2026, 11, 30));
    QList<std::pair<QDate, QDate>> periods;
    // Keeps just the dates, so the test leaves open which times of day go with the start and the
    // end.
    m_frame.OnAutoReport = [&](const QDateTime& from, const QDateTime& to) { periods.append({from.date(), to.date()}); };
    m_frame.Handlers.showReport = [](int, int) { ADD_FAILURE() << "nothing is computed"; };
    Click("ButtonRunInstantReport");
    EXPECT_EQ(periods, (QList<std::pair<QDate, QDate>>{{QDate(2026, 11, 1), QDate(2026, 11, 30)}}));
    // Unlike a list run, this option does not even create the instant definition.
    EXPECT_TRUE(m_frame.InstantDefinition().IsEmpty());
}

// Runs each TEST_P above once for every backend, so the same expectations hold for all of them.
// The plain TEST cases need no database and run once.
INSTANTIATE_TEST_SUITE_P(Backends, FrameReportTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
