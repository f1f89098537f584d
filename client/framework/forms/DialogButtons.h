#pragma once

#include <QString>

class QDialogButtonBox;
class QPushButton;

namespace qor {

class TZVStoredPosForm;

// "OK" (default, named okName), "Cancel" (rejects, "btnCancel") and "Help" (shows the form's
// help, "btnHelp") in a button box of the form; the caller connects "OK" or the box's accepted.
struct TDialogButtons {
    QDialogButtonBox* box;
    QPushButton* ok;
};
TDialogButtons AddOkCancelHelp(TZVStoredPosForm& form, const QString& okName = QStringLiteral("btnOK"));

} // namespace qor
