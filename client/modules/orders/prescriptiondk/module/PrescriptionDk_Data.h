#pragma once

#include "MedicationModule.h"
#include "PrescriptionDkFrames.h"

#include <memory>

namespace qor {

class DataSet;
class TPrescriptionDkPreviews;
class TfrmDataRowPreViewRich;

// The Danish prescription module (miPrescriptionDk): a patient's medication list (prescription
// rows) and prescription forms as journal rows of the PrescDk facade. Actions for a new form, the
// overview and the graph; the casebook navigator item; mini panels "1" (current prescriptions)
// and "2" (prescription forms); the previews; the printed medication list; sending a stored form.
// It keeps the patient information record and the rows chosen in the overview for a new form.
// Frames, the patient information dialog and sending come from what their libraries install
// (PrescriptionDkFrames.h).
class TZVPrescriptionDkData : public TZVdaModuleOf<TZVPrescriptionDkData, TZVMedicationModule> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miPrescriptionDk;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextSettings | kContextCasebook |
                                                           kContextSending;
    static constexpr int kPrescriptionImageIndex = 43;
    static constexpr int kGraphImageIndex = 24;
    static constexpr int kFormImageIndex = 0;
    // The module notification posted when the patient information was saved.
    static constexpr int kPatientInfoSaved = 69;

    explicit TZVPrescriptionDkData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVPrescriptionDkData() override;

    int FormImageIndex() const { return kFormImageIndex; }

    // Fills the preview with the prescription row or form (version -1 for the newest) in one
    // load and answers the loaded row, or the form's head. Facade errors pass.
    std::unique_ptr<DataSet> FillPreview(TfrmDataRowPreViewRich& preview, int dataRowId, int version);
    // The preview's header from the row: image and caption of a prescription or a form.
    void SetPreviewHeader(TfrmDataRowPreViewRich& preview, const DataSet& row, bool isPrescription) const;
    // Prints the prescription rows (a GetPrescriptions recordset) with that printout:
    // "PrescriptionDk_Card1" directly when asked, "PrescriptionDk_ListAll" every row,
    // "PrescriptionDk_ListCurrent" the current rows after the printout comment.
    bool PrintPrescriptions(const QString& reportName, DataSet& prescriptions, bool directPrint);

    // Loads the patient information record on first use, and again when asked.
    void LoadPatientInfo(bool reload);
    // None or one row; nullptr before the first load.
    DataSet* GetPatientInfo() const { return m_patientInfo.get(); }
    // Shows the patient information dialog for the party's patient; after OK reloads the record,
    // refreshes the tool bar (when given) and posts notification 69.
    void ShowPatientInfoDialog(QWidget* toolBar);
    // The command mcCustom1 with the parameters "Graph".
    static QString GraphCommandText();

    void RenderDataRowPreview(IDataRow& target) override;
    // Sends the stored form after its prescriber check; the problems found are shown and
    // answer false.
    bool SendDataRow(int dataRowID) override;

private:
    void AddFrames();
    // The made frame, or nullptr when that frame's library installed no maker.
    QWidget* MakeFrame(TPrescriptionDkFrame frame, QWidget* owner, const TZVOpenModuleCommand& command);
    void LoadPreview(TfrmDataRowPreViewRich& preview, int dataRowId) override;
    TPrescriptionDkPreviews Previews() const;

    std::unique_ptr<DataSet> m_patientInfo;
};

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterPrescriptionDkModule();

} // namespace qor
