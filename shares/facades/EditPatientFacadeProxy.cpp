/*
 * Carries patient editing calls to the server's EditPatient co-class and also gives IEditPatient
 * its fallback bodies. CoEditPatient::CreateRemote makes the proxy; each of its methods packs the
 * ticket and its arguments into a CBOR array, which goes through Call to the FacadeProxy, and Rows
 * or Integer turn the reply into a data set or a number. An implementer of the interface that
 * leaves out one of the operations with a fallback raises an "is not offered" error instead.
 */
#include "EditPatientFacadeProxy.h"

#include "DataSet.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "FacadeResults.h"
#include "FacadeWire.h"

namespace qor {

namespace {

constexpr auto kCoClass = QLatin1StringView("EditPatient");

// Throws in every case. The noreturn mark lets the fallback bodies with a return type end in this
// call without a return statement. NotOffered("GetUnits") gives the text "The operation
// EditPatient.GetUnits is not offered".
[[noreturn]] void NotOffered(const char* operation)
{
    throw EOleException(kUnknownOperation, QStringLiteral("The operation %1.%2 is not offered")
                                               .arg(kCoClass, QLatin1StringView(operation)));
}

// Packs a data set for saving with only its modified rows, so the server gets the changes and not
// everything the caller has loaded. SavePatientCodes does not use it.
QCborValue Delta(DataSet& rows)
{
    return FacadeValue::FromDataSet(rows, MarshalOptions::ModifiedOnly);
}

// Callers see this class only as IEditPatient. It keeps no ticket and caches no answers: the
// ticket is passed with each call, and even plain lists such as GetTitles are requested again each
// time. Operation names are strings the compiler can not check, so a misspelt one shows up only
// when it is called.
class EditPatientProxy final : public IEditPatient {
public:
    explicit EditPatientProxy(const QString& serverName) : m_proxy(kCoClass, serverName) {}

    std::unique_ptr<DataSet> GetPatientIdentity(const QString& ticket, int patientId) override
    {
        // The braced list becomes a QCborArray, with the ticket as text at index 0 and the patient
        // id as a number at index 1. Arguments are told apart by position alone, so their order is
        // part of the protocol.
        return Rows("GetPatientIdentity", {ticket, patientId});
    }
    std::unique_ptr<DataSet> GetPatientPhoto(const QString& ticket, int patientId) override
    {
        return Rows("GetPatientPhoto", {ticket, patientId});
    }
    void SavePatientPhoto(const QString& ticket, DataSet& photo) override
    {
        // The reply is dropped here, as in the other saves that return nothing.
        Call("SavePatientPhoto", {ticket, Delta(photo)});
    }
    std::unique_ptr<DataSet> GetZipCode(const QString& ticket, const QString& zipCode) override
    {
        // The zip code travels as text, which keeps a leading zero: "0150" does not turn into 150.
        return Rows("GetZipCode", {ticket, zipCode});
    }
    std::unique_ptr<DataSet> GetPatientAddresses(const QString& ticket, int patientId) override
    {
        return Rows("GetPatientAddresses", {ticket, patientId});
    }

    std::unique_ptr<DataSet> GetPatientData(const QString& ticket, int patientId) override
    {
        return Rows("GetPatientData", {ticket, patientId});
    }
    int SavePatientData(const QString& ticket, DataSet& patient) override
    {
        // Unlike the saves that return nothing, this one passes the server's number back, so the
        // caller should not assume that a save has no answer.
        return Integer("SavePatientData", {ticket, Delta(patient)});
    }
    std::unique_ptr<DataSet> GetAddresses(const QString& ticket, int patientId) override
    {
        return Rows("GetAddresses", {ticket, patientId});
    }
    void SaveAddresses(const QString& ticket, DataSet& addresses) override
    {
        Call("SaveAddresses", {ticket, Delta(addresses)});
    }
    std::unique_ptr<DataSet> GetRelatives(const QString& ticket, int patientId) override
    {
        return Rows("GetRelatives", {ticket, patientId});
    }
    int SaveRelatives(const QString& ticket, DataSet& relatives) override
    {
        return Integer("SaveRelatives", {ticket, Delta(relatives)});
    }
    std::unique_ptr<DataSet> GetRelativeTypes(const QString& ticket) override
    {
        return Rows("GetRelativeTypes", {ticket});
    }
    std::unique_ptr<DataSet> GetEmployers(const QString& ticket, int patientId) override
    {
        return Rows("GetEmployers", {ticket, patientId});
    }
    void SaveEmployers(const QString& ticket, DataSet& employers) override
    {
        Call("SaveEmployers", {ticket, Delta(employers)});
    }
    std::unique_ptr<DataSet> GetCodeTerms(const QString& ticket) override
    {
        return Rows("GetCodeTerms", {ticket});
    }
    std::unique_ptr<DataSet> GetPatientCodes(const QString& ticket, int patientId) override
    {
        return Rows("GetPatientCodes", {ticket, patientId});
    }
    void SavePatientCodes(const QString& ticket, DataSet& codes, int patientId) override
    {
        // Sends all records and not just the modified ones, so the server gets the full set of
        // codes. The patient id goes along as its own argument and names the patient even when the
        // set has no rows. Switching this to Delta would change what the server receives.
        Call("SavePatientCodes", {ticket, FacadeValue::FromDataSet(codes, MarshalOptions::AllRecords), patientId});
    }
    std::unique_ptr<DataSet> GetCodeNumberHistory(const QString& ticket, int patientId) override
    {
        return Rows("GetCodeNumberHistory", {ticket, patientId});
    }
    std::unique_ptr<DataSet> GetCodeNumberTypes(const QString& ticket) override
    {
        return Rows("GetCodeNumberTypes", {ticket});
    }
    std::unique_ptr<DataSet> GetDoubleRegMaster(const QString& ticket, int patientId) override
    {
        return Rows("GetDoubleRegMaster", {ticket, patientId});
    }
    std::unique_ptr<DataSet> GetDoubleRegChildren(const QString& ticket, int patientId) override
    {
        return Rows("GetDoubleRegChildren", {ticket, patientId});
    }
    void SetDoubleReg(const QString& ticket, int masterPatientId, int patientId) override
    {
        // Both ids are plain integers, so swapping them would compile and exchange the master and
        // the other registration. The master goes first.
        Call("SetDoubleReg", {ticket, masterPatientId, patientId});
    }
    void RemoveDoubleReg(const QString& ticket, int patientId) override
    {
        Call("RemoveDoubleReg", {ticket, patientId});
    }
    std::unique_ptr<DataSet> GetNationalities(const QString& ticket) override
    {
        return Rows("GetNationalities", {ticket});
    }
    std::unique_ptr<DataSet> GetLanguages(const QString& ticket) override
    {
        return Rows("GetLanguages", {ticket});
    }
    std::unique_ptr<DataSet> GetTitles(const QString& ticket) override
    {
        return Rows("GetTitles", {ticket});
    }
    std::unique_ptr<DataSet> GetMaritalStatuses(const QString& ticket) override
    {
        return Rows("GetMaritalStatuses", {ticket});
    }
    std::unique_ptr<DataSet> GetFamilyDoctorStatuses(const QString& ticket) override
    {
        return Rows("GetFamilyDoctorStatuses", {ticket});
    }
    std::unique_ptr<DataSet> GetUnits(const QString& ticket) override
    {
        return Rows("GetUnits", {ticket});
    }
    std::unique_ptr<DataSet> GetUnitUsers(const QString& ticket, int unitId) override
    {
        return Rows("GetUnitUsers", {ticket, unitId});
    }
    std::unique_ptr<DataSet> GetUser(const QString& ticket, int userId) override
    {
        return Rows("GetUser", {ticket, userId});
    }
    std::unique_ptr<DataSet> GetEmptyPatientList(const QString& ticket) override
    {
        return Rows("GetEmptyPatientList", {ticket});
    }
    std::unique_ptr<DataSet> GetZipCodes(const QString& ticket, const QString& zipCode) override
    {
        return Rows("GetZipCodes", {ticket, zipCode});
    }
    int GetFamilyDoctorUser(const QString& ticket, const QString& codeSystem, const QString& code) override
    {
        // The code system goes before the code; both are strings, so the compiler would not notice
        // a swap.
        return Integer("GetFamilyDoctorUser", {ticket, codeSystem, code});
    }
    int GetFamilyDoctorUnit(const QString& ticket, const QString& codeSystem, const QString& code) override
    {
        return Integer("GetFamilyDoctorUnit", {ticket, codeSystem, code});
    }

private:
    // The single way to the server for all operations; Rows and Integer go through it too, so a
    // change here affects every method of the class.
    QCborArray Call(const char* operation, QCborArray args) const
    {
        // The array is moved on and not copied, which matters for calls that carry whole data
        // sets.
        return m_proxy.Invoke(QString::fromLatin1(operation), std::move(args));
    }
    std::unique_ptr<DataSet> Rows(const char* operation, QCborArray args) const
    {
        // The caller owns the data set made from the reply; the proxy keeps no reference to it.
        return DataSetResult(Call(operation, std::move(args)));
    }
    int Integer(const char* operation, QCborArray args) const
    {
        // The return value is read from the first item of the reply, index 0.
        return ArgInt(Call(operation, std::move(args)), 0, FacadeItem::Result);
    }

    // The only state of the class, bound to one server and co-class for the proxy's lifetime.
    FacadeProxy m_proxy;
};

} // namespace

// From here on come the fallback bodies, which run only for an implementer that does not override
// them; EditPatientProxy overrides each one. Each name is written twice, as the method and as the
// text for the error, and the two have to agree. GetPatientIdentity, GetPatientPhoto,
// SavePatientPhoto, GetZipCode and GetPatientAddresses get no fallback here.
std::unique_ptr<DataSet> IEditPatient::GetPatientData(const QString&, int) { NotOffered("GetPatientData"); }
int IEditPatient::SavePatientData(const QString&, DataSet&) { NotOffered("SavePatientData"); }
std::unique_ptr<DataSet> IEditPatient::GetAddresses(const QString&, int) { NotOffered("GetAddresses"); }
void IEditPatient::SaveAddresses(const QString&, DataSet&) { NotOffered("SaveAddresses"); }
std::unique_ptr<DataSet> IEditPatient::GetRelatives(const QString&, int) { NotOffered("GetRelatives"); }
int IEditPatient::SaveRelatives(const QString&, DataSet&) { NotOffered("SaveRelatives"); }
std::unique_ptr<DataSet> IEditPatient::GetRelativeTypes(const QString&) { NotOffered("GetRelativeTypes"); }
std::unique_ptr<DataSet> IEditPatient::GetEmployers(const QString&, int) { NotOffered("GetEmployers"); }
void IEditPatient::SaveEmployers(const QString&, DataSet&) { NotOffered("SaveEmployers"); }
std::unique_ptr<DataSet> IEditPatient::GetCodeTerms(const QString&) { NotOffered("GetCodeTerms"); }
std::unique_ptr<DataSet> IEditPatient::GetPatientCodes(const QString&, int) { NotOffered("GetPatientCodes"); }
void IEditPatient::SavePatientCodes(const QString&, DataSet&, int) { NotOffered("SavePatientCodes"); }
std::unique_ptr<DataSet> IEditPatient::GetCodeNumberHistory(const QString&, int) { NotOffered("GetCodeNumberHistory"); }
std::unique_ptr<DataSet> IEditPatient::GetCodeNumberTypes(const QString&) { NotOffered("GetCodeNumberTypes"); }
std::unique_ptr<DataSet> IEditPatient::GetDoubleRegMaster(const QString&, int) { NotOffered("GetDoubleRegMaster"); }
std::unique_ptr<DataSet> IEditPatient::GetDoubleRegChildren(const QString&, int) { NotOffered("GetDoubleRegChildren"); }
void IEditPatient::SetDoubleReg(const QString&, int, int) { NotOffered("SetDoubleReg"); }
void IEditPatient::RemoveDoubleReg(const QString&, int) { NotOffered("RemoveDoubleReg"); }
std::unique_ptr<DataSet> IEditPatient::GetNationalities(const QString&) { NotOffered("GetNationalities"); }
std::unique_ptr<DataSet> IEditPatient::GetLanguages(const QString&) { NotOffered("GetLanguages"); }
std::unique_ptr<DataSet> IEditPatient::GetTitles(const QString&) { NotOffered("GetTitles"); }
std::unique_ptr<DataSet> IEditPatient::GetMaritalStatuses(const QString&) { NotOffered("GetMaritalStatuses"); }
std::unique_ptr<DataSet> IEditPatient::GetFamilyDoctorStatuses(const QString&) { NotOffered("GetFamilyDoctorStatuses"); }
std::unique_ptr<DataSet> IEditPatient::GetUnits(const QString&) { NotOffered("GetUnits"); }
std::unique_ptr<DataSet> IEditPatient::GetUnitUsers(const QString&, int) { NotOffered("GetUnitUsers"); }
std::unique_ptr<DataSet> IEditPatient::GetUser(const QString&, int) { NotOffered("GetUser"); }
std::unique_ptr<DataSet> IEditPatient::GetEmptyPatientList(const QString&) { NotOffered("GetEmptyPatientList"); }
std::unique_ptr<DataSet> IEditPatient::GetZipCodes(const QString&, const QString&) { NotOffered("GetZipCodes"); }
int IEditPatient::GetFamilyDoctorUser(const QString&, const QString&, const QString&) { NotOffered("GetFamilyDoctorUser"); }
int IEditPatient::GetFamilyDoctorUnit(const QString&, const QString&, const QString&) { NotOffered("GetFamilyDoctorUnit"); }

// Hands the caller sole ownership of a new proxy for the named server. The name is passed on
// unchecked, and each call makes a separate proxy.
std::unique_ptr<IEditPatient> CoEditPatient::CreateRemote(const QString& serverName)
{
    return std::make_unique<EditPatientProxy>(serverName);
}

} // namespace qor
