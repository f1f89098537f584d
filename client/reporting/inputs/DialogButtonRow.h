#pragma once

#include <QString>

class QDialog;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace qor {

// A push button with its component name.
QPushButton* NewNamedButton(const QString& text, const QString& name, QWidget* parent);

// The button row of the dialogs here, right-aligned: OK ("btnOk", the default, accepts) and
// Cancel ("btnCancel", rejects).
struct OkCancelRow {
    QHBoxLayout* layout;
    QPushButton* ok;
};
OkCancelRow NewOkCancelRow(QDialog& dialog);

} // namespace qor
