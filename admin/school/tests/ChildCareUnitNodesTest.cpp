/*
 * Runs a unit's child care centre node through adding and removing a link, against a logged-in
 * test server and its database. SetUp puts a centre in the register that the demo unit is not
 * linked to; the test picks it in the add dialog, checks the new row, then first declines and then
 * confirms its removal. Centres() walks the console tree down to the node, and Row() uses it to
 * find a row by caption.
 */
#include "AdminObjectNodes.h"
#include "AdminServerWorld.h"
#include "ChildCareUnitNodes.h"
#include "ComputerModule.h"
#include "ModalDialogs.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"
#include "ZVAddItems.h"

#include <QAction>
#include <QListWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

// "Child care centres" of the demo's Norrby unit, with a centre of the register the test adds.
class ChildCareUnitNodesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The address carries the texts the test reads later: name becomes the row's caption and
        // address1 its sub item. It goes in first because the centre's record needs the returned
        // address_id.
        const int address = SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO addresses (name, address1) VALUES "
                                                                  "('BVC Öster', 'Österväg 2') RETURNING address_id"))
                                .ExecScalar()
                                .toInt();
        SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO childcare_centres (address_id, active) VALUES (:address, TRUE)"))
            .Bind(QStringLiteral("address"), address)
            .Exec();
    }

    // Units and the unit are expanded before a child of theirs is looked up. A child that is
    // missing or of another type makes the cast null and throws; gtest's ASSERT macros need a void
    // function, and this one returns a reference.
    TZVChildCareUnitRootItem& Centres()
    {
        TScopeItem& units = *m_world.LoggedInServer().FindChild("Units");
        units.Snapin().Expand(units);
        auto* norrby = dynamic_cast<TZVObjectScopeItem*>(dynamic_cast<TZVScopeItem&>(units).FindChild("Vårdcentralen Norrby"));
        if (!norrby)
            throw std::runtime_error("no Norrby");
        norrby->Snapin().Expand(*norrby);
        auto* centres = dynamic_cast<TZVChildCareUnitRootItem*>(norrby->FindChild("Child care centres"));
        if (!centres)
            throw std::runtime_error("no centres node");
        centres->Snapin().Expand(*centres);
        return *centres;
    }

    TResultItem& Row(const QString& name)
    {
        for (int i = 0; i < Centres().ResultItems().Count(); ++i)
            if (Centres().ResultItems().At(i).Text() == name)
                return Centres().ResultItems().At(i);
        throw std::runtime_error("no such centre of the unit");
    }

    test::TAdminServerWorld m_world;
    test::ScriptedDialogs m_dialogs;
};

TEST_F(ChildCareUnitNodesTest, ACentreOfTheRegisterIsAddedToTheUnitAndRemovedAfterAQuestion)
{
    TZVChildCareUnitRootItem& centres = Centres();
    const QStringList before = test::RowCaptions(centres);
    EXPECT_TRUE(before.contains("BVC Norrby")) << "the demo's centre of the unit";
    EXPECT_FALSE(before.contains("BVC Öster"));
    EXPECT_EQ(centres.Module().ActionAdd->text(), "Add child care centre");

    // Registered before the trigger, because the picker is modal and has to be answered while
    // trigger() is still running.
    test::OnNextModal<TZVAddItems>([](TZVAddItems& picker) {
        EXPECT_EQ(picker.windowTitle(), "Child care centres");
        QStringList offered;
        for (int i = 0; i < picker.SrcList().count(); ++i)
            offered << picker.SrcList().item(i)->text();
        EXPECT_EQ(offered, QStringList{"BVC Öster"}) << "only the centres the unit has not";
        picker.SrcList().item(0)->setSelected(true);
        picker.accept();
    });
    centres.Module().ActionAdd->trigger();
    ASSERT_TRUE(test::RowCaptions(Centres()).contains("BVC Öster"));
    EXPECT_EQ(Row("BVC Öster").SubItems(), QStringList{"Österväg 2"});

    // Queued before the deletes and used in order: the first delete gets No and leaves the row,
    // the second gets Yes and brings the list back to before.
    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    Centres().OnResultDelete(Row("BVC Öster"));
    EXPECT_TRUE(test::RowCaptions(Centres()).contains("BVC Öster"));
    Centres().OnResultDelete(Row("BVC Öster"));
    EXPECT_EQ(test::RowCaptions(Centres()), before);
    EXPECT_EQ(m_dialogs.Calls().front().text, "Do you want to remove Child care centre: BVC Öster from this unit ?");
}

} // namespace
} // namespace qor
