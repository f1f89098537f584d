#pragma once

#include "AdminFacades.h"

#include "ZVStoredPosForm.h"

#include <QList>
#include <QString>

class QComboBox;
class QListWidget;

namespace qor {

// A user as pickers hand it over: the name and the UserID.
struct PickedUser {
    QString name;
    int userId = 0;
    bool operator==(const PickedUser&) const = default;
};

// The picker "Select user": the active users of all units or of one, without those to leave out.
class TZVAddUsers : public TZVStoredPosForm {
    Q_OBJECT

public:
    // Reads the units and fills the users list; facade errors pass on.
    TZVAddUsers(const QString& ticket, const QString& serverName, const QList<int>& leftOut, int unitId, bool multiSelect,
                QWidget* parent = nullptr);

    // The selected users in list order.
    QList<PickedUser> Selected() const;

private:
    void FillUsers();

    QString m_ticket;
    TRemoteFacade m_users; // for the dialog's life
    QList<int> m_leftOut;
    QComboBox* cbUnits;
    QListWidget* lbUsers;
};

// On entry the user ids of users are the ones to leave out of the offer; unitId fixes the list
// to that unit's users (0: all units, changeable). True on OK with users holding the selected
// ones; false on Cancel or an error (shown), users unchanged.
bool SelectUsers(const QString& ticket, const QString& serverName, QList<PickedUser>& users, int unitId, bool multiSelect);

} // namespace qor
