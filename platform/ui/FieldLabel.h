#pragma once

#include <QLabel>

class QLayout;
class QString;
class QWidget;

namespace qor {

// The first widget of the field, in layout order, that takes the focus; nullptr when none does.
QWidget* FirstFocusableWidget(QWidget& field);
QWidget* FirstFocusableWidget(QLayout& field);

// A label of the field whose mnemonic moves the focus to the field's first widget that takes the focus.
QLabel* NewFieldLabel(const QString& text, QWidget& field);
QLabel* NewFieldLabel(const QString& text, QLayout& field);

} // namespace qor
