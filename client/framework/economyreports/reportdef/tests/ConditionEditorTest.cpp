/*
 * Drives the condition editor frame, and the pickers it opens, over small in-memory lookups
 * instead of a database. A test builds conditions in a report document, hands one to the editor
 * with SetCondition, works the widgets and reads the outcome back from the same document. Edits
 * reach the document when WriteCondition runs or when the editor moves on to another condition.
 * Setup must have filled the editor from the lookups before the first SetCondition. Modal windows
 * block the test, so their answers are arranged before the action that opens them.
 */
#include "ConditionEditor.h"
#include "ConditionPickers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "IdListBox.h"
#include "ListWidgetCaptions.h"
#include "ModalDialogs.h"
#include "ScriptedDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace qor {
namespace {

struct Row {
    QVariantList values;
};

// Defines the fields first, then appends and posts one record per inner list. Values go in by
// position, so a row must list them in the order of the field definitions and must not be longer
// than those.
void Fill(DataSet& rows, const QList<FieldDef>& fields, const QList<QVariantList>& values)
{
    for (const FieldDef& field : fields)
        rows.AddFieldDef(field);
    for (const QVariantList& row : values) {
        rows.Append();
        for (int i = 0; i < row.size(); ++i)
            rows.FieldByIndex(i).SetValue(row.at(i));
        rows.Post();
    }
}

const FieldDef kInt(const char* name)
{
    return {QString::fromLatin1(name), FieldType::Integer};
}
const FieldDef kText(const char* name)
{
    return {QString::fromLatin1(name), FieldType::String, 50};
}
const FieldDef kBool(const char* name)
{
    return {QString::fromLatin1(name), FieldType::Boolean};
}

// Items 1 "Visit" and 2 "Sample" of type 10 "Visits", 3 "X-ray" (inactive) of type 20 "Imaging";
// articles 7 "Consultation" and 8 "Old fee" (inactive).
class ConditionEditorTest : public testing::Test {
protected:
    // The stray spaces in " Visit", "Consultation " and " Imaging" are deliberate: the tests
    // expect trimmed captions such as "Consultation (7)". The inactive rows are there for the
    // pickers to leave out.
    void SetUp() override
    {
        Fill(m_items, {kInt("EcItemID"), kText("EcItemName"), kInt("EcItemTypeID"), kText("EcItemTypeName"), kBool("Active")},
             {{1, " Visit", 10, "Visits", true}, {2, "Sample", 10, "Visits", true}, {3, "X-ray", 20, "Imaging", false}});
        Fill(m_articles, {kInt("EcArticleID"), kText("ShortName"), kText("Name"), kBool("Active")},
             {{7, "CO", "Consultation ", true}, {8, "OF", "Old fee", false}});
        Fill(m_itemTypes, {kInt("EcItemTypeID"), kText("Name"), kBool("Active")},
             {{10, "Visits", true}, {20, " Imaging", true}, {30, "Retired", false}});
        m_editor.Setup(m_items, m_articles, m_itemTypes);
    }

    // The returned object is a handle on the new node in m_document, not a detached copy. That is
    // why a test can keep it, let the editor write, and then read the new values from it.
    TXMLConditionType AddCondition() { return m_document.Root().RowCond().Add(); }

    TEcReportDocument m_document = NewEcReport();
    DataSet m_items;
    DataSet m_articles;
    DataSet m_itemTypes;
    // Declared last, so it is destroyed before the lookups and the document it was given.
    TFrameCondition m_editor;
};

// Ids 99 and 55 and payment code 9 are in no lookup. They must still get an entry, with a
// placeholder or an empty caption, because dropping them would delete them from the report on the
// next write.
TEST_F(ConditionEditorTest, ShowsAConditionsListsWithTheirTextsAndWritesThemBack)
{
    TXMLConditionType condition = AddCondition();
    for (const int id : {7, 99})
        condition.EcArticleID().Add(id);
    for (const int code : {3, 9})
        condition.EcPaymentType().Add(code);
    condition.EcItemCond1().IdList().Add(2);
    condition.EcItemCond1().IdList().Add(55);
    m_editor.SetCondition(condition);
    EXPECT_EQ(test::ListCaptions(m_editor.ListBoxArticle()), (QStringList{"Consultation (7)", "EcArticleID not found"}));
    EXPECT_EQ(test::ListCaptions(m_editor.ListBoxPaymentType()), (QStringList{"Card", QString()}));
    EXPECT_EQ(test::ListCaptions(m_editor.ListBoxItem(1)), (QStringList{"Sample (2)", "EcItemID not found"}));
    // An item list can be added to only when the list before it has entries: list 1 has two, so
    // button 2 is enabled, and list 2 is empty, so button 3 is not.
    EXPECT_TRUE(m_editor.ButtonEditItemCond(2).isEnabled());
    EXPECT_FALSE(m_editor.ButtonEditItemCond(3).isEnabled());

    // The lists go back by id, not by caption, so the two entries that read "not found" return as
    // 99 and 55.
    m_editor.WriteCondition();
    EXPECT_EQ(condition.EcArticleID().Values(), (QList<int>{7, 99}));
    EXPECT_EQ(condition.EcPaymentType().Values(), (QList<int>{3, 9}));
    EXPECT_EQ(condition.EcItemCond1().IdList().Values(), (QList<int>{2, 55}));
    EXPECT_FALSE(condition.EcItemCond1().NotOption());
    // The operand was not set above; writing fills in "AND" for the third condition even though
    // its list is empty.
    EXPECT_EQ(condition.EcItemCond3().Operand(), QStringLiteral("AND"));
}

// One combo box holds two settings of the third condition, its operand and its not option, and has
// to be split into both again on writing.
TEST_F(ConditionEditorTest, TheThirdItemConditionsOperatorRoundTrips)
{
    // The operand is compared with its case: "OR" gives an "Or" text, while "or" is taken for the
    // other operand, shows "And not any of" and is written back as "AND".
    const struct Case {
        bool notOption;
        const char* operand;
        const char* shown;
        const char* written;
    } cases[] = {{true, "OR", "Or not any of", "OR"},
                 {false, "OR", "Or any of", "OR"},
                 {true, "or", "And not any of", "AND"},
                 {false, "AND", "And any of", "AND"}};
    for (const Case& c : cases) {
        TXMLConditionType condition = AddCondition();
        condition.EcItemCond1().IdList().Add(1);
        condition.EcItemCond2().SetNotOption(true);
        condition.EcItemCond2().IdList().Add(2);
        condition.EcItemCond3().SetNotOption(c.notOption);
        condition.EcItemCond3().SetOperand(QString::fromLatin1(c.operand));
        condition.EcItemCond3().IdList().Add(3);
        m_editor.SetCondition(condition);
        EXPECT_EQ(m_editor.ComboBoxItemCond(3).currentText(), QString::fromLatin1(c.shown)) << c.shown;
        // The second condition was given only a not option, so its text keeps the "And" form even
        // in the passes where the third one shows "Or".
        EXPECT_EQ(m_editor.ComboBoxItemCond(2).currentText(), QStringLiteral("And not any of"));
        m_editor.WriteCondition();
        EXPECT_EQ(condition.EcItemCond3().NotOption(), c.notOption) << c.shown;
        EXPECT_EQ(condition.EcItemCond3().Operand(), QString::fromLatin1(c.written)) << c.shown;
        EXPECT_TRUE(condition.EcItemCond2().NotOption());
    }
}

// A stored condition may have a gap, here lists 1 and 3 filled and list 2 empty. The entry of list
// 3 is still shown, but its button follows list 2 and stays disabled, while button 2 follows list
// 1 and is enabled.
TEST_F(ConditionEditorTest, AnEmptySecondItemConditionKeepsTheThirdsAddButtonDisabled)
{
    TXMLConditionType condition = AddCondition();
    condition.EcItemCond1().IdList().Add(1);
    condition.EcItemCond3().IdList().Add(3);
    m_editor.SetCondition(condition);
    EXPECT_EQ(test::ListCaptions(m_editor.ListBoxItem(3)), QStringList{"X-ray (3)"});
    EXPECT_TRUE(m_editor.ButtonEditItemCond(2).isEnabled());
    EXPECT_FALSE(m_editor.ButtonEditItemCond(3).isEnabled());
    // The combo boxes of the next condition start from their first entries again.
    TXMLConditionType plain = AddCondition();
    // Moves the box off its first entry, so that the check below fails if the choice made for one
    // condition leaks into the next.
    m_editor.ComboBoxItemCond(1).setCurrentIndex(1);
    m_editor.SetCondition(plain);
    EXPECT_EQ(m_editor.ComboBoxItemCond(1).currentText(), QStringLiteral("Any of"));
    EXPECT_FALSE(m_editor.ButtonEditItemCond(2).isEnabled());
}

// A condition with no filter node leaves the check boxes as the previous condition set them. A
// filter node that is there but incomplete is different: its missing values are read as unchecked.
TEST_F(ConditionEditorTest, RefundBoxesCarryOverToAConditionWithoutAFilter)
{
    TXMLConditionType all = AddCondition();
    TXMLRefundCancelFilter filter = all.RefundCancelFilter();
    filter.SetAllNoRefundCancel(true);
    filter.SetRefunded(true);
    filter.SetRefunds(true);
    filter.SetCanceled(true);
    filter.SetCancellations(true);
    TXMLConditionType bare = AddCondition();
    TXMLConditionType partial = AddCondition();
    partial.RefundCancelFilter().SetRefunds(true); // the other four are missing

    m_editor.SetCondition(all);
    m_editor.SetCondition(bare);
    for (const char* name : {"CheckBoxAllOther", "CheckBoxRefunded", "CheckBoxRefunding", "CheckBoxCancelled"})
        EXPECT_TRUE(m_editor.findChild<QCheckBox*>(QString::fromLatin1(name))->isChecked()) << name;
    // Moving on writes the outgoing condition first. The boxes carried over from the first
    // condition are thereby stored in bare, which had no filter until now.
    m_editor.SetCondition(partial);
    EXPECT_TRUE(bare.RefundCancelFilter().Refunded());
    EXPECT_TRUE(bare.RefundCancelFilter().Cancellations());
    EXPECT_FALSE(m_editor.findChild<QCheckBox*>(QStringLiteral("CheckBoxAllOther"))->isChecked());
    EXPECT_TRUE(m_editor.findChild<QCheckBox*>(QStringLiteral("CheckBoxRefunding"))->isChecked());
    // findChild compares object names with their case, so the lower-case c has to match the name
    // set on the box; otherwise the result is null.
    EXPECT_FALSE(m_editor.findChild<QCheckBox*>(QStringLiteral("CheckBoxcancelling"))->isChecked());
}

// The last entry of an item list may go only when the next list is empty. The test therefore has
// to empty the third list before the second, while the first keeps its entry because the second is
// still filled at that moment.
TEST_F(ConditionEditorTest, DeleteRemovesTheFocusedEntryUnlessTheNextItemConditionDependsOnIt)
{
    TXMLConditionType condition = AddCondition();
    condition.EcItemCond1().IdList().Add(1);
    condition.EcItemCond2().IdList().Add(2);
    condition.EcItemCond3().IdList().Add(3);
    condition.EcArticleID().Add(7);
    m_editor.SetCondition(condition);
    QListWidget& first = m_editor.ListBoxItem(1);
    // The Delete key acts on the current row, so one has to be set before the key is sent.
    first.setCurrentRow(0);
    {
        test::ScriptedDialogs dialogs;
        // The answer must be queued before the key press, since the message is shown while the key
        // is being handled.
        dialogs.AnswerMessage(mrOk);
        QTest::keyClick(&first, Qt::Key_Delete);
        EXPECT_EQ(dialogs.Texts(), QStringList{QStringLiteral("Can´t delete last item as long as condition 2 contains items")});
    }
    EXPECT_EQ(first.count(), 1);
    QListWidget& third = m_editor.ListBoxItem(3);
    third.setCurrentRow(0);
    // No list depends on the third, so its last entry goes without a message; none is scripted
    // here.
    QTest::keyClick(&third, Qt::Key_Delete);
    QListWidget& second = m_editor.ListBoxItem(2);
    second.setCurrentRow(0);
    QTest::keyClick(&second, Qt::Key_Delete);
    EXPECT_EQ(second.count(), 0);
    EXPECT_FALSE(m_editor.ButtonEditItemCond(3).isEnabled());
    m_editor.ListBoxArticle().setCurrentRow(0);
    QTest::keyClick(&m_editor.ListBoxArticle(), Qt::Key_Delete);
    m_editor.WriteCondition();
    EXPECT_TRUE(condition.EcItemCond2().IdList().Values().isEmpty());
    EXPECT_TRUE(condition.EcItemCond3().IdList().Values().isEmpty());
    EXPECT_TRUE(condition.EcArticleID().Values().isEmpty());
    EXPECT_EQ(condition.EcItemCond1().IdList().Values(), QList<int>{1});
}

// The picker leaves out the ids already in the list it is opened for, here item 1, and then
// narrows by type and by activity. The retired type 30 is not offered either.
TEST_F(ConditionEditorTest, TheItemPickerOffersWhatThisListLacksByTypeAndActivity)
{
    TXMLConditionType condition = AddCondition();
    condition.EcItemCond1().IdList().Add(1);
    m_editor.SetCondition(condition);
    {
        TFormAddItem picker(nullptr, m_items, m_itemTypes, m_editor.ListBoxItem(1));
        EXPECT_EQ(picker.ItemType().count(), 3); // "All items" and the two active types
        EXPECT_EQ(picker.ItemType().itemText(2), QStringLiteral("Imaging"));
        EXPECT_EQ(test::ListCaptions(picker.Choices()), QStringList{"Sample (2) (Visits)"});
        // The picker starts with active items only. Without that restriction item 3 joins the
        // choices, under its type "Imaging".
        picker.ActiveOnly().setChecked(false);
        EXPECT_EQ(test::ListCaptions(picker.Choices()), (QStringList{"Sample (2) (Visits)", "X-ray (3) (Imaging)"}));
        // Index 2 is "Imaging", so Sample of type 10 drops out. X-ray remains only because the
        // activity filter is still off.
        picker.ItemType().setCurrentIndex(2);
        EXPECT_EQ(test::ListCaptions(picker.Choices()), QStringList{"X-ray (3) (Imaging)"});
    }
    // Another list of the same condition is offered item 1 again.
    TFormAddItem second(nullptr, m_items, m_itemTypes, m_editor.ListBoxItem(2));
    // Sorting is by the trimmed name: with its leading space, " Visit" would come before "Sample".
    // X-ray is missing again, as a new picker starts with active items only.
    EXPECT_EQ(test::ListCaptions(second.Choices()), (QStringList{"Sample (2) (Visits)", "Visit (1) (Visits)"}));
}

// Covers three ways out of a picker: the OK button, a double click and a cancel, of which the last
// must leave the target list as it was.
TEST_F(ConditionEditorTest, AddingThroughThePickersAppendsTheSelectedEntries)
{
    TXMLConditionType condition = AddCondition();
    m_editor.SetCondition(condition);
    // The callback has to be registered before the click, because click() returns only after the
    // picker has been closed.
    test::OnNextModal<TFormAddItem>([](TFormAddItem& picker) {
        for (int i = 0; i < picker.Choices().count(); ++i)
            picker.Choices().item(i)->setSelected(true);
        picker.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    m_editor.ButtonEditItemCond(1).click();
    EXPECT_EQ(EntryIds(m_editor.ListBoxItem(1)), (QList<int>{2, 1})); // in the picker's sorted order
    // The next list's button follows at once, without the condition being set again.
    EXPECT_TRUE(m_editor.ButtonEditItemCond(2).isEnabled());

    test::OnNextModal<TFormAddEcArticle>([](TFormAddEcArticle& picker) {
        ASSERT_EQ(test::ListCaptions(picker.Choices()), QStringList{"CO  Consultation (7)"});
        picker.Choices().item(0)->setSelected(true);
        // The signal is emitted directly in place of a real double click; it has to accept the
        // picker just as OK does.
        emit picker.Choices().itemDoubleClicked(picker.Choices().item(0));
    });
    m_editor.findChild<QPushButton*>(QStringLiteral("ButtonEditArticle"))->click();
    // An added entry keeps the picker's caption with the short name in front, whereas the same
    // article loaded from a condition reads "Consultation (7)".
    EXPECT_EQ(test::ListCaptions(m_editor.ListBoxArticle()), QStringList{"CO  Consultation (7)"});

    test::OnNextModal<TFormAddPaymentType>([](TFormAddPaymentType& picker) { picker.reject(); });
    m_editor.findChild<QPushButton*>(QStringLiteral("ButtonEditPaymentType"))->click();
    EXPECT_EQ(m_editor.ListBoxPaymentType().count(), 0);

    m_editor.WriteCondition();
    // The ids are written in list order, 2 before 1, and are not sorted by number.
    EXPECT_EQ(condition.EcItemCond1().IdList().Values(), (QList<int>{2, 1}));
    EXPECT_EQ(condition.EcArticleID().Values(), QList<int>{7});
}

// With code 3 in the target the picker offers 1, 2 and 4; once those are added too, nothing is
// left and it comes up empty.
TEST_F(ConditionEditorTest, ThePaymentTypePickerOffersTheCodesNotChosenInItsOrder)
{
    QListWidget target;
    AddIdEntry(target, PaymentTypeName(3), 3);
    // The picker takes the captions from the function passed in, so it needs no lookup dataset.
    TFormAddPaymentType some(nullptr, target, PaymentTypeName);
    EXPECT_EQ(EntryIds(some.Choices()), (QList<int>{1, 2, 4})); // sorted by name: Cash, Invoice, Invoice basis
    for (const int code : {1, 2, 4})
        AddIdEntry(target, PaymentTypeName(code), code);
    TFormAddPaymentType none(nullptr, target, PaymentTypeName);
    EXPECT_EQ(none.Choices().count(), 0);
}

// A plain TEST, because the fixture would already have called Setup with filled lookups. Three
// empty lookups must give one message together, not one each.
TEST(ConditionEditorSetup, AnEmptyLookupIsWarnedOfOnce)
{
    DataSet items;
    DataSet articles;
    DataSet itemTypes;
    // The lookups get the Active field but no rows, so they are empty without being undefined.
    for (DataSet* rows : {&items, &articles, &itemTypes})
        rows->AddFieldDef({QStringLiteral("Active"), FieldType::Boolean});
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    TFrameCondition editor;
    editor.Setup(items, articles, itemTypes);
    EXPECT_EQ(dialogs.Texts(), QStringList{QStringLiteral("Configuration not complete!")});
    // Setup carries on after the warning: the third box still gets its four texts, "And" or "Or",
    // each with and without "not".
    EXPECT_EQ(editor.ComboBoxItemCond(3).count(), 4);
}

} // namespace
} // namespace qor
