/*
 * Tests what the admin tree offers below a casebook type for note templates, keyword subsets and
 * case templates: editing, deleting, export, import and the server's refusals. NoteTemplatesTest
 * holds the server world, the scripted dialogs and the keyword maps, and the two other fixtures
 * derive from it to reuse its way down the tree. Tests work on an editor directly or trigger a
 * node's action, then read the result back through a facade, sometimes the one the casebook client
 * uses. Answers and modal handlers are queued before the call that opens the dialog.
 */
#include "AddItemsPicks.h"
#include "AdminCBTemplateFacade.h"
#include "AdminJournalTypeKeywordFacade.h"
#include "AdminTermFacade.h"
#include "CaseTemplateNodes.h"
#include "AdminOccasionTemplateFacade.h"
#include "AdminFacades.h"
#include "AdminServerWorld.h"
#include "AdminViewLoader.h"
#include "CaseBookMemoFacade.h"
#include "ComputerModule.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EditCBTemplate.h"
#include "EditTerm.h"
#include "Error.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "CatalogueTestNodes.h"
#include "KeywordSubsetNodes.h"
#include "ModalDialogs.h"
#include "QorData.h"
#include "RegExport.h"
#include "RegImport.h"
#include "RegisterImport.h"
#include "NoteTemplateNodes.h"
#include "ScriptedDialogs.h"
#include "ServerVersion.h"
#include "SessionFacade.h"
#include "SnapinConsole.h"
#include "SqlQuery.h"
#include "TermModule.h"
#include "ZVAddItems.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace notetemplates = AdminCBTemplateFacade;

using test::ChildTexts;
using test::Offered;
using test::RowCaptions;

// "number:parent:keyword:text:value" of each template-term row, "-" for a top-level entry.
QStringList EntryRows(DataSet& terms, const QHash<int, QString>& keywordNames)
{
    // For example "2:1:Blood pressure:B:" is entry 2 below entry 1 with the text B and no value.
    // An entry whose term is not in keywordNames keeps its place with an empty keyword, as in
    // "2:1::B:".
    QStringList rows;
    for (terms.First(); !terms.Eof(); terms.Next()) {
        const Field& parent = terms.FieldByName("ParentTTermID");
        // Checked for every row, because the strings carry only the entry's number: the sort order
        // has to equal it.
        EXPECT_EQ(terms.FieldByName("SortOrder").AsInteger(), terms.FieldByName("TTermID").AsInteger());
        // The four strings go in with a single arg() call, which replaces its markers in one pass,
        // so a percent sign in an entry's text is not taken for a marker.
        rows << QStringLiteral("%1:%2:%3:%4:%5")
                    .arg(terms.FieldByName("TTermID").AsInteger())
                    .arg(parent.IsNull() ? QStringLiteral("-") : parent.AsString(),
                         keywordNames.value(terms.FieldByName("TermID").AsInteger()), terms.FieldByName("Text").AsString(),
                         terms.FieldByName("TermValue").AsString());
    }
    return rows;
}

int FacadeCodeOf(const std::function<void()>& call)
{
    // Gives the facade's code for a refused call and -1 for one that went through, so a refusal
    // that fails to happen shows up as a wrong code. An exception of another type is not caught
    // and fails the test.
    try {
        call();
    } catch (const EOleException& error) {
        return FacadeErrorCode(error.ErrorCode());
    }
    return -1;
}

// A session of the demo's anna, who has no admin rights.
QString PlainUserTicket()
{
    // The session has no ticket yet, as Login is the call that hands one out. The client version
    // is the first two parts of the server's, so a server "3.2.1" would be given "3.2".
    return FacadeProxy::Call(FacadeSession{"embedded", QString()}, SessionFacade::Login, QStringLiteral("anna"),
                             QString::fromLatin1(test::TAdminServerWorld::kDemoPassword), QStringLiteral("QorClient"),
                             ServerVersion().section('.', 0, 1), std::nullopt)
        .Ticket;
}

// The shared ground of all tests in these suites. SetUp() runs for the derived fixtures as well,
// so their tests can use the keyword maps too.
class NoteTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const FacadeDataSet keywords = Remote().Call(Ticket(), notetemplates::GetCBKeywords);
        for (keywords->First(); !keywords->Eof(); keywords->Next())
            m_keywordIds.insert(keywords->FieldByName("TermName").AsString(), keywords->FieldByName("TermID").AsInteger());
        // The reverse map is filled from the first one, so both hold the same pairs: ids to build
        // entries with, names to read them back.
        for (auto it = m_keywordIds.cbegin(); it != m_keywordIds.cend(); ++it)
            m_keywordNames.insert(it.value(), it.key());
    }

    QString Ticket() { return m_world.LoggedInServer().GetSessionTicket(); }
    static TRemoteFacade Remote() { return CoAdminCBTemplate::CreateRemote("embedded"); }

    // The node built once, then read again.
    static void Expand(TZVScopeItem& node)
    {
        if (node.Expanded()) {
            node.Refresh();
            return;
        }
        node.Populate();
        node.SetExpanded(true);
    }

    // The child of the casebook type's node with that caption, expanded.
    template <typename Node>
    Node& CasebookTypeChild(const QString& journalType, const QString& caption)
    {
        // The same walk for the three kinds of node used here; Node is the class expected under
        // the caption. Opened levels above it are left as they are, so only the wanted node is
        // read again by a repeated call.
        auto& types = static_cast<TZVScopeItem&>(*m_world.LoggedInServer().FindChild("Casebook types"));
        if (!types.Expanded())
            Expand(types);
        auto* type = dynamic_cast<TZVScopeItem*>(types.FindChild(journalType));
        if (!type)
            throw Exception(QStringLiteral("no casebook type %1").arg(journalType));
        if (!type->Expanded())
            Expand(*type);
        // Null for a missing child as well as for one that is not a Node; both end in the
        // exception, since a reference has to be returned.
        auto* node = dynamic_cast<Node*>(type->FindChild(caption));
        if (!node)
            throw Exception(QStringLiteral("no %1 below %2").arg(caption, journalType));
        // Refreshes a node that is already open, which lets a test call this again to see what the
        // server now holds.
        Expand(*node);
        return *node;
    }

    TZVCBTemplateRootItem& Templates(const QString& journalType)
    {
        return CasebookTypeChild<TZVCBTemplateRootItem>(journalType, "Note templates");
    }

    // An editor on a new template of the type, prepared as the node does.
    std::unique_ptr<TZVEditCBTemplate> NewEditor(int journalTypeId)
    {
        // The caller owns the editor. Its template is one posted row holding only the casebook
        // type, without a name, and its entries start from the set NewCBTemplateTerms returns.
        auto editor = std::make_unique<TZVEditCBTemplate>();
        editor->Template = Remote().Call(Ticket(), notetemplates::NewCBTemplate);
        editor->Template->Append();
        editor->Template->FieldByName("JournalTypeID").SetAsInteger(journalTypeId);
        editor->Template->Post();
        editor->TemplateTerms = Remote().Call(Ticket(), notetemplates::NewCBTemplateTerms);
        editor->SessionTicket = Ticket();
        editor->ServerName = "embedded";
        // Last, when both data sets and the session are in place.
        editor->Prepare();
        return editor;
    }

    static void PickKeyword(TZVEditCBTemplate& editor, const QString& name)
    {
        // An exact match that must be unique, so a keyword whose name is part of another does not
        // pick the wrong line.
        const QList<QListWidgetItem*> lines = editor.ListKeywords->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(lines.size(), 1) << name.toStdString();
        editor.ListKeywords->setCurrentItem(lines.first());
    }

    // Adds the keyword as a sibling (or child) of the selected entry, with the text given.
    static void Add(TZVEditCBTemplate& editor, const QString& keyword, bool asChild, const QString& text = {})
    {
        // The entry just added becomes the current one. That is why the text lands on it, and why
        // the next Add() with asChild false puts its entry beside it.
        PickKeyword(editor, keyword);
        editor.AddKeyword(asChild);
        editor.MemoText->setPlainText(text);
    }

    static void Select(TZVEditCBTemplate& editor, const QString& name)
    {
        // Works only while the keyword occurs once in the tree; a second entry of the same name
        // fails the check.
        const QList<QTreeWidgetItem*> entries = editor.TreeTemplate->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(entries.size(), 1) << name.toStdString();
        editor.TreeTemplate->setCurrentItem(entries.first());
    }

    // Goes through the note template node, so it also opens that type's nodes in the tree.
    int JournalTypeID(const QString& name) { return Templates(name).JournalTypeID; }

    // Declared first and therefore destroyed last, after the dialogs and the maps.
    test::TAdminServerWorld m_world;
    test::ScriptedDialogs m_dialogs;
    QHash<QString, int> m_keywordIds;
    QHash<int, QString> m_keywordNames;
};

TEST_F(NoteTemplatesTest, EachCasebookTypeListsItsOwnTemplatesByName)
{
    TZVCBTemplateRootItem& primary = Templates("Primary care");
    EXPECT_EQ(RowCaptions(primary), (QStringList{"Smoking cessation", "Standard visit"}));
    ASSERT_EQ(primary.Columns.size(), 1);
    EXPECT_EQ(primary.Columns[0].Caption, "Note templates");
    EXPECT_EQ(primary.ResultItems().At(0).ImageIndex(), 12);
    // A second casebook type shows a different list, so the rows are those of the type and not of
    // the whole server.
    EXPECT_EQ(RowCaptions(Templates("School health")), QStringList{"Health talk"});
}

// A tree of A with children B and C, followed by D; C moved up gives A, C, B, D.
TEST_F(NoteTemplatesTest, TheTreeIsStoredInTreeOrderAndRenumberedAfterAMove)
{
    // Body weight is added as a sibling while Blood pressure is current, so both become children
    // of Status.
    auto editor = NewEditor(JournalTypeID("Primary care"));
    Add(*editor, "Status", false, "A");
    Add(*editor, "Blood pressure", true, "B");
    Add(*editor, "Body weight", false, "C");
    // With no current entry the next keyword goes to the top level. Otherwise Plan would become a
    // third child of Status.
    editor->TreeTemplate->setCurrentItem(nullptr);
    Add(*editor, "Plan", false, "D");
    // Belongs to the current entry, Plan, and so appears in row 4 only.
    editor->ComboValue->setEditText("typed");

    // Writes the tree into TemplateTerms, which is compared here without saving to the server.
    // Numbers run through the tree with each parent ahead of its children: A 1, B 2, C 3, D 4.
    editor->StoreTree();
    EXPECT_EQ(EntryRows(*editor->TemplateTerms, m_keywordNames),
              (QStringList{"1:-:Status:A:", "2:1:Blood pressure:B:", "3:1:Body weight:C:", "4:-:Plan:D:typed"}));

    Select(*editor, "Body weight");
    EXPECT_TRUE(editor->ButtonUp->isEnabled());
    EXPECT_FALSE(editor->ButtonDown->isEnabled()) << "the last sibling";
    // C is the last child, so the step down does nothing and the step up that follows puts it
    // before B. If the first call had any effect, the buttons below would show it.
    editor->MoveEntry(1);
    editor->MoveEntry(-1);
    EXPECT_FALSE(editor->ButtonUp->isEnabled()) << "now the first sibling";
    EXPECT_TRUE(editor->ButtonDown->isEnabled());
    // C is already first, so this changes nothing. It neither leaves its parent nor passes it.
    editor->MoveEntry(-1);
    editor->StoreTree();
    // C has taken number 2 and B number 3, both still below 1, while Plan keeps 4.
    EXPECT_EQ(EntryRows(*editor->TemplateTerms, m_keywordNames),
              (QStringList{"1:-:Status:A:", "2:1:Body weight:C:", "3:1:Blood pressure:B:", "4:-:Plan:D:typed"}));
}

TEST_F(NoteTemplatesTest, EntriesMoveByDropAndGoWithTheirSubEntries)
{
    auto editor = NewEditor(JournalTypeID("Primary care"));
    Add(*editor, "Status", false);
    Add(*editor, "Blood pressure", true);
    editor->TreeTemplate->setCurrentItem(nullptr);
    Add(*editor, "Plan", false);

    PickKeyword(*editor, "Smoking");
    // A drop coming from the keyword list adds the picked keyword as a child of the entry it lands
    // on.
    editor->DropOn(editor->ListKeywords, editor->TreeTemplate->findItems("Plan", Qt::MatchExactly).first());
    Select(*editor, "Status");
    // A drop coming from the tree moves the current entry. Here Status would land on its own
    // child, which would cut the branch off from the tree, so nothing moves.
    editor->DropOn(editor->TreeTemplate, editor->TreeTemplate->findItems("Blood pressure", Qt::MatchRecursive).first());
    editor->StoreTree();
    EXPECT_EQ(EntryRows(*editor->TemplateTerms, m_keywordNames),
              (QStringList{"1:-:Status::", "2:1:Blood pressure::", "3:-:Plan::", "4:3:Smoking::"}))
        << "an entry is not moved below itself";

    // Status is still current and now goes below Smoking, taking Blood pressure with it. The order
    // becomes Plan, Smoking, Status, Blood pressure, each one the child of the entry before it.
    editor->DropOn(editor->TreeTemplate, editor->TreeTemplate->findItems("Smoking", Qt::MatchRecursive).first());
    editor->StoreTree();
    EXPECT_EQ(EntryRows(*editor->TemplateTerms, m_keywordNames),
              (QStringList{"1:-:Plan::", "2:1:Smoking::", "3:2:Status::", "4:3:Blood pressure::"}));

    Select(*editor, "Smoking");
    // Smoking has Status and, below that, Blood pressure under it; all three go and only Plan is
    // left.
    editor->DeleteEntry();
    editor->StoreTree();
    EXPECT_EQ(EntryRows(*editor->TemplateTerms, m_keywordNames), QStringList{"1:-:Plan::"});
}

TEST_F(NoteTemplatesTest, ANewTemplateIsSavedThroughTheNodeAndReadByTheClient)
{
    TZVCBTemplateRootItem& node = Templates("Child health");
    // Everything in this handler happens while trigger() below is still running, including the
    // message about the missing name.
    test::OnNextModal<TZVEditCBTemplate>([this](TZVEditCBTemplate& editor) {
        EXPECT_EQ(editor.windowTitle(), "Note template");
        EXPECT_GE(editor.minimumWidth(), 529);
        // The first Confirm() has no name to save, so it shows the message and leaves the editor
        // open. The second one closes it.
        editor.Confirm();
        EXPECT_TRUE(editor.isVisible()) << "no name yet";
        editor.EditName->setText("Fever visit");
        Add(editor, "Temperature", false, "Measured at the ear");
        editor.ComboValue->setEditText("38.5");
        // Added as a child while Temperature is current, and it becomes current itself, so the
        // value chosen below is that of Allergy and 38.5 stays with Temperature.
        Add(editor, "Allergy", true);
        EXPECT_GT(editor.ComboValue->count(), 0) << "the values of a keyword with a value list";
        // Picked from the keyword's own values, where 38.5 above was typed freely; both ways of
        // giving a value are stored.
        editor.ComboValue->setCurrentIndex(editor.ComboValue->findText("Penicillin"));
        editor.Confirm();
    });
    // Has to be queued before trigger(), since the message is shown from inside it.
    m_dialogs.AnswerMessage(mrOk);
    node.ActionNewTemplate()->trigger();
    EXPECT_EQ(m_dialogs.Texts(), QStringList{"You must supply a name."});
    ASSERT_TRUE(RowCaptions(node).contains("Fever visit"));

    // The casebook note's own read of the templates, as the client's note editor does it.
    const FacadeSession client{"embedded", Ticket()};
    // Reads through another facade than the one that saved, so the test fails if the two disagree
    // about what a template is.
    const FacadeDataSet templates = FacadeProxy::Call(client, CaseBookMemoFacade::GetTemplates, node.JournalTypeID);
    int templateId = 0;
    for (templates->First(); !templates->Eof(); templates->Next())
        if (templates->FieldByName("TemplateName").AsString() == "Fever visit")
            templateId = templates->FieldByName("TemplateID").AsInteger();
    // Without an ID there are no entries to read, so the test ends here.
    ASSERT_NE(templateId, 0);
    const FacadeDataSet terms = FacadeProxy::Call(client, CaseBookMemoFacade::GetTemplateTerms, templateId);
    QStringList rows;
    for (terms->First(); !terms->Eof(); terms->Next())
        rows << QStringLiteral("%1:%2:%3:%4:%5")
                    .arg(terms->FieldByName("TTermID").AsInteger())
                    .arg(terms->FieldByName("ParentTTermID").IsNull() ? QStringLiteral("-")
                                                                      : terms->FieldByName("ParentTTermID").AsString(),
                         m_keywordNames.value(terms->FieldByName("TermID").AsInteger()), terms->FieldByName("Text").AsString(),
                         terms->FieldByName("TermValue").AsString());
    EXPECT_EQ(rows, (QStringList{"1:-:Temperature:Measured at the ear:38.5", "2:1:Allergy::Penicillin"}));
}

TEST_F(NoteTemplatesTest, ANewKeywordMadeInTheEditorIsReadAloneIntoTheListAndSelected)
{
    const std::unique_ptr<TZVEditCBTemplate> editor = NewEditor(JournalTypeID("Child health"));
    const int keywords = editor->ListKeywords->count();
    // The log of server calls grows over the whole test; its length now marks where those of
    // NewKeyword() begin.
    const qsizetype callsBefore = m_world.Calls().size();
    test::OnNextModal<TZVEditTerm>([](TZVEditTerm& term) {
        term.EditName->setText("Heart murmur");
        term.MemoDescription->setPlainText("Heard at auscultation");
        term.Confirm();
    });
    editor->NewKeyword();
    ASSERT_EQ(editor->ListKeywords->count(), keywords + 1);
    ASSERT_NE(editor->ListKeywords->currentItem(), nullptr);
    EXPECT_EQ(editor->ListKeywords->currentItem()->text(), "Heart murmur");
    EXPECT_EQ(editor->MemoDescription->toPlainText(), "Heard at auscultation");
    const QStringList calls = m_world.Calls().mid(callsBefore);
    // These three reads fetch the one new term, whether it is a keyword, and its values.
    for (const char* read : {"AdminTerm.GetTerm", "AdminTerm.GetTermKeyValid", "AdminTerm.GetTermKeyValues"})
        EXPECT_TRUE(calls.contains(QLatin1String(read))) << read;
    EXPECT_FALSE(calls.contains(QStringLiteral("AdminCBTemplate.GetCBKeywords"))) << "the one keyword, not the list again";

    // The second keyword is saved with the active box cleared. It exists on the server afterwards
    // but is not put into the list.
    test::OnNextModal<TZVEditTerm>([](TZVEditTerm& term) {
        term.EditName->setText("Retired murmur");
        term.cbActive->setChecked(false);
        term.Confirm();
    });
    editor->NewKeyword();
    EXPECT_TRUE(editor->ListKeywords->findItems("Retired murmur", Qt::MatchExactly).isEmpty())
        << "a template takes active keywords only";
}

TEST_F(NoteTemplatesTest, AnEditedTemplateKeepsItsEntriesAndDropsThoseOfNoKeyword)
{
    TZVCBTemplateRootItem& node = Templates("Primary care");
    // Row 1 is Standard visit by name order, which the check below confirms before its ID is used.
    const auto& row = dynamic_cast<const TZVCatalogueItem&>(node.ResultItems().At(1));
    ASSERT_EQ(row.Text(), "Standard visit");
    const int templateId = row.ID();
    // Puts an entry without a term into the demo template, something the editor has no way to add
    // here. The node's rows are already read, but the entries are read only when the template is
    // opened.
    SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO casebook_template_terms (template_id, tterm_id, parent_tterm_id, "
                                          "term_id, term_value, term_text) VALUES (:id, 99, NULL, NULL, '', 'loose')"))
        .Bind(QStringLiteral("id"), templateId)
        .Exec();
    // Takes the third part of each row, so "2:1:Plan:text:" gives "Plan" and the loose entry gives
    // an empty string.
    const auto keywordsOf = [this](int templateId) {
        QStringList keywords;
        for (const QString& entry :
             EntryRows(*Remote().Call(Ticket(), notetemplates::GetCBTemplateTerms, templateId), m_keywordNames))
            keywords << entry.section(':', 2, 2);
        return keywords;
    };
    QStringList kept = keywordsOf(templateId);
    // Shows that the loose entry really is stored. Without this the test could pass with nothing
    // to drop.
    ASSERT_TRUE(kept.contains(QString()));
    // An empty string equals QString(), so this removes the loose entry and leaves the list
    // expected after saving.
    kept.removeAll(QString());
    ASSERT_FALSE(kept.isEmpty());

    test::OnNextModal<TZVEditCBTemplate>([](TZVEditCBTemplate& editor) {
        EXPECT_EQ(editor.EditName->text(), "Standard visit");
        // Only the name is changed; Confirm() still writes the entries back, and the one without a
        // keyword is lost in doing so.
        editor.EditName->setText("Standard visit 2");
        editor.Confirm();
    });
    node.OnResultProperties(node.ResultItems().At(1));
    EXPECT_EQ(RowCaptions(node), (QStringList{"Smoking cessation", "Standard visit 2"}));
    // Same keywords in the same order, read by the ID that the rename did not change.
    EXPECT_EQ(keywordsOf(templateId), kept);
}

TEST_F(NoteTemplatesTest, ATemplateIsDeletedOnlyAfterYes)
{
    TZVCBTemplateRootItem& node = Templates("Primary care");
    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    node.OnResultDelete(node.ResultItems().At(0));
    EXPECT_EQ(RowCaptions(node), (QStringList{"Smoking cessation", "Standard visit"}));
    // Read while the row still exists, because the last check asks for the entries of a template
    // that is gone by then.
    const int templateId = dynamic_cast<const TZVCatalogueItem&>(node.ResultItems().At(0)).ID();
    node.OnResultDelete(node.ResultItems().At(0));
    EXPECT_EQ(m_dialogs.Texts(), (QStringList{"Do you want to delete template Smoking cessation ?",
                                              "Do you want to delete template Smoking cessation ?"}));
    EXPECT_EQ(RowCaptions(node), QStringList{"Standard visit"});
    // Deleting the template also removes its entries, so none are left under its ID.
    EXPECT_TRUE(Remote().Call(Ticket(), notetemplates::GetCBTemplateTerms, templateId)->IsEmpty());
}

TEST_F(NoteTemplatesTest, TheServerRefusesUnsoundTemplatesAndUsersWithoutAdminRights)
{
    const int primary = JournalTypeID("Primary care");
    // Builds both data sets by hand and sends them straight to the server, past the checks of the
    // editor. Each entry is a pair of parent number and term id; an invalid QVariant leaves the
    // parent null, which makes a top-level entry.
    const auto save = [this, primary](const QString& name, const QList<std::pair<QVariant, int>>& entries) {
        const FacadeDataSet templ = Remote().Call(Ticket(), notetemplates::NewCBTemplate);
        templ->Append();
        templ->FieldByName("JournalTypeID").SetAsInteger(primary);
        templ->FieldByName("TemplateName").SetAsString(name);
        templ->Post();
        const FacadeDataSet terms = Remote().Call(Ticket(), notetemplates::NewCBTemplateTerms);
        int number = 0;
        for (const auto& [parent, termId] : entries) {
            terms->Append();
            // Entries are numbered by their place in the list from 1, so {2, status} in first
            // place names the entry after it as parent and {1, status} names itself.
            terms->FieldByName("TTermID").SetAsInteger(++number);
            if (parent.isValid())
                terms->FieldByName("ParentTTermID").SetAsInteger(parent.toInt());
            terms->FieldByName("TermID").SetAsInteger(termId);
            terms->Post();
        }
        Remote().Call(Ticket(), notetemplates::UpdateCBTemplate, *templ, *terms);
    };
    const int status = m_keywordIds.value("Status");
    struct Case {
        const char* what;
        QString name;
        QList<std::pair<QVariant, int>> entries;
        int code;
    };
    // Each row breaks one rule: a name of blanks counts as none, a parent has to come earlier in
    // the list than its child, and the term has to be a known keyword. A code of -1 would mean the
    // server took it.
    const Case cases[] = {
        {"no name", "  ", {}, notetemplates::kTemplateInvalidCode},
        {"a parent after the entry", "Forward", {{2, status}, {QVariant(), status}}, notetemplates::kTemplateEntryInvalidCode},
        {"the entry its own parent", "Loop", {{1, status}}, notetemplates::kTemplateEntryInvalidCode},
        {"a term that is no keyword", "Stranger", {{QVariant(), 999999}}, notetemplates::kTemplateEntryInvalidCode},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FacadeCodeOf([&] { save(c.name, c.entries); }), c.code) << c.what;
    // Reading the node again after all four attempts shows that none of them left a template
    // behind.
    EXPECT_EQ(RowCaptions(Templates("Primary care")), (QStringList{"Smoking cessation", "Standard visit"}))
        << "nothing of a refused save is stored";
    EXPECT_EQ(FacadeCodeOf([this] { Remote().Call(Ticket(), notetemplates::DeleteCBTemplate, 999999); }),
              notetemplates::kTemplateUnknownCode);

    const QString anna = PlainUserTicket();
    // The same calls with the ticket of a user without admin rights: reading is refused just like
    // deleting, with the same code.
    EXPECT_EQ(FacadeCodeOf([&] { Remote().Call(anna, notetemplates::GetCBTemplates, primary); }), 197);
    EXPECT_EQ(FacadeCodeOf([&] { Remote().Call(anna, notetemplates::DeleteCBTemplate, 1); }), 197);
}

// The keyword subsets of the casebook types on the same demo server.
class KeywordSubsetTest : public NoteTemplatesTest {
protected:
    TZVCBKeywordRootItem& Subset(const QString& journalType)
    {
        return CasebookTypeChild<TZVCBKeywordRootItem>(journalType, "Keywords");
    }

    // The subset as the client's note editor reads it.
    QStringList ClientSubset(int journalTypeId)
    {
        // Goes through the client's facade, so a test can compare the order the client sees with
        // the rows of the admin node.
        const FacadeDataSet rows = FacadeProxy::Call(FacadeSession{"embedded", Ticket()},
                                                     CaseBookMemoFacade::GetJournalTypeKeywords, journalTypeId);
        QStringList names;
        for (rows->First(); !rows->Eof(); rows->Next())
            names << rows->FieldByName("TermName").AsString();
        return names;
    }

    void AddInactiveKeyword(const QString& name)
    {
        // A keyword the editor never offers has to come from the term facade. UpdateTerms gets the
        // changes of the set, here the one appended row.
        FacadeDataSet term = CoAdminTerm::CreateRemote("embedded").Call(Ticket(), AdminTermFacade::NewTerm);
        term->Append();
        term->FieldByName("TermUsageID").SetAsInteger(4);
        term->FieldByName("TermName").SetAsString(name);
        term->FieldByName("Active").SetAsBoolean(false);
        term->Post();
        CoAdminTerm::CreateRemote("embedded").Call(Ticket(), AdminTermFacade::UpdateTerms, FacadeDelta(*term));
    }
};

TEST_F(KeywordSubsetTest, ChosenKeywordsJoinTheEndOfTheSubsetInThePickersOrder)
{
    const QStringList demo{"Reason for visit", "Body weight", "Assessment", "Plan", "Follow-up"};
    // Runs before the picker opens, so that a missing filter for inactive keywords would show it
    // there.
    AddInactiveKeyword("Retired sign");
    TZVCBKeywordRootItem& node = Subset("School health");
    EXPECT_EQ(node.Text(), "Keywords");
    EXPECT_EQ(RowCaptions(node), demo);
    // Takes two captions starting at "Note templates", which proves that Keywords follows directly
    // and not somewhere further down.
    EXPECT_EQ(ChildTexts(*node.Parent()).mid(ChildTexts(*node.Parent()).indexOf("Note templates"), 2),
              (QStringList{"Note templates", "Keywords"}));

    test::OnNextModal<TZVAddItems>([&demo](TZVAddItems& picker) {
        const QStringList offered = Offered(picker);
        // Keywords already in the subset are left out of the picker, so they cannot be chosen a
        // second time.
        for (const QString& bound : demo)
            EXPECT_FALSE(offered.contains(bound)) << bound.toStdString();
        EXPECT_FALSE(offered.contains("Retired sign")) << "an inactive keyword";
        ASSERT_TRUE(offered.contains("Status") && offered.contains("Allergy"));
        // Selected as Status, then Allergy, yet they join as Allergy, Status: the order of the
        // picker's list decides, not that of selecting.
        for (const char* name : {"Status", "Allergy"})
            picker.SrcList().findItems(name, Qt::MatchExactly).first()->setSelected(true);
        picker.accept();
    });
    node.ActionAddKeyword()->trigger();
    EXPECT_EQ(RowCaptions(node), (demo + QStringList{"Allergy", "Status"}));
    // The client gets the same keywords in the same order as the admin node shows them.
    EXPECT_EQ(ClientSubset(node.JournalTypeID), (demo + QStringList{"Allergy", "Status"}));
}

TEST_F(KeywordSubsetTest, ARemovedKeywordStaysATermAndIsOfferedAgain)
{
    TZVCBKeywordRootItem& node = Subset("School health");
    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    // Row 1 is Body weight in the demo's order. The first answer is No, so the row is still there
    // for the second call.
    node.OnResultDelete(node.ResultItems().At(1));
    EXPECT_EQ(RowCaptions(node).size(), 5) << "answered No";
    node.OnResultDelete(node.ResultItems().At(1));
    EXPECT_EQ(m_dialogs.Texts(), (QStringList{"Do you want to remove keyword Body weight from subset?",
                                              "Do you want to remove keyword Body weight from subset?"}));
    EXPECT_EQ(RowCaptions(node), (QStringList{"Reason for visit", "Assessment", "Plan", "Follow-up"}));
    // Asks for the keywords of the whole server, not of the subset: removing took away the link to
    // the casebook type and left the term.
    const FacadeDataSet keywords = Remote().Call(Ticket(), notetemplates::GetCBKeywords);
    bool stillKeyword = false;
    for (keywords->First(); !keywords->Eof(); keywords->Next())
        stillKeyword |= keywords->FieldByName("TermName").AsString() == "Body weight";
    EXPECT_TRUE(stillKeyword);

    test::OnNextModal<TZVAddItems>([](TZVAddItems& picker) {
        EXPECT_TRUE(Offered(picker).contains("Body weight"));
        picker.reject();
    });
    // The picker is cancelled after its list was checked, so the four rows stay as they are.
    node.ActionAddKeyword()->trigger();
    EXPECT_EQ(RowCaptions(node).size(), 4) << "Cancel adds nothing";
}

TEST_F(KeywordSubsetTest, ANewKeywordSavedWithOkJoinsTheSubsetOnceAndIsSelected)
{
    TZVCBKeywordRootItem& node = Subset("School health");
    // The path leads to no library. The console is needed here for its result list, which is where
    // the selection can be seen.
    TAdminViewLoader views{QStringLiteral("/nonexistent/libqoradminx.so")};
    TSnapinConsole console(m_world.Snapin(), views);
    // The node must be the one shown, otherwise its new row would not appear in the console's
    // result list.
    console.SelectScopeItem(node);
    test::OnNextModal<TZVEditTerm>([](TZVEditTerm& editor) {
        editor.EditName->setText("Hearing");
        editor.Confirm();
    });
    node.ActionAddNewKeyword()->trigger();
    // The keyword is saved as a term and joined to the subset in one action; a row added for each
    // of the two would give 2.
    EXPECT_EQ(RowCaptions(node).filter("Hearing").size(), 1);
    ASSERT_NE(console.ResultList()->currentItem(), nullptr);
    EXPECT_EQ(console.ResultList()->currentItem()->text(0), "Hearing");
    // Reading from the server again shows that the keyword is stored, and at the end of the
    // subset.
    node.Refresh();
    EXPECT_EQ(RowCaptions(node).last(), "Hearing");
}

TEST_F(KeywordSubsetTest, TheServerRefusesWhatNoSubsetMayHold)
{
    namespace subset = AdminJournalTypeKeywordFacade;
    const TRemoteFacade remote = CoAdminJournalTypeKeyword::CreateRemote("embedded");
    const int school = Subset("School health").JournalTypeID;
    // Plan is one of the five demo keywords of this type, so adding it again is refused as already
    // bound.
    EXPECT_EQ(FacadeCodeOf([&] { remote.Call(Ticket(), subset::AddJournalTypeKeyword, school, m_keywordIds.value("Plan")); }),
              subset::kKeywordBoundCode);
    // An id that belongs to no keyword gets a code of its own, apart from the one for a keyword
    // that is bound.
    EXPECT_EQ(FacadeCodeOf([&] { remote.Call(Ticket(), subset::AddJournalTypeKeyword, school, 999999); }),
              subset::kKeywordUnknownCode);
    EXPECT_EQ(FacadeCodeOf([&] { remote.Call(PlainUserTicket(), subset::GetJournalTypeKeywords, school); }), 197);
    EXPECT_EQ(FacadeCodeOf(
                  [&] { remote.Call(PlainUserTicket(), subset::RemoveJournalTypeKeyword, school, m_keywordIds.value("Plan")); }),
              197);
    // Neither the refused additions nor the refused removal changed the subset.
    EXPECT_EQ(RowCaptions(Subset("School health")).size(), 5);
}

// The case templates of a casebook type: listed and deleted.
class CaseTemplateTest : public NoteTemplatesTest {
protected:
    TZVCaseTemplateRootItem& CaseTemplates()
    {
        return CasebookTypeChild<TZVCaseTemplateRootItem>("Child health", "Case templates");
    }

    // 0 means that no row has the caption, and the tests below use that as the sign of a deleted
    // row.
    static int RowID(const TScopeItem& node, const QString& caption)
    {
        for (int row = 0; row < node.ResultItems().Count(); ++row)
            if (node.ResultItems().At(row).Text() == caption)
                return dynamic_cast<const TZVCatalogueItem&>(node.ResultItems().At(row)).ID();
        return 0;
    }
};

TEST_F(CaseTemplateTest, ATemplateIsListedWithItsDescriptionAndDeletedAfterYes)
{
    TZVCaseTemplateRootItem& node = CaseTemplates();
    const int asthma = RowID(node, "Asthma follow-up");
    ASSERT_NE(asthma, 0);
    const QStringList rows = test::ResultRowTexts(node, "|");
    EXPECT_TRUE(rows.contains("Asthma follow-up|Yearly follow-up of a child with asthma."));
    // Kept to show later that exactly one row went away.
    const int count = node.ResultItems().Count();

    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    // One round for each answer. The row is looked up anew in each, and the break ends the search
    // at once, because the delete may change the rows being counted through.
    for (int answer = 0; answer < 2; ++answer)
        for (int row = 0; row < node.ResultItems().Count(); ++row)
            if (node.ResultItems().At(row).Text() == "Asthma follow-up") {
                node.OnResultDelete(node.ResultItems().At(row));
                break;
            }
    EXPECT_EQ(m_dialogs.Texts(), (QStringList{"Do you want to delete template: Asthma follow-up ?",
                                              "Do you want to delete template: Asthma follow-up ?"}));
    EXPECT_EQ(node.ResultItems().Count(), count - 1);
    // First the rows as they stand after the delete, then the same after Refresh(), so a row
    // removed only from the display would be found out.
    EXPECT_EQ(RowID(node, "Asthma follow-up"), 0);
    node.Refresh();
    EXPECT_EQ(RowID(node, "Asthma follow-up"), 0) << "gone on the server too";
}

TEST_F(CaseTemplateTest, ADeleteTheServerRefusesLeavesTheRowAndShowsWhy)
{
    TZVCaseTemplateRootItem& node = CaseTemplates();
    const int asthma = RowID(node, "Asthma follow-up");
    ASSERT_NE(asthma, 0);
    // Deleted past the node, which goes on showing the row. The delete from the node then asks for
    // something the server no longer has.
    CoAdminOccasionTemplate::CreateRemote("embedded").Call(Ticket(), AdminOccasionTemplateFacade::DeleteOccasionTemplate, asthma);
    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrOk);
    for (int row = 0; row < node.ResultItems().Count(); ++row)
        if (node.ResultItems().At(row).Text() == "Asthma follow-up") {
            node.OnResultDelete(node.ResultItems().At(row));
            break;
        }
    // Two dialogs and no more: the question answered with Yes, then the message with the reason.
    // The test stops here otherwise, as the next line reads the second one.
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls()[1].type, MsgDlgType::mtCustom) << "a plain message box";
    EXPECT_FALSE(m_dialogs.Calls()[1].text.isEmpty());
    // The row is taken away only after the server has agreed; a refusal leaves it even though the
    // template is gone.
    EXPECT_NE(RowID(node, "Asthma follow-up"), 0) << "the row stays";
}

// "Export" on a note template's or a case template's row writes that one template.
TEST_F(CaseTemplateTest, ARowsExportWritesThatTemplate)
{
    QTemporaryDir folder;
    // Exports the row with that caption and returns the file read back. Each caption gives its own
    // file name, so the second export does not overwrite the first.
    const auto exportRow = [&](TZVScopeItem& node, const QString& caption) {
        const QString file = folder.filePath(caption + ".xml");
        m_dialogs.AnswerFiles({file});
        QAction* action = node.ResultItemsContextMenu->findChild<QAction*>(QStringLiteral("miExport"));
        EXPECT_EQ(action->text(), "Export");
        // The action learns from the menu's tag which node and row it is for, so the tag is set
        // before the trigger.
        SetMenuTag(*node.ResultItemsContextMenu, {&node, {&test::Row(node, caption)}});
        action->trigger();
        return LoadQorData(file);
    };
    TXMLQorData note = exportRow(Templates("Primary care"), "Standard visit");
    ASSERT_EQ(note.Data().RegNoteTemplate().Count(), 1);
    EXPECT_EQ(note.Data().RegNoteTemplate().Items(0).TemplateName(), "Standard visit");
    // A template written with its name alone would pass the checks above; this one needs its
    // entries in the file as well.
    EXPECT_GT(note.Data().RegNoteTemplate().Items(0).TemplateTerm().Count(), 0);

    TXMLQorData occasion = exportRow(CaseTemplates(), "Asthma follow-up");
    ASSERT_EQ(occasion.Data().RegOccasionTemplate().Count(), 1);
    EXPECT_EQ(occasion.Data().RegOccasionTemplate().Items(0).OccasionTemplate().Name(), "Asthma follow-up");
}

// "Import" on a casebook type's note templates and case templates brings the file's template into
// that casebook type.
TEST_F(CaseTemplateTest, TheImportOfTheTemplateNodesKeepsTheirCasebookType)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("templates.xml");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // One file with a template of each kind and no casebook type in it, so the type can come only
    // from the node where the import is started.
    out.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QorData><Data>"
              "<RegNoteTemplate><TemplateName>Imported visit</TemplateName><TemplateTerm><Keyword><Term>"
              "<TermName>Imported visit reason</TermName></Term></Keyword><TTermID>1</TTermID></TemplateTerm></RegNoteTemplate>"
              "<RegOccasionTemplate><OccasionTemplate><Name>Imported plan</Name><OccasionType><Name>Visit</Name>"
              "</OccasionType></OccasionTemplate></RegOccasionTemplate></Data></QorData>\n");
    // Closed before the first import, so that all of the text is in the file when the dialog reads
    // it.
    out.close();
    TZVCBTemplateRootItem& notes = Templates("Child health");
    TZVCaseTemplateRootItem& cases = CaseTemplates();
    // Both nodes import the same file. The casts give the two classes their common base, since the
    // braces need elements of one type.
    for (TZVScopeItem* node : {static_cast<TZVScopeItem*>(&notes), static_cast<TZVScopeItem*>(&cases)}) {
        m_dialogs.AnswerFiles({file}).AnswerMessage(mrOk);
        test::OnNextModal<TFormRegImport>([](TFormRegImport& dialog) {
            auto* list = dialog.findChild<QListWidget*>(QStringLiteral("lbRegister"));
            // The dialog lists both templates whichever node opened it, and the import runs with
            // the checks as the node set them.
            ASSERT_EQ(list->count(), 2);
            EXPECT_EQ(list->item(0)->text(), "Note template: Imported visit");
            EXPECT_EQ(list->item(0)->checkState(), Qt::Checked) << "the node's casebook type keeps it";
            dialog.findChild<QPushButton*>(QStringLiteral("ButtonImport"))->click();
        });
        // No rows in the tag, as the import belongs to the node itself and not to one of its
        // results.
        SetMenuTag(*node->ContextMenu, {node, {}});
        node->ContextMenu->findChild<QAction*>(QStringLiteral("miImport"))->trigger();
    }
    EXPECT_TRUE(RowCaptions(notes).contains("Imported visit"));
    EXPECT_TRUE(RowCaptions(cases).contains("Imported plan"));
}

// The subset goes out in its order, each keyword with its definition as the terminology holds it.
TEST_F(KeywordSubsetTest, TheSubsetIsExportedInItsOrderWithEachKeywordsDefinition)
{
    TZVCBKeywordRootItem& node = Subset("School health");
    QTemporaryDir folder;
    const QString file = folder.filePath("keywords.xml");
    m_dialogs.AnswerFiles({file});
    SetMenuTag(*node.ContextMenu, {&node, {}});
    node.ActionExport()->trigger();
    TZVRegisterImport().Load(file); // valid against the schema
    TXMLQorData document = LoadQorData(file);
    // The subset is written as one group; the keywords are counted inside it.
    ASSERT_EQ(document.Data().RegKeyword().Count(), 1);
    TXMLRegKeywordType keywords = document.Data().RegKeyword().Items(0);
    QStringList exported;
    QStringList stored;
    const TRemoteFacade terms = CoAdminTerm::CreateRemote("embedded");
    // Each keyword in the file is set against the row at the same position, so a keyword in the
    // wrong place fails just like a wrong definition.
    for (int i = 0; i < keywords.Count(); ++i) {
        TXMLKeyword keyword = keywords.Items(i);
        // Name, input type and number of values, joined with "|".
        exported << keyword.Term().TermName() + "|" + keyword.InputType() + "|" + QString::number(keyword.KeywordValue().Count());
        const int termId = dynamic_cast<const TZVCatalogueItem&>(node.ResultItems().At(i)).ID();
        const FacadeDataSet definition = terms.Call(Ticket(), AdminTermFacade::GetTermKeyValid, termId);
        // A keyword without a definition is written with an empty input type, so one with neither
        // definition nor values reads as its name followed by "||0".
        stored << node.ResultItems().At(i).Text() + "|" +
                      (definition->IsEmpty() ? QString() : definition->FieldByName("InputType").AsString()) + "|" +
                      QString::number(terms.Call(Ticket(), AdminTermFacade::GetTermKeyValues, termId)->RecordCount());
    }
    // A fixed number, because the comparison below would also hold for two empty lists.
    EXPECT_EQ(exported.size(), 5);
    EXPECT_EQ(exported, stored);
}

// An export whose file cannot be written ends in an error message, on the subset as on a term
// usage's folder.
TEST_F(KeywordSubsetTest, AnExportThatCannotBeWrittenIsShownAsAnError)
{
    auto& terminology = static_cast<TZVScopeItem&>(*m_world.LoggedInServer().FindChild("Terminology"));
    auto& languages = dynamic_cast<TZVTermRootItem&>(*terminology.FindChild("Languages"));
    TZVCBKeywordRootItem& subset = Subset("School health");
    // Holds a reference to the node, since the menu tag needs its address and the tree owns it.
    struct Case {
        const char* what;
        TZVScopeItem& node;
        QAction* exportAction;
    };
    const Case cases[] = {
        {"keyword subset", subset, subset.ActionExport()},
        {"term usage", languages, languages.ContextMenu->findChild<QAction*>(QStringLiteral("ExportTerminology"))},
    };
    QTemporaryDir folder;
    for (const Case& c : cases) {
        ASSERT_NE(c.exportAction, nullptr) << c.what;
        // The dialogs of both cases are recorded in one list, so the count before the export tells
        // which belong to this one.
        const std::size_t before = m_dialogs.Calls().size();
        // The folder "missing" is not created, so the file cannot be opened although the path
        // above it exists.
        m_dialogs.AnswerFiles({folder.filePath("missing/export.xml")}).AnswerMessage(mrOk);
        SetMenuTag(*c.node.ContextMenu, {&c.node, {}});
        c.exportAction->trigger();
        // The file dialog and the error message. The last call is read below, so it must be the
        // message.
        ASSERT_EQ(m_dialogs.Calls().size(), before + 2) << c.what;
        const test::DialogCall& shown = m_dialogs.Calls().back();
        EXPECT_EQ(shown.kind, test::DialogCall::Kind::Message) << c.what;
        EXPECT_EQ(shown.type, MsgDlgType::mtError) << c.what;
        EXPECT_TRUE(shown.text.contains("export.xml")) << c.what << ": " << shown.text.toStdString();
    }
    // The failed export did not create the folder or the file on its way.
    EXPECT_FALSE(QFile::exists(folder.filePath("missing/export.xml")));
}

// Imported into another casebook type, the keywords join its subset once, as the same terms.
TEST_F(KeywordSubsetTest, ImportedKeywordsJoinTheSubsetOnceAsTheSameTerms)
{
    TZVCBKeywordRootItem& school = Subset("School health");
    const QStringList exported = RowCaptions(school);
    QTemporaryDir folder;
    const QString file = folder.filePath("keywords.xml");
    m_dialogs.AnswerFiles({file});
    SetMenuTag(*school.ContextMenu, {&school, {}});
    school.ActionExport()->trigger();

    // Counts the terms on the server, to notice an import that makes a second term of a name that
    // is there already.
    const auto keywordCount = [this] {
        return CoAdminTerm::CreateRemote("embedded").Call(Ticket(), AdminTermFacade::GetTerms, 4)->RecordCount();
    };
    const int keywords = keywordCount();
    TZVCBKeywordRootItem& child = Subset("Child health");
    const QStringList before = RowCaptions(child);
    QStringList expected = before;
    // The type keeps its own keywords in front, and those it lacks follow in the order of the
    // file. Names found in both are not repeated.
    for (const QString& name : exported)
        if (!expected.contains(name))
            expected << name;
    // If the file brought nothing new, both rounds would pass without an import having done
    // anything.
    ASSERT_NE(expected, before) << "the file brings keywords the type lacks";
    // The first round adds the missing keywords; the second imports the same file again and must
    // change nothing, so both are compared with the same list.
    for (int round = 0; round < 2; ++round) {
        m_dialogs.AnswerFiles({file}).AnswerMessage(mrOk);
        test::OnNextModal<TFormRegImport>([](TFormRegImport& dialog) {
            auto* list = dialog.findChild<QListWidget*>(QStringLiteral("lbRegister"));
            ASSERT_EQ(list->count(), 1);
            EXPECT_EQ(list->item(0)->text(), "Keyword:");
            dialog.findChild<QPushButton*>(QStringLiteral("ButtonImport"))->click();
        });
        SetMenuTag(*child.ContextMenu, {&child, {}});
        child.ActionImport()->trigger();
        EXPECT_EQ(RowCaptions(child), expected) << "round " << round;
        // The number of terms stays as it was before the first round: the imported keywords were
        // matched to existing terms.
        EXPECT_EQ(keywordCount(), keywords) << "round " << round;
    }
}

} // namespace
} // namespace qor
