#include "ZVCustomSettings.h"

#include "Error.h"

#include <utility>

namespace qor {

std::optional<bool> ParseBooleanText(const QString& text)
{
    const QString trimmed = text.trimmed();
    bool isNumber = false;
    const int number = trimmed.toInt(&isNumber);
    if (isNumber)
        return number != 0;
    if (trimmed.compare(QLatin1StringView("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QLatin1StringView("false"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

TZVCustomSettings::TZVCustomSettings(TRegItem* root, QString basePath) : m_root(root), m_basePath(std::move(basePath))
{
    if (!m_root)
        throw Exception(QStringLiteral("Settings need a root item"));
}

bool TZVCustomSettings::ReadBool(const QString& path, bool defaultValue) const
{
    return ReadInteger(path, defaultValue ? 1 : 0) != 0;
}

int TZVCustomSettings::ReadInteger(const QString& path, int defaultValue) const
{
    const QVariant value = ReadVariant(path, QVariant());
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? number : defaultValue;
}

QString TZVCustomSettings::ReadString(const QString& path, const QString& defaultValue) const
{
    const TRegItem* item = StoredItem(path);
    return item ? item->GetValueText() : defaultValue;
}

int TZVCustomSettings::ReadColor(const QString& path, int defaultValue) const
{
    return ReadInteger(path, defaultValue);
}

QVariant TZVCustomSettings::ReadVariant(const QString& path, const QVariant& defaultValue) const
{
    const TRegItem* item = StoredItem(path);
    return item ? item->Value() : defaultValue;
}

void TZVCustomSettings::ReadArray(const QString& path, QStringList& values) const
{
    const TRegItem* item = m_root->Find(FullPath(path));
    if (!item)
        return;
    QStringList stored = item->ReadArray();
    for (qsizetype index = 0; index < stored.size() && index < values.size(); ++index) {
        if (stored[index].isEmpty())
            stored[index] = values[index];
    }
    values = std::move(stored);
}

QStringList TZVCustomSettings::ReadArray(const QString& path, const QStringList& defaultValues) const
{
    QStringList values = defaultValues;
    ReadArray(path, values);
    return values;
}

void TZVCustomSettings::WriteBool(const QString& path, bool value)
{
    WriteInteger(path, value ? 1 : 0);
}

void TZVCustomSettings::WriteInteger(const QString& path, int value)
{
    Write(path, TRegDataType::dtInteger, value);
}

void TZVCustomSettings::WriteString(const QString& path, const QString& value)
{
    Write(path, TRegDataType::dtString, value);
}

void TZVCustomSettings::WriteColor(const QString& path, int value)
{
    WriteInteger(path, value);
}

void TZVCustomSettings::WriteVariant(const QString& path, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        WriteBool(path, value.toBool());
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        Write(path, TRegDataType::dtInteger, value);
        break;
    case QMetaType::QByteArray:
        Write(path, TRegDataType::dtBinary, value);
        break;
    default:
        Write(path, TRegDataType::dtString, value);
        break;
    }
}

void TZVCustomSettings::WriteArray(const QString& path, const QStringList& values)
{
    WritableItem(path)->WriteArray(values);
}

QString TZVCustomSettings::FullPath(const QString& path) const
{
    return m_basePath + u'\\' + path;
}

const TRegItem* TZVCustomSettings::StoredItem(const QString& path) const
{
    const TRegItem* item = m_root->Find(FullPath(path));
    return item && item->Value().isValid() ? item : nullptr;
}

void TZVCustomSettings::Write(const QString& path, TRegDataType dataType, const QVariant& value)
{
    TRegItem* item = WritableItem(path);
    item->SetDataType(dataType);
    item->SetValue(value);
}

TRegItem* TZVCustomSettings::WritableItem(const QString& path)
{
    bool create = true;
    return m_root->FindOrAdd(FullPath(path), create);
}

} // namespace qor
