#pragma once

#include <QString>
#include <QStringList>

namespace qor {

// Receiver types of an SMS record.
enum class TSMSReceiverType : int { rtPatient = 0, rtRelative = 1, rtAddressPerson = 2, rtOther = 3 };

inline constexpr int kSMSMaxLength = 210;
inline constexpr int kSMSMessageLength = 70;

// The messages of 70 characters a text of that many characters takes: 0 for none, one more for
// a remainder (70 gives 1, 71 gives 2).
int SMSMessageCount(int characters);

// Who a record went to, as the lists show it: Description for a patient or relative;
// "Address/Person, " + Description; "Other" alone or "Other, " + Description.
QString SMSReceiverText(int receiverType, const QString& description);

// The numbers of a phone text: a text without ";" is one number (none when empty); otherwise each
// piece before a ";" (empty ones too) and the rest after the last ";" unless that is empty.
QStringList SplitPhoneNumbers(const QString& text);

// "Regarding: " + the code-number line + " " + the name line of the patient card.
QString SMSPatientInfoPrefix(const QString& codeNumberLine, const QString& nameLine);
// The prefix and its ". " before the message.
QString WithPatientInfo(const QString& prefix, const QString& message);
// How many characters too long the message gets with the prefix and ". "; 0 or less when it fits.
int PatientInfoOverflow(const QString& prefix, const QString& message);

} // namespace qor
