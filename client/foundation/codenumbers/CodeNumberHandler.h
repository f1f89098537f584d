#pragma once

#include "CodeNumberTypeSource.h"
#include "Error.h"

#include <QDateTime>
#include <QString>
#include <memory>
#include <mutex>
#include <vector>

namespace qor {

class TCodeNumberDefinition;

class CodeNumberError : public Exception {
public:
    using Exception::Exception;
};

// One check of a code-number type, as plain text.
struct TCodeNumberRule {
    QString regExp;
    QString formula;
};

// A code-number type read from its definition: immutable, so it may be shared between threads.
struct TCodeNumberType {
    QString name;
    bool searchOnly = false;
    TCodeNumberRule codeNumber;
    TCodeNumberRule sex;
    TCodeNumberRule birthDate;
    std::vector<TCodeNumberRule> checks;
    TCodeNumberRule display;

    static TCodeNumberType From(const TCodeNumberDefinition& definition);
};

using TCodeNumberTypes = std::vector<TCodeNumberType>;

// Holds the code-number types of one source: loaded once, on first use, under its lock.
// A source that throws leaves nothing loaded, so the next use asks it again. A type whose
// definition does not read is left out (with a warning) so the other types still work.
class THelper {
public:
    explicit THelper(std::unique_ptr<ICodeNumberTypeSource> source);
    ~THelper();

    std::shared_ptr<const TCodeNumberTypes> Types();

private:
    std::mutex m_lock;
    std::unique_ptr<ICodeNumberTypeSource> m_source;
    std::shared_ptr<const TCodeNumberTypes> m_types;
};

// Classifies a typed code number against the types of a holder, tried in their order: a type
// accepts when its RegCodeNumber matches the text, its GetCodeNumber yields a non-empty
// normalised number, and each of its checks, in order, matches that number and yields true.
// The first accepting type gives the results; when none accepts, only the display form is set,
// to the text as given.
class TCodeNumberHandler {
public:
    explicit TCodeNumberHandler(std::shared_ptr<THelper> helper);

    void SetCodeNumber(const QString& text);

    bool IsValid() const { return m_valid; }
    QString CodeNumber() const { return m_codeNumber; } // normalised
    QString CodeNumberType() const { return m_typeName; }
    bool SearchOnly() const { return m_searchOnly; }
    QString DisplayCodeNumber() const { return m_display; }
    QString Sex() const { return m_sex; }
    QDateTime BirthDate() const { return m_birthDate; } // EmptyDate() when not derived

private:
    void Clear();
    void Accept(const TCodeNumberType& type, const QString& normalised);

    std::shared_ptr<THelper> m_helper;
    bool m_valid = false;
    QString m_codeNumber;
    QString m_typeName;
    bool m_searchOnly = false;
    QString m_display;
    QString m_sex;
    QDateTime m_birthDate;
};

// The process-wide holder. Installing a source (at log-on or a change of server) replaces the
// holder, so the types are loaded again on first use; resetting (at log-off) drops it.
void InstallCodeNumberTypeSource(std::unique_ptr<ICodeNumberTypeSource> source);
void ResetCodeNumberTypes();

// A new handler over the process-wide holder; CodeNumberError when no source is installed.
TCodeNumberHandler GetCodeNumberHandler();

// The handler's display form of a code number; the text as given when the code-number types
// cannot be had (before log-on, or when loading them fails).
QString CodeNumberDisplayForm(const QString& codeNumber);

// Type "C": the display form of the code number; any other type: the birth date in the short
// date format ("" for the empty date).
QString FormatCodeNumber(const QString& codeNumber, const QString& codeNumberType, const QDateTime& birthDate);

} // namespace qor
