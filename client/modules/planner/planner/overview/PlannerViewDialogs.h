#pragma once

#include "TemplateOverride.h"
#include "ZVStoredPosForm.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace qor {

class TZVTimePicker;

// "Save named planner view": the name of the view to save, typed or picked from the names.
class TSaveNamedPlannerViewDlg : public TZVStoredPosForm {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 116016;

    explicit TSaveNamedPlannerViewDlg(QWidget* owner = nullptr);

    void AddName(const QString& name);
    // The text as typed, not trimmed.
    QString GetName() const;

private:
    // A name of the list (in any letter case) is overwritten only after the user agreed.
    void OKBtnClick();

    QComboBox* m_names;
    QPushButton* m_ok;
};

// "Template Overide": the type, start, step length and count of the template slot that replaces
// the selected span of a day, which may not pass midnight.
class TFormTemplateOverride : public TZVStoredPosForm {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 116019;
    // The result of "Set to empty day".
    static constexpr int kResultEmptyDay = QDialog::Accepted + 100;
    // Page Up and Page Down step the slot duration by this many minutes.
    static constexpr int kDurationLargeStep = 30;

    explicit TFormTemplateOverride(QWidget* owner = nullptr);

    QComboBox* TypeBox() const { return m_types; }
    TDateTime StartTime() const { return m_span.Start; }
    TDateTime EndTime() const { return m_span.End(); }
    int SlotCount() const { return m_span.SlotCount; }
    int SlotDuration() const { return m_span.SlotMinutes; }
    const TTemplateSpan& Span() const { return m_span; }
    // The description of the chosen type; empty without one.
    QString TypeName() const;

    void SetHeaderRow(const QString& text);
    void SetSlotCount(int count);
    void SetSlotDuration(int minutes);
    void SetType(const QString& name);
    void SetStartTime(TDateTime start);

    // What the user changes; a change that would pass midnight is taken back.
    void ChangeSlotCount(int count);
    void ChangeSlotDuration(int minutes);
    void ChangeStartTime(TDateTime start);

private:
    void BeginUpdate() { ++m_updateCount; }
    void EndUpdate() { m_updateCount = std::max(0, m_updateCount - 1); }
    void ShowSpan();
    // The wanted span, or instead when the wanted one would pass midnight.
    void TakeSpan(const TTemplateSpan& wanted, const TTemplateSpan& instead);

    QLabel* m_headerRow;
    QLabel* m_headerDate;
    QComboBox* m_types;
    TZVTimePicker* m_startPicker;
    QSpinBox* m_duration;
    QSpinBox* m_count;
    TZVTimePicker* m_endPicker;
    TTemplateSpan m_span{0, 5, 1};
    TDateTime m_lastStart = 0;
    int m_updateCount = 0;
};

} // namespace qor
