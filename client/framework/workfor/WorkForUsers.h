#pragma once

#include <QList>
#include <QString>

namespace qor {

class TZVFrameData;

// One care provider the user may document for.
struct WorkForUser {
    int userId = 0;
    int userDataId = 0;
    QString caption;
};

// The caption of the entry that stands for the logged-in user.
QString CurrentUserCaption();

// The care providers offered for a journal type at the session's unit: "[Current user]" (the
// login user) first, then the other users of the journal type at the unit sorted by name. For a
// journal type id of 0 or less the unit's members are offered. Facade errors pass on.
QList<WorkForUser> LoadWorkForUserList(TZVFrameData& frameData, int journalTypeId);

} // namespace qor
