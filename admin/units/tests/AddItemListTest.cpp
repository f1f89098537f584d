/*
 * Runs the add-items dialog modally over datasets built in memory and checks what it offers and
 * returns. Each test registers an action for the next modal dialog before calling exec(); the
 * action looks at the list, selects rows and closes the dialog. Error messages go to scripted
 * answers, whose recorded calls show whether a message appeared.
 */
#include "AddItemsPicks.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ModalDialogs.h"
#include "ScriptedDialogs.h"
#include "ZVAddItems.h"

#include <QListWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Offered;

// Rows of (Name, ID).
FacadeDataSet Entries(const QList<TNamedId>& entries)
{
    auto rows = std::make_unique<DataSet>();
    rows->AddFieldDef({QStringLiteral("Name"), FieldType::String, 50});
    rows->AddFieldDef({QStringLiteral("ID"), FieldType::Integer});
    for (const TNamedId& entry : entries) {
        rows->Append();
        rows->FieldByName("Name").SetAsString(entry.name);
        rows->FieldByName("ID").SetAsInteger(entry.id);
        rows->Post();
    }
    return rows;
}

// The outcome of one run: the value of exec(), the names listed while the dialog was open, and
// Result() after it closed.
struct PickerRun {
    int result;
    QStringList offered;
    TNamedIds chosen;
};

// Shows the dialog over the entries, selects the offered rows named and presses OK.
PickerRun ChooseAndConfirm(const QString& keyField, const QList<TNamedId>& all, const QList<TNamedId>& owned,
                           const QStringList& toChoose)
{
    TZVAddItemList dialog;
    dialog.SetCaption(QStringLiteral("Add symbols"));
    dialog.SetLabel(QStringLiteral("Symbols:"));
    dialog.SetFields(QStringLiteral("Name"), keyField);
    dialog.SetEntries(Entries(all), Entries(owned));
    PickerRun run;
    // Must be registered before exec(), which returns only once the dialog has closed. A name that
    // is not offered finds no item and selects nothing.
    test::OnNextModal<TZVAddItemList>([&](TZVAddItemList& shown) {
        run.offered = Offered(shown);
        for (const QString& name : toChoose)
            for (QListWidgetItem* item : shown.SrcList().findItems(name, Qt::MatchExactly))
                item->setSelected(true);
        shown.accept();
    });
    run.result = dialog.exec();
    run.chosen = dialog.Result();
    return run;
}

TEST(AddItemListTest, OffersTheEntriesTheOwnerLacksInTheirOrderAndGivesTheChosenOnes)
{
    const QList<TNamedId> all = {{"Star", 3}, {"Arrow", 1}, {"Cross", 2}, {"Moon", 4}};
    // Key 2 leaves out "Cross" although the owner's text for it differs. The choice is named Moon
    // first, yet Star comes back first, because the result follows the list.
    const PickerRun run = ChooseAndConfirm("ID", all, {{"Another text for the cross", 2}}, {"Moon", "Star"});
    EXPECT_EQ(run.offered, (QStringList{"Star", "Arrow", "Moon"}));
    EXPECT_EQ(run.result, QDialog::Accepted);
    EXPECT_EQ(run.chosen, (TNamedIds{{"Star", 3}, {"Moon", 4}}));
}

TEST(AddItemListTest, TheOwnersEntriesAreMatchedByTheirKeyAlone)
{
    auto owned = std::make_unique<DataSet>();
    // The owner's dataset has no "Name" field at all, so reading names from it would raise an
    // error; the empty call list at the end shows that none was reported.
    owned->AddFieldDef({QStringLiteral("ID"), FieldType::Integer});
    owned->Append();
    owned->FieldByName("ID").SetAsInteger(2);
    owned->Post();
    test::ScriptedDialogs dialogs;
    TZVAddItemList dialog;
    dialog.SetFields(QStringLiteral("Name"), QStringLiteral("ID"));
    dialog.SetEntries(Entries({{"Arrow", 1}, {"Cross", 2}}), std::move(owned));
    QStringList offered;
    test::OnNextModal<TZVAddItemList>([&](TZVAddItemList& shown) {
        offered = Offered(shown);
        shown.reject();
    });
    dialog.exec();
    EXPECT_EQ(offered, QStringList{"Arrow"});
    EXPECT_TRUE(dialogs.Calls().empty());
}

TEST(AddItemListTest, OkWithoutAChoiceOrWithNothingLeftClosesAsCancel)
{
    const QList<TNamedId> all = {{"Arrow", 1}, {"Cross", 2}};
    const PickerRun nothingChosen = ChooseAndConfirm("ID", all, {}, {});
    EXPECT_EQ(nothingChosen.result, QDialog::Rejected);
    EXPECT_TRUE(nothingChosen.chosen.isEmpty());

    // Every key is owned, so "Arrow" is not there to select and OK finds an empty selection.
    const PickerRun allOwned = ChooseAndConfirm("ID", all, all, {"Arrow"});
    EXPECT_TRUE(allOwned.offered.isEmpty());
    EXPECT_EQ(allOwned.result, QDialog::Rejected);
}

TEST(AddItemListTest, AMissingFieldIsShownAndLeavesTheListEmpty)
{
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    // Neither dataset has a "SymbolID" field. The single row in the first is what triggers the
    // error, as a loop over no rows would not ask for the field.
    const PickerRun run = ChooseAndConfirm("SymbolID", {{"Arrow", 1}}, {}, {"Arrow"});
    EXPECT_TRUE(run.offered.isEmpty());
    EXPECT_EQ(run.result, QDialog::Rejected);
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_TRUE(dialogs.Calls()[0].text.contains("SymbolID"));
}

} // namespace
} // namespace qor
