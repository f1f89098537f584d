/*
 * Holds the operation names in one place, so that callers refer to a constant and a misspelt name
 * fails to compile instead of failing at the service. The constants carry no behaviour and do not
 * depend on each other.
 */
#pragma once

#include <QString>

// The wire names of the drug-database operations this system calls; parameters are in0, in1, in2.
namespace qor::sil::op {

// The text is what goes over the wire and must match the service letter for letter, case included.
// The constant repeats it with a leading k and a capital G. Being inline, it is one object shared
// by the files that include this header.
inline const QString kGetApiVersion = QStringLiteral("getApiVersion");
inline const QString kGetDataVersions = QStringLiteral("getDataVersions");
inline const QString kGetAtcsByDrugId = QStringLiteral("getAtcsByDrugId");
inline const QString kGetAtcsByAtcCode = QStringLiteral("getAtcsByAtcCode");
inline const QString kGetFassTextHeadsByDrugId = QStringLiteral("getFassTextHeadsByDrugId");
inline const QString kGetFassTextsByDrugId = QStringLiteral("getFassTextsByDrugId");
// "NoneDrug" is part of the wire name and has to stay spelt this way here and in the operations
// that follow.
inline const QString kGetNoneDrugArticlesByArticleNoList = QStringLiteral("getNoneDrugArticlesByArticleNoList");
inline const QString kGetNoneDrugArticlesByArticleName = QStringLiteral("getNoneDrugArticlesByArticleName");
inline const QString kGetNoneDrugArticlesByArticleGroupCode = QStringLiteral("getNoneDrugArticlesByArticleGroupCode");
inline const QString kGetNoneDrugArticleComplementsByArticleNoList = QStringLiteral(
    "getNoneDrugArticleComplementsByArticleNoList");
inline const QString kGetDrugByDrugId = QStringLiteral("getDrugByDrugId");
inline const QString kGetDrugsByDistributedDrugTradeName = QStringLiteral("getDrugsByDistributedDrugTradeName");
inline const QString kGetDrugsByAtcCode = QStringLiteral("getDrugsByAtcCode");
inline const QString kGetDrugsBySubstanceGroupId = QStringLiteral("getDrugsBySubstanceGroupId");
inline const QString kGetDrugsByPharmaceuticalFormGroupId = QStringLiteral("getDrugsByPharmaceuticalFormGroupId");
inline const QString kGetDrugsByStrengthGroupId = QStringLiteral("getDrugsByStrengthGroupId");
inline const QString kGetDrugsByDrugIdList = QStringLiteral("getDrugsByDrugIdList");
inline const QString kGetDistributedDrugsByDrugIdList = QStringLiteral("getDistributedDrugsByDrugIdList");
inline const QString kGetDistributedDrugsByNplIdList = QStringLiteral("getDistributedDrugsByNplIdList");
inline const QString kGetDistributedDrugsByDrugId = QStringLiteral("getDistributedDrugsByDrugId");
inline const QString kGetDrugArticlesByNplId = QStringLiteral("getDrugArticlesByNplId");
inline const QString kGetDrugArticlesByDistributedDrugTradeName = QStringLiteral("getDrugArticlesByDistributedDrugTradeName");
inline const QString kGetDrugFormByDrugFormCode = QStringLiteral("getDrugFormByDrugFormCode");
// This name and the next differ just in their ending, and both are plain QString, so the compiler
// cannot catch one used in place of the other.
inline const QString kGetInteractionsByDrugIdAgainstAll = QStringLiteral("getInteractionsByDrugIdAgainstAll");
inline const QString kGetInteractionsByDrugIdAgainstList = QStringLiteral("getInteractionsByDrugIdAgainstList");
inline const QString kGetLactationGroupInfos = QStringLiteral("getLactationGroupInfos");
inline const QString kGetPregnancyCategoryInfos = QStringLiteral("getPregnancyCategoryInfos");
inline const QString kGetShortInteractionsByInteractionIdList = QStringLiteral("getShortInteractionsByInteractionIdList");
inline const QString kGetValidRegions = QStringLiteral("getValidRegions");

} // namespace qor::sil::op
