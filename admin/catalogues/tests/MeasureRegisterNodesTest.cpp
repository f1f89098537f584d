/*
 * Tests the procedure registers of the console from the tree nodes through the edit dialogs to the
 * server, and back again through the facade. Each test scripts its dialogs and message answers
 * first and then triggers the node, because the action meets them while it runs. What the nodes
 * show is checked through child and row texts, and what the server holds through direct facade
 * calls, Dump and counts of recorded calls. The last test also replaces the whole server, to
 * import into a database that has never seen the exported register.
 */
#include "AdminFacades.h"
#include "AdminMeasureFacade.h"
#include "AdminServerWorld.h"
#include "CatalogueTestNodes.h"
#include "ComputerModule.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EditMeasure.h"
#include "Error.h"
#include "FacadeErrors.h"
#include "MeasureRegisterNodes.h"
#include "ModalDialogs.h"
#include "RegImport.h"
#include "ScriptedDialogs.h"
#include "SnapinItems.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <optional>

namespace qor {
namespace {

namespace measures = AdminMeasureFacade;

using test::ChildTexts;
using test::Child;
using test::Expand;
using test::ResultRowTexts;
using test::Row;
using test::Trigger;

// Fills the entry dialog and presses OK.
void FillAndOk(const QString& name, const QString& code)
{
    // The texts are captured by value, since the lambda runs after FillAndOk has returned, when
    // the next action opens the dialog.
    test::OnNextModal<TZVEditMeasure>([name, code](TZVEditMeasure& dialog) {
        dialog.DBEditName->setText(name);
        dialog.DBEditCode->setText(code);
        dialog.Button1Click();
    });
}

// The register as "path/name code folder" lines, ids left out, so that two servers compare.
QStringList Dump(const QString& ticket, int measureListId)
{
    // Reads through the facade and not through the tree, so the lines show what the server has
    // stored, whatever the nodes have loaded.
    const TRemoteFacade remote = CoAdminMeasure::CreateRemote("embedded");
    QStringList lines;
    // A std::function and not auto, because the lambda has to call itself by name.
    std::function<void(const FacadeDataSet&, const QString&)> walk = [&](const FacadeDataSet& entries, const QString& path) {
        for (entries->First(); !entries->Eof(); entries->Next()) {
            const QString here = path + "/" + entries->FieldByName("Name").AsString();
            const bool folder = entries->FieldByName("Folder").AsBoolean();
            // The space before the code is there even when the code is empty, so a folder named
            // Fillings without one gives "/Fillings  folder" with two spaces. The description is
            // added only when there is one.
            lines << here + " " + entries->FieldByName("Code").AsString() + (folder ? " folder" : "") +
                         (entries->FieldByName("Description").AsString().isEmpty()
                              ? ""
                              : " " + entries->FieldByName("Description").AsString());
            // A folder's entries follow directly after its own line and before its next sibling,
            // with the folder's name added to the path.
            if (folder)
                walk(remote.Call(ticket, measures::GetMeasureSubItems, entries->FieldByName("MeasureItemID").AsInteger()), here);
        }
    };
    // The empty start path gives top-level entries a single leading slash, as in "/Fillings".
    walk(remote.Call(ticket, measures::GetMeasureListItems, measureListId), QString());
    return lines;
}

// The console on the embedded demo server, whose casebook types offer registers of their own.
class MeasureRegisterNodesTest : public ::testing::Test {
protected:
    TZVScopeItem& Registers()
    {
        auto& registers = static_cast<TZVScopeItem&>(*m_world->LoggedInServer().FindChild("Registers"));
        // Expanded once for each server: later calls find the node open and leave its children as
        // they are, while a new m_world starts with a closed one.
        if (!registers.Expanded())
            Expand(registers);
        return registers;
    }
    TZVMeasureListItem& Root() { return Child<TZVMeasureListItem>(Registers(), "Procedure register"); }
    // Looked up by the name the register has now, so after a rename the new name must be given.
    TZVMeasureRootItem& List(const QString& name) { return Child<TZVMeasureRootItem>(Root(), name); }
    TZVMeasureFolderItem& Folder(TZVScopeItem& parent, const QString& name) { return Child<TZVMeasureFolderItem>(parent, name); }
    QString Ticket() { return m_world->LoggedInServer().GetSessionTicket(); }
    TRemoteFacade Remote() { return CoAdminMeasure::CreateRemote("embedded"); }
    // Counts the calls recorded by the current m_world. The tests mostly take the number before an
    // action and compare afterwards, as earlier steps may have made the same call.
    int CountOf(const QString& call) { return int(m_world->Calls().count(call)); }
    // A new register of that name, through the console.
    TZVMeasureRootItem& NewRegister(const QString& name)
    {
        // The name has to be queued before the trigger, which asks for it at once.
        m_dialogs.AnswerText(name);
        Trigger(Root(), Root().ActionNewMeasureType());
        return List(name);
    }

    // Optional so that a test can destroy the server and build a fresh one halfway through, while
    // m_dialogs lives on.
    std::optional<test::TAdminServerWorld> m_world{std::in_place};
    test::ScriptedDialogs m_dialogs;
};

TEST_F(MeasureRegisterNodesTest, RegistersShowTheirStateAndTheirFoldersAndProceduresLevelByLevel)
{
    TZVMeasureListItem& root = Root();
    EXPECT_EQ(root.ImageIndex(), -1) << "the root shows no image";
    EXPECT_EQ(root.OpenImageIndex(), -1);
    EXPECT_EQ(root.Columns[0].Caption, "Procedure register");
    ASSERT_TRUE(ChildTexts(root).contains("Primary care procedures"));
    TZVMeasureRootItem& primary = List("Primary care procedures");
    EXPECT_EQ(primary.SubItems(), QStringList{"Active"});
    EXPECT_EQ(primary.ImageIndex(), 13);
    EXPECT_EQ(ChildTexts(primary), (QStringList{"Injections", "Tests", "Wound care"}));
    // Folders are child nodes and procedures are result rows, so a register with nothing but
    // folders at its top has no rows.
    EXPECT_EQ(ResultRowTexts(primary, "|"), QStringList{});
    TZVMeasureFolderItem& wounds = Folder(primary, "Wound care");
    // Columns are name, code and description, and the closing bar stands for an empty description.
    // The rows go by name and not by code: QB002, QB003, QB001.
    EXPECT_EQ(ResultRowTexts(wounds, "|"),
              (QStringList{"Dressing change|QB002|", "Removal of sutures|QB003|", "Suture of wound|QB001|"}));
    EXPECT_EQ(Row(wounds, "Dressing change").ImageIndex(), 12);
    EXPECT_EQ(wounds.Columns.size(), 3);

    test::OnNextModal<TZVEditMeasureList>([](TZVEditMeasureList& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Properties procedures-register");
        EXPECT_EQ(dialog.edtName->text(), "School health procedures");
        dialog.cbActive->setChecked(false);
        dialog.accept();
    });
    // The dialog handler above clears the active box, and this call opens that dialog. The checks
    // below fetch the node again to read the saved state.
    List("School health procedures").OnScopeProperties();
    EXPECT_EQ(List("School health procedures").SubItems(), QStringList{"Inactive"});
    EXPECT_EQ(List("School health procedures").ImageIndex(), 14);
}

TEST_F(MeasureRegisterNodesTest, ANewRegisterTakesTheTypedNameAndARegisterGoesOnlyWhenTheServerLetsIt)
{
    TZVMeasureListItem& root = Root();
    const QStringList before = ChildTexts(root);
    // No text stands for a cancelled input box: the children stay the same and no update is sent.
    m_dialogs.AnswerText(std::nullopt);
    Trigger(root, root.ActionNewMeasureType());
    EXPECT_EQ(ChildTexts(root), before);
    EXPECT_EQ(CountOf("AdminMeasure.UpdateMeasureLists"), 0);
    EXPECT_EQ(m_dialogs.Calls()[0].caption, "New procedure register");
    EXPECT_EQ(m_dialogs.Calls()[0].text, "Name");

    TZVMeasureRootItem& dental = NewRegister("Dental");
    EXPECT_EQ(dental.SubItems(), QStringList{"Active"});

    // A register that holds entries stays, and the error reaches the console.
    m_dialogs.AnswerMessage(mrYes);
    // The refusal arrives as an exception out of OnScopeDelete, so a normal return is the failure
    // here. The facade's own code has to be taken out of the OLE error code before it can be
    // compared.
    try {
        List("Primary care procedures").OnScopeDelete();
        ADD_FAILURE() << "a register with entries was deleted";
    } catch (const EOleException& error) {
        EXPECT_EQ(FacadeErrorCode(error.ErrorCode()), measures::kListNotEmptyCode);
    }
    EXPECT_EQ(m_dialogs.Texts().back(), "Do you want to delete procedure register: Primary care procedures?");

    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    // Both calls return false, the first because the answer is No, the second although the
    // register is deleted. The return value can't tell them apart, so the child list is checked
    // after each.
    EXPECT_FALSE(List("Dental").OnScopeDelete());
    EXPECT_TRUE(ChildTexts(Root()).contains("Dental")) << "No keeps it";
    EXPECT_FALSE(List("Dental").OnScopeDelete()) << "the refresh removes the node";
    EXPECT_FALSE(ChildTexts(Root()).contains("Dental"));
}

TEST_F(MeasureRegisterNodesTest, NewEntriesNestWhereTheyAreMadeAndCancelSendsNothing)
{
    TZVMeasureRootItem& dental = NewRegister("Dental");
    test::OnNextModal<TZVEditMeasure>([](TZVEditMeasure& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "New folder");
        dialog.DBEditName->setText("Fillings");
        dialog.Button1Click();
    });
    Trigger(dental, dental.ActionNewFolder());
    TZVMeasureFolderItem& fillings = Folder(List("Dental"), "Fillings");
    // A folder made directly in a register has a null parent id; one made in another folder, like
    // Composite below, carries that folder's MeasureItemID.
    EXPECT_TRUE(
        Remote().Call(Ticket(), measures::GetMeasureItem, fillings.MeasureItemID)->FieldByName("ParentMeasureItemID").IsNull());

    FillAndOk("Composite", "");
    Trigger(fillings, fillings.ActionNewFolder());
    TZVMeasureFolderItem& composite = Folder(fillings, "Composite");
    EXPECT_EQ(Remote()
                  .Call(Ticket(), measures::GetMeasureItem, composite.MeasureItemID)
                  ->FieldByName("ParentMeasureItemID")
                  .AsInteger(),
              fillings.MeasureItemID);

    test::OnNextModal<TZVEditMeasure>([](TZVEditMeasure& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "New procedure");
        dialog.DBEditName->setText("One surface");
        dialog.DBEditCode->setText("D100");
        dialog.DBMemoDescription->setPlainText("Front teeth");
        dialog.Button1Click();
    });
    Trigger(composite, composite.ActionNewMeasure());
    EXPECT_EQ(ResultRowTexts(composite, "|"), QStringList{"One surface|D100|Front teeth"});

    // Taken after the three saves above, so that the comparison covers the cancelled dialog alone.
    const int saves = CountOf("AdminMeasure.UpdateMeasureItems");
    test::OnNextModal<TZVEditMeasure>([](TZVEditMeasure& dialog) { dialog.reject(); });
    Trigger(composite, composite.ActionNewMeasure());
    EXPECT_EQ(CountOf("AdminMeasure.UpdateMeasureItems"), saves);
    EXPECT_EQ(Dump(Ticket(), dental.MeasureListID), (QStringList{"/Fillings  folder", "/Fillings/Composite  folder",
                                                                 "/Fillings/Composite/One surface D100 Front teeth"}));

    // A folder's own properties rename it in its parent's list.
    test::OnNextModal<TZVEditMeasure>([](TZVEditMeasure& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Edit folder");
        EXPECT_EQ(dialog.DBEditName->text(), "Composite");
        dialog.DBEditName->setText("Composite resin");
        dialog.Button1Click();
    });
    composite.OnScopeProperties();
    // Walks down from the register by name, which shows that the parent lists the folder under its
    // new name and no longer under the old one.
    EXPECT_EQ(ChildTexts(Folder(List("Dental"), "Fillings")), QStringList{"Composite resin"});
}

TEST_F(MeasureRegisterNodesTest, TheNameComesFirstAndACodeOfAnotherEntryOfTheRegisterIsAskedAbout)
{
    TZVMeasureFolderItem& wounds = Folder(List("Primary care procedures"), "Wound care");
    const int searches = CountOf("AdminMeasure.FindMeasureItemsByCode");
    // In the order the boxes appear: OK closes the missing-name message, Cancel turns down the
    // duplicate code, and the last OK saves in spite of it.
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrCancel).AnswerMessage(mrOk);
    test::OnNextModal<TZVEditMeasure>([this](TZVEditMeasure& dialog) {
        dialog.DBEditCode->setText("QB001");
        dialog.Button1Click();
        EXPECT_TRUE(dialog.isVisible()) << "no name";
        EXPECT_EQ(m_dialogs.Texts(), QStringList{"You must supply a name."});
        dialog.DBEditName->setText("Second suture");
        dialog.Button1Click();
        EXPECT_TRUE(dialog.isVisible()) << "Cancel keeps the dialog open";
        dialog.Button1Click();
    });
    Trigger(wounds, wounds.ActionNewMeasure());
    // mid(1) skips the missing-name message. The question comes twice, since the first was
    // answered with Cancel and OK was pressed again.
    EXPECT_EQ(m_dialogs.Texts().mid(1), (QStringList{"Code already exist for procedure Suture of wound. Save anyway?",
                                                     "Code already exist for procedure Suture of wound. Save anyway?"}));
    EXPECT_EQ(m_dialogs.Calls()[1].type, MsgDlgType::mtInformation);
    EXPECT_EQ(m_dialogs.Calls()[1].buttons, mbOKCancel);
    // Three presses of OK make two searches: the one without a name stops before the code is
    // looked up.
    EXPECT_EQ(CountOf("AdminMeasure.FindMeasureItemsByCode"), searches + 2);
    EXPECT_TRUE(ResultRowTexts(wounds, "|").contains("Second suture|QB001|"));

    // The entry's own code is no duplicate; a code of another register is none either.
    const int asked = int(m_dialogs.Calls().size());
    test::OnNextModal<TZVEditMeasure>([](TZVEditMeasure& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Edit procedure");
        dialog.DBEditCode->setText("QC100");
        dialog.Button1Click();
    });
    wounds.OnResultProperties(Row(wounds, "Dressing change"));
    // The first save changed the code from QB002 to QC100, so this one finds QC100 on the very
    // entry being edited and must not ask.
    FillAndOk("Dressing change", "QC100");
    wounds.OnResultProperties(Row(wounds, "Dressing change"));
    // Compares the number of all scripted calls, so a message of any kind during the two saves
    // would fail the test.
    EXPECT_EQ(int(m_dialogs.Calls().size()), asked);
    EXPECT_TRUE(ResultRowTexts(wounds, "|").contains("Dressing change|QC100|"));
}

TEST_F(MeasureRegisterNodesTest, AFolderWithEntriesIsNotDeletedAndEmptyOnesAndProceduresAre)
{
    TZVMeasureRootItem& primary = List("Primary care procedures");
    TZVMeasureFolderItem& tests = Folder(primary, "Tests");
    // Yes answers the question and OK closes the error. Unlike a register with entries, which
    // throws, a folder with entries shows a message and returns false.
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrOk);
    EXPECT_FALSE(tests.OnScopeDelete());
    EXPECT_EQ(m_dialogs.Texts(), (QStringList{"Do you want to delete procedure folder: Tests?",
                                              "Selected item has subitems and can not be deleted."}));
    EXPECT_EQ(m_dialogs.Calls()[1].type, MsgDlgType::mtError);

    // One answer for each of the three OnResultDelete calls below; the row is looked up anew for
    // each.
    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes).AnswerMessage(mrYes);
    tests.OnResultDelete(Row(tests, "Spirometry"));
    EXPECT_EQ(m_dialogs.Texts().back(), "Do you want to delete procedure item: Spirometry ?");
    EXPECT_EQ(ResultRowTexts(tests, "|").size(), 2) << "No keeps it";
    tests.OnResultDelete(Row(tests, "Spirometry"));
    tests.OnResultDelete(Row(tests, "ECG recording"));
    EXPECT_TRUE(ResultRowTexts(tests, "|").isEmpty());
    m_dialogs.AnswerMessage(mrYes);
    // The same call that was refused at the start goes through now that both procedures are gone.
    EXPECT_TRUE(tests.OnScopeDelete());
    Expand(primary);
    EXPECT_EQ(ChildTexts(primary), (QStringList{"Injections", "Wound care"}));
}

TEST_F(MeasureRegisterNodesTest, ARegisterIsExportedAndImportedIntoAFreshDatabaseAndReplacedOnASecondImport)
{
    // Renamed before the export, because the fresh demo database has a "Primary care procedures"
    // of its own. Under the new name the first import adds a register and only the second
    // overwrites one.
    test::OnNextModal<TZVEditMeasureList>([](TZVEditMeasureList& dialog) {
        dialog.edtName->setText("Exported procedures");
        dialog.accept();
    });
    List("Primary care procedures").OnScopeProperties();
    TZVMeasureRootItem& exportedList = List("Exported procedures");
    TZVMeasureFolderItem& wounds = Folder(exportedList, "Wound care");
    // A folder within a folder, without a code, holding a procedure with a description: this takes
    // the export through nesting, empty fields and filled ones.
    FillAndOk("Burns", "");
    Trigger(wounds, wounds.ActionNewFolder());
    TZVMeasureFolderItem& burns = Folder(wounds, "Burns");
    test::OnNextModal<TZVEditMeasure>([](TZVEditMeasure& dialog) {
        dialog.DBEditName->setText("Cooling");
        dialog.DBEditCode->setText("QB010");
        dialog.DBMemoDescription->setPlainText("Twenty minutes of water");
        dialog.Button1Click();
    });
    Trigger(burns, burns.ActionNewMeasure());
    const QStringList exported = Dump(Ticket(), exportedList.MeasureListID);
    // The three top folders, two tests, three wound procedures, Burns and Cooling make ten of the
    // twelve lines.
    ASSERT_EQ(exported.size(), 12);
    EXPECT_TRUE(exported.contains("/Wound care/Burns/Cooling QB010 Twenty minutes of water"));

    // Belongs to the test and not to m_world, so the exported file outlives the change of server
    // and is removed at the end.
    QTemporaryDir folder;
    const QString file = folder.filePath("procedures.xml");
    m_dialogs.AnswerFiles({file});
    Trigger(burns, burns.ActionExport()); // a folder exports its whole register
    ASSERT_TRUE(QFile::exists(file));

    // The nodes referred to by exportedList, wounds and burns go with the old world. From here on
    // only the exported lines and the file are used, and nodes are looked up again.
    m_world.reset();
    m_world.emplace();
    // Queues the file choice and the closing message, then picks the register in the import
    // dialog. The caption tells whether the server already has a register of that name.
    const auto import = [this, &file](const QString& caption) {
        m_dialogs.AnswerFiles({file}).AnswerMessage(mrOk);
        test::OnNextModal<TFormRegImport>([caption](TFormRegImport& dialog) {
            auto* list = dialog.findChild<QListWidget*>(QStringLiteral("lbRegister"));
            // The file holds a single register, and the check guards item(0) below.
            ASSERT_EQ(list->count(), 1);
            EXPECT_EQ(list->item(0)->text(), caption);
            dialog.findChild<QPushButton*>(QStringLiteral("ButtonImport"))->click();
        });
        // The import is taken by its position as the first action of the menu, so another action
        // placed before it would be triggered instead.
        Trigger(Registers(), Registers().ContextMenu->actions().at(0));
    };
    // Counted before the first import: that one adds a register and the second replaces it, so the
    // total after both is one more and not two.
    const int registers = Remote().Call(Ticket(), measures::GetMeasureLists)->RecordCount();
    import("Procedure: Exported procedures");
    EXPECT_EQ(List("Exported procedures").SubItems(), QStringList{"Active"});
    // Equal although the new server gave out its own ids, because Dump leaves them out.
    EXPECT_EQ(Dump(Ticket(), List("Exported procedures").MeasureListID), exported);

    // A second import empties the register and fills it again.
    import("Procedure: Exported procedures (Overwrite)");
    EXPECT_EQ(Remote().Call(Ticket(), measures::GetMeasureLists)->RecordCount(), registers + 1);
    // An import that added to the old entries instead of replacing them would show each line twice
    // here.
    EXPECT_EQ(Dump(Ticket(), List("Exported procedures").MeasureListID), exported);
}

} // namespace
} // namespace qor
