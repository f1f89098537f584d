// The casebook note as a new user meets it on the demo installation: anna reads a demo patient's
// record, writes a note from a template with a keyword text and a term value, checks its
// spelling, signs it, finds it in the record filtered by its text and her access in the log.

#include "BookMemoEditPanel.h"
#include "BookMemoSettings.h"
#include "BookMemo_Data.h"
#include "DataSet.h"
#include "DocumentStackView.h"
#include "FacadeConnections.h"
#include "FacadeProxy.h"
#include "FrameSetFacade.h"
#include "GetPatientFacade.h"
#include "JournalAccessLogFacade.h"
#include "Journal_Data.h"
#include "KeywordEditor.h"
#include "KeywordTextEdit.h"
#include "ModalDialogs.h"
#include "NoteCasebookContainer.h"
#include "OpenModuleCommand.h"
#include "QtPrinters.h"
#include "RegItem.h"
#include "ServerAssembly.h"
#include "ServerVersion.h"
#include "SessionFacade.h"
#include "SpellCheckDialog.h"
#include "TermPopupControl.h"
#include "ZVfrmPopUp.h"
#include "FakeFrameDataServices.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "frmBookMemoEditRV.h"
#include "frmBookMemo_SelectTemplate.h"
#include "frmJournalOverView.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace qor {
namespace {

// SetUp passes this one constant both to the embedded server that opens the database and to the
// login, so the two cannot drift apart.
constexpr char kPassword[] = "demo-pw";
// Märta Öberg, a demo patient with notes in "Primary care".
constexpr char kDemoPatientCode[] = "194803122383";

// Gives the test a server inside the process, on a database file in a temporary folder, and one
// party that the notes module and the journal module share. What a note saved through the one
// module stores can therefore be read back through the other, for the same patient and journal
// type.
class BookMemoDemoWorkflowTest : public ::testing::Test {
protected:
    // The order matters. The endpoint factory must be set before the login call, and the login
    // result must be in m_services before PatientId() and JournalTypeId() run, because both call
    // the server through Session().
    void SetUp() override
    {
        std::shared_ptr<FacadeEndpoint> endpoint = OpenEmbeddedServer(m_folder.filePath(QStringLiteral("demo.db")),
                                                                      QString::fromLatin1(kPassword));
        SetEmbeddedEndpointFactory([endpoint](const QString&) { return endpoint; });
        // This call runs before there is a ticket, so its session carries an empty one. Only the
        // first two parts of the server version are sent as the client's: a version 3.4.5 would go
        // out as 3.4.
        const LoginResult login = FacadeProxy::Call(FacadeSession{QStringLiteral("embedded"), QString()}, SessionFacade::Login,
                                                    QStringLiteral("anna"), QString::fromLatin1(kPassword),
                                                    QStringLiteral("QorClient"), ServerVersion().section(QLatin1Char('.'), 0, 1),
                                                    std::nullopt);
        m_frameData.StartSession(QStringLiteral("embedded"), login);
        m_frameData.SetSettings(std::make_unique<TRegItem>());
        m_services.serverName = QStringLiteral("embedded");
        m_services.ticket = login.Ticket;
        m_services.unitId = login.UnitID;
        m_party.SetFrameData(&m_services);
        m_party.Patient().SetID(PatientId());
        m_party.SetJournalTypeID(JournalTypeId("Primary care"));
        m_party.CareLiable().SetDataID(login.UserDataID);
        // The working date counts as confirmed from the start, so signing in the test does not
        // hang on what the container answers.
        m_party.SetWorkingDateConfirmed(true);
        m_container.modules = {&m_notes, &m_journal};
        m_party.SetContainer(&m_container);
        m_notes.SetParty(&m_party);
        m_journal.SetParty(&m_party);
        m_journal.StartMessages();
    }

    // Runs against the order of SetUp: the journal closes its party while session and server are
    // still there, then the session ends, and the factory with its share of the endpoint goes
    // last.
    void TearDown() override
    {
        m_journal.DoPartyClosed();
        m_frameData.EndSession();
        SetEmbeddedEndpointFactory(nullptr);
    }

    // Built anew on each call from m_services, so it carries the ticket and unit that were stored
    // there last.
    FacadeSession Session() const { return {QStringLiteral("embedded"), m_services.ticket, m_services.unitId}; }

    // Gives -1 when the code number finds nobody. The test asserts an id above 0 first, so a
    // missing demo patient stops it at once and not in some later step.
    int PatientId() const
    {
        const std::unique_ptr<DataSet> found = FacadeProxy::Call(Session(), GetPatientFacade::FindByCodeNumber,
                                                                 QString::fromLatin1(kDemoPatientCode));
        return found->IsEmpty() ? -1 : found->FieldByName(QStringLiteral("PatientID")).AsInteger();
    }

    int JournalTypeId(const char* name) const
    {
        // Locate moves the data set to the row it finds, which is why the field can be read
        // straight after it. An unknown name gives -1, as in PatientId().
        const std::unique_ptr<DataSet> types = FacadeProxy::Call(Session(), FrameSetFacade::GetJournalTypes, m_services.unitId);
        return types->Locate(QStringLiteral("Name"), QString::fromUtf8(name))
                   ? types->FieldByName(QStringLiteral("JournalTypeID")).AsInteger()
                   : -1;
    }

    // The casebook note titles the journal shows, newest version of each row, in its order.
    QStringList NoteTitlesInTheRecord()
    {
        QStringList titles;
        // The rows mix the notes of several modules, so they are picked by ModuleID. The title is
        // the row's first item, and a row without items is passed over before Item(0) is asked
        // for.
        for (const TDataRowPtr& row : *m_journal.Rows()) {
            if (row->ModuleID == ModuleIDToInt(TModuleID::miBookMemo) && row->ItemCount() > 0)
                titles << row->Item(0).GetPlainText();
        }
        return titles;
    }

    // Declared first and so destroyed last: the folder with the database file outlives the other
    // members.
    QTemporaryDir m_folder;
    TZVFrameData m_frameData;
    test::FakeFrameDataServices m_services;
    TZVParty m_party;
    test::NoteCasebook m_container;
    TZVBookMemoData m_notes{nullptr};
    TZVJournalData m_journal{nullptr};
    QWidget m_owner;
};

TEST_F(BookMemoDemoWorkflowTest, ANewUserReadsTheRecordWritesASignedNoteFromATemplateAndFindsItInTheRecordAndLog)
{
    ASSERT_GT(m_party.Patient().ID(), 0);
    ASSERT_GT(m_party.JournalTypeID(), 0);
    m_journal.Load(false);
    // Kept as the baseline. The check after signing compares counts, so it also holds if the demo
    // data already has a note titled like the template.
    const QStringList before = NoteTitlesInTheRecord();
    EXPECT_TRUE(before.contains("Annual check-up")) << before.join(", ").toStdString();

    TZVBookMemoSettings settings(m_frameData.Settings());
    // These settings work together: the new note takes the last template without asking, the
    // default written for this journal type names that template, and the title is taken from it.
    // They must be in place before the frame is created.
    settings.SetTemplateDialogBehaviour(TemplateBehaviour::kLastTemplateDirectly);
    settings.SetTitleType(DefaultTitleType::TemplateName);
    TemplateDialogDefault(m_frameData.Settings(), m_party.JournalTypeID()).Write("Standard visit");
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miBookMemo));
    command.SetCommand(TModuleCommand::mcNew);
    command.ParamCommand().SetViewState(TViewState::vsNew);
    QWidget* made = nullptr;
    m_notes.CreateFrameForCommand(&m_owner, made, command);
    // The cast gives null for any other kind of frame, which the assertion below catches. The
    // pointer deletes the frame at the end of the test, before the fixture's m_owner goes, and Qt
    // then takes a deleted child off its parent's list.
    std::unique_ptr<TfrmBookMemoEditRV> frame(qobject_cast<TfrmBookMemoEditRV*>(made));
    ASSERT_NE(frame, nullptr);
    frame->InitializeFrame();
    EXPECT_EQ(frame->Panel().TitleEdit().text(), "Standard visit");
    TKeywordDocument& model = frame->Panel().Editor().Model();
    ASSERT_GT(model.ParagraphCount(), 1) << "the template's keywords";

    // A keyword value typed at the first keyword's value line, then a spelling check.
    TKeywordEditor& editor = frame->Panel().Editor();
    editor.GotoTextStart(0);
    editor.TextEdit().setFocus();
    QTest::keyClicks(&editor.TextEdit(), "Feels wel");
    bool checked = false;
    // The handler has to be set before the action is triggered, since a modal dialog holds up the
    // trigger until it is closed. Rejecting it ends the check, and the flag proves that the dialog
    // did come up.
    test::OnNextModal<TfrmModalSpellChecker>([&checked](TfrmModalSpellChecker& dialog) {
        checked = true;
        dialog.reject();
    });
    frame->FindAction("actTextSpellCheck")->trigger();
    EXPECT_TRUE(checked);

    // The body weight picked in its term's value pop-up.
    int weight = 0;
    // The bound is tested before the keyword is read. If the template lacks the keyword, the index
    // ends equal to the paragraph count and the assertion below fails without a read past the end.
    while (weight < model.ParagraphCount() && model.GetKeywordText(weight) != QStringLiteral("Body weight"))
        ++weight;
    ASSERT_LT(weight, model.ParagraphCount()) << "the template's Body weight";
    editor.GotoTextStart(weight);
    // Ctrl+Space on the value line opens the input of the paragraph's term. For a numeric term its
    // content is a line edit, and Return there puts the typed 72 into the document as the value.
    QTest::keyClick(&editor.TextEdit(), Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(frame->Panel().TermPopup().IsShown()) << "a numeric term takes a value";
    auto* value = qobject_cast<QLineEdit*>(frame->Panel().TermPopup().PopUp().Content());
    ASSERT_NE(value, nullptr);
    QTest::keyClicks(value, "72");
    QTest::keyClick(value, Qt::Key_Return);
    EXPECT_EQ(model.GetValueText(weight), "72");

    frame->SignClicked();
    // Emptied first, so that the second list of titles cannot be made of rows left from the first
    // load.
    m_journal.Rows()->Clear();
    m_journal.Load(false);
    const QStringList after = NoteTitlesInTheRecord();
    EXPECT_EQ(after.count("Standard visit"), before.count("Standard visit") + 1) << after.join(", ").toStdString();

    // The chronological view filtered by the new note's text shows it with its value, and no other.
    TZVOpenModuleCommand overview;
    overview.SetModuleID(ModuleIDToInt(TModuleID::miJournal));
    overview.SetCommand(TModuleCommand::mcOverView);
    QWidget* madeView = nullptr;
    m_journal.CreateFrameForCommand(&m_owner, madeView, overview);
    std::unique_ptr<TfrmJournalOverView> view(qobject_cast<TfrmJournalOverView*>(madeView));
    ASSERT_NE(view, nullptr);
    view->InitializeFrame();
    // Both controls are looked up by object name, so renaming them in the form breaks this step.
    // The filter text is in lower case while the note has a capital F, so the match must ignore
    // case.
    view->findChild<QCheckBox*>("cbTextFilter")->setChecked(true);
    view->findChild<QLineEdit*>("EditFilterText")->setText("feels wel");
    view->Render();
    const QString shown = view->JournalView()->PlainText();
    EXPECT_TRUE(shown.contains("Standard visit")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("Feels wel")) << "the typed text";
    EXPECT_TRUE(shown.contains("72")) << "the body weight";
    // This title was in the record before the note was written, so its absence here is the work of
    // the filter.
    EXPECT_FALSE(shown.contains("Annual check-up")) << "filtered out";

    const std::unique_ptr<DataSet> log = FacadeProxy::Call(Session(), JournalAccessLogFacade::GetAccessLog,
                                                           m_party.JournalTypeID(), m_party.Patient().ID());
    ASSERT_FALSE(log->IsEmpty());
    // The log holds the user's full name and not the login name, so the search has to use the full
    // one.
    EXPECT_TRUE(log->Locate(QStringLiteral("UserName"), QStringLiteral("Anna Lindqvist"))) << "her reading is logged";
}

} // namespace
} // namespace qor
