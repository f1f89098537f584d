/*
 * Drives the console's laboratory nodes and one unit's list of laboratories against a demo server
 * that is built afresh for each test. Dialog answers are scripted before the action that opens the
 * dialog, since the action runs into it at once. A change made under Settings is then read back
 * under Units, or the other way round, which shows that both subtrees work on the same server
 * data.
 */
#include "AddItemsPicks.h"
#include "AdminFacades.h"
#include "AdminLabListFacade.h"
#include "AdminServerWorld.h"
#include "CatalogueTestNodes.h"
#include "ComputerModule.h"
#include "LabUnitNodes.h"
#include "LaboratoryNodes.h"
#include "ModalDialogs.h"
#include "RegisterDialogs.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"
#include "ZVAddItems.h"

#include <QListWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>
#include <optional>

namespace qor {
namespace {

using test::Child;
using test::ChildTexts;
using test::ChooseAndAccept;
using test::Offered;
using test::Row;
using test::RowCaptions;
using test::Trigger;

constexpr auto kChemistryLab = "Klinisk kemi Norrby";
constexpr auto kRegionLab = "Regionlaboratoriet";

// Picks the entries of those texts in the add-items dialog that comes next.
void PickNext(const QStringList& texts, const QStringList& offered)
{
    // The lists are captured by value, because the lambda runs only when the dialog opens, after
    // PickNext has returned and its arguments may be gone.
    test::OnNextModal<TZVAddItemList>([texts, offered](TZVAddItemList& dialog) {
        EXPECT_EQ(Offered(dialog), offered);
        ChooseAndAccept(dialog, texts);
    });
}

// The console on the demo server: the three demo laboratories serve every unit; the chemistry
// laboratory offers "Klinisk kemi", the microbiology one "Mikrobiologi", the regional one none.
class LaboratoryNodesTest : public ::testing::Test {
protected:
    // Labs, Lab and UnitLabs walk down from the server at each call, so a test holds no node
    // reference across an action that may rebuild the children.
    TZVLaboratotyRootItem& Labs()
    {
        return Child<TZVLaboratotyRootItem>(Child<TZVScopeItem>(m_world->LoggedInServer(), "Settings"), "Laboratories");
    }
    TZVLaboratotyItem& Lab(const QString& name) { return Child<TZVLaboratotyItem>(Labs(), name); }
    TZVLabUnitRootItem& UnitLabs()
    {
        auto& units = Child<TZVScopeItem>(m_world->LoggedInServer(), "Units");
        return Child<TZVLabUnitRootItem>(Child<TZVScopeItem>(units, "Vårdcentralen Norrby"), "Laboratories");
    }

    // Built together with the fixture and declared before m_dialogs, so it is constructed first
    // and destroyed last.
    std::optional<test::TAdminServerWorld> m_world{std::in_place};
    test::ScriptedDialogs m_dialogs;
};

TEST_F(LaboratoryNodesTest, ALaboratoryOffersItsRegistersAndAlternatesItsState)
{
    EXPECT_EQ(Labs().ImageIndex(), 21);
    EXPECT_EQ(ChildTexts(Labs()), (QStringList{kChemistryLab, "Mikrobiologen Solna", kRegionLab}));
    EXPECT_EQ(RowCaptions(Lab(kChemistryLab)), QStringList{"Klinisk kemi"});
    EXPECT_TRUE(RowCaptions(Lab(kRegionLab)).isEmpty());

    test::OnNextModal<TZVAddItemList>([](TZVAddItemList& dialog) { dialog.reject(); });
    Trigger(Lab(kRegionLab), Lab(kRegionLab).ActionAddCatalog());
    EXPECT_TRUE(RowCaptions(Lab(kRegionLab)).isEmpty()) << "Cancel links nothing";
    // The second list is the whole offer in its order: a laboratory without registers is offered
    // both.
    PickNext({"Mikrobiologi"}, {"Klinisk kemi", "Mikrobiologi"});
    Trigger(Lab(kRegionLab), Lab(kRegionLab).ActionAddCatalog());
    EXPECT_EQ(RowCaptions(Lab(kRegionLab)), QStringList{"Mikrobiologi"});
    EXPECT_EQ(Row(Lab(kRegionLab), "Mikrobiologi").ImageIndex(), 13);

    m_dialogs.AnswerMessage(mrYes);
    Lab(kRegionLab).OnResultDelete(Row(Lab(kRegionLab), "Mikrobiologi"));
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Do you want to remove catalog: Mikrobiologi ?"));
    EXPECT_TRUE(RowCaptions(Lab(kRegionLab)).isEmpty());

    // Relies on the laboratory starting out active: the first trigger clears Active and gives
    // image 28, the second sets it again.
    Trigger(Lab(kRegionLab), Lab(kRegionLab).ActionAlternateActive());
    EXPECT_FALSE(Lab(kRegionLab).Active);
    EXPECT_EQ(Lab(kRegionLab).ImageIndex(), 28);
    Trigger(Lab(kRegionLab), Lab(kRegionLab).ActionAlternateActive());
    EXPECT_TRUE(Lab(kRegionLab).Active) << "twice is the first state";
}

TEST_F(LaboratoryNodesTest, AnAddressBecomesALaboratoryAndADeletedOneLeavesItsUnits)
{
    // Written straight to the database, so that the new-laboratory dialog has an address that is
    // not yet a laboratory.
    SqlQuery(m_world->Db(), "INSERT INTO addresses (name, address1) VALUES ('Analyslabbet', 'Torget 2')").Exec();
    test::OnNextModal<TZVAddAddress>([](TZVAddAddress& dialog) {
        const QList<QTreeWidgetItem*> lines = dialog.cxTreeAddress->findItems("Analyslabbet", Qt::MatchExactly);
        // ASSERT_EQ leaves only this lambda, but that is enough to keep lines.first() from reading
        // an empty list.
        ASSERT_EQ(lines.size(), 1);
        dialog.cxTreeAddress->setCurrentItem(lines.first());
        dialog.btnOKClick();
    });
    Trigger(Labs(), Labs().ActionNewLab());
    // The new laboratory was added last yet comes first, ahead of "Klinisk kemi Norrby": the
    // children are ordered by name.
    EXPECT_EQ(ChildTexts(Labs()).first(), QStringLiteral("Analyslabbet"));
    EXPECT_EQ(Lab("Analyslabbet").SubItems(), QStringList{"Torget 2"});

    // Nothing else is offered, because the three demo laboratories already serve this unit.
    PickNext({"Analyslabbet"}, {"Analyslabbet"});
    Trigger(UnitLabs(), UnitLabs().Module().ActionAdd);
    EXPECT_EQ(RowCaptions(UnitLabs()).first(), QStringLiteral("Analyslabbet"));

    // The answers are used in order: No makes the first OnScopeDelete return false, Yes makes the
    // second one delete and return true.
    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    EXPECT_FALSE(Lab("Analyslabbet").OnScopeDelete());
    EXPECT_TRUE(Lab("Analyslabbet").OnScopeDelete());
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Do you want to delete laboraty: Analyslabbet ?"));
    // The delete ran on the laboratory's own node, so the unit's list is reloaded before it is
    // read.
    UnitLabs().Refresh();
    EXPECT_FALSE(RowCaptions(UnitLabs()).contains(QStringLiteral("Analyslabbet")));
}

TEST_F(LaboratoryNodesTest, AUnitIsOfferedTheLaboratoriesByNameWhateverTheirCase)
{
    const TRemoteFacade remote = CoAdminLabList::CreateRemote("embedded");
    for (const char* name : {"analyslabbet", "Blodlabbet"}) {
        SqlQuery(m_world->Db(), "INSERT INTO addresses (name, address1) VALUES (:name, 'Torget 2')").Bind("name", name).Exec();
        // The id is read back by name, which works because no other address in this test bears it.
        const int addressId = SqlQuery(m_world->Db(), "SELECT address_id FROM addresses WHERE name = :name")
                                  .Bind("name", name)
                                  .ExecScalar()
                                  .toInt();
        // Marks the address as a laboratory through the facade, without the dialog that the test
        // above covers.
        remote.Call(m_world->LoggedInServer().GetSessionTicket(), AdminLabListFacade::SetLaboratory, addressId, true);
    }
    // By character code "B" (66) comes before "a" (97), so a case-sensitive sort would put
    // Blodlabbet first. The expected order holds only when case is ignored.
    PickNext({"Blodlabbet"}, {"analyslabbet", "Blodlabbet"});
    Trigger(UnitLabs(), UnitLabs().Module().ActionAdd);
    EXPECT_TRUE(RowCaptions(UnitLabs()).contains(QStringLiteral("Blodlabbet")));
}

TEST_F(LaboratoryNodesTest, AUnitListsItsLaboratoriesInactiveOnesToo)
{
    EXPECT_EQ(RowCaptions(UnitLabs()), (QStringList{kChemistryLab, "Mikrobiologen Solna", kRegionLab}));
    // Made inactive before it is unlinked, so that the add dialog further down has an inactive
    // laboratory to offer.
    Trigger(Lab(kRegionLab), Lab(kRegionLab).ActionAlternateActive());
    m_dialogs.AnswerMessage(mrYes);
    UnitLabs().OnResultDelete(Row(UnitLabs(), kRegionLab));
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Do you want to remove lab: Regionlaboratoriet from this unit ?"));
    EXPECT_EQ(RowCaptions(UnitLabs()), (QStringList{kChemistryLab, "Mikrobiologen Solna"}));

    EXPECT_EQ(UnitLabs().Module().ActionAdd->text(), QStringLiteral("Add laboratory"));
    EXPECT_EQ(UnitLabs().Module().ActionAdd->objectName(), QStringLiteral("AddLabToUnit"));
    // Only the laboratory just removed is offered, since the other two are still linked to the
    // unit.
    PickNext({kRegionLab}, {kRegionLab});
    Trigger(UnitLabs(), UnitLabs().Module().ActionAdd);
    EXPECT_EQ(Row(UnitLabs(), kRegionLab).ImageIndex(), 28) << "an inactive laboratory is offered and shown";
    EXPECT_EQ(Row(UnitLabs(), kChemistryLab).ImageIndex(), 21);
}

} // namespace
} // namespace qor
