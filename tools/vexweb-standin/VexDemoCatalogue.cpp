/*
 * Builds a fixed catalogue in memory: five drugs, six packages, and dosage and indication texts
 * for some of the drugs. Two helpers fill the fields the entries have in common, and the drug's
 * own flags are set afterwards. The drug id ties everything together: articles carry it and the
 * pattern hashes are keyed by it.
 */
#include "VexCatalogue.h"

namespace qor::vex {

namespace {

// Fields not assigned here keep the defaults of Drug, so flags such as Narcotic or Interaction are
// set by the caller on the returned value.
Drug DemoDrug(const QString& id, const QString& name, const QString& atc, float strength, const QString& unit,
              const QString& formShort, const QString& form)
{
    Drug drug;
    drug.VEXDrugId = id;
    drug.TradeName = name;
    drug.CompanyName = QStringLiteral("Nordvik Pharma");
    drug.AtcCode = atc;
    drug.StrengthNumeric = strength;
    drug.StrengthUnit = unit;
    // Derived from the same number and unit, so text and numeric strength agree: 7.5 and "mg" give
    // "7.5 mg".
    drug.StrengthText = QStringLiteral("%1 %2").arg(strength).arg(unit);
    drug.FormTextShort = formShort;
    drug.FormText = form;
    drug.DeliveryCode = QStringLiteral("A");
    return drug;
}

Article DemoArticle(const QString& drugId, int articleNo, float size, const QString& unit, float price)
{
    Article article;
    article.VEXDrugId = drugId;
    article.ArticleNo = articleNo;
    article.PackageSizeNumeric = size;
    article.PackageSizeUnit = unit;
    article.PackageSizeText = QStringLiteral("%1 %2").arg(size).arg(unit);
    article.PackageText = QStringLiteral("blister");
    article.PriceGroup = QStringLiteral("1");
    article.PriceTotal = price;
    // The size must not be zero. A price of 24.5 for 20 pieces gives 1.225 each, and PriceDDD
    // takes the same quotient.
    article.PriceUnit = price / size;
    article.PriceDDD = price / size;
    article.PriceCheapest = price;
    return article;
}

} // namespace

VexCatalogue VexCatalogue::Demo()
{
    VexCatalogue catalogue;
    catalogue.version = {QStringLiteral("1001"), QStringLiteral("2026.12"), QStringLiteral("LMS027"), QStringLiteral("2026.11"),
                         QStringLiteral("2026.10")};

    Drug analgin = DemoDrug(QStringLiteral("28100001"), QStringLiteral("Analgin"), QStringLiteral("N02BE01"), 500,
                            QStringLiteral("mg"), QStringLiteral("TAB"), QStringLiteral("tabletter"));
    analgin.PrescNotNeeded = true;
    Drug cardiol = DemoDrug(QStringLiteral("28100002"), QStringLiteral("Cardiol"), QStringLiteral("C07AB02"), 50,
                            QStringLiteral("mg"), QStringLiteral("TAB"), QStringLiteral("tabletter"));
    cardiol.Interaction = true;
    // Shares its ATC code and the start of its name with Cardiol, so a search for "C07AB02" or
    // "Cardiol%" finds both drugs, while "Cardiol" finds only the first.
    Drug cardiolRetard = DemoDrug(QStringLiteral("28100003"), QStringLiteral("Cardiol Retard"), QStringLiteral("C07AB02"), 100,
                                  QStringLiteral("mg"), QStringLiteral("DEPTAB"), QStringLiteral("depottabletter"));
    cardiolRetard.Interaction = true;
    Drug somnol = DemoDrug(QStringLiteral("28100004"), QStringLiteral("Somnol"), QStringLiteral("N05CF01"), 7.5f,
                           QStringLiteral("mg"), QStringLiteral("TAB"), QStringLiteral("tabletter"));
    somnol.WarningTraffic = true;
    somnol.Narcotic = true;
    Drug penivik = DemoDrug(QStringLiteral("28100005"), QStringLiteral("Penivik"), QStringLiteral("J01CE02"), 800,
                            QStringLiteral("mg"), QStringLiteral("FILMTAB"), QStringLiteral("filmovertrukne tabletter"));
    penivik.BenefitClause = true;
    // The list takes copies, so flags have to be set before this line; a later change to a local
    // variable would not reach the catalogue.
    catalogue.drugs = {analgin, cardiol, cardiolRetard, somnol, penivik};

    // Ids are read from the drugs instead of being typed again, which keeps each package attached
    // to an existing drug. Analgin has two packages, so one drug can yield several articles.
    catalogue.articles = {DemoArticle(analgin.VEXDrugId, 410001, 20, QStringLiteral("stk"), 24.5f),
                          DemoArticle(analgin.VEXDrugId, 410002, 100, QStringLiteral("stk"), 89),
                          DemoArticle(cardiol.VEXDrugId, 410011, 100, QStringLiteral("stk"), 132),
                          DemoArticle(cardiolRetard.VEXDrugId, 410021, 98, QStringLiteral("stk"), 210),
                          DemoArticle(somnol.VEXDrugId, 410031, 30, QStringLiteral("stk"), 75),
                          DemoArticle(penivik.VEXDrugId, 410041, 20, QStringLiteral("stk"), 64)};

    // The leading number is unique across the dosage and indication entries, while the last one
    // starts again at 1 for each drug. Cardiol Retard and Somnol get no entry in either hash,
    // which covers the case of a drug without patterns.
    catalogue.dosagePatterns[analgin.VEXDrugId] = {{1, QStringLiteral("1-2 tabletter hoejst 4 gange daglig"), {}, 1},
                                                   {2, QStringLiteral("2 tabletter ved behov"), {}, 2}};
    catalogue.dosagePatterns[cardiol.VEXDrugId] = {{3, QStringLiteral("1 tablet 1 gang daglig"), {}, 1}};
    catalogue.dosagePatterns[penivik.VEXDrugId] = {{4, QStringLiteral("1 tablet 3 gange daglig i 7 dage"), {}, 1}};
    catalogue.indicationPatterns[analgin.VEXDrugId] = {{11, QStringLiteral("mod smerter"), 1},
                                                       {12, QStringLiteral("mod feber"), 2}};
    catalogue.indicationPatterns[cardiol.VEXDrugId] = {{13, QStringLiteral("mod forhoejet blodtryk"), 1}};
    catalogue.indicationPatterns[penivik.VEXDrugId] = {{14, QStringLiteral("mod infektion"), 1}};
    return catalogue;
}

} // namespace qor::vex
