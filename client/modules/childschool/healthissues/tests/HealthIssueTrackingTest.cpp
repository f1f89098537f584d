/*
 * Drives the tracking list of health issues against a test server and checks the rows it shows,
 * the defaults it stores and the commands and reports it sends. A test adds tracked issues, opens
 * the frame and works its boxes, buttons and keys. The list loads on opening and on health issue
 * messages, so an issue added later shows only after such a message. Adding a school puts the
 * frame in school mode, where a year and a school must be chosen before rows appear. The row
 * filter is also checked alone, without a server.
 */
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "HealthIssueCasebookTest.h"
#include "HealthIssueFacade.h"
#include "HealthIssueRows.h"
#include "HealthIssuesSettings.h"
#include "HealthIssueTracking_OverView.h"
#include "MacroCommand.h"
#include "PreViewSlide.h"
#include "RegItem.h"
#include "TreeListChecks.h"
#include "TreeListModel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"
#include "ZVSlidePanel.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace HealthIssueFacade;
using Tracking = TfrmHealthIssueTrackingOverView;

// Gives the tests one register with two issue types and two patients besides the casebook's own.
// The register's name holds an apostrophe, which a filter put together from quoted text would trip
// over.
class HealthIssueTrackingTest : public test::HealthIssueCasebookTest {
protected:
    void SetUp() override
    {
        HealthIssueCasebookTest::SetUp();
        // A skip in the base SetUp ends only that function, so this one has to stop by itself
        // before it uses a server that may not be there.
        if (IsSkipped())
            return;
        // Set before a frame is made, so that the list opens in the user's container.
        m_container.kind = ContainerType::ctUser;
        m_register = AddRegister(m_primary, QStringLiteral("Child's issues"),
                                 {QStringLiteral("Asthma"), QStringLiteral("Eczema")});
        m_bjorn = AddPatient(QStringLiteral("Lindqvist, Björn"), QStringLiteral("201509014419"));
        m_ada = AddPatient(QStringLiteral("Berg, Ada"), QStringLiteral("201402023322"));
    }

    // Adds an issue that is on tracking, dated 10:00 on the given day of May 2024. The day decides
    // its place, as the list opens with the newest first; a registerId of 0 leaves it outside the
    // registers.
    void AddTracked(const QString& name, int patientId, int day, int registerId = 0)
    {
        AddIssueId({.name = name,
                    .patientId = patientId,
                    .onTracking = true,
                    .dataDate = QDateTime(QDate(2024, 5, day), QTime(10, 0)),
                    .registerId = registerId});
    }

    // Makes the frame by hand, so party, data module and module id have to be set before
    // InitializeFrame loads the list. The frame gets plain pointers to the fixture's party and
    // module; the caller's unique_ptr dies with the test body and so before them.
    std::unique_ptr<Tracking> OpenTracking()
    {
        auto tracking = std::make_unique<Tracking>();
        tracking->SetParty(&m_party);
        tracking->SetDataModule(m_module.get());
        tracking->SetModuleId(TModuleID::miHealthIssue);
        tracking->InitializeFrame();
        return tracking;
    }

    // The texts of one column from top to bottom, so that one comparison checks both which rows
    // show and their order.
    static QStringList Column(Tracking& tracking, int column)
    {
        QStringList texts;
        for (int i = 0; i < tracking.TreeList().GetRowCount(); ++i)
            texts << tracking.TreeList().GetRow(i)->GetCell(column)->GetText();
        return texts;
    }

    // Chooses an entry as a user would. QComboBox emits activated only for the user's own choice,
    // so after setCurrentIndex the signal is sent by hand to reach the frame. A missing entry is a
    // failure, but ASSERT_GE leaves just this helper: the test goes on with the box as it was.
    static void Choose(QComboBox& box, const QString& text)
    {
        const int index = box.findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box.setCurrentIndex(index);
        emit box.activated(index);
    }

    // Looks the settings item up anew at each call and adds it when it is missing, so the defaults
    // can be read whether or not a frame has stored them.
    TZVHealthIssueSettings Settings()
    {
        bool create = true;
        return TZVHealthIssueSettings(m_session.Settings()->FindOrAdd(QStringLiteral("dbUser\\Module\\miHealthIssue"), create));
    }

    // Ids given by the server in SetUp; they stay 0 when the backend is skipped.
    int m_register = 0;
    int m_bjorn = 0;
    int m_ada = 0;
};

// Tries the filter on a single row with class 3, school year 5 and school 7. A part left unset
// accepts the row, and those given must all fit. As no server is needed this is a plain TEST, run
// once and not per backend.
TEST(TrackingFilterTest, EachGivenPartNarrowsTheRows)
{
    DataSet row;
    for (const FieldDef& def : TrackingFields())
        row.AddFieldDef(def);
    // The values go in between Append, which opens a new record, and Post, which stores it.
    row.Append();
    row.FieldByName(Fields::kClassID).SetAsInteger(3);
    row.FieldByName(Fields::kSchoolYearID).SetAsInteger(5);
    row.FieldByName(Fields::kAddressID).SetAsInteger(7);
    row.FieldByName(Fields::kListName).SetAsString(QStringLiteral("Child's issues"));
    row.FieldByName(Fields::kName).SetAsString(QStringLiteral("Asthma"));
    row.Post();
    // Three cases miss by a single id, such as class 4 against 3. The right register does not make
    // up for a wrong issue, and a name with its quote doubled, as in an escaped expression, is
    // another name.
    const struct {
        TTrackingFilter filter;
        bool matches;
    } cases[] = {
        {{}, true},
        {{.classId = 3, .schoolYearId = 5, .schoolId = 7}, true},
        {{.classId = 4}, false},
        {{.schoolYearId = 6}, false},
        {{.schoolId = 8}, false},
        {{.registerName = QStringLiteral("Child's issues"), .issueName = QStringLiteral("Asthma")}, true},
        {{.registerName = QStringLiteral("Child''s issues")}, false},
        {{.registerName = QStringLiteral("Child's issues"), .issueName = QStringLiteral("Eczema")}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.filter.Matches(row), c.matches)
            << c.filter.classId << " " << c.filter.registerName.value_or(QString()).toStdString();
}

// No school is added here, so the class column is hidden and the rows come without any choice. The
// issue off tracking stays out, which leaves those of 3, 2 and 1 May in that order.
TEST_P(HealthIssueTrackingTest, WithoutSchoolsTheListOpensWithEveryTrackedIssueAndNarrowsByRegister)
{
    AddTracked(QStringLiteral("Asthma"), m_bjorn, 1, m_register);
    AddTracked(QStringLiteral("Eczema"), m_ada, 3, m_register);
    AddTracked(QStringLiteral("Headache"), m_ada, 2);
    AddIssueId({.name = QStringLiteral("untracked"), .patientId = m_ada});
    auto tracking = OpenTracking();
    EXPECT_TRUE(tracking->PreViewSlide()->IsMiniMized()) << "the preview starts minimised";
    EXPECT_FALSE(tracking->SchoolMode());
    EXPECT_FALSE(tracking->TreeList().GetColumn(Tracking::colClass)->GetVisible());
    EXPECT_EQ(Column(*tracking, Tracking::colIssue), (QStringList{"Eczema", "Headache", "Asthma"}));
    EXPECT_EQ(tracking->Count().text(), QStringLiteral("3"));
    EXPECT_FALSE(tracking->Issues().isEnabled()) << "every register shows";

    // Headache belongs to no register and drops out once one is chosen, while the other two keep
    // their order. The issue box opens only now, since its entries belong to a register.
    Choose(tracking->Registers(), QStringLiteral("Child's issues"));
    EXPECT_TRUE(tracking->Issues().isEnabled());
    EXPECT_EQ(Column(*tracking, Tracking::colIssue), (QStringList{"Eczema", "Asthma"})) << "quotes in names are plain text";
    Choose(tracking->Issues(), QStringLiteral("Asthma"));
    EXPECT_EQ(Column(*tracking, Tracking::colName), (QStringList{QString::fromUtf8("Lindqvist, Björn")}));
    EXPECT_EQ(tracking->Count().text(), QStringLiteral("1"));

    // Going back to all registers also lifts the issue chosen under one, as all three rows return.
    // Code numbers beginning with 2014 then sort before the one beginning with 2015.
    Choose(tracking->Registers(), QStringLiteral("Show All"));
    tracking->SortButton(3).click();
    EXPECT_EQ(Column(*tracking, Tracking::colName),
              (QStringList{"Berg, Ada", "Berg, Ada", QString::fromUtf8("Lindqvist, Björn")}))
        << "by the stored code number";

    // Without schools there is no choice to remember, and 0 is stored for all three.
    tracking->StoreDefaults();
    EXPECT_EQ(Settings().DefaultSchoolYear(), 0);
    EXPECT_EQ(Settings().DefaultSchool(), 0);
    EXPECT_EQ(Settings().DefaultClass(), 0);
}

// The keys add up to one prefix, compared without regard to case: "li" finds the second row, and
// the "x" after it makes "lix", which fits no name and leaves the selection alone.
TEST_P(HealthIssueTrackingTest, TypingInTheListSelectsTheFirstRowWhosePatientNameStartsWithTheText)
{
    AddTracked(QStringLiteral("Asthma"), m_bjorn, 1, m_register);
    AddTracked(QStringLiteral("Eczema"), m_ada, 3, m_register);
    auto tracking = OpenTracking();
    TZVTreeList& list = tracking->TreeList();
    ASSERT_EQ(list.GetRowCount(), 2);
    // Starting at the newer issue, which is the other patient's, makes the jump to row 1 visible.
    list.SetSelectedIndex(0);
    QTest::keyClicks(&list.GetGrid(), QStringLiteral("li"));
    ASSERT_EQ(list.GetSelectedIndex(), 1);
    EXPECT_EQ(list.GetRow(1)->GetCell(Tracking::colName)->GetText(), QString::fromUtf8("Lindqvist, Björn"));
    QTest::keyClicks(&list.GetGrid(), QStringLiteral("x"));
    EXPECT_EQ(list.GetSelectedIndex(), 1) << "no name starts with the text typed so far";
}

// Only an active window has a focus widget, so the frame is shown and waited for before the click.
TEST_P(HealthIssueTrackingTest, ChoosingASortOrderHandsTheFocusToTheList)
{
    AddTracked(QStringLiteral("Asthma"), m_bjorn, 1, m_register);
    auto tracking = OpenTracking();
    tracking->show();
    tracking->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tracking.get()));
    // The button has the focus first, so finding it in the list afterwards means that the choice
    // moved it.
    tracking->SortButton(2).setFocus();
    QTest::mouseClick(&tracking->SortButton(2), Qt::LeftButton);
    ASSERT_TRUE(tracking->SortButton(2).isChecked());
    // True for a widget inside the list, such as its grid, but not for the list itself.
    EXPECT_TRUE(tracking->TreeList().isAncestorOf(QApplication::focusWidget()))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : std::string("none"));
}

// Measures the room a cell has left beside its text; a value below 0 would mean that the date or
// the id is cut off.
TEST_P(HealthIssueTrackingTest, ARowsDateAndPersonIdAreShownWholeBesideItsCheckBox)
{
    AddTracked(QStringLiteral("Asthma"), m_bjorn, 1, m_register);
    auto tracking = OpenTracking();
    const TZVTreeList& list = tracking->TreeList();
    ASSERT_EQ(list.GetRowCount(), 1);
    for (const int column : {int(Tracking::colDate), int(Tracking::colPersonID)})
        EXPECT_GE(test::RoomBeyondText(list, *list.GetRow(0), column), 0) << column;
}

// The patients attend different classes of one school in one year, so the list can be narrowed
// from nothing to both rows and then to the one in 3B. A second frame then shows what the first
// one remembered.
TEST_P(HealthIssueTrackingTest, WithSchoolsTheListWaitsForAYearAndASchoolAndRemembersThem)
{
    const int school = AddSchool(m_norrby, QStringLiteral("Norrbyskolan"));
    const int year = AddSchoolYear(QStringLiteral("2024/25"), QDate(2024, 8, 15));
    const int threeB = AddClass(m_norrby, school, year, QStringLiteral("3B"));
    const int fourA = AddClass(m_norrby, school, year, QStringLiteral("4A"));
    Attend(m_bjorn, threeB, QDate(2024, 8, 15));
    Attend(m_ada, fourA, QDate(2024, 8, 15));
    AddTracked(QStringLiteral("Asthma"), m_bjorn, 1, m_register);
    AddTracked(QStringLiteral("Eczema"), m_ada, 2, m_register);

    auto tracking = OpenTracking();
    ASSERT_TRUE(tracking->SchoolMode());
    EXPECT_EQ(tracking->TreeList().GetRowCount(), 0) << "no defaults stored yet";
    Choose(tracking->Schools(), QStringLiteral("Norrbyskolan"));
    EXPECT_EQ(tracking->TreeList().GetRowCount(), 0) << "a school without a school year lists nothing";
    EXPECT_EQ(tracking->Classes().count(), 0);

    // With the year in place the school is chosen once more, and now the classes are filled. The
    // rows come newest first, so 4A from 2 May stands above 3B from 1 May.
    Choose(tracking->SchoolYears(), QStringLiteral("2024/25"));
    Choose(tracking->Schools(), QStringLiteral("Norrbyskolan"));
    EXPECT_EQ(tracking->Classes().currentText(), QStringLiteral("Show All"));
    EXPECT_EQ(Column(*tracking, Tracking::colClass), (QStringList{"4A", "3B"}));
    Choose(tracking->Classes(), QStringLiteral("3B"));
    EXPECT_EQ(Column(*tracking, Tracking::colIssue), (QStringList{"Asthma"}));
    EXPECT_EQ(tracking->Filter().classId, threeB);
    // The defaults are written as the frame is destroyed, so it must be gone before they are read.
    tracking.reset();
    EXPECT_EQ(Settings().DefaultClass(), threeB) << "stored when the list goes";

    auto reopened = OpenTracking();
    EXPECT_EQ(reopened->SchoolYears().currentText(), QStringLiteral("2024/25"));
    EXPECT_EQ(reopened->Schools().currentText(), QStringLiteral("Norrbyskolan"));
    // A single row shows that the class came back along with year and school; all classes would
    // give two.
    EXPECT_EQ(Column(*reopened, Tracking::colIssue), (QStringList{"Asthma"}));
    reopened->SortButton(4).click();
    Choose(reopened->Classes(), QStringLiteral("Show All"));
    EXPECT_EQ(Column(*reopened, Tracking::colClass), (QStringList{"3B", "4A"})) << "by class";
}

// Widths are true only after a layout, so the panel is fixed open, the frame sized and shown and
// the events run before measuring. A label narrower than its size hint would cut its caption.
TEST_P(HealthIssueTrackingTest, EverySelectionCaptionShowsWholeOnTheOpenSlidePanel)
{
    AddSchool(m_norrby, QStringLiteral("Norrbyskolan"));
    auto tracking = OpenTracking();
    ASSERT_TRUE(tracking->SchoolMode());
    tracking->SlidePanel()->SetPanelState(TPanelState::spFixed);
    tracking->SlidePanel()->SlideOutNow();
    tracking->resize(1000, 700);
    tracking->show();
    QCoreApplication::processEvents();
    // Hidden and empty labels are passed over, so the count keeps the test from succeeding with
    // nothing measured.
    int shown = 0;
    for (const QLabel* label : tracking->SlidePanel()->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        ++shown;
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
    }
    EXPECT_GE(shown, 9) << "the headings, the school, register and issue captions and the count";
}

// The second issue is added while the list is open. A message for another module leaves the one
// row; one for health issues loads both, even with 0 as its row id.
TEST_P(HealthIssueTrackingTest, OnlyHealthIssueMessagesReloadAndTheRowOpensItsCasebook)
{
    AddTracked(QStringLiteral("Asthma"), m_bjorn, 1, m_register);
    auto tracking = OpenTracking();
    AddTracked(QStringLiteral("Eczema"), m_ada, 2, m_register);
    tracking->DoDataRowChanged(TModuleID::miSymbol, 0);
    EXPECT_EQ(tracking->TreeList().GetRowCount(), 1);
    tracking->DoDataRowAdded(TModuleID::miHealthIssue, 0);
    ASSERT_EQ(tracking->TreeList().GetRowCount(), 2);

    // Looked up by issue, because the newer row now stands above it.
    tracking->TreeList().SetSelectedIndex(tracking->TreeList().FindRow(Tracking::colIssue, QStringLiteral("Asthma")));
    tracking->btnViewClick();
    tracking->btnOpenClick();
    // The commands arrive as text in the order of the clicks and are parsed back. View names the
    // issue's casebook type and holds back pop-ups; Open gives -1 for the type and lets them show.
    ASSERT_EQ(m_executed.size(), 2);
    TZVMacroCommand view;
    view.Parse(m_executed[0]);
    EXPECT_EQ(view.Journal().PatientID(), m_bjorn);
    EXPECT_EQ(view.Journal().JournalTypeID(), m_primary);
    EXPECT_FALSE(view.Journal().ShowPopUps());
    EXPECT_EQ(view.Module().GetCommand(), TModuleCommand::mcView);
    TZVMacroCommand open;
    open.Parse(m_executed[1]);
    EXPECT_EQ(open.Journal().PatientID(), m_bjorn);
    EXPECT_EQ(open.Journal().JournalTypeID(), -1);
    EXPECT_TRUE(open.Journal().ShowPopUps());
}

// With no row checked, one list report of the visible rows is printed; checked rows give one card
// report each.
TEST_P(HealthIssueTrackingTest, TheListPrintsWhatIsShownAndCheckedRowsPrintAsCards)
{
    const int other = AddRegister(m_primary, QStringLiteral("School issues"), {QStringLiteral("Headache")});
    AddTracked(QStringLiteral("Asthma"), m_bjorn, 1, m_register);
    AddTracked(QStringLiteral("Headache"), m_ada, 2, other);
    auto tracking = OpenTracking();
    Choose(tracking->Registers(), QStringLiteral("Child's issues"));
    tracking->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, kTrackingListReport);
    ASSERT_EQ(m_printed[0].rows.size(), 1);
    EXPECT_EQ(m_printed[0].rows[0].value(QStringLiteral("Register")), QStringLiteral("Child's issues"));
    EXPECT_EQ(m_printed[0].rows[0].value(QStringLiteral("Issue type")), QStringLiteral("Asthma"));
    EXPECT_EQ(m_printed[0].rows[0].value(QStringLiteral("Name")), QString::fromUtf8("Lindqvist, Björn"));

    Choose(tracking->Registers(), QStringLiteral("Show All"));
    for (int i = 0; i < tracking->TreeList().GetRowCount(); ++i)
        tracking->TreeList().GetRow(i)->SetChecked(true);
    tracking->Print();
    // The earlier list plus two cards. The first card is not printed directly, and as the runner
    // answers true the second follows directly. The newer issue, from 2 May, comes first.
    ASSERT_EQ(m_printed.size(), 3);
    EXPECT_EQ(m_printed[1].name, kTrackingCardReport);
    EXPECT_FALSE(m_printed[1].directPrint);
    EXPECT_TRUE(m_printed[2].directPrint);
    EXPECT_EQ(m_printed[1].rows.value(0).value(QStringLiteral("Register")), QStringLiteral("School issues"));
}

// Runs the fixture's tests once for each backend and puts the backend's name in the test name.
INSTANTIATE_TEST_SUITE_P(Backends, HealthIssueTrackingTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
