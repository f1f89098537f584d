/*
 * Implements a combo box that reports when its list closes, and a version whose items carry check
 * marks. The marks live in the model under the check state role; clicks and Space in the list
 * change them through Toggle, and the closed box is painted from the checked descriptions instead
 * of the current item.
 */
#include "ZVCheckComboBox.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStylePainter>

namespace qor {

// --- TZVComboBox ---

bool TZVComboBox::IsDroppedDown() const
{
    return view()->isVisible();
}

void TZVComboBox::hidePopup()
{
    // The list is closed first, so a handler of the signal already finds it shut.
    QComboBox::hidePopup();
    emit OnCloseUp();
}

// --- TZVCheckComboBox ---

TZVCheckComboBox::TZVCheckComboBox(QWidget* parent) : TZVComboBox(parent)
{
    // Mouse events arrive at the viewport and key events at the view itself, so both need the
    // filter.
    view()->viewport()->installEventFilter(this);
    view()->installEventFilter(this);
    connect(model(), &QAbstractItemModel::dataChanged, this, qOverload<>(&QWidget::update));
}

void TZVCheckComboBox::SetDelimiter(const QString& delimiter)
{
    m_delimiter = delimiter;
    update();
}

void TZVCheckComboBox::AddItem(const QString& description, int tag)
{
    addItem(description, tag);
    setItemData(count() - 1, Qt::Unchecked, Qt::CheckStateRole);
    // QComboBox makes the first item added to an empty box current by itself; this undoes it, as
    // the checks alone carry the choice.
    setCurrentIndex(-1);
}

int TZVCheckComboBox::Tag(int index) const
{
    return itemData(index).toInt();
}

bool TZVCheckComboBox::IsChecked(int index) const
{
    // An index outside the list yields an empty value, which reads as 0, the same as
    // Qt::Unchecked.
    return itemData(index, Qt::CheckStateRole).toInt() == Qt::Checked;
}

void TZVCheckComboBox::SetChecked(int index, bool checked)
{
    setItemData(index, checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

QString TZVCheckComboBox::Text() const
{
    QStringList checked;
    for (int index = 0; index < count(); ++index)
        if (IsChecked(index))
            checked.append(Description(index));
    return checked.join(m_delimiter);
}

QString TZVCheckComboBox::DisplayText() const
{
    const QString text = Text();
    return text.isEmpty() ? placeholderText() : text;
}

void TZVCheckComboBox::Toggle(int index)
{
    // A click below the last item gives an invalid index with row -1, which must change nothing.
    if (index >= 0 && index < count())
        SetChecked(index, !IsChecked(index));
}

void TZVCheckComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText = DisplayText();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

bool TZVCheckComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view()->viewport() && event->type() == QEvent::MouseButtonRelease) {
        Toggle(view()->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).row());
        // Swallowing the release keeps the combo box from choosing the item and closing the list.
        return true;
    }
    if (watched == view() && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        Toggle(view()->currentIndex().row());
        return true;
    }
    return TZVComboBox::eventFilter(watched, event);
}

} // namespace qor
