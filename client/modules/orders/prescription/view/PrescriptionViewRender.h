#pragma once

#include "FacadeSession.h"

#include <memory>

namespace qor {

class DataSet;
class TfrmDataRowPreViewRich;

// Writes a stored row into the view's preview as caption and value rows: a medication row with
// its dosage history and the prescription forms written for it, or a prescription form with every
// drug line. Answers the main row shown (empty when the server has none). Facade errors pass.
class TPrescriptionViewRender {
public:
    // moduleImageIndex: the module image of a single prescription.
    TPrescriptionViewRender(FacadeSession session, int moduleImageIndex, int patientId, int journalTypeId);

    // version -1 renders the newest version.
    std::unique_ptr<DataSet> Render(TfrmDataRowPreViewRich& preview, int dataRowId, int version) const;

private:
    // The lines "<date> <initials> <dosage>" of the rows this one replaced, newest first.
    QString DoseHistoryText(int dataRowId) const;
    // The prescription forms written for the medication chain, newest first.
    QString MedicationPrescriptionsText(int originDataRowId) const;

    FacadeSession m_session;
    int m_moduleImageIndex;
    int m_patientId;
    int m_journalTypeId;
};

} // namespace qor
