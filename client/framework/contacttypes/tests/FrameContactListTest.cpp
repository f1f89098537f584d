/*
 * Drives the contact type list through its public calls and reads the result back from the tree
 * list behind it. Load builds a data set with Types and hands it over, Rows turns the tree into
 * indented text, and the tests compare that text, the focused row and the selected id and name.
 * The last three cover an empty list, a load that throws and the change callback.
 */
#include "FrameContactList.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QCheckBox>

#include <gtest/gtest.h>

#include <memory>

namespace qor {
namespace {

struct Type {
    int termId;
    const char* name;
    bool favorite;
};

// The columns are defined before the first row is appended, and each row is posted before the
// next. The description is made from the name, so Letter gets "about Letter", which lets a test
// tell the two text columns apart.
std::unique_ptr<DataSet> Types(std::initializer_list<Type> types)
{
    auto rows = std::make_unique<DataSet>();
    rows->AddFieldDef({QStringLiteral("TermId"), FieldType::Integer});
    rows->AddFieldDef({QStringLiteral("TermName"), FieldType::String});
    rows->AddFieldDef({QStringLiteral("Description"), FieldType::String});
    rows->AddFieldDef({QStringLiteral("Favorite"), FieldType::Boolean});
    for (const Type& type : types) {
        rows->Append();
        rows->FieldByName(QStringLiteral("TermId")).SetAsInteger(type.termId);
        rows->FieldByName(QStringLiteral("TermName")).SetAsString(QString::fromUtf8(type.name));
        rows->FieldByName(QStringLiteral("Description")).SetAsString(QStringLiteral("about ") + QString::fromUtf8(type.name));
        rows->FieldByName(QStringLiteral("Favorite")).SetAsBoolean(type.favorite);
        rows->Post();
    }
    return rows;
}

// The rows as "name" with two blanks in front per level.
QStringList Rows(const TZVTreeList& list)
{
    QStringList rows;
    for (int i = 0; i < list.GetRowCount(); ++i)
        rows << QString(list.GetRow(i)->GetLevel() * 2, u' ') + list.GetCell(0, i)->GetText();
    return rows;
}

class FrameContactListTest : public ::testing::Test {
protected:
    void Load(std::unique_ptr<DataSet> types)
    {
        // The data set is freed when Load returns, so whatever a test asks of the list afterwards
        // must come from what the load took over.
        m_list.SetContactTypes(types.get());
        m_list.LoadContactTypes();
    }

    TZvFrameContacts m_list;
};

TEST_F(FrameContactListTest, WithoutFavouritesTheTypesAreOneFlatList)
{
    Load(Types({{11, "Visit", false}, {12, "Letter", false}}));
    EXPECT_EQ(Rows(m_list.Contacts()), QStringList({"Visit", "Letter"}));
    EXPECT_FALSE(m_list.Contacts().GetGrid().rootIsDecorated());
    EXPECT_EQ(m_list.Contacts().GetCell(1, 1)->GetText(), QStringLiteral("about Letter"));
    EXPECT_FALSE(m_list.Remember().isChecked());
}

TEST_F(FrameContactListTest, FavouritesComeFirstAndEveryTypeAgainUnderAll)
{
    // Two favourites among three types give seven rows: the Favorites group at 0 with rows 1 and
    // 2, the All group at 3 with rows 4 to 6. Telephone thus stands at both 2 and 6.
    Load(Types({{11, "Visit", true}, {12, "Letter", false}, {13, "Telephone", true}}));
    EXPECT_EQ(Rows(m_list.Contacts()),
              QStringList({"Favorites", "  Visit", "  Telephone", "All", "  Visit", "  Letter", "  Telephone"}));
    // The order counts: 99 comes after a hit, so it shows that an unknown id clears the earlier
    // focus.
    const struct {
        int termId;
        int row;
        int selected;
        const char* name;
    } cases[] = {
        {13, 2, 13, "Telephone"}, // the favourite is found first
        {12, 5, 12, "Letter"},
        {99, -1, -1, ""}, // not listed: nothing stays focused
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.termId);
        m_list.SelectTermID(c.termId);
        EXPECT_EQ(m_list.Contacts().GetSelectedIndex(), c.row);
        EXPECT_EQ(m_list.GetSelectedTermID(), c.selected);
        EXPECT_EQ(m_list.GetSelectedName(), QString::fromUtf8(c.name));
    }
    m_list.Contacts().SetSelectedIndex(3);
    EXPECT_EQ(m_list.GetSelectedTermID(), -1) << "a group row";
    EXPECT_EQ(m_list.GetSelectedName(), QString());
}

// In a frame wider than the form's the two visible columns fill the list; the name keeps its width.
TEST_F(FrameContactListTest, TheColumnsShareTheListsWidth)
{
    Load(Types({{1, "Visit", false}}));
    m_list.resize(800, 300);
    // Shown so that Qt lays the frame out at its new size; the viewport width means little before
    // that.
    m_list.show();
    const TZVTreeList& list = m_list.Contacts();
    const int viewport = list.GetGrid().viewport()->width();
    EXPECT_EQ(list.GetColumn(0)->GetWidth(), 226);
    EXPECT_EQ(list.GetColumn(0)->GetWidth() + list.GetColumn(1)->GetWidth(), viewport);
}

TEST_F(FrameContactListTest, NoTypesLeaveTheListEmpty)
{
    Load(Types({}));
    EXPECT_EQ(m_list.Contacts().GetRowCount(), 0);
    m_list.SelectTermID(11);
    EXPECT_EQ(m_list.GetSelectedTermID(), -1);
    // A type added by hand needs no row in the data set and is selected by its id like a loaded
    // one.
    m_list.AddContactType(77, QStringLiteral("Retired type"));
    m_list.SelectTermID(77);
    EXPECT_EQ(m_list.GetSelectedName(), QStringLiteral("Retired type"));
}

TEST_F(FrameContactListTest, TypesWithoutAColumnFailTheLoadAndTheListPaintsAgain)
{
    DataSet types;
    types.AddFieldDef({QStringLiteral("TermId"), FieldType::Integer});
    types.AddFieldDef({QStringLiteral("TermName"), FieldType::String});
    types.AddFieldDef({QStringLiteral("Favorite"), FieldType::Boolean});
    types.Append();
    types.FieldByName(QStringLiteral("TermId")).SetAsInteger(11);
    types.FieldByName(QStringLiteral("TermName")).SetAsString(QStringLiteral("Visit"));
    types.Post();
    m_list.SetContactTypes(&types);

    EXPECT_ANY_THROW(m_list.LoadContactTypes()) << "no Description";
    // A load that throws must leave no update open, since the grid would otherwise stay frozen.
    EXPECT_FALSE(m_list.Contacts().IsUpdating());
    EXPECT_TRUE(m_list.Contacts().GetGrid().updatesEnabled());
}

TEST_F(FrameContactListTest, AChangedFocusIsReported)
{
    Load(Types({{11, "Visit", false}, {12, "Letter", false}}));
    QList<int> reported;
    // The id is read inside the callback, so the focus must already have moved when the change is
    // reported, and one selection must report once.
    m_list.SetOnChange([&] { reported << m_list.GetSelectedTermID(); });
    m_list.SelectTermID(12);
    m_list.SelectTermID(11);
    EXPECT_EQ(reported, (QList<int>{12, 11}));
}

} // namespace
} // namespace qor
