/*
 * Tests the document module from its menu actions down to the stored outbox message. The plain
 * tests use a module with no party: they catch the command text it hands to its execute callback,
 * parse it back and check the fields, or fill menus from a data set in memory. The server tests
 * run against a database for each backend, on a module given the fixture's party. They store a
 * document, save it again with a receiver, let the module send it and read the message from
 * out_messages with SQL.
 */
#include "DataRowMsgOut.h"
#include "DataSetValue.h"
#include "DocumentCasebookFixture.h"
#include "DocumentCommands.h"
#include "DataRowPreViewRich.h"
#include "Document_Data.h"
#include "Document_Mini.h"
#include "Document_OverView.h"
#include "Document_View.h"
#include "IDataRow.h"
#include "frmDocumentEdit.h"
#include "OpenModuleCommand.h"
#include "RegItem.h"
#include "SqlQuery.h"
#include "ZVActionManager.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace DocumentFacade::Fields;

// Turns command text back into a command object, so that a test covers writing and parsing
// together and checks fields rather than the exact wording of the text.
std::unique_ptr<TZVOpenModuleCommand> Parsed(const QString& text)
{
    auto command = std::make_unique<TZVOpenModuleCommand>();
    command->Parse(text);
    return command;
}

TEST(DocumentModuleTest, TheModuleOpensANewDocumentAndTheOverviewFromItsActions)
{
    TZVDocumentData module(nullptr);
    EXPECT_EQ(module.ModuleID(), TModuleID::miDocument);
    EXPECT_EQ(module.ModuleContexts(), 166u);
    EXPECT_EQ(module.Caption(), QStringLiteral("Document"));
    EXPECT_TRUE(module.YourRef().isEmpty());
    QStringList commands;
    // The callback collects the command texts in trigger order. The sender check requires the
    // module to pass itself, not the action that was triggered.
    module.SetOnExecuteCommand([&](QObject* sender, const QString& text) {
        EXPECT_EQ(sender, &module);
        commands << text;
    });
    // The actions are found by object name, so renaming one in the module makes the lookup give
    // null; the ASSERTs below then end the test before the pointer is used.
    QAction* newDocument = module.ModuleActions().findChild<QAction*>(QStringLiteral("act07NewDocument"));
    QAction* overview = module.ModuleActions().findChild<QAction*>(QStringLiteral("act07ViewDocument"));
    ASSERT_NE(newDocument, nullptr);
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(newDocument->text(), QStringLiteral("Document"));
    EXPECT_EQ(newDocument->toolTip(), QStringLiteral("New document"));
    EXPECT_EQ(overview->text(), QStringLiteral("Documents"));
    EXPECT_EQ(overview->toolTip(), QStringLiteral("Documents overview"));
    EXPECT_EQ(newDocument->property("Category").toString(), QStringLiteral("catNew"));
    EXPECT_EQ(overview->property("Category").toString(), QStringLiteral("catOverView"));
    EXPECT_TRUE(module.MenuCreate().actions().contains(newDocument));
    EXPECT_TRUE(module.MenuVisa().actions().contains(overview));

    // The handlers run within trigger(), so the new-document text ends up at index 0 and the
    // overview text at index 1. The size is asserted first because the lines after it index the
    // list.
    newDocument->trigger();
    overview->trigger();
    ASSERT_EQ(commands.size(), 2);
    const auto created = Parsed(commands[0]);
    EXPECT_EQ(created->GetModuleID(), 8);
    EXPECT_EQ(created->GetCommand(), TModuleCommand::mcNew);
    EXPECT_EQ(created->ParamCommand().ViewState(), TViewState::vsNew);
    EXPECT_EQ(Parsed(commands[1])->GetCommand(), TModuleCommand::mcOverView);
}

TEST(DocumentModuleTest, ANewLinkedDocumentIsOpenedWithItsParentTemplateAndValues)
{
    TZVDocumentData module(nullptr);
    QString text;
    module.SetOnExecuteCommand([&](QObject*, const QString& command) { text = command; });
    // The value holds a colon, quotes and markup, which could clash with the syntax of the command
    // text. The last check requires it to come back unchanged after writing and parsing.
    const QString xml = QStringLiteral("<?xml version=\"1.0\"?><DocumentData><Item><Name>OurRef</Name>"
                                       "<Value>41: a \"b\"</Value></Item></DocumentData>");
    OpenNewLinkedDocument(module, 41, TModuleID::miDocument, 7, xml);

    const auto command = Parsed(text);
    EXPECT_EQ(command->GetModuleID(), 8);
    EXPECT_EQ(command->GetCommand(), TModuleCommand::mcNew);
    EXPECT_EQ(command->ParamCommand().ViewState(), TViewState::vsNew);
    const TZVParamList& params = command->ParamCommand().ParamList();
    EXPECT_EQ(params.GetName(0), QStringLiteral("PId"));
    EXPECT_TRUE(params.GetParam(QStringLiteral("PId")).isEmpty());
    EXPECT_EQ(params.GetParam(QStringLiteral("DId")), QStringLiteral("41"));
    EXPECT_EQ(params.GetParam(QStringLiteral("TemplateId")), QStringLiteral("7"));
    EXPECT_EQ(params.GetParam(QStringLiteral("XMLData")), xml);
}

// Builds the document type table in memory, one row for each tuple of name, type and id. The
// columns come from the facade's own DocumentTypeFields and have to be there before the first
// Append, since the rows are filled by field name.
std::unique_ptr<DataSet> DocumentTypes(const QList<std::tuple<const char*, const char*, int>>& rows)
{
    auto types = std::make_unique<DataSet>();
    for (const FieldDef& def : DocumentFacade::DocumentTypeFields())
        types->AddFieldDef(def);
    for (const auto& [name, type, id] : rows) {
        types->Append();
        types->FieldByName(kName).SetAsString(QString::fromUtf8(name));
        types->FieldByName(kType).SetAsString(QString::fromUtf8(type));
        types->FieldByName(kDocTypeId).SetAsInteger(id);
        types->Post();
    }
    return types;
}

// Gives the menu's entries in order, with a separator as "-". A submenu appears under its title,
// because its parent holds it as an action.
QStringList Captions(const QMenu& menu)
{
    QStringList captions;
    for (const QAction* action : menu.actions())
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return captions;
}

TEST(DocumentModuleTest, TheNewMenuPutsTypedTemplatesIntoTheirAnswerSubmenusAndDisablesEmptyOnes)
{
    QMenu popup;
    QMenu* confirmation = popup.addMenu(QStringLiteral("Confirmation"));
    QMenu* preliminary = popup.addMenu(QStringLiteral("Prel. answer"));
    QMenu* final = popup.addMenu(QStringLiteral("Final answer"));
    // The types C and F lead to Confirmation and Final answer. Letter and Odd turn up in none of
    // the lists checked below, and nothing lands in Prel. answer, so that submenu has to end up
    // disabled.
    const auto types = DocumentTypes(
        {{"Letter", "", 1}, {"Got it", "C", 2}, {"Result", "F", 3}, {"Odd", "X", 4}, {"Also", "C", 6}});
    QList<int> chosen;
    int plainChosen = 0;
    FillNewDocumentMenu(
        *types, popup, [&] { ++plainChosen; }, [&](int id) { chosen << id; });

    EXPECT_EQ(Captions(*confirmation), QStringList({"Got it", "Also"}));
    EXPECT_EQ(Captions(*final), QStringList({"Result"}));
    EXPECT_TRUE(preliminary->actions().isEmpty());
    EXPECT_FALSE(preliminary->menuAction()->isEnabled());
    EXPECT_EQ(preliminary->menuAction()->data().toInt(), 1);
    EXPECT_TRUE(confirmation->menuAction()->isEnabled());
    EXPECT_EQ(Captions(popup), QStringList({"Document", "-", "Confirmation", "Prel. answer", "Final answer"}));

    // Index 1 in Confirmation is Also with id 6, and index 0 in Final answer is Result with id 3,
    // so chosen becomes 6, 3 in click order. The plain item raises only its own counter.
    confirmation->actions()[1]->trigger();
    final->actions()[0]->trigger();
    popup.actions()[0]->trigger();
    EXPECT_EQ(chosen, QList<int>({6, 3}));
    EXPECT_EQ(plainChosen, 1);
}

// With an empty plain handler neither the Document item nor its separator is added. As there are
// no types either, the three submenus stay empty and are all disabled.
TEST(DocumentModuleTest, WithoutPlainHandlerTheNewMenuGetsNoDocumentItem)
{
    QMenu popup;
    for (const char* caption : {"Confirmation", "Prel. answer", "Final answer"})
        popup.addMenu(QString::fromLatin1(caption));
    FillNewDocumentMenu(*DocumentTypes({}), popup, {}, [](int) {});
    EXPECT_EQ(Captions(popup), QStringList({"Confirmation", "Prel. answer", "Final answer"}));
    for (QAction* submenu : popup.actions())
        EXPECT_FALSE(submenu->isEnabled());
}

class DocumentModuleServerTest : public test::DocumentCasebookTest {
protected:
    void SetUp() override
    {
        DocumentCasebookTest::SetUp();
        // A skip in the base SetUp only leaves that function, so the derived one has to ask
        // IsSkipped before it goes on to use the party.
        if (IsSkipped())
            return;
        m_module.SetParty(&m_party);
    }

    // Writes a message straight into the outbox instead of going through SendDataRow, so that the
    // test itself picks the version and the time. With state S and the document's data row id, the
    // row counts as sent for GetSentState.
    void MarkSent(int dataRowId, int version, const QDateTime& when)
    {
        InsertOutMessage(Db(), {.state = QStringLiteral("S"),
                                .coClass = QStringLiteral("Document"),
                                .type = QStringLiteral("QorDocument"),
                                .xml = QStringLiteral("<QorMessage/>"),
                                .unitId = m_unit,
                                .patientId = kPatientId,
                                .ownerId = 1,
                                .stagedBy = 1,
                                .dataRowId = dataRowId,
                                .version = version,
                                .sentBy = m_userDataId,
                                .sent = WallClockMs(when)});
    }

    // A register address that takes messages, with the unit's own address; its AddressID.
    int AddElectronicClinic()
    {
        // Replaces the session's settings with a tree that has nothing but its root, so sending
        // does not depend on stored settings.
        m_session.SetSettings(std::make_unique<TRegItem>(QStringLiteral("root")));
        SqlQuery(Db(), QStringLiteral("INSERT INTO unit_addresses (unit_id, eid) VALUES (:unit, '7350000000015')"))
            .Bind(QStringLiteral("unit"), m_unit)
            .Exec();
        return SqlQuery(Db(), QStringLiteral("INSERT INTO addresses (name, eid) VALUES ('Clinic', '7350000000022') "
                                             "RETURNING address_id"))
            .ExecScalar()
            .toInt();
    }

    // Stores the document again with the address as its receiver and the comment.
    void AddressTo(int dataRowId, int addressId, const QString& comment)
    {
        // The document is edited in place, while the receiver is a new row in the address set.
        // Attachments and person go back as they were read, because SaveDocument takes all four
        // sets; watch is not part of the save.
        auto [document, attachments, address, person, watch] = FacadeProxy::Call(Session(), DocumentFacade::GetDocumentForEdit,
                                                                                 dataRowId);
        document->Edit();
        document->FieldByName(kComment).SetAsString(comment);
        document->Post();
        address->Append();
        address->FieldByName(kAddressId).SetAsInteger(addressId);
        address->FieldByName(kName).SetAsString(QStringLiteral("Clinic"));
        address->Post();
        FacadeProxy::Call(Session(), DocumentFacade::SaveDocument, *document, *attachments, *address, *person);
    }

    // The message sent of the row; empty when none was.
    QString SentMessage(int dataRowId)
    {
        // The query asks for neither state nor version and the first row is taken, so this suits a
        // document with a single message.
        SqlQuery sent(Db(), QStringLiteral("SELECT message_xml FROM out_messages WHERE data_row_id = :id"));
        sent.Bind(QStringLiteral("id"), dataRowId).Exec();
        return sent.Next() ? sent.Value(0).toString() : QString();
    }

    TZVDocumentData m_module{nullptr};
};

TEST_P(DocumentModuleServerTest, TheSentStateOfAVersionComesFromTheDocumentsSentMessages)
{
    const int id = AddDocument(QStringLiteral("Letter"), {});
    QDateTime sentAt;
    EXPECT_EQ(m_module.GetSentState(id, 1, sentAt), TSentState::NeverSent);
    EXPECT_FALSE(sentAt.isValid());

    const QDateTime when(QDate(2026, 2, 3), QTime(9, 15));
    MarkSent(id, 2, when);
    EXPECT_EQ(m_module.GetSentState(id, 2, sentAt), TSentState::ThisVersionSent);
    EXPECT_EQ(sentAt, when);
    // Version 3 has no message of its own, so the state is OtherVersionSent and the time is still
    // that of the message for version 2.
    EXPECT_EQ(m_module.GetSentState(id, 3, sentAt), TSentState::OtherVersionSent);
    EXPECT_EQ(sentAt, when);
}

TEST_P(DocumentModuleServerTest, TheMessageReferenceIsTheRowsAndEmptyWithoutOne)
{
    const int id = AddDocument(QStringLiteral("Letter"), {});
    EXPECT_TRUE(m_module.GetMsgOurRef(id).isEmpty());
    // The column is set with SQL behind the module's back, so the second call has to read it again
    // and may not answer from the first.
    SqlQuery(Db(), QStringLiteral("UPDATE document_rows SET m_msgourref = 'REF-1' WHERE data_row_id = :id"))
        .Bind(QStringLiteral("id"), id)
        .Exec();
    EXPECT_EQ(m_module.GetMsgOurRef(id), QStringLiteral("REF-1"));
}

TEST_P(DocumentModuleServerTest, ADocumentIsSentAsAQorDocumentToItsReceiver)
{
    const int clinic = AddElectronicClinic();
    // The line break belongs to the content: the Base64 text looked for below is that of the exact
    // bytes, CR and LF included.
    const int id = AddDocument(QStringLiteral("Letter"), {{"Referral", "Dear colleague\r\n"}});
    AddressTo(id, clinic, QStringLiteral("Urgent"));

    m_module.SetYourRef(QStringLiteral("REF-7"));
    EXPECT_TRUE(m_module.SendDataRow(id));
    SqlQuery sent(Db(), QStringLiteral("SELECT message_xml, receiver_address_id, version FROM out_messages "
                                       "WHERE data_row_id = :id AND state = 'S'"));
    sent.Bind(QStringLiteral("id"), id).Exec();
    ASSERT_TRUE(sent.Next()) << "the message is in the outbox";
    const QString xml = sent.Value(0).toString();
    EXPECT_EQ(sent.Value(1).toInt(), clinic);
    // Adding the document gives version 1 and AddressTo saves it once more, so the message carries
    // version 2, here and in OurRefVer.
    EXPECT_EQ(sent.Value(2).toInt(), 2);
    for (const QString& part : {QStringLiteral("<QorDocument>"), QStringLiteral("<YourRef>REF-7</YourRef>"),
                                QStringLiteral("<OurRef>%1</OurRef>").arg(id), QStringLiteral("<OurRefVer>2</OurRefVer>"),
                                QStringLiteral("<DocName>Letter</DocName>"), QStringLiteral("<Comment>Urgent</Comment>"),
                                QStringLiteral("<AttachmentName>Referral</AttachmentName>"),
                                QString::fromLatin1(QByteArray("Dear colleague\r\n").toBase64())})
        EXPECT_TRUE(xml.contains(part)) << part.toStdString() << " in " << xml.toStdString();
    EXPECT_EQ(m_module.YourRef(), QStringLiteral("REF-7")) << "the reply reference stays";
    EXPECT_FALSE(m_module.SendDataRow(id + 100));
}

TEST_P(DocumentModuleServerTest, ADocumentWhoseFirstAttachmentIsARadiologyOrderIsSentAsThatOrder)
{
    const int clinic = AddElectronicClinic();
    // As the first attachment, with extension ~R1, this content decides the kind of the message
    // body. It holds empty elements, which the message leaves out, and a Doasage element, which
    // the message carries as Dosage.
    const QByteArray order = "<QorRadiologyOrder><Anamnesis>Pain</Anamnesis><PreviousExamination/>"
                             "<Diagnosis><Code/><Name>Pain in the back</Name></Diagnosis>"
                             "<Medication><Medication>Ibuprofen</Medication><Doasage>400 mg</Doasage></Medication>"
                             "<Urgent>true</Urgent></QorRadiologyOrder>";
    const int id = AddDocument(QStringLiteral("Order"), {{"Order", order, "~R1", "E"}, {"Note", "see order"}});
    AddressTo(id, clinic, QString());
    EXPECT_TRUE(m_module.SendDataRow(id));
    const QString xml = SentMessage(id);
    // Images is sent as false although the content has no such element. The second attachment,
    // Note, still goes along as an attachment, while the order itself is not repeated as one.
    for (const char* part : {"<QorRadiologyOrder>", "<DocName>Order</DocName>", "<Anamnesis>Pain</Anamnesis>",
                             "<Diagnosis><Name>Pain in the back</Name></Diagnosis>",
                             "<Medication><Medication>Ibuprofen</Medication><Dosage>400 mg</Dosage></Medication>",
                             "<Urgent>true</Urgent>", "<Images>false</Images>", "<AttachmentName>Note</AttachmentName>"})
        EXPECT_TRUE(xml.contains(QString::fromLatin1(part))) << part << " in " << xml.toStdString();
    for (const char* absent : {"<PreviousExamination", "<AttachmentName>Order</AttachmentName>", "<QorDocument>", "<PatientInfo"})
        EXPECT_FALSE(xml.contains(QString::fromLatin1(absent))) << absent << " in " << xml.toStdString();
}

// The journal's lines of one row, as the journal collects them.
class JournalLines : public IDataRow {
public:
    explicit JournalLines(int id) : m_id(id) {}
    int GetDataRowID() const override { return m_id; }
    // Rich items are dropped, so texts holds only what the renderer adds as plain text.
    void AddRichItem(const QString&, int, const QTextDocumentFragment&) override {}
    void AddTextItem(const QString&, int, const QString& text) override { texts << text; }
    QStringList texts;

private:
    int m_id;
};

TEST_P(DocumentModuleServerTest, TheModuleHandsOutItsFramesByCommandKindAndRendersItsRowsForTheJournal)
{
    const int id = AddDocument(QStringLiteral("Letter"), {{"Referral", "Dear colleague\r\n"}});
    // Asks the module for the frame of one command kind on the stored document. The frame gets no
    // parent, so the unique_ptr owns it and deletes it at the end of the check that asked for it.
    // A kind that is not handed out leaves the pointer null.
    const auto frameOf = [&](TModuleCommand kind) {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miDocument));
        command.SetCommand(kind);
        command.ParamCommand().SetDataRowID(id);
        QWidget* frame = nullptr;
        m_module.CreateFrameForCommand(nullptr, frame, command);
        return std::unique_ptr<QWidget>(frame);
    };
    EXPECT_NE(qobject_cast<TfrmDocumentOverView*>(frameOf(TModuleCommand::mcOverView).get()), nullptr);
    EXPECT_NE(qobject_cast<TfrmDocumentView*>(frameOf(TModuleCommand::mcView).get()), nullptr);
    EXPECT_NE(qobject_cast<TfrmDocumentEdit*>(frameOf(TModuleCommand::mcEdit).get()), nullptr);
    EXPECT_NE(qobject_cast<TfrmDocumentMini*>(frameOf(TModuleCommand::mcMini).get()), nullptr);
    EXPECT_NE(qobject_cast<TfrmDataRowPreViewRich*>(frameOf(TModuleCommand::mcPreView).get()), nullptr);
    EXPECT_EQ(frameOf(TModuleCommand::mcPopUp), nullptr) << "no frame for a kind the module does not hand out";

    JournalLines lines(id);
    m_module.RenderDataRowPreview(lines);
    EXPECT_EQ(lines.texts, QStringList({QStringLiteral("Letter ")}));
}

// Runs each TEST_P above once for every backend that AllBackends returns, with the backend in the
// test's name.
INSTANTIATE_TEST_SUITE_P(Backends, DocumentModuleServerTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
