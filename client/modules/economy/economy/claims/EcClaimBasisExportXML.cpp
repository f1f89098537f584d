/*
 * Fills an XML document from a stored claim basis, checks it against a schema and saves it. A
 * caller gets an empty document from NewClaimBasisExport, has WriteClaimBasisExport fill its root
 * and passes the document to SaveClaimBasisExport, which validates before it opens the target
 * file. The order of the setter calls decides the order of the elements, and the schema checks
 * that order. Numbers are written and read through the default locale, so both need the same one.
 */
#include "EcClaimBasisExportXML.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "Error.h"
#include "XmlError.h"
#include "XmlSchema.h"

#include <QFile>
#include <QLocale>
#include <QSaveFile>

namespace qor {

namespace {

// A double keeps any decimal number of 15 significant digits, so 250.5 comes out as typed, without
// binary rounding noise.
constexpr int kSignificantDigits = 15;
constexpr double kRawPerUnit = 10000.0;

// Made anew at each call, so a change of the default locale takes effect at once. Without group
// separators 1234.5 becomes "1234,5" under a Swedish locale.
QLocale WorkstationNumbers()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString Text(const DataSet& row, const char* field)
{
    return row.FieldByName(QString::fromLatin1(field)).AsString();
}

int Int(const DataSet& row, const char* field)
{
    return row.FieldByName(QString::fromLatin1(field)).AsInteger();
}

qint64 Raw(const DataSet& row, const char* field)
{
    return row.FieldByName(QString::fromLatin1(field)).AsCurrencyRaw();
}

// An amount for the document's number form; exact for any amount below 10^11.
double Amount(qint64 raw)
{
    return double(raw) / kRawPerUnit;
}

QString XmlDateTime(const DataSet& row, const char* field)
{
    return DateTimeToXMLDateTime(row.FieldByName(QString::fromLatin1(field)).AsDateTime());
}

void WriteClaim(TXMLClaims claim, const DataSet& row, const UserNameLookup& userName)
{
    claim.SetClaimID(Int(row, "TrArticleClaimID"));
    const int ownedBy = Int(row, "OwnedBy");
    // An owner below 1 is no user: the lookup is not asked and the text is empty.
    claim.SetCareProvider(ownedBy < 1 ? QString() : userName(ownedBy));
    claim.SetSpecialty(Text(row, "EcUnitName"));
    claim.SetArticleCode(Text(row, "EcArticleCode"));
    claim.SetArticleName(Text(row, "ArticleName"));
    claim.SetVersion(Int(row, "Version"));
    claim.SetReimbursementLevel(Int(row, "ReimbursementLevel"));
    const qint64 compensation = Raw(row, "SubComp");
    // One of the two reimbursement elements is written, not both; the schema refuses a claim that
    // holds both.
    if (row.FieldByName(QStringLiteral("Ackumulate")).AsBoolean())
        claim.SetReimbursementAckumulated(Amount(compensation));
    else
        claim.SetReimbursementNotAckumulated(Amount(compensation));
    claim.SetFee(Amount(Raw(row, "SubFee")));
    // Subtracted as whole ten-thousandths before the conversion, so no rounding creeps in: 2505000
    // - 1000000 = 1505000, written as 150.5.
    claim.SetClaim(Amount(compensation - Raw(row, "SubFee")));
    claim.SetUnits(row.FieldByName(QStringLiteral("SubUnits")).AsFloat());
    claim.SetPaymentDate(XmlDateTime(row, "TrDate"));
    claim.SetPaymentNumber(Int(row, "Number"));
    claim.SetPatientName(Text(row, "PatientName"));
    claim.SetPatientCodeNumber(Text(row, "CodeNumber"));
    claim.SetCreatedDate(XmlDateTime(row, "Created"));
    claim.SetDiagnosisCode(Text(row, "DiagnoseCode"));
}

const XmlSchema& ExportSchema()
{
    // Parsed at the first call and then kept. If the initializer throws, the static stays unset
    // and the next call tries again.
    static const XmlSchema schema = [] {
        QFile file(QStringLiteral(":/economy/claims/EcClaimBasisExport.xsd"));
        if (!file.open(QIODevice::ReadOnly))
            throw Exception(QStringLiteral("The claim basis export schema is missing"));
        return XmlSchema(file.readAll());
    }();
    return schema;
}

} // namespace

double TXMLClaims::Number(const QString& name)
{
    const XmlNode child = ChildElement(name);
    bool ok = false;
    const double value = WorkstationNumbers().toDouble(child.Text(), &ok);
    if (!ok)
        throw XmlError(QStringLiteral("Element \"%1\": \"%2\" is not a number").arg(name, child.Text()));
    return value;
}

void TXMLClaims::SetNumber(const QString& name, double value)
{
    SetChildText(name, WorkstationNumbers().toString(value, 'g', kSignificantDigits));
}

TClaimBasisExport NewClaimBasisExport()
{
    return TClaimBasisExport(XmlDocument::Create(QStringLiteral("ECCLAIM_BASIS")));
}

void WriteClaimBasisExport(TXMLECCLAIM_BASIS& root, const TClaimBasisExportSource& source)
{
    const DataSet& agreement = *source.agreement;
    root.SetEcClaimBasisID(source.trClaimBasisId);
    root.SetCreatedDate(DateTimeToXMLDateTime(source.created));
    root.SetAgreementName(Text(agreement, "Name"));
    root.SetAgreementID(Int(agreement, "AgreementID"));
    root.SetAgreementCode(Text(agreement, "AgreementCode"));
    const int addressId = Int(agreement, "AddressID");
    // Without an address the element is left out altogether, not written empty.
    if (addressId > 0)
        root.SetResponsibleForFunding(source.addressName(addressId));
    DataSet& claims = *source.claims;
    // Runs after the root members so that the claims follow them, and leaves the claims' cursor at
    // the end.
    for (claims.First(); !claims.Eof(); claims.Next())
        WriteClaim(root.Claims().Add(), claims, source.userName);
}

QStringList ValidateClaimBasisExport(const XmlDocument& document)
{
    return ExportSchema().Validate(document);
}

void SaveClaimBasisExport(const XmlDocument& document, const QString& path)
{
    const QStringList faults = ValidateClaimBasisExport(document);
    if (!faults.isEmpty())
        throw Exception(QStringLiteral("The claim basis export is not valid: %1").arg(faults.first()));
    // QSaveFile writes to a temporary file that commit puts in place of path. When a step fails,
    // the object drops its file and an earlier export stays as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(document.ToBytes()) < 0 || !file.commit())
        throw Exception(QStringLiteral("The claim basis export could not be written to %1").arg(path));
}

} // namespace qor
