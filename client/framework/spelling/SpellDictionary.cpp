/*
 * Finds installed Hunspell dictionaries and wraps an opened one, so that callers work with QString
 * while Hunspell works with bytes in the dictionary's own encoding. An entry from FindDictionaries
 * goes to Open, which settles the encoding once; Check, Suggest and AddWord then convert their
 * word through Encode, and suggestions come back through Decode.
 */
#include "SpellDictionary.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>

#include <hunspell.hxx>

#include <map>

namespace qor {

QStringList DefaultDictionaryDirs()
{
    QStringList dirs{QStringLiteral("/usr/share/hunspell")};
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString dir = data + QStringLiteral("/hunspell");
        if (!dirs.contains(dir))
            dirs.append(dir);
    }
    return dirs;
}

QList<TDictionaryInfo> FindDictionaries(const QStringList& dirs)
{
    // Keyed by language, so the list built below comes out sorted. An entry is written only while
    // its key is absent: with sv_SE in two folders, the paths from the earlier folder stay.
    std::map<QString, TDictionaryInfo> found;
    for (const QString& dir : dirs) {
        const QDir folder(dir);
        for (const QFileInfo& affix : folder.entryInfoList({QStringLiteral("*.aff")}, QDir::Files | QDir::Readable)) {
            const QString language = affix.completeBaseName();
            const QFileInfo words(folder.filePath(language + QStringLiteral(".dic")));
            if (words.isReadable() && !found.count(language))
                found[language] = TDictionaryInfo{language, affix.absoluteFilePath(), words.absoluteFilePath()};
        }
    }
    QList<TDictionaryInfo> list;
    for (const auto& [language, info] : found)
        list.append(info);
    return list;
}

std::unique_ptr<TSpellDictionary> TSpellDictionary::Open(const TDictionaryInfo& info)
{
    // Tested first because Hunspell's constructor returns nothing that would tell of an unreadable
    // file.
    if (!QFileInfo(info.affixPath).isReadable() || !QFileInfo(info.wordsPath).isReadable())
        return nullptr;
    auto hunspell = std::make_unique<Hunspell>(QFile::encodeName(info.affixPath).constData(),
                                               QFile::encodeName(info.wordsPath).constData());
    // Upper case lets a dictionary that says "utf-8" match too. Encode and Decode work with one of
    // two encodings, so a name that fits neither ends in nullptr instead of garbled words.
    const QString encodingName = QString::fromStdString(hunspell->get_dict_encoding()).toUpper();
    QStringConverter::Encoding encoding = QStringConverter::Utf8;
    if (encodingName == QLatin1String("ISO8859-1") || encodingName == QLatin1String("ISO-8859-1"))
        encoding = QStringConverter::Latin1;
    else if (encodingName != QLatin1String("UTF-8"))
        return nullptr;
    // make_unique cannot reach the private constructor, hence the plain new.
    return std::unique_ptr<TSpellDictionary>(new TSpellDictionary(std::move(hunspell), info.language, encoding));
}

TSpellDictionary::TSpellDictionary(std::unique_ptr<Hunspell> hunspell, QString language, QStringConverter::Encoding encoding)
    : m_hunspell(std::move(hunspell)), m_language(std::move(language)), m_encoding(encoding)
{
}

// Defaulted here because the header only forward-declares Hunspell, and unique_ptr needs the
// complete type to delete it.
TSpellDictionary::~TSpellDictionary() = default;

std::string TSpellDictionary::Encode(const QString& word) const
{
    QStringEncoder encoder(m_encoding);
    const QByteArray bytes = encoder.encode(word);
    return bytes.toStdString();
}

QString TSpellDictionary::Decode(const std::string& word) const
{
    QStringDecoder decoder(m_encoding);
    return decoder.decode(QByteArray::fromStdString(word));
}

bool TSpellDictionary::Check(const QString& word) const
{
    return m_hunspell->spell(Encode(word));
}

QStringList TSpellDictionary::Suggest(const QString& word) const
{
    QStringList suggestions;
    for (const std::string& suggestion : m_hunspell->suggest(Encode(word)))
        suggestions.append(Decode(suggestion));
    return suggestions;
}

void TSpellDictionary::AddWord(const QString& word)
{
    m_hunspell->add(Encode(word));
}

} // namespace qor
