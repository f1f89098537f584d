#pragma once

#include "ZVStoredPosForm.h"

#include <QString>

namespace qor {

class TZVFrameEditUser;

// The dialog "Edit user" with the page "User properties".
class TZVEditUser : public TZVStoredPosForm {
    Q_OBJECT

public:
    TZVEditUser(int userId, const QString& ticket, const QString& serverName, QWidget* parent = nullptr);

    TZVFrameEditUser& UserFrame() const { return *m_userFrame; }

private:
    // Validates and saves; a refusal (a password the policy refuses) keeps the dialog open.
    void OkClick();

    TZVFrameEditUser* m_userFrame;
};

// userId 0 or less opens a new user. True when the user was saved, userId then holding its id;
// false on Cancel or when loading fails (the error shown).
bool EditUser(int& userId, const QString& ticket, const QString& serverName);

} // namespace qor
