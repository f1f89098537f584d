/*
 * Reads person accounts from passwd entries and forms login names and initials. Both sources hand
 * their reader to PersonAccounts, so the same filter applies to the system's database and to a
 * file. GetDomainName goes through the installed source, so installing another one also changes
 * the name GetDomainUserName gives.
 */
#include "WinUsers.h"

#include "Error.h"
#include "OsUser.h"

#include <QFile>
#include <QSysInfo>

#include <cstdio>
#include <functional>
#include <utility>
#include <pwd.h>

namespace qor {

namespace {

constexpr uid_t kFirstPersonUid = 1000;

// The accounts of the entries next() hands out until it gives nullptr.
QList<WinAccount> PersonAccounts(const std::function<passwd*()>& next)
{
    QList<WinAccount> accounts;
    // The C library reuses the entry's storage on the next call, so the texts are copied into
    // QStrings within each pass.
    while (const passwd* entry = next()) {
        const QString shell = QString::fromLocal8Bit(entry->pw_shell ? entry->pw_shell : "");
        // A high uid alone is not enough: uid 1002 with /usr/sbin/nologin is dropped, uid 1000
        // with /bin/bash stays. An empty shell passes.
        if (entry->pw_uid < kFirstPersonUid || shell.endsWith(QStringLiteral("nologin")))
            continue;
        // The full name is the part before the first comma: "John Doe,Room 12,," gives "John Doe".
        const QString gecos = QString::fromLocal8Bit(entry->pw_gecos ? entry->pw_gecos : "");
        accounts << WinAccount{.name = QString::fromLocal8Bit(entry->pw_name),
                               .fullName = gecos.section(QLatin1Char(','), 0, 0).trimmed()};
    }
    return accounts;
}

class SystemAccountSource : public AccountSource {
public:
    // Only the first label of the host name counts: pc7.local gives pc7.
    QString DomainName() const override { return QSysInfo::machineHostName().section(QLatin1Char('.'), 0, 0); }
    QList<WinAccount> Accounts() const override
    {
        // Rewinds the database, whose read position is shared by the whole process; without it a
        // second reading could start at the end.
        setpwent();
        QList<WinAccount> accounts = PersonAccounts([] { return getpwent(); });
        endpwent();
        return accounts;
    }
};

class PasswdFileAccountSource : public AccountSource {
public:
    PasswdFileAccountSource(QString path, QString domainName) : m_path(std::move(path)), m_domainName(std::move(domainName)) {}

    QString DomainName() const override { return m_domainName; }
    QList<WinAccount> Accounts() const override
    {
        // The file is opened on each call, so a missing one shows here and not at construction.
        std::FILE* file = std::fopen(QFile::encodeName(m_path).constData(), "r");
        if (!file)
            throw Exception(QStringLiteral("The account file %1 cannot be read").arg(m_path));
        QList<WinAccount> accounts = PersonAccounts([file] { return fgetpwent(file); });
        std::fclose(file);
        return accounts;
    }

private:
    QString m_path;
    QString m_domainName;
};

// Not owned: an installed source must live until another one, or nullptr, replaces it.
const AccountSource* g_installed = nullptr;

} // namespace

std::unique_ptr<AccountSource> NewPasswdFileAccountSource(const QString& path, const QString& domainName)
{
    return std::make_unique<PasswdFileAccountSource>(path, domainName);
}

const AccountSource& Accounts()
{
    static const SystemAccountSource system;
    return g_installed ? *g_installed : system;
}

const AccountSource* InstallAccountSource(const AccountSource* source)
{
    // Gives nullptr when the system's source was in use; handing that back later restores it.
    return std::exchange(g_installed, source);
}

QString GetDomainName()
{
    return Accounts().DomainName();
}

QString AccountLoginName(const QString& domainName, const QString& accountName)
{
    return domainName + QLatin1Char('\\') + accountName;
}

QString GetDomainUserName()
{
    return AccountLoginName(GetDomainName(), OsUserName());
}

QString InitialsOf(const QString& fullName)
{
    if (fullName.isEmpty())
        return {};
    const qsizetype blank = fullName.indexOf(QLatin1Char(' '));
    // "Anna Maria Berg" has its first blank at 4, so characters 0 and 5 give "AM". A blank at the
    // very end has nothing after it and leaves one letter.
    return blank >= 0 && blank + 1 < fullName.size() ? QString(fullName[0]) + fullName[blank + 1] : QString(fullName[0]);
}

} // namespace qor
