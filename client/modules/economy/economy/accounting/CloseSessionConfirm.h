#pragma once

#include "ZVStoredPosForm.h"

class QCheckBox;
class QPushButton;

namespace qor {

// The parts of a session report that are wanted.
struct TSessionReportOptions {
    bool print = false;
    bool showSummary = false;
    bool showEvents = false;
    bool byItem = false;
    bool byArticle = false;
};

// "Closing session": the output options of the session report. "Print " and "Show summary" start
// checked; "OK" is enabled while at least one of the four show boxes is checked.
class TFormCloseSessionConfirm final : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TFormCloseSessionConfirm(QWidget* owner = nullptr);

    TSessionReportOptions Options() const;

private:
    QCheckBox* AddBox(const QString& name, const QString& caption, bool checked);
    void CheckBoxShowSummaryClick();

    QCheckBox* m_print = nullptr;
    QCheckBox* m_summary = nullptr;
    QCheckBox* m_byArticle = nullptr;
    QCheckBox* m_byItem = nullptr;
    QCheckBox* m_events = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace qor
