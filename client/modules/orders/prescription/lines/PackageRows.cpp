/*
 * Turns the articles of a drug into package rows and works out from the filled-in rows what is
 * chosen, what it costs and how long it lasts. Quantities stay text in the row and are read
 * through QuantityOf, so an empty or non-numeric cell counts as 0 and adds nothing to the sums.
 * Cost and days look the article up again by its number, so rows and articles need not be in the
 * same order.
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
    // Being advised against wins when an article carries both marks.
    row.recommendedImage = article.isAntiRecommended ? 6 : article.isRecommended ? 4 : -1;
    row.nplPackId = article.nplPackId;
    row.articleNo = article.articleNo;
    row.packageNote = article.packageNoteLfn;
    // Either of the two benefit prices is enough; the cost, however, is worked out from the
    // prescription one.
    row.benefitApplies = article.lfnPriceAupExclMoms != 0 || article.lfnPriceAupPrescription != 0;
    if (row.benefitApplies && row.packageNote.isEmpty())
        row.benefit = QStringLiteral("Yes");
    return row;
}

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

// The article of each row with its quantity, for every article of the row's number.
template <typename Visit>
void ForEachChosenArticle(const QList<TPackageRow>& rows, const QList<sil::DrugArticle>& articles, Visit visit)
{
    // A row whose number matches no article adds nothing, while two articles with the same number
    // are both visited and both count.
    for (const TPackageRow& row : rows)
        for (const sil::DrugArticle& article : articles)
            if (article.articleNo == row.articleNo)
                visit(QuantityOf(row), article);
}

qint64 PackagesCost(const QList<TPackageRow>& rows, const QList<sil::DrugArticle>& articles)
{
    qint64 cost = 0;
    ForEachChosenArticle(rows, articles, [&cost](int quantity, const sil::DrugArticle& article) {
        const double price = article.lfnPriceAupPrescription > 0 ? article.lfnPriceAupPrescription
                                                                 : article.nplPriceAupPrescription;
        // Two packages at 45.50 add 910000. Rounding to whole units here keeps binary fractions
        // from building up over the rows.
        cost += std::llround(quantity * double(price) * 10000.0);
    });
    return cost;
}

double DddTreatmentDays(const QList<TPackageRow>& rows, const QList<sil::DrugArticle>& articles)
{
    double days = 0;
    ForEachChosenArticle(rows, articles, [&days](int quantity, const sil::DrugArticle& article) {
        // Two packages of 50 daily doses add 100 days, at one defined daily dose a day.
        days += quantity * double(article.dddPerPackage);
    });
    return days;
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
    return std::any_of(rows.begin(), rows.end(),
                       [](const TPackageRow& row) { return QuantityOf(row) > 0 && row.benefit == QLatin1String("Yes"); });
}

} // namespace qor
