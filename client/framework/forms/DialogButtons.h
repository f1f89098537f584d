#pragma once

#include <QString>

class QDialog;
class QDialogButtonBox;
class QPushButton;

namespace qor {

// "OK" (default, named okName) and "Cancel" (rejects, named cancelName) in a button box of the
// dialog; the caller connects "OK" or the box's accepted, and places the box.
struct TDialogButtons {
    QDialogButtonBox* box;
    QPushButton* ok;
};
TDialogButtons AddOkCancel(QDialog& dialog, const QString& okName = QStringLiteral("btnOK"),
                           const QString& cancelName = QStringLiteral("btnCancel"));
// The same with "Help" (shows the dialog's help topic, named helpName).
TDialogButtons AddOkCancelHelp(QDialog& dialog, const QString& okName = QStringLiteral("btnOK"),
                               const QString& helpName = QStringLiteral("btnHelp"),
                               const QString& cancelName = QStringLiteral("btnCancel"));

} // namespace qor
