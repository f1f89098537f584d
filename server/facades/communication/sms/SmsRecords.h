#pragma once

#include <QCborArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace qor {

class CallContext;
class DataSet;
class Database;

// Server codes of the SMS records (texts in SmsErrorTexts.cpp).
inline constexpr int kSmsServiceMissingCode = 196; // stored, but there is no service to send with
inline constexpr int kSmsTooLongCode = 320;
inline constexpr int kSmsReceiverTypeCode = 321;
inline constexpr int kSmsPhoneNumberCode = 322;
inline constexpr int kSmsPatientMissingCode = 323;
inline constexpr int kSmsNothingToSendCode = 324;

inline constexpr int kSmsMaxLength = 210;
// The most records one GetLatest call answers.
inline constexpr int kSmsMaxLatest = 500;

// Every call needs membership of the session's unit (244) and sees that unit's records only.
QCborArray NewSmsResult(CallContext& context);
QCborArray SmsResult(CallContext& context, const QString& guid);
// Newest first.
QCborArray UnitSmsResult(CallContext& context);
QCborArray PatientSmsResult(CallContext& context, int patientId);
QCborArray SmsByDateResult(CallContext& context, const QDateTime& from, const QDateTime& to);
// At most count records (1 to kSmsMaxLatest), newest first; a patient id above 0 narrows them.
QCborArray LatestSmsResult(CallContext& context, int patientId, int count);

// Checks every row of the delta, refusing with the codes above, 15 for rows of another unit;
// then writes it. New rows get their GUID and Created. With send, the inserted and edited
// records wait for the service, which takes them after the call's commit and marks them Sent;
// without a configured service the records are stored unsent and the call fails with 196.
void SaveSms(CallContext& context, const DataSet& delta, bool send);

// Hands the records that wait for the service to it, each in a transaction of its own; the ones
// it took are Sent. The number sent.
int SendWaitingSms(Database& database, const QList<qint64>& smsIds);

// Name, MobilePhone, RelativeTypeID of the patient's relatives.
QCborArray RelativesResult(CallContext& context, int patientId);
// Name, MobilePhone of a person of the address book.
QCborArray AddressPersonResult(CallContext& context, int personId);

} // namespace qor
