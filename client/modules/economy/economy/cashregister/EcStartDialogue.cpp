// The start and reset dialogs of the cash register view: the patient to register for and "By
// whom and where".
#include "EcCashRegisterView.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcClientFacade.h"
#include "EcGroupRegistration.h"
#include "EconomySelectWhomAndWhere.h"

#include <QComboBox>

namespace qor {

using namespace EcClientFacade::Fields;

bool TfrmeconomyOverView::AskWhoAndWhere()
{
    QList<TWhoAndWhereUnit> units;
    for (int index = 0; index < m_ecUnitObjects.size(); ++index)
        units.append({m_ecUnit->itemText(index), m_ecUnitObjects.at(index).EcUnitID});
    int ecUnitId = GetEcUnitID();
    if (!SelectWhoAndWhere(m_moduleSettings, *m_ecUnitOwners, *m_ecUnitUnits, ecUnitId, units, m_defaultLiableID, this))
        return false;
    for (int index = 0; index < m_ecUnitObjects.size(); ++index)
        if (m_ecUnitObjects.at(index).EcUnitID == ecUnitId) {
            const QSignalBlocker blocker(m_ecUnit);
            m_ecUnit->setCurrentIndex(index);
        }
    // The dialog leaves the lists on the care provider and Qor unit it chose.
    const int liableId = m_ecUnitOwners->IsEmpty() || m_ecUnitOwners->Eof() ? 0
                                                                            : m_ecUnitOwners->FieldByName(kUserID).AsInteger();
    const int qorUnitId = m_ecUnitUnits->IsEmpty() || m_ecUnitUnits->Eof() ? 0 : m_ecUnitUnits->FieldByName(kUnitID).AsInteger();
    m_ecUnitOwners->SetFiltered(false);
    m_ecUnitUnits->SetFiltered(false);
    SelectEcUnit(liableId, qorUnitId);
    WhoAndWhereAsked = true;
    return true;
}

void TfrmeconomyOverView::ButtonOpenPatientClick()
{
    if (PickPatient() && m_session->Patient.PatientID > 0)
        StartDialogue(false);
}

void TfrmeconomyOverView::StartDialogue(bool forced)
{
    if (!m_opened || m_session->ClaimMode)
        return;
    const bool askPatient = forced || m_moduleSettings->OpenPatientDialogueOnReset();
    const bool askWhoAndWhere = forced || m_moduleSettings->OpenWhoAndWhereDialogueOnReset();
    if (askPatient && PatientDialoguePending)
        PickPatient();
    // Not forced, the question comes once a patient is shown and only once until the next registration.
    const bool whoAndWhereDue = forced || (!PatientDialoguePending && !WhoAndWhereAsked);
    if (askWhoAndWhere && whoAndWhereDue && AskWhoAndWhere())
        return;
    FocusFirstControl();
}

} // namespace qor
