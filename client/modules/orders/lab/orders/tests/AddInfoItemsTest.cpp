/*
 * Exercises the additional-information items of a lab order against two small hand-built tables,
 * one of item types and one telling which analysis requires which type. Items come in through
 * AddFor or Load, go out through RemoveFor, and get their values either directly or through the
 * delegate of the value grid. No view stands behind the delegate, so the tests call createEditor,
 * install the event filter, press keys and call setModelData themselves, in that order. The last
 * test covers the calendar link alone, without the fixture.
 */
#include "AddInfoItems.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "TestRows.h"
#include "EditLinks.h"
#include "LabFacade.h"
#include "ScriptedDialogs.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace LabFacade::Fields;
using namespace laborders;

using test::Rows;

// Fasting is asked by glucose and insulin, weight by insulin only.
class AddInfoItemsTest : public ::testing::Test {
protected:
    // Each row gives its values in the order of the columns declared above it. Weight is the item
    // with limits, 1 to 300, which the delegate test below breaks by typing 500.
    FacadeDataSet m_types = Rows({{kInfoTypeID, FieldType::Integer},
                                  {kName, FieldType::String, 50},
                                  {kCode, FieldType::String, 25},
                                  {kInfoType, FieldType::String, 1},
                                  {kLimitLow, FieldType::String, 25},
                                  {kLimitHigh, FieldType::String, 25},
                                  {kLimitUnit, FieldType::String, 25},
                                  {kItems, FieldType::Memo}},
                                 {{1, "Fasting", "FAST", "B", {}, {}, {}, {}}, {2, "Weight", "W", "V", "1", "300", "kg", {}}});
    // One row per pair of analysis and type ID. S-Insulin has two rows, so a single AddFor for it
    // reaches both items.
    FacadeDataSet m_required = Rows({{kAnalysis, FieldType::String, 50}, {kInfoTypeID, FieldType::Integer}},
                                    {{"P-Glucose", 1}, {"S-Insulin", 1}, {"S-Insulin", 2}});
    TAddInfoItems m_items;

    QStringList Names() const
    {
        QStringList names;
        for (int i = 0; i < m_items.Count(); ++i)
            names << m_items.Item(i).name;
        return names;
    }
};

TEST_F(AddInfoItemsTest, AnItemStaysWhileALineRequiresIt)
{
    // The two calls that return true are those that bring in an item not yet listed: first
    // Fasting, then Weight. Repeating P-Glucose, or adding B-Hb which has no row in m_required,
    // returns false.
    EXPECT_TRUE(m_items.AddFor(QStringLiteral("P-Glucose"), *m_required, *m_types));
    EXPECT_TRUE(m_items.AddFor(QStringLiteral("s-insulin"), *m_required, *m_types));
    EXPECT_FALSE(m_items.AddFor(QStringLiteral("P-Glucose"), *m_required, *m_types)) << "the same analysis again";
    EXPECT_EQ(Names(), QStringList({"Fasting", "Weight"}));
    // Each AddFor leaves one entry, duplicates included and spelled as passed in. The list thus
    // works as a count of the lines that need the item.
    EXPECT_EQ(m_items.Item(0).GetAnalyses(), QStringList({"P-Glucose", "s-insulin", "P-Glucose"}));
    EXPECT_FALSE(m_items.AddFor(QStringLiteral("B-Hb"), *m_required, *m_types));

    // One entry goes per call. Fasting drops from three entries to two, then to one, and leaves
    // with the last P-Glucose, while Weight had s-insulin alone and leaves with it.
    m_items.RemoveFor(QStringLiteral("P-Glucose"));
    EXPECT_EQ(Names(), QStringList({"Fasting", "Weight"}));
    m_items.RemoveFor(QStringLiteral("s-insulin"));
    EXPECT_EQ(Names(), QStringList({"Fasting"}));
    m_items.RemoveFor(QStringLiteral("P-Glucose"));
    EXPECT_TRUE(Names().isEmpty());
}

TEST_F(AddInfoItemsTest, YesOrNoIsStoredAsTrueOrFalse)
{
    TZVAddInfoType item;
    item.infoType = QStringLiteral("B");
    const struct {
        const char* value;
        const char* shown;
    } cases[] = {{"True", "Yes"}, {"False", "No"}, {"", ""}, {"maybe", ""}};
    for (const auto& c : cases) {
        item.SetValue(QString::fromLatin1(c.value));
        EXPECT_EQ(item.ShownValue(), QString::fromLatin1(c.shown)) << c.value;
    }
    // The translation to Yes and No belongs to type B. Under type A the same stored text is shown
    // as it is.
    item.infoType = QStringLiteral("A");
    item.SetValue(QStringLiteral("True"));
    EXPECT_EQ(item.ShownValue(), QStringLiteral("True"));
}

TEST_F(AddInfoItemsTest, RangesAndNumbersOutsideThem)
{
    TZVAddInfoType item;
    item.infoType = QStringLiteral("V");
    // Limits count as inside the range: 10 passes for 1 - 10. A missing limit leaves that side
    // open, so -1 passes when just the high limit 7 is set, while 2 fails against the low limit 3.
    // Limits or values that are not numbers are not checked.
    const struct {
        const char* low;
        const char* high;
        const char* range;
        const char* value;
        bool inRange;
    } cases[] = {{"3", "7", "3 - 7", "12", false},  {"", "7", "7", "-1", true},       {"3", "", "3", "2", false},
                 {"1", "10", "1 - 10", "10", true}, {"x", "y", "x - y", "999", true}, {"1", "10", "1 - 10", "abc", true}};
    for (const auto& c : cases) {
        item.limitLow = QString::fromLatin1(c.low);
        item.limitHigh = QString::fromLatin1(c.high);
        EXPECT_EQ(item.RangeText(), QString::fromLatin1(c.range));
        EXPECT_EQ(TZVMaskEditLink::InRange(QString::fromLatin1(c.value), item), c.inRange) << c.low << c.high << c.value;
    }
}

TEST_F(AddInfoItemsTest, ALoadedValueThatIsNoLongerAChoiceComesFirst)
{
    // Turns Fasting into a choice type with two choices, one per line. The line break after
    // Evening must not produce a third, empty choice.
    m_types->First();
    m_types->Edit();
    m_types->FieldByName(kInfoType).SetAsString(QStringLiteral("C"));
    m_types->FieldByName(kItems).SetAsString(QStringLiteral("Morning\r\nEvening\r\n"));
    m_types->Post();
    FacadeDataSet stored = Rows({{kName, FieldType::String, 50},
                                 {kCode, FieldType::String, 25},
                                 {kInfoType, FieldType::String, 1},
                                 {kLimitLow, FieldType::String, 25},
                                 {kLimitHigh, FieldType::String, 25},
                                 {kLimitUnit, FieldType::String, 25},
                                 {kValue, FieldType::String, 100}},
                                {{"fasting", "fast", "C", {}, {}, {}, "Noon"}, {"Fasting", "FAST", "C", {}, {}, {}, "Evening"}});
    // The stored rows carry a value but no choices, so those come from the types table. The first
    // row is spelled "fasting" and "fast" and still finds its type.
    m_items.Load(*stored, m_types.get());
    ASSERT_EQ(m_items.Count(), 2);
    // Noon is not among the choices and is put in front so that the loaded value can still be
    // shown. Evening is one of them, so the second list keeps its order and length.
    EXPECT_EQ(m_items.Item(0).Items(), QStringList({"Noon", "Morning", "Evening"}));
    EXPECT_EQ(m_items.Item(1).Items(), QStringList({"Morning", "Evening"}));
    EXPECT_TRUE(m_items.Item(0).GetAnalyses().isEmpty());
}

TEST_F(AddInfoItemsTest, AValueOutOfRangeAnsweredNoKeepsTheEditorOpenWithThePreviousValue)
{
    ASSERT_TRUE(m_items.AddFor(QStringLiteral("S-Insulin"), *m_required, *m_types));
    // Item 1 is Weight. The 70 is the value a refused 500 has to fall back to.
    m_items.Item(1).SetValue(QStringLiteral("70"));
    QStandardItemModel model(2, 2);
    TAddInfoDelegate delegate(m_items, nullptr);
    QWidget parent;
    const struct {
        const char* typed;
        std::optional<ModalResult> answer; // none: not asked
        bool ends;
        const char* value;
    } cases[] = {
        {"500", mrNo, false, "70"}, {"500", mrYes, true, "500"}, {"80", std::nullopt, true, "80"}, {"", std::nullopt, true, ""}};
    for (const auto& c : cases) {
        test::ScriptedDialogs dialogs;
        // The answer has to be queued before Return is pressed, because the question comes up
        // while that key is being handled.
        if (c.answer)
            dialogs.AnswerMessage(*c.answer);
        std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, {}, model.index(1, 1)));
        auto* edit = qobject_cast<QLineEdit*>(editor.get());
        ASSERT_NE(edit, nullptr);
        // A Qt item view does this for the editors it opens. Without it the delegate would not see
        // the Return key.
        edit->installEventFilter(&delegate);
        edit->setText(QString::fromLatin1(c.typed));
        QSignalSpy closed(&delegate, &QAbstractItemDelegate::closeEditor);
        QTest::keyClick(edit, Qt::Key_Return);
        QCoreApplication::processEvents(); // the delegate closes an accepted editor queued
        EXPECT_EQ(closed.size(), c.ends ? 1 : 0) << c.typed;
        EXPECT_EQ(dialogs.Calls().size(), c.answer ? 1u : 0u) << c.typed;
        if (c.answer) {
            EXPECT_EQ(dialogs.Calls()[0].defaultButton, mbNo);
        }
        // In a view the commit would lead to this call. After a refusal it is left out, and the
        // item must still hold 70.
        if (c.ends)
            delegate.setModelData(edit, &model, model.index(1, 1));
        EXPECT_EQ(m_items.Item(1).Value(), QString::fromLatin1(c.value)) << c.typed;
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.ends ? c.typed : "70"));
    }
}

TEST_F(AddInfoItemsTest, LeftAtTheStartOfAMaskedValueMovesToThePreviousCell)
{
    ASSERT_TRUE(m_items.AddFor(QStringLiteral("S-Insulin"), *m_required, *m_types));
    QStandardItemModel model(2, 2);
    TAddInfoDelegate delegate(m_items, nullptr);
    QWidget parent;
    std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, {}, model.index(1, 1)));
    auto* edit = qobject_cast<QLineEdit*>(editor.get());
    edit->installEventFilter(&delegate);
    edit->setText(QStringLiteral("42"));
    // From position 1 the first Left just moves the cursor to 0. The second one finds it at the
    // start and leaves the cell.
    edit->setCursorPosition(1);
    QSignalSpy closed(&delegate, &QAbstractItemDelegate::closeEditor);
    QTest::keyClick(edit, Qt::Key_Left);
    EXPECT_TRUE(closed.isEmpty());
    QTest::keyClick(edit, Qt::Key_Left);
    ASSERT_EQ(closed.size(), 1);
    // The hint is the second argument of closeEditor, and it tells a view to open the editor of
    // the previous cell.
    EXPECT_EQ(closed[0][1].value<QAbstractItemDelegate::EndEditHint>(), QAbstractItemDelegate::EditPreviousItem);
}

TEST(CalLinkTest, TheCellsTextGoesIntoTheCalendarAndBackUnchanged)
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), QStringLiteral("2026-12-01"));
    TZVCalLink link;
    QWidget parent;
    QWidget* editor = link.createEditor(&parent, {}, model.index(0, 0));
    auto* calendar = qobject_cast<QLineEdit*>(editor);
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->text(), QStringLiteral("2026-12-01"));
    calendar->clear();
    link.setModelData(editor, &model, model.index(0, 0));
    EXPECT_EQ(model.index(0, 0).data().toString(), QString()) << "an empty date is allowed";
}

} // namespace
} // namespace qor
