#include "FieldLabel.h"

#include <QLabel>
#include <QLayout>
#include <QWidget>

namespace qor {

namespace {

QLabel* LabelOf(const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text, buddy ? buddy->parentWidget() : nullptr);
    label->setBuddy(buddy);
    return label;
}

} // namespace

QWidget* FirstFocusableWidget(QWidget& field)
{
    if (field.focusPolicy() != Qt::NoFocus)
        return &field;
    if (field.layout())
        return FirstFocusableWidget(*field.layout());
    for (QWidget* child : field.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (QWidget* found = FirstFocusableWidget(*child))
            return found;
    return nullptr;
}

QWidget* FirstFocusableWidget(QLayout& field)
{
    for (int i = 0; i < field.count(); ++i) {
        QLayoutItem* item = field.itemAt(i);
        QWidget* found = item->widget()   ? FirstFocusableWidget(*item->widget())
                         : item->layout() ? FirstFocusableWidget(*item->layout())
                                          : nullptr;
        if (found)
            return found;
    }
    return nullptr;
}

QLabel* NewFieldLabel(const QString& text, QWidget& field)
{
    return LabelOf(text, FirstFocusableWidget(field));
}

QLabel* NewFieldLabel(const QString& text, QLayout& field)
{
    return LabelOf(text, FirstFocusableWidget(field));
}

} // namespace qor
