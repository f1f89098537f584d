#include "QtPrinters.h"
#include "RegItem.h"
#include "SettingsFileFormat.h"
#include "SettingsTreeText.h"
#include "SettingsValues.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::TreeText;

TRegItem* AddItem(TRegItem& parent, const QString& name, TRegDataType type, const QVariant& value = {})
{
    return parent.Add(std::make_unique<TRegItem>(name, type, value));
}

// A branch with every kind of item the format has to carry.
std::unique_ptr<TRegItem> SampleBranch()
{
    auto branch = std::make_unique<TRegItem>("IniUser");
    TRegItem* forms = AddItem(*branch, "Forms", TRegDataType::dtKey);
    TRegItem* main = AddItem(*forms, "Main", TRegDataType::dtKey);
    AddItem(*main, "Width", TRegDataType::dtInteger, 170);
    AddItem(*main, "Left", TRegDataType::dtInteger, -2147483647 - 1);
    AddItem(*main, "Caption", TRegDataType::dtString, QString::fromUtf8("Jünger <&> \"ø\"  "));
    AddItem(*main, "Empty", TRegDataType::dtString, QString(""));
    AddItem(*main, "Layout", TRegDataType::dtBinary, QByteArray("\x00\x01\xff<", 4));
    AddItem(*main, "NoNumber", TRegDataType::dtInteger);
    TRegItem* valueWithItems = AddItem(*branch, "Columns", TRegDataType::dtString, "a;b");
    AddItem(*valueWithItems, "a", TRegDataType::dtInteger, 40);
    AddItem(*branch, "Desktop[0]", TRegDataType::dtKey);
    branch->SetChanged(false);
    return branch;
}

TEST(SettingsFileFormatTest, EveryKindOfItemReadsBackAsItWasWritten)
{
    const auto branch = SampleBranch();
    const QByteArray xml = SettingsBranchToXml(*branch);
    const auto readBack = SettingsBranchFromXml(xml, "IniUser", "the test");
    EXPECT_EQ(TreeText(*readBack), TreeText(*branch)) << xml.toStdString();
}

TEST(SettingsFileFormatTest, WritesUtf8ItemsWithDecimalIntegersAndBase64Binaries)
{
    TRegItem branch("dbUser");
    TRegItem* frameset = AddItem(branch, "Frameset", TRegDataType::dtKey);
    AddItem(*frameset, "SlideWidth", TRegDataType::dtInteger, 170);
    AddItem(*frameset, QString::fromUtf8("Übersicht"), TRegDataType::dtBinary, QByteArray("abc"));
    const QByteArray xml = SettingsBranchToXml(branch);

    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<settings version=\"1\">")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<item name=\"Frameset\" type=\"4\">")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<item name=\"SlideWidth\" type=\"2\">170</item>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QString::fromUtf8("<item name=\"Übersicht\" type=\"3\">YWJj</item>").toUtf8())) << xml.toStdString();
}

TEST(SettingsFileFormatTest, ReadItemsAreUnchangedAndNamedAfterTheBranch)
{
    const auto branch = SettingsBranchFromXml("<settings version=\"1\"><item name=\"A\" type=\"1\">x</item></settings>",
                                              "dbCommon", "the test");
    EXPECT_EQ(TreeText(*branch), "dbCommon:4={A:1=x}");
}

TEST(SettingsFileFormatTest, AnIntegerItemWithoutAWholeNumberIsNotWritten)
{
    for (const QVariant& value : {QVariant("12a"), QVariant(qlonglong(1) << 40)}) {
        TRegItem branch("dbUser");
        AddItem(branch, "Width", TRegDataType::dtInteger, value);
        EXPECT_THROW(SettingsBranchToXml(branch), ESettingsError) << value.toString().toStdString();
    }
}

struct CorruptCase {
    const char* what;
    QByteArray xml;
    const char* reason;
};

TEST(SettingsFileFormatTest, CorruptSettingsAreRefusedNamingTheSourceAndTheFault)
{
    const CorruptCase cases[] = {
        {"not XML", "settings", "XML error"},
        {"cut off", "<settings version=\"1\"><item name=\"A\" type=\"1\">", "XML error"},
        {"another root", "<config version=\"1\"/>", "<config>"},
        {"no version", "<settings/>", "version"},
        {"a later version", "<settings version=\"2\"/>", "version \"2\""},
        {"an unknown type", "<settings version=\"1\"><item name=\"A\" type=\"7\"/></settings>", "type \"7\""},
        {"no type", "<settings version=\"1\"><item name=\"A\"/></settings>", "unknown type"},
        {"no name", "<settings version=\"1\"><item type=\"1\"/></settings>", "no name"},
        {"a stray element", "<settings version=\"1\"><value/></settings>", "<value>"},
        {"a bad integer", "<settings version=\"1\"><item name=\"A\" type=\"2\">12a</item></settings>", "12a"},
        {"a bad binary", "<settings version=\"1\"><item name=\"A\" type=\"3\">@@</item></settings>", "Base64"},
        {"a DOCTYPE", "<!DOCTYPE settings [<!ENTITY e \"x\">]><settings version=\"1\"/>", "XML error"},
    };
    for (const CorruptCase& c : cases) {
        try {
            SettingsBranchFromXml(c.xml, "IniUser", "the file \"x.xml\"");
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const ESettingsError& error) {
            EXPECT_TRUE(error.Message().startsWith("The settings in the file \"x.xml\" are corrupt: ")) << c.what;
            EXPECT_TRUE(error.Message().contains(c.reason)) << c.what << ": " << error.Message().toStdString();
        }
    }
}

} // namespace
} // namespace qor
