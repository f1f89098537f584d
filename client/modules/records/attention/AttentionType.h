#pragma once

#include <QList>
#include <QString>

namespace qor {

// The attention kinds offered for a patient's sex, in the order every list of the module shows
// them: Hypersensitivity (A), Contamination (I), Contagious blood (B), Pregnancy (P) and
// Breast-feeding (L) unless the sex is "M", Unspecified (N).
class TAttentionType {
public:
    explicit TAttentionType(const QString& sex);

    int Count() const { return int(m_codes.size()); }
    QString GetName(int index) const { return m_names.at(index); }
    QString GetCode(int index) const { return m_codes.at(index); }
    // The kind text of any code, offered or not; empty for an unknown one.
    static QString GetText(const QString& code);

private:
    QStringList m_names;
    QStringList m_codes;
};

// The kind code of hypersensitivity, the one kind that takes an ATC code.
inline const QString kHypersensitivityCode = QStringLiteral("A");
// The kind code of an unspecified signal, shown without its kind.
inline const QString kUnspecifiedCode = QStringLiteral("N");

} // namespace qor
