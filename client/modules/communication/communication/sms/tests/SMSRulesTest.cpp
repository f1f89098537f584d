/*
 * Checks the SMS rules as plain functions, with no session, widget or fixture: counting messages,
 * splitting phone texts, naming the receiver and fitting in the patient info.
 */
#include "SMS_Rules.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(SMSRulesTest, MessagesAreCountedInSeventiesWithOneMoreForARemainder)
{
    // The count rounds up: 141 is twice 70 and 1 over, so 3 messages. No text gives 0.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {70, 1}, {71, 2}, {140, 2}, {141, 3}, {210, 3}};
    for (const auto& [characters, messages] : cases)
        EXPECT_EQ(SMSMessageCount(characters), messages) << characters;
}

TEST(SMSRulesTest, PhoneTextsSplitAtSemicolonsKeepingInnerEmptyPiecesOnly)
{
    // An empty text gives an empty list, not one empty number. The empty piece between two
    // semicolons stays, the one after a last semicolon is dropped.
    const std::pair<const char*, QStringList> cases[] = {
        {"", {}},
        {"070-555 01 23", {"070-555 01 23"}},
        {"0701;0702", {"0701", "0702"}},
        {"0701;;0702", {"0701", "", "0702"}},
        {"0701;0702;", {"0701", "0702"}},
    };
    for (const auto& [text, numbers] : cases)
        EXPECT_EQ(SplitPhoneNumbers(QString::fromLatin1(text)), numbers) << text;
}

TEST(SMSRulesTest, TheReceiverTextNamesAddressPersonsAndOtherNumbers)
{
    struct Case {
        TSMSReceiverType type;
        const char* description;
        const char* text;
    };
    // Patients and relatives show just their description. "Other" has no comma when the
    // description is empty.
    const Case cases[] = {
        {TSMSReceiverType::rtPatient, "Patient", "Patient"},
        {TSMSReceiverType::rtRelative, "Mother, Lindqvist, Anna-Karin", "Mother, Lindqvist, Anna-Karin"},
        {TSMSReceiverType::rtAddressPerson, "Karin Lund", "Address/Person, Karin Lund"},
        {TSMSReceiverType::rtOther, "", "Other"},
        {TSMSReceiverType::rtOther, "Pharmacy", "Other, Pharmacy"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SMSReceiverText(int(c.type), QString::fromLatin1(c.description)), QString::fromLatin1(c.text));
}

TEST(SMSRulesTest, PatientInfoFitsUpToTheLimitWithItsSeparator)
{
    const QString prefix = SMSPatientInfoPrefix(QStringLiteral("20150901-4419"), QStringLiteral("Lindqvist, Björn"));
    EXPECT_EQ(prefix, QStringLiteral("Regarding: 20150901-4419 Lindqvist, Björn"));
    // The 2 is the separator ". ". The prefix has 41 characters, so the text may take
    // kSMSMaxLength - 43, and one more overflows by 1.
    const QString fits(kSMSMaxLength - int(prefix.size()) - 2, u'a');
    EXPECT_EQ(PatientInfoOverflow(prefix, fits), 0);
    EXPECT_EQ(PatientInfoOverflow(prefix, fits + u'a'), 1);
    EXPECT_EQ(WithPatientInfo(prefix, QStringLiteral("Hello")), prefix + QStringLiteral(". Hello"));
}

} // namespace
} // namespace qor
