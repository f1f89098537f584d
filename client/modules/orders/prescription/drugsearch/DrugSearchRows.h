#pragma once

#include "DrugRowCells.h"
#include "SilDB2.h"

namespace qor {

// Images of the prescription module's image list the search rows show.
inline constexpr int kRecommendedImage = 4;
inline constexpr int kInterchangeableImage = 5;
inline constexpr int kAntiRecommendedImage = 6;

// One row of the search tree: a distributed drug, or an article (package).
struct TZVSearchRow : TDrugRowCells {
    int RecommendedImage = -1;
    bool IsRecommended = false;
    QString NplID;
    QString NplPackID;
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
