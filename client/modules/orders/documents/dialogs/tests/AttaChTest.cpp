/*
 * Checks which rows the attachment chooser offers for a mask of kinds, how it loads forms below
 * its first row, and what type and form id it reports after OK. The forms come from an in-memory
 * data set handed over as a reader, so no database is needed. Mask, hiding and reader are set
 * before show, and the tests then work on the tree and the OK button as a user would.
 */
#include "ChildControls.h"
#include "DataSet.h"
#include "frmAttaCh.h"

#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;

// The forms "Referral form" (active), "Old form" (inactive), "Lab form" (active).
std::unique_ptr<DataSet> Forms(int* reads)
{
    // Counts the calls, so that a test can prove the forms are not read again.
    ++*reads;
    auto forms = std::make_unique<DataSet>();
    forms->AddFieldDef({QStringLiteral("FormName"), FieldType::String, 50});
    forms->AddFieldDef({QStringLiteral("DocFormId"), FieldType::Integer});
    forms->AddFieldDef({QStringLiteral("Active"), FieldType::Boolean});
    // The inactive form stands between two active ones, so dropping the wrong row or stopping at
    // it would show in the result.
    const std::tuple<const char*, int, bool> rows[] = {{"Referral form", 3, true}, {"Old form", 4, false}, {"Lab form", 5, true}};
    for (const auto& [name, id, active] : rows) {
        forms->Append();
        forms->FieldByName(QStringLiteral("FormName")).SetAsString(QString::fromLatin1(name));
        forms->FieldByName(QStringLiteral("DocFormId")).SetAsInteger(id);
        forms->FieldByName(QStringLiteral("Active")).SetAsBoolean(active);
        forms->Post();
    }
    return forms;
}

// Takes the captions of the top level only; forms below "Forms" are left out.
QStringList TopLevel(const TAttaCh& chooser)
{
    QStringList captions;
    for (int i = 0; i < chooser.List().topLevelItemCount(); ++i)
        captions << chooser.List().topLevelItem(i)->text(0);
    return captions;
}

TEST(AttaChTest, TheListShowsTheKindsOfTheMaskInItsOrderAndHidesTheOrderKindsWhenAsked)
{
    struct Case {
        int kinds;
        bool hideOrderKinds;
        QStringList shown;
    };
    // A bit number is not a row number: bits 4, 6 and 7 give "Text", "Radiology result" and
    // "Radiology order", which stand at rows 4, 7 and 8 of the full list. The mask is written out
    // of order to show that the list keeps its own order. Bits 6 and 9 are both order kinds, so
    // hiding these leaves nothing.
    const Case cases[] = {
        {TAttaCh::kAllKinds,
         false,
         {"Forms", "Images, from file", "Scanning, document", "Scanning, Userinterface", "Text", "PDF, from file",
          "Multiple, from files", "Radiology result", "Radiology order", "General referral", "General referral, answer"}},
        {TAttaCh::kAllKinds,
         true,
         {"Forms", "Images, from file", "Scanning, document", "Scanning, Userinterface", "Text", "PDF, from file",
          "Multiple, from files"}},
        {1 << 6 | 1 << 7 | 1 << 4, false, {"Text", "Radiology result", "Radiology order"}},
        {1 << 6 | 1 << 9, true, {}},
        {0, false, {}},
    };
    for (const Case& c : cases) {
        TAttaCh chooser;
        chooser.SetKinds(c.kinds);
        chooser.SetHideOrderKinds(c.hideOrderKinds);
        chooser.show();
        EXPECT_EQ(TopLevel(chooser), c.shown) << c.kinds << " " << c.hideOrderKinds;
        // OK follows the focused first row: it is on for a real kind such as "Text", and off for
        // the "Forms" group or an empty list.
        EXPECT_EQ(Control<QPushButton>(chooser, "btnOK")->isEnabled(), !c.shown.isEmpty() && c.shown[0] != "Forms") << c.kinds;
    }
}

TEST(AttaChTest, FormsAreReadOnceAndOnlyActiveOnesCanBeChosenWithTheirFormId)
{
    int reads = 0;
    TAttaCh chooser;
    chooser.SetFormsReader([&reads] { return Forms(&reads); });
    chooser.show();
    QTreeWidgetItem* forms = chooser.List().topLevelItem(0);
    ASSERT_EQ(chooser.List().currentItem(), forms);
    EXPECT_FALSE(Control<QPushButton>(chooser, "btnOK")->isEnabled()) << "the group itself is no choice";
    // Two of the three forms remain, and they are there before the group has been expanded.
    ASSERT_EQ(forms->childCount(), 2);
    EXPECT_EQ(forms->child(0)->text(0), QStringLiteral("Referral form"));
    EXPECT_EQ(forms->child(1)->text(0), QStringLiteral("Lab form"));
    // Opening the group twice would read a second time if the forms were not kept.
    forms->setExpanded(true);
    forms->setExpanded(false);
    forms->setExpanded(true);
    EXPECT_EQ(reads, 1);

    chooser.List().setCurrentItem(forms->child(1));
    ASSERT_TRUE(Control<QPushButton>(chooser, "btnOK")->isEnabled());
    Control<QPushButton>(chooser, "btnOK")->click();
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
    // A form is reported as type 0 together with its form id, here 5 for "Lab form".
    EXPECT_EQ(chooser.AttType(), 0);
    EXPECT_EQ(chooser.FormID(), 5);
}

TEST(AttaChTest, WithoutFormsTheGroupLosesItsExpandButtonAndAKindIsReturnedWithoutForm)
{
    // No reader is set here, which must leave the group empty without failing.
    TAttaCh chooser;
    chooser.show();
    QTreeWidgetItem* forms = chooser.List().topLevelItem(0);
    EXPECT_EQ(forms->childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicatorWhenChildless);
    EXPECT_EQ(forms->childCount(), 0);
    // In the full list row 5 is also type 5, so the row can be compared with AttType directly.
    chooser.List().setCurrentItem(chooser.List().topLevelItem(5));
    Control<QPushButton>(chooser, "btnOK")->click();
    EXPECT_EQ(chooser.AttType(), 5) << "PDF, from file";
    EXPECT_EQ(chooser.FormID(), 0);
}

} // namespace
} // namespace qor
