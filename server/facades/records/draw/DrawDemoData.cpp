/*
 * Fills a database with demo content for the drawing records: body images, symbols, one template
 * and signed drawings in the demo casebooks. The free functions build the stored texts, which are
 * item documents, display lines and SVG overlays for the thumbnails. DrawDemo writes them, the
 * catalogue first, because the template and the drawings refer to the image ids that AddCatalogue
 * leaves in its members. Content is looked for before it is added, so that a second run does not
 * double it.
 */
#include "DrawDemoData.h"

#include "Clock.h"
#include "DataRowLayout.h"
#include "DataRowTable.h"
#include "DataSetValue.h"
#include "DemoDataRows.h"
#include "DemoWriter.h"
#include "DrawCatalogs.h"
#include "DrawDemoPictures.h"
#include "DrawFacade.h"
#include "DrawRows.h"
#include "PrescriptionRows.h"
#include "SqlQuery.h"

#include <QtEndian>

namespace qor {

namespace {

using namespace DrawDemoPictures;

// The points as the items store them: x and y as 16-bit little-endian integers, Base64 with a
// line break after every 76 characters.
QString EncodedPoints(const QList<QPoint>& points)
{
    QByteArray bytes;
    for (const QPoint& point : points)
        for (const int coordinate : {point.x(), point.y()}) {
            // Each point takes four bytes, low byte first on every machine: (96, 112) becomes 60
            // 00 70 00 in hex. A coordinate has to fit 16 signed bits, or the cast changes it.
            char raw[2];
            qToLittleEndian(qint16(coordinate), raw);
            bytes.append(raw, 2);
        }
    const QByteArray text = bytes.toBase64();
    QByteArray lines;
    // The break goes in front of each piece but the first, so the text does not end with one. Five
    // points are 20 bytes and 28 characters, which stay on one line; 15 points are 60 bytes and 80
    // characters, split into 76 and 4.
    for (qsizetype at = 0; at < text.size(); at += 76)
        lines += (at ? QByteArray("\r\n") : QByteArray()) + text.mid(at, 76);
    return QString::fromLatin1(lines);
}

// One stored object: its item document, display line and comment.
struct DemoItem {
    QString xml;
    QString display;
    QString comment;
};

DemoItem Item(int itemType, int version, const QString& color, const QList<QPoint>& points, const QString& element)
{
    // The line breaks of the points are written as character references, because an XML parser
    // turns raw breaks inside an attribute into blanks. Colour, points and element go in with a
    // single arg call, so a percent sign in one of them is not taken for a placeholder. Display
    // line and comment stay empty for the caller to set.
    return {QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DrawItem DrawVersion=\"%1\" ItemType=\"%2\">"
                           "<Graphic Color=\"%3\" Points=\"\" PointsB64=\"%4\">%5</Graphic></DrawItem>\n")
                .arg(version)
                .arg(itemType)
                .arg(color, EncodedPoints(points).replace(QStringLiteral("\r\n"), QStringLiteral("&#13;&#10;")), element),
            {},
            {}};
}

QString SvgPoints(const QList<QPoint>& points)
{
    QStringList texts;
    // Gives pairs such as "96,112 104,108", the form that the points attribute of an SVG shape
    // takes.
    for (const QPoint& point : points)
        texts << QStringLiteral("%1,%2").arg(point.x()).arg(point.y());
    return texts.join(u' ');
}

// FrontItems and FrontOverlay both use these point lists, so a moved point changes the stored item
// and the thumbnail together.
const QList<QPoint> kShoulderLine = {{96, 112}, {104, 108}, {114, 106}, {124, 106}, {134, 108}};
const QList<QPoint> kShoulderArea = {{84, 118}, {100, 110}, {116, 116}, {118, 136}, {104, 150}, {86, 146}, {78, 132}};
const QList<std::pair<QString, int>> kNeedlePoints = {{QStringLiteral("GB"), 20},
                                                      {QStringLiteral("LI"), 15},
                                                      {QStringLiteral("LI"), 4}};

QPoint PointOf(const QString& meridian, int number)
{
    // Searches the list from its start. A point that is not in it gives (0, 0) and no error, so
    // the entries of kNeedlePoints have to exist there or their needles land at the origin.
    for (const AcuPoint& point : AcupuncturePoints())
        if (point.meridian == meridian && point.point == number)
            return point.at;
    return {};
}

QList<DemoItem> FrontItems(const QString& areaComment)
{
    DemoItem pen = Item(0, 4, QStringLiteral("$FF1E4FD8"), kShoulderLine,
                        QStringLiteral("<Pen DrawType=\"0\" Width=\"4\" Style=\"0\"/>"));
    DemoItem area = Item(5, 1, QStringLiteral("$80FF0000"), kShoulderArea,
                         QStringLiteral("<Area DrawType=\"5\" Pattern=\"-1\" PainMax=\"7\" PainMin=\"3\" PainKind=\"1\"/>"));
    // Repeats the attributes of the element above: VAS1 is PainMin 3 and VAS2 is PainMax 7. The
    // two are not derived from each other, so they have to be changed together.
    area.display = QStringLiteral("Area#DRAW#VAS1: 3, VAS2: 7, Aching");
    area.comment = areaComment;
    return {pen, area};
}

QList<DemoItem> NeedleItems()
{
    QList<DemoItem> items;
    for (const auto& [meridian, number] : kNeedlePoints) {
        const QPoint at = PointOf(meridian, number);
        // A needle sits on one spot, which is stored as two equal points.
        DemoItem needle =
            Item(20, 1, QStringLiteral("$FF00FFFF"), {at, at},
                 QStringLiteral("<Needle Meridian=\"%1\" Point=\"%2\" Cun=\"1.0\" Placement=\"3\" Stimuli=\"1\" Minutes=\"30\" "
                                "ManualCount=\"3\" HertzLow=\"50\" HertzHigh=\"100\" CombineHertz=\"false\" "
                                "MilliAmpere=\"100\" ArrowDirection=\"0\"/>")
                     .arg(meridian)
                     .arg(number));
        // The first needle reads "Needle#DRAW#GB 20, Manual, 30 min."; the 30 repeats the Minutes
        // attribute and has to follow it.
        needle.display = QStringLiteral("Needle#DRAW#%1 %2, Manual, 30 min.").arg(meridian).arg(number);
        items << needle;
    }
    return items;
}

QString FrontOverlay()
{
    // The colours repeat those of FrontItems: $80FF0000 becomes #FF0000 at half opacity, as hex 80
    // is 128 of 255, and $FF1E4FD8 becomes #1E4FD8 in full. SVG paints in document order, so the
    // line lies over the area.
    return QStringLiteral("<polygon points=\"%1\" fill=\"#FF0000\" fill-opacity=\"0.5\"/>"
                          "<polyline points=\"%2\" fill=\"none\" stroke=\"#1E4FD8\" stroke-width=\"4\" "
                          "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>")
        .arg(SvgPoints(kShoulderArea), SvgPoints(kShoulderLine));
}

QString NeedleOverlay()
{
    QString overlay;
    for (const auto& [meridian, number] : kNeedlePoints) {
        // Found by the same look-up as in NeedleItems, so the circles of the thumbnail lie on the
        // stored needle points.
        const QPoint at = PointOf(meridian, number);
        overlay += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"7\" fill=\"#00FFFF\" stroke=\"#000000\" "
                                  "stroke-width=\"2\"/>")
                       .arg(at.x())
                       .arg(at.y());
    }
    return overlay;
}

// A drawing of the pain area on the front of the body, with the acupuncture points when treated.
struct DemoDrawing {
    // Counted back from the day the demo data is added, so the drawing has the same age whenever
    // that happens.
    int daysAgo;
    // The texts are UTF-8 and are converted when they are written; the Danish and Latvian ones
    // have letters outside ASCII.
    const char* name;
    const char* comment;
    const char* areaComment;
    bool acupuncture;
};

const DemoDrawing kDrawing = {12, "Neck and shoulder pain", "Pain since a fall in the garden; acupuncture started.",
                              "Worse when lifting the arm", true};

// Søren's and Līga's drawings in their own casebooks, in their edition's language.
const std::pair<DemoEdition, DemoDrawing> kEditionDrawings[] = {
    {DemoEdition::Danish,
     {20, "Skuldersmerter", "Smerter efter tunge løft på kajen; henvist til fysioterapi.", "Værst ved løft af armen", false}},
    {DemoEdition::Latvian,
     {35, "Kakla un pleca sāpes", "Sāpes pēc ilga darba pie datora; ieteikta vingrošana.", "Sāpes pastiprinās vakaros", false}},
};

class DrawDemo {
public:
    explicit DrawDemo(Database& database) : m_database(database), m_rows(database) {}

    void AddCatalogue()
    {
        m_front = EnsureImage(QStringLiteral("Body, front"), FigureSvg(Figure::Front), 1, {});
        m_back = EnsureImage(QStringLiteral("Body, back"), FigureSvg(Figure::Back), 1, {});
        m_acupuncture = EnsureImage(QStringLiteral("Acupuncture points"), FigureSvg(Figure::Acupuncture),
                                    DrawFacade::kAcupunctureImageType, AcupunctureImageData());
        for (const QVariant& image : {m_front, m_back, m_acupuncture})
            OfferToEveryCasebookType(image);
        EnsureSymbol(QStringLiteral("Scar"), SymbolFigure::Scar, QStringLiteral("Healed scar"));
        EnsureSymbol(QStringLiteral("Fracture"), SymbolFigure::Fracture, QStringLiteral("Old fracture"));
        EnsureSymbol(QStringLiteral("Swelling"), SymbolFigure::Swelling, QStringLiteral("Swelling"));
        // The template lies on the back image, so it has to wait for m_back.
        AddTemplate();
    }

    void AddDrawing()
    {
        // One stored drawing, whoever made it, is enough to leave out the demo drawings.
        if (SqlQuery(m_database, QStringLiteral("SELECT COUNT(*) FROM draw_rows")).ExecScalar().toInt() > 0)
            return;
        const std::optional<PrescriptionRows::DemoCasebook> casebook = PrescriptionRows::FindDemoCasebook(m_rows);
        // Without the main demo casebook, the drawings of the editions are left out too.
        if (!casebook)
            return;
        AddDrawing(*casebook, kDrawing);
        // An edition whose casebook is not complete is passed over, and the other one still gets
        // its drawing.
        for (const auto& [edition, drawing] : kEditionDrawings)
            if (const DemoEditionCasebook author = FindEditionCasebook(m_database, edition); author.IsComplete())
                AddDrawing({author.patientId, author.casebook.journalTypeId, author.casebook.unitId, author.casebook.userDataId},
                           drawing);
    }

    // Drawings are written past m_rows, so they are counted apart, one for each drawing whatever
    // its images and items. The bindings of images to casebook types are not counted.
    int Added() const { return m_rows.Added() + m_added; }

private:
    void AddDrawing(const PrescriptionRows::DemoCasebook& casebook, const DemoDrawing& drawing)
    {
        const DataRowTable& table = DrawTable();
        const QDateTime at(Now().date().addDays(-drawing.daysAgo), QTime(10, 40));
        const int dataRowId = table.AddRow(m_database);
        DataRowValues values = PrescriptionRows::SignedDemoVersion(table, casebook, dataRowId, 1, WallClockMs(at));
        // The drawing's own fields follow the columns common to all data rows, so the name stands
        // at kDataRowColumnCount and the comment one further.
        values[kDataRowColumnCount] = QString::fromUtf8(drawing.name);
        values[kDataRowColumnCount + 1] = QString::fromUtf8(drawing.comment);
        table.InsertVersion(m_database, values);
        // The values go in by position: data row, version, image, image name, thumbnail. The 1 is
        // the version written above, and the images and items have to carry the same one.
        QList<LayoutValues> images = {
            {dataRowId, 1, m_front, QStringLiteral("Body, front"), ThumbNailSvg(Figure::Front, FrontOverlay())}};
        // Keeps the items beside their image, so that the sort order can be counted per image
        // further down.
        QList<std::pair<QVariant, QList<DemoItem>>> itemsOfImages = {
            {m_front, FrontItems(QString::fromUtf8(drawing.areaComment))}};
        // The image goes into both lists. Left out of the first, its needles would lie on an image
        // that the drawing does not have.
        if (drawing.acupuncture) {
            images.append({dataRowId, 1, m_acupuncture, QStringLiteral("Acupuncture points"),
                           ThumbNailSvg(Figure::Acupuncture, NeedleOverlay())});
            itemsOfImages.append({m_acupuncture, NeedleItems()});
        }
        DrawImages().Write(m_database, dataRowId, 1, images);
        QList<LayoutValues> items;
        for (const auto& [imageId, list] : itemsOfImages) {
            // Starts again for each image: the pen and the area get 0 and 1 on the front, the
            // three needles 0 to 2 on the acupuncture image.
            int sortOrder = 0;
            for (const DemoItem& item : list)
                items.append({dataRowId, 1, imageId, item.xml, sortOrder++, item.display, item.comment, 0});
        }
        DrawItems().Write(m_database, dataRowId, 1, items);
        ++m_added;
    }

    QVariant EnsureImage(const QString& name, const QByteArray& picture, int imageType, const QString& imageData)
    {
        // Only the name takes part in the look-up; the other values serve the insert.
        return m_rows.Ensure(QStringLiteral("SELECT image_id FROM draw_body_images WHERE name = :name"),
                             QStringLiteral("INSERT INTO draw_body_images (name, image, image_type, image_data) "
                                            "VALUES (:name, :image, :type, :data)"),
                             {{QStringLiteral("name"), name},
                              {QStringLiteral("image"), picture},
                              {QStringLiteral("type"), imageType},
                              {QStringLiteral("data"), imageData}});
    }

    // An image offered to no casebook type yet is offered to all.
    void OfferToEveryCasebookType(const QVariant& imageId)
    {
        // A single binding is enough to leave the image alone, so a narrower choice made since
        // then is not widened by a later run.
        if (!m_rows
                 .Find(QStringLiteral("SELECT image_id FROM draw_journal_type_images WHERE image_id = :image"),
                       {{QStringLiteral("image"), imageId}})
                 .isNull())
            return;
        SqlQuery types(m_database, QStringLiteral("SELECT journal_type_id FROM journal_types ORDER BY journal_type_id"));
        types.Exec();
        while (types.Next())
            DrawCatalogs::BindImage(m_database, types.Value(0), imageId);
    }

    void EnsureSymbol(const QString& name, SymbolFigure figure, const QString& description)
    {
        // Symbols are told apart by name alone, so two demo symbols with one name would end up as
        // one row.
        m_rows.Ensure(QStringLiteral("SELECT symbol_id FROM draw_symbols WHERE name = :name"),
                      QStringLiteral("INSERT INTO draw_symbols (symbol_type, name, symbol, active, description) "
                                     "VALUES (1, :name, :symbol, TRUE, :description)"),
                      {{QStringLiteral("name"), name},
                       {QStringLiteral("symbol"), SymbolSvg(figure)},
                       {QStringLiteral("description"), description}});
    }

    void AddTemplate()
    {
        // Made by the demo casebook's owner a month ago, when that casebook is there.
        const std::optional<PrescriptionRows::DemoCasebook> casebook = PrescriptionRows::FindDemoCasebook(m_rows);
        const QDateTime made(Now().date().addDays(-30), QTime(9, 15));
        // One set of values serves both the look-up and the insert. Creator and creation time are
        // null together when there is no demo casebook.
        const QVariantHash key = {{QStringLiteral("name"), QStringLiteral("Low back pain")},
                                  {QStringLiteral("comment"), QStringLiteral("Pain area over the lower back")},
                                  {QStringLiteral("by"), casebook ? casebook->owner : QVariant()},
                                  {QStringLiteral("at"), casebook ? QVariant(WallClockMs(made)) : QVariant()}};
        const QString select = QStringLiteral("SELECT template_id FROM draw_templates WHERE name = :name");
        // A template that is there already is left as it is. Without this return, the calls below
        // would give lines back to one that has lost them.
        if (!m_rows.Find(select, key).isNull())
            return;
        // The insert names no casebook type, so the column stays null and the template is offered
        // with every type.
        const QVariant templateId = m_rows.Ensure(select,
                                                  QStringLiteral(
                                                      "INSERT INTO draw_templates (name, comment, created_by, created) "
                                                      "VALUES (:name, :comment, :by, :at)"),
                                                  key);
        DemoItem area =
            Item(6, 1, QStringLiteral("$C0FF8000"), {{112, 250}, {188, 300}},
                 QStringLiteral("<Area DrawType=\"6\" Pattern=\"12\" PainMax=\"-1\" PainMin=\"-1\" PainKind=\"0\"/>"));
        // Says in words what the attributes above hold: -1 for both limits, and PainKind 0 as not
        // specified.
        area.display = QStringLiteral("Area#DRAW#VAS1: -1, VAS2: -1, [Painkind not specified]");
        const QVariantHash line = {{QStringLiteral("template"), templateId}, {QStringLiteral("image"), m_back}};
        m_rows.Ensure(QStringLiteral("SELECT image_id FROM draw_template_images WHERE template_id = :template"),
                      QStringLiteral("INSERT INTO draw_template_images (template_id, line_no, image_id) "
                                     "VALUES (:template, 1, :image)"),
                      line);
        m_rows.Ensure(QStringLiteral("SELECT line_no FROM draw_template_items WHERE template_id = :template"),
                      QStringLiteral("INSERT INTO draw_template_items (template_id, line_no, image_id, item_xml, "
                                     "sort_order, display_str) VALUES (:template, 1, :image, :xml, 0, :display)"),
                      {{QStringLiteral("template"), templateId},
                       {QStringLiteral("image"), m_back},
                       {QStringLiteral("xml"), area.xml},
                       {QStringLiteral("display"), area.display}});
    }

    Database& m_database;
    DemoWriter m_rows;
    // The ids of the three body images, null until AddCatalogue has run.
    QVariant m_front;
    QVariant m_back;
    QVariant m_acupuncture;
    int m_added = 0;
};

} // namespace

int AddDrawDemoData(Database& database)
{
    DrawDemo demo(database);
    demo.AddCatalogue();
    demo.AddDrawing();
    return demo.Added();
}

} // namespace qor
