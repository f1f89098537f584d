/*
 * Checks the small groups frame: which appointments it lists, which bus messages make it load
 * again and which commands it sends out. The fixture has the module make the frame, gives it room
 * for three rows and loads it, while the commands it executes are collected as text and parsed
 * back by LastCommand. Test data that the first load should show must therefore exist before
 * OpenMini. The last test looks at the settings and search pages made by the same module.
 */
#include "BusMessages.h"
#include "GroupsClientTest.h"
#include "Groups_GetPatient.h"
#include "Groups_Mini.h"
#include "Groups_Settings.h"
#include "ZVMiniStringGrid.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace GroupFacade;

// Full hours in the same month as kDay, so a day number is enough to tell appointments apart.
QDateTime MarchAt(int day, int hour)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, 0));
}

// Reads all rows of the grid, including those below the visible part.
QStringList Column(const TZVMiniStringGrid& grid, int column)
{
    QStringList texts;
    for (int row = 0; row < grid.RowCount(); ++row)
        texts << grid.Cells(column, row);
    return texts;
}

class GroupsMiniTest : public test::GroupsClientTest {
protected:
    // The mini frame the module makes, three rows high, loaded.
    std::unique_ptr<TfrmGroupsMini> OpenMini()
    {
        std::unique_ptr<QWidget> made = Made(TModuleCommand::mcMini, TViewState::vsNone, -1, {});
        std::unique_ptr<TfrmGroupsMini> mini(qobject_cast<TfrmGroupsMini*>(made.get()));
        if (!mini)
            throw std::runtime_error("the module made no mini frame");
        // Ownership moves to the typed pointer only after the cast has succeeded; until then the
        // first pointer still deletes the widget if the throw above is taken.
        made.release();
        mini->SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
        // The height decides how many appointments are loaded, so it is set before LoadData.
        mini->resize(368, 3 * 16);
        mini->show();
        mini->LoadData();
        return mini;
    }

    // Parses the newest command. If none was executed, value(-1) gives an empty text and does not
    // read out of range.
    std::unique_ptr<TZVOpenModuleCommand> LastCommand() const
    {
        auto command = std::make_unique<TZVOpenModuleCommand>();
        command->Parse(m_executed.value(m_executed.size() - 1));
        return command;
    }
};

TEST_P(GroupsMiniTest, ItListsTheUpcomingAppointmentsOfThePatientOrOfTheUserAndOneMoreThanFit)
{
    const int school = AddGroup(QStringLiteral("Back school"), {m_patients[0]});
    const int aqua = AddGroup(QStringLiteral("Aqua"), {m_patients[0]});
    // The days are added out of order, so the sorting has to come from the frame. Even days go to
    // "Back school" and odd ones to "Aqua": the first four are 2, 4, 5 and 6, with "Aqua" third,
    // and day 9 is left out.
    for (const int day : {9, 4, 6, 2, 5})
        AddAppointment(day % 2 ? aqua : school, MarchAt(day, 10), 30, {m_annaUserId}, {}, {m_patients[0]});
    // Another user and another patient: on day 3 it would stand second if either filter let it
    // through.
    AddAppointment(school, MarchAt(3, 10), 30, {m_boUserId}, {}, {m_patients[1]});
    struct Case {
        const char* name;
        ContainerType container;
        QList<int> days;
        bool enabled;
    };
    const Case cases[] = {
        {"ThePatientsInTheCasebook", ContainerType::ctCasebook, {2, 4, 5, 6}, false},
        {"TheUsersInMyWork", ContainerType::ctUser, {2, 4, 5, 6}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The container kind is set before the frame is opened, because loading depends on it.
        m_container.kind = c.container;
        const std::unique_ptr<TfrmGroupsMini> mini = OpenMini();
        ASSERT_EQ(mini->Grid().CalcVisibleRows(), 3);
        QStringList starts;
        for (const int day : c.days)
            starts << DateTimeToShortStr(MarchAt(day, 10));
        EXPECT_EQ(Column(mini->Grid(), 0), starts);
        EXPECT_EQ(Column(mini->Grid(), 1), (QStringList{"Back school", "Back school", "Aqua", "Back school"}));
        EXPECT_EQ(mini->EnabledMark(), c.enabled);
    }
}

TEST_P(GroupsMiniTest, OnlyTheGroupModulesRowMessagesReloadIt)
{
    const int group = AddGroup(QStringLiteral("Back school"), {m_patients[0]});
    const std::unique_ptr<TfrmGroupsMini> mini = OpenMini();
    ASSERT_EQ(mini->Grid().RowCount(), 0);
    // Added after the frame has loaded, so the row can appear only once a message makes it load
    // again.
    AddAppointment(group, MarchAt(2, 10), 30, {m_annaUserId}, {}, {m_patients[0]});
    TZVBusClient& client = *mini;
    struct Case {
        const char* name;
        uint message;
        TModuleID sender;
        int rows;
    };
    // The order matters: the two messages to be ignored come first, while the grid is still empty.
    // After the third the row would be there anyway.
    const Case cases[] = {
        {"AnotherModulesRow", WM_DATAROW_ADDED, TModuleID::miMail, 0},
        {"AGroupSignature", WM_DATAROW_SIGNED, TModuleID::miGroups, 0},
        {"AGroupRowAdded", WM_DATAROW_ADDED, TModuleID::miGroups, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        client.DoBusMessage(c.message, c.sender, 0);
        EXPECT_EQ(mini->Grid().RowCount(), c.rows);
    }
    for (const uint message : {WM_DATAROW_CHANGED, WM_MODULE_NOTIFY_ALL, WM_DATAROW_DELETED}) {
        SCOPED_TRACE(message);
        // Emptied before each message, otherwise the row from the previous load would satisfy the
        // check.
        mini->Grid().ClearGrid();
        client.DoBusMessage(message, TModuleID::miGroups, 0);
        EXPECT_EQ(mini->Grid().RowCount(), 1);
    }
}

TEST_P(GroupsMiniTest, ItOpensTheOverviewAndOffersANewGroup)
{
    const std::unique_ptr<TfrmGroupsMini> mini = OpenMini();
    EXPECT_EQ(mini->GetNewCaption(), QStringLiteral("group"));
    mini->OpenOverview();
    const std::unique_ptr<TZVOpenModuleCommand> overview = LastCommand();
    EXPECT_EQ(overview->GetCommand(), TModuleCommand::mcOverView);
    EXPECT_EQ(overview->GetModuleID(), ModuleIDToInt(TModuleID::miGroups));
    // Runs a second command, so LastCommand now returns this one and no longer the overview.
    mini->NewItem();
    const std::unique_ptr<TZVOpenModuleCommand> created = LastCommand();
    EXPECT_EQ(created->GetCommand(), TModuleCommand::mcNew);
    EXPECT_EQ(created->ParamCommand().ViewState(), TViewState::vsNew);
    EXPECT_EQ(created->ParamCommand().ParamList().GetParam(kGroupsParam), QStringLiteral("True"));
}

TEST_P(GroupsMiniTest, TheSettingsAndSearchPagesAreTheModulesAndHoldNothing)
{
    const std::unique_ptr<QWidget> settings = Made(TModuleCommand::mcSettings, TViewState::vsNone, -1, {});
    auto* page = qobject_cast<TZVGroupsSettingsFrame*>(settings.get());
    ASSERT_NE(page, nullptr);
    page->ActivatePage();
    EXPECT_TRUE(page->IsLoaded());
    EXPECT_FALSE(page->IsModified());
    EXPECT_EQ(page->GetPageCaption(0), QStringLiteral("Groups"));
    const std::unique_ptr<QWidget> search = Made(TModuleCommand::mcGetPatient, TViewState::vsNone, -1, {});
    auto* searchPage = qobject_cast<TfrmGroupsGetPatient*>(search.get());
    ASSERT_NE(searchPage, nullptr);
    // The search page reports a selection although nothing has been chosen on it.
    EXPECT_TRUE(searchPage->HasSelection());
    EXPECT_EQ(searchPage->Caption(), QStringLiteral("Groups"));
    // The module can make the page on command, yet its contexts leave out the patient search bit.
    EXPECT_EQ(m_module->ModuleContexts() & kContextPatientSearch, 0) << "the module does not offer the page";
}

INSTANTIATE_TEST_SUITE_P(Backends, GroupsMiniTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
