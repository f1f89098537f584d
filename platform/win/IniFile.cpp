/*
 * Holds an initialisation file as a list of sections, each with its list of entries, in file
 * order. The constructor decodes the bytes and parses them line by line; reads and writes then
 * work on the lists alone, finding names through one case-insensitive search. Writes first refuse
 * names and values that would break the line structure. UpdateFile turns the lists back into text
 * and replaces the file, so changes not followed by it are lost. Failures are thrown as
 * EIniFileError.
 */
#include "IniFile.h"

#include "Clock.h"

#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QStringConverter>
#include <QStringDecoder>

#include <algorithm>

namespace qor {

namespace {

constexpr auto kLineEnd = "\r\n";

// The characters Windows-1252 puts at 0x80-0x9F; the five codes it leaves free keep their value.
constexpr char16_t kWindows1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                           0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                           0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString FromWindows1252(const QByteArray& data)
{
    QString text(data.size(), Qt::Uninitialized);
    std::transform(data.begin(), data.end(), text.begin(), [](char byte) {
        // char may be signed; without the cast, bytes from 0x80 up could be negative and miss the
        // table.
        const auto code = static_cast<unsigned char>(byte);
        // Byte 0x93 takes entry 0x13 and becomes U+201C; 0xE9 lies outside the table's range and
        // stays U+00E9.
        return QChar(code >= 0x80 && code < 0xA0 ? kWindows1252High[code - 0x80] : char16_t(code));
    });
    return text;
}

QString Decode(const QByteArray& data)
{
    // Only a byte-order mark decides here; without one the result is empty and UTF-8 is tried.
    if (const auto encoding = QStringConverter::encodingForData(data)) {
        QStringDecoder decoder(*encoding);
        return decoder(data);
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // The decoder does its work when its result becomes a QString, so hasError() says something
    // only after this line.
    const QString text = utf8(data);
    return utf8.hasError() ? FromWindows1252(data) : text;
}

[[noreturn]] void Fail(const QString& message)
{
    throw EIniFileError(message);
}

bool BreaksLine(const QString& text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

// Whether a name reads back as written: not blank, on one line, none of the characters that end
// it, and not starting with one that makes the line something else.
bool IsWritableName(const QString& name, QStringView forbidden, QStringView forbiddenFirst)
{
    // The first character is judged after trimming, because Parse trims the line too: " ;x" would
    // read back as a comment.
    const QString trimmed = name.trimmed();
    return !trimmed.isEmpty() && !BreaksLine(name) && !forbiddenFirst.contains(trimmed.front()) &&
           std::none_of(name.begin(), name.end(), [forbidden](QChar c) { return forbidden.contains(c); });
}

void Require(bool writable, const char* what, const QString& text)
{
    if (!writable)
        Fail(QStringLiteral("The %1 \"%2\" cannot be written to an initialisation file.").arg(QLatin1String(what), text));
}

template <typename Items>
auto FindNamed(Items& items, const QString& name) -> decltype(&*items.begin())
{
    // A linear search returning the first match, or nullptr. The pointer leads into the list and
    // holds only until the list changes.
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&name](const auto& item) { return item.name.compare(name, Qt::CaseInsensitive) == 0; });
    return found == items.end() ? nullptr : &*found;
}

// Moves a date read with a two-digit year into the hundred years around today.
QDate NearToday(QDate date)
{
    // With 2030 as this year the range is 1980 to 2079: 1925 becomes 2025, while 1985 stays.
    const int thisYear = Today().year();
    while (date.year() < thisYear - 50)
        date = date.addYears(100);
    while (date.year() >= thisYear + 50)
        date = date.addYears(-100);
    return date;
}

} // namespace

IniFile::IniFile(QString fileName) : m_fileName(std::move(fileName))
{
    QFile file(m_fileName);
    // A missing file is no error: the object starts empty and UpdateFile can create the file.
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly))
        Fail(QStringLiteral("Cannot read the file \"%1\": %2").arg(m_fileName, file.errorString()));
    Parse(Decode(file.readAll()));
}

void IniFile::Parse(const QString& text)
{
    // Null until the first section line, so entries before it are dropped. Adding a section may
    // move the list's elements, but the pointer is set anew whenever that happens.
    Section* current = nullptr;
    for (const QStringView rawLine : QStringView(text).split(QLatin1Char('\n'))) {
        // Trimming also removes the CR that splitting at LF leaves behind.
        const QStringView line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            const qsizetype close = line.indexOf(QLatin1Char(']'));
            // For "[Main] x" close is 5 and four characters are taken, "Main"; without "]" the
            // rest of the line is the name. A repeated section continues the earlier one.
            current = &SectionNamed(line.mid(1, close < 0 ? -1 : close - 1).trimmed().toString());
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // -1 means no "=", 0 an empty key; both lines are skipped.
        if (!current || equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed().toString();
        // The first of duplicate keys wins. Only the first "=" separates, so "a=b=c" has the value
        // "b=c".
        if (!FindNamed(current->entries, key))
            current->entries.append({key, line.mid(equals + 1).trimmed().toString()});
    }
}

const IniFile::Section* IniFile::FindSection(const QString& name) const
{
    return FindNamed(m_sections, name);
}

IniFile::Section* IniFile::FindSection(const QString& name)
{
    return FindNamed(m_sections, name);
}

// The reference is good only until another section is added or removed.
IniFile::Section& IniFile::SectionNamed(const QString& name)
{
    if (Section* section = FindSection(name))
        return *section;
    m_sections.append({name, {}});
    return m_sections.last();
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const Section* found = FindSection(section);
    const Entry* entry = found ? FindNamed(found->entries, key) : nullptr;
    return entry ? entry->value : defaultValue;
}

QDate IniFile::ReadDate(const QString& section, const QString& key, const QDate& defaultValue) const
{
    const QLocale locale;
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    // A missing key reads as an empty text, which is no valid date and so ends in the default as
    // well.
    const QDate date = locale.toDate(ReadString(section, key, QString()), format);
    if (!date.isValid())
        return defaultValue;
    return format.contains(QLatin1String("yyyy")) ? date : NearToday(date);
}

bool IniFile::SectionExists(const QString& section) const
{
    return FindSection(section) != nullptr;
}

bool IniFile::ValueExists(const QString& section, const QString& key) const
{
    const Section* found = FindSection(section);
    return found && FindNamed(found->entries, key);
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    // All checks come before SectionNamed, so a refused write leaves no empty section behind.
    Require(IsWritableName(section, u"]", u""), "section", section);
    Require(IsWritableName(key, u"=", u"[;#"), "key", key);
    Require(!BreaksLine(value), "value", value);
    Section& target = SectionNamed(section);
    if (Entry* entry = FindNamed(target.entries, key))
        entry->value = value;
    else
        target.entries.append({key, value});
}

void IniFile::WriteDate(const QString& section, const QString& key, const QDate& value)
{
    const QLocale locale;
    WriteString(section, key, locale.toString(value, locale.dateFormat(QLocale::ShortFormat)));
}

void IniFile::EraseSection(const QString& section)
{
    // Erasing a section that does not exist changes nothing.
    m_sections.removeIf([&section](const Section& item) { return item.name.compare(section, Qt::CaseInsensitive) == 0; });
}

QString IniFile::Serialize() const
{
    QString text;
    for (const Section& section : m_sections) {
        // A section without entries is still written, so it exists again after the next read.
        text += QLatin1Char('[') + section.name + QLatin1Char(']') + QLatin1String(kLineEnd);
        for (const Entry& entry : section.entries)
            text += entry.name + QLatin1Char('=') + entry.value + QLatin1String(kLineEnd);
    }
    return text;
}

void IniFile::UpdateFile() const
{
    // QSaveFile writes to a temporary file that takes the target's place only on commit; after a
    // failure the old file remains.
    QSaveFile file(m_fileName);
    const QByteArray content = Serialize().toUtf8();
    // The order matters: permissions are narrowed before the content is written, and commit comes
    // last. The first failing step stops the chain, and a short write counts as a failure.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(content) != content.size() || !file.commit())
        Fail(QStringLiteral("Cannot write the file \"%1\": %2").arg(m_fileName, file.errorString()));
}

} // namespace qor
