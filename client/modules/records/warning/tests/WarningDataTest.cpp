/*
 * Drives the warning module against the test server, from the pop-up at the opening of a casebook
 * through preview, journal, printing and indicator to actions and navigator. A test stores its
 * warnings on the server first, calls the module, and then reads the result from widgets, scripted
 * dialogs or recorded calls. The callback for a modal pop-up has to be registered before the call
 * that opens it and must close the pop-up, because the modal loop holds the test until then.
 */
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "IDataRow.h"
#include "ManualTimers.h"
#include "ModalDialogs.h"
#include "PanelHead.h"
#include "RegItem.h"
#include "SettingsPaths.h"
#include "SqlQuery.h"
#include "WarningCasebookTest.h"
#include "WarningFacade.h"
#include "WarningPopUp.h"
#include "ZVActionManager.h"
#include "ZVCustomSettings.h"
#include "ZVImageViewList.h"
#include "ZVTreeNavigator.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTextTable>
#include <QWheelEvent>
#include <QScrollBar>
#include <QScrollArea>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace WarningFacade;

// The lines a row renders into the casebook journal.
class RecordingDataRow final : public IDataRow {
public:
    explicit RecordingDataRow(int dataRowID) : m_dataRowID(dataRowID) {}
    int GetDataRowID() const override { return m_dataRowID; }
    // The fragment is dropped and "rich" stands in its place, so a test can see that a line was
    // rich without comparing formatting.
    void AddRichItem(const QString& caption, int level, const QTextDocumentFragment&) override
    {
        lines << QStringLiteral("%1|%2|rich").arg(caption).arg(level);
    }
    void AddTextItem(const QString& caption, int level, const QString& text) override
    {
        // Caption, level and text joined by bars: an ATC code one level down gives
        // "ATC|1|J01CE02", and an empty caption leaves the line starting with a bar.
        lines << QStringLiteral("%1|%2|%3").arg(caption).arg(level).arg(text);
    }
    QStringList lines;

private:
    int m_dataRowID;
};

// Selects from the first to the last position of the cell, so the whole content is returned even
// when it spans several blocks; Qt then puts U+2029 between them instead of a newline.
QString CellText(QTextTable& table, int row, int column)
{
    const QTextTableCell cell = table.cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

class WarningDataTest : public test::WarningCasebookTest {
protected:
    // Reads the row for its version first, since Discontinue wants the version along with the id.
    // This goes through the module, so the party's care provider and working date apply.
    void DiscontinueLatest(int dataRowID, const QString& comment)
    {
        const auto row = FacadeProxy::Call(Anna(), kRows.GetDataRow, dataRowID);
        m_module->Discontinue(dataRowID, row->FieldByName("Version").AsInteger(), comment);
    }

    // Nine o'clock on a day of March 2024; a higher number is a newer warning, and only 1 to 31
    // give a valid date.
    QDateTime Day(int day) const { return QDateTime(QDate(2024, 3, day), QTime(9, 0)); }
};

TEST_P(WarningDataTest, AnOpenedCasebookOfALivingPatientPopsUpTheCurrentWarningsNewestFirst)
{
    AddWarningId({.text = QStringLiteral("older"), .atcCode = QStringLiteral("N02BE01"), .dataDate = Day(1)});
    AddWarningId({.text = QStringLiteral("newer"), .comment = QStringLiteral("see chart"), .dataDate = Day(5)});
    // The discontinued warning has the latest date of the three, so it would head the list if
    // closed warnings were not left out.
    DiscontinueLatest(AddWarningId({.text = QStringLiteral("gone"), .dataDate = Day(9)}), QString());

    QStringList shown;
    QList<bool> atcShown;
    test::OnNextModal<TfrmWarningPopUp>([&](TfrmWarningPopUp& popUp) {
        for (TfrmWarningPopupFormat* panel : popUp.Panels()) {
            shown << panel->findChild<QLabel*>("lblText")->text();
            // isHidden reads the label's own flag, so the answer does not depend on whether its
            // parents are on screen yet.
            atcShown << !panel->findChild<QLabel*>("lblAtc")->isHidden();
            EXPECT_EQ(panel->PanelHead()->GetColumn(3)->Text(), m_session.GetUserByDataID(m_annaDataId).Initial());
            EXPECT_FALSE(panel->PanelHead()->GetColumn(2)->Text().isEmpty());
            EXPECT_TRUE(panel->objectName().startsWith(QStringLiteral("po")));
        }
        EXPECT_TRUE(popUp.windowTitle().startsWith(QStringLiteral("Warning   ")));
        popUp.accept();
    });
    m_module->FramesetOpened(false);
    // The pop-up is queued by the opening, so it appears, and the callback runs, only when events
    // are processed here.
    QCoreApplication::processEvents();
    EXPECT_EQ(shown, (QStringList{"newer", "older"}));
    EXPECT_EQ(atcShown, (QList<bool>{false, true}));
}

// Without a window manager there is no title bar: the window itself says whose warnings they are.
// It opens once the opening has returned, so that whoever opened the casebook is not held.
TEST_P(WarningDataTest, ThePopUpNamesThePatientInItsBodyAndOpensAfterTheOpeningReturned)
{
    AddWarningId({.text = QStringLiteral("current")});
    TZVPatient& patient = m_party.Patient();
    patient.SetName(QString::fromUtf8("Öberg, Märta Åsa"));
    patient.SetCodeNumber(QStringLiteral("194803121234"));
    bool openingReturned = false;
    QString named;
    test::OnNextModal<TfrmWarningPopUp>([&](TfrmWarningPopUp& popUp) {
        EXPECT_TRUE(openingReturned) << "the pop-up held the opening of the casebook";
        // isVisibleTo asks whether the label would show with the pop-up, so a label that exists
        // but is hidden leaves the name empty and fails the checks below.
        if (auto* label = popUp.findChild<QLabel*>("lblPatient"); label && label->isVisibleTo(&popUp))
            named = label->text();
        popUp.accept();
    });
    m_module->FramesetOpened(true);
    // Set between the call and the event loop: a pop-up opened inside FramesetOpened would still
    // find it false.
    openingReturned = true;
    QCoreApplication::processEvents();
    EXPECT_TRUE(named.contains(patient.Name())) << named.toStdString();
    EXPECT_TRUE(named.contains(patient.GetDisplayCodeNumber())) << named.toStdString();
}

TEST_P(WarningDataTest, NoPopUpForADeceasedPatientOrOneWithoutCurrentWarnings)
{
    bool shown = false;
    // Queues a look at the active modal window. Called after FramesetOpened, it comes behind what
    // the opening posted, and it rejects a dialog it finds so that an unexpected pop-up fails the
    // test instead of hanging it.
    const auto watchForPopUp = [&] {
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                    shown = true;
                    modal->reject();
                }
            },
            Qt::QueuedConnection);
    };
    DiscontinueLatest(AddWarningId({.text = QStringLiteral("gone")}), QString());
    m_module->FramesetOpened(true);
    watchForPopUp();
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown) << "only discontinued warnings";

    // With a current warning in place, only the deceased flag can keep the pop-up away in this
    // second half.
    AddWarningId({.text = QStringLiteral("current")});
    m_party.Patient().SetDeceased(true);
    m_module->FramesetOpened(true);
    watchForPopUp();
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown) << "a deceased patient";
}

TEST_P(WarningDataTest, ThePopUpPicturesBlinkThreeTimesAndStayVisible)
{
    AddWarningId({.text = QStringLiteral("current")});
    // Has to exist before the pop-up is made, so that the blinking advances only when the test
    // fires the timer.
    test::ManualTimers timers;
    QList<bool> visible;
    test::OnNextModal<TfrmWarningPopUp>([&](TfrmWarningPopUp& popUp) {
        auto* image = popUp.findChild<QLabel*>("Image2");
        for (int tick = 0; tick < TfrmWarningPopUp::kBlinkTicks; ++tick) {
            // Each tick flips the picture: hidden, shown, three times over in six ticks. The even
            // count is what leaves it visible when the timer stops.
            popUp.BlinkTimer().Fire();
            visible << !image->isHidden();
        }
        EXPECT_FALSE(popUp.BlinkTimer().IsActive());
        popUp.accept();
    });
    // Unlike FramesetOpened, ShowPopUp opens the pop-up before it returns, so the results can be
    // read without processing events.
    m_module->ShowPopUp();
    EXPECT_EQ(visible, (QList<bool>{false, true, false, true, false, true}));
}

TEST_P(WarningDataTest, TheWheelScrollsTheWarningsByItsWholeTurnOverThemAndByHalfElsewhere)
{
    // Twelve warnings in a window 300 high overflow the list; without at least 120 pixels to
    // scroll, the bar would stop short of the expected steps.
    for (int day = 1; day <= 12; ++day)
        AddWarningId({.text = QStringLiteral("warning %1").arg(day), .dataDate = Day(day)});
    QList<int> scrolled;
    test::OnNextModal<TfrmWarningPopUp>([&](TfrmWarningPopUp& popUp) {
        popUp.resize(400, 300);
        QCoreApplication::processEvents();
        auto* box = popUp.findChild<QScrollArea*>("ScrollBox1");
        QScrollBar* bar = box->verticalScrollBar();
        const struct {
            // The order matters: the second turn takes back the first, so the turns over the
            // window start from the top again and end at 60 and then 67.
            QWidget* target;
            int delta;
        } turns[] = {{box->viewport(), -120}, {box->viewport(), 120}, {&popUp, -120}, {&popUp, -15}};
        for (const auto& turn : turns) {
            const int before = bar->value();
            const QPointF at(5, 5);
            // The turn is given as angle delta with the pixel delta left null; 120 units are one
            // notch of an ordinary wheel, and a negative value scrolls down.
            QWheelEvent wheel(at, turn.target->mapToGlobal(at), QPoint(), QPoint(0, turn.delta), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            // sendEvent delivers at once, so the bar has already moved when it is read on the next
            // line.
            QCoreApplication::sendEvent(turn.target, &wheel);
            scrolled << bar->value() - before;
        }
        popUp.accept();
    });
    m_module->ShowPopUp();
    // A notch (120) over the warnings scrolls 120 pixels, over the window 60; -15 / 2 is -7.
    EXPECT_EQ(scrolled, (QList<int>{120, -120, 60, 7}));
}

TEST_P(WarningDataTest, ThePopUpComesBackOntoTheScreenFromAStoredPlaceOutsideIt)
{
    AddWarningId({.text = QStringLiteral("current")});
    // The stored place needs settings to be written to, so the session gets an empty set if it has
    // none.
    if (!m_session.Settings())
        m_session.SetSettings(std::make_unique<TRegItem>());
    TZVCustomSettings(m_session.Settings())
        .WriteString(FormSettingsPath(QStringLiteral("frmWarningPopUp")), QStringLiteral("20000;20000;400;300"));
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QRect placed;
    test::OnNextModal<TfrmWarningPopUp>([&](TfrmWarningPopUp& popUp) {
        placed = popUp.frameGeometry();
        popUp.accept();
    });
    m_module->ShowPopUp();
    // A default QRect is invalid, so the test stops here if the callback never ran.
    ASSERT_TRUE(placed.isValid());
    // The frame geometry includes any window border, so the border has to fit on the screen too.
    EXPECT_TRUE(available.contains(placed)) << placed.x() << ";" << placed.y();
}

TEST_P(WarningDataTest, AFailedReadIsReportedInsteadOfThePopUp)
{
    // The ticket is spoiled after the set-up, so the read fails at the server; the answer to the
    // message must be scripted before the call that raises it.
    m_frameData.ticket = QStringLiteral("not-a-ticket");
    m_dialogs.AnswerMessage(ModalResult::mrOk);
    m_module->ShowPopUp();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].type, MsgDlgType::mtError);
}

TEST_P(WarningDataTest, ThePreviewOfADiscontinuedWarningListsTextCommentAndDiscontinuation)
{
    const int id = AddWarningId({.text = QStringLiteral("Penicillin"), .comment = QStringLiteral("rash")});
    DiscontinueLatest(id, QStringLiteral("resolved"));
    TfrmDataRowPreViewRich preview;
    // Version -1 asks for the newest version, here the one made by discontinuing.
    m_module->FillPreview(preview, id, -1);
    QStringList captions;
    for (int row = 0; row < preview.LayoutTable()->rows(); ++row)
        captions << CellText(*preview.LayoutTable(), row, TfrmPreViewRich::CaptionColumn);
    EXPECT_EQ(captions, (QStringList{"Text:", "Comment:", "Discontinued"}));
    // Discontinuing stored its own comment in the new version, so "resolved" stands where "rash"
    // stood.
    EXPECT_EQ(CellText(*preview.LayoutTable(), 1, TfrmPreViewRich::ValueColumn), QStringLiteral("resolved"));
    EXPECT_TRUE(CellText(*preview.LayoutTable(), 2, TfrmPreViewRich::ValueColumn).endsWith(QStringLiteral(" by Anna Berg")));

    TfrmDataRowPreViewRich first;
    // The earlier version keeps its own comment and has no discontinuation row, which leaves text
    // and comment.
    m_module->FillPreview(first, id, 1);
    EXPECT_EQ(CellText(*first.LayoutTable(), 1, TfrmPreViewRich::ValueColumn), QStringLiteral("rash"));
    EXPECT_EQ(first.LayoutTable()->rows(), 2) << "version 1 was current";

    const int withAtc = AddWarningId({.text = QStringLiteral("Metoprolol"), .atcCode = QStringLiteral("C07AB02")});
    TfrmDataRowPreViewRich atc;
    m_module->FillPreview(atc, withAtc, -1);
    EXPECT_EQ(CellText(*atc.LayoutTable(), 1, TfrmPreViewRich::CaptionColumn), QStringLiteral("ATC:"));
    // The value is the code, a dash and then a name; the warning was stored with a code alone, so
    // nothing follows the dash.
    EXPECT_EQ(CellText(*atc.LayoutTable(), 1, TfrmPreViewRich::ValueColumn), QStringLiteral("C07AB02 - "));
}

TEST_P(WarningDataTest, TheJournalShowsWarningAtcCommentAndDiscontinuation)
{
    const int id = AddWarningId(
        {.text = QStringLiteral("Penicillin"), .atcCode = QStringLiteral("J01CE02"), .comment = QStringLiteral("rash")});
    RecordingDataRow current(id);
    m_module->RenderDataRowPreview(current);
    // The warning text is at level 0 and its details at level 1; the comment comes without a
    // caption.
    EXPECT_EQ(current.lines, (QStringList{"Warning|0|Penicillin", "ATC|1|J01CE02", "|1|rash"}));

    DiscontinueLatest(id, QStringLiteral("resolved"));
    RecordingDataRow discontinued(id);
    m_module->RenderDataRowPreview(discontinued);
    // Asserted, not just expected, because the next check reads index 3.
    ASSERT_EQ(discontinued.lines.size(), 4);
    EXPECT_TRUE(discontinued.lines[3].startsWith(QStringLiteral("Discontinued|1|")));

    // Only one row was stored here, so this id matches none; the module then adds no lines.
    RecordingDataRow unknown(id + 100);
    m_module->RenderDataRowPreview(unknown);
    EXPECT_TRUE(unknown.lines.isEmpty());
}

TEST_P(WarningDataTest, TheListPrintsTrueWhateverTheDialogAndTheCardAnswersIt)
{
    AddWarningId({.text = QStringLiteral("a")});
    AddWarningId({.text = QStringLiteral("b")});
    const auto rows = m_module->Facade().GetDataRows();
    // Makes the report runner answer false, as a print that was not carried out.
    m_printAnswer = false;
    EXPECT_TRUE(m_module->PrintWarnings(kWarningListReport, *rows, true));
    EXPECT_FALSE(m_module->PrintWarnings(kWarningCardReport, *rows, true));
    // A name that is neither the list nor the card is answered with true and runs no report, hence
    // two recorded prints after three calls.
    EXPECT_TRUE(m_module->PrintWarnings(QStringLiteral("Other"), *rows, false));
    ASSERT_EQ(m_printed.size(), 2);
    EXPECT_EQ(m_printed[0].name, kWarningListReport);
    // The list was asked for with direct print and still ran without it; the card passes the wish
    // on.
    EXPECT_FALSE(m_printed[0].directPrint);
    EXPECT_EQ(m_printed[0].mainName, QStringLiteral("Warning"));
    EXPECT_EQ(m_printed[0].texts, (QStringList{"a", "b"}));
    EXPECT_EQ(m_printed[1].name, kWarningCardReport);
    EXPECT_TRUE(m_printed[1].directPrint);
}

TEST_P(WarningDataTest, TheIndicatorFollowsTheCurrentWarnings)
{
    TZVImageViewList strip;
    m_module->AttachModuleList(&strip);
    EXPECT_FALSE(strip.IsModuleButtonVisible(TModuleID::miWarning));

    // No warning is stored yet, so a visible button can only come from the notice itself. The
    // change notice after it counts on the server, finds none and hides the button.
    m_module->DoDataRowAdded(TModuleID::miWarning, 0);
    EXPECT_TRUE(strip.IsModuleButtonVisible(TModuleID::miWarning)) << "shown without asking the server";
    m_module->DoDataRowChanged(TModuleID::miWarning, 0);
    EXPECT_FALSE(strip.IsModuleButtonVisible(TModuleID::miWarning)) << "recounted";

    const int id = AddWarningId({.text = QStringLiteral("current")});
    // Storing a warning straight on the server tells the module nothing; the change of party
    // filter makes it count again.
    m_module->DoPartyFilterChanged();
    EXPECT_TRUE(strip.IsModuleButtonVisible(TModuleID::miWarning));
    DiscontinueLatest(id, QString());
    // The row is only discontinued, but the delete notice also leads to a recount, and that finds
    // no current warning.
    m_module->DoDataRowDeleted(TModuleID::miWarning, id);
    EXPECT_FALSE(strip.IsModuleButtonVisible(TModuleID::miWarning));
}

TEST_P(WarningDataTest, OutsideACasebookThereIsNoIndicatorAndNoPopUp)
{
    AddWarningId({.text = QStringLiteral("current")});
    test::TestPartyContainer myWork{ContainerType::ctUser};
    m_party.SetContainer(&myWork);
    m_party.Patient().SetID(0);
    TZVImageViewList strip;
    m_module->AttachModuleList(&strip);
    // Inside a casebook this notice would show the button at once, so it tests the container
    // without depending on a count.
    m_module->DoDataRowAdded(TModuleID::miWarning, 0);
    EXPECT_FALSE(strip.IsModuleButtonVisible(TModuleID::miWarning));
    EXPECT_FALSE(test::ShowsModal([&] { m_module->FramesetOpened(true); }));
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_P(WarningDataTest, DiscontinuingTakesThePartysCareProviderAndWorkingDate)
{
    const int id = AddWarningId({.text = QStringLiteral("current")});
    // Set before discontinuing, because Discontinue takes only row, version and comment and gets
    // the date and care provider from the party.
    m_party.SetDataDate(Day(20));
    m_module->Discontinue(id, 1, QStringLiteral("done"));
    const auto row = FacadeProxy::Call(Anna(), kRows.GetDataRow, id);
    EXPECT_EQ(row->FieldByName(Fields::kCanceledBy).AsInteger(), m_annaDataId);
    // Only the day is compared; the time of day is left open.
    EXPECT_EQ(row->FieldByName(Fields::kCanceledDate).AsDateTime().date(), Day(20).date());
    EXPECT_FALSE(m_module->HasWarnings());
}

TEST_P(WarningDataTest, TheActionsRunTheModulesCommands)
{
    m_module->ModuleActions().findChild<QAction*>("act07NewWarning")->trigger();
    m_module->ModuleActions().findChild<QAction*>("act07ViewWarning")->trigger();
    m_module->ModuleActions().findChild<QAction*>("act04ViewWarning")->trigger();
    // The two view actions, found under different names, lead to the same overview command, so the
    // second and third entries are equal.
    EXPECT_EQ(m_executed, (QStringList{"miWarning;mcNew;vsNew:-1:", "miWarning;mcOverView;-1:", "miWarning;mcOverView;-1:"}));
}

TEST_P(WarningDataTest, OneNavigatorItemUnderCasebookAndTheImageBeforeTheOverlay)
{
    TZVCustomTreeNavigator navigator;
    // The group has to be there first, as the module's item is placed under it.
    navigator.AddGroup(ngCasebook);
    TZVNavigatorItem* item = m_module->AddNavigatorItems(&navigator, ContainerType::ctCasebook);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetGroupID(), int(ngCasebook));
    EXPECT_EQ(item->GetModuleID(), ModuleIDToInt(TModuleID::miWarning));
    EXPECT_EQ(item->GetOverviewAction(), m_module->ModuleActions().findChild<QAction*>("act07ViewWarning"));
    EXPECT_EQ(item->GetNewAction(), m_module->ModuleActions().findChild<QAction*>("act07NewWarning"));
    EXPECT_EQ(item->GetTag(), -1);
    EXPECT_EQ(item->text(0), QStringLiteral("Warnings")) << "the overview action's caption";

    const TModuleImage image = m_module->GetModuleImage(QStringLiteral("New"));
    ASSERT_NE(image.list, nullptr);
    EXPECT_EQ(image.index, TZVWarningData::kImageIndex);
}

// Runs each test above once for every backend, with the backend in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, WarningDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
