/*
 * Drives the test bench frame the way a developer would: by its buttons, its fields and the
 * messages of a bus. Most tests open two benches, send from one, call DrainBus() to have the
 * posted messages delivered and compare the other one's log, whose lines read module|row|text.
 * Nothing sent may be expected in a log before DrainBus(), while a stored payload has to be looked
 * at before it. Questions and file choices are answered from a queue that must be filled before
 * the step that asks.
 */
#include "MSGTest_CommandPage.h"
#include "MSGTest_QueuePage.h"
#include "Captions.h"
#include "ModuleMessage.h"
#include "ModuleRegistry.h"
#include "XmlDocument.h"
#include "ZVDivWorkSpaceColor.h"
#include "ZVFramesetColor.h"
#include "ZVSlidePanel.h"
#include "TestBenchFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::BenchBusRecorder;
using test::TestBenchTest;

// Searches the global registry itself, so the tests check the effect of RegisterMSGTestModule()
// and not just its return value.
bool BenchRegistered()
{
    for (const ModuleClass& moduleClass : GlobalModuleRegistry().Classes())
        if (moduleClass.className == u"TZVMSGTestData")
            return true;
    return false;
}

// The first half needs a process in which the bench is not registered yet, since the registry is
// global. The class is left registered when the test ends.
TEST(TestBenchRegistration, TheBenchExistsOnlyWithTheMarkerFileAtStart)
{
    QTemporaryDir home;
    const QByteArray previous = qgetenv("QOR_HOME");
    // Set before the first registration attempt, so that attempt already runs with the empty
    // temporary folder as its home.
    qputenv("QOR_HOME", home.path().toUtf8());
    EXPECT_FALSE(RegisterMSGTestModule());
    EXPECT_FALSE(BenchRegistered());
    // QFile::open() creates a file but no folders, hence mkpath() first. The marker stays empty:
    // its presence is enough for the registration to succeed.
    QDir().mkpath(QFileInfo(TestBenchMarkerFile()).path());
    QFile marker(TestBenchMarkerFile());
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    EXPECT_TRUE(RegisterMSGTestModule());
    EXPECT_TRUE(BenchRegistered());
    qputenv("QOR_HOME", previous);
}

TEST_P(TestBenchTest, TheContainerFlagsMakeLeavingAndClosingAsk)
{
    // With no flag set both questions are answered with true and no dialog opens.
    EXPECT_TRUE(m_module->CanCloseParty());
    EXPECT_TRUE(m_module->CanChangeParty());
    EXPECT_TRUE(m_dialogs.Calls().empty());

    m_module->DoModuleNotify(TZVMSGTestData::kForbidClose);
    m_module->DoModuleNotify(TZVMSGTestData::kForbidChange);
    // Answers are used up in the order given: No goes to CanCloseParty(), which turns false, and
    // Yes to CanChangeParty(), which turns true. Swapping the two calls below would swap the
    // results.
    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    EXPECT_FALSE(m_module->CanCloseParty());
    EXPECT_TRUE(m_module->CanChangeParty());
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Close Container ?"));
    EXPECT_EQ(m_dialogs.Calls()[1].text, QStringLiteral("Change Container ?"));

    // Lifting the close flag makes CanCloseParty() return true without asking, so the number of
    // recorded dialogs stays at 2.
    m_module->DoModuleNotify(TZVMSGTestData::kAllowClose);
    EXPECT_TRUE(m_module->CanCloseParty());
    EXPECT_EQ(m_dialogs.Calls().size(), 2u);
}

TEST_P(TestBenchTest, TicksPostThePrivateMessageOnlyWhileABenchIsOpen)
{
    BenchBusRecorder recorder(m_bus);
    // With no bench open, the tick must not put anything on the bus.
    m_module->NotifyTimer();
    DrainBus();
    EXPECT_TRUE(recorder.messages.isEmpty());
    {
        // The block limits the life of the bench. When it ends the count falls from 1 to 0, and
        // the tick after it must add nothing to the one recorded message.
        auto bench = OpenBench();
        EXPECT_EQ(m_module->OpenBenchCount(), 1);
        m_module->NotifyTimer();
        DrainBus();
        EXPECT_EQ(recorder.messages, QStringList{QStringLiteral("notify:1")});
        EXPECT_TRUE(bench->LogLines().contains(QStringLiteral("miNone|1|PrivateUpDate")));
    }
    EXPECT_EQ(m_module->OpenBenchCount(), 0);
    // One decrease too many must leave the count at 0. At -1, the next bench to open would only
    // bring it back to 0 and ticks would post nothing.
    m_module->AdjustBenchCount(false);
    EXPECT_EQ(m_module->OpenBenchCount(), 0) << "never below 0";
    m_module->NotifyTimer();
    DrainBus();
    EXPECT_EQ(recorder.messages.size(), 1);
}

TEST_P(TestBenchTest, ABenchHearsItsOwnPostsOnlyWhenAskedAndEveryModuleWithMiAll)
{
    auto sender = OpenBench();
    auto listener = OpenBench();
    // The number typed here comes back as the middle part of the log line, which ties the logged
    // message to this send.
    sender->DataRowField().setText(QStringLiteral("42"));
    sender->SendUpdate();
    DrainBus();
    EXPECT_EQ(listener->LogLines(), QStringList{QStringLiteral("miTest|42|Update")});
    EXPECT_TRUE(sender->LogLines().isEmpty()) << "its own post is not heard";

    // This option makes a bench hear its own posts. The sender's log was empty until now, so the
    // single line below stems from the second send.
    sender->Option(QStringLiteral("CheckBox8")).click();
    sender->SendUpdate();
    DrainBus();
    EXPECT_EQ(sender->LogLines(), QStringList{QStringLiteral("miTest|42|Update")});

    // A poster that carries miMail, while the listener still follows miTest, the module whose
    // posts it logged above.
    TZVApplicationEvents other(*listener, m_bus);
    other.SetModuleId(TModuleID::miMail);
    other.SetEnabled(true);
    // The listener heard the second SendUpdate() as well and holds two lines by now. Without
    // clearing, the check for an empty log would fail.
    listener->ClearLog();
    other.PostDataRowChanged(7);
    DrainBus();
    EXPECT_TRUE(listener->LogLines().isEmpty()) << "another module's row is not heard";
    // Picking the module in the list is followed by ApplyListeningOptions(); after that the
    // caption names the new module and the same post of row 7 that was ignored before is logged.
    listener->ListenModule().setCurrentText(QStringLiteral("miAll"));
    listener->ApplyListeningOptions();
    EXPECT_EQ(listener->Caption(), QStringLiteral("MSG_TEST-miAll"));
    other.PostDataRowChanged(7);
    DrainBus();
    EXPECT_EQ(listener->LogLines(), QStringList{QStringLiteral("miMail|7|Update")});
}

TEST_P(TestBenchTest, APayloadWaitsInTheQueueUntilItsReadersAreDone)
{
    auto listener = OpenBench();
    auto sender = OpenBench();
    sender->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("Hej"));
    sender->SendString();
    TMSGTestQueuePage& queue = listener->QueuePage();
    // Loaded before DrainBus(), while the listener has not read the string yet. After delivery
    // there would be nothing left to list.
    queue.Load();
    ASSERT_EQ(queue.List().count(), 1);
    // The pattern covers the whole line: module, kind, message id, time with milliseconds, text
    // and open shares. The id is captured so that it can be compared with the one kept in the
    // item's user data, which is how other tests find the stored message.
    const QRegularExpression line(
        QStringLiteral("^miTest  Str:  (\\d+)  \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}  Hej  Count:1$"));
    const QRegularExpressionMatch match = line.match(queue.List().item(0)->text());
    ASSERT_TRUE(match.hasMatch()) << queue.List().item(0)->text().toStdString();
    EXPECT_EQ(queue.List().item(0)->data(Qt::UserRole).toInt(), match.captured(1).toInt());
    EXPECT_FALSE(queue.TimeLabel().text().isEmpty());

    DrainBus();
    EXPECT_EQ(listener->LogLines(), QStringList{QStringLiteral("miTest|-100|Text: Hej")});
    // The list shows the state of the last Load(), so it has to be loaded again to see that the
    // payload is gone.
    queue.Load();
    EXPECT_EQ(queue.List().count(), 0) << "every share was given back";
}

TEST_P(TestBenchTest, GetMsgGivesBackOneShareOfTheSelectedMessage)
{
    auto bench = OpenBench();
    const int held = m_bus.Messages().StoreString(TModuleID::miMail, QStringLiteral("held"));
    // A stored string starts with one share and AddReader() adds another, hence Count:2 for this
    // message. No bench is sent either message, so nothing but GetMsg() lowers the count.
    m_bus.Messages().AddReader(held);
    const int other = m_bus.Messages().StoreString(TModuleID::miMail, QStringLiteral("other"));
    TMSGTestQueuePage& queue = bench->QueuePage();
    queue.Load();
    ASSERT_EQ(queue.List().count(), 2);
    EXPECT_TRUE(queue.List().item(0)->text().endsWith(QStringLiteral("  held  Count:2")));

    // Without a current row GetMsg() must leave the messages alone.
    queue.GetMsg();
    EXPECT_EQ(queue.List().count(), 2) << "nothing is selected";
    queue.List().setCurrentRow(0);
    // Takes the first message from two shares to one: it stays in the list, now with Count:1.
    queue.GetMsg();
    ASSERT_EQ(queue.List().count(), 2);
    EXPECT_TRUE(queue.List().item(0)->text().endsWith(QStringLiteral("  held  Count:1")));
    // GetMsg() shows the new state in the list by itself, so the row is selected anew before the
    // second call. That call gives back the last share and the message leaves the store.
    queue.List().setCurrentRow(0);
    queue.GetMsg();
    ASSERT_EQ(queue.List().count(), 1);
    EXPECT_FALSE(m_bus.Messages().Contains(held));
    // Compares the id, not just the number of rows, to make sure that the untouched message is the
    // one that remains.
    EXPECT_EQ(queue.List().item(0)->data(Qt::UserRole).toInt(), other);
}

TEST_P(TestBenchTest, AQueuedObjectIsListedAsAnObjectAndReachesObjectListeners)
{
    auto listener = OpenBench();
    auto sender = OpenBench();
    // Receiving objects is an option of its own; it is turned on before the send so that the
    // delivery ends up in the log.
    listener->findChild<QCheckBox*>(QStringLiteral("chkReceiveObject"))->click();
    sender->SendObject2();
    listener->QueuePage().Load();
    ASSERT_EQ(listener->QueuePage().List().count(), 1);
    EXPECT_TRUE(listener->QueuePage().List().item(0)->text().startsWith(QStringLiteral("miTest  Obj:  ")));
    // The id is read while the message is still listed, because it is needed after DrainBus() to
    // check that the store has let go of it.
    const int id = listener->QueuePage().List().item(0)->data(Qt::UserRole).toInt();
    // The button belongs to the stored message. The pointer must not be used after DrainBus(),
    // when the message is gone.
    const auto* button = qobject_cast<const QPushButton*>(m_bus.Messages().Object(id));
    ASSERT_NE(button, nullptr) << "the stored message owns a button";
    EXPECT_EQ(button->text(), QStringLiteral("En fråga"));
    DrainBus();
    EXPECT_EQ(listener->LogLines(), QStringList{QStringLiteral("miTest|-100|Objeckt: ")});
    EXPECT_FALSE(m_bus.Messages().Contains(id));
}

TEST_P(TestBenchTest, WithTheQueueShownAPrivateMessageReloadsItInsteadOfBeingLogged)
{
    auto listener = OpenBench();
    auto sender = OpenBench();
    listener->Pages().setCurrentWidget(&listener->QueuePage());
    // Stored directly and not sent, so no delivery uses it up and it stays available for the queue
    // page to show.
    m_bus.Messages().StoreString(TModuleID::miMail, QStringLiteral("held"));
    sender->DataRowField().setText(QStringLiteral("5"));
    sender->SendPrivate();
    sender->SendPrivateToAllParty();
    DrainBus();
    EXPECT_TRUE(listener->LogLines().isEmpty());
    // Load() is not called in this test, so the one row can only come from a reload set off by the
    // private messages.
    ASSERT_EQ(listener->QueuePage().List().count(), 1);
    EXPECT_TRUE(listener->QueuePage().List().item(0)->text().contains(QStringLiteral("  held  ")));

    // Back on the first page the same two sends are logged, which shows that the visible page
    // decides between reloading and logging.
    listener->Pages().setCurrentIndex(0);
    sender->SendPrivate();
    sender->SendPrivateToAllParty();
    DrainBus();
    EXPECT_EQ(listener->LogLines(),
              (QStringList{QStringLiteral("miNone|5|PrivateUpDate"), QStringLiteral("miNone|5|PrivateUpDate From All Party")}));
}

TEST_P(TestBenchTest, TheShellMessagesOfTheSendPageReachTheOtherBenches)
{
    // Each case pairs the object name of a button with the one line its click must leave in the
    // other bench's log.
    const struct {
        const char* button;
        QString logged;
    } cases[] = {
        {"btnSendChangeDate", QStringLiteral("miNone|-1|Byter datum")},
        {"sendChangeWorkFor", QStringLiteral("miNone|-1|ChangeWorkFor")},
        {"Button10", QStringLiteral("miNone|-100|Update All dataRow")},
    };
    auto listener = OpenBench();
    auto sender = OpenBench();
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.button);
        // The comparison below covers the whole log, so the line of the case before has to go
        // first.
        listener->ClearLog();
        sender->findChild<QPushButton*>(QString::fromLatin1(testCase.button))->click();
        DrainBus();
        EXPECT_EQ(listener->LogLines(), QStringList{testCase.logged});
    }
}

TEST_P(TestBenchTest, TheXmlButtonSendsThePartysMessageDocumentAsNewData)
{
    auto listener = OpenBench();
    auto sender = OpenBench();
    sender->findChild<QPushButton*>(QStringLiteral("btnSendXml"))->click();
    DrainBus();
    // Has to be an ASSERT, as the next line reads element 0.
    ASSERT_EQ(listener->LogLines().size(), 1);
    const QString line = listener->LogLines()[0];
    const QString prefix = QStringLiteral("miTest|-100|New+Data: ");
    ASSERT_TRUE(line.startsWith(prefix)) << line.toStdString();
    // What follows the prefix is the document itself. Parsing it and reading the patient back
    // checks the content without tying the test to the layout of the XML.
    ModuleMessage::TXMLQorModuleMessage document = ModuleMessage::GetQorModuleMessage(
        XmlDocument::ParseText(line.mid(prefix.size())));
    EXPECT_EQ(document.Header().Patient().ID(), m_marta);
}

TEST_P(TestBenchTest, ANumberFieldWithoutANumberIsReportedAndSendsNothing)
{
    auto listener = OpenBench();
    auto sender = OpenBench();
    sender->DataRowField().setText(QStringLiteral("12a"));
    // The error box comes up during the click, so its answer has to be in the queue beforehand.
    m_dialogs.AnswerMessage(mrOk);
    sender->findChild<QPushButton*>(QStringLiteral("btnSendUpdate"))->click();
    DrainBus();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].type, MsgDlgType::mtError);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("'12a' is not a valid integer value"));
    // The faulty number must stop the send altogether; a row of 0 or 12 reaching the listener
    // would show up here.
    EXPECT_TRUE(listener->LogLines().isEmpty());
}

TEST_P(TestBenchTest, TheSlidePanelShowsOnTheMessagePagesAndOtherPagesLeaveIt)
{
    auto bench = OpenBench();
    bench->resize(900, 600);
    // isVisible() is false for a child of a window that is not shown, so the checks on the panel
    // need the bench on screen.
    bench->show();
    TZVSlidePanel* slide = bench->SlidePanel();
    bench->Pages().setCurrentWidget(&bench->QueuePage());
    EXPECT_TRUE(slide->isVisible());
    // Hidden by hand before the change of page: a modules page that brought the panel up would
    // otherwise go unnoticed.
    slide->hide();
    bench->Pages().setCurrentWidget(bench->findChild<QWidget*>(QStringLiteral("tsModules")));
    EXPECT_FALSE(slide->isVisible()) << "another page leaves it as it was";
    bench->Pages().setCurrentIndex(0);
    EXPECT_TRUE(slide->isVisible());
}

TEST_P(TestBenchTest, TheModuleTableChecksEveryIdAndTheSettingsPathIsWritten)
{
    auto bench = OpenBench();
    bench->LoadModuleTable();
    // Column 2 holds the name of the id. The others used here are 0 for the number, 1 for the
    // result of the check and 4 for the data module.
    const QList<QTreeWidgetItem*> mail = bench->ModuleTable().findItems(QStringLiteral("miMail"), Qt::MatchExactly, 2);
    ASSERT_EQ(mail.size(), 1);
    EXPECT_EQ(mail[0]->text(0), QStringLiteral("107"));
    EXPECT_EQ(mail[0]->text(1), QStringLiteral("OK"));
    EXPECT_EQ(mail[0]->text(4), QStringLiteral("TDataModule -- MISSING!!")) << "no mail module is open here";
    // miAll can be chosen for listening, as another test does, but it gets no row of its own in
    // the table.
    EXPECT_TRUE(bench->ModuleTable().findItems(QStringLiteral("miAll"), Qt::MatchExactly, 2).isEmpty());
    // The expected striping and colour are read from the session's colour schema, so the test
    // follows the schema and holds no colours itself.
    const TZVDivWorkSpaceColor& schema = m_casebook.session.FramesetColor().GetDivWorkSpaceColor();
    EXPECT_EQ(bench->ModuleTable().alternatingRowColors(), schema.GetUseTableColor());
    EXPECT_EQ(bench->ModuleTable().palette().color(QPalette::AlternateBase), schema.GetTabulatorColor());

    bench->findChild<QLineEdit*>(QStringLiteral("edtRegistPath"))->setText(QStringLiteral("Bench\\Probe"));
    bench->findChild<QLineEdit*>(QStringLiteral("edtRegistData"))->setText(QStringLiteral("written"));
    bench->CreateRegistPath();
    const TRegItem* probe = nullptr;
    // The ASSERT guards the pointer: probe is null until TryFind() finds the path. In the settings
    // the path has a single backslash, Bench\Probe.
    ASSERT_TRUE(m_casebook.session.Settings()->TryFind(QStringLiteral("Bench\\Probe"), probe));
    EXPECT_EQ(probe->Value().toString(), QStringLiteral("written"));
}

TEST_P(TestBenchTest, JournalModulesShowTheirJournalNameAndTheListIsExported)
{
    auto bench = OpenBench();
    bench->LoadModuleTable();
    const QList<QTreeWidgetItem*> drawing = bench->ModuleTable().findItems(QStringLiteral("miDraw"), Qt::MatchExactly, 2);
    ASSERT_EQ(drawing.size(), 1);
    // For a journal module the name column must end in a slash and the journal's own caption; the
    // part before the slash is left open.
    EXPECT_TRUE(drawing[0]->text(3).endsWith(u'/' + JournalModuleCaption(17))) << drawing[0]->text(3).toStdString();

    // Emptied on purpose, so that the export has to load the table before it writes.
    bench->ModuleTable().clear();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("modules.txt"));
    m_dialogs.AnswerFiles({path});
    bench->findChild<QPushButton*>(QStringLiteral("btnExportModules"))->click();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].fileKind, FileRequest::Kind::Save);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    // Each row ends in a line break, so a plain split could leave an empty last part that would
    // spoil the count.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // The counts alone would also match at 0 and 0; the check for the miMail line below makes sure
    // that rows were written.
    EXPECT_EQ(lines.size(), bench->ModuleTable().topLevelItemCount()) << "the empty table was loaded first";
    // An exported line has four fields parted by semicolons. The check result, OK in column 1 of
    // the table, is not among them.
    EXPECT_TRUE(lines.contains(QStringLiteral("107;miMail;") + SessionFrameData().GetModuleName(107) +
                               QStringLiteral(";TDataModule -- MISSING!!")));
}

TEST_P(TestBenchTest, TheBenchAsADeveloperSeesIt)
{
    auto listener = OpenBench();
    auto sender = OpenBench();
    sender->DataRowField().setText(QStringLiteral("42"));
    // Three kinds of sends give the listener three log lines, so the first picture has something
    // to show.
    sender->SendUpdate();
    sender->SendDelete();
    sender->SendString();
    DrainBus();
    ASSERT_EQ(listener->LogLines().size(), 3);
    listener->resize(1280, 820);
    listener->show();
    // Lets the pending show and layout events run before grab(), and once more after the change of
    // page, so that the pictures and the width below reflect the final layout.
    QCoreApplication::processEvents();
    // The pictures go to the current working directory and replace those of an earlier run. As
    // this test runs once for each backend, the last one's remain.
    ASSERT_TRUE(listener->grab().toImage().save(QDir::current().filePath(QStringLiteral("testbench-log.png"))));
    auto* messages = listener->findChild<QTabWidget*>(QStringLiteral("pgMessages"));
    messages->setCurrentWidget(&listener->CommandPage());
    QCoreApplication::processEvents();
    ASSERT_TRUE(listener->grab().toImage().save(QDir::current().filePath(QStringLiteral("testbench-command.png"))));
    // Ties the command field to the width of the scroll box around it: a box 800 wide calls for a
    // field of 750.
    EXPECT_EQ(listener->CommandPage().CommandField().width(),
              listener->findChild<QWidget*>(QStringLiteral("ScrollBox1"))->width() - 50);
}

TEST_P(TestBenchTest, EveryPageFitsBesideTheNavigatorOfA1024PixelWideWindow)
{
    // The frame area of My work in a 1024 pixel wide main window with the navigator shown.
    constexpr int kFrameAreaWidth = 620;
    auto bench = OpenBench();
    const auto* pages = bench->findChild<QTabWidget*>(QStringLiteral("pgMain"));
    ASSERT_NE(pages, nullptr);
    // Checking the pages one by one lets a failure name the tab that is too wide. The line after
    // the loop then checks the tab widget as a whole.
    for (int index = 0; index < pages->count(); ++index)
        EXPECT_LE(pages->widget(index)->minimumSizeHint().width(), kFrameAreaWidth) << pages->tabText(index).toStdString();
    EXPECT_LE(pages->minimumSizeHint().width(), kFrameAreaWidth);
}

TEST_P(TestBenchTest, TheOpenEventsPanelShowsWholeCaptionsAndScrollsInALowFrame)
{
    // The frame area of My work in a 1024 x 768 main window.
    const QSize frameArea(620, 560);
    auto bench = OpenBench();
    // The panel is fixed before the size is set, so that it takes its share of the 620 pixels
    // while the options are measured.
    bench->SlidePanel()->SetPanelState(TPanelState::spFixed);
    bench->resize(frameArea);
    bench->show();
    QCoreApplication::processEvents();
    EXPECT_LE(bench->minimumSizeHint().height(), frameArea.height()) << "the frame fits the window";
    const QList<QAbstractButton*> options =
        bench->findChild<QWidget*>(QStringLiteral("grpEvents"))->findChildren<QAbstractButton*>();
    // Without this check a renamed or empty group would let the loop pass with nothing measured.
    ASSERT_FALSE(options.isEmpty());
    // A button narrower than its size hint cuts off its caption, which is what "whole captions"
    // comes down to here.
    for (const QAbstractButton* option : options)
        EXPECT_GE(option->width(), option->sizeHint().width()) << option->text().toStdString();
}

// The TEST_P bodies above run once for each value of AllBackends(), with BackendParamName
// supplying the suffix of the test name. The registration test is a plain TEST and runs once.
INSTANTIATE_TEST_SUITE_P(Backends, TestBenchTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
