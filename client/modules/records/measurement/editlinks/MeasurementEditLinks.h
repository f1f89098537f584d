#pragma once

#include "ZVGridEditLink.h"
#include "ZvTerm.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

#include <functional>

class QCheckBox;
class QPlainTextEdit;

namespace qor {

class TZVCheckComboBox;
class TZVComboBox;
class TZVDropDownMonthCalendar;
class TZVMaskEdit;
class TZVTimePicker;

// One value of an item: its text and, for a choice, the value term's id (0 otherwise).
struct TItemValueEntry {
    QString text;
    int termId = 0;
};

// What an item holds of its term and its values. The non-choice kinds keep exactly one entry
// (the text, a date in the short date format; empty for no value); the choice kinds one entry per
// chosen value (a single choice at most one).
struct TZVItemValue {
    int termID = -1;
    TermInputKind valueType = TermInputKind::None;
    QString termName;
    QList<TItemValueEntry> values;

    // The term's id, its input kind and name from the cached term (none: no value type).
    void SetTermID(int termId, const TzvTerm* term);
    bool IsChoice() const;
    // The first value's text; empty without one.
    QString FirstValue() const;
    void SetFirstValue(const QString& text);
    // Whether the item has no value: no entry, or an empty first one.
    bool IsEmpty() const;
    // The non-empty value texts joined by the delimiter.
    QString JoinedValues(const QString& delimiter) const;
};

// The object of one row of the measurement editor's item grid.
struct TZVMeasurementItemRow {
    TZVItemValue value;
    QString name;
    QString unit;
    QDate date; // null: no date
    QTime time; // null: no time
    QString comment;
    bool deviation = false;
    int termID = -1;
    QString description;
};

// The columns of the item grid.
enum TMeasurementColumn {
    kColObject = 0,
    kColName,
    kColValue,
    kColUnit,
    kColDate,
    kColTime,
    kColDeviation,
    kColComment,
    kMeasurementColumnCount
};

// What the links ask of the grid they edit in: the row object of its current row and its current
// column, whom to tell of a change (true when the editor's text now differs from the text it had
// when editing started), and the cached term of an id (none when unknown).
struct TMeasurementLinkHost {
    std::function<TZVMeasurementItemRow*()> currentRow;
    std::function<int()> currentColumn;
    std::function<void(bool changed)> notifyChange;
    std::function<TzvTerm*(int termId)> term;
};

// An edit link of the item grid: it loads the current row's field of its column into its control
// when editing starts and stores it back when editing ends, or earlier when the control's change
// check finds the text changed. The grid's cells hold no text: the value the grid gets is empty.
class TMeasurementEditLink : public TZVEditLink {
public:
    explicit TMeasurementEditLink(TMeasurementLinkHost host) : m_host(std::move(host)) {}

    // The link's control on the grid, its storing flag reset.
    QWidget* CreateEditor(QWidget* grid) final;
    void SetEditorValue(const QString& value) override;
    QString GetEditorValue() override;

    // Stores once when the control's text differs from the start text.
    void CheckChange();

protected:
    virtual QWidget* MakeControl(QWidget* grid) = 0;
    virtual void Load(TZVMeasurementItemRow& row, int column) = 0;
    virtual void Store(TZVMeasurementItemRow& row, int column) = 0;
    // The control's text the change checks compare.
    virtual QString EditorText() const = 0;
    void StoreAndNotify();

    TMeasurementLinkHost m_host;
    QString m_startText;
    bool m_storing = false;
};

// Text, regular expression and number values (column 2) and the unit (column 3).
class TZVMaskEditLink final : public TMeasurementEditLink {
public:
    using TMeasurementEditLink::TMeasurementEditLink;
    // Every key released runs the change check.
    void EditKeyUp(QKeyEvent& event) override;
    // Left at the start and Right at the end of the trimmed text move the grid; Home and End
    // stay with the edit.
    bool GridTakesKey(const QKeyEvent& event) const override;
    TZVMaskEdit* Edit() const;

protected:
    QWidget* MakeControl(QWidget* grid) override;
    void Load(TZVMeasurementItemRow& row, int column) override;
    void Store(TZVMeasurementItemRow& row, int column) override;
    QString EditorText() const override;
};

// One value of the term's value list (column 2, single choice).
class TZVSingleSelLink final : public TMeasurementEditLink {
public:
    using TMeasurementEditLink::TMeasurementEditLink;
    TZVComboBox* Combo() const;

protected:
    QWidget* MakeControl(QWidget* grid) override;
    void Load(TZVMeasurementItemRow& row, int column) override;
    void Store(TZVMeasurementItemRow& row, int column) override;
    QString EditorText() const override;
};

// Several values of the term's value list (column 2, multiple choice); each click on a value
// reports a change at once.
class TZVMultiSelLink final : public TMeasurementEditLink {
public:
    using TMeasurementEditLink::TMeasurementEditLink;
    TZVCheckComboBox* Combo() const;

protected:
    QWidget* MakeControl(QWidget* grid) override;
    void Load(TZVMeasurementItemRow& row, int column) override;
    void Store(TZVMeasurementItemRow& row, int column) override;
    QString EditorText() const override;
};

// A date value (column 2, date kind) or the item's date (column 4); a date that is not complete
// is stored as no date.
class TZVDateEditLink final : public TMeasurementEditLink {
public:
    using TMeasurementEditLink::TMeasurementEditLink;
    TZVDropDownMonthCalendar* Calendar() const;

protected:
    QWidget* MakeControl(QWidget* grid) override;
    void Load(TZVMeasurementItemRow& row, int column) override;
    void Store(TZVMeasurementItemRow& row, int column) override;
    QString EditorText() const override;
};

// The item's time (column 5); 00:00 and an empty picker are no time.
class TZVTimeEditLink final : public TMeasurementEditLink {
public:
    using TMeasurementEditLink::TMeasurementEditLink;
    TZVTimePicker* Picker() const;

protected:
    QWidget* MakeControl(QWidget* grid) override;
    void Load(TZVMeasurementItemRow& row, int column) override;
    void Store(TZVMeasurementItemRow& row, int column) override;
    QString EditorText() const override;
};

// The deviation mark (column 6).
class TZVCheckEditLink final : public TMeasurementEditLink {
public:
    using TMeasurementEditLink::TMeasurementEditLink;
    // The check box claims the four arrow keys; the others go as to any link.
    bool GridTakesKey(const QKeyEvent& event) const override;
    QCheckBox* Check() const;

protected:
    QWidget* MakeControl(QWidget* grid) override;
    void Load(TZVMeasurementItemRow& row, int column) override;
    void Store(TZVMeasurementItemRow& row, int column) override;
    QString EditorText() const override;
};

// The item's comment (column 7), several lines, with the auto-correction.
class TZVMemoEditLink final : public TMeasurementEditLink {
public:
    using TMeasurementEditLink::TMeasurementEditLink;
    // The memo keeps the arrow keys.
    bool GridTakesKey(const QKeyEvent& event) const override;
    QPlainTextEdit* Memo() const;

protected:
    QWidget* MakeControl(QWidget* grid) override;
    void Load(TZVMeasurementItemRow& row, int column) override;
    void Store(TZVMeasurementItemRow& row, int column) override;
    QString EditorText() const override;
};

// The number mask: an optional sign ("+", "|" or "-"), digits, at most one decimal separator of
// the locale, digits; every part optional.
QString NumberMask(QChar decimalSeparator);

// The seven links of one item grid and which of them edits a cell.
class TMeasurementEditLinks {
public:
    explicit TMeasurementEditLinks(const TMeasurementLinkHost& host);

    // None for the name column, for a value without a value type and for other columns.
    TZVEditLink* LinkFor(int column, TermInputKind valueType);

    TZVDateEditLink date;
    TZVTimeEditLink time;
    TZVMaskEditLink mask;
    TZVSingleSelLink singleSel;
    TZVMemoEditLink memo;
    TZVCheckEditLink check;
    TZVMultiSelLink multiSel;
};

} // namespace qor
