/*
 * Sets up the time series module: its view action and menu entry, the frames its commands open and
 * its place in the navigator. The constructor creates the action first, since the menu entry takes
 * its icon and text from it, and then fills the frame table. Opening the overview from the menu or
 * the action ends in the same mcOverView command.
 */
#include "TimeSerie_Data.h"

#include "ModuleClassRegistration.h"
#include "ModuleCommandList.h"
#include "OpenModuleCommand.h"
#include "TimeSerie_Graph.h"
#include "TimeSerie_OverView.h"
#include "TimeSerie_Settings.h"
#include "ZVFrameData.h"
#include "ZVTreeNavigator.h"

#include <QAction>
#include <QMenu>

namespace qor {

namespace {

// The modules whose values the time series shows.
bool IsLinkedModule(TModuleID module)
{
    return module == TModuleID::miLab || module == TModuleID::miBookMemo || module == TModuleID::miMeasurement ||
           module == TModuleID::miGrowth;
}

} // namespace

TZVTimeSerieData::TZVTimeSerieData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus),
      m_viewTimeSerie(AddModuleAction(QStringLiteral("act07ViewTimeSerie"), tr("Timeseries"), kViewImageIndex,
                                      TActionCategory::OverView, [this] { RunModuleCommand(TModuleCommand::mcOverView); }))
{
    m_viewTimeSerie->setToolTip(tr("Timeseries overview"));
    SetOrgImageIndex(kViewImageIndex);
    SetCaption(tr("Timeseries"));
    QAction* item = MenuVisa().addAction(m_viewTimeSerie->icon(), m_viewTimeSerie->text());
    item->setObjectName(QStringLiteral("muViewTimeSerie"));
    // The menu entry is an action of its own that only triggers the view action, so both run one
    // handler.
    connect(item, &QAction::triggered, m_viewTimeSerie, &QAction::trigger);
    AddFrames();
}

void TZVTimeSerieData::AddFrames()
{
    TModuleFrameTable& frames = Frames();
    // The settings page gets a builder of its own because the casebook type in the command's
    // parameters has to reach it before its first activation, where FillCaseBooks uses it.
    frames.AddFrame(TModuleCommand::mcSettings, [](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        auto* page = new TZVTimeSerieSettingsFrame(owner);
        page->SetPageParams(command.ParamCommand().GetParamsText());
        return page;
    });
    frames.AddFrame<TfrmTimeSerieOverView>(TModuleCommand::mcOverView);
    frames.AddFrame<TfrmTSGraph1>(TModuleCommand::mcCustom1);
}

QMenu* TZVTimeSerieData::GetMainMenu()
{
    return &MainMenu();
}

TZVNavigatorItem* TZVTimeSerieData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType)
{
    TZVNavigatorItem* item = navigator->AddModuleItem(ngCasebook, ModuleIDToInt(kModuleID), tr("Timeseries"), m_viewTimeSerie, 0,
                                                      nullptr);
    TZVFrameData* frameData = FrameData();
    // Without an item there is nothing to link to, and without frame data there are no modules to
    // look through; the caller gets the item, or null, as it is.
    if (!item || !frameData)
        return item;
    // Only modules present in the main container are linked, so a session without the lab module
    // gets no lab link.
    for (TZVdaModule* module : frameData->GetMainContainerModules())
        if (IsLinkedModule(module->ModuleID()))
            item->AddLinkedModule(ModuleIDToInt(module->ModuleID()));
    return item;
}

void TZVTimeSerieData::GetModuleCommands(ContainerType, TZVOpenModuleCommandList& list)
{
    list.Add(tr("Overview"), TModuleCommand::mcOverView);
}

bool RegisterTimeSerieModule()
{
    return RegisterModule<TZVTimeSerieData>();
}

} // namespace qor
