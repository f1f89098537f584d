/*
 * Checks the passwd reader, the initials and the dialog, the last against a test server for each
 * backend. The tests share one passwd text, which AccountFile writes to a temporary directory. For
 * the dialog, the fixture installs a source on that file for the whole process and puts the former
 * one back afterwards.
 */
#include "AddWinUser.h"
#include "AdminUserServer.h"
#include "Error.h"
#include "ServerTestData.h"
#include "WinUsers.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qor {
namespace {

// A passwd file of system accounts, service accounts and three persons.
constexpr char kPasswd[] = "root:x:0:0:root:/root:/bin/bash\n"
                           "daemon:x:1:1:daemon:/usr/sbin:/usr/sbin/nologin\n"
                           "jdoe:x:1000:1000:John Doe,Room 12,,:/home/jdoe:/bin/bash\n"
                           "mona:x:1001:1001::/home/mona:/bin/bash\n"
                           "backup:x:1002:1002:Backup Service:/var/backups:/usr/sbin/nologin\n"
                           "nobody:x:65534:65534:nobody:/nonexistent:/sbin/nologin\n"
                           "kalle:x:1003:1003:Kalle:/home/kalle:/bin/zsh\n";

// The directory is deleted with this object, so it has to outlive each reading of its file.
class AccountFile {
public:
    AccountFile()
    {
        // The QFile closes at the end of the constructor, which flushes the text before a source
        // opens the path.
        QFile file(Path());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kPasswd);
    }
    QString Path() const { return m_dir.filePath(QStringLiteral("passwd")); }

private:
    QTemporaryDir m_dir;
};

TEST(WinUsersTest, ThePersonAccountsOfAPasswdFileWithTheirFullNames)
{
    const AccountFile file;
    const auto source = NewPasswdFileAccountSource(file.Path(), QStringLiteral("CLINIC"));
    QStringList accounts;
    for (const WinAccount& account : source->Accounts())
        accounts << account.name + QLatin1Char('|') + account.fullName;
    // root and daemon fall out by uid, backup and nobody by shell alone. The rest keep file order,
    // so kalle comes after mona; mona has an empty name field.
    EXPECT_EQ(accounts, (QStringList{QStringLiteral("jdoe|John Doe"), QStringLiteral("mona|"), QStringLiteral("kalle|Kalle")}));
    // Creating the source for a missing file succeeds; the exception comes from Accounts().
    EXPECT_THROW(NewPasswdFileAccountSource(file.Path() + QStringLiteral(".missing"), QStringLiteral("CLINIC"))->Accounts(),
                 Exception);
}

TEST(WinUsersTest, InitialsAreTheFirstLettersOfTheFirstTwoWords)
{
    // The cases cover two words, a third word that is ignored, a single word and an empty name.
    const struct {
        QString fullName;
        QString initials;
    } cases[] = {{QStringLiteral("John Doe"), QStringLiteral("JD")},
                 {QStringLiteral("Anna Maria Berg"), QStringLiteral("AM")},
                 {QStringLiteral("Kalle"), QStringLiteral("K")},
                 {QString(), QString()}};
    for (const auto& c : cases)
        EXPECT_EQ(InitialsOf(c.fullName), c.initials) << c.fullName.toStdString();
}

class AddWinUserTest : public test::AdminUserServer {
protected:
    void SetUp() override
    {
        AdminUserServer::SetUp();
        // The base may skip the test, and then no source is installed. TearDown then hands over
        // the initial nullptr, which selects the system's source.
        if (IsSkipped())
            return;
        m_previous = InstallAccountSource(m_source.get());
    }
    void TearDown() override
    {
        // Has to happen before the fixture's members are destroyed, or the process would keep a
        // pointer to the deleted m_source.
        InstallAccountSource(m_previous);
        AdminUserServer::TearDown();
    }

    static QStringList Entries(const TZVAddWinUser& dialog)
    {
        // The widget is private to the dialog and is found by the object name its constructor
        // sets.
        const auto* list = dialog.findChild<QListWidget*>(QStringLiteral("lbUsers"));
        QStringList entries;
        for (int row = 0; row < list->count(); ++row)
            entries << list->item(row)->text();
        return entries;
    }

    // Must stay declared before m_source, whose initializer asks it for the path.
    AccountFile m_file;
    std::unique_ptr<AccountSource> m_source = NewPasswdFileAccountSource(m_file.Path(), QStringLiteral("CLINIC"));
    const AccountSource* m_previous = nullptr;
};

TEST_P(AddWinUserTest, OffersTheAccountsNoUserLogsInWithByNameAndHandsOverTheirData)
{
    // The upper-case name shows that the match with the account jdoe ignores case.
    test::CoreRows(Db()).AddUser({.loginName = QStringLiteral("CLINIC\\JDOE"), .password = QStringLiteral("secret")});
    TZVAddWinUser dialog;
    dialog.SetMultiSelect(true);
    dialog.SetSession(m_sys, QString::fromLatin1(kEmbeddedServerName));

    dialog.LoadUsers();

    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lblDomainUser"))->text(), QStringLiteral("Domain: CLINIC"));
    // The file has mona before kalle, so the sorted list swaps them. The getters below thus show
    // that a row leads to its own account, not to the one at the same position in the source.
    ASSERT_EQ(Entries(dialog), (QStringList{QStringLiteral("Kalle (kalle)"), QStringLiteral("mona")}));
    EXPECT_EQ(dialog.GetAccountName(0), QStringLiteral("CLINIC\\kalle"));
    EXPECT_EQ(dialog.GetFullName(0), QStringLiteral("Kalle"));
    EXPECT_EQ(dialog.GetInitials(0), QStringLiteral("K"));
    EXPECT_EQ(dialog.GetAccountName(1), QStringLiteral("CLINIC\\mona"));
    EXPECT_EQ(dialog.GetFullName(1), QString());
    EXPECT_EQ(dialog.GetInitials(1), QString());
    // The list has rows 0 and 1, so 2 is the first index past its end.
    EXPECT_EQ(dialog.GetAccountName(2), QString()) << "an index without account";
    // Loading by itself selects nothing.
    EXPECT_TRUE(dialog.SelectedIndexes().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, AddWinUserTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
