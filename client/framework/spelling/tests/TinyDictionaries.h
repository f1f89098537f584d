#pragma once

#include "SpellChecker.h"

#include <QFile>
#include <QTemporaryDir>

namespace qor::test {

// Two small Hunspell dictionaries in a temporary folder: "en_XX" knows a few English words of a
// note, "sv_XX" a few Swedish ones; the personal word list lies beside them.
class TTinyDictionaries {
public:
    TTinyDictionaries()
    {
        Write(QStringLiteral("en_XX"),
              {"the", "patient", "feels", "better", "today", "pain", "in", "back", "status", "ok", "site", "lower", "words"});
        Write(QStringLiteral("sv_XX"), {"patienten", "mår", "bättre", "idag", "smärta", "i", "ryggen"});
    }
    TSpellSettings Settings(const QString& language = {}) const
    {
        TSpellSettings settings;
        settings.dictionaryDirs = {dir.path()};
        settings.language = language;
        settings.personalWordsPath = PersonalWordsPath();
        return settings;
    }
    QString PersonalWordsPath() const { return dir.filePath(QStringLiteral("words/personal-words.txt")); }

    QTemporaryDir dir;

private:
    void Write(const QString& language, std::initializer_list<const char*> words) const
    {
        QFile affix(dir.filePath(language + QStringLiteral(".aff")));
        affix.open(QIODevice::WriteOnly);
        affix.write("SET UTF-8\nTRY esianrtolcdugmphbyfvkwzESIANRTOLCDUGMPHBYFVKWZ\n");
        QFile list(dir.filePath(language + QStringLiteral(".dic")));
        list.open(QIODevice::WriteOnly);
        list.write(QByteArray::number(qsizetype(words.size())) + '\n');
        for (const char* word : words)
            list.write(QByteArray(word) + '\n');
    }
};

} // namespace qor::test
