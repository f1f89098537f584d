/*
 * Drives the template management dialog and its manager against a test server, once per backend,
 * and checks the widgets as well as what the store holds afterwards. AddTree builds the usual
 * starting tree through a manager of its own, so the dialogs under test have to load it from the
 * store. Modal windows are handled by callbacks registered before the action that opens them, and
 * message, text and file prompts by answers queued in ScriptedDialogs. The cases cover rights,
 * folders, saving, moving, renaming and the round trip through an exchange file.
 */
#include "FormPrescEditTemplate.h"
#include "FormPrescManageTemplate.h"
#include "PrescTemplateManager.h"
#include "PrescriptionSvTemplate.h"

#include "PrescTemplatesServerFixture.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "ModalDialogs.h"
#include "QorData.h"
#include "PrescSVTemplatesFacade.h"
#include "ScriptedDialogs.h"
#include "XmlDocument.h"
#include "ZVRegImport.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QToolButton>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

namespace ops = PrescSVTemplatesFacade;

class TemplateManagementTest : public test::PrescTemplatesServerTest {
protected:
    void SetUp() override
    {
        // Runs first, as the two users below are built from members of the base fixture.
        PrescTemplatesServerTest::SetUp();
        m_annaUser = {{kEmbeddedServerName, m_anna, m_unitId}, m_annaId, 0};
        // Level 1 is enough for IsAdministrator, while Anna's level 0 limits her to her own lists.
        m_adminUser = {{kEmbeddedServerName, m_admin, m_unitId}, m_adminId, 1};
    }

    // A list of the user with a subgroup "Pain" holding a subgroup "Strong" and a template, and a
    // template directly in the list.
    int AddTree(const TTemplateUser& user, const QString& name, bool common)
    {
        // A fresh manager needs no loading here: NewList loads the lists, so the reloads after the
        // later saves already include the new one.
        TPrescTemplateManager manager(user);
        const int listId = manager.NewList(name, common);
        // The kind is PrivateList even for a common list, which does no harm because NewGroup and
        // SaveTemplate read just the two ids of the folder.
        const TTemplateFolder list{TTemplateFolder::Kind::PrivateList, name, 0, listId};
        const int painId = manager.NewGroup(QStringLiteral("Pain"), list);
        const TTemplateFolder pain{TTemplateFolder::Kind::Group, QStringLiteral("Pain"), painId, listId};
        manager.NewGroup(QStringLiteral("Strong"), pain);
        TZVPrescTemplate paracetamol;
        paracetamol.Name = QStringLiteral("Paracetamol when needed");
        paracetamol.DrugName = QStringLiteral("Paracetamol");
        // The line break is there for two checks: the one-line dosage of the template list and the
        // CR LF that must come back from an import.
        paracetamol.Dosage = QStringLiteral("1 tablet\r\nat most 4 a day");
        paracetamol.WhenNecessary = true;
        paracetamol.SetIteration(3);
        TXMLArticle article = paracetamol.Articles().Root().Add();
        article.SetNplPackID(QStringLiteral("19700101100011"));
        // A quantity of 0 differs from no quantity, and the export test checks that it survives as
        // a value.
        article.SetQuantity(0);
        // The id -1 asks for a new template, so the folder is required.
        manager.SaveTemplate(paracetamol, -1, &pain);
        TZVPrescTemplate plain;
        plain.Name = QStringLiteral("Plain");
        manager.SaveTemplate(plain, -1, &list);
        return listId;
    }

    // Searches all levels and returns the first match, or null. With two trees of the same shape
    // "Pain" occurs twice, so such tests go by position instead.
    static QTreeWidgetItem* Node(TZVFormManageTemplate& dialog, const QString& name)
    {
        const QList<QTreeWidgetItem*> found = dialog.TreeListFolder->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }

    // Walks the tree depth first, so the texts of a folder tree come out as list, subgroup, nested
    // subgroup.
    static QStringList Column(QTreeWidget& tree, int column = 0)
    {
        QStringList texts;
        for (QTreeWidgetItemIterator it(&tree); *it; ++it)
            texts << (*it)->text(column);
        return texts;
    }

    TTemplateUser m_annaUser;
    TTemplateUser m_adminUser;
};

// The common list exists in the store but must not show up: FolderTree adds common lists for
// administrators alone.
TEST_P(TemplateManagementTest, WithoutAdminLevelOnlyTheOwnPrivateListsAreShownAndEdited)
{
    AddTree(m_adminUser, QStringLiteral("Common"), true);
    AddTree(m_annaUser, QStringLiteral("Anna's"), false);
    TZVFormManageTemplate dialog(nullptr, m_annaUser);
    dialog.LoadTemplates();
    EXPECT_EQ(Column(*dialog.TreeListFolder), (QStringList{"Anna's", "Pain", "Strong"}));
    EXPECT_NE(Node(dialog, QStringLiteral("Anna's"))->icon(0).cacheKey(),
              Node(dialog, QStringLiteral("Pain"))->icon(0).cacheKey())
        << "lists and subgroups have their own images";
    EXPECT_FALSE(Node(dialog, QStringLiteral("Pain"))->icon(0).isNull());
    EXPECT_FALSE(dialog.miNewCommonList->isEnabled());
    EXPECT_FALSE(dialog.miImportCommon->isEnabled());
    dialog.TreeListFolder->setCurrentItem(Node(dialog, QStringLiteral("Strong")));
    EXPECT_TRUE(dialog.miEdit->isEnabled());
    EXPECT_TRUE(dialog.miDelete->isEnabled());
    EXPECT_FALSE(dialog.miExport->isEnabled()) << "only a list exports";
    // One id gives a string such as ",5,", which has two commas; a second list would add a third.
    EXPECT_EQ(dialog.EditableListIDs().count(QLatin1Char(',')), 2) << "one editable list";
}

TEST_P(TemplateManagementTest, AnAdministratorSeesAndEditsEveryListTheStoreGives)
{
    // The common list is made first, so finding it behind the private one shows that the order
    // comes from the kind and not from creation.
    AddTree(m_adminUser, QStringLiteral("Common"), true);
    AddTree(m_adminUser, QStringLiteral("Admin's"), false);
    TZVFormManageTemplate dialog(nullptr, m_adminUser);
    dialog.LoadTemplates();
    EXPECT_EQ(Column(*dialog.TreeListFolder), (QStringList{"Admin's", "Pain", "Strong", "Common", "Pain", "Strong"}));
    EXPECT_TRUE(dialog.miNewCommonList->isEnabled());
    // Top-level node 1 is the common list. Its name is unique, but the "Pain" below it is not, so
    // both are reached by position.
    dialog.TreeListFolder->setCurrentItem(dialog.TreeListFolder->topLevelItem(1));
    EXPECT_TRUE(dialog.miEdit->isEnabled());
    EXPECT_TRUE(dialog.miExport->isEnabled());
    // The list itself shows "Plain" and not the template in "Pain", since TemplatesOf does not
    // look below the chosen folder.
    EXPECT_EQ(Column(*dialog.TreeListItem), QStringList{"Plain"});
    dialog.TreeListFolder->setCurrentItem(dialog.TreeListFolder->topLevelItem(1)->child(0));
    EXPECT_EQ(Column(*dialog.TreeListItem, 4), QStringList{"1 tablet at most 4 a day"}) << "the dosage on one line";
}

TEST_P(TemplateManagementTest, FoldersAreMadeRenamedAndDeletedThroughTheMenus)
{
    test::ScriptedDialogs dialogs;
    TZVFormManageTemplate dialog(nullptr, m_annaUser);
    dialog.LoadTemplates();
    // The answers are used in order: the name of the list, the name of the group and the new name
    // of the group, which makes the rename call number 2 below.
    dialogs.AnswerText(QStringLiteral("Mine")).AnswerText(QStringLiteral("Heart")).AnswerText(QStringLiteral("Cardiac"));
    dialog.miNewPrivateList->trigger();
    ASSERT_EQ(dialog.TreeListFolder->currentItem()->text(0), QStringLiteral("Mine"));
    // The group goes into the list just made, because the dialog has put the focus on it.
    dialog.miNewGroup->trigger();
    ASSERT_EQ(dialog.TreeListFolder->currentItem()->text(0), QStringLiteral("Heart"));
    dialog.miEdit->trigger();
    EXPECT_EQ(Column(*dialog.TreeListFolder), (QStringList{"Mine", "Cardiac"}));
    EXPECT_EQ(dialogs.Calls()[0].caption, QStringLiteral("New List"));
    EXPECT_EQ(dialogs.Calls()[0].defaultValue, QStringLiteral("New template list"));
    EXPECT_EQ(dialogs.Calls()[2].caption, QStringLiteral("Edit template group"));
    EXPECT_TRUE(dialog.Changed());

    // The first delete is refused and the second confirmed, so one run checks both outcomes on the
    // same list.
    dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    dialog.TreeListFolder->setCurrentItem(Node(dialog, QStringLiteral("Mine")));
    dialog.miDelete->trigger();
    EXPECT_EQ(Column(*dialog.TreeListFolder).size(), 2) << "No keeps the list";
    dialog.miDelete->trigger();
    EXPECT_EQ(dialogs.Calls().back().text,
              QStringLiteral("Would you like to delete template list: Mine and all of it's childnodes ?"));
    EXPECT_EQ(dialog.TreeListFolder->topLevelItemCount(), 0);
    // Asks the store directly, as an empty tree alone would not prove that the list was deleted
    // there.
    auto lists = FacadeProxy::Call(m_annaUser.session, ops::GetTemplateLists, m_annaId);
    EXPECT_EQ(lists->RecordCount(), 0);
    EXPECT_TRUE(dialogs.AllAnswersUsed());
}

TEST_P(TemplateManagementTest, TheGivenTemplateIsSavedIntoTheFocusedGroupUnderTheNameEntered)
{
    const int listId = AddTree(m_annaUser, QStringLiteral("Anna's"), false);
    IZVPrescTemplate prescTemplate = CoPrescTemplate::Create();
    prescTemplate->Name = QStringLiteral("Ibuprofen");
    prescTemplate->DrugName = QStringLiteral("Ibuprofen");
    TZVFormManageTemplate dialog(nullptr, m_annaUser);
    // The template is handed over before loading, and the save button depends on it.
    dialog.SetTemplate(prescTemplate);
    dialog.LoadTemplates();
    EXPECT_TRUE(dialog.tbSaveItem->isEnabled());
    dialog.TreeListFolder->setCurrentItem(Node(dialog, QStringLiteral("Strong")));
    // Registered before the click, because the click does not return until the name dialog is
    // closed.
    test::OnNextModal<TZVFormPrescEditTemplate>([](TZVFormPrescEditTemplate& name) {
        EXPECT_EQ(name.Label1->text(), QStringLiteral("Save new template in group: Strong"));
        auto* ok = name.findChild<QPushButton*>(QStringLiteral("btnOK"));
        name.EditName->clear();
        EXPECT_FALSE(ok->isEnabled()) << "an empty name cannot be confirmed";
        name.EditName->setText(QStringLiteral("Ibuprofen 400"));
        EXPECT_TRUE(ok->isEnabled());
        ok->click();
    });
    dialog.tbSaveItem->click();
    EXPECT_EQ(Column(*dialog.TreeListItem), QStringList{"Ibuprofen 400"});
    EXPECT_TRUE(dialog.Changed());

    // Updating a stored template without showing the dialog.
    TZVFormManageTemplate updater(nullptr, m_annaUser);
    // Column 5 of the template list holds the ItemID as text.
    const int itemId = dialog.TreeListItem->topLevelItem(0)->text(5).toInt();
    prescTemplate->Dosage = QStringLiteral("1 x 3");
    updater.SetTemplate(prescTemplate);
    // No folder is loaded or focused in this dialog: a stored id is enough, and the row keeps its
    // list, as the ListID check shows.
    EXPECT_EQ(updater.SaveTemplate(itemId), itemId);
    auto stored = FacadeProxy::Call(m_annaUser.session, ops::GetTemplateItem, itemId);
    EXPECT_EQ(stored->FieldByName(QStringLiteral("Dosage")).AsString(), QStringLiteral("1 x 3"));
    EXPECT_EQ(stored->FieldByName(QStringLiteral("ListID")).AsInteger(), listId);
    TZVFormManageTemplate without(nullptr, m_annaUser);
    // A dialog that was given no template has nothing to write and reports -1, even for an id that
    // exists.
    EXPECT_EQ(without.SaveTemplate(itemId), -1);
}

TEST_P(TemplateManagementTest, AStoredTemplateFocusesTheFolderItLiesIn)
{
    AddTree(m_annaUser, QStringLiteral("Anna's"), false);
    // A first dialog is used just to find the id of the template in "Pain"; the row is then read
    // from the store as a caller would have it.
    TZVFormManageTemplate finder(nullptr, m_annaUser);
    finder.LoadTemplates();
    finder.TreeListFolder->setCurrentItem(Node(finder, QStringLiteral("Pain")));
    const int itemId = finder.TreeListItem->topLevelItem(0)->text(5).toInt();
    auto stored = FacadeProxy::Call(m_annaUser.session, ops::GetTemplateItem, itemId);

    TZVFormManageTemplate dialog(nullptr, m_annaUser);
    // The template built from the row carries its ItemID and ParentItemID, which tell where it
    // lies.
    dialog.SetTemplate(TemplateFromItemRow(*stored));
    dialog.LoadTemplates();
    ASSERT_NE(dialog.TreeListFolder->currentItem(), nullptr);
    EXPECT_EQ(dialog.TreeListFolder->currentItem()->text(0), QStringLiteral("Pain"));
    EXPECT_EQ(Column(*dialog.TreeListItem), QStringList{"Paracetamol when needed"});
}

TEST_P(TemplateManagementTest, ATemplateIsRenamedAndDeletedFromItsRow)
{
    AddTree(m_annaUser, QStringLiteral("Anna's"), false);
    TZVFormManageTemplate dialog(nullptr, m_annaUser);
    dialog.LoadTemplates();
    dialog.TreeListFolder->setCurrentItem(Node(dialog, QStringLiteral("Anna's")));
    // The folder has the focus but no template row does, so the menu must do nothing and open no
    // name dialog.
    dialog.miEditTemplate->trigger();
    EXPECT_FALSE(dialog.Changed()) << "nothing happens without a focused row";
    dialog.TreeListItem->setCurrentItem(dialog.TreeListItem->topLevelItem(0));
    test::OnNextModal<TZVFormPrescEditTemplate>([](TZVFormPrescEditTemplate& name) {
        EXPECT_EQ(name.Label1->text(), QStringLiteral("Template name:"));
        EXPECT_EQ(name.EditName->text(), QStringLiteral("Plain"));
        name.EditName->setText(QStringLiteral("Plainer"));
        name.accept();
    });
    dialog.miEditTemplate->trigger();
    EXPECT_EQ(Column(*dialog.TreeListItem), QStringList{"Plainer"});
    EXPECT_TRUE(dialog.Changed());

    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrYes);
    // The row is focused anew instead of counting on the focus having outlived the rename.
    dialog.TreeListItem->setCurrentItem(dialog.TreeListItem->topLevelItem(0));
    dialog.miDeleteTemplate->trigger();
    EXPECT_EQ(dialogs.Calls().back().text, QStringLiteral("Would you like to delete template: Plainer ?"));
    EXPECT_TRUE(Column(*dialog.TreeListItem).isEmpty());
    // A separate manager reads the result from the store. LoadLists has to come before LoadItems,
    // which needs its ids.
    TPrescTemplateManager reader(m_annaUser);
    reader.LoadLists();
    reader.LoadItems();
    EXPECT_FALSE(reader.Items().Locate(QStringLiteral("Name"), QStringLiteral("Plainer")));
}

TEST_P(TemplateManagementTest, DroppingSelectedTemplatesOnAGroupMovesAllOfThem)
{
    const int listId = AddTree(m_annaUser, QStringLiteral("Anna's"), false);
    TPrescTemplateManager manager(m_annaUser);
    // The name may stay empty, as saving into a folder uses its ids and not its name.
    const TTemplateFolder list{TTemplateFolder::Kind::PrivateList, QString(), 0, listId};
    TZVPrescTemplate second;
    second.Name = QStringLiteral("Second");
    // Saved before the dialog loads, so the list shows two templates and the move has more than
    // one row to carry.
    manager.SaveTemplate(second, -1, &list);
    TZVFormManageTemplate dialog(nullptr, m_annaUser);
    dialog.LoadTemplates();
    dialog.TreeListFolder->setCurrentItem(Node(dialog, QStringLiteral("Anna's")));
    ASSERT_EQ(Column(*dialog.TreeListItem), (QStringList{"Plain", "Second"}));
    dialog.TreeListItem->setCurrentItem(dialog.TreeListItem->topLevelItem(0));
    dialog.TreeListItem->selectAll();
    // Calls the step behind the drop directly, without simulating mouse events.
    dialog.MoveSelectedTemplatesTo(Node(dialog, QStringLiteral("Strong")));
    EXPECT_TRUE(Column(*dialog.TreeListItem).isEmpty());
    dialog.TreeListFolder->setCurrentItem(Node(dialog, QStringLiteral("Strong")));
    EXPECT_EQ(Column(*dialog.TreeListItem), (QStringList{"Plain", "Second"}));
    EXPECT_TRUE(dialog.Changed());
}

TEST_P(TemplateManagementTest, AnExportedListImportsAgainAsTheSameTreeReplacingTheListOfItsName)
{
    const int listId = AddTree(m_annaUser, QStringLiteral("Anna's"), false);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("templates.xml"));
    test::ScriptedDialogs dialogs;
    TZVFormManageTemplate dialog(nullptr, m_annaUser);
    dialog.LoadTemplates();
    dialog.TreeListFolder->setCurrentItem(Node(dialog, QStringLiteral("Anna's")));
    dialogs.AnswerFiles({file});
    dialog.miExport->trigger();
    EXPECT_EQ(dialogs.Calls().back().fileKind, FileRequest::Kind::Save);

    const XmlDocument written = XmlDocument::ParseFile(file);
    // The path takes direct children of the entry: "Pain" and "Plain" make two, while "Strong" and
    // the paracetamol template lie inside the "Pain" element. "Plain" is second because it was
    // stored later.
    const QList<XmlNode> items = written.Root().SelectNodes(QStringLiteral("/QorData/Data/RegPrSvTemplate/PrSvTemplateItem"));
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[1].FirstChildElement(QStringLiteral("Name")).Text(), QStringLiteral("Plain"));
    EXPECT_TRUE(items[1].FirstChildElement(QStringLiteral("PrSvArticleData")).IsNull()) << "no packages, no element";
    EXPECT_TRUE(items[1].FirstChildElement(QStringLiteral("WhenNecessary")).IsNull()) << "a mark only when true";
    const XmlNode article = written.Root().SelectSingleNode(QStringLiteral("//PrSvArticle"));
    // The zero set in AddTree must be written out and not be dropped as if it were missing.
    EXPECT_EQ(article.FirstChildElement(QStringLiteral("Quantity")).Text(), QStringLiteral("0"));

    // Two answers for one import: the file to read, then the message that follows it.
    dialogs.AnswerFiles({file}).AnswerMessage(mrOk);
    test::OnNextModal<TZVRegImport>([](TZVRegImport& import) {
        import.findChild<QPushButton*>(QStringLiteral("btnFile"))->click();
        auto* entries = import.findChild<QListWidget*>(QStringLiteral("lbRegister"));
        ASSERT_EQ(entries->count(), 1);
        EXPECT_EQ(entries->item(0)->text(), QStringLiteral("Prescription templates: Anna's (Overwrite)"));
        import.findChild<QPushButton*>(QStringLiteral("btnImport"))->click();
    });
    dialog.miImportPrivate->trigger();
    EXPECT_FALSE(dialog.Changed()) << "an import does not count as a change";

    auto lists = FacadeProxy::Call(m_annaUser.session, ops::GetTemplateLists, m_annaId);
    ASSERT_EQ(lists->RecordCount(), 1);
    const int importedId = lists->FieldByName(QStringLiteral("ListID")).AsInteger();
    // An import saves a new list and then deletes the old one of that name, so the count stays at
    // 1 while the id changes.
    EXPECT_NE(importedId, listId);
    EXPECT_EQ(Column(*dialog.TreeListFolder), (QStringList{"Anna's", "Pain", "Strong"}));
    dialog.TreeListFolder->setCurrentItem(Node(dialog, QStringLiteral("Pain")));
    ASSERT_EQ(Column(*dialog.TreeListItem), QStringList{"Paracetamol when needed"});
    auto imported = FacadeProxy::Call(m_annaUser.session, ops::GetTemplateItem,
                                      dialog.TreeListItem->topLevelItem(0)->text(5).toInt());
    IZVPrescTemplate read = TemplateFromItemRow(*imported);
    EXPECT_TRUE(read->WhenNecessary);
    EXPECT_EQ(read->Iteration(), 3);
    // XML parsers turn CR LF into LF, so this value shows that reading restores the stored form of
    // the line break.
    EXPECT_EQ(read->Dosage, QStringLiteral("1 tablet\r\nat most 4 a day"));
    ASSERT_EQ(read->Articles().Root().Count(), 1);
    EXPECT_TRUE(read->Articles().Root().Article(0).HasQuantity());
    EXPECT_EQ(read->Articles().Root().Article(0).NplPackID(), QStringLiteral("19700101100011"));
    dialog.TreeListFolder->setCurrentItem(Node(dialog, QStringLiteral("Anna's")));
    auto plain = FacadeProxy::Call(m_annaUser.session, ops::GetTemplateItem,
                                   dialog.TreeListItem->topLevelItem(0)->text(5).toInt());
    // A template exported without packages must come back with a null field, not with an empty
    // article document.
    EXPECT_TRUE(plain->FieldByName(QStringLiteral("Article")).IsNull());
}

TEST_P(TemplateManagementTest, AListThatCannotBeReadWholeLeavesTheStoredListOfItsName)
{
    const int listId = AddTree(m_annaUser, QStringLiteral("Anna's"), false);
    // The first item is valid and the second has a word where a number belongs, so reading fails
    // after the new list and one item are already stored.
    const XmlDocument file = XmlDocument::ParseText(QStringLiteral(
        "<RegPrSvTemplate><Name>Anna's</Name><PrSvTemplateItem><Name>Read</Name><Folder>false</Folder></PrSvTemplateItem>"
        "<PrSvTemplateItem><Name>Unread</Name><Folder>false</Folder><Iteration>many</Iteration></PrSvTemplateItem>"
        "</RegPrSvTemplate>"));
    TPrescTemplateManager manager(m_annaUser);

    // The error must reach the caller after the half-made list is removed.
    EXPECT_THROW(manager.ImportList(file.Root(), m_annaId), Exception);
    auto lists = FacadeProxy::Call(m_annaUser.session, ops::GetTemplateLists, m_annaId);
    ASSERT_EQ(lists->RecordCount(), 1) << "no half-read list beside it";
    // The surviving list has the original id, so it was never replaced, and the tree check below
    // shows that its groups are intact.
    EXPECT_EQ(lists->FieldByName(QStringLiteral("ListID")).AsInteger(), listId);
    TZVFormManageTemplate dialog(nullptr, m_annaUser);
    dialog.LoadTemplates();
    EXPECT_EQ(Column(*dialog.TreeListFolder), (QStringList{"Anna's", "Pain", "Strong"}));
}

TEST_P(TemplateManagementTest, AFileWithoutTemplateListsOffersNothing)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("other.xml"));
    TXMLQorData other = NewQorData();
    // A well-formed register file whose one entry is of another kind, so it is the choice of
    // entries that is tested and not the parsing.
    other.Data().Node().AppendElement(QStringLiteral("RegVaccine"));
    WriteQorDataToFile(other, file);
    test::ScriptedDialogs dialogs;
    dialogs.AnswerFiles({file});
    TZVFormManageTemplate dialog(nullptr, m_annaUser);
    dialog.LoadTemplates();
    test::OnNextModal<TZVRegImport>([](TZVRegImport& import) {
        import.findChild<QPushButton*>(QStringLiteral("btnFile"))->click();
        EXPECT_EQ(import.findChild<QListWidget*>(QStringLiteral("lbRegister"))->count(), 0);
        EXPECT_FALSE(import.findChild<QPushButton*>(QStringLiteral("btnImport"))->isEnabled());
        import.reject();
    });
    dialog.miImportPrivate->trigger();
    EXPECT_TRUE(dialogs.AllAnswersUsed());
    // Cancelling must not leave a list behind in the store.
    EXPECT_EQ(FacadeProxy::Call(m_annaUser.session, ops::GetTemplateLists, m_annaId)->RecordCount(), 0);
}

// Runs the cases above once for each value of AllBackends, with the backend's name in the test
// name.
INSTANTIATE_TEST_SUITE_P(Backends, TemplateManagementTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
