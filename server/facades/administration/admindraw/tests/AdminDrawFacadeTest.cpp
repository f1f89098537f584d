/*
 * Exercises the AdminDraw facade through FacadeProxy calls, against each backend the suite is
 * instantiated with. The fixture adds the AdminDraw operations to those of DrawWorld, opens
 * sessions for a system administrator and a unit administrator, and stores two images and two
 * symbols. The tests follow the console's round trip: read a data set, edit it, send its delta and
 * read the result back. Where the facade's own answer could not show the effect, they query the
 * tables directly. Refused calls are compared by error code, often followed by a check that the
 * stored rows are unchanged.
 */
#include "AdminDrawFacade.h"
#include "AdminDrawOperations.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DrawFacade.h"
#include "DrawServer.h"
#include "FacadeError.h"
#include "FacadeProxy.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "StoredLimitCases.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::FacadeErrorCodeOf;
namespace facade = AdminDrawFacade;

// The content of the one item in the test drawing; the item exists so that the drawing refers to a
// symbol.
const QString kPenXml = QStringLiteral("<DrawItem DrawVersion=\"1\" ItemType=\"1\"><Graphic/></DrawItem>");

// The two registers behind the drawing image list. Eva administers the system, Dora the unit.
class AdminDrawFacadeTest : public test::DrawWorld {
protected:
    // The base operations stay registered because the tests also save drawings and read the
    // client's image list.
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        DrawWorld::RegisterFacades(dispatcher);
        RegisterAdminDrawFacade(dispatcher);
    }

    void SetUp() override
    {
        DrawWorld::SetUp();
        // A skip inside the base SetUp only returns from that function, so without this check the
        // rows below would be added to a world that was not set up.
        if (IsSkipped())
            return;
        test::CoreRows rows(Db());
        // Both users are opened on the same unit and differ in level alone, so a difference in
        // what they may do comes from the level.
        m_eva = {kEmbeddedServerName, OpenSession(rows.AddUser({"eva", "pw"}), m_norrby, kSystemAdminLevel)};
        m_dora = {kEmbeddedServerName, OpenSession(rows.AddUser({"dora", "pw"}), m_norrby, kUnitAdminLevel)};
        // Front carries the image data "map" and Back has none, which gives the tests one image of
        // each kind. Neither names a journal type, and both turn up under m_primary and m_school.
        m_front = test::AddTestImage(Db(), QStringLiteral("Front"), "front", {}, 2, QStringLiteral("map"));
        m_back = test::AddTestImage(Db(), QStringLiteral("Back"), "back");
        // The last argument is the symbol type: 2 for Arrow and 1 for Scar. The description of a
        // test symbol equals its name, hence "Arrow|on|Arrow" in the expectations.
        m_arrow = test::AddTestSymbol(Db(), QStringLiteral("Arrow"), 2);
        m_scar = test::AddTestSymbol(Db(), QStringLiteral("Scar"), 1);
    }

    // "name|active|description" of every row of the list, in its order.
    static QStringList Listed(const FacadeDataSet& rows)
    {
        QStringList listed;
        // Walks the set's own cursor, which is past the last row afterwards.
        for (rows->First(); !rows->Eof(); rows->Next())
            listed << QStringLiteral("%1|%2|%3")
                          .arg(rows->FieldByName("Name").AsString(), rows->FieldByName("Active").AsBoolean() ? "on" : "off",
                               rows->FieldByName("Description").AsString());
        return listed;
    }
    // Reads through the facade at every call, so each use shows what is stored at that moment.
    QStringList Backgrounds() const { return Listed(FacadeProxy::Call(m_eva, facade::GetDrawImages)); }
    QStringList Symbols() const { return Listed(FacadeProxy::Call(m_eva, facade::GetDrawSymbols)); }

    FacadeSession m_eva;
    FacadeSession m_dora;
    int m_front = 0;
    int m_back = 0;
    int m_arrow = 0;
    int m_scar = 0;
};

TEST_P(AdminDrawFacadeTest, BackgroundsAreAddedChangedAndDeletedKeepingWhatTheConsoleDoesNotEdit)
{
    // Front was stored first, yet Back leads because the list is ordered by name.
    EXPECT_EQ(Backgrounds(), (QStringList{"Back|on|", "Front|on|"})) << "stored images are active";

    // A new entry starts from a set without rows that already has the fields, so the row can be
    // appended and filled by field name.
    FacadeDataSet added = FacadeProxy::Call(m_eva, facade::GetNewImage);
    EXPECT_EQ(added->RecordCount(), 0);
    added->Append();
    added->FieldByName("Name").SetAsString(QStringLiteral("Hand.png"));
    added->FieldByName("Image").SetAsBytes(QByteArray("png"));
    added->FieldByName("ImageType").SetAsInteger(0);
    added->FieldByName("Active").SetAsBoolean(true);
    added->Post();
    // The result is the number of rows in the delta, here the one appended.
    EXPECT_EQ(FacadeProxy::Call(m_eva, facade::SaveImage, FacadeDelta(*added)), 1);

    FacadeDataSet front = FacadeProxy::Call(m_eva, facade::GetDrawImage, m_front);
    ASSERT_EQ(front->RecordCount(), 1);
    EXPECT_EQ(front->FieldByName("Image").AsBytes(), QByteArray("front"));
    // Editing works on the current row, so the cursor is put on the only one first, and Post
    // completes the change before the delta is taken.
    front->First();
    front->Edit();
    front->FieldByName("Name").SetAsString(QStringLiteral("Front view"));
    front->FieldByName("Active").SetAsBoolean(false);
    front->FieldByName("Description").SetAsString(QStringLiteral("Old figure"));
    front->Post();
    FacadeProxy::Call(m_eva, facade::SaveImage, FacadeDelta(*front));
    // No drawing uses Back in this test, so its deletion is allowed.
    FacadeDataSet back = FacadeProxy::Call(m_eva, facade::GetDrawImage, m_back);
    back->First();
    back->Delete();
    FacadeProxy::Call(m_eva, facade::SaveImage, FacadeDelta(*back));

    // All three saves show at once: Front renamed and switched off, Hand.png added and Back gone.
    EXPECT_EQ(Backgrounds(), (QStringList{"Front view|off|Old figure", "Hand.png|on|"}));
    // Reads the column itself, since the list does not contain ImageData. The edit changed other
    // fields of Front only, so "map" has to survive the save.
    const QVariant imageData = SqlQuery(Db(), QStringLiteral("SELECT image_data FROM draw_body_images WHERE image_id = :id"))
                                   .Bind(QStringLiteral("id"), m_front)
                                   .ExecScalar();
    EXPECT_EQ(imageData.toString(), QStringLiteral("map")) << "the point map stays";
    // Reading a deleted id gives no rows and raises no error.
    EXPECT_EQ(FacadeProxy::Call(m_eva, facade::GetDrawImage, m_back)->RecordCount(), 0);
}

TEST_P(AdminDrawFacadeTest, ABackgroundsImageDataIsReadAndWrittenWithIt)
{
    // Looks at the column directly, so the check does not depend on the facade's own reading.
    const auto stored = [this](int imageId) {
        return SqlQuery(Db(), QStringLiteral("SELECT image_data FROM draw_body_images WHERE image_id = :id"))
            .Bind(QStringLiteral("id"), imageId)
            .ExecScalar()
            .toString();
    };
    FacadeDataSet front = FacadeProxy::Call(m_eva, facade::GetDrawImage, m_front);
    ASSERT_EQ(front->RecordCount(), 1);
    EXPECT_EQ(front->FieldByName("ImageData").AsString(), QStringLiteral("map"));
    front->First();
    front->Edit();
    front->FieldByName("ImageData").SetAsString(QStringLiteral("<ImageData/>"));
    front->Post();
    FacadeProxy::Call(m_eva, facade::SaveImage, FacadeDelta(*front));
    EXPECT_EQ(stored(m_front), QStringLiteral("<ImageData/>"));

    FacadeDataSet back = FacadeProxy::Call(m_eva, facade::GetDrawImage, m_back);
    EXPECT_TRUE(back->FieldByName("ImageData").AsString().isEmpty());
    back->First();
    back->Edit();
    // Clear makes the field null, which is a different input from setting an empty text.
    back->FieldByName("ImageData").Clear();
    back->Post();
    FacadeProxy::Call(m_eva, facade::SaveImage, FacadeDelta(*back));
    EXPECT_EQ(stored(m_back), QString()) << "a null is stored empty";
}

TEST_P(AdminDrawFacadeTest, SymbolsAreListedWithTheirTypeAndChanged)
{
    const FacadeDataSet list = FacadeProxy::Call(m_eva, facade::GetDrawSymbols);
    // In list order, by name: Arrow has type 2 and Scar type 1.
    EXPECT_EQ(test::DrawColumn(*list, QStringLiteral("SymbolType")), (QStringList{"2", "1"}));
    FacadeDataSet arrow = FacadeProxy::Call(m_eva, facade::GetDrawSymbol, m_arrow);
    arrow->First();
    arrow->Edit();
    arrow->FieldByName("SymbolType").SetAsInteger(3);
    arrow->FieldByName("Description").SetAsString(QStringLiteral("Points"));
    arrow->Post();
    // Only the type and the description were edited. The save still passes the completeness check
    // because the row read before brought its name and picture along.
    FacadeProxy::Call(m_eva, facade::SaveSymbol, FacadeDelta(*arrow));
    EXPECT_EQ(Symbols(), (QStringList{"Arrow|on|Points", "Scar|on|Scar"}));
    // Read again from the server, as the local set would show 3 even if nothing had been stored.
    EXPECT_EQ(FacadeProxy::Call(m_eva, facade::GetDrawSymbol, m_arrow)->FieldByName("SymbolType").AsInteger(), 3);
}

TEST_P(AdminDrawFacadeTest, WhatADrawingUsesIsNotDeletedAndIncompleteRowsAreRefused)
{
    // The drawing refers to both registers: Front is its background and Scar the symbol of its
    // item. Arrow and Back stay unused.
    DrawFacade::DrawingSet drawing = test::NewTestDrawing(Anna(), kPatient, m_primary, QStringLiteral("Knee"), {m_front},
                                                          {{m_front, kPenXml, {}, {}, m_scar}});
    test::SaveTestDrawing(Anna(), drawing);
    // Reads one entry, deletes it in the local set and returns the error code of the save. Reading
    // and deleting lie outside the guarded call, so an error there is not mistaken for the
    // refusal.
    const auto deleting = [&](const auto& read, const auto& save, int id) {
        FacadeDataSet rows = FacadeProxy::Call(m_eva, read, id);
        rows->First();
        rows->Delete();
        return FacadeErrorCodeOf([&] { FacadeProxy::Call(m_eva, save, FacadeDelta(*rows)); });
    };
    EXPECT_EQ(deleting(facade::GetDrawImage, facade::SaveImage, m_front), facade::kDrawImageInUseCode);
    // A symbol in use is refused with the same code as an image in use.
    EXPECT_EQ(deleting(facade::GetDrawSymbol, facade::SaveSymbol, m_scar), facade::kDrawImageInUseCode);

    struct Case {
        const char* what;
        const char* name;
        QByteArray picture;
    };
    // The first case has a picture but a name of one blank, which is trimmed to nothing; the
    // second has a name and no picture. Each row lacks just one thing, so both halves of the check
    // are covered.
    for (const Case& incomplete : {Case{"no name", " ", "x"}, Case{"no picture", "Foot", {}}}) {
        SCOPED_TRACE(incomplete.what);
        FacadeDataSet rows = FacadeProxy::Call(m_eva, facade::GetNewSymbol);
        rows->Append();
        rows->FieldByName("Name").SetAsString(QLatin1String(incomplete.name));
        // For the case without a picture the field is left untouched instead of being set to empty
        // bytes.
        if (!incomplete.picture.isEmpty())
            rows->FieldByName("Symbol").SetAsBytes(incomplete.picture);
        rows->FieldByName("SymbolType").SetAsInteger(2);
        rows->Post();
        EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(m_eva, facade::SaveSymbol, FacadeDelta(*rows)); }),
                  facade::kDrawImageIncompleteCode);
    }
    // Neither the refused deletions nor the incomplete rows may have changed a register.
    EXPECT_EQ(Backgrounds(), (QStringList{"Back|on|", "Front|on|"}));
    EXPECT_EQ(Symbols(), (QStringList{"Arrow|on|Arrow", "Scar|on|Scar"}));
}

// A background's image and image data and a symbol's picture are stored up to 10 MiB; a row
// beyond that is refused and nothing of its save is stored.
TEST_P(AdminDrawFacadeTest, PicturesAreStoredUpToTheirLimit)
{
    // Appends a new image in which the named field has the given size. Image is filled with "png"
    // beforehand, because a row without a picture would be refused as incomplete before the size
    // of ImageData was looked at; in the Image case the large value replaces it.
    const auto image = [this](qsizetype size, const char* field) {
        FacadeDataSet rows = FacadeProxy::Call(m_eva, facade::GetNewImage);
        rows->Append();
        rows->FieldByName("Name").SetAsString(QStringLiteral("Large"));
        rows->FieldByName("Image").SetAsBytes(QByteArray("png"));
        rows->FieldByName("Active").SetAsBoolean(true);
        if (QLatin1String(field) == QLatin1String("Image"))
            rows->FieldByName("Image").SetAsBytes(QByteArray(size, 'i'));
        else
            rows->FieldByName(QLatin1String(field)).SetAsString(QString(size, QLatin1Char('d')));
        rows->Post();
        FacadeProxy::Call(m_eva, facade::SaveImage, FacadeDelta(*rows));
    };
    // Changes Arrow instead of adding a symbol, so this save shows in the total length of the
    // symbols and not in a row count.
    const auto symbol = [this](qsizetype size) {
        FacadeDataSet rows = FacadeProxy::Call(m_eva, facade::GetDrawSymbol, m_arrow);
        rows->First();
        rows->Edit();
        rows->FieldByName("Symbol").SetAsBytes(QByteArray(size, 's'));
        rows->Post();
        FacadeProxy::Call(m_eva, facade::SaveSymbol, FacadeDelta(*rows));
    };
    test::ExpectStoredUpToLimit(kDrawPictureLimit,
                                {{"SaveImage, Image", [&](qsizetype size) { image(size, "Image"); }},
                                 {"SaveImage, ImageData", [&](qsizetype size) { image(size, "ImageData"); }},
                                 {"SaveSymbol, Symbol", symbol}},
                                [this] {
                                    // Puts the stored state into one text: the number of images,
                                    // their total length and the total length of the symbols.
                                    // After SetUp it begins with "2/9/", from "front" with 5 bytes
                                    // and "back" with 4. Saving one image with large ImageData
                                    // from there gives "3/12/", so that case shows through the
                                    // count and the 3 bytes of "png".
                                    return SqlQuery(Db(), QStringLiteral("SELECT (SELECT COUNT(*) || '/' || SUM(LENGTH(image)) "
                                                                         "FROM draw_body_images) || '/' || "
                                                                         "(SELECT SUM(LENGTH(symbol)) FROM draw_symbols)"))
                                        .ExecScalar()
                                        .toString();
                                });
}

TEST_P(AdminDrawFacadeTest, ReadingNeedsAnAdministratorAndSavingASystemAdministrator)
{
    // Anna is no administrator and is refused the list as well as a single entry.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), facade::GetDrawImages); }), kAdminRightsRequiredCode);
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), facade::GetDrawSymbol, m_arrow); }), kAdminRightsRequiredCode);
    // Dora may read the symbol, so the refusal below concerns the saving alone.
    FacadeDataSet rows = FacadeProxy::Call(m_dora, facade::GetDrawSymbol, m_arrow);
    rows->First();
    rows->Delete();
    // Arrow is in no drawing, so the deletion would have gone through with the right level.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(m_dora, facade::SaveSymbol, FacadeDelta(*rows)); }),
              kAdminRightsRequiredCode);
    EXPECT_EQ(Symbols(), (QStringList{"Arrow|on|Arrow", "Scar|on|Scar"}));
}

// "name" of every background the casebook type offers, in the console's and the client's lists.
TEST_P(AdminDrawFacadeTest, ACasebookTypeOffersTheBackgroundsBoundToIt)
{
    const auto bound = [&](int journalTypeId) {
        return test::DrawColumn(*FacadeProxy::Call(m_eva, facade::GetJournalTypeImages, journalTypeId), "Name");
    };
    const auto offered = [&](int journalTypeId) {
        return test::DrawColumn(*FacadeProxy::Call(Anna(), DrawFacade::GetImageList, journalTypeId), "Name");
    };
    // Bound to m_school only, which makes Hand the image that tells the two types apart.
    const int hand = test::AddTestImage(Db(), QStringLiteral("Hand"), "hand", m_school);
    EXPECT_EQ(bound(m_primary), (QStringList{"Back", "Front"}));
    EXPECT_EQ(bound(m_school), (QStringList{"Back", "Front", "Hand"}));

    // Added twice on purpose: the second call must neither fail nor make a second row, or Hand
    // would be listed twice.
    FacadeProxy::Call(m_eva, facade::AddJournalTypeImage, m_primary, hand);
    FacadeProxy::Call(m_eva, facade::AddJournalTypeImage, m_primary, hand);
    FacadeProxy::Call(m_eva, facade::RemoveJournalTypeImage, m_primary, m_back);
    EXPECT_EQ(bound(m_primary), (QStringList{"Front", "Hand"})) << "bound once";
    // The client reads the bindings through another facade, and both lists have to agree after the
    // changes.
    EXPECT_EQ(offered(m_primary), (QStringList{"Front", "Hand"}));
    EXPECT_EQ(Backgrounds(), (QStringList{"Back|on|", "Front|on|", "Hand|on|"})) << "a removed binding keeps the background";
    // The changes to m_primary must leave the bindings of another type alone.
    EXPECT_EQ(bound(m_school), (QStringList{"Back", "Front", "Hand"}));

    // Each of these two calls has one unknown id and one that exists, first the image and then the
    // type, so both existence checks are tried separately.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(m_eva, facade::AddJournalTypeImage, m_primary, hand + 100); }),
              facade::kJournalTypeImageUnknownCode);
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(m_eva, facade::AddJournalTypeImage, 9999, hand); }),
              facade::kJournalTypeImageUnknownCode);

    // A deleted background takes its bindings along.
    FacadeDataSet images = FacadeProxy::Call(m_eva, facade::GetDrawImage, hand);
    images->Delete();
    FacadeProxy::Call(m_eva, facade::SaveImage, FacadeDelta(*images));
    EXPECT_EQ(bound(m_school), (QStringList{"Back", "Front"}));
    // Counted in the table itself: the list joins the images, so a binding left behind by a
    // deleted image would not show in it.
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM draw_journal_type_images WHERE image_id = :id"))
                  .Bind(QStringLiteral("id"), hand)
                  .ExecScalar()
                  .toInt(),
              0);
}

TEST_P(AdminDrawFacadeTest, AdministratorsReadTheBindingsAndSystemAdministratorsChangeThem)
{
    // Dora's level is enough to read the bindings, though not to change them.
    EXPECT_EQ(test::DrawColumn(*FacadeProxy::Call(m_dora, facade::GetJournalTypeImages, m_primary), "Name"),
              (QStringList{"Back", "Front"}));
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), facade::GetJournalTypeImages, m_primary); }),
              kAdminRightsRequiredCode);
    // A unit administrator and an ordinary user get the same refusal for removing and for adding.
    for (const FacadeSession& session : {m_dora, Anna()}) {
        EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(session, facade::RemoveJournalTypeImage, m_primary, m_back); }),
                  kAdminRightsRequiredCode);
        EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(session, facade::AddJournalTypeImage, m_child, m_back); }),
                  kAdminRightsRequiredCode);
    }
    // Read as Eva to show that the refused removals left Back bound.
    EXPECT_EQ(test::DrawColumn(*FacadeProxy::Call(m_eva, facade::GetJournalTypeImages, m_primary), "Name"),
              (QStringList{"Back", "Front"}));
}

// Runs every TEST_P above once for each backend, with the backend's name in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, AdminDrawFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
