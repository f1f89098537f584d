#pragma once

#include "ZVBusDispatcher.h"
#include "ZVdaModule.h"

class QAction;

namespace qor {

// The modules of the main window's active container; empty without a session.
QList<TZVdaModule*> ActiveContainerModules();
// Those of modules that keep patient attributes (contexts with 0x100, an id other than 0), in
// their order.
QList<TZVdaModule*> PatientAttributeModules(const QList<TZVdaModule*>& modules);

// The patient-attribute container module (126, "miPatAttribContainer"): no data of its own; it
// gives the patient card its screens in a casebook (the overview for mcOverView, the edit frame
// for mcNew and mcEdit), its navigator item under patient administration and its print. It
// contributes no patient-attribute frame.
class TZVPatientPropertyData : public TZVdaModuleOf<TZVPatientPropertyData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miPatAttribContainer;
    // Casebooks and patient administration.
    static constexpr ::qor::ModuleContexts kModuleContexts = kContextCasebook | kContextPatientAdm;

    // Frames: mcOverView TfrmPatientPropertyOverView, mcNew and mcEdit TfrmPatientPropertyEdit.
    // In a casebook the menu item muViewPatientProperty moves from the overviews into the patient
    // administration category ("OvPatAdm").
    explicit TZVPatientPropertyData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());

    // "Patient attributes": opens the module's overview.
    QAction& act07ViewPatientProperty() const { return *m_viewPatientProperty; }
    // Opens the edit frame for a new patient (mcNew, vsNew).
    void act07NewPatientPropertyExecute();

    // Prints the patient card ("Patient_Card") for the party: every patient-attribute module of the
    // active container adds its data (command kind mcPatAttribPrint) to the report manager of a
    // hidden print panel. What the modules made for the print is freed with the panel, also when
    // printing fails. Whether a printout was started.
    bool PrintPatientCard(bool directPrint);

private:
    QAction* m_viewPatientProperty;
};

// Installs TContainerPatientCardDialogs as the patient card dialogs unless some are installed and
// adds the module's class to the process's registry once; true when the class was added.
bool RegisterPatientPropertyData();

} // namespace qor
