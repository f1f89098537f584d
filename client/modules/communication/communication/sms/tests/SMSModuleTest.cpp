/*
 * Runs the SMS module against the demo data: a command is built, the module turns it into a frame,
 * and the test works the frame's controls by object name and reads the outcome back through the
 * SMS facade. The fixture holds a party whose container, the user's or a casebook, affects what
 * the frames show, and a list of the command texts the module asked to have executed. Modal
 * dialogs get prepared answers, so an answer has to be registered before the click or call that
 * raises the dialog. The menu and action tests do without the fixture.
 */
#include "AddressBookFixture.h"
#include "ChildControls.h"
#include "DataSet.h"
#include "GetPatientFacade.h"
#include "ModalDialogs.h"
#include "ModuleActionSummary.h"
#include "ModuleMenuPlaces.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "PanelHead.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "SMS_Data.h"
#include "SMS_Edit.h"
#include "SMS_Mini.h"
#include "SMS_OverView.h"
#include "SMS_View.h"
#include "TestPartyContainer.h"
#include "ZVAddressFormList.h"
#include "ZVAddressListFrame.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;

using TParams = QList<std::pair<QString, QString>>;

// Starts out in the user's container. A test that wants the casebook switches to it before it
// opens the editor, or refreshes a frame that is already open.
class SMSModuleTest : public test::AddressBookTest {
protected:
    // The session comes first, and the party gets its frame data and container before the module
    // is given the party. The command handler only records the text, so a button that asks for
    // another module opens nothing here and the test can parse what was asked for.
    void SetUp() override
    {
        StartSessionAs(QStringLiteral("anna"));
        m_party.SetFrameData(&m_frameData);
        m_party.SetContainer(&m_userContainer);
        m_module.SetParty(&m_party);
        m_module.SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
    }

    // The casebook of the demo patient with relatives.
    void OpenCasebookOfLindqvist()
    {
        // Both steps are needed: the container says that this is a casebook, the assigned person
        // says whose it is.
        m_party.SetContainer(&m_casebook);
        m_party.Patient().Assign(m_frameData.GetPatientPerson(LindqvistId()));
    }

    // Looks the patient up by code number, so the tests do not depend on the database ID. The demo
    // data has to contain this patient, since the first record is read without a check.
    int LindqvistId() const
    {
        auto found = FacadeProxy::Call(m_frameData.Facade(), GetPatientFacade::FindByCodeNumber, QStringLiteral("201509014419"));
        return found->FieldByName(QStringLiteral("PatientID")).AsInteger();
    }

    // Sends a command through the module as the application would and hands the frame over to the
    // caller, still uninitialized. The result is null both when the module makes no frame and when
    // it makes one of another class than Frame.
    template <typename Frame>
    std::unique_ptr<Frame> Open(TModuleCommand kind, TViewState viewState, const TParams& params = {})
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miSMS));
        command.SetCommand(kind);
        command.ParamCommand().SetViewState(viewState);
        // The parameters must be in the command before the module sees it, as the frame may take
        // its record ID from them.
        for (const auto& [name, value] : params)
            command.ParamCommand().ParamList().AddParam(name, value);
        QWidget* frame = nullptr;
        m_module.CreateFrameForCommand(nullptr, frame, command);
        std::unique_ptr<Frame> typed(qobject_cast<Frame*>(frame));
        // A frame of the wrong class is owned by nobody, as it was created without an owner and
        // the cast gave null. Deleting a null frame does nothing.
        if (!typed)
            delete frame;
        return typed;
    }

    // Opens the editor for a new record and initializes it. Initialization can already raise a
    // message, as for a patient without a mobile number, so the answer has to be prepared before
    // this call.
    std::unique_ptr<TfrmSMSEdit> NewEditor(const TParams& params = {})
    {
        auto editor = Open<TfrmSMSEdit>(TModuleCommand::mcNew, TViewState::vsNew, params);
        editor->InitializeFrame();
        return editor;
    }

    // A stored record of the session's unit: its GUID.
    QString StoreRecord(const QString& text, const QString& comment, int patientId = 0)
    {
        // Builds the record directly with the facade's data set, without the editor, so that tests
        // of other frames do not rest on the editor's behavior.
        auto record = CallSMS(SMSFacade::NewSMS);
        record->Append();
        record->FieldByName(QStringLiteral("UnitID")).SetValue(m_frameData.UnitID());
        record->FieldByName(QStringLiteral("SMS")).SetValue(text);
        record->FieldByName(QStringLiteral("Comment")).SetValue(comment);
        record->FieldByName(QStringLiteral("PhoneNumber")).SetValue(QStringLiteral("070-555 12 34"));
        // The number the editor stores for "Other", as the draft test checks. No description is
        // set, so the receiver text is the bare "Other".
        record->FieldByName(QStringLiteral("ReceiverType")).SetValue(3);
        // With the default of 0 the field stays unset, which gives a record that concerns no
        // patient.
        if (patientId > 0)
            record->FieldByName(QStringLiteral("PatientID")).SetValue(patientId);
        record->Post();
        SaveSMS(*record, false);
        // The GUID is found by reading the list again and locating the text. Each test therefore
        // needs a text of its own, or the ID of another record with the same text could come back.
        auto all = CallSMS(SMSFacade::GetSMSList);
        EXPECT_TRUE(all->Locate(QStringLiteral("SMS"), text));
        return all->FieldByName(QStringLiteral("ID")).AsString();
    }

    // Appends at the end of the box and keeps what is there, where setPlainText would replace it.
    // The insertion goes in at the cursor, so the box's own limit on added text can be tested with
    // it.
    static void Type(QPlainTextEdit& box, const QString& text)
    {
        box.setFocus();
        box.moveCursor(QTextCursor::End);
        box.insertPlainText(text);
    }

    // The unit's records with that text; the first of them current.
    std::unique_ptr<DataSet> Stored(const QString& text) const
    {
        // Deletes the rows with other texts from the fetched list. After a delete the following
        // row is the current one, so the loop moves on only past a row it keeps; a Next after
        // Delete would skip a row. The deletes stay in this copy: the stored records are still
        // there for the next call.
        auto all = CallSMS(SMSFacade::GetSMSList);
        for (all->First(); !all->Eof();) {
            if (all->FieldByName(QStringLiteral("SMS")).AsString() == text)
                all->Next();
            else
                all->Delete();
        }
        all->First();
        return all;
    }

    // Members are destroyed in reverse order, so the module goes before the party it points to,
    // and the party before the containers it points to.
    test::TestPartyContainer m_userContainer{ContainerType::ctUser};
    test::TestPartyContainer m_casebook{ContainerType::ctCasebook};
    TZVParty m_party;
    TZVSMSData m_module{nullptr};
    QStringList m_executed;
};

// Opens a frame for each kind in the table with the same record ID and compares the class names.
// The frames are not initialized, so this covers the choice of frame and not its content.
TEST_F(SMSModuleTest, EachCommandKindGetsItsFrame)
{
    const QString id = StoreRecord(QStringLiteral("frame kinds"), QString());
    struct Case {
        TModuleCommand kind;
        const char* className;
    };
    // Class names are used instead of types, so a frame whose header is not included, such as the
    // settings frame, can be checked too. A null name means that the module must leave the frame
    // pointer null.
    const Case cases[] = {
        {TModuleCommand::mcOverView, "qor::TfrmSMSOverView"},
        {TModuleCommand::mcNew, "qor::TfrmSMSEdit"},
        {TModuleCommand::mcEdit, "qor::TfrmSMSEdit"},
        {TModuleCommand::mcView, "qor::TfrmSMSView"},
        {TModuleCommand::mcSettings, "qor::TZVSMSSettingsFrame"},
        {TModuleCommand::mcPreView, "qor::TfrmPreViewRich"},
        {TModuleCommand::mcPopUp, nullptr},
    };
    for (const Case& c : cases) {
        auto frame = Open<QWidget>(c.kind, TViewState::vsNone, {{QStringLiteral("SMSGUID"), id}});
        // Open<QWidget> accepts any frame, so the exact class has to be compared here. A subclass
        // of the expected class would fail.
        if (!c.className)
            EXPECT_EQ(frame, nullptr) << int(c.kind);
        else
            EXPECT_TRUE(frame && QString::fromLatin1(frame->metaObject()->className()) == QLatin1StringView(c.className))
                << c.className;
    }
}

// The same two items land in different menus by container: under the communication entries in "My
// work", under the "Other" entries in the casebook and in patient administration.
TEST(SMSMenuTest, TheMenuItemsGoUnderCommunicationInMyWorkAndUnderOtherElsewhere)
{
    EXPECT_EQ(test::ModuleMenuPlaces<TZVSMSData>({"muNewSMS", "muViewSMS"}),
              (QStringList{"My work: muNewSMS NewCommunication", "My work: muViewSMS OvCommunication",
                           "casebook: muNewSMS NewOther", "casebook: muViewSMS OvOther",
                           "patient administration: muNewSMS NewOther", "patient administration: muViewSMS OvOther"}));
}

TEST(SMSActionsTest, TheNewAndOverviewActionsCarryTheirCategories)
{
    TZVSMSData module(nullptr);
    // The third summary has two blanks in a row because the send-to action has no category between
    // its name and its caption.
    EXPECT_EQ(test::ActionSummaries(module.ModuleActions()),
              QStringList({"act0FNewSMS catNew SMS", "act0FViewSMS catOverView SMS", "act4CSendToSMS  New SMS"}));
}

// Renders two records one after the other into the same preview, so the second pass also shows
// that the rows left out the first time appear once the data is there.
TEST_F(SMSModuleTest, ThePreviewHasPatientAndCommentRowsOnlyWhenTheRecordHasThem)
{
    const QString bare = StoreRecord(QStringLiteral("bare record"), QString());
    const QString full = StoreRecord(QStringLiteral("full record"), QStringLiteral("called back"), LindqvistId());
    TfrmPreViewRich preview;
    RenderSMSPreview(preview, bare);
    EXPECT_TRUE(preview.Head()->HasImage()) << "the module's image in the header";
    QString text = preview.RichView()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Phone number:")));
    EXPECT_TRUE(text.contains(QStringLiteral("bare record")));
    // The caption has to be missing as well, not just the value: a record without a patient or
    // comment gets no empty row.
    EXPECT_FALSE(text.contains(QStringLiteral("Regarding patient:")));
    EXPECT_FALSE(text.contains(QStringLiteral("Comment:")));
    RenderSMSPreview(preview, full);
    text = preview.RichView()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Regarding patient:")));
    EXPECT_TRUE(text.contains(QStringLiteral("Lindqvist, Björn")));
    EXPECT_TRUE(text.contains(QStringLiteral("Comment:")));
    EXPECT_TRUE(text.contains(QStringLiteral("Other")));
}

// Follows a new message from the empty editor to the stored draft. Both buttons need a number and
// a text, and they are disabled again as soon as the text is cleared.
TEST_F(SMSModuleTest, ANewSMSNeedsANumberAndATextAndIsStoredAsADraft)
{
    auto editor = NewEditor();
    EXPECT_EQ(editor->Caption(), QStringLiteral("New SMS"));
    auto* send = Control<QToolButton>(*editor, "btnSend");
    auto* draft = Control<QToolButton>(*editor, "btnDraft");
    auto* number = Control<QLineEdit>(*editor, "edtSendTo");
    auto* message = Control<QPlainTextEdit>(*editor, "memMessage");
    // In the user's container there is no patient to send to, so "Other" is preselected and the
    // patient choice is disabled.
    EXPECT_TRUE(Control<QRadioButton>(*editor, "rbOther")->isChecked());
    EXPECT_FALSE(Control<QRadioButton>(*editor, "rbPatient")->isEnabled());
    EXPECT_FALSE(send->isEnabled());
    EXPECT_FALSE(draft->isEnabled());

    number->setText(QStringLiteral("070-555 98 76"));
    EXPECT_FALSE(draft->isEnabled()) << "no text yet";
    Type(*message, QStringLiteral("Your glasses are ready."));
    EXPECT_TRUE(send->isEnabled());
    EXPECT_TRUE(draft->isEnabled());
    message->clear();
    EXPECT_FALSE(send->isEnabled());
    EXPECT_FALSE(draft->isEnabled());

    Type(*message, QStringLiteral("Your glasses are ready."));
    Control<QLineEdit>(*editor, "edtOtherDescription")->setText(QStringLiteral("Optician customer"));
    Control<QPlainTextEdit>(*editor, "memComment")->setPlainText(QStringLiteral("internal"));
    draft->click();
    // The draft is read back from the facade rather than from the editor, so the values have
    // really gone through the save.
    auto stored = Stored(QStringLiteral("Your glasses are ready."));
    ASSERT_EQ(stored->RecordCount(), 1);
    EXPECT_EQ(stored->FieldByName(QStringLiteral("ReceiverType")).AsInteger(), 3);
    EXPECT_EQ(stored->FieldByName(QStringLiteral("Description")).AsString(), QStringLiteral("Optician customer"));
    EXPECT_EQ(stored->FieldByName(QStringLiteral("Comment")).AsString(), QStringLiteral("internal"));
    // A message written outside a casebook must store null here and not 0, which would look like a
    // patient ID.
    EXPECT_TRUE(stored->FieldByName(QStringLiteral("PatientID")).IsNull());
    EXPECT_FALSE(stored->FieldByName(QStringLiteral("Sent")).AsBoolean());
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_F(SMSModuleTest, TypingStopsAt210CharactersAndTheCountsFollowTheText)
{
    auto editor = NewEditor();
    auto* message = Control<QPlainTextEdit>(*editor, "memMessage");
    // Lengths around the limits with the message count they must show: 70 characters still fit one
    // message, 71 need a second, and 210 fill three. An empty text counts as 0 messages.
    const std::pair<int, const char*> cases[] = {{0, "0"}, {70, "1"}, {71, "2"}, {210, "3"}};
    for (const auto& [length, messages] : cases) {
        message->setPlainText(QString(length, u'x'));
        EXPECT_EQ(Control<QLabel>(*editor, "lblCharacters")->text(), QString::number(length));
        EXPECT_EQ(Control<QLabel>(*editor, "lblMessages")->text(), QLatin1StringView(messages));
    }
    // The box is full at 210 characters, so none of the 8 further ones may be taken, not even a
    // part of them.
    Type(*message, QStringLiteral("overflow"));
    EXPECT_EQ(message->toPlainText(), QString(210, u'x'));
}

// Sending fails here because no service address is set up. The user is told so, and the text must
// not be lost with the failed attempt.
TEST_F(SMSModuleTest, SendingWithoutAnSMSServiceTellsSoAndKeepsTheRecord)
{
    auto editor = NewEditor();
    Control<QLineEdit>(*editor, "edtSendTo")->setText(QStringLiteral("070-555 98 77"));
    Type(*Control<QPlainTextEdit>(*editor, "memMessage"), QStringLiteral("Sent without a service"));
    // The message is modal and comes up inside the click, so its answer has to be ready
    // beforehand.
    m_dialogs.AnswerMessage(mrOk);
    Control<QToolButton>(*editor, "btnSend")->click();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().front().text, QStringLiteral("Address for SMS-service not found"));
    // Exactly one record: the attempt has stored the text, and has not stored it twice.
    EXPECT_EQ(Stored(QStringLiteral("Sent without a service"))->RecordCount(), 1);
}

// In a casebook the editor first tries the patient's own number, tells that there is none and
// falls back to "Other". The relatives then fill the choice list, and the chosen one gives the
// number, the description and the receiver type.
TEST_F(SMSModuleTest, InACasebookThePatientIsFixedAndItsRelativesGiveTheNumbers)
{
    OpenCasebookOfLindqvist();
    m_dialogs.AnswerMessage(mrOk);
    auto editor = NewEditor();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().front().text, QStringLiteral("There is no cellphone number registered for this patient."));
    EXPECT_TRUE(Control<QRadioButton>(*editor, "rbOther")->isChecked()) << "the patient has no mobile number";
    auto* regarding = Control<QCheckBox>(*editor, "chkRegarding");
    // The box is checked and locked, so a message written in a casebook always concerns that
    // casebook's patient.
    EXPECT_TRUE(regarding->isChecked());
    EXPECT_FALSE(regarding->isEnabled());

    // A click is used rather than setChecked, so that handlers of user actions run as well.
    Control<QRadioButton>(*editor, "rbRelative")->click();
    auto* choose = Control<QComboBox>(*editor, "cmbChoose");
    ASSERT_EQ(choose->count(), 2);
    // An entry reads relation, name and number, as in "..., Lindqvist, Anna-Karin : 070-555 01
    // 23". The relation is left out of the comparison.
    EXPECT_TRUE(choose->itemText(0).endsWith(QStringLiteral(", Lindqvist, Anna-Karin : 070-555 01 23")));
    EXPECT_EQ(Control<QLineEdit>(*editor, "edtSendTo")->text(), QStringLiteral("070-555 01 23"));
    choose->setCurrentIndex(1);
    // QComboBox emits activated only when a user picks an entry, not from setCurrentIndex, so the
    // signal is sent by hand.
    emit choose->activated(1);
    EXPECT_EQ(Control<QLineEdit>(*editor, "edtSendTo")->text(), QStringLiteral("070-555 04 56"));

    Type(*Control<QPlainTextEdit>(*editor, "memMessage"), QStringLiteral("Dad, the results are fine."));
    Control<QToolButton>(*editor, "btnDraft")->click();
    auto stored = Stored(QStringLiteral("Dad, the results are fine."));
    ASSERT_EQ(stored->RecordCount(), 1);
    // Relatives are stored with type 1. The description keeps the relation and the name, while the
    // PatientID is that of the casebook's patient and not of the relative.
    EXPECT_EQ(stored->FieldByName(QStringLiteral("ReceiverType")).AsInteger(), 1);
    EXPECT_TRUE(stored->FieldByName(QStringLiteral("Description")).AsString().endsWith(QStringLiteral(", Lindqvist, Per")));
    EXPECT_EQ(stored->FieldByName(QStringLiteral("PatientID")).AsInteger(), LindqvistId());
}

// Covers the life of the patient info prefix: it is put before the text, cannot be changed by
// keys, goes away whole when the box is unchecked, and is refused when prefix and text together
// pass 210 characters.
TEST_F(SMSModuleTest, PatientInfoOpensTheTextIsKeptFromEditingAndComesOutWhole)
{
    OpenCasebookOfLindqvist();
    m_dialogs.AnswerMessage(mrOk);
    auto editor = NewEditor();
    auto* include = Control<QCheckBox>(*editor, "chkIncludeInfo");
    auto* message = Control<QPlainTextEdit>(*editor, "memMessage");
    Type(*message, QStringLiteral("See you"));
    include->click();
    const QString text = message->toPlainText();
    ASSERT_TRUE(text.startsWith(QStringLiteral("Regarding: "))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("Lindqvist, Björn. See you")));
    // Everything before the 7 characters of "See you", thus including the ". " that separates the
    // info from the text.
    const int prefixLength = int(text.size()) - int(QStringLiteral("See you").size());

    QTextCursor caret = message->textCursor();
    caret.setPosition(prefixLength);
    message->setTextCursor(caret);
    // The caret stands on the border, where Backspace would normally remove the separator's blank.
    QTest::keyClick(message, Qt::Key_Backspace);
    EXPECT_EQ(message->toPlainText(), text) << "Backspace right after the prefix does nothing";
    // Position 3 lies inside the word "Regarding". The typed letter must not be lost but added
    // after "See you".
    caret.setPosition(3);
    message->setTextCursor(caret);
    QTest::keyClick(message, Qt::Key_A);
    EXPECT_EQ(message->toPlainText(), text + u'a') << "typing into the prefix goes to the end";

    include->click();
    // Only the prefix goes; the letter typed while it was there stays in the text.
    EXPECT_EQ(message->toPlainText(), QStringLiteral("See youa"));

    // What the prefix leaves of the 210 characters; 7 is the length of "See you". With a prefix of
    // 50 characters the room would be 160, so a text of 161 is refused with "delete 1 characters"
    // and one of 160 fits exactly.
    const qsizetype room = 210 - (text.size() - 7) + 0;
    message->setPlainText(QString(room + 1, u'y'));
    m_dialogs.AnswerMessage(mrOk);
    include->click();
    // After the refusal the box is unchecked again, so it agrees with a text that has no prefix.
    // The next click then checks it.
    EXPECT_FALSE(include->isChecked());
    EXPECT_EQ(m_dialogs.Calls().back().text,
              QStringLiteral("There is not enough space to include patient info. You need to delete 1 characters."));
    message->setPlainText(QString(room, u'y'));
    include->click();
    EXPECT_EQ(message->toPlainText().size(), 210);
}

TEST_F(SMSModuleTest, AnAddressWithoutAChosenPersonFallsBackToOther)
{
    auto editor = NewEditor();
    // The address list opens inside the click on the radio button, so the handler that searches
    // and presses OK has to be registered first. It accepts an address without choosing a person
    // there.
    test::OnNextModal<TZVAddressFormList>([](TZVAddressFormList& dialog) {
        dialog.ListFrame()->ApplySearch(QStringLiteral("Apoteket"));
        test::Control<QPushButton>(dialog, "btnOK")->click();
    });
    m_dialogs.AnswerMessage(mrOk);
    Control<QRadioButton>(*editor, "rbAddressPerson")->click();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Please select a person at this address."));
    // Without a person there is no receiver of this kind, so the editor must not stay on the
    // address choice, and the list of persons stays disabled.
    EXPECT_TRUE(Control<QRadioButton>(*editor, "rbOther")->isChecked());
    EXPECT_FALSE(Control<QComboBox>(*editor, "cmbChoose")->isEnabled());
}

// Row 0 is a group row and the records are children of the two groups. The button states are read
// for an unsent record, a sent record and a group row in turn.
TEST_F(SMSModuleTest, TheOverviewGroupsBySentStateAndOffersEditOrCopyAccordingly)
{
    const QString unsent = StoreRecord(QStringLiteral("overview unsent"), QString());
    auto overview = Open<TfrmSMSOverView>(TModuleCommand::mcOverView, TViewState::vsNone);
    overview->InitializeFrame();
    TZVTreeList& list = *overview->List();
    ASSERT_GE(list.GetRowCount(), 2);
    EXPECT_EQ(list.GetRow(0)->GetCell(0)->GetText(), QStringLiteral("Sent"));
    // FindRow gives -1 when nothing matches, and row 0 is a group, so a found record has to be
    // above 0.
    const int unsentRow = list.FindRow(TfrmSMSOverView::colID, unsent);
    ASSERT_GT(unsentRow, 0);
    EXPECT_EQ(list.GetRow(unsentRow)->GetParent()->GetCell(0)->GetText(), QStringLiteral("Not sent"));

    list.SetSelectedIndex(unsentRow);
    // The buttons are read after a refresh, which has to keep the selected row and set them to
    // match it.
    overview->RefreshData();
    EXPECT_TRUE(Control<QToolButton>(*overview, "btnEdit")->isEnabled());
    EXPECT_FALSE(Control<QToolButton>(*overview, "btnCopy")->isEnabled());
    EXPECT_TRUE(Control<QToolButton>(*overview, "btnOpenCasebook")->isEnabled());

    const int sentRow = list.FindRow(TfrmSMSOverView::colSent, QStringLiteral("X"));
    ASSERT_GT(sentRow, 0) << "the demo has sent records";
    list.SetSelectedIndex(sentRow);
    overview->RefreshData();
    EXPECT_FALSE(Control<QToolButton>(*overview, "btnEdit")->isEnabled());
    EXPECT_TRUE(Control<QToolButton>(*overview, "btnCopy")->isEnabled());
    // Cleared so that the list holds just the command of the copy button.
    m_executed.clear();
    Control<QToolButton>(*overview, "btnCopy")->click();
    ASSERT_EQ(m_executed.size(), 1);
    // The recorded text is parsed back into a command, which also shows that the button's command
    // survives being turned into text. A copy is a new message with the NEWCOPY parameter.
    TZVOpenModuleCommand command;
    command.Parse(m_executed.front());
    EXPECT_EQ(command.GetCommand(), TModuleCommand::mcNew);
    EXPECT_EQ(command.ParamCommand().ParamList().GetParam(QStringLiteral("NEWCOPY")), QStringLiteral("COPY"));

    // A group row stands for no record, so there is nothing to view or delete.
    list.SetSelectedIndex(0);
    overview->RefreshData();
    EXPECT_FALSE(Control<QToolButton>(*overview, "btnView")->isEnabled()) << "a group row";
    EXPECT_FALSE(Control<QToolButton>(*overview, "btnDelete")->isEnabled());
}

// Cancels once and confirms once. The question must name the number of checked rows, and a
// cancelled question must leave the records alone.
TEST_F(SMSModuleTest, DeletingTakesTheCheckedRowsAfterAskingWithTheirNumber)
{
    const QString first = StoreRecord(QStringLiteral("delete me 1"), QString());
    const QString second = StoreRecord(QStringLiteral("delete me 2"), QString());
    const QString kept = StoreRecord(QStringLiteral("keep me"), QString());
    auto overview = Open<TfrmSMSOverView>(TModuleCommand::mcOverView, TViewState::vsNone);
    overview->InitializeFrame();
    TZVTreeList& list = *overview->List();
    // The record to keep is the selected one but is not checked. With two other rows checked, the
    // selection must not be deleted or counted.
    list.SetSelectedIndex(list.FindRow(TfrmSMSOverView::colID, kept));
    overview->RefreshData();
    list.GetRow(list.FindRow(TfrmSMSOverView::colID, first))->SetChecked(true);
    list.GetRow(list.FindRow(TfrmSMSOverView::colID, second))->SetChecked(true);

    m_dialogs.AnswerMessage(mrCancel);
    Control<QToolButton>(*overview, "btnDelete")->click();
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Do you want to delete 2 registrations?"));
    EXPECT_EQ(Stored(QStringLiteral("delete me 1"))->RecordCount(), 1) << "cancelled";

    m_dialogs.AnswerMessage(mrOk);
    Control<QToolButton>(*overview, "btnDelete")->click();
    EXPECT_EQ(Stored(QStringLiteral("delete me 1"))->RecordCount(), 0);
    EXPECT_EQ(Stored(QStringLiteral("delete me 2"))->RecordCount(), 0);
    EXPECT_EQ(Stored(QStringLiteral("keep me"))->RecordCount(), 1);
    // The row is gone from the list without a refresh by the test, so the frame has reloaded
    // itself after deleting.
    EXPECT_EQ(list.FindRow(TfrmSMSOverView::colID, first), -1) << "reloaded";
}

// The mini is created directly and not by a command, so it needs its party before it loads. The
// test expects the record just stored in row 0.
TEST_F(SMSModuleTest, TheMiniNamesThePatientOnlyInTheUsersContainer)
{
    StoreRecord(QStringLiteral("mini record"), QString(), LindqvistId());
    auto mini = std::make_unique<TfrmSMSMini>();
    mini->SetParty(&m_party);
    mini->resize(500, 120);
    mini->LoadData();
    TZVMiniStringGrid& grid = *mini->Grid();
    // Cells takes the column first. Column 3 names the patient, which helps where messages of many
    // patients are listed.
    ASSERT_EQ(grid.ColCount(), 4);
    EXPECT_TRUE(grid.Cells(2, 0).startsWith(QStringLiteral("to ")));
    EXPECT_EQ(grid.Cells(3, 0),
              QStringLiteral("regarding ") + FormatSMSPatient(QStringLiteral("Lindqvist, Björn"), QStringLiteral("201509014419"),
                                                              QStringLiteral("C"),
                                                              m_frameData.GetPatientPerson(LindqvistId()).BirthDate()));
    // The container changes under a frame that is already loaded. The refresh has to drop the
    // patient column, since in a casebook the patient is known.
    OpenCasebookOfLindqvist();
    mini->RefreshData();
    EXPECT_EQ(grid.ColCount(), 3);
    EXPECT_TRUE(grid.Cells(2, 0).startsWith(QStringLiteral("to ")));
}

// The same stored record is opened twice with different SENT parameters, so the buttons are shown
// to follow the parameter and not the record.
TEST_F(SMSModuleTest, TheViewOffersCopyForSentAndEditForUnsentRecords)
{
    const QString id = StoreRecord(QStringLiteral("view record"), QString());
    for (const auto& [sent, editable] : {std::pair{"SENT", false}, {"NOTSENT", true}}) {
        auto view = Open<TfrmSMSView>(TModuleCommand::mcView, TViewState::vsView,
                                      {{QStringLiteral("SMSGUID"), id}, {QStringLiteral("SENT"), QString::fromLatin1(sent)}});
        view->InitializeFrame();
        EXPECT_EQ(Control<QToolButton>(*view, "btnEdit")->isEnabled(), editable) << sent;
        EXPECT_EQ(Control<QToolButton>(*view, "btnCopy")->isEnabled(), !editable) << sent;
        EXPECT_TRUE(view->Preview()->RichView()->toPlainText().contains(QStringLiteral("view record")));
    }
    auto broken = Open<TfrmSMSView>(TModuleCommand::mcView, TViewState::vsView,
                                    {{QStringLiteral("SMSGUID"), QStringLiteral("12")}});
    // The frame itself is created without complaint; the ID "12" is rejected when the frame is
    // initialized. Opening therefore stands outside the expected throw.
    EXPECT_THROW(broken->InitializeFrame(), Exception);
}

// Opens a stored draft by its GUID, changes the comment and saves it again. The receiver type 3
// has to come back as the "Other" button along with the stored number.
TEST_F(SMSModuleTest, EditingAStoredRecordLoadsItsReceiverAndSavesTheChange)
{
    const QString id = StoreRecord(QStringLiteral("to be edited"), QStringLiteral("first comment"));
    auto editor = Open<TfrmSMSEdit>(TModuleCommand::mcEdit, TViewState::vsEdit, {{QStringLiteral("SMSGUID"), id}});
    editor->InitializeFrame();
    EXPECT_EQ(editor->Caption(), QStringLiteral("Edit SMS"));
    EXPECT_TRUE(Control<QRadioButton>(*editor, "rbOther")->isChecked());
    EXPECT_EQ(Control<QLineEdit>(*editor, "edtSendTo")->text(), QStringLiteral("070-555 12 34"));
    EXPECT_EQ(Control<QPlainTextEdit>(*editor, "memComment")->toPlainText(), QStringLiteral("first comment"));
    Control<QPlainTextEdit>(*editor, "memComment")->setPlainText(QStringLiteral("second comment"));
    Control<QToolButton>(*editor, "btnDraft")->click();
    // Read by the original GUID, so a change saved under a new ID would not pass.
    auto stored = CallSMS(SMSFacade::GetSMS, id);
    EXPECT_EQ(stored->FieldByName(QStringLiteral("Comment")).AsString(), QStringLiteral("second comment"));
    EXPECT_EQ(Stored(QStringLiteral("to be edited"))->RecordCount(), 1) << "edited, not copied";
}

} // namespace
} // namespace qor
