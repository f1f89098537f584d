/*
 * Looks up the internal ids of the family doctor's user and unit by their codes and writes them
 * into the patient document. Both lookups run through one helper, so they differ just in the child
 * names and the operation called.
 */
#include "FamilyDoctorIds.h"

#include "EditPatientFacade.h"
#include "FacadeProxy.h"

#include <functional>

namespace qor {

using PatientAttributes::TXMLPatient;
using PatientAttributes::TXMLPatientAttributes;

namespace {

using TCodeOwnerLookup = std::function<int(const QString& codeSystem, const QString& code)>;

// Adds the id the lookup finds for the patient's code system and code as child idName, unless
// the patient holds one already or the code is not given.
void AddFoundId(TXMLPatient& patient, const QString& codeSystemName, const QString& codeName, const QString& idName,
                const TCodeOwnerLookup& lookup)
{
    const QString codeSystem = patient.ChildText(codeSystemName).trimmed();
    const QString code = patient.ChildText(codeName).trimmed();
    // Checked before the lookup, so that a known id or a missing code costs no server call. Texts
    // of blanks count as missing, as both were trimmed.
    if (patient.Has(idName) || codeSystem.isEmpty() || code.isEmpty())
        return;
    const int id = lookup(codeSystem, code);
    // An answer of 0 or less adds no child, so a later call asks again.
    if (id > 0)
        patient.AddChildText(idName, QString::number(id));
}

} // namespace

void AddFamilyDoctorIds(const TXMLPatientAttributes& document, const FacadeSession& session)
{
    // The ids reach the caller through this object, which must refer to the document's own node,
    // as nothing is written back.
    TXMLPatient patient = document.Patient();
    AddFoundId(patient, QStringLiteral("FamilyDoctorCodeSystem"), QStringLiteral("FamilyDoctorCode"),
               QStringLiteral("InternalFDUserID"), [&](const QString& codeSystem, const QString& code) {
                   return FacadeProxy::Call(session, EditPatientFacade::GetFamilyDoctorUser, codeSystem, code);
               });
    AddFoundId(patient, QStringLiteral("FamilyDoctorUnitCodeSystem"), QStringLiteral("FamilyDoctorUnitCode"),
               QStringLiteral("InternalFDUnitID"), [&](const QString& codeSystem, const QString& code) {
                   return FacadeProxy::Call(session, EditPatientFacade::GetFamilyDoctorUnit, codeSystem, code);
               });
}

} // namespace qor
