#pragma once

#include "WinUsers.h"

#include "ZVStoredPosForm.h"

#include <QList>

class QLabel;
class QListWidget;

namespace qor {

// The dialog "Windows users": the accounts of the installed account source that no user of the
// system has as login name yet, picked by name. The getters take a list index and give empty
// texts for an index without account.
class TZVAddWinUser : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TZVAddWinUser(QWidget* parent = nullptr);

    void SetSession(const QString& ticket, const QString& serverName);
    // Single or multiple selection, set before LoadUsers.
    void SetMultiSelect(bool multiSelect);
    // Reads the users of the system (IAdminUser.GetUsers) and the accounts; errors pass on.
    void LoadUsers();

    QString GetAccountName(int index) const;
    QString GetFullName(int index) const;
    QString GetInitials(int index) const;
    QString GetTitle(int index) const;
    // The list indexes of the selected entries, in list order.
    QList<int> SelectedIndexes() const;

private:
    // The account of the list entry; nullptr for an index without one.
    const WinAccount* AccountAt(int index) const;

    QString m_ticket;
    QString m_serverName;
    QString m_domainName;
    QList<WinAccount> m_accounts;
    QLabel* lblDomainUser;
    QListWidget* lbUsers;
};

} // namespace qor
