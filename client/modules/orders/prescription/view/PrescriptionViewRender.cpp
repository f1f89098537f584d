/*
 * Renders a row after asking the server whether its id is a medication or a prescription form. A
 * form is left wholly to TPrescriptionPreviews; a medication gets its preview there first and then
 * up to two more text rows, each filled by its own facade call. The main row goes back to the
 * caller, which loads the note strip from it.
 */
#include "PrescriptionViewRender.h"

#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "PrescSVFacade.h"
#include "PrescriptionPreviews.h"

#include <QCoreApplication>

namespace qor {

namespace {

using namespace PrescSVFacade::Fields;

QString Tr(const char* text)
{
    return QCoreApplication::translate("TfrmPrescriptionView", text);
}

// Adds the row when its text is not empty.
void AddFilledRow(TfrmDataRowPreViewRich& preview, const QString& caption, const QString& text)
{
    if (!text.isEmpty())
        preview.AddTextRow(caption, text);
}

} // namespace

TPrescriptionViewRender::TPrescriptionViewRender(FacadeSession session, int moduleImageIndex, int patientId, int journalTypeId)
    : m_session(std::move(session)), m_moduleImageIndex(moduleImageIndex), m_patientId(patientId), m_journalTypeId(journalTypeId)
{
}

std::unique_ptr<DataSet> TPrescriptionViewRender::Render(TfrmDataRowPreViewRich& preview, int dataRowId, int version) const
{
    const TPrescriptionPreviews previews(m_session, m_moduleImageIndex);
    if (!FacadeProxy::Call(m_session, PrescSVFacade::IsMedication, dataRowId))
        return previews.PrescriptionPreview(preview, dataRowId, version, TPreviewStyle::View);
    std::unique_ptr<DataSet> row = previews.MedicationPreview(preview, dataRowId, version, TPreviewStyle::View);
    // An unknown row has no origin id to read below, so it goes back empty before any history is
    // asked for.
    if (row->IsEmpty())
        return row;
    preview.AddTextRow(QString(), QString());
    AddFilledRow(preview, Tr("Dosage history"), DoseHistoryText(dataRowId));
    // The forms are looked up by the origin of the dose change chain, not by the row shown, so
    // forms written for an earlier dosage are listed too.
    AddFilledRow(preview, Tr("Prescription forms"), MedicationPrescriptionsText(row->FieldByName(kOriginDataRowID).AsInteger()));
    return row;
}

QString TPrescriptionViewRender::DoseHistoryText(int dataRowId) const
{
    std::unique_ptr<DataSet> history = FacadeProxy::Call(m_session, PrescSVFacade::GetDoseHistory, m_patientId, m_journalTypeId,
                                                         dataRowId);
    // The qualification is needed: inside the class the plain name finds the member, which hides
    // the free function.
    return qor::DoseHistoryText(*history, dataRowId);
}

QString TPrescriptionViewRender::MedicationPrescriptionsText(int originDataRowId) const
{
    std::unique_ptr<DataSet> forms = FacadeProxy::Call(m_session, PrescSVFacade::GetPrescriptionsOfMedication, m_patientId,
                                                       m_journalTypeId, originDataRowId);
    return FormsOfMedicationText(*forms);
}

} // namespace qor
