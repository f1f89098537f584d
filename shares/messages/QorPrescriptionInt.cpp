/*
 * Writes one international prescription record into its XML body in a single pass, with the
 * optional diagnosis last. Name, the numbers and the Boolean are written even when empty, zero or
 * false; the other texts leave no element when empty.
 */
#include "QorPrescriptionInt.h"

namespace qor::QorMessage {

void FillQorPrescriptionInt(TXMLQorPrescriptionInt body, const PrescriptionIntMessage& prescription)
{
    // Tested before the first write, so a refused record leaves the body as it was.
    if (prescription.receiverAddressId <= 0)
        throw MessageContentError(QStringLiteral("Address missing"));
    using Body = TXMLQorPrescriptionInt;
    body.SetName(prescription.name);
    SetWhenGiven(body, &Body::SetStrength, prescription.strength);
    SetWhenGiven(body, &Body::SetForm, prescription.form);
    SetWhenGiven(body, &Body::SetShortForm, prescription.shortForm);
    SetWhenGiven(body, &Body::SetAtcCode, prescription.atcCode);
    SetWhenGiven(body, &Body::SetDosage, prescription.dosage);
    SetWhenGiven(body, &Body::SetPackage, prescription.package);
    body.SetQuantity(prescription.quantity);
    body.SetSubstitute(prescription.substitute);
    body.SetIteration(prescription.iteration);
    body.SetReimbursment(prescription.reimbursement);
    SetWhenGiven(body, &Body::SetDrugID, prescription.drugId);
    SetWhenGiven(body, &Body::SetPackageID, prescription.packageId);
    // Must return before Diagnosis() is called, since that call alone would add an empty element.
    // A code without a name, or the reverse, still gets a Diagnosis.
    if (prescription.diagnosisCode.isEmpty() && prescription.diagnosisName.isEmpty())
        return;
    TXMLDiagnosisType diagnosis = body.Diagnosis();
    SetWhenGiven(diagnosis, &TXMLDiagnosisType::SetCode, prescription.diagnosisCode);
    SetWhenGiven(diagnosis, &TXMLDiagnosisType::SetName, prescription.diagnosisName);
}

} // namespace qor::QorMessage
