#pragma once

#include "ZVDialogForms.h"

class QLabel;

namespace qor {

class TEcModuleItem;

// "Importing modifications": the step of an update import being written.
class TFormImportStatus : public TZVFixCaptionForm {
    Q_OBJECT
public:
    explicit TFormImportStatus(QWidget* parent = nullptr);

    // "Updating " and the step, shown at once.
    void ShowStep(const QString& step);

    QLabel* Label1;
};

// "Import update": an update file of the node's application (found by its Tag; "Application ID
// do not match" otherwise) is shown page by page and, when the user finishes, written: each row
// of the file updates the application's row of its Tag, or is added. Failures reach the caller;
// what was saved before stays.
void ImportEcUpdate(const TEcModuleItem& node);

} // namespace qor
