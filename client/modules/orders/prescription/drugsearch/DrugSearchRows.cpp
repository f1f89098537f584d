/*
 * Turns records from the drug database into rows for the search tree. DrugRows builds the
 * expandable drug rows, ArticleRows builds flat rows that take name, form and strength from the
 * drugs passed along, and PackageRows builds the rows below a drug. Both article builders start
 * from PackageRow, so price, marks and ids come out the same way in either. Nothing is kept
 * between calls.
 */
#include "DrugSearchRows.h"

#include "PrescriptionTexts.h"

#include <QHash>

namespace qor {

namespace {

float PriceOf(const sil::DrugArticle& article)
{
    // The first price wins unless it is 0: 40 and 42.5 give 40, while 0 and 42.5 give 42.5.
    return article.lfnPriceAupPrescription != 0 ? article.lfnPriceAupPrescription : article.nplPriceAupPrescription;
}

TZVSearchRow PackageRow(const sil::DrugArticle& article)
{
    TZVSearchRow row;
    row.Price = PriceOf(article);
    // An article flagged both ways gets the anti-recommended image and keeps IsRecommended false.
    if (article.isAntiRecommended) {
        row.RecommendedImage = kAntiRecommendedImage;
    } else if (article.isRecommended) {
        row.RecommendedImage = kRecommendedImage;
        row.IsRecommended = true;
    }
    row.DrugID = article.drugId;
    row.NplID = article.nplId;
    row.NplPackID = article.nplPackId;
    return row;
}

QString PackSizeOf(const sil::DrugArticle& article)
{
    return PackSizeText(article.packSizeMultiplier1, article.packSizeMultiplier2, article.packSizeNumeric) +
           article.packSizeNumericUnit;
}

} // namespace

QString StrengthTextOf(const QString& strengthText, float strengthNumeric, const QString& unit)
{
    if (!strengthText.isEmpty())
        return strengthText;
    // 5 and "mg" give "5 mg"; 0 and "mg" give "mg" alone. The default six significant digits also
    // hide the widening to double, so 0.1 stays "0.1".
    return (strengthNumeric != 0 ? QString::number(double(strengthNumeric)) + QLatin1Char(' ') : QString()) + unit;
}

QList<TZVSearchRow> DrugRows(SilDB2& proxy, const QList<sil::Drug>& drugs, int region)
{
    QStringList drugIds;
    for (const sil::Drug& drug : drugs)
        drugIds.append(drug.drugId);
    QList<TZVSearchRow> rows;
    if (drugIds.isEmpty())
        return rows;
    for (const sil::DistributedDrug& drug : proxy.getDistributedDrugsByDrugIdList(drugIds, true, region)) {
        TZVSearchRow row;
        row.Name = drug.tradeName;
        row.Strength = StrengthTextOf(drug.strengthText, drug.strengthNumeric, drug.strengthNumericUnit);
        row.Form = drug.drugFormTextSv;
        row.Substance = drug.marketingAuthHolder;
        if (drug.hasRecommendedArticle) {
            row.RecommendedImage = kRecommendedImage;
            row.IsRecommended = true;
        }
        row.ShowsInterchangeable = drug.interchangeableFlag == QLatin1String("Y");
        row.Interch = row.ShowsInterchangeable;
        row.DrugID = drug.drugId;
        row.NplID = drug.nplId;
        row.HasChildren = true;
        rows.append(row);
    }
    return rows;
}

QList<TZVSearchRow> ArticleRows(const QList<sil::Drug>& drugs, const QList<sil::DrugArticle>& articles)
{
    // Holds pointers into drugs, so that list must stay unchanged while the rows are built. Of
    // several drugs with one id the first is used.
    QHash<QString, const sil::Drug*> drugOfId;
    for (const sil::Drug& drug : drugs)
        if (!drugOfId.contains(drug.drugId))
            drugOfId.insert(drug.drugId, &drug);
    QList<TZVSearchRow> rows;
    for (const sil::DrugArticle& article : articles) {
        TZVSearchRow row = PackageRow(article);
        row.Substance = PackSizeOf(article);
        // An unknown id gives a null pointer; the row then still appears, with size, price and ids
        // but no name, form or strength.
        if (const sil::Drug* drug = drugOfId.value(article.drugId)) {
            row.Name = drug->tradeName;
            row.Form = drug->drugFormTextSv;
            row.Strength = StrengthTextOf(drug->strengthText, drug->strengthNumeric, drug->strengthNumericUnit);
        }
        rows.append(row);
    }
    return rows;
}

QList<TZVSearchRow> PackageRows(SilDB2& proxy, const QString& nplId, int region)
{
    const QList<sil::DistributedDrug> distributed = proxy.getDistributedDrugsByDrugId(nplId, true, region);
    QList<TZVSearchRow> rows;
    for (const sil::DrugArticle& article : proxy.getDrugArticlesByNplId(nplId, true, region)) {
        TZVSearchRow row = PackageRow(article);
        // The pack size goes to Strength here, whereas ArticleRows puts it in Substance.
        row.Strength = PackSizeOf(article);
        row.Form = article.packageText;
        row.Name = article.distributedTradeName;
        // The image only: "Interchangeable" is not offered for packages.
        for (const sil::DistributedDrug& drug : distributed)
            if (drug.nplId == article.nplId && drug.interchangeableFlag == QLatin1String("Y"))
                row.ShowsInterchangeable = true;
        rows.append(row);
    }
    return rows;
}

} // namespace qor
