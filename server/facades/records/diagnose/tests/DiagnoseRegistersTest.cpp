/*
 * Runs the diagnosis register operations through FacadeProxy on a database with the demo
 * registers, once per backend, and compares the answered codes, names and flags with fixed lists.
 * Rows come back as data sets, and Column flattens one field into a string list, so one comparison
 * checks content and order together. Item and folder ids are looked up by code, because the
 * database hands them out. The LIKE escaping is tested by itself, without a database.
 */
#include "DataSetField.h"
#include "DiagnoseRegisters.h"
#include "DiagnoseServer.h"
#include "FacadeProxy.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace DiagnoseFacade;
using namespace DiagnoseFacade::Fields;

QStringList Column(const DataSet& rows, const QString& field)
{
    QStringList values;
    // Reading the rows moves a cursor, so the walk runs on a clone and the caller's rows keep
    // their position.
    const std::unique_ptr<DataSet> all = rows.Clone();
    for (all->First(); !all->Eof(); all->Next())
        values << all->FieldByName(field).AsString();
    return values;
}

class DiagnoseRegistersTest : public test::DiagnoseWorld {
protected:
    QStringList Codes(const FacadeDataSet& rows) { return Column(*rows, kCode); }

    QStringList Search(const QString& code, const QString& name, bool fullText)
    {
        return Codes(FacadeProxy::Call(Anna(), SearchDiagnoseItems, PrimaryListId(), code, name, fullText));
    }

    int FolderId(const QString& code)
    {
        const FacadeDataSet folders = FacadeProxy::Call(Anna(), GetListFolders, PrimaryListId());
        // Locate puts the cursor on the matching row, which is where the id is then read. A code
        // that is not among the top folders gives 0.
        return folders->Locate(kCode, code) ? folders->FieldByName(kDiaFolderId).AsInteger() : 0;
    }
};

TEST_P(DiagnoseRegistersTest, RegistersAreBrowsedFromTheirTopFolders)
{
    const FacadeDataSet lists = FacadeProxy::Call(Anna(), GetDiagnoseLists, m_primary);
    EXPECT_EQ(Column(*lists, kListName),
              (QStringList{QStringLiteral("Former primary care codes"), QStringLiteral("Primary care diagnoses")}));
    // Both columns are read in the same row order, so the False belongs to the former register and
    // the True to the primary one.
    EXPECT_EQ(Column(*lists, kActive), (QStringList{QStringLiteral("False"), QStringLiteral("True")}));
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetDiagnoseList, PrimaryListId()), kListName),
              QStringList{QStringLiteral("Primary care diagnoses")});
    // An id of no register answers an empty set and not an error.
    EXPECT_TRUE(FacadeProxy::Call(Anna(), GetDiagnoseList, 0)->IsEmpty());

    EXPECT_EQ(Codes(FacadeProxy::Call(Anna(), GetListFolders, PrimaryListId())),
              (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("E"), QStringLiteral("G"),
                           QStringLiteral("K"), QStringLiteral("R")}))
        << "sub-folders are not at the top";
    const int circulation = FolderId(QStringLiteral("C"));
    // C1 is absent from the top folders above and comes up only under its parent C.
    EXPECT_EQ(Codes(FacadeProxy::Call(Anna(), GetSubFolders, circulation)), QStringList{QStringLiteral("C1")});
    const FacadeDataSet items = FacadeProxy::Call(Anna(), GetFolderItems, circulation);
    EXPECT_EQ(Codes(items), (QStringList{QStringLiteral("I10"), QStringLiteral("I48")}));
    // The flags pair with the codes by position: N is of I10 and A of I48.
    EXPECT_EQ(Column(*items, kForceLink), (QStringList{QStringLiteral("N"), QStringLiteral("A")}));
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetDiagnoseItem, ItemId(QStringLiteral("N40"))), kSex),
              QStringList{QStringLiteral("M")});
}

TEST_P(DiagnoseRegistersTest, ComplementaryItemsAndFoldersAreLinkedToTheirItem)
{
    EXPECT_EQ(Codes(FacadeProxy::Call(Anna(), GetLinkItems, ItemId(QStringLiteral("I50")))),
              (QStringList{QStringLiteral("R06"), QStringLiteral("R60")}));
    // Linked items and linked folders are asked for separately: I50 has only items, E11 below has
    // a folder.
    EXPECT_TRUE(FacadeProxy::Call(Anna(), GetLinkFolders, ItemId(QStringLiteral("I50")))->IsEmpty());
    const FacadeDataSet folders = FacadeProxy::Call(Anna(), GetLinkFolders, ItemId(QStringLiteral("E11")));
    EXPECT_EQ(Codes(folders), QStringList{QStringLiteral("K")});
    // The id from the link answer is an ordinary folder id, so the browsing operation opens it.
    EXPECT_EQ(Codes(FacadeProxy::Call(Anna(), GetFolderItems, folders->FieldByName(kDiaFolderId).AsInteger())),
              (QStringList{QStringLiteral("E11.2"), QStringLiteral("E11.3"), QStringLiteral("E11.4")}));
    const FacadeDataSet linked = FacadeProxy::Call(Anna(), GetLinkItems, ItemId(QStringLiteral("I48")));
    // Nothing moves the cursor after the call, so this reads the first link: the field holds the
    // id of the linked item R00, not of I48.
    EXPECT_EQ(linked->FieldByName(kLinkDiaItemId).AsInteger(), ItemId(QStringLiteral("R00")));
}

TEST_P(DiagnoseRegistersTest, SearchMatchesCodePrefixesAndNamesLiterally)
{
    // A code matches as a prefix in either case, and the dot counts: "E11." leaves out E11 itself.
    // A name matches from its start unless fullText is set, so "disease" finds nothing without it
    // and two items with it. The percent sign, underscore and backslash must find nothing, which
    // shows that they are taken as plain characters.
    const struct {
        const char* code;
        const char* name;
        bool fullText;
        QStringList found;
    } cases[] = {
        {"e11", "", false, {"E11", "E11.2", "E11.3", "E11.4"}},
        {"E11.", "", false, {"E11.2", "E11.3", "E11.4"}},
        {"", "diabetic", false, {"E11.2", "E11.3", "E11.4"}},
        {"", "disease", false, {}},
        {"", "disease", true, {"E11.2", "E11.3"}},
        {"", "%", true, {}},
        {"", "_", true, {}},
        {"E1_", "", false, {}},
        {"", "\\", true, {}},
        {"", "Upper respiratory", false, {"J06"}},
    };
    for (const auto& [code, name, fullText, found] : cases)
        EXPECT_EQ(Search(QString::fromUtf8(code), QString::fromUtf8(name), fullText), found) << code << "|" << name;
    // The id after the primary register's is taken to be the other demo register, so this depends
    // on the order in which the demo data adds them.
    EXPECT_TRUE(Codes(FacadeProxy::Call(Anna(), SearchDiagnoseItems, PrimaryListId() + 1, QStringLiteral("X"), QString(), false))
                    .contains(QStringLiteral("X01")))
        << "each register is searched by itself";
}

TEST(DiagnoseLikePattern, EscapesWildcardsAndTheEscape)
{
    // The second and third arguments are put around the text unescaped, so they still work as
    // wildcards. Within the text each of the three special characters gets a backslash before it,
    // the backslash included.
    EXPECT_EQ(DiagnoseRegisters::LiteralLikePattern(QStringLiteral("a%b_c\\d"), QStringLiteral("%"), QStringLiteral("%")),
              QStringLiteral("%a\\%b\\_c\\\\d%"));
}

INSTANTIATE_TEST_SUITE_P(Backends, DiagnoseRegistersTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
