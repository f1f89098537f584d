/*
 * Drives the planner module through commands, actions, menus and exchange documents and checks the
 * frames, command texts and stored rows that result. Most tests use the fixture's module, logged
 * in to the demo server, whose callback appends each command text to executed instead of opening
 * it. A test that triggers actions calls StartMessages first, triggers one, and parses the text it
 * left behind. What the module offers depends on the party's container, so tests of a casebook
 * switch it before they ask for frames, menus or pop-ups.
 */
#include "PlannerModuleFixture.h"
#include "OpenModuleCommand.h"
#include "RegItem.h"
#include "AppointmentEditServices.h"
#include "Clock.h"
#include "DateUtils.h"
#include "ImageModules.h"
#include "SPBasePlanner.h"
#include "ZVFrame.h"
#include "PatientAppointmentsFrame.h"
#include "PlannerBroadcast.h"
#include "PlannerLookups.h"
#include "PlannerOverView.h"
#include "PlannerPatientOverView.h"
#include "Planner_Data.h"
#include "Planner_ResourcesAndFunctions.h"
#include "ScriptedDialogs.h"
#include "ZVActionManager.h"
#include "ufrmPlannerEdit.h"
#include "ZVParty.h"
#include "SPPlanItem.h"
#include "ZVPlanners.h"
#include "ZVUnitsCache.h"
#include "ZVTreeNavigator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTreeWidget>
#include <QMenu>
#include <QUuid>

#include "MacroCommand.h"
#include "ParamList.h"
#include "ModuleCommandList.h"
#include "ModuleDataExchange.h"
#include "ActionCategory.h"
#include "ActionImage.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::CommandText;
using test::PlannerModuleServerTest;

// The id has to be a whole number, where a minus sign is allowed: "12" and "-3" count, "1.5" and
// "x" do not. Both parameters must be there, and the module must be the planner.
TEST(PlannerModuleTest, OnlyAStringNamingAPlannerWaitingListEntryIsAnsweredWithABeep)
{
    // A null pointer here means that the parameter is left out of the text altogether.
    const struct {
        const char* moduleId;
        const char* waitingListId;
        bool beeps;
    } cases[] = {{"miPlanner", "12", true},     {"miPlanner", "-3", true}, {"miPlanner", "x", false}, {"miPlanner", "1.5", false},
                 {"miPlanner", nullptr, false}, {"miLab", "12", false},    {nullptr, "12", false}};
    for (const auto& c : cases) {
        // The dashes stand in for null pointers, from which a std::string must not be built.
        SCOPED_TRACE(std::string(c.moduleId ? c.moduleId : "-") + " " + (c.waitingListId ? c.waitingListId : "-"));
        TZVParamList params;
        if (c.moduleId)
            params.AddParam(QStringLiteral("MODULE_ID"), QLatin1String(c.moduleId));
        if (c.waitingListId)
            params.AddParam(QStringLiteral("WAITING_LIST_ID"), QLatin1String(c.waitingListId));
        EXPECT_EQ(TZVplannerData::NamesAWaitingListEntry(params.GetText()), c.beeps);
    }
}

TEST(PlannerModuleTest, CommandCaptionsByOverviewAndEditType)
{
    // Captions need no party and no login, so a bare module will do.
    TZVplannerData module(nullptr);
    struct Case {
        TModuleCommand kind;
        const char* name;
        const char* value;
        const char* caption;
    };
    // The caption depends on the kind of command together with the parameter's name, not on the
    // value alone: "Reception" gives its own caption for mcView with OverViewType, but "Planner"
    // for mcNew. An edit command for an appointment has the same caption as a new one.
    const Case cases[] = {
        {TModuleCommand::mcOverView, "OverViewType", "OverViewType", "Planner"},
        {TModuleCommand::mcView, "OverViewType", "Reception", "Reception"},
        {TModuleCommand::mcOverView, "OverViewType", "TemplatesEdit", "Planner templates"},
        {TModuleCommand::mcNew, "EditType", "eWaitingItem", "New place on waitinglist"},
        {TModuleCommand::mcEdit, "EditType", "ePlannerItem", "New appointment"},
        // Left as the module's own caption.
        {TModuleCommand::mcView, "ViewType", "vPlannerItem", "Planner"},
        {TModuleCommand::mcNew, "OverViewType", "Reception", "Planner"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(module.GetCommandCaption(
                      CommandText(test.kind, QString::fromLatin1(test.name), QString::fromLatin1(test.value))),
                  QString::fromLatin1(test.caption))
            << test.value;
}

TEST_F(PlannerModuleServerTest, OverviewCommandsGiveTheirFrames)
{
    struct Case {
        const char* name;
        const char* value;
        bool overview;
    };
    const Case cases[] = {
        {"StoredViewName", "", true},
        {"StoredViewName", "Temporary_Created_User_View", true},
        {"OverViewType", "OverViewType", true},
        {"OverViewType", "Reception", false},
        {"OverViewType", "TemplatesEdit", false},
        {"OverViewType", "WaitingList", false},
    };
    for (const Case& test : cases) {
        test::ScriptedDialogs dialogs;
        auto frame = Open(QString::fromLatin1(test.name), QString::fromLatin1(test.value));
        // The cast gives null for a frame of another class and also for no frame at all. That the
        // last three commands do make frames is checked by the test of the frames' captions.
        EXPECT_EQ(qobject_cast<TfrmplannerOverView*>(frame.get()) != nullptr, test.overview) << test.value;
        // An empty view name and the temporary one must open without the warning that a deleted
        // stored view brings up.
        EXPECT_TRUE(dialogs.Calls().empty()) << test.value;
    }
}

TEST_F(PlannerModuleServerTest, NewAndEditCommandsOfAppointmentsGiveTheEditFrame)
{
    struct Case {
        TModuleCommand kind;
        const char* editType;
        bool editFrame;
    };
    // New and edit share one frame class for appointments; a new place on a waiting list has a
    // frame of its own.
    const Case cases[] = {
        {TModuleCommand::mcNew, "ePlannerItem", true},
        {TModuleCommand::mcEdit, "ePlannerItem", true},
        {TModuleCommand::mcNew, "eWaitingItem", false},
    };
    for (const Case& test : cases) {
        auto frame = Open(QStringLiteral("EditType"), QString::fromLatin1(test.editType), test.kind);
        EXPECT_EQ(qobject_cast<TfrmplannerEdit*>(frame.get()) != nullptr, test.editFrame) << test.editType;
    }
}

TEST_F(PlannerModuleServerTest, TheGridsOfEveryPlannerFrameDrawItemIconsFromTheCommonImages)
{
    struct Case {
        TModuleCommand kind;
        const char* name;
        const char* value;
    };
    const Case cases[] = {
        {TModuleCommand::mcOverView, "OverViewType", "OverViewType"},
        {TModuleCommand::mcOverView, "OverViewType", "TemplatesEdit"},
        {TModuleCommand::mcNew, "EditType", "ePlannerItem"},
    };
    for (const Case& test : cases) {
        test::ScriptedDialogs dialogs;
        auto frame = Open(QString::fromLatin1(test.name), QString::fromLatin1(test.value), test.kind);
        auto* shown = qobject_cast<TZVFrame*>(frame.get());
        ASSERT_NE(shown, nullptr) << test.value;
        // CreateFrame only makes the frame. Initialising it is left to the caller and has to come
        // before its grids are looked at.
        shown->InitializeFrame();
        // Grids of pages not yet shown have no source.
        int shownGrids = 0;
        // findChildren searches at every depth, so grids inside pages and panels are found too.
        for (const TSPBasePlanner* grid : frame->findChildren<TSPBasePlanner*>()) {
            if (!grid->Source())
                continue;
            ++shownGrids;
            // Compares addresses: the grids have to share the one common image list, not hold a
            // copy of it.
            EXPECT_EQ(grid->Source()->Images(), &ImageModule2().Common_Images16()) << test.value;
        }
        // Without this the test would pass for a frame in which no grid has a source, as the loop
        // would then check nothing.
        EXPECT_GT(shownGrids, 0) << test.value;
    }
}

// The text hints and other units' items show as an item's display text: the shared source's
// and the edit frame's own.
TEST_F(PlannerModuleServerTest, ThePlannerSourcesShowTheirItemsWithTheNameOfTheirUnit)
{
    test::ScriptedDialogs dialogs;
    auto frame = Open(QStringLiteral("EditType"), QStringLiteral("ePlannerItem"), TModuleCommand::mcNew);
    auto* edit = qobject_cast<TfrmplannerEdit*>(frame.get());
    ASSERT_NE(edit, nullptr);
    // The start of the day makes this a whole day number, and using it for both ends asks for
    // today's items alone.
    const TDateTime today = DateTimeToOleDate(Today().startOfDay());
    // The edit frame keeps a source apart from the module's shared one, so the display text has to
    // be set up for both.
    for (TZVPlannerSource* source : {&m_module.Source(), &edit->PrivateSource()}) {
        source->RequestItems(m_frameData.LoginUser().ID(), today, today);
        ASSERT_GT(source->ItemCount(), 0);
        TSPPlanItem& item = *source->GetItem(0);
        EXPECT_EQ(item.GetDisplayText(), m_frameData.UnitName()) << (source == &edit->PrivateSource() ? "edit" : "shared");
        // The text follows the unit the item has when it is asked for, so a changed id shows at
        // once. An unknown unit gives an empty text, not the former name.
        item.SetUnitID(987654);
        EXPECT_EQ(item.GetDisplayText(), QString()) << "a unit the cache does not know";
    }
}

// The module lists "<No type>" without a colour; the appointment shows it in the type combo's
// default colour, also in the series grid.
TEST_F(PlannerModuleServerTest, ANewAppointmentWithoutTypeShowsTheDefaultTypeColour)
{
    test::ScriptedDialogs dialogs;
    auto frame = Open(QStringLiteral("EditType"), QStringLiteral("ePlannerItem"), TModuleCommand::mcNew);
    auto* edit = qobject_cast<TfrmplannerEdit*>(frame.get());
    ASSERT_NE(edit, nullptr);
    edit->InitializeFrame();
    auto* types = edit->findChild<QComboBox*>(QStringLiteral("cxColorComboBox1"));
    ASSERT_NE(types, nullptr);
    // More than one entry shows that the list was filled, so that index 0 is "<No type>" within a
    // real list.
    ASSERT_GT(types->count(), 1);
    EXPECT_EQ(types->itemText(0), QStringLiteral("<No type>"));
    EXPECT_EQ(types->itemData(0, kTypeColorRole).value<QColor>(), kDefaultTypeColor);
    // The type is chosen before the series is made, so the row of the series grid has to take its
    // colour from this choice.
    types->setCurrentIndex(0);
    // click() also emits clicked, which setChecked() would not do, so it works like a user's click
    // whichever signal the frame listens to.
    edit->findChild<QCheckBox*>(QStringLiteral("CheckBox2"))->click();
    auto* series = edit->findChild<QTreeWidget*>(QStringLiteral("cxTreeList2"));
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->topLevelItemCount(), 1);
    EXPECT_EQ(series->topLevelItem(0)->data(5, Qt::DecorationRole).value<QColor>(), kDefaultTypeColor);
}

TEST_F(PlannerModuleServerTest, CommandsOfUnknownKindsSayWhatIsWrongAndGiveNoFrame)
{
    // The texts are compared in full, so these literals have to match the module's messages letter
    // for letter, in whichever language they are written.
    const struct {
        TModuleCommand kind;
        const char* name;
        const char* message;
    } cases[] = {
        {TModuleCommand::mcNew, "EditType", "Tjoflong! Anropet till edit saknar CEditParamName"},
        {TModuleCommand::mcEdit, "EditType", "Error in macro, Please remove planner from old macro."},
        {TModuleCommand::mcView, "ViewType", "Tjoflong! Anropet till edit saknar CViewParamName"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        test::ScriptedDialogs dialogs;
        // The answer is queued before Open, since the message comes up while the command is being
        // carried out.
        dialogs.AnswerMessage(mrOk);
        EXPECT_EQ(Open(QString::fromLatin1(c.name), QStringLiteral("eOldItem"), c.kind), nullptr);
        // An ASSERT, because front() on an empty list in the next check would be undefined.
        ASSERT_EQ(dialogs.Calls().size(), 1u);
        EXPECT_EQ(dialogs.Calls().front().text, QString::fromLatin1(c.message));
    }
}

TEST_F(PlannerModuleServerTest, UnknownStoredViewWarnsAndGivesNoFrame)
{
    // The view is added to the module's own list and named through the returned reference; from
    // then on a command can open it by that name.
    m_module.AddStoredView().Name = QStringLiteral("Surgery");
    EXPECT_NE(qobject_cast<TfrmplannerOverView*>(Open(QStringLiteral("StoredViewName"), QStringLiteral("Surgery")).get()),
              nullptr);

    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    EXPECT_EQ(Open(QStringLiteral("StoredViewName"), QStringLiteral("Gone")), nullptr);
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    // Just the beginning is compared, which includes the name of the view that was asked for.
    EXPECT_TRUE(dialogs.Calls().front().text.startsWith("The stored view 'Gone' that's in your startlist has been deleted."));
}

TEST_F(PlannerModuleServerTest, CasebookOverviewShowsThePatientsAppointments)
{
    // The container decides what the command gives: in "My work" the same empty StoredViewName
    // opens the planner overview, in a casebook the appointments of its patient. Container and
    // patient are therefore both set before Open.
    m_party.SetContainer(&m_casebook);
    m_party.Patient().Assign(m_frameData.GetPatientPerson(Ids().obergPatientId));
    auto frame = Open(QStringLiteral("StoredViewName"), QString());
    auto* appointments = qobject_cast<TfrmplannerPatientOverview*>(frame.get());
    ASSERT_NE(appointments, nullptr);
    appointments->InitializeFrame();
    EXPECT_EQ(appointments->Appointments().PatientID(), Ids().obergPatientId);
}

// A new login after the session ended (a re-login on an expired ticket) keeps the shared objects,
// which call with the new ticket from then on.
TEST_F(PlannerModuleServerTest, TheSharedPlannerObjectsCallWithTheTicketOfANewLogin)
{
    // These references are held across the new login. Objects made anew would have other addresses
    // and fail the two comparisons below.
    TzvUnitsCache& units = m_module.UnitsCache();
    TZVPlannerSource& source = m_module.Source();
    EndServerSession();
    StartSessionAs(QStringLiteral("anna"));

    EXPECT_EQ(&m_module.UnitsCache(), &units);
    EXPECT_EQ(&m_module.Source(), &source);
    // The ticket is compared with the one the frame data holds now, so an object that had kept the
    // ticket of the ended session would fail here.
    EXPECT_EQ(units.Session().ticket, m_frameData.Facade().ticket);
    EXPECT_EQ(source.Session().ticket, m_frameData.Facade().ticket);
    EXPECT_NE(units.FindUnit(m_frameData.UnitID()), nullptr) << "the units read with the new ticket";
}

TEST_F(PlannerModuleServerTest, LookupsOfTheDemoPlanner)
{
    EXPECT_TRUE(m_module.HasPlannerAccess());
    EXPECT_TRUE(m_module.UnitHasPlanner(m_frameData.UnitID()));
    EXPECT_FALSE(m_module.UnitHasPlanner(-1));

    ASSERT_TRUE(m_module.HasWaitingLists());
    const auto& list = m_module.WaitingLists().front();
    EXPECT_EQ(list.Name, QStringLiteral("Minor surgery"));
    EXPECT_EQ(m_module.WaitingListName(list.TmWaitListID), list.Name);
    // An id that no list has gives an empty name, not an error.
    EXPECT_EQ(m_module.WaitingListName(list.TmWaitListID + 1000), QString());

    const TzvSlotCode* telephone = m_module.FindCodeByName(QStringLiteral("Telephone"));
    ASSERT_NE(telephone, nullptr);
    // Looking up by name and by id leads to the same object, not to two equal copies.
    EXPECT_EQ(m_module.FindCode(telephone->TmCodeID), telephone);
    QComboBox box;
    m_module.FillCodeColorBox(box);
    EXPECT_EQ(box.itemText(0), QStringLiteral("<No type>"));
    EXPECT_NE(box.findData(telephone->TmCodeID), -1);

    QComboBox units;
    // As this entry must be gone afterwards, filling the combo has to clear it first.
    units.addItem(QStringLiteral("stale"));
    FillPlannerUnitCombo(units, m_module.UnitsCache());
    ASSERT_GT(units.count(), 0);
    EXPECT_EQ(units.findText(QStringLiteral("stale")), -1);
    // The unit's id is stored as the entry's data, so an entry is found by id whatever its place
    // in the list.
    const int own = units.findData(m_frameData.UnitID());
    ASSERT_NE(own, -1);
    EXPECT_EQ(units.itemText(own), m_module.UnitName(m_frameData.UnitID()).value());
    // Starts at 1 to compare each name with the one before it. Equal names are allowed, and
    // QString compares by character code, not by the rules of a language.
    for (int index = 1; index < units.count(); ++index)
        EXPECT_LE(units.itemText(index - 1), units.itemText(index));
}

TEST_F(PlannerModuleServerTest, NavigatorActionOpensTheDefaultOverview)
{
    m_module.StartMessages();
    // "My planner" names the item view as well; the overview actions name only the view.
    const struct {
        const char* action;
        const char* viewType;
    } cases[] = {{"actOwnPlanner", "vPlannerItem"}, {"act0BViewPlanner", ""}, {"act07Appointments", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        QAction* action = m_module.ModuleActions().FindAction(QString::fromLatin1(c.action));
        ASSERT_NE(action, nullptr);
        // Triggering a disabled QAction does nothing, so this tells a disabled action apart from
        // one that sends no command.
        ASSERT_TRUE(action->isEnabled());
        // Emptied for each action, so that the size of 1 below counts the commands of this action
        // alone.
        executed.clear();
        action->trigger();
        ASSERT_EQ(executed.size(), 1);
        TZVOpenModuleCommand command;
        command.Parse(executed.front());
        EXPECT_EQ(command.GetModuleID(), ModuleIDToInt(TModuleID::miPlanner));
        EXPECT_EQ(command.GetCommand(), TModuleCommand::mcOverView);
        const TZVParamList& params = command.ParamCommand().ParamList();
        // GetParam's empty string alone would not show that the parameter is there, so its
        // presence is checked separately. It must be present and empty, which asks for the default
        // overview.
        EXPECT_NE(params.IndexOfParam(QStringLiteral("StoredViewName")), -1);
        EXPECT_EQ(params.GetParam(QStringLiteral("StoredViewName")), QString());
        EXPECT_EQ(params.GetParam(QStringLiteral("ViewType")), QLatin1String(c.viewType));
    }
}

TEST_F(PlannerModuleServerTest, MyWorksNavigatorHasTheWaitingListsTheOwnPlannerAndTheReception)
{
    m_module.StartMessages();
    TZVCustomTreeNavigator navigator;
    // The items are hung into a group that has to be there already: this one for "My work",
    // ngPatientAdministration for a casebook.
    navigator.AddGroup(ngAdministration);
    ASSERT_NE(m_module.AddNavigatorItems(&navigator, ContainerType::ctUser), nullptr);
    QTreeWidgetItem* group = navigator.topLevelItem(0);
    ASSERT_EQ(group->childCount(), 3);
    // The rows stand in the order of the tree. A null newAction means that the item offers nothing
    // new; fromLatin1 turns it into a null string, which equals the QString() used below for a
    // missing action.
    const struct {
        const char* caption;
        const char* overview;
        const char* newAction;
    } expected[] = {{"Waitinglist", "act0BWaitingList", "act0FNewWaiting"},
                    {"My planner", "actOwnPlanner", "act0FNewAppointment"},
                    {"At reception", "act0BReception", nullptr}};
    for (int index = 0; index < group->childCount(); ++index) {
        SCOPED_TRACE(expected[index].caption);
        // An unchecked cast, valid as long as the module adds nothing but TZVNavigatorItem objects
        // to the group.
        auto* item = static_cast<TZVNavigatorItem*>(group->child(index));
        EXPECT_EQ(item->text(0), QString::fromLatin1(expected[index].caption));
        EXPECT_EQ(item->GetOverviewAction()->objectName(), QString::fromLatin1(expected[index].overview));
        EXPECT_EQ(item->GetNewAction() ? item->GetNewAction()->objectName() : QString(),
                  QString::fromLatin1(expected[index].newAction));
    }
    EXPECT_NE(m_module.GetModuleImage(QStringLiteral("MMWLWork")).index,
              m_module.GetModuleImage(QStringLiteral("MMUserDay")).index)
        << "the waiting lists' panel shows the waiting list's image";
    EXPECT_EQ(m_module.GetMiniDefaultSize(QStringLiteral("MMUserDay")), QSize(350, 135));
}

TEST_F(PlannerModuleServerTest, CasebooksNavigatorHasTheAppointmentsWithANewAppointment)
{
    m_module.StartMessages();
    TZVCustomTreeNavigator navigator;
    navigator.AddGroup(ngPatientAdministration);
    // Here the returned item is the one to look at: a casebook has its appointments as overview,
    // with the same new action that "My planner" has in "My work".
    TZVNavigatorItem* item = m_module.AddNavigatorItems(&navigator, ContainerType::ctCasebook);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(0), QStringLiteral("Appointments"));
    EXPECT_EQ(item->GetOverviewAction()->objectName(), QStringLiteral("act07Appointments"));
    ASSERT_NE(item->GetNewAction(), nullptr);
    EXPECT_EQ(item->GetNewAction()->objectName(), QStringLiteral("act0FNewAppointment"));
}

// Without any unit that plans, every way into a planner is shut; the waiting lists stay open.
TEST_F(PlannerModuleServerTest, WithoutAPlanningUnitThePlannersOverviewsAndNewAppointmentAreDisabled)
{
    // Just the rows are copied aside. The original table stays in place with its definition, so
    // putting the rows back restores it, which matters because the suite shares this database.
    Exec(QStringLiteral("CREATE TABLE kept_planner_units AS SELECT * FROM tm_planner_units"));
    Exec(QStringLiteral("DELETE FROM tm_planner_units"));
    // Comes after the delete, so the module starts up against a database in which no unit plans.
    m_module.StartMessages();
    // The answer and the names of the enabled actions are collected while the table is empty, and
    // compared once the rows are back.
    const bool access = m_module.HasPlannerAccess();
    QStringList enabled;
    for (const char* name : {"act0BReception", "act0BTemplates", "act0BViewPlanner", "act07Appointments", "actOwnPlanner",
                             "act0FNewAppointment", "act0BWaitingList", "act0FNewWaiting"}) {
        QAction* action = m_module.ModuleActions().FindAction(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        if (action->isEnabled())
            enabled << action->objectName();
    }
    Exec(QStringLiteral("INSERT INTO tm_planner_units SELECT * FROM kept_planner_units"));
    Exec(QStringLiteral("DROP TABLE kept_planner_units"));

    EXPECT_FALSE(access);
    // The names come in the order of the loop's list, so the two waiting list actions have to stay
    // in this order there.
    EXPECT_EQ(enabled, QStringList({QStringLiteral("act0BWaitingList"), QStringLiteral("act0FNewWaiting")}));
}

// In a casebook the "Appointments" item's pop-up offers a new appointment, the overview and a
// place on a waiting list; "My work" keeps the default pop-up.
TEST_F(PlannerModuleServerTest, TheCasebooksNavigatorPopupOffersNewOverviewAndAPlaceOnAWaitingList)
{
    // Goes in as true and tells the caller what to do with the result: a null menu with true left
    // standing means the default pop-up, a menu of the module's own sets it to false.
    bool useDefault = true;
    EXPECT_EQ(m_module.GetNavigatorPopup(nullptr, useDefault), nullptr);
    EXPECT_TRUE(useDefault);

    m_party.SetContainer(&m_casebook);
    m_party.Patient().SetID(4711);
    m_module.StartMessages();
    QMenu* popup = m_module.GetNavigatorPopup(nullptr, useDefault);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(useDefault);
    const struct {
        const char* name;
        const char* caption;
        TModuleCommand command;
    } items[] = {{"Appointment2", "New", TModuleCommand::mcNew},
                 {"Appointments1", "Overview", TModuleCommand::mcOverView},
                 {"Waiting3", "Place on waitinglist", TModuleCommand::mcNew}};
    // Checked before the loop, since items is indexed by the position in the menu.
    ASSERT_EQ(popup->actions().size(), int(std::size(items)));
    for (int index = 0; index < popup->actions().size(); ++index) {
        QAction* item = popup->actions()[index];
        SCOPED_TRACE(items[index].name);
        EXPECT_EQ(item->objectName(), QString::fromLatin1(items[index].name));
        EXPECT_EQ(item->text(), QString::fromLatin1(items[index].caption));
        executed.clear();
        item->trigger();
        ASSERT_EQ(executed.size(), 1);
        // A macro command wraps the module's command together with a journal part, so the kind of
        // command is read through Module().
        TZVMacroCommand macro;
        macro.Parse(executed.front());
        EXPECT_EQ(macro.Module().GetCommand(), items[index].command);
    }
    EXPECT_EQ(popup->actions()[1]->toolTip(), QStringLiteral("Appointments"));
    // executed was emptied before each item, so it now holds the command of the last one, the
    // place on a waiting list.
    EXPECT_TRUE(executed.front().contains(QStringLiteral("eWaitingItem"))) << executed.front().toStdString();
}

// The new items carry the planner's mark on their image; the overviews show the plain image.
TEST_F(PlannerModuleServerTest, TheNewActionsCarryTheModulesMarkAndTheOverviewsThePlainImage)
{
    // A missing action gives -1, which the two "not equal" checks below would let through. The
    // ASSERT in the loop over the menu items stops the test in that case, for the same two names.
    const auto image = [this](const char* name) {
        QAction* action = m_module.ModuleActions().FindAction(QString::fromLatin1(name));
        return action ? ActionImageIndex(*action) : -1;
    };
    // 41 and 55 are the plain images, the same indexes the module reports for MMUserDay and
    // MMWLWork. A marked image has to have another index than the plain one.
    EXPECT_EQ(image("act0BViewPlanner"), 41);
    EXPECT_NE(image("act0FNewAppointment"), 41);
    EXPECT_NE(image("act0FNewWaiting"), 55);
    EXPECT_EQ(m_module.GetModuleImage(QStringLiteral("MMUserDay")).index, 41);
    EXPECT_EQ(m_module.GetModuleImage(QStringLiteral("MMWLWork")).index, 55);
    // QIcon has no comparison of its own, so the icons are drawn at 16 by 16 and compared as
    // images.
    const auto shown = [](const QAction& action) { return action.icon().pixmap(16, 16).toImage(); };
    for (const auto& [itemName, actionName] :
         {std::pair{"muNewAppointment", "act0FNewAppointment"}, std::pair{"muNewWaiting", "act0FNewWaiting"}}) {
        // The menu's item and the action are two objects, found by different names, so the marked
        // image has to reach both.
        const QAction* item = m_module.MenuCreate().findChild<QAction*>(QString::fromLatin1(itemName));
        const QAction* action = m_module.ModuleActions().FindAction(QString::fromLatin1(actionName));
        ASSERT_TRUE(item && action) << itemName;
        EXPECT_EQ(shown(*item), shown(*action)) << itemName << " shows the marked image";
    }
    // Different indexes do not prove that the pictures differ, so the drawn images are compared as
    // well.
    EXPECT_NE(shown(*m_module.ModuleActions().FindAction(QStringLiteral("act0FNewAppointment"))),
              shown(*m_module.ModuleActions().FindAction(QStringLiteral("act0BViewPlanner"))));
}

TEST_F(PlannerModuleServerTest, TheReceptionWaitingListAndTemplateActionsOpenTheirOverviews)
{
    m_module.StartMessages();
    // Each action is paired with the OverViewType its command must carry. These actions send a
    // plain module command, not a macro, so the text is parsed directly.
    for (const auto& [actionName, overViewType] :
         {std::pair{"act0BReception", "Reception"}, std::pair{"act0BWaitingList", "WaitingList"},
          std::pair{"act0BTemplates", "TemplatesEdit"}}) {
        SCOPED_TRACE(actionName);
        executed.clear();
        QAction* action = m_module.ModuleActions().FindAction(QString::fromLatin1(actionName));
        ASSERT_NE(action, nullptr);
        action->trigger();
        ASSERT_EQ(executed.size(), 1);
        TZVOpenModuleCommand command;
        command.Parse(executed.front());
        EXPECT_EQ(command.GetCommand(), TModuleCommand::mcOverView);
        EXPECT_EQ(command.ParamCommand().ParamList().GetParam(QStringLiteral("OverViewType")), QString::fromLatin1(overViewType));
    }
}

TEST_F(PlannerModuleServerTest, TheNewMenuOffersAnAppointmentAndAPlaceOnAWaitingList)
{
    // Container and patient are set before the actions run, as the commands are made for the
    // patient of the open casebook.
    m_party.SetContainer(&m_casebook);
    m_party.Patient().SetID(4711);
    m_module.StartMessages();
    const struct {
        const char* action;
        const char* caption;
        const char* editType;
    } cases[] = {{"act0FNewAppointment", "Appointment", "ePlannerItem"},
                 {"act0FNewWaiting", "Place on waitinglist", "eWaitingItem"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        executed.clear();
        QAction* action = m_module.ModuleActions().FindAction(QString::fromLatin1(c.action));
        ASSERT_NE(action, nullptr);
        // The menu shows a shorter caption than the frame's "New appointment", since the menu
        // itself already says that something new is made.
        EXPECT_EQ(action->text(), QString::fromLatin1(c.caption));
        EXPECT_EQ(ActionCategory(*action), QStringLiteral("catNew"));
        ASSERT_TRUE(action->isEnabled()) << "the demo's Norrby plans and keeps waiting lists";
        action->trigger();
        ASSERT_EQ(executed.size(), 1);
        TZVMacroCommand macro;
        macro.Parse(executed.front());
        EXPECT_EQ(macro.Journal().JournalTypeID(), 0) << "outside My work the casebook part 0/0";
        EXPECT_EQ(macro.Module().GetCommand(), TModuleCommand::mcNew);
        // The view state travels beside the kind of command, and both have to say "new".
        EXPECT_EQ(macro.Module().ParamCommand().ViewState(), TViewState::vsNew);
        EXPECT_EQ(macro.Module().ParamCommand().ParamList().GetParam(QStringLiteral("EditType")),
                  QString::fromLatin1(c.editType));
    }
    // Looks at the command of the last row alone, the place on a waiting list, as executed is
    // emptied for each row. A parameter is written as its name, a bar and its value.
    EXPECT_TRUE(executed.front().contains(QStringLiteral("PatID|4711"))) << executed.front().toStdString();
}

// The object names of the menu's items, separators included.
QStringList ItemNames(const QMenu& menu)
{
    QStringList names;
    for (const QAction* item : menu.actions())
        names << item->objectName();
    return names;
}

TEST_F(PlannerModuleServerTest, MyWorksMenuOffersTheNewItemsEachWaitingListAndThePlannersOverviews)
{
    m_module.StartMessages();
    QMenu* menu = m_module.GetMainMenu();
    ASSERT_NE(menu, &m_module.MainMenu()) << "My work has a menu of its own";
    const QMenu* create = menu->findChild<QMenu*>(QStringLiteral("mnuNew_mw"));
    const QMenu* planner = menu->findChild<QMenu*>(QStringLiteral("Planner1"));
    QMenu* lists = menu->findChild<QMenu*>(QStringLiteral("WaitList1"));
    ASSERT_TRUE(create && planner && lists);
    // The outer parentheses keep the commas of the braced list from being read as separators
    // between the macro's arguments.
    EXPECT_EQ(ItemNames(*create), (QStringList{"Appointment1", "Waiting2"}));
    // Fixes the first five names and leaves open what follows them. Object names are compared
    // exactly as they are spelled in the menu, "emplates3" included; the caption of that item is
    // checked in the next line.
    EXPECT_EQ(ItemNames(*planner).mid(0, 5), (QStringList{"Appointment3", "Atreception1", "N1", "emplates3", "N2"}));
    EXPECT_EQ(planner->actions().at(3)->text(), QStringLiteral("Templates"));

    // The second call is there for its effect on the submenu: adding to it would give twice as
    // many items as there are waiting lists. The pointer in lists is used again afterwards, so the
    // submenu object itself has to survive the call.
    m_module.GetMainMenu();
    ASSERT_EQ(lists->actions().size(), m_module.WaitingLists().size()) << "made again, not added to, on each call";
    const auto& first = m_module.WaitingLists().front();
    EXPECT_EQ(lists->actions().front()->text(), first.Name);
    lists->actions().front()->trigger();
    ASSERT_EQ(executed.size(), 1);
    TZVMacroCommand macro;
    macro.Parse(executed.front());
    EXPECT_EQ(macro.Module().GetCommand(), TModuleCommand::mcOverView);
    EXPECT_EQ(macro.Module().ParamCommand().ParamList().GetParam(QStringLiteral("OverViewType")), "WaitingList");
    // Every list shares the one overview type, so the id in WLstID is what tells the frame which
    // list to show.
    EXPECT_EQ(macro.Module().ParamCommand().ParamList().GetParam(QStringLiteral("WLstID")), QString::number(first.TmWaitListID));

    m_party.SetContainer(&m_casebook);
    // Outside "My work" the module hands out its general menu, so the address is the same one that
    // the first check rules out.
    EXPECT_EQ(m_module.GetMainMenu(), &m_module.MainMenu());
}

TEST_F(PlannerModuleServerTest, MyWorksModuleCommandsAreThePlannerItsFramesAndTheTwoNewItems)
{
    TZVOpenModuleCommandList list(ModuleIDToInt(TModuleID::miPlanner));
    m_module.GetModuleCommands(ContainerType::ctUser, list);
    // The order counts as well, since the entries are compared position by position. The waiting
    // list itself is not among them, just the making of a new place on it.
    const struct {
        const char* caption;
        TModuleCommand kind;
        const char* param;
        const char* value;
    } expected[] = {
        {"Planner", TModuleCommand::mcOverView, "OverViewType", "OverViewType"},
        {"Reception", TModuleCommand::mcOverView, "OverViewType", "Reception"},
        {"Planner templates", TModuleCommand::mcOverView, "OverViewType", "TemplatesEdit"},
        {"New place on waitinglist", TModuleCommand::mcNew, "EditType", "eWaitingItem"},
        {"New appointment", TModuleCommand::mcNew, "EditType", "ePlannerItem"},
    };
    // An ASSERT, because the loop uses the list's count to index expected and would run past its
    // end if the list were longer.
    ASSERT_EQ(list.Count(), int(std::size(expected)));
    for (int index = 0; index < list.Count(); ++index) {
        SCOPED_TRACE(expected[index].caption);
        const auto& item = list.GetItem(index);
        EXPECT_EQ(item.caption, QString::fromLatin1(expected[index].caption));
        EXPECT_EQ(item.command->GetCommand(), expected[index].kind);
        EXPECT_EQ(item.command->ParamCommand().ParamList().GetParam(QString::fromLatin1(expected[index].param)),
                  QString::fromLatin1(expected[index].value));
    }
    // A second, empty list, so that a count of 0 shows that nothing was added for a casebook.
    TZVOpenModuleCommandList casebook(ModuleIDToInt(TModuleID::miPlanner));
    m_module.GetModuleCommands(ContainerType::ctCasebook, casebook);
    EXPECT_EQ(casebook.Count(), 0);
}

TEST_F(PlannerModuleServerTest, SendToTakesANewAppointmentForAPlanningUnitAndAPlaceWhereWaitingListsAre)
{
    m_party.SetContainer(&m_casebook);
    m_party.Patient().SetID(4711);
    m_module.StartMessages();
    ModuleDataExchange::TXMLQorModuleDataExchange document = m_party.NewExchangeDocument();
    EXPECT_TRUE(m_module.AcceptsModuleMessage(document, QStringLiteral("act4CSendTo_Planner")));
    EXPECT_TRUE(m_module.AcceptsModuleMessage(document, QStringLiteral("act4CSendTo_Waiting")));
    // Only the two "send to" actions take a document; the ordinary new action is refused although
    // it makes the same kind of item.
    EXPECT_FALSE(m_module.AcceptsModuleMessage(document, QStringLiteral("act0FNewAppointment")));
    // Changes the unit in the document, not in the session, so the answer has to come from the
    // document's unit. The id is one that no planning unit has.
    document.Party().Unit().SetID(987654);
    EXPECT_FALSE(m_module.AcceptsModuleMessage(document, QStringLiteral("act4CSendTo_Planner")))
        << "a unit that does not plan takes no appointment";

    const struct {
        const char* action;
        const char* caption;
        const char* editType;
    } cases[] = {{"act4CSendTo_Planner", "New appointment", "ePlannerItem"},
                 {"act4CSendTo_Waiting", "New place on waitinglist", "eWaitingItem"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        executed.clear();
        QAction* action = m_module.ModuleActions().FindAction(QString::fromLatin1(c.action));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), QString::fromLatin1(c.caption));
        // The document made above plays no part here: triggering the action makes a command from
        // the module's own party.
        action->trigger();
        ASSERT_EQ(executed.size(), 1);
        TZVMacroCommand macro;
        macro.Parse(executed.front());
        EXPECT_EQ(macro.Journal().JournalTypeID(), 0);
        EXPECT_EQ(macro.Module().GetCommand(), TModuleCommand::mcNew);
        EXPECT_EQ(macro.Module().ParamCommand().ViewState(), TViewState::vsNew);
        const TZVParamList& params = macro.Module().ParamCommand().ParamList();
        EXPECT_EQ(params.GetParam(QStringLiteral("EditType")), QString::fromLatin1(c.editType));
        EXPECT_TRUE(params.Lines().contains(QStringLiteral("PasteLink"))) << "the editor takes the link clipboard";
    }
}

// The appointments of the planner column the source holds.
int AppointmentsOf(const TZVPlannerSource& source, int plannerId)
{
    return int(std::count_if(source.Items().cbegin(), source.Items().cend(),
                             [&](const TSPPlanItem* item) { return item->ResourceID() == plannerId; }));
}

TEST_F(PlannerModuleServerTest, BroadcastAppointmentReloadsOnlyWhenHeard)
{
    const int anna = m_frameData.LoginUser().ID();
    const QDate today = QDate::currentDate();
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so a Wednesday goes back 1 - 3 = -2 days
    // and a Sunday 1 - 7 = -6, to the Monday of the same week.
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    TZVPlannerSource& source = m_module.Source();
    struct Case {
        const char* type;
        int sourceModule;
        bool heard;
    };
    // A response is heard even from module 128, while a request from that module is not; a request
    // from 116 is.
    const Case cases[] = {
        {"Response", 128, true},
        {"Request", 116, true},
        {"Request", 128, false},
    };
    // Monday plus four days is Friday, so the source holds the working week, the same span the
    // document names below.
    source.FillItems(anna, DateTimeToOleDate(monday.startOfDay()), DateTimeToOleDate(monday.addDays(4).startOfDay()));
    const int stored = AppointmentsOf(source, anna);
    // Must hold before the loop, which dereferences the result of find_if and so needs at least
    // one appointment in the column.
    ASSERT_GT(stored, 0) << "demo appointments of the week";
    // A row that is heard brings the source back to the stored number. The unheard one leaves it
    // one short, so it stands last: another unheard row after it would end two short.
    for (const Case& test : cases) {
        // The source misses one, as after a change it has not heard of.
        source.DeleteItem(*std::find_if(source.Items().cbegin(), source.Items().cend(),
                                        [&](const TSPPlanItem* item) { return item->ResourceID() == anna; }));

        auto document = ModuleDataExchange::NewQorModuleDataExchange();
        document.SetType(QString::fromLatin1(test.type));
        document.SetSourceModuleID(test.sourceModule);
        auto appointment = document.Appointment();
        appointment.Unit().SetID(m_frameData.UnitID());
        auto detail = appointment.AppointmentDetail().Add();
        // One detail spans the whole week, from Monday 07:00 to Friday 18:00. With the user and
        // the unit it tells the module which column and which days to read again.
        detail.SetStartTime(DateTimeToXMLDateTime(QDateTime(monday, QTime(7, 0))));
        detail.SetEndTime(DateTimeToXMLDateTime(QDateTime(monday.addDays(4), QTime(18, 0))));
        detail.User().Add().SetID(anna);

        const std::optional<int> day = ReloadBroadcastAppointments(document, source, m_module.UnitsCache());
        EXPECT_EQ(day.has_value(), test.heard) << test.type;
        if (day) {
            // The day comes back as a whole day number, without the 07:00 of the start time.
            EXPECT_EQ(*day, int(DateTimeToOleDate(monday.startOfDay()))) << test.type;
        }
        EXPECT_EQ(AppointmentsOf(source, anna), test.heard ? stored : stored - 1) << test.type;
    }
}

TEST_F(PlannerModuleServerTest, ThePlannersAnswerToAWaitingListRequestMarksTheEntryBookedWithItsLastAppointment)
{
    ASSERT_FALSE(m_module.WaitingLists().isEmpty()) << "a demo waiting list";
    PlannerTriple entry;
    // Prepares the data sets of the triple; the row is then appended and posted before
    // SaveWaitingEntry stores it and returns the entry's id.
    NewWaitingEntry(m_module.Session(), entry);
    entry.first->Append();
    entry.first->FieldByName("TmWaitListID").SetAsInteger(m_module.WaitingLists().first().TmWaitListID);
    entry.first->Post();
    const QString entryId = SaveWaitingEntry(m_module.Session(), *entry.first, *entry.patients, *entry.links);
    // QUuid writes its letters in lower case. They are turned into upper case here, and the ids
    // read back are compared with these very strings.
    const auto guid = [] { return QUuid::createUuid().toString(QUuid::WithBraces).toUpper(); };
    const QString firstItem = guid(), lastItem = guid(), link = guid();

    struct Case {
        const char* what;
        TModuleID sender;
        int sourceModule;
        int requestModule;
        QString requestIdent;
        bool books;
    };
    // Each row that must not book differs from the accepted one in a single point: the module
    // asked for, the source module, the entry's id or the sender. The accepted row stands last
    // because the rows share one entry, which stays booked from then on.
    const Case cases[] = {
        {"a request of the card reader", TModuleID::miPlanner, 116, 127, entryId, false},
        {"a document of the waiting list itself", TModuleID::miPlanner, 128, 128, entryId, false},
        {"an entry id too short to be one", TModuleID::miPlanner, 116, 128, QStringLiteral("{1234}"), false},
        {"the planner's answer posted by another module", TModuleID::miWaitingList, 116, 128, entryId, false},
        {"the planner's answer to the waiting list", TModuleID::miPlanner, 116, 128, entryId, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto document = ModuleDataExchange::NewQorModuleDataExchange();
        document.SetSourceModuleID(c.sourceModule);
        document.SetRequestModuleID(c.requestModule);
        document.SetRequestIdent(c.requestIdent);
        auto appointment = document.Appointment();
        appointment.Unit().SetID(m_frameData.UnitID());
        for (const QString& item : {firstItem, lastItem}) {
            auto detail = appointment.AppointmentDetail().Add();
            detail.SetID(item);
            // Just the last detail carries a link, so an entry booked with the first one would
            // show both the wrong item and an empty link.
            detail.SetLinkID(item == lastItem ? link : QString());
            detail.SetStartTime(DateTimeToXMLDateTime(QDateTime(QDate(2026, 3, 2), QTime(9, 0))));
            detail.SetEndTime(DateTimeToXMLDateTime(QDateTime(QDate(2026, 3, 2), QTime(9, 30))));
        }
        // The sender is handed over beside the document, which names its own source module; both
        // have to be the planner for the entry to be booked.
        m_module.DoNewWithData(c.sender, document.OwnerDocument().ToString());

        PlannerTriple stored;
        // Read from the server again, and always the real entry, also in the row whose document
        // names "{1234}".
        GetWaitingEntry(m_module.Session(), entryId, -1, stored);
        EXPECT_EQ(stored.first->FieldByName("Booked").AsBoolean(), c.books);
        EXPECT_EQ(stored.first->FieldByName("TmItemID").AsString(), c.books ? lastItem : QString());
        EXPECT_EQ(stored.first->FieldByName("TmItemLinkID").AsString(), c.books ? link : QString());
    }
}

} // namespace
} // namespace qor
