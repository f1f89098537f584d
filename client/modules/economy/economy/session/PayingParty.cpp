/*
 * Works out the name and address block of whoever pays: a company, the patient or a relative. The
 * choice rests on the ids alone, and a company id of 1 or more wins over a relative id. One
 * overload reads a session that is already filled, the other fills a temporary session first, and
 * PrintedPayer looks up only a block that lacks its first address line.
 */
#include "PayingParty.h"

#include "ThisEcSession.h"

#include <QCoreApplication>

namespace qor {

namespace {

TPayingParty CompanyPayer(const TCompanyRecord& company, const QString& careOf)
{
    // The values follow the member order of TPayingParty. All members are strings, so a swapped
    // pair would still compile.
    return {QCoreApplication::translate("Economy", "Company/Organisation"),
            company.Name,
            company.Address1,
            company.Address2,
            company.ZipCode,
            company.City,
            company.State,
            company.Country,
            careOf};
}

} // namespace

TPayingParty GetPayingParty(const TThisEcSession& session, int addressId, int relativeId)
{
    if (addressId >= 1)
        return CompanyPayer(session.Company, QString());
    const TPatientRecord& patient = session.Patient;
    if (relativeId < 1)
        return {QCoreApplication::translate("Economy", "Patient"),
                patient.Name,
                patient.Address1,
                patient.Address2,
                patient.ZipCode,
                patient.City,
                patient.State,
                patient.Country,
                patient.CareOf};
    const TRelativeRecord& relative = session.Relative;
    return {QCoreApplication::translate("Economy", "Relative"),
            patient.Name,
            relative.Address1,
            relative.Address2,
            relative.ZipCode,
            relative.City,
            relative.State,
            relative.Country,
            relative.Name};
}

TPayingParty GetPayingParty(IFrameDataServices& frameData, int patientId, int addressId, int relativeId)
{
    TThisEcSession session(frameData);
    // The zeros switch off both age statuses and the check for state and district codes, so no
    // message appears. The new session has no module, so rebates and codes are not fetched.
    session.LoadPatient(patientId, 0, 0, 0, false);
    // The payer asked for, not the patient's default one.
    if (addressId >= 1)
        session.SetCompany(addressId, false);
    else if (relativeId >= 1)
        session.SetRelative(relativeId);
    return GetPayingParty(session, addressId, relativeId);
}

TPayingParty PrintedPayer(IFrameDataServices& frameData, const TPayingParty& payer, int patientId, int addressId, int relativeId)
{
    if (!payer.Address1.trimmed().isEmpty())
        return payer;
    TThisEcSession session(frameData);
    // For a company the patient is not needed. An id unknown to the register leaves AddressID at
    // 0, and the given payer is returned.
    if (addressId >= 1) {
        session.SetCompany(addressId, false);
        // A company record has no care-of of its own, so the one already in the block is kept.
        return session.Company.AddressID >= 1 ? CompanyPayer(session.Company, payer.CareOf) : payer;
    }
    if (relativeId < 1)
        return payer;
    // SetRelative searches the relatives of Patient.PatientID, so the id is set first; the rest of
    // the patient is not needed here.
    session.Patient.PatientID = patientId;
    session.SetRelative(relativeId);
    const TRelativeRecord& relative = session.Relative;
    if (relative.RelativeID < 1)
        return payer;
    return {QCoreApplication::translate("Economy", "Relative"),
            relative.Name,
            relative.Address1,
            relative.Address2,
            relative.ZipCode,
            relative.City,
            relative.State,
            relative.Country,
            relative.CareOf};
}

} // namespace qor
