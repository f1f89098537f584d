/*
 * Runs the mail facade from end to end through FacadeProxy, with sessions of different users, on
 * the backends the test helpers list. The first fixture starts from empty mail tables and checks
 * sending, ownership, receipts, announcements, drafts, links and folders. The second fills a demo
 * installation and checks what its two users find in their mailboxes. Refused calls are compared
 * by facade error code, and the state is then read back to show that the refusal changed nothing.
 */
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "DemoData.h"
#include "FoundationDemoData.h"
#include "FrameSetSchema.h"
#include "MailDemoData.h"
#include "MailStore.h"
#include "MailWorld.h"
#include "ManualClock.h"
#include "PatientSchema.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace MailFacade;
using namespace MailFacade::Fields;
using test::ColumnOf;

// The facade error code expected when a message links a casebook that the session's unit may not
// read.
constexpr int kReadDenied = 15;

// Anna and Bo act as the two mailbox owners. Tests read results back through the facade where they
// can, so the ownership rules also apply to the checks.
class MailFacadeTest : public test::MailWorld {
protected:
    // GetMail returns message, links and receivers as a tuple; this keeps the message only and
    // places it on its row so that fields can be read at once. The session must be the mailbox
    // owner's, or the call fails.
    FacadeDataSet Mail(const FacadeSession& session, int mailId)
    {
        FacadeDataSet mail = std::get<0>(FacadeProxy::Call(session, GetMail, mailId));
        mail->First();
        return mail;
    }
    // Asks the database directly, past the facade, and so sees the rows of all mailboxes.
    int Count(const QString& select) { return SqlQuery(Db(), select).ExecScalar().toInt(); }

    // Time moves only when a test sets it, so stored dates can be compared for equality with
    // m_clock.Now().
    test::ManualClock m_clock{QDateTime(QDate(2026, 3, 2), QTime(9, 30))};
};

// One Send gives one sent row for the writer and a separate inbox row for each receiver, each with
// its own owner.
TEST_P(MailFacadeTest, SendingFilesTheMessageAsSentAndInEveryReceiversInbox)
{
    // The order of receivers matters below: Bo stands first, so the receiver text is his name
    // followed by "..." for the rest. With Bo alone, as in the draft test, the text has no dots.
    const int sent = Send(Anna(),
                          {.subject = QStringLiteral("Meeting"), .receivers = {m_boUserId, m_annaUserId}, .patientId = m_marta});

    // The returned id is that of the writer's own sent row, not of a receiver's copy.
    const FacadeDataSet mine = FacadeProxy::Call(Anna(), GetSentMail, m_annaUserId);
    ASSERT_EQ(mine->RecordCount(), 1);
    EXPECT_EQ(mine->FieldByName(kMailID).AsInteger(), sent);
    EXPECT_EQ(mine->FieldByName(kSender).AsInteger(), m_annaUserId);
    EXPECT_EQ(mine->FieldByName(kSenderAsText).AsString(), QStringLiteral("Anna Berg")) << "the server's, not the client's";
    EXPECT_EQ(mine->FieldByName(kReceiverAsText).AsString(), QStringLiteral("Bo Ek..."));
    EXPECT_EQ(mine->FieldByName(kPatientName).AsString(), QStringLiteral("Öberg, Märta"));
    EXPECT_EQ(mine->FieldByName(kCreatedDate).AsDateTime(), m_clock.Now());

    // Bo's row has its own id, so he must look it up in his list; the id that Send returned
    // belongs to Anna's mailbox.
    const FacadeDataSet bos = FacadeProxy::Call(Bo(), GetMailList, m_boUserId);
    ASSERT_EQ(bos->RecordCount(), 1);
    EXPECT_EQ(bos->FieldByName(kLocation).AsString(), QString(kInbox));
    EXPECT_EQ(bos->FieldByName(kOwner).AsInteger(), m_boUserId);
    EXPECT_TRUE(bos->FieldByName(kReadDate).IsNull());
    // The copy carries the full receiver list in the order given, so a receiver can see who else
    // got the message.
    auto [copy, links, receivers] = FacadeProxy::Call(Bo(), GetMail, bos->FieldByName(kMailID).AsInteger());
    EXPECT_EQ(ColumnOf(*receivers, kReceiver), QStringList({QString::number(m_boUserId), QString::number(m_annaUserId)}));
    EXPECT_EQ(ColumnOf(*FacadeProxy::Call(Anna(), GetMailList, m_annaUserId), kLocation), QStringList{QString(kInbox)})
        << "a sender among the receivers gets a copy too";
}

// Builds a mailbox for Anna with a sent, a received and a draft message and a folder, then tries
// to reach each of them as Bo.
TEST_P(MailFacadeTest, AUserReachesOnlyTheMessagesAndFoldersOfHisOwnMailbox)
{
    // Anna writes to herself, so one Send yields both a sent row and an inbox row of hers with the
    // same subject.
    const int sent = Send(Anna(), {.subject = QStringLiteral("Private"), .receivers = {m_annaUserId}});
    const int received = InboxCopy(m_annaUserId, QStringLiteral("Private"));
    const int draft = SaveDraft(Anna(), {.subject = QStringLiteral("Draft")});
    const int folder = AddFolder(Anna(), QStringLiteral("Anna's"));
    // Both the message and the folder are Anna's. The expected code is 1082 and not 1087, which
    // pins down that the message's owner is reported before the folder's.
    const auto moveAsBo = [&] {
        FacadeDataSet moves = std::make_unique<DataSet>();
        for (const FieldDef& def : MoveFields())
            moves->AddFieldDef(def);
        moves->Append();
        moves->FieldByName(kMailID).SetValue(received);
        moves->FieldByName(kFolderID).SetValue(folder);
        moves->Post();
        FacadeProxy::Call(Bo(), MoveToFolder, *moves);
    };
    // The folder is fetched and edited with Anna's session, because Bo cannot read it. Only the
    // save runs as Bo, so the refusal must come from SaveFolder.
    const auto renameAsBo = [&] {
        FacadeDataSet folders = FacadeProxy::Call(Anna(), GetFolder, folder);
        folders->First();
        folders->Edit();
        folders->FieldByName(kFolderName).SetAsString(QStringLiteral("Bo's"));
        folders->Post();
        FacadeProxy::Call(Bo(), SaveFolder, *folders);
    };
    // Two kinds of refusal are told apart: a foreign UserID argument gives 1080, whereas the id of
    // a foreign message or folder gives 1082 or 1087. The last case adds 100 to a real id to get
    // one that no message has. The lambdas capture locals by reference and must run inside this
    // test.
    const struct {
        const char* name;
        std::function<void()> call;
        int code;
    } cases[] = {
        {"another user's sent message", [&] { FacadeProxy::Call(Bo(), GetMail, sent); }, kMailOfOtherUserCode},
        {"another user's received message", [&] { FacadeProxy::Call(Bo(), GetMail, received); }, kMailOfOtherUserCode},
        {"marking another user's message read", [&] { FacadeProxy::Call(Bo(), MarkRead, received, QString(), QString()); },
         kMailOfOtherUserCode},
        {"deleting another user's message", [&] { FacadeProxy::Call(Bo(), DeleteMail, draft); }, kMailOfOtherUserCode},
        {"updating another user's draft",
         [&] {
             // Rows only builds the three recordsets that the facade takes; naming the draft's id
             // is what makes this an update of Anna's row.
             auto [mail, links, receivers] = Rows(Bo(), {.mailId = draft});
             FacadeProxy::Call(Bo(), UpdateDraft, *mail, *links, *receivers);
         },
         kMailOfOtherUserCode},
        {"sending another user's draft", [&] { Send(Bo(), {.receivers = {m_boUserId}, .mailId = draft}); }, kMailOfOtherUserCode},
        {"filing another user's message", moveAsBo, kMailOfOtherUserCode},
        {"another user's mail list", [&] { FacadeProxy::Call(Bo(), GetMailList, m_annaUserId); }, kOtherUsersMailCode},
        {"another user's sent list", [&] { FacadeProxy::Call(Bo(), GetSentMail, m_annaUserId); }, kOtherUsersMailCode},
        {"another user's unread count", [&] { FacadeProxy::Call(Bo(), GetUnreadCount, m_annaUserId, -1); }, kOtherUsersMailCode},
        {"another user's unread mail", [&] { FacadeProxy::Call(Bo(), GetUnreadMail, m_annaUserId, 0); }, kOtherUsersMailCode},
        {"another user's folders", [&] { FacadeProxy::Call(Bo(), GetFolders, m_annaUserId); }, kOtherUsersMailCode},
        {"another user's folder", [&] { FacadeProxy::Call(Bo(), GetFolder, folder); }, kMailFolderNotOwnCode},
        {"renaming another user's folder", renameAsBo, kMailFolderNotOwnCode},
        {"an unknown message", [&] { FacadeProxy::Call(Anna(), GetMail, sent + 100); }, kMailNotFoundCode},
    };
    // The trace names the failing case, and EXPECT lets the remaining cases run after a failure.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(test::FacadeErrorCodeOf(c.call), c.code);
    }
    // None of the refused calls may leave a mark: the copy is still unread, the draft is still a
    // draft, Bo's refused send delivered nothing to him and the folder keeps its name.
    EXPECT_TRUE(Mail(Anna(), received)->FieldByName(kReadDate).IsNull());
    EXPECT_EQ(Mail(Anna(), draft)->FieldByName(kLocation).AsString(), QString(kDraft));
    EXPECT_TRUE(FacadeProxy::Call(Bo(), GetNewMail, 0)->IsEmpty());
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetFolders, m_annaUserId)->FieldByName(kFolderName).AsString(), QStringLiteral("Anna's"));
}

// Two messages differ in returnReceipt only, apart from their subjects, so the single receipt
// found at the end can be tied to the one that asked for it.
TEST_P(MailFacadeTest, ReadingMarksTheCopyAndTheSentMessageAndSendsAskedReceiptsOnce)
{
    const int sent = Send(Anna(),
                          {.subject = QStringLiteral("Please confirm"), .receivers = {m_boUserId}, .returnReceipt = true});
    Send(Anna(), {.subject = QStringLiteral("No receipt"), .receivers = {m_boUserId}});
    const int asked = InboxCopy(m_boUserId, QStringLiteral("Please confirm"));
    const int plain = InboxCopy(m_boUserId, QStringLiteral("No receipt"));
    // 8 + 60 = 68 characters, more than the 50 that the subject column holds, so the receipt can
    // be stored only if its subject is cut.
    const QString longSubject = QStringLiteral("Receipt:") + QString(60, QLatin1Char('x'));

    // Ten minutes pass before reading, which makes the read date differ from the time of sending.
    m_clock.Set(m_clock.Now().addSecs(600));
    // The second call uses another text on purpose: the body check below then shows that the
    // receipt came from the first reading.
    FacadeProxy::Call(Bo(), MarkRead, asked, longSubject, QStringLiteral("Read: now"));
    FacadeProxy::Call(Bo(), MarkRead, asked, longSubject, QStringLiteral("Read: again"));
    FacadeProxy::Call(Bo(), MarkRead, plain, QStringLiteral("Receipt:No receipt"), QStringLiteral("Read"));

    // Reading sets the date on two rows, Bo's copy and Anna's sent message.
    EXPECT_EQ(Mail(Bo(), asked)->FieldByName(kReadDate).AsDateTime(), m_clock.Now());
    EXPECT_EQ(Mail(Anna(), sent)->FieldByName(kReadDate).AsDateTime(), m_clock.Now());
    // GetMailList leaves out sent messages, so what Anna finds here can only be the receipt, which
    // arrives as ordinary mail from Bo.
    const FacadeDataSet annas = FacadeProxy::Call(Anna(), GetMailList, m_annaUserId);
    ASSERT_EQ(annas->RecordCount(), 1) << "one receipt, for the message that asked for it";
    EXPECT_EQ(annas->FieldByName(kSubject).AsString(), longSubject.left(kSubjectSize));
    EXPECT_EQ(annas->FieldByName(kBody).AsString(), QStringLiteral("Read: now"));
    EXPECT_EQ(annas->FieldByName(kSender).AsInteger(), m_boUserId);
    // The sent row is Anna's own, so ownership is not the obstacle; only a received message can be
    // marked read.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), MarkRead, sent, QString(), QString()); }),
              kMailNotReceivedCode);
}

// Announced and read are separate states: fetching new mail uses up the announcement but leaves
// the messages unread.
TEST_P(MailFacadeTest, NewMailIsAnnouncedOnceAndUnreadMailFollowsThePatient)
{
    Send(Anna(), {.subject = QStringLiteral("About Märta"),
                  .importance = QStringLiteral("H"),
                  .receivers = {m_boUserId},
                  .patientId = m_marta});
    Send(Anna(), {.subject = QStringLiteral("General"), .receivers = {m_boUserId}});

    // GetNewMail changes state, so the second call is empty although nothing has been read.
    EXPECT_EQ(ColumnOf(*FacadeProxy::Call(Bo(), GetNewMail, 0), kSubject), QStringList({"About Märta", "General"}));
    EXPECT_TRUE(FacadeProxy::Call(Bo(), GetNewMail, 0)->IsEmpty());
    EXPECT_TRUE(FacadeProxy::Call(Anna(), GetNewMail, 0)->IsEmpty()) << "sent messages are not announced";

    // Of the two unread messages, -1 counts both and the patient's id counts the one about her.
    EXPECT_EQ(FacadeProxy::Call(Bo(), GetUnreadCount, m_boUserId, -1), 2);
    EXPECT_EQ(FacadeProxy::Call(Bo(), GetUnreadCount, m_boUserId, m_marta), 1);
    EXPECT_EQ(ColumnOf(*FacadeProxy::Call(Bo(), GetUnreadMail, m_boUserId, m_marta), kSubject), QStringList{"About Märta"});
    // For this call 0 stands for no restriction to a patient, so both messages come back.
    EXPECT_EQ(FacadeProxy::Call(Bo(), GetUnreadMail, m_boUserId, 0)->RecordCount(), 2);
    // Reading one of the two lowers the count from 2 to 1. Empty receipt texts do here, as no
    // receipt was asked for.
    FacadeProxy::Call(Bo(), MarkRead, InboxCopy(m_boUserId, QStringLiteral("General")), QString(), QString());
    EXPECT_EQ(FacadeProxy::Call(Bo(), GetUnreadCount, m_boUserId, -1), 1);
}

// Follows one row from draft to sent message, then checks that a received message can be the start
// of a draft but never be overwritten as one.
TEST_P(MailFacadeTest, DraftsAreUpdatedAndBecomeTheSentMessage)
{
    // A draft may be saved without a receiver; sending one like that is refused with 1085.
    const int draft = SaveDraft(Anna(), {.subject = QStringLiteral("first"), .importance = QStringLiteral("L")});
    // The mailId makes these rows address the stored draft. The update must replace the receivers
    // as well, which the receiver text shows.
    auto [mail, links, receivers] = Rows(Anna(),
                                         {.subject = QStringLiteral("second"), .receivers = {m_boUserId}, .mailId = draft});
    FacadeProxy::Call(Anna(), UpdateDraft, *mail, *links, *receivers);
    const FacadeDataSet updated = Mail(Anna(), draft);
    EXPECT_EQ(updated->FieldByName(kSubject).AsString(), QStringLiteral("second"));
    EXPECT_EQ(updated->FieldByName(kReceiverAsText).AsString(), QStringLiteral("Bo Ek"));

    // Sending a draft keeps its id: the same row changes location, so it appears among the sent
    // messages and leaves the mail list.
    EXPECT_EQ(Send(Anna(), {.subject = QStringLiteral("final"), .receivers = {m_boUserId}, .mailId = draft}), draft);
    EXPECT_EQ(ColumnOf(*FacadeProxy::Call(Anna(), GetSentMail, m_annaUserId), kSubject), QStringList{"final"});
    EXPECT_TRUE(FacadeProxy::Call(Anna(), GetMailList, m_annaUserId)->IsEmpty()) << "the draft is gone";

    // Bo's inbox copy serves as the row he answers from.
    const int answered = InboxCopy(m_boUserId, QStringLiteral("final"));
    const int reply = SaveDraft(Bo(), {.subject = QStringLiteral("final"), .mailId = answered});
    EXPECT_NE(reply, answered) << "a draft saved from a received message is a new one";
    // Bo owns this message, so the ownership check passes and the refusal is about its location:
    // UpdateDraft takes drafts only.
    auto [again, againLinks, againReceivers] = Rows(Bo(), {.mailId = answered});
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), UpdateDraft, *again, *againLinks, *againReceivers); }),
              kMailNotDraftCode);
    EXPECT_EQ(Mail(Bo(), answered)->FieldByName(kLocation).AsString(), QString(kInbox));
}

// Each case breaks one rule of Send. A message and its links are checked in full first, so a
// refusal leaves no row behind, not even the writer's.
TEST_P(MailFacadeTest, MessagesAreCheckedBeforeAnythingIsStored)
{
    // The third argument makes the row private to its unit. Anna's session belongs to another
    // unit, so she may read the casebook and still not link this row.
    const int privateRow = AddDataRow(m_primary, m_soderby, true);
    const int primaryRow = AddDataRow(m_primary, m_norrby);
    // A link is a casebook and a row, where row 0 means the casebook as a whole. Bo's case
    // therefore fails on the casebook's read right alone, while Anna's two link cases pass that
    // check and fail on the row.
    const struct {
        const char* name;
        FacadeSession session;
        Message message;
        int code;
    } cases[] = {
        {"no receiver", Anna(), {}, kMailWithoutReceiverCode},
        {"an unknown receiver", Anna(), {.receivers = {m_boUserId + 100}}, kMailReceiverNotFoundCode},
        {"another importance", Anna(), {.importance = QStringLiteral("X"), .receivers = {m_boUserId}}, kMailImportanceCode},
        {"an unknown patient", Anna(), {.receivers = {m_boUserId}, .patientId = m_marta + 100}, kMailPatientNotFoundCode},
        {"a casebook the unit cannot read", Bo(), {.receivers = {m_annaUserId}, .links = {{m_primary, 0}}}, kReadDenied},
        {"a row named under the wrong casebook",
         Anna(),
         {.receivers = {m_boUserId}, .links = {{m_primary, primaryRow + 100}}},
         kMailLinkOutsideCasebookCode},
        {"another unit's private row",
         Anna(),
         {.receivers = {m_boUserId}, .links = {{m_primary, privateRow}}},
         kMailLinkOutsideCasebookCode},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { Send(c.session, c.message); }), c.code);
    }
    // Counted in the table itself, so a stray row in any mailbox would show.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM mail_messages")), 0);

    // One link to the whole casebook and one to a row of it, both allowed, to see how each is
    // stored.
    Send(Anna(), {.subject = QStringLiteral("linked"),
                  .receivers = {m_boUserId},
                  .patientId = m_marta,
                  .links = {{m_primary, 0}, {m_primary, primaryRow}}});
    auto [mail, links, receivers] = FacadeProxy::Call(Bo(), GetMail, InboxCopy(m_boUserId, QStringLiteral("linked")));
    // The 0 of the first link comes back as an empty value, and its module is 0 because there is
    // no row to take one from. The second gets its module from the row's table.
    EXPECT_EQ(ColumnOf(*links, kDataRowID), QStringList({"", QString::number(primaryRow)}));
    EXPECT_EQ(ColumnOf(*links, kModuleID), QStringList({"0", QString::number(kLinkedModuleId)}));
    EXPECT_EQ(FacadeProxy::Call(Bo(), GetMailList, m_boUserId)->FieldByName(kAttachmentCount).AsInteger(), 2);
}

// Takes one received message through filing, a refused folder deletion, its own deletion and the
// folder's.
TEST_P(MailFacadeTest, FoldersHoldFiledMessagesAndAreDeletedOnlyEmpty)
{
    Send(Bo(), {.subject = QStringLiteral("to file"), .receivers = {m_annaUserId}});
    const int received = InboxCopy(m_annaUserId, QStringLiteral("to file"));
    const int folder = AddFolder(Anna(), QString());
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetFolder, folder)->FieldByName(kFolderName).AsString(), QString())
        << "an empty name is stored";

    // MoveToFolder takes a recordset of message and folder pairs, built here from the facade's own
    // field definitions.
    FacadeDataSet moves = std::make_unique<DataSet>();
    for (const FieldDef& def : MoveFields())
        moves->AddFieldDef(def);
    moves->Append();
    moves->FieldByName(kMailID).SetValue(received);
    moves->FieldByName(kFolderID).SetValue(folder);
    moves->Post();
    FacadeProxy::Call(Anna(), MoveToFolder, *moves);
    // Filing changes the location as well as the folder id, and the message stays in the mail
    // list.
    const FacadeDataSet list = FacadeProxy::Call(Anna(), GetMailList, m_annaUserId);
    EXPECT_EQ(list->FieldByName(kLocation).AsString(), QString(kFiled));
    EXPECT_EQ(list->FieldByName(kFolderID).AsInteger(), folder);

    // Deletion goes through SaveFolder: the row is deleted in the fetched recordset, and saving
    // that recordset carries the deletion out.
    const auto deleteFolder = [&] {
        FacadeDataSet folders = FacadeProxy::Call(Anna(), GetFolder, folder);
        folders->First();
        folders->Delete();
        FacadeProxy::Call(Anna(), SaveFolder, *folders);
    };
    // The same call fails while the message is filed and succeeds once DeleteMail has removed it,
    // so the order of these steps is the test.
    EXPECT_EQ(test::FacadeErrorCodeOf(deleteFolder), kMailFolderNotEmptyCode);
    FacadeProxy::Call(Anna(), DeleteMail, received);
    deleteFolder();
    EXPECT_TRUE(FacadeProxy::Call(Anna(), GetFolders, m_annaUserId)->IsEmpty());
    EXPECT_EQ(FacadeProxy::Call(Bo(), GetSentMail, m_boUserId)->RecordCount(), 1) << "the sender keeps his copy";
}

// Without this the TEST_P tests above would not run; it repeats each of them per backend and names
// the runs after it.
INSTANTIATE_TEST_SUITE_P(Backends, MailFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

// The demo installation as a new user meets it: mail between anna and mads.
class MailDemoDataTest : public test::EmbeddedFacadeTest {
protected:
    // The mail migrations stand last because their tables refer to users, patients and journal
    // types.
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
               MailMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        // No table belongs to a module here, which the lookup reports as 0.
        RegisterMailFacade(dispatcher, [](const QString&) { return 0; });
    }
    // Reads the text as UTF-8, since some unit names in the statements contain letters outside
    // ASCII.
    int IdOf(const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); }
};

// Checks the mail of both users after the demo data was added twice.
TEST_P(MailDemoDataTest, AnnaAndMadsHaveReadAndUnreadMailOnce)
{
    InitDemo(Db(), DemoOptions{"pw"});
    AddFoundationDemoData(Db());
    const auto noModule = [](const QString&) { return 0; };
    // The mail needs the users and units of the two steps before it. The first call reports that
    // it added something; the second must find its mail present and add nothing.
    ASSERT_GT(AddMailDemoData(Db(), noModule), 0);
    EXPECT_EQ(AddMailDemoData(Db(), noModule), 0);

    const int anna = IdOf("SELECT user_id FROM users WHERE login_name = 'anna'");
    const int mads = IdOf("SELECT user_id FROM users WHERE login_name = 'mads'");
    const int norrby = IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'");
    // A facade session is bound to a user and a unit, so both ids are looked up by name first.
    const FacadeSession annas{kEmbeddedServerName, OpenSession(anna, norrby), norrby};
    const FacadeSession madss{kEmbeddedServerName, OpenSession(mads, norrby), norrby};
    const FacadeDataSet list = FacadeProxy::Call(annas, GetMailList, anna);
    // Two received messages and a draft. One of the two received ones counts as unread; the draft
    // does not.
    EXPECT_EQ(ColumnOf(*list, kLocation), QStringList({"I", "I", "D"}));
    EXPECT_EQ(FacadeProxy::Call(annas, GetUnreadCount, anna, -1), 1);
    EXPECT_EQ(FacadeProxy::Call(annas, GetSentMail, anna)->RecordCount(), 2) << "the meeting notice and its minutes";
    EXPECT_EQ(FacadeProxy::Call(madss, GetSentMail, mads)->RecordCount(), 2);
    EXPECT_EQ(FacadeProxy::Call(madss, GetMailList, mads)->RecordCount(), 2) << "the notice in the inbox, the minutes filed";
}

// Looks at the filed message more closely, again after two runs, which must not create a second
// folder.
TEST_P(MailDemoDataTest, MadsKeepsTheMinutesInHisFolderOnceAndTheNoticeInHisInbox)
{
    InitDemo(Db(), DemoOptions{"pw"});
    AddFoundationDemoData(Db());
    const auto noModule = [](const QString&) { return 0; };
    AddMailDemoData(Db(), noModule);
    AddMailDemoData(Db(), noModule);

    const int mads = IdOf("SELECT user_id FROM users WHERE login_name = 'mads'");
    // Mads works in another unit here than in the test before and finds the same mail: a mailbox
    // belongs to the user, not to the unit.
    const int oesterby = IdOf("SELECT unit_id FROM units WHERE name = 'Lægehuset Østerby'");
    const FacadeSession madss{kEmbeddedServerName, OpenSession(mads, oesterby), oesterby};
    const FacadeDataSet folders = FacadeProxy::Call(madss, GetFolders, mads);
    ASSERT_EQ(ColumnOf(*folders, kFolderName), QStringList{"Møder"}) << "one folder, however often the demo runs";
    const FacadeDataSet list = FacadeProxy::Call(madss, GetMailList, mads);
    // Sorting by subject fixes the row order, so the columns compared below line up: row 0 is the
    // minutes, row 1 the notice.
    list->SetSort(kSubject);
    ASSERT_EQ(ColumnOf(*list, kSubject), (QStringList{"Minutes of the team meeting", "Team meeting on Thursday"}));
    EXPECT_EQ(ColumnOf(*list, kLocation), (QStringList{"F", "I"}));
    // The filed minutes carry the id of the one folder, and the notice in the inbox has none,
    // which reads as an empty string.
    EXPECT_EQ(ColumnOf(*list, kFolderID), (QStringList{ColumnOf(*folders, kFolderID).value(0), ""}));
}

// Each fixture needs its own instantiation; the one for MailFacadeTest does not cover these tests.
INSTANTIATE_TEST_SUITE_P(Backends, MailDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
