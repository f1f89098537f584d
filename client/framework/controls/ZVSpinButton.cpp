/*
 * Reduces a spin box to its arrows by hiding the editor and leaving its width out of the size
 * hint.
 */
#include "ZVSpinButton.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>

namespace qor {

TZVSpinButton::TZVSpinButton(QWidget* parent) : QSpinBox(parent)
{
    lineEdit()->hide();
}

QSize TZVSpinButton::sizeHint() const
{
    const QSize box = QSpinBox::sizeHint();
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    // The style is asked about the box at its hinted size, not its present one. If that is 60 wide
    // with a 40 wide field, the result is 20.
    option.rect = QRect(QPoint(), box);
    const QRect field = style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, this);
    return {box.width() - field.width(), box.height()};
}

QSize TZVSpinButton::minimumSizeHint() const
{
    return sizeHint();
}

} // namespace qor
