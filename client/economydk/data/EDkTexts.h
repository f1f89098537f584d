#pragma once

#include <QString>

// The Danish economy's texts of specialities and article keys.
namespace qor::economydk {

inline const QString kSpecialityTypeSpc = QStringLiteral("SPC");

// The type, "-" and the number; the number alone for the type "SPC"; empty for two empty parts.
QString SpecialityText(const QString& specialityType, const QString& specialityNr);
// The parts of a speciality text, which a picker item may follow with ", " and a name: the type
// before the first "-" (trimmed), "SPC" without a "-" before the first ", ".
QString SpecialityTypeOf(const QString& text);
QString SpecialityNrOf(const QString& text);

struct ArticleKey {
    int articleNr = -1;
    QString inconvenienceCode;
    QString specialityType;
    QString specialityNr;
};
// "ArticleNr|n:InconvenienceCode|c:SpecialityType|t:SpecialityNr|s", values as they stand.
QString ArticleKeyText(const ArticleKey& key);
// The key of a text of four parts; articleNr -1 and empty texts otherwise. A part's value is the
// text after its "Name|". DataError for an article number that is no integer.
ArticleKey ParseArticleKey(const QString& text);

} // namespace qor::economydk
