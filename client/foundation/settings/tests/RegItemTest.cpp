#include "RegItem.h"

#include <gtest/gtest.h>

#include "QtPrinters.h"

namespace qor {
namespace {

// settings
//   dbUser
//     Module
//       miPatAttributes
//         DefaultFocus = "edtName"
//         Width = 170 (integer)
//   IniUser
//     Forms
//       TfrmLogin
// Every item starts unchanged.
std::unique_ptr<TRegItem> MakeSettingsTree()
{
    auto root = std::make_unique<TRegItem>("settings");
    TRegItem* module = root->Add(std::make_unique<TRegItem>("dbUser"))
                           ->Add(std::make_unique<TRegItem>("Module"))
                           ->Add(std::make_unique<TRegItem>("miPatAttributes"));
    module->Add(std::make_unique<TRegItem>("DefaultFocus", TRegDataType::dtString, "edtName"));
    module->Add(std::make_unique<TRegItem>("Width", TRegDataType::dtInteger, 170));
    root->Add(std::make_unique<TRegItem>("IniUser"))
        ->Add(std::make_unique<TRegItem>("Forms"))
        ->Add(std::make_unique<TRegItem>("TfrmLogin"));
    root->SetChanged(false);
    return root;
}

int ItemCount(const TRegItem& item)
{
    int count = 1;
    for (int index = 0; index < item.Count(); ++index)
        count += ItemCount(*item.GetChild(index));
    return count;
}

bool AnyChanged(const TRegItem& item)
{
    if (item.Changed())
        return true;
    for (int index = 0; index < item.Count(); ++index) {
        if (AnyChanged(*item.GetChild(index)))
            return true;
    }
    return false;
}

QStringList ChildNames(const TRegItem& item)
{
    QStringList names;
    for (int index = 0; index < item.Count(); ++index)
        names << item.GetChild(index)->Name();
    return names;
}

class SettingsTree : public ::testing::Test {
protected:
    TRegItem* Item(const char* path) { return root->Find(QString::fromLatin1(path)); }

    std::unique_ptr<TRegItem> root = MakeSettingsTree();
};

// --- Lookup --------------------------------------------------------------------------------------

TEST_F(SettingsTree, FindMatchesPartsWithoutRegardToCaseAndSkipsEmptyParts)
{
    const struct {
        const char* path;
        const char* expectedName; // nullptr: not found
    } cases[] = {
        {"dbUser\\Module\\miPatAttributes\\DefaultFocus", "DefaultFocus"},
        {"DBUSER\\module\\MIPATATTRIBUTES\\defaultfocus", "DefaultFocus"},
        {"dbUser\\Module\\", "Module"},
        {"\\IniUser\\Forms\\TfrmLogin", "TfrmLogin"},
        {"IniUser\\\\Forms", "Forms"},
        {"", "settings"},
        {"\\", "settings"},
        {"dbUser\\Modul", nullptr},
        {"dbUser\\Module\\miLab", nullptr},
        {"Module", nullptr},
        {"dbUser\\Module\\miPatAttributes\\DefaultFocus\\Deeper", nullptr},
        {"IniUser/Forms", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const TRegItem* found = Item(c.path);
        if (!c.expectedName) {
            EXPECT_EQ(found, nullptr);
            continue;
        }
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->Name(), QString::fromLatin1(c.expectedName));
    }
}

TEST_F(SettingsTree, TryFindTellsWhetherTheItemExists)
{
    TRegItem* item = root.get();
    EXPECT_TRUE(root->TryFind("iniuser\\forms", item));
    EXPECT_EQ(item, Item("IniUser\\Forms"));
    EXPECT_FALSE(root->TryFind("IniUser\\Missing", item));
    EXPECT_EQ(item, nullptr);

    const TRegItem& constRoot = *root;
    const TRegItem* constItem = nullptr;
    EXPECT_TRUE(constRoot.TryFind("dbUser", constItem));
    EXPECT_EQ(constItem, Item("dbUser"));
}

TEST(RegItemChildren, GetChildOutOfRangeThrowsAndAddingNothingThrows)
{
    TRegItem item("Module");
    item.Add(std::make_unique<TRegItem>("Width"));
    EXPECT_EQ(item.GetChild(0)->Parent(), &item);
    EXPECT_THROW(item.GetChild(1), ERegItemError);
    EXPECT_THROW(item.GetChild(-1), ERegItemError);
    EXPECT_THROW(item.Add(nullptr), ERegItemError);
    EXPECT_EQ(item.Count(), 1);
}

// --- FindOrAdd -----------------------------------------------------------------------------------

TEST(FindOrAdd, CreatesOnlyWhenAskedAndCreateTellsWhetherItDid)
{
    const struct {
        const char* path;
        bool create;
        bool expectItem;
        bool expectCreate;
        int addedItems;
    } cases[] = {
        {"dbUser\\Module\\miPatAttributes\\Width", true, true, false, 0},
        {"DBUSER\\module\\miPatAttributes\\width", false, true, false, 0},
        {"dbUser\\Module\\miLab\\Height", false, false, false, 0},
        {"dbUser\\Module\\miLab\\Height", true, true, true, 2},
        {"dbUser\\Module\\miPatAttributes\\Height", true, true, true, 1},
        {"\\Common\\A\\B\\", true, true, true, 3},
        {"", true, true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.path << " create=" << c.create);
        const std::unique_ptr<TRegItem> root = MakeSettingsTree();
        const int before = ItemCount(*root);
        bool create = c.create;
        const TRegItem* item = root->FindOrAdd(QString::fromLatin1(c.path), create);
        EXPECT_EQ(item != nullptr, c.expectItem);
        EXPECT_EQ(create, c.expectCreate);
        EXPECT_EQ(ItemCount(*root) - before, c.addedItems);
        EXPECT_EQ(root->Changed(), c.addedItems > 0);
        if (item) {
            EXPECT_EQ(item, root->Find(QString::fromLatin1(c.path)));
        }
    }
}

TEST_F(SettingsTree, FindOrAddMakesFoldersAndALastStringItemAllChanged)
{
    bool create = true;
    TRegItem* height = root->FindOrAdd("dbUser\\Module\\miLab\\Height", create);
    ASSERT_NE(height, nullptr);
    const TRegItem* lab = Item("dbUser\\Module\\miLab");
    EXPECT_EQ(height->Parent(), lab);
    EXPECT_EQ(height->DataType(), TRegDataType::dtString);
    EXPECT_FALSE(height->Value().isValid());
    EXPECT_EQ(lab->DataType(), TRegDataType::dtKey);
    for (const char* path : {"dbUser\\Module\\miLab\\Height", "dbUser\\Module\\miLab", "dbUser\\Module", "dbUser", ""}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(Item(path)->Changed());
    }
    EXPECT_FALSE(Item("dbUser\\Module\\miPatAttributes")->Changed());
    EXPECT_FALSE(Item("IniUser")->Changed());
}

// --- Clone ---------------------------------------------------------------------------------------

TEST_F(SettingsTree, CloneIsADeepUnchangedCopyOfTheItemAtThePath)
{
    Item("dbUser\\Module\\miPatAttributes\\Width")->SetValue(200); // changed in the original
    const std::unique_ptr<TRegItem> copy = root->Clone("dbuser\\MODULE");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), QStringLiteral("Module"));
    EXPECT_EQ(copy->Parent(), nullptr);
    EXPECT_FALSE(AnyChanged(*copy));
    EXPECT_EQ(ItemCount(*copy), 4);

    TRegItem* width = copy->Find("miPatAttributes\\Width");
    ASSERT_NE(width, nullptr);
    EXPECT_EQ(width->Value(), QVariant(200));
    EXPECT_EQ(width->DataType(), TRegDataType::dtInteger);
    EXPECT_EQ(width->Parent(), copy->Find("miPatAttributes"));

    width->SetValue(300);
    copy->DeletePath("miPatAttributes\\DefaultFocus");
    EXPECT_EQ(Item("dbUser\\Module\\miPatAttributes\\Width")->Value(), QVariant(200));
    EXPECT_NE(Item("dbUser\\Module\\miPatAttributes\\DefaultFocus"), nullptr);
}

TEST_F(SettingsTree, CloneOfAMissingPathIsNullAndCloneOrEmptyGivesAnEmptyFolder)
{
    EXPECT_EQ(root->Clone("dbUser\\Missing"), nullptr);

    const std::unique_ptr<TRegItem> empty = root->CloneOrEmpty("dbUser\\Missing\\");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->Name(), QStringLiteral("Missing"));
    EXPECT_EQ(empty->Count(), 0);
    EXPECT_EQ(empty->DataType(), TRegDataType::dtKey);
    EXPECT_FALSE(empty->Changed());

    const std::unique_ptr<TRegItem> found = root->CloneOrEmpty("IniUser");
    EXPECT_EQ(ItemCount(*found), 3);
}

TEST_F(SettingsTree, AddingAnUnchangedCloneLeavesTheTargetUnchanged)
{
    TRegItem* forms = Item("IniUser\\Forms");
    forms->Add(root->Clone("dbUser\\Module"));
    EXPECT_FALSE(forms->Changed());
    forms->Add(std::make_unique<TRegItem>("TfrmMain"));
    EXPECT_TRUE(forms->Changed());
    EXPECT_TRUE(root->Changed());
}

// --- DeletePath ----------------------------------------------------------------------------------

// Module has the children "Width", "width" and "Height", in that order; nothing is changed.
struct TwoWidths {
    TwoWidths()
    {
        module = root.Add(std::make_unique<TRegItem>("Module"));
        for (const char* name : {"Width", "width", "Height"})
            module->Add(std::make_unique<TRegItem>(QString::fromLatin1(name)));
        root.SetChanged(false);
    }

    TRegItem root{"settings"};
    TRegItem* module = nullptr;
};

TEST(DeletePath, PrefersTheExactNameThenAnyCase)
{
    const struct {
        const char* path;
        bool deleted;
        QStringList remaining;
    } cases[] = {
        {"Module\\width", true, {"Width", "Height"}},           {"Module\\Width", true, {"width", "Height"}},
        {"module\\HEIGHT", true, {"Width", "width"}},           {"Module\\WIDTH", true, {"width", "Height"}},
        {"Module\\Depth", false, {"Width", "width", "Height"}}, {"Missing\\Width", false, {"Width", "width", "Height"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        TwoWidths fresh;
        EXPECT_EQ(fresh.root.DeletePath(QString::fromLatin1(c.path)), c.deleted);
        EXPECT_EQ(ChildNames(*fresh.module), c.remaining);
        EXPECT_EQ(fresh.module->Changed(), c.deleted);
        EXPECT_EQ(fresh.root.Changed(), c.deleted);
    }
}

TEST(DeletePath, AnEmptyPathDeletesNothing)
{
    TwoWidths tree;
    EXPECT_FALSE(tree.root.DeletePath(""));
    EXPECT_FALSE(tree.root.DeletePath("\\"));
    EXPECT_EQ(tree.root.Count(), 1);
    EXPECT_FALSE(tree.root.Changed());
}

// --- Changed flag --------------------------------------------------------------------------------

TEST(RegItemChanged, ANewItemIsChanged)
{
    EXPECT_TRUE(TRegItem("Width").Changed());
}

TEST_F(SettingsTree, SetValueMarksTheItemAndItsParentsOnlyWhenTheValueDiffers)
{
    const struct {
        QVariant value;
        bool changes;
    } cases[] = {
        {QVariant(170), false},  {QVariant(171), true}, {QVariant(QStringLiteral("170")), true}, // same text, other type
        {QVariant(170LL), true}, {QVariant(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        const std::unique_ptr<TRegItem> tree = MakeSettingsTree();
        TRegItem* width = tree->Find("dbUser\\Module\\miPatAttributes\\Width");
        width->SetValue(c.value);
        EXPECT_EQ(width->Value(), c.value);
        EXPECT_EQ(width->Changed(), c.changes);
        EXPECT_EQ(tree->Find("dbUser\\Module")->Changed(), c.changes);
        EXPECT_EQ(tree->Changed(), c.changes);
        EXPECT_FALSE(tree->Find("dbUser\\Module\\miPatAttributes\\DefaultFocus")->Changed());
    }
}

TEST_F(SettingsTree, SetDataTypeMarksOnlyWhenTheTypeDiffers)
{
    TRegItem* width = Item("dbUser\\Module\\miPatAttributes\\Width");
    width->SetDataType(TRegDataType::dtInteger);
    EXPECT_FALSE(root->Changed());
    width->SetDataType(TRegDataType::dtString);
    EXPECT_EQ(width->DataType(), TRegDataType::dtString);
    EXPECT_TRUE(width->Changed());
    EXPECT_TRUE(root->Changed());
}

TEST_F(SettingsTree, SetChangedTrueMarksParentsAndFalseClearsTheBranch)
{
    Item("IniUser\\Forms\\TfrmLogin")->SetChanged(true);
    EXPECT_TRUE(Item("IniUser\\Forms")->Changed());
    EXPECT_TRUE(Item("IniUser")->Changed());
    EXPECT_TRUE(root->Changed());
    EXPECT_FALSE(Item("dbUser")->Changed());

    Item("IniUser")->SetChanged(false);
    EXPECT_FALSE(AnyChanged(*Item("IniUser")));
    EXPECT_TRUE(root->Changed());

    root->SetChanged(false);
    Item("IniUser\\Forms\\TfrmLogin")->SetValue("x");
    EXPECT_TRUE(Item("IniUser")->Changed());
    EXPECT_TRUE(root->Changed());
}

// --- Indexed names -------------------------------------------------------------------------------

TEST(IndexedNames, AChildNamedWithBracketsGetsTheLowestFreeNumber)
{
    TRegItem desktops("Desktops");
    const auto addDesktop = [&desktops](const char* name) {
        return desktops.Add(std::make_unique<TRegItem>(QString::fromLatin1(name)))->Name();
    };
    EXPECT_EQ(addDesktop("Desktop[]"), QStringLiteral("Desktop[0]"));
    EXPECT_EQ(addDesktop("Desktop[]"), QStringLiteral("Desktop[1]"));
    EXPECT_EQ(addDesktop("Desktop[]"), QStringLiteral("Desktop[2]"));
    EXPECT_EQ(addDesktop("Tool[]"), QStringLiteral("Tool[0]"));
    EXPECT_EQ(addDesktop("Plain"), QStringLiteral("Plain"));

    ASSERT_TRUE(desktops.DeletePath("Desktop[1]"));
    EXPECT_EQ(addDesktop("Desktop[]"), QStringLiteral("Desktop[1]"));
    EXPECT_EQ(addDesktop("Desktop[]"), QStringLiteral("Desktop[3]"));
}

TEST(IndexedNames, NumbersTakenInAnyCaseAreNotReused)
{
    TRegItem desktops("Desktops");
    desktops.Add(std::make_unique<TRegItem>("DESKTOP[0]"));
    desktops.Add(std::make_unique<TRegItem>("Desktop[2]"));
    EXPECT_EQ(desktops.Add(std::make_unique<TRegItem>("Desktop[]"))->Name(), QStringLiteral("Desktop[1]"));
    EXPECT_EQ(desktops.Add(std::make_unique<TRegItem>("Desktop[]"))->Name(), QStringLiteral("Desktop[3]"));
}

TEST(IndexedNames, FindOrAddOfABracketNameAddsANewNumberedItem)
{
    TRegItem root("settings");
    bool create = true;
    EXPECT_EQ(root.FindOrAdd("Desktops\\Desktop[]", create)->Name(), QStringLiteral("Desktop[0]"));
    create = true;
    EXPECT_EQ(root.FindOrAdd("Desktops\\Desktop[]", create)->Name(), QStringLiteral("Desktop[1]"));
    EXPECT_TRUE(create);
}

TEST(IndexedNames, GetItemNameIndexReadsTheNumberInTheClosingBrackets)
{
    const struct {
        const char* name;
        int index;
    } cases[] = {
        {"Desktop[3]", 3},   {"Desktop[0]", 0},   {"Desktop[42]", 42}, {"[7]", 7},
        {"A[1][2]", 2},      {"Desktop[]", -1},   {"Desktop", -1},     {"", -1},
        {"Desktop[3", -1},   {"Desktop3]", -1},   {"Desktop[3]x", -1}, {"Desktop[x]", -1},
        {"Desktop[-1]", -1}, {"Desktop[+1]", -1}, {"Desktop[ 1]", -1}, {"Desktop[99999999999]", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetItemNameIndex(QString::fromLatin1(c.name)), c.index);
    }
}

// --- Values as text and arrays -------------------------------------------------------------------

TEST(RegItemValues, GetValueTextWritesStringsAndNumbers)
{
    EXPECT_EQ(TRegItem("A", TRegDataType::dtString, "edtName").GetValueText(), QStringLiteral("edtName"));
    EXPECT_EQ(TRegItem("A", TRegDataType::dtInteger, -170).GetValueText(), QStringLiteral("-170"));
    EXPECT_EQ(TRegItem("A").GetValueText(), QString());
}

TEST(RegItemValues, ArraysAreStoredAsSemicolonJoinedText)
{
    const struct {
        QStringList values;
        QString text;
    } cases[] = {
        {{"a", "b", "c"}, "a;b;c"}, {{"a", "", "c"}, "a;;c"}, {{"", "b"}, ";b"}, {{"only"}, "only"}, {{}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        TRegItem item("Columns", TRegDataType::dtInteger, 5);
        item.SetChanged(false);
        item.WriteArray(c.values);
        EXPECT_EQ(item.DataType(), TRegDataType::dtString);
        EXPECT_EQ(item.Value(), QVariant(c.text));
        EXPECT_TRUE(item.Changed());
        EXPECT_EQ(item.ReadArray(), c.values);
    }
}

TEST(RegItemValues, ReadArrayOfAValueThatIsNotAStringIsEmpty)
{
    EXPECT_EQ(TRegItem("A", TRegDataType::dtInteger, QStringLiteral("1;2")).ReadArray(), QStringList());
    EXPECT_EQ(TRegItem("A", TRegDataType::dtKey).ReadArray(), QStringList());
}

} // namespace
} // namespace qor
