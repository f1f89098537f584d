#include "Error.h"
#include "SystemSettingFrameset.h"
#include "WebHelp.h"
#include "Zlib.h"

#include <gtest/gtest.h>

namespace qor::test {
namespace {

TEST(WebHelpTest, TheAddressContinuesTheStoredBaseWithTheEncodedFields)
{
    EXPECT_EQ(WebHelpUrl(QStringLiteral("https://help.example.org/q?"), 12, QStringLiteral("SVE"), QStringLiteral("Kund 7/Ö"),
                         QStringLiteral("4.2")),
              "https://help.example.org/q?hc=12&la=SVE&ci=Kund+7%2f%c3%96&ap=QorClient&ve=4.2");
    EXPECT_EQ(WebHelpUrl(QStringLiteral("http://h/?a=1&"), 0, QStringLiteral("ENU"), QStringLiteral("a!$'()*-._@b"),
                         QStringLiteral("0.0")),
              "http://h/?a=1&hc=0&la=ENU&ci=a!$'()*-._@b&ap=QorClient&ve=0.0");
}

TEST(WebHelpTest, OnlyWebAddressesAreUsedAsBase)
{
    EXPECT_TRUE(IsWebHelpBase(QStringLiteral("https://help.example.org/?")));
    EXPECT_TRUE(IsWebHelpBase(QStringLiteral("HTTP://help.example.org/x?")));
    EXPECT_TRUE(IsWebHelpBase(QStringLiteral("https://help.example.org/q?a=1&")));
    for (const char* refused : {"file:///etc/passwd?", "javascript:alert(1)", "help.example.org/?", "", "smb://host/x?",
                                "https://help.example.org/qor"})
        EXPECT_FALSE(IsWebHelpBase(QString::fromLatin1(refused))) << refused;
}

TEST(WebHelpTest, LanguagesAndVersions)
{
    EXPECT_EQ(WebHelpLanguage(QLocale(QLocale::Swedish, QLocale::Sweden)), "SVE");
    EXPECT_EQ(WebHelpLanguage(QLocale(QLocale::English, QLocale::UnitedStates)), "ENU");
    EXPECT_EQ(WebHelpLanguage(QLocale(QLocale::English, QLocale::UnitedKingdom)), "ENG");
    EXPECT_EQ(WebHelpLanguage(QLocale(QLocale::Japanese, QLocale::Japan)), "ENU");
    EXPECT_EQ(MajorMinorVersion(QStringLiteral("4.2.17")), "4.2");
    EXPECT_EQ(MajorMinorVersion(QStringLiteral("5")), "5.0");
    EXPECT_EQ(MajorMinorVersion(QString()), "0.0");
}

TEST(SystemSettingFramesetTest, TheHelpAddressReadsFromAndWritesToTheCompressedLines)
{
    TSystemSettingFrameset setting;
    setting.LoadFromBlob(ZlibCompress("Other=1\r\nHelpURL=https://help.example.org/?\r\n"));
    EXPECT_EQ(setting.GetHelpURL(), "https://help.example.org/?");

    setting.SetHelpURL(QStringLiteral("https://new.example.org/?"));
    TSystemSettingFrameset again;
    again.LoadFromBlob(setting.SaveToBlob());
    EXPECT_EQ(again.GetHelpURL(), "https://new.example.org/?");
    EXPECT_EQ(ZlibDecompress(setting.SaveToBlob()), "Other=1\r\nHelpURL=https://new.example.org/?\r\n");

    again.LoadFromBlob(QByteArray());
    EXPECT_TRUE(again.GetHelpURL().isEmpty());
    EXPECT_THROW(again.LoadFromBlob(QByteArray("not zlib")), Exception);
}

} // namespace
} // namespace qor::test
