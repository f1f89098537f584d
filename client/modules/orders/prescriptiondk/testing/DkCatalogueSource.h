#pragma once

#include "DrugDbDenmark.h"

#include <QHash>
#include <QStringList>

namespace qor::test {

// A drug source for tests answering from the drugs, packages and patterns a test puts in, and
// recording each search as "operation(key)". Name and ATC keys match as the drug sources match
// them; the generic searches answer what the test put under the drug id, the interaction checks the
// interactions put in; the rest find nothing.
class TDkCatalogueSource : public vex::vexWebSoap {
public:
    QList<vex::Drug> drugs;
    QHash<QString, vex::ArrayOfArticle> articles;
    QHash<QString, vex::ArrayOfDosagePattern> dosagePatterns;
    QHash<QString, vex::ArrayOfIndicationPattern> indicationPatterns;
    QHash<QString, vex::ArrayOfDrug> genericBySubstance;
    QHash<QString, vex::ArrayOfDrug> genericByStrength;
    QHash<QString, vex::ArrayOfFassText> fassTexts;
    QList<vex::DrugInteraction> interactions;
    std::optional<vex::VEXVersion> version;
    QStringList searches;

    std::optional<vex::VEXVersion> getVEXVersion() override { return version; }
    vex::ArrayOfDrug getDrugsByTradeName(const QString& sTradeName) override;
    vex::ArrayOfDrug getDrugsByAtcCode(const QString& sAtcCode) override;
    std::optional<vex::Drug> getDrugByDrugId(const QString& sDrugId) override;
    vex::ArrayOfArticle getArticlesByTradeName(const QString& sTradeName) override;
    vex::ArrayOfArticle getArticlesByAtcCode(const QString&) override { return {}; }
    vex::ArrayOfArticle getArticlesByVEXDrugID(const QString& sDrugId) override;
    vex::ArrayOfDosagePattern getDosagePattern(const QString& sDrugId) override { return dosagePatterns.value(sDrugId); }
    vex::ArrayOfIndicationPattern getIndicationPattern(const QString& sDrugId) override
    {
        return indicationPatterns.value(sDrugId);
    }
    QList<std::optional<vex::Drug>> getDrugsByDrugIdList(const vex::ArrayOfString&) override { return {}; }
    vex::ArrayOfFassText getFassTextsByDrugId(const QString& sDrugId) override { return fassTexts.value(sDrugId); }
    vex::ArrayOfDrug getDrugsGenericBySubstance(const QString& sDrugId) override;
    vex::ArrayOfDrug getDrugsGenericByStrength(const QString& sDrugId) override;
    // The interactions naming the drug and a drug of the list.
    vex::ArrayOfDrugInteraction getInteractionsByDrugIdAgainstList(const QString& sDrugId,
                                                                   const vex::ArrayOfString& aDrugId) override;
    // The interactions naming the drug, logged with the drug.
    vex::ArrayOfDrugInteraction getInteractionsByDrugIdAgainstAll(const QString& sDrugId, const QString&) override;
    vex::ArrayOfShortInteraction getShortInteractionsByInteractionIdList(const vex::ArrayOfInt&) override { return {}; }
    vex::ArrayOfAtc getAtcsByDrugId(const QString&) override { return {}; }
    vex::ArrayOfAtc getAtcsByAtcCode(const QString&) override { return {}; }

private:
    vex::ArrayOfDrug DrugsWhere(const QString& key, QString vex::Drug::*field) const;
};

} // namespace qor::test
