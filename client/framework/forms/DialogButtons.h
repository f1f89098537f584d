#pragma once

#include <QString>

class QDialogButtonBox;
class QPushButton;

namespace qor {

class TZVStoredPosForm;

// "OK" (default, named okName) and "Cancel" (rejects, "btnCancel") in a button box of the form;
// the caller connects "OK" or the box's accepted, and places the box.
struct TDialogButtons {
    QDialogButtonBox* box;
    QPushButton* ok;
};
TDialogButtons AddOkCancel(TZVStoredPosForm& form, const QString& okName = QStringLiteral("btnOK"));
// The same with "Help" (shows the form's help, named helpName).
TDialogButtons AddOkCancelHelp(TZVStoredPosForm& form, const QString& okName = QStringLiteral("btnOK"),
                               const QString& helpName = QStringLiteral("btnHelp"));

} // namespace qor
