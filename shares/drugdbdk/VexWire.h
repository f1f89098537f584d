#pragma once

#include "SoapValue.h"
#include "VexRecords.h"

// How the Danish drug web service carries the records of VexRecords.h: its namespace, path,
// operation names and record layouts under the service's field names.
namespace qor::vex::wire {

// The namespace of the service's operations; its records are in kNamespace + "encodedTypes".
inline const QString kNamespace = QStringLiteral("http://qor.invalid/ws/vexWeb/");
// The service's path below its host and its usual port.
inline const QString kServicePath = QStringLiteral("/wsvex/vexweb.asmx");
inline constexpr int kServicePort = 2000;

// The operations this system calls; ArgumentName gives the name of each one's argument.
namespace op {
inline const QString kGetVEXversion = QStringLiteral("getVEXversion");
inline const QString kGetDrugsByTradeName = QStringLiteral("getDrugsByTradeName");
inline const QString kGetDrugsByATCCode = QStringLiteral("getDrugsByATCCode");
inline const QString kGetDrugsByDrugId = QStringLiteral("getDrugsByDrugId");
inline const QString kGetArticlesByTradeName = QStringLiteral("getArticlesByTradeName");
inline const QString kGetArticlesByVEXDrugID = QStringLiteral("getArticlesByVEXDrugID");
inline const QString kGetArticlesByATCCode = QStringLiteral("getArticlesByATCCode");
inline const QString kGetDosagePattern = QStringLiteral("getDosagePattern");
inline const QString kGetIndicationPattern = QStringLiteral("getIndicationPattern");
} // namespace op

// The argument of the operation as the service's port type names it: "sTradeName", "sATCCode" or
// "sVEXDrugID"; empty for getVEXversion, which takes none, and for operations not called.
QString ArgumentName(const QString& operation);

// Writing, as the service sends them. A pattern travels with the drug it belongs to.
SoapValue ToSoap(const VEXVersion& version, const QString& elementName = QStringLiteral("return"));
SoapValue ToSoap(const QList<Drug>& drugs);
SoapValue ToSoap(const QList<Article>& articles);
SoapValue ToSoap(const QString& drugId, const QList<DosagePattern>& patterns);
SoapValue ToSoap(const QString& drugId, const QList<IndicationPattern>& patterns);

// Reading, as the client converts them: of a drug the service's Substitution and
// DeliveryCode are not taken, of a dosage pattern not DosageTextShort. A nil is empty.
VEXVersion VersionFromSoap(const SoapValue& value);
QList<Drug> DrugsFromSoap(const SoapValue& value);
QList<Article> ArticlesFromSoap(const SoapValue& value);
QList<DosagePattern> DosagePatternsFromSoap(const SoapValue& value);
QList<IndicationPattern> IndicationPatternsFromSoap(const SoapValue& value);

} // namespace qor::vex::wire
