#pragma once

#include "Error.h"
#include "VexRecords.h"

#include <memory>
#include <optional>

// The Danish drug database as the prescription frames see it: one interface, answered by the
// drug web service or by the spreadsheet source. Records are values (VexRecords.h): whatever an
// operation returns belongs to the caller.
namespace qor::vex {

// The drug-database interface. A source reports the failure of a single call itself and then
// answers nullopt or an empty list; callers go on with that. Name and ATC searches take the
// key as the search frame builds it, with a trailing "%" as the wildcard.
class vexWebSoap {
public:
    virtual ~vexWebSoap() = default;

    virtual std::optional<VEXVersion> getVEXVersion() = 0;
    virtual ArrayOfDrug getDrugsByTradeName(const QString& sTradeName) = 0;
    virtual ArrayOfDrug getDrugsByAtcCode(const QString& sAtcCode) = 0;
    // The web source raises DrugNotFound for an id the service does not know.
    virtual std::optional<Drug> getDrugByDrugId(const QString& sDrugId) = 0;
    virtual ArrayOfArticle getArticlesByTradeName(const QString& sTradeName) = 0;
    virtual ArrayOfArticle getArticlesByAtcCode(const QString& sAtcCode) = 0;
    virtual ArrayOfArticle getArticlesByVEXDrugID(const QString& sDrugId) = 0;
    virtual ArrayOfDosagePattern getDosagePattern(const QString& sDrugId) = 0;
    virtual ArrayOfIndicationPattern getIndicationPattern(const QString& sDrugId) = 0;
    // One entry per id in the order of the ids where the source finds one; a failed single
    // call of the web source leaves nullopt in its place.
    virtual QList<std::optional<Drug>> getDrugsByDrugIdList(const ArrayOfString& aDrugId) = 0;
    virtual ArrayOfFassText getFassTextsByDrugId(const QString& sDrugId) = 0;
    virtual ArrayOfDrug getDrugsGenericBySubstance(const QString& sDrugId) = 0;
    virtual ArrayOfDrug getDrugsGenericByStrength(const QString& sDrugId) = 0;
    virtual ArrayOfDrugInteraction getInteractionsByDrugIdAgainstList(const QString& sDrugId, const ArrayOfString& aDrugId) = 0;
    virtual ArrayOfDrugInteraction getInteractionsByDrugIdAgainstAll(const QString& sDrugId, const QString& sSevCls) = 0;
    virtual ArrayOfShortInteraction getShortInteractionsByInteractionIdList(const ArrayOfInt& aInteractionId) = 0;
    virtual ArrayOfAtc getAtcsByDrugId(const QString& sDrugId) = 0;
    virtual ArrayOfAtc getAtcsByAtcCode(const QString& sAtc) = 0;
};

// A source without generics, interactions and ATC lists: those answer empty.
class DrugDatabaseWithoutInteractions : public vexWebSoap {
public:
    ArrayOfDrug getDrugsGenericBySubstance(const QString&) override { return {}; }
    ArrayOfDrug getDrugsGenericByStrength(const QString&) override { return {}; }
    ArrayOfDrugInteraction getInteractionsByDrugIdAgainstList(const QString&, const ArrayOfString&) override { return {}; }
    ArrayOfDrugInteraction getInteractionsByDrugIdAgainstAll(const QString&, const QString&) override { return {}; }
    ArrayOfShortInteraction getShortInteractionsByInteractionIdList(const ArrayOfInt&) override { return {}; }
    ArrayOfAtc getAtcsByDrugId(const QString&) override { return {}; }
    ArrayOfAtc getAtcsByAtcCode(const QString&) override { return {}; }
};

// A source lives as long as its last holder (the edit frame, the dose-change frame).
using DrugDatabase = std::shared_ptr<vexWebSoap>;

// Raised by the web source's getDrugByDrugId when the service answers without the drug.
class DrugNotFound : public Exception {
public:
    explicit DrugNotFound(const QString& drugId)
        : Exception(QStringLiteral("DrugId %1 could not be found!").arg(drugId)), m_drugId(drugId)
    {
    }
    const QString& DrugId() const { return m_drugId; }

private:
    QString m_drugId;
};

} // namespace qor::vex
