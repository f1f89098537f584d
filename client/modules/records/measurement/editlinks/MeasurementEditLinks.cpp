/*
 * Edits the cells of a measurement grid in place, with one kind of control for each kind of value.
 * A link makes its control, fills it from the host's current row and writes back to that row, on
 * the first change and again when the grid asks for the editor's value. The text that the grid
 * passes in and gets back plays no part, so the host must still report the edited row and column
 * whenever a link stores. One object owns a link of each kind and picks the one for a cell by its
 * column and type of value.
 */
#include "MeasurementEditLinks.h"

#include "DateUtils.h"
#include "MessageDialogs.h"
#include "ZVAutoCorrection.h"
#include "ZVCheckComboBox.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVMaskEdit.h"
#include "uZVTimePicker.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPlainTextEdit>
#include <QStandardItemModel>

namespace qor {

namespace {

constexpr int kDateEditWidth = 81;
// A double, so that dividing minutes by it gives a fraction and not a whole number.
constexpr double kMinutesPerDay = 24 * 60;

QString Tr(const char* text)
{
    return QCoreApplication::translate("MeasurementEditLinks", text);
}

QString ShortDate(const QDate& date)
{
    return DateToShortStr(date);
}

double DayFraction(const QTime& time)
{
    // Seconds are dropped: 06:30 is 390 minutes, and 390 / 1440 is about 0.2708.
    return (time.hour() * 60 + time.minute()) / kMinutesPerDay;
}

QTime TimeOfDayFraction(double fraction)
{
    // Adding 0.5 rounds to the nearest minute, which takes up the small error of the fraction. The
    // remainder keeps the result within one day: 0.9999 gives minute 1440, which wraps to 00:00,
    // since QTime has no hour 24.
    const int minutes = int(fraction * kMinutesPerDay + 0.5) % int(kMinutesPerDay);
    return QTime(minutes / 60, minutes % 60);
}

// The value terms of the row's term, none without a cached term.
const std::vector<TzvTerm>* ValueTermsOf(const TZVMeasurementItemRow& row, const TMeasurementLinkHost& host)
{
    // The host may have no lookup at all, or no term for this id; both end in a null result. The
    // vector belongs to the term and is only borrowed here.
    TzvTerm* term = host.term ? host.term(row.value.termID) : nullptr;
    return term ? &term->GetValues() : nullptr;
}

} // namespace

// --- TZVItemValue ---

void TZVItemValue::SetTermID(int termId, const TzvTerm* term)
{
    // Without a term the type becomes None, for which LinkFor offers no editor. Values already
    // entered are left as they are.
    termID = termId;
    valueType = term ? term->inputKind : TermInputKind::None;
    termName = term ? term->termName : QString();
}

bool TZVItemValue::IsChoice() const
{
    return valueType == TermInputKind::MultipleChoice || valueType == TermInputKind::SingleChoice;
}

QString TZVItemValue::FirstValue() const
{
    return values.isEmpty() ? QString() : values.first().text;
}

void TZVItemValue::SetFirstValue(const QString& text)
{
    if (values.isEmpty())
        values.append({text, 0});
    else
        values.first().text = text;
}

bool TZVItemValue::IsEmpty() const
{
    // The first entry alone decides; later ones are not looked at.
    return FirstValue().isEmpty();
}

QString TZVItemValue::JoinedValues(const QString& delimiter) const
{
    QStringList texts;
    for (const TItemValueEntry& entry : values)
        if (!entry.text.isEmpty())
            texts << entry.text;
    return texts.join(delimiter);
}

// --- TMeasurementEditLink ---

QWidget* TMeasurementEditLink::CreateEditor(QWidget* grid)
{
    QWidget* control = MakeControl(grid);
    // The control must be registered before anything is loaded or stored, since the typed
    // accessors of the links cast what GetEditControl returns.
    SetEditControl(control);
    m_storing = false;
    return control;
}

// Ignores the text given by the grid and loads from the row instead. The starting text is read
// back from the control after loading, so later comparisons use the text as the control itself
// shows it.
void TMeasurementEditLink::SetEditorValue(const QString&)
{
    m_storing = false;
    if (TZVMeasurementItemRow* row = m_host.currentRow())
        Load(*row, m_host.currentColumn());
    m_startText = EditorText();
}

QString TMeasurementEditLink::GetEditorValue()
{
    // The row holds the result after this, so the grid gets an empty string.
    StoreAndNotify();
    return QString();
}

void TMeasurementEditLink::CheckChange()
{
    // The flag stays set until the next load, so only the first change gets through here. Typing
    // "12" into an empty field stores "1" at once; the full "12" reaches the row when
    // GetEditorValue stores again. The flag also stops a second call from entering while a store
    // is still running.
    if (m_storing || EditorText() == m_startText)
        return;
    m_storing = true;
    StoreAndNotify();
}

void TMeasurementEditLink::StoreAndNotify()
{
    TZVMeasurementItemRow* row = m_host.currentRow();
    if (!row || !GetEditControl())
        return;
    Store(*row, m_host.currentColumn());
    // The comparison is with the text at the start of editing, so a user who has gone back to it
    // is reported as having changed nothing.
    if (m_host.notifyChange)
        m_host.notifyChange(EditorText() != m_startText);
}

// --- TZVMaskEditLink ---

QString NumberMask(QChar decimalSeparator)
{
    // The backslash makes a point stand for itself and not for any character. Every part is
    // optional, so with a point as separator "12", "-3.5" and the empty text all match.
    return QStringLiteral("[+|-]?[0-9]*[\\") + decimalSeparator + QStringLiteral("]?[0-9]*");
}

QWidget* TZVMaskEditLink::MakeControl(QWidget* grid)
{
    auto* edit = new TZVMaskEdit(grid);
    return edit;
}

TZVMaskEdit* TZVMaskEditLink::Edit() const
{
    return static_cast<TZVMaskEdit*>(GetEditControl());
}

void TZVMaskEditLink::EditKeyUp(QKeyEvent&)
{
    // By the time the key is released the text already includes it, so the comparison sees the new
    // state.
    CheckChange();
}

bool TZVMaskEditLink::GridTakesKey(const QKeyEvent& event) const
{
    // Combinations with Alt stay with the editor.
    if (event.modifiers() & Qt::AltModifier)
        return false;
    switch (event.key()) {
    case Qt::Key_Left:
        // The arrows leave the cell only when the cursor can go no further in the text. On the
        // right, blanks at the end do not count: with "12 " the cursor may leave from position 2.
        return Edit()->cursorPosition() == 0;
    case Qt::Key_Right:
        return Edit()->cursorPosition() >= Edit()->text().trimmed().size();
    case Qt::Key_Home:
    case Qt::Key_End:
        return false;
    default:
        return TZVEditLink::GridTakesKey(event);
    }
}

void TZVMaskEditLink::Load(TZVMeasurementItemRow& row, int column)
{
    TZVMaskEdit& edit = *Edit();
    // One control serves the unit and several types of value, so the old text and mask are removed
    // first. Otherwise the mask of the last cell would still apply to the new text.
    edit.clear();
    edit.setReadOnly(false);
    edit.SetMask(QString());
    if (column == kColUnit) {
        edit.setText(row.unit);
        return;
    }
    const TzvTerm* term = m_host.term ? m_host.term(row.value.termID) : nullptr;
    // A pattern needs its term; when the term is not at hand the field stays without a mask.
    if (row.value.valueType == TermInputKind::RegExp && term)
        edit.SetMask(term->regExp);
    else if (row.value.valueType == TermInputKind::Number)
        edit.SetMask(NumberMask(QLocale().decimalPoint().at(0)));
    edit.setText(row.value.FirstValue());
}

void TZVMaskEditLink::Store(TZVMeasurementItemRow& row, int column)
{
    TZVMaskEdit& edit = *Edit();
    // Text that does not fulfil the mask is never written to the row. The user is told, and the
    // field goes back to what the row holds.
    if (!edit.IsComplete()) {
        ShowMessageDlg(Tr("The value \"%1\" is not valid here.").arg(edit.text()), MsgDlgType::mtError, mbOK);
        edit.setText(column == kColUnit ? row.unit : row.value.FirstValue());
        return;
    }
    if (column == kColUnit)
        row.unit = edit.text();
    else
        row.value.SetFirstValue(edit.text());
}

QString TZVMaskEditLink::EditorText() const
{
    return Edit()->text();
}

// --- TZVSingleSelLink ---

QWidget* TZVSingleSelLink::MakeControl(QWidget* grid)
{
    auto* combo = new TZVComboBox(grid);
    combo->setEditable(false);
    // The combo is the context object, so the connection ends with it. The link itself is captured
    // as a plain pointer and has to outlive the combo.
    QObject::connect(combo, &TZVComboBox::OnCloseUp, combo, [this] { CheckChange(); });
    return combo;
}

TZVComboBox* TZVSingleSelLink::Combo() const
{
    return static_cast<TZVComboBox*>(GetEditControl());
}

void TZVSingleSelLink::Load(TZVMeasurementItemRow& row, int)
{
    TZVComboBox& combo = *Combo();
    combo.clear();
    if (row.value.valueType == TermInputKind::SingleChoice)
        if (const std::vector<TzvTerm>* values = ValueTermsOf(row, m_host))
            for (const TzvTerm& value : *values)
                combo.addItem(value.termName, value.termId);
    // Id 0 means that no term is chosen. Then, and also when findData does not find the id among
    // the choices, the index is -1 and the combo shows nothing.
    const int chosen = row.value.values.isEmpty() ? 0 : row.value.values.first().termId;
    combo.setCurrentIndex(chosen ? combo.findData(chosen) : -1);
}

void TZVSingleSelLink::Store(TZVMeasurementItemRow& row, int)
{
    // The old choice is dropped first, so with nothing selected the row ends up without a value.
    row.value.values.clear();
    if (const int index = Combo()->currentIndex(); index >= 0)
        row.value.values.append({Combo()->itemText(index), Combo()->itemData(index).toInt()});
}

QString TZVSingleSelLink::EditorText() const
{
    return Combo()->currentText();
}

// --- TZVMultiSelLink ---

QWidget* TZVMultiSelLink::MakeControl(QWidget* grid)
{
    auto* combo = new TZVCheckComboBox(grid);
    // Each tick is stored at once and does not go through CheckChange, which lets only the first
    // change pass.
    QObject::connect(combo->model(), &QAbstractItemModel::dataChanged, combo,
                     [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                         // An empty list of roles means in Qt that anything may have changed, so
                         // it is treated as a possible tick.
                         if (!roles.isEmpty() && !roles.contains(Qt::CheckStateRole))
                             return;
                         if (TZVMeasurementItemRow* row = m_host.currentRow())
                             Store(*row, m_host.currentColumn());
                         if (m_host.notifyChange)
                             m_host.notifyChange(true);
                     });
    QObject::connect(combo, &TZVCheckComboBox::OnCloseUp, combo, [this] { CheckChange(); });
    return combo;
}

TZVCheckComboBox* TZVMultiSelLink::Combo() const
{
    return static_cast<TZVCheckComboBox*>(GetEditControl());
}

void TZVMultiSelLink::Load(TZVMeasurementItemRow& row, int)
{
    TZVCheckComboBox& combo = *Combo();
    // Filling the list and setting ticks would otherwise trigger the handler from MakeControl,
    // which clears the row's values and rebuilds them from a half-filled list while they are still
    // being read here.
    const QSignalBlocker quiet(combo.model());
    combo.clear();
    if (row.value.valueType != TermInputKind::MultipleChoice)
        return;
    if (const std::vector<TzvTerm>* values = ValueTermsOf(row, m_host))
        for (const TzvTerm& value : *values)
            combo.AddItem(value.termName, value.termId);
    // Ticks are matched by term id and not by text, so an entry whose id is not among the choices
    // ticks nothing.
    for (int index = 0; index < combo.count(); ++index)
        combo.SetChecked(index, std::any_of(row.value.values.begin(), row.value.values.end(),
                                            [&](const TItemValueEntry& entry) { return entry.termId == combo.Tag(index); }));
}

void TZVMultiSelLink::Store(TZVMeasurementItemRow& row, int)
{
    // The values are rebuilt in the order of the list, whatever order the user ticked them in.
    row.value.values.clear();
    for (int index = 0; index < Combo()->count(); ++index)
        if (Combo()->IsChecked(index))
            row.value.values.append({Combo()->Description(index), Combo()->Tag(index)});
}

QString TZVMultiSelLink::EditorText() const
{
    return Combo()->Text();
}

// --- TZVDateEditLink ---

QWidget* TZVDateEditLink::MakeControl(QWidget* grid)
{
    auto* calendar = new TZVDropDownMonthCalendar(grid);
    calendar->setMinimumWidth(kDateEditWidth);
    calendar->SetAllowEmpty(false);
    QObject::connect(calendar, &TZVDropDownMonthCalendar::OnPopUpClose, calendar, [this] { CheckChange(); });
    return calendar;
}

TZVDropDownMonthCalendar* TZVDateEditLink::Calendar() const
{
    return static_cast<TZVDropDownMonthCalendar*>(GetEditControl());
}

void TZVDateEditLink::Load(TZVMeasurementItemRow& row, int column)
{
    TZVDropDownMonthCalendar& calendar = *Calendar();
    // A row may have no date, and the calendar must be able to show that, so empty is allowed
    // before the date is set or cleared.
    calendar.SetAllowEmpty(true);
    // The value column keeps its date as text and has to parse it, whereas the date column holds a
    // real date.
    const QDate date = column == kColValue ? StrToDateFlexible(row.value.FirstValue()) : row.date;
    if (date.isValid())
        calendar.SetDate(date);
    else
        calendar.Clear();
}

void TZVDateEditLink::Store(TZVMeasurementItemRow& row, int column)
{
    const QDate date = Calendar()->IsDateEmpty() ? QDate() : Calendar()->GetDate();
    // Written as short date text, which Load parses again when the cell is next edited. An empty
    // calendar gives an empty text here and a null date in the date column.
    if (column == kColValue)
        row.value.SetFirstValue(date.isValid() ? ShortDate(date) : QString());
    else
        row.date = date;
}

QString TZVDateEditLink::EditorText() const
{
    return Calendar()->text();
}

// --- TZVTimeEditLink ---

QWidget* TZVTimeEditLink::MakeControl(QWidget* grid)
{
    auto* picker = new TZVTimePicker(grid);
    QObject::connect(picker, &TZVTimePicker::OnCloseUp, picker, [this] { CheckChange(); });
    return picker;
}

TZVTimePicker* TZVTimeEditLink::Picker() const
{
    return static_cast<TZVTimePicker*>(GetEditControl());
}

void TZVTimeEditLink::Load(TZVMeasurementItemRow& row, int)
{
    if (row.time.isValid()) {
        Picker()->SetTime(DayFraction(row.time));
    } else {
        // The clear comes after the time is set, so that a row without a time ends with an empty
        // field.
        Picker()->SetTime(0);
        Picker()->clear();
    }
}

void TZVTimeEditLink::Store(TZVMeasurementItemRow& row, int)
{
    // Keeps the part of the day and drops whole days: 1.25 becomes 0.25, which is 06:00.
    const double fraction = Picker()->Time() - int(Picker()->Time());
    // Midnight counts as no time: an entry of 00:00, or one that rounds up to 24:00, is stored as
    // a null time just like an empty field.
    row.time = Picker()->IsEmpty() || TimeOfDayFraction(fraction) == QTime(0, 0) ? QTime() : TimeOfDayFraction(fraction);
}

QString TZVTimeEditLink::EditorText() const
{
    return Picker()->text();
}

// --- TZVCheckEditLink ---

QWidget* TZVCheckEditLink::MakeControl(QWidget* grid)
{
    auto* check = new QCheckBox(grid);
    check->setStyleSheet(QStringLiteral("margin-left:50%; margin-right:50%;"));
    QObject::connect(check, &QCheckBox::clicked, check, [this] { CheckChange(); });
    return check;
}

bool TZVCheckEditLink::GridTakesKey(const QKeyEvent& event) const
{
    switch (event.key()) {
    // The grid does not get the arrow keys while the check box is being edited; the other keys
    // follow the general rule.
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return false;
    default:
        return TMeasurementEditLink::GridTakesKey(event);
    }
}

QCheckBox* TZVCheckEditLink::Check() const
{
    return static_cast<QCheckBox*>(GetEditControl());
}

void TZVCheckEditLink::Load(TZVMeasurementItemRow& row, int)
{
    Check()->setChecked(row.deviation);
}

void TZVCheckEditLink::Store(TZVMeasurementItemRow& row, int)
{
    row.deviation = Check()->isChecked();
}

QString TZVCheckEditLink::EditorText() const
{
    // The state is turned into text because the shared change check compares texts.
    return Check()->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

// --- TZVMemoEditLink ---

QWidget* TZVMemoEditLink::MakeControl(QWidget* grid)
{
    auto* memo = new QPlainTextEdit(grid);
    AutoCorrection().Attach(memo);
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [this] { CheckChange(); });
    return memo;
}

QPlainTextEdit* TZVMemoEditLink::Memo() const
{
    return static_cast<QPlainTextEdit*>(GetEditControl());
}

bool TZVMemoEditLink::GridTakesKey(const QKeyEvent&) const
{
    // Text with several lines needs Enter and the arrows for itself, so no key is passed to the
    // grid.
    return false;
}

void TZVMemoEditLink::Load(TZVMeasurementItemRow& row, int)
{
    // setPlainText emits textChanged. Without the blocker CheckChange would compare the new text
    // with the start text of the previous cell, store it and use up the one change it lets
    // through, so the user's first edit would go unreported.
    const QSignalBlocker quiet(Memo());
    Memo()->setPlainText(row.comment);
}

void TZVMemoEditLink::Store(TZVMeasurementItemRow& row, int)
{
    row.comment = Memo()->toPlainText();
}

QString TZVMemoEditLink::EditorText() const
{
    return Memo()->toPlainText();
}

// --- TMeasurementEditLinks ---

TMeasurementEditLinks::TMeasurementEditLinks(const TMeasurementLinkHost& host)
    : date(host), time(host), mask(host), singleSel(host), memo(host), check(host), multiSel(host)
{
}

// The links belong to this object and are reused from cell to cell, so the caller must not delete
// them. The mask link serves both values and units, and the date link both values and dates. Null
// means that the cell has no editor.
TZVEditLink* TMeasurementEditLinks::LinkFor(int column, TermInputKind valueType)
{
    switch (column) {
    case kColValue:
        switch (valueType) {
        case TermInputKind::Text:
        case TermInputKind::RegExp:
        case TermInputKind::Number:
            return &mask;
        case TermInputKind::MultipleChoice:
            return &multiSel;
        case TermInputKind::SingleChoice:
            return &singleSel;
        case TermInputKind::Date:
            return &date;
        case TermInputKind::None:
            // A row whose term is not known has this type, so its value cannot be edited.
            return nullptr;
        }
        // Reached only when the type is none of the listed ones.
        return nullptr;
    case kColUnit:
        return &mask;
    case kColDate:
        return &date;
    case kColTime:
        return &time;
    case kColDeviation:
        return &check;
    case kColComment:
        return &memo;
    default:
        return nullptr;
    }
}

} // namespace qor
