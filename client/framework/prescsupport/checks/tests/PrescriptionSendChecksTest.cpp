/*
 * Pins the exact wording and order of the messages returned by the checks before a prescription is
 * sent, together with the check-digit functions. Most tests run a table: small builders make data
 * that passes, a row spoils part of it, and the lines that come back must equal the row's list. An
 * empty list means there was nothing to report. Length limits are probed with strings one
 * character too long. Because expected lines are literal, rewording a message or reordering the
 * checks fails here.
 */
#include "PrescriptionCheckDigits.h"
#include "PrescriptionSendChecks.h"
#include "ZVPatient.h"
#include "ZVUnit.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(PrescriptionCheckDigitsTest, LuhnCheckDigitWeighsFromTheRight)
{
    // Doubling starts at the rightmost digit and a two-digit product counts as its digit sum. For
    // "18", 8 doubles to 16 and counts 7, plus 1 makes 8, so 2 is needed to reach 10; "19" already
    // sums to 10 and gives 0. The result 10 stands apart from a real check digit: it is expected
    // for empty text, a letter, a space and also for all zeros.
    const std::pair<QString, int> cases[] = {
        {QStringLiteral("811218987"), 6}, {QStringLiteral("5"), 9},    {QStringLiteral("18"), 2}, {QStringLiteral("19"), 0},
        {QStringLiteral("55"), 4},        {QStringLiteral("000"), 10}, {QString(), 10},           {QStringLiteral("12a"), 10},
        {QStringLiteral("1 2"), 10},
    };
    for (const auto& [digits, checkDigit] : cases)
        EXPECT_EQ(LuhnCheckDigit(digits), checkDigit) << digits.toStdString();
}

TEST(PrescriptionCheckDigitsTest, GiroAndPersonalNumbers)
{
    // The last digit is checked against the ones before it: 5050105 sums to 5 and so needs 5,
    // which makes "50501055" valid. A single digit and "00" are refused, the latter in line with
    // all zeros giving 10 above. The hyphenated form is refused too, so separators have to be
    // removed before this call.
    const std::pair<QString, bool> giros[] = {
        {QStringLiteral("50501055"), true},
        {QStringLiteral("50501054"), false},
        {QStringLiteral("12345674"), true},
        {QStringLiteral("0"), false},
        {QStringLiteral("00"), false},
        {QStringLiteral("5050-1055"), false},
        {QString(), false},
    };
    for (const auto& [number, valid] : giros)
        EXPECT_EQ(IsValidGiroNumber(number), valid) << number.toStdString();

    // The check digit covers the nine digits after the century: 811218987 sums to 44 and needs 6.
    // The rows for day 78 and for 29 February 2001 carry a correct check digit, so only the date
    // test can refuse them; keep that property when changing their digits.
    const std::pair<QString, bool> personal[] = {
        {QStringLiteral("198112189876"), true},   {QStringLiteral("198112189875"), false}, // check digit
        {QStringLiteral("198112789873"), false},                                           // day 78 as in a coordination number
        {QStringLiteral("200102291234"), false},                                           // no 29 February in 2001
        {QStringLiteral("200002291235"), true},                                            // leap year
        {QStringLiteral("19811218987"), false},                                            // 11 characters
        {QStringLiteral("1981121898760"), false},                                          // 13 characters
        {QStringLiteral("19811218-876"), false},
    };
    for (const auto& [number, valid] : personal)
        EXPECT_EQ(IsValidPersonalNumber(number), valid) << number.toStdString();
}

// One character above the limit of 35 that applies to names.
const QString kLongText = QString(36, u'x');

// One table row; what is printed on failure to tell which row broke.
struct PrescriberCase {
    const char* what;
    TPrescriberFacts facts;
    QStringList lines;
};

// The default Bankgiro is valid but hyphenated, so the passing case also proves that
// CheckPrescriber accepts the written form that IsValidGiroNumber refuses.
TPrescriberCodes Codes(const QString& bankGiro = QStringLiteral("5050-1055"), const QString& plusGiro = QString())
{
    return {.prescriberCode = QStringLiteral("1234567"),
            .workPlaceCode = QStringLiteral("4000001"),
            .bankGiro = bankGiro,
            .plusGiro = plusGiro};
}

// Account type 1 is checked against the Bankgiro and 2 against the Plusgiro, as the rows below
// show; a fee of 0 turns that check off.
TPrescriberFacts Prescriber(QList<TPrescriberCodes> rows, int accountType, int fee)
{
    return {.name = QStringLiteral("Anna Lind"),
            .settingsRows = std::move(rows),
            .accountType = accountType,
            .prescriberType = QStringLiteral("LK"),
            .fee = fee};
}

// Splitting drops the empty part after the last CR LF, which would hide a missing line end, so the
// ending is verified first. Blank lines inside the text are dropped as well and would go
// unnoticed.
QStringList Lines(const QString& text)
{
    EXPECT_TRUE(text.isEmpty() || text.endsWith(QStringLiteral("\r\n"))) << text.toStdString();
    return text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

TEST(PrescriptionSendChecksTest, PrescriberCodesAndGiroAccount)
{
    TPrescriberFacts unnamed = Prescriber({Codes()}, 1, 100);
    unnamed.name = QStringLiteral("  ");
    TPrescriberFacts noType = Prescriber({}, 1, 0);
    noType.prescriberType = QStringLiteral(" ");
    // Both codes fail in different ways: the first is only a blank, the second has 18 characters
    // against a limit of 17.
    const TPrescriberCodes noCodes{QStringLiteral(" "), QString(18, u'4'), QString(), QString()};
    // The account check depends on the rows around it. It is silent without a fee, for an account
    // type other than 0, 1 and 2, and when there are two settings rows, where the codes are not
    // checked either. With no settings row a single line replaces the separate code messages.
    const PrescriberCase cases[] = {
        {"complete with Bankgiro written with a hyphen", Prescriber({Codes()}, 1, 100), {}},
        {"wrong Bankgiro digit",
         Prescriber({Codes(QStringLiteral("5050-1054"))}, 1, 100),
         {QStringLiteral("Wrong checksum for Bankgiro.")}},
        {"Bankgiro with a letter",
         Prescriber({Codes(QStringLiteral("5050-105x"))}, 1, 100),
         {QStringLiteral("Wrong checksum for Bankgiro.")}},
        {"no Bankgiro", Prescriber({Codes(QStringLiteral(" "))}, 1, 100), {QStringLiteral("Bankgiro missing.")}},
        {"Plusgiro", Prescriber({Codes(QString(), QStringLiteral("1234567-4"))}, 2, 100), {}},
        {"no Plusgiro", Prescriber({Codes()}, 2, 100), {QStringLiteral("Plusgiro missing.")}},
        {"no account chosen", Prescriber({Codes()}, 0, 100), {QStringLiteral("Setting for PlusGiro or Bankgiro missing.")}},
        {"an unknown account kind", Prescriber({Codes(QString())}, 3, 100), {}},
        {"no fee skips the account", Prescriber({Codes(QString())}, 0, 0), {}},
        {"codes missing",
         Prescriber({noCodes}, 1, 0),
         {QStringLiteral("Prescriber code missing."),
          QStringLiteral("User: Field Workplace code missing or exceeds maximim length(17).")}},
        {"two settings rows check no codes", Prescriber({noCodes, noCodes}, 0, 100), {}},
        {"no settings row",
         noType,
         {QStringLiteral("Settings for prescriber code / workplace code missing."),
          QStringLiteral("Setting for prescriber type missing.")}},
        {"no name", unnamed, {QStringLiteral("User: Field Name missing or exceeds maximim length(35).")}},
    };
    for (const PrescriberCase& c : cases)
        EXPECT_EQ(Lines(CheckPrescriber(c.facts)), c.lines) << c.what;
}

// A patient that passes with both requirements on. The name is given as "Surname, Firstname"; no
// phone number is set, which the checks accept.
TZVPatient Patient(const QString& name)
{
    TZVPatient patient;
    patient.SetName(name);
    patient.SetCodeNumberType(QStringLiteral("C"));
    patient.SetCodeNumber(QStringLiteral("198112189876"));
    patient.SetSex(QStringLiteral("F"));
    patient.address1 = QStringLiteral("Storgatan 1");
    patient.zipCode = QStringLiteral("12345");
    patient.city = QStringLiteral("Norrby");
    return patient;
}

QString PatientField(const char* field, int limit)
{
    return QStringLiteral("Patient: Field %1 missing or exceeds maximum length(%2).").arg(QLatin1String(field)).arg(limit);
}

TEST(PrescriptionSendChecksTest, PatientNameCodeNumberAndAddress)
{
    struct Case {
        const char* what;
        TZVPatient patient;
        bool codeNumberRequired;
        bool addressRequired;
        QStringList lines;
    };
    // The number itself stays valid here; changing the type from "C" to "B" is what makes the
    // check report the code number as missing.
    TZVPatient reserve = Patient(QStringLiteral("Öberg, Märta"));
    reserve.SetCodeNumberType(QStringLiteral("B"));
    reserve.SetSex(QString());
    TZVPatient invalidNumber = Patient(QStringLiteral("Öberg, Märta"));
    invalidNumber.SetCodeNumber(QStringLiteral("198112189875"));
    TZVPatient noAddress = Patient(QStringLiteral("Öberg, Märta"));
    noAddress.address1.clear();
    noAddress.zipCode.clear();
    noAddress.city.clear();
    // An empty phone number passes, so this one has 14 characters to exceed the limit of 13.
    noAddress.homePhone = QString(14, u'1');
    TZVPatient longAddress = Patient(QStringLiteral("Öberg, Märta"));
    // Each line fits in 35 characters by itself, but 20 and 16 together do not.
    longAddress.address1 = QString(20, u'a');
    longAddress.address2 = QString(16, u'b');
    // The two flags govern different parts. An invalid code number is reported only when one is
    // required, and empty address fields only when an address is. Lengths are checked regardless:
    // the long phone number and the long address are reported with the address flag off. A name
    // without a comma gets the message about the mark, while an empty name reports both name
    // fields.
    const Case cases[] = {
        {"complete", Patient(QStringLiteral("Öberg, Märta")), true, true, {}},
        {"a surname alone", Patient(QStringLiteral("Öberg")), false, false, {QStringLiteral("Patient: Firstname mark missing.")}},
        {"no name", Patient(QString()), false, false, {PatientField("Firstname", 35), PatientField("Surname", 35)}},
        {"a long surname", Patient(kLongText + QStringLiteral(", Märta")), false, false, {PatientField("Surname", 35)}},
        {"reserve number without sex",
         reserve,
         true,
         false,
         {QStringLiteral("Patient: Sex missing."), QStringLiteral("Patient: Codenumber is missing.")}},
        {"invalid personal number", invalidNumber, true, false, {QStringLiteral("Patient: Codenumber is invalid.")}},
        {"invalid personal number not asked for", invalidNumber, false, false, {}},
        {"no address when it is needed",
         noAddress,
         false,
         true,
         {PatientField("Address", 35), PatientField("Zipcode", 6), PatientField("City", 28), PatientField("Phonenumber", 13)}},
        {"no address when it is not", noAddress, false, false, {PatientField("Phonenumber", 13)}},
        {"address lines together too long", longAddress, false, false, {PatientField("Address", 35)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lines(CheckPatient(c.patient, c.codeNumberRequired, c.addressRequired)), c.lines) << c.what;
}

TEST(PrescriptionSendChecksTest, UnitAddressAndReceiverIdentity)
{
    const QString unitField = QStringLiteral("Unit address: Field %1 missing or exceeds maximum length(%2).");
    TZVUnit complete;
    complete.address1 = QStringLiteral("Vårdvägen 2");
    complete.zipCode = QStringLiteral("12345");
    complete.city = QStringLiteral("Norrby");
    complete.phoneNumber = QStringLiteral("08-123456");
    EXPECT_EQ(CheckUnit(complete), QString());
    // Every field fails at once, which also fixes the order of the lines. The name fails by length
    // only, as the unit above passes without setting one; a blank address counts as missing.
    TZVUnit faulty = complete;
    faulty.name = kLongText;
    faulty.address1 = QStringLiteral(" ");
    faulty.zipCode = QStringLiteral("1234567");
    faulty.city.clear();
    faulty.phoneNumber = QString(15, u'1');
    EXPECT_EQ(Lines(CheckUnit(faulty)),
              QStringList({unitField.arg(QStringLiteral("Name")).arg(35), unitField.arg(QStringLiteral("Address")).arg(35),
                           unitField.arg(QStringLiteral("Zipcode")).arg(6), unitField.arg(QStringLiteral("City")).arg(28),
                           unitField.arg(QStringLiteral("PhoneNumber")).arg(14)}));

    // An empty identity passes, and 13 characters is the last accepted length.
    EXPECT_EQ(CheckReceiverEid(QString()), QString());
    EXPECT_EQ(CheckReceiverEid(QString(13, u'7')), QString());
    EXPECT_EQ(CheckReceiverEid(QString(14, u'7')), QStringLiteral("Field EID missing or exceeds maximum length(13).\r\n"));
}

} // namespace
} // namespace qor
