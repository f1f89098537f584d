#pragma once

#include "MedicationModule.h"
#include "MedicationRows.h"
#include "PrescriptionFrames.h"

#include <memory>

namespace qor {

class DataSet;

// The prescription module, Swedish edition: a patient's medication list (medication rows) and
// prescription forms (prescriptions) as journal rows of the PrescSV facade. Actions for a new
// prescription, the overview and the graph; the casebook navigator item; mini panels "1"
// (current prescriptions) and "2" (prescription forms). It keeps the patient's prescription
// settings and the rows chosen in the overview for a new form. Frames come from the makers their
// libraries install (PrescriptionFrames.h).
class TZVPrescriptionData : public TZVdaModuleOf<TZVPrescriptionData, TZVMedicationModule> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miPrescription;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextSettings | kContextCasebook |
                                                           kContextSending | kContextPatientAttributes;
    // Images of the module lists: a single prescription (before the module overlay), a form, the graph.
    static constexpr int kPrescriptionImageIndex = 43;
    static constexpr int kFormImageIndex = 44;
    static constexpr int kGraphImageIndex = 24;
    // The module notification posted when the patient's prescription settings were saved.
    static constexpr int kPatientSettingsSaved = 69;

    explicit TZVPrescriptionData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVPrescriptionData() override;

    int FormImageIndex() const { return kFormImageIndex; }

    // Loads the patient's settings row on first use, and again when forced. Facade errors pass.
    void LoadPatientSettings(bool force);
    // The loaded settings (none or one row); nullptr before the first load.
    DataSet* GetPatientSettings() const { return m_patientSettings.get(); }
    // Whether the patient is registered for pharmacy dose dispensing, as last updated.
    bool ApoDos() const { return m_apoDos; }
    // Loads the settings when not loaded yet, then shows the panel exactly when ApoDos is set.
    void UpdateApoDosIndicator(QWidget& panel);
    // Opens the patient information editor on the module's page of the patient card.
    void EditPatientInfo();

    // The command "mcOverView" with the parameters "graph".
    static QString GraphCommandText();

    TModuleImage GetModuleImage(const QString& commandName) const override;
    void RenderDataRowPreview(IDataRow& target) override;
    // Checks the stored prescription through the installed sending and sends it; the check's
    // lines are shown and nothing is sent when it reports any. False without installed sending.
    bool SendDataRow(int dataRowID) override;

private:
    void AddFrames();
    // The made frame, or nullptr when that frame's library installed no maker.
    QWidget* MakeFrame(TPrescriptionFrame frame, QWidget* owner, const TZVOpenModuleCommand& command);
    // mcNew: asks first when the user's last new prescription was for the same patient.
    QWidget* MakeNewPrescription(QWidget* owner, const TZVOpenModuleCommand& command);
    void LoadPreview(TfrmDataRowPreViewRich& preview, int dataRowId) override;
    // Whether the prescription's receiver is one of its prescriber's central pharmacies.
    bool IsCentralPharmacy(const DataSet& prescription) const;

    std::unique_ptr<DataSet> m_patientSettings;
    bool m_apoDos = false;
};

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterPrescriptionModule();

} // namespace qor
