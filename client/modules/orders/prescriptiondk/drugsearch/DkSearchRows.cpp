/*
 * Turns typed search text into database keys, and the drugs and articles that come back into rows
 * for the search tree. The functions hold no state: the frame picks a key function, runs the query
 * and passes the result to the row function for that view. All three row functions fill the same
 * cells, but the Substance and Strength cells carry different contents depending on the view.
 */
#include "DkSearchRows.h"

namespace qor {

namespace {

constexpr int kFullAtcCodeLength = 7;

// Compares ids exactly. The pointer refers into the caller's list and is valid only as long as
// that list is unchanged; an unknown id gives null.
const vex::Drug* FindDrug(const vex::ArrayOfDrug& drugs, const QString& drugId)
{
    for (const vex::Drug& drug : drugs)
        if (drug.VEXDrugId == drugId)
            return &drug;
    return nullptr;
}

} // namespace

// "N02BE01" is tested on "02" and passes, "P1x" on "1x" and fails. Text under three characters
// counts as a name.
bool IsDkAtcCode(const QString& text)
{
    if (text.size() < 3)
        return false;
    bool number = false;
    text.mid(1, 2).toInt(&number);
    return number;
}

// "N02" becomes "N02%", while "N02BE01" has seven characters and is searched exactly.
QString DkAtcSearchKey(const QString& code)
{
    return code.size() < kFullAtcCodeLength ? code + QLatin1Char('%') : code;
}

QString DkNameSearchKey(const QString& text)
{
    return text + QLatin1Char('%');
}

QString DkStrengthText(const vex::Drug& drug)
{
    if (!drug.StrengthText.isEmpty())
        return drug.StrengthText;
    return QString::number(drug.StrengthNumeric) + QLatin1Char(' ') + drug.StrengthUnit;
}

// The Substance cell carries the company name here, matching the "Manufacturer" caption the frame
// sets. Interch lets the row start a search for interchangeable drugs.
QList<TDkSearchRow> DkDrugRows(const vex::ArrayOfDrug& drugs)
{
    QList<TDkSearchRow> rows;
    for (const vex::Drug& drug : drugs)
        rows.append({{.Name = drug.TradeName,
                      .Strength = DkStrengthText(drug),
                      .Form = drug.FormText,
                      .Substance = drug.CompanyName,
                      .ShowsInterchangeable = drug.Substitution,
                      .Interch = drug.Substitution,
                      .DrugID = drug.VEXDrugId,
                      .HasChildren = true},
                     drug.DosDispensable});
    return rows;
}

// Drugs and articles come from separate queries, so an article may have no matching drug; it is
// skipped because its name, strength and form would be missing.
QList<TDkSearchRow> DkArticleRows(const vex::ArrayOfDrug& drugs, const vex::ArrayOfArticle& articles)
{
    QList<TDkSearchRow> rows;
    for (const vex::Article& article : articles) {
        const vex::Drug* drug = FindDrug(drugs, article.VEXDrugId);
        if (!drug)
            continue;
        rows.append({{.Name = drug->TradeName,
                      .Strength = DkStrengthText(*drug),
                      .Form = drug->FormText,
                      .Substance = article.PackageSizeText,
                      .Price = article.PriceTotal,
                      .DrugID = article.VEXDrugId},
                     false,
                     QString::number(article.ArticleNo)});
    }
    return rows;
}

// A null drug leaves the name empty and the mark off. ShowsInterchangeable is set without Interch,
// so a package shows the mark but cannot start an interchangeable search.
QList<TDkSearchRow> DkPackageRows(const vex::Drug* drug, const vex::ArrayOfArticle& articles)
{
    QList<TDkSearchRow> rows;
    for (const vex::Article& article : articles)
        rows.append({{.Name = drug ? drug->TradeName : QString(),
                      .Strength = article.PackageSizeText,
                      .Form = article.PackageText,
                      .Price = article.PriceTotal,
                      .ShowsInterchangeable = drug && drug->Substitution,
                      .DrugID = article.VEXDrugId},
                     false,
                     QString::number(article.ArticleNo)});
    return rows;
}

} // namespace qor
