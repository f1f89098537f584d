/*
 * Turns drug articles into the rows of a package choice and answers questions about the quantities
 * entered there. A row keeps its quantity as text, and the functions below read it through
 * QuantityOf, so they agree on what counts as chosen: a whole number above zero. Rows and articles
 * are matched by articleNo.
 */
#include "PackageRows.h"

#include "PrescriptionTexts.h"

#include <cmath>

namespace qor {

TPackageRow PackageRowOf(const sil::DrugArticle& article)
{
    TPackageRow row;
    row.size = PackSizeText(article.packSizeMultiplier1, article.packSizeMultiplier2, article.packSizeNumeric) +
               article.packSizeNumericUnit;
    row.description = article.packageText;
    // The anti-recommended mark wins when both flags are set; -1 is used when neither is.
    row.recommendedImage = article.isAntiRecommended ? 6 : article.isRecommended ? 4 : -1;
    row.nplPackId = article.nplPackId;
    row.articleNo = article.articleNo;
    row.benefitApplies = article.lfnPriceAupPrescription != 0;
    if (row.benefitApplies)
        row.benefit = QStringLiteral("Yes");
    return row;
}

// Empty text or text such as "2.5" is no whole number and counts as 0.
int QuantityOf(const TPackageRow& row)
{
    bool numeric = false;
    const int quantity = row.quantity.toInt(&numeric);
    return numeric ? quantity : 0;
}

bool AnyPackageSelected(const QList<TPackageRow>& rows)
{
    return std::any_of(rows.begin(), rows.end(), [](const TPackageRow& row) { return QuantityOf(row) > 0; });
}

qint64 PackagesCost(const QList<TPackageRow>& rows, const QList<sil::DrugArticle>& articles)
{
    qint64 cost = 0;
    for (const TPackageRow& row : rows)
        for (const sil::DrugArticle& article : articles)
            if (article.articleNo == row.articleNo) {
                // A price of zero or less falls back to the other price.
                const double price = article.lfnPriceAupPrescription > 0 ? article.lfnPriceAupPrescription
                                                                          : article.nplPriceAupPrescription;
                // The cost is kept in ten-thousandths: 2 packages at 49.50 add 990000. Rounding,
                // not truncating, absorbs the small errors of binary fractions.
                cost += std::llround(QuantityOf(row) * double(price) * 10000.0);
            }
    return cost;
}

QString ChosenPackagesText(const QList<TPackageRow>& rows)
{
    QStringList packages;
    for (const TPackageRow& row : rows)
        if (QuantityOf(row) > 0)
            packages << row.quantity + QStringLiteral(" x ") + row.size;
    return packages.join(QStringLiteral(", "));
}

bool AnyChosenWithBenefit(const QList<TPackageRow>& rows)
{
    // Compares with the literal that PackageRowOf writes, so the two texts must change together.
    return std::any_of(rows.begin(), rows.end(),
                       [](const TPackageRow& row) { return QuantityOf(row) > 0 && row.benefit == QLatin1String("Yes"); });
}

} // namespace qor
