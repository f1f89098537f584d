/*
 * Checks the building blocks for typed access to an XML document: converting text to integers and
 * Booleans, reading and setting children by name, creating or adopting a document, and handling
 * items that share a parent with other elements. Conversions, foreign roots and list positions run
 * from parameter tables, one row per case. Tests that touch the tree compare its serialized body,
 * so an element that was added or misplaced shows up. Nodes and lists work on the live tree of
 * their document, and a node is enough to keep that document in existence.
 */
#include "ModuleXmlNode.h"
#include "XmlError.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <optional>

namespace qor {
namespace {

// Leaves out the declaration, so expected strings hold just the root element and the newline that
// follows it.
QString Body(const XmlDocument& document)
{
    return QString::fromUtf8(document.ToBytes({.declaration = false}));
}

// --- Value conversions ---------------------------------------------------------------------------

struct IntCase {
    // Also becomes the suffix of the test name, so it must be unique within its table and consist
    // of letters, digits or underscores.
    const char* name;
    const char* text;
    std::optional<int> value; // none: the text does not convert
};

class IntConversion : public ::testing::TestWithParam<IntCase> {};

TEST_P(IntConversion, ReadsDecimalTextAndRejectsEverythingElse)
{
    const IntCase& c = GetParam();
    if (c.value) {
        // The first argument is the element name. It matters when the conversion fails, as the
        // error detail must then quote it.
        EXPECT_EQ(ModuleXmlToInt("ID", c.text), *c.value);
        return;
    }
    try {
        ModuleXmlToInt("ID", c.text);
        ADD_FAILURE() << "no XmlError for \"" << c.text << "\"";
    } catch (const XmlError& error) {
        EXPECT_TRUE(error.Detail().contains(u"\"ID\"")) << error.Detail().toStdString();
    }
}

// 2147483647 is the largest 32-bit int; one more has to fail and must not wrap round to a negative
// number. Blanks around the digits are accepted, so " -7 " gives -7, but blanks alone are rejected
// like empty text.
INSTANTIATE_TEST_SUITE_P(Cases, IntConversion,
                         ::testing::Values(IntCase{"Positive", "42", 42}, IntCase{"NegativeWithBlanks", " -7 ", -7},
                                           IntCase{"Largest", "2147483647", 2147483647}, IntCase{"Empty", "", std::nullopt},
                                           IntCase{"Blank", "  ", std::nullopt}, IntCase{"Word", "abc", std::nullopt},
                                           IntCase{"Fraction", "1.5", std::nullopt},
                                           IntCase{"Overflow", "2147483648", std::nullopt},
                                           IntCase{"GroupSeparator", "1,000", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BoolCase {
    const char* name;
    const char* text;
    std::optional<bool> value;
};

class BoolConversion : public ::testing::TestWithParam<BoolCase> {};

TEST_P(BoolConversion, TakesWordsInAnyCaseAndNumbers)
{
    const BoolCase& c = GetParam();
    if (c.value)
        EXPECT_EQ(ModuleXmlToBool("Signed", c.text), *c.value);
    else
        EXPECT_THROW(ModuleXmlToBool("Signed", c.text), XmlError);
}

// Any number other than zero is true, the sign making no difference. The row with 0.5 shows that
// the text is not cut down to an integer first, which would make it false. Apart from numbers only
// the words true and false convert, so "yes" is refused.
INSTANTIATE_TEST_SUITE_P(Cases, BoolConversion,
                         ::testing::Values(BoolCase{"True", "true", true}, BoolCase{"UpperTrue", "TRUE", true},
                                           BoolCase{"MixedFalse", "False", false}, BoolCase{"Zero", "0", false},
                                           BoolCase{"One", "1", true}, BoolCase{"NegativeNumber", "-3", true},
                                           BoolCase{"Fraction", "0.5", true}, BoolCase{"Empty", "", std::nullopt},
                                           BoolCase{"OtherWord", "yes", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Nodes ---------------------------------------------------------------------------------------

class ProbeNode : public ModuleXmlPatientNode {
public:
    using ModuleXmlPatientNode::ModuleXmlPatientNode;
    // Gives the tests an integer and a Boolean child to read by name; setters and getters such as
    // SetName, Title and ID are inherited.
    int Count() { return ChildInteger("Count"); }
    bool Flag() { return ChildBoolean("Flag"); }
    // Returns the same type again, so a test can step down through nested Child elements to the
    // depth it needs.
    ProbeNode Child() { return ChildNode<ProbeNode>("Child"); }
};

TEST(ModuleXmlNode, ReadingAnAbsentChildAddsItEmptyAtTheEnd)
{
    ProbeNode node = ModuleRoot<ProbeNode>(NewModuleDocument("Probe"));
    node.SetName("Ann");
    EXPECT_EQ(node.Title(), QString());
    EXPECT_TRUE(node.HasChild("Title"));
    EXPECT_EQ(Body(node.OwnerDocument().Document()), QString("<Probe><Name>Ann</Name><Title/></Probe>\n"));
}

TEST(ModuleXmlNode, AbsentOrEmptyNumbersFailAndTheTestForThemChangesNothing)
{
    ProbeNode node = ModuleRoot<ProbeNode>(NewModuleDocument("Probe"));
    EXPECT_FALSE(node.HasChild("Count"));
    // Has to be compared before the getters below run, since a getter adds its child even when it
    // then fails.
    EXPECT_EQ(Body(node.OwnerDocument().Document()), QString("<Probe/>\n"));
    EXPECT_THROW(node.Count(), XmlError);
    EXPECT_THROW(node.Flag(), XmlError);
    EXPECT_THROW(node.ID(), XmlError) << "ID is absent too";
    // A failed read does not block the member: once a value is set, the same getter works. Here -1
    // is an ordinary value and not a sign for "absent".
    node.SetID(-1);
    EXPECT_EQ(node.ID(), -1);
}

TEST(ModuleXmlNode, AnyNodeKeepsItsDocumentAlive)
{
    // Being optional, child can be declared outside the block before there is a node to hold. When
    // the block ends, root is gone and child is the only handle left on the document.
    std::optional<ProbeNode> child;
    {
        ProbeNode root = ModuleRoot<ProbeNode>(NewModuleDocument("Probe"));
        child = root.Child().Child();
    }
    child->SetCodeNumber("19121212-1212");
    EXPECT_EQ(child->CodeNumber(), QString("19121212-1212"));
    // Writing the document from its root shows that the parents of child survived too, not merely
    // the element it refers to.
    EXPECT_EQ(Body(child->OwnerDocument().Document()),
              QString("<Probe><Child><Child><CodeNumber>19121212-1212</CodeNumber></Child></Child></Probe>\n"));
}

// --- Documents -----------------------------------------------------------------------------------

TEST(ModuleXmlDocument, NamesTheEncodingOnlyOnceDeclared)
{
    const ModuleXmlDocumentPtr document = NewModuleDocument("Probe");
    EXPECT_EQ(document->ToString(), QString("<?xml version=\"1.0\"?>\n<Probe/>\n"));
    // Changes what the declaration says, not how the bytes are encoded: the next test gets UTF-8
    // bytes without this call.
    document->DeclareUtf8Encoding();
    EXPECT_TRUE(document->DeclaresUtf8());
    EXPECT_EQ(document->ToString(), QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Probe/>\n"));
}

TEST(ModuleXmlDocument, TextAndBytesAgreeBeyondAscii)
{
    ProbeNode node = ModuleRoot<ProbeNode>(NewModuleDocument("Probe"));
    node.SetName(QString::fromUtf8("Åsa Öberg"));
    const QByteArray bytes = node.OwnerDocument().ToBytes();
    // The literal is split because a hex escape takes in every hex digit that follows. Written in
    // one piece, the b and e of "berg" would be read as part of \x96.
    EXPECT_TRUE(bytes.contains("<Name>\xC3\x85sa \xC3\x96"
                               "berg</Name>"));
    EXPECT_EQ(node.OwnerDocument().ToString(), QString::fromUtf8(bytes));
}

struct RootCase {
    const char* name;
    const char* text;
};

class ForeignRoot : public ::testing::TestWithParam<RootCase> {};

TEST_P(ForeignRoot, IsRefused)
{
    EXPECT_THROW(AdoptModuleDocument(XmlDocument::Parse(GetParam().text), "Probe"), XmlError);
}

// Each row breaks one condition. The first has another name; the other two are named Probe but lie
// in urn:x, once through a default namespace and once through a prefix.
INSTANTIATE_TEST_SUITE_P(Cases, ForeignRoot,
                         ::testing::Values(RootCase{"OtherName", "<Other/>"},
                                           RootCase{"InANamespace", "<Probe xmlns=\"urn:x\"/>"},
                                           RootCase{"Prefixed", "<p:Probe xmlns:p=\"urn:x\"/>"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ModuleXmlDocument, AdoptsItsOwnRoot)
{
    ProbeNode node = ModuleRoot<ProbeNode>(AdoptModuleDocument(XmlDocument::Parse("<Probe><Count>3</Count></Probe>"), "Probe"));
    EXPECT_EQ(node.Count(), 3);
    // The parsed text has no declaration, so there is no encoding for the adopted document to
    // report.
    EXPECT_FALSE(node.OwnerDocument().DeclaresUtf8());
}

// --- Item lists ----------------------------------------------------------------------------------

// A parent whose items ("I") stand among other children.
class ModuleXmlItemsTest : public ::testing::Test {
protected:
    ModuleXmlDocumentPtr owner = AdoptModuleDocument(XmlDocument::Parse("<P><A/><I>1</I><B/><I>2</I></P>"), "P");
    // Must stay declared after owner: members are initialized in order of declaration, and this
    // one reads the root from owner.
    ModuleXmlItems items{owner->Document().Root(), "I"};

    QString Written() const { return Body(owner->Document()); }
};

TEST_F(ModuleXmlItemsTest, CountsAndIndexesTheItemsOnly)
{
    EXPECT_EQ(items.Count(), 2);
    EXPECT_EQ(items.Item(0).Text(), QString("1"));
    EXPECT_EQ(items.Item(1).Text(), QString("2"));
}

TEST_F(ModuleXmlItemsTest, AddAppendsAsTheParentsLastChild)
{
    // Puts another element behind the last item, so that appending to the parent and inserting
    // after the last item give different results. Add must do the former.
    owner->Document().Root().AppendElement("C");
    items.Add().SetText("3");
    EXPECT_EQ(Written(), QString("<P><A/><I>1</I><B/><I>2</I><C/><I>3</I></P>\n"));
    EXPECT_EQ(items.Count(), 3);
}

struct InsertCase {
    const char* name;
    // True counts every child element of the parent, false only the items.
    bool amongChildren;
    int index;
    const char* written;
};

// The base fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ModuleXmlInsert : public ModuleXmlItemsTest, public ::testing::WithParamInterface<InsertCase> {};

TEST_P(ModuleXmlInsert, PlacesTheNewItem)
{
    const InsertCase& c = GetParam();
    XmlNode item = c.amongChildren ? items.InsertAmongChildren(c.index) : items.InsertAmongItems(c.index);
    item.SetText("new");
    EXPECT_EQ(Written(), QString(c.written));
}

// Index 2 shows the two ways of counting: among children it is B, and the new item goes in front
// of it, while among items it equals the count and means the end. An index equal to the count is
// valid in both, that is 4 for children and 2 for items.
INSTANTIATE_TEST_SUITE_P(Cases, ModuleXmlInsert,
                         ::testing::Values(InsertCase{"ChildrenFirst", true, 0, "<P><I>new</I><A/><I>1</I><B/><I>2</I></P>\n"},
                                           InsertCase{"ChildrenBeforeB", true, 2, "<P><A/><I>1</I><I>new</I><B/><I>2</I></P>\n"},
                                           InsertCase{"ChildrenAtEnd", true, 4, "<P><A/><I>1</I><B/><I>2</I><I>new</I></P>\n"},
                                           InsertCase{"ItemsFirst", false, 0, "<P><A/><I>new</I><I>1</I><B/><I>2</I></P>\n"},
                                           InsertCase{"ItemsBeforeSecond", false, 1,
                                                      "<P><A/><I>1</I><B/><I>new</I><I>2</I></P>\n"},
                                           InsertCase{"ItemsAtEnd", false, 2, "<P><A/><I>1</I><B/><I>2</I><I>new</I></P>\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadIndexCase {
    const char* name;
    int index;
    // Lets one table drive three operations. The free functions below adapt the member functions
    // to this common signature.
    XmlNode (*operation)(ModuleXmlItems& items, int index);
};

XmlNode ItemAt(ModuleXmlItems& items, int index)
{
    return items.Item(index);
}
XmlNode InsertAmongChildren(ModuleXmlItems& items, int index)
{
    return items.InsertAmongChildren(index);
}
XmlNode InsertAmongItems(ModuleXmlItems& items, int index)
{
    return items.InsertAmongItems(index);
}

class ModuleXmlBadIndex : public ModuleXmlItemsTest, public ::testing::WithParamInterface<BadIndexCase> {};

TEST_P(ModuleXmlBadIndex, FailsWithTheListErrorAndChangesNothing)
{
    const BadIndexCase& c = GetParam();
    // Taken before the call, so that an insertion which altered the tree and then failed would
    // show as a difference at the end.
    const QString before = Written();
    try {
        c.operation(items, c.index);
        ADD_FAILURE() << "no XmlError";
    } catch (const XmlError& error) {
        EXPECT_EQ(error.Detail(), QString("List index out of bounds (%1)").arg(c.index));
    }
    EXPECT_EQ(Written(), before);
}

// The upper limit depends on the operation. Item accepts 0 and 1, so 2 already fails, whereas
// InsertAmongItems still accepts 2 and fails from 3. InsertAmongChildren accepts 0 to 4, which
// makes 5 its first bad index.
INSTANTIATE_TEST_SUITE_P(Cases, ModuleXmlBadIndex,
                         ::testing::Values(BadIndexCase{"ItemNegative", -1, ItemAt}, BadIndexCase{"ItemAtCount", 2, ItemAt},
                                           BadIndexCase{"ChildrenPastEnd", 5, InsertAmongChildren},
                                           BadIndexCase{"ChildrenNegative", -1, InsertAmongChildren},
                                           BadIndexCase{"ItemsPastEnd", 3, InsertAmongItems}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qor
