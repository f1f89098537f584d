#pragma once

#include "SpellDictionary.h"

#include <QSet>

#include <map>

namespace qor {

// Where the checker looks: the dictionary folders, the configured language (empty: none) and
// the file of the user's own words.
struct TSpellSettings {
    QStringList dictionaryDirs = DefaultDictionaryDirs();
    QString language;
    QString personalWordsPath = DefaultPersonalWordsPath();

    // "personal-words.txt" in the program's folder of the XDG data directory.
    static QString DefaultPersonalWordsPath();
};

// Spell checking of note text with the installed dictionaries and the user's own words.
class TSpellChecker {
public:
    explicit TSpellChecker(TSpellSettings settings = {});
    ~TSpellChecker();

    const QList<TDictionaryInfo>& Installed() const { return m_installed; }
    bool HasDictionary() const { return !m_installed.isEmpty(); }

    // The configured language when installed, else the installed dictionary that misses the
    // fewest of the text's words (the first such in language order); empty without any.
    QString ChooseLanguage(const QString& sampleText);
    // Selects the language to check with; false when it is not installed or cannot be read.
    bool UseLanguage(const QString& language);
    const QString& Language() const { return m_language; }

    // With no language in use every word passes.
    bool Check(const QString& word);
    QStringList Suggest(const QString& word);
    // Accepted at once; appended to the personal word list by SavePersonalWords.
    void AddWord(const QString& word);
    // Appends the words added since the last save, one a line; failures are ignored.
    void SavePersonalWords();
    const QStringList& AddedWords() const { return m_added; }

private:
    TSpellDictionary* Dictionary(const QString& language);
    void LoadPersonalWords();

    TSpellSettings m_settings;
    QList<TDictionaryInfo> m_installed;
    std::map<QString, std::unique_ptr<TSpellDictionary>> m_open;
    QString m_language;
    QSet<QString> m_personal;
    QStringList m_added;
};

} // namespace qor
