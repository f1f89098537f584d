/*
 * Exercises the mail data module without its frames: the strip button, read receipts, printing,
 * folders and menu actions. The tests call the module directly and check its answers against the
 * facade, against reports and commands captured by the fixture's hooks, and against recorded bus
 * messages. Most run once per backend on a fresh fixture; the menu test needs neither.
 */
#include "MailCasebookTest.h"
#include "MailStore.h"
#include "ModuleMenuPlaces.h"
#include "ZVImageViewList.h"
#include "ufrmMailFolders.h"

#include <QListWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace MailFacade::Fields;

class MailModuleTest : public test::MailCasebookTest {};

TEST_P(MailModuleTest, TheModuleButtonShowsUnreadMailAboutThePatientInACasebookAndAnyInMyWork)
{
    // A message without a patient: the two patient containers must not count it, while "My work"
    // must.
    const int general = MailFromBo({.subject = QStringLiteral("General")});
    const struct {
        const char* name;
        ContainerType container;
        bool visible;
    } cases[] = {{"casebook of Märta", ContainerType::ctCasebook, false},
                 {"patient administration of Märta", ContainerType::ctPatientAdm, false},
                 {"my work", ContainerType::ctUser, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_container.kind = c.container;
        // A new strip for each container, so a button shown in one case cannot carry over to the
        // next.
        TZVImageViewList strip;
        m_module->AttachModuleList(&strip);
        EXPECT_EQ(strip.IsModuleButtonVisible(TModuleID::miMail), c.visible);
    }

    m_container.kind = ContainerType::ctCasebook;
    TZVImageViewList strip;
    m_module->AttachModuleList(&strip);
    const int martas = MailFromBo({.subject = QStringLiteral("About Märta"), .patientId = m_marta});
    // Calls the handler directly in place of a bus message, as if the row had just been reported
    // as changed.
    m_module->DoDataRowChanged(TModuleID::miMail, martas);
    EXPECT_TRUE(strip.IsModuleButtonVisible(TModuleID::miMail));

    // The last argument is the number of unread rows shown before this one is read. With 2 the
    // button stays, although Märta's only message is now read; with 1 below it goes.
    m_module->MarkRead(martas, QString(), QString(), 2);
    EXPECT_TRUE(strip.IsModuleButtonVisible(TModuleID::miMail)) << "two unread rows shown: the button stays";
    m_module->MarkRead(general, QString(), QString(), 1);
    EXPECT_FALSE(strip.IsModuleButtonVisible(TModuleID::miMail)) << "the last unread row: the count decides";
    m_module->DoDataRowAdded(TModuleID::miMail, 0);
    EXPECT_FALSE(strip.IsModuleButtonVisible(TModuleID::miMail)) << "an added row is no unread mail";
    // Only the two MarkRead calls announce something; the row handlers called directly above add
    // no messages of their own.
    DrainBus();
    EXPECT_EQ(m_recorder.messages,
              QStringList({QStringLiteral("changed:%1").arg(martas), QStringLiteral("changed:%1").arg(general)}));
}

TEST_P(MailModuleTest, MarkingReadPassesTheReceiptBuiltFromTheMessage)
{
    const int asked = MailFromBo({.subject = QStringLiteral("Confirm"), .returnReceipt = true});
    auto [mail, attachments, receivers] = m_module->GetMail(asked);
    // Puts the data set on its row before the module builds the receipt from the current record.
    mail->First();

    m_module->MarkReadWithReceipt(*mail, 0);

    const FacadeDataSet bos = FacadeProxy::Call(Bo(), MailFacade::GetMailList, m_boUserId);
    ASSERT_EQ(bos->RecordCount(), 1);
    EXPECT_EQ(bos->FieldByName(kSubject).AsString(), QStringLiteral("Receipt:Confirm"));
    // The receipt's body opens with "Read:" and closes with the original text after a CRLF; the
    // part between them is not compared.
    EXPECT_TRUE(bos->FieldByName(kBody).AsString().startsWith(QStringLiteral("Read:")));
    EXPECT_TRUE(bos->FieldByName(kBody).AsString().endsWith(QStringLiteral("\r\ntext of Confirm")));
}

TEST_P(MailModuleTest, CardsPrintOwnerAndPatientAndStopWhenCancelled)
{
    const int martas = MailFromBo({.subject = QStringLiteral("About Märta"), .patientId = m_marta});
    auto [mail, attachments, receivers] = m_module->GetMail(martas);

    // The fixture's report runner takes its answers from this list and says true once it is empty.
    // The first card print is thus cancelled and the second goes through.
    m_printAnswers = {false};
    EXPECT_FALSE(m_module->PrintMails(QString(TZVMailData::kCardReport), *mail, false));
    EXPECT_TRUE(m_module->PrintMails(QString(TZVMailData::kCardReport), *mail, true));
    m_printAnswers = {false};
    FacadeDataSet list = m_module->GetMailList();
    EXPECT_TRUE(m_module->PrintMails(QString(TZVMailData::kListReport), *list, false)) << "a list answers true";

    // All three are recorded, the cancelled ones too, because the runner records a report before
    // it answers.
    ASSERT_EQ(m_printed.size(), 3);
    EXPECT_EQ(m_printed[0].mainName, QStringLiteral("Message"));
    EXPECT_FALSE(m_printed[0].directPrint);
    EXPECT_TRUE(m_printed[1].directPrint);
    EXPECT_FALSE(m_printed[2].directPrint);
    ASSERT_EQ(m_printed[0].rows.size(), 1);
    const QMap<QString, QString>& card = m_printed[0].rows[0];
    EXPECT_EQ(card.value(QStringLiteral("Owner")), QStringLiteral("Anna Berg"));
    EXPECT_EQ(card.value(QStringLiteral("PatientName")), QStringLiteral("Öberg, Märta"));
    EXPECT_EQ(card.value(QStringLiteral("Subject")), QStringLiteral("About Märta"));
    EXPECT_EQ(card.value(QStringLiteral("SenderAsText")), QStringLiteral("Bo Ek"));
}

TEST_P(MailModuleTest, FoldersAreMadeRenamedFilledAndDeleted)
{
    const int received = MailFromBo({.subject = QStringLiteral("to file")});
    FacadeDataSet folder = m_module->NewFolder();
    // The same sequence as on the settings page: go to the row, edit, post, then save.
    folder->First();
    folder->Edit();
    folder->FieldByName(kFolderName).SetAsString(QStringLiteral("Lab"));
    folder->Post();
    ASSERT_TRUE(m_module->SaveFolder(*folder));
    const QList<TMailFolderEntry> folders = m_module->ListFolders();
    ASSERT_EQ(folders.size(), 1);
    EXPECT_TRUE(m_module->RenameFolder(folders[0].id, QStringLiteral("Results")));
    // value(0) yields a default entry for an empty list, so a lost folder fails the comparison
    // without an invalid access.
    EXPECT_EQ(m_module->ListFolders().value(0).name, QStringLiteral("Results"));

    // An empty id list must move nothing: the message is still in the inbox afterwards.
    m_module->MoveToFolder(folders[0].id, {});
    EXPECT_EQ(m_module->GetMailList()->FieldByName(kLocation).AsString(), QString(MailFacade::kInbox));
    m_module->MoveToFolder(folders[0].id, {received});
    EXPECT_EQ(m_module->GetMailList()->FieldByName(kFolderID).AsInteger(), folders[0].id);

    // A folder with mail refuses deletion with its own error code. Once the message is deleted the
    // same call succeeds, so the order of these three steps matters.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { m_module->DeleteFolder(folders[0].id); }), kMailFolderNotEmptyCode);
    EXPECT_TRUE(m_module->DeleteMails({QString::number(received)}));
    EXPECT_TRUE(m_module->DeleteFolder(folders[0].id));
    EXPECT_TRUE(m_module->ListFolders().isEmpty());
}

TEST_P(MailModuleTest, FoldersComeByNameWhateverTheirLetterCase)
{
    // Added out of order and in mixed case. Sorting by character code would put "Delta" and
    // "Gamma" before "alpha".
    for (const char* name : {"beta", "Gamma", "alpha", "Delta"})
        AddFolder(Anna(), QString::fromLatin1(name));
    QStringList names;
    for (const TMailFolderEntry& folder : m_module->ListFolders())
        names << folder.name;
    EXPECT_EQ(names, QStringList({"alpha", "beta", "Delta", "Gamma"}));

    TfrmMailFolders dialog;
    dialog.Fill(*m_module);
    QStringList shown;
    // The dialog has to keep the module's order, hence the comparison with names and not with a
    // second literal list.
    for (int row = 0; row < dialog.findChild<QListWidget*>()->count(); ++row)
        shown << dialog.findChild<QListWidget*>()->item(row)->text();
    EXPECT_EQ(shown, names);
}

TEST_P(MailModuleTest, ActionsOpenTheOverviewANewMessageAndOneTakingTheLinks)
{
    m_module->ViewAction()->trigger();
    m_module->NewAction()->trigger();
    m_module->SendToAction()->trigger();
    m_module->OpenOverviewInMyWork();
    // Each trigger adds one command, so the indexes below follow the order of the calls above. The
    // size is asserted first because they rely on it.
    ASSERT_EQ(m_executed.size(), 4);
    EXPECT_TRUE(m_executed[0].contains(QStringLiteral("mcOverView")));
    EXPECT_TRUE(m_executed[1].contains(QStringLiteral("vsNew")));
    EXPECT_FALSE(m_executed[1].contains(QStringLiteral("PasteLink")));
    // This marker is what separates the send-to action from a plain new message, which must not
    // carry it.
    EXPECT_TRUE(m_executed[2].contains(QStringLiteral("PasteLink")));
    EXPECT_TRUE(m_executed[3].contains(QStringLiteral("mcOverView")));
    EXPECT_NE(m_executed[3], m_executed[0]) << "the My work command names journal type 0 and patient 0";
}

// A plain TEST outside the fixture, so it runs once and not per backend. The expected list is
// ordered by container, with the new item before the view item in each.
TEST(MailMenuTest, TheItemsGoUnderCommunicationInMyWorkAndUnderOtherInPatientContainers)
{
    EXPECT_EQ(test::ModuleMenuPlaces<TZVMailData>({"muNewMail", "muViewMail"}),
              (QStringList{"My work: muNewMail NewCommunication", "My work: muViewMail OvCommunication",
                           "casebook: muNewMail NewOther", "casebook: muViewMail OvOther",
                           "patient administration: muNewMail NewOther", "patient administration: muViewMail OvOther"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, MailModuleTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
