/*
 * Covers the case overview shown in a user's own work area, and how the module picks frame, menu
 * and actions by the kind of container. SetUp stores four differing cases, and the tests compare
 * the resulting tree, column widths, preview and executed commands with them. The container kind
 * in m_container steers the module calls, so some tests change it before asking for a frame or a
 * menu. Commands end up in m_executed, where they are compared as text or parsed back.
 */
#include "CaseCasebookTest.h"
#include "Case_MyWorkOverView.h"
#include "OpenModuleCommand.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "TreeListModel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVActionManager.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QComboBox>
#include <QMenu>
#include <QTextBrowser>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace CasePlanFacade;
using MyWorkColumn = TfrmCaseMyWorkOverView::Column;

class CaseMyWorkOverViewTest : public test::CaseCasebookTest {
protected:
    // The base class prepares the database and the users, so it must run first. A skip there only
    // leaves the base SetUp, hence the check before the database is used here.
    void SetUp() override
    {
        CaseCasebookTest::SetUp();
        if (IsSkipped())
            return;
        m_container.kind = ContainerType::ctUser;
        // Each case differs in one respect the tests rely on: Knee has the follow-up type, Asthma
        // two care providers, Loose another patient and no type, and Old is ended.
        AddCase(Anna(), {.name = QStringLiteral("Knee"), .type = m_followUpType});
        AddCase(Anna(), {.name = QStringLiteral("Asthma"), .careProviderDataIds = {m_annaDataId, m_boDataId}});
        AddCase(Anna(), {.name = QStringLiteral("Loose"), .patientId = m_karl, .type = 0});
        AddCase(Anna(), {.name = QStringLiteral("Old"), .status = csEnded});
    }

    std::unique_ptr<TfrmCaseMyWorkOverView> Open() { return OpenFrame<TfrmCaseMyWorkOverView>(TViewState::vsNone); }

    // Headings in brackets with their expansion, cases by case name.
    static QStringList Tree(const TfrmCaseMyWorkOverView& frame)
    {
        // Status and type headings both take their text from the case type column. A collapsed one
        // gets " -", as in "[Pending -]", and the heading over cases without a type reads "[]".
        QStringList rows;
        const TZVTreeList& list = frame.TreeList();
        for (int index = 0; index < list.GetRowCount(); ++index) {
            const TZVTreeListRow* row = list.GetRow(index);
            rows << (row->GetIsGroup() ? QStringLiteral("[%1%2]").arg(row->GetCell(MyWorkColumn::colCaseTypes)->GetText(),
                                                                      row->GetExpanded() ? QString() : QStringLiteral(" -"))
                                       : row->GetCell(MyWorkColumn::colCaseName)->GetText());
        }
        return rows;
    }

    // Qt sends activated only when a user picks an item, not on setCurrentIndex, so the signal is
    // sent by hand to make the frame react as to a real choice.
    static void Choose(QComboBox& box, int index)
    {
        box.setCurrentIndex(index);
        emit box.activated(index);
    }
};

TEST_P(CaseMyWorkOverViewTest, TheUnitsCasesStandByStatusAndCaseTypeAndNarrowToACareProviderAndAType)
{
    auto frame = Open();
    // Rows below a collapsed heading are counted too: "Old" is listed although "[Ended -]" is
    // closed. A status heading stands even without cases, as Pending does.
    EXPECT_EQ(Tree(*frame), QStringList({"[Active]", "[Care plan]", "Asthma", "[Follow-up]", "Knee", "[]", "Loose", "[Pending -]",
                                         "[Ended -]", "[Care plan]", "Old"}));
    for (const int column : {MyWorkColumn::colStarted, MyWorkColumn::colEnded})
        EXPECT_GE(frame->TreeList().GetColumn(column)->GetWidth(), 70)
            << frame->TreeList().GetColumn(column)->GetCaption().toStdString() << ": 70 at least, wider for its dates";
    const int asthma = frame->TreeList().FindRow(MyWorkColumn::colCaseName, QStringLiteral("Asthma"));
    EXPECT_EQ(frame->TreeList().GetRow(asthma)->GetCell(MyWorkColumn::colCareProvider)->GetText(),
              QStringLiteral("Anna Berg,Bo Ek"))
        << "the care provider text loses its last character";
    EXPECT_EQ(frame->TreeList().GetRow(asthma)->GetCell(MyWorkColumn::colName)->GetText(), QStringLiteral("Öberg, Märta"));

    // Bo is on Asthma only. The status headings stay when the filter empties them, while the type
    // headings without cases go.
    Choose(frame->CareProviders(), frame->CareProviders().findData(m_boUserId));
    EXPECT_EQ(Tree(*frame), QStringList({"[Active]", "[Care plan]", "Asthma", "[Pending -]", "[Ended -]"}));
    // The first entry lifts the care provider filter, so the next result depends on the type alone
    // and "Old" is back.
    Choose(frame->CareProviders(), 0);
    Choose(frame->CaseTypes(), frame->CaseTypes().findData(m_carePlanType));
    EXPECT_EQ(Tree(*frame), QStringList({"[Active]", "[Care plan]", "Asthma", "[Pending -]", "[Ended -]", "[Care plan]", "Old"}))
        << "a chosen type leaves out the cases without one";
}

// Under two headings' indentation the code number and the dates, four-digit years included, stand whole.
TEST_P(CaseMyWorkOverViewTest, ACasesCodeNumberAndDatesAreShownWhole)
{
    auto frame = Open();
    const TZVTreeList& list = frame->TreeList();
    for (const char* name : {"Knee", "Old"}) {
        const int row = list.FindRow(MyWorkColumn::colCaseName, QString::fromLatin1(name));
        // An assertion and not an expectation, because the row is used as an index right below.
        ASSERT_GE(row, 0) << name;
        for (const int column : {MyWorkColumn::colPatientID, MyWorkColumn::colStarted, MyWorkColumn::colEnded}) {
            const QModelIndex cell = list.GetModel().IndexOf(*list.GetRow(row), column);
            // A cell without text, such as the end date of a case still running, has nothing to
            // cut off.
            if (list.GetRow(row)->GetCell(column)->GetText().isEmpty())
                continue;
            // The size hint comes from the grid itself, so the check follows the font and style in
            // use instead of a fixed number of pixels.
            EXPECT_GE(list.GetColumn(column)->GetWidth(), list.GetGrid().sizeHintForIndex(cell).width())
                << name << " " << list.GetColumn(column)->GetCaption().toStdString();
        }
    }
}

TEST_P(CaseMyWorkOverViewTest, ThePreviewStartsMinimisedAndShowsTheFocusedCaseWhenOpened)
{
    auto frame = Open();
    EXPECT_TRUE(frame->PreViewSlide()->IsMiniMized());
    // The case is focused while the preview is minimised, and the preview must stay empty. Opening
    // it then has to fill it without a new selection.
    frame->TreeList().SetSelectedIndex(frame->TreeList().FindRow(MyWorkColumn::colCaseName, QStringLiteral("Knee")));
    EXPECT_TRUE(frame->Preview().RichView()->toPlainText().trimmed().isEmpty());
    frame->PreViewSlide()->Button()->SetMiniMized(false);
    EXPECT_TRUE(frame->Preview().RichView()->toPlainText().contains(QStringLiteral("Knee")));
}

TEST_P(CaseMyWorkOverViewTest, TheCommentColumnTakesTheFreeWidth)
{
    auto frame = Open();
    ExpectTheCommentTakesTheFreeWidth(*frame, frame->TreeList(), MyWorkColumn::colComment);
}

TEST_P(CaseMyWorkOverViewTest, OpenCasebookRunsTheJournalOfTheCasesPatientAndHeadingsOpenNothing)
{
    auto frame = Open();
    // Row 0 is the "[Active]" heading.
    frame->TreeList().SetSelectedIndex(0);
    frame->UpdateToolButtons();
    EXPECT_FALSE(frame->Button(QStringLiteral("btnOpenCasebook")).isEnabled());
    // Both methods are called directly, past the disabled button, to show that they check the
    // focused row themselves.
    frame->OpenCasebook();
    frame->OpenSelectedCase();
    EXPECT_TRUE(m_executed.isEmpty()) << "a heading opens nothing";

    // Loose belongs to Karl, unlike the other three cases, so his id in the command proves that
    // the patient is taken from the focused row.
    frame->TreeList().SetSelectedIndex(frame->TreeList().FindRow(MyWorkColumn::colCaseName, QStringLiteral("Loose")));
    frame->UpdateToolButtons();
    frame->Button(QStringLiteral("btnOpenCasebook")).click();
    ASSERT_EQ(m_executed.size(), 1);
    EXPECT_EQ(m_executed.front(), QStringLiteral("Journal:%1:%2#NoPopUp#").arg(m_primary).arg(m_karl));
}

TEST_P(CaseMyWorkOverViewTest, TheOverviewCommandGivesTheFrameOfTheContainerAndNoneInPatientAdministration)
{
    // Builds the frame for one container kind and returns its class name, or an empty string when
    // the module leaves the pointer null. The unique_ptr deletes the frame once its name has been
    // read.
    const auto frameFor = [this](ContainerType kind) {
        m_container.kind = kind;
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::micaseplan));
        command.SetCommand(TModuleCommand::mcOverView);
        QWidget* frame = nullptr;
        m_module->CreateFrameForCommand(nullptr, frame, command);
        std::unique_ptr<QWidget> owned(frame);
        return owned ? QString::fromLatin1(owned->metaObject()->className()) : QString();
    };
    EXPECT_EQ(frameFor(ContainerType::ctUser), QStringLiteral("qor::TfrmCaseMyWorkOverView"));
    EXPECT_EQ(frameFor(ContainerType::ctCasebook), QStringLiteral("qor::TfrmCaseOverView"));
    EXPECT_EQ(frameFor(ContainerType::ctPatientAdm), QString());
}

// The command each named item of the menu (searched through its sub-menus) runs when triggered.
QStringList CommandsOfItems(QMenu& menu, const QStringList& names, const QStringList& executed)
{
    QStringList commands;
    for (const QString& name : names) {
        QAction* item = menu.findChild<QAction*>(name);
        if (!item) {
            commands << QStringLiteral("no %1").arg(name);
            continue;
        }
        // The list is a reference to the fixture's own and grows while the item is triggered.
        // Comparing sizes keeps an item that runs nothing from being credited with the command of
        // the item before it.
        const qsizetype before = executed.size();
        item->trigger();
        TZVOpenModuleCommand command;
        command.Parse(executed.size() > before ? executed.back() : QString());
        commands << QStringLiteral("%1 %2").arg(name).arg(int(command.GetCommand()));
    }
    return commands;
}

TEST_P(CaseMyWorkOverViewTest, MyWorkAndTheCasebookTakeTheModuleMenu)
{
    const QString newCase = QString::number(int(TModuleCommand::mcNew));
    const QString overview = QString::number(int(TModuleCommand::mcOverView));
    const QStringList names{QStringLiteral("muNewCase"), QStringLiteral("muViewCase"), QStringLiteral("muViewMyWorkCase")};
    // One entry for each name, in the same order. The last name is expected to be missing from the
    // menu, which CommandsOfItems reports as "no" and the name.
    const QStringList commands{"muNewCase " + newCase, "muViewCase " + overview, QStringLiteral("no muViewMyWorkCase")};
    QMenu* myWork = m_module->GetMainMenu();
    ASSERT_NE(myWork, nullptr);
    EXPECT_EQ(CommandsOfItems(*myWork, names, m_executed), commands);

    m_container.kind = ContainerType::ctCasebook;
    QMenu* casebook = m_module->GetMainMenu();
    // The same menu object serves both containers, so its items are triggered a second time here
    // to show that they still run the same commands.
    EXPECT_EQ(casebook, myWork);
    EXPECT_EQ(CommandsOfItems(*casebook, names, m_executed), commands);
}

TEST_P(CaseMyWorkOverViewTest, TheMyWorkOverviewActionStandsInItsOwnActionManager)
{
    // Names from both managers go into one list: the overview action must be in neither, while the
    // action for a new case need only be in one of them.
    QStringList names;
    for (ContainerType kind : {ContainerType::ctUser, ContainerType::ctCasebook}) {
        TZVActionManager* actions = m_module->GetActionManager(kind);
        ASSERT_NE(actions, nullptr);
        for (const QAction* action : actions->Actions())
            names << action->objectName();
    }
    EXPECT_FALSE(names.contains(QStringLiteral("act0BViewCaseOverview")));
    EXPECT_TRUE(names.contains(QStringLiteral("act0FNewCase")));
    const QAction* overview = m_module->MyWorkViewAction();
    EXPECT_EQ(overview->parent()->objectName(), QStringLiteral("ActionManager2"));
}

INSTANTIATE_TEST_SUITE_P(Backends, CaseMyWorkOverViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
