/*
 * Fills a list with the accounts that no user of the system logs in with yet, and hands out the
 * data of an entry by its row. SetSession has to come before LoadUsers, whose remote call needs
 * the ticket and the server name. The load keeps the accounts and the domain name as members, and
 * the getters go from row to list item to account.
 */
#include "AddWinUser.h"

#include "AdminUserClasses.h"
#include "AdminUserFacade.h"
#include "DataSetField.h"
#include "DialogButtons.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace qor {

TZVAddWinUser::TZVAddWinUser(QWidget* parent)
    : TZVStoredPosForm(parent, QStringLiteral("ZVAddWinUser")), lblDomainUser(new QLabel(this)), lbUsers(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Windows users"));
    lblDomainUser->setObjectName(QStringLiteral("lblDomainUser"));
    lbUsers->setObjectName(QStringLiteral("lbUsers"));
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblDomainUser);
    layout->addWidget(lbUsers);
    layout->addWidget(buttons.box);
}

void TZVAddWinUser::SetSession(const QString& ticket, const QString& serverName)
{
    m_ticket = ticket;
    m_serverName = serverName;
}

void TZVAddWinUser::SetMultiSelect(bool multiSelect)
{
    lbUsers->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void TZVAddWinUser::LoadUsers()
{
    const FacadeDataSet users = CoAdminUser::CreateRemote(m_serverName).Call(m_ticket, AdminUserFacade::GetUsers);
    QSet<QString> loginNames;
    // Both sides of the comparison are lowered, so the login name CLINIC\JDOE takes the account
    // jdoe off the list.
    for (users->First(); !users->Eof(); users->Next())
        loginNames.insert(users->FieldByName(AdminUserFacade::Fields::kUserName).AsString().toLower());
    m_domainName = GetDomainName();
    lblDomainUser->setText(QStringLiteral("Domain: %1").arg(m_domainName));
    // Skipped accounts stay in m_accounts too, since the items refer to their accounts by position
    // in it.
    m_accounts = Accounts().Accounts();
    lbUsers->clear();
    for (int i = 0; i < m_accounts.size(); ++i) {
        const WinAccount& account = m_accounts[i];
        if (loginNames.contains(AccountLoginName(m_domainName, account.name).toLower()))
            continue;
        const QString text = account.fullName.isEmpty() ? account.name
                                                        : QStringLiteral("%1 (%2)").arg(account.fullName, account.name);
        auto* item = new QListWidgetItem(text, lbUsers);
        // The sort below moves rows, so the item carries its account's position: with jdoe, mona,
        // kalle and jdoe taken, row 0 ends up as kalle with position 2.
        item->setData(Qt::UserRole, i);
    }
    lbUsers->sortItems();
}

QString TZVAddWinUser::GetAccountName(int index) const
{
    const WinAccount* account = AccountAt(index);
    return account ? AccountLoginName(m_domainName, account->name) : QString();
}

QString TZVAddWinUser::GetFullName(int index) const
{
    const WinAccount* account = AccountAt(index);
    return account ? account->fullName : QString();
}

QString TZVAddWinUser::GetInitials(int index) const
{
    // An index without account gives an empty full name, and that gives empty initials.
    return InitialsOf(GetFullName(index));
}

QString TZVAddWinUser::GetTitle(int index) const
{
    const WinAccount* account = AccountAt(index);
    return account ? account->title : QString();
}

QList<int> TZVAddWinUser::SelectedIndexes() const
{
    QList<int> indexes;
    // Going through the rows in turn gives ascending indexes, whatever order the entries were
    // selected in.
    for (int row = 0; row < lbUsers->count(); ++row)
        if (lbUsers->item(row)->isSelected())
            indexes << row;
    return indexes;
}

const WinAccount* TZVAddWinUser::AccountAt(int index) const
{
    // QListWidget gives nullptr for a row out of range, negative ones included.
    const QListWidgetItem* item = lbUsers->item(index);
    if (!item)
        return nullptr;
    const int account = item->data(Qt::UserRole).toInt();
    // The pointer leads into m_accounts, so it holds only until the next LoadUsers replaces that
    // list.
    return account >= 0 && account < m_accounts.size() ? &m_accounts[account] : nullptr;
}

} // namespace qor
