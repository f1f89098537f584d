#pragma once

#include "ActionCategory.h"
#include "BusFlags.h"
#include "ModuleContexts.h"
#include "ModuleFrameTable.h"
#include "ModuleIds.h"
#include "PartyServices.h"
#include "ViewStates.h"
#include "ZVBusClient.h"
#include "ZVBusDispatcher.h"

#include <QIcon>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QMetaObject;
class QWidget;

namespace qor {

namespace ModuleDataExchange {
class TXMLQorModuleDataExchange;
}

class IDataRow;
class TZVActionManager;
class TZVApplicationEvents;
class TZVCustomTreeNavigator;
class TZVImageViewList;
class TZVNavigatorItem;
class TZVOpenModuleCommand;
class TZVOpenModuleCommandList;
class TZVParty;

// The image that stands for a module command: an index into an image list.
struct TModuleImage {
    const QList<QIcon>* list = nullptr;
    int index = -1;

    // The null icon when the list holds no image at the index.
    QIcon Icon() const;
};

// The one navigator node of a module: its group, caption (empty takes the overview action's), the
// overview and New actions (the latter may be none) and the item's tag.
struct TNavigatorNode {
    int groupId = -1;
    QString caption;
    QAction* overview = nullptr;
    int tag = -1;
    QAction* newAction = nullptr;
};

// The menu category (numbered as in MenuCategories.h) a module's category items move into, and
// the containers where they move (every container when empty): the category submenu of the menu
// each item stands in (ModuleCategorySubmenu, MoveMenuItemToCategory), made on first use in the
// new-item and overview menus.
// A module with a menu of its own for some containers names it (kept, not owned): GetMainMenu
// gives it there instead of MainMenu, or no menu at all with withoutMenu; number 0 moves no item.
struct TMenuCategory {
    int number = 0;
    QList<ContainerType> containers;
    QMenu* menu = nullptr;
    bool withoutMenu = false;
};

// A mini panel's caption and parameter text.
struct TMiniParams {
    QString caption;
    QString parameter;
};

// NotifyStateChange(kModuleStateMenu, kModuleMenuChanged): the module's menu changed.
inline constexpr int kModuleStateMenu = 4;
inline constexpr int kModuleMenuChanged = 6;

// Group indexes of the main menu's items, kept in their menu actions' "groupIndex" property for
// the container's merge.
inline constexpr int kMenuGroupCreate = 4;
inline constexpr int kMenuGroupView = 5;
inline constexpr char kMenuGroupIndexProperty[] = "groupIndex";
// The position a module's menu entry takes in the main menu's item it is merged into.
inline constexpr char kMenuItemIndexProperty[] = "menuIndex";

// The class name without its namespace.
QString BareClassName(const QMetaObject& metaObject);

// The base of every clinical module's data module: one per open party and module, created by the
// frameset container, which sets the party and binds the command and state-change handlers
// before StartMessages. Its bus endpoint hears nothing until then.
//
// A module class declares static constexpr kModuleID and kModuleContexts for the registry
// (ModuleClassRegistration.h) and can be built from its owner alone; deriving from
// TZVdaModuleOf<Module> answers ModuleID and ModuleContexts from them. Its constructor fills
// Frames() (frames by command kind, mini panels by variant) and adds its actions with
// AddModuleAction; the base answers CreateFrame, GetMiniVariants, GetMiniDefaultSize and
// GetActionManager from those.
class TZVdaModule : public QObject, public TZVBusClient {
    Q_OBJECT

public:
    using TExecuteCommandHandler = std::function<void(QObject* sender, const QString& commandText)>;
    using TStateChangeHandler = std::function<void(TZVdaModule& module, int kind, int value)>;

    // Caption "NoName", no image index, the endpoint on bus and disabled.
    explicit TZVdaModule(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVdaModule() override;

    // The class of the module as made, without namespace.
    QString ClassName() const;
    const QString& Caption() const { return m_caption; }
    void SetCaption(const QString& caption) { m_caption = caption; }

    // Set by the container; kept, not owned.
    TZVParty* Party() const { return m_party; }
    // The party's patient; 0 without a party.
    int PartyPatientID() const;
    // The kind of the party's container; ctNone without a party.
    ContainerType PartyContainer() const;
    void SetParty(TZVParty* party) { m_party = party; }

    // The module's menu with the items mnuCreate ("ModuleMenuNew", the module's New actions) and
    // mnuVisa ("ModuleMenuOverview", its overviews); the module owns it.
    QMenu& MainMenu() const { return *m_mainMenu; }
    QMenu& MenuCreate() const { return *m_menuCreate; }
    QMenu& MenuVisa() const { return *m_menuVisa; }

    // The plain index of the New action's image before the module overlay; -1 until set.
    int OrgImageIndex() const { return m_orgImageIndex; }
    void SetOrgImageIndex(int index) { m_orgImageIndex = index; }

    // The party's module button strip given by AttachModuleList; nullptr before.
    TZVImageViewList* ImageViewList() const { return m_imageViewList; }
    TZVApplicationEvents& Events() const { return *m_events; }

    // Hands a non-empty command string to the container's handler; nothing without one.
    void SetOnExecuteCommand(TExecuteCommandHandler handler) { m_onExecuteCommand = std::move(handler); }
    void ExecuteCommand(QObject* sender, const QString& commandText);
    // Posts 1039 with the value through the module's endpoint.
    void PostModuleNotify(int value);
    void SetMessageFlags(TBusFlags flags);
    // Fires the container's state-change handler; nothing without one.
    void SetOnStateChange(TStateChangeHandler handler) { m_onStateChange = std::move(handler); }
    void NotifyStateChange(int kind, int value);
    void NotifyMenuChanged() { NotifyStateChange(kModuleStateMenu, kModuleMenuChanged); }

    // The module's image for the command drawn into a transparent bitmap of the size; a null
    // pixmap when the module gives none.
    QPixmap GetCommandBitmap(const QString& commandName, const QSize& size) const;
    // The action manager of the container kind when the session's rights allow the module for the
    // party's journal type; nullptr without the right, without installed rights or without a party.
    // Errors fetching the rights pass out.
    TZVActionManager* GetPermittedActionManager(ContainerType kind);
    // The module's mini panels: caption the module caption, visible, no items, then GetMiniVariants.
    void GetMiniFrameList(ContainerType framesetKind, QString& caption, bool& visible, QStringList& items);
    // Lets the module create the frame for the command; a frame without a name is named "frm"
    // and a new GUID (MakeUniqueComponentName), and a frame implementing IModuleFrameBinding is bound to the module. Frame
    // stays nullptr when the module offers none. The caller places and frees the frame.
    void CreateFrameForCommand(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command);
    // The same for module; frame nullptr without a module.
    static void CreateFrameForCommand(TZVdaModule* module, QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command);

    // The module's own actions (objectName "ActionManager1"); empty until AddModuleAction.
    TZVActionManager& ModuleActions();
    // Hands the command of that kind, view state, data row (-1 for none) and parameter text (when
    // given) for this module to the container.
    void RunModuleCommand(TModuleCommand kind, TViewState viewState = TViewState::vsNone, int dataRowID = -1,
                          const QString& paramsText = QString());

    // --- Overridables, in slot order. The bus handlers and DoBusMessage are TZVBusClient's. ---

    // The module's frame for the command kind; frame may bring the rich view (mcPatientPreView)
    // or the report manager (mcPatAttribPrint) in. The base makes what Frames() holds for the kind,
    // nothing for another kind; without a frames table it leaves frame as it is.
    virtual void CreateFrame(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command);
    // Binds the endpoint's subscriptions; called once, by the first StartMessages, before the
    // endpoint is enabled. Nothing in the base.
    virtual void CreateEvents();
    // The list SetContainerActions gave for the kind (nullptr for a kind given none) once any was
    // given; else ModuleActions() once the module added one, else nullptr, in the base.
    virtual TZVActionManager* GetActionManager(ContainerType kind);
    // Items: one line per mini panel, its parameter, ";" and its caption: the mini panels of
    // Frames() in the base.
    virtual void GetMiniVariants(ContainerType framesetKind, QString& caption, bool& visible, QStringList& items);
    // Enables the endpoint; overrides call it first.
    virtual void StartMessages();
    // The container has been built. Nothing in the base.
    virtual void FramesetOpened(bool showPopUps);
    virtual ::qor::ModuleContexts ModuleContexts() const = 0;
    virtual TModuleID ModuleID() const = 0;
    // Whether a "Send to" action of the module takes the document; true in the base.
    virtual bool AcceptsModuleMessage(const ModuleDataExchange::TXMLQorModuleDataExchange& document, const QString& actionName);
    // The module's menu adapted to its container's kind. The base moves the items of
    // AddCategoryMenuItem into the module's menu category in the category's containers and gives
    // the category's menu; nullptr (no menu) where the category says so, and for a module without
    // such items in containers no category lists.
    virtual QMenu* GetMainMenu();
    // The popup of the module's navigator node; nullptr with useDefault true in the base.
    virtual QMenu* GetNavigatorPopup(TZVNavigatorItem* node, bool& useDefault);
    // Adds the module's navigator items; the module's node. The base adds the node SetNavigatorNode
    // gave, in every context, or none.
    virtual TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context);
    // The base keeps the list.
    virtual void AttachModuleList(TZVImageViewList* list);
    // The caption of one of the module's commands; the module caption in the base.
    virtual QString GetCommandCaption(const QString& commandText) const;
    // The size Frames() gives the mini panel; 300 wide and 100 high for any other.
    virtual QSize GetMiniDefaultSize(const QString& miniName) const;
    // The 32-pixel module image at OrgImageIndex() in the base; none while that is -1.
    virtual TModuleImage GetModuleImage(const QString& commandName) const;
    // Lets the user edit a mini panel's parameters into result; true when edited. False in the base.
    virtual bool EditMiniParams(ContainerType kind, const TMiniParams& params, TMiniParams& result);
    // Writes the display items of target's row. Nothing in the base.
    virtual void RenderDataRowPreview(IDataRow& target);
    // Delivers the endpoint's queued messages that can be delivered now.
    virtual void FlushMessages();
    // Whether the user may switch away from / close the party; true in the base.
    virtual bool CanChangeParty();
    virtual bool CanCloseParty();
    // The main window's 60-second tick. Nothing in the base.
    virtual void NotifyTimer();
    // The commands the module offers in menus and macro editors; "Overview" (mcOverView) and
    // "New" (mcNew) in the base.
    virtual void GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list);
    // Sends the row as an electronic message; true when the row was found and handed on. False in
    // the base.
    virtual bool SendDataRow(int dataRowID);

    // TZVBusClient
    TModuleID BusModuleID() const override { return ModuleID(); }
    bool QueryPartyActive() const override;
    bool QueryCanFocus() const override { return true; }

protected:
    // What the module makes for its commands; filled by the module's constructor.
    TModuleFrameTable& Frames() { return m_frames; }
    // A new action of the module's own: tool tip the caption, the 16-pixel module image of the
    // index (none for -1), onTrigger run when it fires. qor::Exception for a name already taken.
    QAction* AddModuleAction(const QString& name, const QString& caption, int imageIndex, std::function<void()> onTrigger);
    // The same action filed under the category in the short-cut lists.
    QAction* AddModuleAction(const QString& name, const QString& caption, int imageIndex, TActionCategory category,
                             std::function<void()> onTrigger);
    // The same action in one of the module's further lists.
    QAction* AddModuleAction(TZVActionManager& list, const QString& name, const QString& caption, int imageIndex,
                             TActionCategory category, std::function<void()> onTrigger);
    // A further action list of the module's own under that object name, for modules that offer
    // other actions in each container kind; the module owns it.
    TZVActionManager& AddActionList(const QString& name);
    // The list the base's GetActionManager gives in the container kind; kept, not owned.
    void SetContainerActions(ContainerType kind, TZVActionManager& list) { m_containerActions[kind] = &list; }
    // The node the base's AddNavigatorItems adds.
    void SetNavigatorNode(TNavigatorNode node) { m_navigatorNode = std::move(node); }
    // The category the base's GetMainMenu moves the items of AddCategoryMenuItem into.
    void SetMenuCategory(TMenuCategory category) { m_menuCategories = {std::move(category)}; }
    // Categories by container: the base's GetMainMenu takes the first whose containers hold the
    // party's container kind.
    void SetMenuCategories(QList<TMenuCategory> categories) { m_menuCategories = std::move(categories); }
    // An item of the overviews (mnuVisa), named name, with the action's icon and caption, that
    // triggers it; the base's GetMainMenu moves it into the module's menu category.
    QAction* AddCategoryMenuItem(const QString& name, QAction* action);
    // The same item in the module's menu (MenuCreate or MenuVisa).
    QAction* AddCategoryMenuItem(QMenu& menu, const QString& name, QAction* action);

private:
    void BindFrame(QWidget& frame, const TZVOpenModuleCommand& command);
    ContainerType PartyContainerType() const;
    void MoveCategoryItems(const TMenuCategory& category);

    QString m_caption;
    TZVParty* m_party = nullptr;
    std::unique_ptr<QMenu> m_mainMenu;
    QMenu* m_menuCreate = nullptr;
    QMenu* m_menuVisa = nullptr;
    int m_orgImageIndex = -1;
    TNavigatorNode m_navigatorNode;
    QList<TMenuCategory> m_menuCategories;
    QList<std::pair<QMenu*, QAction*>> m_categoryItems;
    TZVImageViewList* m_imageViewList = nullptr;
    std::unique_ptr<TZVApplicationEvents> m_events;
    bool m_eventsCreated = false;
    TExecuteCommandHandler m_onExecuteCommand;
    TStateChangeHandler m_onStateChange;
    TModuleFrameTable m_frames;
    std::unique_ptr<TZVActionManager> m_actions;
    std::vector<std::unique_ptr<TZVActionManager>> m_actionLists;
    QMap<ContainerType, TZVActionManager*> m_containerActions;
};

// The base of a module class: ModuleID and ModuleContexts answer the class's kModuleID and
// kModuleContexts, so they are written once. Base is TZVdaModule or a shared base derived from it.
template <typename Module, typename Base = TZVdaModule>
class TZVdaModuleOf : public Base {
public:
    using Base::Base;

    ::qor::ModuleContexts ModuleContexts() const override { return Module::kModuleContexts; }
    TModuleID ModuleID() const override { return Module::kModuleID; }
};

} // namespace qor
