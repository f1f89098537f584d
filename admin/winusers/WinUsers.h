#pragma once

#include <QList>
#include <QString>
#include <memory>

namespace qor {

// A person's account of this computer, as a user of the system may log in with it.
struct WinAccount {
    QString name;     // the account (login) name
    QString fullName; // empty when the account has none
    QString title;    // empty: the account database keeps none
};

// Where the accounts come from: this computer's passwd database, or a file of that format.
class AccountSource {
public:
    virtual ~AccountSource() = default;
    // The computer's name, which stands where a domain would: login names are Domain\account.
    virtual QString DomainName() const = 0;
    // The person accounts in database order: uid 1000 or more and a login shell that is not a
    // nologin one.
    virtual QList<WinAccount> Accounts() const = 0;
};

// The accounts of a file in passwd format, for the given domain name. qor::Exception when the
// file cannot be read.
std::unique_ptr<AccountSource> NewPasswdFileAccountSource(const QString& path, const QString& domainName);

// The installed source; unless one was installed, this computer's accounts (getpwent) and its
// host name.
const AccountSource& Accounts();
// Installs a source for the whole process and returns the one it replaces; nullptr restores the
// system's. The caller keeps ownership.
const AccountSource* InstallAccountSource(const AccountSource* source);

// The installed source's domain name.
QString GetDomainName();
// The login name of an account: the domain name, "\", the account name.
QString AccountLoginName(const QString& domainName, const QString& accountName);
// The login name of the account running this process, in the same form.
QString GetDomainUserName();
// The first character of the full name, then the one after its first blank when it has one.
QString InitialsOf(const QString& fullName);

} // namespace qor
