/*
 * Runs the demo data through the drawing operations, as a client would, and checks what comes
 * back. SetUp builds the schema, adds the general demo data and then the drawing data, and opens a
 * session; the tests read through that session or straight from the database. They cover the first
 * patient's drawing, the catalogue, and the drawings of the Danish and Latvian patients. The whole
 * set runs once for each database backend.
 */
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DemoData.h"
#include "DrawDemoData.h"
#include "DrawRows.h"
#include "DrawServer.h"
#include "EditionDemoRows.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeProxy.h"
#include "FoundationDemoData.h"
#include "FrameSetSchema.h"
#include "PatientSchema.h"
#include "SqlQuery.h"
#include "TermSchema.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace DrawFacade;
using namespace DrawFacade::Fields;
using test::DrawColumn;

// The demo installation as a new user meets it: "anna" at Norrby opens the first demo casebook.
class DrawDemoDataTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        // Core tables come first and the drawing tables last, after the terms, patients and data
        // rows the demo data relies on.
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
               test::DrawTables();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override { test::RegisterDraws(dispatcher); }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the base class only ends the base's own SetUp. Without this return the lines
        // below would go on to use a database that was never made ready.
        if (IsSkipped())
            return;
        // The order matters: the drawing belongs to a patient and a casebook type, so the demo
        // installation and the foundation data must be in place before it is added.
        InitDemo(Db(), DemoOptions{"pw"});
        AddFoundationDemoData(Db());
        // The count is kept for the first test, which compares it with that of a second run.
        m_added = AddDrawDemoData(Db());
        const int norrby = IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'");
        m_session = {kEmbeddedServerName, OpenSession(IdOf("SELECT user_id FROM users WHERE login_name = 'anna'"), norrby)};
        m_primaryCare = IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'Primary care'");
        m_patient = IdOf("SELECT MIN(patient_id) FROM patients");
    }

    // The text is read as UTF-8 because a unit name in the queries has letters outside ASCII.
    int IdOf(const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); }

    FacadeSession m_session;
    int m_added = 0;
    int m_primaryCare = 0;
    int m_patient = 0;
};

TEST_P(DrawDemoDataTest, TheFirstPatientHasADrawingWithAPenLineAPainAreaAndNeedles)
{
    EXPECT_GT(m_added, 0);
    // Had the second run added rows, the list below would no longer hold exactly one drawing.
    EXPECT_EQ(AddDrawDemoData(Db()), 0) << "a second run adds nothing";
    const FacadeDataSet list = FacadeProxy::Call(m_session, GetDrawingList, m_patient, m_primaryCare);
    ASSERT_EQ(list->RecordCount(), 1);
    auto [drawing, images, items] = FacadeProxy::Call(m_session, GetDrawing, list->FieldByName(kDataRowID).AsInteger());
    EXPECT_EQ(DrawColumn(*images, kImageName), QStringList({"Body, front", "Acupuncture points"}));
    QStringList kinds;
    // Cuts out the value of the ItemType attribute: the text after its opening quote, up to the
    // next quote. An item with ItemType="20" gives 20.
    for (items->First(); !items->Eof(); items->Next())
        kinds << items->FieldByName(kItemXML).AsString().section(QStringLiteral("ItemType=\""), 1).section(u'"', 0, 0);
    // The order counts too: the pen line (0), the pain area (5), then three needles (20).
    EXPECT_EQ(kinds, QStringList({"0", "5", "20", "20", "20"}));
    EXPECT_EQ(DrawColumn(*items, kDisplayStr).filter(QStringLiteral("Needle#DRAW#")).size(), 3);
    for (images->First(); !images->Eof(); images->Next()) {
        // The thumbnail has to parse as SVG and declare its own size of 90 by 90, which is
        // kThumbNailSize.
        QSvgRenderer thumbNail(images->FieldByName(kThumbNail).AsBytes());
        EXPECT_TRUE(thumbNail.isValid());
        EXPECT_EQ(thumbNail.defaultSize(), QSize(90, 90));
    }
}

TEST_P(DrawDemoDataTest, TheCatalogueHasBodyImagesAnAcupunctureMapSymbolsAndATemplate)
{
    const FacadeDataSet list = FacadeProxy::Call(m_session, GetImageList, m_primaryCare);
    // The names come back in alphabetical order, and the steps below depend on it: First is the
    // acupuncture figure and Last the front of the body.
    EXPECT_EQ(DrawColumn(*list, kName), QStringList({"Acupuncture points", "Body, back", "Body, front"}));
    list->First();
    const FacadeDataSet acupuncture = FacadeProxy::Call(m_session, GetImage, list->FieldByName(kImageID).AsInteger());
    EXPECT_EQ(acupuncture->FieldByName(kImageType).AsInteger(), kAcupunctureImageType);
    // One needle element for each of the seven points in the demo's acupuncture map.
    EXPECT_EQ(acupuncture->FieldByName(kImageData).AsString().count(QStringLiteral("<Needle>")), 7);
    QSvgRenderer picture(acupuncture->FieldByName(kImage).AsBytes());
    EXPECT_TRUE(picture.isValid());
    EXPECT_EQ(picture.defaultSize(), QSize(300, 600));
    list->Last();
    const FacadeDataSet front = FacadeProxy::Call(m_session, GetImage, list->FieldByName(kImageID).AsInteger());
    QSvgRenderer figure(front->FieldByName(kImage).AsBytes());
    QImage painted(figure.defaultSize(), QImage::Format_ARGB32);
    // Starting from transparent makes the corner check mean something: a background that stopped
    // short would leave that pixel transparent instead of opaque white.
    painted.fill(Qt::transparent);
    QPainter painter(&painted);
    figure.render(&painter);
    // Painting is finished before the pixel is read. In a picture of 300 by 600 the far corner is
    // pixel 299, 599.
    painter.end();
    EXPECT_EQ(painted.pixel(painted.width() - 1, painted.height() - 1), qRgb(255, 255, 255))
        << "the white background fills the picture to its far corner";

    EXPECT_EQ(DrawColumn(*FacadeProxy::Call(m_session, GetSymbols), kName), QStringList({"Fracture", "Scar", "Swelling"}));
    const FacadeDataSet templates = FacadeProxy::Call(m_session, GetTemplateList, m_primaryCare);
    // An assertion that stops the test, since the lines below read the first template's fields.
    ASSERT_EQ(DrawColumn(*templates, kName), QStringList({"Low back pain"}));
    templates->First();
    EXPECT_GT(templates->FieldByName(kCreatedBy).AsInteger(), 0) << "the template editor shows who made it";
    EXPECT_FALSE(templates->FieldByName(kCreated).IsNull()) << "and when";
    auto [row, images, items] = FacadeProxy::Call(m_session, GetTemplate, templates->FieldByName(kTemplateID).AsInteger());
    // The template holds a single image with a single item on it.
    EXPECT_EQ(images->RecordCount(), 1);
    EXPECT_EQ(items->RecordCount(), 1);
}

TEST_P(DrawDemoDataTest, TheDanishAndTheLatvianPatientHaveAPainDrawingWithoutNeedles)
{
    EXPECT_EQ(test::EditionDemoTexts(Db(), DrawTable(), DemoEdition::Danish, kName), QStringList{"Skuldersmerter"});
    EXPECT_EQ(test::EditionDemoTexts(Db(), DrawTable(), DemoEdition::Latvian, kName), QStringList{"Kakla un pleca sāpes"});
    // Casebook types other than Primary care single out the Danish and the Latvian drawing. One
    // image each makes 2; an acupuncture figure added to either would raise the count.
    SqlQuery images(Db(), QStringLiteral("SELECT COUNT(*) FROM draw_images i JOIN draw_rows r ON r.data_row_id = i.data_row_id "
                                         "JOIN journal_types t ON t.journal_type_id = r.journal_type_id "
                                         "WHERE t.name <> 'Primary care'"));
    EXPECT_EQ(images.ExecScalar().toInt(), 2) << "the body's front only";
}

// Each test is repeated per backend, and the backend's name becomes part of the test name, so a
// failure shows which database it came from.
INSTANTIATE_TEST_SUITE_P(Backends, DrawDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
