#include "DataSetSort.h"

#include "DataError.h"
#include "DataSetValue.h"

#include <QByteArray>
#include <QStringList>
#include <QUuid>

namespace qor {

namespace {

[[noreturn]] void FailSyntax(const QString& text)
{
    throw DataError(QStringLiteral("Invalid sort '%1': expected \"Field [ASC|DESC], ...\"").arg(text));
}

SortKey ParseSortEntry(const QString& entry, const QString& text)
{
    const QStringList words = entry.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty() || words.size() > 2)
        FailSyntax(text);
    SortKey key{words[0]};
    if (words.size() == 2) {
        if (words[1].compare(u"DESC", Qt::CaseInsensitive) == 0)
            key.order = SortOrder::Descending;
        else if (words[1].compare(u"ASC", Qt::CaseInsensitive) != 0)
            FailSyntax(text);
    }
    return key;
}

template <typename T>
int Compare(const T& a, const T& b)
{
    return (b < a) - (a < b);
}

int CompareText(const QString& a, const QString& b)
{
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded : a.compare(b, Qt::CaseSensitive);
}

} // namespace

QList<SortKey> ParseSortText(const QString& text)
{
    QList<SortKey> keys;
    if (text.trimmed().isEmpty())
        return keys;
    for (const QString& entry : text.split(QLatin1Char(',')))
        keys.append(ParseSortEntry(entry, text));
    return keys;
}

QString SortText(const QList<SortKey>& keys)
{
    QStringList entries;
    for (const SortKey& key : keys)
        entries.append(key.order == SortOrder::Descending ? key.field + QStringLiteral(" DESC") : key.field);
    return entries.join(QStringLiteral(", "));
}

int CompareStored(FieldType type, const QVariant& a, const QVariant& b)
{
    const bool aNull = !a.isValid();
    const bool bNull = !b.isValid();
    if (aNull || bNull)
        return int(bNull) - int(aNull);
    switch (type) {
    case FieldType::String:
    case FieldType::Memo:
        return CompareText(StoredCell<QString>(a), StoredCell<QString>(b));
    case FieldType::Boolean:
        return Compare(StoredCell<bool>(a), StoredCell<bool>(b));
    case FieldType::Byte:
    case FieldType::SmallInt:
    case FieldType::Integer:
        return Compare(StoredCell<int>(a), StoredCell<int>(b));
    case FieldType::LargeInt:
    case FieldType::Currency:
    case FieldType::DateTime:
        return Compare(StoredCell<qlonglong>(a), StoredCell<qlonglong>(b));
    case FieldType::Float:
        return Compare(StoredCell<double>(a), StoredCell<double>(b));
    case FieldType::Blob:
        return Compare(StoredCell<QByteArray>(a), StoredCell<QByteArray>(b));
    case FieldType::Guid:
        return Compare(StoredCell<QUuid>(a), StoredCell<QUuid>(b));
    }
    return 0;
}

} // namespace qor
