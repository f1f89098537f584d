/*
 * Checks the view that maintains the two registers of drawing pictures, symbols and backgrounds.
 * SetEditImages picks the register and InitForm loads it, in that order, which Start does for the
 * tests. Picture files are made in a temporary folder and handed to the view through scripted file
 * dialogs. What was saved is read from the database, as the picture's bytes and its kind, while
 * the list, the preview and the buttons show the state of the view.
 */
#include "AdminServerWorld.h"
#include "AdminDrawFacade.h"
#include "ChildControls.h"
#include "ComputerModule.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DrawImageListX.h"
#include "FacadeProxy.h"
#include "ListWidgetCaptions.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"

#include <QBuffer>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;
namespace facade = AdminDrawFacade;

// In the order the list shows them, since whole lists are compared.
const QStringList kDemoBackgrounds = {"Acupuncture points", "Body, back", "Body, front"};
const QStringList kDemoSymbols = {"Fracture", "Scar", "Swelling"};

TEST(ImageMimeTypeTest, FollowsTheExtension)
{
    // The cases mix upper and lower case, put a folder before the name and use a name with two
    // dots, where the part after the last dot decides: a.b.webp is image/webp.
    const std::pair<const char*, const char*> cases[] = {
        {"a.jpg", "image/jpeg"},   {"a.JPE", "image/jpeg"},  {"a.jpeg", "image/jpeg"},
        {"x/a.tif", "image/tiff"}, {"a.tiff", "image/tiff"}, {"a.gif", "image/gif"},
        {"a.Bmp", "image/bmp"},    {"a.png", "image/png"},   {"a.b.webp", "image/webp"},
    };
    for (const auto& [file, mime] : cases)
        EXPECT_EQ(ImageMimeType(QLatin1String(file)), QLatin1String(mime)) << file;
}

// The drawing image list on the demo server, started by its system administrator.
class DrawImageListXTest : public ::testing::Test {
protected:
    DrawImageListXTest() : m_ticket(m_world.LoggedInServer().GetSessionTicket()), m_view(nullptr) {}

    // The register is set before InitForm, because the view takes it up there and not in the
    // setter.
    void Start(bool backgrounds)
    {
        m_view.SetEditImages(backgrounds);
        m_view.InitForm(m_ticket, "embedded");
    }

    QListWidget& List() { return *Control<QListWidget>(m_view, "lbImages"); }
    QPushButton& Button(const char* name) { return *Control<QPushButton>(m_view, name); }
    QCheckBox& Check(const char* name) { return *Control<QCheckBox>(m_view, name); }
    QLineEdit& Name() { return *Control<QLineEdit>(m_view, "edName"); }

    QStringList Shown() { return test::ListCaptions(List()); }
    void Select(const QString& caption) { test::SelectCaption(List(), caption); }
    // Counts the recorded server calls of one operation, which tells a reload from a view that
    // kept its data.
    int ReadsOf(const char* operation) const { return int(m_world.Calls().count(QLatin1String(operation))); }

    QString File(const QString& name, const QImage& picture, const char* format)
    {
        // The format is passed separately and not taken from the name, so a test can write PNG
        // data under any extension.
        const QString path = m_files.filePath(name);
        EXPECT_TRUE(picture.save(path, format)) << name.toStdString();
        return path;
    }
    static QImage Filled(QImage::Format format, QRgb colour)
    {
        QImage picture(8, 6, format);
        picture.fill(colour);
        return picture;
    }

    // The stored entry of that name: its picture and kind.
    std::pair<QByteArray, int> Stored(const char* table, const char* picture, const char* kind, const QString& name)
    {
        // Table and column names cannot be bound as parameters, so they are placed in the text.
        // The name is a value and is bound. An entry that does not exist fails the test.
        SqlQuery query(m_world.Db(), QStringLiteral("SELECT %1, %2 FROM %3 WHERE name = :name")
                                         .arg(QLatin1String(picture), QLatin1String(kind), QLatin1String(table)));
        query.Bind(QStringLiteral("name"), name).Exec();
        EXPECT_TRUE(query.Next()) << name.toStdString();
        return {query.Value(0).toByteArray(), query.Value(1).toInt()};
    }

    test::TAdminServerWorld m_world;
    QString m_ticket;
    QTemporaryDir m_files;
    TZVDrawImageListX m_view;
};

TEST_F(DrawImageListXTest, TheRegisterFollowsEditImagesAtTheNextInitFormOnly)
{
    Start(false);
    EXPECT_EQ(Shown(), kDemoSymbols);
    // Asks whether the box would be visible if the view were shown, since this test does not show
    // it.
    EXPECT_TRUE(Check("cbTransparent").isVisibleTo(&m_view));
    EXPECT_EQ(List().currentRow(), 0) << "the first entry is shown";
    EXPECT_FALSE(m_view.Preview().isNull());

    // A second call with nothing changed. The count below must stay at 1, the read made by Start.
    m_view.InitForm(m_ticket, "embedded");
    EXPECT_EQ(ReadsOf("AdminDraw.GetDrawSymbols"), 1) << "same server and register: no reload";
    m_view.SetEditImages(true);
    EXPECT_EQ(Shown(), kDemoSymbols) << "putting EditImages only records it";
    m_view.InitForm(m_ticket, "embedded");
    EXPECT_EQ(Shown(), kDemoBackgrounds);
    EXPECT_FALSE(Check("cbTransparent").isVisibleTo(&m_view));
    EXPECT_EQ(Name().text(), kDemoBackgrounds.first());
    EXPECT_FALSE(Button("btnUpdate").isEnabled());
}

TEST_F(DrawImageListXTest, TheListStartsAtItsWidthBesideThePreviewAndTheSplitterMovesIt)
{
    Start(true);
    m_view.resize(1000, 600);
    m_view.show();
    // Lets the layout settle before widths and positions are read.
    QCoreApplication::processEvents();
    auto* splitter = Control<QSplitter>(m_view, "Splitter1");
    auto* preview = Control<QScrollArea>(m_view, "sbPreview");
    EXPECT_EQ(List().width(), 153);
    // The preview has to begin where the splitter's handle ends: list width plus handle width.
    EXPECT_EQ(preview->x(), List().width() + splitter->handleWidth()) << "no gap between the list and the preview";
    splitter->setSizes({260, 600});
    EXPECT_EQ(List().width(), 260);
}

TEST_F(DrawImageListXTest, AReloadKeepsThePositionOrFallsBackToTheFirstEntry)
{
    Start(false);
    // Swelling is the last of three, at row 2, so a reload that simply went to the first entry
    // would be noticed.
    Select("Swelling");
    m_view.DoRefresh();
    EXPECT_EQ(List().currentRow(), 2);
    EXPECT_EQ(Name().text(), QStringLiteral("Swelling"));
    // Deleted behind the view's back. Two entries remain, row 2 no longer exists, and the position
    // falls back to row 0.
    SqlQuery(m_world.Db(), QStringLiteral("DELETE FROM draw_symbols WHERE name = 'Swelling'")).Exec();
    m_view.DoRefresh();
    EXPECT_EQ(List().currentRow(), 0);
    EXPECT_EQ(Name().text(), QStringLiteral("Fracture"));
}

TEST_F(DrawImageListXTest, NewFilesAreStoredInTheirFormatWithTheirKind)
{
    // One bit per pixel, to get a black-and-white file beside the coloured one.
    QImage mono(8, 8, QImage::Format_Mono);
    mono.fill(1);
    const QString png = File("Arrow.png", Filled(QImage::Format_RGB32, qRgb(0, 0, 255)), "PNG");
    const QString blackAndWhite = File("Line.bmp", mono, "BMP");
    Start(false);
    test::ScriptedDialogs dialogs;
    dialogs.AnswerFiles({png, blackAndWhite});
    Button("btnNew").click();
    EXPECT_EQ(Shown(), (QStringList{"Arrow.png", "Fracture", "Line.bmp", "Scar", "Swelling"}));
    // The kind follows from the picture: the coloured symbol is stored as 2 and the one-bit symbol
    // as 1.
    EXPECT_EQ(Stored("draw_symbols", "symbol", "symbol_type", "Arrow.png").second, 2);
    EXPECT_EQ(Stored("draw_symbols", "symbol", "symbol_type", "Line.bmp").second, 1);
    Select("Line.bmp");
    // A one-bit symbol cannot be made transparent by colour, so the box is disabled for it and
    // enabled for the coloured one.
    EXPECT_FALSE(Check("cbTransparent").isEnabled());
    Select("Arrow.png");
    EXPECT_TRUE(Check("cbTransparent").isEnabled());

    m_view.SetEditImages(true);
    m_view.InitForm(m_ticket, "embedded");
    const QString photo = File("PHOTO.JPE", Filled(QImage::Format_RGB32, qRgb(90, 120, 30)), "JPEG");
    dialogs.AnswerFiles({photo});
    Button("btnNew").click();
    const auto [picture, imageType] = Stored("draw_body_images", "image", "image_type", "PHOTO.JPE");
    // The format is detected from the stored bytes, not from the name, which proves that the
    // picture is kept as JPEG.
    QBuffer buffer;
    buffer.setData(picture);
    EXPECT_EQ(QImageReader(&buffer).format(), QByteArray("jpeg"));
    EXPECT_EQ(imageType, 0);
    EXPECT_TRUE(Shown().contains(QStringLiteral("PHOTO.JPE")));
    EXPECT_TRUE(dialogs.AllAnswersUsed());
}

TEST_F(DrawImageListXTest, AFileThatCannotBeStoredStopsTheWholeBatch)
{
    // An image extension with plain text inside: the name is acceptable, but the content cannot be
    // read as a picture.
    QFile text(m_files.filePath("notes.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no picture");
    text.close();
    const QString good = File("Good.png", Filled(QImage::Format_RGB32, qRgb(1, 2, 3)), "PNG");
    // A PNG picture under an extension nothing encodes.
    const QString unknown = File("Odd.xyz", Filled(QImage::Format_RGB32, qRgb(1, 2, 3)), "PNG");
    const std::pair<QString, const char*> cases[] = {{text.fileName(), "InvalidParameter"}, {unknown, "UnknownImageFormat"}};
    Start(false);
    for (const auto& [bad, status] : cases) {
        SCOPED_TRACE(status);
        test::ScriptedDialogs dialogs;
        // The good file comes first, so the check of the list below shows that it is not added
        // either when the next file fails.
        dialogs.AnswerFiles({good, bad}).AnswerMessage(mrOk);
        Button("btnNew").click();
        // The error follows the choice of files, so its text is the last one recorded.
        EXPECT_EQ(dialogs.Texts().last(),
                  QStringLiteral("Unknown image format. Error finding image encoder.[%1]").arg(QLatin1String(status)));
        EXPECT_EQ(dialogs.Calls().back().type, MsgDlgType::mtError);
        EXPECT_EQ(Shown(), kDemoSymbols);
        EXPECT_TRUE(m_view.IsTracking());
    }
}

TEST_F(DrawImageListXTest, ATransparentColourSymbolIsSavedAsSuchAndDrawnWithoutItsCornerColour)
{
    QImage picture = Filled(QImage::Format_RGB32, qRgb(255, 255, 255));
    // A single red pixel on white. The corner is white, so white is the colour that has to
    // disappear and the red pixel has to stay.
    picture.setPixel(3, 2, qRgb(200, 0, 0));
    const QString file = File("Dot.png", picture, "PNG");
    Start(false);
    test::ScriptedDialogs dialogs;
    dialogs.AnswerFiles({file});
    Button("btnNew").click();
    Select("Dot.png");
    EXPECT_FALSE(Button("btnUpdate").isEnabled());
    // Still opaque, since the box has not been checked.
    EXPECT_EQ(qAlpha(m_view.Preview().pixel(0, 0)), 255);

    Check("cbTransparent").click();
    EXPECT_TRUE(Button("btnUpdate").isEnabled());
    Button("btnUpdate").click();
    // The same symbol was kind 2 before; checking the box makes it 3.
    EXPECT_EQ(Stored("draw_symbols", "symbol", "symbol_type", "Dot.png").second, 3);
    EXPECT_FALSE(Button("btnUpdate").isEnabled());
    // Selected again after the save, so the box and the preview come from the stored entry.
    Select("Dot.png");
    EXPECT_TRUE(Check("cbTransparent").isChecked());
    EXPECT_EQ(qAlpha(m_view.Preview().pixel(0, 0)), 0);
    EXPECT_EQ(m_view.Preview().pixel(3, 2), qRgb(200, 0, 0));

    // Clearing the box and renaming go into one update, so the entry is found under its new name
    // with kind 2 again.
    Check("cbTransparent").click();
    Name().setText(QStringLiteral("Red dot"));
    Button("btnUpdate").click();
    EXPECT_EQ(Stored("draw_symbols", "symbol", "symbol_type", "Red dot").second, 2);
}

TEST_F(DrawImageListXTest, AnEntryTheServerKeepsIsDeactivatedInsteadOfDeleted)
{
    Start(true);
    test::ScriptedDialogs dialogs;
    // The answers are used in order: No for the first delete, Yes for the second.
    dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    Select("Body, front");
    Button("btnDelete").click();
    EXPECT_EQ(Shown(), kDemoBackgrounds) << "No keeps it";
    // Body, front is the third entry, so its row is 2.
    EXPECT_FALSE(m_view.IsInactive(2));
    Button("btnDelete").click();
    EXPECT_EQ(Shown(), kDemoBackgrounds) << "the demo drawing shows it";
    EXPECT_TRUE(m_view.IsInactive(2));
    // The neighbouring entry must keep its state, so the change hit the selected row alone.
    EXPECT_FALSE(m_view.IsInactive(1));
    EXPECT_FALSE(Check("cbActive").isChecked());

    // No drawing uses this new picture, so the same button and the same Yes remove it from the
    // list instead of deactivating it.
    dialogs.AnswerFiles({File("Hand.png", Filled(QImage::Format_RGB32, qRgb(9, 9, 9)), "PNG")}).AnswerMessage(mrYes);
    Button("btnNew").click();
    Select("Hand.png");
    Button("btnDelete").click();
    EXPECT_EQ(Shown(), kDemoBackgrounds) << "an unused entry is deleted";
    EXPECT_EQ(dialogs.Texts(),
              (QStringList{"Do you want to delete image: Body, front ?", "Do you want to delete image: Body, front ?", "",
                           "Do you want to delete image: Hand.png ?"}));
    EXPECT_TRUE(m_view.IsTracking());
}

} // namespace
} // namespace qor
