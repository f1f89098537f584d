#include "AdminCBTemplateFacade.h"
#include "AdminFacades.h"
#include "AdminServerWorld.h"
#include "CaseBookMemoFacade.h"
#include "ComputerModule.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EditCBTemplate.h"
#include "Error.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "ModalDialogs.h"
#include "NoteTemplateNodes.h"
#include "ScriptedDialogs.h"
#include "ServerVersion.h"
#include "SessionFacade.h"
#include "SqlQuery.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace facade = AdminCBTemplateFacade;

using test::RowCaptions;

// "number:parent:keyword:text:value" of each template-term row, "-" for a top-level entry.
QStringList EntryRows(DataSet& terms, const QHash<int, QString>& keywordNames)
{
    QStringList rows;
    for (terms.First(); !terms.Eof(); terms.Next()) {
        const Field& parent = terms.FieldByName("ParentTTermID");
        EXPECT_EQ(terms.FieldByName("SortOrder").AsInteger(), terms.FieldByName("TTermID").AsInteger());
        rows << QStringLiteral("%1:%2:%3:%4:%5")
                    .arg(terms.FieldByName("TTermID").AsInteger())
                    .arg(parent.IsNull() ? QStringLiteral("-") : parent.AsString(),
                         keywordNames.value(terms.FieldByName("TermID").AsInteger()), terms.FieldByName("Text").AsString(),
                         terms.FieldByName("TermValue").AsString());
    }
    return rows;
}

class NoteTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const FacadeDataSet keywords = Remote().Call(Ticket(), facade::GetCBKeywords);
        for (keywords->First(); !keywords->Eof(); keywords->Next())
            m_keywordIds.insert(keywords->FieldByName("TermName").AsString(), keywords->FieldByName("TermID").AsInteger());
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

    // "Note templates" of the casebook type, expanded.
    TZVCBTemplateRootItem& Templates(const QString& journalType)
    {
        auto& types = static_cast<TZVScopeItem&>(*m_world.LoggedInServer().FindChild("Casebook types"));
        if (!types.Expanded())
            Expand(types);
        auto* type = dynamic_cast<TZVScopeItem*>(types.FindChild(journalType));
        if (!type)
            throw Exception(QStringLiteral("no casebook type %1").arg(journalType));
        if (!type->Expanded())
            Expand(*type);
        auto* node = dynamic_cast<TZVCBTemplateRootItem*>(type->FindChild("Note templates"));
        if (!node)
            throw Exception(QStringLiteral("no note templates below %1").arg(journalType));
        Expand(*node);
        return *node;
    }

    // An editor on a new template of the type, prepared as the node does.
    std::unique_ptr<TZVEditCBTemplate> NewEditor(int journalTypeId)
    {
        auto editor = std::make_unique<TZVEditCBTemplate>();
        editor->Template = Remote().Call(Ticket(), facade::NewCBTemplate);
        editor->Template->Append();
        editor->Template->FieldByName("JournalTypeID").SetAsInteger(journalTypeId);
        editor->Template->Post();
        editor->TemplateTerms = Remote().Call(Ticket(), facade::NewCBTemplateTerms);
        editor->SessionTicket = Ticket();
        editor->ServerName = "embedded";
        editor->Prepare();
        return editor;
    }

    static void PickKeyword(TZVEditCBTemplate& editor, const QString& name)
    {
        const QList<QListWidgetItem*> lines = editor.ListKeywords->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(lines.size(), 1) << name.toStdString();
        editor.ListKeywords->setCurrentItem(lines.first());
    }

    // Adds the keyword as a sibling (or child) of the selected entry, with the text given.
    static void Add(TZVEditCBTemplate& editor, const QString& keyword, bool asChild, const QString& text = {})
    {
        PickKeyword(editor, keyword);
        editor.AddKeyword(asChild);
        editor.MemoText->setPlainText(text);
    }

    static void Select(TZVEditCBTemplate& editor, const QString& name)
    {
        const QList<QTreeWidgetItem*> entries = editor.TreeTemplate->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(entries.size(), 1) << name.toStdString();
        editor.TreeTemplate->setCurrentItem(entries.first());
    }

    int JournalTypeID(const QString& name) { return Templates(name).JournalTypeID; }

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
    EXPECT_EQ(RowCaptions(Templates("School health")), QStringList{"Health talk"});
}

// A tree of A with children B and C, followed by D; C moved up gives A, C, B, D.
TEST_F(NoteTemplatesTest, TheTreeIsStoredInTreeOrderAndRenumberedAfterAMove)
{
    auto editor = NewEditor(JournalTypeID("Primary care"));
    Add(*editor, "Status", false, "A");
    Add(*editor, "Blood pressure", true, "B");
    Add(*editor, "Body weight", false, "C");
    editor->TreeTemplate->setCurrentItem(nullptr);
    Add(*editor, "Plan", false, "D");
    editor->ComboValue->setEditText("typed");

    editor->StoreTree();
    EXPECT_EQ(EntryRows(*editor->TemplateTerms, m_keywordNames),
              (QStringList{"1:-:Status:A:", "2:1:Blood pressure:B:", "3:1:Body weight:C:", "4:-:Plan:D:typed"}));

    Select(*editor, "Body weight");
    EXPECT_TRUE(editor->ButtonUp->isEnabled());
    EXPECT_FALSE(editor->ButtonDown->isEnabled()) << "the last sibling";
    editor->MoveEntry(1);
    editor->MoveEntry(-1);
    EXPECT_FALSE(editor->ButtonUp->isEnabled()) << "now the first sibling";
    EXPECT_TRUE(editor->ButtonDown->isEnabled());
    editor->MoveEntry(-1);
    editor->StoreTree();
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
    editor->DropOn(editor->ListKeywords, editor->TreeTemplate->findItems("Plan", Qt::MatchExactly).first());
    Select(*editor, "Status");
    editor->DropOn(editor->TreeTemplate, editor->TreeTemplate->findItems("Blood pressure", Qt::MatchRecursive).first());
    editor->StoreTree();
    EXPECT_EQ(EntryRows(*editor->TemplateTerms, m_keywordNames),
              (QStringList{"1:-:Status::", "2:1:Blood pressure::", "3:-:Plan::", "4:3:Smoking::"}))
        << "an entry is not moved below itself";

    editor->DropOn(editor->TreeTemplate, editor->TreeTemplate->findItems("Smoking", Qt::MatchRecursive).first());
    editor->StoreTree();
    EXPECT_EQ(EntryRows(*editor->TemplateTerms, m_keywordNames),
              (QStringList{"1:-:Plan::", "2:1:Smoking::", "3:2:Status::", "4:3:Blood pressure::"}));

    Select(*editor, "Smoking");
    editor->DeleteEntry();
    editor->StoreTree();
    EXPECT_EQ(EntryRows(*editor->TemplateTerms, m_keywordNames), QStringList{"1:-:Plan::"});
}

TEST_F(NoteTemplatesTest, ANewTemplateIsSavedThroughTheNodeAndReadByTheClient)
{
    TZVCBTemplateRootItem& node = Templates("Child health");
    test::OnNextModal<TZVEditCBTemplate>([this](TZVEditCBTemplate& editor) {
        EXPECT_EQ(editor.windowTitle(), "Note template");
        EXPECT_GE(editor.minimumWidth(), 529);
        editor.Confirm();
        EXPECT_TRUE(editor.isVisible()) << "no name yet";
        editor.EditName->setText("Fever visit");
        Add(editor, "Temperature", false, "Measured at the ear");
        editor.ComboValue->setEditText("38.5");
        Add(editor, "Allergy", true);
        EXPECT_GT(editor.ComboValue->count(), 0) << "the values of a keyword with a value list";
        editor.ComboValue->setCurrentIndex(editor.ComboValue->findText("Penicillin"));
        editor.Confirm();
    });
    m_dialogs.AnswerMessage(mrOk);
    node.ActionNewTemplate()->trigger();
    EXPECT_EQ(m_dialogs.Texts(), QStringList{"You must supply a name."});
    ASSERT_TRUE(RowCaptions(node).contains("Fever visit"));

    // The casebook note's own read of the templates, as the client's note editor does it.
    const FacadeSession client{"embedded", Ticket()};
    const FacadeDataSet templates = FacadeProxy::Call(client, CaseBookMemoFacade::GetTemplates, node.JournalTypeID);
    int templateId = 0;
    for (templates->First(); !templates->Eof(); templates->Next())
        if (templates->FieldByName("TemplateName").AsString() == "Fever visit")
            templateId = templates->FieldByName("TemplateID").AsInteger();
    ASSERT_NE(templateId, 0);
    const FacadeDataSet terms = FacadeProxy::Call(client, CaseBookMemoFacade::GetTemplateTerms, templateId);
    QStringList rows;
    for (terms->First(); !terms->Eof(); terms->Next())
        rows << QStringLiteral("%1:%2:%3:%4:%5")
                    .arg(terms->FieldByName("TTermID").AsInteger())
                    .arg(terms->FieldByName("ParentTTermID").IsNull() ? QStringLiteral("-")
                                                                       : terms->FieldByName("ParentTTermID").AsString(),
                         m_keywordNames.value(terms->FieldByName("TermID").AsInteger()),
                         terms->FieldByName("Text").AsString(), terms->FieldByName("TermValue").AsString());
    EXPECT_EQ(rows, (QStringList{"1:-:Temperature:Measured at the ear:38.5", "2:1:Allergy::Penicillin"}));
}

TEST_F(NoteTemplatesTest, AnEditedTemplateKeepsItsEntriesAndDropsThoseOfNoKeyword)
{
    TZVCBTemplateRootItem& node = Templates("Primary care");
    const auto& row = dynamic_cast<const TZVCatalogueItem&>(node.ResultItems().At(1));
    ASSERT_EQ(row.Text(), "Standard visit");
    const int templateId = row.ID();
    SqlQuery(m_world.Db(), QStringLiteral("INSERT INTO casebook_template_terms (template_id, tterm_id, parent_tterm_id, "
                                          "term_id, term_value, term_text) VALUES (:id, 99, NULL, NULL, '', 'loose')"))
        .Bind(QStringLiteral("id"), templateId)
        .Exec();
    const auto keywordsOf = [this](int templateId) {
        QStringList keywords;
        for (const QString& entry : EntryRows(*Remote().Call(Ticket(), facade::GetCBTemplateTerms, templateId), m_keywordNames))
            keywords << entry.section(':', 2, 2);
        return keywords;
    };
    QStringList kept = keywordsOf(templateId);
    ASSERT_TRUE(kept.contains(QString()));
    kept.removeAll(QString());
    ASSERT_FALSE(kept.isEmpty());

    test::OnNextModal<TZVEditCBTemplate>([](TZVEditCBTemplate& editor) {
        EXPECT_EQ(editor.EditName->text(), "Standard visit");
        editor.EditName->setText("Standard visit 2");
        editor.Confirm();
    });
    node.OnResultProperties(node.ResultItems().At(1));
    EXPECT_EQ(RowCaptions(node), (QStringList{"Smoking cessation", "Standard visit 2"}));
    EXPECT_EQ(keywordsOf(templateId), kept);
}

TEST_F(NoteTemplatesTest, ATemplateIsDeletedOnlyAfterYes)
{
    TZVCBTemplateRootItem& node = Templates("Primary care");
    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    node.OnResultDelete(node.ResultItems().At(0));
    EXPECT_EQ(RowCaptions(node), (QStringList{"Smoking cessation", "Standard visit"}));
    const int templateId = dynamic_cast<const TZVCatalogueItem&>(node.ResultItems().At(0)).ID();
    node.OnResultDelete(node.ResultItems().At(0));
    EXPECT_EQ(m_dialogs.Texts(), (QStringList{"Do you want to delete template Smoking cessation ?",
                                              "Do you want to delete template Smoking cessation ?"}));
    EXPECT_EQ(RowCaptions(node), QStringList{"Standard visit"});
    EXPECT_TRUE(Remote().Call(Ticket(), facade::GetCBTemplateTerms, templateId)->IsEmpty());
}

int FacadeCodeOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const EOleException& error) {
        return FacadeErrorCode(error.ErrorCode());
    }
    return -1;
}

TEST_F(NoteTemplatesTest, TheServerRefusesUnsoundTemplatesAndUsersWithoutAdminRights)
{
    const int primary = JournalTypeID("Primary care");
    const auto save = [this, primary](const QString& name, const QList<std::pair<QVariant, int>>& entries) {
        const FacadeDataSet templ = Remote().Call(Ticket(), facade::NewCBTemplate);
        templ->Append();
        templ->FieldByName("JournalTypeID").SetAsInteger(primary);
        templ->FieldByName("TemplateName").SetAsString(name);
        templ->Post();
        const FacadeDataSet terms = Remote().Call(Ticket(), facade::NewCBTemplateTerms);
        int number = 0;
        for (const auto& [parent, termId] : entries) {
            terms->Append();
            terms->FieldByName("TTermID").SetAsInteger(++number);
            if (parent.isValid())
                terms->FieldByName("ParentTTermID").SetAsInteger(parent.toInt());
            terms->FieldByName("TermID").SetAsInteger(termId);
            terms->Post();
        }
        Remote().Call(Ticket(), facade::UpdateCBTemplate, *templ, *terms);
    };
    const int status = m_keywordIds.value("Status");
    struct Case {
        const char* what;
        QString name;
        QList<std::pair<QVariant, int>> entries;
        int code;
    };
    const Case cases[] = {
        {"no name", "  ", {}, facade::kTemplateInvalidCode},
        {"a parent after the entry", "Forward", {{2, status}, {QVariant(), status}}, facade::kTemplateEntryInvalidCode},
        {"the entry its own parent", "Loop", {{1, status}}, facade::kTemplateEntryInvalidCode},
        {"a term that is no keyword", "Stranger", {{QVariant(), 999999}}, facade::kTemplateEntryInvalidCode},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FacadeCodeOf([&] { save(c.name, c.entries); }), c.code) << c.what;
    EXPECT_EQ(RowCaptions(Templates("Primary care")), (QStringList{"Smoking cessation", "Standard visit"}))
        << "nothing of a refused save is stored";
    EXPECT_EQ(FacadeCodeOf([this] { Remote().Call(Ticket(), facade::DeleteCBTemplate, 999999); }),
              facade::kTemplateUnknownCode);

    const LoginResult anna = FacadeProxy::Call(FacadeSession{"embedded", QString()}, SessionFacade::Login, QStringLiteral("anna"),
                                               QString::fromLatin1(test::TAdminServerWorld::kDemoPassword),
                                               QStringLiteral("QorClient"), ServerVersion().section('.', 0, 1), std::nullopt);
    EXPECT_EQ(FacadeCodeOf([&] { Remote().Call(anna.Ticket, facade::GetCBTemplates, primary); }), 197);
    EXPECT_EQ(FacadeCodeOf([&] { Remote().Call(anna.Ticket, facade::DeleteCBTemplate, 1); }), 197);
}

} // namespace
} // namespace qor
