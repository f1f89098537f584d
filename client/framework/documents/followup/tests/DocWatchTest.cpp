/*
 * Drives the tracking dialog through its real controls and then reads the follow-up back through
 * the facade, so each test covers panel, dialog and storage together. The fixture adds an inactive
 * user and a document to the casebook, and Open prepares a dialog the way a caller must. Stored
 * fetches a fresh copy and never looks at the dialog's own record. The suite runs once for each
 * database backend.
 */
#include "ChildControls.h"
#include "DataSetValue.h"
#include "DocWatch.h"
#include "DocumentFacadeCasebook.h"
#include "ManualClock.h"
#include "OptionalDateEdit.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"
#include "frmDocWatch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace DocumentFacade::Fields;
using test::Control;

const QDate kToday(2026, 3, 2);

// The follow-up dialog of one document of Anna's casebook; Anna is the care liable, Cecilia an
// inactive user of the unit.
class DocWatchTest : public test::DocumentFacadeCasebookTest {
protected:
    void SetUp() override
    {
        DocumentFacadeCasebookTest::SetUp();
        // A skip in the base SetUp only returns from that function, so this one has to stop by
        // itself before it uses the database.
        if (IsSkipped())
            return;
        test::CoreRows rows(Db());
        const int cecilia = rows.AddUser({"cecilia", "pw", false, false});
        m_ceciliaDataId = rows.AddUserData(cecilia, "Cecilia Ek");
        rows.AddMembership(cecilia, m_unit);
        // The care liable gets the data id of the active user, the same id that the user list
        // carries, so ticking the box can find that entry.
        m_party.CareLiable().SetDataID(m_userDataId);
        m_document = AddDocument(QStringLiteral("Letter"), {});
    }

    std::unique_ptr<TDocWatchForm> Open()
    {
        auto form = std::make_unique<TDocWatchForm>();
        form->Watch().SetDataRowID(m_document);
        form->Watch().SetJournalTypeID(m_journalType);
        form->Watch().SetParty(&m_party);
        // Must come last: the facade calls inside it use the row id, journal type and party set
        // above.
        form->Watch().LoadWatch();
        return form;
    }

    std::unique_ptr<DataSet> Stored() { return FacadeProxy::Call(Session(), DocumentFacade::GetDocWatch, m_document); }

    static QStringList Users(const TDocWatchForm& form)
    {
        QStringList users;
        auto* list = Control<QComboBox>(form, "cbWatch");
        for (int i = 0; i < list->count(); ++i)
            users << list->itemText(i);
        return users;
    }

    // Fixes the clock at kToday, so the start date that the panel takes from Today() is known.
    test::ManualClock m_clock{QDateTime(kToday, QTime(8, 0))};
    int m_ceciliaDataId = 0;
    int m_document = 0;
};

TEST_P(DocWatchTest, ADocumentWithoutFollowUpOpensUncheckedAndOKWithoutChangesStoresNothing)
{
    const auto form = Open();
    EXPECT_FALSE(Control<QCheckBox>(*form, "cbxWatch")->isChecked());
    EXPECT_EQ(Control<QDateEdit>(*form, "dtpFrom")->date(), kToday);
    EXPECT_FALSE(Control<QDateEdit>(*form, "dtpFrom")->isEnabled());
    EXPECT_FALSE(Control<QPlainTextEdit>(*form, "memWComm")->isEnabled());
    EXPECT_EQ(Users(*form), QStringList({"", "Anna Berg"})) << "only active users are offered";

    Control<QPushButton>(*form, "btnOK")->click();
    // mrIgnore tells the caller that OK was pressed with nothing to save. The blank record the
    // panel keeps for itself must not reach the server, which the next check confirms.
    EXPECT_EQ(form->result(), mrIgnore);
    EXPECT_TRUE(Stored()->IsEmpty());
}

TEST_P(DocWatchTest, TickingNamesTheCareLiableFromTodayAndBlanksAreStoredAsNulls)
{
    const auto form = Open();
    Control<QCheckBox>(*form, "cbxWatch")->click();
    EXPECT_TRUE(form->Modified());
    EXPECT_EQ(Control<QComboBox>(*form, "cbWatch")->currentText(), QStringLiteral("Anna Berg"));
    EXPECT_TRUE(Control<QPlainTextEdit>(*form, "memWComm")->isEnabled());
    Control<QDateEdit>(*form, "dtpFrom")->setDate(QDate(2026, 3, 10));
    // Three blanks count as an edit but not as a comment, so null is expected in the store below.
    QTest::keyClicks(Control<QPlainTextEdit>(*form, "memWComm"), QStringLiteral("   "));
    Control<QPushButton>(*form, "btnOK")->click();
    EXPECT_EQ(form->result(), mrOk);

    const auto stored = Stored();
    ASSERT_EQ(stored->RecordCount(), 1);
    EXPECT_EQ(stored->FieldByName(kUserId).AsInteger(), m_userDataId);
    // The chosen day comes back as midnight, without the clock's 8:00.
    EXPECT_EQ(stored->FieldByName(kWatchFrom).AsDateTime(), QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
    EXPECT_TRUE(stored->FieldByName(kDoneBefore).IsNull());
    EXPECT_TRUE(stored->FieldByName(kComment).IsNull());
}

TEST_P(DocWatchTest, AnExistingFollowUpLoadsAndUncheckingItRemovesItAtTheServer)
{
    {
        // The first dialog is gone at the end of this block, so the second can get its values only
        // from the store.
        const auto form = Open();
        Control<QCheckBox>(*form, "cbxWatch")->click();
        Control<TOptionalDateEdit>(*form, "dtpReadyBef")->SetDate(QDate(2026, 4, 1));
        Control<QPlainTextEdit>(*form, "memWComm")->setPlainText(QStringLiteral("Wait for the reply"));
        Control<QPushButton>(*form, "btnOK")->click();
    }
    const auto form = Open();
    EXPECT_TRUE(Control<QCheckBox>(*form, "cbxWatch")->isChecked());
    EXPECT_EQ(Control<TOptionalDateEdit>(*form, "dtpReadyBef")->Date(), QDate(2026, 4, 1));
    EXPECT_EQ(Control<QPlainTextEdit>(*form, "memWComm")->toPlainText(), QStringLiteral("Wait for the reply"));
    EXPECT_FALSE(form->Modified()) << "loading is no change";

    // Unticking empties the due date and comment at once, but the stored follow-up goes only when
    // OK saves.
    Control<QCheckBox>(*form, "cbxWatch")->click();
    EXPECT_FALSE(Control<TOptionalDateEdit>(*form, "dtpReadyBef")->Date().isValid());
    EXPECT_TRUE(Control<QPlainTextEdit>(*form, "memWComm")->toPlainText().isEmpty());
    Control<QPushButton>(*form, "btnOK")->click();
    EXPECT_EQ(form->result(), mrOk);
    EXPECT_TRUE(Stored()->IsEmpty());
}

TEST_P(DocWatchTest, AFollowUpOfAnInactiveUserShowsNoUserAndIsSavedWithoutOne)
{
    // Written straight to the table, because the dialog does not offer an inactive user.
    SqlQuery(Db(), QStringLiteral("INSERT INTO document_watch (data_row_id, user_data_id, watch_from) "
                                  "VALUES (:row, :user, :from)"))
        .Bind(QStringLiteral("row"), m_document)
        .Bind(QStringLiteral("user"), m_ceciliaDataId)
        .Bind(QStringLiteral("from"), WallClockMs(QDateTime(kToday, QTime(0, 0))))
        .Exec();
    const auto form = Open();
    EXPECT_TRUE(Control<QCheckBox>(*form, "cbxWatch")->isChecked());
    EXPECT_EQ(Control<QComboBox>(*form, "cbWatch")->currentIndex(), 0);
    // Editing only the comment still saves the whole follow-up. The list stands on the blank
    // entry, so the stored user is replaced by null.
    Control<QPlainTextEdit>(*form, "memWComm")->setPlainText(QStringLiteral("Taken over"));
    Control<QPushButton>(*form, "btnOK")->click();
    const auto stored = Stored();
    ASSERT_EQ(stored->RecordCount(), 1);
    EXPECT_TRUE(stored->FieldByName(kUserId).IsNull());
    EXPECT_EQ(stored->FieldByName(kComment).AsString(), QStringLiteral("Taken over"));
}

TEST_P(DocWatchTest, EscapeWithChangesAsksBeforeTheDialogClosesUnsaved)
{
    const auto form = Open();
    form->show();
    auto* memo = Control<QPlainTextEdit>(*form, "memWComm");
    // The tick does two things here: it makes the change that triggers the question, and it
    // enables the memo that receives the key.
    Control<QCheckBox>(*form, "cbxWatch")->click();
    test::ScriptedDialogs dialogs;
    // The answers are used in order: No for the first Escape, Yes for the second.
    dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    // The key goes to the memo, not the dialog, so this also covers the panel's event filter,
    // which finds the dialog and calls its reject.
    QTest::keyClick(memo, Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible()) << "No keeps the dialog open";
    QTest::keyClick(memo, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Rejected);
    ASSERT_EQ(dialogs.Calls().size(), 2u);
    EXPECT_EQ(dialogs.Calls()[0].text, QStringLiteral("Do you want to cancel without saving?"));
    EXPECT_EQ(dialogs.Calls()[0].type, MsgDlgType::mtConfirmation);
    EXPECT_EQ(dialogs.Calls()[0].defaultButton, unsigned(mbNo)) << "Enter keeps the work";
    // Discarding must leave the store as it was, with no follow-up for the document.
    EXPECT_TRUE(Stored()->IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, DocWatchTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
