/*
 * Builds the column list of the claims offered to a care provider for a diagnosis, in the order
 * the header documents.
 */
#include "EcClaimDiagnosisFacade.h"

#include "FieldDefBuilders.h"

namespace qor::EcClaimDiagnosisFacade {

using namespace FieldDefBuilders;

QList<FieldDef> ClaimForDiagnosisFields()
{
    // TrArticleClaimID is the id SaveClaimDiagnosis takes. Confirmed is a moment, so null marks an
    // unconfirmed claim.
    return {Integer(QStringLiteral("TrArticleClaimID")), Integer(QStringLiteral("TrArticleID")),
            Moment(QStringLiteral("Articledate")),       Text(QStringLiteral("EcArticleCode"), 20),
            Text(QStringLiteral("ArticleName"), 100),    Text(QStringLiteral("EcContractName"), 100),
            Text(QStringLiteral("EcModuleName"), 100),   Text(QStringLiteral("DiagnoseCode"), 20),
            Text(QStringLiteral("DiagnoseName"), 100),   Moment(QStringLiteral("Confirmed"))};
}

} // namespace qor::EcClaimDiagnosisFacade
