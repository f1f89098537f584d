#pragma once

#include "FacadeSession.h"

#include <QString>

#include <memory>

namespace qor {

class DataSet;
class IDataRow;
class TPatientCardView;
class TfrmDataRowPreViewRich;

// The preview of a row abbreviates; the prescription view writes a medication's external mark,
// packages one per line and "interval" without a colon, with the period as a word or, in the
// forms written for a medication, as the letter stored (D, W, M).
enum class TPreviewStyle { Preview, View, ViewLetters };

// "n[, interval[:] i <period>]" of a drug or prescription line's dispenses.
QString DispensesText(const DataSet& row, TPreviewStyle style);
// The medication's period: "When necessary from <start>[ to <end>]", "Continuous from <start>" or
// "Temporary - time limited from <start> to <end>".
QString MedicationPeriodText(const DataSet& medication);
// A date of a row in the client's short date form; empty for a null field.
QString RowDateText(const DataSet& row, const QString& field);
// "<date> by <user>" of a dose change or discontinuation: the date field and the user data id field.
QString DoneByText(const DataSet& row, const QString& dateField, const QString& byField);
// The dosages a medication row replaced, newest first: from dataRowId, each row of history whose
// DoseChangedDataRowID is the current one, as "<date> <initials> <dosage>" lines; history is
// sorted by DataDate descending.
QString DoseHistoryText(DataSet& history, int dataRowId);
// Two lines per drug row written for a medication, newest first: "<date> <initials> <dosage>"
// and its dispenses with the period letter; forms is sorted by DataDate descending.
QString FormsOfMedicationText(DataSet& forms);

// The rows, on the first one when there is any.
std::unique_ptr<DataSet> FirstRowOf(std::unique_ptr<DataSet> rows);

// The journal lines of a medication row of either edition, found for the data row target asks:
// "Prescription" with the drug, then text under how the row came about ("Discontinued" when the
// row found is not the one asked, else "Start medication" or "Dosage changed"), the dose change
// and discontinuation with who did them, and the comment.
void RenderMedicationRow(IDataRow& target, const DataSet& row, const QString& text);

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

    // The rows of a medication (the drug, its marks and details) or a prescription (every drug
    // line) between the preview's BeginLoad and EndLoad; the row shown, empty when the server has none.
    std::unique_ptr<DataSet> MedicationPreview(TfrmDataRowPreViewRich& preview, int dataRowId, int version,
                                               TPreviewStyle style) const;
    std::unique_ptr<DataSet> PrescriptionPreview(TfrmDataRowPreViewRich& preview, int dataRowId, int version,
                                                 TPreviewStyle style) const;

private:
    void PreparePreviewHeader(TfrmDataRowPreViewRich& preview, const DataSet& row, bool isMedication) const;
    void RenderMedication(IDataRow& target) const;
    void RenderPrescription(IDataRow& target) const;
    void AddLocalPharmacy(TPatientCardView& view, int addressId) const;

    FacadeSession m_session;
    int m_moduleImageIndex;
};

} // namespace qor
