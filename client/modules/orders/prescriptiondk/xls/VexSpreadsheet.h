#pragma once

#include "DrugDbDenmark.h"

namespace qor::vex {

// The drug database answered from a workbook "VEX.xls" with the sheets "Drugs", "Articles",
// "DosagePatterns", "IndicationPatterns" and "Version". The workbook is read whole when the
// source is made; one that cannot be read, lacks a sheet or holds a cell that does not convert
// is refused with a message naming the fault, and nothing of it is taken: the source then
// answers every search with nothing and the version with fixed values.
//
// A sheet's data start at row 2 and end before the first row whose column 1 is blank; a search
// gives at most 300 records. Names and ATC codes ending in the wildcard "%" match as a prefix,
// other keys and drug ids the whole value, all without regard to case.
class VEXDummy final : public DrugDatabaseWithoutInteractions {
public:
    static constexpr int kMaxRecords = 300;

    // An empty path, or one that names no file, means "VEX.xls" in programFolder.
    explicit VEXDummy(const QString& path, const QString& programFolder = DefaultProgramFolder());
    ~VEXDummy() override;
    VEXDummy(const VEXDummy&) = delete;
    VEXDummy& operator=(const VEXDummy&) = delete;

    static QString DefaultProgramFolder();
    // The workbook read, empty when there was none or it was refused.
    const QString& WorkbookPath() const;

    std::optional<VEXVersion> getVEXVersion() override;
    ArrayOfDrug getDrugsByTradeName(const QString& sTradeName) override;
    ArrayOfDrug getDrugsByAtcCode(const QString& sAtcCode) override;
    std::optional<Drug> getDrugByDrugId(const QString& sDrugId) override;
    ArrayOfArticle getArticlesByTradeName(const QString& sTradeName) override;
    ArrayOfArticle getArticlesByAtcCode(const QString& sAtcCode) override;
    ArrayOfArticle getArticlesByVEXDrugID(const QString& sDrugId) override;
    ArrayOfDosagePattern getDosagePattern(const QString& sDrugId) override;
    ArrayOfIndicationPattern getIndicationPattern(const QString& sDrugId) override;
    QList<std::optional<Drug>> getDrugsByDrugIdList(const ArrayOfString& aDrugId) override;
    // One fixed sample product text, whatever the id.
    ArrayOfFassText getFassTextsByDrugId(const QString& sDrugId) override;

private:
    struct Data;
    // Every drug row with the whole id, in sheet order.
    ArrayOfDrug DrugsWithId(const QString& drugId) const;

    std::unique_ptr<Data> m_data;
};

} // namespace qor::vex
