/*
 * Tests the diagnosis registers from the register list through nested folders to the diagnoses,
 * their link rules and a round trip through an XML file. The fixture finds nodes by caption, and
 * each test queues its dialog answers before the command that needs them. Results are then
 * compared in the tree and through the facade, while counts of the server calls show that a
 * cancelled dialog sent nothing. The last test replaces the whole world, so nodes and tickets
 * taken from the first one must not be used after that.
 */
#include "AdminDiaListFacade.h"
#include "AdminFacades.h"
#include "AdminServerWorld.h"
#include "CatalogueTestNodes.h"
#include "ComputerModule.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DiaRegisterNodes.h"
#include "EditDiaFolder.h"
#include "EditDiaItem.h"
#include "Error.h"
#include "FacadeErrors.h"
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
#include <QTreeWidget>

#include <gtest/gtest.h>
#include <optional>

namespace qor {
namespace {

namespace dialists = AdminDiaListFacade;

using test::ChildTexts;
using test::Child;
using test::Expand;
using test::ResultRowTexts;
using test::Row;
using test::Trigger;

// The register as lines: "folder/sub code name" for folders, "... code name sex force" for
// diagnoses, then the rules by codes; ids left out, so that two servers compare.
class RegisterDump {
public:
    // The ticket is kept as given, so a dump belongs to one session; a new world needs a new
    // RegisterDump.
    RegisterDump(const QString& ticket) : m_ticket(ticket), m_remote(CoAdminDiaList::CreateRemote("embedded")) {}

    // Starts the walk with an empty path, so top folders read "/code". The lines stay in the order
    // the server returns them, so comparing two dumps compares the order too.
    QStringList Of(int diaListId)
    {
        QStringList lines;
        Folders(m_remote.Call(m_ticket, dialists::GetDiaListFolders, diaListId), QString(), lines);
        const FacadeDataSet links = m_remote.Call(m_ticket, dialists::GetDiaListLinks, diaListId);
        for (links->First(); !links->Eof(); links->Next())
            lines << "link " + links->FieldByName("DiaItemCode").AsString() + ">" +
                         links->FieldByName("LinkDiaItemCode").AsString();
        const FacadeDataSet folderLinks = m_remote.Call(m_ticket, dialists::GetDiaListFolderLinks, diaListId);
        for (folderLinks->First(); !folderLinks->Eof(); folderLinks->Next())
            lines << "folder link " + folderLinks->FieldByName("DiaItemCode").AsString() + ">" +
                         folderLinks->FieldByName("DiaFolderCode").AsString();
        return lines;
    }

private:
    // Goes depth first: a folder's own line, its diagnoses, then its subfolders with the path so
    // far. Diagnosis N40 for men in top folder G, without a rule, becomes "/G N40 Benign prostatic
    // hyperplasia M "; the empty rule leaves the trailing space. The recursion ends at a folder
    // without subfolders, where the loop has nothing to run over.
    void Folders(const FacadeDataSet& folders, const QString& path, QStringList& lines)
    {
        for (folders->First(); !folders->Eof(); folders->Next()) {
            // The path is built of codes and not of ids, which differ between databases.
            const QString here = path + "/" + folders->FieldByName("Code").AsString();
            lines << here + " " + folders->FieldByName("Name").AsString();
            const int id = folders->FieldByName("DiaFolderID").AsInteger();
            const FacadeDataSet items = m_remote.Call(m_ticket, dialists::GetDiaFolderItems, id);
            for (items->First(); !items->Eof(); items->Next())
                lines << QStringList{here, items->FieldByName("Code").AsString(), items->FieldByName("Name").AsString(),
                                     items->FieldByName("Sex").AsString(), items->FieldByName("ForceLink").AsString()}
                             .join(' ');
            Folders(m_remote.Call(m_ticket, dialists::GetDiaSubFolders, id), here, lines);
        }
    }

    QString m_ticket;
    TRemoteFacade m_remote;
};

// The world is held in an optional so that a test can end it and build another, while the scripted
// dialogs live on across the change.
class DiaRegisterNodesTest : public ::testing::Test {
protected:
    // Starts from m_world on each call, so it also finds the tree of a replaced world.
    TZVDiaRegisterItem& Root()
    {
        auto& registers = static_cast<TZVScopeItem&>(*m_world->LoggedInServer().FindChild("Registers"));
        // Expand on an expanded node would refresh it; the check leaves the nodes that a test
        // already holds alone.
        if (!registers.Expanded())
            Expand(registers);
        return Child<TZVDiaRegisterItem>(registers, "Diagnoses-register");
    }
    TZVDiaListItem& List(const QString& name) { return Child<TZVDiaListItem>(Root(), name); }
    // Finds folders directly below a register; a nested one is looked up with Child on its parent
    // folder.
    TZVDiaFolderItem& Folder(const QString& list, const QString& name) { return Child<TZVDiaFolderItem>(List(list), name); }
    QString Ticket() { return m_world->LoggedInServer().GetSessionTicket(); }
    TRemoteFacade Remote() { return CoAdminDiaList::CreateRemote("embedded"); }
    // Counts from the start of the current world, so a test that has already saved something must
    // compare with an earlier count.
    int CountOf(const QString& call) { return int(m_world->Calls().count(call)); }

    std::optional<test::TAdminServerWorld> m_world{std::in_place};
    test::ScriptedDialogs m_dialogs;
};

TEST_F(DiaRegisterNodesTest, TheTreeShowsRegistersWithTheirStateFoldersAndDiagnoses)
{
    TZVDiaRegisterItem& root = Root();
    EXPECT_EQ(root.ImageIndex(), -1) << "the root shows no image";
    EXPECT_EQ(root.OpenImageIndex(), -1);
    // The root has no result rows, as the registers are its child nodes.
    EXPECT_EQ(ResultRowTexts(root, "|"), QStringList{});
    QStringList states;
    // Joins caption, state and image into one text for each register, so that a single comparison
    // covers them all: Active goes with image 13, Inactive with 14.
    for (int i = 0; i < root.ScopeItems().Count(); ++i) {
        const TScopeItem& list = root.ScopeItems().At(i);
        states << list.Text() + "|" + list.SubItems().join('|') + "|" + QString::number(list.ImageIndex());
    }
    EXPECT_EQ(states, (QStringList{"Child health diagnoses|Active|13", "Former primary care codes|Inactive|14",
                                   "Primary care diagnoses|Active|13", "School health diagnoses|Active|13"}));
    // Stops the test here if the count is wrong, since the next check indexes the columns.
    ASSERT_EQ(root.Columns.size(), 2);
    EXPECT_EQ(root.Columns[1].Caption, "State");

    TZVDiaListItem& primary = List("Primary care diagnoses");
    EXPECT_EQ(ChildTexts(primary).first(), "Infections");
    EXPECT_EQ(primary.ScopeItems().At(1).SubItems(), QStringList{"C"});
    TZVDiaFolderItem& circulation = Folder("Primary care diagnoses", "Circulation");
    // Subfolders are child nodes of a folder, while its diagnoses are result rows with the code as
    // second text.
    EXPECT_EQ(ChildTexts(circulation), QStringList{"Heart failure"});
    EXPECT_EQ(ResultRowTexts(circulation, "|"), (QStringList{"Essential hypertension|I10", "Atrial fibrillation|I48"}));
    EXPECT_EQ(Row(circulation, "Atrial fibrillation").ImageIndex(), 12);
    EXPECT_EQ(circulation.Columns[0].Width, 450);
}

TEST_F(DiaRegisterNodesTest, NewRegisterTakesTheTypedNameEvenAnEmptyOneAndCancelSendsNothing)
{
    TZVDiaRegisterItem& root = Root();
    const QStringList before = ChildTexts(root);
    // No value stands for Cancel; an empty string, further down, is OK with nothing typed.
    m_dialogs.AnswerText(std::nullopt);
    Trigger(root, root.ActionNewList());
    EXPECT_EQ(ChildTexts(root), before);
    // Zero can be expected outright because the world is new for this test.
    EXPECT_EQ(CountOf("AdminDiaList.UpdateDiaLists"), 0);

    m_dialogs.AnswerText(QString("Dental")).AnswerText(QString());
    Trigger(root, root.ActionNewList());
    Trigger(root, root.ActionNewList());
    // Call 0 is the cancelled prompt, so call 1 is the one answered with "Dental".
    EXPECT_EQ(m_dialogs.Calls()[1].caption, "Diagnoses-register");
    EXPECT_EQ(m_dialogs.Calls()[1].text, "Name");
    const QStringList after = ChildTexts(root);
    EXPECT_EQ(after.size(), before.size() + 2);
    EXPECT_TRUE(after.contains("Dental"));
    // The empty name is taken as it is and gives a register with an empty caption.
    EXPECT_TRUE(after.contains(QString()));
    EXPECT_EQ(List("Dental").SubItems(), QStringList{"Active"});
}

TEST_F(DiaRegisterNodesTest, PropertiesRenameAndInactivateARegisterAndANonEmptyOneIsNotDeleted)
{
    test::OnNextModal<TZVEditDiaList>([](TZVEditDiaList& dialog) {
        EXPECT_EQ(dialog.edtName->text(), "School health diagnoses");
        EXPECT_TRUE(dialog.cbActive->isChecked());
        dialog.edtName->setText("School diagnoses");
        dialog.cbActive->setChecked(false);
        dialog.accept();
    });
    List("School health diagnoses").OnScopeProperties();
    // Looked up under the new name, which also shows that the rename has reached the tree.
    TZVDiaListItem& renamed = List("School diagnoses");
    EXPECT_EQ(renamed.SubItems(), QStringList{"Inactive"});
    EXPECT_EQ(renamed.ImageIndex(), 14);

    m_dialogs.AnswerMessage(mrYes);
    // The refusal leaves OnScopeDelete as an exception and is told by the facade's own code, not
    // by its text. The failure inside the block is reached only if nothing was thrown.
    try {
        renamed.OnScopeDelete();
        ADD_FAILURE() << "a register with folders was deleted";
    } catch (const EOleException& error) {
        EXPECT_EQ(FacadeErrorCode(error.ErrorCode()), dialists::kDiaListNotEmptyCode);
    }
    EXPECT_EQ(m_dialogs.Texts().first(), "Do you want to delete diagnoses register: School diagnoses ?");
    EXPECT_TRUE(ChildTexts(Root()).contains("School diagnoses"));

    // Both answers are queued at once: the text names the new register, and Yes confirms its
    // deletion afterwards.
    m_dialogs.AnswerText(QString("Empty")).AnswerMessage(mrYes);
    Trigger(Root(), Root().ActionNewList());
    // False is no refusal here: the refresh has already taken the node out of the tree, and the
    // next check confirms that the register is gone.
    EXPECT_FALSE(List("Empty").OnScopeDelete()) << "the refresh removes the node";
    EXPECT_FALSE(ChildTexts(Root()).contains("Empty"));
}

TEST_F(DiaRegisterNodesTest, FoldersNeedANameNestAndGoOnlyWhenEmpty)
{
    TZVDiaListItem& list = List("Child health diagnoses");
    // Answers the message that the first OK brings up for the missing name.
    m_dialogs.AnswerMessage(mrOk);
    test::OnNextModal<TZVEditDiaFolder>([this](TZVEditDiaFolder& dialog) {
        dialog.DBEditCode->setText("T");
        dialog.btnOKClick();
        EXPECT_TRUE(dialog.isVisible()) << "no name";
        // The line break is dropped and nothing takes its place, so "Teeth" and "and" run
        // together; the folder is looked up under that name below.
        dialog.DBMemoName->setPlainText("Teeth\r\nand mouth");
        EXPECT_EQ(dialog.DBMemoName->toPlainText(), "Teethand mouth");
        dialog.btnOKClick();
        // Still a single message after the second OK, so the name was accepted.
        EXPECT_EQ(m_dialogs.Texts(), QStringList{"You must supply a name."});
    });
    Trigger(list, list.ActionNewFolder());
    TZVDiaFolderItem& teeth = Folder("Child health diagnoses", "Teethand mouth");
    // A folder made on a register is a top folder and has no parent.
    EXPECT_TRUE(Remote().Call(Ticket(), dialists::GetDiaFolder, teeth.DiaFolderID)->FieldByName("ParentFolderID").IsNull());

    test::OnNextModal<TZVEditDiaFolder>([](TZVEditDiaFolder& dialog) {
        dialog.DBMemoName->setPlainText("Caries");
        dialog.accept();
    });
    Trigger(teeth, teeth.ActionNewFolder());
    TZVDiaFolderItem& caries = Child<TZVDiaFolderItem>(teeth, "Caries");
    // The same command on a folder makes that folder the parent.
    EXPECT_EQ(Remote().Call(Ticket(), dialists::GetDiaFolder, caries.DiaFolderID)->FieldByName("ParentFolderID").AsInteger(),
              teeth.DiaFolderID);

    // Two folders have been saved by now, so the cancelled dialog is measured against this count
    // and not against zero.
    const int folderSaves = CountOf("AdminDiaList.UpdateDiaFolders");
    test::OnNextModal<TZVEditDiaFolder>([](TZVEditDiaFolder& dialog) { dialog.reject(); });
    Trigger(teeth, teeth.ActionNewFolder());
    EXPECT_EQ(CountOf("AdminDiaList.UpdateDiaFolders"), folderSaves) << "cancel sends nothing";

    // In order: Yes to deleting the outer folder, Ok to the refusal, Yes to deleting the inner
    // one.
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrOk).AnswerMessage(mrYes);
    // Refused because "Caries" is still inside.
    EXPECT_FALSE(teeth.OnScopeDelete());
    EXPECT_TRUE(caries.OnScopeDelete());
    // The first text is left out; it is the message about the missing name.
    EXPECT_EQ(m_dialogs.Texts().mid(1),
              (QStringList{"Do you want to delete folder Teethand mouth ?",
                           "Folder Teethand mouth can not be deleted. All subfolders and  diagnoses must be deleted first.",
                           "Do you want to delete folder Caries ?"}));
    // The id is read from the node after the delete, so this relies on the node staying in place
    // when OnScopeDelete returns true.
    EXPECT_TRUE(Remote().Call(Ticket(), dialists::GetDiaFolder, caries.DiaFolderID)->IsEmpty());
}

TEST_F(DiaRegisterNodesTest, DeletingADiagnosisNamesItsLinksAndRemovesThem)
{
    TZVDiaFolderItem& symptoms = Folder("Primary care diagnoses", "Symptoms and findings");
    // Taken before the delete, as the row that carries the id is gone afterwards.
    const int r00 = static_cast<TZVCatalogueItem&>(Row(symptoms, "Palpitations")).ID();
    // No and Yes are for "Headache", the last Yes for "Palpitations".
    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes).AnswerMessage(mrYes);
    symptoms.OnResultDelete(Row(symptoms, "Headache"));
    EXPECT_EQ(m_dialogs.Texts().back(), "Do you want to delete diagnoses: Headache ?");
    EXPECT_TRUE(ResultRowTexts(symptoms, "|").contains("Headache|R51")) << "No keeps it";

    symptoms.OnResultDelete(Row(symptoms, "Headache"));
    EXPECT_FALSE(ResultRowTexts(symptoms, "|").contains("Headache|R51"));

    // "Atrial fibrillation" has a link to this diagnosis, so the question names it instead of
    // being the short one "Headache" got.
    symptoms.OnResultDelete(Row(symptoms, "Palpitations"));
    EXPECT_EQ(m_dialogs.Texts().back(),
              "Diagnose Palpitations is linked to:\r\nAtrial fibrillation\r\n\r\nDo you want to delete selected diagnose ?");
    EXPECT_TRUE(Remote().Call(Ticket(), dialists::GetDiaItem, r00)->IsEmpty());
    // The links pointing at the diagnosis must go with it, or they would lead to a diagnosis that
    // no longer exists.
    EXPECT_TRUE(Remote().Call(Ticket(), dialists::GetDiaItemLinkRefs, r00)->IsEmpty());
    EXPECT_FALSE(ResultRowTexts(symptoms, "|").contains("Palpitations|R00"));
}

// Picks the folder and then the diagnosis below it in the picker, in that order.
void PickFolderAndDiagnosis(TZVAddDiaLink& picker, const QString& folder, const QString& diagnosis)
{
    const QList<QTreeWidgetItem*> folders = picker.cxTLDiaLink->findItems(folder, Qt::MatchExactly);
    // Ends only this helper on failure; the calling test goes on.
    ASSERT_EQ(folders.size(), 1);
    // Opening the folder brings its diagnoses into the tree, so it must come before the search for
    // the diagnosis.
    folders.first()->setExpanded(true);
    const int read = folders.first()->childCount();
    // Closing and opening again must not add the same diagnoses a second time.
    folders.first()->setExpanded(false);
    folders.first()->setExpanded(true);
    EXPECT_EQ(folders.first()->childCount(), read) << "a folder with content is read once";
    // The recursive flag is needed because the diagnosis lies below a folder; the search for the
    // folder itself covers the top level only.
    const QList<QTreeWidgetItem*> items = picker.cxTLDiaLink->findItems(diagnosis, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(items.size(), 1);
    picker.btnOKClick();
    EXPECT_TRUE(picker.isVisible()) << "nothing chosen";
    // Select adds to the selection instead of replacing it, so the folder is still chosen when the
    // diagnosis is added.
    picker.cxTLDiaLink->setCurrentItem(folders.first(), 0, QItemSelectionModel::Select);
    picker.cxTLDiaLink->setCurrentItem(items.first(), 0, QItemSelectionModel::Select);
    picker.btnOKClick();
}

TEST_F(DiaRegisterNodesTest, ANewDiagnosisWithAComplementRuleNeedsALinkAndSavesItsLinksUnderItsNewId)
{
    TZVDiaFolderItem& symptoms = Folder("Primary care diagnoses", "Symptoms and findings");
    m_dialogs.AnswerMessage(mrOk);
    test::OnNextModal<TZVEditDiaItem>([this](TZVEditDiaItem& dialog) {
        dialog.DBEditCode->setText("R07");
        dialog.DBMemoName->setPlainText("Chest pain");
        dialog.cbSexMale->setChecked(true);
        dialog.cbSexFemale->setChecked(true);
        EXPECT_FALSE(dialog.cbSexMale->isChecked()) << "the sex boxes exclude each other";
        // Both boxes are now off, which is stored as a null sex and not as an empty text.
        dialog.cbSexFemale->setChecked(false);
        // This rule demands at least one link, so the OK that follows is refused while the list is
        // empty; it is stored as "L".
        dialog.cbLinkLink->setChecked(true);
        dialog.btnOKClick();
        EXPECT_EQ(m_dialogs.Texts(), QStringList{"Diagnosis link is missing."});
        // Set from within the outer dialog, just before the button that opens the picker on top of
        // it.
        test::OnNextModal<TZVAddDiaLink>(
            [](TZVAddDiaLink& picker) { PickFolderAndDiagnosis(picker, "Circulation", "Essential hypertension"); });
        dialog.btnAddClick();
        // The folder and the diagnosis share one list, although they are stored as two kinds of
        // link.
        EXPECT_EQ(dialog.lbDiaLink->count(), 2);
        dialog.btnOKClick();
    });
    Trigger(symptoms, symptoms.ActionNewItem());
    ASSERT_TRUE(ResultRowTexts(symptoms, "|").contains("Chest pain|R07"));
    // The diagnosis has an id only once it is saved, yet the links were picked before that; the
    // checks below read them back under this id.
    const int r07 = static_cast<TZVCatalogueItem&>(Row(symptoms, "Chest pain")).ID();
    const FacadeDataSet saved = Remote().Call(Ticket(), dialists::GetDiaItem, r07);
    EXPECT_TRUE(saved->FieldByName("Sex").IsNull());
    EXPECT_EQ(saved->FieldByName("ForceLink").AsString(), "L");
    EXPECT_EQ(Remote().Call(Ticket(), dialists::GetDiaFolderLinks, r07)->FieldByName("Name").AsString(), "Circulation");
    EXPECT_EQ(Remote().Call(Ticket(), dialists::GetDiaItemLinks, r07)->FieldByName("Name").AsString(), "Essential hypertension");
}

TEST_F(DiaRegisterNodesTest, AnEditClearsTheRulesAndALinkRemovedThenCancelledStays)
{
    TZVDiaFolderItem& circulation = Folder("Primary care diagnoses", "Circulation");
    TResultItem& fibrillation = Row(circulation, "Atrial fibrillation");
    // Kept as a number, so that the server can be asked about the diagnosis whatever happens to
    // the row.
    const int i48 = static_cast<TZVCatalogueItem&>(fibrillation).ID();
    test::OnNextModal<TZVEditDiaItem>([](TZVEditDiaItem& dialog) {
        ASSERT_EQ(dialog.lbDiaLink->count(), 1);
        dialog.lbDiaLink->setCurrentRow(0);
        dialog.btnDeleteClick();
        EXPECT_EQ(dialog.lbDiaLink->count(), 0);
        // Removing the link has changed only the dialog's list; without OK nothing is sent, and
        // the server still has the one link.
        dialog.reject();
    });
    circulation.OnResultProperties(fibrillation);
    EXPECT_EQ(Remote().Call(Ticket(), dialists::GetDiaItemLinks, i48)->RecordCount(), 1);

    test::OnNextModal<TZVEditDiaItem>([](TZVEditDiaItem& dialog) {
        EXPECT_TRUE(dialog.cbLinkAll->isChecked());
        EXPECT_EQ(dialog.DBEditCode->text(), "I48");
        // With the rule cleared no link is required, so OK accepts the emptied list.
        dialog.cbLinkAll->setChecked(false);
        dialog.lbDiaLink->setCurrentRow(0);
        dialog.btnDeleteClick();
        dialog.btnOKClick();
    });
    circulation.OnResultProperties(Row(circulation, "Atrial fibrillation"));
    const FacadeDataSet saved = Remote().Call(Ticket(), dialists::GetDiaItem, i48);
    // A cleared rule is stored as null, the same as a diagnosis that never had one.
    EXPECT_TRUE(saved->FieldByName("ForceLink").IsNull());
    EXPECT_TRUE(Remote().Call(Ticket(), dialists::GetDiaItemLinks, i48)->IsEmpty());
}

TEST_F(DiaRegisterNodesTest, ARegisterEditedInTheConsoleIsExportedAndImportedIntoAFreshDatabase)
{
    // The new name tells the exported register from "Primary care diagnoses", which the fresh
    // database has as well.
    test::OnNextModal<TZVEditDiaList>([](TZVEditDiaList& dialog) {
        dialog.edtName->setText("Exported care diagnoses");
        dialog.accept();
    });
    List("Primary care diagnoses").OnScopeProperties();
    TZVDiaListItem& edited = List("Exported care diagnoses");
    // The dump is a list of plain texts, so it outlives the world it was read from.
    const QStringList exported = RegisterDump(Ticket()).Of(edited.DiaListID);
    // Guards the final comparison: two empty dumps would be equal too.
    ASSERT_GT(exported.size(), 20);
    // The trailing space is the empty rule; on failure the whole dump is printed.
    EXPECT_TRUE(exported.contains("/G N40 Benign prostatic hyperplasia M ")) << exported.join('\n').toStdString();
    EXPECT_TRUE(exported.contains("link I48>R00"));
    EXPECT_TRUE(exported.contains("folder link E11>K"));

    QTemporaryDir folder;
    const QString file = folder.filePath("diagnoses.xml");
    m_dialogs.AnswerFiles({file});
    Trigger(edited, edited.ActionExport());
    ASSERT_TRUE(QFile::exists(file));

    // Ends the first server together with its tree: "edited" refers to nothing from here on, and
    // only the file and the dump are carried over.
    m_world.reset();
    m_world.emplace();
    auto& registers = static_cast<TZVScopeItem&>(*m_world->LoggedInServer().FindChild("Registers"));
    // The file answers the import's file prompt and Ok closes the message it ends with.
    m_dialogs.AnswerFiles({file}).AnswerMessage(mrOk);
    test::OnNextModal<TFormRegImport>([](TFormRegImport& dialog) {
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("lbRegister"));
        // The file holds one register, so the import offers a single entry, named by kind and
        // register.
        ASSERT_EQ(list->count(), 1);
        EXPECT_EQ(list->item(0)->text(), "Diagnoses: Exported care diagnoses");
        dialog.findChild<QPushButton*>(QStringLiteral("ButtonImport"))->click();
    });
    Trigger(registers, registers.ContextMenu->actions().at(0));
    // This name can only come from the file, as the fresh database does not have it.
    TZVDiaListItem& imported = List("Exported care diagnoses");
    EXPECT_EQ(imported.SubItems(), QStringList{"Active"});
    // The new register has its own ids; the dump leaves ids out, so folders, diagnoses, rules and
    // links must agree, in the same order.
    EXPECT_EQ(RegisterDump(Ticket()).Of(imported.DiaListID), exported);
}

} // namespace
} // namespace qor
