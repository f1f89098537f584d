/*
 * Checks how an examination document is built, read, validated and stored. A root object gives
 * access to items by group and position, and the item objects read and write the child elements
 * Name, Value, Comment and Remark. Reading is not free of effects: a getter adds the element it
 * misses, so several tests compare the list of children after a read. Validation happens at both
 * ends, in GetChildDevelopmentXSD on the way in and in ToBytes on the way out, while the setters
 * in between accept a value the schema refuses.
 */
#include "ChildDevelopmentXSD.h"
#include "XmlError.h"

#include <gtest/gtest.h>

#include <optional>

namespace qor {
namespace {

using ChildDevelop::CheckupGroup;

// Wraps the items in a declaration and root, so a test states just the part it is about.
QByteArray Stored(const QByteArray& items)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ChildDevelopmentXSD>" + items + "</ChildDevelopmentXSD>";
}

// Gives the element names in document order, which lets a test see both what was added and where.
QStringList ChildNames(const XmlNode& node)
{
    QStringList names;
    for (const XmlNode& child : node.ChildElements())
        names << child.LocalName();
    return names;
}

TEST(ChildDevelopmentXSDTest, NewDocumentIsStoredAsDeclarationAndEmptyRoot)
{
    EXPECT_EQ(NewChildDevelopmentXSD().ToBytes().trimmed(),
              QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ChildDevelopmentXSD/>"));
}

TEST(ChildDevelopmentXSDTest, ItemsAreFoundByPositionWithinTheirGroup)
{
    // The FineMovement item goes between the two others so that position in the group and position
    // in the document differ: "second" is index 1 of its group but index 2 of AllItems.
    TXMLChildDevelopmentXSD root = NewChildDevelopmentXSD();
    root.ThickMovement().Add().SetName(QStringLiteral("first"));
    root.FineMovement().Add().SetName(QStringLiteral("between"));
    root.ThickMovement().Add().SetName(QStringLiteral("second"));

    EXPECT_EQ(root.ThickMovement().Count(), 2);
    EXPECT_EQ(root.FineMovement().Count(), 1);
    EXPECT_EQ(root.Vision().Count(), 0);
    EXPECT_EQ(root.ThickMovement().Items(1).Name(), QStringLiteral("second"));
    EXPECT_EQ(ChildNames(root.Node()),
              (QStringList{QStringLiteral("ThickMovement"), QStringLiteral("FineMovement"), QStringLiteral("ThickMovement")}));
    EXPECT_EQ(root.ItemCount(), 3);
    const QList<TCheckupEntry> all = root.AllItems();
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[1].group, CheckupGroup::FineMovement);
    EXPECT_EQ(TXMLCheckupItem(all[2].item).Name(), QStringLiteral("second"));
    // Compares addresses: repeated calls must hand out the same group object, not a new one per
    // call.
    EXPECT_EQ(&root.ThickMovement(), &root.ThickMovement());
}

TEST(ChildDevelopmentXSDTest, AnIndexOutsideTheGroupFails)
{
    TXMLChildDevelopmentXSD root = NewChildDevelopmentXSD();
    root.Audio().Add();
    root.Vision().Add();
    // Audio holds one item, so just index 0 is valid. Index 1 would reach the Vision item if
    // positions were counted over the whole document.
    for (int index : {-1, 1, 2})
        EXPECT_THROW(root.Audio().Items(index), XmlError) << index;
    EXPECT_THROW(root.RU().Items(0), XmlError);
}

TEST(ChildDevelopmentXSDTest, ChildElementsStandInTheOrderTheyWereFirstTouched)
{
    TXMLChildDevelopmentXSD root = GetChildDevelopmentXSD(
        Stored("<Language><Value>X</Value><Comment/><Remark>false</Remark></Language>"));
    TXMLCheckupItem item = root.Language().Items(0);

    // The stored item has no Name. Reading it gives an empty text and appends the element, which
    // is why Name comes last in the comparison that follows.
    EXPECT_EQ(item.Name(), QString());
    EXPECT_EQ(ChildNames(item.Node()), (QStringList{QStringLiteral("Value"), QStringLiteral("Comment"), QStringLiteral("Remark"),
                                                    QStringLiteral("Name")}));
    EXPECT_EQ(item.Comment(), QString());

    TXMLCheckupItem fresh = root.RU().Add();
    // The comment is set before the name, so the order compared below comes from the calls and not
    // from a fixed schema order.
    fresh.SetComment(QStringLiteral("c"));
    fresh.SetName(QStringLiteral("n"));
    EXPECT_EQ(ChildNames(fresh.Node()), (QStringList{QStringLiteral("Comment"), QStringLiteral("Name")}));
}

TEST(ChildDevelopmentXSDTest, RemarkReadsWordsInAnyCaseAndNumbers)
{
    // An empty optional marks text that must throw. Numbers count as true unless zero, so "-3" is
    // true, while an empty text, a blank and other words have no reading.
    const struct {
        const char* text;
        std::optional<bool> remark;
    } cases[] = {
        {"true", true}, {"TRUE", true},     {"False", false},      {"0", false},        {"1", true},
        {"-3", true},   {"", std::nullopt}, {"yes", std::nullopt}, {" ", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The root is a temporary that is gone after this statement; the item goes on working
        // because it keeps the document alive.
        TXMLCheckupItem item = NewChildDevelopmentXSD().Vision().Add();
        // The element is written directly because SetRemark takes a bool and could not produce
        // these texts.
        item.Node().AppendElement(QStringLiteral("Remark")).SetText(QString::fromUtf8(c.text));
        if (c.remark)
            EXPECT_EQ(item.Remark(), *c.remark);
        else
            EXPECT_THROW(item.Remark(), XmlError);
    }
}

TEST(ChildDevelopmentXSDTest, AMissingRemarkIsAddedEmptyAndCannotBeRead)
{
    TXMLCheckupItem item = NewChildDevelopmentXSD().ThickMovement().Add();
    EXPECT_THROW(item.Remark(), XmlError);
    // The failed read has still left an empty Remark behind: the element is added before its text
    // is interpreted.
    EXPECT_EQ(ChildNames(item.Node()), QStringList{QStringLiteral("Remark")});
    item.SetRemark(true);
    EXPECT_TRUE(item.Remark());
    EXPECT_EQ(item.Node().FirstChildElement(QStringLiteral("Remark")).Text(), QStringLiteral("true"));
}

TEST(ChildDevelopmentXSDTest, StoredItemsReadBackUnchanged)
{
    TXMLChildDevelopmentXSD root = NewChildDevelopmentXSD();
    TXMLCheckupItem item = root.Audio().Add();
    item.SetName(QStringLiteral("Höger"));
    item.SetValue(QStringLiteral("X"));
    // A conforming XML parser turns a literal carriage return and line feed into a single line
    // feed, so this text checks that both characters survive storing.
    item.SetComment(QStringLiteral("Följs upp\r\nom en månad"));
    item.SetRemark(true);

    TXMLChildDevelopmentXSD read = GetChildDevelopmentXSD(root.ToBytes());
    TXMLCheckupItem back = read.Audio().Items(0);
    EXPECT_EQ(back.Name(), QStringLiteral("Höger"));
    EXPECT_EQ(back.Value(), QStringLiteral("X"));
    EXPECT_EQ(back.Comment(), QStringLiteral("Följs upp\r\nom en månad"));
    EXPECT_TRUE(back.Remark());
    EXPECT_FALSE(root.ToBytes().contains("\n<Audio>")) << "the writer adds no indentation";
}

TEST(ChildDevelopmentXSDTest, TheDeclarationDecidesHowTheBytesAreRead)
{
    // The byte F6 is ö in ISO-8859-1 but is not valid UTF-8 in this place, so the name comes out
    // right only if the declared encoding is followed. The hex escape ends before the g, which is
    // no hex digit.
    const QByteArray latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><ChildDevelopmentXSD><Audio><Name>H\xf6ger"
                              "</Name></Audio></ChildDevelopmentXSD>";
    EXPECT_EQ(GetChildDevelopmentXSD(latin1).Audio().Items(0).Name(), QStringLiteral("Höger"));
}

TEST(ChildDevelopmentXSDTest, ObjectsKeepTheirDocumentAlive)
{
    // Declared outside the block so that the item outlives the root it was taken from; the
    // optional lets it be filled later.
    std::optional<TXMLCheckupItem> item;
    {
        TXMLChildDevelopmentXSD root = GetChildDevelopmentXSD(Stored("<RU><Value>U</Value></RU>"));
        item = root.RU().Items(0);
    }
    EXPECT_EQ(item->Value(), QStringLiteral("U"));
}

TEST(ChildDevelopmentXSDTest, TextThatIsNoExaminationDocumentIsRefused)
{
    // Covers broken XML, a wrong root or namespace, unknown elements, attributes, and repeated or
    // nested children. Result codes are checked by group: X is refused for RU although Audio and
    // Language take it.
    const char* refused[] = {
        "",
        "<ChildDevelopmentXSD>",
        "<?xml version=\"1.0\"?><Examination/>",
        "<ChildDevelopmentXSD xmlns=\"urn:other\"/>",
        "<ChildDevelopmentXSD><Height/></ChildDevelopmentXSD>",
        "<ChildDevelopmentXSD id=\"1\"/>",
        "<ChildDevelopmentXSD><Audio kind=\"x\"/></ChildDevelopmentXSD>",
        "<ChildDevelopmentXSD><Audio><Value>+</Value></Audio></ChildDevelopmentXSD>",
        "<ChildDevelopmentXSD><ThickMovement><Value>0</Value></ThickMovement></ChildDevelopmentXSD>",
        "<ChildDevelopmentXSD><RU><Value>X</Value></RU></ChildDevelopmentXSD>",
        "<ChildDevelopmentXSD><RU><Remark>maybe</Remark></RU></ChildDevelopmentXSD>",
        "<ChildDevelopmentXSD><RU><Name>a</Name><Name>b</Name></RU></ChildDevelopmentXSD>",
        "<ChildDevelopmentXSD><RU><Name><b>a</b></Name></RU></ChildDevelopmentXSD>",
        "<ChildDevelopmentXSD><RU><Note/></RU></ChildDevelopmentXSD>",
    };
    for (const char* text : refused)
        EXPECT_THROW(GetChildDevelopmentXSD(QByteArray(text)), XmlError) << text;
}

TEST(ChildDevelopmentXSDTest, EveryResultCodeOfAGroupIsAccepted)
{
    for (CheckupGroup group : ChildDevelop::AllGroups())
        for (const QString& code : ChildDevelop::GroupResultCodes(group)) {
            // A new document for every code keeps a failure tied to one group and one code, which
            // the message then names.
            TXMLChildDevelopmentXSD root = NewChildDevelopmentXSD();
            TXMLCheckupItem item = root.Group(group).Add();
            item.SetValue(code);
            item.SetRemark(false);
            EXPECT_NO_THROW(GetChildDevelopmentXSD(root.ToBytes()))
                << ChildDevelop::GroupElementName(group).toStdString() << " " << code.toStdString();
        }
}

TEST(ChildDevelopmentXSDTest, ADocumentOutsideTheSchemaIsNotStored)
{
    TXMLChildDevelopmentXSD root = NewChildDevelopmentXSD();
    // The setter takes the value without complaint; X is no result code of this group, and that
    // comes to light when the document is written.
    root.ThickMovement().Add().SetValue(QStringLiteral("X"));
    EXPECT_THROW(root.ToBytes(), XmlError);
}

TEST(ChildDevelopmentXSDTest, TheLetterOIsReadAsZeroWhereZeroIsAChoice)
{
    // Parsing accepts the letter O here and Value() returns it as stored. Turning it into the
    // digit is the work of ReadResultCode.
    TXMLChildDevelopmentXSD root = GetChildDevelopmentXSD(Stored("<Audio><Value>O</Value></Audio>"));
    EXPECT_EQ(ChildDevelop::ReadResultCode(CheckupGroup::Audio, root.Audio().Items(0).Value()), QStringLiteral("0"));
    EXPECT_EQ(ChildDevelop::ReadResultCode(CheckupGroup::Language, QStringLiteral("O")), QStringLiteral("0"));
    // RU has no zero among its choices, so the letter is passed through unchanged.
    EXPECT_EQ(ChildDevelop::ReadResultCode(CheckupGroup::RU, QStringLiteral("O")), QStringLiteral("O"));
    EXPECT_EQ(ChildDevelop::ReadResultCode(CheckupGroup::Vision, QStringLiteral("X")), QStringLiteral("X"));
}

} // namespace
} // namespace qor
