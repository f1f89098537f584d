#pragma once

#include "FacadeSession.h"

#include <QString>

#include <memory>

namespace qor {

class DataSet;
class IDataRow;
class TfrmDataRowPreViewRich;

// The preview abbreviates; the prescription view writes the external mark, packages one a line,
// "interval" without a colon and "Interchangeable" in place of "Not interchangeable".
enum class TDkPreviewStyle { Preview, View };

// "Continuous from <start>" or "Temporary - time limited from <start> to <end>", by EndDate alone.
QString PrescriptionDkPeriodText(const DataSet& prescription);

// Stored Danish prescription rows and forms shown outside the editor: the rich preview of one row
// and the lines that describe it in the journal. Facade errors pass.
class TPrescriptionDkPreviews {
public:
    // The images of a single prescription and of a form in the 16-pixel module images.
    TPrescriptionDkPreviews(FacadeSession session, int prescriptionImageIndex, int formImageIndex);

    // Fills the preview with the row's version (-1 for the newest) in one load; answers the
    // prescription row or the form's head shown.
    std::unique_ptr<DataSet> LoadPreview(TfrmDataRowPreViewRich& preview, int dataRowId, int version) const;
    void SetPreviewHeader(TfrmDataRowPreViewRich& preview, const DataSet& row, bool isPrescription) const;
    void RenderDataRow(IDataRow& target) const;

    // The rows of a prescription or a form, from row 0, between the preview's BeginLoad and
    // EndLoad; the row shown (empty when the server has none). The next free row in nextRow.
    std::unique_ptr<DataSet> PrescriptionPreview(TfrmDataRowPreViewRich& preview, int dataRowId, int version,
                                                 TDkPreviewStyle style, int& nextRow) const;
    std::unique_ptr<DataSet> FormPreview(TfrmDataRowPreViewRich& preview, int dataRowId, int version, TDkPreviewStyle style,
                                         int& nextRow) const;

private:
    void RenderPrescription(IDataRow& target) const;
    void RenderForm(IDataRow& target) const;

    FacadeSession m_session;
    int m_prescriptionImageIndex;
    int m_formImageIndex;
};

} // namespace qor
