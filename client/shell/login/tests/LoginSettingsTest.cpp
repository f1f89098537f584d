/*
 * Checks how a "Login" branch held in memory is read, turned into server choices and updated,
 * without touching the settings stores. Branch builds the stored items, ReadLoginSettings reads
 * them, and the tests compare the outcome.
 */
#include "LoginSettings.h"
#include "RegItem.h"

#include <gtest/gtest.h>
#include <memory>

namespace qor {
namespace {

// A stored "Login" branch; integers become integer items, other values strings, invalid ones are left out.
std::unique_ptr<TRegItem> Branch(std::initializer_list<std::pair<const char*, QVariant>> values)
{
    auto branch = std::make_unique<TRegItem>(QStringLiteral("Login"));
    for (const auto& [name, value] : values) {
        if (!value.isValid())
            continue;
        const TRegDataType type = value.typeId() == QMetaType::Int ? TRegDataType::dtInteger : TRegDataType::dtString;
        branch->Add(std::make_unique<TRegItem>(QString::fromLatin1(name), type, value));
    }
    // Cleared so that Changed() afterwards tells only what RememberLogin did, not how the branch
    // was built.
    branch->SetChanged(false);
    return branch;
}

TEST(LoginSettingsTest, AutomaticLoginNeedsBothSilentAndWinLogin)
{
    struct FlagCase {
        QVariant silent;
        QVariant winLogin;
        bool automatic;
    };
    // An invalid QVariant stands for an absent item. Integers other than 0 count as on, so 2 and
    // -1 log in automatically; "True" counts in any case, "yes" does not.
    const FlagCase cases[] = {{1, 1, true},        {1, 0, false},     {0, 1, false}, {QVariant(), 1, false},
                              {"True", "1", true}, {"yes", 1, false}, {2, -1, true}, {"0", "true", false}};
    for (const FlagCase& flags : cases) {
        const auto branch = Branch({{"Silent", flags.silent}, {"WinLogin", flags.winLogin}});
        EXPECT_EQ(ReadLoginSettings(*branch).AutomaticLogin(), flags.automatic)
            << flags.silent.toString().toStdString() << " / " << flags.winLogin.toString().toStdString();
    }
}

TEST(LoginSettingsTest, TheEmbeddedDefaultIsOfferedFirstAndEveryServerOnce)
{
    // The stored text splits at semicolons: " EMBEDDED" is trimmed and equals the first choice,
    // the empty entry is dropped, "DB1:7400" repeats db1, and db3 comes in from LastServer.
    const LoginSettings settings = ReadLoginSettings(
        *Branch({{"Servers", "db1:7400; EMBEDDED;;db2:7400;DB1:7400"}, {"LastServer", "db3:7400"}}));
    EXPECT_EQ(settings.ServerChoices(), (QStringList{"embedded", "db1:7400", "db2:7400", "db3:7400"}));
    EXPECT_EQ(settings.PreferredServer(), "db3:7400");
    EXPECT_EQ(ReadLoginSettings(*Branch({})).ServerChoices(), QStringList{"embedded"});
    EXPECT_EQ(ReadLoginSettings(*Branch({})).PreferredServer(), "embedded");
}

TEST(LoginSettingsTest, AWorkstationsServerIsOfferedFirstInPlaceOfEveryEmbeddedOne)
{
    LoginSettings settings = ReadLoginSettings(
        *Branch({{"Servers", "embedded;db1:7400;Embedded:/tmp/start.db;https://qor.clinic:443"}, {"LastServer", "db1:7400"}}));
    // Set by hand, since ReadLoginSettings leaves this field empty. Both embedded entries then
    // drop out, and the https entry is already the first choice.
    settings.workstationServer = "https://qor.clinic:443";
    EXPECT_EQ(settings.ServerChoices(), (QStringList{"https://qor.clinic:443", "db1:7400"}));
    EXPECT_EQ(settings.PreferredServer(), "https://qor.clinic:443");
}

TEST(LoginSettingsTest, RememberingALoginKeepsTheLastServerAndUserAndAddsANewServerOnce)
{
    auto branch = Branch({{"Servers", "db1:7400"}, {"LastUser", "mads"}});
    RememberLogin(*branch, "db2:7400", "anna");
    EXPECT_TRUE(branch->Changed());
    LoginSettings settings = ReadLoginSettings(*branch);
    EXPECT_EQ(settings.servers, (QStringList{"db1:7400", "db2:7400"}));
    EXPECT_EQ(settings.lastServer, "db2:7400");
    EXPECT_EQ(settings.lastUser, "anna");

    branch->SetChanged(false);
    // Another spelling of a known server: the list stays as it is, but LastServer takes the new
    // spelling.
    RememberLogin(*branch, "DB1:7400", "anna");
    settings = ReadLoginSettings(*branch);
    EXPECT_EQ(settings.servers, (QStringList{"db1:7400", "db2:7400"}));
    EXPECT_EQ(settings.lastServer, "DB1:7400");

    branch->SetChanged(false);
    RememberLogin(*branch, "DB1:7400", "anna");
    // Writing the values already stored leaves the branch unchanged, so repeating the same login
    // marks nothing for saving.
    EXPECT_FALSE(branch->Changed());
}

} // namespace
} // namespace qor
