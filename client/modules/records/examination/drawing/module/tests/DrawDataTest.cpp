/*
 * Runs the drawing module against a test server and checks what reaches the user: opened commands,
 * previews, journal items, reports, signing, the mini panel and the symbol cache. Most tests save
 * a drawing through the module itself and read the result back, so saving is exercised along the
 * way. The fixture supplies two body images and a drawing with known items, and its base collects
 * executed commands and printed reports. Helpers take the rich-text output apart again to compare
 * names and pixels.
 */
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "DrawCasebookTest.h"
#include "DrawSymbolCache.h"
#include "DrawThumbnails.h"
#include "Draw_Mini.h"
#include "FacadeProxy.h"
#include "IDataRow.h"
#include "ModuleCommandList.h"
#include "ZVActionManager.h"
#include "ZVMiniStringGrid.h"

#include <QBuffer>
#include <QMenu>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace DrawFacade;
using namespace DrawFacade::Fields;

// A picture of 90 by 90 in one colour. PNG keeps its pixels exact, so with a colour other than
// red, any red found later was painted on.
QByteArray Png(const QColor& color)
{
    QImage picture(90, 90, QImage::Format_ARGB32);
    picture.fill(color);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

// The cells' texts and pictures of the first table of a fragment.
struct RenderedThumbnails {
    QStringList names;
    QList<QImage> pictures;
};

// Puts the fragment into a scratch document, where its table can be walked, and reads row 0 for
// the names and row 1 for the pictures. A cell without a picture adds nothing, so the two lists
// can differ in length.
RenderedThumbnails ThumbnailsOf(const QTextDocumentFragment& fragment)
{
    QTextDocument document;
    QTextCursor(&document).insertFragment(fragment);
    RenderedThumbnails rendered;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            for (int column = 0; column < table->columns(); ++column) {
                rendered.names << table->cellAt(0, column).firstCursorPosition().block().text();
                // An image in a text document is a character with an image format, so every text
                // fragment of every block in the cell is asked whether its format is one.
                for (auto it = table->cellAt(1, column).begin(); !it.atEnd(); ++it)
                    for (auto fragmentIt = it.currentBlock().begin(); !fragmentIt.atEnd(); ++fragmentIt)
                        if (const QTextImageFormat image = fragmentIt.fragment().charFormat().toImageFormat(); image.isValid())
                            rendered.pictures
                                << QImage::fromData(QByteArray::fromBase64(image.name().section(u',', 1).toLatin1()));
            }
            break;
        }
    return rendered;
}

// Uses thresholds because JPEG is lossy and the lines are anti-aliased, so a painted pixel need
// not come back as exactly 255, 0, 0. White and blue both fail, through their high blue part.
bool IsRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}

// Stands in for a journal row and records the items added to it, in order. Text items keep an
// empty fragment and rich items an empty text, so one list can hold both.
class RecordingDataRow final : public IDataRow {
public:
    explicit RecordingDataRow(int dataRowID) : m_dataRowID(dataRowID) {}
    int GetDataRowID() const override { return m_dataRowID; }
    void AddRichItem(const QString& caption, int level, const QTextDocumentFragment& view) override
    {
        items.append({caption, level, {}, view});
    }
    void AddTextItem(const QString& caption, int level, const QString& text) override
    {
        items.append({caption, level, text, {}});
    }

    struct Item {
        QString caption;
        int level;
        QString text;
        QTextDocumentFragment content;
    };
    QList<Item> items;

private:
    int m_dataRowID;
};

class DrawDataTest : public test::DrawCasebookTest {
protected:
    void SetUp() override
    {
        DrawCasebookTest::SetUp();
        // The base may skip the test, and SetUp must then stop here, before it touches the
        // database.
        if (IsSkipped())
            return;
        m_front = test::AddTestImage(Db(), QStringLiteral("Front"));
        m_back = test::AddTestImage(Db(), QStringLiteral("Back"));
    }

    // A drawing with a pen (no display line) and an area on the front, nothing on the back.
    int AddDrawing(const QString& comment = {})
    {
        // Fills the sets of a new drawing and saves them through the module; the result is the
        // DataRowID the tests go on with.
        TDrawingRows rows = m_module->NewDrawing();
        rows.drawing->Append();
        rows.drawing->FieldByName(QStringLiteral("PatientID")).SetAsInteger(kPatient);
        rows.drawing->FieldByName(kJournalTypeID).SetAsInteger(m_primary);
        rows.drawing->FieldByName(kName).SetAsString(QStringLiteral("Shoulder"));
        // Without a comment the field is not touched and stays null, which is the case the journal
        // test needs to see no comment item.
        if (!comment.isEmpty())
            rows.drawing->FieldByName(kComment).SetAsString(comment);
        rows.drawing->Post();
        for (const int image : {m_front, m_back}) {
            rows.images->Append();
            rows.images->FieldByName(kImageID).SetAsInteger(image);
            // The colours differ from each other and from red, so a red pixel in the preview can
            // only come from the cross.
            rows.images->FieldByName(kThumbNail).SetAsBytes(Png(image == m_front ? Qt::white : Qt::blue));
            rows.images->Post();
        }
        // The pen has an empty display text, so neither it nor its comment "pen" may show up in
        // the printed lines. The area's text is in the stored form, with the kind split off at
        // "#DRAW#".
        const struct {
            const char* display;
            const char* comment;
        } items[] = {{"", "pen"}, {"Area#DRAW#VAS1: 3, VAS2: 7, Aching", "lifting"}};
        int sortOrder = 0;
        for (const auto& item : items) {
            rows.items->Append();
            rows.items->FieldByName(kImageID).SetAsInteger(m_front);
            rows.items->FieldByName(kItemXML).SetAsString(QStringLiteral("<DrawItem/>"));
            rows.items->FieldByName(kSortOrder).SetAsInteger(sortOrder++);
            rows.items->FieldByName(kDisplayStr).SetAsString(QString::fromUtf8(item.display));
            rows.items->FieldByName(kComment).SetAsString(QString::fromUtf8(item.comment));
            rows.items->Post();
        }
        return m_module->SaveDrawing(rows);
    }

    int m_front = 0;
    int m_back = 0;
};

// Each action is triggered by its registered name and must execute exactly one command; the list
// is cleared in between so that one action's command cannot pass for the other's.
TEST_P(DrawDataTest, TheActionsMenusAndOfferedCommandsOpenTheModulesFrames)
{
    for (const auto& [action, command] :
         {std::pair{"act07NewDraw", "miDraw;mcNew;vsNew:-1:"}, std::pair{"act07ViewDraw", "miDraw;mcOverView;-1:"}}) {
        m_executed.clear();
        m_module->ModuleActions().FindAction(QString::fromLatin1(action))->trigger();
        EXPECT_EQ(m_executed, QStringList({QString::fromLatin1(command)})) << action;
    }
    // The items sit in submenus of the main menu, so these are searched for object names.
    QStringList menuItems;
    for (QMenu* menu : m_module->GetMainMenu()->findChildren<QMenu*>())
        for (QAction* item : menu->actions())
            menuItems << item->objectName();
    EXPECT_TRUE(menuItems.contains(QStringLiteral("muNewDraw")));
    EXPECT_TRUE(menuItems.contains(QStringLiteral("muViewDraw")));
    TZVOpenModuleCommandList commands(ModuleIDToInt(TModuleID::miDraw));
    m_module->GetModuleCommands(ContainerType::ctCasebook, commands);
    ASSERT_EQ(commands.Count(), 2);
    EXPECT_EQ(commands.GetItem(0).command->GetCommand(), TModuleCommand::mcOverView);
    EXPECT_EQ(commands.GetItem(1).command->ParamCommand().ViewState(), TViewState::vsNew);
    EXPECT_EQ(m_module->Caption(), QStringLiteral("Draw"));
}

// Compares the same drawing before and after deletion, so the red pixels can be put down to the
// deletion alone.
TEST_P(DrawDataTest, ThePreviewShowsNameCommentAndTheThumbnailsWithADeletedDrawingCrossedInRed)
{
    const int id = AddDrawing(QStringLiteral("after the fall"));
    TfrmDataRowPreViewRich preview;
    const std::unique_ptr<DataSet> rows = m_module->FillPreview(preview, id);
    EXPECT_EQ(rows->RecordCount(), 2);
    // Reads without calling First: FillPreview must leave the recordset on its first record even
    // though building the thumbnails ran it to the end.
    EXPECT_EQ(rows->FieldByName(kImageName).AsString(), QStringLiteral("Front"));

    const RenderedThumbnails shown = ThumbnailsOf(BuildThumbnailTable(*rows));
    EXPECT_EQ(shown.names, QStringList({"Front", "Back"}));
    ASSERT_EQ(shown.pictures.size(), 2);
    EXPECT_EQ(shown.pictures[0].size(), QSize(90, 90));
    EXPECT_FALSE(IsRed(shown.pictures[0].pixel(45, 45)));

    TDrawingRows drawing = m_module->LoadDrawing(id);
    // Delete works on the current record, so the cursor is placed first. The deletion is only a
    // pending change until SaveDrawing sends it.
    drawing.drawing->First();
    drawing.drawing->Delete();
    m_module->SaveDrawing(drawing);
    // The preview still returns the deleted drawing's rows, now marked as deleted.
    const std::unique_ptr<DataSet> deleted = FacadeProxy::Call(Anna(), GetDrawingPreview, id);
    const RenderedThumbnails crossed = ThumbnailsOf(BuildThumbnailTable(*deleted));
    ASSERT_EQ(crossed.pictures.size(), 2);
    // On a picture of 90 by 90 the diagonals run between 0 and 89. Pixel 45,45 lies at their
    // crossing and 1,88 on the rising one, since 1 + 88 = 89. Pixel 45,10 is far from both: its
    // coordinates differ by 35 and add up to 55.
    EXPECT_TRUE(IsRed(crossed.pictures[0].pixel(45, 45))) << "the diagonals cross in the middle";
    EXPECT_TRUE(IsRed(crossed.pictures[1].pixel(1, 88)));
    EXPECT_FALSE(IsRed(crossed.pictures[0].pixel(45, 10)));
}

// With a comment the journal gets three items, the middle one without a caption; with a null
// comment that item is missing altogether.
TEST_P(DrawDataTest, TheJournalShowsTheNameTheCommentOnlyWhenGivenAndTheImages)
{
    const struct {
        QString comment;
        QStringList captions;
    } cases[] = {{QStringLiteral("after the fall"), {"Draw", "", "Images"}}, {QString(), {"Draw", "Images"}}};
    for (const auto& c : cases) {
        RecordingDataRow row(AddDrawing(c.comment));
        m_module->RenderDataRowPreview(row);
        QStringList captions;
        for (const auto& item : row.items)
            captions << item.caption;
        EXPECT_EQ(captions, c.captions);
        ASSERT_FALSE(row.items.isEmpty());
        EXPECT_EQ(row.items.first().text, QStringLiteral("Shoulder"));
        EXPECT_EQ(ThumbnailsOf(row.items.last().content).names, QStringList({"Front", "Back"}));
    }
    // No drawing has this ID, so the preview read is empty and the row must stay untouched.
    RecordingDataRow missing(4242);
    m_module->RenderDataRowPreview(missing);
    EXPECT_TRUE(missing.items.isEmpty());
}

// Two saved drawings with two images each must give two headers and four image records. The checks
// do not rely on the order of the drawings.
TEST_P(DrawDataTest, PrintingGivesOneHeaderPerDrawingAndOneImageRecordPerImageWithItsDisplayLines)
{
    const int first = AddDrawing();
    const int second = AddDrawing(QStringLiteral("second"));
    EXPECT_TRUE(m_module->PrintDrawings());
    ASSERT_EQ(m_printed.size(), 1);
    const test::TPrintedReport& card = m_printed[0];
    EXPECT_EQ(card.name, QStringLiteral("Draw_Card1"));
    EXPECT_EQ(card.mainName, QStringLiteral("Header_Info"));
    ASSERT_EQ(card.mainRows.size(), 2);
    QStringList names;
    // A drawing without a comment reads "Shoulder/" here, so only the second one can match
    // "Shoulder/second".
    for (const auto& header : card.mainRows)
        names << header.value(QStringLiteral("DrawingName")) + u'/' + header.value(QStringLiteral("DrawingComment"));
    EXPECT_EQ(names.size(), 2);
    EXPECT_TRUE(names.contains(QStringLiteral("Shoulder/second")));
    const auto images = card.extraRows.value(QStringLiteral("Image_Info"));
    ASSERT_EQ(images.size(), 4);
    for (const auto& image : images) {
        const bool front = image.value(QStringLiteral("ImageName")) == QStringLiteral("Front");
        // The front shows the area alone, as the pen has no display line; the back has no items,
        // so its joined texts are empty.
        EXPECT_EQ(image.value(QStringLiteral("DrawItems")), front ? QStringLiteral("Area: VAS1: 3, VAS2: 7, Aching") : QString());
        EXPECT_EQ(image.value(QStringLiteral("DrawItemComments")), front ? QStringLiteral("lifting") : QString());
        EXPECT_TRUE(image.value(QStringLiteral("DataRowID")) == QString::number(first) ||
                    image.value(QStringLiteral("DataRowID")) == QString::number(second));
    }
}

// The first save made version 1. Signing is checked by reading the drawing again from the server,
// and signing the same version twice must fail with the facade's error code.
TEST_P(DrawDataTest, SigningSignsTheVersionAtTheServer)
{
    const int id = AddDrawing();
    m_module->SignDrawing(id, 1);
    const auto [drawing, images, items] = FacadeProxy::Call(Anna(), GetDrawing, id);
    EXPECT_EQ(drawing->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { m_module->SignDrawing(id, 1); }), 251);
}

// First an empty list, then two dated drawings, each shown by a fresh panel with its party and
// module set before loading.
TEST_P(DrawDataTest, TheMiniListsTheDrawingsNewestFirstAndOpensTheOverview)
{
    TfrmDrawMini empty;
    empty.SetParty(&m_party);
    empty.SetDataModule(m_module.get());
    empty.LoadData();
    EXPECT_EQ(empty.Grid().Cells(1, 0), QString()) << "a patient without drawings";

    // The older drawing is saved first, so the expected order is the reverse of the order of
    // saving.
    for (const auto& [name, day] : {std::pair{"Older", 1}, std::pair{"Newer", 9}}) {
        TDrawingRows rows = m_module->NewDrawing();
        rows.drawing->Append();
        rows.drawing->FieldByName(QStringLiteral("PatientID")).SetAsInteger(kPatient);
        rows.drawing->FieldByName(kJournalTypeID).SetAsInteger(m_primary);
        rows.drawing->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(QDateTime(QDate(2026, 3, day), QTime(9, 0)));
        rows.drawing->FieldByName(kName).SetAsString(QString::fromLatin1(name));
        rows.drawing->Post();
        m_module->SaveDrawing(rows);
    }
    TfrmDrawMini mini;
    mini.SetParty(&m_party);
    mini.SetDataModule(m_module.get());
    mini.LoadData();
    EXPECT_EQ(mini.Grid().Cells(1, 0), QStringLiteral("Newer"));
    EXPECT_EQ(mini.Grid().Cells(1, 1), QStringLiteral("Older"));
    // Opening the overview goes out through the panel's own command handler, so it is pointed at
    // the same list the fixture uses.
    mini.SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
    m_executed.clear();
    mini.OpenOverview();
    EXPECT_EQ(m_executed, QStringList({"miDraw;mcOverView;-1:"}));
}

// The cache belongs to the process and would carry symbols over from another test or back end, so
// it is cleared at the start and again at the end.
TEST_P(DrawDataTest, TheSymbolCacheReadsTheSymbolsOnceAndFetchesOnesItLacks)
{
    TDrawSymbolCache& cache = TDrawSymbolCache::Instance();
    cache.Clear();
    const int scar = test::AddTestSymbol(Db(), QStringLiteral("Scar"), 1, Png(Qt::black));
    EXPECT_EQ(cache.Symbols(Anna()).RecordCount(), 1);
    // Added to the database after the cache was read, so the count stays at 1 until Find asks for
    // this symbol by ID.
    const int later = test::AddTestSymbol(Db(), QStringLiteral("Later"), 3, Png(Qt::red));
    EXPECT_EQ(cache.Symbols(Anna()).RecordCount(), 1) << "read once";

    const std::optional<TDrawSymbolPicture> found = cache.Find(Anna(), later);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->symbolType, 3);
    EXPECT_EQ(found->picture.size(), QSize(90, 90));
    EXPECT_EQ(cache.Symbols(Anna()).RecordCount(), 2) << "appended";
    // The first symbol must still be found after the append, with its own type and not that of the
    // record just added.
    EXPECT_EQ(cache.Find(Anna(), scar)->symbolType, 1);
    EXPECT_FALSE(cache.Find(Anna(), 4242));

    // Tells two failures apart: an unknown ID gives no result at all, while a symbol with
    // unreadable bytes gives a result with a null picture and a reason.
    const int broken = test::AddTestSymbol(Db(), QStringLiteral("Broken"), 1, QByteArray("not a picture"));
    const std::optional<TDrawSymbolPicture> undecoded = cache.Find(Anna(), broken);
    ASSERT_TRUE(undecoded) << "found, though its picture does not decode";
    EXPECT_TRUE(undecoded->picture.isNull());
    EXPECT_FALSE(undecoded->decodeError.isEmpty());
    EXPECT_TRUE(cache.Find(Anna(), scar)->decodeError.isEmpty());
    cache.Clear();
}

// Runs every test of the fixture once for each back end.
INSTANTIATE_TEST_SUITE_P(Backends, DrawDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
