/*
 * Wraps the casebook picker as a chooser that opens a new dialog at each call.
 */
#include "SchoolCaseBookChoice.h"

#include "ZVFrameData.h"
#include "ufrmSelectCasebook.h"

#include <QCoreApplication>
#include <QPointer>

namespace qor {

TChooseCaseBook SchoolCaseBookChoice(QWidget* owner)
{
    // QPointer turns null if owner is destroyed before the call.
    return [owner = QPointer<QWidget>(owner)] {
        TfrmSelectCasebook dialog(SessionFrameData(), owner);
        dialog.setWindowTitle(QCoreApplication::translate("ExternalCasebookPrintout", "Print casebook"));
        return dialog.exec() == QDialog::Accepted ? dialog.CasebookID() : -1;
    };
}

} // namespace qor
