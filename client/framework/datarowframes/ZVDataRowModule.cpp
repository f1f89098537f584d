/*
 * Gives a data module its access to journal rows and turns what the user asks for into commands or
 * previews. The new and overview actions, and frames working on a row, go through RunCommand,
 * which packs module, command, view state and row id into one command text. The frame registered
 * by AddPreviewFrame reads the row id back from such a command and has FillPreview load and write
 * the row. A single facade member serves these paths and is given the current party on every
 * Facade() call.
 */
#include "ZVDataRowModule.h"

#include "ActionImage.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "FrameDataWaitScope.h"
#include "ImageModules.h"
#include "OpenModuleCommand.h"
#include "PartySession.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVTreeNavigator.h"

#include <QAction>
#include <QMenu>

namespace qor {

namespace {

// The menu item is an action of its own that triggers the module's action. Icon and text are read
// once here, so a later change to the action does not reach the item.
void AddMenuItem(QMenu& menu, const QString& name, QAction* action)
{
    QAction* item = menu.addAction(action->icon(), action->text());
    item->setObjectName(name);
    QObject::connect(item, &QAction::triggered, action, &QAction::trigger);
}

} // namespace

TZVDataRowModule::TZVDataRowModule(QObject* owner, TZVBusDispatcher& bus, const DataRowModule& rows) : TZVdaModule(owner, bus)
{
    m_facade.SetModule(rows);
    SetMenuCategory({});
}

TZVDataRowModule::~TZVDataRowModule() = default;

void TZVDataRowModule::AddRowActions(const TActionTexts& newRow, const TActionTexts& overview, int imageIndex)
{
    m_newAction = AddModuleAction(newRow.name, newRow.caption, imageIndex, TActionCategory::New,
                                  [this] { RunCommand(TModuleCommand::mcNew, TViewState::vsNew); });
    m_overviewAction = AddModuleAction(overview.name, overview.caption, imageIndex, TActionCategory::OverView,
                                       [this] { RunCommand(TModuleCommand::mcOverView, TViewState::vsNone); });
    m_newAction->setToolTip(newRow.hint);
    m_overviewAction->setToolTip(overview.hint);
    int orgImageIndex = -1;
    // Has to come before AddMenuItem, which takes over the action's icon as it is at that moment.
    ImageModule2().ApplyModuleOverlay(*m_newAction, orgImageIndex, ModuleID());
    // The index stays -1 when the overlay call reports none, and then the plain index counts: with
    // imageIndex 12, -1 gives 12, while a reported 0 is kept as a valid index.
    SetOrgImageIndex(orgImageIndex >= 0 ? orgImageIndex : imageIndex);
    AddMenuItem(MenuCreate(), newRow.menuItem, m_newAction);
    AddMenuItem(MenuVisa(), overview.menuItem, m_overviewAction);
}

TZVNavigatorItem* TZVDataRowModule::AddCasebookNavigatorItem(TZVCustomTreeNavigator* navigator, int tag)
{
    return navigator->AddModuleItem(ngCasebook, ModuleIDToInt(ModuleID()), QString(), m_overviewAction, tag, m_newAction);
}

const TZVDRFacade& TZVDataRowModule::Facade()
{
    // Set on each call, so that a change of party takes effect with the next request; fetch the
    // facade through this method, not through m_facade.
    m_facade.SetParty(Party());
    return m_facade;
}

FacadeSession TZVDataRowModule::Session() const
{
    return PartySession(Party());
}

void TZVDataRowModule::RunCommand(TModuleCommand kind, TViewState viewState, int dataRowID)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(ModuleID()));
    command.SetCommand(kind);
    command.ParamCommand().SetViewState(viewState);
    command.ParamCommand().SetDataRowID(dataRowID);
    ExecuteCommand(this, command.ToString());
}

QWidget* TZVDataRowModule::CreatePreview(QWidget* owner, int dataRowID)
{
    // The unique_ptr deletes the preview if FillPreview throws; otherwise the half-filled widget
    // would stay with its parent.
    auto preview = std::make_unique<TfrmDataRowPreViewRich>(owner);
    FillPreview(*preview, dataRowID, -1);
    return preview.release();
}

std::unique_ptr<DataSet> TZVDataRowModule::FillPreview(TfrmDataRowPreViewRich& preview, int dataRowID, int version)
{
    const TFrameDataWaitScope wait;
    std::unique_ptr<DataSet> row = version == -1 ? Facade().GetDataRow(dataRowID)
                                                 : Facade().GetDataRowVersion(dataRowID, version);
    row->First();
    preview.BeginLoad();
    preview.SetModuleImage(OrgImageIndex());
    preview.SetCaption(PreviewCaption());
    // For an empty result the preview shows just image and caption. The empty set is still
    // returned, so callers test IsEmpty before they read fields.
    if (!row->IsEmpty()) {
        preview.LoadHeaderFromDataSet(*row);
        WritePreviewRows(preview, *row);
    }
    preview.EndLoad();
    return row;
}

void TZVDataRowModule::AddPreviewFrame()
{
    Frames().AddFrame(TModuleCommand::mcPreView, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        return CreatePreview(owner, command.ParamCommand().DataRowID());
    });
    Frames().SetMiniPanelContainers({ContainerType::ctCasebook});
}

} // namespace qor
