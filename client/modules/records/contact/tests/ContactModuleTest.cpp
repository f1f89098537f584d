/*
 * Tests the contact data module itself: its menu actions, the reminder that asks for a contact
 * when another module adds a row, the journal text, printing and the settings page. The reminder
 * tests prepare the settings, the rights or m_answer, call OtherModuleAddsRow, and then check the
 * number of reminders, the stored rows and, after Deliver, the documents on the bus. The module
 * remembers that it has asked or that a contact is known, so the order of calls within a test
 * decides the counts.
 */
#include "ContactCasebookTest.h"

#include "DataRowPreViewRich.h"
#include "IDataRow.h"

#include <QTextBrowser>

namespace qor {
namespace {

using namespace ContactFacade::Fields;

class ContactModuleTest : public test::ContactCasebookTest {};

TEST_P(ContactModuleTest, TheActionsOpenTheOverviewAndANewContact)
{
    QMenu* menu = m_module->GetMainMenu();
    ASSERT_NE(menu, nullptr);
    // Pairs the object name of a menu action with the command text it must send. The text holds
    // the module, the command, the view state for an edit, and the row id, where -1 means no row.
    const std::pair<const char*, const char*> items[] = {{"Contakt", "miContact;mcOverView;-1:"},
                                                         {"Kontakt1", "miContact;mcEdit;vsNew:-1:"}};
    for (const auto& [name, command] : items) {
        SCOPED_TRACE(name);
        m_executed.clear();
        auto* item = menu->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(item, nullptr);
        item->trigger();
        EXPECT_EQ(m_executed, QStringList{QString::fromLatin1(command)});
    }
    EXPECT_EQ(m_module->Caption(), QStringLiteral("Contact"));
}

TEST_P(ContactModuleTest, TheReminderAsksOnceWhenNoContactIsKnown)
{
    // No m_answer is set, so the fixture cancels each dialog. A cancelled reminder is enough to
    // silence the following ones until one of the events below resets the state.
    OtherModuleAddsRow();
    EXPECT_EQ(m_reminders, 1) << "no contact of the day";
    OtherModuleAddsRow();
    EXPECT_EQ(m_reminders, 1) << "cancelled: silent until the state resets";
    m_module->DoDataDateChanged(&m_party);
    OtherModuleAddsRow();
    EXPECT_EQ(m_reminders, 2) << "a new working date asks again";
    m_module->DoWorkForChanged(&m_party);
    OtherModuleAddsRow();
    EXPECT_EQ(m_reminders, 3) << "so does another care provider";
    m_module->DoDataRowDeleted(TModuleID::miDiagnose, 1);
    OtherModuleAddsRow();
    EXPECT_EQ(m_reminders, 3) << "deleting another module's row resets nothing";
    m_module->DoDataRowDeleted(TModuleID::miContact, 1);
    OtherModuleAddsRow();
    EXPECT_EQ(m_reminders, 4) << "deleting a contact does";
}

TEST_P(ContactModuleTest, AKnownContactKeepsTheReminderAway)
{
    // Each case gives the module a different reason to stay silent: a contact on the server, one
    // just added in the client, a casebook type without contacts, or the user's own setting.
    const struct {
        const char* name;
        std::function<void()> before;
    } cases[] = {
        {"the server has one of the day",
         [this] {
             // One hour earlier, 09:00 on the same day, so a contact counts by its day and not by
             // the exact time.
             AddContact(Anna(), {m_visit, QStringLiteral("Visit"), m_workingDate.addSecs(-3600)});
         }},
        {"a contact row was added", [this] { m_module->DoDataRowAdded(TModuleID::miContact, 9); }},
        {"the casebook type is not the module's", [this] { m_party.SetJournalTypeID(m_school); }},
        {"the user turned it off",
         [this] {
             Settings().SetCheckContactNewData(false);
             // The same notice, value 1, that the settings page posts after a change.
             m_module->DoModuleNotify(1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets a fresh world, because a known contact or a changed setting would
        // silence the later cases too. The first TearDown matches the SetUp that ran before the
        // test. m_reminders carries over from case to case, which works because each of them
        // expects 0.
        TearDown();
        SetUp();
        c.before();
        OtherModuleAddsRow();
        OtherModuleAddsRow();
        EXPECT_EQ(m_reminders, 0);
    }
}

TEST_P(ContactModuleTest, ARefusedContactCheckIsToldOnceAndEndsNothing)
{
    // Access is taken away only after SetUp has opened the casebook, so the refusal comes from the
    // contact check and not from the opening.
    SqlQuery(Db(), QStringLiteral("UPDATE journal_type_access SET access_level = 0 WHERE journal_type_id = :type"))
        .Bind(QStringLiteral("type"), m_primary)
        .Exec();
    // A single answer is queued, as only the first of the two rows may bring up the message.
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_NO_THROW(OtherModuleAddsRow());
    EXPECT_NO_THROW(OtherModuleAddsRow());

    ASSERT_EQ(m_dialogs.Calls().size(), 1u) << "told once, not at every new row";
    EXPECT_EQ(m_dialogs.Calls()[0].type, MsgDlgType::mtError);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("You dont have read access"));
    EXPECT_EQ(m_reminders, 0);
}

TEST_P(ContactModuleTest, MyWorkWithoutAPatientNeitherAsksTheServerNorReminds)
{
    // A patient id of 0 means that no patient is open.
    m_party.Patient().SetID(0);
    // With access removed from all casebook types, a contact check would be refused and end in an
    // error message. The empty dialog list below therefore shows that the server was not asked.
    SqlQuery(Db(), QStringLiteral("UPDATE journal_type_access SET access_level = 0")).Exec();
    EXPECT_NO_THROW(OtherModuleAddsRow());
    EXPECT_TRUE(m_dialogs.Calls().empty());
    EXPECT_EQ(m_reminders, 0);
}

TEST_P(ContactModuleTest, ACasebookTypeThatForcesTheReminderOverridesTheUser)
{
    Settings().SetCheckContactNewData(false);
    SqlQuery(Db(), QStringLiteral("INSERT INTO contact_reminder_forced (journal_type_id) VALUES (:type)"))
        .Bind(QStringLiteral("type"), m_primary)
        .Exec();
    // Sent after both changes, so the module finds the user's setting and the forced type in place
    // when it reacts.
    m_module->DoModuleNotify(1);
    OtherModuleAddsRow();
    EXPECT_EQ(m_reminders, 1);
}

TEST_P(ContactModuleTest, ASignedReminderContactIsStoredAndAnnounced)
{
    // The last argument checks the remember box, which is what makes "Letter" the default type
    // further down.
    m_answer = Choose(m_letter, "btnSign", QStringLiteral("Sent the referral"), true);
    OtherModuleAddsRow();
    ASSERT_EQ(m_reminders, 1);
    const FacadeDataSet rows = FacadeProxy::Call(Anna(), ContactFacade::GetLatestContacts, kPatient, m_primary, 10);
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->FieldByName(kTermID).AsInteger(), m_letter);
    EXPECT_EQ(rows->FieldByName(kName).AsString(), QStringLiteral("Letter"));
    EXPECT_EQ(rows->FieldByName(kComment).AsString(), QStringLiteral("Sent the referral"));
    // The working date is 10:00 on 6 May 2024, while the contact is stored with 00:00 on that day.
    EXPECT_EQ(rows->FieldByName(QStringLiteral("DataDate")).AsDateTime(), QDateTime(m_workingDate.date(), QTime(0, 0)))
        << "the working date without a time of day";
    EXPECT_EQ(rows->FieldByName(QStringLiteral("OwnedBy")).AsInteger(), m_annaDataId);
    EXPECT_EQ(rows->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId) << "closed with Sign";
    EXPECT_EQ(Settings().GetDefaultContact(), m_letter) << "Set as default contact type";
    Deliver();
    ASSERT_EQ(m_busListener->documents.size(), 1);
    // The whole document, as the integration server passes it on to other programs.
    EXPECT_TRUE(m_busListener->documents.front().startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")))
        << m_busListener->documents.front().toStdString();
    // Reads the text back through the message classes, which proves that it parses and holds
    // exactly one contact, more than a search for substrings could show.
    ModuleMessage::TXMLQorModuleMessage document = ModuleMessage::GetQorModuleMessage(
        XmlDocument::ParseText(m_busListener->documents.front()));
    EXPECT_TRUE(document.Header().Signed());
    ASSERT_EQ(document.Module().Contact().Count(), 1);
    EXPECT_EQ(document.Module().Contact().Item(0).Name(), QStringLiteral("Letter"));
    EXPECT_EQ(document.Module().Contact().Item(0).Comment(), QStringLiteral("Sent the referral"));

    // The contact saved from the dialog counts as the contact of the day, so this row brings no
    // second dialog.
    OtherModuleAddsRow();
    EXPECT_EQ(m_reminders, 1) << "the contact is known now";
}

TEST_P(ContactModuleTest, TheNextReminderPreselectsTheDefaultTypeAndAnEmptyCommentIsLeftOut)
{
    Settings().SetDefaultContact(m_letter);
    int preselected = 0;
    // Reads the preselected type before Choose replaces it with "Visit". The function holds
    // references to local variables, so it may run only while this test does.
    m_answer = [&](TZVContactNew& dialog) {
        preselected = dialog.ContactList().GetSelectedTermID();
        return Choose(m_visit, "btnOK")(dialog);
    };
    OtherModuleAddsRow();
    EXPECT_EQ(preselected, m_letter);
    const FacadeDataSet rows = FacadeProxy::Call(Anna(), ContactFacade::GetLatestContacts, kPatient, m_primary, 10);
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_TRUE(rows->FieldByName(kComment).IsNull());
    EXPECT_TRUE(rows->FieldByName(QStringLiteral("SignedBy")).IsNull()) << "saved, not signed";
    // Choose leaves the remember box unchecked unless told otherwise, so saving "Visit" must not
    // replace "Letter" as the default.
    EXPECT_EQ(Settings().GetDefaultContact(), m_letter) << "not remembered";
    Deliver();
    ASSERT_EQ(m_busListener->documents.size(), 1);
    // The search text has no closing bracket, so an empty element such as "<Comment/>" would be
    // caught as well.
    EXPECT_FALSE(m_busListener->documents.front().contains(QStringLiteral("<Comment")))
        << m_busListener->documents.front().toStdString();
    EXPECT_TRUE(m_busListener->documents.front().contains(QStringLiteral("<Name>Visit</Name>")));
}

TEST_P(ContactModuleTest, TheReminderSavesNothingUntilATypeIsChosen)
{
    m_answer = [](TZVContactNew& dialog) {
        auto* save = dialog.findChild<QPushButton*>(QStringLiteral("btnOK"));
        auto* sign = dialog.findChild<QPushButton*>(QStringLiteral("btnSign"));
        // No default type is stored here, so the dialog opens without a selection and both buttons
        // must be off.
        EXPECT_FALSE(save->isEnabled());
        EXPECT_FALSE(sign->isEnabled());
        dialog.ContactList().Contacts().SetSelectedIndex(0); // "Favorites", a group row
        EXPECT_FALSE(save->isEnabled());
        // The row below the group is a contact type, and selecting it must switch both buttons on
        // at once.
        dialog.ContactList().Contacts().SetSelectedIndex(1);
        EXPECT_TRUE(save->isEnabled());
        EXPECT_TRUE(sign->isEnabled());
        dialog.reject();
        return dialog.result();
    };
    OtherModuleAddsRow();
    EXPECT_EQ(m_reminders, 1);
    EXPECT_EQ(ContactRows(), 0);
}

// The data-row lines the journal shows for one row.
class JournalLines : public IDataRow {
public:
    explicit JournalLines(int dataRowId) : m_dataRowId(dataRowId) {}
    int GetDataRowID() const override { return m_dataRowId; }
    // Ignores formatted items, so the expected lines consist of plain text items alone.
    void AddRichItem(const QString&, int, const QTextDocumentFragment&) override {}
    void AddTextItem(const QString& caption, int level, const QString& text) override
    {
        // Writes caption, level and text in one line, for example "Contact|0|Visit".
        lines << QStringLiteral("%1|%2|%3").arg(caption).arg(level).arg(text);
    }
    QStringList lines;

private:
    int m_dataRowId;
};

TEST_P(ContactModuleTest, TheJournalAndThePreviewShowTheTypeAndTheComment)
{
    const int withComment = AddContact(Anna(), {m_visit, QStringLiteral("Visit"), m_workingDate, QStringLiteral("Check-up")})
                                ->FieldByName(QStringLiteral("DataRowID"))
                                .AsInteger();
    const int without = AddContact(Anna(), {m_letter, QStringLiteral("Letter"), m_workingDate})
                            ->FieldByName(QStringLiteral("DataRowID"))
                            .AsInteger();
    // The type stands at level 0 under the caption "Contact" and the comment at level 1 without a
    // caption. A contact without a comment gives one line, and the id 4242, which is not stored,
    // gives none and raises no error.
    const struct {
        int dataRowId;
        QStringList lines;
    } cases[] = {
        {withComment, {"Contact|0|Visit", "|1|Check-up"}},
        {without, {"Contact|0|Letter"}},
        {4242, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dataRowId);
        JournalLines target(c.dataRowId);
        m_module->RenderDataRowPreview(target);
        EXPECT_EQ(target.lines, c.lines);
    }
    TfrmDataRowPreViewRich preview;
    // Version 1 is the only version, as the contact has not been changed since it was added.
    const std::unique_ptr<DataSet> row = m_module->RenderRowPreview(preview, withComment, 1);
    EXPECT_EQ(row->FieldByName(kName).AsString(), QStringLiteral("Visit"));
    const QString shown = preview.RichView()->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("Visit")) && shown.contains(QStringLiteral("Check-up"))) << shown.toStdString();
}

TEST_P(ContactModuleTest, PrintingHandsTheContactsToTheirReport)
{
    AddContact(Anna(), {m_visit, QStringLiteral("Visit"), m_workingDate, QStringLiteral("Check-up")});
    AddContact(Anna(), {m_letter, QStringLiteral("Letter"), m_workingDate});
    const FacadeDataSet rows = FacadeProxy::Call(Anna(), ContactFacade::GetLatestContacts, kPatient, m_primary, 10);
    struct Printed {
        QString report;
        bool directPrint;
        QStringList names;
    };
    QList<Printed> printed;
    // Stays false in all cases, as if the user cancelled each time. The card passes this on as its
    // result, while the list returns true regardless.
    bool answer = false;
    m_module->SetReportRunner([&](TZVReportManager& report, bool directPrint) {
        Printed done{report.ReportName, directPrint, {}};
        DataSet& data = *report.MainDataSet().data;
        for (data.First(); !data.Eof(); data.Next())
            done.names << data.FieldByName(kName).AsString() + u'/' + data.FieldByName(QStringLiteral("OwnedByName")).AsString();
        printed << done;
        return answer;
    });
    // A report name the module does not know reaches no runner and still gives true, which the
    // last case pins down with 0 printouts.
    const struct {
        const char* report;
        bool direct;
        bool result;
        int printouts;
    } cases[] = {
        {"Contact_Card1", true, false, 1}, // the user cancelled
        {"Contact_List1", true, true, 1},  // a list answers true, never direct
        {"Contact_Other", false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        printed.clear();
        EXPECT_EQ(m_module->PrintContacts(QString::fromLatin1(c.report), *rows, c.direct), c.result);
        ASSERT_EQ(printed.size(), c.printouts);
        // Nothing was printed in this case, so there is no first element to look at.
        if (c.printouts == 0)
            continue;
        EXPECT_EQ(printed[0].report, QString::fromLatin1(c.report));
        // Only the card honours the request to print directly; the list goes through the dialog
        // even when asked for a direct print.
        EXPECT_EQ(printed[0].directPrint, c.direct && QByteArray(c.report) == "Contact_Card1");
        // Both contacts have the same date, and the one added last comes first.
        EXPECT_EQ(printed[0].names, QStringList({"Letter/Anna Berg", "Visit/Anna Berg"}));
    }
}

TEST_P(ContactModuleTest, TheSettingsPageSwitchesTheReminderAndTellsTheModule)
{
    std::unique_ptr<QWidget> frame;
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miContact));
        command.SetCommand(TModuleCommand::mcSettings);
        QWidget* made = nullptr;
        m_module->CreateFrameForCommand(nullptr, made, command);
        // The frame was created without a parent, so the test takes over its ownership here.
        frame.reset(made);
    }
    auto* page = qobject_cast<TZVKontaktSettingsFrame*>(frame.get());
    ASSERT_NE(page, nullptr);
    // Activated before the check box is read, so that the page shows the stored setting.
    page->ActivatePage();
    auto* check = page->findChild<QCheckBox*>(QStringLiteral("cbCheckContact"));
    EXPECT_TRUE(check->isChecked()) << "on by default";
    // Saving an untouched page must not post a notice, so Deliver comes before the check;
    // otherwise an unwanted notice could still be waiting in the queue.
    page->SavePage();
    Deliver();
    EXPECT_TRUE(m_busListener->notified.isEmpty()) << "nothing changed, nothing posted";
    check->click();
    page->SavePage();
    Deliver();
    EXPECT_FALSE(Settings().GetCheckContactNewData());
    // One notice for the two saves, since only the second one changed anything.
    EXPECT_EQ(m_busListener->notified, QList<int>{1});
}

INSTANTIATE_TEST_SUITE_P(Backends, ContactModuleTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
