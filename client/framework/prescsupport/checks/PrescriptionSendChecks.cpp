/*
 * Turns the facts of a prescriber, patient, unit or receiver into message lines naming what is
 * missing, too long or wrong. Each public check fills its own line collector and returns its text,
 * so the checks share no state and can run in any order. They go on after a finding, so one call
 * can report several problems. Nothing is loaded here: the caller hands over the data already
 * read.
 */
#include "PrescriptionSendChecks.h"

#include "PrescriptionCheckDigits.h"
#include "ZVPatient.h"
#include "ZVUnit.h"

namespace qor {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// Collects the message lines of one check.
class TMessageLines {
public:
    void Add(const QString& line) { m_text += line + kLineEnd; }
    // The field-length message of the format when the value is too long, or empty and required.
    void CheckField(const QString& format, const QString& value, const QString& field, int maxLength, bool required = true)
    {
        // Blankness is judged on the trimmed value but length on the value as given, so outer
        // spaces count unless the caller trims first. An optional value may be blank, yet one that
        // is too long still gives the line.
        if ((required && value.trimmed().isEmpty()) || value.size() > maxLength)
            Add(format.arg(field).arg(maxLength));
    }
    const QString& Text() const { return m_text; }

private:
    QString m_text;
};

const QString kPatientField = QStringLiteral("Patient: Field %1 missing or exceeds maximum length(%2).");
const QString kUserField = QStringLiteral("User: Field %1 missing or exceeds maximim length(%2).");
const QString kUnitField = QStringLiteral("Unit address: Field %1 missing or exceeds maximum length(%2).");

void CheckGiro(TMessageLines& lines, const QString& number, const QString& giroName)
{
    if (number.trimmed().isEmpty()) {
        lines.Add(giroName + QStringLiteral(" missing."));
        return;
    }
    // Hyphens are dropped before the check, so "18-2" is tested as "182" and passes. A space
    // inside the number stays and makes it fail.
    QString digits = number.trimmed();
    digits.remove(u'-');
    if (!IsValidGiroNumber(digits))
        lines.Add(QStringLiteral("Wrong checksum for ") + giroName + u'.');
}

// Needs at least one settings row, since constFirst must not be called on an empty list;
// CheckPrescriber calls it only with exactly one.
void CheckAccount(TMessageLines& lines, const TPrescriberFacts& prescriber)
{
    const TPrescriberCodes& codes = prescriber.settingsRows.constFirst();
    switch (prescriber.accountType) {
    case 0:
        lines.Add(QStringLiteral("Setting for PlusGiro or Bankgiro missing."));
        break;
    case 1:
        CheckGiro(lines, codes.bankGiro, QStringLiteral("Bankgiro"));
        break;
    case 2:
        CheckGiro(lines, codes.plusGiro, QStringLiteral("Plusgiro"));
        break;
    default:
        break;
    }
}

void CheckPatientName(TMessageLines& lines, const TZVPatient& patient)
{
    if (patient.FirstName().trimmed().isEmpty() && !patient.LastName().trimmed().isEmpty()) {
        // The return keeps CheckField from reporting the same blank first name again. When both
        // names are blank this branch is not taken and each gets its own line.
        lines.Add(QStringLiteral("Patient: Firstname mark missing."));
        return;
    }
    lines.CheckField(kPatientField, patient.FirstName(), QStringLiteral("Firstname"), 35);
    lines.CheckField(kPatientField, patient.LastName(), QStringLiteral("Surname"), 35);
}

// Only a code number of type "C" is tested as a personal number; any other type counts as having
// none.
void CheckCodeNumber(TMessageLines& lines, const TZVPatient& patient)
{
    if (patient.CodeNumberType() != u"C")
        lines.Add(QStringLiteral("Patient: Codenumber is missing."));
    else if (!IsValidPersonalNumber(patient.CodeNumber()))
        lines.Add(QStringLiteral("Patient: Codenumber is invalid."));
}

} // namespace

QString CheckReceiverEid(const QString& eid)
{
    TMessageLines lines;
    if (eid.size() > 13)
        lines.Add(QStringLiteral("Field %1 missing or exceeds maximum length(%2).").arg(QStringLiteral("EID")).arg(13));
    return lines.Text();
}

QString CheckPrescriber(const TPrescriberFacts& prescriber)
{
    TMessageLines lines;
    // The name is trimmed before it is passed, so outer spaces do not count towards the 35
    // characters.
    lines.CheckField(kUserField, prescriber.name.trimmed(), QStringLiteral("Name"), 35);
    if (prescriber.settingsRows.isEmpty()) {
        lines.Add(QStringLiteral("Settings for prescriber code / workplace code missing."));
    } else if (prescriber.settingsRows.size() == 1) {
        const TPrescriberCodes& codes = prescriber.settingsRows.constFirst();
        if (codes.prescriberCode.trimmed().isEmpty())
            lines.Add(QStringLiteral("Prescriber code missing."));
        lines.CheckField(kUserField, codes.workPlaceCode.trimmed(), QStringLiteral("Workplace code"), 17);
        // A fee of 0 needs no account to be paid to, so the giro settings are then left unread.
        if (prescriber.fee > 0)
            CheckAccount(lines, prescriber);
    }
    if (prescriber.prescriberType.trimmed().isEmpty())
        lines.Add(QStringLiteral("Setting for prescriber type missing."));
    return lines.Text();
}

QString CheckPatient(const TZVPatient& patient, bool codeNumberRequired, bool addressRequired)
{
    TMessageLines lines;
    CheckPatientName(lines, patient);
    if (patient.CodeNumberType() == u"B" && patient.Sex().trimmed().isEmpty())
        lines.Add(QStringLiteral("Patient: Sex missing."));
    if (codeNumberRequired)
        CheckCodeNumber(lines, patient);
    // The two address lines share one limit: 20 and 16 characters make 36 and give a line. Without
    // addressRequired blank parts pass, but the length limits still hold.
    lines.CheckField(kPatientField, patient.address1 + patient.address2, QStringLiteral("Address"), 35, addressRequired);
    lines.CheckField(kPatientField, patient.zipCode, QStringLiteral("Zipcode"), 6, addressRequired);
    lines.CheckField(kPatientField, patient.city, QStringLiteral("City"), 28, addressRequired);
    lines.CheckField(kPatientField, patient.homePhone, QStringLiteral("Phonenumber"), 13, false);
    return lines.Text();
}

QString CheckUnit(const TZVUnit& unit)
{
    TMessageLines lines;
    // The unit's name may be blank and is only limited in length, while the address, zip code,
    // city and phone number must be filled in.
    lines.CheckField(kUnitField, unit.name, QStringLiteral("Name"), 35, false);
    lines.CheckField(kUnitField, unit.address1 + unit.address2, QStringLiteral("Address"), 35);
    lines.CheckField(kUnitField, unit.zipCode, QStringLiteral("Zipcode"), 6);
    lines.CheckField(kUnitField, unit.city, QStringLiteral("City"), 28);
    lines.CheckField(kUnitField, unit.phoneNumber, QStringLiteral("PhoneNumber"), 14);
    return lines.Text();
}

} // namespace qor
