#pragma once

#include "DataSet.h"
#include "DrugDbDenmark.h"

#include <QHash>

#include <QStringList>

#include <memory>

namespace qor {
class TZVPrescriptionDkBase;
}

namespace qor::test {

// A data set of these fields without rows.
std::unique_ptr<DataSet> DkRows(const QList<FieldDef>& fields);
// Empty rows of a prescription row, a form's drug records and package lines, and print rows.
std::unique_ptr<DataSet> DkPrescriptionRows();
std::unique_ptr<DataSet> DkDrugRecords();
std::unique_ptr<DataSet> DkPackageLines();
std::unique_ptr<DataSet> DkPrintRows();

// The messages Validate shows, each answered with OK, in order; passed is its result.
QStringList MessagesOfValidate(TZVPrescriptionDkBase& line, bool& passed);

// The rows a line writes as the given drug record of a form (1 for the first).
struct TDkWrittenForm {
    std::unique_ptr<DataSet> drugs;
    std::unique_ptr<DataSet> packages;
};
TDkWrittenForm WriteAsFormDrug(TZVPrescriptionDkBase& line, int recordNumber = 1);

// A drug source answering from the drugs, packages and patterns a test puts in; the rest of the
// operations find nothing.
class TDkCatalogueSource : public vex::vexWebSoap {
public:
    QList<vex::Drug> drugs;
    QHash<QString, vex::ArrayOfArticle> articles;
    QHash<QString, vex::ArrayOfDosagePattern> dosagePatterns;
    QHash<QString, vex::ArrayOfIndicationPattern> indicationPatterns;

    std::optional<vex::VEXVersion> getVEXVersion() override { return std::nullopt; }
    vex::ArrayOfDrug getDrugsByTradeName(const QString&) override { return {}; }
    vex::ArrayOfDrug getDrugsByAtcCode(const QString&) override { return {}; }
    std::optional<vex::Drug> getDrugByDrugId(const QString& sDrugId) override;
    vex::ArrayOfArticle getArticlesByTradeName(const QString&) override { return {}; }
    vex::ArrayOfArticle getArticlesByAtcCode(const QString&) override { return {}; }
    vex::ArrayOfArticle getArticlesByVEXDrugID(const QString& sDrugId) override { return articles.value(sDrugId); }
    vex::ArrayOfDosagePattern getDosagePattern(const QString& sDrugId) override { return dosagePatterns.value(sDrugId); }
    vex::ArrayOfIndicationPattern getIndicationPattern(const QString& sDrugId) override
    {
        return indicationPatterns.value(sDrugId);
    }
    QList<std::optional<vex::Drug>> getDrugsByDrugIdList(const vex::ArrayOfString&) override { return {}; }
    vex::ArrayOfFassText getFassTextsByDrugId(const QString&) override { return {}; }
    vex::ArrayOfDrug getDrugsGenericBySubstance(const QString&) override { return {}; }
    vex::ArrayOfDrug getDrugsGenericByStrength(const QString&) override { return {}; }
    vex::ArrayOfDrugInteraction getInteractionsByDrugIdAgainstList(const QString&, const vex::ArrayOfString&) override
    {
        return {};
    }
    vex::ArrayOfDrugInteraction getInteractionsByDrugIdAgainstAll(const QString&, const QString&) override { return {}; }
    vex::ArrayOfShortInteraction getShortInteractionsByInteractionIdList(const vex::ArrayOfInt&) override { return {}; }
    vex::ArrayOfAtc getAtcsByDrugId(const QString&) override { return {}; }
    vex::ArrayOfAtc getAtcsByAtcCode(const QString&) override { return {}; }
};

} // namespace qor::test
