/*
 * Answers drug catalogue queries in memory from the containers a test filled beforehand. Trade
 * name and ATC queries share one filter over the drugs, while packages and generic lists are
 * looked up by drug id. Several queries append their name and key to a common log before they
 * answer, so a test can check what was asked and in which order. Fetching one drug, its packages
 * or its interactions with a list leaves no entry.
 */
#include "DkCatalogueSource.h"

#include <algorithm>

#include "VexSearchKey.h"

namespace qor::test {

namespace {

QString Logged(const char* operation, const QString& key)
{
    return QLatin1String(operation) + u'(' + key + u')';
}

} // namespace

// The member pointer picks the field to compare, so one loop serves both kinds of key. Matches
// keep the order of drugs.
vex::ArrayOfDrug TDkCatalogueSource::DrugsWhere(const QString& key, QString vex::Drug::*field) const
{
    vex::ArrayOfDrug found;
    for (const vex::Drug& drug : drugs)
        if (vex::MatchesSearchKey(key, drug.*field))
            found.append(drug);
    return found;
}

vex::ArrayOfDrug TDkCatalogueSource::getDrugsByTradeName(const QString& sTradeName)
{
    searches << Logged("getDrugsByTradeName", sTradeName);
    return DrugsWhere(sTradeName, &vex::Drug::TradeName);
}

vex::ArrayOfDrug TDkCatalogueSource::getDrugsByAtcCode(const QString& sAtcCode)
{
    searches << Logged("getDrugsByAtcCode", sAtcCode);
    return DrugsWhere(sAtcCode, &vex::Drug::AtcCode);
}

std::optional<vex::Drug> TDkCatalogueSource::getDrugByDrugId(const QString& sDrugId)
{
    // Ids compare exactly, case included, and the first of two drugs with the same id wins.
    for (const vex::Drug& drug : drugs)
        if (drug.VEXDrugId == sDrugId)
            return drug;
    return std::nullopt;
}

vex::ArrayOfArticle TDkCatalogueSource::getArticlesByTradeName(const QString& sTradeName)
{
    searches << Logged("getArticlesByTradeName", sTradeName);
    vex::ArrayOfArticle found;
    // Going through DrugsWhere rather than getDrugsByTradeName keeps the log at one entry per
    // query. A drug without packages adds nothing, as value() gives an empty list for a missing
    // key.
    for (const vex::Drug& drug : DrugsWhere(sTradeName, &vex::Drug::TradeName))
        found += articles.value(drug.VEXDrugId);
    return found;
}

vex::ArrayOfArticle TDkCatalogueSource::getArticlesByVEXDrugID(const QString& sDrugId)
{
    return articles.value(sDrugId);
}

vex::ArrayOfDrug TDkCatalogueSource::getDrugsGenericBySubstance(const QString& sDrugId)
{
    searches << Logged("getDrugsGenericBySubstance", sDrugId);
    return genericBySubstance.value(sDrugId);
}

vex::ArrayOfDrug TDkCatalogueSource::getDrugsGenericByStrength(const QString& sDrugId)
{
    searches << Logged("getDrugsGenericByStrength", sDrugId);
    return genericByStrength.value(sDrugId);
}

vex::ArrayOfDrugInteraction TDkCatalogueSource::getInteractionsByDrugIdAgainstList(const QString& sDrugId,
                                                                                   const vex::ArrayOfString& aDrugId)
{
    vex::ArrayOfDrugInteraction found;
    for (const vex::DrugInteraction& interaction : interactions)
        if (interaction.DrugIds.contains(sDrugId) && std::any_of(aDrugId.begin(), aDrugId.end(), [&](const QString& other) {
                // The drug may be in the list itself and must not count as its own partner. With
                // DrugIds A and B, asking for A against A and C finds nothing: A is skipped and C
                // is not named.
                return other != sDrugId && interaction.DrugIds.contains(other);
            }))
            found.append(interaction);
    return found;
}

vex::ArrayOfDrugInteraction TDkCatalogueSource::getInteractionsByDrugIdAgainstAll(const QString& sDrugId, const QString&)
{
    searches << Logged("getInteractionsByDrugIdAgainstAll", sDrugId);
    vex::ArrayOfDrugInteraction found;
    for (const vex::DrugInteraction& interaction : interactions)
        if (interaction.DrugIds.contains(sDrugId))
            found.append(interaction);
    return found;
}

} // namespace qor::test
