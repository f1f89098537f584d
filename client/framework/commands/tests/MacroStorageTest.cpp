/*
 * Writes macros, casebook entries and default macros into a settings tree and reads them back
 * through the storage, by path in the tree and through GetMacroCommandString. The first argument
 * picks the list, true for the user's and false for the common one, and the tests check that the
 * two are kept apart. The fixture is built anew for each test, so each starts from the macros and
 * entries of SetUp.
 */
#include "CommandText.h"
#include "MacroStorage.h"
#include "RegItem.h"

#include <gtest/gtest.h>

#include "QtPrinters.h"

namespace qor {
namespace {

const QString kMorning = QStringLiteral("{11111111-2222-3333-4444-555555555555}");
const QString kEvening = QStringLiteral("{AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}");
// The blank, the hash and the line break would all act as separators in a command text, so this
// name only survives if it is stored escaped.
const QString kMorningName = QStringLiteral("Round #1\r\nmorning");
const QString kMorningCommand = QStringLiteral("MkMacro#miLab;mcOverView;-1:#miDiagnose;mcOverView;-1:");

class MacroStorageTest : public testing::Test {
protected:
    void SetUp() override
    {
        storage.StoreMacro(true, 2, kMorning, kMorningName, kMorningCommand);
        storage.StoreMacro(false, 2, kEvening, QStringLiteral("Evening"), QStringLiteral("MkMacro#miWarning;mcOverView;-1:"));
        storage.AddCasebookMacro(true, 5, kMorning);
        storage.AddCasebookMacro(false, 5, kEvening);
        // This macro is stored only in the user's list, yet its ID can be entered in the common
        // casebook folder. The folder gives its IDs back in the order they were added.
        storage.AddCasebookMacro(false, 5, kMorning);
    }

    // Declared before the storage because members are built in this order and the storage is
    // constructed from it. The tests look into this tree to see what the storage wrote.
    TRegItem root{QStringLiteral("settings")};
    TMactoListCommand storage{root};
};

TEST_F(MacroStorageTest, CasebookFoldersLiveInEachList)
{
    const TRegItem* user = storage.GetCasebookMacroFolder(true, 5);
    ASSERT_NE(user, nullptr);
    // Comparing pointers shows that the folder returned is the tree's own item, not a copy.
    EXPECT_EQ(user, root.Find(QStringLiteral("dbUserCommandList\\CT[5]")));
    EXPECT_EQ(storage.GetCasebookMacroFolder(false, 5), root.Find(QStringLiteral("dbCommonCommandList\\CT[5]")));
    EXPECT_EQ(storage.GetCasebookMacroFolder(true, 6), nullptr);
    EXPECT_EQ(storage.GetCasebookMacroIDs(false, 5), (QStringList{kEvening, kMorning}));
    EXPECT_TRUE(storage.GetCasebookMacroIDs(true, 6).isEmpty());
}

TEST_F(MacroStorageTest, CasebookMacroIsAddedOnce)
{
    // SetUp has already put this ID into the folder, so the list must still hold one entry.
    storage.AddCasebookMacro(true, 5, kMorning.toLower());
    EXPECT_EQ(storage.GetCasebookMacroIDs(true, 5), QStringList{kMorning});
}

TEST_F(MacroStorageTest, OnlyCmdEntriesOfTheFolderAreMacros)
{
    TRegItem* folder = storage.GetCasebookMacroFolder(true, 5);
    // The extra item also holds a string, so it must be told from a macro entry by something other
    // than its type.
    folder->Add(std::make_unique<TRegItem>(QStringLiteral("Layout"), TRegDataType::dtString, QStringLiteral("x")));
    EXPECT_EQ(storage.GetCasebookMacroIDs(true, 5), QStringList{kMorning});
}

TEST_F(MacroStorageTest, NameHoldingSeparatorsIsStoredEscapedAndReadBack)
{
    // Kind 2 is kept under ctCasebook. Reading the item directly shows the escaped name, which
    // GetMacroName decodes.
    const TRegItem* name = root.Find(QStringLiteral("dbUserCommandList\\ctCasebook\\CommandList[0]\\Name"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetValueText(), EncodeCommandText(kMorningName));
    EXPECT_EQ(storage.GetMacroName(true, 2, kMorning), kMorningName);
    EXPECT_EQ(storage.GetMacroName(true, 2, kMorning.toLower()), kMorningName);
}

TEST_F(MacroStorageTest, MacroNamesAreLookedUpPerListAndKind)
{
    EXPECT_EQ(storage.GetMacroName(false, 2, kEvening), QStringLiteral("Evening"));
    // The macro is in the user's list only. Reads that find nothing give an empty name rather than
    // an exception.
    EXPECT_TRUE(storage.GetMacroName(false, 2, kMorning).isEmpty());
    EXPECT_TRUE(storage.GetMacroName(true, 3, kMorning).isEmpty());
    EXPECT_TRUE(storage.GetMacroName(true, 7, kMorning).isEmpty());
    EXPECT_TRUE(storage.GetMacroName(true, 2, QString()).isEmpty());
}

TEST_F(MacroStorageTest, StoringAgainReplacesNameAndCommand)
{
    storage.StoreMacro(true, 2, kMorning, QStringLiteral("Renamed"), QStringLiteral("MkMacro#"));
    // A count of 1 shows that the entry with the same ID was overwritten, not joined by a second
    // one.
    EXPECT_EQ(root.Find(QStringLiteral("dbUserCommandList\\ctCasebook"))->Count(), 1);
    EXPECT_EQ(storage.GetMacroName(true, 2, kMorning), QStringLiteral("Renamed"));
    EXPECT_EQ(GetMacroCommandString(root, true, 2, kMorning),
              QStringLiteral("MacroName=Renamed#MacroID=") + kMorning + QStringLiteral("#MkMacro#"));
}

TEST_F(MacroStorageTest, MacroTextKeepsTheNameInOneField)
{
    const QString text = GetMacroCommandString(root, true, 2, kMorning);
    // The five fields are the name, the ID and the command's own three, MkMacro and two module
    // commands. A raw hash in the name would make six.
    const QStringList fields = text.split(u'#');
    ASSERT_EQ(fields.size(), 5);
    EXPECT_EQ(DecodeCommandText(fields[0].section(u'=', 1)), kMorningName);
    EXPECT_EQ(fields[1], QStringLiteral("MacroID=") + kMorning);
    EXPECT_EQ(fields.mid(2).join(u'#'), kMorningCommand);
}

TEST_F(MacroStorageTest, MacroTextIsEmptyWhenNotFound)
{
    // A wrong list, a kind without this macro and kind 0 all end in an empty text.
    EXPECT_TRUE(GetMacroCommandString(root, false, 2, kMorning).isEmpty());
    EXPECT_TRUE(GetMacroCommandString(root, true, 1, kMorning).isEmpty());
    EXPECT_TRUE(GetMacroCommandString(root, true, 0, kMorning).isEmpty());
}

TEST_F(MacroStorageTest, DefaultMacrosPerUnitOrCasebookType)
{
    EXPECT_TRUE(storage.GetDefaultMacroID(true, 2, 5).isEmpty());
    // A default belongs to its list, kind and number together: 5 set under kind 2 is not found
    // under kind 3. Negative numbers are accepted.
    storage.SetDefaultMacroID(false, 2, 5, kEvening);
    storage.SetDefaultMacroID(false, 3, -100, kMorning);
    storage.SetDefaultMacroID(true, 1, 12, kMorning);
    EXPECT_EQ(storage.GetDefaultMacroID(false, 2, 5), kEvening);
    EXPECT_EQ(storage.GetDefaultMacroID(false, 3, -100), kMorning);
    EXPECT_EQ(storage.GetDefaultMacroID(true, 1, 12), kMorning);
    EXPECT_TRUE(storage.GetDefaultMacroID(false, 2, 6).isEmpty());
    EXPECT_TRUE(storage.GetDefaultMacroID(false, 3, 5).isEmpty());
}

TEST_F(MacroStorageTest, UsersDefaultWinsOverTheCommonOne)
{
    // With no default in either list the ID is empty, so callers test MacroID before they use
    // UserList.
    EXPECT_TRUE(storage.FindDefaultMacro(2, 5).MacroID.isEmpty());
    storage.SetDefaultMacroID(false, 2, 5, kEvening);
    TCommandIDRec found = storage.FindDefaultMacro(2, 5);
    EXPECT_EQ(found.MacroID, kEvening);
    EXPECT_FALSE(found.UserList);
    storage.SetDefaultMacroID(true, 2, 5, kMorning);
    found = storage.FindDefaultMacro(2, 5);
    EXPECT_EQ(found.MacroID, kMorning);
    EXPECT_TRUE(found.UserList);
}

TEST_F(MacroStorageTest, WritingToAnUnknownKindThrows)
{
    // Kinds 4 and 0 are refused on writing, while reading a macro text of kind 0 just gives an
    // empty one.
    EXPECT_THROW(storage.StoreMacro(true, 4, kMorning, QStringLiteral("x"), QString()), ECommandError);
    EXPECT_THROW(storage.SetDefaultMacroID(true, 0, 5, kMorning), ECommandError);
}

} // namespace
} // namespace qor
