#pragma once

#include "RegItem.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace qor {

// A Boolean stored as text: "0" and "False" are false, any other whole number and "True" true
// (any case); nullopt for anything else, an empty text included.
std::optional<bool> ParseBooleanText(const QString& text);

// Typed access to the settings below one item of the settings tree. The item is kept, not owned.
// Paths are relative to the item and the base path. A read gives its default when the item is
// missing or holds no value; a write creates missing items and marks what it changes.
class TZVCustomSettings {
public:
    // Throws qor::Exception when root is null.
    explicit TZVCustomSettings(TRegItem* root, QString basePath = QString());
    virtual ~TZVCustomSettings() = default;

    TRegItem* Root() const { return m_root; }
    const QString& BasePath() const { return m_basePath; }

    // True when the stored number is not 0.
    bool ReadBool(const QString& path, bool defaultValue) const;
    // A value written as Boolean text ("-1", "0", "True", ...); nullopt when missing or no
    // such text.
    std::optional<bool> ReadBooleanText(const QString& path) const { return ParseBooleanText(ReadString(path, QString())); }
    // Written as "-1" or "0".
    void WriteBooleanText(const QString& path, bool value)
    {
        WriteString(path, value ? QStringLiteral("-1") : QStringLiteral("0"));
    }
    // The default also when the stored value is not a whole number.
    int ReadInteger(const QString& path, int defaultValue) const;
    QString ReadString(const QString& path, const QString& defaultValue) const;
    // A Windows RGB value 0x00BBGGRR.
    int ReadColor(const QString& path, int defaultValue) const;
    QVariant ReadVariant(const QString& path, const QVariant& defaultValue) const;
    // The ";"-joined elements of a string item. values holds the defaults: it is left as it is when
    // the item is missing, and an empty stored element takes the default at its position (or stays
    // empty past the end of the defaults).
    void ReadArray(const QString& path, QStringList& values) const;
    QStringList ReadArray(const QString& path, const QStringList& defaultValues = QStringList()) const;

    // Stored as the integer 1 or 0.
    void WriteBool(const QString& path, bool value);
    void WriteInteger(const QString& path, int value);
    void WriteString(const QString& path, const QString& value);
    void WriteColor(const QString& path, int value);
    // Stored as an integer, binary or string item after the value's type.
    void WriteVariant(const QString& path, const QVariant& value);
    void WriteArray(const QString& path, const QStringList& values);

private:
    QString FullPath(const QString& path) const;
    const TRegItem* StoredItem(const QString& path) const;
    void Write(const QString& path, TRegDataType dataType, const QVariant& value);
    TRegItem* WritableItem(const QString& path);

    TRegItem* m_root;
    QString m_basePath;
};

} // namespace qor
