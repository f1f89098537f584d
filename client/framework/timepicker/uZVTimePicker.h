#pragma once

#include "ZVTimePanel.h"
#include "ZVEditDropDown.h"

#include <optional>

namespace qor {

// The time of day a text gives in the short time format (also "H:mm", "H:mm:ss" and the
// 12-hour form), as a day fraction; nullopt for anything else.
std::optional<double> TextToTimeOfDay(const QString& text);

// The time-of-day edit: a masked text box whose drop-down shows the day as a scale of steps.
// Time is a day count (the numeric date form); 0 doubles as no time. A value assigned in code
// keeps its date part; values typed or picked carry none. Typed text that is no time never
// fails: it becomes empty, or 12:00 when blanks are not allowed.
class TZVCustomTimePicker : public TZVEditDropDown {
    Q_OBJECT
public:
    explicit TZVCustomTimePicker(QWidget* parent = nullptr);

    TZVMinutesPerInterval MinutesPerInterval() const { return m_interval; }
    // The scale is rebuilt at the next opening.
    void SetMinutesPerInterval(TZVMinutesPerInterval interval);
    double Time() const { return m_time; }
    void SetTime(double time);
    bool AllowBlank() const { return m_allowBlank; }
    void SetAllowBlank(bool value) { m_allowBlank = value; }
    // Only the text counts.
    bool IsEmpty() const { return text().isEmpty(); }

    // Writes the time into the text (12:00 for no time when blanks are not allowed).
    void UpdateText();
    // Checks typed text as leaving the box does and answers the text shown.
    QString DoValidate(QString text);
    // Takes the popup's selected entry.
    void AcceptSelection();
    void ClosePopup() { CloseUp(); }

    TZVMainPanel* MainPanel() const { return FMainPanel; }

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void DoPopup();

    TZVMainPanel* FMainPanel;
    TZVMinutesPerInterval m_interval = TZVMinutesPerInterval::mpiFifteen;
    double m_time = 0;
    bool m_allowBlank = true;
    bool m_scaleBuilt = false;
};

class TZVTimePicker final : public TZVCustomTimePicker {
    Q_OBJECT
public:
    using TZVCustomTimePicker::TZVCustomTimePicker;
};

} // namespace qor
