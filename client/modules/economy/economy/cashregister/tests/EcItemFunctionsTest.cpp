/*
 * Checks how chosen items build up an article's fee, and the dialogs and preview around that. The
 * first tests drive TItemFunctionRunner through ScriptedRunner, which replaces its dialogs with
 * queued answers; Chain hands each item the totals of the one before, so the expected sums rest on
 * the order of the items. Later tests run the real dialogs, where a handler registered before exec
 * works the form while exec blocks. Amounts are whole numbers of ten-thousandths, so 2'5000 is
 * 2.50.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "EcAmountEdit.h"
#include "EcClientFacade.h"
#include "EcFreePassDialog.h"
#include "EcItemFunctionDialogs.h"
#include "EcItemFunctions.h"
#include "EcSelectedItemsPreview.h"
#include "EconomyFunctions.h"
#include "ModalDialogs.h"
#include "ScriptedDialogs.h"
#include "ZVDropDownMonthCalendar.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextTable>

#include <deque>

#include <gtest/gtest.h>

namespace qor {
namespace {

// Answers each dialog from a queue of answers (nothing: Cancel) and records what was asked.
class ScriptedRunner final : public TItemFunctionRunner {
public:
    // A queued nullopt is the user's Cancel, while an empty queue means the runner asked more
    // often than the test foresaw. Deductions and travel expenses share this queue, since both
    // answer with a plain amount.
    std::deque<std::optional<qint64>> amounts;
    std::deque<std::optional<TFreeFeeAndText>> freeFees;
    std::deque<std::optional<TMileage>> mileages;
    std::deque<std::optional<TArrSelectedItem>> subItems;
    QStringList asked;
    qint64 askedAmount = 0;
    qint64 askedThreshold = 0;

protected:
    std::optional<qint64> AskDeduction(const QString& caption) override
    {
        asked << QStringLiteral("deduction ") + caption;
        return Take(amounts);
    }
    std::optional<TFreeFeeAndText> AskFreeFeeAndText(const QString& caption, qint64 amount, const QString& text) override
    {
        asked << QStringLiteral("free fee ") + caption + u'/' + text;
        askedAmount = amount;
        return Take(freeFees);
    }
    std::optional<TMileage> AskMileage(const QString& caption, qint64 perKilometre, qint64 threshold) override
    {
        asked << QStringLiteral("mileage ") + caption;
        askedAmount = perKilometre;
        askedThreshold = threshold;
        return Take(mileages);
    }
    std::optional<qint64> AskTravelExpense(const QString& caption, qint64 threshold) override
    {
        asked << QStringLiteral("travel ") + caption;
        askedThreshold = threshold;
        return Take(amounts);
    }
    bool EditFreePass(TSelectedItem&, qint64) override
    {
        // Accepts without touching the item or using a queue; the pass's fee rule is tested
        // directly through AccumulateFreePassFee.
        asked << QStringLiteral("free pass");
        return true;
    }
    std::optional<TArrSelectedItem> AskSubItems(const TSelectedItem& item) override
    {
        asked << QStringLiteral("sub items of ") + item.Name;
        return Take(subItems);
    }

private:
    template <typename T>
    static T Take(std::deque<T>& answers)
    {
        // front on an empty deque is undefined, so this case has to leave first. The empty
        // optional it returns reads as Cancel and ends the chain.
        if (answers.empty()) {
            ADD_FAILURE() << "no answer left";
            return {};
        }
        T answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// Fee and compensation are in ten-thousandths, and params is the tagged text a function takes its
// settings from. The IDs stay at their defaults; tests that need them set them afterwards.
TSelectedItem Item(const QString& name, qint64 fee, bool replaceFee = false, int function = ifNone,
                   const QString& params = QString(), qint64 compensation = 0)
{
    TSelectedItem item;
    item.Name = name;
    item.Fee = fee;
    item.ReplaceFee = replaceFee;
    item.PrimaryFunction = function;
    item.PrimFuncPara = params;
    item.Compensation = compensation;
    return item;
}

// Appends the items as the view does, each on the accumulated fee and compensation of the one before.
bool Chain(ScriptedRunner& runner, QList<TSelectedItem>& items)
{
    qint64 accFee = 0;
    qint64 accComp = 0;
    for (TSelectedItem& item : items) {
        // The item is a reference, so its new fee and totals land in the caller's list. The first
        // Cancel ends the chain: later items stay untouched and their dialogs are not asked.
        if (!runner.ApplyItemFunction(item, accFee, accComp))
            return false;
        accFee = item.AccumulatedFee;
        accComp = item.AccumulatedComp;
    }
    return true;
}

TEST(EcItemFunctionsTest, PlainItemsAddOrReplaceTheArticlesFee)
{
    ScriptedRunner runner;
    // Item b takes the place of the 100 gathered so far, so its Fee turns from 150 into 150 - 100
    // = 50 and the total is 150. Item c adds 50 to reach 200. Compensation is simply added: 10 + 0
    // + 5 = 15.
    QList<TSelectedItem> items = {Item("a", 100'0000, false, ifNone, {}, 10'0000), Item("b", 150'0000, true),
                                  Item("c", 50'0000, false, 9, {}, 5'0000)};
    ASSERT_TRUE(Chain(runner, items));
    EXPECT_EQ(items[0].AccumulatedFee, 100'0000);
    EXPECT_EQ(items[1].Fee, 50'0000) << "the replacing item's own fee is what it adds";
    EXPECT_EQ(items[1].AccumulatedFee, 150'0000);
    EXPECT_EQ(items[2].AccumulatedFee, 200'0000) << "an unknown function acts as none";
    EXPECT_EQ(items[2].AccumulatedComp, 15'0000);
    EXPECT_TRUE(runner.asked.isEmpty());

    // The article "100 + replace 150 + 50" of a plain chain comes to 200.
    QList<TSelectedItem> plain = {Item("a", 100'0000), Item("b", 150'0000, true), Item("c", 50'0000)};
    ASSERT_TRUE(Chain(runner, plain));
    EXPECT_EQ(plain.last().AccumulatedFee, 200'0000);
}

TEST(EcItemFunctionsTest, FreeOfChargeAndDeductionLowerTheFee)
{
    ScriptedRunner runner;
    // The free item's own 20 plays no part: it takes off the whole sum before it, 0 - 300 = -300.
    QList<TSelectedItem> free = {Item("a", 300'0000), Item("Free", 20'0000, false, ifFreeOfCharge)};
    ASSERT_TRUE(Chain(runner, free));
    EXPECT_EQ(free[1].Fee, -300'0000);
    EXPECT_EQ(free[1].AccumulatedFee, 0);

    // The nullopt is for the cancelled chain. A deduction is answered as a positive amount and
    // stored negated: 300 - 25 = 275.
    runner.amounts = {25'0000, std::nullopt};
    QList<TSelectedItem> deducted = {Item("a", 300'0000), Item("Senior", 0, false, ifDeduction)};
    ASSERT_TRUE(Chain(runner, deducted));
    EXPECT_EQ(deducted[1].Fee, -25'0000);
    EXPECT_EQ(deducted[1].AccumulatedFee, 275'0000);
    QList<TSelectedItem> cancelled = {Item("a", 300'0000), Item("Senior", 0, false, ifDeduction)};
    EXPECT_FALSE(Chain(runner, cancelled));
    EXPECT_EQ(runner.asked, QStringList({"deduction Senior", "deduction Senior"}));
}

TEST(EcItemFunctionsTest, AFreeFeeReplacesTheItemsFeeAndKeepsItsText)
{
    ScriptedRunner runner;
    runner.freeFees = {TItemFunctionRunner::TFreeFeeAndText{40'0000, "Extra time"},
                       TItemFunctionRunner::TFreeFeeAndText{70'0000, "Whole visit"}, std::nullopt};
    // The item's name is both the caption and the text offered at first; the text that comes back
    // goes to FuncData, and the answered 40 stands in for the item's 5, so 100 + 40 = 140.
    QList<TSelectedItem> added = {Item("a", 100'0000), Item("Other", 5'0000, false, ifFreeFeeAndText)};
    ASSERT_TRUE(Chain(runner, added));
    EXPECT_EQ(runner.asked.last(), QStringLiteral("free fee Other/Other"));
    EXPECT_EQ(runner.askedAmount, 5'0000) << "the dialog starts from the item's fee";
    EXPECT_EQ(added[1].FuncData, QStringLiteral("Extra time"));
    EXPECT_EQ(added[1].Fee, 40'0000);
    EXPECT_EQ(added[1].AccumulatedFee, 140'0000);

    // With ReplaceFee the answer is the new total, so the item's Fee is the difference: 70 - 100 =
    // -30.
    QList<TSelectedItem> replacing = {Item("a", 100'0000), Item("Other", 0, true, ifFreeFeeAndText)};
    ASSERT_TRUE(Chain(runner, replacing));
    EXPECT_EQ(replacing[1].Fee, -30'0000);
    EXPECT_EQ(replacing[1].AccumulatedFee, 70'0000);

    QList<TSelectedItem> cancelled = {Item("Other", 0, false, ifFreeFeeAndText)};
    EXPECT_FALSE(Chain(runner, cancelled));
}

TEST(EcItemFunctionsTest, MileageIsACompensationOrLowersTheFee)
{
    ScriptedRunner runner;
    // Kilometres and reimbursement come back together, and the runner uses the second as it is: 12
    // km at 1 would make 12, yet the second chain below lowers the fee by the answered 10.
    runner.mileages = {TItemFunctionRunner::TMileage{10, 5'0000}, TItemFunctionRunner::TMileage{12, 10'0000}};
    // Without an S tag the reimbursement is a compensation: 30 + 5 = 35, with the fee left at 100.
    // The A tag holds the rate and the T tag the threshold.
    QList<TSelectedItem> compensated = {Item("a", 100'0000, false, ifNone, {}, 30'0000),
                                        Item("Car", 0, false, ifMileage, "<A>2.50</A><T>20</T>")};
    ASSERT_TRUE(Chain(runner, compensated));
    EXPECT_EQ(runner.askedAmount, 2'5000);
    EXPECT_EQ(runner.askedThreshold, 20'0000);
    EXPECT_EQ(compensated[1].Compensation, 5'0000);
    EXPECT_EQ(compensated[1].AccumulatedComp, 35'0000);
    EXPECT_EQ(compensated[1].AccumulatedFee, 100'0000) << "the article keeps its fee";
    EXPECT_EQ(compensated[1].FuncData, QStringLiteral("10"));

    // The S tag set to 1 sends the reimbursement to the fee instead, 100 - 10 = 90, and leaves the
    // compensation at 0.
    QList<TSelectedItem> lowering = {Item("a", 100'0000), Item("Car", 0, false, ifMileage, "<S>1</S><A>1</A>")};
    ASSERT_TRUE(Chain(runner, lowering));
    EXPECT_EQ(runner.askedThreshold, 0) << "no threshold given";
    EXPECT_EQ(lowering[1].Fee, -10'0000);
    EXPECT_EQ(lowering[1].AccumulatedFee, 90'0000);
    EXPECT_EQ(lowering[1].Compensation, 0);
}

TEST(EcItemFunctionsTest, ATravelExpenseLowersTheFeeByItsReimbursement)
{
    ScriptedRunner runner;
    runner.amounts = {50'0000, std::nullopt};
    // The answer is already the reimbursement: the T tag's 100 is only handed to the dialog, and
    // the 50 comes off in full.
    QList<TSelectedItem> items = {Item("a", 200'0000), Item("Bus", 0, false, ifTravelExpense, "<T>100</T>")};
    ASSERT_TRUE(Chain(runner, items));
    EXPECT_EQ(runner.askedThreshold, 100'0000);
    EXPECT_EQ(items[1].Fee, -50'0000);
    EXPECT_EQ(items[1].AccumulatedFee, 150'0000);
    QList<TSelectedItem> cancelled = {Item("Bus", 0, false, ifTravelExpense)};
    EXPECT_FALSE(Chain(runner, cancelled));
}

// The parent ID matches the item built by withSubItems. Compensation is a tenth of the fee, so 30
// and 20 bring 3 + 2 = 5.
TSelectedItem Sub(const QString& name, qint64 fee, bool replaceFee = false, int function = ifNone)
{
    TSelectedItem sub = Item(name, fee, replaceFee, function, {}, fee / 10);
    sub.ParentItemID = 1;
    return sub;
}

TEST(EcItemFunctionsTest, SubItemsRaiseTheirItemsAccumulatedFee)
{
    ScriptedRunner runner;
    // One list for each of the four chains, the third cancelled. First 30 + 20 = 50 on top of 100
    // gives 150. In the second the replacing 10 drops the 30 before it and 5 follows, so 100 + 15
    // = 115.
    runner.subItems = {TArrSelectedItem{Sub("x", 30'0000), Sub("y", 20'0000)},
                       TArrSelectedItem{Sub("x", 30'0000), Sub("r", 10'0000, true), Sub("y", 5'0000)}, std::nullopt,
                       TArrSelectedItem{Sub("free", 0, false, ifFreeFeeAndText)}};
    runner.freeFees = {TItemFunctionRunner::TFreeFeeAndText{12'0000, "Splint"}};
    const auto withSubItems = [](qint64 fee) {
        TSelectedItem item = Item("Visit", fee);
        item.ItemID = 1;
        item.SubItemTypeID = 8;
        return item;
    };

    QList<TSelectedItem> added = {withSubItems(100'0000)};
    ASSERT_TRUE(Chain(runner, added));
    EXPECT_EQ(added[0].AccumulatedFee, 150'0000);
    EXPECT_EQ(added[0].AccumulatedComp, 5'0000);
    // SubItems belongs to the runner and grows from chain to chain: 2 here, 2 + 3 = 5 after the
    // second, and still 5 after the cancelled one.
    EXPECT_EQ(runner.SubItems.size(), 2);

    QList<TSelectedItem> replaced = {withSubItems(100'0000)};
    ASSERT_TRUE(Chain(runner, replaced));
    EXPECT_EQ(replaced[0].AccumulatedFee, 115'0000) << "a replacing sub item restarts the sub items' sum";

    QList<TSelectedItem> cancelled = {withSubItems(100'0000)};
    EXPECT_FALSE(Chain(runner, cancelled));
    EXPECT_EQ(runner.SubItems.size(), 5);

    QList<TSelectedItem> freeFee = {withSubItems(100'0000)};
    ASSERT_TRUE(Chain(runner, freeFee));
    EXPECT_EQ(runner.SubItems.last().Fee, 12'0000);
    EXPECT_EQ(runner.SubItems.last().FuncData, QStringLiteral("Splint"));
    EXPECT_EQ(freeFee[0].AccumulatedFee, 112'0000);

    // All six sub items gathered so far share parent 1, so one call clears the list.
    runner.RemoveSubItems(1);
    EXPECT_TRUE(runner.SubItems.isEmpty());
    EXPECT_EQ(runner.asked.count(QStringLiteral("sub items of Visit")), 4);
}

TEST(EcItemFunctionsTest, TaggedParametersAndAmountsAreReadByPosition)
{
    // Of two equal tags the first wins, so 2.5 and not 9. A tag that is missing or not properly
    // closed reads as empty text and amount 0. FK is returned as text but makes 0, since it is no
    // number.
    const struct Case {
        const char* params;
        const char* tag;
        const char* value;
        qint64 amount;
    } cases[] = {
        {"<A>2.50</A><T>20</T>", "<T>", "20", 20'0000},
        {"<A>2.5</A><A>9</A>", "<A>", "2.5", 2'5000},
        {"<A>2,5</A>", "<I>", "", 0},
        {"<T>12</T", "<T>", "", 0},
        {"<I>FK</I>", "<I>", "FK", 0},
        {"<T>-1.0001</T>", "<T>", "-1.0001", -1'0001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params);
        EXPECT_EQ(ItemFuncParam(QString::fromLatin1(c.params), QString::fromLatin1(c.tag)), QLatin1StringView(c.value));
        EXPECT_EQ(ItemFuncAmount(QString::fromLatin1(c.params), QString::fromLatin1(c.tag)), c.amount);
    }
    // ParseEcAmount tells bad text apart from zero with nullopt, where ItemFuncAmount gives 0. A
    // fifth decimal is refused rather than rounded; surrounding blanks are allowed.
    EXPECT_EQ(ParseEcAmount(QStringLiteral("12.34567")), std::nullopt) << "more than four decimals";
    EXPECT_EQ(ParseEcAmount(QStringLiteral("abc")), std::nullopt);
    EXPECT_EQ(ParseEcAmount(QStringLiteral(" 7 ")), 7'0000);
}

TEST(EcItemFunctionsTest, TheMileageDialogReimbursesAboveTheThreshold)
{
    // At 2.50 a kilometre with a threshold of 20, 10 km make 25 and leave 5; 8 km make exactly 20
    // and leave 0; 6 km make 15, which gives 0 and not -5. 9999 km make 24997.50 - 20 = 24977.50.
    const struct Case {
        const char* kilometres;
        qint64 reimbursement;
    } cases[] = {{"10", 5'0000}, {"6", 0}, {"8", 0}, {"9999", 24977'5000}};
    TFormKMRiembursement dialog;
    dialog.Prepare(QStringLiteral("Car"), 2'5000, 20'0000);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Car"));
    EXPECT_EQ(dialog.ThresholdLabel().text(), EcAmountText(-20'0000));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kilometres);
        dialog.KilometresEdit().setText(QString::fromLatin1(c.kilometres));
        EXPECT_EQ(dialog.ReimbursementAmount(), c.reimbursement);
        EXPECT_EQ(dialog.ReimbursementLabel().text(), EcAmountText(c.reimbursement));
        EXPECT_EQ(dialog.GrossLabel().text(), EcAmountText(dialog.Kilometres() * 2'5000));
    }
    dialog.KilometresEdit().setText(QStringLiteral("12345"));
    EXPECT_EQ(dialog.KilometresEdit().text().size(), 4) << "at most four digits";
}

TEST(EcItemFunctionsTest, TheReimbursementDialogsCloseOnlyWithAValue)
{
    TFormKMRiembursement mileage;
    mileage.Prepare(QStringLiteral("Car"), 1'0000, 0);
    // Must be set up before exec, which doesn't return until the dialog closes. The handler's last
    // click has to close it, or exec would keep waiting.
    test::OnNextModal<TFormKMRiembursement>([](TFormKMRiembursement& dialog) {
        dialog.OkButton().click();
        EXPECT_TRUE(dialog.isVisible()) << "no kilometres";
        dialog.KilometresEdit().setText(QStringLiteral("3"));
        dialog.OkButton().click();
    });
    EXPECT_EQ(mileage.exec(), QDialog::Accepted);
    EXPECT_EQ(mileage.ReimbursementAmount(), 3'0000);

    TFormTravelReimbursement travel;
    travel.Prepare(QStringLiteral("Bus"), 100'0000);
    EXPECT_EQ(travel.windowTitle(), QStringLiteral("Bus"));
    test::OnNextModal<TFormTravelReimbursement>([](TFormTravelReimbursement& dialog) {
        dialog.OkButton().click();
        EXPECT_TRUE(dialog.isVisible()) << "no amount";
        dialog.AmountEdit().setText(QStringLiteral("150"));
        EXPECT_EQ(dialog.ReimbursementLabel().text(), EcAmountText(50'0000));
        dialog.OkButton().click();
    });
    EXPECT_EQ(travel.exec(), QDialog::Accepted);
    EXPECT_EQ(travel.ReimbursementAmount(), 50'0000);
    // The amount follows the edit even after the dialog has closed; 80 is below the threshold of
    // 100 and gives 0.
    travel.AmountEdit().setText(QStringLiteral("80"));
    EXPECT_EQ(travel.ReimbursementAmount(), 0);
}

TEST(EcItemFunctionsTest, TheFreePassIsLaidOutFromItsParameters)
{
    // The form is 140 high and grows by 50 for the number and by 50 for the fee; the limit adds
    // nothing of its own. Names match in either case. An F amount shows limit and fee even against
    // ShowFee|N.
    const struct Case {
        const char* parameters;
        bool number;
        bool limit;
        bool fee;
        int height;
    } cases[] = {
        {"", false, false, false, 140},
        {"numbermode|M;ShowFee|N", true, false, false, 190},
        {"NumberMode|M;ShowFee|N<F>1200</F>", true, true, true, 240},
        {"ShowFee|Y", false, false, true, 190},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameters);
        TFormFreePass dialog;
        dialog.Prepare(QString::fromLatin1(c.parameters));
        EXPECT_EQ(dialog.NumberShown(), c.number);
        EXPECT_EQ(dialog.LimitShown(), c.limit);
        EXPECT_EQ(dialog.FeeShown(), c.fee);
        EXPECT_EQ(dialog.height(), c.height);
        EXPECT_EQ(dialog.Limit(), c.limit ? 1200'0000 : 0);
    }
    TFormFreePass dialog;
    dialog.Prepare(QStringLiteral("<F>1200</F>"));
    dialog.AccumulatedEdit().setText(QStringLiteral("1000"));
    // setText does not emit textEdited, which Qt keeps for changes by the user, so the test emits
    // it to have the fee worked out: 1200 - 1000 = 200.
    Q_EMIT dialog.AccumulatedEdit().textEdited(dialog.AccumulatedEdit().text());
    EXPECT_EQ(dialog.Fee(), 200'0000) << "the remaining fee is the limit less what was paid";
}

TEST(EcItemFunctionsTest, TheFreePassChecksItsDatesAndNumberBeforeClosing)
{
    TFormFreePass dialog;
    // With both modes at M the form insists on a number and on a valid-to date. One answer is
    // queued for each of the two messages expected.
    dialog.Prepare(QStringLiteral("NumberMode|M ToDateMode|M"));
    test::ScriptedDialogs messages;
    messages.AnswerMessage(mrOk).AnswerMessage(mrOk);
    test::OnNextModal<TFormFreePass>([](TFormFreePass& form) {
        // The checks run in the order valid-from, number, valid-to and stop at the first that
        // fails, so each click gets one step further. The missing valid-from date is silent, hence
        // four clicks and only two messages.
        form.OkButton().click();
        EXPECT_TRUE(form.isVisible()) << "no valid-from date: nothing happens";
        form.ValidFromEdit().SetDate(QDate(2026, 1, 1));
        form.OkButton().click();
        EXPECT_TRUE(form.isVisible()) << "the number is mandatory";
        form.NumberEdit().setText(QStringLiteral("FK22"));
        form.OkButton().click();
        EXPECT_TRUE(form.isVisible()) << "the valid-to date is mandatory";
        form.ValidToEdit().SetDate(QDate(2026, 12, 31));
        form.OkButton().click();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(messages.Texts(), QStringList({"Number/code is mandatory!", "Must select valid to date."}));
    ASSERT_EQ(messages.Calls().size(), 2u);
    EXPECT_EQ(messages.Calls().at(0).caption, QStringLiteral("Number/Code"));
    EXPECT_EQ(messages.Calls().at(1).caption, QStringLiteral("Valid to"));
}

TEST(EcItemFunctionsTest, EnterInTheFreePassNumberConfirmsWithTheChecksOnce)
{
    TFormFreePass dialog;
    dialog.Prepare(QStringLiteral("NumberMode|M"));
    test::ScriptedDialogs messages;
    // One message is expected; the second answer is a spare, so that a check run twice for one
    // Enter shows up in the texts.
    messages.AnswerMessage(mrOk).AnswerMessage(mrOk);
    const auto pressEnter = [](QWidget& edit) {
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&edit, &enter);
    };
    test::OnNextModal<TFormFreePass>([&pressEnter](TFormFreePass& form) {
        form.ValidFromEdit().SetDate(QDate(2026, 1, 1));
        form.NumberEdit().setFocus();
        pressEnter(form.NumberEdit());
        EXPECT_TRUE(form.isVisible()) << "the number is mandatory";
        form.NumberEdit().setText(QStringLiteral("FK22"));
        pressEnter(form.NumberEdit());
        // Closes a form that the second Enter left open, so exec returns and the test fails on its
        // result instead of hanging.
        if (form.isVisible())
            form.reject();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(messages.Texts(), QStringList({"Number/code is mandatory!"})) << "told once for one Enter";
}

TEST(EcItemFunctionsTest, AFreePassWithALimitChargesNothingBelowItsFee)
{
    // With a limit, a sum of 100 is below the pass's fee of 200 and nothing is charged, while 300
    // is above it and becomes 500. With neither fee nor limit the pass adds 0, or with replaceFee
    // takes off the whole 300.
    const struct Case {
        qint64 accFee;
        bool replaceFee;
        qint64 passFee;
        qint64 limit;
        qint64 fee;
        qint64 accumulated;
    } cases[] = {
        {300'0000, false, 0, 0, 0, 300'0000},
        {300'0000, true, 0, 0, -300'0000, 0},
        {100'0000, false, 200'0000, 1200'0000, 0, 100'0000},
        {300'0000, false, 200'0000, 1200'0000, 200'0000, 500'0000},
    };
    for (const Case& c : cases) {
        // The sum only labels the case; replaceFee counts as 1 in it, which keeps the first two
        // rows apart.
        SCOPED_TRACE(c.accFee + c.passFee + c.limit + c.replaceFee);
        TSelectedItem pass = Item(QStringLiteral("Pass"), 0, c.replaceFee, ifFreePass);
        TItemFunctionRunner::AccumulateFreePassFee(pass, c.accFee, c.passFee, c.limit);
        EXPECT_EQ(pass.Fee, c.fee);
        EXPECT_EQ(pass.AccumulatedFee, c.accumulated);
    }
}

// The preview under the item list: the item's name and fee beside the list in the view; in the
// item dialog the item type's name first. A sub item's name and fee go onto its item's row.
TEST(EcItemFunctionsTest, TheChosenItemsPreviewNamesTheItemTypeOnlyWhenTheItemListIsInTheDialog)
{
    TSelectedItem visit = Item(QStringLiteral("Visit"), 100'0000, false, ifNone);
    visit.ItemID = 7;
    visit.TypeName = QStringLiteral("Kind");
    TSelectedItem evening = Item(QStringLiteral("Evening"), 50'0000, false, ifNone);
    evening.ItemID = 8;
    evening.TypeName = QStringLiteral("Time");
    TSelectedItem extra = Item(QStringLiteral("Extra"), 10'0000, false, ifNone);
    extra.ParentItemID = 7;
    // A sub item is set apart by a line break within the cell, which selectedText returns as this
    // character and not as a newline.
    const QString sep(QChar::LineSeparator);
    // In the view the fee column is 40 wide for a list of 200 but still 20 for one of 48, so it
    // doesn't shrink in step. The second case gives no rows and so checks only the layout.
    const struct Case {
        bool inView;
        int itemListWidth;
        QList<QStringList> rows;
        QList<QTextLength> widths;
    } cases[] = {
        {true,
         200,
         {{"Visit" + sep + "Extra", EcAmountText(100'0000) + sep + EcAmountText(10'0000)}, {"Evening", EcAmountText(50'0000)}},
         {QTextLength(QTextLength::VariableLength, 0), QTextLength(QTextLength::FixedLength, 40)}},
        {true, 48, {}, {QTextLength(QTextLength::VariableLength, 0), QTextLength(QTextLength::FixedLength, 20)}},
        {false,
         200,
         {{"Kind", "Visit" + sep + "Extra", EcAmountText(100'0000) + sep + EcAmountText(10'0000)},
          {"Time", "Evening", EcAmountText(50'0000)}},
         {QTextLength(QTextLength::FixedLength, 150), QTextLength(QTextLength::FixedLength, 60),
          QTextLength(QTextLength::VariableLength, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inView);
        SCOPED_TRACE(c.itemListWidth);
        QTextDocument document;
        WriteSelectedItems(document, {visit, evening}, {extra}, c.inView, c.itemListWidth);
        ASSERT_EQ(document.rootFrame()->childFrames().size(), 1);
        const auto* table = qobject_cast<QTextTable*>(document.rootFrame()->childFrames().first());
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->format().border(), 0);
        EXPECT_EQ(table->format().columnWidthConstraints(), c.widths);
        ASSERT_EQ(table->rows(), 2);
        ASSERT_EQ(table->columns(), int(c.widths.size()));
        for (int row = 0; row < c.rows.size(); ++row)
            for (int column = 0; column < table->columns(); ++column) {
                QTextCursor cell = table->cellAt(row, column).firstCursorPosition();
                cell.setPosition(table->cellAt(row, column).lastCursorPosition().position(), QTextCursor::KeepAnchor);
                EXPECT_EQ(cell.selectedText(), c.rows.at(row).at(column)) << row << "," << column;
            }
        // The fee is in the last column in both layouts. The mask drops the vertical flags that
        // alignment can also carry.
        const QTextBlockFormat fee = table->cellAt(0, table->columns() - 1).firstCursorPosition().blockFormat();
        EXPECT_EQ(fee.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }

    QTextDocument document;
    // A sub item whose item is not among the chosen ones has no row to go to.
    WriteSelectedItems(document, {}, {extra}, true, 200);
    EXPECT_TRUE(document.isEmpty()) << "nothing chosen, nothing shown";
}

} // namespace
} // namespace qor
