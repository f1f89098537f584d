/*
 * Drives the whole document editor: a module command creates it, a test works its tree, header and
 * buttons, and the result is read back through the document facade or by SQL. The base fixture
 * seeds headings, templates and the party, and two derived fixtures add demo printouts and a
 * register of receivers. Attachments are addressed by their position under the root node. Answers
 * to modal windows must be queued before the step that opens them, which is often the opening of
 * the editor itself. Extra attachment kinds must be registered before a document that holds them
 * is opened.
 */
#include "AttachmentParts.h"
#include "ChildControls.h"
#include "Clock.h"
#include "DataSetValue.h"
#include "DemoPrintoutsFixture.h"
#include "DocHeader.h"
#include "DocWatch.h"
#include "DocumentSettings.h"
#include "DocumentCasebookFixture.h"
#include "Document_Data.h"
#include "ModalDialogs.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "OptionalDateEdit.h"
#include "PdfText.h"
#include "RecordingPrinting.h"
#include "ScriptedDialogs.h"
#include "ShownCaptions.h"
#include "RegItem.h"
#include "SqlQuery.h"
#include "SystemSettingDocument.h"
#include "frDocImage.h"
#include "frDocText.h"
#include "frmAttaCh.h"
#include "frmDocChoose.h"
#include "frmDocumentEdit.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace DocumentFacade::Fields;
using test::Control;

// The editor in Anna's casebook on the document facade: the headings "Letter" and "Referral"
// ("Old" inactive), the templates "Referral letter" (outgoing, to be addressed, followed up for
// 14 days, a text first) and "Confirmation" (type C).
class DocumentEditTest : public test::DocumentCasebookTest {
protected:
    // Seeds the database in the order of its references: the headings first, then the group and
    // the templates, and last the rows that join them.
    void SetUp() override
    {
        DocumentCasebookTest::SetUp();
        if (IsSkipped())
            return;
        // The user works for herself here. New documents are therefore expected to be owned by
        // m_userDataId, and she may sign them.
        m_party.CareLiable().SetID(m_userId);
        m_party.CareLiable().SetDataID(m_userDataId);
        m_party.CareLiable().SetName(QStringLiteral("Anna Berg"));
        m_module.SetParty(&m_party);
        m_letter = AddHeading("Letter", true, 1);
        m_referral = AddHeading("Referral", true, 2);
        m_old = AddHeading("Old", false, 3);
        const int group = Insert(QStringLiteral("INSERT INTO document_groups (journal_type_id, name) VALUES (%1, 'Letters') "
                                                "RETURNING doc_group_id")
                                     .arg(m_journalType));
        // The template test expects these values back: done_before 14 becomes a date 14 days from
        // today, input_type 2 a first text, and direction O an outgoing document.
        m_referralTemplate = Insert(
            QStringLiteral("INSERT INTO document_types (journal_type_id, name, doc_name, direction, "
                           "heading_id, tb_addressed, doc_watch, done_before, input_type) VALUES (%1, 'Referral letter', "
                           "'Referral', 'O', %2, TRUE, TRUE, 14, 2) RETURNING doc_type_id")
                .arg(m_journalType)
                .arg(m_referral));
        m_confirmationTemplate = Insert(QStringLiteral("INSERT INTO document_types (journal_type_id, name, type, direction) "
                                                       "VALUES (%1, 'Confirmation', 'C', 'O') RETURNING doc_type_id")
                                            .arg(m_journalType));
        // Both templates must belong to a group to be found in the chooser, where one test picks
        // the first entry of the first group.
        for (const int docType : {m_referralTemplate, m_confirmationTemplate})
            SqlQuery(Db(), QStringLiteral("INSERT INTO document_group_types (doc_group_id, doc_type_id) VALUES (%1, %2)")
                               .arg(group)
                               .arg(docType))
                .Exec();
    }

    // Works for statements that return a value, such as an INSERT with RETURNING; the first value
    // is the result.
    int Insert(const QString& statement) { return SqlQuery(Db(), statement).ExecScalar().toInt(); }

    // A plain picture of that size as PNG bytes.
    static QByteArray Png(int width, int height)
    {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QBuffer png;
        // The picture can be written only to an open device; the buffer keeps the bytes in its own
        // array.
        png.open(QIODevice::WriteOnly);
        picture.save(&png, "PNG");
        return png.data();
    }

    // A form of the report administration without a layout.
    int AddForm(bool active)
    {
        return SqlQuery(Db(), QStringLiteral("INSERT INTO doc_forms (FormName, Active) VALUES ('Intake', :a) "
                                             "RETURNING DocFormId"))
            .Bind(QStringLiteral("a"), active)
            .ExecScalar()
            .toInt();
    }

    // Returns the id of the term and not that of the heading's row, because the term's id is what
    // a document stores as its heading.
    int AddHeading(const char* name, bool active, int order)
    {
        const int term = Insert(
            QStringLiteral("INSERT INTO terms (term_name) VALUES ('%1') RETURNING term_id").arg(QString::fromLatin1(name)));
        SqlQuery(Db(), QStringLiteral("INSERT INTO document_headings (term_id, active, sort_order) VALUES (:t, :a, :o)"))
            .Bind(QStringLiteral("t"), term)
            .Bind(QStringLiteral("a"), active)
            .Bind(QStringLiteral("o"), order)
            .Exec();
        return term;
    }

    // The editor the module makes for the command, initialised as the container does.
    TfrmDocumentEdit* Open(TModuleCommand kind, TViewState viewState, int dataRowId,
                           const QList<std::pair<QString, QString>>& params = {})
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miDocument));
        command.SetCommand(kind);
        command.ParamCommand().SetViewState(viewState);
        command.ParamCommand().SetDataRowID(dataRowId);
        // Extra parameters travel by name, for example TemplateId with the id of a template.
        for (const auto& [name, value] : params)
            command.ParamCommand().ParamList().AddParam(name, value);
        // The module hands the new frame back through this reference.
        QWidget* frame = nullptr;
        m_module.CreateFrameForCommand(&m_owner, frame, command);
        // If the module made another kind of frame, the expectation fails and the caller gets
        // null.
        auto* editor = qobject_cast<TfrmDocumentEdit*>(frame);
        EXPECT_NE(editor, nullptr);
        if (editor) {
            editor->resize(1000, 700);
            editor->InitializeFrame();
        }
        return editor;
    }

    // DisChooseBox keeps the template chooser away, which would otherwise open for a new document;
    // the row id -1 says that there is no stored document to load.
    TfrmDocumentEdit* OpenBlank() { return Open(TModuleCommand::mcNew, TViewState::vsNew, -1, {{"DisChooseBox", "1"}}); }

    // The index counts all attachments under the root and not just the texts, so it must be the
    // position of a text part.
    static TZVDocText& TextPart(TfrmDocumentEdit& editor, int index)
    {
        auto* part = qobject_cast<TZVDocText*>(editor.FrameOf(editor.Tree().topLevelItem(0)->child(index)));
        EXPECT_NE(part, nullptr);
        return *part;
    }

    // "&New attachment..." with the entry of that caption chosen; the entries offered.
    static QStringList AddChosen(const TfrmDocumentEdit& editor, const char* caption)
    {
        QStringList offered;
        test::OnNextModal<TAttaCh>([&offered, caption](TAttaCh& chooser) {
            // The search goes through all levels of the list, while the captions collected below
            // are those of the top level.
            const QList<QTreeWidgetItem*> found = chooser.List().findItems(QString::fromLatin1(caption),
                                                                           Qt::MatchExactly | Qt::MatchRecursive);
            for (int i = 0; i < chooser.List().topLevelItemCount(); ++i)
                offered << chooser.List().topLevelItem(i)->text(0);
            // An unknown caption closes the chooser, as the modal loop would otherwise go on
            // waiting for a choice.
            if (found.isEmpty()) {
                chooser.reject();
                return;
            }
            chooser.List().setCurrentItem(found.first());
            Control<QPushButton>(chooser, "btnOK")->click();
        });
        Click(editor, "btnNewAtta");
        return offered;
    }

    // Lists the captions depth first, the root before its attachments: a document Letter with One
    // and Two gives Letter, One, Two.
    static QStringList Nodes(const TfrmDocumentEdit& editor)
    {
        QStringList nodes;
        for (QTreeWidgetItemIterator it(&editor.Tree()); *it; ++it)
            nodes << (*it)->text(0);
        return nodes;
    }

    static void Click(const TfrmDocumentEdit& editor, const char* button) { Control<QToolButton>(editor, button)->click(); }

    // The stored attachments of the document's newest version as "name:extension:text".
    QStringList StoredAttachments(int dataRowId)
    {
        auto [document, attachments, address, person, watch] = FacadeProxy::Call(Session(), DocumentFacade::GetDocumentForEdit,
                                                                                 dataRowId);
        QStringList stored;
        // Latin-1 turns each byte into one character, so the contents of a PDF can be compared
        // like a text.
        for (attachments->First(); !attachments->Eof(); attachments->Next())
            stored << QStringLiteral("%1:%2:%3")
                          .arg(attachments->FieldByName(kAttachmentName).AsString(),
                               attachments->FieldByName(kExtension).AsString(),
                               QString::fromLatin1(attachments->FieldByName(kAttachment).AsBytes()));
        return stored;
    }

    // The largest id is the latest document. An empty table gives NULL and so 0, which the tests
    // use to show that nothing was saved.
    int NewestDocument()
    {
        return SqlQuery(Db(), QStringLiteral("SELECT MAX(data_row_id) FROM document_rows")).ExecScalar().toInt();
    }

    // A save with changed content raises this number by one; storing a follow-up alone does not.
    int VersionOf(int dataRowId)
    {
        return SqlQuery(Db(), QStringLiteral("SELECT newest_version FROM data_rows WHERE data_row_id = :id"))
            .Bind(QStringLiteral("id"), dataRowId)
            .ExecScalar()
            .toInt();
    }

    // Parent of every editor that Open makes. It is declared before the module and is therefore
    // destroyed after it.
    QWidget m_owner;
    TZVDocumentData m_module{nullptr};
    int m_letter = 0;
    int m_referral = 0;
    int m_old = 0;
    int m_referralTemplate = 0;
    int m_confirmationTemplate = 0;
};

TEST_P(DocumentEditTest, ABlankDocumentKeepsOnlyTheTextsTypedIntoIt)
{
    TfrmDocumentEdit* editor = OpenBlank();
    EXPECT_EQ(Nodes(*editor), QStringList({"Document"}));
    // Letter has sort order 1 and is active, so it is preselected.
    EXPECT_EQ(editor->Header()->SelectedHeadingId(), m_letter) << "the first active headline";
    EXPECT_FALSE(editor->findChild<QWidget*>(QStringLiteral("btnFormDesign"))->isVisibleTo(editor))
        << "printout design is for system administrators";
    // Two texts are added but only the first is typed into; the second has to disappear on saving.
    AddChosen(*editor, "Text");
    AddChosen(*editor, "Text");
    EXPECT_EQ(Nodes(*editor), QStringList({"Document", "Attachment 1", "Attachment 2"}));
    EXPECT_EQ(editor->Tree().currentItem(), editor->Tree().topLevelItem(0)->child(1)) << "the new attachment shows";
    QTest::keyClicks(&TextPart(*editor, 0).Memo(), QStringLiteral("Dear colleague"));
    EXPECT_TRUE(editor->IsModified());

    Click(*editor, "btnSave");
    const int id = NewestDocument();
    ASSERT_GT(id, 0);
    // The typed text has no line end of its own; the part adds one when it is stored.
    EXPECT_EQ(StoredAttachments(id), QStringList({"Attachment 1:txt:Dear colleague\r\n"}))
        << "the attachment never typed into is not stored";
    auto [document, a, ad, p, w] = FacadeProxy::Call(Session(), DocumentFacade::GetDocument, id);
    EXPECT_EQ(document->FieldByName(kDocName).AsString(), QStringLiteral("Document"));
    EXPECT_EQ(document->FieldByName(kHeadingId).AsInteger(), m_letter);
    // With neither direction box ticked the stored code is N.
    EXPECT_EQ(document->FieldByName(kDirection).AsString(), QStringLiteral("N"));
    EXPECT_EQ(document->FieldByName(QStringLiteral("OwnedBy")).AsInteger(), m_userDataId);
    EXPECT_TRUE(document->FieldByName(QStringLiteral("SignedBy")).IsNull());
}

TEST_P(DocumentEditTest, OnlyASystemAdministratorIsOfferedTheFormsDesign)
{
    for (const int level : {0, 1, 2}) {
        SCOPED_TRACE(level);
        // The login comes before the editor is opened, so each editor is made for the level under
        // test.
        LogIn(level);
        TfrmDocumentEdit* editor = OpenBlank();
        // Levels 0 and 1 must not see the button; only level 2 does.
        EXPECT_EQ(editor->findChild<QWidget*>(QStringLiteral("btnFormDesign"))->isVisibleTo(editor), level == 2);
    }
}

TEST_P(DocumentEditTest, ATemplateFillsTheHeaderTheFollowUpAndTheFirstTextAndAsksForTheAddress)
{
    // The object collects every message shown while it lives, so both attempts to save can be
    // checked through it.
    test::ScriptedDialogs dialogs;
    TfrmDocumentEdit* editor = Open(TModuleCommand::mcNew, TViewState::vsNew, -1,
                                    {{"TemplateId", QString::number(m_referralTemplate)}});
    TDocHeader& header = *editor->Header();
    // The root carries the template's document name Referral and not the template's own name
    // Referral letter.
    EXPECT_EQ(Nodes(*editor), QStringList({"Referral", "Attachment 1"}));
    EXPECT_EQ(header.DocName(), QStringLiteral("Referral"));
    EXPECT_EQ(header.SelectedHeadingId(), m_referral);
    EXPECT_TRUE(header.IsOutgoing());
    EXPECT_TRUE(header.Watch().IsWatched());
    // The date is derived from done_before, 14 days after today.
    EXPECT_EQ(Control<TOptionalDateEdit>(header, "dtpReadyBef")->Date(), Today().addDays(14));
    EXPECT_FALSE(Control<QToolButton>(*editor, "btnNewTemplate")->isVisible());
    QTest::keyClicks(&TextPart(*editor, 0).Memo(), QStringLiteral("Please see her"));

    // The template asks for an address and none was entered, so saving puts its question. Cancel
    // has to end the save before anything is written.
    dialogs.AnswerMessage(mrCancel);
    EXPECT_FALSE(editor->Save());
    EXPECT_EQ(dialogs.Calls().back().text, QStringLiteral("This document ought to be addressed.\nSave anyway?"));
    EXPECT_EQ(NewestDocument(), 0) << "Cancel stores nothing";
    // After the cancelled save the editor must be ready for the next attempt.
    EXPECT_TRUE(editor->IsIdle());

    // Yes accepts the missing address, and the same editor then saves what the first attempt left
    // unsaved.
    dialogs.AnswerMessage(mrYes);
    ASSERT_TRUE(editor->Save());
    const int id = NewestDocument();
    auto watch = FacadeProxy::Call(Session(), DocumentFacade::GetDocWatch, id);
    ASSERT_EQ(watch->RecordCount(), 1) << "the template's follow-up is stored";
    // The follow-up belongs to the user who made the document.
    EXPECT_EQ(watch->FieldByName(kUserId).AsInteger(), m_userDataId);
    EXPECT_EQ(StoredAttachments(id), QStringList({"Attachment 1:txt:Please see her\r\n"}));
    auto [document, a, ad, p, w] = FacadeProxy::Call(Session(), DocumentFacade::GetDocument, id);
    EXPECT_EQ(document->FieldByName(kDocTypeId).AsInteger(), m_referralTemplate);
    EXPECT_EQ(document->FieldByName(kDirection).AsString(), QStringLiteral("O"));
}

// "New template..." starts a blank document again; a stored document, its copy and a document
// made from a template do not offer it.
TEST_P(DocumentEditTest, NewTemplateIsOfferedOnlyOnADocumentStartedBlank)
{
    const int id = AddDocument(QStringLiteral("Letter"), {{"Note", "x\r\n"}});
    // The owner has to be visible, because isVisible() on the button is false as long as any
    // widget around it is hidden.
    m_owner.show();
    // The four editors are opened while this array is filled, so all of them exist side by side
    // when the loop starts.
    const struct {
        const char* request;
        TfrmDocumentEdit* editor;
        bool offered;
    } cases[] = {
        {"edit", Open(TModuleCommand::mcEdit, TViewState::vsEdit, id), false},
        {"copy", Open(TModuleCommand::mcNew, TViewState::vsNew, id), false},
        {"template", Open(TModuleCommand::mcNew, TViewState::vsNew, -1, {{"TemplateId", QString::number(m_referralTemplate)}}),
         false},
        {"blank", OpenBlank(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        ASSERT_NE(c.editor, nullptr);
        c.editor->show();
        // Lets pending layout and show events take effect before the button is looked at.
        QApplication::processEvents();
        EXPECT_EQ(Control<QToolButton>(*c.editor, "btnNewTemplate")->isVisible(), c.offered);
    }
}

TEST_P(DocumentEditTest, ANewDocumentStartsWithTheTemplateChooser)
{
    // The callback waits for the chooser that opens during Open below; without it the modal window
    // would stay open.
    test::OnNextModal<TDocChoose>([](TDocChoose& chooser) {
        auto* tree = Control<QTreeWidget>(chooser, "cxTLDoc");
        // The groups are the top level and the templates their children; this is the first
        // template of the first group.
        tree->setCurrentItem(tree->topLevelItem(0)->child(0));
        Control<QPushButton>(chooser, "btnOK")->click();
    });
    TfrmDocumentEdit* editor = Open(TModuleCommand::mcNew, TViewState::vsNew, -1);
    EXPECT_EQ(Nodes(*editor), QStringList({"Referral", "Attachment 1"}));
}

TEST_P(DocumentEditTest, AConfirmationOfAParentIsAnsweredFromItsValuesAndMarksTheParentConfirmed)
{
    const int parent = AddDocument(QStringLiteral("Referral in"), {});
    // These are the values of the parent's evaluation as the command carries them. Validated A is
    // shown as Accepted, VPrio H as High, and VComm is taken over as it is.
    const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><DocumentData>"
                                       "<Item><Name>OurRef</Name><Value>%1</Value><DataType/></Item>"
                                       "<Item><Name>Validated</Name><Value>A</Value><DataType/></Item>"
                                       "<Item><Name>VPrio</Name><Value>H</Value><DataType/></Item>"
                                       "<Item><Name>VComm</Name><Value>Soon</Value><DataType/></Item>"
                                       "</DocumentData>")
                            .arg(parent);
    TfrmDocumentEdit* editor =
        Open(TModuleCommand::mcNew, TViewState::vsNew, -1,
             {{"TemplateId", QString::number(m_confirmationTemplate)}, {"DId", QString::number(parent)}, {"XMLData", xml}});
    EXPECT_EQ(editor->ParentDataRowID(), parent);
    // Type C of the template is entry 2 of the header's type list.
    EXPECT_EQ(editor->Header()->DocumentType(), 2);
    EXPECT_EQ(TextPart(*editor, 0).Memo().toPlainText(), QStringLiteral("Evaluation: Accepted\nPriority: High\nSoon"));
    ASSERT_TRUE(editor->Save());

    auto [document, a, ad, p, w] = FacadeProxy::Call(Session(), DocumentFacade::GetDocument, parent);
    // Saving the confirmation changes the parent too: it becomes confirmed but not answered.
    EXPECT_TRUE(document->FieldByName(kConfirmed).AsBoolean());
    EXPECT_FALSE(document->FieldByName(kAnswered).AsBoolean());
    auto [child, ca, cad, cp, cw] = FacadeProxy::Call(Session(), DocumentFacade::GetDocument, NewestDocument());
    // The new document points back to its parent and keeps the type code.
    EXPECT_EQ(child->FieldByName(kParentDataRowId).AsInteger(), parent);
    EXPECT_EQ(child->FieldByName(kType).AsString(), QStringLiteral("C"));
}

TEST_P(DocumentEditTest, EditingRewritesOnlyChangedTextsAndDropsOneThatWasEmptied)
{
    // Each of the three attachments meets a different change: One gets a new text, Two just a new
    // name, and Three is emptied.
    const int id = AddDocument(QStringLiteral("Letter"), {{"One", "first\r\n"}, {"Two", "second\r\n"}, {"Three", "third\r\n"}});
    TfrmDocumentEdit* editor = Open(TModuleCommand::mcEdit, TViewState::vsEdit, id);
    EXPECT_EQ(Nodes(*editor), QStringList({"Letter", "One", "Two", "Three"}));
    // Loading the stored document must not count as a change.
    EXPECT_FALSE(editor->IsModified());
    TextPart(*editor, 0).Memo().setPlainText(QStringLiteral("first, better"));
    editor->Tree().setCurrentItem(editor->Tree().topLevelItem(0)->child(1));
    // The name field belongs to the selected node, so the keys go to Two, which becomes "Two!"
    // with its text untouched.
    QTest::keyClicks(Control<QLineEdit>(*editor, "edtAttaName"), QStringLiteral("!"));
    TextPart(*editor, 2).Memo().clear();

    test::ScriptedDialogs dialogs;
    // Answers the message about the empty attachment, which is shown during the save.
    dialogs.AnswerMessage(mrOk);
    ASSERT_TRUE(editor->Save());
    EXPECT_EQ(dialogs.Calls().at(0).text, QStringLiteral("Can not save empty attachment"));
    // Three changes in one save make one new version, 2 after 1.
    EXPECT_EQ(VersionOf(id), 2);
    EXPECT_EQ(StoredAttachments(id), QStringList({"One:txt:first, better\r\n", "Two!:txt:second\r\n"}));
}

// The side panel's name of the root is the document's name.
TEST_P(DocumentEditTest, RenamingAStoredDocumentOnTheSidePanelStoresTheNewName)
{
    const int id = AddDocument(QStringLiteral("Letter"), {{"One", "first\r\n"}});
    TfrmDocumentEdit* editor = Open(TModuleCommand::mcEdit, TViewState::vsEdit, id);
    // With the root selected the name field edits the document's name instead of an attachment's.
    editor->Tree().setCurrentItem(editor->Tree().topLevelItem(0));
    QTest::keyClicks(Control<QLineEdit>(*editor, "edtAttaName"), QStringLiteral(" to Lund"));
    // The header takes the new name over while it is typed, before anything is saved.
    EXPECT_EQ(editor->Header()->DocName(), QStringLiteral("Letter to Lund"));

    ASSERT_TRUE(editor->Save());
    auto [document, a, ad, p, w] = FacadeProxy::Call(Session(), DocumentFacade::GetDocument, id);
    EXPECT_EQ(document->FieldByName(kDocName).AsString(), QStringLiteral("Letter to Lund"));
    EXPECT_EQ(VersionOf(id), 2);
}

// A changed stored document is signed by its own care provider: working for someone else
// takes "Sign" away, working for the owner again gives it back.
TEST_P(DocumentEditTest, SignFollowsWhomTheUserWorksFor)
{
    const int id = AddDocument(QStringLiteral("Letter"), {{"One", "first\r\n"}});
    TfrmDocumentEdit* editor = Open(TModuleCommand::mcEdit, TViewState::vsEdit, id);
    // The text is changed first, because the rule under test concerns a changed document.
    TextPart(*editor, 0).Memo().setPlainText(QStringLiteral("first, better"));
    auto* sign = Control<QToolButton>(*editor, "btnSign");
    ASSERT_TRUE(sign->isEnabled());

    test::CoreRows rows(Db());
    const int bo = rows.AddUser({"bo", "pw"});
    // The other provider comes first and the owner second, so the button has to be disabled and
    // then enabled again in the same editor.
    for (const auto& [careLiable, signable] : {std::pair{bo, false}, std::pair{m_userId, true}}) {
        m_party.CareLiable().SetID(careLiable);
        // The party is shared with the editor, which has to be told that its care provider has
        // changed.
        editor->DoWorkForChanged(&m_party);
        EXPECT_EQ(sign->isEnabled(), signable) << careLiable;
    }
}

TEST_P(DocumentEditTest, ChangingOnlyTheFollowUpStoresItWithoutANewVersion)
{
    const int id = AddDocument(QStringLiteral("Letter"), {{"One", "first\r\n"}});
    TfrmDocumentEdit* editor = Open(TModuleCommand::mcEdit, TViewState::vsEdit, id);
    // Changes the follow-up alone; the document's name, texts and other header fields stay as
    // loaded.
    editor->Header()->Watch().SetWatched(true);
    ASSERT_TRUE(editor->Save());
    // A follow-up is stored beside the document, so the version stays 1.
    EXPECT_EQ(VersionOf(id), 1);
    EXPECT_EQ(FacadeProxy::Call(Session(), DocumentFacade::GetDocWatch, id)->RecordCount(), 1);
}

TEST_P(DocumentEditTest, AStoredDocumentShowsItsInactiveHeadlineAtTheTopOfTheList)
{
    const int id = AddDocument(QStringLiteral("Old letter"), {});
    // The inactive heading is written straight into the stored row, as the document was made
    // without it.
    SqlQuery(Db(), QStringLiteral("UPDATE document_rows SET m_headingid = :h WHERE data_row_id = :id"))
        .Bind(QStringLiteral("h"), m_old)
        .Bind(QStringLiteral("id"), id)
        .Exec();
    TfrmDocumentEdit* editor = Open(TModuleCommand::mcEdit, TViewState::vsEdit, id);
    // The brackets mark a heading that is no longer active; it can still be read and keeps its id.
    EXPECT_EQ(editor->Header()->SelectedHeadlineText(), QStringLiteral("[Old]"));
    EXPECT_EQ(editor->Header()->SelectedHeadingId(), m_old);
}

TEST_P(DocumentEditTest, ATemplateOfAnInactiveFormClosesTheNewEditor)
{
    // The template refers to an inactive form, and the editor is expected to check this while it
    // opens.
    const int templateId = Insert(QStringLiteral("INSERT INTO document_types (journal_type_id, name, doc_form_id) "
                                                 "VALUES (%1, 'Intake', %2) RETURNING doc_type_id")
                                      .arg(m_journalType)
                                      .arg(AddForm(false)));
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    // The pointer becomes null by itself once the editor is deleted, which the last check relies
    // on.
    QPointer<TfrmDocumentEdit> editor = Open(TModuleCommand::mcNew, TViewState::vsNew, -1,
                                             {{"TemplateId", QString::number(templateId)}});
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls().at(0).text, QStringLiteral("The form is not active"));
    EXPECT_EQ(dialogs.Calls().at(0).type, MsgDlgType::mtInformation);
    // The editor has been asked to close but still exists, since its deletion is deferred to the
    // event loop.
    ASSERT_TRUE(editor);
    EXPECT_TRUE(Nodes(*editor).isEmpty()) << "no header is made";
    // The test runs no event loop of its own, so the deferred deletion is carried out here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(editor) << "the editor closes";
}

TEST_P(DocumentEditTest, ACopyLeavesOutTheFilledFormOfAnInactiveForm)
{
    const int id = AddDocument(QStringLiteral("Letter"), {{"One", "first\r\n"}, {"Intake", "filled\r\n"}});
    // Turns the plain attachment Intake into a filled form of an inactive form, which is the case
    // that a copy has to leave out.
    SqlQuery(Db(), QStringLiteral("UPDATE document_attachments SET attachment_type = 'F', doc_form_id = :f "
                                  "WHERE data_row_id = :id AND attachment_name = 'Intake'"))
        .Bind(QStringLiteral("f"), AddForm(false))
        .Bind(QStringLiteral("id"), id)
        .Exec();
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    TfrmDocumentEdit* copy = Open(TModuleCommand::mcNew, TViewState::vsNew, id);
    // The message appears once, for the single form attachment that is affected.
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls().at(0).text, QStringLiteral("The form is not active"));
    EXPECT_EQ(Nodes(*copy), QStringList({"Letter", "One"}));
    ASSERT_TRUE(copy->Save());
    // The copy is saved without the form; the text One is carried over unchanged.
    EXPECT_EQ(StoredAttachments(NewestDocument()), QStringList({"One:txt:first\r\n"}));
}

TEST_P(DocumentEditTest, AFocusedImageShowsItsInformationBesideItAndATextShowsNone)
{
    const int id = AddDocument(QStringLiteral("Scans"), {{"Note", "text\r\n"}, {"Front", Png(40, 30), "png", "I"}});
    TfrmDocumentEdit* editor = Open(TModuleCommand::mcEdit, TViewState::vsEdit, id);
    auto* info = Control<QPlainTextEdit>(*editor, "memImageProps");
    QTreeWidgetItem* root = editor->Tree().topLevelItem(0);

    editor->Tree().setCurrentItem(root->child(1));
    // The editor is not shown in this test, so visibility is asked relative to the editor and not
    // to the screen.
    EXPECT_TRUE(info->isVisibleTo(editor));
    EXPECT_TRUE(info->toPlainText().startsWith(QStringLiteral("Image dimensions:"))) << info->toPlainText().toStdString();
    // The dimensions are those of the generated picture, 40 by 30.
    EXPECT_TRUE(info->toPlainText().contains(QStringLiteral("40x30 pixels")));
    editor->Tree().setCurrentItem(root->child(0));
    // Selecting the text has to hide the panel again, not just leave it empty.
    EXPECT_FALSE(info->isVisibleTo(editor));
}

TEST_P(DocumentEditTest, EscapeWithACropWaitingDropsTheCropAndASecondEscapeAsksToClose)
{
    const int id = AddDocument(QStringLiteral("Scans"), {{"Front", Png(40, 30), "png", "I"}});
    TfrmDocumentEdit* editor = Open(TModuleCommand::mcEdit, TViewState::vsEdit, id);
    // Keys go to the focused widget of the active window, so the owner must be shown and active
    // before Escape is pressed.
    m_owner.show();
    QApplication::setActiveWindow(&m_owner);
    editor->Tree().setCurrentItem(editor->Tree().topLevelItem(0)->child(0));
    auto* image = qobject_cast<TZVDocImage*>(editor->FrameOf(editor->Tree().currentItem()));
    ASSERT_NE(image, nullptr);
    // Starts cropping; the drag below from (5,5) to (25,15) marks the area but does not apply it.
    image->ImageFrame().CropClick();
    QWidget* canvas = image->findChild<QWidget*>(QStringLiteral("imgImage"));
    QTest::mousePress(canvas, Qt::LeftButton, {}, {5, 5});
    QTest::mouseMove(canvas, {25, 15});
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, {25, 15});
    // Without a waiting crop the first Escape would already ask to close, and the test would prove
    // nothing.
    ASSERT_TRUE(image->IsCropActive());
    const QSize uncropped = image->ImageFrame().Image().size();
    test::ScriptedDialogs dialogs;
    // The answer is meant for the second Escape. It is queued before the first one, so a question
    // that came too early would show up in the recorded calls.
    dialogs.AnswerMessage(mrNo);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(image->IsCropActive());
    // The picture keeps its full size, so the crop was dropped and not applied.
    EXPECT_EQ(image->ImageFrame().Image().size(), uncropped);
    EXPECT_TRUE(dialogs.Calls().empty()) << "the first Escape only drops the crop";

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].text, QStringLiteral("Data has changed. Do you want to close without saving?"));
}

// The same fixture with the demo printouts added. As a suite of its own it needs its own
// instantiation.
class DocumentEditPrintTest : public test::WithDemoPrintouts<DocumentEditTest> {};

// Each node prints through its own demo printout: the document's summary, a text, an image.
TEST_P(DocumentEditPrintTest, EachNodePrintsItsPartWithTheDocumentsSummary)
{
    const int id = AddDocument(QStringLiteral("Referral"),
                               {{"Note", "Bloodpressure 120/80\r\n"}, {"Front", Png(40, 30), "png", "I"}});
    TfrmDocumentEdit* editor = Open(TModuleCommand::mcEdit, TViewState::vsEdit, id);
    // Takes the place of the printer and keeps what would have been printed.
    test::RecordingPrinting printing;
    QTreeWidgetItem* root = editor->Tree().topLevelItem(0);
    // The expected texts have no blanks, as in "Bloodpressure120/80" for the stored "Bloodpressure
    // 120/80". The last column is the number of pictures in the printout.
    const struct {
        QTreeWidgetItem* node;
        QStringList texts;
        size_t images;
    } cases[] = {
        {root, {"Referral", "AnnaBerg"}, 0},
        {root->child(0), {"Referral", "Note", "Bloodpressure120/80"}, 0},
        {root->child(1), {"Referral"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node->text(0).toStdString());
        // Empties the record, so that exactly one printout per node can be asked for.
        printing.printer.printed.clear();
        // Print works on the selected node, so the selection decides which printout is used.
        editor->Tree().setCurrentItem(c.node);
        editor->Print();
        ASSERT_EQ(printing.printer.printed.size(), 1u);
        const QString pdf = test::PdfText(printing.printer.printed.front());
        for (const QString& text : c.texts)
            EXPECT_TRUE(pdf.contains(text)) << text.toStdString() << " in " << pdf.toStdString();
        EXPECT_EQ(printing.printer.printed.front().Images().size(), c.images);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, DocumentEditPrintTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

TEST_P(DocumentEditTest, ACopyKeepsEveryAttachmentAlsoThoseOfKindsWithoutAPartHere)
{
    const QByteArray pdf = "%PDF-1.4 scan";
    const int id = AddDocument(QStringLiteral("Letter"),
                               {{"One", "first\r\n"}, {"Scan", pdf, "pdf", "O"}, {"Order", "<order/>", "~R2", "E"}});
    // The kind is known by letter and extension but has no function to make a part, so its
    // attachment gets no node in the tree.
    AttachmentParts().Register({QLatin1Char('E'), {QStringLiteral("~R2")}, {}, {}, {}, {}}); // a kind without part

    TfrmDocumentEdit* editor = Open(TModuleCommand::mcNew, TViewState::vsNew, id);
    EXPECT_EQ(Nodes(*editor), QStringList({"Letter", "One", "Scan"})) << "no part makes the order";
    // A copy counts as changed from the start, so it can be saved without an edit.
    EXPECT_TRUE(editor->IsModified());
    ASSERT_TRUE(editor->Save());
    const int copy = NewestDocument();
    EXPECT_NE(copy, id);
    // The order is stored with its bytes and extension although the editor never showed it. Losing
    // it here would lose content without notice.
    EXPECT_EQ(StoredAttachments(copy), QStringList({"One:txt:first\r\n", "Scan:pdf:%PDF-1.4 scan", "Order:~R2:<order/>"}));
}

// A stand-in radiology order part: it keeps its bytes, decides sending and allows no
// further attachment.
class SendingPart : public TDocFrame {
public:
    using TDocFrame::TDocFrame;
    // The extension, together with the letter E, is how a stored attachment finds this kind.
    QString GetFileExtension() const override { return QStringLiteral("~R1"); }
    bool IsModified() const override { return modified; }
    void SaveToStream(QIODevice& stream) override { stream.write(content); }
    // Replaces the content and leaves the modified flag alone, so a freshly loaded part counts as
    // unchanged.
    void LoadFromStream(QIODevice& stream) override { content = stream.readAll(); }
    // Zero means that no further kind may be added, and the editor then disables its button for
    // new attachments.
    int GetAllowedAttachmentKinds() override { return 0; }
    void ContentChanged() override { modified = true; }
    bool CanSend() override { return complete; }
    // The user filled in what sending needs; only a content change is reported.
    void Complete()
    {
        complete = true;
        // The modified flag is left alone here; the editor learns of the change through this
        // notification and has to ask CanSend again.
        NotifyModified(1);
    }

    QByteArray content;
    bool modified = false;
    bool complete = false;
};

void RegisterSendingPart()
{
    TAttachmentPartKind kind;
    kind.letter = QLatin1Char('E');
    kind.extensions = {QStringLiteral("~R1")};
    // Called for each attachment of this kind. A stored one comes with a stream to load from,
    // while a new one has none.
    kind.create = [](const TAttachmentPartContext& context, const TAttachmentSource& source) {
        auto* part = new SendingPart(context.owner);
        // Makes this part the one that is asked about sending, in place of the header.
        part->SetSendable(true);
        if (source.stream)
            part->LoadFromStream(*source.stream);
        // The node kind travels with the part and is stored in the tree's type column.
        return TAttachmentPart{part, TAttachmentNodeKind::RadiologyOrder};
    };
    AttachmentParts().Register(std::move(kind));
}

TEST_P(DocumentEditTest, ARegisteredKindIsLoadedDecidesSendingAndIsSavedByItsNodeKind)
{
    // Must come before the document is opened, because the parts are made while it loads.
    RegisterSendingPart();
    const int id = AddDocument(QStringLiteral("Order"), {{"Note", "first\r\n"}, {"Order", "<order/>", "~R1", "E"}});
    TfrmDocumentEdit* editor = Open(TModuleCommand::mcEdit, TViewState::vsEdit, id);
    EXPECT_EQ(Nodes(*editor), QStringList({"Order", "Note", "Order"}));
    QTreeWidgetItem& node = *editor->Tree().topLevelItem(0)->child(1);
    auto* part = dynamic_cast<SendingPart*>(editor->FrameOf(&node));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->content, QByteArray("<order/>"));
    // The type column holds the node kind as a number, and it has to be the one that the kind's
    // function returned.
    EXPECT_EQ(node.text(TfrmDocumentEdit::cxTLDocType).toInt(), int(TAttachmentNodeKind::RadiologyOrder));
    EXPECT_FALSE(editor->Header()->Sendable()) << "the electronic part decides sending";
    EXPECT_FALSE(Control<QToolButton>(*editor, "btnNewAtta")->isEnabled()) << "it allows no further kind";

    part->content = "<order changed=\"1\"/>";
    part->ContentChanged();
    editor->MarkModified();
    ASSERT_TRUE(editor->Save());
    EXPECT_EQ(StoredAttachments(id), QStringList({"Note:txt:first\r\n", "Order:~R1:<order changed=\"1\"/>"}));

    // Deleting acts on the selected node, so the order is selected first.
    editor->Tree().setCurrentItem(&node);
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrYes);
    Click(*editor, "btnDelAtta");
    // With the order gone the header answers for sending again, and further attachments are
    // allowed.
    EXPECT_TRUE(editor->Header()->Sendable()) << "the header decides again";
    EXPECT_TRUE(Control<QToolButton>(*editor, "btnNewAtta")->isEnabled());
}

// A part with information to show beside it, as an image has.
class InformingPart : public TDocFrame {
public:
    using TDocFrame::TDocFrame;
    // The text comes from a public member, so a test can change it while the part is shown.
    QString GetInfoText() const override { return info; }
    QString info;
};

// The summary that printouts read names the stored document's care provider; a new one is
// the casebook's care provider's.
TEST_P(DocumentEditTest, TheSummaryNamesTheOwnerOfAStoredDocumentAndTheCareProviderOfANewOne)
{
    test::CoreRows rows(Db());
    // A second care provider who owns the stored document, so that owner and current user differ.
    const int boData = rows.AddUserData(rows.AddUser({"bo", "pw"}), "Bo Lund");
    SqlQuery(Db(), QStringLiteral("UPDATE user_data SET title = 'Doctor', initial = 'BL' WHERE user_data_id = :id"))
        .Bind(QStringLiteral("id"), boData)
        .Exec();
    // A new document takes name and initials from the party, while a stored one takes them from
    // the owner's row in user_data.
    m_party.CareLiable().SetInitial(QStringLiteral("AB"));
    // The 0 stands for no parent, and the last argument makes Bo the owner.
    const int id = AddDocument(QStringLiteral("Letter"), {{"Note", "x"}}, 0, boData);
    // Bo has a title, which follows the name after a comma; Anna has none, so her name stands
    // alone.
    const struct {
        TfrmDocumentEdit* editor;
        int ownedBy;
        QString name;
        QString initials;
    } cases[] = {
        {Open(TModuleCommand::mcEdit, TViewState::vsEdit, id), boData, QStringLiteral("Bo Lund, Doctor"), QStringLiteral("BL")},
        {OpenBlank(), m_userDataId, QStringLiteral("Anna Berg"), QStringLiteral("AB")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        ASSERT_NE(c.editor, nullptr);
        c.editor->Tree().setCurrentItem(c.editor->Tree().topLevelItem(0));
        // Run before the summary is read, with the root selected, so that the summary is that of
        // the document.
        c.editor->ShowFocusedAttachment(false);
        const DataSet& info = c.editor->DocumentInfo();
        EXPECT_EQ(info.FieldByName(QStringLiteral("OwnedBy")).AsInteger(), c.ownedBy);
        EXPECT_EQ(info.FieldByName(QStringLiteral("OwnedByName")).AsString(), c.name);
        EXPECT_EQ(info.FieldByName(QStringLiteral("OwnedByInit")).AsString(), c.initials);
    }
}

TEST_P(DocumentEditTest, ThePanelShowsTheFocusedPartsInformationAndFollowsItsChanges)
{
    // Filled by the function below when the editor makes the part, which lets the test reach the
    // very object that is on show.
    InformingPart* made = nullptr;
    TAttachmentPartKind kind;
    kind.letter = QLatin1Char('E');
    kind.extensions = {QStringLiteral("~G2")};
    kind.create = [&made](const TAttachmentPartContext& context, const TAttachmentSource&) {
        made = new InformingPart(context.owner);
        made->info = QStringLiteral("Estimated filesize: 1,00 KB");
        return TAttachmentPart{made, TAttachmentNodeKind::ReferralAnswer};
    };
    AttachmentParts().Register(kind);
    const int id = AddDocument(QStringLiteral("Answer"), {{"Note", "x"}, {"Answer", "<a/>", "~G2", "E"}});
    TfrmDocumentEdit* editor = Open(TModuleCommand::mcEdit, TViewState::vsEdit, id);
    auto* info = Control<QPlainTextEdit>(*editor, "memImageProps");
    QTreeWidgetItem* root = editor->Tree().topLevelItem(0);
    editor->Tree().setCurrentItem(root->child(1));
    EXPECT_FALSE(info->isHidden());
    EXPECT_EQ(info->toPlainText(), QStringLiteral("Estimated filesize: 1,00 KB"));
    // Changing the text alone tells nobody; the notification on the next line makes the panel read
    // it again.
    made->info = QStringLiteral("Estimated filesize: 2,00 KB");
    made->NotifyInfoChanged();
    EXPECT_EQ(info->toPlainText(), QStringLiteral("Estimated filesize: 2,00 KB"));
    editor->Tree().setCurrentItem(root->child(0));
    EXPECT_TRUE(info->isHidden()) << "a text has none";
}

TEST_P(DocumentEditTest, EveryPartIsMadeWithTheImageSizeLimitsOfTheSystemSettingAndTheUsersInk)
{
    // Each part that is made adds one entry, so the two lists show what the first and the second
    // part were given.
    QList<std::pair<qint64, qint64>> limits;
    QList<std::pair<bool, int>> inks;
    TAttachmentPartKind kind;
    kind.letter = QLatin1Char('E');
    kind.extensions = {QStringLiteral("~G1")};
    // Needed for a new attachment: AddNewAttachment finds the kind by this entry, whereas a stored
    // one is found by letter and extension.
    kind.pickerKinds = {pkReferral};
    kind.create = [&limits, &inks](const TAttachmentPartContext& context, const TAttachmentSource&) {
        limits.append({context.warningSize, context.maxSize});
        inks.append({context.ink.enabled, context.ink.maskWidth});
        return TAttachmentPart{new TDocFrame(context.owner), TAttachmentNodeKind::Referral};
    };
    AttachmentParts().Register(kind);
    const int id = AddDocument(QStringLiteral("Referral"), {{"Referral", "<r/>", "~G1", "E"}});
    // The first part is made before any setting is stored and therefore shows the defaults.
    Open(TModuleCommand::mcEdit, TViewState::vsEdit, id);
    TSystemSettingDocument setting;
    setting.SetSizeMaxLimit(2000000);
    SqlQuery(Db(), QStringLiteral("INSERT INTO system_settings (name, setting) VALUES ('Document', :setting)"))
        .Bind(QStringLiteral("setting"), setting.SaveToBlob())
        .Exec();
    // This editor is opened after the setting was stored and has to work with the new limit.
    TfrmDocumentEdit* editor = OpenBlank();
    TRegItem settings;
    TZVDocumentSettings(&settings).SetInkEnabled(true);
    TZVDocumentSettings(&settings).SetMaskWidth(20);
    // The ink settings have to be loaded before the part is added, because a part receives them
    // when it is made.
    editor->LoadUserSettings(settings);
    editor->AddNewAttachment(pkReferral);
    // The default 3145728 is 3 * 1024 * 1024. With a maximum of 2000000 the warning size follows
    // it down to the same value.
    EXPECT_EQ(limits, (QList<std::pair<qint64, qint64>>{{3145728, 0}, {2000000, 2000000}}))
        << "without the setting the recommendation is 3 MiB and there is no maximum";
    // Without user settings the ink is off with a mask width of 10; the loaded settings give on
    // and 20.
    EXPECT_EQ(inks, (QList<std::pair<bool, int>>{{false, 10}, {true, 20}}));
}

TEST_P(DocumentEditTest, ATemplatesInputTypeChoosesTheKindOfTheFirstAttachment)
{
    TAttachmentPartKind order;
    order.letter = QLatin1Char('E');
    order.extensions = {QStringLiteral("~R1")};
    order.pickerKinds = {pkRadiologyOrder};
    order.create = [](const TAttachmentPartContext& context, const TAttachmentSource&) {
        return TAttachmentPart{new TDocFrame(context.owner), TAttachmentNodeKind::RadiologyOrder};
    };
    AttachmentParts().Register(order);
    struct Case {
        int inputType;
        QStringList nodes;
        TAttachmentNodeKind kind;
    };
    // Input type 2 starts a text, 3 a PDF and 7 the registered order; 1 adds nothing, so the root
    // stays alone.
    const Case cases[] = {
        {2, {"Letter", "Attachment 1"}, TAttachmentNodeKind::Text},
        {3, {"Letter", "Attachment 1"}, TAttachmentNodeKind::Pdf},
        {7, {"Letter", "Radiology order"}, TAttachmentNodeKind::RadiologyOrder},
        {1, {"Letter"}, TAttachmentNodeKind::Header},
    };
    for (const Case& c : cases) {
        const int templateId = Insert(QStringLiteral("INSERT INTO document_types (journal_type_id, name, input_type) "
                                                     "VALUES (%1, 'Letter', %2) RETURNING doc_type_id")
                                          .arg(m_journalType)
                                          .arg(c.inputType));
        TfrmDocumentEdit* editor = Open(TModuleCommand::mcNew, TViewState::vsNew, -1,
                                        {{"TemplateId", QString::number(templateId)}});
        EXPECT_EQ(Nodes(*editor), c.nodes) << c.inputType;
        // Takes the last attachment, or the root itself when there is none, whose kind is Header.
        QTreeWidgetItem* last = editor->Tree().topLevelItem(0);
        if (last->childCount() > 0)
            last = last->child(last->childCount() - 1);
        EXPECT_EQ(last->text(TfrmDocumentEdit::cxTLDocType).toInt(), int(c.kind)) << c.inputType;
        // With the mark cleared, closing asks no question, for which no answer is queued here.
        editor->ClearModified();
        editor->CloseFrame();
    }
}

TEST_P(DocumentEditTest, MultipleFilesAddOnePartPerNonEmptyFileOfAKnownSuffix)
{
    QTemporaryDir folder;
    // Writes one file and returns its path; the file is closed when the local object goes out of
    // scope.
    const auto write = [&folder](const char* name, const QByteArray& content) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return file.fileName();
    };
    // Two of the four must be taken: letter.TXT shows that the case of the suffix does not matter,
    // empty.txt has no content, and notes.doc has an unknown suffix.
    const QStringList files{write("letter.TXT", "Dear colleague"), write("empty.txt", ""), write("scan.pdf", "%PDF-1.4 scan"),
                            write("notes.doc", "binary")};
    TfrmDocumentEdit* editor = OpenBlank();
    test::ScriptedDialogs dialogs;
    dialogs.AnswerFiles(files);
    editor->AddFilesAsAttachments();
    // One file dialog is the whole conversation, so the two skipped files cause no message.
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].fileKind, FileRequest::Kind::OpenMany);
    // The attachments are named after the files without their suffixes.
    EXPECT_EQ(Nodes(*editor), QStringList({"Document", "letter", "scan"}));
    EXPECT_TRUE(editor->IsModified());
    EXPECT_EQ(TextPart(*editor, 0).Memo().toPlainText(), QStringLiteral("Dear colleague"));
    ASSERT_TRUE(editor->Save());
    EXPECT_EQ(StoredAttachments(NewestDocument()), QStringList({"letter:txt:Dear colleague\r\n", "scan:pdf:%PDF-1.4 scan"}));
}

TEST_P(DocumentEditTest, APartsLinkOpensInTheWebBrowserOnlyOverHttps)
{
    QStringList executed;
    // Catches the command text instead of starting a browser.
    m_module.SetOnExecuteCommand([&executed](QObject*, const QString& text) { executed << text; });
    TfrmDocumentEdit* editor = OpenBlank();
    // A plain part with the editor as its parent is enough, since a part passes its links on to
    // the editor.
    TDocFrame part(editor);
    part.OpenLink(QStringLiteral("http://results.example/42"), QStringLiteral("Result"));
    part.OpenLink(QStringLiteral("file:///etc/passwd"), QStringLiteral("Result"));
    part.OpenLink(QStringLiteral("javascript:alert(1)"), QStringLiteral("Result"));
    // Plain http, a local file and a script are all dropped without a command.
    EXPECT_TRUE(executed.isEmpty());
    part.OpenLink(QStringLiteral("HTTPS://results.example/42"), QStringLiteral("Result"));
    ASSERT_EQ(executed.size(), 1);
    // The command text is parsed back, so the checks do not depend on how it is written.
    TZVOpenModuleCommand command;
    command.Parse(executed.first());
    EXPECT_EQ(command.GetModuleID(), ModuleIDToInt(TModuleID::miWebBrowser));
    // The capital letters of the scheme pass the comparison and the address is handed on as it was
    // given.
    EXPECT_EQ(command.ParamCommand().ParamList().GetParam(QStringLiteral("url")), QStringLiteral("HTTPS://results.example/42"));
    EXPECT_EQ(command.ParamCommand().ParamList().GetParam(QStringLiteral("ca")), QStringLiteral("Result"));
}

TEST_P(DocumentEditTest, ADocumentWithLinkedDocumentsIsNotDeletedAndStaysWhole)
{
    const int parent = AddDocument(QStringLiteral("Parent"), {{"One", "first\r\n"}});
    // The third argument makes the document a child of Parent, and this link is what forbids the
    // deletion.
    AddDocument(QStringLiteral("Child"), {}, parent);
    TfrmDocumentEdit* editor = Open(TModuleCommand::mcEdit, TViewState::vsEdit, parent);
    test::ScriptedDialogs dialogs;
    // The first answer confirms the question, the second closes the message that refuses the
    // deletion.
    dialogs.AnswerMessage(mrYes).AnswerMessage(mrOk);
    editor->Tree().setCurrentItem(editor->Tree().topLevelItem(0));
    Click(*editor, "btnDelAtta");
    ASSERT_EQ(dialogs.Calls().size(), 2u);
    EXPECT_EQ(dialogs.Calls()[0].text, QStringLiteral("Do you want to delete the document Parent ?"));
    EXPECT_EQ(dialogs.Calls()[1].text, QStringLiteral("Cannot delete document ,\nthere are linked documents."));

    // The editor must stay usable after the refusal: header and text are changed and saved in the
    // same session.
    editor->Header()->SetComment(QStringLiteral("still here"));
    TextPart(*editor, 0).Memo().setPlainText(QStringLiteral("changed"));
    ASSERT_TRUE(editor->Save());
    auto [document, a, ad, p, w] = FacadeProxy::Call(Session(), DocumentFacade::GetDocument, parent);
    // A delete mark left over from the refused attempt would be stored by this save.
    EXPECT_FALSE(document->FieldByName(QStringLiteral("Deleted")).AsBoolean()) << "the refused delete is undone";
    EXPECT_EQ(document->FieldByName(kComment).AsString(), QStringLiteral("still here"));
}

TEST_P(DocumentEditTest, DeletingTheFirstAttachmentFocusesTheRootAndRemovesItsRow)
{
    const int id = AddDocument(QStringLiteral("Letter"), {{"One", "first\r\n"}, {"Two", "second\r\n"}});
    TfrmDocumentEdit* editor = Open(TModuleCommand::mcEdit, TViewState::vsEdit, id);
    editor->Tree().setCurrentItem(editor->Tree().topLevelItem(0)->child(0));
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrYes);
    // Removes the node at once; the stored attachment goes with the next save.
    Click(*editor, "btnDelAtta");
    EXPECT_EQ(dialogs.Calls()[0].text, QStringLiteral("Do you want to delete attachment One ?"));
    // The first attachment has no attachment before it, so the selection moves up to the root.
    EXPECT_EQ(editor->Tree().currentItem(), editor->Tree().topLevelItem(0));
    EXPECT_EQ(editor->AttachmentCount(), 1);
    ASSERT_TRUE(editor->Save());
    // Only the deleted attachment is gone; Two keeps its name and text.
    EXPECT_EQ(StoredAttachments(id), QStringList({"Two:txt:second\r\n"}));
}

TEST_P(DocumentEditTest, SignOnAnUnchangedDocumentSignsTheLoadedVersion)
{
    const int id = AddDocument(QStringLiteral("Letter"), {{"One", "first\r\n"}});
    TfrmDocumentEdit* editor = Open(TModuleCommand::mcEdit, TViewState::vsEdit, id);
    // There is nothing to save, so the signature goes to the version that was loaded, and the
    // version stays 1.
    Click(*editor, "btnSign");
    auto [document, a, ad, p, w] = FacadeProxy::Call(Session(), DocumentFacade::GetDocument, id);
    EXPECT_EQ(document->FieldByName(QStringLiteral("Version")).AsInteger(), 1);
    EXPECT_EQ(document->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_userDataId);
}

TEST_P(DocumentEditTest, SignOnAChangedDocumentSavesItSigned)
{
    const int id = AddDocument(QStringLiteral("Letter"), {{"One", "first\r\n"}});
    TfrmDocumentEdit* editor = Open(TModuleCommand::mcEdit, TViewState::vsEdit, id);
    TextPart(*editor, 0).Memo().setPlainText(QStringLiteral("second thoughts"));
    // One click both saves and signs: the changed text becomes version 2, and that version carries
    // the signature.
    Click(*editor, "btnSign");
    auto [document, a, ad, p, w] = FacadeProxy::Call(Session(), DocumentFacade::GetDocument, id);
    EXPECT_EQ(document->FieldByName(QStringLiteral("Version")).AsInteger(), 2);
    EXPECT_EQ(document->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_userDataId);
}

TEST_P(DocumentEditTest, ClosingWithChangesAsksAndNewRequestsReuseTheNewDocumentEditor)
{
    TfrmDocumentEdit* editor = OpenBlank();
    // A second request for a new document is expected to match this editor, so it can be reused
    // instead of opening another.
    TZVModuleParamCommand request;
    request.SetViewState(TViewState::vsNew);
    EXPECT_TRUE(editor->IsSameCommand(request.ToString()));
    request.SetViewState(TViewState::vsEdit);
    // A request for a stored row must not match, as it would replace the new document being
    // written.
    request.SetDataRowID(12);
    EXPECT_FALSE(editor->IsSameCommand(request.ToString()));
    AddChosen(*editor, "Text");
    QTest::keyClicks(&TextPart(*editor, 0).Memo(), QStringLiteral("x"));
    test::ScriptedDialogs dialogs;
    // No keeps the editor open with its changes, which the last check confirms.
    dialogs.AnswerMessage(mrNo);
    Click(*editor, "btnAvbryt");
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].text, QStringLiteral("Data has changed. Do you want to close without saving?"));
    EXPECT_TRUE(editor->IsModified());
}

TEST_P(DocumentEditTest, TheEditorOfAStoredLetterLooksAsItShould)
{
    const int id = AddDocument(QStringLiteral("Referral to cardiology"),
                               {{"Referral", "Dear colleague,\r\n\r\nPlease assess this patient.\r\n"}, {"Notes", "-\r\n"}});
    TfrmDocumentEdit* editor = Open(TModuleCommand::mcEdit, TViewState::vsEdit, id);
    editor->Header()->SetComment(QStringLiteral("Sent on paper as well"));
    // The pictures are written to the working directory to be looked at; the test itself checks
    // that they can be saved, not what they show.
    const QString header = QDir::current().filePath(QStringLiteral("document-editor-header.png"));
    ASSERT_TRUE(editor->grab().save(header));
    editor->Tree().setCurrentItem(editor->Tree().topLevelItem(0)->child(0));
    const QString text = QDir::current().filePath(QStringLiteral("document-editor-text.png"));
    ASSERT_TRUE(editor->grab().save(text));
    // Selecting an attachment shows its part and hides the header.
    EXPECT_FALSE(TextPart(*editor, 0).isHidden());
    EXPECT_TRUE(editor->Header()->isHidden());
}

// The header takes the width of the editor's work area, narrower or wider than its designed width,
// so that it never scrolls sideways: beside the casebook's navigator of a 1024 and of a 1280
// pixel wide main window.
TEST_P(DocumentEditTest, TheHeaderFollowsTheWidthOfTheWorkArea)
{
    const int id = AddDocument(QStringLiteral("Letter"), {{"Note", "x\r\n"}});
    TfrmDocumentEdit* editor = Open(TModuleCommand::mcEdit, TViewState::vsEdit, id);
    ASSERT_NE(editor, nullptr);
    TDocHeader& header = *editor->Header();
    // The visible part of the work area, which is the width that the header has to fill.
    const QWidget& viewport = *editor->WorkSpace()->viewport();
    const QWidget& name = *Control<QLineEdit>(header, "edtDocName");
    m_owner.show();
    for (const QSize area : {QSize(740, 560), QSize(1000, 800)}) {
        m_owner.resize(area);
        editor->resize(area);
        editor->show();
        // The new sizes reach the layouts through pending events, so these are handled before
        // measuring.
        QCoreApplication::processEvents();
        const std::string size = std::to_string(area.width());
        // A maximum of 0 means that there is nothing to scroll sideways.
        EXPECT_EQ(editor->WorkSpace()->horizontalScrollBar()->maximum(), 0) << size;
        EXPECT_EQ(header.width(), viewport.width()) << size;
        // The right end of the name field in the header's own coordinates. In a header 700 pixels
        // wide it must lie between 671 and 700.
        const int nameEnd = name.mapTo(&header, QPoint(name.width(), 0)).x();
        EXPECT_GT(nameEnd, header.width() - 30) << size << ": the name reaches to the right";
        EXPECT_LE(nameEnd, header.width()) << size;
    }
}

// A register with a clinic that takes documents and a lab without an electronic address.
class DocumentEditReceiverTest : public DocumentEditTest {
protected:
    void SetUp() override
    {
        DocumentEditTest::SetUp();
        if (IsSkipped())
            return;
        m_session.SetSettings(std::make_unique<TRegItem>(QStringLiteral("root")));
        // The user's own unit gets an electronic address as well, since a message needs a sender.
        Insert(QStringLiteral("INSERT INTO unit_addresses (unit_id, eid) VALUES (%1, '7350000000015') RETURNING unit_id")
                   .arg(m_unit));
        // The clinic has an electronic address and takes documents, whereas the lab has neither.
        // That gives one receiver for each outcome.
        m_clinic = Insert("INSERT INTO addresses (name, city, eid) VALUES ('Clinic', 'Lund', '7350000000022') "
                          "RETURNING address_id");
        Insert(QStringLiteral("INSERT INTO address_message_types (address_id, msg_type) VALUES (%1, 'QorDocument') "
                              "RETURNING address_id")
                   .arg(m_clinic));
        m_lab = Insert("INSERT INTO addresses (name) VALUES ('Lab') RETURNING address_id");
    }

    // Replaces the modal address list by a fixed answer without a person and ignores the filter.
    // The click then takes the normal path through ChooseReceiver.
    void Choose(TfrmDocumentEdit& editor, int addressId)
    {
        editor.SetReceiverChooser([addressId](const QList<int>&) {
            return std::optional<TfrmDocumentEdit::TChosenReceiver>({addressId, -1});
        });
        Click(editor, "btnAddress");
    }

    // Returns whether Send is ticked and stores in the pointer, which must not be null, whether it
    // can be used.
    static bool SendBox(const TfrmDocumentEdit& editor, bool* enabled)
    {
        auto* send = Control<QCheckBox>(editor, "cbSend");
        *enabled = send->isEnabled();
        return send->isChecked();
    }

    int m_clinic = 0;
    int m_lab = 0;
};

TEST_P(DocumentEditReceiverTest, SendIsPossibleOnlyForAnOutgoingDocumentToAnElectronicAddressThatTakesDocuments)
{
    TfrmDocumentEdit* editor = OpenBlank();
    bool enabled = true;
    Choose(*editor, m_lab);
    EXPECT_EQ(editor->ReceiverAddressID(), m_lab);
    EXPECT_EQ(editor->Header()->ReceiverText(TReceiverRow::Name), QStringLiteral("Lab"));
    // Outgoing alone is not enough, as the missing electronic address overrules the header's
    // answer.
    editor->Header()->TickDirection(QStringLiteral("O"));
    SendBox(*editor, &enabled);
    EXPECT_FALSE(enabled) << "the lab has no electronic address";

    Choose(*editor, m_clinic);
    SendBox(*editor, &enabled);
    EXPECT_TRUE(enabled);
    EXPECT_EQ(Control<QLabel>(*editor, "lblAddrTitle")->text(), QStringLiteral("To:"));
    // The ending follows from the direction, the document's name and the receiver: Document, to,
    // Clinic.
    EXPECT_TRUE(editor->Caption().endsWith(QStringLiteral(" - Document to Clinic"))) << editor->Caption().toStdString();

    // Send is ticked first, so that ticking the draft has something to take back.
    Control<QCheckBox>(*editor, "cbSend")->click();
    Control<QCheckBox>(*editor, "cbDraft")->click();
    EXPECT_FALSE(SendBox(*editor, &enabled));
    EXPECT_FALSE(enabled) << "a draft is not sent";
    // Leaving the draft state makes Send available again, but the tick has to come from the user.
    Control<QCheckBox>(*editor, "cbDraft")->click();
    EXPECT_FALSE(SendBox(*editor, &enabled)) << "unticking the draft does not tick Send";
    EXPECT_TRUE(enabled);
}

// The editor's tab names the receiver and the direction as the user chooses them.
TEST_P(DocumentEditReceiverTest, TheTabNamesTheReceiverAndTheDirectionAsTheyAreChosen)
{
    TfrmDocumentEdit* editor = OpenBlank();
    // Made before the choices, because it records the captions as the editor announces them.
    const test::TShownCaptions tab(*editor);
    // The steps build on each other: the clinic chosen in the second stays the receiver while the
    // direction changes. They run in the loop, not when the array is filled.
    const struct {
        std::function<void()> choose;
        const char* ending;
    } cases[] = {
        {[&] { Choose(*editor, m_lab); }, " - Document address Lab"},
        {[&] { Choose(*editor, m_clinic); }, " - Document address Clinic"},
        {[&] { editor->Header()->TickDirection(QStringLiteral("O")); }, " - Document to Clinic"},
        {[&] { editor->Header()->TickDirection(QStringLiteral("I")); }, " - Document from Clinic"},
    };
    for (const auto& c : cases) {
        c.choose();
        EXPECT_TRUE(tab.Last().endsWith(QString::fromUtf8(c.ending))) << tab.Last().toStdString();
    }
}

TEST_P(DocumentEditReceiverTest, ASavedDocumentWithSendTickedGoesToTheOutbox)
{
    TfrmDocumentEdit* editor = OpenBlank();
    Choose(*editor, m_clinic);
    editor->Header()->TickDirection(QStringLiteral("O"));
    AddChosen(*editor, "Text");
    QTest::keyClicks(&TextPart(*editor, 0).Memo(), QStringLiteral("Dear colleague"));
    // Receiver and direction come first, since a click on a disabled box does nothing.
    Control<QCheckBox>(*editor, "cbSend")->click();
    ASSERT_TRUE(editor->Save());
    const int id = NewestDocument();
    // The row must carry the saved document's id and state S, with the clinic as its receiver.
    SqlQuery sent(Db(), QStringLiteral("SELECT receiver_address_id FROM out_messages WHERE data_row_id = :id AND state = 'S'"));
    sent.Bind(QStringLiteral("id"), id).Exec();
    ASSERT_TRUE(sent.Next());
    EXPECT_EQ(sent.Value(0).toInt(), m_clinic);
    auto [document, a, address, p, w] = FacadeProxy::Call(Session(), DocumentFacade::GetDocument, id);
    ASSERT_EQ(address->RecordCount(), 1);
    EXPECT_EQ(address->FieldByName(kName).AsString(), QStringLiteral("Clinic"));
}

TEST_P(DocumentEditReceiverTest, ChoosingTheSameAddressAgainChangesNothingAndADocumentOnTheToSendListOpensWithSendTicked)
{
    const int id = AddDocument(QStringLiteral("Letter"), {{"One", "first\r\n"}});
    TfrmDocumentEdit* first = Open(TModuleCommand::mcEdit, TViewState::vsEdit, id);
    // This first editor stores the direction and the receiver, without which Send would be
    // disabled on the next opening and could not be ticked.
    first->Header()->TickDirection(QStringLiteral("O"));
    Choose(*first, m_clinic);
    ASSERT_TRUE(first->Save());
    // Puts the document on the list directly, so the next editor has to find it there by itself.
    SqlQuery(Db(), QStringLiteral("INSERT INTO to_send_list (co_class, data_row_id, title, owner_id, unit_id, added_by, "
                                  "added) VALUES ('Document', :id, 'Document to Clinic', :user, :unit, :user, 0)"))
        .Bind(QStringLiteral("id"), id)
        .Bind(QStringLiteral("user"), m_userId)
        .Bind(QStringLiteral("unit"), m_unit)
        .Exec();

    TfrmDocumentEdit* editor = Open(TModuleCommand::mcEdit, TViewState::vsEdit, id);
    bool enabled = false;
    EXPECT_TRUE(SendBox(*editor, &enabled));
    EXPECT_TRUE(enabled);
    // Unticking Send takes the modified mark back, because nothing else in the document was
    // changed.
    Control<QCheckBox>(*editor, "cbSend")->click();
    EXPECT_FALSE(editor->IsModified());
    // ChooseReceiver compares the ids and returns before it marks the document as modified.
    Choose(*editor, m_clinic);
    EXPECT_FALSE(editor->IsModified()) << "the same address again";
}

// A part that decides sending may become sendable by a change of its content alone.
TEST_P(DocumentEditReceiverTest, SendFollowsAContentChangeOfThePartThatDecidesSending)
{
    RegisterSendingPart();
    const int id = AddDocument(QStringLiteral("Order"), {{"Order", "<order/>", "~R1", "E"}});
    TfrmDocumentEdit* editor = Open(TModuleCommand::mcEdit, TViewState::vsEdit, id);
    // Direction and address are both good for sending here, so the incomplete order alone keeps
    // Send disabled.
    editor->Header()->TickDirection(QStringLiteral("O"));
    Choose(*editor, m_clinic);
    auto* part = dynamic_cast<SendingPart*>(editor->FrameOf(editor->Tree().topLevelItem(0)->child(0)));
    ASSERT_NE(part, nullptr);
    bool enabled = true;
    SendBox(*editor, &enabled);
    EXPECT_FALSE(enabled) << "the order is not complete";

    // Nothing but the content changes now; neither direction nor receiver is touched, yet Send has
    // to become available.
    part->Complete();
    SendBox(*editor, &enabled);
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(editor->IsModified());
}

// A derived fixture does not take over its base's tests, so this runs the receiver tests alone;
// the general ones follow below.
INSTANTIATE_TEST_SUITE_P(Backends, DocumentEditReceiverTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

INSTANTIATE_TEST_SUITE_P(Backends, DocumentEditTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
