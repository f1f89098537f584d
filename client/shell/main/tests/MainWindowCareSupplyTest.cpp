/*
 * Checks how the working date of a casebook is chosen, confirmed, announced and shown. The date is
 * set in two ways: by the act13SelectCareSupply action, which opens a modal dialog, and by the
 * drop-down in the casebook's tool bar. A modal dialog blocks its caller, so its answer has to be
 * registered before the action is triggered. The outcome is read from the party of each container,
 * from the posts recorded on the bus and from the text of the drop-down. My work keeps a date of
 * its own unless the choice is made the default.
 */
#include "Clock.h"
#include "DateUtils.h"
#include "MainWindowFixture.h"
#include "ModuleIds.h"
#include "ZVEditDropDown.h"
#include "ZVfrmPopUp.h"
#include "ZVDropDownMonthCalendar.h"
#include "frmFrameInterface.h"
#include "frmGetDate_WokFor.h"

#include <QCheckBox>
#include <QLocale>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>

namespace qor::test {
namespace {

// The dialog's answer: a working date and, when given, the "Default when opening a casebook" check.
struct DialogAnswer {
    QDate date;
    // Without a value the check box stays as the dialog set it, which is different from unchecking
    // it.
    std::optional<bool> defaultInNew;
};

class CareSupplyTest : public ModalDialogTest {
protected:
    // Call this before the trigger, which does not return until the dialog closes. The answer is
    // captured by value because the handler runs after this method has returned.
    void AnswerWorkingDate(const DialogAnswer& answer)
    {
        OnNextModal<TfrmFrameInterface>([answer](TfrmFrameInterface& dialog) {
            Control<TZVDropDownMonthCalendar>(dialog, "edtDate")->SetDate(answer.date);
            if (answer.defaultInNew)
                Control<QCheckBox>(dialog, "chkDefaultInNew")->setChecked(*answer.defaultInNew);
            dialog.accept();
        });
    }

    // Counts the posts with this message that are addressed to all modules; one sent to a single
    // module does not count. Posted events have to be delivered first.
    int Posted(uint msg) const
    {
        return int(std::count_if(m_busPosts.begin(), m_busPosts.end(), [msg](const BusPost& post) {
            return post.msg == msg && post.wParam == quintptr(TModuleID::miAll);
        }));
    }

    // Anna's casebook shown; the date and care-provider drop-down of its tool bar.
    TZVEditDropDown* CasebookToolBarDropDown()
    {
        ShowAndLogIn(QStringLiteral("anna"));
        Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
        QCoreApplication::sendPostedEvents();
        return Window().findChild<TZVEditDropDown*>(QStringLiteral("edtCareSupply"));
    }

    QDate m_today = Today();
};

TEST_F(CareSupplyTest, ANewDayGoesToTheCasebookAndIsAnnouncedTheSameDayIsNot)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    QCoreApplication::sendPostedEvents();
    // Drops what the login and the opening posted, so the counts below come from the date changes
    // alone.
    m_busPosts.clear();

    // Accepting the day already set announces nothing, yet it still counts as confirming the date.
    AnswerWorkingDate({m_today, std::nullopt});
    Trigger("act13SelectCareSupply");
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Posted(WM_DATA_DATE_CHANGED), 0);
    EXPECT_TRUE(Window().ActiveContainer()->Party().WorkingDateConfirmed());

    AnswerWorkingDate({m_today.addDays(-3), std::nullopt});
    Trigger("act13SelectCareSupply");
    QCoreApplication::sendPostedEvents();

    // Both containers are checked, since a change in the casebook must not spill over to My work.
    EXPECT_EQ(Window().ActiveContainer()->Party().DataDate().date(), m_today.addDays(-3));
    EXPECT_EQ(Window().MyWorkContainer()->Party().DataDate().date(), m_today) << "My work keeps its own";
    EXPECT_EQ(Posted(WM_DATA_DATE_CHANGED), 1);
    EXPECT_TRUE(m_dialogs.Calls().empty()) << "three days back needs no question";
    // A date other than today stands in square brackets at the end of the label.
    EXPECT_TRUE(Control<QLabel>(Window(), "lblContainerText")
                    ->text()
                    .endsWith(QStringLiteral("[") + DateToShortStr(m_today.addDays(-3)) + "]"));
}

TEST_F(CareSupplyTest, AnOldDayIsAskedForAndARefusalKeepsTheDate)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    // Queued beforehand, because the question comes up while the trigger is still running.
    m_dialogs.AnswerMessage(mrNo);

    // Thirty days back leads to a question, while three days back, in the test above, does not.
    AnswerWorkingDate({m_today.addDays(-30), std::nullopt});
    Trigger("act13SelectCareSupply");

    // Asserted so that the first call can be read below.
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_TRUE(m_dialogs.Calls()[0].text.startsWith("Do you want to change documentation date to: "));
    EXPECT_EQ(Window().ActiveContainer()->Party().DataDate().date(), m_today);
}

TEST_F(CareSupplyTest, DefaultWhenOpeningACasebookCarriesTheChoiceToMyWorkAndTheNextCasebook)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));

    AnswerWorkingDate({m_today.addDays(-2), true});
    Trigger("act13SelectCareSupply");
    // The same patient in another kind of casebook gets a container of its own, which makes three
    // with My work and the first casebook.
    Window().ExecuteCommand(OpenCommand(m_childHealth, m_maerta));

    EXPECT_TRUE(Window().DefaultInNew());
    EXPECT_EQ(Window().MyWorkContainer()->Party().DataDate().date(), m_today.addDays(-2));
    ASSERT_EQ(Window().ContainerCount(), 3);
    EXPECT_EQ(Window().ActiveContainer()->Party().DataDate().date(), m_today.addDays(-2));
}

// Asked by a container before a new entry is saved: the dialog offers no Cancel, and its answer
// confirms the casebook's working date.
TEST_F(CareSupplyTest, TheContainersWorkingDateConfirmationHasNoCancel)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    TZVFramesetContainer& casebook = *Window().ActiveContainer();
    TZVParty& party = casebook.GetParty();
    // Cleared so that the confirmation found at the end can only come from the dialog.
    party.SetWorkingDateConfirmed(false);
    // Starts without a value, so a dialog that never opened fails the comparison with false below
    // instead of passing as "no Cancel".
    std::optional<bool> cancelAllowed;
    OnNextModal<TfrmFrameInterface>([&cancelAllowed](TfrmFrameInterface& dialog) {
        cancelAllowed = dialog.Frame()->CancelAllowed();
        Control<TZVDropDownMonthCalendar>(dialog, "edtDate")->SetDate(Today().addDays(-1));
        dialog.accept();
    });

    // Returns after the handler above has accepted the dialog; true means that the saving may go
    // on.
    EXPECT_TRUE(casebook.ConfirmWorkingDate(party));
    EXPECT_EQ(cancelAllowed, false);
    EXPECT_TRUE(party.WorkingDateConfirmed());
    EXPECT_EQ(party.DataDate().date(), Today().addDays(-1));
}

TEST_F(CareSupplyTest, TheActionIsForMyWorkAndCasebooksOneMayWriteIn)
{
    ShowAndLogIn(QStringLiteral("anna"));
    EXPECT_TRUE(Action("act13SelectCareSupply").isEnabled());

    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    // Set straight on the party while the casebook is shown. Going to My work and back makes the
    // window judge the action again for each container.
    Window().ActiveContainer()->GetParty().SetEditRule(1);
    Window().ExecuteCommand(OpenCommand(0, 0));
    EXPECT_TRUE(Action("act13SelectCareSupply").isEnabled());
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    EXPECT_FALSE(Action("act13SelectCareSupply").isEnabled()) << "read-only access";
}

// The standard desktop's casebook tool bar drops the same frame down: OK takes its date, Cancel
// keeps the day; either way the day counts as confirmed.
TEST_F(CareSupplyTest, TheToolBarDropDownTakesTheDateOnOkOnly)
{
    TZVEditDropDown* editor = CasebookToolBarDropDown();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisibleTo(&Window()));
    EXPECT_EQ(editor->placeholderText(), "Select date/care provider");
    // One full use of the drop-down: open it, set the date, close with the given result. The
    // events are delivered at the end because the content is gone only after that, as the check
    // below needs. The assertion inside needs a lambda that returns nothing, and it leaves the
    // lambda, not the test.
    const auto answer = [editor](QDate date, int result) {
        editor->DropDown();
        ASSERT_NE(editor->PopUpForm()->Content(), nullptr);
        Control<TZVDropDownMonthCalendar>(*editor->PopUpForm()->Content(), "edtDate")->SetDate(date);
        editor->PopUpForm()->CloseWithResult(result);
        QCoreApplication::sendPostedEvents();
    };

    // Cancel and OK get the same date, so the result alone makes the difference.
    answer(m_today.addDays(-2), kPopUpResultCancel);
    EXPECT_EQ(Window().ActiveContainer()->Party().DataDate().date(), m_today);
    EXPECT_TRUE(Window().ActiveContainer()->Party().WorkingDateConfirmed());
    EXPECT_EQ(editor->PopUpForm()->Content(), nullptr) << "the frame goes with the close";

    answer(m_today.addDays(-2), kPopUpResultOk);
    EXPECT_EQ(Window().ActiveContainer()->Party().DataDate().date(), m_today.addDays(-2));
    EXPECT_EQ(Window().MyWorkContainer()->Party().DataDate().date(), m_today);
}

// The drop-down tells a working date other than today with the care provider, whichever way the
// date was chosen and whichever container is shown; today's date for the login user shows nothing.
TEST_F(CareSupplyTest, TheToolBarDropDownTellsTheShownWorkingDate)
{
    TZVEditDropDown* editor = CasebookToolBarDropDown();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->text().isEmpty());
    const QDate earlier = m_today.addDays(-3);
    // Date, two blanks and the care provider's name. Built while the casebook is shown, since the
    // name is taken from the active container.
    const QString told = DateToShortStr(earlier) + QStringLiteral("  ") + Window().ActiveContainer()->Party().CareLiable().Name();

    AnswerWorkingDate({earlier, std::nullopt});
    Trigger("act13SelectCareSupply");
    EXPECT_EQ(editor->text(), told);

    // Toggles to My work and, the second time, back to the casebook; the text has to be renewed on
    // each switch although no date changes.
    Trigger("act03ToggleStart_patient");
    ASSERT_EQ(Window().ActiveIndex(), 0);
    EXPECT_TRUE(editor->text().isEmpty()) << "My work keeps today";
    Trigger("act03ToggleStart_patient");
    EXPECT_EQ(editor->text(), told);
}

// The drop-down's hint, and the working date it tells with the care provider, read whole before
// its arrow.
TEST_F(CareSupplyTest, TheToolBarDropDownHoldsItsHintAndItsText)
{
    TZVEditDropDown* editor = CasebookToolBarDropDown();
    ASSERT_NE(editor, nullptr);
    auto* arrow = editor->findChild<QToolButton*>();
    ASSERT_NE(arrow, nullptr);
    // Measures the space from the start of the text to the left edge of the arrow button. With
    // text starting at 4 and the arrow at 204 there is room for 200 pixels, and a text exactly
    // that wide still passes.
    const auto expectReadsWhole = [editor, arrow](const QString& text) {
        // Lets pending layout and resize events run, as the geometry read below would otherwise be
        // out of date.
        QCoreApplication::processEvents();
        QStyleOptionFrame frame;
        frame.initFrom(editor);
        const int textStart = editor->style()->subElementRect(QStyle::SE_LineEditContents, &frame, editor).left();
        const int room = arrow->geometry().left() - textStart;
        EXPECT_LE(editor->fontMetrics().horizontalAdvance(text), room) << text.toStdString();
    };
    expectReadsWhole(editor->placeholderText());

    AnswerWorkingDate({m_today.addDays(-3), std::nullopt});
    Trigger("act13SelectCareSupply");
    // An empty text would fit any width, so the measurement would prove nothing.
    ASSERT_FALSE(editor->text().isEmpty());
    expectReadsWhole(editor->text());
}

} // namespace
} // namespace qor::test
