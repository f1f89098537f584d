/*
 * Converts specialities and article keys to text and back. Both speciality readers find the same
 * two marks, the first "-" and the first ", ", and cut the text around them, so type and number
 * agree on where the name begins. Article keys are written as four named parts in a fixed order,
 * and the parser relies on that order.
 */
#include "EDkTexts.h"

#include "DataError.h"

#include <QStringList>

namespace qor::economydk {

namespace {

struct SpecialityMarks {
    qsizetype dash;  // -1 without a "-"
    qsizetype comma; // the end of the text without a ", "
};

SpecialityMarks MarksOf(const QString& text)
{
    // "ABC-12, Surgery" gives dash 3 and comma 6; "12, Ear-nose-throat" gives dash 6 and comma 2.
    const qsizetype comma = text.indexOf(QStringLiteral(", "));
    return {text.indexOf(QLatin1Char('-')), comma < 0 ? text.size() : comma};
}

bool DashBeforeName(const SpecialityMarks& marks)
{
    // A dash after the comma belongs to the name, as in "12, Ear-nose-throat", and must not split
    // the speciality.
    return marks.dash >= 0 && marks.dash < marks.comma;
}

const QString kArticleNrName = QStringLiteral("ArticleNr");
const QString kInconvenienceCodeName = QStringLiteral("InconvenienceCode");
const QString kSpecialityTypeName = QStringLiteral("SpecialityType");
const QString kSpecialityNrName = QStringLiteral("SpecialityNr");

QString KeyPart(const QString& name, const QString& value)
{
    return name + QLatin1Char('|') + value;
}

QString KeyValue(const QString& name, const QString& part)
{
    const QString prefix = name + QLatin1Char('|');
    // A part under another name yields an empty text, the same as a part with an empty value.
    return part.startsWith(prefix) ? part.mid(prefix.size()) : QString();
}

} // namespace

QString SpecialityText(const QString& specialityType, const QString& specialityNr)
{
    if (specialityType.isEmpty() && specialityNr.isEmpty())
        return {};
    if (specialityType == kSpecialityTypeSpc)
        return specialityNr;
    return specialityType + QLatin1Char('-') + specialityNr;
}

QString SpecialityTypeOf(const QString& text)
{
    // Without this test an empty text would come out as "SPC", and two empty parts would not
    // survive the round trip.
    if (text.isEmpty())
        return {};
    const SpecialityMarks marks = MarksOf(text);
    return DashBeforeName(marks) ? text.left(marks.dash).trimmed() : kSpecialityTypeSpc;
}

QString SpecialityNrOf(const QString& text)
{
    const SpecialityMarks marks = MarksOf(text);
    // For "ABC-12, Surgery" this starts at 4 and takes 6 - 4 = 2 characters, "12".
    const qsizetype from = DashBeforeName(marks) ? marks.dash + 1 : 0;
    return text.mid(from, marks.comma - from).trimmed();
}

QString ArticleKeyText(const ArticleKey& key)
{
    // Nothing is escaped: a ":" inside a value would make more than four parts, and
    // ParseArticleKey would return the default key.
    return QStringList{KeyPart(kArticleNrName, QString::number(key.articleNr)),
                       KeyPart(kInconvenienceCodeName, key.inconvenienceCode),
                       KeyPart(kSpecialityTypeName, key.specialityType), KeyPart(kSpecialityNrName, key.specialityNr)}
        .join(QLatin1Char(':'));
}

ArticleKey ParseArticleKey(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 4)
        return {};
    bool isNumber = false;
    const QString articleNr = KeyValue(kArticleNrName, parts[0]);
    const int number = articleNr.toInt(&isNumber);
    // A first part that lacks the "ArticleNr|" prefix ends here too, since its value is empty and
    // an empty text is no integer.
    if (!isNumber)
        throw DataError(QStringLiteral("'%1' is not a valid integer value").arg(articleNr));
    return {number, KeyValue(kInconvenienceCodeName, parts[1]), KeyValue(kSpecialityTypeName, parts[2]),
            KeyValue(kSpecialityNrName, parts[3])};
}

} // namespace qor::economydk
