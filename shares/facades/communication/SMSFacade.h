#pragma once

#include "FacadeOp.h"

// SMS records: short messages to patients, relatives, persons of the address book or any
// number, stored at the server, which sends them (docs/protocol.md, SMS). Reads give the
// records of the session's unit.
namespace qor::SMSFacade {

inline constexpr FacadeCoClass kCoClass{"SMS"};
using enum FacadeAccess;
template <typename Signature>
using Op = FacadeOp<Signature>;

// The empty record dataset, into which the caller appends the new record.
inline constexpr Op<FacadeDataSet()> NewSMS{kCoClass, "NewSMS", Read};
// id: the record's GUID text.
inline constexpr Op<FacadeDataSet(QString id)> GetSMS{kCoClass, "GetSMS", Read};
inline constexpr Op<FacadeDataSet()> GetSMSList{kCoClass, "GetSMSList", Read};
inline constexpr Op<FacadeDataSet(int patientId)> GetPatientSMS{kCoClass, "GetPatientSMS", Read};
// send: hand the inserted and edited records to the SMS service.
inline constexpr Op<void(FacadeDelta records, bool send)> SaveSMS{kCoClass, "SaveSMS", Write};
inline constexpr Op<FacadeDataSet(int patientId)> GetRelatives{kCoClass, "GetRelatives", Read};
inline constexpr Op<FacadeDataSet(int personId)> GetAddressPerson{kCoClass, "GetAddressPerson", Read};
inline constexpr Op<FacadeDataSet(QDateTime from, QDateTime to)> GetSMSByDate{kCoClass, "GetSMSByDate", Read};
inline constexpr Op<FacadeDataSet(int count)> GetLatestSMS{kCoClass, "GetLatestSMS", Read};
inline constexpr Op<FacadeDataSet(int patientId, int count)> GetLatestPatientSMS{kCoClass, "GetLatestPatientSMS", Read};

inline constexpr FacadeOperationInfo kOperations[] = {
    NewSMS,       GetSMS,           GetSMSList,   GetPatientSMS, SaveSMS,
    GetRelatives, GetAddressPerson, GetSMSByDate, GetLatestSMS,  GetLatestPatientSMS,
};

} // namespace qor::SMSFacade
