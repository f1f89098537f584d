/*
 * Reads integers from edit fields and runs actions whose standard exceptions end in an error box.
 */
#include "MSGTest_Controls.h"

#include "Error.h"
#include "MessageDialogs.h"

namespace qor {

int FieldInteger(const QLineEdit& field)
{
    bool ok = false;
    const int number = field.text().trimmed().toInt(&ok);
    // Surrounding blanks are accepted, but empty text or "12x" throws, quoting the field
    // untrimmed.
    if (!ok)
        throw Exception(QStringLiteral("'%1' is not a valid integer value").arg(field.text()));
    return number;
}

void RunShowingError(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        ShowMessageDlg(QString::fromUtf8(error.what()), MsgDlgType::mtError, mbOK);
    }
}

} // namespace qor
