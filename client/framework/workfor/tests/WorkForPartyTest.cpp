/*
 * Checks how a party's working date, time, care provider and privacy travel into the frame and
 * back. Some tests call the fill and apply functions directly; others run the modal dialog through
 * SelectPartyWorkingDate or the party's own CheckWorkingDate. Because the dialog blocks its
 * caller, the user's actions are queued beforehand and run inside its event loop. The fixture's
 * party starts with known values, so the shared expectations can tell a full write-back from no
 * change.
 */
#include "PartyWorkingDate.h"
#include "WorkForTestSupport.h"
#include "ZVParty.h"
#include "frmFrameInterface.h"
#include "frmGetDate_WokFor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMetaObject>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

using test::kOtherUser;

// A container that lets the user confirm through the dialog, without Cancel.
class DialogContainer final : public IPartyContainer {
public:
    explicit DialogContainer(ContainerType kind) : m_kind(kind) {}

    ContainerType Kind() const override { return m_kind; }
    QList<TZVdaModule*> Modules() const override { return {}; }
    // Passes false for the cancel choice, so a confirmation through this container has to end with
    // OK.
    bool ConfirmWorkingDate(TZVParty& party) override { return SelectPartyWorkingDate(party, false); }

private:
    ContainerType m_kind;
};

// What a test does with the dialog once its event loop runs.
void WhenDialogOpens(std::function<void(TfrmFrameInterface&)> act)
{
    // The queued call waits in the event queue until an event loop runs, here the one of the modal
    // dialog. It must therefore be posted before the blocking call, and the action has to close
    // the dialog or that call never returns.
    QMetaObject::invokeMethod(
        qApp,
        [act = std::move(act)] {
            auto* dialog = qobject_cast<TfrmFrameInterface*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
        },
        Qt::QueuedConnection);
}

// The list must be loaded and contain the caption: findText gives -1 for an unknown one, and that
// index clears the selection.
void ChooseUser(TfrmGetDate_WokFor& frame, const QString& caption)
{
    auto* list = frame.findChild<QComboBox*>(QStringLiteral("cbWorkFor"));
    list->setCurrentIndex(list->findText(caption));
}

// anna's casebook party of a patient, working date without time, care provider anna.
class WorkForPartyTest : public test::WorkForServerTest {
protected:
    void SetUp() override
    {
        WorkForServerTest::SetUp();
        m_party.SetFrameData(&m_frameData);
        m_party.SetContainer(&m_container);
        m_party.SetJournalTypeID(Ids().primaryCareJournalTypeId);
        m_party.Patient().SetID(Ids().obergPatientId);
        m_party.CareLiable().Assign(m_frameData.LoginUser());
        // The party keeps 10:15 although "Use time" is off. Writing an answer back would turn it
        // into midnight, so the time also reveals an unwanted write.
        m_party.SetDataDate(QDateTime(QDate(2024, 5, 2), QTime(10, 15)));
    }

    // Sets the dialog to 2024-04-29 11:20 with time, the other user and Private.
    static void ChangeEverything(TfrmGetDate_WokFor& frame)
    {
        frame.SetDataDate(QDateTime(QDate(2024, 4, 29), QTime(11, 20)));
        frame.SetUseTime(true);
        frame.SetPatientPrivate(true);
        ChooseUser(frame, QString::fromLatin1(kOtherUser));
    }

    void ExpectUnchanged() const
    {
        EXPECT_EQ(m_party.CareLiable().DataID(), m_frameData.LoginUser().DataID());
        EXPECT_EQ(m_party.DataDate(), QDateTime(QDate(2024, 5, 2), QTime(10, 15)));
        EXPECT_FALSE(m_party.UseTime());
        EXPECT_FALSE(m_party.NewRowsPrivate());
        EXPECT_FALSE(m_party.WorkingDateConfirmed());
    }

    void ExpectEverythingChanged() const
    {
        // Compared by name, with the id merely required to be positive, since the other user's
        // data id comes from the server.
        EXPECT_EQ(m_party.CareLiable().Name(), kOtherUser);
        EXPECT_GT(m_party.CareLiable().DataID(), 0);
        EXPECT_EQ(m_party.DataDate(), QDateTime(QDate(2024, 4, 29), QTime(11, 20)));
        EXPECT_TRUE(m_party.UseTime());
        EXPECT_TRUE(m_party.NewRowsPrivate());
        EXPECT_TRUE(m_party.WorkingDateConfirmed());
    }

    // Declared before the party, which is given its address, so that the container is destroyed
    // after the party.
    DialogContainer m_container{ContainerType::ctCasebook};
    TZVParty m_party;
};

TEST_F(WorkForPartyTest, TheFrameIsPresetFromTheParty)
{
    // Needed for the 10:15 expected below; with "Use time" off the frame would report midnight.
    m_party.SetUseTime(true);
    m_party.SetNewRowsPrivate(true);
    TfrmGetDate_WokFor frame;
    FillWorkForFromParty(frame, m_party);

    EXPECT_EQ(frame.JournalTypeID(), Ids().primaryCareJournalTypeId);
    EXPECT_EQ(frame.PatientID(), Ids().obergPatientId);
    EXPECT_EQ(frame.GetDataDate(), QDateTime(QDate(2024, 5, 2), QTime(10, 15)));
    EXPECT_TRUE(frame.GetUseTime());
    EXPECT_TRUE(frame.GetPatientPrivate());
    EXPECT_EQ(frame.Mode(), WorkForMode::Casebook);
    // Filling the frame from the party also loads the users, with no separate call by the test.
    EXPECT_EQ(OfferedUsers(frame), (QStringList{"[Current user]", kOtherUser}));
    EXPECT_EQ(frame.GetSelectedUserDataID(), m_frameData.LoginUser().DataID());
}

TEST_F(WorkForPartyTest, MyWorkPresetsTheMyWorkMode)
{
    DialogContainer myWork(ContainerType::ctUser);
    m_party.SetContainer(&myWork);
    TfrmGetDate_WokFor frame;
    FillWorkForFromParty(frame, m_party);
    EXPECT_EQ(frame.Mode(), WorkForMode::MyWork);
    EXPECT_TRUE(frame.GetDefaultInNew());
}

TEST_F(WorkForPartyTest, TheAnswerIsWrittenIntoTheParty)
{
    TfrmGetDate_WokFor frame;
    FillWorkForFromParty(frame, m_party);
    ChangeEverything(frame);
    ApplyWorkForToParty(frame, m_party);
    ExpectEverythingChanged();
}

// 11:20 is set in the frame but dropped on the way out, as "Use time" stays off. The untouched
// "[Current user]" entry writes back the same care provider id.
TEST_F(WorkForPartyTest, WithoutUseTimeThePartyTakesTheDateAlone)
{
    TfrmGetDate_WokFor frame;
    FillWorkForFromParty(frame, m_party);
    frame.SetDataDate(QDateTime(QDate(2024, 4, 29), QTime(11, 20)));
    ApplyWorkForToParty(frame, m_party);
    EXPECT_EQ(m_party.DataDate(), QDateTime(QDate(2024, 4, 29), QTime(0, 0)));
    EXPECT_FALSE(m_party.UseTime());
    EXPECT_EQ(m_party.CareLiable().DataID(), m_frameData.LoginUser().DataID());
}

TEST_F(WorkForPartyTest, OKInTheDialogWritesBackAndConfirms)
{
    // Queued first; the call to SelectPartyWorkingDate below then blocks until the OK click.
    WhenDialogOpens([](TfrmFrameInterface& dialog) {
        ChangeEverything(*dialog.Frame());
        QTest::mouseClick(dialog.OKBtn(), Qt::LeftButton);
    });
    EXPECT_TRUE(SelectPartyWorkingDate(m_party, true));
    ExpectEverythingChanged();
}

TEST_F(WorkForPartyTest, CancelWhenAllowedChangesNothing)
{
    bool cancelShown = false;
    WhenDialogOpens([&](TfrmFrameInterface& dialog) {
        cancelShown = !dialog.CancelBtn()->isHidden();
        // The frame is changed before Escape, so the test shows that edits stay in the frame until
        // OK.
        ChangeEverything(*dialog.Frame());
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_FALSE(SelectPartyWorkingDate(m_party, true));
    EXPECT_TRUE(cancelShown);
    ExpectUnchanged();
}

TEST_F(WorkForPartyTest, WithoutCancelEscapeAndClosingAreRefused)
{
    bool cancelHidden = false;
    bool openAfterEscape = false;
    bool openAfterClose = false;
    // Captures the local flags by reference, which works because the action runs while
    // SelectPartyWorkingDate is still blocking. The visibility is sampled right after each attempt
    // to leave, and OK finally ends the dialog.
    WhenDialogOpens([&](TfrmFrameInterface& dialog) {
        cancelHidden = dialog.CancelBtn()->isHidden();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        openAfterEscape = dialog.isVisible();
        dialog.close();
        openAfterClose = dialog.isVisible();
        ChangeEverything(*dialog.Frame());
        dialog.OKBtn()->click();
    });
    EXPECT_TRUE(SelectPartyWorkingDate(m_party, false));
    EXPECT_TRUE(cancelHidden);
    EXPECT_TRUE(openAfterEscape);
    EXPECT_TRUE(openAfterClose);
    ExpectEverythingChanged();
}

TEST_F(WorkForPartyTest, ACasebookWithTimeIsConfirmedThroughTheDialogBeforeSaving)
{
    m_party.SetUseTime(true);
    WhenDialogOpens([](TfrmFrameInterface& dialog) { dialog.OKBtn()->click(); });
    // The party asks its container to confirm, which opens the dialog without Cancel. With "Use
    // time" on, a plain OK returns 10:15 unchanged.
    m_party.CheckWorkingDate();
    EXPECT_TRUE(m_party.WorkingDateConfirmed());
    EXPECT_EQ(m_party.DataDate(), QDateTime(QDate(2024, 5, 2), QTime(10, 15)));
    EXPECT_EQ(m_party.CareLiable().DataID(), m_frameData.LoginUser().DataID());
}

} // namespace
} // namespace qor
