#pragma once

#include "Error.h"

#include <QDate>
#include <QList>
#include <QString>

namespace qor {

// Failure to read or write an initialisation file, or a name or value the format cannot hold.
class EIniFileError : public Exception {
public:
    using Exception::Exception;
};

// An initialisation file ("[Section]" lines, "Key=Value" lines) held in memory. Section and key
// names compare case-insensitively; names and values are read trimmed. Comments (";" or "#"),
// blank lines and lines outside a section are not kept. A file with a byte-order mark is read in
// its encoding, one without as UTF-8, or as Windows-1252 when it is not valid UTF-8. Changes
// reach the disk only through UpdateFile.
class IniFile {
public:
    // Reads the file; a missing file reads as empty. Throws EIniFileError when it cannot be read.
    explicit IniFile(QString fileName);

    const QString& FileName() const { return m_fileName; }

    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
    // The value read in the short date format of the default locale; defaultValue when the key
    // is missing or its value is no date. A two-digit year lies within fifty years of today.
    QDate ReadDate(const QString& section, const QString& key, const QDate& defaultValue) const;
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;

    // Sets the value, adding the section and the key when missing. Throws EIniFileError for a
    // name or value with a line break, a blank name, a section name with "]", or a key with "="
    // or starting with "[", ";" or "#".
    void WriteString(const QString& section, const QString& key, const QString& value);
    // Writes the date in the short date format of the default locale.
    void WriteDate(const QString& section, const QString& key, const QDate& value);
    void EraseSection(const QString& section);

    // Replaces the file atomically with the content, as UTF-8 with CR LF line ends, readable and
    // writable by the owner only. Throws EIniFileError when it cannot be written.
    void UpdateFile() const;

private:
    struct Entry {
        QString name;
        QString value;
    };
    struct Section {
        QString name;
        QList<Entry> entries;
    };

    void Parse(const QString& text);
    const Section* FindSection(const QString& name) const;
    Section* FindSection(const QString& name);
    Section& SectionNamed(const QString& name);
    QString Serialize() const;

    QString m_fileName;
    QList<Section> m_sections;
};

} // namespace qor
