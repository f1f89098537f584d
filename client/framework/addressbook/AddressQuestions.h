#pragma once

#include <QString>

#include <initializer_list>

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace qor {

// A question whose default is No; true when the user answered Yes.
bool ConfirmAddressStep(const QString& question);
// An error the user must know of, with OK.
void ShowAddressError(const QString& message);
void ShowAddressWarning(const QString& message);

// A button of a dialog, named for tests.
QPushButton* NewDialogButton(QWidget& dialog, const QString& caption, const char* name);
// The row of the buttons at the right.
QHBoxLayout* DialogButtonRow(std::initializer_list<QPushButton*> buttons);

} // namespace qor
