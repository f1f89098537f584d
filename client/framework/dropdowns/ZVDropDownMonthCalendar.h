#pragma once

#include <QDate>
#include <QLineEdit>

#include <functional>

namespace qor {

class TZVCustomMonthCalendar;
class TZVfrmPopUp;

// A date edit with a drop-down month calendar. It starts on today; its text is the date in the
// short date format of the default locale, or empty when AllowEmpty lets it be. Typed text is
// taken when editing ends (Enter or leaving the edit): it passes OnValidate, then parses as a
// date (day, month and year in the locale's order) and is clamped to the calendar's range;
// anything else brings the previous text back. Alt+Down opens the calendar, Alt+Up closes it.
// Events: OnChange (the text changed), OnEditValueChanged (the date taken changed),
// OnCloseUp (the calendar closed), OnPopUpClose (the same, Selected: a date was chosen in it) and
// OnInitPopUp (the calendar is about to open on the shown date, or today; a handler may move it).
class TZVCustomDropDownMonthCalendar : public QLineEdit {
    Q_OBJECT

public:
    // Sees the text about to be taken; may change it, or set error to refuse it.
    using TValidateHandler = std::function<void(QString& displayValue, bool& error)>;

    explicit TZVCustomDropDownMonthCalendar(QWidget* parent = nullptr);

    // The date part of the value; a null date when IsDateEmpty.
    QDate GetDate() const;
    // Clamps the date to the calendar's MinDate and MaxDate, shows it and moves the calendar to
    // it. A null date empties the value.
    void SetDate(const QDate& date);
    // The text is not a complete valid date.
    bool IsDateEmpty() const;
    // Empties the value.
    void Clear();

    bool AllowEmpty() const { return m_allowEmpty; }
    // true empties the value; false shows the last date again.
    void SetAllowEmpty(bool value);

    // The calendar of the pop-up: range (1900-01-01 to 9999-12-31 at creation), week numbers,
    // bold days. It is made when first asked for or dropped down, on the date shown.
    TZVCustomMonthCalendar* Calendar() const;
    TZVfrmPopUp* PopUp() const { return m_popUp; }

    void SetOnValidate(TValidateHandler handler) { m_onValidate = std::move(handler); }

    bool IsDroppedDown() const;
    // Opens the calendar below the edit on the shown date (today when empty).
    void DropDown();
    void CloseUp();
    // Never narrower than a whole short date of any month beside the drop-down button.
    QSize minimumSizeHint() const override;

signals:
    void OnChange();
    void OnEditValueChanged();
    void OnCloseUp();
    void OnPopUpClose(QObject* sender, bool selected);
    void OnInitPopUp();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void TakeText();
    void TakeValue(const QDate& date);
    void ShowValue();
    void SelectDate(const QDate& date);
    void PopUpHidden();
    QDate Clamped(const QDate& date) const;
    QString ShownText() const;
    void MakeCalendar();

    TZVfrmPopUp* m_popUp;
    TZVCustomMonthCalendar* m_calendar = nullptr;
    QDate m_value;
    QDate m_lastDate;
    bool m_allowEmpty = false;
    TValidateHandler m_onValidate;
};

// The date edit placed on forms.
class TZVDropDownMonthCalendar final : public TZVCustomDropDownMonthCalendar {
    Q_OBJECT

public:
    using TZVCustomDropDownMonthCalendar::TZVCustomDropDownMonthCalendar;
};

} // namespace qor
