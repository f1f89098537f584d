#pragma once

#include "ZVMaskEdit.h"
#include "ZVMonthCalendar.h"

#include <QListWidget>

namespace qor {

class TzvTerm;

// A value control of the term pop-up: the value as text, read back and set.
class ITermValueControl {
public:
    virtual ~ITermValueControl() = default;
    virtual QWidget* Widget() = 0;
    virtual QString ValueText() const = 0;
    virtual void SetValueText(const QString& text) = 0;
};

// The value names of a term (repeats left out, the first kept), each item carrying its value
// term's id, sized to its items: at least 80 wide, 2 to 24 rows high. Enter accepts, a click
// reports the item's term.
class TPopupValueList : public QListWidget, public ITermValueControl {
    Q_OBJECT
public:
    QWidget* Widget() override { return this; }
    void Fill(TzvTerm& term);
    static constexpr int kMinRows = 2;
    static constexpr int kMaxRows = 24;

signals:
    void Accepted();
    void TermClicked(int termId);

protected:
    explicit TPopupValueList(QWidget* parent, int extraWidth);
    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_extraWidth;
};

// Several values: the checked names joined with ",".
class TPopupMultiSelection final : public TPopupValueList {
    Q_OBJECT
public:
    explicit TPopupMultiSelection(QWidget* parent = nullptr);
    QString ValueText() const override;
    // Each item is checked when one part of the text split at "," equals its name (blanks count).
    void SetValueText(const QString& text) override;
};

// One value: the selected name. A double click accepts.
class TPopupSingleSelection final : public TPopupValueList {
    Q_OBJECT
public:
    explicit TPopupSingleSelection(QWidget* parent = nullptr);
    QString ValueText() const override;
    // The item equal to the text, else the first that starts with it, else (empty text) the
    // first item; the selected item's term is reported.
    void SetValueText(const QString& text) override;
};

// A date: the locale's short date form. Enter or a double click below the month title accepts;
// losing the focus cancels (OnCancel).
class TPopupDateSelection final : public TZVCustomMonthCalendar, public ITermValueControl {
    Q_OBJECT
public:
    explicit TPopupDateSelection(QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    QString ValueText() const override;
    // A text that is no date leaves the date.
    void SetValueText(const QString& text) override;

signals:
    void Accepted();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Text, masked by the term or as a number. Enter accepts a text of at most kMaxTermValueLength
// characters and reports a longer one (TooLong) without accepting it.
class TPopupMaskEdit final : public TZVMaskEdit, public ITermValueControl {
    Q_OBJECT
public:
    explicit TPopupMaskEdit(QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    QString ValueText() const override;
    void SetValueText(const QString& text) override;

signals:
    void Accepted();
    void TooLong();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

} // namespace qor
