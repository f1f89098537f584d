/*
 * Checks the nodes that link a unit to entries of a register, with one parameterised test for
 * child care centres and schools and a separate one for a refused removal. Each AddressLinkCase
 * supplies the node, the table and the texts that differ, while the fixture adds an unlinked entry
 * to that table and reaches the node through its base class TZVLinkRootItem. The parameterised
 * test then adds the entry with the picker, declines its removal once and confirms it once. The
 * last test opens the console screen instead and expects a school that is in use to stay linked.
 */
#include "AddItemsPicks.h"
#include "AdminObjectNodes.h"
#include "AdminServerWorld.h"
#include "ChildCareUnitNodes.h"
#include "ComputerModule.h"
#include "ConsoleScreen.h"
#include "ModalDialogs.h"
#include "SchoolUnitNodes.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"
#include "ZVAddItems.h"

#include <QAction>
#include <QListWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

// One kind of a unit's address links, with an entry of the register that the demo unit lacks.
struct AddressLinkCase {
    // Used both to find the node below the unit and as the expected title of the picker.
    const char* node;
    // Pasted into the SQL of SetUp and used as the name of the test instance, so it has to be a
    // valid table name and a valid gtest name.
    const char* registerTable;
    const char* demoEntry; // linked to the demo's Norrby unit
    const char* addCommand;
    const char* question; // for the added entry
    int image;            // of the node and its rows
};

const AddressLinkCase kCases[] = {
    {"Child care centres", "childcare_centres", "BVC Norrby", "Add child care centre",
     "Do you want to remove Child care centre: Öster from this unit ?", 35},
    {"Schools", "schools", "Norrby skola", "Add school", "Do you want to remove school: Öster from this unit ?", 34},
};

class UnitAddressLinksTest : public ::testing::TestWithParam<AddressLinkCase> {
protected:
    void SetUp() override
    {
        // The same address serves both kinds: its name becomes the caption of the row and address1
        // its sub item.
        const int address = SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO addresses (name, address1) VALUES "
                                                                  "('Öster', 'Österväg 2') RETURNING address_id"))
                                .ExecScalar()
                                .toInt();
        // A table name can not be a bound parameter, so arg() puts it into the text; the address
        // ID is a value and is bound.
        SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO %1 (address_id, active) VALUES (:address, TRUE)")
                                   .arg(QLatin1String(GetParam().registerTable)))
            .Bind(QStringLiteral("address"), address)
            .Exec();
    }

    // Expands Units and then the unit before looking for the child of each, and throws where the
    // child is missing or of another type. The cast goes to the common base, so the same steps
    // serve the node of either kind.
    TZVLinkRootItem& Links()
    {
        TScopeItem& units = *m_world.LoggedInServer().FindChild("Units");
        units.Snapin().Expand(units);
        auto* norrby = dynamic_cast<TZVObjectScopeItem*>(dynamic_cast<TZVScopeItem&>(units).FindChild("Vårdcentralen Norrby"));
        if (!norrby)
            throw std::runtime_error("no Norrby");
        norrby->Snapin().Expand(*norrby);
        auto* links = dynamic_cast<TZVLinkRootItem*>(norrby->FindChild(GetParam().node));
        if (!links)
            throw std::runtime_error("no link node");
        links->Snapin().Expand(*links);
        return *links;
    }

    // Throws instead of returning null, so that callers can use the row directly in an expectation
    // or pass it to OnResultDelete.
    TResultItem& Row(const QString& name)
    {
        for (int i = 0; i < Links().ResultItems().Count(); ++i)
            if (Links().ResultItems().At(i).Text() == name)
                return Links().ResultItems().At(i);
        throw std::runtime_error("no such row of the unit");
    }

    test::TAdminServerWorld m_world;
    test::ScriptedDialogs m_dialogs;
};

TEST_P(UnitAddressLinksTest, AnEntryOfTheRegisterIsAddedToTheUnitAndRemovedAfterAQuestion)
{
    TZVLinkRootItem& links = Links();
    const QStringList before = test::RowCaptions(links);
    EXPECT_TRUE(before.contains(GetParam().demoEntry));
    EXPECT_FALSE(before.contains("Öster"));
    EXPECT_EQ(links.Module().ActionAdd->text(), GetParam().addCommand);

    // Set up before the trigger, because the picker is modal and is answered while trigger() runs.
    // The demo entry is already linked and so is not offered, which leaves the added one as item
    // 0.
    test::OnNextModal<TZVAddItems>([this](TZVAddItems& picker) {
        EXPECT_EQ(picker.windowTitle(), GetParam().node);
        EXPECT_EQ(test::Offered(picker), QStringList{"Öster"}) << "only the entries the unit has not";
        picker.SrcList().item(0)->setSelected(true);
        picker.accept();
    });
    links.Module().ActionAdd->trigger();
    ASSERT_TRUE(test::RowCaptions(Links()).contains("Öster"));
    EXPECT_EQ(Row("Öster").SubItems(), QStringList{"Österväg 2"});
    EXPECT_EQ(Links().ImageIndex(), GetParam().image);
    EXPECT_EQ(Row("Öster").ImageIndex(), GetParam().image);

    // No comes first and leaves the link, Yes second and removes it. Both questions have the same
    // text, so looking at the first call is enough at the end.
    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    Links().OnResultDelete(Row("Öster"));
    EXPECT_TRUE(test::RowCaptions(Links()).contains("Öster"));
    Links().OnResultDelete(Row("Öster"));
    EXPECT_EQ(test::RowCaptions(Links()), before);
    EXPECT_EQ(m_dialogs.Calls().front().text, GetParam().question);
}

// Instances are named after the table, as in Kinds/UnitAddressLinksTest, because a gtest name
// takes only letters, digits and underscores, and a caption such as "Child care centres" has
// spaces.
INSTANTIATE_TEST_SUITE_P(Kinds, UnitAddressLinksTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.registerTable); });

// The demo unit keeps classes at its school: the school stays, and the refusal is shown. Saved
// as unit-schools.png.
TEST(SchoolUnitLinksTest, ASchoolWhereTheUnitKeepsClassesIsNotRemoved)
{
    test::TConsoleScreen screen;
    auto* schools = dynamic_cast<TZVSchoolUnitRootItem*>(screen.OpenAndSelect({"Units", "Vårdcentralen Norrby", "Schools"}));
    ASSERT_NE(schools, nullptr);
    EXPECT_GT(screen.Shoot("unit-schools.png", {900, 500}), 100);
    ASSERT_EQ(test::RowCaptions(*schools), QStringList{"Norrby skola"});

    test::ScriptedDialogs dialogs;
    // Yes answers the question about the removal and OK closes the refusal that follows it, which
    // makes the two calls counted below.
    dialogs.AnswerMessage(mrYes).AnswerMessage(mrOk);
    // Called directly rather than through OnResultDelete, so that the test sees the result: false
    // although the question was answered with Yes.
    EXPECT_FALSE(schools->RemoveLink(schools->ResultItems().At(0)));
    ASSERT_EQ(dialogs.Calls().size(), 2u);
    EXPECT_EQ(dialogs.Calls().back().text, "The unit keeps classes at this school and can not be removed from it");
    EXPECT_EQ(test::RowCaptions(*schools), QStringList{"Norrby skola"});
}

} // namespace
} // namespace qor
