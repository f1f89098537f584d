/*
 * Edits additional-information values inside grid cells. The delegate asks EditLinkFor for the
 * link that fits an item's kind; the link builds the widget, judges the entry and turns it into
 * the string to store. The delegate writes the row into the widget, so that its event filter can
 * find the item again from the widget alone. The filter asks Accepts before a key or a loss of
 * focus reaches the base class, and setModelData then takes the result of Commit, updates the
 * item, the cell and the owner's modified mark. The calendar delegate at the side works on plain
 * cell text and knows no items.
 */
#include "EditLinks.h"

#include "AddInfoItems.h"
#include "MessageDialogs.h"
#include "ZVDropDownMonthCalendar.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpressionValidator>

#include <optional>

namespace qor::laborders {

namespace {

// The stored words are not translated, unlike the "Yes" and "No" shown, so a stored value does not
// depend on the user's language.
const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

// Tries the user's locale first and the plain C notation second. With a decimal comma, "3,5" is
// read by the first attempt and "3.5" by the second. Empty or other unreadable text gives nullopt.
std::optional<double> NumberOf(const QString& text)
{
    bool ok = false;
    const double value = QLocale().toDouble(text.trimmed(), &ok);
    if (ok)
        return value;
    const double plain = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(plain) : std::nullopt;
}

} // namespace

QWidget* TZVMaskEditLink::CreateEditor(QWidget* parent, const TZVAddInfoType& item) const
{
    auto* edit = new QLineEdit(parent);
    if (item.infoType.startsWith(u'V')) {
        // The separator is escaped because an unescaped dot would match any character. Every part
        // of the pattern is optional, so an empty text or a lone "-" can be entered as well.
        const QString separator = QRegularExpression::escape(QLocale().decimalPoint());
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[+-]?\\d*(%1\\d*)?$").arg(separator)), edit));
    } else {
        edit->setMaxLength(kMaxTextLength);
    }
    edit->setText(item.Value());
    return edit;
}

bool TZVMaskEditLink::InRange(const QString& text, const TZVAddInfoType& item)
{
    const std::optional<double> value = NumberOf(text);
    // A lone sign passes the validator but is no number, so there is nothing to compare and no
    // question is asked.
    if (!value)
        return true;
    const std::optional<double> low = NumberOf(item.limitLow);
    const std::optional<double> high = NumberOf(item.limitHigh);
    // Both limits are inclusive, and a limit that does not parse leaves its side open. With limits
    // "2" and "5", 5 is in range and 5.1 is not; with "2" and an empty high limit, 5.1 is in range
    // too.
    return (!low || *value >= *low) && (!high || *value <= *high);
}

bool TZVMaskEditLink::Accepts(QWidget* editor, const TZVAddInfoType& item) const
{
    // The conditions run from left to right, so the question comes up only for a kind V entry that
    // is not empty and lies out of range. Any answer but Yes puts the item's value back into the
    // editor.
    auto* edit = static_cast<QLineEdit*>(editor);
    if (!item.infoType.startsWith(u'V') || edit->text().isEmpty() || InRange(edit->text(), item) ||
        MessageDlgDefault(QObject::tr("Stated value is out of range. Do you want to proceed?"), MsgDlgType::mtConfirmation,
                          mbYesNo, mbNo, 0) == mrYes)
        return true;
    edit->setText(item.Value());
    return false;
}

std::optional<QString> TZVMaskEditLink::Commit(QWidget* editor, const TZVAddInfoType&) const
{
    return static_cast<QLineEdit*>(editor)->text();
}

QWidget* TZVSingleSelLink::CreateEditor(QWidget* parent, const TZVAddInfoType& item) const
{
    auto* list = new QComboBox(parent);
    if (item.infoType.startsWith(u'B')) {
        // Commit relies on this order: 0 is empty, 1 is Yes, 2 is No. A stored value other than
        // "True" or "False" shows as the empty entry.
        list->addItems({QString(), QObject::tr("Yes"), QObject::tr("No")});
        list->setCurrentIndex(item.Value() == kTrue ? 1 : item.Value() == kFalse ? 2 : 0);
    } else {
        list->addItems(item.Items());
        // A value that is not among the choices gives index -1, and the list then opens with
        // nothing chosen.
        list->setCurrentIndex(int(item.Items().indexOf(item.Value())));
    }
    return list;
}

std::optional<QString> TZVSingleSelLink::Commit(QWidget* editor, const TZVAddInfoType& item) const
{
    const auto* list = static_cast<QComboBox*>(editor);
    if (!item.infoType.startsWith(u'B'))
        return list->currentText();
    // Goes by position, since the texts in the list are translated.
    switch (list->currentIndex()) {
    case 1:
        return kTrue;
    case 2:
        return kFalse;
    default:
        return QString();
    }
}

namespace {

TZVDropDownMonthCalendar* NewCalendar(QWidget* parent, int width, const QString& text)
{
    auto* calendar = new TZVDropDownMonthCalendar(parent);
    calendar->SetAllowEmpty(true);
    calendar->setMinimumWidth(width);
    calendar->setText(text);
    return calendar;
}

} // namespace

QWidget* TZVDateEditLink::CreateEditor(QWidget* parent, const TZVAddInfoType& item) const
{
    return NewCalendar(parent, kCalendarWidth, item.Value());
}

std::optional<QString> TZVDateEditLink::Commit(QWidget* editor, const TZVAddInfoType&) const
{
    // The cast relies on the calendar class deriving from QLineEdit.
    return static_cast<QLineEdit*>(editor)->text();
}

// The links hold no state, so one static instance of each serves all items and callers must not
// delete it. An empty kind is looked up as character 0 and ends in the default branch, which makes
// the value not editable.
const TZVAddInfoEditLink* EditLinkFor(const TZVAddInfoType& item)
{
    static const TZVMaskEditLink mask;
    static const TZVSingleSelLink singleSel;
    static const TZVDateEditLink date;
    switch (item.infoType.isEmpty() ? char16_t() : item.infoType.front().unicode()) {
    case u'A':
    case u'K':
    case u'V':
        return &mask;
    case u'B':
    case u'C':
        return &singleSel;
    case u'D':
        return &date;
    default:
        return nullptr;
    }
}

QWidget* TZVCalLink::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    return NewCalendar(parent, kCalendarWidth, index.data().toString());
}

void TZVCalLink::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // Qt calls this after creating the editor and again when the cell's data changes while the
    // editor is open.
    static_cast<QLineEdit*>(editor)->setText(index.data().toString());
}

void TZVCalLink::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    model->setData(index, static_cast<QLineEdit*>(editor)->text());
}

// Keeps only a reference, so the items must outlive the delegate.
TAddInfoDelegate::TAddInfoDelegate(TAddInfoItems& items, QObject* parent) : QStyledItemDelegate(parent), m_items(items) {}

namespace {

const char* const kItemRowProperty = "qorAddInfoRow";

// Names the events on which the base delegate commits. Escape is not among them, so cancelling an
// edit never raises the range question.
bool EndsEditing(const QEvent& event)
{
    if (event.type() == QEvent::FocusOut)
        return true;
    if (event.type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent&>(event).key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

// Left at the start or Right at the end of the trimmed text: the neighbouring cell's hint.
std::optional<QAbstractItemDelegate::EndEditHint> LeavingHint(const QLineEdit& edit, const QKeyEvent& key)
{
    // With a modifier the key stays with the text, so that Shift+Left still selects.
    if (key.modifiers() != Qt::NoModifier)
        return std::nullopt;
    if (key.key() == Qt::Key_Left && edit.cursorPosition() == 0)
        return QAbstractItemDelegate::EditPreviousItem;
    // Trailing blanks don't count: in "12 " the Right key leaves the cell from position 2 on. In
    // an empty text both arrows leave at once.
    if (key.key() == Qt::Key_Right && edit.cursorPosition() >= edit.text().trimmed().size())
        return QAbstractItemDelegate::EditNextItem;
    return std::nullopt;
}

} // namespace

QWidget* TAddInfoDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    // Returning nullptr keeps Qt from opening an editor, which makes the other columns and the
    // rows without an item read-only.
    if (index.column() != 1 || index.row() >= m_items.Count())
        return nullptr;
    const TZVAddInfoEditLink* link = EditLinkFor(m_items.Item(index.row()));
    QWidget* editor = link ? link->CreateEditor(parent, m_items.Item(index.row())) : nullptr;
    if (editor)
        editor->setProperty(kItemRowProperty, index.row());
    return editor;
}

TZVAddInfoType* TAddInfoDelegate::ItemOf(QObject* editor) const
{
    const QVariant row = editor->property(kItemRowProperty);
    // The count is checked again because the items may have become fewer since the editor opened:
    // row 3 with three items left gives nullptr.
    return row.isValid() && row.toInt() < m_items.Count() ? &m_items.Item(row.toInt()) : nullptr;
}

bool TAddInfoDelegate::eventFilter(QObject* watched, QEvent* event)
{
    auto* editor = qobject_cast<QWidget*>(watched);
    TZVAddInfoType* item = editor ? ItemOf(editor) : nullptr;
    const TZVAddInfoEditLink* link = item ? EditLinkFor(*item) : nullptr;
    if (!link)
        return QStyledItemDelegate::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Returns before the base class sees the key, so the widget itself handles it.
        if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) && key->modifiers().testFlag(Qt::AltModifier))
            return false;
        // The link's type is tested and not only the widget's, because a calendar is a QLineEdit
        // too and must keep its arrow keys.
        const auto* edit = dynamic_cast<const TZVMaskEditLink*>(link) ? qobject_cast<QLineEdit*>(editor) : nullptr;
        if (const auto hint = edit ? LeavingHint(*edit, *key) : std::nullopt) {
            if (!link->Accepts(editor, *item))
                return true;
            // The entry is committed before the editor closes, since closing alone would not store
            // it. Returning true keeps the arrow key from being handled a second time.
            emit commitData(editor);
            emit closeEditor(editor, *hint);
            return true;
        }
    }
    // Swallowing the event keeps the base delegate from committing and closing, so the editor
    // stays open with the value that Accepts put back.
    if (EndsEditing(*event) && !link->Accepts(editor, *item))
        return true;
    return QStyledItemDelegate::eventFilter(watched, event);
}

void TAddInfoDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    TZVAddInfoType& item = m_items.Item(index.row());
    const TZVAddInfoEditLink* link = EditLinkFor(item);
    const std::optional<QString> value = link ? link->Commit(editor, item) : std::nullopt;
    if (!value)
        return;
    // The item takes the value first, because the cell's text is then asked from the item. On
    // nullopt above, item, cell and owner all stay as they were.
    item.SetValue(*value);
    model->setData(index, item.ShownValue());
    item.MarkOwnerModified();
}

} // namespace qor::laborders
