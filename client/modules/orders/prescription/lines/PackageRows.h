#pragma once

#include "SilRecords.h"

#include <QList>
#include <QString>

namespace qor {

// One package of a drug line as the prescriber chooses it: the quantity ("" or digits), the
// benefit ("", "No", "Yes") and what the drug database says of the package.
struct TPackageRow {
    QString quantity;
    QString benefit;
    QString size;
    QString description;
    QString articleNo;
    QString nplPackId;
    // What restricts the benefit; empty when nothing does.
    QString packageNote;
    bool benefitApplies = false;
    // The image of the recommendation column: 6 advised against, 4 recommended, -1 none.
    int recommendedImage = -1;
};

// The row of an article: Benefit "Yes" where benefit applies without a package note, else
// empty (with a note the prescriber chooses).
TPackageRow PackageRowOf(const sil::DrugArticle& article);
// The quantity when it is a number, else 0.
int QuantityOf(const TPackageRow& row);
bool AnyPackageSelected(const QList<TPackageRow>& rows);
// The rows' quantities times the price of the article of the same number (the benefit price
// when above 0, else the other), in ten-thousandths, each addition rounded.
qint64 PackagesCost(const QList<TPackageRow>& rows, const QList<sil::DrugArticle>& articles);
// The days the chosen packages last: the rows' quantities times the defined daily doses per
// package of the article of the same number.
double DddTreatmentDays(const QList<TPackageRow>& rows, const QList<sil::DrugArticle>& articles);
// "2 x 100 st, 1 x 30 st" of the chosen packages.
QString ChosenPackagesText(const QList<TPackageRow>& rows);
bool AnyChosenWithBenefit(const QList<TPackageRow>& rows);

} // namespace qor
