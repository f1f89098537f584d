/*
 * Checks the two drop-down buttons that filter a casebook by unit, one for ordinary and one for
 * private entries. The tests log in, open a casebook and emit the buttons' drop-down and close-up
 * signals by hand, then compare the party's filter, the recorded bus messages and the server's log
 * table. Private entries first need a reason, given in a modal dialog that AnswerConsent answers.
 */
#include "ImageModules.h"
#include "MainWindowFixture.h"
#include "ZVDropDownButton.h"
#include "frmUnitPrivate.h"

#include <QRadioButton>

namespace qor::test {
namespace {

class UnitFilterTest : public ModalDialogTest {
protected:
    TZVDropDownButton& Button(const char* name) { return *Control<TZVDropDownButton>(Window(), name); }
    TZVParty& Party() { return Window().ActiveContainer()->GetParty(); }

    // Answers just the next consent dialog, so it is called before each drop-down that is expected
    // to ask. The flag is captured by value because the handler runs after this function has
    // returned.
    static void AnswerConsent(bool confirm)
    {
        OnNextModal<TfrmUnitPrivate>([confirm](TfrmUnitPrivate& dialog) {
            if (!confirm) {
                dialog.reject();
                return;
            }
            Control<QRadioButton>(dialog, "rdoEmergensy")->click();
            dialog.SetComment(QStringLiteral("unconscious"));
            dialog.accept();
        });
    }

    // Tests compare this with a count taken earlier, so rows already in the table do not matter.
    int PrivateOpeningsLogged()
    {
        return SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM private_openings")).ExecScalar().toInt();
    }
};

TEST_F(UnitFilterTest, TheButtonsShowOnlyWithACasebook)
{
    ShowAndLogIn(QStringLiteral("anna"));
    EXPECT_FALSE(Control<QWidget>(Window(), "pnlPrivate")->isVisible());
    EXPECT_FALSE(Action("act05UnitNotPrivate").isEnabled());

    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    EXPECT_TRUE(Control<QWidget>(Window(), "pnlPrivate")->isVisible());
    // Compared with the container's own answer rather than a fixed value, so the check does not
    // depend on which entries the patient has.
    EXPECT_EQ(Action("act05UnitNotPrivate").isEnabled(), Window().ActiveContainer()->HasEntriesOnOtherUnits());
    EXPECT_EQ(Action("act05UnitPrivate").isEnabled(), Window().ActiveContainer()->HasPrivateEntriesOnOtherUnits());
}

TEST_F(UnitFilterTest, EachButtonShowsItsOwnPicture)
{
    ShowAndLogIn(QStringLiteral("anna"));
    const ImageList& pictures = ImageModule2().UnitPrivate_24x24();
    const auto drawn = [this](const char* button) { return Control<QToolButton>(Window(), button)->icon().pixmap(24).toImage(); };
    // The two pictures must differ, or the checks below would also pass with the pictures swapped.
    // Icons have no comparison of their own, so their pixels are compared.
    ASSERT_NE(pictures.GetIcon(0).pixmap(24).toImage(), pictures.GetIcon(1).pixmap(24).toImage());
    EXPECT_EQ(drawn("NotPrivateUnit"), pictures.GetIcon(1).pixmap(24).toImage());
    EXPECT_EQ(drawn("PrivateUnit"), pictures.GetIcon(0).pixmap(24).toImage());
}

TEST_F(UnitFilterTest, TheOwnUnitIsListedFirstAndCheckedAndAnUnchangedChoiceSendsNothing)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    // Messages posted while the casebook opened are delivered and then dropped, so that a filter
    // message found later comes from the buttons.
    QCoreApplication::sendPostedEvents();
    m_busMessages.clear();
    const int ownUnit = FrameData()->UnitID();

    emit Button("NotPrivateUnit").OnDropDown();
    EXPECT_EQ(Button("NotPrivateUnit").CheckedIds().value(0), ownUnit);
    emit Button("NotPrivateUnit").OnCloseUp();
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(m_busMessages.contains(WM_PARTY_FILTER_CHANGED));

    // The second id is not among the listed units, so closing the list leaves just the own unit.
    // The filter has then changed, and the message has to follow.
    Party().unitFilter = {ownUnit, 999999};
    emit Button("NotPrivateUnit").OnDropDown();
    emit Button("NotPrivateUnit").OnCloseUp();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Party().unitFilter, QList<int>{ownUnit});
    EXPECT_TRUE(m_busMessages.contains(WM_PARTY_FILTER_CHANGED));
}

TEST_F(UnitFilterTest, PrivateEntriesNeedAReasonOnceAndTheServerLogsIt)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    const int logged = PrivateOpeningsLogged();

    AnswerConsent(false);
    emit Button("PrivateUnit").OnDropDown();
    EXPECT_TRUE(Button("PrivateUnit").CheckedIds().isEmpty()) << "nothing is listed";
    EXPECT_FALSE(Party().privateOpened);
    EXPECT_EQ(PrivateOpeningsLogged(), logged);

    AnswerConsent(true);
    emit Button("PrivateUnit").OnDropDown();
    EXPECT_TRUE(Party().privateOpened);
    EXPECT_EQ(Party().privateReasonCode, "E");
    EXPECT_EQ(Party().privateReasonText, "unconscious");
    EXPECT_EQ(PrivateOpeningsLogged(), logged + 1);
    EXPECT_EQ(Button("PrivateUnit").CheckedIds().value(0), FrameData()->UnitID());

    // No answer is prepared here, since the reason given above still holds for this casebook.
    emit Button("PrivateUnit").OnDropDown();
    EXPECT_EQ(PrivateOpeningsLogged(), logged + 1) << "asked once per casebook";
}

} // namespace
} // namespace qor::test
