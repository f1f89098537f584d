/*
 * Drives the Terminology branch of the admin tree, its term editor and the dialogs they open
 * against an embedded server, with no user present. Answers to message and file boxes are queued
 * first, and a handler for the next modal dialog is registered before the call that opens it,
 * because that call does not return until the dialog is closed. Results are then checked from two
 * sides: the rows and child folders the tree shows, and the data sets read back through the term
 * facade. Usages are addressed by folder name in the tree and by number in the editor and the
 * facade.
 */
#include "AdminFacades.h"
#include "AdminRoutines.h"
#include "AdminServerWorld.h"
#include "AdminTermFacade.h"
#include "AdminViewLoader.h"
#include "CatalogueTestNodes.h"
#include "ComputerModule.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EditTerm.h"
#include "EditTermDuplicates.h"
#include "InputMaskEditor.h"
#include "Error.h"
#include "HeredityFacade.h"
#include "ModalDialogs.h"
#include "QorData.h"
#include "RegImport.h"
#include "RegisterNodes.h"
#include "ScriptedDialogs.h"
#include "SnapinConsole.h"
#include "TermModule.h"
#include "ZVMaskEdit.h"
#include "ZVAddItems.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace termlist = AdminTermFacade;

using test::ChildTexts;
using test::RowCaptions;

// Googletest builds a new fixture object for each test, so the logged-in world and the queue of
// dialog answers start afresh. The helpers throw when something is missing, which ends the test at
// once with a readable message instead of letting it go on with a null pointer.
class TerminologyNodesTest : public ::testing::Test {
protected:
    TScopeItem& Terminology()
    {
        TScopeItem* node = m_world.LoggedInServer().FindChild("Terminology");
        if (!node)
            throw Exception(QStringLiteral("no Terminology node"));
        return *node;
    }

    // Looks up a usage's folder by its caption and fills it before handing it out. The cast yields
    // null both for a missing child and for a child of another type, so one check covers both. The
    // reference points into the tree: look the folder up again after anything that rebuilds the
    // tree.
    TZVTermRootItem& Folder(const QString& usageName)
    {
        auto* folder = dynamic_cast<TZVTermRootItem*>(static_cast<TZVScopeItem&>(Terminology()).FindChild(usageName));
        if (!folder)
            throw Exception(QStringLiteral("no folder %1").arg(usageName));
        Expand(*folder);
        return *folder;
    }

    static void Expand(TZVScopeItem& node)
    {
        // Populate comes before reading rows or children, since the helpers look at what the node
        // holds at that moment.
        node.Populate();
        node.SetExpanded(true);
    }

    // Relies on the inactive folder being the first child of a usage folder. The cast is to a
    // reference, so a first child of another type throws std::bad_cast.
    static TZVTermRootItem& Inactive(TZVTermRootItem& folder)
    {
        auto& inactive = dynamic_cast<TZVTermRootItem&>(folder.ScopeItems().At(0));
        Expand(inactive);
        return inactive;
    }

    // Returns the first row whose text matches exactly, including case. Callers pass the result
    // straight into delete or properties calls, so a missing row must throw here.
    static TResultItem& Row(const TScopeItem& node, const QString& text)
    {
        for (int i = 0; i < node.ResultItems().Count(); ++i)
            if (node.ResultItems().At(i).Text() == text)
                return node.ResultItems().At(i);
        throw Exception(QStringLiteral("no row %1").arg(text));
    }

    // Reads data past the tree, using the administrator's own session ticket. It takes operations
    // with a single int argument, which is a usage number for some (GetTerms, GetTermList) and a
    // term or keyword id for others (GetTerm, GetTermKeyValid).
    FacadeDataSet Call(const FacadeOp<FacadeDataSet(int)>& operation, int id)
    {
        return CoAdminTerm::CreateRemote("embedded").Call(m_world.LoggedInServer().GetSessionTicket(), operation, id);
    }

    // Declared before the dialogs, so the world is built first and torn down last.
    test::TAdminServerWorld m_world;
    // Queued answers are used up in order, and the texts shown are kept for the whole test, so a
    // later check of Texts() also sees earlier messages.
    test::ScriptedDialogs m_dialogs;
};

TEST_F(TerminologyNodesTest, TheServerNodeShowsRegistersAndTheTermUsagesByName)
{
    TZVComputerItem& server = m_world.LoggedInServer();
    const QStringList roots = ChildTexts(server);
    // Together these two checks fix three neighbours: with Waitinglist at index 3, Registers must
    // be at 4 and Terminology at 5.
    EXPECT_EQ(roots.indexOf("Registers") + 1, roots.indexOf("Terminology"));
    EXPECT_EQ(roots.indexOf("Waitinglist") + 1, roots.indexOf("Registers"));

    const QStringList folders = ChildTexts(Terminology());
    EXPECT_TRUE(folders.contains("Keywords"));
    EXPECT_TRUE(folders.contains("Languages"));
    EXPECT_TRUE(folders.contains("Heredity, Disease"));
    // The expected order is worked out from the folders themselves, ignoring case and following
    // the locale, so a new usage in the demo data does not break the test. The comparison fails if
    // the tree lists them in another order.
    QStringList sorted = folders;
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return QString::localeAwareCompare(a.toLower(), b.toLower()) < 0; });
    EXPECT_EQ(folders, sorted);

    EXPECT_TRUE(folders.contains("Keyword values"));
    EXPECT_TRUE(RowCaptions(Folder("Keyword values")).contains("Penicillin")) << "the demo keywords' values";

    TZVTermRootItem& keywords = Folder("Keywords");
    EXPECT_TRUE(RowCaptions(keywords).contains("Allergy"));
    EXPECT_EQ(ChildTexts(keywords), QStringList{"Inactive"});
    // The inactive folder ends the branch: it has no folder of its own below it and, unlike the
    // usage folder, no context menu.
    EXPECT_FALSE(keywords.ScopeItems().At(0).HasChildren());
    EXPECT_EQ(keywords.ScopeItems().At(0).ContextMenu, nullptr);
    EXPECT_NE(keywords.ContextMenu, nullptr);
    const TResultItem& allergy = Row(keywords, "Allergy");
    EXPECT_EQ(allergy.SubItems(), QStringList{"Known allergies"});
    EXPECT_EQ(allergy.ImageIndex(), 12);
}

// "Export terminology" writes a keyword-type usage's terms with their definitions and another
// usage's terms; the keyword values do not travel on their own.
TEST_F(TerminologyNodesTest, AFolderExportsItsUsageWhereTheUsageTravels)
{
    // Finds the action by object name, which does not depend on the caption. The result is null
    // when the menu has no such action, hence the assertion before the first use.
    const auto exportAction = [](TZVTermRootItem& folder) {
        return folder.ContextMenu->findChild<QAction*>(QStringLiteral("ExportTerminology"));
    };
    ASSERT_NE(exportAction(Folder("Keyword values")), nullptr);
    // For keyword values the action is present but disabled, so the menu keeps its shape and the
    // usage just cannot be exported by itself.
    EXPECT_FALSE(exportAction(Folder("Keyword values"))->isEnabled());
    QTemporaryDir folder;
    // Exports one usage and loads the written file back. The file answer must be queued before the
    // trigger, because the file dialog asks for it while the action runs. The file is named after
    // the folder, so Languages goes to Languages.xml in the temporary directory, which is removed
    // with its object.
    const auto exported = [&](TZVTermRootItem& usage) {
        const QString file = folder.filePath(usage.Text() + ".xml");
        m_dialogs.AnswerFiles({file});
        EXPECT_TRUE(exportAction(usage)->isEnabled());
        test::Trigger(usage, exportAction(usage));
        return LoadQorData(file);
    };

    TZVTermRootItem& measurements = Folder(TermUsageName(15));
    // Guards the comparison below: with no rows, two empty lists would match and prove nothing
    // about the export.
    ASSERT_FALSE(RowCaptions(measurements).isEmpty());
    TXMLQorData keywordDocument = exported(measurements);
    ASSERT_EQ(keywordDocument.Data().RegMeasurement().Count(), 1);
    QStringList names;
    // A keyword-type usage is written as a list of keywords that each wrap a term, so the name
    // sits one level deeper than in the plain term list read further down.
    TXMLRegKeywordType keywordList = keywordDocument.Data().RegMeasurement().Items(0);
    for (int i = 0; i < keywordList.Count(); ++i)
        names << keywordList.Items(i).Term().TermName();
    // List equality covers order as well as content, so the terms must be written in the order in
    // which the folder shows them.
    EXPECT_EQ(names, RowCaptions(measurements));

    TZVTermRootItem& languages = Folder("Languages");
    TXMLQorData languageDocument = exported(languages);
    // A plain usage is exported as one term block that carries its usage's name, with the terms
    // directly inside.
    ASSERT_EQ(languageDocument.Data().RegTerm().Count(), 1);
    TXMLRegTerm terms = languageDocument.Data().RegTerm().Items(0);
    EXPECT_EQ(terms.TermUsage().Name(), "Languages");
    names.clear();
    for (int i = 0; i < terms.Term().Count(); ++i)
        names << terms.Term().Items(i).TermName();
    EXPECT_EQ(names, RowCaptions(languages));
}

TEST_F(TerminologyNodesTest, ImportTerminologyBringsInTheFilesTermsAndBuildsTheFoldersAgain)
{
    auto& terminology = static_cast<TZVScopeItem&>(Terminology());
    Expand(terminology);
    ASSERT_NE(terminology.ContextMenu, nullptr);
    ASSERT_EQ(terminology.ContextMenu->actions().size(), 1);
    QAction* import = terminology.ContextMenu->actions().first();
    EXPECT_EQ(import->text(), "Import terminology");
    EXPECT_EQ(import->objectName(), "miImportTerm");

    QTemporaryDir folder;
    const QString file = folder.filePath("languages.xml");
    TZVTermRootItem& languages = Folder("Languages");
    // value(0) gives an empty string when there are no rows, so the assertion below reports that
    // case instead of an index going out of range.
    const QString first = RowCaptions(languages).value(0);
    ASSERT_FALSE(first.isEmpty());
    m_dialogs.AnswerFiles({file});
    test::Trigger(languages, languages.ContextMenu->findChild<QAction*>(QStringLiteral("ExportTerminology")));
    QFile exported(file);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    QByteArray content = exported.readAll();
    exported.close();
    // The angle brackets tie the match to a whole element text. For a term named Danish the search
    // is for >Danish<, so a longer name that merely contains the word is left alone.
    const QByteArray name = ">" + first.toUtf8() + "<";
    ASSERT_TRUE(content.contains(name));
    content.replace(name, ">Esperanto<");
    // The file had to be closed before it can be opened in another mode. Truncating matters when
    // the new name is shorter than the old one, since the tail of the old content would otherwise
    // remain and spoil the XML.
    ASSERT_TRUE(exported.open(QIODevice::WriteOnly | QIODevice::Truncate));
    exported.write(content);
    exported.close();

    // The first answer names the file to import, the second closes the message box. Both must be
    // waiting before the import is triggered.
    m_dialogs.AnswerFiles({file}).AnswerMessage(mrOk);
    test::OnNextModal<TFormRegImport>(
        [](TFormRegImport& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("ButtonImport"))->click(); });
    import->trigger();
    // Looks the folder up anew, as the import replaces the folders and the earlier reference must
    // not be used any more.
    EXPECT_TRUE(RowCaptions(Folder("Languages")).contains("Esperanto")) << "the folders are built again";
}

TEST_F(TerminologyNodesTest, AUsageWithoutANameGetsNoFolderWhenTheTreeIsBuiltAgain)
{
    // Taken before the term exists, so the comparison at the end shows that the new term added no
    // folder.
    const QStringList before = ChildTexts(Terminology());
    TZVEditTerm editor;
    // An id of 0 opens the editor for a new term. It is used directly here because usage 17 has no
    // folder whose menu could open it.
    editor.Initialize(m_world.LoggedInServer().GetSessionTicket(), "embedded", 17, 0);
    editor.EditName->setText(QStringLiteral("Unnamed usage's term"));
    editor.Confirm();
    // Proves that the term was really stored. Without this the unchanged tree could simply mean
    // that nothing had been saved.
    ASSERT_EQ(Call(termlist::GetTerms, 17)->RecordCount(), 1);

    auto& terminology = static_cast<TZVScopeItem&>(Terminology());
    terminology.SetExpanded(true);
    terminology.Refresh();
    EXPECT_EQ(ChildTexts(terminology), before);
}

TEST_F(TerminologyNodesTest, ANewTermOfAUsageIsListedAndOfferedByTheClientsPickList)
{
    TZVTermRootItem& heredity = Folder("Heredity, Disease");
    test::OnNextModal<TZVEditTerm>([](TZVEditTerm& editor) {
        EXPECT_EQ(editor.windowTitle(), "Heredity, Disease");
        // isVisibleTo tells whether the panel would show once the editor does, so the check also
        // works in tests where the editor is never put on screen.
        EXPECT_FALSE(editor.KeywordPanel->isVisibleTo(&editor));
        editor.EditName->setText(QStringLiteral("Glaucoma"));
        editor.Confirm();
    });
    heredity.ActionNewTerm()->trigger();
    EXPECT_TRUE(RowCaptions(heredity).contains("Glaucoma"));

    // Usage 37 is the one behind the Heredity, Disease folder, so the term entered through the
    // tree must turn up in its list.
    const FacadeDataSet pickList = Call(termlist::GetTermList, 37);
    EXPECT_TRUE(pickList->Locate("TermName", "Glaucoma"));

    // The heredity pick list as the client reads it for its user: the list's active terms.
    const FacadeSession anna{QStringLiteral("embedded"), m_world.ClientTicket(QStringLiteral("anna"))};
    // Reads the list again with a client user's ticket instead of the administrator's, which shows
    // that the term reaches a user outside the admin console.
    const FacadeDataSet offered = FacadeProxy::Call(anna, termlist::GetTermListWithActive, HeredityFacade::kHeredityTermList);
    ASSERT_TRUE(offered->Locate("TermName", "Glaucoma"));
    EXPECT_TRUE(offered->FieldByName("Active").AsBoolean());
}

TEST_F(TerminologyNodesTest, AnUnusedTermIsDeletedAndOneInUseInactivatedOrKept)
{
    TZVTermRootItem& heredity = Folder("Heredity, Disease");
    test::OnNextModal<TZVEditTerm>([](TZVEditTerm& editor) {
        editor.EditName->setText(QStringLiteral("Glaucoma"));
        editor.Confirm();
    });
    heredity.ActionNewTerm()->trigger();
    // One answer for each attempt: the first delete is refused and must leave the row, the second
    // is confirmed and removes it.
    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    heredity.OnResultDelete(Row(heredity, "Glaucoma"));
    EXPECT_TRUE(RowCaptions(heredity).contains("Glaucoma")) << "answered No";
    heredity.OnResultDelete(Row(heredity, "Glaucoma"));
    EXPECT_FALSE(RowCaptions(heredity).contains("Glaucoma"));
    EXPECT_FALSE(Call(termlist::GetTermList, 37)->Locate("TermName", "Glaucoma"));

    // The demo keywords are used by the demo term group.
    TZVTermRootItem& keywords = Folder("Keywords");
    // Deleting a term in use asks twice: first whether to delete, then, as that is impossible,
    // whether to inactivate instead.
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrYes);
    keywords.OnResultDelete(Row(keywords, "Smoking"));
    EXPECT_FALSE(RowCaptions(keywords).contains("Smoking"));
    TZVTermRootItem& inactive = Inactive(keywords);
    EXPECT_EQ(RowCaptions(inactive), QStringList{"Smoking"});

    // The term is already inactive, so no second question follows. After the confirmation a plain
    // message says that it cannot be deleted, and the row stays.
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrOk);
    inactive.OnResultDelete(Row(inactive, "Smoking"));
    EXPECT_EQ(RowCaptions(inactive), QStringList{"Smoking"});
    // The full record of the test's messages in order: two questions for Glaucoma, two for the
    // active Smoking, two for the inactive one. An extra or missing box would show up here.
    EXPECT_EQ(m_dialogs.Texts(),
              (QStringList{"Do you want to delete Heredity, Disease Glaucoma ?",
                           "Do you want to delete Heredity, Disease Glaucoma ?", "Do you want to delete Keywords Smoking ?",
                           "Term Keywords Smoking is in use. Do you want to inactivate the term ?",
                           "Do you want to delete Keywords Smoking ?",
                           "Term Keywords Smoking is in use and can not be deleted."}));
}

TEST_F(TerminologyNodesTest, TheEditorShowsAKeywordsInputTypeAndTextDropsItsValues)
{
    TZVTermRootItem& keywords = Folder("Keywords");
    // The id is taken before the editor changes the keyword and is used afterwards to read its
    // stored definition.
    const int allergy = static_cast<TZVCatalogueItem&>(Row(keywords, "Allergy")).ID();
    test::OnNextModal<TZVEditTerm>([](TZVEditTerm& editor) {
        // The button ids in the group are the enum's own values, which is why they can be cast
        // both ways.
        EXPECT_EQ(TTermInput(editor.InputControl->checkedId()), TTermInput::MultipleValues);
        EXPECT_TRUE(editor.ValuePanel->isVisibleTo(&editor));
        EXPECT_FALSE(editor.MaskPanel->isVisibleTo(&editor));
        QStringList values;
        for (int row = 0; row < editor.ListValues->count(); ++row)
            values << editor.ListValues->item(row)->text();
        EXPECT_EQ(values, (QStringList{"Penicillin", "Pollen", "Nuts"}));
        // Row 2 of Penicillin, Pollen, Nuts is the last one. Moving it down changes nothing;
        // moving it up gives Penicillin, Nuts, Pollen.
        editor.ListValues->setCurrentRow(2);
        editor.MoveValue(1);
        EXPECT_EQ(editor.ListValues->currentRow(), 2) << "the last value stays last";
        editor.MoveValue(-1);
        EXPECT_EQ(editor.ListValues->item(1)->text(), "Nuts");
        // Switching to free text hides the value list at once, but the stored values go when the
        // editor is confirmed, as the two facade reads below show.
        editor.InputControl->button(int(TTermInput::Text))->setChecked(true);
        EXPECT_FALSE(editor.ValuePanel->isVisibleTo(&editor));
        editor.Confirm();
    });
    keywords.OnResultProperties(Row(keywords, "Allergy"));
    const FacadeDataSet definition = Call(termlist::GetTermKeyValid, allergy);
    ASSERT_EQ(definition->RecordCount(), 1);
    EXPECT_EQ(definition->FieldByName("InputType").AsString(), "T");
    EXPECT_EQ(Call(termlist::GetTermKeyValues, allergy)->RecordCount(), 0);
}

TEST_F(TerminologyNodesTest, AMaskFromTheMaskEditorIsStoredAsTheKeywordsExpression)
{
    const QString ticket = m_world.LoggedInServer().GetSessionTicket();
    TZVEditTerm editor;
    editor.Initialize(ticket, "embedded", 4, 0);
    editor.EditName->setText(QStringLiteral("Postcode"));
    editor.InputControl->button(int(TTermInput::Mask))->setChecked(true);
    EXPECT_TRUE(editor.MaskPanel->isVisibleTo(&editor));
    EXPECT_FALSE(editor.ValuePanel->isVisibleTo(&editor));
    // A mask typed by hand is the starting value that the mask editor must pick up when it opens.
    editor.EditMask->setText(QStringLiteral("[0-9]+"));

    test::OnNextModal<TZVInputMaskEditor>([](TZVInputMaskEditor& maskEditor) {
        EXPECT_EQ(maskEditor.Mask(), "[0-9]+");
        // The new mask takes three digits, a space and two digits, such as 123 45. The try line
        // has to adopt it while typing, before the dialog is accepted.
        maskEditor.EditMask->setText(QStringLiteral("[0-9]{3} [0-9]{2}"));
        EXPECT_EQ(maskEditor.EditTest->Mask(), "[0-9]{3} [0-9]{2}") << "the try line follows the mask";
        maskEditor.accept();
    });
    editor.ButtonMaskEditor->click();
    EXPECT_EQ(editor.EditMask->text(), "[0-9]{3} [0-9]{2}");
    // The second round changes the mask and then cancels, so the text in the term editor must
    // still be the one accepted in the first round.
    test::OnNextModal<TZVInputMaskEditor>([](TZVInputMaskEditor& maskEditor) {
        maskEditor.EditMask->setText(QStringLiteral("dropped"));
        maskEditor.reject();
    });
    editor.ButtonMaskEditor->click();
    EXPECT_EQ(editor.EditMask->text(), "[0-9]{3} [0-9]{2}") << "Cancel keeps the mask";

    editor.Confirm();
    const FacadeDataSet definition = Call(termlist::GetTermKeyValid, editor.TermID());
    ASSERT_EQ(definition->RecordCount(), 1);
    // The stored type tells a mask keyword (R) from free text (T), and the expression is kept
    // exactly as typed.
    EXPECT_EQ(definition->FieldByName("InputType").AsString(), "R");
    EXPECT_EQ(definition->FieldByName("RegExp").AsString(), "[0-9]{3} [0-9]{2}");
}

TEST_F(TerminologyNodesTest, ATermDeletedMeanwhileIsNotSavedAndTheEditorStaysOpen)
{
    const QString ticket = m_world.LoggedInServer().GetSessionTicket();
    TZVEditTerm creator;
    creator.Initialize(ticket, "embedded", 37, 0);
    creator.EditName->setText(QStringLiteral("Gout"));
    creator.Confirm();
    const int gout = creator.TermID();

    TZVEditTerm editor;
    // The editor loads the term while it still exists. The order matters: the deletion below has
    // to happen behind an editor that is already open.
    editor.Initialize(ticket, "embedded", 37, gout);
    const TRemoteFacade terms = CoAdminTerm::CreateRemote("embedded");
    // Deletes the term the way another client would: fetch its row, delete it locally, then send
    // the change back as a delta. Until UpdateTerms runs, the server still has the term.
    const FacadeDataSet stored = terms.Call(ticket, termlist::GetTerm, gout);
    stored->Delete();
    terms.Call(ticket, termlist::UpdateTerms, FacadeDelta(*stored));

    editor.EditName->setText(QStringLiteral("Gouty arthritis"));
    m_dialogs.AnswerMessage(mrOk);
    // Goes through the OK button to cover what a user sees: the failure is reported in one message
    // box and the dialog is not accepted.
    editor.ButtonOk->click();
    EXPECT_EQ(m_dialogs.Calls().size(), 1u) << "the failure is shown";
    EXPECT_NE(editor.result(), QDialog::Accepted);
    // The failed save must not bring the term back as a new row under the changed name.
    EXPECT_FALSE(Call(termlist::GetTerms, 37)->Locate("TermName", "Gouty arthritis"));
}

TEST_F(TerminologyNodesTest, ANewTermStartsWithTheInputTypeOfItsUsage)
{
    // One row per usage: the input type preselected for a new term and whether the unit panel is
    // shown.
    struct UsageStart {
        int usage;
        TTermInput input;
        bool unitShown;
    };
    const UsageStart cases[] = {{4, TTermInput::NoEditing, false}, {6, TTermInput::Text, false}, {15, TTermInput::Text, true}};
    const QString ticket = m_world.LoggedInServer().GetSessionTicket();
    for (const UsageStart& start : cases) {
        // A new editor for each case keeps the choices of one usage from carrying over to the
        // next. The usage number is added to the messages so that a failure names its row.
        TZVEditTerm editor;
        editor.Initialize(ticket, "embedded", start.usage, 0);
        EXPECT_EQ(TTermInput(editor.InputControl->checkedId()), start.input) << start.usage;
        EXPECT_EQ(editor.UnitPanel->isVisibleTo(&editor), start.unitShown) << start.usage;
        EXPECT_FALSE(editor.ButtonOk->isEnabled()) << "no name yet";
    }
}

TEST_F(TerminologyNodesTest, AKeywordWithTwoValuesOfOneNameIsNotSaved)
{
    const QString ticket = m_world.LoggedInServer().GetSessionTicket();
    TZVEditTerm editor;
    editor.Initialize(ticket, "embedded", 4, 0);
    editor.EditName->setText(QStringLiteral("Eye colour"));
    editor.InputControl->button(int(TTermInput::SingleValue))->setChecked(true);
    // Three values: two spelled exactly alike and one that differs in case. Just the exact pair
    // counts as a duplicate, so the message names Blue once.
    for (const QString& name : {QStringLiteral("Blue"), QStringLiteral("blue"), QStringLiteral("Blue")})
        editor.ListValues->addItem(name);
    m_dialogs.AnswerMessage(mrOk);
    // Validate reports its outcome as a number: 3 for duplicate values, 1 for a missing name, 0
    // when the term may be saved. The box it shows on failure needs a queued answer.
    EXPECT_EQ(editor.Validate(), 3);
    EXPECT_EQ(m_dialogs.Texts(),
              QStringList{"Duplicate value names are not allowed\n\nKeyword value 'Blue' exist more than once !"});
    // takeItem hands ownership of the item to the caller, so it has to be deleted here. What
    // remains is Blue and blue.
    delete editor.ListValues->takeItem(2);
    EXPECT_EQ(editor.Validate(), 0) << "names differing in case pass";

    editor.EditName->clear();
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_EQ(editor.Validate(), 1);
    EXPECT_EQ(m_dialogs.Texts().last(), "You must supply a name.");
}

TEST_F(TerminologyNodesTest, ATermCreatedInactiveGetsNoRowAndANewNamesakeMayActivateIt)
{
    TZVTermRootItem& heredity = Folder("Heredity, Disease");
    test::OnNextModal<TZVEditTerm>([](TZVEditTerm& editor) {
        editor.EditName->setText(QStringLiteral("Glaucoma"));
        editor.MemoDescription->setPlainText(QStringLiteral("Raised eye pressure"));
        // A term saved as inactive belongs in the inactive folder, so the usage folder itself must
        // not list it.
        editor.cbActive->setChecked(false);
        editor.Confirm();
    });
    heredity.ActionNewTerm()->trigger();
    EXPECT_FALSE(RowCaptions(heredity).contains("Glaucoma"));

    // Set from inside the nested dialog. If the duplicates dialog did not appear, the flag would
    // stay false and the check after the trigger would fail.
    bool activateOffered = false;
    test::OnNextModal<TZVEditTerm>([&activateOffered](TZVEditTerm& editor) {
        editor.EditName->setText(QStringLiteral("glaucoma ")); // stored trimmed, so it is the namesake
        // Registered from within the first handler, just before Confirm, because the duplicates
        // dialog opens on top of the editor while that editor is still running.
        test::OnNextModal<TZVEditTermDuplicates>([&activateOffered](TZVEditTermDuplicates& duplicates) {
            EXPECT_EQ(duplicates.windowTitle(), "Duplicate Heredity, Disease");
            EXPECT_EQ(duplicates.DuplicateCount(), 1);
            EXPECT_EQ(duplicates.Grid->item(0, 0)->text(), "Raised eye pressure");
            EXPECT_EQ(duplicates.Grid->item(0, 1)->text(), "False");
            activateOffered = duplicates.ButtonActivate->isEnabled();
            duplicates.ButtonActivate->click();
        });
        editor.Confirm();
        EXPECT_FALSE(editor.isVisible()) << "a new term closes once its namesake is back";
    });
    heredity.ActionNewTerm()->trigger();
    EXPECT_TRUE(activateOffered);
    // The old term came back under its own spelling. Had a second term been stored instead, the
    // inactive folder checked next would still hold the first one.
    EXPECT_EQ(RowCaptions(heredity).count("Glaucoma"), 1);
    EXPECT_EQ(RowCaptions(Inactive(heredity)), QStringList{});
}

TEST_F(TerminologyNodesTest, ANamesakeOfAnActiveTermIsSavedOnlyWithSave)
{
    const QString ticket = m_world.LoggedInServer().GetSessionTicket();
    // Tries to save a new keyword and lets the caller answer the duplicates dialog. Returns
    // whether the editor was accepted. The answer is captured by reference, which holds because
    // the dialog runs inside Confirm, before this function returns.
    const auto newTermNamed = [&](const QString& name, const std::function<void(TZVEditTermDuplicates&)>& answer) {
        TZVEditTerm editor;
        editor.Initialize(ticket, "embedded", 4, 0);
        editor.EditName->setText(name);
        test::OnNextModal<TZVEditTermDuplicates>([&answer](TZVEditTermDuplicates& duplicates) {
            EXPECT_FALSE(duplicates.ButtonActivate->isEnabled()) << "the namesake is active";
            answer(duplicates);
        });
        editor.Confirm();
        return editor.result() == QDialog::Accepted;
    };
    EXPECT_FALSE(newTermNamed("Allergy", [](TZVEditTermDuplicates& duplicates) { duplicates.reject(); }));
    // The name differs from Allergy in case alone and still counts as a namesake, yet Save stores
    // it as a term of its own, so both spellings are listed afterwards.
    EXPECT_TRUE(newTermNamed("ALLERGY", [](TZVEditTermDuplicates& duplicates) { duplicates.ButtonSave->click(); }));
    TZVTermRootItem& keywords = Folder("Keywords");
    EXPECT_TRUE(RowCaptions(keywords).contains("ALLERGY"));
    EXPECT_TRUE(RowCaptions(keywords).contains("Allergy"));
}

TEST_F(TerminologyNodesTest, ApplySavesANewTermAndStartsOverWithAnEmptyOne)
{
    const QString ticket = m_world.LoggedInServer().GetSessionTicket();
    TZVEditTerm editor;
    QList<int> saved;
    editor.Initialize(ticket, "embedded", 37, 0);
    // The callback receives the id of the saved term. It is the way to learn that id here, as the
    // editor has already moved on to an empty term.
    editor.SetAfterSave([&saved](int termId) { saved.append(termId); });
    EXPECT_TRUE(editor.ButtonApply->isVisibleTo(&editor));
    editor.EditName->setText(QStringLiteral("Gout"));
    editor.Apply();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(editor.EditName->text(), QString());
    // With the name cleared there is nothing to apply, so a second press cannot store a nameless
    // term.
    EXPECT_FALSE(editor.ButtonApply->isEnabled());
    EXPECT_EQ(Call(termlist::GetTerm, saved.first())->FieldByName("TermName").AsString(), "Gout");

    // Apply is for entering several new terms in a row, so an editor opened on an existing id does
    // not show it.
    TZVEditTerm existing;
    existing.Initialize(ticket, "embedded", 37, saved.first());
    EXPECT_FALSE(existing.ButtonApply->isVisibleTo(&existing));
}

// The folder shown in the console: a term saved with Apply is listed and selected while the editor
// stays open for the next one.
TEST_F(TerminologyNodesTest, ATermSavedWithApplyIsSelectedInTheFolder)
{
    TZVTermRootItem& heredity = Folder("Heredity, Disease");
    TAdminViewLoader views{QStringLiteral("/nonexistent/libqoradminx.so")};
    TSnapinConsole console(m_world.Snapin(), views);
    // The folder must be the selected one, since the console's result list is where the new row is
    // looked for.
    console.SelectScopeItem(heredity);
    QString selected;
    test::OnNextModal<TZVEditTerm>([&](TZVEditTerm& editor) {
        editor.EditName->setText(QStringLiteral("Gout"));
        editor.ButtonApply->click();
        // Read while the editor is still open, which is the point of the test. With no current row
        // the text stays empty and the check below fails.
        if (const QTreeWidgetItem* current = console.ResultList()->currentItem())
            selected = current->text(0);
        // Closing with reject does not undo the term, as Apply has already saved it.
        editor.reject();
    });
    heredity.ActionNewTerm()->trigger();
    EXPECT_EQ(selected, "Gout");
    EXPECT_TRUE(RowCaptions(heredity).contains("Gout"));
}

TEST_F(TerminologyNodesTest, ValuesAreAddedFromTheValueUsageOrCreatedThere)
{
    const QString ticket = m_world.LoggedInServer().GetSessionTicket();
    TZVEditTerm editor;
    editor.Initialize(ticket, "embedded", 4, 0);
    editor.InputControl->button(int(TTermInput::SingleValue))->setChecked(true);

    // The nested editor creates a term in the value usage, not a keyword, so it has no keyword
    // panel. Confirming it both stores the value and puts it in the outer editor's list.
    test::OnNextModal<TZVEditTerm>([](TZVEditTerm& valueEditor) {
        EXPECT_EQ(valueEditor.windowTitle(), "Keyword values");
        EXPECT_FALSE(valueEditor.KeywordPanel->isVisibleTo(&valueEditor));
        valueEditor.EditName->setText(QStringLiteral("Hay fever"));
        valueEditor.Confirm();
    });
    editor.AddNewValue();
    ASSERT_EQ(editor.ListValues->count(), 1);
    EXPECT_EQ(editor.ListValues->item(0)->text(), "Hay fever");

    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    editor.ListValues->setCurrentRow(0);
    editor.RemoveValue();
    EXPECT_EQ(editor.ListValues->count(), 1) << "answered No";
    // The row is still current after the refused attempt, so it need not be selected again.
    editor.RemoveValue();
    EXPECT_EQ(editor.ListValues->count(), 0);
    EXPECT_EQ(m_dialogs.Texts(), (QStringList{"Do you want to remove keyword value Hay fever ?",
                                              "Do you want to remove keyword value Hay fever ?"}));

    test::OnNextModal<TZVAddItems>([](TZVAddItems& picker) {
        EXPECT_EQ(picker.windowTitle(), "Select keyword value");
        // Removing the value took it off this keyword's list but left the term in the value usage,
        // which is why the picker can offer it again.
        const QList<QListWidgetItem*> offered = picker.SrcList().findItems("Hay fever", Qt::MatchExactly);
        ASSERT_EQ(offered.size(), 1);
        offered.first()->setSelected(true);
        picker.accept();
    });
    editor.AddValues();
    ASSERT_EQ(editor.ListValues->count(), 1);
    EXPECT_EQ(editor.ListValues->item(0)->text(), "Hay fever");
}

TEST_F(TerminologyNodesTest, APickerThatCannotReadItsTermsShowsWhyInAPlainBoxAndPicksNothing)
{
    // Starts with one entry so that the test can tell an untouched list from one that was cleared
    // on failure.
    QList<TNamedId> picked = {{QStringLiteral("Pollen"), 7}};
    m_dialogs.AnswerMessage(mrOk);
    // The ticket belongs to no session, so reading the terms fails. The function reports that with
    // a message box and a false result instead of letting an exception out.
    EXPECT_FALSE(SelectTerms(QStringLiteral("not-a-session"), QStringLiteral("embedded"), picked, 5));
    EXPECT_EQ(picked, (QList<TNamedId>{{QStringLiteral("Pollen"), 7}})) << "left as it was";
    // Asserted, not just expected, because the next lines read the first call.
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].type, MsgDlgType::mtCustom) << "a plain message box";
    EXPECT_FALSE(m_dialogs.Calls()[0].text.isEmpty());
}

} // namespace
} // namespace qor
