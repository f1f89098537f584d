/*
 * The base of the data modules: it turns commands into frames, keeps the module's actions and
 * menus, and passes commands and state changes to the handlers its host sets. Frames come from the
 * frame table through CreateFrame and are then bound to party, command and module. Menu items
 * registered with a category are moved into their submenus only when GetMainMenu is asked, because
 * the category depends on the party's container. Message delivery is off from construction until
 * StartMessages. Many methods are plain defaults that answer for a module without behaviour of its
 * own.
 */
#include "ZVdaModule.h"

#include "ActionImage.h"
#include "ActiveParty.h"
#include "ComponentNames.h"
#include "ImageModules.h"
#include "MenuCategories.h"
#include "ModuleCategoryMenu.h"
#include "ModuleCommandList.h"
#include "ModuleMenuItem.h"
#include "ModuleFrameBinding.h"
#include "OpenModuleCommand.h"
#include "SessionRights.h"
#include "UserRights.h"
#include "ZVActionManager.h"
#include "ZVApplicationEvents.h"
#include "ZVParty.h"
#include "ZVTreeNavigator.h"

#include <QAction>
#include <QMenu>
#include <QMetaObject>
#include <QPainter>
#include <QWidget>

namespace qor {

namespace {

std::unique_ptr<QMenu> NewMainMenu()
{
    auto menu = std::make_unique<QMenu>();
    menu->setObjectName(QStringLiteral("MainMenu"));
    return menu;
}

} // namespace

QMenu& AddModuleGroupMenu(QMenu& menu, const QString& name, const QString& caption, int groupIndex)
{
    QMenu* group = AddModuleSubmenu(menu, name, caption);
    group->menuAction()->setProperty(kMenuGroupIndexProperty, groupIndex);
    return *group;
}

QIcon TModuleImage::Icon() const
{
    // An index equal to the size is already outside: a list of 10 images serves 0 to 9, and
    // anything else gives a null icon, which GetCommandBitmap turns into a null pixmap.
    if (!list || index < 0 || index >= list->size())
        return {};
    return list->at(index);
}

// For "qor::TZVdaModule" the last separator is at 3, so the name is cut from 5 and "TZVdaModule"
// remains. A class outside any namespace keeps its whole name.
QString BareClassName(const QMetaObject& metaObject)
{
    const QString name = QString::fromLatin1(metaObject.className());
    const int separator = name.lastIndexOf(QLatin1String("::"));
    return separator < 0 ? name : name.mid(separator + 2);
}

// Both submenus are added to m_mainMenu, so it has to be initialised before m_menuCreate and
// m_menuVisa, which point at menus that it owns.
TZVdaModule::TZVdaModule(QObject* owner, TZVBusDispatcher& bus)
    : QObject(owner), m_caption(QStringLiteral("NoName")), m_mainMenu(NewMainMenu()),
      m_menuCreate(
          &AddModuleGroupMenu(*m_mainMenu, QStringLiteral("mnuCreate"), QStringLiteral("ModuleMenuNew"), kMenuGroupCreate)),
      m_menuVisa(
          &AddModuleGroupMenu(*m_mainMenu, QStringLiteral("mnuVisa"), QStringLiteral("ModuleMenuOverview"), kMenuGroupView)),
      m_events(std::make_unique<TZVApplicationEvents>(*this, bus))
{
    m_events->SetEnabled(false);
}

// Defaulted here, where the types held by unique_ptr are complete, as deleting them requires.
TZVdaModule::~TZVdaModule() = default;

QString TZVdaModule::ClassName() const
{
    return BareClassName(*metaObject());
}

void TZVdaModule::ExecuteCommand(QObject* sender, const QString& commandText)
{
    if (commandText.isEmpty() || !m_onExecuteCommand)
        return;
    // The call goes through a copy, so the running callable stays alive even if the command
    // replaces the member or destroys the module. Nothing after the call may touch the module.
    const TExecuteCommandHandler handler = m_onExecuteCommand;
    handler(sender, commandText);
}

void TZVdaModule::PostModuleNotify(int value)
{
    m_events->PostModuleNotify(value);
}

void TZVdaModule::SetMessageFlags(TBusFlags flags)
{
    m_events->SetFlags(flags);
}

void TZVdaModule::NotifyStateChange(int kind, int value)
{
    if (!m_onStateChange)
        return;
    const TStateChangeHandler handler = m_onStateChange;
    handler(*this, kind, value);
}

QPixmap TZVdaModule::GetCommandBitmap(const QString& commandName, const QSize& size) const
{
    const QIcon icon = GetModuleImage(commandName).Icon();
    if (icon.isNull())
        return {};
    QPixmap bitmap(size);
    // A new pixmap's content is undefined, so it has to be cleared before an icon with transparent
    // parts is painted on it.
    bitmap.fill(Qt::transparent);
    QPainter painter(&bitmap);
    icon.paint(&painter, bitmap.rect());
    return bitmap;
}

TZVActionManager* TZVdaModule::GetPermittedActionManager(ContainerType kind)
{
    TZVUserRights* rights = SessionUserRights();
    // Without session rights or a party the answer is nullptr, the same as for a refused module.
    // The right is checked per journal type of the party, so the answer can change when the party
    // does.
    if (!rights || !m_party || !rights->IsModuleAllowed(m_party->JournalTypeID(), ModuleID()))
        return nullptr;
    return GetActionManager(kind);
}

void TZVdaModule::GetMiniFrameList(ContainerType framesetKind, QString& caption, bool& visible, QStringList& items)
{
    // The defaults are set before the virtual call, so an override changes only what differs and
    // appends to an empty list.
    caption = m_caption;
    visible = true;
    items.clear();
    GetMiniVariants(framesetKind, caption, visible, items);
}

void TZVdaModule::CreateFrameForCommand(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command)
{
    // An empty frame table leaves the caller's frame in place, and that frame is then bound like a
    // newly made one.
    CreateFrame(owner, frame, command);
    if (frame)
        BindFrame(*frame, command);
}

void TZVdaModule::CreateFrameForCommand(TZVdaModule* module, QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command)
{
    // Without a module the caller's frame is cleared as well, so no earlier frame is mistaken for
    // the result.
    if (!module) {
        frame = nullptr;
        return;
    }
    module->CreateFrameForCommand(owner, frame, command);
}

void TZVdaModule::BindFrame(QWidget& frame, const TZVOpenModuleCommand& command)
{
    if (frame.objectName().isEmpty())
        frame.setObjectName(MakeUniqueComponentName(QStringLiteral("frm")));
    // The binding interface is not a QObject, so the cast goes through the frame's dynamic type. A
    // frame that doesn't implement it is still named and used, just not bound.
    auto* binding = dynamic_cast<IModuleFrameBinding*>(&frame);
    if (!binding)
        return;
    binding->BindToModule(TModuleFrameBinding{m_party, command.ParamCommand().ToString(), command.ToString(),
                                              command.GetCommand(), this, ModuleID()});
}

TZVActionManager& TZVdaModule::ModuleActions()
{
    if (!m_actions) {
        // The list is both a child of the module and held by m_actions. The member is destroyed
        // before the QObject base and removes itself from its parent, so it is deleted once.
        m_actions = std::make_unique<TZVActionManager>(this);
        m_actions->setObjectName(QStringLiteral("ActionManager1"));
    }
    return *m_actions;
}

QAction* TZVdaModule::AddModuleAction(const QString& name, const QString& caption, int imageIndex,
                                      std::function<void()> onTrigger)
{
    return AddModuleAction(name, caption, imageIndex, TActionCategory::None, std::move(onTrigger));
}

QAction* TZVdaModule::AddModuleAction(const QString& name, const QString& caption, int imageIndex, TActionCategory category,
                                      std::function<void()> onTrigger)
{
    return AddModuleAction(ModuleActions(), name, caption, imageIndex, category, std::move(onTrigger));
}

QAction* TZVdaModule::AddModuleAction(TZVActionManager& list, const QString& name, const QString& caption, int imageIndex,
                                      TActionCategory category, std::function<void()> onTrigger)
{
    QAction* action = list.AddAction(name, caption);
    action->setToolTip(caption);
    SetActionCategory(*action, category);
    // A negative index means no image: neither the index nor an icon is set on the action.
    if (imageIndex >= 0) {
        SetActionImageIndex(*action, imageIndex);
        action->setIcon(ImageModule2().cxModules_16().GetIcon(imageIndex));
    }
    // With the module as context the connection ends when the module is destroyed, even if the
    // list's action lives longer. onTrigger is called unchecked, so it must not be empty.
    connect(action, &QAction::triggered, this, [onTrigger = std::move(onTrigger)] { onTrigger(); });
    return action;
}

void TZVdaModule::RunModuleCommand(TModuleCommand kind, TViewState viewState, int dataRowID, const QString& paramsText)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(ModuleID()));
    command.SetCommand(kind);
    command.ParamCommand().SetViewState(viewState);
    command.ParamCommand().SetDataRowID(dataRowID);
    if (!paramsText.isEmpty())
        command.ParamCommand().SetParamsText(paramsText);
    // The command travels as text through the module's own handler, so nothing happens while none
    // is set.
    ExecuteCommand(this, command.ToString());
}

int TZVdaModule::PartyPatientID() const
{
    return m_party ? m_party->Patient().ID() : 0;
}

ContainerType TZVdaModule::PartyContainer() const
{
    return m_party ? m_party->GetContainerType() : ContainerType::ctNone;
}

// Differs from PartyContainer only without a party: ctUser here, which CreateFrame checks against
// the mini-panel containers, and ctNone there, which GetMainMenu matches against the categories.
ContainerType TZVdaModule::PartyContainerType() const
{
    return m_party ? m_party->GetContainerType() : ContainerType::ctUser;
}

void TZVdaModule::CreateFrame(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command)
{
    m_frames.CreateFrame(owner, frame, command, PartyContainerType(), m_events->Bus());
}

TZVActionManager& TZVdaModule::AddActionList(const QString& name)
{
    // The list is allocated on its own, so the returned reference stays valid when more lists are
    // added.
    auto& list = m_actionLists.emplace_back(std::make_unique<TZVActionManager>(this));
    list->setObjectName(name);
    return *list;
}

TZVActionManager* TZVdaModule::GetActionManager(ContainerType kind)
{
    // Once any container has its own entry, a kind without one gets nullptr and not the general
    // list. With no entries at all, the general list serves every kind, and is nullptr until
    // ModuleActions has first been called.
    if (!m_containerActions.isEmpty())
        return m_containerActions.value(kind, nullptr);
    return m_actions.get();
}

QMenu* TZVdaModule::GetMainMenu()
{
    const ContainerType kind = PartyContainer();
    // The first category that fits the container decides, so the order of entries matters: one
    // without containers fits everything and hides those after it.
    for (const TMenuCategory& category : std::as_const(m_menuCategories)) {
        if (!category.containers.isEmpty() && !category.containers.contains(kind))
            continue;
        if (category.withoutMenu)
            return nullptr;
        MoveCategoryItems(category);
        return category.menu ? category.menu : m_mainMenu.get();
    }
    // No category fits: the main menu is still given when items were registered, and they stay
    // where they are.
    return m_categoryItems.isEmpty() ? nullptr : m_mainMenu.get();
}

void TZVdaModule::MoveCategoryItems(const TMenuCategory& category)
{
    // Number 0 stands for a category that leaves the items in place.
    if (category.number == 0)
        return;
    for (const auto& [menu, item] : std::as_const(m_categoryItems)) {
        // Called to make sure the submenu exists before the move; an item whose menu has no such
        // submenu is left alone. The entries stay in m_categoryItems, so each GetMainMenu call
        // that reaches this runs over them again with the category then chosen.
        if (ModuleCategorySubmenu(*menu, category.number))
            MoveMenuItemToCategory(item, category.number);
    }
}

QAction* TZVdaModule::AddCategoryMenuItem(const QString& name, QAction* action)
{
    return AddCategoryMenuItem(*m_menuVisa, name, action);
}

QAction* TZVdaModule::AddCategoryMenuItem(QMenu& menu, const QString& name, QAction* action)
{
    QAction* item = AddModuleMenuItem(menu, name, action);
    // The menu's address is kept for later moves, so the menu must live as long as GetMainMenu can
    // be called.
    m_categoryItems.append({&menu, item});
    return item;
}

TZVNavigatorItem* TZVdaModule::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context)
{
    const TNavigatorNode& node = m_navigatorNode;
    // The overview action decides whether the module appears in the navigator at all; a node with
    // only a new action adds nothing.
    if (!node.overview)
        return nullptr;
    return navigator->AddModuleItem(node.groupId, ModuleIDToInt(ModuleID()), node.caption, node.overview, node.tag,
                                    node.newAction);
}

void TZVdaModule::CreateEvents() {}

void TZVdaModule::GetMiniVariants(ContainerType framesetKind, QString& caption, bool& visible, QStringList& items)
{
    items << m_frames.MiniVariants();
}

void TZVdaModule::StartMessages()
{
    if (!m_eventsCreated) {
        // Set before the call, so a StartMessages from within CreateEvents does not run it a
        // second time. Delivery is enabled only afterwards, when the handlers are in place.
        m_eventsCreated = true;
        CreateEvents();
    }
    m_events->SetEnabled(true);
}

void TZVdaModule::FramesetOpened(bool showPopUps) {}

bool TZVdaModule::AcceptsModuleMessage(const ModuleDataExchange::TXMLQorModuleDataExchange& document, const QString& actionName)
{
    return true;
}

QMenu* TZVdaModule::GetNavigatorPopup(TZVNavigatorItem* node, bool& useDefault)
{
    useDefault = true;
    return nullptr;
}

void TZVdaModule::AttachModuleList(TZVImageViewList* list)
{
    m_imageViewList = list;
}

QString TZVdaModule::GetCommandCaption(const QString& commandText) const
{
    return m_caption;
}

QSize TZVdaModule::GetMiniDefaultSize(const QString& miniName) const
{
    return m_frames.MiniDefaultSize(miniName);
}

TModuleImage TZVdaModule::GetModuleImage(const QString& commandName) const
{
    // Every command gets the module's own image here, whatever its name; the range is checked
    // later, in TModuleImage::Icon.
    return {&ImageModule2().cxModules_32().Icons(), OrgImageIndex()};
}

bool TZVdaModule::EditMiniParams(ContainerType kind, const TMiniParams& params, TMiniParams& result)
{
    return false;
}

void TZVdaModule::RenderDataRowPreview(IDataRow& target) {}

void TZVdaModule::FlushMessages()
{
    m_events->FlushMessages();
}

bool TZVdaModule::CanChangeParty()
{
    return true;
}

bool TZVdaModule::CanCloseParty()
{
    return true;
}

void TZVdaModule::NotifyTimer() {}

void TZVdaModule::GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list)
{
    list.Add(QStringLiteral("Overview"), TModuleCommand::mcOverView);
    list.Add(QStringLiteral("New"), TModuleCommand::mcNew);
}

bool TZVdaModule::SendDataRow(int dataRowID)
{
    return false;
}

bool TZVdaModule::QueryPartyActive() const
{
    return IsActiveParty(m_party);
}

} // namespace qor
