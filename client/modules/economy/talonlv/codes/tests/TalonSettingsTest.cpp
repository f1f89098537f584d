/*
 * Checks the talon settings as a typed view over a registry item: an empty item gives the
 * defaults, and written values read back through the same item. No stored state is shared, since
 * each test has its own item.
 */
#include "TalonSettings.h"

#include <QDir>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

TEST(TalonSettingsTest, AnEmptyItemReadsTheDefaults)
{
    TRegItem item;
    const TZVTalonSettings settings(&item);
    EXPECT_FALSE(settings.AutoPopup());
    EXPECT_FALSE(settings.SendByOrvex());
    EXPECT_EQ(settings.SpecCode(), 15);
    EXPECT_EQ(settings.UserSerie(), QStringLiteral("01"));
    // The default ends with a slash, while a folder set by the caller reads back exactly as
    // written.
    EXPECT_EQ(settings.InitFolder(), QDir::homePath() + u'/') << "the export folder starts in the home folder";
    EXPECT_EQ(settings.ContactType(), 0);
    EXPECT_EQ(settings.CareType(), 0);
    EXPECT_EQ(settings.CareReason(), 0);
    EXPECT_EQ(settings.UnitType(), 0);
    EXPECT_EQ(settings.InitAddrID(), 0);
}

TEST(TalonSettingsTest, WrittenValuesReadBackUnderTheirKeys)
{
    TRegItem item;
    TZVTalonSettings settings(&item);
    settings.SetAutoPopup(true);
    settings.SetSpecCode(3);
    settings.SetUserSerie(QStringLiteral("07"));
    settings.SetInitFolder(QStringLiteral("/tmp/out"));
    settings.SetContactType(2);
    const TZVCustomSettings raw(&item);
    // Reads past the typed class to prove the key name and the stored form, true as 1. The
    // fallback of -1 tells a missing key apart from a stored 0 or 1.
    EXPECT_EQ(raw.ReadInteger(QStringLiteral("AutoPopup"), -1), 1);
    EXPECT_TRUE(settings.AutoPopup());
    EXPECT_EQ(settings.SpecCode(), 3);
    EXPECT_EQ(settings.UserSerie(), QStringLiteral("07"));
    EXPECT_EQ(settings.InitFolder(), QStringLiteral("/tmp/out"));
    EXPECT_EQ(settings.ContactType(), 2);
    EXPECT_EQ(TalonSettingsPath(), QStringLiteral("dbUser\\Module\\miTalon"));
}

} // namespace
} // namespace qor::test
