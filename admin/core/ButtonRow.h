#pragma once

class QDialog;
class QHBoxLayout;
class QPushButton;

namespace qor {

// "OK" (default, accepts), "Cancel" (rejects) and "Help" (the dialog's help), named ButtonOK,
// ButtonCancel and ButtonHelp, at the right of a row the caller places.
struct TButtonRow {
    QHBoxLayout* layout;
    QPushButton* ok;
};
TButtonRow AddOkCancelHelpRow(QDialog& dialog);

} // namespace qor
