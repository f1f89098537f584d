#pragma once

#include "DiscontinueCommentForm.h"

class QLabel;

namespace qor {

// "Discontinue diagnosis": confirms discontinuing a chronic diagnosis, showing its code, name,
// the year it is chronic since and its complements, and takes the comment stored with it.
class TfrmCancelDia : public TZVDiscontinueCommentForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 2007;
    static constexpr int kWidth = 439;
    static constexpr int kHeight = 256;
    // The dialog grows by this for its first complement and by the line height for each further.
    static constexpr int kFirstComplementGrowth = 24;
    static constexpr int kComplementLineGrowth = 17;

    explicit TfrmCancelDia(QWidget* owner = nullptr);

    void SetCode(const QString& text);
    void SetDiagnosis(const QString& text);
    void SetSince(const QString& text);
    // Lists the complement below the ones added before.
    void AddComplement(const QString& code, const QString& name);

    const QString& Code() const { return m_code; }
    const QString& Diagnosis() const { return m_diagnosis; }
    const QString& Since() const { return m_since; }

private:
    QLabel* m_lblCode;
    QLabel* m_lblDiagnos;
    QLabel* m_lblSince;
    QLabel* m_lblLincHead;
    QLabel* m_lblLCode;
    QLabel* m_lblLDiagnos;
    QWidget* m_complements;
    QString m_code;
    QString m_diagnosis;
    QString m_since;
};

} // namespace qor
