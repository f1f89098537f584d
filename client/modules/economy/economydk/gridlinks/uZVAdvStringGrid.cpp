/*
 * Provides line-edit based cell editors that pass navigation keys on to their grid, a delegate
 * that validates a value before it reaches the model, and the choice of the first cell when focus
 * enters a grid. A link makes its control in CreateEditor, keeps the starting text in
 * SetEditorValue and decides in EditKeyDown whether a key ends the edit or stays with the control.
 * The derived links differ in the widget that MakeControl returns.
 */
#include "uZVAdvStringGrid.h"

#include "ZVDropDownMonthCalendar.h"
#include "uZVTimePicker.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

namespace qor::economydk {

namespace {

// Claims Escape for the editor so that no shortcut of the surrounding frame or dialog takes it;
// the key press then reaches the link.
class EscapeKeeper final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt sends ShortcutOverride before it tries shortcuts; once it is accepted, the key
        // arrives as an ordinary KeyPress. That later event is not held back here.
        if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Left and Right are absent, so they keep moving the cursor within the text.
bool IsGridKey(int key)
{
    return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_PageUp || key == Qt::Key_PageDown ||
           key == Qt::Key_Up || key == Qt::Key_Down;
}

// The keypad flag is ignored because Qt also sets it for arrow keys on some platforms.
bool AloneOrWithShift(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
}

// A column of width zero counts as hidden too. For a view that is not a QTableView the answer is
// false.
bool ColumnHidden(const QAbstractItemView& grid, int column)
{
    const auto* table = qobject_cast<const QTableView*>(&grid);
    return table && (table->isColumnHidden(column) || table->columnWidth(column) == 0);
}

} // namespace

TZVCustomEditlink::TZVCustomEditlink(QAbstractItemView& grid, TZVEditLinkDelegate& delegate) : m_grid(grid), m_delegate(delegate)
{
}

QWidget* TZVCustomEditlink::CreateEditor(QWidget* parent)
{
    QLineEdit* control = MakeControl(parent);
    control->setFrame(false);
    // The filter is a child of the control and is deleted with it.
    control->installEventFilter(new EscapeKeeper(control));
    SetEditControl(control);
    return control;
}

// The cast is unchecked: it relies on CreateEditor having stored a QLineEdit, and holds only while
// that editor exists.
QLineEdit* TZVCustomEditlink::Control() const
{
    return static_cast<QLineEdit*>(GetEditControl());
}

void TZVCustomEditlink::SetEditorValue(const QString& value)
{
    Control()->setText(value);
    m_undoText = value;
}

QString TZVCustomEditlink::GetEditorValue()
{
    return Control()->text();
}

bool TZVCustomEditlink::GridTakesKey(const QKeyEvent&) const
{
    return false;
}

bool TZVCustomEditlink::EditKeyDown(QKeyEvent& event)
{
    const int key = event.key();
    if (IsGridKey(key) && AloneOrWithShift(event.modifiers())) {
        // The edit ends first, so the grid gets the key with the focus back and the edited cell
        // current, and moves from there.
        EndEdit();
        QKeyEvent forwarded(QEvent::KeyPress, key, event.modifiers());
        QCoreApplication::sendEvent(&m_grid, &forwarded);
        return true;
    }
    if (IsGridKey(key)) {
        // With other modifiers the key is the control's alone; what it leaves does not move the grid.
        static_cast<QObject*>(Control())->event(&event);
        event.accept();
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        EndEdit();
        if (m_advanceOnEnter)
            Advance();
        return true;
    }
    if (key == Qt::Key_Escape) {
        // The old text must be in the control before EndEdit, because closing the editor stores
        // what the control holds.
        Control()->setText(m_undoText);
        EndEdit();
        return true;
    }
    return false;
}

// Closes the editor, gives the focus back to the grid and sets the current cell again to the one
// read at the start, so callers can move on from a known cell.
void TZVCustomEditlink::EndEdit()
{
    const QModelIndex current = m_grid.currentIndex();
    m_delegate.CloseOpenEditor();
    m_grid.setFocus();
    if (current.isValid())
        m_grid.setCurrentIndex(current);
}

// Steps at least one cell forward, wraps at the row end and passes hidden columns: from (0, 3) in
// a grid of four columns it goes to (1, 0). If no shown cell follows, the current cell stays.
void TZVCustomEditlink::Advance()
{
    const QModelIndex current = m_grid.currentIndex();
    const QAbstractItemModel* model = m_grid.model();
    if (!current.isValid() || !model)
        return;
    int row = current.row();
    int column = current.column();
    do {
        if (++column >= model->columnCount()) {
            column = 0;
            if (++row >= model->rowCount())
                return;
        }
    } while (ColumnHidden(m_grid, column));
    m_grid.setCurrentIndex(model->index(row, column));
}

QLineEdit* TZVEditLink::MakeControl(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    // Zero or less means no limit of its own; the control then keeps Qt's default.
    if (m_maxLength > 0)
        edit->setMaxLength(m_maxLength);
    return edit;
}

QLineEdit* TZVCalenderEditLink::MakeControl(QWidget* parent)
{
    return new TZVDropDownMonthCalendar(parent);
}

QLineEdit* TZVTimeEditLink::MakeControl(QWidget* parent)
{
    return new TZVTimePicker(parent);
}

TZVValidatingDelegate::TZVValidatingDelegate(QAbstractItemView& grid) : TZVEditLinkDelegate(&grid), m_grid(grid) {}

// Valid, which is also the result without a validator, writes the value to the model. Taken writes
// nothing and lets the editor close. Any other result writes nothing and opens the cell again,
// unless m_keepClosed returns true.
void TZVValidatingDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    QString value = editor->property("text").toString();
    // A combo box has no "text" property, so its value is read separately.
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        value = combo->currentText();
    const Validation validation = m_onValidate ? m_onValidate(index.row(), index.column(), value) : Validation::Valid;
    if (validation == Validation::Valid) {
        model->setData(index, value, Qt::EditRole);
        return;
    }
    if (validation == Validation::Taken || (m_keepClosed && m_keepClosed()))
        return;
    // Editing goes on in the cell once this editor has closed.
    const QPersistentModelIndex cell(index);
    // Runs from the event loop. With the grid as context the call is dropped if the grid is
    // deleted first, and the persistent index turns invalid if its row is removed meanwhile.
    QTimer::singleShot(0, &m_grid, [grid = &m_grid, cell] {
        if (cell.isValid()) {
            grid->setCurrentIndex(cell);
            grid->edit(cell);
        }
    });
}

void EnterGrid(QAbstractItemView& grid, bool shiftHeld)
{
    const QAbstractItemModel* model = grid.model();
    if (!model || model->rowCount() == 0 || model->columnCount() == 0)
        return;
    if (!shiftHeld) {
        grid.setCurrentIndex(model->index(0, 0));
        return;
    }
    const int lastRow = model->rowCount() - 1;
    // Looks from right to left in the last row for a shown, selectable cell. If there is none, the
    // current cell stays as it was.
    for (int column = model->columnCount() - 1; column >= 0; --column) {
        const QModelIndex index = model->index(lastRow, column);
        if (ColumnHidden(grid, column) || !(model->flags(index) & Qt::ItemIsSelectable))
            continue;
        grid.setCurrentIndex(index);
        // The view may not have taken the index, so the result is checked and the next column to
        // the left is tried.
        if (grid.currentIndex() == index)
            return;
    }
}

void EnterGridOnEntry(QAbstractItemView& grid)
{
    const auto inside = [&grid](const QWidget* widget) { return widget && (widget == &grid || grid.isAncestorOf(widget)); };
    QObject::connect(qApp, &QApplication::focusChanged, &grid, [&grid, inside](QWidget* old, QWidget* now) {
        // Reacts only to focus that comes from another widget of the same window. Opening or
        // closing a cell editor stays inside the grid, and on a return from another application
        // old is null, so neither moves the current cell.
        if (inside(now) && old && !inside(old) && old->window() == grid.window())
            EnterGrid(grid, QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier));
    });
}

} // namespace qor::economydk
