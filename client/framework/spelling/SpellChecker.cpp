/*
 * Checks words against one chosen dictionary plus the user's own word list. The constructor finds
 * the installed dictionaries and loads the personal words; a dictionary is opened on first use and
 * then kept. UseLanguage must succeed before Check can reject or Suggest can offer anything. Added
 * words count at once and wait in m_added until SavePersonalWords writes them.
 */
#include "SpellChecker.h"

#include "KeywordEditor.h"
#include "KeywordSpellingHighlighter.h"
#include "KeywordTextEdit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <limits>

namespace qor {

QString TSpellSettings::DefaultPersonalWordsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/personal-words.txt");
}

// The folders are read from m_settings because the parameter has been moved from by then; this
// depends on m_settings being declared before m_installed.
TSpellChecker::TSpellChecker(TSpellSettings settings)
    : m_settings(std::move(settings)), m_installed(FindDictionaries(m_settings.dictionaryDirs))
{
    LoadPersonalWords();
}

TSpellChecker::~TSpellChecker() = default;

void TSpellChecker::LoadPersonalWords()
{
    QFile file(m_settings.personalWordsPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    while (!file.atEnd()) {
        const QString word = QString::fromUtf8(file.readLine()).trimmed();
        if (!word.isEmpty())
            m_personal.insert(word);
    }
}

TSpellDictionary* TSpellChecker::Dictionary(const QString& language)
{
    auto found = m_open.find(language);
    if (found != m_open.end())
        return found->second.get();
    for (const TDictionaryInfo& info : std::as_const(m_installed)) {
        // The result is kept even if Open gives null, so such a dictionary is not tried again.
        // m_open owns the object and its entries are not removed, so the pointer holds as long as
        // the checker.
        if (info.language == language)
            return m_open.emplace(language, TSpellDictionary::Open(info)).first->second.get();
    }
    return nullptr;
}

QString TSpellChecker::ChooseLanguage(const QString& sampleText)
{
    if (!m_settings.language.isEmpty() && Dictionary(m_settings.language))
        return m_settings.language;
    const QList<std::pair<int, int>> words = SpellingWords(sampleText);
    QString best;
    int fewest = std::numeric_limits<int>::max();
    for (const TDictionaryInfo& info : std::as_const(m_installed)) {
        TSpellDictionary* dictionary = Dictionary(info.language);
        if (!dictionary)
            continue;
        int misses = 0;
        for (const auto& [start, length] : words)
            misses += !dictionary->Check(sampleText.mid(start, length));
        // Strictly fewer, so a tie keeps the earlier one: misses of 3, 1 and 1 choose the second.
        // A text without words gives 0 throughout and chooses the first that opens.
        if (misses < fewest) {
            fewest = misses;
            best = info.language;
        }
    }
    return best;
}

bool TSpellChecker::UseLanguage(const QString& language)
{
    if (!Dictionary(language))
        return false;
    m_language = language;
    return true;
}

bool TSpellChecker::Check(const QString& word)
{
    TSpellDictionary* dictionary = m_language.isEmpty() ? nullptr : Dictionary(m_language);
    return !dictionary || m_personal.contains(word) || dictionary->Check(word);
}

QStringList TSpellChecker::Suggest(const QString& word)
{
    TSpellDictionary* dictionary = m_language.isEmpty() ? nullptr : Dictionary(m_language);
    return dictionary ? dictionary->Suggest(word) : QStringList();
}

void TSpellChecker::AddWord(const QString& word)
{
    if (word.isEmpty())
        return;
    m_personal.insert(word);
    m_added.append(word);
}

void TSpellChecker::SavePersonalWords()
{
    if (m_added.isEmpty())
        return;
    QDir().mkpath(QFileInfo(m_settings.personalWordsPath).absolutePath());
    QFile file(m_settings.personalWordsPath);
    // On failure m_added is kept, so a later save tries the same words again.
    if (!file.open(QIODevice::Append | QIODevice::Text))
        return;
    for (const QString& word : std::as_const(m_added))
        file.write(word.toUtf8() + '\n');
    m_added.clear();
}

bool UseForLiveSpelling(TKeywordEditor& editor, TSpellChecker& checker)
{
    if (checker.Language().isEmpty()) {
        const QString language = checker.ChooseLanguage(editor.TextEdit().toPlainText());
        if (language.isEmpty() || !checker.UseLanguage(language))
            return false;
    }
    // The handler answers true for a misspelled word, the reverse of Check. It holds a reference
    // to the checker, which must outlive the editor's use of it.
    editor.SetSpellingCheckHandler([&checker](const QString& word, int) { return !checker.Check(word); });
    return true;
}

} // namespace qor
