/*
 * Tests how dataset rows become patient list records, how records become tree items, and the small
 * date and widget helpers. The FillPatListTest fixture fixes the locale, the clock and the code
 * number type, so captions and opening times can be compared with literal texts. The list tests
 * build their records by hand with ListOf and need no dataset. The birthday cases set a clock of
 * their own for each date.
 */
#include "PatTypes.h"

#include "CodeNumberHandler.h"
#include "DataSet.h"
#include "ManualClock.h"
#include "QtPrinters.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

using State = TzvPatRecItemState;

// One code-number type "C": ten digits, shown as six, a dash and four.
class OneCodeNumberType final : public ICodeNumberTypeSource {
public:
    // The first pattern splits the input and the second splits the stored form for display.
    // "0503721961" gives the atoms "050372" and "1961", shown as "050372-1961".
    QList<TCodeNumberTypeRow> LoadCodeNumberTypes() override
    {
        return {{QStringLiteral("C"), false,
                 QStringLiteral("<CodeNumber><Name>C</Name><RegCodeNumber>^\\s*(\\d{6})-?(\\d{4})\\s*$</RegCodeNumber>"
                                "<GetCodeNumber>atom(1) + atom(2)</GetCodeNumber><RegDisplay>^(\\d{6})(\\d{4})$</RegDisplay>"
                                "<GetDisplay>atom(1) + '-' + atom(2)</GetDisplay></CodeNumber>")}};
    }
};

// One row for Add. An invalid created leaves the Created field null.
struct PatientRow {
    int id;
    const char* name;
    const char* codeNumber;
    QDate birthDate;
    bool doubleReg = false;
    QDateTime created = {};
};

// Search or recent rows in a German locale on 29 February 2024, 14:30.
class FillPatListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The expected dates depend on this locale: 18 December 1981 is written 18.12.1981.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // Must be in place before a fill meets a code number, as CaptionMaker then asks for the
        // handler.
        InstallCodeNumberTypeSource(std::make_unique<OneCodeNumberType>());
        // The first letter picks the type: PatientID becomes an integer, Name and CodeNumber
        // strings.
        for (const char* name : {"PatientID", "Name", "CodeNumber"})
            m_rows.AddFieldDef({QString::fromLatin1(name), name[0] == 'P' ? FieldType::Integer : FieldType::String});
        m_rows.AddFieldDef({QStringLiteral("BirthDate"), FieldType::DateTime});
        m_rows.AddFieldDef({QStringLiteral("DoubleReg"), FieldType::Boolean});
        m_rows.AddFieldDef({QStringLiteral("Created"), FieldType::DateTime});
    }
    void TearDown() override
    {
        // The code number types and the default locale are process-wide, so both are put back for
        // the tests that follow.
        ResetCodeNumberTypes();
        QLocale::setDefault(QLocale::c());
    }

    void Add(const PatientRow& row)
    {
        m_rows.Append();
        m_rows.FieldByName("PatientID").SetAsInteger(row.id);
        m_rows.FieldByName("Name").SetAsString(QString::fromUtf8(row.name));
        m_rows.FieldByName("CodeNumber").SetAsString(QString::fromLatin1(row.codeNumber));
        // The field holds a date and time, so the birth date is stored as the start of that day.
        m_rows.FieldByName("BirthDate").SetAsDateTime(row.birthDate.startOfDay());
        m_rows.FieldByName("DoubleReg").SetAsBoolean(row.doubleReg);
        if (row.created.isValid())
            m_rows.FieldByName("Created").SetAsDateTime(row.created);
        m_rows.Post();
    }

    // Holds Today() at 29 February 2024 for as long as the fixture lives.
    test::ManualClock m_clock{QDateTime(QDate(2024, 2, 29), QTime(14, 30))};
    DataSet m_rows;
};

TEST_F(FillPatListTest, AnEmptyRecordsetGivesAnEmptyInitializedList)
{
    TzvPatList list;
    EXPECT_FALSE(list.initialized());
    FillPatList(m_rows, list, State::risNormal);
    EXPECT_TRUE(list.items().isEmpty());
    EXPECT_TRUE(list.initialized());
}

TEST_F(FillPatListTest, CaptionIsTheDisplayedCodeNumberOrTheBirthDate)
{
    // The three rows cover a number of the known type, no number, and a number of no type. The
    // blanks around the first name must be gone in the list.
    Add({7, "  Kjærgaard, Søren ", "0503721961", QDate(1972, 3, 5)});
    Add({8, "Berg, Anna", "", QDate(1981, 12, 18)});
    Add({9, "Lund, Ib", "X-17", QDate(1990, 1, 2)});
    // FillPatList starts at the current row, and after the last Add that is not the first one.
    m_rows.First();
    TzvPatList list;
    FillPatList(m_rows, list, State::risView);
    ASSERT_EQ(list.items().size(), 3);
    const TzvPatRec& first = list.items()[0];
    EXPECT_EQ(first.ID, 7);
    EXPECT_EQ(first.State, State::risView);
    EXPECT_EQ(first.caption, QStringLiteral("050372-1961"));
    EXPECT_EQ(first.Items, (QStringList{QStringLiteral("Kjærgaard, Søren"), QString(), QString()}));
    EXPECT_EQ(list.items()[1].caption, QStringLiteral("18.12.1981"));
    EXPECT_EQ(list.items()[2].caption, QStringLiteral("X-17")) << "a number of no type shows as stored";
    EXPECT_TRUE(m_rows.Eof());
}

TEST_F(FillPatListTest, StartsAtTheCurrentRowAndReplacesTheOldRecords)
{
    TzvPatList list;
    Add({1, "A", "", QDate(1970, 1, 1)});
    FillPatList(m_rows, list, State::risNormal);
    Add({2, "B", "", QDate(1970, 1, 1)});
    Add({3, "C", "", QDate(1970, 1, 1)});
    m_rows.First();
    // The cursor now stands on patient 2, so the fill takes 2 and 3. Patient 1 must be missing
    // although the earlier fill had put it in the list.
    m_rows.Next();
    FillPatList(m_rows, list, State::risNormal);
    ASSERT_EQ(list.items().size(), 2);
    EXPECT_EQ(list.items()[0].ID, 2);
    EXPECT_EQ(list.items()[1].ID, 3);
}

TEST_F(FillPatListTest, ADoubleRegisteredPatientShowsSoWhateverTheState)
{
    for (State state : {State::risNormal, State::risOpen, State::risHidden}) {
        m_rows.First();
        // Empties the rows left by the previous state. First is needed because the fill ended at
        // Eof.
        while (!m_rows.IsEmpty())
            m_rows.Delete();
        Add({1, "A", "", QDate(1970, 1, 1), true});
        Add({2, "B", "", QDate(1970, 1, 1), false});
        m_rows.First();
        TzvPatList list;
        FillPatList(m_rows, list, state);
        EXPECT_EQ(list.items()[0].State, State::risDoubleReg);
        EXPECT_EQ(list.items()[1].State, state);
    }
}

TEST_F(FillPatListTest, ARecentPatientShowsTheTimeOpenedTodayAndTheDateBefore)
{
    const QDateTime today(QDate(2024, 2, 29), QTime(8, 5));
    // Less than 15 hours before the clock's 14:30, yet shown as a date: the calendar day decides,
    // not the time passed.
    const QDateTime yesterday(QDate(2024, 2, 28), QTime(23, 59));
    Add({1, "A", "", QDate(1970, 1, 1), false, today});
    Add({2, "B", "", QDate(1970, 1, 1), false, yesterday});
    m_rows.First();
    TzvPatList recent(TzvPatListType::pltMRU);
    FillPatList(m_rows, recent, State::risNormal);
    EXPECT_EQ(recent.items()[0].Items, (QStringList{"A", "08:05", ""}));
    EXPECT_EQ(recent.items()[0].TimeStamp, today);
    EXPECT_EQ(recent.items()[1].Items, (QStringList{"B", "28.02.2024", ""}));
    EXPECT_EQ(recent.items()[1].TimeStamp, yesterday);

    // The same rows in the other list types leave the date column empty and the time stamp
    // invalid, although Created has a value.
    for (TzvPatListType other : {TzvPatListType::pltInUse, TzvPatListType::pltSearchResult}) {
        // The previous fill left the cursor at Eof, where a new fill would find nothing.
        m_rows.First();
        TzvPatList list(other);
        FillPatList(m_rows, list, State::risNormal);
        EXPECT_EQ(list.items()[0].Items, (QStringList{"A", "", ""}));
        EXPECT_FALSE(list.items()[0].TimeStamp.isValid());
    }
}

// ---- the list

TzvPatList ListOf(const QList<TzvPatRec>& records)
{
    TzvPatList list;
    for (const TzvPatRec& record : records)
        list.Append(record);
    list.SetInitialized(true);
    return list;
}

TEST(PatListTest, AssignToShowsOneItemPerRecord)
{
    QTreeWidget view;
    view.setColumnCount(4);
    // Stands for an earlier content of the view and must be gone after AssignTo.
    view.addTopLevelItem(new QTreeWidgetItem(QStringList{"old"}));
    const TzvPatList list = ListOf({{State::risOpen, 7, "050372-1961", {"Kjærgaard, Søren", "08:05", ""}, {}},
                                    {State::risDoubleReg, 8, "18.12.81", {"Berg, Anna", "", ""}, {}}});
    list.AssignTo(view);
    ASSERT_EQ(view.topLevelItemCount(), 2);
    const QTreeWidgetItem* first = view.topLevelItem(0);
    EXPECT_EQ(first->text(0), QStringLiteral("050372-1961"));
    EXPECT_EQ(first->text(1), QStringLiteral("Kjærgaard, Søren"));
    EXPECT_EQ(first->text(2), QStringLiteral("08:05"));
    EXPECT_EQ(first->data(0, kPatIdRole).toInt(), 7);
    EXPECT_EQ(first->data(0, kPatStateRole).toInt(), int(State::risOpen));
    EXPECT_EQ(first->childCount(), 0);
    // Compared with the plain number because the state doubles as the image index, so reordering
    // the enum would show wrong images.
    EXPECT_EQ(view.topLevelItem(1)->data(0, kPatStateRole).toInt(), 3);
}

TEST(PatListTest, AssignToOfAListNeverFilledOnlyClearsTheView)
{
    QTreeWidget view;
    view.addTopLevelItem(new QTreeWidgetItem(QStringList{"old"}));
    TzvPatList list;
    // The list holds a record but was not marked as initialized, so the flag alone keeps it out of
    // the view.
    list.Append({State::risNormal, 7, "x", {"A", "", ""}, {}});
    list.AssignTo(view);
    EXPECT_EQ(view.topLevelItemCount(), 0);
}

TEST(PatListTest, FindPatIDNeedsIdAndSecondColumn)
{
    // Two records share the id 7 and differ in the time, so a search by id alone would return "a"
    // instead of "b".
    const TzvPatList list = ListOf({{State::risNormal, 7, "a", {"Berg, Anna", "08:05", ""}, {}},
                                    {State::risNormal, 7, "b", {"Berg, Anna", "09:10", ""}, {}},
                                    {State::risNormal, 8, "c", {"Lund", "09:10", ""}, {}}});
    const TzvPatRec* found = list.FindPatID(7, QStringLiteral("09:10"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->caption, QStringLiteral("b"));
    // The name is the first of the Items texts, and just the second is compared.
    EXPECT_EQ(list.FindPatID(7, QStringLiteral("Berg, Anna")), nullptr);
    EXPECT_EQ(list.FindPatID(9, QStringLiteral("09:10")), nullptr);
    EXPECT_TRUE(list.FindPatIDFront(8));
    EXPECT_FALSE(list.FindPatIDFront(9));
}

// ---- small functions

TEST(IsBirthdayTodayTest, MonthAndDayCountNotTheYear)
{
    // Someone born on 29 February has a birthday on that day in 2024, but neither on 28 February
    // nor on 1 March 2023. A null date is no birthday.
    const struct {
        QDate today;
        QDate birthDate;
        bool birthday;
    } cases[] = {
        {QDate(2024, 2, 29), QDate(1996, 2, 29), true},   {QDate(2023, 2, 28), QDate(1996, 2, 29), false},
        {QDate(2023, 3, 1), QDate(1996, 2, 29), false},   {QDate(2024, 2, 29), QDate(1996, 2, 28), false},
        {QDate(2024, 12, 18), QDate(1981, 12, 18), true}, {QDate(2024, 12, 18), QDate(1981, 11, 18), false},
        {QDate(2024, 12, 18), QDate(2024, 12, 18), true}, {QDate(2024, 12, 18), QDate(), false},
    };
    for (const auto& c : cases) {
        // Lives for one case, so each date gets its own clock. One minute before midnight still
        // belongs to the day.
        test::ManualClock clock(QDateTime(c.today, QTime(23, 59)));
        EXPECT_EQ(IsBirthdayToday(c.birthDate), c.birthday)
            << c.today.toString(Qt::ISODate).toStdString() << " " << c.birthDate.toString(Qt::ISODate).toStdString();
    }
}

TEST(EnableControlTreeTest, ReachesEveryWidgetInside)
{
    QWidget top;
    auto* group = new QGroupBox(&top);
    // Lies two levels down, so it is reached just by a search that goes through the nested
    // widgets.
    auto* edit = new QLineEdit(group);
    auto* check = new QCheckBox(&top);
    // Disables first, so the second round shows that each widget is enabled again by itself.
    for (bool enabled : {false, true}) {
        EnableControlTree(&top, enabled);
        // The attribute tells that a widget was disabled explicitly. isEnabled() would also be
        // false for children of a disabled parent and would hide a widget that was skipped.
        for (const QWidget* widget : {static_cast<QWidget*>(&top), static_cast<QWidget*>(group), static_cast<QWidget*>(edit),
                                      static_cast<QWidget*>(check)})
            EXPECT_EQ(widget->testAttribute(Qt::WA_ForceDisabled), !enabled) << widget->metaObject()->className();
    }
    // Nothing to check but that a null control is accepted.
    EnableControlTree(nullptr, false);
}

} // namespace
} // namespace qor
