/*
 * Works the bench's command pages through their controls, found by object name, and checks the
 * command strings, macro lines, dialogs and executed commands that result. SetUp leaves an open
 * bench in m_bench; the tests with tables of cases open a new one per case, because a click
 * toggles a check box and state would otherwise carry over. The container tests drop that bench
 * and let a real container open benches from a registry, after lending the session callbacks that
 * point at the container where needed. The suite runs once for each backend.
 */
#include "MSGTest_CommandPage.h"
#include "MSGTest_DefinedCommands.h"
#include "MacroCommand.h"
#include "ModuleClassRegistration.h"
#include "ModuleRegistry.h"
#include "OpenModuleCommand.h"
#include "TestBenchFixture.h"
#include "TestDataModule.h"
#include "ZVFramesetContainer.h"
#include "FramesetPage.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace qor {
namespace {

using test::TestBenchTest;

// The bench's command pages driven through their controls.
class TestBenchCommandTest : public TestBenchTest {
protected:
    void SetUp() override
    {
        // A skip in the base class only returns from the base SetUp, so it must be tested here
        // before a bench is opened on a world that was not built.
        TestBenchTest::SetUp();
        if (IsSkipped())
            return;
        m_bench = OpenBench();
    }

    void TearDown() override
    {
        // The bench was handed raw pointers to the party and the data module, so it has to go
        // before the base class ends them.
        m_bench.reset();
        TestBenchTest::TearDown();
    }

public:
    // The control of that component name; the tables of cases use them too.
    template <typename Control = QWidget>
    Control& Find(const char* name) const
    {
        // findChild matches type as well as object name, so a control of another class also gives
        // null. Throwing turns that into a failed test that names the control, where a null
        // reference would crash.
        auto* control = m_bench->findChild<Control*>(QString::fromLatin1(name));
        if (!control)
            throw Exception(QStringLiteral("no control ") + QString::fromLatin1(name));
        return *control;
    }
    // Qt's click() toggles a check box and does nothing on a disabled button, so a group has to be
    // enabled before its controls are clicked.
    void Click(const char* button) const { Find<QAbstractButton>(button).click(); }
    // setText emits textChanged but not textEdited, so this stands for the new content and not for
    // keystrokes.
    void Type(const char* field, const QString& text) const { Find<QLineEdit>(field).setText(text); }
    // Checks the radio button captioned caption in the group.
    void Choose(const char* group, const char* caption) const
    {
        // The buttons are told apart by their caption and not by object name; the return ends the
        // search at the first match, and reaching the end of the loop means there was none.
        for (QRadioButton* button : Find<QGroupBox>(group).findChildren<QRadioButton*>())
            if (button->text() == QString::fromLatin1(caption))
                return button->click();
        throw Exception(QStringLiteral("no choice ") + QString::fromLatin1(caption));
    }
    QString CommandText() const { return Find<QLineEdit>("edtCommandStr").text(); }
    QString DefinedCommandText() const { return Find<QLineEdit>("edtDefCommandStr").text(); }
    QStringList MacroLines() const
    {
        // Rows are read from top to bottom, so comparisons with this list check the order of the
        // steps too.
        QStringList lines;
        const QListWidget& macro = Find<QListWidget>("lstMacro");
        for (int row = 0; row < macro.count(); ++row)
            lines << macro.item(row)->text();
        return lines;
    }

protected:
    // Owned by the test. It is empty after the container tests reset it, and Find must not be used
    // from then on.
    std::unique_ptr<TfrmMSGTestOverView> m_bench;
};

TEST_P(TestBenchCommandTest, TheCommandStringIsMadeFromTheTickedParts)
{
    // The lambdas capture nothing and get the test as an argument. They reach the helpers through
    // a reference to the base class, which protected access would refuse, hence the public section
    // above.
    const struct {
        const char* name;
        std::function<void(const TestBenchCommandTest&)> fill;
        QString expected;
    } cases[] = {
        {"nothing ticked", [](const TestBenchCommandTest&) {}, QString()},
        {"journal", [](const TestBenchCommandTest& t) { t.Click("chkJournal"); }, QStringLiteral("Journal:5:1#")},
        {"journal without pop-ups and macro",
         [](const TestBenchCommandTest& t) {
             // Type 3 and patient 42 give Journal:3:42, and the two ticked options add NoPopUp and
             // NoMacro, with # closing each part. Left alone, the fields give the 5 and 1 of the
             // case before.
             t.Type("edtJournatTypeID", QStringLiteral("3"));
             t.Type("edtPatID", QStringLiteral("42"));
             t.Click("chkNoPopUp");
             t.Click("chkNoMacro");
             t.Click("chkJournal");
         },
         QStringLiteral("Journal:3:42#NoPopUp#NoMacro#")},
        {"module",
         [](const TestBenchCommandTest& t) {
             // The parts follow in the order module, command, view state, data row and parameters.
             // The parameter fields are not typed into, so btnAddparam adds their initial pair, aa
             // and 123.
             t.Find<QComboBox>("ComboBox2").setCurrentText(QStringLiteral("miMail"));
             t.Choose("rdoModuleCommand", "mcEdit");
             t.Choose("rdoViewState", "vsEdit");
             t.Type("edtDataRowID", QStringLiteral("12"));
             t.Click("btnAddparam");
             t.Click("chkOpenModule");
         },
         QStringLiteral("miMail;mcEdit;vsEdit:12:aa|123")},
        {"module with a parameter decoded",
         [](const TestBenchCommandTest& t) {
             // The row field is left alone and gives -1. With chkDecode ticked the value is
             // expected exactly as typed, including its blank.
             t.Type("edtParamName", QStringLiteral("Text"));
             t.Type("edtParamValue", QStringLiteral("a b"));
             t.Click("btnAddparam");
             t.Choose("rdoModuleCommand", "mcView");
             t.Choose("rdoViewState", "vsView");
             t.Click("chkOpenModule");
             t.Click("chkDecode");
         },
         QStringLiteral("miTest;mcView;vsView:-1:Text|a b")},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A new bench for each case, since ticks and texts of the case before would change the
        // string. The new one is built before the assignment destroys the old one.
        m_bench = OpenBench();
        testCase.fill(*this);
        EXPECT_EQ(CommandText(), testCase.expected);
    }
}

TEST_P(TestBenchCommandTest, TheParameterListAddsAndDeletesLines)
{
    // Ticked once and first: the string is then expected to follow the additions and the deletion
    // without another click on it.
    Click("chkOpenModule");
    Click("btnAddparam");
    Type("edtParamName", QStringLiteral("bb"));
    Type("edtParamValue", QStringLiteral("x:y"));
    Click("btnAddparam");
    // A colon separates the parameters, so one inside a value is written as ¤ and its hexadecimal
    // code: x:y becomes x¤3Ay. No view state was chosen, and that part is left out.
    EXPECT_EQ(CommandText(), QStringLiteral("miTest;mcOverView;-1:aa|123:bb|x¤3Ay"));
    // The deletion takes the current row. Row 0 is aa|123, so bb must remain.
    Find<QListWidget>("lstParams").setCurrentRow(0);
    Click("btnDelParam");
    EXPECT_EQ(CommandText(), QStringLiteral("miTest;mcOverView;-1:bb|x¤3Ay"));
}

TEST_P(TestBenchCommandTest, TheWorkForPartTakesTheChosenUserTheDateAndSilence)
{
    // The group belongs to the journal part and is disabled until that part is ticked.
    EXPECT_FALSE(Find<QGroupBox>("grpWorkFor").isEnabled());
    Click("chkJournal");
    EXPECT_TRUE(Find<QGroupBox>("grpWorkFor").isEnabled());
    auto& users = Find<QComboBox>("cmbWorkFor");
    ASSERT_GE(users.count(), 2);
    EXPECT_EQ(users.itemText(0), QStringLiteral("Ingen"));
    // findData gives -1 for an unknown id and row 0 is Ingen, so an index above 0 proves both that
    // Anna is listed and that she comes after it.
    const int anna = users.findData(m_annaDataId);
    ASSERT_GT(anna, 0) << "the unit's users follow";
    // Searching for an invalid QVariant finds the row without data. A user row turning up here
    // would mean that its id was not stored.
    ASSERT_EQ(users.findData(QVariant()), 0) << "Ingen carries no user, whatever data ids the users have";

    Click("chkWorkFor");
    users.setCurrentIndex(anna);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the choice is passed on by a direct call.
    m_bench->CommandPage().ChooseWorkFor(anna);
    EXPECT_EQ(Find<QLineEdit>("edtWorkForID").text(), QString::number(m_annaDataId));
    TZVMacroCommand command;
    // The string is parsed back and not compared as text, because its date comes from the picker
    // and has no fixed value.
    command.Parse(CommandText());
    EXPECT_EQ(command.Journal().WorkFor().UserID(), m_annaDataId);
    EXPECT_EQ(command.Journal().WorkFor().Date(), Find<QDateTimeEdit>("DateTimePicker1").date());
    EXPECT_FALSE(command.Journal().WorkFor().Show()) << "silent at start";

    // Silence is on at start, so this click on chkSilent turns it off and Show() is expected to
    // become true.
    Click("btnZerodate");
    Click("chkSilent");
    m_bench->CommandPage().ChooseWorkFor(0);
    EXPECT_EQ(Find<QLineEdit>("edtWorkForID").text(), QStringLiteral("-1"));
    // The same command object is parsed into again, so the new values must replace Anna's id and
    // the earlier date.
    command.Parse(CommandText());
    EXPECT_EQ(command.Journal().WorkFor().UserID(), -1);
    EXPECT_EQ(command.Journal().WorkFor().Date(), QDate(1899, 12, 30));
    EXPECT_TRUE(command.Journal().WorkFor().Show());
}

TEST_P(TestBenchCommandTest, AMacroIsBuiltFromItsStepsAndReadBack)
{
    // No part is ticked here: btnAddToMacro takes its step from the module fields whether or not
    // chkOpenModule is on. The first step holds the initial choices, miTest and mcOverView.
    Click("btnAddToMacro");
    Find<QComboBox>("ComboBox2").setCurrentText(QStringLiteral("miMail"));
    Choose("rdoModuleCommand", "mcNew");
    Click("btnAddToMacro");
    EXPECT_EQ(MacroLines(), (QStringList{QStringLiteral("miTest;mcOverView;-1:"), QStringLiteral("miMail;mcNew;-1:")}));
    Click("chkJournal");
    Click("chkSequence");
    Click("btnCreateMacroStr");
    const QString macro = CommandText();
    // The journal part comes first, then the two steps with Halt between them and a closing #.
    // NoMacro is in the string although chkNoMacro was not clicked.
    EXPECT_EQ(macro.toStdString(), "Journal:5:1#NoMacro#miTest;mcOverView;-1:#Halt#miMail;mcNew;-1:#");

    // Extraction turns the string back into lines: four settings marked with a star, the steps,
    // and an end mark. Journal:5:1 returns as JournalTypeID=5 and PatID=1, and PopUp is True since
    // the string has no NoPopUp.
    Click("btnExtractMacro");
    EXPECT_EQ(MacroLines(),
              (QStringList{QStringLiteral("*PopUp=True"), QStringLiteral("*Sequence=True"), QStringLiteral("*PatID=1"),
                           QStringLiteral("*JournalTypeID=5"), QStringLiteral("miTest;mcOverView;-1:"),
                           QStringLiteral("miMail;mcNew;-1:"), QStringLiteral("*End*")}));
    // Building again from the extracted list must give the same string, so the starred lines have
    // to be passed over.
    Click("btnCreateMacroStr");
    EXPECT_EQ(CommandText(), macro) << "the listed settings are no steps";

    // The four settings fill rows 0 to 3, which makes row 4 the first step, miTest.
    Find<QListWidget>("lstMacro").setCurrentRow(4);
    Click("btnDeletFromMacro");
    // The second click turns the sequence off. With one step left there is neither a Halt nor a
    // closing #.
    Click("chkSequence");
    Click("btnCreateMacroStr");
    EXPECT_EQ(CommandText().toStdString(), "Journal:5:1#NoMacro#miMail;mcNew;-1:");
}

TEST_P(TestBenchCommandTest, RunButtonsHandTheirCommandToTheModule)
{
    Click("chkOpenModule");
    Click("btnExecute");
    // This button builds the predefined command and does not run it, so two entries are expected
    // in m_executed although three buttons are clicked after the tick.
    Click("btnMkUrlCmd");
    Click("btnExecuteDefCommand");
    EXPECT_EQ(m_executed, (QStringList{QStringLiteral("miTest;mcOverView;-1:"), DefinedCommandText()}));
}

TEST_P(TestBenchCommandTest, ThePredefinedCommandsTakeTheirFields)
{
    // One object parses three commands in turn, so each Parse has to replace the module and the
    // parameters of the one before.
    TZVOpenModuleCommand command;
    // The address has colons, which also separate parameters. It comes back whole only if they are
    // escaped when the command is built and restored when it is read.
    Type("edtURL", QStringLiteral("http://localhost:8080/a b"));
    Click("chkHideUrlPath");
    Click("btnMkUrlCmd");
    command.Parse(DefinedCommandText());
    EXPECT_EQ(command.GetModuleID(), ModuleIDToInt(TModuleID::miWebBrowser));
    EXPECT_EQ(command.ParamCommand().ParamList().GetParam(QStringLiteral("url")), QStringLiteral("http://localhost:8080/a b"));
    EXPECT_EQ(command.ParamCommand().ParamList().GetParam(QStringLiteral("ca")), Find<QLineEdit>("edtURLCaption").text());
    EXPECT_EQ(command.ParamCommand().ParamList().GetParam(QStringLiteral("pa")), QStringLiteral("-k"));

    // The GUID is typed in small letters and expected in capitals, which shows that the field is
    // converted and not just copied.
    Type("edtGuid", QStringLiteral("{0a1b2c3d-0000-4000-8000-00000000abcd}"));
    Type("edtRunParam", QStringLiteral("7"));
    Click("Button5");
    command.Parse(DefinedCommandText());
    EXPECT_EQ(command.GetModuleID(), ModuleIDToInt(TModuleID::miReport));
    EXPECT_EQ(command.ParamCommand().ParamList().GetParam(QStringLiteral("DllID")),
              QStringLiteral("{0A1B2C3D-0000-4000-8000-00000000ABCD}"));
    EXPECT_EQ(command.ParamCommand().ParamList().GetParam(QStringLiteral("RunParam")), QStringLiteral("7"));

    // The module name typed here travels as the text parameter ModuleID; the command itself opens
    // miPatAttribContainer.
    Type("edtModuleID_PatientInfo", QStringLiteral("miMail"));
    Type("edtOptionParam_PatientInfo", QStringLiteral("page 2"));
    Click("Button8");
    command.Parse(DefinedCommandText());
    EXPECT_EQ(command.GetModuleID(), ModuleIDToInt(TModuleID::miPatAttribContainer));
    EXPECT_EQ(command.ParamCommand().ParamList().GetParam(QStringLiteral("ModuleID")), QStringLiteral("miMail"));
    EXPECT_EQ(command.ParamCommand().ParamList().GetParam(QStringLiteral("Param")), QStringLiteral("page 2"));
}

TEST_P(TestBenchCommandTest, FieldsThatDoNotConvertAreReportedAndLeaveTheCommand)
{
    // Each row pairs a field with a button that reads it. The empty text in the last row counts as
    // a bad number and does not fall back to a default.
    const struct {
        const char* field;
        QString text;
        const char* button;
        QString message;
    } cases[] = {
        {"edtRunParam", QStringLiteral("x"), "Button5", QStringLiteral("'x' is not a valid integer value")},
        {"edtGuid", QStringLiteral("no guid"), "Button5", QStringLiteral("'no guid' is not a valid GUID value")},
        {"edtDataRowID", QStringLiteral("1.5"), "btnAddToMacro", QStringLiteral("'1.5' is not a valid integer value")},
        {"edtPatID", QStringLiteral(""), "chkJournal", QStringLiteral("'' is not a valid integer value")},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.button);
        m_bench = OpenBench();
        // The answer has to be ready before the click, since the error box is shown and answered
        // while click() is still running.
        m_dialogs.AnswerMessage(mrOk);
        // The dialog log lives as long as the test and grows with the cases, so the check is for
        // one call more than before, not for a total.
        const size_t before = m_dialogs.Calls().size();
        Type(testCase.field, testCase.text);
        Click(testCase.button);
        ASSERT_EQ(m_dialogs.Calls().size(), before + 1);
        EXPECT_EQ(m_dialogs.Calls().back().type, MsgDlgType::mtError);
        EXPECT_EQ(m_dialogs.Calls().back().text, testCase.message);
        // All three targets must stay empty whichever button was used: the conversion has to fail
        // before a string or a macro line is written.
        EXPECT_TRUE(DefinedCommandText().isEmpty());
        EXPECT_TRUE(CommandText().isEmpty());
        EXPECT_TRUE(MacroLines().isEmpty());
    }
}

TEST_P(TestBenchCommandTest, TheReceivePageListsTheParametersTheBenchWasOpenedWith)
{
    m_bench = OpenBench(QStringLiteral("vsNew:-1:aa|123:bb|x¤20y"));
    // Each parameter gives two lines, first the value as received and then the value looked up by
    // name. The second is decoded: ¤20 is a blank, so x¤20y reads x y.
    EXPECT_EQ(m_bench->ReceivedMemo().toPlainText(), QStringLiteral("aa---123\nByName:123\nbb---x¤20y\nByName:x y"));
}

TEST_P(TestBenchCommandTest, TheRunListWithoutAnActiveContainerIsReported)
{
    // This test gives the session no containers. The click must end in a message and leave the run
    // list empty.
    m_dialogs.AnswerMessage(mrOk);
    Click("btnMkRunList");
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("No frameset container is active"));
    EXPECT_TRUE(m_bench->RunListMemo().toPlainText().isEmpty());
}

// The bench in a real "My work" container: its commands open further benches, and the run list
// shows them.
TEST_P(TestBenchCommandTest, InAContainerTheBenchOpensBenchesAndListsThemAsARunList)
{
    m_bench.reset();
    // Declared before the container it is handed to by reference, so that it is destroyed after
    // it.
    ModuleRegistry registry;
    registry.Add(ModuleClassOf<TZVMSGTestData>());
    TZVFramesetContainer container(nullptr, ContainerType::ctUser, registry);
    container.resize(900, 600);
    container.show();
    container.OpenParty();
    // The lambda holds a reference to a local container, so the callback is taken back at the end
    // of the test, before that container is destroyed.
    m_casebook.session.SetOnGetContainers([&] { return QList<IFramesetContainer*>{&container}; });
    m_casebook.session.SetOnGetActiveContainerIndex([] { return 0; });

    container.ExecuteCommand(QStringLiteral("miTest;mcOverView;-1:aa|123"));
    ASSERT_EQ(container.PageCount(), 1);
    auto* first = qobject_cast<TfrmMSGTestOverView*>(container.PageAt(0)->Frames().value(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ReceivedMemo().toPlainText(), QStringLiteral("aa---123\nByName:123"));
    EXPECT_TRUE(first->findChild<QCheckBox*>(QStringLiteral("CheckBox3"))->isChecked()) << "My work hears every container";

    // Find searches m_bench, which is empty by now, so the controls are looked up on the
    // container's own bench.
    first->findChild<QCheckBox*>(QStringLiteral("chkOpenModule"))->click();
    first->findChild<QPushButton*>(QStringLiteral("btnAddparam"))->click();
    // The fields still hold their initial values, so this runs the command that opened the first
    // bench, miTest;mcOverView;-1:aa|123. That is why the run list must show it twice.
    first->findChild<QPushButton*>(QStringLiteral("btnExecute"))->click();
    ASSERT_EQ(container.PageCount(), 2) << "every bench command opens a new bench";

    first->findChild<QPushButton*>(QStringLiteral("btnMkRunList"))->click();
    const QStringList lines = first->RunListMemo().toPlainText().split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.filter(QStringLiteral("miTest;mcOverView;-1:aa|123")).size(), 2)
        << first->RunListMemo().toPlainText().toStdString();
    // The # joins the lines into one macro, so the last line is left out of the check.
    for (const QString& line : lines.mid(0, lines.size() - 1))
        EXPECT_TRUE(line.endsWith(u'#')) << line.toStdString();
    m_casebook.session.SetOnGetContainers({});
    m_casebook.session.SetOnGetActiveContainerIndex({});
}

// The bench's tab in a real container names the module it listens to, whichever the user picks.
TEST_P(TestBenchCommandTest, TheModuleListenedToRenamesTheBenchsTab)
{
    m_bench.reset();
    ModuleRegistry registry;
    registry.Add(ModuleClassOf<TZVMSGTestData>());
    TZVFramesetContainer container(nullptr, ContainerType::ctUser, registry);
    container.show();
    container.OpenParty();
    container.ExecuteCommand(QStringLiteral("miTest;mcOverView;-1:"));
    auto* bench = qobject_cast<TfrmMSGTestOverView*>(container.GetActiveFrame());
    ASSERT_NE(bench, nullptr);
    const auto* tabs = container.findChild<QTabWidget*>(QStringLiteral("tabFrames"));
    ASSERT_NE(tabs, nullptr);
    // Before a choice is made, the tab names the bench's own module.
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("MSG_TEST-miTest"));
    for (const char* module : {"miLab", "miAll", "miMail"}) {
        QComboBox& listened = bench->ListenModule();
        const int index = listened.findText(QString::fromLatin1(module));
        ASSERT_GE(index, 0) << module;
        listened.setCurrentIndex(index);
        // setCurrentIndex emits currentIndexChanged but not activated, so the user's pick is
        // played by emitting the signal here.
        emit listened.activated(index);
        EXPECT_EQ(tabs->tabText(0), QStringLiteral("MSG_TEST-") + QString::fromLatin1(module));
    }
}

// A frame whose message names one data row.
class TRowSenderFrame final : public TZVFrame {
public:
    using TZVFrame::TZVFrame;
    QString FillModuleMessage(ModuleDataExchange::TXMLQorModuleDataExchange& document) override
    {
        // The row id is a marker that the test looks for again in the text the new bench received.
        document.Datarow().Add().SetRowID(4711);
        return QString();
    }
};

TEST_P(TestBenchCommandTest, SendToHandsTheNewBenchWhatTheActiveFrameFills)
{
    m_bench.reset();
    ModuleRegistry registry;
    registry.Add(ModuleClassOf<TZVMSGTestData>());
    // The factory the registry uses for the module. It ties the sender frame to mcOverView, so
    // that the command miLab;mcOverView opens it.
    const auto makeSender = [](QObject* owner) -> TZVdaModule* {
        auto* module = new test::TTestDataModule(owner, TModuleID::miLab, kContextMyWork);
        module->Frames().AddFrame<TRowSenderFrame>(TModuleCommand::mcOverView);
        return module;
    };
    registry.Add(ModuleClass{QStringLiteral("TRowSender"), TModuleID::miLab, kContextMyWork, makeSender});
    TZVFramesetContainer container(nullptr, ContainerType::ctUser, registry);
    container.show();
    container.OpenParty();
    m_casebook.session.SetOnGetContainers([&] { return QList<IFramesetContainer*>{&container}; });
    m_casebook.session.SetOnGetActiveContainerIndex([] { return 0; });
    container.ExecuteCommand(QStringLiteral("miLab;mcOverView;-1:"));
    // TRowSenderFrame has no Q_OBJECT macro, so qobject_cast cannot be used for it. The sender
    // must be the active frame, as that is the one whose message is sent.
    ASSERT_NE(dynamic_cast<TRowSenderFrame*>(container.GetActiveFrame()), nullptr);

    // No bench frame has been opened yet, but the container already has the bench module, and the
    // send action belongs to the module.
    TZVdaModule* bench = nullptr;
    for (TZVdaModule* module : container.GetModules())
        if (module->ModuleID() == TModuleID::miTest)
            bench = module;
    ASSERT_NE(bench, nullptr);
    bench->findChild<QAction*>(QStringLiteral("act4CSendTo_MsgTest"))->trigger();

    // Sending opens a bench and makes it active, so the active frame is now of another class than
    // the sender.
    auto* sent = dynamic_cast<TfrmMSGTestOverView*>(container.GetActiveFrame());
    ASSERT_NE(sent, nullptr);
    const QString received = sent->ReceivedMemo().toPlainText();
    EXPECT_TRUE(received.contains(QStringLiteral("ExcXMLStr"))) << received.toStdString();
    EXPECT_TRUE(received.contains(QStringLiteral("4711"))) << received.toStdString();
    m_casebook.session.SetOnGetContainers({});
    m_casebook.session.SetOnGetActiveContainerIndex({});
}

INSTANTIATE_TEST_SUITE_P(Backends, TestBenchCommandTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
