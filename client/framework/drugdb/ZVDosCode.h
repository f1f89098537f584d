#pragma once

#include <QList>
#include <QString>

namespace qor {

class DataSet;

// The dosage-code expander: a short dosage as entered ("1x3") and the dosage code whose short
// pattern has the same shape give the full instruction for use from the code's mask.
//
// Shape: every digit and each of ¼ ½ ¾ counts as "#", everything else as it stands. Filling the
// mask: each "#" in turn receives the next digit or fraction of the short dosage (placeholders
// left over stay "#", surplus amounts are dropped); a top-level part in square brackets (nested
// brackets stay inside it) with a "#" stays, without its brackets, only when its first "#"
// received a digit 1 to 9, and is dropped otherwise, leaving the blanks around it; a part in
// brackets without "#" stays as it is. Words are separated by blanks and by "¤", which comes out
// as a blank; each word "<form>" becomes the plural form when, since the start or the previous
// "<form>", a word of digits and fractions only with a leading number above 1 occurred, else the
// singular. The text ends with one blank.
class TZVDosCode {
public:
    // One code: the pattern is stored trimmed.
    TZVDosCode(QString formSingular, QString formPlural, QString shortCode, const QString& shortDosage, QString maskText);
    // The codes of the rows (fields "ShortDosage" and "MaskText"); the first whose pattern has
    // the short dosage's shape is used.
    static TZVDosCode CreateFromPatterns(const QString& form, DataSet& patterns, const QString& shortCode,
                                         const QString& formPlural);

    // "Preparation form missing..." without both forms; empty when no pattern has the shape.
    QString GetDosageText() const;

    static QString ShapeOf(const QString& text);

private:
    struct Pattern {
        QString shortDosage;
        QString maskText;
    };
    TZVDosCode(QString formSingular, QString formPlural, QString shortCode, QList<Pattern> patterns);

    QString Filled(const QString& mask) const;
    // The bracketed groups of the mask kept, without brackets, or dropped by what filled them.
    static QString WithoutDroppedGroups(const QString& mask, const QString& filled);
    QString WithForms(const QString& filled) const;

    QString m_formSingular;
    QString m_formPlural;
    QString m_shortCode;
    QList<Pattern> m_patterns;
};

} // namespace qor
