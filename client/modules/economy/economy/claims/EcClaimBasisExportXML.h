#pragma once

#include "ClaimFunctions.h"
#include "XmlBinding.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace qor {

class DataSet;

// One "Claims" item of a claim basis export. Amounts and units are written in the general number
// form (at most 15 significant digits) with the workstation's decimal separator.
class TXMLClaims : public XmlBindingNode {
public:
    using XmlBindingNode::XmlBindingNode;

    int ClaimID() { return ChildInt(QStringLiteral("ClaimID")); }
    void SetClaimID(int value) { SetChildInt(QStringLiteral("ClaimID"), value); }
    QString CareProvider() { return ChildText(QStringLiteral("CareProvider")); }
    void SetCareProvider(const QString& value) { SetChildText(QStringLiteral("CareProvider"), value); }
    QString Specialty() { return ChildText(QStringLiteral("Specialty")); }
    void SetSpecialty(const QString& value) { SetChildText(QStringLiteral("Specialty"), value); }
    QString ArticleCode() { return ChildText(QStringLiteral("ArticleCode")); }
    void SetArticleCode(const QString& value) { SetChildText(QStringLiteral("ArticleCode"), value); }
    QString ArticleName() { return ChildText(QStringLiteral("ArticleName")); }
    void SetArticleName(const QString& value) { SetChildText(QStringLiteral("ArticleName"), value); }
    int Version() { return ChildInt(QStringLiteral("Version")); }
    void SetVersion(int value) { SetChildInt(QStringLiteral("Version"), value); }
    int ReimbursementLevel() { return ChildInt(QStringLiteral("ReimbursementLevel")); }
    void SetReimbursementLevel(int value) { SetChildInt(QStringLiteral("ReimbursementLevel"), value); }
    double ReimbursementAckumulated() { return Number(QStringLiteral("ReimbursementAckumulated")); }
    void SetReimbursementAckumulated(double value) { SetNumber(QStringLiteral("ReimbursementAckumulated"), value); }
    double ReimbursementNotAckumulated() { return Number(QStringLiteral("ReimbursementNotAckumulated")); }
    void SetReimbursementNotAckumulated(double value) { SetNumber(QStringLiteral("ReimbursementNotAckumulated"), value); }
    double Fee() { return Number(QStringLiteral("Fee")); }
    void SetFee(double value) { SetNumber(QStringLiteral("Fee"), value); }
    double Claim() { return Number(QStringLiteral("Claim")); }
    void SetClaim(double value) { SetNumber(QStringLiteral("Claim"), value); }
    double Units() { return Number(QStringLiteral("Units")); }
    void SetUnits(double value) { SetNumber(QStringLiteral("Units"), value); }
    QString PaymentDate() { return ChildText(QStringLiteral("PaymentDate")); }
    void SetPaymentDate(const QString& value) { SetChildText(QStringLiteral("PaymentDate"), value); }
    int PaymentNumber() { return ChildInt(QStringLiteral("PaymentNumber")); }
    void SetPaymentNumber(int value) { SetChildInt(QStringLiteral("PaymentNumber"), value); }
    QString PatientName() { return ChildText(QStringLiteral("PatientName")); }
    void SetPatientName(const QString& value) { SetChildText(QStringLiteral("PatientName"), value); }
    QString PatientCodeNumber() { return ChildText(QStringLiteral("PatientCodeNumber")); }
    void SetPatientCodeNumber(const QString& value) { SetChildText(QStringLiteral("PatientCodeNumber"), value); }
    QString CreatedDate() { return ChildText(QStringLiteral("CreatedDate")); }
    void SetCreatedDate(const QString& value) { SetChildText(QStringLiteral("CreatedDate"), value); }
    QString DiagnosisCode() { return ChildText(QStringLiteral("DiagnosisCode")); }
    void SetDiagnosisCode(const QString& value) { SetChildText(QStringLiteral("DiagnosisCode"), value); }

    // A number in the workstation's form; XmlError naming the element for other text.
    double Number(const QString& name);
    void SetNumber(const QString& name, double value);
};

// The "Claims" items, direct children of the root.
class TXMLClaimsList {
public:
    explicit TXMLClaimsList(XmlNode root) : m_items(root, QStringLiteral("Claims")) {}

    int Count() const { return m_items.Count(); }
    TXMLClaims Item(int index) const { return TXMLClaims(m_items.Item(index)); }
    TXMLClaims Add() { return TXMLClaims(m_items.Add()); }
    TXMLClaims Insert(int index) { return TXMLClaims(m_items.Insert(index)); }

private:
    XmlChildList m_items;
};

// The root "ECCLAIM_BASIS".
class TXMLECCLAIM_BASIS : public XmlBindingNode {
public:
    explicit TXMLECCLAIM_BASIS(XmlNode root) : XmlBindingNode(root), m_claims(root) {}

    int EcClaimBasisID() { return ChildInt(QStringLiteral("EcClaimBasisID")); }
    void SetEcClaimBasisID(int value) { SetChildInt(QStringLiteral("EcClaimBasisID"), value); }
    QString CreatedDate() { return ChildText(QStringLiteral("CreatedDate")); }
    void SetCreatedDate(const QString& value) { SetChildText(QStringLiteral("CreatedDate"), value); }
    QString AgreementName() { return ChildText(QStringLiteral("AgreementName")); }
    void SetAgreementName(const QString& value) { SetChildText(QStringLiteral("AgreementName"), value); }
    int AgreementID() { return ChildInt(QStringLiteral("AgreementID")); }
    void SetAgreementID(int value) { SetChildInt(QStringLiteral("AgreementID"), value); }
    QString AgreementCode() { return ChildText(QStringLiteral("AgreementCode")); }
    void SetAgreementCode(const QString& value) { SetChildText(QStringLiteral("AgreementCode"), value); }
    QString ResponsibleForFunding() { return ChildText(QStringLiteral("ResponsibleForFunding")); }
    void SetResponsibleForFunding(const QString& value) { SetChildText(QStringLiteral("ResponsibleForFunding"), value); }

    TXMLClaimsList& Claims() { return m_claims; }

private:
    TXMLClaimsList m_claims;
};

using TClaimBasisExport = XmlDocumentBinding<TXMLECCLAIM_BASIS>;

// A new document of version "1.0" with its root "ECCLAIM_BASIS"; written as UTF-8 with the declaration.
TClaimBasisExport NewClaimBasisExport();

// The stored claim basis an export is written from.
struct TClaimBasisExportSource {
    int trClaimBasisId = 0;
    QDateTime created;
    // The agreement row: Name, AgreementID, AgreementCode, AddressID.
    DataSet* agreement = nullptr;
    // The claim rows, written in their order.
    DataSet* claims = nullptr;
    UserNameLookup userName;
    // The name of an address of the address register; asked only for an AddressID above 0.
    std::function<QString(int addressId)> addressName;
};

// Writes the root members and one "Claims" item per claim row.
void WriteClaimBasisExport(TXMLECCLAIM_BASIS& root, const TClaimBasisExportSource& source);

// The schema's faults, "line N: <text naming the element>" each; empty for a valid export.
QStringList ValidateClaimBasisExport(const XmlDocument& document);
// Saves a valid export whole in place of path; an invalid one throws the first fault and nothing
// is written, as when the file cannot be written.
void SaveClaimBasisExport(const XmlDocument& document, const QString& path);

} // namespace qor
