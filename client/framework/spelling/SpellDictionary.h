#pragma once

#include <QString>
#include <QStringConverter>
#include <QStringList>

#include <memory>

class Hunspell;

namespace qor {

// An installed Hunspell dictionary: language code ("sv_SE") and its two files.
struct TDictionaryInfo {
    QString language;
    QString affixPath;
    QString wordsPath;
};

// /usr/share/hunspell and the hunspell folders of the XDG data directories.
QStringList DefaultDictionaryDirs();
// Every language with both files in the folders, sorted by language; the first folder wins.
QList<TDictionaryInfo> FindDictionaries(const QStringList& dirs);

// One opened dictionary.
class TSpellDictionary {
public:
    // nullptr when the files cannot be read or their encoding is not UTF-8 or Latin-1.
    static std::unique_ptr<TSpellDictionary> Open(const TDictionaryInfo& info);
    ~TSpellDictionary();

    const QString& Language() const { return m_language; }
    bool Check(const QString& word) const;
    QStringList Suggest(const QString& word) const;
    // Accepted from now on, for this dictionary's lifetime.
    void AddWord(const QString& word);

private:
    TSpellDictionary(std::unique_ptr<Hunspell> hunspell, QString language, QStringConverter::Encoding encoding);
    std::string Encode(const QString& word) const;
    QString Decode(const std::string& word) const;

    std::unique_ptr<Hunspell> m_hunspell;
    QString m_language;
    QStringConverter::Encoding m_encoding;
};

} // namespace qor
