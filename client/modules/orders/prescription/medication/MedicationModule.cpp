/*
 * Builds what the prescription modules have in common, with an edition supplying the names, ids
 * and captions that differ. The constructor creates the actions and hangs them in the menus, and a
 * derived module then registers its frames through the protected Add methods. Commands travel as
 * text: the graph action composes one, and the edit frames and the caption are later chosen by the
 * parameter text found in it. The edition's graph parameters are thus used both to write the
 * command and to recognise it.
 */
#include "MedicationModule.h"

#include "DataRowPreViewRich.h"
#include "ImageModules.h"
#include "MedicationRows.h"
#include "ModuleCommandList.h"
#include "OpenModuleCommand.h"
#include "PrescriptionModuleMenus.h"
#include "ZVTreeNavigator.h"

#include <QAction>
#include <QMenu>

#include <memory>

namespace qor {

namespace {

// These texts are matched exactly, including case, when a frame is chosen for an edit command.
const QString kEditParams = QStringLiteral("Edit");
const QString kDoseChangeParams = QStringLiteral("DoseCh");
const QString kCurrentMini = QStringLiteral("1");
const QString kFormsMini = QStringLiteral("2");

QString ParamsOf(const TZVOpenModuleCommand& command)
{
    return command.ParamCommand().GetParamsText();
}

} // namespace

// Packs the module id, kind, view state and parameters into the text form that GetCommandCaption
// can parse again.
QString MedicationGraphCommandText(TModuleID moduleId, const TMedicationGraphCommand& graph)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(moduleId));
    command.SetCommand(graph.kind);
    command.ParamCommand().SetViewState(graph.viewState);
    command.ParamCommand().SetParamsText(graph.params);
    return command.ToString();
}

// The actions are declared before m_edition, so they are initialised first and can read the
// parameter before it is moved away. Declaring m_edition ahead of them would leave them empty
// names and captions. The graph handler reads m_edition instead, because it runs long after the
// parameter is gone.
TZVMedicationModule::TZVMedicationModule(QObject* owner, TZVBusDispatcher& bus, TEdition edition)
    : TZVdaModule(owner, bus),
      m_newPrescription(AddModuleAction(edition.newActionName, edition.caption, edition.imageIndex, TActionCategory::New,
                                        [this] { RunModuleCommand(TModuleCommand::mcNew, TViewState::vsNew); })),
      m_viewPrescription(AddModuleAction(edition.viewActionName, tr("Overview"), edition.imageIndex, TActionCategory::OverView,
                                         [this] { RunModuleCommand(TModuleCommand::mcOverView); })),
      m_viewGraph(
          AddModuleAction(edition.graphActionName, tr("Graph"), edition.graphImageIndex, TActionCategory::OverView,
                          [this] { ExecuteCommand(this, MedicationGraphCommandText(m_edition.moduleId, m_edition.graph)); })),
      m_prescriptionMenu(
          AddModuleAction(edition.menuTitleName, edition.caption, edition.imageIndex, TActionCategory::OverView, [] {})),
      m_edition(std::move(edition))
{
    m_newPrescription->setToolTip(m_edition.toolTip);
    m_viewPrescription->setToolTip(m_edition.toolTip);
    m_viewGraph->setToolTip(m_edition.graphToolTip);
    // Stays at -1 if the overlay supplies no original image, and the edition's own image index is
    // then used.
    int orgImageIndex = -1;
    ImageModule2().ApplyModuleOverlay(*m_newPrescription, orgImageIndex, m_edition.moduleId);
    SetOrgImageIndex(orgImageIndex >= 0 ? orgImageIndex : m_edition.imageIndex);
    SetCaption(m_edition.caption);
    AddPrescriptionMenus(MenuCreate(), MenuVisa(), {*m_newPrescription, *m_prescriptionMenu, *m_viewPrescription, *m_viewGraph},
                         m_edition.newMenuItemName, m_edition.menuName);
}

FacadeSession TZVMedicationModule::Session() const
{
    return PrescriptionSession(Party());
}

void TZVMedicationModule::AddEditFrames(TModuleFrameTable::TFrameFactory edit, TModuleFrameTable::TFrameFactory doseChange)
{
    // The factories are moved into the stored function, which has to keep them for commands that
    // arrive after this method has returned.
    Frames().AddFrame(TModuleCommand::mcEdit, [edit = std::move(edit), doseChange = std::move(doseChange)](
                                                  QWidget* owner, QWidget* given, const TZVOpenModuleCommand& command) {
        const QString params = ParamsOf(command);
        if (params == kEditParams)
            return edit(owner, given, command);
        if (params == kDoseChangeParams)
            return doseChange(owner, given, command);
        // The cast gives this return the same type as the others, which a lambda without a
        // declared return type requires. Unknown parameters thus yield a null widget.
        return static_cast<QWidget*>(nullptr);
    });
}

void TZVMedicationModule::AddPreviewFrame()
{
    Frames().AddFrame(TModuleCommand::mcPreView, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        // The pointer owns the preview until it is loaded. If LoadPreview throws, the half-filled
        // widget is deleted at once instead of staying behind as a child of owner.
        auto preview = std::make_unique<TfrmDataRowPreViewRich>(owner);
        LoadPreview(*preview, command.ParamCommand().DataRowID());
        return static_cast<QWidget*>(preview.release());
    });
}

void TZVMedicationModule::AddMiniPanels(const QString& currentCaption, const QString& formsCaption, QSize defaultSize,
                                        const TModuleFrameTable::TMiniFactory& make)
{
    // Holds a reference to the caller's maker and not a copy, so one installed later is still
    // found, and an empty one gives no panel. The object passed as make must live as long as the
    // panels can be requested, so it cannot be a temporary.
    const auto mini = [&make](QWidget* owner, TZVBusDispatcher& bus) -> QWidget* { return make ? make(owner, bus) : nullptr; };
    // Offered as "1; " + caption: the blank puts the module's caption before the panel's.
    Frames().AddMiniPanel(kCurrentMini, QLatin1Char(' ') + currentCaption, mini, defaultSize);
    Frames().AddMiniPanel(kFormsMini, QLatin1Char(' ') + formsCaption, mini, defaultSize);
}

QMenu* TZVMedicationModule::GetMainMenu()
{
    return &MainMenu();
}

// The item carries both the overview and the new action; the container type makes no difference.
TZVNavigatorItem* TZVMedicationModule::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType)
{
    return navigator->AddModuleItem(ngCasebook, ModuleIDToInt(m_edition.moduleId), m_edition.caption, m_viewPrescription, 0,
                                    m_newPrescription);
}

QString TZVMedicationModule::GetCommandCaption(const QString& commandText) const
{
    TZVOpenModuleCommand command;
    command.Parse(commandText);
    // Only the parameters decide, so a command of another kind with the same parameter text would
    // also get the graph caption, such as "Caption-Graph".
    if (ParamsOf(command) == m_edition.graph.params)
        return Caption() + u'-' + tr("Graph");
    return Caption();
}

void TZVMedicationModule::GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list)
{
    // The base class's commands come first, and the graph is appended to them. Add returns the
    // index of the new entry, which is needed to give it the parameters that GetCommandCaption
    // looks for.
    TZVdaModule::GetModuleCommands(kind, list);
    const int index = list.Add(tr("Graph"), m_edition.graph.kind);
    list.GetItem(index).command->ParamCommand().SetParamsText(m_edition.graph.params);
}

} // namespace qor
