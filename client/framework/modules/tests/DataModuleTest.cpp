/*
 * Checks what the data module base class promises its subclasses and containers: bus messages,
 * default answers, frames made for commands, menu categories and registration. Small fake modules,
 * frames and containers record what the base calls or hands them, and the tests compare those
 * records. Bus messages are queued, so a test posts, drains the event queue and only then looks.
 * Whether a message is delivered at once or held depends on the party being shown, which the party
 * tests steer through the active container index. Registration works on process-wide state that
 * outlives a single test.
 */
#include "ActiveParty.h"
#include "IDataRow.h"
#include "ModuleCategoryMenu.h"
#include "ModuleClassRegistration.h"
#include "ModuleCommandList.h"
#include "ModuleDataExchange.h"
#include "ModuleFrameBinding.h"
#include "ModuleMenuPlaces.h"
#include "OpenModuleCommand.h"
#include "QtPrinters.h"
#include "TestModules.h"
#include "ZVApplicationEvents.h"
#include "ZVFrameData.h"
#include "ZVParty.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>
#include <utility>

namespace qor {
namespace {

using test::TBareLabModule;

// A frame that records what its module bound it with.
class TFakeFrame final : public QFrame, public IModuleFrameBinding {
    Q_OBJECT

public:
    explicit TFakeFrame(QWidget* owner) : QFrame(owner) {}
    void BindToModule(const TModuleFrameBinding& binding) override { bound = binding; }

    // Empty until BindToModule is called, so a test can tell a frame that was never bound from one
    // bound with default values.
    std::optional<TModuleFrameBinding> bound;
};

// A lab module that records its hooks and bus calls, offers a bound frame for previews, an
// unbound one for views, and images and mini variants.
class TLabModule final : public TBareLabModule {
    Q_OBJECT

public:
    explicit TLabModule(QObject* owner, TZVBusDispatcher& bus = ApplicationBus()) : TBareLabModule(owner, bus)
    {
        QPixmap red(16, 16);
        red.fill(Qt::red);
        // Index 0 is an empty icon and index 1 the red one. GetModuleImage answers 1 or 5, that
        // is, one index inside this list of two and one outside it.
        m_images = {QIcon(), QIcon(red)};
    }

    // For other kinds of command the frame pointer is left as it came, which is how a module says
    // that it offers no frame.
    void CreateFrame(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command) override
    {
        if (command.GetCommand() == TModuleCommand::mcPreView)
            frame = new TFakeFrame(owner);
        else if (command.GetCommand() == TModuleCommand::mcView)
            frame = new QFrame(owner);
    }
    void CreateEvents() override { ++createEventsCalls; }
    // Only appends to items and never clears them, so leftovers from the caller would show in the
    // result. For My work it changes nothing but visible.
    void GetMiniVariants(ContainerType kind, QString& caption, bool& visible, QStringList& items) override
    {
        if (kind == ContainerType::ctUser)
            visible = false;
        else
            items << QStringLiteral("1;Recent events") << QStringLiteral("2;Results");
    }
    TModuleImage GetModuleImage(const QString& commandName) const override
    {
        // The result points at m_images, so it may be used only while the module lives.
        return {&m_images, commandName == QLatin1String("Overview") ? 1 : 5};
    }
    // The sender is ignored on purpose: a test tells messages apart by their row IDs alone, also
    // those sent by another module.
    void DoDataRowChanged(TModuleID sender, int dataRowID) override { changedRows.append(dataRowID); }

    int createEventsCalls = 0;
    QList<int> changedRows;

private:
    QList<QIcon> m_images;
};

class DataModuleTest : public ::testing::Test {
protected:
    // Posting only queues a message; it reaches the endpoints here. Without this call a check that
    // nothing was heard would pass for the wrong reason.
    static void Drain() { QCoreApplication::sendPostedEvents(); }

    TZVBusDispatcher m_bus;
    // Declared after m_bus, so the bus exists when the module attaches to it and is still there
    // when the module is destroyed.
    TLabModule m_module{nullptr, m_bus};
};

// A module in a party; without frame data every party counts as shown.
class ModuleInPartyTest : public DataModuleTest {
protected:
    // Messages are not started here, as some of the tests need to see the module before that step.
    void SetUp() override { m_module.SetParty(&m_party); }

    TZVParty m_party;
};

// --- Creation and the bus endpoint ---

TEST_F(DataModuleTest, NewModuleHasDefaultsAndItsMenu)
{
    EXPECT_EQ(m_module.Caption(), QStringLiteral("NoName"));
    EXPECT_EQ(m_module.ClassName(), QStringLiteral("TLabModule"));
    EXPECT_EQ(m_module.Party(), nullptr);
    EXPECT_EQ(m_module.OrgImageIndex(), -1);
    EXPECT_EQ(m_module.ImageViewList(), nullptr);
    // The endpoint exists and knows its module ID from the start, but stays disabled until
    // StartMessages.
    EXPECT_FALSE(m_module.Events().IsEnabled());
    EXPECT_EQ(m_module.Events().ModuleId(), TModuleID::miLab);

    const QMenu& mainMenu = m_module.MainMenu();
    EXPECT_EQ(mainMenu.objectName(), QStringLiteral("MainMenu"));
    // Listed in the order the entries must have in the main menu, as the loop compares by
    // position.
    const struct {
        const char* name;
        const QMenu* item;
        const char* title;
        int groupIndex;
    } items[] = {
        {"mnuCreate", &m_module.MenuCreate(), "ModuleMenuNew", kMenuGroupCreate},
        {"mnuVisa", &m_module.MenuVisa(), "ModuleMenuOverview", kMenuGroupView},
    };
    // Stops the test on a wrong count, since the loop below reads the actions at 0 and 1.
    ASSERT_EQ(mainMenu.actions().size(), 2);
    for (int i = 0; i < 2; ++i) {
        const auto& c = items[i];
        EXPECT_EQ(mainMenu.findChild<QMenu*>(c.name), c.item) << c.name;
        EXPECT_EQ(mainMenu.actions().at(i), c.item->menuAction()) << c.name;
        EXPECT_EQ(c.item->title(), QString::fromLatin1(c.title)) << c.name;
        EXPECT_EQ(c.item->menuAction()->property(kMenuGroupIndexProperty).toInt(), c.groupIndex) << c.name;
    }
}

TEST_F(ModuleInPartyTest, EndpointHearsNothingUntilStartMessages)
{
    m_bus.Post(WM_DATAROW_CHANGED, ModuleIDToInt(TModuleID::miLab), 7);
    Drain();
    EXPECT_TRUE(m_module.changedRows.isEmpty());

    // Row 7 was posted and drained while the endpoint was disabled. It is lost, not held back:
    // starting afterwards does not bring it up, and only row 8 is recorded.
    m_module.StartMessages();
    Drain();
    EXPECT_TRUE(m_module.changedRows.isEmpty()) << "a message of before is not kept";

    m_bus.Post(WM_DATAROW_CHANGED, ModuleIDToInt(TModuleID::miLab), 8);
    Drain();
    EXPECT_EQ(m_module.changedRows, QList<int>{8});
}

TEST_F(DataModuleTest, PartyPatientIsThePartysPatientAndZeroWithoutAParty)
{
    EXPECT_EQ(m_module.PartyPatientID(), 0);
    TZVParty party;
    party.Patient().SetID(41);
    m_module.SetParty(&party);
    EXPECT_EQ(m_module.PartyPatientID(), 41);
}

TEST_F(DataModuleTest, FirstStartMessagesCreatesTheEventsOnce)
{
    EXPECT_EQ(m_module.createEventsCalls, 0);
    m_module.StartMessages();
    // The second call must neither repeat the CreateEvents hook nor switch the endpoint off.
    m_module.StartMessages();
    EXPECT_EQ(m_module.createEventsCalls, 1);
    EXPECT_TRUE(m_module.Events().IsEnabled());
}

TEST_F(ModuleInPartyTest, MessageFlagsReachTheEndpoint)
{
    m_module.StartMessages();
    // Sent under another module's ID, so with the default flags row 1 is dropped. After
    // kBusAcceptOtherChanged is set, the same kind of message gets through, which leaves only row
    // 2 in the list.
    m_bus.Post(WM_DATAROW_CHANGED, ModuleIDToInt(TModuleID::miDiagnose), 1);
    Drain();
    m_module.SetMessageFlags(kBusAcceptOtherChanged);
    m_bus.Post(WM_DATAROW_CHANGED, ModuleIDToInt(TModuleID::miDiagnose), 2);
    Drain();
    EXPECT_EQ(m_module.Events().Flags(), kBusAcceptOtherChanged);
    EXPECT_EQ(m_module.changedRows, QList<int>{2});
}

// --- Parties: module notifications and queued messages ---

class FakeContainer final : public IFramesetContainer {
public:
    ContainerType Kind() const override { return kind; }
    // The container lists no modules; the tests give the module its party directly.
    QList<TZVdaModule*> Modules() const override { return {}; }
    bool ConfirmWorkingDate(TZVParty&) override { return true; }
    const TZVParty& Party() const override { return party; }
    void ExecuteCommand(const QString&) override {}

    ContainerType kind = ContainerType::ctCasebook;
    TZVParty party;
};

// The frames' side of a module in one party: what an endpoint there hears of 1039.
class FrameSide final : public TZVBusClient {
public:
    FrameSide(TModuleID moduleID, const TZVParty& party, TZVBusDispatcher& bus)
        : m_moduleID(moduleID), m_party(party), m_events(*this, bus)
    {
    }

    TModuleID BusModuleID() const override { return m_moduleID; }
    // Asks about the party given at construction, so two endpoints with the same module ID can
    // differ in whether they are active.
    bool QueryPartyActive() const override { return IsActiveParty(&m_party); }
    bool QueryCanFocus() const override { return true; }
    void DoModuleNotify(int value) override { notified.append(value); }

    QList<int> notified;

private:
    TModuleID m_moduleID;
    const TZVParty& m_party;
    TZVApplicationEvents m_events;
};

class PartyModuleTest : public DataModuleTest {
protected:
    void SetUp() override
    {
        // Both callbacks read the fixture each time they are called, so a test switches the shown
        // container just by assigning m_activeIndex.
        m_frameData.SetOnGetContainers([this] { return QList<IFramesetContainer*>{&m_first, &m_second}; });
        m_frameData.SetOnGetActiveContainerIndex([this] { return m_activeIndex; });
        m_module.SetParty(&m_first.party);
        m_module.StartMessages();
    }

    TZVFrameData m_frameData;
    FakeContainer m_first, m_second;
    int m_activeIndex = 0;
};

TEST_F(PartyModuleTest, ModuleNotifyReachesTheModulesFramesInItsPartyOnly)
{
    // The active index is 0, so m_first is shown. otherParty differs from sameParty only in its
    // party and otherModule only in its module ID, so each empty list proves one condition by
    // itself.
    FrameSide sameParty(TModuleID::miLab, m_first.party, m_bus);
    FrameSide otherParty(TModuleID::miLab, m_second.party, m_bus);
    FrameSide otherModule(TModuleID::miDiagnose, m_first.party, m_bus);

    m_module.PostModuleNotify(42);
    Drain();

    EXPECT_EQ(sameParty.notified, QList<int>{42});
    EXPECT_TRUE(otherParty.notified.isEmpty());
    EXPECT_TRUE(otherModule.notified.isEmpty());
}

TEST_F(PartyModuleTest, PartyIsActiveWhileItsContainerIsShown)
{
    EXPECT_TRUE(m_module.QueryPartyActive());
    m_activeIndex = 1;
    EXPECT_FALSE(m_module.QueryPartyActive());
    // An index of -1 means that no container is shown, and the party then counts as active. With
    // no party at all the answer is no, whatever the index.
    m_activeIndex = -1;
    EXPECT_TRUE(m_module.QueryPartyActive()) << "no container shown";
    m_module.SetParty(nullptr);
    EXPECT_FALSE(m_module.QueryPartyActive());
}

TEST_F(PartyModuleTest, MessagesWaitForThePartyAndFlushWhenShown)
{
    m_activeIndex = 1;
    m_bus.Post(WM_DATAROW_CHANGED, ModuleIDToInt(TModuleID::miLab), 5);
    // Drained while the other container is shown, so the message reaches the endpoint and is held
    // there. If the index were set back to 0 first, row 5 would be delivered directly and the
    // waiting would go untested.
    Drain();
    EXPECT_TRUE(m_module.changedRows.isEmpty());

    m_activeIndex = 0;
    // Nothing is drained after this call: the held messages are handed over before it returns.
    m_module.FlushMessages();
    EXPECT_EQ(m_module.changedRows, QList<int>{5});
}

// --- Base answers ---

class RecordingDataRow final : public IDataRow {
public:
    int GetDataRowID() const override { return 17; }
    // Keeps the captions only; the test needs to know no more than whether something was added.
    void AddRichItem(const QString& caption, int, const QTextDocumentFragment&) override { items.append(caption); }
    void AddTextItem(const QString& caption, int, const QString&) override { items.append(caption); }

    QStringList items;
};

class BaseAnswersTest : public ::testing::Test {
protected:
    TZVBusDispatcher m_bus;
    // The bare module is used because TLabModule overrides several of these hooks and would hide
    // the base's own answers.
    TBareLabModule m_module{nullptr, m_bus};
};

TEST_F(BaseAnswersTest, YesNoAnswers)
{
    TZVParty party;
    const ModuleDataExchange::TXMLQorModuleDataExchange document = party.NewExchangeDocument();
    const struct {
        const char* name;
        std::function<bool()> ask;
        // SendDataRow is the one that answers no: a module must override it to send a row, while
        // the other three permit by default.
        bool answer;
    } cases[] = {
        {"CanChangeParty", [&] { return m_module.CanChangeParty(); }, true},
        {"CanCloseParty", [&] { return m_module.CanCloseParty(); }, true},
        {"AcceptsModuleMessage", [&] { return m_module.AcceptsModuleMessage(document, "act40SendLab"); }, true},
        {"SendDataRow", [&] { return m_module.SendDataRow(17); }, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.ask(), c.answer) << c.name;
}

TEST_F(BaseAnswersTest, CaptionsSizesAndImages)
{
    m_module.SetCaption(QStringLiteral("Lab"));
    EXPECT_EQ(m_module.GetCommandCaption(QStringLiteral("miLab;mcOverView;-1:")), QStringLiteral("Lab"));
    EXPECT_EQ(m_module.GetMiniDefaultSize(QStringLiteral("frmLabMini")), QSize(300, 100));
    const TModuleImage image = m_module.GetModuleImage(QStringLiteral("Overview"));
    // The default image has index -1 and no icon, so the command bitmap asked for below is null as
    // well, not an empty picture of the requested size.
    EXPECT_EQ(image.index, -1);
    EXPECT_TRUE(image.Icon().isNull());
    EXPECT_TRUE(m_module.GetCommandBitmap(QStringLiteral("Overview"), QSize(16, 16)).isNull());
}

TEST_F(BaseAnswersTest, HooksLeaveTheirArgumentsAlone)
{
    QWidget* frame = nullptr;
    TZVOpenModuleCommand command;
    command.Parse(QStringLiteral("miLab;mcOverView;-1:"));
    m_module.CreateFrame(nullptr, frame, command);
    EXPECT_EQ(frame, nullptr);

    // The starting values are chosen to be noticed: visible is false and items is not empty, so a
    // hook that set its own defaults or cleared the list would fail here.
    QString caption = QStringLiteral("kept");
    bool visible = false;
    QStringList items{QStringLiteral("1;kept")};
    m_module.GetMiniVariants(ContainerType::ctCasebook, caption, visible, items);
    EXPECT_EQ(caption, QStringLiteral("kept"));
    EXPECT_FALSE(visible);
    EXPECT_EQ(items, QStringList{QStringLiteral("1;kept")});

    TMiniParams result{QStringLiteral("old"), QStringLiteral("1")};
    // False means that nothing was edited, and the caller's result must then keep its old caption
    // and parameter rather than take over those passed in.
    EXPECT_FALSE(m_module.EditMiniParams(ContainerType::ctUser, {QStringLiteral("Lab"), QStringLiteral("2")}, result));
    EXPECT_EQ(result.caption, QStringLiteral("old"));
    EXPECT_EQ(result.parameter, QStringLiteral("1"));

    RecordingDataRow row;
    m_module.RenderDataRowPreview(row);
    EXPECT_TRUE(row.items.isEmpty());

    // Unlike the hooks above, this one does write to its argument. It starts as false so that the
    // change to true can be seen: no popup of its own, use the default one.
    bool useDefault = false;
    EXPECT_EQ(m_module.GetNavigatorPopup(nullptr, useDefault), nullptr);
    EXPECT_TRUE(useDefault);
}

TEST_F(BaseAnswersTest, AttachModuleListKeepsTheList)
{
    int strip = 0;
    // Only the address matters. The pointer is compared and never followed, so the attached list
    // may be stored by the module but not used in this test.
    auto* list = reinterpret_cast<TZVImageViewList*>(&strip);
    m_module.AttachModuleList(list);
    EXPECT_EQ(m_module.ImageViewList(), list);
}

TEST_F(BaseAnswersTest, ModuleCommandsAreOverviewAndNew)
{
    // The list is made with the module's ID, and the commands added to it carry that ID, as the
    // last check confirms.
    TZVOpenModuleCommandList list(ModuleIDToInt(TModuleID::miLab));
    m_module.GetModuleCommands(ContainerType::ctCasebook, list);

    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetItem(0).caption, QStringLiteral("Overview"));
    EXPECT_EQ(list.GetItem(0).command->GetCommand(), TModuleCommand::mcOverView);
    EXPECT_EQ(list.GetItem(1).caption, QStringLiteral("New"));
    EXPECT_EQ(list.GetItem(1).command->GetCommand(), TModuleCommand::mcNew);
    EXPECT_EQ(list.GetItem(1).command->ParamCommand().ViewState(), TViewState::vsNew);
    EXPECT_EQ(list.GetItem(1).command->GetModuleID(), ModuleIDToInt(TModuleID::miLab));
}

// --- Services ---

TEST_F(DataModuleTest, MiniFrameListStartsFromTheModuleThenAsksItsVariants)
{
    m_module.SetCaption(QStringLiteral("Lab"));
    // Old values the call must replace. The module's variants are appended, so "9;stale" would
    // come first in items if the list were not cleared before the module is asked.
    QString caption = QStringLiteral("stale");
    bool visible = false;
    QStringList items{QStringLiteral("9;stale")};

    m_module.GetMiniFrameList(ContainerType::ctCasebook, caption, visible, items);
    EXPECT_EQ(caption, QStringLiteral("Lab"));
    EXPECT_TRUE(visible);
    EXPECT_EQ(items, (QStringList{QStringLiteral("1;Recent events"), QStringLiteral("2;Results")}));

    // The variables still hold the casebook answer. The module now only sets visible to false, so
    // the empty list shows that the items are cleared on each call.
    m_module.GetMiniFrameList(ContainerType::ctUser, caption, visible, items);
    EXPECT_FALSE(visible);
    EXPECT_TRUE(items.isEmpty());
}

TEST_F(DataModuleTest, CommandBitmapDrawsTheModuleImage)
{
    const QImage drawn = m_module.GetCommandBitmap(QStringLiteral("Overview"), QSize(24, 24)).toImage();
    ASSERT_EQ(drawn.size(), QSize(24, 24));
    // The red image is 16 by 16. Centred in 24 by 24 it covers pixels 4 to 19, so the middle pixel
    // is red whether the image is scaled up or drawn at its own size.
    EXPECT_EQ(drawn.pixelColor(12, 12), QColor(Qt::red));
    EXPECT_TRUE(m_module.GetCommandBitmap(QStringLiteral("New"), QSize(24, 24)).isNull()) << "index outside the list";
}

TEST_F(DataModuleTest, ExecuteCommandGoesToTheBoundHandlerOnly)
{
    // No handler is bound yet: the call must do nothing, and the command is not kept for the
    // handler bound later.
    m_module.ExecuteCommand(&m_module, QStringLiteral("miLab;mcOverView;-1:"));

    QList<std::pair<QObject*, QString>> executed;
    m_module.SetOnExecuteCommand([&](QObject* sender, const QString& text) { executed.append({sender, text}); });
    m_module.ExecuteCommand(&m_module, QStringLiteral("miLab;mcNew;vsNew:-1:"));
    // An empty command text is dropped before the handler, so just one call is recorded.
    m_module.ExecuteCommand(&m_module, QString());

    ASSERT_EQ(executed.size(), 1);
    EXPECT_EQ(executed.at(0).first, &m_module);
    EXPECT_EQ(executed.at(0).second, QStringLiteral("miLab;mcNew;vsNew:-1:"));
}

TEST_F(DataModuleTest, StateChangesReachTheBoundEvent)
{
    // Without a bound event the change is lost, so the pair 1, 1 must not turn up in the list.
    m_module.NotifyStateChange(1, 1);

    QList<std::tuple<TZVdaModule*, int, int>> changes;
    m_module.SetOnStateChange([&](TZVdaModule& module, int kind, int value) { changes.append({&module, kind, value}); });
    m_module.NotifyStateChange(2, 3);
    // Travels through the same event as other state changes, as kind 4 with value 6.
    m_module.NotifyMenuChanged();

    EXPECT_EQ(changes, (QList<std::tuple<TZVdaModule*, int, int>>{{&m_module, 2, 3}, {&m_module, 4, 6}}));
}

// --- Frames for commands ---

// "frm" and a GUID: the name a frame for a command gets when it has none.
bool IsCommandFrameName(const QString& name)
{
    // Eight upper-case hexadecimal digits, three groups of four and one of twelve, joined by
    // underscores, as in frm0123ABCD_0123_4567_89AB_0123456789AB. The anchors rule out text before
    // or after it.
    static const QRegularExpression form(QStringLiteral("^frm[0-9A-F]{8}(_[0-9A-F]{4}){3}_[0-9A-F]{12}$"));
    return form.match(name).hasMatch();
}

class FrameForCommandTest : public ModuleInPartyTest {
protected:
    static std::unique_ptr<TZVOpenModuleCommand> Command(const QString& text)
    {
        auto command = std::make_unique<TZVOpenModuleCommand>();
        command->Parse(text);
        return command;
    }

    QWidget m_owner;
};

TEST_F(FrameForCommandTest, FrameIsNamedAndBoundToTheModule)
{
    // The text holds the module, the kind of command and then its parameters: view state vsView,
    // data row 42 and the pair Mode with value Short. The frame must be given the parameter part
    // and the whole command text separately.
    const auto command = Command(QStringLiteral("miLab;mcPreView;vsView:42:Mode|Short"));
    QWidget* frame = nullptr;
    m_module.CreateFrameForCommand(&m_owner, frame, *command);

    auto* fake = qobject_cast<TFakeFrame*>(frame);
    ASSERT_NE(fake, nullptr);
    EXPECT_EQ(fake->parent(), &m_owner);
    EXPECT_TRUE(IsCommandFrameName(fake->objectName())) << fake->objectName().toStdString();
    // Stops the test when the frame was not bound, as the checks below read through the optional.
    ASSERT_TRUE(fake->bound);
    EXPECT_EQ(fake->bound->party, &m_party);
    EXPECT_EQ(fake->bound->params, command->ParamCommand().ToString());
    EXPECT_EQ(fake->bound->commandText, command->ToString());
    EXPECT_EQ(fake->bound->kind, TModuleCommand::mcPreView);
    EXPECT_EQ(fake->bound->module, &m_module);
    EXPECT_EQ(fake->bound->moduleId, TModuleID::miLab);
}

TEST_F(FrameForCommandTest, UnnamedFramesGetUniqueNamesAndNamedOnesKeepTheirs)
{
    const auto command = Command(QStringLiteral("miLab;mcPreView;42:"));
    QWidget* first = nullptr;
    QWidget* second = nullptr;
    m_module.CreateFrameForCommand(&m_owner, first, *command);
    // Named between the calls: later frames under the same owner must leave this name alone. The
    // other two are never named by the test and come from the same command, so their names must
    // differ by the generated part.
    first->setObjectName(QStringLiteral("frmLabPreview"));
    QWidget* third = nullptr;
    m_module.CreateFrameForCommand(&m_owner, second, *command);
    m_module.CreateFrameForCommand(&m_owner, third, *command);

    EXPECT_EQ(first->objectName(), QStringLiteral("frmLabPreview"));
    EXPECT_TRUE(IsCommandFrameName(second->objectName()));
    EXPECT_TRUE(IsCommandFrameName(third->objectName()));
    EXPECT_NE(second->objectName(), third->objectName());
}

TEST_F(FrameForCommandTest, FrameWithoutBindingIsNamedOnly)
{
    // mcView gives a plain QFrame, which does not implement IModuleFrameBinding. Binding has to be
    // passed over without failing, and the frame still gets its generated name.
    const auto command = Command(QStringLiteral("miLab;mcView;vsView:42:"));
    QWidget* frame = nullptr;
    m_module.CreateFrameForCommand(&m_owner, frame, *command);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(IsCommandFrameName(frame->objectName()));
}

TEST_F(FrameForCommandTest, NoFrameWhenTheModuleOffersNoneOrThereIsNoModule)
{
    const auto edit = Command(QStringLiteral("miLab;mcEdit;vsEdit:42:"));
    QWidget* frame = nullptr;
    m_module.CreateFrameForCommand(&m_owner, frame, *edit);
    EXPECT_EQ(frame, nullptr);

    // A pointer left over from an earlier use. With a null module the call must set it to null, or
    // the caller would take the old widget for a new frame.
    QWidget stale;
    frame = &stale;
    TZVdaModule::CreateFrameForCommand(nullptr, &m_owner, frame, *Command(QStringLiteral("miLab;mcPreView;42:")));
    EXPECT_EQ(frame, nullptr);
    // Covers both calls above: neither may leave a widget behind under the owner.
    EXPECT_TRUE(m_owner.children().isEmpty());
}

TEST_F(FrameForCommandTest, ModuleFormCreatesThroughTheModule)
{
    QWidget* frame = nullptr;
    // With a module given, the static form must do the same as the member function, binding
    // included.
    TZVdaModule::CreateFrameForCommand(&m_module, &m_owner, frame, *Command(QStringLiteral("miLab;mcPreView;42:")));
    auto* fake = qobject_cast<TFakeFrame*>(frame);
    ASSERT_NE(fake, nullptr);
    ASSERT_TRUE(fake->bound);
    EXPECT_EQ(fake->bound->module, &m_module);
}

// --- The menu category ---

// A module whose overview item moves into the category "Other" in casebooks only.
class TMenuCategoryModule final : public TZVdaModuleOf<TMenuCategoryModule> {
public:
    static constexpr TModuleID kModuleID = TModuleID::miLab;
    static constexpr qor::ModuleContexts kModuleContexts = kContextCasebook;

    explicit TMenuCategoryModule(QObject* owner, TZVBusDispatcher& bus) : TZVdaModuleOf(owner, bus)
    {
        // With no menu named, the item goes into the overview menu. The members are already made
        // when the constructor body runs, so the address of view can be used here.
        item = AddCategoryMenuItem(QStringLiteral("muViewLab"), &view);
        // Category 2 is the submenu titled "Other". In container kinds that are not listed the
        // item stays directly in the overview menu.
        SetMenuCategory({.number = 2, .containers = {ContainerType::ctCasebook}});
    }

    QAction view{QStringLiteral("Lab")};
    QAction* item;
};

// A module that keeps every default.
class TPlainModule final : public TZVdaModuleOf<TPlainModule> {
    Q_OBJECT

public:
    // An ID other than the lab modules', and the class adds no menu items, which the test for a
    // missing main menu relies on.
    static constexpr TModuleID kModuleID = TModuleID::miYellowNote;
    static constexpr qor::ModuleContexts kModuleContexts = kContextCasebook;

    using TZVdaModuleOf::TZVdaModuleOf;
};

TEST(MenuCategoryTest, ItemsMoveIntoTheCategoryOnlyInItsContainers)
{
    const struct {
        ContainerType kind;
        bool moved;
    } cases[] = {{ContainerType::ctUser, false}, {ContainerType::ctPatientAdm, false}, {ContainerType::ctCasebook, true}};
    for (const auto& c : cases) {
        TZVBusDispatcher bus;
        TMenuCategoryModule module(nullptr, bus);
        FakeContainer container;
        container.kind = c.kind;
        // The module learns the container kind through its party, so the container has to be set
        // before the menu is asked for.
        container.party.SetContainer(&container);
        module.SetParty(&container.party);

        QMenu* menu = module.GetMainMenu();
        ASSERT_EQ(menu, &module.MainMenu());
        // Searches direct children only, so the submenu must belong to the overview menu itself
        // and not to something deeper.
        const QMenu* category = module.MenuVisa().findChild<QMenu*>(QStringLiteral("OvOther"), Qt::FindDirectChildrenOnly);
        const int kind = int(c.kind);
        if (c.moved) {
            ASSERT_NE(category, nullptr) << kind;
            EXPECT_EQ(category->title(), QStringLiteral("Other"));
            EXPECT_EQ(category->actions(), QList<QAction*>{module.item}) << kind;
            // The item must have left the top level: the submenu is then the only entry there, and
            // the item is in one place, not two.
            EXPECT_EQ(module.MenuVisa().actions(), QList<QAction*>{category->menuAction()}) << kind;
        } else {
            EXPECT_EQ(category, nullptr) << kind;
            EXPECT_EQ(module.MenuVisa().actions(), QList<QAction*>{module.item}) << kind;
        }
        EXPECT_EQ(module.item->objectName(), QStringLiteral("muViewLab"));
        EXPECT_EQ(module.item->text(), QStringLiteral("Lab"));
        int triggered = 0;
        // The item is an action of its own that passes its trigger on to view. Counting on view
        // shows that the link survives the move and fires once.
        QObject::connect(&module.view, &QAction::triggered, [&triggered] { ++triggered; });
        module.item->trigger();
        EXPECT_EQ(triggered, 1) << kind;
    }
}

// A module whose new-item action is hidden before its menu item is made.
class THiddenNewModule final : public TZVdaModuleOf<THiddenNewModule> {
public:
    static constexpr TModuleID kModuleID = TModuleID::miLab;
    static constexpr qor::ModuleContexts kModuleContexts = kContextCasebook;

    explicit THiddenNewModule(QObject* owner, TZVBusDispatcher& bus) : TZVdaModuleOf(owner, bus)
    {
        // Hidden before the item exists, so no change signal comes later to correct it: the item
        // has to take over the state when it is made.
        create.setVisible(false);
        item = AddCategoryMenuItem(MenuCreate(), QStringLiteral("muNewLab"), &create);
    }

    QAction create{QStringLiteral("New lab")};
    QAction* item;
};

TEST(MenuCategoryTest, AnItemIsShownWhileItsActionIsVisible)
{
    TZVBusDispatcher bus;
    THiddenNewModule module(nullptr, bus);
    EXPECT_FALSE(module.item->isVisible()) << "hidden before its item was made";
    // From here on the item has to follow changes of its action, in both directions.
    module.create.setVisible(true);
    EXPECT_TRUE(module.item->isVisible());
    module.create.setVisible(false);
    EXPECT_FALSE(module.item->isVisible());
}

// A module whose new and overview items go into the create and overview menus' category
// "Communication" in My work and into their category "Other" in casebooks.
class TCategoryByKindModule final : public TZVdaModuleOf<TCategoryByKindModule> {
public:
    static constexpr TModuleID kModuleID = TModuleID::miLab;
    static constexpr qor::ModuleContexts kModuleContexts = kContextCasebook;

    // The bus has a default because ModuleMenuPlaces makes the module with an owner only.
    explicit TCategoryByKindModule(QObject* owner, TZVBusDispatcher& bus = ApplicationBus()) : TZVdaModuleOf(owner, bus)
    {
        AddCategoryMenuItem(MenuCreate(), QStringLiteral("muNewLab"), &create);
        AddCategoryMenuItem(QStringLiteral("muViewLab"), &view);
        // Each kind of container is listed in one category at most, and patient administration in
        // none, so its items stay where they were added.
        SetMenuCategories(
            {{.number = 5, .containers = {ContainerType::ctUser}}, {.number = 2, .containers = {ContainerType::ctCasebook}}});
    }

    QAction create{QStringLiteral("New lab")};
    QAction view{QStringLiteral("Lab")};
};

TEST(MenuCategoryTest, EachContainerTakesTheFirstCategoryListingIt)
{
    // My work takes category 5, so the new item lands in NewCommunication and the overview item in
    // OvCommunication. Casebooks take category 2 and the two "Other" submenus. In patient
    // administration the holders are the create and overview menus themselves.
    EXPECT_EQ(test::ModuleMenuPlaces<TCategoryByKindModule>({"muNewLab", "muViewLab"}),
              (QStringList{"My work: muNewLab NewCommunication", "My work: muViewLab OvCommunication",
                           "casebook: muNewLab NewOther", "casebook: muViewLab OvOther",
                           "patient administration: muNewLab mnuCreate", "patient administration: muViewLab mnuVisa"}));
}

// The category submenus are the base's, made once however often the container asks: the main
// menu bar's merge files them by their group index.
TEST(MenuCategoryTest, TheCategorySubmenusAreMadeOnceWithTheNavigatorGroupsCaptionAndGroupIndex)
{
    test::TestPartyContainer container(ContainerType::ctUser);
    TZVParty party;
    party.SetContainer(&container);
    TCategoryByKindModule module(nullptr);
    module.SetParty(&party);
    ASSERT_NE(module.GetMainMenu(), nullptr);
    // The repeated call is the point of the test: a second set of submenus would raise the action
    // counts below above 1.
    ASSERT_NE(module.GetMainMenu(), nullptr);
    // The group index is 40 plus the category number in the create menu and 50 plus it in the
    // overview menu: category 5 gives 45 and 55.
    for (const auto& [menu, name, group] :
         {std::tuple{&module.MenuCreate(), "NewCommunication", 45}, std::tuple{&module.MenuVisa(), "OvCommunication", 55}}) {
        ASSERT_EQ(menu->actions().size(), 1) << name;
        const QAction* submenu = menu->actions().first();
        ASSERT_NE(submenu->menu(), nullptr) << name;
        EXPECT_EQ(submenu->menu()->objectName(), QLatin1String(name));
        EXPECT_EQ(submenu->text(), QStringLiteral("Communication"));
        EXPECT_EQ(submenu->property(kMenuGroupIndexProperty).toInt(), group);
        EXPECT_EQ(submenu->menu()->actions().size(), 1) << name;
    }
}

TEST(MenuCategoryTest, OnlyTheNewItemAndOverviewMenusHaveCategorySubmenus)
{
    TZVBusDispatcher bus;
    TPlainModule module(nullptr, bus);
    QMenu other;
    // A null name marks a case where no submenu may be made: category 7 does not exist, and
    // category 2 does but is asked for on a menu that is neither the create nor the overview menu.
    const struct Case {
        QMenu* menu;
        int category;
        const char* name;
        const char* title;
        int group;
    } cases[] = {
        {&module.MenuCreate(), 1, "NewPatAdm", "Patientadministration", 41},
        {&module.MenuVisa(), 4, "OvTracking", "Tracking", 54},
        {&module.MenuVisa(), 6, "OvLinks", "Links", 56},
        {&module.MenuCreate(), 7, nullptr, nullptr, 0},
        {&other, 2, nullptr, nullptr, 0},
    };
    for (const Case& c : cases) {
        const QMenu* submenu = ModuleCategorySubmenu(*c.menu, c.category);
        if (!c.name) {
            EXPECT_EQ(submenu, nullptr) << c.category;
            continue;
        }
        ASSERT_NE(submenu, nullptr) << c.name;
        EXPECT_EQ(submenu->objectName(), QLatin1String(c.name));
        EXPECT_EQ(submenu->title(), QLatin1String(c.title));
        EXPECT_EQ(submenu->menuAction()->property(kMenuGroupIndexProperty).toInt(), c.group);
    }
    // A refused request must not leave an entry in the foreign menu either.
    EXPECT_TRUE(other.actions().isEmpty());
}

TEST(MenuCategoryTest, AModuleWithoutCategoryItemsHasNoMenu)
{
    TZVBusDispatcher bus;
    TPlainModule module(nullptr, bus);
    // The create and overview menus exist but are empty, and the container is then given null
    // instead of a menu with nothing to choose.
    EXPECT_EQ(module.GetMainMenu(), nullptr);
}

// --- Registration ---

TEST(ModuleClassRegistrationTest, ClassEntryComesFromTheClassValues)
{
    const ModuleClass entry = ModuleClassOf<TLabModule>();
    EXPECT_EQ(entry.className, QStringLiteral("TLabModule"));
    EXPECT_EQ(entry.moduleId, TModuleID::miLab);
    // TLabModule declares neither an ID nor contexts itself; both values come from TBareLabModule.
    EXPECT_EQ(entry.contexts, kContextMyWork | kContextCasebook);

    // Owns the module made below and deletes it at the end of the test.
    QObject owner;
    TZVdaModule* made = entry.create(&owner);
    ASSERT_NE(qobject_cast<TLabModule*>(made), nullptr);
    EXPECT_EQ(made->parent(), &owner);
    EXPECT_EQ(made->ModuleID(), entry.moduleId);
}

TEST(ModuleClassRegistrationTest, ClassIsRegisteredOnce)
{
    // Counts anew at each call, so the same lambda serves before and after registration.
    const auto registered = [] {
        return std::count_if(GlobalModuleRegistry().Classes().cbegin(), GlobalModuleRegistry().Classes().cend(),
                             [](const ModuleClass& c) { return c.className == QLatin1String("TBareLabModule"); });
    };
    // The registry is shared by the whole process. If another test in this program registered
    // TBareLabModule first, the counts here would no longer hold.
    ASSERT_EQ(registered(), 0);
    EXPECT_TRUE(RegisterModuleClass<TBareLabModule>());
    EXPECT_FALSE(RegisterModuleClass<TBareLabModule>());
    EXPECT_EQ(registered(), 1);
}

// A service of a module, its implementation and a stand-in.
class TNoteService {
public:
    // The virtual destructor also makes the type polymorphic, which the dynamic_cast in the test
    // below needs.
    virtual ~TNoteService() = default;
};
class TModuleNoteService final : public TNoteService {};
class TStandInNoteService final : public TNoteService {};

TEST(ModuleClassRegistrationTest, RegistrationInstallsTheServicesUnlessOthersAreInstalled)
{
    using Registration = bool (*)();
    // Kept in a variable because the comma between the template arguments would split the argument
    // of a test macro.
    const Registration registerModule = RegisterModule<TPlainModule, ModuleService<TNoteService, TModuleNoteService>>;
    TStandInNoteService standIn;
    // With a service already in place, registration still adds the class and answers true but must
    // not replace that service.
    InstalledService<TNoteService>::Install(&standIn);
    EXPECT_TRUE(registerModule());
    EXPECT_EQ(InstalledService<TNoteService>::Get(), &standIn);

    // Empties the slot so that the next call has something to install. That call answers false
    // because the class is known, yet it still installs the module's service: the two steps do not
    // depend on each other.
    InstalledService<TNoteService>::Install(nullptr);
    EXPECT_FALSE(registerModule()) << "the class is registered once";
    TNoteService* installed = InstalledService<TNoteService>::Get();
    EXPECT_NE(dynamic_cast<TModuleNoteService*>(installed), nullptr);
    EXPECT_FALSE(registerModule());
    // A further call finds the slot taken and must keep the same object, not put a new one in its
    // place.
    EXPECT_EQ(InstalledService<TNoteService>::Get(), installed);
    // The slot is shared by the process, so it is emptied again for the tests that follow.
    InstalledService<TNoteService>::Install(nullptr);
}

} // namespace
} // namespace qor

#include "DataModuleTest.moc"
