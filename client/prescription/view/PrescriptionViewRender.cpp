/*
 * Builds the read-only view of one stored row, either a medication or a prescription. Render asks
 * the server which of the two the id is and lets TPrescriptionPreviews draw the main part. For a
 * medication it then adds the dose history and the prescriptions made from it, each fetched by its
 * own facade call and joined into one text of several lines.
 */
#include "PrescriptionViewRender.h"

#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "PrescSVFacade.h"
#include "PrescriptionPreviews.h"
#include "ZVFrameData.h"

#include <QCoreApplication>
#include <QSet>

namespace qor {

namespace {

using namespace PrescSVFacade::Fields;

QString Tr(const char* text)
{
    return QCoreApplication::translate("TfrmPrescriptionView", text);
}

// Empty without frame data or for an id of 0 or less, so a row without an owner still gets its
// line.
QString InitialsOf(int userDataId)
{
    TZVFrameData* frameData = FrameData();
    return frameData && userDataId > 0 ? frameData->GetUserByDataID(userDataId).Initial() : QString();
}

// "<date> <initials> <dosage>" of a history or prescription row.
QString DatedDosageLine(const DataSet& row)
{
    return RowDateText(row, kDataDate) + u' ' + InitialsOf(row.FieldByName(kOwnedBy).AsInteger()) + u' ' +
           row.FieldByName(kDosage).AsString();
}

// Adds the row when its text is not empty.
void AddFilledRow(TfrmDataRowPreViewRich& preview, const QString& caption, const QString& text)
{
    if (!text.isEmpty())
        preview.AddTextRow(caption, text);
}

} // namespace

TPrescriptionViewRender::TPrescriptionViewRender(FacadeSession session, int moduleImageIndex, int patientId,
                                                 int journalTypeId)
    : m_session(std::move(session)), m_moduleImageIndex(moduleImageIndex), m_patientId(patientId),
      m_journalTypeId(journalTypeId)
{
}

// Returns the row that was shown. An empty medication row is returned at once, before the extra
// sections, which need its field values.
std::unique_ptr<DataSet> TPrescriptionViewRender::Render(TfrmDataRowPreViewRich& preview, int dataRowId, int version) const
{
    const TPrescriptionPreviews previews(m_session, m_moduleImageIndex);
    if (!FacadeProxy::Call(m_session, PrescSVFacade::IsMedication, dataRowId))
        return previews.PrescriptionPreview(preview, dataRowId, version, TPreviewStyle::View);
    std::unique_ptr<DataSet> row = previews.MedicationPreview(preview, dataRowId, version, TPreviewStyle::View);
    if (row->IsEmpty())
        return row;
    preview.AddTextRow(QString(), QString());
    AddFilledRow(preview, Tr("Dosage history"), DoseHistoryText(dataRowId));
    // The forms are looked up by the origin row id, not by dataRowId, whereas the dose history
    // starts from the row shown.
    AddFilledRow(preview, Tr("Prescription forms"), MedicationPrescriptionsText(row->FieldByName(kOriginDataRowID).AsInteger()));
    return row;
}

QString TPrescriptionViewRender::DoseHistoryText(int dataRowId) const
{
    std::unique_ptr<DataSet> history =
        FacadeProxy::Call(m_session, PrescSVFacade::GetDoseHistory, m_patientId, m_journalTypeId, dataRowId);
    history->SetSort(QStringLiteral("DataDate DESC"));
    QString text;
    QSet<int> visited{dataRowId};
    // Follows the chain of dose changes: each step finds the row whose kDoseChangedDataRowID is
    // the current id and moves on to that row's own id. If row 20 points to 30 and row 10 to 20,
    // starting at 30 lists 20, then 10. The walk ends when no row points to the current id, and
    // the starting row itself is not listed.
    for (int current = dataRowId; history->Locate(kDoseChangedDataRowID, current);) {
        current = history->FieldByName(kDataRowID).AsInteger();
        // A chain that loops back ends where it would repeat.
        if (visited.contains(current))
            break;
        visited.insert(current);
        text += DatedDosageLine(*history) + u'\n';
    }
    return text;
}

// Each prescription gives two lines, the dated dosage and its dispenses, newest first. Without
// prescriptions the text stays empty and AddFilledRow leaves out the whole section.
QString TPrescriptionViewRender::MedicationPrescriptionsText(int originDataRowId) const
{
    std::unique_ptr<DataSet> forms = FacadeProxy::Call(m_session, PrescSVFacade::GetPrescriptionsOfMedication, m_patientId,
                                                       m_journalTypeId, originDataRowId);
    forms->SetSort(QStringLiteral("DataDate DESC"));
    QString text;
    for (forms->First(); !forms->Eof(); forms->Next())
        text += DatedDosageLine(*forms) + u'\n' + Tr("Dispenses:") + u' ' +
                DispensesText(*forms, TPreviewStyle::ViewLetters) + u'\n';
    return text;
}

} // namespace qor
