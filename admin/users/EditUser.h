#pragma once

#include "ZVStoredPosForm.h"

#include <QString>

namespace qor {

class TZVFrameEditUser;
class TZVFrameEditUserCode;

// The dialog "Edit user" with the pages "User properties" and "User codes".
class TZVEditUser : public TZVStoredPosForm {
    Q_OBJECT

public:
    TZVEditUser(int userId, const QString& ticket, const QString& serverName, QWidget* parent = nullptr);

    TZVFrameEditUser& UserFrame() const { return *m_userFrame; }
    TZVFrameEditUserCode& CodeFrame() const { return *m_codeFrame; }

    // Both pages' data.
    void Load();

private:
    // Validates and saves the user, then his codes; a refusal (a password the policy refuses, a
    // code) keeps the dialog open, and codes are saved only once the user is.
    void OkClick();

    TZVFrameEditUser* m_userFrame;
    TZVFrameEditUserCode* m_codeFrame;
};

// userId 0 or less opens a new user. True when the user was saved, userId then holding its id;
// false on Cancel or when loading fails (the error shown).
bool EditUser(int& userId, const QString& ticket, const QString& serverName);

} // namespace qor
