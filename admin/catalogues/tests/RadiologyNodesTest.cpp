/*
 * Drives the console's radiology catalogue and laboratory nodes against an embedded demo server
 * and checks the captions, icons, messages and stored rows that result. A test first queues what
 * the coming dialogs are to do, then triggers a node's action, which opens those dialogs, and
 * afterwards reads the tree again. Fields the tree does not show are read through the remote
 * facade or straight from the database, so a wrong save is not hidden by a right caption. The
 * fixture builds its own server world for each test, so changes to the demo data do not carry
 * over.
 */
#include "AddItemsPicks.h"
#include "AdminFacades.h"
#include "AdminRadiologyCatalogFacade.h"
#include "AdminServerWorld.h"
#include "CatalogueNodes.h"
#include "CatalogueTestNodes.h"
#include "ComputerModule.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EditRadiology.h"
#include "Error.h"
#include "FacadeErrors.h"
#include "ModalDialogs.h"
#include "QorData.h"
#include "RadiologyNodes.h"
#include "RegisterDialogs.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"
#include "ZVAddItems.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>
#include <optional>

namespace qor {
namespace {

namespace radiologycatalog = AdminRadiologyCatalogFacade;

using test::Child;
using test::ChildTexts;
using test::Offered;
using test::ResultRowTexts;
using test::Row;
using test::RowCaptions;
using test::Trigger;

// Both names must match the demo data letter for letter: they serve as captions to find nodes by
// and as expected texts.
constexpr auto kDemoLab = "Röntgen, Centralsjukhuset";
constexpr auto kXray = "Konventionell röntgen och DT";

// The console on the embedded demo server: the radiology department of the address register
// offers the two demo catalogues.
class RadiologyNodesTest : public ::testing::Test {
protected:
    // These accessors search the tree by caption on every call. After a reload, call them again
    // rather than keep an earlier reference, since the reload may have replaced the node.
    TZVScopeItem& Registers() { return Child<TZVScopeItem>(m_world->LoggedInServer(), "Registers"); }
    TZVRadiologyListItem& Catalogues() { return Child<TZVRadiologyListItem>(Registers(), "Radiology catalog"); }
    TZVRadiologyRootItem& Catalogue(const QString& name) { return Child<TZVRadiologyRootItem>(Catalogues(), name); }
    // Laboratories hang under "Settings", while the catalogues hang under "Registers".
    TZVRadiologyLabRootItem& Labs()
    {
        return Child<TZVRadiologyLabRootItem>(Child<TZVScopeItem>(m_world->LoggedInServer(), "Settings"), "Radiology labs");
    }
    TZVRadiologyLabItem& Lab(const QString& name) { return Child<TZVRadiologyLabItem>(Labs(), name); }
    QString Ticket() { return m_world->LoggedInServer().GetSessionTicket(); }
    // A way to the server that goes past the console nodes, used to see what was really stored.
    TRemoteFacade Remote() { return CoAdminRadiologyCatalog::CreateRemote("embedded"); }
    // Counts the recorded calls of one facade method, named as "Facade.Method". Compare it with a
    // count taken earlier when the setup may already have made such calls.
    int CountOf(const QString& call) { return int(m_world->Calls().count(call)); }

    // A new catalogue of that name through the console, active unless said otherwise.
    void NewCatalogue(const QString& name, bool active = true)
    {
        // The handler is queued before the trigger because the modal dialog opens and closes
        // inside it. The two-line description is there on purpose: a later check looks at how the
        // list flattens it.
        test::OnNextModal<TZVEditRadiologyCatalog>([name, active](TZVEditRadiologyCatalog& dialog) {
            EXPECT_TRUE(dialog.cbActive->isChecked()) << "a new catalogue is active";
            dialog.edtName->setText(name);
            dialog.memDescription->setPlainText("Line one\nline two");
            dialog.cbActive->setChecked(active);
            dialog.accept();
        });
        Trigger(Catalogues(), Catalogues().ActionNewCatalog());
    }

    // A new folder or examination of that name in the node through the console.
    void NewItem(TZVRadiologyFolderItem& node, bool folder, const QString& name)
    {
        // Goes through btnOKClick and not accept, so the dialog's own checks run as they do for a
        // user. A catalogue can be passed as the node too, which makes a top-level item.
        test::OnNextModal<TZVEditRadiologyItem>([name](TZVEditRadiologyItem& dialog) {
            dialog.edtName->setText(name);
            dialog.btnOKClick();
        });
        Trigger(node, folder ? node.ActionNewFolder() : node.ActionNewExamination());
    }

    // Reads the item's stored record by its id, which stays valid when the tree nodes are rebuilt.
    FacadeDataSet Item(int itemId) { return Remote().Call(Ticket(), radiologycatalog::GetRadiologyItem, itemId); }

    // Declared before the scripted dialogs and thus destroyed after them, as members go in reverse
    // order.
    std::optional<test::TAdminServerWorld> m_world{std::in_place};
    test::ScriptedDialogs m_dialogs;
};

TEST_F(RadiologyNodesTest, CataloguesShowTheirStateAndTheirFoldersAndExaminationsLevelByLevel)
{
    TZVRadiologyListItem& catalogues = Catalogues();
    EXPECT_EQ(catalogues.Columns.size(), 3);
    EXPECT_EQ(catalogues.ImageIndex(), -1);
    EXPECT_EQ(ChildTexts(catalogues), (QStringList{kXray, "Ultraljud"}));
    TZVRadiologyRootItem& xray = Catalogue(kXray);
    EXPECT_EQ(xray.SubItems(), (QStringList{"Active", "Skelett, lungor och datortomografi."}));
    EXPECT_EQ(xray.ImageIndex(), 13);
    // Folders become children in the tree, whereas examinations are rows in the result list. That
    // is why the top-level "Lungröntgen" is missing here and turns up in the next check.
    EXPECT_EQ(ChildTexts(xray), (QStringList{"Datortomografi", "Skelett"}));
    EXPECT_EQ(ResultRowTexts(xray, "|"), QStringList{"Lungröntgen|GAC|Frontal och sidobild."});
    auto& ct = Child<TZVRadiologyFolderItem>(xray, "Datortomografi");
    // Each row is its caption, code and description joined by "|".
    EXPECT_EQ(ResultRowTexts(ct, "|"),
              (QStringList{"DT buk med kontrast|CTB10|Intravenöst kontrastmedel. Kreatinin högst 60 dagar gammalt. "
                           "Fastande 4 timmar. Vikt behövs för kontrastdosen.",
                           "DT hjärna|CTH00|Utan kontrast."}));
    EXPECT_EQ(Row(ct, "DT hjärna").ImageIndex(), 12);

    // "MR" sorts between the two demo catalogues, so the next check also shows that a new one is
    // not simply appended.
    NewCatalogue("MR", false);
    EXPECT_EQ(ChildTexts(Catalogues()), (QStringList{kXray, "MR", "Ultraljud"}));
    // The line break in the description has become a space, since the list shows it on one line.
    EXPECT_EQ(Catalogue("MR").SubItems(), (QStringList{"Inactive", "Line one line two"})) << "an inactive one stays listed";
    // The icon follows the state: 13 for an active catalogue, 14 for an inactive one.
    EXPECT_EQ(Catalogue("MR").ImageIndex(), 14);

    // Taken after MR was created, so that its own save is not counted. Rejecting the properties
    // dialog must leave the number unchanged.
    const int saves = CountOf("AdminRadiologyCatalog.UpdateRadiologyCatalogs");
    test::OnNextModal<TZVEditRadiologyCatalog>([](TZVEditRadiologyCatalog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Properties: Radiology catalog");
        EXPECT_EQ(dialog.edtName->text(), "MR");
        EXPECT_FALSE(dialog.cbActive->isChecked());
        dialog.reject();
    });
    Catalogue("MR").OnScopeProperties();
    EXPECT_EQ(CountOf("AdminRadiologyCatalog.UpdateRadiologyCatalogs"), saves);

    test::OnNextModal<TZVEditRadiologyCatalog>([](TZVEditRadiologyCatalog& dialog) {
        dialog.cbActive->setChecked(true);
        dialog.cbReadOnlyItems->setChecked(true);
        dialog.accept();
    });
    Catalogue("MR").OnScopeProperties();
    EXPECT_EQ(Catalogue("MR").SubItems().value(0), "Active");
    // The list columns hold only the name, state and description, so the read-only flag has to be
    // read from the server.
    const FacadeDataSet mr = Remote().Call(Ticket(), radiologycatalog::GetRadiologyCatalog, Catalogue("MR").CatID);
    EXPECT_TRUE(mr->FieldByName("ReadOnlyItems").AsBoolean());
}

TEST_F(RadiologyNodesTest, NewItemsLieWhereTheyAreMadeWithTheDefaultsOfANewExamination)
{
    NewCatalogue("MR");
    TZVRadiologyRootItem& mr = Catalogue("MR");
    test::OnNextModal<TZVEditRadiologyItem>([](TZVEditRadiologyItem& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "New folder");
        EXPECT_TRUE(dialog.pnlExamination->isHidden());
        dialog.edtName->setText("Huvud");
        dialog.btnOKClick();
    });
    Trigger(mr, mr.ActionNewFolder());
    auto& head = Child<TZVRadiologyFolderItem>(Catalogue("MR"), "Huvud");
    // The folder dialog hides the examination panel, yet the stored folder still carries the
    // examination defaults: 30 days, location "N" and price 0.
    const FacadeDataSet folder = Item(head.ItemID);
    EXPECT_TRUE(folder->FieldByName("ParentItemID").IsNull()) << "a top-level item has no parent";
    EXPECT_EQ(folder->FieldByName("CatID").AsInteger(), head.CatID);
    EXPECT_TRUE(folder->FieldByName("Folder").AsBoolean());
    EXPECT_EQ(folder->FieldByName("MaxCreatininAge").AsInteger(), 30);
    EXPECT_EQ(folder->FieldByName("Location").AsString(), "N");
    EXPECT_EQ(folder->FieldByName("Price").AsCurrencyRaw(), 0);

    // One answer for each refused OK below: first the missing name, then the link without its
    // closing tag. Both must be queued before the dialog opens.
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    test::OnNextModal<TZVEditRadiologyItem>([](TZVEditRadiologyItem& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "New examination");
        EXPECT_FALSE(dialog.pnlExamination->isHidden());
        EXPECT_EQ(dialog.seMaxCreatininAge->value(), 30);
        EXPECT_EQ(dialog.seMaxCreatininAge->minimum(), 1);
        EXPECT_TRUE(dialog.rbNone->isChecked());
        EXPECT_FALSE(dialog.memInfoURL->toolTip().isEmpty());
        dialog.btnOKClick();
        EXPECT_TRUE(dialog.isVisible()) << "no name";
        dialog.edtName->setText("MR hjärna");
        dialog.memInfoURL->setPlainText("<a href=\"https://mr.example\">MR");
        dialog.btnOKClick();
        // The dialog stays open after a refusal and keeps its input, so the same handler can
        // correct the link and go on.
        EXPECT_TRUE(dialog.isVisible()) << "a broken link";
        dialog.memInfoURL->setPlainText("<a href=\"https://mr.example\">MR</a>");
        dialog.edtPrice->setText("1250.5");
        dialog.cbRequiredCreatinin->setChecked(true);
        dialog.seMaxCreatininAge->setValue(14);
        dialog.rbBilateral->setChecked(true);
        dialog.btnOKClick();
    });
    Trigger(head, head.ActionNewExamination());
    EXPECT_EQ(m_dialogs.Texts(), (QStringList{"You must supply a name.", "Info Url syntax not valid."}));
    ASSERT_EQ(RowCaptions(head), QStringList{"MR hjärna"});
    // The id is kept because the row is looked up anew after the edit. The cast to a reference
    // throws if the row is no catalogue item, which fails the test at once.
    const int brainId = dynamic_cast<TZVCatalogueItem&>(Row(head, "MR hjärna")).ID();
    FacadeDataSet brain = Item(brainId);
    EXPECT_EQ(brain->FieldByName("ParentItemID").AsInteger(), head.ItemID);
    EXPECT_EQ(brain->FieldByName("CatID").AsInteger(), head.CatID);
    EXPECT_TRUE(brain->FieldByName("Code").IsNull()) << "an empty code is null";
    // The raw currency value counts ten-thousandths: 1250.5 * 10000 = 12505000.
    EXPECT_EQ(brain->FieldByName("Price").AsCurrencyRaw(), 12505000);
    // The choice of side is stored as a letter: "B" for the bilateral button, against the "N" seen
    // above for a folder.
    EXPECT_EQ(brain->FieldByName("Location").AsString(), "B");
    EXPECT_EQ(brain->FieldByName("MaxCreatininAge").AsInteger(), 14);
    EXPECT_TRUE(brain->FieldByName("RequiredCreatinin").AsBoolean());

    // Editing keeps the item's place and shows what it holds.
    test::OnNextModal<TZVEditRadiologyItem>([](TZVEditRadiologyItem& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Edit examination");
        EXPECT_EQ(dialog.seMaxCreatininAge->value(), 14);
        EXPECT_TRUE(dialog.rbBilateral->isChecked());
        dialog.edtCode->setText("MRH");
        dialog.btnOKClick();
    });
    head.OnResultProperties(Row(head, "MR hjärna"));
    // The last part is empty because no description was entered, and the new code appears without
    // an explicit refresh by the test.
    EXPECT_EQ(ResultRowTexts(head, "|"), QStringList{"MR hjärna|MRH|"});
    brain = Item(brainId);
    EXPECT_EQ(brain->FieldByName("ParentItemID").AsInteger(), head.ItemID);
    EXPECT_FALSE(brain->FieldByName("Folder").AsBoolean());

    // A folder's own properties rename it in its parent's list.
    test::OnNextModal<TZVEditRadiologyItem>([](TZVEditRadiologyItem& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Edit folder");
        dialog.edtName->setText("Huvud och hals");
        dialog.btnOKClick();
    });
    // The same properties dialog opens from the folder's own node. The check then reads the
    // parent's list, where the new name must show.
    head.OnScopeProperties();
    EXPECT_EQ(ChildTexts(Catalogue("MR")), QStringList{"Huvud och hals"});
}

TEST_F(RadiologyNodesTest, DeletesAskAndAFolderOrCatalogueWithItemsStays)
{
    NewCatalogue("MR");
    NewItem(Catalogue("MR"), true, "Huvud");
    auto& head = Child<TZVRadiologyFolderItem>(Catalogue("MR"), "Huvud");
    NewItem(head, false, "MR hjärna");

    // Yes answers the question and OK closes the message about the refusal. The server's error is
    // shown here and does not reach the caller.
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrOk);
    EXPECT_FALSE(head.OnScopeDelete()) << "a folder with items stays";
    EXPECT_EQ(m_dialogs.Texts().value(0), "Do you want to delete folder: Huvud?");
    EXPECT_TRUE(m_dialogs.Texts().value(1).contains("The folder holds folders or examinations"))
        << m_dialogs.Texts().value(1).toStdString();

    m_dialogs.AnswerMessage(mrNo);
    head.OnResultDelete(Row(head, "MR hjärna"));
    EXPECT_EQ(m_dialogs.Texts().value(2), "Do you want to delete examination: MR hjärna ?");
    EXPECT_EQ(RowCaptions(head), QStringList{"MR hjärna"}) << "No keeps it";

    // A catalogue's refusal is not shown as a message but thrown, so only the question gets an
    // answer.
    m_dialogs.AnswerMessage(mrYes);
    // Written as a try block rather than a throw check because the error code inside the exception
    // matters too: it tells a catalogue with items from other failures.
    try {
        Catalogue("MR").OnScopeDelete();
        ADD_FAILURE() << "a catalogue with items was deleted";
    } catch (const EOleException& error) {
        EXPECT_EQ(FacadeErrorCode(error.ErrorCode()), radiologycatalog::kCatalogueNotEmptyCode);
    }

    // Two answers for two deletes, in this order: the examination must go first, or the folder
    // would still count as filled.
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrYes);
    head.OnResultDelete(Row(head, "MR hjärna"));
    EXPECT_TRUE(RowCaptions(head).isEmpty());
    // The return value tells the console whether to take the node out itself. Compare the
    // catalogue below, which returns false although its delete succeeds.
    EXPECT_TRUE(head.OnScopeDelete()) << "the console takes an empty folder out";

    // The test calls OnScopeDelete directly, so no console removes the folder's node. The refresh
    // reloads the children, and the reference to the folder must not be used after it.
    Catalogue("MR").Refresh();
    m_dialogs.AnswerMessage(mrYes);
    EXPECT_FALSE(Catalogue("MR").OnScopeDelete()) << "the refresh of the list removes the node";
    EXPECT_EQ(m_dialogs.Texts().back(), "Do you want to delete catalog: MR?");
    EXPECT_EQ(ChildTexts(Catalogues()), (QStringList{kXray, "Ultraljud"}));
}

TEST_F(RadiologyNodesTest, LaboratoriesOfferLinkedCataloguesAndSwitchTheirState)
{
    TZVRadiologyLabRootItem& labs = Labs();
    EXPECT_EQ(labs.ImageIndex(), 36);
    EXPECT_EQ(ChildTexts(labs), QStringList{kDemoLab});
    EXPECT_EQ(Lab(kDemoLab).SubItems(), QStringList{"Sjukhusvägen 1"});
    // Both demo catalogues are already linked to the laboratory, which is why the dialog below has
    // only the new one to offer.
    EXPECT_EQ(RowCaptions(Lab(kDemoLab)), (QStringList{kXray, "Ultraljud"}));

    NewCatalogue("MR", false);
    test::OnNextModal<TZVAddItemList>([](TZVAddItemList& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Add catalog");
        EXPECT_EQ(Offered(dialog), QStringList{"MR"}) << "linked catalogues are not offered";
        // Row 0 is MR, the single line offered. That it is inactive does not keep it from being
        // linked.
        dialog.SrcList().item(0)->setSelected(true);
        dialog.accept();
    });
    TZVRadiologyLabItem& lab = Lab(kDemoLab);
    Trigger(lab, lab.ActionAddCatalog());
    EXPECT_EQ(RowCaptions(lab), (QStringList{kXray, "MR", "Ultraljud"}));
    // A linked catalogue keeps the icon of its own state, here 14 for the inactive MR.
    EXPECT_EQ(Row(lab, "MR").ImageIndex(), 14);
    EXPECT_EQ(Row(lab, "Ultraljud").ImageIndex(), 13);

    // Removing it from the laboratory only cuts the link. The catalogue itself must still be in
    // the register afterwards.
    m_dialogs.AnswerMessage(mrYes);
    lab.OnResultDelete(Row(lab, "MR"));
    EXPECT_EQ(m_dialogs.Texts().back(), "Do you want to remove catalog: MR ?");
    EXPECT_EQ(RowCaptions(lab), (QStringList{kXray, "Ultraljud"}));
    EXPECT_TRUE(ChildTexts(Catalogues()).contains("MR")) << "the catalogue stays";

    // One action switches both ways: icon 36 becomes 37, and the second trigger brings 36 back.
    // The node is looked up again in between, as the switch may have rebuilt the list.
    Trigger(lab, lab.ActionAlternateActive());
    EXPECT_FALSE(Lab(kDemoLab).Active);
    EXPECT_EQ(Lab(kDemoLab).ImageIndex(), 37) << "an inactive laboratory stays listed";
    TZVRadiologyLabItem& inactive = Lab(kDemoLab);
    Trigger(inactive, inactive.ActionAlternateActive());
    EXPECT_EQ(Lab(kDemoLab).ImageIndex(), 36);
}

TEST_F(RadiologyNodesTest, AnyAddressBecomesALaboratoryAndStaysInTheRegisterWhenItIsNoMore)
{
    SqlQuery(m_world->Db(), "INSERT INTO addresses (name, address1) VALUES ('Bildcentrum', 'Torget 2')").Exec();
    // Queues the choice for one dialog only, so it has to be called before each trigger. The name
    // must match exactly one line of the address tree, otherwise the handler stops before it
    // presses OK.
    const auto pick = [](const QString& name) {
        test::OnNextModal<TZVAddAddress>([name](TZVAddAddress& dialog) {
            const QList<QTreeWidgetItem*> lines = dialog.cxTreeAddress->findItems(name, Qt::MatchExactly);
            ASSERT_EQ(lines.size(), 1);
            dialog.cxTreeAddress->setCurrentItem(lines.first());
            dialog.btnOKClick();
        });
    };
    // Cancel is tried first, while no laboratory has been set in this world, so the expected count
    // is plainly 0.
    test::OnNextModal<TZVAddAddress>([](TZVAddAddress& dialog) { dialog.reject(); });
    Trigger(Labs(), Labs().ActionNewLab());
    EXPECT_EQ(CountOf("AdminRadiologyCatalog.SetRadiologyLab"), 0) << "Cancel adds nothing";

    pick("Bildcentrum");
    Trigger(Labs(), Labs().ActionNewLab());
    EXPECT_EQ(ChildTexts(Labs()), (QStringList{"Bildcentrum", kDemoLab})) << "by name";
    EXPECT_TRUE(Lab("Bildcentrum").Active);
    EXPECT_EQ(Lab("Bildcentrum").SubItems(), QStringList{"Torget 2"});

    // The demo laboratory is made inactive so that picking it again has something to change. The
    // list must still hold two laboratories: the pick updates the old one and adds no second.
    Trigger(Lab(kDemoLab), Lab(kDemoLab).ActionAlternateActive());
    pick(kDemoLab);
    Trigger(Labs(), Labs().ActionNewLab());
    EXPECT_TRUE(Lab(kDemoLab).Active) << "picking a laboratory again makes it active";
    EXPECT_EQ(ChildTexts(Labs()).size(), 2);

    // The first delete is declined and the second confirmed, so the laboratory has to survive the
    // first call for the second to find it.
    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    EXPECT_FALSE(Lab("Bildcentrum").OnScopeDelete());
    EXPECT_EQ(m_dialogs.Texts().back(), "Do you want to delete radiology lab: Bildcentrum ?");
    EXPECT_TRUE(Lab("Bildcentrum").OnScopeDelete());
    Labs().Refresh();
    EXPECT_EQ(ChildTexts(Labs()), QStringList{kDemoLab});
    // Only the laboratory role is gone: the row in the address register is still there.
    EXPECT_EQ(SqlQuery(m_world->Db(), "SELECT COUNT(*) FROM addresses WHERE name = 'Bildcentrum'").ExecScalar().toInt(), 1);
}

// Laboratories of either kind are listed by name: a lower-case one is not put after the capitals.
TEST_F(RadiologyNodesTest, LaboratoriesAreListedByNameWhateverItsCase)
{
    // In plain character order "b" (98) comes after "R" (82), so a case-sensitive sort would list
    // this one last.
    SqlQuery(m_world->Db(), "INSERT INTO addresses (name, address1) VALUES ('bildcentrum', 'Torget 2')").Exec();
    const int addressId =
        SqlQuery(m_world->Db(), "SELECT address_id FROM addresses WHERE name = 'bildcentrum'").ExecScalar().toInt();
    // Sets the laboratory directly through the facade, as the dialog is not what is tested here.
    Remote().Call(Ticket(), radiologycatalog::SetRadiologyLab, addressId, true);
    EXPECT_EQ(ChildTexts(Labs()), (QStringList{"bildcentrum", kDemoLab}));
}

TEST_F(RadiologyNodesTest, ExportFromAFolderWritesTheWholeCatalogueWithItsTree)
{
    // The export starts at a subfolder, but the file must hold the whole catalogue, including the
    // other folder and the top-level examination.
    auto& skeleton = Child<TZVRadiologyFolderItem>(Catalogue(kXray), "Skelett");
    QTemporaryDir folder;
    const QString file = folder.filePath("radiology.xml");
    m_dialogs.AnswerFiles({file});
    Trigger(skeleton, skeleton.ActionExport());
    TXMLQorData document = LoadQorData(file);
    // Fatal on failure, because the next line takes the first entry.
    ASSERT_EQ(document.Data().RegRadiologyCatalog().Count(), 1);
    TXMLRegRadiologyCatalog catalogue = document.Data().RegRadiologyCatalog().Items(0);
    EXPECT_EQ(catalogue.Name(), kXray);
    EXPECT_TRUE(catalogue.Active());
    EXPECT_TRUE(catalogue.ReadOnlyItems());
    QStringList top;
    for (int i = 0; i < catalogue.RadiologyItem().Count(); ++i)
        top << catalogue.RadiologyItem().Items(i).Name();
    // Folders come before examinations. By name alone "Lungröntgen" would stand between the two
    // folders.
    EXPECT_EQ(top, (QStringList{"Datortomografi", "Skelett", "Lungröntgen"}));
    TXMLRadiologyItem ct = catalogue.RadiologyItem().Items(0);
    EXPECT_TRUE(ct.Folder());
    ASSERT_EQ(ct.RadiologyItem().Count(), 2);
    TXMLRadiologyItem abdomen = ct.RadiologyItem().Items(0);
    EXPECT_EQ(abdomen.Name(), "DT buk med kontrast");
    EXPECT_EQ(abdomen.Code(), "CTB10");
    // The file gives the price in whole units, not in the ten-thousandths of the raw currency
    // value.
    EXPECT_DOUBLE_EQ(abdomen.Price(), 2400);
    EXPECT_TRUE(abdomen.RequiredCreatinin());
    EXPECT_TRUE(abdomen.RequiredLengthWeight());
    // Differs from the default of 30, so it shows that the stored value was exported.
    EXPECT_EQ(abdomen.MaxCreatininAge(), 60);
}

} // namespace
} // namespace qor
