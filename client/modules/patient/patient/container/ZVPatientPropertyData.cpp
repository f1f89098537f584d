/*
 * Gives the patient card its place in the client: the constructor registers the action, the
 * screens and the menu entries, and two free functions pick out the modules whose attributes make
 * up the card. The action and act07NewPatientPropertyExecute only send open commands; the frames
 * registered for those commands do the work. PrintPatientCard uses the same module selection, lets
 * each module put its part on a panel tied to one report manager, and runs that manager last, so
 * the parts must be in place before it prints.
 */
#include "ZVPatientPropertyData.h"

#include "ModuleCategoryMenu.h"
#include "ModuleClassRegistration.h"
#include "OpenModuleCommand.h"
#include "PatientCardDialogsRegistration.h"
#include "PatientCardPrintPanel.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVReportManager.h"
#include "ZVTreeNavigator.h"
#include "frmPatientPropertyEdit.h"
#include "frmPatientPropertyOverView.h"

#include <QAction>

namespace qor {

namespace {

constexpr int kPatientPropertyImageIndex = 40;
const QString kPatientAttributesCaption = QStringLiteral("Patient attributes");
const QString kPatientCardReport = QStringLiteral("Patient_Card");

} // namespace

QList<TZVdaModule*> ActiveContainerModules()
{
    const TZVFrameData* frameData = FrameData();
    return frameData ? frameData->GetActiveContainerModules() : QList<TZVdaModule*>();
}

// Tests one bit of the context mask, so a module that also serves other contexts is still taken. A
// module without an id is left out because callers address modules by id in their commands.
QList<TZVdaModule*> PatientAttributeModules(const QList<TZVdaModule*>& modules)
{
    QList<TZVdaModule*> result;
    for (TZVdaModule* module : modules) {
        if ((module->ModuleContexts() & kContextPatientAttributes) && module->ModuleID() != TModuleID::miNone)
            result.append(module);
    }
    return result;
}

TZVPatientPropertyData::TZVPatientPropertyData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus),
      m_viewPatientProperty(AddModuleAction(QStringLiteral("act07ViewPatientProperty"), kPatientAttributesCaption,
                                            kPatientPropertyImageIndex, TActionCategory::OverView,
                                            [this] { RunModuleCommand(TModuleCommand::mcOverView); }))
{
    SetCaption(kPatientAttributesCaption);
    SetOrgImageIndex(kPatientPropertyImageIndex);
    Frames().AddFrame<TfrmPatientPropertyOverView>(TModuleCommand::mcOverView);
    // New and edit share one frame class, which tells them apart by the view state and the party's
    // patient; that is why act07NewPatientPropertyExecute sends vsNew along with mcNew.
    Frames().AddFrame<TfrmPatientPropertyEdit>(TModuleCommand::mcNew);
    Frames().AddFrame<TfrmPatientPropertyEdit>(TModuleCommand::mcEdit);
    SetNavigatorNode({ngPatientAdministration, {}, m_viewPatientProperty, -1});
    AddCategoryMenuItem(QStringLiteral("muViewPatientProperty"), m_viewPatientProperty);
    SetMenuCategory({.number = kMenuCategoryPatientAdministration, .containers = {ContainerType::ctCasebook}});
}

void TZVPatientPropertyData::act07NewPatientPropertyExecute()
{
    RunModuleCommand(TModuleCommand::mcNew, TViewState::vsNew);
}

bool TZVPatientPropertyData::PrintPatientCard(bool directPrint)
{
    const QList<TZVdaModule*> modules = PatientAttributeModules(ActiveContainerModules());
    TZVOpenModuleCommand command;
    command.SetCommand(TModuleCommand::mcPatAttribPrint);
    TZVReportManager manager;
    manager.Party = Party();
    manager.ReportName = kPatientCardReport;
    // Frees the print parts the modules give it before the manager goes.
    TPatientCardPrintPanel panel(manager);
    panel.setObjectName(QStringLiteral("pnlPatientCardPrint"));
    // One command object serves all modules in turn; only the module id changes between them.
    for (TZVdaModule* module : modules) {
        command.SetModuleID(ModuleIDToInt(module->ModuleID()));
        QWidget* frame = &panel;
        module->CreateFrameForCommand(&panel, frame, command);
    }
    manager.SetDirectPrint(directPrint);
    manager.SetKeepLastReport(false);
    return manager.SelectAndPrint();
}

bool RegisterPatientPropertyData()
{
    return RegisterModule<TZVPatientPropertyData, ModuleService<PatientCardDialogs, TContainerPatientCardDialogs>>();
}

} // namespace qor
