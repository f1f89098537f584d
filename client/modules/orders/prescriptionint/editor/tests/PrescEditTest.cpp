/*
 * Drives the edit frame as a user would, through its named controls and public methods, against a
 * test database. The fixture installs the frame with the module, opens it by command and scripts
 * the answers to its dialogs; results are then read back from the controls, through facade calls
 * or by SQL. Answers and the renewal list have to be in place before the step that uses them,
 * since opening an editor can already ask questions or renew rows. Several tests open a second
 * editor to see what the first one left in the settings.
 */
#include "BusFlags.h"
#include "BusMessages.h"
#include "ChildControls.h"
#include "ComponentNameForm.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "OpenModuleCommand.h"
#include "PrescCasebookTest.h"
#include "PrescFacade.h"
#include "PreViewSlide.h"
#include "PrescSearch.h"
#include "PrescSettings.h"
#include "RegItem.h"
#include "Presc_Edit.h"
#include "ScriptedDialogs.h"
#include "ZVBusDispatcher.h"
#include "ZVCustomSettings.h"
#include "SqlQuery.h"
#include "ZVApplicationEvents.h"
#include "frmNotatInfo.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QMap>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using namespace PrescFacade::Fields;
namespace presc = PrescFacade;

// Norrby has its EID and the pharmacy "Harbour" takes prescriptions; the settings ask for no
// diagnosis and print nothing after saving.
class PrescEditTest : public PrescCasebookTest {
protected:
    void SetUp() override
    {
        PrescCasebookTest::SetUp();
        // A skip inside the base SetUp only leaves that function, so this one must check for it
        // before touching the session or the database.
        if (IsSkipped())
            return;
        // Has to come before the first Open, which gets its frame from the module through the
        // installed maker.
        RegisterPrescEditFrames();
        m_party.CareLiable().SetDataID(m_annaDataId);
        SqlQuery(Db(), QStringLiteral("INSERT INTO unit_addresses (unit_id, address1, eid) VALUES (:unit, 'Storgatan 1', "
                                      "'7350000000017')"))
            .Bind(QStringLiteral("unit"), m_norrby)
            .Exec();
        m_harbour = SqlQuery(Db(), QStringLiteral("INSERT INTO addresses (name, eid, active) VALUES ('Harbour', "
                                                  "'5790000000029', TRUE) RETURNING address_id"))
                        .ExecScalar()
                        .toInt();
        // Without this row Harbour would not be a receiver for prescriptions, and ChooseHarbour
        // would find no entry to select.
        SqlQuery(Db(), QStringLiteral("INSERT INTO address_message_types (address_id, msg_type) VALUES (:id, :t)"))
            .Bind(QStringLiteral("id"), m_harbour)
            .Bind(QStringLiteral("t"), QString(presc::kPrescriptionMessageType))
            .Exec();
        // Written to the session's settings, so they hold for each editor the test opens
        // afterwards. The lines typed in these tests carry no diagnosis, which is why the reminder
        // is turned off.
        TZVPrescSettings settings(PrescSettingsRoot(*m_session.Settings()));
        settings.SetRemindNoDiagnosis(false);
        settings.SetSavePrint(false);
    }
    void TearDown() override
    {
        // The maker is registered outside the fixture and would outlive the test, so it is cleared
        // before the base takes its objects down.
        PrescFrameMakers::Set(TPrescFrame::Edit, {});
        PrescCasebookTest::TearDown();
    }

    // Opens the editor the way the module does for a command and returns it fully initialized. The
    // frame is created without an owner, so the returned pointer owns it. ASSERT macros cannot be
    // used in a function that returns a value; a wrong frame is therefore reported as a failure
    // and returned as null, and callers check for null themselves.
    std::unique_ptr<TfrmPrescEdit> Open(TModuleCommand kind, TViewState viewState, int dataRowId = 0,
                                        const QString& params = QString())
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miPresc));
        command.SetCommand(kind);
        command.ParamCommand().SetViewState(viewState);
        command.ParamCommand().SetDataRowID(dataRowId);
        command.ParamCommand().SetParamsText(params);
        QWidget* frame = nullptr;
        m_module->CreateFrameForCommand(nullptr, frame, command);
        std::unique_ptr<TfrmPrescEdit> editor(qobject_cast<TfrmPrescEdit*>(frame));
        EXPECT_NE(editor, nullptr);
        if (!editor)
            return editor;
        // Party, data module and parameters are set first because InitializeFrame loads or renews
        // rows from them.
        editor->SetParty(&m_party);
        editor->SetDataModule(m_module.get());
        editor->SetParams(command.ParamCommand().ToString());
        editor->InitializeFrame();
        return editor;
    }
    std::unique_ptr<TfrmPrescEdit> OpenNew() { return Open(TModuleCommand::mcNew, TViewState::vsNew); }

    // A free line typed with that name.
    static TZVPrescDrug& AddFreeLine(TfrmPrescEdit& editor, const QString& name, bool external = false)
    {
        // A new line is appended, so the last index is the one just added.
        editor.AddItemLine(-1);
        TZVPrescDrug& line = editor.Line(editor.LineCount() - 1);
        // Key events rather than setText, so the line reacts as it does to typing, and text
        // already in the field is kept.
        QTest::keyClicks(test::Control<QLineEdit>(line, "edtName"), name);
        test::Control<QCheckBox>(line, "CheckExternal")->setChecked(external);
        return line;
    }

    void ChooseHarbour(TfrmPrescEdit& editor)
    {
        auto* receivers = test::Control<QComboBox>(editor, "ComboAddress");
        // Looks the entry up by address id, not by position, since [None] also has a place in the
        // list.
        receivers->setCurrentIndex(receivers->findData(m_harbour));
    }

    FacadeDataSet Rows() { return FacadeProxy::Call(Anna(), presc::GetPrescriptions, m_marta, m_primary); }
    // Each message carries the version of the row that was sent, which lets a test tell a first
    // sending from a later one.
    FacadeDataSet Sent(int dataRowId) { return FacadeProxy::Call(Anna(), presc::GetRowMessages, dataRowId); }

    // Stores a prescription without any editor, with Harbour as receiver and Anna as owner, so it
    // can be sent, edited, signed or renewed. Returns the row's id.
    int SavedRow(const QString& name)
    {
        FacadeDataSet row = NewRow(name);
        row->Edit();
        row->FieldByName(kAddressID).SetAsInteger(m_harbour);
        row->FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(m_annaDataId);
        row->Post();
        return FacadeProxy::Call(Anna(), presc::SavePrescription, *row);
    }

    // A template of Anna's list for that drug of the test register.
    int SaveTemplate(const QString& drugName, const QString& strength)
    {
        const int listId = SaveAnnasTemplateList(QStringLiteral("Mine"));
        FacadeDataSet item = FacadeProxy::Call(Anna(), presc::GetNewTemplateItem);
        item->Append();
        item->FieldByName(kListID).SetAsInteger(listId);
        // The template's own name differs from its drug name, so a caption such as "Nosuchdrug 5
        // mg" proves that the line was built from the drug and not from the template's title.
        item->FieldByName(kName).SetAsString(drugName + QStringLiteral(" template"));
        item->FieldByName(kDrugName).SetAsString(drugName);
        item->FieldByName(kStrength).SetAsString(strength);
        item->FieldByName(kShortForm).SetAsString(QStringLiteral("TAB"));
        item->FieldByName(kPrescRegID).SetAsInteger(m_register);
        item->FieldByName(kFolder).SetAsBoolean(false);
        item->Post();
        return FacadeProxy::Call(Anna(), presc::SaveTemplateItem, *item);
    }

    // Answers are queued before the action that opens the dialog; the calls are recorded so their
    // texts can be compared afterwards.
    ScriptedDialogs m_dialogs;
    int m_harbour = 0;
};

TEST_P(PrescEditTest, ANewPrescriptionStartsAtTheSearchAndSavesNothingWithoutLines)
{
    std::unique_ptr<TfrmPrescEdit> editor = OpenNew();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->SearchShown());
    EXPECT_FALSE(test::Control<QPushButton>(*editor, "btnDelete")->isEnabled());
    // Saving without lines is refused and must leave no row behind.
    EXPECT_FALSE(editor->Save());
    EXPECT_TRUE(Rows()->IsEmpty());

    AddFreeLine(*editor, QStringLiteral("Paramol"));
    EXPECT_FALSE(editor->SearchShown());
    EXPECT_TRUE(test::Control<QPushButton>(*editor, "btnDelete")->isEnabled());
    // The caption is name, space, strength. A free line with only a name typed has no strength,
    // hence the trailing space.
    EXPECT_EQ(test::Control<QTreeWidget>(*editor, "TreeListDrugArt")->topLevelItem(0)->text(0), QStringLiteral("Paramol "));
    editor->DeleteFocusedLine();
    EXPECT_EQ(editor->LineCount(), 0);
    EXPECT_TRUE(editor->SearchShown()) << "deleting the only line shows the search page";
    EXPECT_FALSE(test::Control<QPushButton>(*editor, "btnDelete")->isEnabled());
}

TEST_P(PrescEditTest, SendingNeedsAReceiverAndALineThatIsNotExternal)
{
    std::unique_ptr<TfrmPrescEdit> editor = OpenNew();
    ASSERT_NE(editor, nullptr);
    auto* send = test::Control<QCheckBox>(*editor, "cbSend");
    auto* print = test::Control<QCheckBox>(*editor, "cbPrint");
    // The only line is external, so neither printing nor sending has anything to work on, and
    // choosing a receiver does not change that.
    TZVPrescDrug& line = AddFreeLine(*editor, QStringLiteral("Paramol"), true);
    EXPECT_FALSE(print->isEnabled()) << "every line external";
    ChooseHarbour(*editor);
    EXPECT_FALSE(send->isEnabled());
    // Clearing the flag must update both boxes at once, without the receiver being chosen again.
    test::Control<QCheckBox>(line, "CheckExternal")->setChecked(false);
    EXPECT_TRUE(send->isEnabled());
    EXPECT_TRUE(print->isEnabled());
    // Entry 0 is [None]. It disables sending only; printing needs no receiver.
    test::Control<QComboBox>(*editor, "ComboAddress")->setCurrentIndex(0);
    EXPECT_FALSE(send->isEnabled()) << "[None] chosen";
}

TEST_P(PrescEditTest, TheLastReceiverAndTheSendChoiceAreRemembered)
{
    std::unique_ptr<TfrmPrescEdit> first = OpenNew();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(test::Control<QComboBox>(*first, "ComboAddress")->currentData().toInt(), 0) << "[None] at first";
    ChooseHarbour(*first);
    // Sending needs a receiver and a line that is not external, so both are in place before the
    // box is checked.
    AddFreeLine(*first, QStringLiteral("Paramol"));
    test::Control<QCheckBox>(*first, "cbSend")->setChecked(true);
    TRegItem frameItem(QStringLiteral("frame"));
    // The next editor is never given this item, so what it remembers must have travelled through
    // the module's settings.
    first->SaveUserSettings(frameItem);

    std::unique_ptr<TfrmPrescEdit> next = OpenNew();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(test::Control<QComboBox>(*next, "ComboAddress")->currentData().toInt(), m_harbour);
    // The choice comes back although this editor has no line yet.
    EXPECT_TRUE(test::Control<QCheckBox>(*next, "cbSend")->isChecked());

    // Emptying the EID takes Harbour off the receiver list while the settings still hold its id,
    // so the stored id no longer finds an entry.
    SqlQuery(Db(), QStringLiteral("UPDATE addresses SET eid = '' WHERE address_id = :id"))
        .Bind(QStringLiteral("id"), m_harbour)
        .Exec();
    std::unique_ptr<TfrmPrescEdit> withoutEid = OpenNew();
    ASSERT_NE(withoutEid, nullptr);
    EXPECT_EQ(test::Control<QComboBox>(*withoutEid, "ComboAddress")->currentData().toInt(), 0)
        << "a remembered receiver no longer listed gives [None]";
}

TEST_P(PrescEditTest, TheSearchsRegisterAndTemplateGroupsAreRememberedForTheNextPrescription)
{
    std::unique_ptr<TfrmPrescEdit> first = OpenNew();
    ASSERT_NE(first, nullptr);
    auto* registers = test::Control<QComboBox>(*first, "cbRegister");
    EXPECT_EQ(registers->currentData().toInt(), 0) << "no register chosen yet";
    registers->setCurrentIndex(registers->findData(m_register));
    auto* groups = test::Control<QCheckBox>(*first, "cbShowTemplateTree");
    // Flipped rather than set to a fixed value, so the test proves a change whatever the default
    // is.
    groups->setChecked(!groups->isChecked());
    const bool groupsShown = groups->isChecked();
    TRegItem frameItem(QStringLiteral("frame"));
    first->SaveUserSettings(frameItem);

    std::unique_ptr<TfrmPrescEdit> next = OpenNew();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(test::Control<QComboBox>(*next, "cbRegister")->currentData().toInt(), m_register);
    // Typing a search is possible at once, because the remembered register is already chosen.
    EXPECT_TRUE(test::Control<QLineEdit>(*next, "SearchText")->isEnabled());
    EXPECT_EQ(test::Control<QCheckBox>(*next, "cbShowTemplateTree")->isChecked(), groupsShown);
}

TEST_P(PrescEditTest, TheFrameHearsOtherJournalModulesAlsoWhileItsCasebookIsNotShown)
{
    std::unique_ptr<TfrmPrescEdit> editor = OpenNew();
    ASSERT_NE(editor, nullptr);
    // The whole mask is compared, so an extra flag fails the test just as a missing one does.
    EXPECT_EQ(editor->Events().Flags(), kBusAcceptOtherChanged | kBusAcceptOtherAdded | kBusAcceptOtherDeleted |
                                            kBusIgnoreNonJournalSenders | kBusDeliverWhilePartyInactive);
}

TEST_P(PrescEditTest, ChangedSettingsReachTheLinesAndLeaveTheUsersChoicesInTheFrame)
{
    std::unique_ptr<TfrmPrescEdit> editor = OpenNew();
    ASSERT_NE(editor, nullptr);
    TZVPrescDrug& line = AddFreeLine(*editor, QStringLiteral("Paramol"));
    auto* registers = test::Control<QComboBox>(*editor, "cbRegister");
    registers->setCurrentIndex(registers->findData(m_register));
    auto* rememberPrinter = test::Control<QCheckBox>(*editor, "CheckRememberPrinter");
    // This choice and the register above exist only in the frame, as nothing has saved them.
    // Reloading all settings on the notice would overwrite them.
    rememberPrinter->setChecked(!rememberPrinter->isChecked());
    const bool remembered = rememberPrinter->isChecked();

    // Changing the stored limit does not touch the open line by itself; the notice that follows
    // carries it there. The frame starts from a limit of 6, so 3 is a visible change.
    TZVPrescSettings(PrescSettingsRoot(*m_session.Settings())).SetMaxIterations(3);
    editor->DoModuleNotify(-1);
    EXPECT_EQ(test::Control<QSpinBox>(line, "SpinIterations")->maximum(), 3) << "the lines follow the settings";
    EXPECT_EQ(rememberPrinter->isChecked(), remembered) << "the user's choice stays";
    EXPECT_EQ(registers->currentData().toInt(), m_register) << "the chosen register stays";
}

TEST_P(PrescEditTest, SavingThreeLinesStoresThreeRowsAndSendsThoseNotExternalInLineOrder)
{
    std::unique_ptr<TfrmPrescEdit> editor = OpenNew();
    ASSERT_NE(editor, nullptr);
    AddFreeLine(*editor, QStringLiteral("Paramol"));
    // The external line stands between the two others, so the sent order shows that it is skipped
    // without disturbing the rest.
    AddFreeLine(*editor, QStringLiteral("Ibufen"), true);
    AddFreeLine(*editor, QStringLiteral("Kodein"));
    ChooseHarbour(*editor);
    test::Control<QCheckBox>(*editor, "cbSend")->setChecked(true);
    QString posted;
    TZVBusDispatcher& bus = ApplicationBus();
    // The message carries a number in lParam, and the text is looked up with it on the bus. Each
    // new text replaces the former, so the three prescriptions counted below must come in one
    // message.
    const QMetaObject::Connection listening = QObject::connect(&bus, &TZVBusDispatcher::WindowMessage,
                                                               [&](uint msg, quintptr, qintptr lParam) {
                                                                   if (msg == WM_NEW_WITH_DATA)
                                                                       posted = bus.Messages().Text(int(lParam));
                                                               });
    ASSERT_TRUE(editor->Save());
    // Bus messages are posted, not delivered at once, so they have to be flushed before the
    // listener has seen anything.
    QCoreApplication::sendPostedEvents(&bus);
    // The listener writes to a local variable and the bus outlives this test, so the connection
    // must end here.
    QObject::disconnect(listening);
    EXPECT_EQ(posted.count(QStringLiteral("<Prescription>")), 3) << posted.toStdString();
    EXPECT_TRUE(posted.contains(QStringLiteral("<Name>Ibufen</Name>")));

    FacadeDataSet rows = Rows();
    QStringList names = Column(*rows, kName);
    // The order in which rows are listed is not under test, so the names are sorted before
    // comparing.
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Ibufen"), QStringLiteral("Kodein"), QStringLiteral("Paramol")}));
    QMap<int, QString> nameOf;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        // The receiver is stored on each of the rows, also on the external one that is not sent.
        EXPECT_EQ(rows->FieldByName(kAddressID).AsInteger(), m_harbour);
        nameOf[rows->FieldByName(QStringLiteral("DataRowID")).AsInteger()] = rows->FieldByName(kName).AsString();
    }
    // Message ids grow in the order of sending, so sorting by them gives Paramol then Kodein, the
    // order of the lines.
    SqlQuery messages(Db(), QStringLiteral("SELECT data_row_id FROM out_messages WHERE state = 'S' ORDER BY message_id"));
    messages.Exec();
    QStringList sent;
    while (messages.Next())
        sent << nameOf.value(messages.Value(0).toInt());
    EXPECT_EQ(sent, (QStringList{QStringLiteral("Paramol"), QStringLiteral("Kodein")}));
}

TEST_P(PrescEditTest, EachDrugLineHasANameOfItsOwn)
{
    std::unique_ptr<TfrmPrescEdit> editor = OpenNew();
    ASSERT_NE(editor, nullptr);
    // The names are copied as text, so they can be compared after both lines exist.
    const QString first = AddFreeLine(*editor, QStringLiteral("Paramol")).objectName();
    const QString second = AddFreeLine(*editor, QStringLiteral("Ibufen")).objectName();
    for (const QString& name : {first, second})
        EXPECT_TRUE(test::HasUniqueComponentNameForm(name, QStringLiteral("P"))) << name.toStdString();
    EXPECT_NE(first, second);
}

TEST_P(PrescEditTest, EditingASentRowSaysSoAndAsksBeforeSendingTheChange)
{
    const int id = SavedRow(QStringLiteral("Paramol"));
    EXPECT_TRUE(Sent(id)->IsEmpty());
    // Sent before the editor opens, so the row has one message, for version 1, and the editor
    // finds it already sent.
    ASSERT_TRUE(m_module->SendDataRow(id));
    ASSERT_EQ(Column(*Sent(id), QStringLiteral("Version")), QStringList{QStringLiteral("1")});

    // Queued before Open, because the notice about the sent row appears while the frame
    // initializes.
    m_dialogs.AnswerMessage(mrOk);
    std::unique_ptr<TfrmPrescEdit> editor = Open(TModuleCommand::mcEdit, TViewState::vsEdit, id, QStringLiteral("Edit"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->SentState(), 2);
    EXPECT_EQ(editor->CaptionLabel()->text(), QStringLiteral("Edit prescription"));
    ASSERT_FALSE(m_dialogs.Calls().empty());
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("This prescription has been sent."));
    // The frame is never shown, so isVisible would be false for any child. isVisibleTo tells
    // whether the button itself was hidden.
    EXPECT_FALSE(test::Control<QPushButton>(*editor, "btnNew")->isVisibleTo(editor.get()));
    ASSERT_EQ(editor->LineCount(), 1);

    QTest::keyClicks(test::Control<QLineEdit>(editor->Line(0), "edtName"), QStringLiteral(" forte"));
    test::Control<QCheckBox>(*editor, "cbSend")->setChecked(true);
    // The No answers only the question about sending. Save still succeeds and stores version 2,
    // while the messages stay at version 1.
    m_dialogs.AnswerMessage(mrNo);
    ASSERT_TRUE(editor->Save());
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Would you like to send modified prescription?"));
    EXPECT_EQ(Column(*Sent(id), QStringLiteral("Version")), QStringList{QStringLiteral("1")}) << "No sends nothing";
    EXPECT_TRUE(m_dialogs.AllAnswersUsed());
    FacadeDataSet saved = FacadeProxy::Call(Anna(), presc::GetPrescription, id);
    EXPECT_EQ(saved->FieldByName(kName).AsString(), QStringLiteral("Paramol forte"));
    EXPECT_EQ(saved->FieldByName(QStringLiteral("Version")).AsInteger(), 2);
}

TEST_P(PrescEditTest, ANewCommandRenewsIntoTheOpenEditor)
{
    const int id = SavedRow(QStringLiteral("Paramol"));
    std::unique_ptr<TfrmPrescEdit> editor = OpenNew();
    ASSERT_NE(editor, nullptr);
    // Filled after the editor has opened, so opening it could not already have taken the row.
    m_module->RenewList() = {id};
    TZVModuleParamCommand again;
    again.SetViewState(TViewState::vsNew);
    // Answering whether the command fits must have no effect; the renewal happens in
    // TakeSameCommand. After it the list is empty, so a further command does not renew the same
    // row again.
    EXPECT_TRUE(editor->IsSameCommand(again.ToString()));
    EXPECT_EQ(editor->LineCount(), 0) << "answering renews nothing";
    EXPECT_TRUE(editor->TakeSameCommand(again.ToString()));
    ASSERT_EQ(editor->LineCount(), 1);
    EXPECT_EQ(editor->Line(0).SourceDataRowID(), id);
    EXPECT_TRUE(m_module->RenewList().isEmpty());
    EXPECT_TRUE(editor->IsModified());
}

TEST_P(PrescEditTest, AfterARenewalTheRegisterSearchPrescribesTheFocusedResult)
{
    // Set before Open, since a frame opened for renewal takes the list while it initializes.
    m_module->RenewList() = {SavedRow(QStringLiteral("Ibufen"))};
    std::unique_ptr<TfrmPrescEdit> editor = Open(TModuleCommand::mcNew, TViewState::vsNew, -1, QStringLiteral("Renew"));
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->LineCount(), 1);
    auto* registerSearch = test::Control<QPushButton>(*editor, "btnSearch");
    auto* prescribe = test::Control<QPushButton>(*editor, "btnPrescribe");
    // The search button is enabled only while a line is shown, and prescribing needs the search
    // page with a result on it. The two therefore change places as the test moves between pages.
    EXPECT_TRUE(registerSearch->isEnabled());
    EXPECT_FALSE(prescribe->isEnabled()) << "the renewed line is shown";

    registerSearch->click();
    ASSERT_TRUE(editor->SearchShown());
    EXPECT_FALSE(registerSearch->isEnabled());
    EXPECT_FALSE(prescribe->isEnabled()) << "no result yet";
    auto* registers = test::Control<QComboBox>(*editor, "cbRegister");
    // The register comes before the text, as the search field needs a chosen register.
    registers->setCurrentIndex(registers->findData(m_register));
    test::Control<QLineEdit>(*editor, "SearchText")->setText(QStringLiteral("paramol"));
    // Runs the search directly, so the result is there on the next line without waiting for
    // anything.
    test::Control<TZVPrescSearch>(*editor, "frmPrescSearch")->Search();
    ASSERT_TRUE(prescribe->isEnabled());
    prescribe->click();
    EXPECT_EQ(editor->LineCount(), 2);
    EXPECT_FALSE(prescribe->isEnabled()) << "the new line is shown";
}

TEST_P(PrescEditTest, TheSearchSummarySlidesKeepTheirStateInTheLocalSettings)
{
    std::unique_ptr<TfrmPrescEdit> first = OpenNew();
    ASSERT_NE(first, nullptr);
    const auto slide = [](const TfrmPrescEdit& editor, const char* name) { return test::Control<TZVPreViewSlide>(editor, name); };
    EXPECT_TRUE(slide(*first, "PreViewSlide")->IsMiniMized());
    TRegItem local(QStringLiteral("local"));
    first->SaveLocalSettings(local);
    // The state is stored as text, "-1" for minimized and "0" for open.
    EXPECT_EQ(TZVCustomSettings(&local).ReadString(QStringLiteral("SearchPreview"), QString()), QStringLiteral("-1"));
    slide(*first, "PreViewSlide")->Button()->SetMiniMized(false);
    first->SaveLocalSettings(local);
    EXPECT_EQ(TZVCustomSettings(&local).ReadString(QStringLiteral("SearchPreview"), QString()), QStringLiteral("0"));

    std::unique_ptr<TfrmPrescEdit> next = OpenNew();
    ASSERT_NE(next, nullptr);
    // Local settings are not read when the frame opens here, so the test hands over the item the
    // first editor filled.
    next->LoadLocalSettings(local);
    EXPECT_FALSE(slide(*next, "PreViewSlide")->IsMiniMized());
    EXPECT_FALSE(slide(*next, "PreViewSlideTemplate")->IsMiniMized()) << "both slides follow the one state";
}

TEST_P(PrescEditTest, ATemplateMissingFromTheRegisterBecomesAFreeLineOnlyWhenTheUserSaysSo)
{
    // Both templates belong to the same register; only the drug and its strength decide whether a
    // match is found.
    const int known = SaveTemplate(QStringLiteral("Paramol"), QStringLiteral("500 mg"));
    const int unknown = SaveTemplate(QStringLiteral("Nosuchdrug"), QStringLiteral("5 mg"));
    std::unique_ptr<TfrmPrescEdit> editor = OpenNew();
    ASSERT_NE(editor, nullptr);
    editor->AddTemplateLine(known);
    ASSERT_EQ(editor->LineCount(), 1);
    EXPECT_GT(editor->Line(0).ItemID(), 0) << "found in the register";
    EXPECT_TRUE(m_dialogs.Calls().empty());

    // No must leave the line count at 1. The same template is then added again with Yes, so the
    // answer alone makes the difference.
    m_dialogs.AnswerMessage(mrNo);
    editor->AddTemplateLine(unknown);
    EXPECT_EQ(editor->LineCount(), 1);
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Template not found in register. Continue as free ordination?"));
    m_dialogs.AnswerMessage(mrYes);
    editor->AddTemplateLine(unknown);
    ASSERT_EQ(editor->LineCount(), 2);
    EXPECT_TRUE(editor->Line(1).IsFreeLine());
    EXPECT_EQ(test::Control<QTreeWidget>(*editor, "TreeListDrugArt")->topLevelItem(1)->text(0),
              QStringLiteral("Nosuchdrug 5 mg"));
}

TEST_P(PrescEditTest, ARenewalOfADrugNoLongerInTheRegisterAsksBeforeCopyingTheRow)
{
    FacadeDataSet row = NewRow(QStringLiteral("Oldpill"));
    row->Edit();
    // Ties the row to the register, where the drug is not found, so the renewal has to ask.
    row->FieldByName(kPrescRegID).SetAsInteger(m_register);
    row->Post();
    const int id = FacadeProxy::Call(Anna(), presc::SavePrescription, *row);
    m_module->RenewList() = {id};
    m_dialogs.AnswerMessage(mrNo);
    std::unique_ptr<TfrmPrescEdit> declined = Open(TModuleCommand::mcNew, TViewState::vsNew, -1, QStringLiteral("Renew"));
    ASSERT_NE(declined, nullptr);
    EXPECT_EQ(declined->LineCount(), 0);
    // With its only row declined the editor has no line to show.
    EXPECT_TRUE(declined->SearchShown()) << "a declined renewal starts at the search";
    EXPECT_TRUE(m_dialogs.Calls().back().text.startsWith(QStringLiteral("Drug with same strength and package not found")));

    // Filled again, because a renewal takes the rows off the list.
    m_module->RenewList() = {id};
    m_dialogs.AnswerMessage(mrYes);
    std::unique_ptr<TfrmPrescEdit> copied = Open(TModuleCommand::mcNew, TViewState::vsNew, -1, QStringLiteral("Renew"));
    ASSERT_NE(copied, nullptr);
    ASSERT_EQ(copied->LineCount(), 1);
    EXPECT_EQ(copied->Line(0).Caption(), QStringLiteral("Oldpill "));
    EXPECT_TRUE(m_module->RenewList().isEmpty());
}

TEST_P(PrescEditTest, SigningAnUnchangedRowSignsItsVersion)
{
    const int id = SavedRow(QStringLiteral("Paramol"));
    std::unique_ptr<TfrmPrescEdit> editor = Open(TModuleCommand::mcEdit, TViewState::vsEdit, id, QStringLiteral("Edit"));
    ASSERT_NE(editor, nullptr);
    // The test is about signing without changes: the stored row is signed as it is, with no Save
    // before it.
    ASSERT_FALSE(editor->IsModified());
    editor->Sign();
    FacadeDataSet saved = FacadeProxy::Call(Anna(), presc::GetPrescription, id);
    // The signature holds Anna's data id, the same value that SavedRow stores as the owner.
    EXPECT_EQ(saved->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
}

TEST_P(PrescEditTest, TheEditFrameAsTheDoctorSeesIt)
{
    std::unique_ptr<TfrmPrescEdit> editor = OpenNew();
    ASSERT_NE(editor, nullptr);
    AddFreeLine(*editor, QStringLiteral("Paramol"));
    ChooseHarbour(*editor);
    // A fixed size keeps the picture comparable from run to run.
    editor->resize(1100, 700);
    editor->show();
    const QImage image = editor->grab().toImage();
    // The picture is left in the test output folder to be looked at. The test itself checks only
    // that it could be written and that the frame is not narrower than the limit below.
    ASSERT_TRUE(image.save(QDir(QStringLiteral(QOR_TEST_OUTPUT_DIR)).filePath(QStringLiteral("presc-edit.png"))));
    EXPECT_GE(image.width(), 713);
}

// Parameterized tests run only for the values listed here, so each test above runs once, on
// SQLite.
INSTANTIATE_TEST_SUITE_P(Backends, PrescEditTest, ::testing::Values(TestBackend::SQLite), BackendParamName);

} // namespace
} // namespace qor::test
