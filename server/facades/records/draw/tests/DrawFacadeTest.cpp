/*
 * Runs the drawing facade's operations through FacadeProxy and compares what comes back with what
 * was saved. A drawing or a template travels as a set of three datasets: the header row, its
 * images and its items. The tests fill such sets in memory, save them as Anna and read them back
 * through the facade, while refused saves are checked by their error code and by counting table
 * rows with SQL. SetUp puts three pictures into the catalogue first, and the helpers depend on
 * their ids. The whole suite is repeated for the backends in test::AllBackends().
 */
#include "DataSetField.h"
#include "DrawServer.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "StoredLimitCases.h"

#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

using namespace DrawFacade;
using namespace DrawFacade::Fields;
using test::DrawColumn;
using test::FacadeErrorCodeOf;

// Two documents that differ, so that a comparison of the item column also shows the order of the
// items. The pen document is the base that ItemDocumentsAreStoredUpToTheirLimit pads to size.
const QString kPenXml = QStringLiteral("<DrawItem DrawVersion=\"4\" ItemType=\"0\"><Graphic/></DrawItem>");
const QString kAreaXml = QStringLiteral("<DrawItem DrawVersion=\"1\" ItemType=\"5\"><Graphic/></DrawItem>");

// GoogleTest makes a new fixture object for each test, so the image ids below belong to the test
// that is running.
class DrawFacadeTest : public test::DrawWorld {
protected:
    void SetUp() override
    {
        DrawWorld::SetUp();
        // A skip in the base SetUp only returns from that function. Without this check the inserts
        // below would still run after it.
        if (IsSkipped())
            return;
        // With no casebook type given, AddTestImage offers the picture to every type, so Front and
        // Back turn up in the lists of both casebooks. The third picture is bound to one type.
        m_front = test::AddTestImage(Db(), QStringLiteral("Front"));
        m_back = test::AddTestImage(Db(), QStringLiteral("Back"));
        m_school = test::AddTestImage(Db(), QStringLiteral("School only"), "school", DrawWorld::m_school);
    }

    DrawingSet Read(int dataRowId) { return FacadeProxy::Call(Anna(), GetDrawing, dataRowId); }

    // The sets of a new template of the type with one image and one item on the item's image.
    TemplateSet NewTemplateOf(const QString& name, int journalTypeId, int imageId, int itemImageId,
                              const QString& itemXml = kPenXml)
    {
        // The set is filled in memory here. SaveTemplateSet sends it, so a test can build a set
        // that breaks a rule and catch the error of the save alone.
        TemplateSet set = FacadeProxy::Call(Anna(), NewTemplate);
        // Bound by reference, so the rows appended below land in the set that is returned.
        auto& [row, images, items] = set;
        row->Append();
        row->FieldByName(kJournalTypeID).SetAsInteger(journalTypeId);
        row->FieldByName(kName).SetAsString(name);
        row->Post();
        images->Append();
        images->FieldByName(kImageID).SetAsInteger(imageId);
        images->Post();
        items->Append();
        // May differ from the image row above. With m_front there and m_back here the item lies on
        // an image the template does not have, which the save refuses with kItemRefusedCode.
        items->FieldByName(kImageID).SetAsInteger(itemImageId);
        items->FieldByName(kItemXML).SetAsString(itemXml);
        items->Post();
        return set;
    }
    void SaveTemplateSet(const TemplateSet& set)
    {
        const auto& [row, images, items] = set;
        FacadeProxy::Call(Anna(), SaveTemplate, *row, *images, *items);
    }

    // Stores two images and three items: two items on Front, with sort orders 0 and 1, and one on
    // Back, with sort order 0. The counts and column lists in the tests follow from this, so a
    // change here changes their expected values. The result is the data row id.
    int AddShoulderDrawing()
    {
        DrawingSet set = test::NewTestDrawing(Anna(), kPatient, m_primary, QStringLiteral("Shoulder"), {m_front, m_back},
                                              {{m_front, kPenXml},
                                               {m_front, kAreaXml, QStringLiteral("Area#DRAW#VAS1: 3, VAS2: 7, Aching"),
                                                QStringLiteral("lifting")},
                                               {m_back, kAreaXml, QStringLiteral("Area#DRAW#VAS1: 2, VAS2: 4, Burning")}});
        return test::SaveTestDrawing(Anna(), set);
    }

    // Catalogue ids, filled in by SetUp.
    int m_front = 0;
    int m_back = 0;
    // Hides DrawWorld::m_school, which is the id of a casebook type. A test that means the type
    // has to write the qualified name; the plain name gives the picture's id and compiles just as
    // well.
    int m_school = 0;
};

TEST_P(DrawFacadeTest, ADrawingComesBackWithItsImagesNamedByTheCatalogueAndItsItems)
{
    const int id = AddShoulderDrawing();
    auto [drawing, images, items] = Read(id);
    ASSERT_EQ(drawing->RecordCount(), 1);
    EXPECT_EQ(drawing->FieldByName(kName).AsString(), QStringLiteral("Shoulder"));
    EXPECT_EQ(DrawColumn(*images, kImageName), QStringList({"Front", "Back"}));
    // DrawColumn has walked the rows to their end, so the cursor must go back before Front's own
    // row is read.
    images->First();
    // NewTestDrawing builds the thumbnail from the image id, so an image with id 7 is expected
    // back with "thumb 7".
    EXPECT_EQ(images->FieldByName(kThumbNail).AsBytes(), QByteArray("thumb ") + QByteArray::number(m_front));
    EXPECT_EQ(DrawColumn(*items, kImageID),
              QStringList({QString::number(m_front), QString::number(m_front), QString::number(m_back)}));
    // The sort order counts within an image, so it starts again at 0 for the item on Back.
    EXPECT_EQ(DrawColumn(*items, kSortOrder), QStringList({"0", "1", "0"}));
    EXPECT_EQ(DrawColumn(*items, kItemXML), QStringList({kPenXml, kAreaXml, kAreaXml}));
    EXPECT_EQ(DrawColumn(*items, kComment), QStringList({"", "lifting", ""}));
    EXPECT_EQ(DrawColumn(*FacadeProxy::Call(Anna(), GetDrawingList, kPatient, m_primary), kDataRowID),
              QStringList({QString::number(id)}));
    // The detailed read must return the items of both images: two on Front and one on Back.
    auto [details, detailImages, detailItems] = FacadeProxy::Call(Anna(), GetDrawingDetails, id);
    EXPECT_EQ(detailItems->RecordCount(), 3);
}

TEST_P(DrawFacadeTest, EachSaveIsAVersionOfItsOwnAndADeletedDrawingKeepsItsLastLines)
{
    const int id = AddShoulderDrawing();
    auto [drawing, images, items] = Read(id);
    drawing->Edit();
    drawing->FieldByName(kComment).SetAsString(QStringLiteral("second look"));
    drawing->Post();
    // The last item is the one on Back. Removing it leaves two items in version 2, while version 1
    // must still show three.
    items->Last();
    items->Delete();
    FacadeProxy::Call(Anna(), SaveDrawing, *drawing, *images, *items);

    auto [second, secondImages, secondItems] = Read(id);
    EXPECT_EQ(second->FieldByName(kVersion).AsInteger(), 2);
    EXPECT_EQ(secondItems->RecordCount(), 2);
    // Reads version 1 after version 2 was stored. Its comment is empty because the text "second
    // look" came with the second save.
    auto [first, firstImages, firstItems] = FacadeProxy::Call(Anna(), GetDrawingVersion, id, 1);
    EXPECT_EQ(first->FieldByName(kComment).AsString(), QString());
    EXPECT_EQ(firstItems->RecordCount(), 3);

    // A drawing is deleted by removing the header row from its set and saving the set through the
    // same SaveDrawing call.
    second->First();
    second->Delete();
    FacadeProxy::Call(Anna(), SaveDrawing, *second, *secondImages, *secondItems);
    // The deleted drawing can still be read by its id, with the Deleted field set and the two
    // images and two items of version 2. The list of the patient's drawings leaves it out.
    auto [deleted, deletedImages, deletedItems] = Read(id);
    EXPECT_TRUE(deleted->FieldByName(kDeleted).AsBoolean());
    EXPECT_EQ(deletedImages->RecordCount(), 2);
    EXPECT_EQ(deletedItems->RecordCount(), 2);
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetDrawingList, kPatient, m_primary)->RecordCount(), 0);
}

TEST_P(DrawFacadeTest, SavesThatBreakTheRulesAreRefusedAndStoreNothing)
{
    const int unknownImage = 99999;
    // Points the first or the last row of an image or item dataset at another image. Both kinds of
    // dataset carry kImageID, so one helper serves them.
    const auto setImage = [](DataSet& rows, bool last, const QVariant& imageId) {
        last ? rows.Last() : rows.First();
        rows.Edit();
        rows.FieldByName(kImageID).SetAsInteger(imageId.toInt());
        rows.Post();
    };
    // Each case breaks one rule in a set that is otherwise valid. The two cases that replace the
    // image Back also leave the item on Back without its image, yet they expect kUnknownImageCode,
    // so the images have to be judged before the items.
    const struct {
        const char* what;
        std::function<void(DrawingSet&)> spoil;
        int code;
    } cases[] = {
        {"no name",
         [](DrawingSet& set) {
             std::get<0>(set)->Edit();
             // A single space, so a name of blanks has to count as missing too.
             std::get<0>(set)->FieldByName(kName).SetAsString(QStringLiteral(" "));
             std::get<0>(set)->Post();
         },
         kNameMissingCode},
        {"two rows",
         [](DrawingSet& set) {
             // A set holds one drawing, so a second header row is refused even though it has a
             // name.
             std::get<0>(set)->Append();
             std::get<0>(set)->FieldByName(kName).SetAsString(QStringLiteral("Second"));
             std::get<0>(set)->Post();
         },
         kDrawingRowsCode},
        {"image not in the catalogue", [&](DrawingSet& set) { setImage(*std::get<1>(set), true, unknownImage); },
         kUnknownImageCode},
        {"image twice", [&](DrawingSet& set) { setImage(*std::get<1>(set), true, m_front); }, kUnknownImageCode},
        {"item on an image of no drawing image", [&](DrawingSet& set) { setImage(*std::get<2>(set), true, m_school); },
         kItemRefusedCode},
        {"item without a document",
         [](DrawingSet& set) {
             std::get<2>(set)->First();
             std::get<2>(set)->Edit();
             std::get<2>(set)->FieldByName(kItemXML).SetAsString(QString());
             std::get<2>(set)->Post();
         },
         kItemRefusedCode},
    };
    for (const auto& c : cases) {
        // Built anew for each case, since spoil changes the set in place.
        DrawingSet set = test::NewTestDrawing(Anna(), kPatient, m_primary, QStringLiteral("Spoilt"), {m_front, m_back},
                                              {{m_front, kPenXml}, {m_back, kAreaXml}});
        c.spoil(set);
        EXPECT_EQ(FacadeErrorCodeOf([&] { test::SaveTestDrawing(Anna(), set); }), c.code) << c.what;
    }
    // Counted once after the loop. Nothing in this test saves a valid drawing, so a row in either
    // table could come only from a refused save.
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM draw_rows")).ExecScalar().toInt(), 0);
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM draw_items")).ExecScalar().toInt(), 0);
}

TEST_P(DrawFacadeTest, ThePreviewHasOneRowPerImageWithTheDrawingsHeaderAndSigningFollowsTheEngine)
{
    const int id = AddShoulderDrawing();
    const FacadeDataSet preview = FacadeProxy::Call(Anna(), GetDrawingPreview, id);
    // The preview joins header and images: two images give two rows, and the drawing's name is
    // repeated in both.
    EXPECT_EQ(DrawColumn(*preview, kImageName), QStringList({"Front", "Back"}));
    EXPECT_EQ(DrawColumn(*preview, kName), QStringList({"Shoulder", "Shoulder"}));
    preview->Last();
    EXPECT_EQ(preview->FieldByName(kThumbNail).AsBytes(), QByteArray("thumb ") + QByteArray::number(m_back));
    EXPECT_FALSE(preview->FieldByName(kDeleted).AsBoolean());
    // An id with no drawing gives an empty dataset, not an error.
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetDrawingPreview, 4242)->RecordCount(), 0);

    // The second argument is the version to sign, here the only one the drawing has.
    FacadeProxy::Call(Anna(), SignDrawing, id, 1);
    auto [signedRow, images, items] = Read(id);
    EXPECT_FALSE(signedRow->FieldByName(QStringLiteral("SignedBy")).IsNull());
    // Any code other than 0 counts as a refusal here; the test does not fix which one.
    EXPECT_NE(FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), SignDrawing, id, 1); }), 0) << "signed once";
    EXPECT_NE(FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), SignDrawing, id, 1); }), 0) << "Söderby only reads";
}

TEST_P(DrawFacadeTest, TheCatalogueGivesTheCasebookTypesImagesAndEverySymbol)
{
    const int acupuncture = test::AddTestImage(Db(), QStringLiteral("Acupuncture"), "acu", m_primary, kAcupunctureImageType,
                                               QStringLiteral("<ImageData/>"));
    // The lists come back sorted by name: Acupuncture was added last and is expected first.
    // "School only" is missing because it is bound to the other casebook type.
    EXPECT_EQ(DrawColumn(*FacadeProxy::Call(Anna(), GetImageList, m_primary), kName),
              QStringList({"Acupuncture", "Back", "Front"}));
    EXPECT_EQ(DrawColumn(*FacadeProxy::Call(Anna(), GetImageList, DrawWorld::m_school), kName),
              QStringList({"Back", "Front", "School only"}));
    // DrawWorld gives Norrby rights on the primary care and school types and none on m_child, so
    // the call is refused and does not return an empty list.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), GetImageList, m_child); }), 15);

    const FacadeDataSet image = FacadeProxy::Call(Anna(), GetImage, acupuncture);
    ASSERT_EQ(image->RecordCount(), 1);
    EXPECT_EQ(image->FieldByName(kImage).AsBytes(), QByteArray("acu"));
    EXPECT_EQ(image->FieldByName(kImageType).AsInteger(), kAcupunctureImageType);
    EXPECT_EQ(image->FieldByName(kImageData).AsString(), QStringLiteral("<ImageData/>"));
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetImage, 4242)->RecordCount(), 0);

    // Added without a picture, so AddTestSymbol stores the bytes of the name, which the check on
    // kSymbol below expects. The two symbols have different types, and one list has to hold both,
    // sorted by name.
    const int scar = test::AddTestSymbol(Db(), QStringLiteral("Scar"), 1);
    test::AddTestSymbol(Db(), QStringLiteral("Arrow"), 3);
    EXPECT_EQ(DrawColumn(*FacadeProxy::Call(Anna(), GetSymbols), kName), QStringList({"Arrow", "Scar"}));
    const FacadeDataSet symbol = FacadeProxy::Call(Anna(), GetSymbol, scar);
    ASSERT_EQ(symbol->RecordCount(), 1);
    EXPECT_EQ(symbol->FieldByName(kSymbol).AsBytes(), QByteArray("Scar"));
    EXPECT_EQ(symbol->FieldByName(kSymbolType).AsInteger(), 1);
}

TEST_P(DrawFacadeTest, TemplatesAreSavedReadRenamedAndDeletedByTheWritersOfTheirType)
{
    // Anna's data changed: her data id is no longer her user id.
    const int annaDataId = test::CoreRows(Db()).AddUserData(m_annaUserId, QStringLiteral("Anna Berg-Lund"));
    // With equal ids, the later check on kCreatedBy could not tell which of the two the server had
    // stored.
    ASSERT_NE(annaDataId, m_annaUserId);
    // The data id is handed over when a session is opened, so Anna needs a new session before the
    // template is saved.
    m_anna = OpenSession(m_annaUserId, m_norrby, kNoAdminLevel, annaDataId);
    auto [row, images, items] = FacadeProxy::Call(Anna(), NewTemplate);
    row->Append();
    row->FieldByName(kJournalTypeID).SetAsInteger(m_primary);
    row->FieldByName(kName).SetAsString(QStringLiteral("Back pain"));
    row->FieldByName(kComment).SetAsString(QStringLiteral("lower back"));
    row->Post();
    images->Append();
    images->FieldByName(kImageID).SetAsInteger(m_back);
    // Differs from the catalogue picture's bytes, so reading it back shows that the template keeps
    // a thumbnail of its own.
    images->FieldByName(kThumbNail).SetAsBytes(QByteArray("back with the area"));
    images->Post();
    items->Append();
    items->FieldByName(kImageID).SetAsInteger(m_back);
    items->FieldByName(kItemXML).SetAsString(kAreaXml);
    items->FieldByName(kSortOrder).SetAsInteger(0);
    items->Post();
    // SaveTemplate returns the stored sets, and the new template's id is taken from the header row
    // among them.
    auto [saved, savedImages, savedItems] = FacadeProxy::Call(Anna(), SaveTemplate, *row, *images, *items);
    ASSERT_EQ(saved->RecordCount(), 1);
    const int templateId = saved->FieldByName(kTemplateID).AsInteger();
    EXPECT_EQ(saved->FieldByName(kCreatedBy).AsInteger(), annaDataId);
    EXPECT_FALSE(saved->FieldByName(kCreated).IsNull());

    EXPECT_EQ(DrawColumn(*FacadeProxy::Call(Anna(), GetTemplateList, m_primary), kName), QStringList({"Back pain"}));
    // The template belongs to the primary care type and must not appear in the list of another
    // type.
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetTemplateList, DrawWorld::m_school)->RecordCount(), 0);
    auto [read, readImages, readItems] = FacadeProxy::Call(Anna(), GetTemplate, templateId);
    EXPECT_EQ(DrawColumn(*readImages, kImageID), QStringList({QString::number(m_back)}));
    EXPECT_EQ(readImages->FieldByName(kThumbNail).AsBytes(), QByteArray("back with the area"));
    EXPECT_EQ(DrawColumn(*readItems, kItemXML), QStringList({kAreaXml}));

    // Changes the name and the comment by id, without sending the images or items again.
    FacadeProxy::Call(Anna(), UpdateTemplate, templateId, QStringLiteral("Lumbago"), QStringLiteral("renamed"));
    auto [renamed, renamedImages, renamedItems] = FacadeProxy::Call(Anna(), GetTemplate, templateId);
    EXPECT_EQ(renamed->FieldByName(kName).AsString(), QStringLiteral("Lumbago"));
    EXPECT_EQ(renamed->FieldByName(kComment).AsString(), QStringLiteral("renamed"));
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), UpdateTemplate, templateId, QString(), QString()); }),
              kNameMissingCode);
    // Bo's unit has read access to the type and no more, so the delete is refused. The template is
    // still there for Anna to delete below.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), DeleteTemplate, templateId); }), 242);

    FacadeProxy::Call(Anna(), DeleteTemplate, templateId);
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetTemplateList, m_primary)->RecordCount(), 0);
    // Once deleted, the id is unknown to reading and to deleting alike, so a second delete is an
    // error and not a silent success.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), GetTemplate, templateId); }), kUnknownTemplateCode);
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), DeleteTemplate, templateId); }), kUnknownTemplateCode);
}

TEST_P(DrawFacadeTest, TemplateSavesThatBreakTheRulesAreRefused)
{
    // Builds a template with one image and one item and returns the error code of its save. The
    // four calls below spoil, in turn, the name, the catalogue image, the item's image and the
    // casebook type.
    const auto save = [&](const QString& name, int imageId, int itemImageId, int journalTypeId) {
        const TemplateSet set = NewTemplateOf(name, journalTypeId, imageId, itemImageId);
        return FacadeErrorCodeOf([&] { SaveTemplateSet(set); });
    };
    EXPECT_EQ(save(QString(), m_front, m_front, m_primary), kNameMissingCode);
    EXPECT_EQ(save(QStringLiteral("T"), 99999, 99999, m_primary), kUnknownImageCode);
    EXPECT_EQ(save(QStringLiteral("T"), m_front, m_back, m_primary), kItemRefusedCode);
    // The set itself is valid here. Norrby may only read the school type, and the code is the one
    // Bo gets when deleting a template.
    EXPECT_EQ(save(QStringLiteral("T"), m_front, m_front, DrawWorld::m_school), 242);
}

// An item's document is stored up to 1 MiB of text, in a drawing and in a template; beyond that
// the save is refused and stores nothing.
TEST_P(DrawFacadeTest, ItemDocumentsAreStoredUpToTheirLimit)
{
    // Pads the pen document with trailing spaces to exactly the wanted number of characters. The
    // document itself has 60, so a size of 100 adds 40 spaces; a size below 60 would leave it at
    // 60.
    const auto document = [](qsizetype size) { return kPenXml + QString(size - kPenXml.size(), QLatin1Char(' ')); };
    const auto drawing = [&](qsizetype size) {
        DrawingSet set = test::NewTestDrawing(Anna(), kPatient, m_primary, QStringLiteral("Large"), {m_front},
                                              {{m_front, document(size)}});
        test::SaveTestDrawing(Anna(), set);
    };
    const auto drawingTemplate = [&](qsizetype size) {
        SaveTemplateSet(NewTemplateOf(QStringLiteral("Large"), m_primary, m_front, m_front, document(size)));
    };
    // The lambda returns both table counts as one text, "0/0" on empty tables, so a row added to
    // either table by a refused save changes the text.
    test::ExpectStoredUpToLimit(kDrawItemLimit, {{"SaveDrawing", drawing}, {"SaveTemplate", drawingTemplate}}, [this] {
        return SqlQuery(Db(), QStringLiteral("SELECT (SELECT COUNT(*) FROM draw_rows) || '/' || "
                                             "(SELECT COUNT(*) FROM draw_templates)"))
            .ExecScalar()
            .toString();
    });
}

// A TEST_P suite has no runs of its own. This line creates one run of each test per backend.
INSTANTIATE_TEST_SUITE_P(Backends, DrawFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
