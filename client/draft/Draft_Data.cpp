/*
 * Adds the Draft module to the client: one action, a menu entry, a mini panel, an overview frame
 * and a navigator item. The action runs mcOverView, the command under which the overview frame is
 * added. The menu entry and the navigator item are both tied to that same action, so the view is
 * opened in one way from either place.
 */
#include "Draft_Data.h"

#include "Draft_Mini.h"
#include "Draft_OverView.h"
#include "ImageModules.h"
#include "MenuCategories.h"
#include "ModuleClassRegistration.h"
#include "ZVTreeNavigator.h"

#include <QAction>
#include <QMenu>

namespace qor {

namespace {

constexpr int kMenuCategoryTracking = 4;

} // namespace

TZVDraftData::TZVDraftData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus),
      m_viewDraft(AddModuleAction(QStringLiteral("act0BViewDraft"), tr("Draft"), kDraftImageIndex,
                                  [this] { RunModuleCommand(TModuleCommand::mcOverView); }))
{
    SetCaption(tr("Draft"));
    SetOrgImageIndex(kDraftImageIndex);
    m_viewDraft->setToolTip(tr("Draft"));
    QAction* view = MenuVisa().addAction(m_viewDraft->text());
    view->setObjectName(QStringLiteral("muViewDraft"));
    // The menu entry is a second QAction, so its trigger is passed on; without this connection a
    // click on it would not reach m_viewDraft.
    connect(view, &QAction::triggered, m_viewDraft, &QAction::trigger);
    Frames().AddMiniPanel<TfrmDraftMini>(QStringLiteral("0"), tr("Draft"));
    Frames().AddFrame<TfrmDraftOverView>(TModuleCommand::mcOverView);
}

QMenu* TZVDraftData::GetMainMenu()
{
    MoveMenuItemToCategory(m_viewDraft, kMenuCategoryTracking);
    return &MainMenu();
}

TZVNavigatorItem* TZVDraftData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType)
{
    return navigator->AddModuleItem(ngTracking, ModuleIDToInt(kModuleID), m_viewDraft->text(), m_viewDraft, -1, nullptr);
}

TModuleImage TZVDraftData::GetModuleImage(const QString&) const
{
    return {&ImageModule2().cxModules_32().Icons(), OrgImageIndex()};
}

bool RegisterDraftModule()
{
    return RegisterModuleClass<TZVDraftData>();
}

} // namespace qor
