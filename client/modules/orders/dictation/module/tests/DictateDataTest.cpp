/*
 * Runs the dictation module against each test backend and checks what it leaves behind: tapes
 * filled from saved audio, commands executed, dialogs asked, journal lines, printouts, menus and
 * module buttons. The fixture supplies the module, its client and the recorders for dialogs,
 * commands and prints. Those recorders go on collecting within a test, so loops clear them or
 * compare with an earlier count. PlaceIn moves the module to another container before the
 * behaviour of that container is checked.
 */
#include "ActionHost.h"
#include "ActionImage.h"
#include "DictateFixture.h"
#include "DictationClient.h"
#include "IDataRow.h"
#include "MacroCommand.h"
#include "ModuleActionSummary.h"
#include "ModuleMenuPlaces.h"
#include "ZVImageViewList.h"
#include "ZVModuleFrame.h"

#include <QFile>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace DictateFacade::Fields;
using DictateCodes::TWorkKind;

// The zero bytes are added as a separate array because a plain literal would end at the first of
// them. They also make the round trip prove that the audio is treated as binary data, all 30 bytes
// of it.
const QByteArray kWave = QByteArray("RIFF") + QByteArray(4, '\0') + QByteArray("WAVEfmt recorded words");

class DictateDataTest : public test::DictateCasebookTest {};

// The journal's lines as the journal collects them.
class CollectedRow final : public IDataRow {
public:
    explicit CollectedRow(int dataRowId) : m_dataRowId(dataRowId) {}
    int GetDataRowID() const override { return m_dataRowId; }
    // Rich items leave two parts and text items three, so a comparison also shows which of the two
    // calls was made. The fragment's content is not recorded.
    void AddRichItem(const QString& caption, int level, const QTextDocumentFragment&) override
    {
        lines << caption + u'|' + QString::number(level);
    }
    void AddTextItem(const QString& caption, int level, const QString& text) override
    {
        lines << QStringLiteral("%1|%2|%3").arg(caption).arg(level).arg(text);
    }
    QStringList lines;

private:
    int m_dataRowId;
};

TEST_P(DictateDataTest, ASavedRecordingLoadsIntoATapeAsItWasRecorded)
{
    auto row = m_module.Facade().NewDataRow();
    row->Edit();
    row->FieldByName(kStatus).SetAsString(QStringLiteral("F"));
    row->Post();
    auto audio = m_module.NewAudio();
    audio->Append();
    audio->FieldByName(kAudio).SetAsBytes(kWave);
    audio->Post();
    // The row and its audio are saved in one call, which answers the id used to read them back.
    const int id = m_module.SaveWithAudio(*row, *audio);

    TzvDictationTapes tapes;
    TzvDictationTape* tape = tapes.Add();
    auto saved = m_module.Facade().GetDataRow(id);
    m_module.LoadTapeAudio(*saved, tape);
    EXPECT_EQ(tape->State(), TapeState::Loaded);
    // The tape holds its sound as a file, so the bytes are compared there.
    QFile file(tape->GetFileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), kWave);

    // The same tape is used again on purpose: audio left from the first dictation would otherwise
    // be played under the second.
    auto silent = m_module.Facade().GetDataRow(Save(QStringLiteral("D")));
    m_module.LoadTapeAudio(*silent, tape);
    EXPECT_EQ(tape->State(), TapeState::Empty) << "a dictation without a recording empties the tape";
    // With no tape to fill the call has to return quietly; there is nothing to compare.
    m_module.LoadTapeAudio(*saved, nullptr);
}

TEST_P(DictateDataTest, WorkOnAnotherUsersUnfinishedDictationIsConfirmedFirst)
{
    struct Case {
        const char* what;
        QString status;
        bool byBo;
        std::optional<ModalResult> answer; // none: no question
        bool runs;
    };
    // A question is expected only for another user's dictation in status D or T, where someone is
    // in the middle of the work. Status F by the same other user runs at once.
    const Case cases[] = {
        {"own, dictating", "D", false, std::nullopt, true},
        {"another's, dictating, cancelled", "D", true, mrCancel, false},
        {"another's, dictating, confirmed", "D", true, mrOk, true},
        {"another's, transcribing, cancelled", "T", true, mrCancel, false},
        {"another's, completed", "F", true, std::nullopt, true},
    };
    TZVModuleFrame frame;
    for (const Case& test : cases) {
        const int id = Save(test.status, {}, test.byBo ? &m_bo : nullptr);
        m_executed.clear();
        // The dialog recorder keeps the calls of earlier cases, so each case counts from here.
        const size_t asked = m_dialogs.Calls().size();
        // The answer has to be queued before StartWork, because the question is asked and answered
        // inside that call.
        if (test.answer)
            m_dialogs.AnswerMessage(*test.answer);
        m_module.StartWork(frame, id, DictateCodes::WorkKind(test.status));
        EXPECT_EQ(m_dialogs.Calls().size() - asked, test.answer ? 1u : 0u) << test.what;
        if (test.answer) {
            EXPECT_EQ(m_dialogs.Calls().back().caption, QStringLiteral("Attention")) << test.what;
            EXPECT_TRUE(m_dialogs.Calls().back().text.contains(QStringLiteral("Bo Ek"))) << test.what;
        }
        // An assertion and not an expectation, since the command is taken from the front of the
        // list below.
        ASSERT_EQ(m_executed.size(), test.runs ? 1 : 0) << test.what;
        if (test.runs) {
            TZVMacroCommand command;
            command.Parse(m_executed.front());
            EXPECT_EQ(command.Module().ParamCommand().DataRowID(), id) << test.what;
        }
    }
    m_executed.clear();
    // An id of -1 stands for no selected dictation and must not lead to a command.
    m_module.StartWork(frame, -1, TWorkKind::Dictate);
    EXPECT_TRUE(m_executed.isEmpty()) << "no row";
}

TEST_P(DictateDataTest, TheJournalShowsTheNameWithTheLengthAndTheComment)
{
    const int id = Save(QStringLiteral("F"));
    CollectedRow row(id);
    m_module.RenderDataRowPreview(row);
    // The parts are caption, level and text. The saved length of 125 seconds appears as 02:05, and
    // the comment follows one level deeper with an empty caption.
    EXPECT_EQ(row.lines, QStringList({"Dictation|0|Visit note  Length 02:05", "|1|Blood pressure"}));
    // An id that no row has, as when a dictation was deleted after the journal collected it, gives
    // no lines.
    CollectedRow missing(id + 100);
    m_module.RenderDataRowPreview(missing);
    EXPECT_TRUE(missing.lines.isEmpty());
    EXPECT_TRUE(m_module.HasDictations());
}

TEST_P(DictateDataTest, ChangingCasebookIsRefusedWhileATapeRecords)
{
    TzvDictationTapes tapes;
    TzvDictationTape* tape = tapes.Add();
    // First without an active tape, where nothing can stand in the way.
    EXPECT_TRUE(m_module.CanChangeParty());
    m_module.SetActiveTape(tape);
    tape->SetReadOnly(true);
    EXPECT_TRUE(m_module.CanChangeParty()) << "a tape that only plays";
    // No recording is started here: an active tape that is not read-only is enough for the
    // refusal.
    tape->SetReadOnly(false);
    // Queued for the warning that the next call shows.
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(m_module.CanChangeParty());
    ASSERT_FALSE(m_dialogs.Calls().empty());
    EXPECT_EQ(m_dialogs.Calls().back().type, MsgDlgType::mtWarning);
}

TEST_P(DictateDataTest, EachContainerOffersItsOwnActionsWithTheCommonOverview)
{
    struct Case {
        ContainerType container;
        QStringList actions; // the container's list, then the linked common list; empty: no manager
    };
    const Case cases[] = {
        {ContainerType::ctCasebook,
         {"act36MediaPLayer Diktering ", "act07NewDicate catNew New dictate",
          "act0FDictationsOverView catOverView Dictations overview"}},
        {ContainerType::ctUser, {"act3AMediaPLayer Diktering ", "act0FDictationsOverView catOverView Dictations overview"}},
        {ContainerType::ctPatientAdm, {}},
    };
    for (const Case& test : cases) {
        const TZVActionManager* manager = m_module.GetActionManager(test.container);
        // Checks both directions at once: a manager where actions are expected and none where the
        // list is empty. The loop then skips the containers without one.
        ASSERT_EQ(manager == nullptr, test.actions.isEmpty()) << int(test.container);
        if (!manager)
            continue;
        QStringList summaries;
        // The order counts: the container's own list comes first and the linked common list after
        // it, as in the expected strings.
        for (const TZVActionManager* list : manager->ActionLists())
            summaries += test::ActionSummaries(*list);
        EXPECT_EQ(summaries, test.actions) << int(test.container);
    }
    EXPECT_EQ(m_module.OrgImageIndex(), 20) << "the new-dictation action's image before the overlay";
    const QAction* newDictate = m_module.findChild<QAction*>(QStringLiteral("act07NewDicate"));
    ASSERT_NE(newDictate, nullptr);
    EXPECT_NE(ActionImageIndex(*newDictate), 20) << "the new action shows the overlaid image";
}

TEST_P(DictateDataTest, TheMainWindowsControlHostsThePanelAndShowsItForTheActiveTapeWhenFramesGo)
{
    // Stands in for the widget of the main window that several parties share, which is why the
    // module has to put a control of its own inside it.
    QWidget host;
    host.setObjectName(QStringLiteral("comp_act36MediaPLayer"));
    QAction* player = m_module.findChild<QAction*>(QStringLiteral("act36MediaPLayer"));
    ASSERT_NE(player, nullptr);
    // A missing answer becomes 0 and fails the comparison, so this checks both that a control was
    // built and that its width is positive.
    EXPECT_GT(BuildActionControl(*player, host).value_or(0), 0) << "the panel's width answers the bottom bar";
    QWidget* control = m_module.HostControl();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parentWidget(), &host) << "the party's own control in the shared host";
    EXPECT_EQ(control->objectName(), QStringLiteral("Party_%1_%2").arg(m_journalType).arg(kPatientId));
    EXPECT_EQ(host.objectName(), QStringLiteral("comp_act36MediaPLayer")) << "the host stays for the other parties";
    // The host itself is never shown, so isVisible would be false throughout; isHidden tells
    // whether the control itself has been shown.
    EXPECT_TRUE(control->isHidden());
    EXPECT_EQ(m_client.GetPanel()->parentWidget(), control);

    m_module.DoPartyClosed();
    EXPECT_TRUE(control->isHidden()) << "no active tape";
    TzvDictationTapes& tapes = m_client.Tapes();
    // Only the active tape differs between the two DoPartyClosed calls, so it alone accounts for
    // the control appearing.
    m_module.SetActiveTape(tapes.Add());
    m_module.DoPartyClosed();
    EXPECT_FALSE(control->isHidden());
    // The host is a local widget and deletes its children when it goes. The panel is the client's,
    // so it is taken out of the control first.
    m_client.GetPanel()->setParent(nullptr);
}

TEST_P(DictateDataTest, PrintoutsCarryTheStatusTextThePrintedPriorityAndTheFieldsOfTheirContainer)
{
    Save(QStringLiteral("F"));
    struct Case {
        ContainerType container;
        QString report;
        bool directPrint;
        bool printedDirectly;
        bool answer; // when the print dialog is cancelled
        QString present;
        QString absent;
    };
    // Direct printing is requested in each case, yet only the casebook list passes it on. That
    // list also hands back the cancelled dialog as false, while the other two answer true. The
    // last two columns name a field the report must carry and one it must not.
    const Case cases[] = {
        {ContainerType::ctCasebook, kDictateListCasebookReport, true, true, false, kInstruction, kPatientName},
        {ContainerType::ctCasebook, kDictateCardCasebookReport, true, false, true, QStringLiteral("SignedBy"), kJournalName},
        {ContainerType::ctUser, kDictateListUserReport, true, false, true, kJournalName, kInstruction},
    };
    // The print dialog counts as cancelled for the whole test, which is what the answer column
    // refers to.
    m_printAnswer = false;
    for (const Case& test : cases) {
        PlaceIn(test.container);
        const FacadeSession session = m_module.Session();
        // My work lists the dictations of a unit through a facade call of its own, the casebook
        // through the module's facade, so each report gets the rows it would get in use.
        auto rows = test.container == ContainerType::ctUser
                        ? FacadeProxy::Call(session, DictateFacade::GetUnitDictations, session.unitId)
                        : m_module.Facade().GetDataRows();
        rows->First();
        rows->Edit();
        // Changed only in the data set and not saved, so a printed 1 shows that the rows handed in
        // are used and not fetched again.
        rows->FieldByName(kPriority).SetAsString(QStringLiteral("H"));
        rows->Post();
        m_printed.clear();
        EXPECT_EQ(m_module.PrintDictations(test.report, *rows, test.directPrint), test.answer) << test.report.toStdString();
        ASSERT_EQ(m_printed.size(), 1) << test.report.toStdString();
        const test::TPrintedReport& printed = m_printed.front();
        EXPECT_EQ(printed.name, test.report);
        EXPECT_EQ(printed.directPrint, test.printedDirectly) << test.report.toStdString();
        EXPECT_EQ(printed.mainName, QStringLiteral("Dictate"));
        // One dictation was saved before the loop, so one row is expected for each report.
        ASSERT_EQ(printed.mainRows.size(), 1) << test.report.toStdString();
        const QMap<QString, QString>& row = printed.mainRows.front();
        EXPECT_EQ(row.value(kStatus), QStringLiteral("Dictation completed")) << test.report.toStdString();
        EXPECT_EQ(row.value(kPriority), QStringLiteral("1")) << test.report.toStdString();
        EXPECT_EQ(row.value(kName), QStringLiteral("Visit note")) << test.report.toStdString();
        // The length stays in seconds here, unlike in the journal, where the same value is
        // formatted as 02:05.
        EXPECT_EQ(row.value(kDuration), QStringLiteral("125")) << test.report.toStdString();
        EXPECT_TRUE(row.contains(test.present)) << test.report.toStdString() << " " << test.present.toStdString();
        EXPECT_FALSE(row.contains(test.absent)) << test.report.toStdString() << " " << test.absent.toStdString();
    }
    m_printed.clear();
    auto rows = m_module.Facade().GetDataRows();
    EXPECT_FALSE(m_module.PrintDictations(QStringLiteral("Dictate_Other"), *rows, false));
    EXPECT_TRUE(m_printed.isEmpty()) << "an unknown printout prints nothing";
}

TEST_P(DictateDataTest, TheModuleButtonOfACasebookShowsWhileItHasDictations)
{
    PlaceIn(ContainerType::ctCasebook);
    TZVImageViewList strip;
    m_module.AttachModuleList(&strip);
    EXPECT_FALSE(strip.IsModuleButtonVisible(TModuleID::miDictate));
    // No dictation exists yet and the id is 0: the notice alone shows the button, because an added
    // row means there is at least one.
    m_module.DoDataRowAdded(TModuleID::miDictate, 0);
    EXPECT_TRUE(strip.IsModuleButtonVisible(TModuleID::miDictate)) << "shown without asking the server";
    // A change does not tell whether rows remain, so the module counts, finds none and hides the
    // button again.
    m_module.DoDataRowChanged(TModuleID::miDictate, 0);
    EXPECT_FALSE(strip.IsModuleButtonVisible(TModuleID::miDictate)) << "recounted";
    const int id = Save(QStringLiteral("D"));
    // Save goes past the module's notices, so a change of filter is used here to make it count.
    m_module.DoPartyFilterChanged();
    EXPECT_TRUE(strip.IsModuleButtonVisible(TModuleID::miDictate));
    // Deleted before the notice is sent, because the count made on the notice has to find the row
    // gone.
    m_module.Facade().DeleteDataRow(id);
    m_module.DoDataRowDeleted(TModuleID::miDictate, id);
    EXPECT_FALSE(strip.IsModuleButtonVisible(TModuleID::miDictate));

    PlaceIn(ContainerType::ctUser);
    TZVImageViewList userStrip;
    m_module.AttachModuleList(&userStrip);
    m_module.DoDataRowAdded(TModuleID::miDictate, 0);
    EXPECT_FALSE(userStrip.IsModuleButtonVisible(TModuleID::miDictate)) << "no button in My work";
}

TEST_P(DictateDataTest, EachContainerHasItsOwnMenu)
{
    struct Case {
        ContainerType container;
        QStringList items; // empty: no menu
    };
    const Case cases[] = {
        {ContainerType::ctUser, {"OvTracking", "muViewDictate"}},
        {ContainerType::ctCasebook, {"act07NewDicate", "act0FDictationsOverView"}},
        {ContainerType::ctPatientAdm, {}},
    };
    for (const Case& test : cases) {
        PlaceIn(test.container);
        QMenu* menu = m_module.GetMainMenu();
        // Ends the test when menu and expectation disagree, before the menu is used below.
        ASSERT_EQ(menu == nullptr, test.items.isEmpty()) << int(test.container);
        if (!menu)
            continue;
        QStringList items;
        // The search takes in submenus at all depths, so the list holds the submenu's own action,
        // OvTracking, as well as the item inside it.
        for (const QMenu* submenu : menu->findChildren<QMenu*>())
            for (const QAction* item : submenu->actions())
                items << item->objectName();
        EXPECT_EQ(items, test.items) << int(test.container);
    }
    PlaceIn(ContainerType::ctUser);
    m_module.GetMainMenu()->findChild<QAction*>(QStringLiteral("muViewDictate"))->trigger();
    // Compares the whole list, so it also proves that building the menus above executed nothing.
    EXPECT_EQ(m_executed, QStringList{"miDictate;mcOverView;-1:"});
}

TEST(DictateMenuTest, InMyWorkTheOverviewGoesUnderTracking)
{
    // Each entry names the container, the item and the submenu that holds it. In the casebook
    // there is a menu without this item, shown as a dash, and patient administration has no menu
    // at all.
    EXPECT_EQ(test::ModuleMenuPlaces<TZVDictateData>({"muViewDictate"}),
              (QStringList{"My work: muViewDictate OvTracking", "casebook: muViewDictate -",
                           "patient administration: muViewDictate no menu"}));
}

// Each TEST_P above runs once for each backend, with the backend's name in the test name. The menu
// test is a plain TEST and runs once.
INSTANTIATE_TEST_SUITE_P(Backends, DictateDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
