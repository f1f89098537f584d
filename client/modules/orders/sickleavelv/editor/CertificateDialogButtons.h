#pragma once

class QDialog;
class QVBoxLayout;

namespace qor {

// "OK" (default, accepting) and "Cancel" (rejecting) below the dialog's content.
void AddOkCancel(QDialog& dialog, QVBoxLayout& layout);

} // namespace qor
