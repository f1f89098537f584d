#pragma once

#include "SilDB2.h"

#include <optional>

namespace qor {

// Images of the prescription module's image list the search rows show.
inline constexpr int kRecommendedImage = 4;
inline constexpr int kInterchangeableImage = 5;
inline constexpr int kAntiRecommendedImage = 6;

// One row of the search tree: a distributed drug, or an article (package).
struct TZVSearchRow {
    QString Name;
    QString Strength;
    QString Form;
    QString Substance; // the manufacturer of a drug, the size of an article
    std::optional<float> Price;
    int RecommendedImage = -1;
    bool ShowsInterchangeable = false; // the image
    bool Interch = false;              // "Interchangeable" may be asked for the row
    bool IsRecommended = false;
    QString DrugID;
    QString NplID;
    QString NplPackID;
    bool HasChildren = false;
};

// The strength text, else the numeric strength (when not 0) and its unit.
QString StrengthTextOf(const QString& strengthText, float strengthNumeric, const QString& unit);

// One row per distributed drug of the drugs (none asked for no drugs).
QList<TZVSearchRow> DrugRows(SilDB2& proxy, const QList<sil::Drug>& drugs, int region);
// One row per article; name, form and strength from the drug of the same id.
QList<TZVSearchRow> ArticleRows(const QList<sil::Drug>& drugs, const QList<sil::DrugArticle>& articles);
// The packages below a drug row.
QList<TZVSearchRow> PackageRows(SilDB2& proxy, const QString& nplId, int region);

} // namespace qor
