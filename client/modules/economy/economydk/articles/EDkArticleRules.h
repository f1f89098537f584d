#pragma once

#include <QString>
#include <QStringList>

namespace qor::economydk {

// What of an article may change, by its class: 0 a local article 4000 to 4999; 1 a local article
// 10000 to 49999 or from 51000 up to 99999; 2 an article that is not local and has a patient fee;
// 3 any other local number (or a text that is no number); 4 an article that is not local without
// a patient fee.
int ArticleClassOf(bool local, const QString& articleNrText, bool hasPatientFee);
// A code of three characters or more whose second one is "1": its articles carry no patient fee.
bool IsZeroFeeCode(const QString& inconvenienceCode);
// 4000 to 4999, 10000 to 49999 and from 51000.
bool IsLocalArticleNr(int articleNr);
// The fault of the code in the row among the codes of the rows; empty for none.
QString CheckArticleCode(const QString& code, int row, const QStringList& codes);

// "Module|EconomyDk:Part|Articles:Action|" + action + ":Count|" + count, followed by ":" and the
// key text for a count of 1.
QString ArticlesChangedText(const QString& action, int count, const QString& keyText);

} // namespace qor::economydk
