/*
 * Tests the document facade from saving to follow-up, and then the demo documents a new
 * installation shows. The main fixture makes one unit with rights and one without, and its helpers
 * send recordsets through the proxy as an editor would: fetch them, change them, save them. Tests
 * check the result through the facade and, where nothing may be left behind, by counting rows in
 * the database. A derived fixture adds the report tables for forms, another loads the demo data,
 * and two plain tests check the bytes of the generated demo files.
 */
#include "AddressSchema.h"
#include "CoreSchema.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DemoData.h"
#include "DocWatchFacade.h"
#include "DemoFiles.h"
#include "DocumentDemoData.h"
#include "DocumentFacade.h"
#include "DocumentFacadeOperations.h"
#include "DocumentSchema.h"
#include "DocumentServerTest.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "FoundationDemoData.h"
#include "FrameSetSchema.h"
#include "LayoutXml.h"
#include "PageList.h"
#include "PatientSchema.h"
#include "QorGeneralReferral.h"
#include "QorGeneralReferralAnswer.h"
#include "RadiologyOrderXML.h"
#include "RadiologyResultXML.h"
#include "ReportArchive.h"
#include "ReportSchema.h"
#include "AddressDemoData.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "TermSchema.h"
#include "XmlDocument.h"

#include <QHash>
#include <QSet>
#include <QtEndian>

#include <functional>

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace facade = DocumentFacade;
using namespace DocumentFacade::Fields;
using test::CallError;
using test::CoreRows;

// An attachment to be saved, a text by default. The tests fill it by position, as in {"Scan", "O",
// content, "pdf"}, so the order of the fields matters to them.
struct Attachment {
    QString name;
    QString kind = QStringLiteral("T");
    QByteArray content = {};
    QString extension = QStringLiteral("txt");
};

// An attachment as read back: "name:kind:extension:content".
QStringList AttachmentsOf(DataSet& rows)
{
    QStringList read;
    // Rewinds first, so the caller's position in the rows does not matter, and leaves the rows at
    // their end. The content is read as Latin-1, which turns each byte into one character.
    for (rows.First(); !rows.Eof(); rows.Next())
        read << QStringLiteral("%1:%2:%3:%4")
                    .arg(rows.FieldByName(kAttachmentName).AsString(), rows.FieldByName(kAttachmentType).AsString(),
                         rows.FieldByName(kExtension).AsString(), QString::fromLatin1(rows.FieldByName(kAttachment).AsBytes()));
    return read;
}

// Norrby writes and signs in "Primary care"; Söderby reads nothing there. One register address
// with two persons, one person of another address.
class DocumentFacadeTest : public test::DocumentServerTest {
protected:
    void SetUp() override
    {
        DocumentServerTest::SetUp();
        // The base set-up may have skipped the test, and then there is no database to fill.
        if (IsSkipped())
            return;
        CoreRows rows(Db());
        m_norrby = rows.AddUnit("Norrby");
        m_soderby = rows.AddUnit("Söderby");
        m_primary = rows.AddJournalType("Primary care");
        // Söderby gets no access row at all. The tests of refused reads and changes rely on this
        // line being the only grant.
        rows.SetAccess(m_norrby, m_primary, 3);
        const int anna = rows.AddUser({"anna", "pw"});
        const int bo = rows.AddUser({"bo", "pw"});
        // The user data id is a number of its own beside the user id. Signatures, owners and
        // follow-up users are compared with this one.
        m_annaDataId = rows.AddUserData(anna, "Anna Berg");
        m_boDataId = rows.AddUserData(bo, "Bo Ek");
        // Both sessions are opened without an admin level, so what they may do follows from their
        // units' access.
        m_anna = {kEmbeddedServerName, OpenSession(anna, m_norrby, kNoAdminLevel, m_annaDataId)};
        m_bo = {kEmbeddedServerName, OpenSession(bo, m_soderby, kNoAdminLevel, m_boDataId)};
        // The electronic id is stored in the register only. A test later shows that a receiver
        // gets it from here.
        m_clinic = Insert("INSERT INTO addresses (name, city, eid) VALUES ('Clinic', 'Lund', '7350000000022') "
                          "RETURNING address_id");
        m_doctor = Insert(QStringLiteral("INSERT INTO address_persons (address_id, name, title) VALUES (%1, 'Johan Ek', "
                                         "'Physician') RETURNING person_id")
                              .arg(m_clinic));
        // This person belongs to a different address than the clinic, which makes the pair of
        // clinic and person one that a save must refuse.
        const int other = Insert("INSERT INTO addresses (name) VALUES ('Other') RETURNING address_id");
        m_strangerPerson = Insert(QStringLiteral("INSERT INTO address_persons (address_id, name) VALUES (%1, 'Stranger') "
                                                 "RETURNING person_id")
                                      .arg(other));
    }

    // Returns the first value of the result as a number, so the statement must hand back the new
    // id with RETURNING.
    int Insert(const QString& statement) { return SqlQuery(Db(), statement).ExecScalar().toInt(); }

    // A new document of the patient with the attachments and the receiver; its DataRowID.
    int SaveNew(int patientId, const QList<Attachment>& attachments, int addressId = 0, int personId = 0, int parent = 0,
                const FacadeSession* session = nullptr)
    {
        // The new document starts from the recordsets the server hands out, which bring the fields
        // along. They are filled in and sent back together in one save. They are fetched by the
        // Norrby user in any case; a given session is used only for the save.
        auto [document, atts, address, person] = FacadeProxy::Call(m_anna, facade::GetNewDocument);
        document->Append();
        document->FieldByName(QStringLiteral("PatientID")).SetAsInteger(patientId);
        document->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(m_primary);
        document->FieldByName(kDocName).SetAsString(QStringLiteral("Letter"));
        // With no parent the field stays unset and is not written as 0.
        if (parent > 0)
            document->FieldByName(kParentDataRowId).SetAsInteger(parent);
        document->Post();
        AppendAttachments(*atts, attachments);
        SetReceiver(*address, *person, addressId, personId);
        return FacadeProxy::Call(session ? *session : m_anna, facade::SaveDocument, *document, *atts, *address, *person);
    }

    // Adds rows after those already present, so it serves a new document as well as an edit that
    // brings one more attachment.
    static void AppendAttachments(DataSet& atts, const QList<Attachment>& attachments)
    {
        for (const Attachment& attachment : attachments) {
            atts.Append();
            atts.FieldByName(kAttachmentName).SetAsString(attachment.name);
            atts.FieldByName(kAttachmentType).SetAsString(attachment.kind);
            atts.FieldByName(kAttachment).SetAsBytes(attachment.content);
            atts.FieldByName(kExtension).SetAsString(attachment.extension);
            atts.Post();
        }
    }

    // The register's receiver as the editor writes it: the ids and the texts shown.
    static void SetReceiver(DataSet& address, DataSet& person, int addressId, int personId)
    {
        // An id of 0 leaves its recordset empty, which means no receiver of that sort. The
        // electronic id is left out on purpose of the texts written here, so a value read back
        // later must come from the register.
        if (addressId > 0) {
            address.Append();
            address.FieldByName(kAddressId).SetAsInteger(addressId);
            address.FieldByName(kName).SetAsString(QStringLiteral("Clinic"));
            address.FieldByName(kCity).SetAsString(QStringLiteral("Lund"));
            address.Post();
        }
        if (personId > 0) {
            person.Append();
            person.FieldByName(kPersonId).SetAsInteger(personId);
            person.FieldByName(kName).SetAsString(QStringLiteral("Johan Ek"));
            person.FieldByName(kTitle).SetAsString(QStringLiteral("Physician"));
            person.Post();
        }
    }

    // Saves the document loaded for edit after `change` edited its recordsets.
    void SaveEdited(int dataRowId, const std::function<void(DataSet& document, DataSet& attachments)>& change)
    {
        // The recordsets keep track of what `change` does to them, and the save works from that.
        // Deleting the document row inside `change` therefore deletes the document. The follow-up
        // is read along but not sent, as it has a save of its own.
        auto [document, atts, address, person, watch] = FacadeProxy::Call(m_anna, facade::GetDocumentForEdit, dataRowId);
        change(*document, *atts);
        FacadeProxy::Call(m_anna, facade::SaveDocument, *document, *atts, *address, *person);
    }

    int m_norrby = 0;
    int m_soderby = 0;
    int m_primary = 0;
    int m_annaDataId = 0;
    int m_boDataId = 0;
    int m_clinic = 0;
    int m_doctor = 0;
    int m_strangerPerson = 0;
    FacadeSession m_anna;
    FacadeSession m_bo;
};

// Reads the same document in two ways: for edit, with the attachment contents, and for display,
// with sizes only.
TEST_P(DocumentFacadeTest, ASavedDocumentReadsBackWithItsAttachmentsInOrderAndItsReceiver)
{
    const int id = SaveNew(1, {{"Letter", "T", "Dear colleague"}, {"Scan", "O", "%PDF-1.4 body", "pdf"}}, m_clinic, m_doctor);

    auto [document, attachments, address, person, watch] = FacadeProxy::Call(m_anna, facade::GetDocumentForEdit, id);
    ASSERT_EQ(document->RecordCount(), 1);
    EXPECT_EQ(document->FieldByName(kAddressId).AsInteger(), m_clinic);
    EXPECT_EQ(AttachmentsOf(*attachments), QStringList({"Letter:T:txt:Dear colleague", "Scan:O:pdf:%PDF-1.4 body"}));
    ASSERT_EQ(address->RecordCount(), 1);
    // The save sent only the address id, name and city, so this number was filled in from the
    // register.
    EXPECT_EQ(address->FieldByName(kEID).AsString(), QStringLiteral("7350000000022"));
    ASSERT_EQ(person->RecordCount(), 1);
    EXPECT_EQ(person->FieldByName(kTitle).AsString(), QStringLiteral("Physician"));
    EXPECT_TRUE(watch->IsEmpty());

    // Without the contents the cell is null and the size stands in its place: "Dear colleague" is
    // 14 bytes.
    auto [listed, sized, a, p, w] = FacadeProxy::Call(m_anna, facade::GetDocument, id);
    sized->First();
    EXPECT_TRUE(sized->FieldByName(kAttachment).IsNull());
    EXPECT_EQ(sized->FieldByName(kAttSize).AsInteger(), 14);
}

TEST_P(DocumentFacadeTest, TheNextVersionKeepsUnchangedAttachmentsAsStoredAndTakesTheChangedOnes)
{
    // Three attachments give one case each for the next version: "One" is left alone, "Two" is
    // changed and "Three" is removed. A fourth is added in the same save.
    const int id = SaveNew(1, {{"One", "T", "first"}, {"Two", "T", "second"}, {"Three", "T", "third"}});
    SaveEdited(id, [](DataSet& document, DataSet& atts) {
        document.Edit();
        document.FieldByName(kDocName).SetAsString(QStringLiteral("Letter v2"));
        document.Post();
        atts.First(); // "One": kept; its cells are not what the server stores from
        atts.Next();  // "Two": changed
        atts.Edit();
        atts.FieldByName(kAttachment).SetAsBytes("second, corrected");
        atts.Post();
        atts.Next(); // "Three": removed
        atts.Delete();
        AppendAttachments(atts, {{"Four", "T", "fourth"}});
    });

    auto [document, attachments, address, person, watch] = FacadeProxy::Call(m_anna, facade::GetDocumentForEdit, id);
    EXPECT_EQ(document->FieldByName(QStringLiteral("Version")).AsInteger(), 2);
    EXPECT_EQ(AttachmentsOf(*attachments), QStringList({"One:T:txt:first", "Two:T:txt:second, corrected", "Four:T:txt:fourth"}));
    // Kept attachments carry their ids into version 2. Id 3 is not given out again, because
    // "Three" still holds it in version 1, and so "Four" gets 4.
    QList<int> ids;
    for (attachments->First(); !attachments->Eof(); attachments->Next())
        ids << attachments->FieldByName(kDocAttachmentId).AsInteger();
    EXPECT_EQ(ids, QList<int>({1, 2, 4})) << "kept attachments keep their ids, a new one gets an unused id";

    // The first version must read as it was saved, with the old text of "Two" and with "Three"
    // still in it.
    auto [old, oldAttachments, oa, op] = FacadeProxy::Call(m_anna, facade::GetDocumentVersion, id, 1);
    EXPECT_EQ(AttachmentsOf(*oldAttachments), QStringList({"One:T:txt:first", "Two:T:txt:second", "Three:T:txt:third"}));
}

TEST_P(DocumentFacadeTest, RefusesAttachmentsOfUnknownKindsAndContentThatIsNotWhatItsKindSays)
{
    struct Case {
        const char* what;
        Attachment attachment;
    };
    // Each case breaks a different rule: a kind that is not known, an electronic document whose
    // extension names no known kind, and a PDF whose bytes do not begin like one.
    const Case cases[] = {
        {"unknown kind", {"X", "X", "text"}},
        {"unknown electronic kind", {"E", "E", "<QorX/>", "~Z9"}},
        {"PDF without its magic", {"Pdf", "O", "<html>", "pdf"}},
    };
    for (const Case& test : cases) {
        const EOleException error = CallError([&] { SaveNew(1, {test.attachment}); });
        // The facade's own codes reach the caller with a base added, so a test compares with the
        // base plus the code. A protocol violation is compared without the base.
        EXPECT_EQ(error.ErrorCode(), kFacadeErrorBase + facade::kAttachmentKindRefusedCode) << test.what;
    }
    // The count covers all three refused saves, so a row left by any one of them would show here.
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM document_rows")).ExecScalar().toInt(), 0)
        << "a refused save stores nothing";
}

TEST_P(DocumentFacadeTest, ATypedReceiverOutsideTheRegisterIsKeptWithItsVersion)
{
    auto [document, atts, address, person] = FacadeProxy::Call(m_anna, facade::GetNewDocument);
    document->Append();
    document->FieldByName(QStringLiteral("PatientID")).SetAsInteger(1);
    document->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(m_primary);
    document->Post();
    // No address id is set, and that is what makes this a typed receiver and not one of the
    // register.
    address->Append();
    address->FieldByName(kName).SetAsString(QStringLiteral("Dr. Holm"));
    address->FieldByName(kAddress1).SetAsString(QStringLiteral("Storgatan 1"));
    // A typed electronic id is sent on purpose, to show that the save does not keep it.
    address->FieldByName(kEID).SetAsString(QStringLiteral("7350000000099"));
    address->Post();
    person->Append();
    person->FieldByName(kName).SetAsString(QStringLiteral("Per Holm"));
    person->Post();
    const int id = FacadeProxy::Call(m_anna, facade::SaveDocument, *document, *atts, *address, *person);

    auto [read, readAttachments, readAddress, readPerson, watch] = FacadeProxy::Call(m_anna, facade::GetDocument, id);
    // Neither the document row nor its receiver row may point to the register, while the typed
    // texts must come back unchanged.
    EXPECT_TRUE(read->FieldByName(kAddressId).IsNull());
    ASSERT_EQ(readAddress->RecordCount(), 1);
    EXPECT_TRUE(readAddress->FieldByName(kAddressId).IsNull());
    EXPECT_EQ(readAddress->FieldByName(kName).AsString(), QStringLiteral("Dr. Holm"));
    EXPECT_EQ(readAddress->FieldByName(kAddress1).AsString(), QStringLiteral("Storgatan 1"));
    EXPECT_TRUE(readAddress->FieldByName(kEID).IsNull()) << "an electronic id is the register's only";
    ASSERT_EQ(readPerson->RecordCount(), 1);
    EXPECT_EQ(readPerson->FieldByName(kName).AsString(), QStringLiteral("Per Holm"));
}

TEST_P(DocumentFacadeTest, RefusesAPersonOfAnotherAddressAsReceiver)
{
    // Both ids exist, but the person belongs to the other address. The pair is refused as a whole
    // and no document is stored without its receiver.
    const EOleException error = CallError([&] { SaveNew(1, {}, m_clinic, m_strangerPerson); });
    EXPECT_EQ(error.ErrorCode(), kFacadeProtocolViolation);
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM document_rows")).ExecScalar().toInt(), 0);
}

TEST_P(DocumentFacadeTest, LinksStayOneLevelDeepWithinOnePatient)
{
    // One document for each role: a parent, its child, a document with no links, and one of
    // another patient. The refused cases below are combined from these four.
    const int parent = SaveNew(1, {});
    const int child = SaveNew(1, {}, 0, 0, parent);
    const int loose = SaveNew(1, {});
    const int otherPatient = SaveNew(2, {});
    EXPECT_EQ(FacadeProxy::Call(m_anna, facade::GetParentDocumentID, child), parent);
    auto linked = FacadeProxy::Call(m_anna, facade::GetLinkedDocuments, parent);
    ASSERT_EQ(linked->RecordCount(), 1);
    EXPECT_EQ(linked->FieldByName(kDataRowId).AsInteger(), child);

    struct Case {
        const char* what;
        int document;
        int parent;
    };
    // The rule is one level only, checked from both ends. "loose" cannot go under "child", which
    // already has a parent, and "parent" cannot go under "loose", because it has a linked document
    // itself. The other two cases are a link to itself and a link across patients.
    const Case refused[] = {
        {"itself", loose, loose},
        {"a parent of another patient", loose, otherPatient},
        {"under a document that has a parent", loose, child},
        {"a parent under another document", parent, loose},
    };
    for (const Case& test : refused) {
        const EOleException error = CallError(
            [&] { FacadeProxy::Call(m_anna, facade::SetParentDocument, test.document, test.parent); });
        EXPECT_EQ(error.ErrorCode(), kFacadeErrorBase + facade::kDocumentLinkRefusedCode) << test.what;
    }
    // After the refusals the same document can still be linked, and the parent then has two.
    // Linking to 0 takes the link away, and 0 is also the answer for a document without a parent.
    FacadeProxy::Call(m_anna, facade::SetParentDocument, loose, parent);
    EXPECT_EQ(FacadeProxy::Call(m_anna, facade::GetLinkedDocuments, parent)->RecordCount(), 2);
    FacadeProxy::Call(m_anna, facade::SetParentDocument, loose, 0);
    EXPECT_EQ(FacadeProxy::Call(m_anna, facade::GetParentDocumentID, loose), 0);
}

TEST_P(DocumentFacadeTest, ADocumentWithLinkedDocumentsIsNotDeletedAndOneNeverSignedGoesWhole)
{
    const int parent = SaveNew(1, {{"Letter", "T", "text"}});
    const int child = SaveNew(1, {}, 0, 0, parent);
    // Deletes as an editor does, by removing the document row and saving. The server decides from
    // this whether the document goes whole or gets a deleted version.
    const auto deleteDocument = [this](int id) { SaveEdited(id, [](DataSet& document, DataSet&) { document.Delete(); }); };
    EXPECT_EQ(CallError([&] { deleteDocument(parent); }).ErrorCode(), kFacadeErrorBase + facade::kLinkedDocumentsExistCode);

    // The order matters: once the child is gone, nothing is linked to the parent and the delete
    // that was refused above goes through.
    deleteDocument(child);
    deleteDocument(parent);
    auto [document, attachments, address, person, watch] = FacadeProxy::Call(m_anna, facade::GetDocumentForEdit, parent);
    EXPECT_TRUE(document->IsEmpty());
    // Neither document was ever signed, so nothing is kept of them, and the attachment of the
    // parent must be gone from its table too.
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM document_attachments")).ExecScalar().toInt(), 0);
}

TEST_P(DocumentFacadeTest, ASignedDocumentDeletedKeepsItsAttachmentsInTheDeletedVersion)
{
    const int id = SaveNew(1, {{"Letter", "T", "text"}});
    // The signature on version 1 changes what a delete does: the document stays and gets a version
    // 2 marked as deleted.
    FacadeProxy::Call(m_anna, facade::SignDocument, id, 1);
    SaveEdited(id, [](DataSet& document, DataSet&) { document.Delete(); });
    auto [document, attachments, address, person] = FacadeProxy::Call(m_anna, facade::GetDocumentVersion, id, 2);
    EXPECT_TRUE(document->FieldByName(QStringLiteral("Deleted")).AsBoolean());
    // The delete sent no attachments to add, so what version 2 holds was carried over from version
    // 1.
    EXPECT_EQ(AttachmentsOf(*attachments), QStringList({"Letter:T:txt:text"}));
}

TEST_P(DocumentFacadeTest, AUnitWithoutReadAccessNeitherReadsNorChangesDocuments)
{
    // Söderby has no access to the type. Reads answer with the read code and the change of a
    // heading with the write code, so a caller can tell which right was lacking.
    const int id = SaveNew(1, {{"Letter", "T", "text"}});
    EXPECT_EQ(CallError([&] { FacadeProxy::Call(m_bo, facade::GetDocumentForEdit, id); }).ErrorCode(),
              kFacadeErrorBase + kNoReadAccessCode);
    EXPECT_EQ(CallError([&] { FacadeProxy::Call(m_bo, facade::GetDocWatch, id); }).ErrorCode(),
              kFacadeErrorBase + kNoReadAccessCode);
    EXPECT_EQ(CallError([&] { FacadeProxy::Call(m_bo, facade::SetHeading, id, 5); }).ErrorCode(),
              kFacadeErrorBase + kNoWriteAccessCode);
    EXPECT_EQ(CallError([&] { FacadeProxy::Call(m_bo, facade::GetAttachmentList, 1, m_primary); }).ErrorCode(),
              kFacadeErrorBase + kNoReadAccessCode);
    // The Norrby user has the rights, so an id that does not exist is answered as not found and
    // not as a refusal.
    EXPECT_EQ(CallError([&] { FacadeProxy::Call(m_anna, facade::GetDocWatch, id + 100); }).ErrorCode(),
              kFacadeErrorBase + facade::kDocumentNotFoundCode);
}

TEST_P(DocumentFacadeTest, MarksChangeTheNewestVersionInPlaceAndKeepItsSignature)
{
    // The document is signed before the marks are set. Version 1 with its signature afterwards
    // shows that the marks changed the row in place and made no new version.
    const int id = SaveNew(1, {});
    FacadeProxy::Call(m_anna, facade::SignDocument, id, 1);
    FacadeProxy::Call(m_anna, facade::SetConfirmed, id, -1);
    FacadeProxy::Call(m_anna, facade::SetAnswered, id, -1);
    FacadeProxy::Call(m_anna, facade::SetHeading, id, 7);
    auto [document, attachments, address, person, watch] = FacadeProxy::Call(m_anna, facade::GetDocument, id);
    EXPECT_EQ(document->FieldByName(QStringLiteral("Version")).AsInteger(), 1);
    EXPECT_EQ(document->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
    EXPECT_TRUE(document->FieldByName(kConfirmed).AsBoolean());
    EXPECT_TRUE(document->FieldByName(kAnswered).AsBoolean());
    EXPECT_EQ(document->FieldByName(kHeadingId).AsInteger(), 7);
    // Clearing is checked on its own, as a call that only ever set the mark would pass the checks
    // above.
    FacadeProxy::Call(m_anna, facade::SetConfirmed, id, 0);
    auto [again, a2, ad2, p2, w2] = FacadeProxy::Call(m_anna, facade::GetDocument, id);
    EXPECT_FALSE(again->FieldByName(kConfirmed).AsBoolean());
}

TEST_P(DocumentFacadeTest, ReceivedDocumentsAreFoundByTheSendersReferenceOnlyFromThatSender)
{
    // The first save has no way to give a direction or a reference, so a second save writes them.
    // Each document thus ends with two versions, and the search must still list it once.
    const auto received = [&](int patient, const QString& ref, int addressId, const QString& direction, int parent = 0) {
        const int id = SaveNew(patient, {}, addressId, 0, parent);
        SaveEdited(id, [&](DataSet& document, DataSet&) {
            document.Edit();
            document.FieldByName(kDirection).SetAsString(direction);
            document.FieldByName(kMsgOurRef).SetAsString(ref);
            document.Post();
        });
        return id;
    };
    const int root = received(1, "T-1", m_clinic, "I");
    const int child = received(1, "T-1", m_clinic, "I", root);
    const int other = Insert("INSERT INTO addresses (name) VALUES ('Elsewhere') RETURNING address_id");
    // These four are near misses. Each differs from the sought documents in one point: the sender,
    // the patient, the direction, or the reference.
    received(1, "T-1", other, "I");
    received(2, "T-1", m_clinic, "I");
    received(1, "T-1", m_clinic, "O");
    received(1, "T-2", m_clinic, "I");

    auto found = FacadeProxy::Call(m_anna, facade::FindDocumentsByReference, QStringLiteral("T-1"), m_clinic, 1);
    QList<std::pair<int, int>> rows;
    // A null parent is read as 0, so every row becomes a plain pair of document and parent that
    // can be compared.
    for (found->First(); !found->Eof(); found->Next())
        rows.append({found->FieldByName(QStringLiteral("DataRowId")).AsInteger(),
                     found->FieldByName(QStringLiteral("ParentDataRowId")).IsNull()
                         ? 0
                         : found->FieldByName(QStringLiteral("ParentDataRowId")).AsInteger()});
    // The order is part of the check: the root comes first, then the child that names it as
    // parent.
    EXPECT_EQ(rows, (QList<std::pair<int, int>>{{root, 0}, {child, root}}));
    found->First();
    EXPECT_EQ(found->FieldByName(QStringLiteral("JournalTypeId")).AsInteger(), m_primary);
    EXPECT_EQ(found->FieldByName(QStringLiteral("OwnedBy")).AsInteger(), m_annaDataId);
    EXPECT_EQ(FacadeProxy::Call(m_anna, facade::FindDocumentsByReference, QString(), m_clinic, 1)->RecordCount(), 0);
    // The search answers a unit without access with an empty set, where the lists of documents
    // raise an error.
    EXPECT_EQ(FacadeProxy::Call(m_bo, facade::FindDocumentsByReference, QStringLiteral("T-1"), m_clinic, 1)->RecordCount(), 0)
        << "a unit without access finds nothing";
}

TEST_P(DocumentFacadeTest, TheDocumentListNamesEachVersionsReceiverAndTheDocumentsFollowUp)
{
    // One document has a receiver and later a follow-up, the other has neither. The list must fill
    // the added columns for the first and leave them null for the second.
    const int addressed = SaveNew(1, {}, m_clinic, m_doctor);
    const int plain = SaveNew(1, {});
    auto watch = FacadeProxy::Call(m_anna, facade::GetDocWatch, addressed);
    // The fetched set is empty but brings the fields. The row names its document itself, and the
    // user is given by the user data id.
    watch->Append();
    watch->FieldByName(kDataRowId).SetAsInteger(addressed);
    watch->FieldByName(kUserId).SetAsInteger(m_annaDataId);
    watch->FieldByName(kWatchFrom).SetAsDateTime(QDateTime(QDate(2026, 3, 1), QTime()));
    watch->FieldByName(kDoneBefore).SetAsDateTime(QDateTime(QDate(2026, 3, 15), QTime()));
    watch->Post();
    FacadeProxy::Call(m_anna, facade::SaveDocWatch, *watch);
    // The receiver is read back from the document so that the names in the list can be compared
    // with what is stored.
    auto [document, attachments, address, person, stored] = FacadeProxy::Call(m_anna, facade::GetDocument, addressed);

    auto list = FacadeProxy::Call(m_anna, facade::GetDocumentList, 1, m_primary);
    ASSERT_EQ(list->RecordCount(), 2);
    ASSERT_TRUE(list->Locate(kDataRowId, addressed));
    EXPECT_EQ(list->FieldByName(kDocName).AsString(), QStringLiteral("Letter")) << "the engine's fields stay";
    EXPECT_EQ(list->FieldByName(QStringLiteral("AddressName")).AsString(), address->FieldByName(kName).AsString());
    EXPECT_EQ(list->FieldByName(QStringLiteral("PersonName")).AsString(), person->FieldByName(kName).AsString());
    // Two empty names would also be equal, so the name must be shown to hold something.
    EXPECT_FALSE(list->FieldByName(QStringLiteral("PersonName")).AsString().isEmpty());
    EXPECT_EQ(list->FieldByName(kWatchFrom).AsDateTime().date(), QDate(2026, 3, 1));
    EXPECT_EQ(list->FieldByName(kDoneBefore).AsDateTime().date(), QDate(2026, 3, 15));
    // Without a receiver or a follow-up the document must still be in the list, with nulls in the
    // four columns and not with empty texts or values of the other document.
    ASSERT_TRUE(list->Locate(kDataRowId, plain));
    for (const QString& name : {QStringLiteral("AddressName"), QStringLiteral("PersonName"), kWatchFrom, kDoneBefore})
        EXPECT_TRUE(list->FieldByName(name).IsNull()) << name.toStdString();
    EXPECT_EQ(CallError([&] { FacadeProxy::Call(m_bo, facade::GetDocumentList, 1, m_primary); }).ErrorCode(),
              kFacadeErrorBase + kNoReadAccessCode);
}

TEST_P(DocumentFacadeTest, TheMultiListHasOneRowPerAttachmentOfTheNewestVersions)
{
    const int scans = SaveNew(1, {{"Front", "I", "tif bytes", "tif"}, {"Note", "T", "text"}}, m_clinic);
    // This edit makes version 2 with a third attachment. "Front" and "Note" then exist in both
    // versions, and the list must show them once, as version 2.
    SaveEdited(scans, [](DataSet& document, DataSet& atts) {
        document.Edit();
        document.FieldByName(kDocName).SetAsString(QStringLiteral("Scans"));
        document.Post();
        AppendAttachments(atts, {{"Back", "I", "jpg bytes", "jpg"}});
    });
    // A document without attachments gives no row, and the picture of the other patient must not
    // appear either.
    SaveNew(1, {});
    SaveNew(2, {{"Other patient", "I", "x", "png"}});

    auto list = FacadeProxy::Call(m_anna, facade::GetMultiList, 1, m_primary);
    QStringList rows;
    for (list->First(); !list->Eof(); list->Next())
        rows << QStringLiteral("%1:%2:%3:%4:%5")
                    .arg(list->FieldByName(kDataRowId).AsInteger())
                    .arg(list->FieldByName(kVersion).AsInteger())
                    .arg(list->FieldByName(kAttachmentName).AsString(), list->FieldByName(kAttachmentType).AsString())
                    .arg(list->FieldByName(kSortOrder).AsInteger());
    // The text has document, version, name, kind and sort order. The sort order runs from 0, and
    // the attachment added in the second version comes last with 2.
    EXPECT_EQ(rows, QStringList({QStringLiteral("%1:2:Front:I:0").arg(scans), QStringLiteral("%1:2:Note:T:1").arg(scans),
                                 QStringLiteral("%1:2:Back:I:2").arg(scans)}));
    list->First();
    EXPECT_EQ(list->FieldByName(kDocName).AsString(), QStringLiteral("Scans"));
    EXPECT_EQ(list->FieldByName(QStringLiteral("AddressName")).AsString(), QStringLiteral("Clinic"));
    EXPECT_GT(list->FieldByName(kDocAttachmentId).AsInteger(), 0);
    EXPECT_EQ(CallError([&] { FacadeProxy::Call(m_bo, facade::GetMultiList, 1, m_primary); }).ErrorCode(),
              kFacadeErrorBase + kNoReadAccessCode);
}

TEST_P(DocumentFacadeTest, AFollowUpIsStoredReadAndRemovedOnlyForUsersOfTheDocumentsUnit)
{
    const int id = SaveNew(1, {});
    auto watch = FacadeProxy::Call(m_anna, facade::GetDocWatch, id);
    // Appends a row to the set that `watch` holds at the time of the call and saves that set, so
    // the caller must fetch a set before each use.
    const auto store = [&](int userDataId) {
        watch->Append();
        watch->FieldByName(kDataRowId).SetAsInteger(id);
        watch->FieldByName(kUserId).SetAsInteger(userDataId);
        watch->FieldByName(kWatchFrom).SetAsDateTime(QDateTime(QDate(2026, 3, 1), QTime()));
        watch->FieldByName(kComment).SetAsString(QStringLiteral("Check the reply"));
        watch->Post();
        FacadeProxy::Call(m_anna, facade::SaveDocWatch, *watch);
    };
    EXPECT_EQ(CallError([&] { store(m_boDataId); }).ErrorCode(), kFacadeProtocolViolation) << "Bo is no user of Norrby";
    // The refused row is still in the old recordset and would be sent again, so a new one is
    // fetched before the next try.
    watch = FacadeProxy::Call(m_anna, facade::GetDocWatch, id);
    store(m_annaDataId);

    watch = FacadeProxy::Call(m_anna, facade::GetDocWatch, id);
    ASSERT_EQ(watch->RecordCount(), 1);
    EXPECT_EQ(watch->FieldByName(kUserId).AsInteger(), m_annaDataId);
    EXPECT_EQ(watch->FieldByName(kWatchFrom).AsDateTime().date(), QDate(2026, 3, 1));
    // The end date was never set and must come back as null, not as some default day.
    EXPECT_TRUE(watch->FieldByName(kDoneBefore).IsNull());
    // Only users of the unit are offered for a follow-up, which matches the refusal above: the
    // other user is not in this list.
    auto users = FacadeProxy::Call(m_anna, facade::GetWatchUsers, m_norrby, m_primary);
    ASSERT_EQ(users->RecordCount(), 1);
    EXPECT_EQ(users->FieldByName(kName).AsString(), QStringLiteral("Anna Berg"));

    // Removal goes the same way as storing: the row is deleted in the fetched set and the set is
    // saved.
    watch->Delete();
    FacadeProxy::Call(m_anna, facade::SaveDocWatch, *watch);
    EXPECT_TRUE(FacadeProxy::Call(m_anna, facade::GetDocWatch, id)->IsEmpty());
}

// Primary care's "Letter" stands in its own "Letters" and in child health's "Shared"; its "Lab"
// and "Memo" stand in no group; school health's "Report" stands in "Shared" too. Norrby reads
// primary care only, Söderby child health only.
TEST_P(DocumentFacadeTest, ATemplateInGroupsOfTwoCasebookTypesIsOfferedInBothAndReadableThroughEither)
{
    // Three types with three sets of rights: Norrby reads primary care, Söderby child health, and
    // nobody is given school health. Each refusal below can be traced to one of these.
    const int child = CoreRows(Db()).AddJournalType("Child health");
    CoreRows(Db()).SetAccess(m_soderby, child, 1);
    const int school = CoreRows(Db()).AddJournalType("School health");
    // A row of the casebook type's templates or groups; its id.
    const auto rowOf = [this](const char* table, const char* key, int type, const char* name) {
        // Templates and groups are both made of a casebook type and a name, so one statement
        // serves both tables; the caller gives the table and its key column.
        return Insert(QStringLiteral("INSERT INTO %1 (journal_type_id, name) VALUES (%2, '%3') RETURNING %4")
                          .arg(QString::fromUtf8(table))
                          .arg(type)
                          .arg(QString::fromUtf8(name), QString::fromUtf8(key)));
    };
    const auto templateOf = [&](int type, const char* name) { return rowOf("document_types", "doc_type_id", type, name); };
    const int letter = templateOf(m_primary, "Letter");
    const int lab = templateOf(m_primary, "Lab");
    templateOf(m_primary, "Memo");
    const int report = templateOf(school, "Report");
    const int letters = rowOf("document_groups", "doc_group_id", m_primary, "Letters");
    const int shared = rowOf("document_groups", "doc_group_id", child, "Shared");
    // "Letter" is put into groups of two types and "Report" into a group of a type that is not its
    // own. "Lab" and "Memo" are left out of the groups.
    for (const auto& [group, docType] : {std::pair{letters, letter}, {shared, letter}, {shared, report}})
        SqlQuery(Db(), QStringLiteral("INSERT INTO document_group_types (doc_group_id, doc_type_id) VALUES (?, ?)"))
            .Bind(0, group)
            .Bind(1, docType)
            .Exec();
    const auto names = [](const FacadeDataSet& rows) {
        QStringList read;
        for (rows->First(); !rows->Eof(); rows->Next())
            read << rows->FieldByName(kName).AsString();
        return read;
    };

    // A type offers its own templates even when they stand in no group, and also those in its
    // groups. Child health owns none of the two that it lists. The names come back sorted.
    EXPECT_EQ(names(FacadeProxy::Call(m_anna, facade::GetDocumentTypes, m_primary)), (QStringList{"Lab", "Letter", "Memo"}));
    EXPECT_EQ(names(FacadeProxy::Call(m_bo, facade::GetDocumentTypes, child)), (QStringList{"Letter", "Report"}));
    EXPECT_EQ(names(FacadeProxy::Call(m_anna, facade::GetGroupTemplates, letters)), QStringList{"Letter"});
    EXPECT_EQ(names(FacadeProxy::Call(m_bo, facade::GetGroupTemplates, shared)), (QStringList{"Letter", "Report"}));

    // A template can be read through its own type or through the type of a group that holds it.
    // "Letter" is read both ways here, by two units with no type in common.
    EXPECT_EQ(names(FacadeProxy::Call(m_bo, facade::GetDocType, letter)), QStringList{"Letter"}) << "through child health";
    EXPECT_EQ(names(FacadeProxy::Call(m_anna, facade::GetDocType, letter)), QStringList{"Letter"}) << "through its own type";
    EXPECT_EQ(names(FacadeProxy::Call(m_bo, facade::GetDocType, report)), QStringList{"Report"}) << "through child health";
    // An unknown template gives an empty set, while one the caller may not read raises an error.
    EXPECT_EQ(names(FacadeProxy::Call(m_anna, facade::GetDocType, report + 100)), QStringList{}) << "no such template";
    const struct {
        const char* what;
        std::function<void()> call;
    } refused[] = {
        {"a template of a type Söderby does not read", [&] { FacadeProxy::Call(m_bo, facade::GetDocType, lab); }},
        {"school health's template in child health's group", [&] { FacadeProxy::Call(m_anna, facade::GetDocType, report); }},
        {"the list of a type Söderby does not read", [&] { FacadeProxy::Call(m_bo, facade::GetDocumentTypes, m_primary); }},
        {"a group of a type Söderby does not read", [&] { FacadeProxy::Call(m_bo, facade::GetGroupTemplates, letters); }},
    };
    // "Report" shows the limit of the rule: its own type is school health and its group belongs to
    // child health, and Norrby reads neither.
    for (const auto& call : refused)
        EXPECT_EQ(CallError(call.call).ErrorCode(), kFacadeErrorBase + kNoReadAccessCode) << call.what;

    // Rights through a group last only as long as the group holds the template. With the group
    // emptied, "Letter" is left with primary care, which Söderby does not read.
    SqlQuery(Db(), QStringLiteral("DELETE FROM document_group_types WHERE doc_group_id = ?")).Bind(0, shared).Exec();
    EXPECT_EQ(CallError([&] { FacadeProxy::Call(m_bo, facade::GetDocType, letter); }).ErrorCode(),
              kFacadeErrorBase + kNoReadAccessCode)
        << "out of child health's group";
}

INSTANTIATE_TEST_SUITE_P(Backends, DocumentFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

// The forms of the report administration, as templates and copies ask for them.
class DocumentFormStateTest : public DocumentFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        // The form table comes with the report tables, which the plain document fixture is without
        // here.
        return DocumentFacadeTest::Migrations() + PatientMigrations() + ReportMigrations();
    }
};

TEST_P(DocumentFormStateTest, AFormAnswersItsNameAndWhetherItIsActiveWithoutItsLayout)
{
    // Writes the form straight to its table, with some layout bytes. Without them the check that
    // no layout is sent would prove little.
    const auto addForm = [this](const char* name, bool active) {
        return SqlQuery(Db(), QStringLiteral("INSERT INTO doc_forms (FormName, Active, Form) VALUES (:n, :a, :f) "
                                             "RETURNING DocFormId"))
            .Bind(QStringLiteral("n"), QString::fromLatin1(name))
            .Bind(QStringLiteral("a"), active)
            .Bind(QStringLiteral("f"), QByteArray("layout"))
            .ExecScalar()
            .toInt();
    };
    const int intake = addForm("Intake", true);
    const int retired = addForm("Retired", false);
    // Both states are asked for, since a reader that gave only active forms would leave copies of
    // a retired form without a name.
    for (const auto& [id, name, active] : {std::tuple{intake, "Intake", true}, {retired, "Retired", false}}) {
        auto form = FacadeProxy::Call(m_anna, facade::GetForm, id);
        ASSERT_EQ(form->RecordCount(), 1) << name;
        EXPECT_EQ(form->FieldByName(kFormName).AsString(), QString::fromLatin1(name));
        EXPECT_EQ(form->FieldByName(kActive).AsBoolean(), active) << name;
        EXPECT_EQ(form->FindField(QStringLiteral("Form")), nullptr) << "no layout";
    }
    // No form has the id after the last one added, and the answer is an empty set, not an error.
    EXPECT_TRUE(FacadeProxy::Call(m_anna, facade::GetForm, retired + 1)->IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, DocumentFormStateTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

// The demo installation as a new user meets it: "anna" at Norrby opens Märta Öberg's casebook.
class DocumentDemoDataTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        // The demo steps fill tables of all these areas, so the schema is wider than the one for
        // the other document tests.
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
               OutboxMigrations() + ReportMigrations() + AddressMigrations() + DocumentMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterDocumentFacade(dispatcher); }

    int IdOf(const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); }

    // The demo with its documents, and anna's session at Norrby.
    FacadeSession AnnaInTheDemo()
    {
        // The steps run in a fixed order, with the documents last, after the base data and the
        // addresses. The look-ups for the session need the users and units to be in place.
        InitDemo(Db(), DemoOptions{"pw"});
        AddFoundationDemoData(Db());
        AddAddressDemoData(Db());
        AddDocumentDemoData(Db());
        return {kEmbeddedServerName, OpenSession(IdOf("SELECT user_id FROM users WHERE login_name = 'anna'"),
                                                 IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'"),
                                                 kNoAdminLevel, AnnasUserDataId())};
    }

    int AnnasUserDataId()
    {
        // Goes from the login name to the user data row, whose id is the one that follow-ups and
        // signatures are compared with.
        return IdOf("SELECT d.user_data_id FROM user_data d JOIN users u ON u.user_id = d.user_id "
                    "WHERE u.login_name = 'anna'");
    }
};

TEST_P(DocumentDemoDataTest, DemoPatientsHaveDocumentsWithTextPdfAndPictureAttachmentsAndASecondRunAddsNothing)
{
    // The steps are called one by one here because the test needs the answer of the last one:
    // above 0 when it adds documents, and 0 when it finds them already there.
    InitDemo(Db(), DemoOptions{"pw"});
    AddFoundationDemoData(Db());
    AddAddressDemoData(Db());
    EXPECT_GT(AddDocumentDemoData(Db()), 0);
    EXPECT_EQ(AddDocumentDemoData(Db()), 0);

    const FacadeSession anna{kEmbeddedServerName,
                             OpenSession(IdOf("SELECT user_id FROM users WHERE login_name = 'anna'"),
                                         IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'"))};
    const int primaryCare = IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'Primary care'");
    const int patient = IdOf("SELECT patient_id FROM patients WHERE code_number = '194803122383'");
    auto documents = FacadeProxy::Call(anna, facade::GetDocumentList, patient, primaryCare);
    // The next lines read the first document, whose first attachment is expected to be a text with
    // content.
    ASSERT_GE(documents->RecordCount(), 3);
    documents->First();
    auto [document, attachments, address, person, watch] =
        FacadeProxy::Call(anna, facade::GetDocumentForEdit, documents->FieldByName(QStringLiteral("DataRowID")).AsInteger());
    ASSERT_FALSE(attachments->IsEmpty());
    EXPECT_EQ(attachments->FieldByName(kAttachmentType).AsString(), QStringLiteral("T"));
    EXPECT_FALSE(attachments->FieldByName(kAttachment).AsBytes().isEmpty());
    EXPECT_FALSE(FacadeProxy::Call(anna, facade::GetTemplateGroups, primaryCare)->IsEmpty());
    EXPECT_FALSE(FacadeProxy::Call(anna, facade::GetHeadings)->IsEmpty());
    QStringList childTemplates;
    // Child health lists two templates: the school certificate and the letter that it shares with
    // primary care through a group.
    const auto childTypes = FacadeProxy::Call(anna, facade::GetDocumentTypes,
                                              IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'Child health'"));
    for (childTypes->First(); !childTypes->Eof(); childTypes->Next())
        childTemplates << childTypes->FieldByName(kName).AsString();
    EXPECT_EQ(childTemplates, (QStringList{"Certificate for school", "Letter to patient"}))
        << "primary care's letter that child health's group holds too";
    // Counts the different templates of that name and the different casebook types whose groups
    // hold them. With three general casebooks the expected text would be "1:4", the three plus
    // child health. Copies of the template would raise the first number.
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(DISTINCT t.doc_type_id) || ':' || COUNT(DISTINCT g.journal_type_id) "
                                            "FROM document_types t JOIN document_group_types p ON p.doc_type_id = t.doc_type_id "
                                            "JOIN document_groups g ON g.doc_group_id = p.doc_group_id "
                                            "WHERE t.name = 'Letter to patient'"))
                  .ExecScalar()
                  .toString(),
              QStringLiteral("1:%1").arg(std::size(kGeneralCasebooks) + 1))
        << "one template in the groups of every general casebook and of child health";

    // Each electronic document reads with the strict reader of its kind.
    const QHash<QString, std::function<void(const QByteArray&)>> readers = {
        {QStringLiteral("~R1"), [](const QByteArray& bytes) { Referrals::ReadRadiologyOrder(bytes); }},
        {QStringLiteral("~R2"), [](const QByteArray& bytes) { Referrals::ReadRadiologyResult(bytes); }},
        {QStringLiteral("~G1"), [](const QByteArray& bytes) { Referrals::ReadGeneralReferral(bytes); }},
        {QStringLiteral("~G2"), [](const QByteArray& bytes) { Referrals::ReadGeneralReferralAnswer(bytes); }},
    };
    // Both sets are gathered over all documents of the patient and compared after the loop, so a
    // kind that the demo data no longer has is noticed as well as a new one.
    QSet<QString> kinds;
    QSet<QString> electronic;
    for (documents->First(); !documents->Eof(); documents->Next()) {
        auto [row, rowAttachments, a, p, w] = FacadeProxy::Call(anna, facade::GetDocumentForEdit,
                                                                documents->FieldByName(QStringLiteral("DataRowID")).AsInteger());
        for (rowAttachments->First(); !rowAttachments->Eof(); rowAttachments->Next()) {
            const QString kind = rowAttachments->FieldByName(kAttachmentType).AsString();
            kinds << kind;
            const QByteArray bytes = rowAttachments->FieldByName(kAttachment).AsBytes();
            // The content must fit its kind: a PDF starts with its version mark and a picture with
            // the two letters of a bitmap file.
            if (kind == QLatin1String("O")) {
                EXPECT_TRUE(bytes.startsWith("%PDF-"));
            }
            if (kind == QLatin1String("I")) {
                EXPECT_TRUE(bytes.startsWith("BM"));
            }
            if (kind == QLatin1String("E")) {
                const QString extension = rowAttachments->FieldByName(kExtension).AsString();
                electronic << extension;
                // The kind must be in the table before its reader is called. For an unknown key
                // the table would give an empty function, and calling that throws an error which
                // says nothing about the document.
                ASSERT_TRUE(readers.contains(extension)) << extension.toStdString();
                EXPECT_NO_THROW(readers.value(extension)(bytes)) << extension.toStdString();
            }
        }
    }
    EXPECT_EQ(kinds, (QSet<QString>{"T", "O", "I", "E", "F"})) << "text, PDF, picture, electronic and form attachments";
    EXPECT_EQ(electronic, (QSet<QString>{"~R1", "~R2", "~G1", "~G2"})) << "every electronic kind";
}

// The follow-up lists group their rows by the directions "I", "O" and "N"; a demo document with
// any other direction would be listed in no group, and so its signing would be out of reach.
TEST_P(DocumentDemoDataTest, UnsignedDemoDocumentsAreListedForSigningUnderADirection)
{
    const FacadeSession anna = AnnaInTheDemo();
    // The directions are taken from the follow-up facade, so the test uses the same values as the
    // lists that group by them.
    const QStringList directions{DocWatchFacade::kIncoming, DocWatchFacade::kOutgoing, DocWatchFacade::kOther};
    const auto documents = FacadeProxy::Call(anna, facade::GetDocumentList,
                                             IdOf("SELECT patient_id FROM patients WHERE code_number = '194803122383'"),
                                             IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'Primary care'"));
    ASSERT_FALSE(documents->IsEmpty());
    // The document's name and its direction are printed on failure, because the loop covers many
    // rows and a bare false would not tell which one it was.
    for (documents->First(); !documents->Eof(); documents->Next())
        EXPECT_TRUE(directions.contains(documents->FieldByName(kDirection).AsString()))
            << documents->FieldByName(kDocName).AsString().toStdString() << ": \""
            << documents->FieldByName(kDirection).AsString().toStdString() << "\"";

    QStringList toSign;
    const auto signList = FacadeProxy::Call(anna, DocWatchFacade::GetSignList);
    // Rows with another direction are left out, as a list grouped by direction would leave them
    // out. A document that loses its direction then drops out of the expected names.
    for (signList->First(); !signList->Eof(); signList->Next()) {
        if (directions.contains(signList->FieldByName(DocWatchFacade::Fields::kDirection).AsString()))
            toSign << signList->FieldByName(DocWatchFacade::Fields::kDocName).AsString();
    }
    // Sorted so that the check does not depend on the order of the list.
    toSign.sort();
    EXPECT_EQ(toSign, (QStringList{"Blood pressure follow-up", "Letter to patient"}));
}

// The tracking worklist has something to show: one follow-up begun and overdue, tracked by anna,
// and one that begins in the future without a tracker; a second run adds none.
TEST_P(DocumentDemoDataTest, DemoFollowUpsFillTheTrackingListOneBegunAndOverdueOneInTheFuture)
{
    const FacadeSession anna = AnnaInTheDemo();
    // The second run comes before the list is read, so doubled follow-ups would show up as extra
    // rows.
    EXPECT_EQ(AddDocumentDemoData(Db()), 0);
    const int norrby = IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'");
    const auto list = FacadeProxy::Call(anna, DocWatchFacade::GetUnitWatchList, norrby, 300);
    namespace W = DocWatchFacade::Fields;
    const int annaDataId = AnnasUserDataId();
    QStringList rows;
    for (list->First(); !list->Eof(); list->Next()) {
        // The stages are worked out against today, so the expected rows hold on any day only if
        // the demo dates move along. A follow-up that starts today counts as begun, and one due
        // today is not yet overdue.
        const QDate today = QDate::currentDate();
        const QDate from = list->FieldByName(W::kWatchFrom).AsDateTime().date();
        const QDate due = list->FieldByName(W::kDoneBefore).AsDateTime().date();
        rows << QStringLiteral("%1|%2|%3|%4|%5")
                    .arg(list->FieldByName(W::kDocName).AsString(),
                         from <= today ? QStringLiteral("begun") : QStringLiteral("future"),
                         due < today ? QStringLiteral("overdue") : QStringLiteral("due later"),
                         list->FieldByName(W::kUserId).IsNull()
                             ? QStringLiteral("no tracker")
                             : (list->FieldByName(W::kUserId).AsInteger() == annaDataId ? QStringLiteral("anna")
                                                                                        : QStringLiteral("other")),
                         list->FieldByName(W::kComment).AsString().isEmpty() ? QStringLiteral("no comment")
                                                                             : QStringLiteral("comment"));
    }
    // The rows are compared in the order of the list, with the follow-up that has begun before the
    // future one.
    EXPECT_EQ(rows, (QStringList{"Referral to cardiology|begun|overdue|anna|comment",
                                 "Referral to physiotherapy|future|due later|no tracker|comment"}));
}

// The status worklist has something to show: the received referral waits for its answer.
TEST_P(DocumentDemoDataTest, TheReceivedReferralWaitsForAnAnswerInTheStatusList)
{
    const FacadeSession anna = AnnaInTheDemo();
    namespace W = DocWatchFacade::Fields;
    const auto list = FacadeProxy::Call(anna, DocWatchFacade::GetStatusList,
                                        IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'"), 0, 0);
    QStringList pending;
    // No row is filtered out, so the check below also shows that no other document of the unit
    // waits in this list.
    for (list->First(); !list->Eof(); list->Next())
        pending << QStringLiteral("%1|%2|%3")
                       .arg(list->FieldByName(W::kDocName).AsString(), list->FieldByName(W::kDirection).AsString(),
                            list->FieldByName(W::kTBAnswered).AsBoolean() ? QStringLiteral("to answer")
                                                                          : QStringLiteral("nothing to answer"));
    EXPECT_EQ(pending, QStringList{QString::fromUtf8("Referral from Söderby|I|to answer")});
}

// A received referral and a final-answer template give the document overview's "Final answer" its path.
TEST_P(DocumentDemoDataTest, AnnasReferralToCardiologyWaitsOnHerToSendListOnce)
{
    const FacadeSession anna = AnnaInTheDemo();
    // The entry is looked up by document, and its id is found by the name the demo data gives the
    // referral.
    const int referral = IdOf("SELECT data_row_id FROM document_rows WHERE m_docname = 'Referral to cardiology'");
    auto entries = FacadeProxy::Call(anna, facade::GetToSendEntries, referral);
    ASSERT_EQ(entries->RecordCount(), 1);
    EXPECT_EQ(entries->FieldByName(QStringLiteral("Title")).AsString(),
              QStringLiteral("Document to Medicinkliniken, Centralsjukhuset"));
    // The owner is reached through the users table, which ties the single entry to that login.
    EXPECT_EQ(IdOf("SELECT COUNT(*) FROM to_send_list t JOIN users u ON u.user_id = t.owner_id WHERE u.login_name = 'anna'"), 1)
        << "on anna's own list, and nothing else queued";
    AddDocumentDemoData(Db());
    // This count takes in all owners, so together with the one above it shows that the list holds
    // this entry and no other.
    EXPECT_EQ(IdOf("SELECT COUNT(*) FROM to_send_list"), 1) << "a second run queues nothing";
}

TEST_P(DocumentDemoDataTest, AReceivedReferralHasAFinalAnswerTemplateToBeAnsweredWith)
{
    const FacadeSession anna = AnnaInTheDemo();
    const int primaryCare = IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'Primary care'");
    auto documents = FacadeProxy::Call(anna, facade::GetDocumentList,
                                       IdOf("SELECT patient_id FROM patients WHERE code_number = '194803122383'"), primaryCare);
    QStringList receivedReferrals;
    for (documents->First(); !documents->Eof(); documents->Next()) {
        // Only incoming documents are of interest, and skipping the others early avoids reading
        // their attachments.
        if (documents->FieldByName(kDirection).AsString() != QLatin1String("I"))
            continue;
        auto [row, attachments, a, p, w] = FacadeProxy::Call(anna, facade::GetDocumentForEdit,
                                                             documents->FieldByName(QStringLiteral("DataRowID")).AsInteger());
        for (attachments->First(); !attachments->Eof(); attachments->Next())
            if (attachments->FieldByName(kExtension).AsString() == QLatin1String("~G1"))
                receivedReferrals << documents->FieldByName(kDocName).AsString();
    }
    // A name is added for each matching attachment, so one name means one received referral with
    // one electronic referral in it.
    EXPECT_EQ(receivedReferrals, QStringList{QString::fromUtf8("Referral from Söderby")});

    QStringList finalAnswers;
    // Here "F" is the type of a template that gives a final answer. It is not the attachment kind
    // "F", which marks a filled-in form.
    auto types = FacadeProxy::Call(anna, facade::GetDocumentTypes, primaryCare);
    for (types->First(); !types->Eof(); types->Next())
        if (types->FieldByName(QStringLiteral("Type")).AsString() == QLatin1String("F"))
            finalAnswers << types->FieldByName(QStringLiteral("Name")).AsString();
    EXPECT_EQ(finalAnswers, QStringList{"Referral answer"});
}

TEST_P(DocumentDemoDataTest, TheFilledInFormIsOfAnActiveFormAndHoldsItsFieldsValuesAndItsPrintout)
{
    const FacadeSession anna = AnnaInTheDemo();
    auto documents = FacadeProxy::Call(anna, facade::GetDocumentList,
                                       IdOf("SELECT patient_id FROM patients WHERE code_number = '194803122383'"),
                                       IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'Primary care'"));
    // The checks sit inside a condition in two loops and would all be passed over if the demo had
    // no form. The count at the end prevents that.
    int forms = 0;
    for (documents->First(); !documents->Eof(); documents->Next()) {
        auto [row, attachments, a, p, w] = FacadeProxy::Call(anna, facade::GetDocumentForEdit,
                                                             documents->FieldByName(QStringLiteral("DataRowID")).AsInteger());
        for (attachments->First(); !attachments->Eof(); attachments->Next()) {
            if (attachments->FieldByName(kAttachmentType).AsString() != QLatin1String("F"))
                continue;
            ++forms;
            const int formId = attachments->FieldByName(kDocFormId).AsInteger();
            auto form = FacadeProxy::Call(anna, facade::GetForm, formId);
            ASSERT_EQ(form->RecordCount(), 1);
            EXPECT_TRUE(form->FieldByName(kActive).AsBoolean());
            // The layout is read from the table, because the facade's answer for a form leaves it
            // out.
            const Layout layout = LoadLayout(
                SqlQuery(Db(), QStringLiteral("SELECT Form FROM doc_forms WHERE DocFormId = %1").arg(formId))
                    .ExecScalar()
                    .toByteArray());
            // Collects the names of the inputs and check boxes in the first band. Other
            // components, such as fixed texts, take no value and are passed over.
            QSet<QString> fields;
            for (const Component& component : layout.report.bands.at(0).components)
                if (std::holds_alternative<Input>(component) || std::holds_alternative<CheckBox>(component))
                    fields << Common(component).userName;

            // The values are kept as XML: a page element under the root, with one child for each
            // field that holds a name and a value.
            const XmlDocument values = XmlDocument::ParseText(attachments->FieldByName(kAttachmentData).AsString());
            ASSERT_EQ(values.Root().LocalName(), QStringLiteral("AttachmentData"));
            QHash<QString, QString> filled;
            for (const XmlNode& data : values.Root().FirstChildElement(QStringLiteral("ReportPage")).ChildElements())
                filled.insert(data.FirstChildElement(QStringLiteral("Name")).Text(),
                              data.FirstChildElement(QStringLiteral("Value")).Text());
            // The two sets must be equal, so this finds a field without an entry as well as an
            // entry for a field the form does not have.
            EXPECT_EQ(QSet<QString>(filled.keyBegin(), filled.keyEnd()), fields) << "every field of the form is filled in";
            EXPECT_EQ(filled.value(QStringLiteral("Systolic")), QStringLiteral("152"));

            // The printout packs two archives behind a 12-byte head of three little-endian
            // numbers: how many there are, the size of the first and the size of the second. With
            // sizes 100 and 50 the whole is 162 bytes, and the second archive starts at byte 112.
            const QByteArray printout = attachments->FieldByName(kAttachment).AsBytes();
            ASSERT_GE(printout.size(), 12);
            ASSERT_EQ(qFromLittleEndian<qint32>(printout.constData()), 2) << "the screen and the print archive";
            const qint32 screenSize = qFromLittleEndian<qint32>(printout.constData() + 4);
            const qint32 printSize = qFromLittleEndian<qint32>(printout.constData() + 8);
            // The sizes must add up to the whole before they are used to cut out the archives.
            ASSERT_EQ(12 + screenSize + printSize, printout.size());
            // Screen and print archive are checked alike: both have one page with the title and
            // the entered value.
            for (const QByteArray& archive : {printout.mid(12, screenSize), printout.mid(12 + screenSize)}) {
                const PageList pages = ReadArchive(archive);
                ASSERT_EQ(pages.Pages().size(), 1u);
                QStringList texts;
                // A page can hold items other than text, and only the text runs have something to
                // compare.
                for (const PageItem& item : pages.Pages().front().items)
                    if (const auto* run = std::get_if<TextRun>(&item))
                        texts << run->text;
                EXPECT_TRUE(texts.contains(QStringLiteral("Blood pressure follow-up"))) << texts.join(u'|').toStdString();
                EXPECT_TRUE(texts.contains(QStringLiteral("152"))) << "the printout shows the values";
            }
        }
    }
    // Exactly one form is expected, which also proves that the checks in the loop were run.
    EXPECT_EQ(forms, 1);
}

// Every object and the cross-reference table stand where the file says they do.
TEST(DemoFilesTest, TheDemoPdfsOffsetsPointAtItsObjects)
{
    // The first line has brackets on purpose, as a PDF uses them to mark where a text begins and
    // ends.
    const QByteArray pdf = DemoPdf({QStringLiteral("First line (with brackets)"), QStringLiteral("Second line")});
    ASSERT_TRUE(pdf.startsWith("%PDF-1.4\n"));
    ASSERT_TRUE(pdf.endsWith("%%EOF\n"));
    // Read from the end, as a PDF reader does. The word and its line end take 10 bytes, and the
    // number on the next line says where the table starts.
    const qsizetype startxref = pdf.lastIndexOf("startxref\n");
    ASSERT_GT(startxref, 0);
    const qsizetype xref = pdf.mid(startxref + 10).split('\n').value(0).toLongLong();
    // Six entries stand for the free entry 0 and the objects 1 to 5. This heading is 9 bytes long,
    // so the entries begin 9 bytes after the table's start.
    ASSERT_TRUE(pdf.mid(xref).startsWith("xref\n0 6\n"));
    const QList<QByteArray> entries = pdf.mid(xref + 9).split('\n');
    // The free entry is at index 0 after the split, so the index of an entry is also its object
    // number.
    for (int object = 1; object <= 5; ++object) {
        const QByteArray entry = entries.value(object);
        ASSERT_EQ(entry.size(), 19) << object; // 20 bytes with the line end
        // The first ten digits of an entry give the object's place in the file. Any change in the
        // length of the text before an object must move this number along.
        EXPECT_TRUE(pdf.mid(entry.left(10).toLongLong()).startsWith(QByteArray::number(object) + " 0 obj\n")) << object;
    }
    // Unescaped, the inner brackets would be read as part of the PDF's own syntax, so they are
    // written with a backslash.
    EXPECT_TRUE(pdf.contains("(First line \\(with brackets\\)) Tj"));
}

TEST(DemoFilesTest, TheEcgPictureIsA24BitBitmapOfItsStatedSize)
{
    const QByteArray bmp = DemoEcgBitmap();
    // A bitmap has a file head of 14 bytes and an info head of 40, 54 together. The reads below
    // all lie within them.
    ASSERT_GE(bmp.size(), 54);
    const auto le32 = [&bmp](int at) { return qFromLittleEndian<quint32>(bmp.constData() + at); };
    EXPECT_TRUE(bmp.startsWith("BM"));
    // Byte 2 holds the size of the file, byte 10 the place where the pixels start and byte 28 the
    // bits per pixel.
    EXPECT_EQ(le32(2), quint32(bmp.size()));
    EXPECT_EQ(le32(10), 54u);
    EXPECT_EQ(qFromLittleEndian<quint16>(bmp.constData() + 28), 24);
    // Bytes 18 and 22 hold width and height. Rows are padded to a multiple of four bytes, so the
    // sum works out only for a width that needs no padding: 100 pixels give 300 bytes, while 101
    // give 303 and would be padded to 304.
    EXPECT_EQ(le32(18) * 3 * le32(22), quint32(bmp.size() - 54)) << "rows of whole 4-byte groups";
}

// Runs the demo tests once per backend. The two tests of the generated files take no parameter and
// need no database, so they run once.
INSTANTIATE_TEST_SUITE_P(Backends, DocumentDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
