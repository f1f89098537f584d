// The entry the console's loader resolves in the views library.

#include "AdminXControls.h"

extern "C" Q_DECL_EXPORT qor::IAdminViewControl* QorAdminXCreateControl(const char* classId, QWidget* parent)
{
    return qor::CreateAdminViewControl(QString::fromLatin1(classId), parent);
}
