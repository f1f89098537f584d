/*
 * Holds the text and length rules for SMS messages as free functions that depend only on their
 * arguments.
 */
#include "SMS_Rules.h"

namespace qor {

namespace {

// Shared by WithPatientInfo and PatientInfoOverflow, so the computed length always matches the
// text that is built.
const QString kPrefixSeparator = QStringLiteral(". ");

} // namespace

// Rounds up: 141 characters give 2 full messages and a remainder of 1, so 3.
int SMSMessageCount(int characters)
{
    return characters / kSMSMessageLength + (characters % kSMSMessageLength > 0 ? 1 : 0);
}

QString SMSReceiverText(int receiverType, const QString& description)
{
    switch (TSMSReceiverType(receiverType)) {
    case TSMSReceiverType::rtAddressPerson:
        return QStringLiteral("Address/Person") + QStringLiteral(", ") + description;
    case TSMSReceiverType::rtOther:
        return description.isEmpty() ? QStringLiteral("Other") : QStringLiteral("Other") + QStringLiteral(", ") + description;
    default:
        return description;
    }
}

// Only one trailing empty piece is dropped: "12;" gives "12", while "12;;" gives "12" and an empty
// number.
QStringList SplitPhoneNumbers(const QString& text)
{
    if (text.isEmpty())
        return {};
    QStringList numbers = text.split(u';');
    if (numbers.size() > 1 && numbers.last().isEmpty())
        numbers.removeLast();
    return numbers;
}

QString SMSPatientInfoPrefix(const QString& codeNumberLine, const QString& nameLine)
{
    return QStringLiteral("Regarding: ") + codeNumberLine + u' ' + nameLine;
}

QString WithPatientInfo(const QString& prefix, const QString& message)
{
    return prefix + kPrefixSeparator + message;
}

// A prefix of 40 and a message of 170 characters make 212 with the separator, so the result is 2.
int PatientInfoOverflow(const QString& prefix, const QString& message)
{
    return int(message.size() + prefix.size() + kPrefixSeparator.size()) - kSMSMaxLength;
}

} // namespace qor
