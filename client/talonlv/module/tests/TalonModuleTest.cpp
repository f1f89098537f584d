/*
 * Checks the talon module from the outside: tests trigger its actions, menus and notifications,
 * then parse the command text the fixture collected and compare module, command and parameters.
 * Dialog answers are scripted beforehand, and the number of dialog calls shows whether a question
 * was asked. Every test runs once per database backend.
 */
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "ParamList.h"
#include "TalonCasebookTest.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

namespace qor {
namespace {

// Param() parses the command text anew on each call, so a check needs nothing but the collected
// string and a parameter name.
class TalonModuleTest : public test::TalonCasebookTest {
protected:
    // The command's parameter of that name.
    static QString Param(const QString& commandText, const QString& name)
    {
        TZVOpenModuleCommand command;
        command.Parse(commandText);
        return command.ParamCommand().ParamList().GetParam(name);
    }
};

TEST_P(TalonModuleTest, NewTalonOpensTheEditorAtOnceUnlessThePatientHasSeveralOpenTalons)
{
    // The cases run in order on one database, and openTalons is the total after each step, not the
    // number to add. The steps therefore add 0, 1, 2 and 0 talons. The last two cases differ only
    // in the answer given to the question.
    const struct {
        int openTalons;
        std::optional<ModalResult> answer; // nullopt: no question
        bool opened;
    } cases[] = {{0, std::nullopt, true}, {1, std::nullopt, true}, {3, mrNo, false}, {3, mrYes, true}};
    int added = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.openTalons);
        AddOpenTalons(c.openTalons - added);
        added = c.openTalons;
        // The talons were added behind the module's back, so its stored count has to be fetched
        // again before the action uses it.
        m_module->RefreshOpenTalonCount();
        m_executed.clear();
        // An answer is scripted only where a question is expected.
        if (c.answer)
            m_dialogs.AnswerMessage(*c.answer);
        // The dialog log keeps growing over the cases, so each one compares with the size from
        // before its trigger.
        const size_t asked = m_dialogs.Calls().size();

        m_module->NewAction()->trigger();

        ASSERT_EQ(m_dialogs.Calls().size() - asked, c.answer ? 1u : 0u);
        // The expected text names 3, so each case that asks must bring the total to three open
        // talons.
        if (c.answer) {
            EXPECT_EQ(m_dialogs.Calls().back().text,
                      QStringLiteral("Patient already has 3 open talons. Do you want to continue?"));
        }
        // Answering No must leave the command list empty; the other cases give exactly one
        // command.
        ASSERT_EQ(m_executed.size(), c.opened ? 1 : 0);
        if (c.opened) {
            TZVOpenModuleCommand command;
            command.Parse(m_executed.first());
            EXPECT_EQ(command.GetModuleID(), 130);
            EXPECT_EQ(command.GetCommand(), TModuleCommand::mcNew);
            EXPECT_EQ(Param(m_executed.first(), QStringLiteral("ContactType")), QStringLiteral("0"));
            EXPECT_EQ(Param(m_executed.first(), QStringLiteral("Emergency")), QStringLiteral("0"));
        }
    }
}

// The main window merges the module's menu into its "New" and "Overviews" menus.
TEST_P(TalonModuleTest, TheCasebooksMenuOffersANewTalonThatOpensTheEditor)
{
    QMenu* menu = m_module->GetMainMenu();
    ASSERT_EQ(menu, &m_module->MainMenu());
    // The action is looked up by object name, so renaming it breaks this test even if the menu
    // looks the same. The actions() check below adds that it is really shown in the menu and not
    // merely a child of it.
    auto* newTalon = m_module->MenuCreate().findChild<QAction*>(QStringLiteral("muNewTalon"));
    ASSERT_NE(newTalon, nullptr);
    EXPECT_TRUE(m_module->MenuCreate().actions().contains(newTalon));
    EXPECT_NE(m_module->MenuVisa().findChild<QAction*>(QStringLiteral("muViewTalon")), nullptr);

    newTalon->trigger();
    ASSERT_EQ(m_executed.size(), 1);
    TZVOpenModuleCommand command;
    command.Parse(m_executed.first());
    EXPECT_EQ(command.GetCommand(), TModuleCommand::mcNew);
}

// Each argument must come back as its own parameter. The flag true is written as "-1", whereas a
// new talon carries "0" for Emergency.
TEST_P(TalonModuleTest, ContinuingATalonCarriesItsIdStartDateContactTypeAndEmergency)
{
    m_module->OpenTalonEditor(TZVTalonData::kContinueTalonKind, 2, QStringLiteral("2026-03-01"),
                              QStringLiteral("{A1}"), true);
    // The checks below read the first command, so the size is asserted first; a failed ASSERT ends
    // the test before first() meets an empty list.
    ASSERT_EQ(m_executed.size(), 1);
    TZVOpenModuleCommand command;
    command.Parse(m_executed.first());
    EXPECT_EQ(command.GetCommand(), TModuleCommand::mcEdit);
    EXPECT_EQ(Param(m_executed.first(), QStringLiteral("TALONGUID")), QStringLiteral("{A1}"));
    EXPECT_EQ(Param(m_executed.first(), QStringLiteral("Continue")), QStringLiteral("Continue"));
    EXPECT_EQ(Param(m_executed.first(), QStringLiteral("StartDate")), QStringLiteral("2026-03-01"));
    EXPECT_EQ(Param(m_executed.first(), QStringLiteral("ContactType")), QStringLiteral("2"));
    EXPECT_EQ(Param(m_executed.first(), QStringLiteral("Emergency")), QStringLiteral("-1"));
}

TEST_P(TalonModuleTest, ASavedTalonNotificationRefetchesTheOpenTalonCount)
{
    EXPECT_FALSE(m_module->RefreshOpenTalonCount());
    AddOpenTalons(2);
    // The count is held by the module: two talons in the database do not change it until something
    // makes the module fetch again.
    EXPECT_EQ(m_module->OpenTalonCount(), 0);
    // Saved settings must not cause a refetch, so the count is still 0 here; only the saved talon
    // below brings it to 2.
    m_module->DoModuleNotify(TZVTalonData::kSettingsSavedNotify);
    EXPECT_EQ(m_module->OpenTalonCount(), 0);
    m_module->DoModuleNotify(TZVTalonData::kTalonSavedNotify);
    EXPECT_EQ(m_module->OpenTalonCount(), 2);
}

// Pins the fixed id, contexts, names and texts, so a change to any of them shows up here.
TEST_P(TalonModuleTest, TheModuleDeclaresItsIdContextsAndActions)
{
    EXPECT_EQ(ModuleIDToInt(TZVTalonData::kModuleID), 130);
    EXPECT_EQ(TZVTalonData::kModuleContexts, 310u);
    EXPECT_EQ(m_module->NewAction()->objectName(), QStringLiteral("act07NewTalon"));
    EXPECT_EQ(m_module->NewAction()->toolTip(), QStringLiteral("New talon"));
    EXPECT_EQ(m_module->ViewAction()->toolTip(), QStringLiteral("Talon overview"));
    m_module->ViewAction()->trigger();
    ASSERT_EQ(m_executed.size(), 1);
    TZVOpenModuleCommand command;
    command.Parse(m_executed.first());
    EXPECT_EQ(command.GetCommand(), TModuleCommand::mcOverView);
}

// Runs each TEST_P above with every backend from AllBackends(); BackendParamName supplies the
// suffix of the test names.
INSTANTIATE_TEST_SUITE_P(Backends, TalonModuleTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
