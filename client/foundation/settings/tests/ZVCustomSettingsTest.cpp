#include "ZVCustomSettings.h"

#include <gtest/gtest.h>

#include "QtPrinters.h"

namespace qor {
namespace {

class CustomSettings : public ::testing::Test {
protected:
    // The stored item of a settings path.
    TRegItem* Stored(const char* path)
    {
        return root.Find(QStringLiteral("dbUser\\Module\\miLab\\") + QString::fromLatin1(path));
    }

    TRegItem root{"settings"};
    TZVCustomSettings settings{&root, QStringLiteral("dbUser\\Module\\miLab")};
};

TEST(CustomSettingsRoot, ANullRootIsRefused)
{
    EXPECT_THROW(TZVCustomSettings(nullptr), Exception);
}

TEST_F(CustomSettings, WritesStoreBelowTheBasePathWithTheirDataTypes)
{
    settings.WriteInteger("Width", -170);
    settings.WriteString("Caption", "Lab results");
    settings.WriteColor("Colors\\Back", 0x00FF8040);
    settings.WriteBool("ShowAll", true);
    settings.WriteBool("Hide", false);

    const struct {
        const char* path;
        TRegDataType type;
        QVariant value;
    } expected[] = {
        {"Width", TRegDataType::dtInteger, QVariant(-170)},
        {"Caption", TRegDataType::dtString, QVariant(QStringLiteral("Lab results"))},
        {"Colors\\Back", TRegDataType::dtInteger, QVariant(0x00FF8040)},
        {"ShowAll", TRegDataType::dtInteger, QVariant(1)},
        {"Hide", TRegDataType::dtInteger, QVariant(0)},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.path);
        const TRegItem* item = Stored(e.path);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->DataType(), e.type);
        EXPECT_EQ(item->Value(), e.value);
    }
    EXPECT_EQ(settings.ReadInteger("width", 0), -170);
    EXPECT_EQ(settings.ReadString("CAPTION", ""), QStringLiteral("Lab results"));
    EXPECT_EQ(settings.ReadColor("colors\\back", 0), 0x00FF8040);
    EXPECT_TRUE(settings.ReadBool("ShowAll", false));
    EXPECT_FALSE(settings.ReadBool("Hide", true));
}

TEST_F(CustomSettings, WriteVariantChoosesTheDataTypeFromTheValue)
{
    const struct {
        const char* path;
        QVariant value;
        TRegDataType type;
        QVariant stored;
    } cases[] = {
        {"Int", QVariant(7), TRegDataType::dtInteger, QVariant(7)},
        {"Long", QVariant(qint64(1) << 40), TRegDataType::dtInteger, QVariant(qint64(1) << 40)},
        {"Bool", QVariant(true), TRegDataType::dtInteger, QVariant(1)},
        {"Bytes", QVariant(QByteArray("\x01\x02", 2)), TRegDataType::dtBinary, QVariant(QByteArray("\x01\x02", 2))},
        {"Text", QVariant(QStringLiteral("x")), TRegDataType::dtString, QVariant(QStringLiteral("x"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        settings.WriteVariant(QString::fromLatin1(c.path), c.value);
        const TRegItem* item = Stored(c.path);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->DataType(), c.type);
        EXPECT_EQ(settings.ReadVariant(QString::fromLatin1(c.path), QVariant()), c.stored);
    }
}

TEST_F(CustomSettings, MissingItemsAndItemsWithoutAValueReadAsTheDefault)
{
    bool create = true;
    root.FindOrAdd("dbUser\\Module\\miLab\\Folder", create); // exists, holds no value
    for (const char* path : {"Missing", "Folder", "Missing\\Deeper"}) {
        SCOPED_TRACE(path);
        const QString key = QString::fromLatin1(path);
        EXPECT_EQ(settings.ReadInteger(key, 42), 42);
        EXPECT_TRUE(settings.ReadBool(key, true));
        EXPECT_FALSE(settings.ReadBool(key, false));
        EXPECT_EQ(settings.ReadString(key, "dflt"), QStringLiteral("dflt"));
        EXPECT_EQ(settings.ReadColor(key, 0x00123456), 0x00123456);
        EXPECT_EQ(settings.ReadVariant(key, QVariant(2.5)), QVariant(2.5));
    }
}

TEST_F(CustomSettings, StoredTextIsReadAsANumberWhenItIsOne)
{
    const struct {
        QVariant stored;
        int asInteger; // with the default 99
        bool asBool;   // with the default true
    } cases[] = {
        {QVariant(0), 0, false},
        {QVariant(1), 1, true},
        {QVariant(2), 2, true},
        {QVariant(-1), -1, true},
        {QVariant(QStringLiteral("0")), 0, false},
        {QVariant(QStringLiteral("170")), 170, true},
        {QVariant(QStringLiteral("abc")), 99, true},
        {QVariant(QStringLiteral("")), 99, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        settings.WriteVariant("Value", c.stored);
        EXPECT_EQ(settings.ReadInteger("Value", 99), c.asInteger);
        EXPECT_EQ(settings.ReadBool("Value", true), c.asBool);
    }
}

TEST_F(CustomSettings, WritesMarkTheTreeChangedOnlyWhenSomethingChanges)
{
    settings.WriteInteger("Width", 170);
    EXPECT_TRUE(Stored("Width")->Changed());
    EXPECT_TRUE(root.Changed());

    root.SetChanged(false);
    settings.WriteInteger("Width", 170);
    EXPECT_FALSE(root.Changed());

    settings.WriteString("Width", "170"); // same text, other type
    EXPECT_TRUE(Stored("Width")->Changed());
    EXPECT_TRUE(root.Changed());
}

TEST_F(CustomSettings, PathsWithALeadingBackslashJoinTheBasePath)
{
    settings.WriteInteger("\\UnitID_5\\DefaultCasebookID", 12);
    ASSERT_NE(Stored("UnitID_5\\DefaultCasebookID"), nullptr);
    EXPECT_EQ(settings.ReadInteger("UnitID_5\\DefaultCasebookID", -1), 12);

    TZVCustomSettings atRoot(&root);
    EXPECT_EQ(atRoot.ReadInteger("dbUser\\Module\\miLab\\UnitID_5\\DefaultCasebookID", -1), 12);
}

// --- Arrays --------------------------------------------------------------------------------------

TEST_F(CustomSettings, ArraysRoundTripThroughOneJoinedText)
{
    settings.WriteArray("Columns", {"Date", "Code", "Text"});
    EXPECT_EQ(Stored("Columns")->Value(), QVariant(QStringLiteral("Date;Code;Text")));
    EXPECT_EQ(Stored("Columns")->DataType(), TRegDataType::dtString);
    EXPECT_EQ(settings.ReadArray("Columns"), QStringList({"Date", "Code", "Text"}));
}

TEST_F(CustomSettings, ReadArrayIntoValuesKeepsThemForAMissingItemAndForEmptyElements)
{
    const struct {
        const char* stored; // nullptr: no item
        QStringList before;
        QStringList after;
    } cases[] = {
        {nullptr, {"a", "b"}, {"a", "b"}},
        {"x;y;z", {"a", "b"}, {"x", "y", "z"}},
        {"x;;z", {"a", "b", "c"}, {"x", "b", "z"}},
        {";;", {"a"}, {"a", "", ""}},
        {"x", {"a", "b"}, {"x"}},
        {"", {"a", "b"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "<missing>");
        TRegItem tree("settings");
        TZVCustomSettings fresh(&tree);
        if (c.stored)
            fresh.WriteString("List", QString::fromLatin1(c.stored));
        QStringList values = c.before;
        fresh.ReadArray("List", values);
        EXPECT_EQ(values, c.after);
        EXPECT_EQ(fresh.ReadArray("List", c.before), c.after);
    }
}

TEST_F(CustomSettings, ReadArrayWithoutDefaultsIsEmptyWhenMissingOrNotAString)
{
    EXPECT_EQ(settings.ReadArray("Missing"), QStringList());
    settings.WriteInteger("Number", 5);
    QStringList values{"kept?"};
    settings.ReadArray("Number", values);
    EXPECT_EQ(values, QStringList());
}

TEST_F(CustomSettings, BooleanTextIsReadFromNumbersAndWordsAndWrittenAsMinusOneOrZero)
{
    const struct {
        const char* stored; // nullptr: missing
        std::optional<bool> value;
    } cases[] = {{nullptr, std::nullopt}, {"", std::nullopt}, {"yes", std::nullopt}, {"-1", true}, {"2", true}, {"0", false},
                 {"TRUE", true},          {"false", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "<missing>");
        TRegItem tree("settings");
        TZVCustomSettings fresh(&tree);
        if (c.stored)
            fresh.WriteString("Flag", QString::fromLatin1(c.stored));
        EXPECT_EQ(fresh.ReadBooleanText("Flag"), c.value);
    }
    settings.WriteBooleanText("Flag", true);
    EXPECT_EQ(settings.ReadString("Flag", QString()), QStringLiteral("-1"));
    settings.WriteBooleanText("Flag", false);
    EXPECT_EQ(settings.ReadString("Flag", QString()), QStringLiteral("0"));
}

} // namespace
} // namespace qor
