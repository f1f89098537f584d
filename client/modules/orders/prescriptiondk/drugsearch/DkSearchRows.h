#pragma once

#include "DrugDbDenmark.h"
#include "DrugRowCells.h"

#include <QList>

namespace qor {

// One row of the Danish drug search: a drug, or a package of one.
struct TDkSearchRow : TDrugRowCells {
    bool DosDispensable = false;
    QString ArticleNo;
};

// Characters 2 and 3 form a number: the text is an ATC code.
bool IsDkAtcCode(const QString& text);
// The key of an ATC search: shorter codes than seven characters get the wildcard.
QString DkAtcSearchKey(const QString& code);
// The key of a name search.
QString DkNameSearchKey(const QString& text);
// The strength text, or the number, a blank and the unit.
QString DkStrengthText(const vex::Drug& drug);

// One expandable row per drug.
QList<TDkSearchRow> DkDrugRows(const vex::ArrayOfDrug& drugs);
// One row per article whose drug is among the drugs, with the drug's name, strength and form and
// the package size under "Size".
QList<TDkSearchRow> DkArticleRows(const vex::ArrayOfDrug& drugs, const vex::ArrayOfArticle& articles);
// The packages under an expanded drug; drug is the one they belong to when known.
QList<TDkSearchRow> DkPackageRows(const vex::Drug* drug, const vex::ArrayOfArticle& articles);

} // namespace qor
