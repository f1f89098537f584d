#pragma once

#include "FacadeSession.h"

#include <QString>

#include <memory>

namespace qor {

class DataSet;
class IDataRow;
class TPatientCardView;
class TfrmDataRowPreViewRich;

// The medication's period: "When necessary from <start>[ to <end>]", "Continuous from <start>" or
// "Temporary - time limited from <start> to <end>".
QString MedicationPeriodText(const DataSet& medication);
// A date of a row in the client's short date form; empty for a null field.
QString RowDateText(const DataSet& row, const QString& field);

// Stored medication rows and prescriptions shown outside the editor: the rich preview of one
// row, the lines that describe a row in the journal and in other modules' previews, and the
// prescription section of the patient card. Facade errors pass.
class TPrescriptionPreviews {
public:
    // moduleImageIndex: the image of a single prescription in the module image lists.
    TPrescriptionPreviews(FacadeSession session, int moduleImageIndex);

    // Fills the preview with the row's version (-1 for the newest); the medication row or the
    // prescription row shown.
    std::unique_ptr<DataSet> LoadPreview(TfrmDataRowPreViewRich& preview, int dataRowId, int version) const;
    void RenderDataRow(IDataRow& target) const;
    // Appends "Prescription info (SV)" with the patient's settings; nothing without a settings row.
    void AddPatientPreview(TPatientCardView& view, int patientId) const;

private:
    std::unique_ptr<DataSet> MedicationPreview(TfrmDataRowPreViewRich& preview, int dataRowId, int version) const;
    std::unique_ptr<DataSet> PrescriptionPreview(TfrmDataRowPreViewRich& preview, int dataRowId, int version) const;
    void PreparePreviewHeader(TfrmDataRowPreViewRich& preview, const DataSet& row, bool isMedication) const;
    void RenderMedication(IDataRow& target) const;
    void RenderPrescription(IDataRow& target) const;
    void AddLocalPharmacy(TPatientCardView& view, int addressId) const;

    FacadeSession m_session;
    int m_moduleImageIndex;
};

} // namespace qor
