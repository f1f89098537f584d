#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

namespace qor {

// How a term's value is entered; from the first letter of the stored input type.
enum class TermInputKind : quint8 {
    None = 0,
    Text = 1,           // "T"
    RegExp = 2,         // "R": text masked by the term's regular expression
    MultipleChoice = 3, // "M"
    SingleChoice = 4,   // "S"
    Number = 5,         // "N"
    Date = 6,           // "D"
};

TermInputKind TermInputKindFromText(const QString& inputType);

class TzvTerm;
// Loads the value terms of a term id.
using TermValuesLoader = std::function<std::vector<TzvTerm>(int termId)>;

// A term of the term cache with its value terms, which are loaded on first use. Value names are
// compared without regard to case.
class TzvTerm {
public:
    TzvTerm() = default;
    TzvTerm(int termId, QString termName);

    int termId = 0;
    QString termName;
    QString description;
    QString regExp;
    QString unit;
    TermInputKind inputKind = TermInputKind::None;

    // Without a loader the term has no values.
    void SetValuesLoader(TermValuesLoader loader);
    // Loads through the loader on the first call only.
    const std::vector<TzvTerm>& GetValues();

    // The value names in order.
    QStringList ValueNames();
    bool HasValueName(const QString& name);
    // The value terms named in names, in the order of names; names without a value are skipped.
    std::vector<TzvTerm> ValuesNamed(const QStringList& names);
    // The names of names that no value has.
    QStringList UnknownValueNames(const QStringList& names);

private:
    const TzvTerm* FindValue(const QString& name);

    TermValuesLoader m_loadValues;
    std::optional<std::vector<TzvTerm>> m_values;
};

} // namespace qor
