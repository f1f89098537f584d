/*
 * Exercises the table that chooses a frame for a module command, then the defaults a module
 * inherits from TZVdaModuleOf. The table tests go through the fixture's Make, which builds a
 * command and returns whatever CreateFrame leaves in the frame pointer. The module tests use small
 * classes that set up their actions, navigator node or per-container lists in the constructor, and
 * then check what the inherited getters answer.
 */
#include "ActionCategory.h"
#include "Error.h"
#include "ModuleFrameTable.h"
#include "OpenModuleCommand.h"
#include "TestModules.h"
#include "ZVActionManager.h"
#include "ZVBusDispatcher.h"
#include "ZVTreeNavigator.h"
#include "ZVdaModule.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

// A panel that keeps the bus it was made with.
class TBusPanel final : public QFrame {
public:
    // In the initialiser the parameter hides the member, so &bus is the address of the caller's
    // dispatcher, which must outlive the panel.
    TBusPanel(QWidget* owner, TZVBusDispatcher& bus) : QFrame(owner), bus(&bus) {}
    TZVBusDispatcher* bus;
};

class ModuleFrameTableTest : public ::testing::Test {
protected:
    // CreateFrame takes the frame pointer by reference and may replace it, so the result shows the
    // outcome: the given frame untouched, a new frame, or nullptr.
    QWidget* Make(TModuleCommand kind, QWidget* given = nullptr, ContainerType container = ContainerType::ctCasebook,
                  const QString& params = QString())
    {
        TZVOpenModuleCommand command;
        command.SetCommand(kind);
        if (!params.isEmpty())
            command.ParamCommand().Parse(params);
        QWidget* frame = given;
        table.CreateFrame(&owner, frame, command, container, bus);
        return frame;
    }

    TModuleFrameTable table;
    TZVBusDispatcher bus;
    // Frames the table creates become children of this widget and are deleted with it. Being
    // declared last, it is destroyed first, while the bus that a TBusPanel points to still exists.
    QWidget owner;
};

TEST_F(ModuleFrameTableTest, AnEmptyTableLeavesTheFrameAFilledOneGivesNoneForKindsItDoesNotHold)
{
    QFrame given;
    EXPECT_EQ(Make(TModuleCommand::mcOverView, &given), &given);
    // One entry of another kind is enough to change the answer for mcOverView: the same call that
    // kept the given frame above now clears it.
    table.AddFrame<QLabel>(TModuleCommand::mcNew);
    EXPECT_EQ(Make(TModuleCommand::mcOverView, &given), nullptr);
    EXPECT_EQ(Make(TModuleCommand::mcMini, &given), nullptr) << "no mini panels";
    QWidget* made = Make(TModuleCommand::mcNew);
    ASSERT_NE(qobject_cast<QLabel*>(made), nullptr);
    EXPECT_EQ(made->parent(), &owner);
}

TEST_F(ModuleFrameTableTest, APartIsFilledInTheFrameTheCallerBringsAndGivesNoFrameBack)
{
    QLabel* filled = nullptr;
    // The callback receives the caller's own frame as a QLabel. Make returns nullptr even on
    // success, so the captured pointer is the proof that the part was filled.
    table.AddFramePart<QLabel>(TModuleCommand::mcPatientPreView, [&](QLabel& label) { filled = &label; });
    QLabel part;
    EXPECT_EQ(Make(TModuleCommand::mcPatientPreView, &part), nullptr);
    EXPECT_EQ(filled, &part);
    // A QLabel is a QFrame but not the reverse, so a plain QFrame can't serve a part registered
    // for QLabel and the call throws, as it does for no frame at all.
    QFrame other;
    EXPECT_THROW(Make(TModuleCommand::mcPatientPreView, &other), Exception);
    EXPECT_THROW(Make(TModuleCommand::mcPatientPreView, nullptr), Exception);
}

TEST_F(ModuleFrameTableTest, MiniPanelsByVariantWithTheFirstForAnUnknownOneAndOnlyInTheirContainers)
{
    table.AddMiniPanel<TBusPanel>(QStringLiteral("0"), QStringLiteral("Patient"));
    table.AddMiniPanel(
        QStringLiteral("4"), QStringLiteral("Picture"), [](QWidget* owner, TZVBusDispatcher&) { return new QLabel(owner); },
        QSize(100, 150));
    table.SetMiniPanelContainers({ContainerType::ctCasebook, ContainerType::ctPatientAdm});

    // Variants are listed in the order they were added, each as id and caption joined by a
    // semicolon.
    EXPECT_EQ(table.MiniVariants(), QStringList({QStringLiteral("0;Patient"), QStringLiteral("4;Picture")}));
    EXPECT_EQ(table.MiniDefaultSize(QStringLiteral("4")), QSize(100, 150));
    // Variant 0 was added without a size and 9 is not registered; both report the default size.
    EXPECT_EQ(table.MiniDefaultSize(QStringLiteral("0")), TModuleFrameTable::kDefaultMiniSize);
    EXPECT_EQ(table.MiniDefaultSize(QStringLiteral("9")), TModuleFrameTable::kDefaultMiniSize);

    EXPECT_NE(qobject_cast<QLabel*>(Make(TModuleCommand::mcMini, nullptr, ContainerType::ctPatientAdm, "4")), nullptr);
    // No variant 7 exists, so the first one added, 0, is built. TBusPanel has no Q_OBJECT macro,
    // so qobject_cast could not tell it from a QFrame and dynamic_cast is needed.
    auto* fallback = dynamic_cast<TBusPanel*>(Make(TModuleCommand::mcMini, nullptr, ContainerType::ctCasebook, "7"));
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->bus, &bus);
    // Variant 4 is known, but ctUser is not among the containers set above, and that check wins.
    EXPECT_EQ(Make(TModuleCommand::mcMini, nullptr, ContainerType::ctUser, "4"), nullptr);
}

TEST_F(ModuleFrameTableTest, AKindOrVariantAddedTwiceIsRefused)
{
    table.AddFrame<QLabel>(TModuleCommand::mcNew);
    // The command kind alone is the key, so a different frame type does not make the entry
    // distinct. For mini panels below it is the variant id, whatever the caption.
    EXPECT_THROW(table.AddFrame<QFrame>(TModuleCommand::mcNew), Exception);
    table.AddMiniPanel<TBusPanel>(QStringLiteral("0"), QStringLiteral("A"));
    EXPECT_THROW(table.AddMiniPanel<TBusPanel>(QStringLiteral("0"), QStringLiteral("B")), Exception);
}

// A module on the base's defaults: one action and one frame, nothing overridden.
class TDefaultsModule final : public TZVdaModuleOf<TDefaultsModule> {
public:
    // The base reads these two constants through its template argument, which lets ModuleID() and
    // ModuleContexts() answer without an override.
    static constexpr TModuleID kModuleID = TModuleID::miToDo;
    // The type needs its namespace, since inside the class the bare name finds the inherited
    // method ModuleContexts().
    static constexpr qor::ModuleContexts kModuleContexts = kContextMyWork;

    explicit TDefaultsModule(QObject* owner) : TZVdaModuleOf(owner)
    {
        AddModuleAction(QStringLiteral("act01New"), QStringLiteral("New"), -1,
                        [this] { RunModuleCommand(TModuleCommand::mcNew, TViewState::vsNew, 12); });
    }
};

TEST(DataModuleDefaultsTest, IdContextsAndTheActionManagerComeFromTheClassAndItsActions)
{
    TDefaultsModule module(nullptr);
    EXPECT_EQ(module.ModuleID(), TModuleID::miToDo);
    EXPECT_EQ(module.ModuleContexts(), kContextMyWork);
    EXPECT_EQ(module.GetMainMenu(), nullptr);
    EXPECT_EQ(module.AddNavigatorItems(nullptr, ContainerType::ctCasebook), nullptr);
    // The module's own action list is offered because it holds an action; a module without any
    // answers nullptr.
    ASSERT_EQ(module.GetActionManager(ContainerType::ctUser), &module.ModuleActions());
    EXPECT_EQ(module.ModuleActions().objectName(), QStringLiteral("ActionManager1"));

    QString ran;
    // Triggering the action delivers its command to this handler as text. Parsing that text again
    // must give back the module, kind, view state and row 12, so the test does not depend on the
    // exact wording.
    module.SetOnExecuteCommand([&](QObject*, const QString& text) { ran = text; });
    QAction* action = module.ModuleActions().FindAction(QStringLiteral("act01New"));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->toolTip(), QStringLiteral("New"));
    action->trigger();
    TZVOpenModuleCommand command;
    command.Parse(ran);
    EXPECT_EQ(command.GetModuleID(), ModuleIDToInt(TModuleID::miToDo));
    EXPECT_EQ(command.GetCommand(), TModuleCommand::mcNew);
    EXPECT_EQ(command.ParamCommand().ViewState(), TViewState::vsNew);
    EXPECT_EQ(command.ParamCommand().DataRowID(), 12);
}

// A module whose actions are filed under each category, the last under none.
class TActionCategoriesModule final : public TZVdaModuleOf<TActionCategoriesModule> {
public:
    static constexpr TModuleID kModuleID = TModuleID::miToDo;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMyWork;

    explicit TActionCategoriesModule(QObject* owner) : TZVdaModuleOf(owner)
    {
        AddModuleAction(QStringLiteral("act07New"), QStringLiteral("New"), -1, TActionCategory::New, [] {});
        AddModuleAction(QStringLiteral("act07View"), QStringLiteral("View"), -1, TActionCategory::OverView, [] {});
        AddModuleAction(QStringLiteral("act40Send"), QStringLiteral("Send"), -1, TActionCategory::SendTo, [] {});
        AddModuleAction(QStringLiteral("act01Plain"), QStringLiteral("Plain"), -1, TActionCategory::None, [] {});
        // The overload without a category must end up like TActionCategory::None: both are
        // expected to carry an empty category.
        AddModuleAction(QStringLiteral("act01Old"), QStringLiteral("Old"), -1, [] {});
    }
};

TEST(DataModuleDefaultsTest, ModuleActionsCarryTheCategoryTheyWereAddedWith)
{
    TActionCategoriesModule module(nullptr);
    const struct {
        const char* name;
        const char* category;
    } cases[] = {
        {"act07New", "catNew"}, {"act07View", "catOverView"}, {"act40Send", "catSendTo"}, {"act01Plain", ""}, {"act01Old", ""}};
    for (const auto& c : cases) {
        QAction* action = module.ModuleActions().FindAction(QLatin1String(c.name));
        ASSERT_NE(action, nullptr) << c.name;
        // The property on the action and the ActionCategory helper have to agree.
        EXPECT_EQ(action->property("Category").toString(), QLatin1String(c.category)) << c.name;
        EXPECT_EQ(ActionCategory(*action), QLatin1String(c.category)) << c.name;
    }
}

// A module that names its navigator node and picture instead of overriding the hooks.
class TNodeModule final : public TZVdaModuleOf<TNodeModule> {
public:
    static constexpr TModuleID kModuleID = TModuleID::miToDo;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMyWork;
    static constexpr int kImageIndex = 7;

    explicit TNodeModule(QObject* owner, bool withNew) : TZVdaModuleOf(owner)
    {
        QAction* overview = AddModuleAction(QStringLiteral("act07View"), QStringLiteral("To do"), kImageIndex, [] {});
        QAction* create = withNew ? AddModuleAction(QStringLiteral("act01New"), QStringLiteral("New"), -1, [] {}) : nullptr;
        SetOrgImageIndex(kImageIndex);
        // With an empty caption the node takes the text of its overview action, "To do"; otherwise
        // the given "Tasks" is used. The create action may be null.
        SetNavigatorNode({ngTracking, withNew ? QStringLiteral("Tasks") : QString(), overview, 0, create});
    }
};

TEST(DataModuleDefaultsTest, TheNavigatorNodeAndModuleImageAreTheOnesTheModuleSet)
{
    struct Case {
        bool withNew;
        QString caption;
    };
    for (const Case& c : {Case{false, QStringLiteral("To do")}, Case{true, QStringLiteral("Tasks")}}) {
        SCOPED_TRACE(c.caption.toStdString());
        TNodeModule module(nullptr, c.withNew);
        TZVCustomTreeNavigator navigator;
        // The group is added before the module is asked for its item, which is expected to report
        // that group.
        navigator.AddGroup(ngTracking);
        TZVNavigatorItem* item = module.AddNavigatorItems(&navigator, ContainerType::ctUser);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetGroupID(), int(ngTracking));
        EXPECT_EQ(item->text(0), c.caption);
        EXPECT_EQ(item->GetOverviewAction(), module.ModuleActions().FindAction(QStringLiteral("act07View")));
        // When withNew is false no act01New was added, so both sides are null.
        EXPECT_EQ(item->GetNewAction(), module.ModuleActions().FindAction(QStringLiteral("act01New")));

        const TModuleImage image = module.GetModuleImage(QString());
        EXPECT_EQ(image.index, TNodeModule::kImageIndex);
        EXPECT_FALSE(image.Icon().isNull());
    }
    TDefaultsModule bare(nullptr);
    EXPECT_TRUE(bare.GetModuleImage(QString()).Icon().isNull());
}

// Keeps a shared action in its own list and gives the casebook a separate list that links to it.
class TPerContainerModule : public TZVdaModuleOf<TPerContainerModule> {
public:
    static constexpr TModuleID kModuleID = TModuleID::miToDo;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMyWork | kContextCasebook;

    explicit TPerContainerModule(QObject* owner) : TZVdaModuleOf(owner)
    {
        AddModuleAction(QStringLiteral("act01Shared"), QStringLiteral("Shared"), -1, [] {});
        TZVActionManager& casebook = AddActionList(QStringLiteral("actmgrCaseBook"));
        AddModuleAction(casebook, QStringLiteral("act07Casebook"), QStringLiteral("Casebook"), -1, TActionCategory::New, [] {});
        // Linking makes act01Shared reachable through ActionsWithLinked, after the casebook list's
        // own action.
        casebook.LinkActionList(ModuleActions());
        // Once one container kind has a list, the module's own list is no longer the fallback:
        // ctUser gets nullptr although act01Shared exists.
        SetContainerActions(ContainerType::ctCasebook, casebook);
    }
};

TEST(DataModuleDefaultsTest, ListsGivenPerContainerReplaceTheModulesOwnInEveryKind)
{
    TPerContainerModule module(nullptr);
    const TZVActionManager* casebook = module.GetActionManager(ContainerType::ctCasebook);
    ASSERT_NE(casebook, nullptr);
    EXPECT_EQ(casebook->objectName(), QStringLiteral("actmgrCaseBook"));
    QStringList names;
    for (const QAction* action : casebook->ActionsWithLinked())
        names << action->objectName();
    EXPECT_EQ(names, QStringList({"act07Casebook", "act01Shared"}));
    EXPECT_EQ(ActionCategory(*casebook->Actions().front()), QStringLiteral("catNew"));
    EXPECT_EQ(module.GetActionManager(ContainerType::ctUser), nullptr) << "a kind given no list offers none";
}

TEST(DataModuleDefaultsTest, AModuleWithoutActionsHasNoActionManager)
{
    test::TBareLabModule module(nullptr);
    // The qualified call bypasses virtual dispatch, so the base implementation answers whatever
    // the test class overrides.
    EXPECT_EQ(module.TZVdaModule::GetActionManager(ContainerType::ctCasebook), nullptr);
}

} // namespace
} // namespace qor
