/*
 * Checks the picture and comment mini panels against patients stored through the facade: where a
 * photo is placed, how a comment is cut to the view, and which notifications cause a reload. A
 * test stores a patient, calls Bind to set it on the shared party and bind a panel to that party,
 * then loads, refreshes or notifies the panel and inspects its label or text view. Both panels are
 * fixture members and report overview commands to the same two lists.
 */
#include "DataSetContent.h"
#include "PatientCardTestSupport.h"

#include "DataSet.h"
#include "DefinedMacroCommands.h"
#include "EditPatientFacade.h"
#include "FacadeProxy.h"
#include "Error.h"
#include "PatTypes.h"
#include "PatientAttributes2_Mini_Comment.h"
#include "PatientAttributes2_Mini_Picture.h"
#include "RichFormats.h"
#include "RichViewStyle.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace qor::test {
namespace {

// Pixels of the view's height that the text may not use when the words are fitted. At the default
// height of 96 this leaves 76 for the comment. The panel's own limit has to agree with it, or the
// one-word-more check fails.
constexpr int kDocumentReserve = 20;

// Encodes a one-colour JPEG in memory. The format is lossy, so tests compare the colour with a
// tolerance, not exactly.
QByteArray JpegOf(const QSize& size, const QColor& color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

// A text block reduced to what the tests compare: its text and its two style numbers.
struct Paragraph {
    QString text;
    int textStyle = -1;
    int paraStyle = -1;
};

// The text style is read from a block's first fragment and stands for the whole paragraph. An
// empty document still has one block, so a count of one does not prove that there is text.
std::vector<Paragraph> ParagraphsOf(const QTextDocument& document)
{
    std::vector<Paragraph> paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        paragraphs.push_back(
            {block.text(), TextStyleOf(block.begin().fragment().charFormat()), ParaStyleOf(block.blockFormat())});
    return paragraphs;
}

// Setting the width lays the text out anew and changes the document passed in, so callers hand
// over a copy, not the one on screen.
double HeightAtWidth(QTextDocument& document, int width)
{
    document.setTextWidth(width);
    return document.size().height();
}

// "word1 word2 ..." of that many words.
QString Words(int count)
{
    QStringList words;
    for (int number = 1; number <= count; ++number)
        words.append(QStringLiteral("word%1").arg(number));
    return words.join(u' ');
}

// The picture and comment panels of a stored patient of the casebook's party, their overview
// commands recorded.
class MiniPictureCommentTest : public PatientCardTest {
protected:
    // This patient has neither comment nor photo, which the tests for null and missing data rely
    // on.
    int NewPatient()
    {
        const QDate birthDate(1961, 4, 12);
        return StorePatient(NewCodeNumber(birthDate, false), QStringLiteral("Lind, Maja"), birthDate);
    }

    int NewPatientWithComment(const QString& comment)
    {
        const QDate birthDate(1975, 9, 3);
        return StorePatient([&](DataSet& row) {
            row.FieldByName(QStringLiteral("CodeNumberType")).SetAsString(QStringLiteral("C"));
            row.FieldByName(QStringLiteral("CodeNumber")).SetAsString(NewCodeNumber(birthDate, true));
            row.FieldByName(QStringLiteral("Name")).SetAsString(QStringLiteral("Berg, Olof"));
            row.FieldByName(QStringLiteral("BirthDate")).SetAsDateTime(birthDate.startOfDay());
            row.FieldByName(QStringLiteral("Comment")).SetAsString(comment);
        });
    }

    // Changes the stored patient only. A loaded panel keeps showing the old text until it is
    // notified or refreshed.
    void ChangeComment(int patientId, const QString& comment) const
    {
        ChangePatient(patientId, [&](DataSet& row) { row.FieldByName(QStringLiteral("Comment")).SetAsString(comment); });
    }

    // Stores the photo row; a row without photo bytes keeps Photo null.
    void StorePhotoRow(int patientId, const std::optional<QByteArray>& photo) const
    {
        // For a patient without a photo the fetched set supplies the columns to append to. Callers
        // use this only while the patient has no photo row.
        const std::unique_ptr<DataSet> row = FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::GetPatientPhoto,
                                                               patientId);
        row->Append();
        row->FieldByName(QStringLiteral("PatientID")).SetAsInteger(patientId);
        if (photo)
            row->FieldByName(QStringLiteral("Photo")).SetAsBytes(*photo);
        row->Post();
        FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::SavePatientPhoto, *row);
    }

    // The photo is 180 by 240, the 3 to 4 proportion that the placement works with, and larger
    // than the 144 by 192 it gets in a panel 200 high.
    void StorePhoto(int patientId) const { StorePhotoRow(patientId, JpegOf(QSize(180, 240), Qt::darkCyan)); }

    // The patient must have a photo row. Delete takes it out of the fetched set, and saving that
    // set carries the removal to the server.
    void RemovePhoto(int patientId) const
    {
        const std::unique_ptr<DataSet> row = FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::GetPatientPhoto,
                                                               patientId);
        row->Delete();
        FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::SavePatientPhoto, *row);
    }

    // Sets the patient before binding. Both panels use the same party, so binding one for a new
    // patient changes the patient for the other as well. It may be called again on a panel that is
    // already bound, as the loops over comments and patients do.
    void Bind(TZVMiniFrame& panel, const QString& variant, int patientId)
    {
        modules.casebook.party.Patient().SetID(patientId);
        panel.BindToModule(TModuleFrameBinding{&modules.casebook.party, variant, QString(), TModuleCommand::mcMini, &module,
                                               TModuleID::miPatAttributes});
        panel.SetOnExecuteCommand([this](QObject* sender, const QString& text) {
            senders.append(sender);
            commands.append(text);
        });
    }

    // Builds the expected text with the macro command class, so these tests do not depend on how
    // the command is written.
    static QString OverviewCommandFor(int patientId)
    {
        TZVViewPatientInfoMacroCommand command;
        command.SetPatientID(patientId);
        return command.GetCommandText();
    }

    TfrmPatientAttributes2MiniPictures pictures{nullptr, bus};
    TfrmPatientAttributes2MiniComment comments{nullptr, bus};
    // Runs parallel to commands: the entry at an index is the object that sent the command at the
    // same index.
    QList<QObject*> senders;
    QStringList commands;
};

// --- Picture panel ---

TEST(MiniPicturePlacementTest, FitsAPortraitByWidthOrByHeightCentred)
{
    struct Case {
        QSize panel;
        QRect expected;
    };
    // A margin of 4 surrounds the photo. For 250 x 200 that leaves 242 x 192; full width would
    // need a height of 323, so height decides: 192 * 3 / 4 = 144 wide, and (250 - 144) / 2 = 53
    // from the left. A narrow panel is filled by width instead, and the photo then stays at the
    // top and is not centred down the panel.
    const Case cases[] = {
        {QSize(250, 200), QRect(53, 4, 144, 192)},  // 242 x 323 is too high
        {QSize(400, 200), QRect(128, 4, 144, 192)}, // wide: centred across
        {QSize(120, 300), QRect(4, 4, 112, 149)},   // narrow: 112 x round(149.33)
        {QSize(158, 208), QRect(4, 4, 150, 200)},   // exactly as high as allowed
        {QSize(158, 207), QRect(5, 4, 149, 199)},   // one pixel less: by height, round(4.5) left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.panel.width() << " x " << c.panel.height());
        EXPECT_EQ(TfrmPatientAttributes2MiniPictures::PhotoPlacement(c.panel), c.expected);
    }
}

// The panel is not bound here, so these values come from its construction alone.
TEST_F(MiniPictureCommentTest, PicturePanelIsVariantFourWithItsCaptionSizeAndHelp)
{
    EXPECT_EQ(pictures.Caption(), QStringLiteral("Picture"));
    EXPECT_EQ(pictures.size(), QSize(250, 200));
    EXPECT_EQ(HelpContextOf(&pictures.Image()), TfrmPatientAttributes2MiniPictures::kHelpContext);
    EXPECT_EQ(pictures.Image().parentWidget(), &pictures);
    // With scaled contents the label stretches the picture to its own geometry, so the pixmap
    // itself can keep the photo's full size.
    EXPECT_TRUE(pictures.Image().hasScaledContents());
    EXPECT_TRUE(pictures.Image().pixmap().isNull());
}

TEST_F(MiniPictureCommentTest, PhotoIsPlacedInTheDefaultAndInAWidePanel)
{
    const int patientId = NewPatient();
    StorePhoto(patientId);
    struct Case {
        QSize panel;
        QRect expected;
    };
    for (const Case& c : {Case{QSize(250, 200), QRect(53, 4, 144, 192)}, Case{QSize(600, 200), QRect(228, 4, 144, 192)}}) {
        SCOPED_TRACE(testing::Message() << c.panel.width() << " x " << c.panel.height());
        // A new panel for each size, so the second case cannot pass on the picture or geometry of
        // the first. It is resized before loading.
        TfrmPatientAttributes2MiniPictures panel(nullptr, bus);
        Bind(panel, QStringLiteral("4"), patientId);
        panel.resize(c.panel);
        panel.LoadData();
        EXPECT_EQ(panel.Image().geometry(), c.expected);
        // The pixmap keeps the stored 180 x 240, although the label is only 144 x 192.
        EXPECT_EQ(panel.Image().pixmap().size(), QSize(180, 240));
        // The middle pixel tells that it is the stored photo: dark cyan has green 128 and red 0,
        // and the limits allow for JPEG loss.
        const QColor centre = panel.Image().pixmap().toImage().pixelColor(90, 120);
        EXPECT_NEAR(centre.green(), QColor(Qt::darkCyan).green(), 8);
        EXPECT_LT(centre.red(), 16);
    }
}

// A missing row and a row with a null photo must behave alike: the load touches neither the pixmap
// nor the label's place.
TEST_F(MiniPictureCommentTest, PatientWithoutPhotoLeavesTheImageAsItIs)
{
    struct Case {
        const char* name;
        bool withNullRow;
    };
    for (const Case& c : {Case{"no photo row", false}, Case{"a row whose photo is null", true}}) {
        SCOPED_TRACE(c.name);
        const int patientId = NewPatient();
        if (c.withNullRow)
            StorePhotoRow(patientId, std::nullopt);
        Bind(pictures, QStringLiteral("4"), patientId);
        // A red picture at an odd position stands in as earlier content. Placement would not give
        // this geometry, so a label that had been moved would be noticed.
        const QPixmap shown = QPixmap::fromImage(QImage::fromData(JpegOf(QSize(30, 40), Qt::red), "JPEG"));
        pictures.Image().setPixmap(shown);
        pictures.Image().setGeometry(7, 8, 30, 40);

        pictures.LoadData();

        // An equal cache key means the very same pixmap, not just one that looks alike.
        EXPECT_EQ(pictures.Image().pixmap().cacheKey(), shown.cacheKey());
        EXPECT_EQ(pictures.Image().geometry(), QRect(7, 8, 30, 40));
    }
}

// Bytes that cannot be decoded as JPEG must raise an error to the caller, unlike a missing photo,
// which passes silently. The label stays empty.
TEST_F(MiniPictureCommentTest, PhotoThatIsNoJpegRaisesAndLeavesTheImage)
{
    const int patientId = NewPatient();
    StorePhotoRow(patientId, QByteArray("GIF89a, not a photo at all"));
    Bind(pictures, QStringLiteral("4"), patientId);

    EXPECT_THROW(pictures.LoadData(), Exception);
    EXPECT_TRUE(pictures.Image().pixmap().isNull());
}

TEST_F(MiniPictureCommentTest, PhotoNotificationReloadsThePictureAndOthersDoNot)
{
    const int patientId = NewPatient();
    Bind(pictures, QStringLiteral("4"), patientId);
    pictures.LoadData();
    // The photo is stored after the load, so the label is still empty while the photo already
    // exists. Any reload would therefore show at once, which is how the loop detects a wrong
    // reaction.
    StorePhoto(patientId);

    for (const int other : {PatientAttributesNotify::kPersonalData, PatientAttributesNotify::kRelatives,
                            PatientAttributesNotify::kComment, PatientAttributesNotify::kOtherAddresses}) {
        pictures.DoModuleNotify(other);
        EXPECT_TRUE(pictures.Image().pixmap().isNull()) << "notification " << other;
    }
    pictures.DoModuleNotify(PatientAttributesNotify::kPhoto);
    EXPECT_EQ(pictures.Image().pixmap().size(), QSize(180, 240));
    EXPECT_EQ(pictures.Image().geometry(), QRect(53, 4, 144, 192));
}

// LoadData leaves the label alone when there is no photo, so a removed photo would stay on screen
// if the refresh did not begin with a new label.
TEST_F(MiniPictureCommentTest, RefreshStartsFromANewEmptyImage)
{
    const int patientId = NewPatient();
    StorePhoto(patientId);
    Bind(pictures, QStringLiteral("4"), patientId);
    pictures.LoadData();
    // QPointer turns null when its object is deleted, which tells a replaced label from one that
    // was merely cleared. The label must be fetched again through Image() after each refresh.
    QPointer<QLabel> loaded = &pictures.Image();

    RemovePhoto(patientId);
    pictures.RefreshData();

    EXPECT_TRUE(loaded.isNull());
    EXPECT_EQ(pictures.Image().parentWidget(), &pictures);
    EXPECT_TRUE(pictures.Image().pixmap().isNull());

    StorePhoto(patientId);
    QPointer<QLabel> empty = &pictures.Image();
    pictures.RefreshData();
    EXPECT_TRUE(empty.isNull());
    EXPECT_EQ(pictures.Image().pixmap().size(), QSize(180, 240));
    // Exactly one label may remain; a replaced one left as a child would still lie in the panel.
    EXPECT_EQ(pictures.findChildren<QLabel*>().size(), 1);
}

// --- Comment panel ---

TEST_F(MiniPictureCommentTest, CommentPanelIsVariantFiveWithAPlainReadOnlyView)
{
    EXPECT_EQ(comments.Caption(), QStringLiteral("Patient comments"));
    EXPECT_EQ(comments.size(), QSize(401, 96));
    QTextBrowser& view = comments.RichView1();
    EXPECT_EQ(view.objectName(), QStringLiteral("RichView1"));
    EXPECT_EQ(HelpContextOf(&view), TfrmPatientAttributes2MiniComment::kViewHelpContext);
    EXPECT_TRUE(view.isReadOnly());
    EXPECT_EQ(view.frameShape(), QFrame::NoFrame);
    EXPECT_EQ(view.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(view.geometry(), comments.rect());
    // Qt holds back the resize of a hidden widget until it is shown, and layout work may be
    // queued. Hence the show and the run of posted events before the view's size is checked.
    comments.resize(500, 150);
    comments.show();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(view.geometry(), QRect(0, 0, 500, 150));
}

// Blanks at both ends are trimmed, and a comment that fits gets no "more..." paragraph.
TEST_F(MiniPictureCommentTest, ShortCommentIsShownWholeAsOneJournalParagraph)
{
    Bind(comments, QStringLiteral("5"), NewPatientWithComment(QStringLiteral("  Allergic to penicillin.  ")));
    comments.LoadData();

    const std::vector<Paragraph> paragraphs = ParagraphsOf(*comments.RichView1().document());
    ASSERT_EQ(paragraphs.size(), 1u);
    EXPECT_EQ(paragraphs[0].text, QStringLiteral("Allergic to penicillin."));
    EXPECT_EQ(paragraphs[0].textStyle, RichViewStyles::kNormalText);
    EXPECT_EQ(paragraphs[0].paraStyle, RichViewStyles::kJournalTextPara);
}

TEST_F(MiniPictureCommentTest, LineBreaksOfTheCommentBecomeBlanks)
{
    struct Case {
        QString stored;
        QString shown;
    };
    // A CR LF pair gives one blank, not two, and a lone LF or CR gives one as well. Breaks at
    // either end vanish, so no blank or empty paragraph remains there.
    const Case cases[] = {
        {QStringLiteral("Needs interpreter\r\nSpeaks Finnish"), QStringLiteral("Needs interpreter Speaks Finnish")},
        {QStringLiteral("Line one\nLine two\rLine three"), QStringLiteral("Line one Line two Line three")},
        {QStringLiteral("\r\nStarts with a break\r\n"), QStringLiteral("Starts with a break")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        Bind(comments, QStringLiteral("5"), NewPatientWithComment(c.stored));
        comments.LoadData();
        const std::vector<Paragraph> paragraphs = ParagraphsOf(*comments.RichView1().document());
        ASSERT_EQ(paragraphs.size(), 1u);
        EXPECT_EQ(paragraphs[0].text, c.shown);
    }
}

TEST_F(MiniPictureCommentTest, LongCommentShowsTheWordsThatFitThenMore)
{
    const QString comment = Words(200);
    Bind(comments, QStringLiteral("5"), NewPatientWithComment(comment));
    comments.LoadData();

    QTextBrowser& view = comments.RichView1();
    const std::vector<Paragraph> paragraphs = ParagraphsOf(*view.document());
    ASSERT_EQ(paragraphs.size(), 2u);
    const QString shown = paragraphs[0].text;
    ASSERT_FALSE(shown.isEmpty());
    // The blank after the shown text proves that the cut falls between words: text ending in
    // "word1", cut out of "word12", would be followed by "2" and fail.
    ASSERT_TRUE(comment.startsWith(shown + u' ')) << shown.toStdString();
    EXPECT_EQ(paragraphs[1].text, QStringLiteral("more..."));
    EXPECT_EQ(paragraphs[1].textStyle, RichViewStyles::kNormalText);
    EXPECT_EQ(paragraphs[1].paraStyle, RichViewStyles::kJournalTextPara);

    // The words shown fit the view; one word more would not.
    const int limit = view.height() - kDocumentReserve;
    // Measuring changes the width and text, so it is done on a clone and the view stays as it was.
    std::unique_ptr<QTextDocument> words(view.document()->clone());
    QTextCursor more(words->lastBlock());
    // Selecting the last block takes in the separator before it, so removal leaves no empty
    // paragraph that would add to the height. The limit applies to the words without the "more..."
    // line.
    more.select(QTextCursor::BlockUnderCursor);
    more.removeSelectedText();
    EXPECT_LE(HeightAtWidth(*words, view.width()), limit);
    // Skips the blank after the shown words and takes the next word up to the following blank.
    // With it the text must pass the limit, otherwise the panel stopped too early.
    const QString nextWord = comment.mid(shown.size() + 1).section(u' ', 0, 0);
    QTextCursor end(words->firstBlock());
    end.movePosition(QTextCursor::EndOfBlock);
    end.insertText(u' ' + nextWord);
    EXPECT_GT(HeightAtWidth(*words, view.width()), limit);
}

// A run of 3000 letters without a blank is a single word and is not cut inside. Since it does not
// fit, "more..." must be the first and only paragraph, with no empty one before it.
TEST_F(MiniPictureCommentTest, CommentWithoutAWordThatFitsShowsOnlyMore)
{
    Bind(comments, QStringLiteral("5"), NewPatientWithComment(QString(3000, u'x')));
    comments.LoadData();

    const std::vector<Paragraph> paragraphs = ParagraphsOf(*comments.RichView1().document());
    ASSERT_EQ(paragraphs.size(), 1u);
    EXPECT_EQ(paragraphs[0].text, QStringLiteral("more..."));
    EXPECT_EQ(paragraphs[0].paraStyle, RichViewStyles::kJournalTextPara);
}

// Unlike the picture panel, which keeps its old image, this panel must clear what it showed. The
// assertion first makes sure that the stored comment is null and not just empty.
TEST_F(MiniPictureCommentTest, NullCommentLeavesTheViewEmpty)
{
    const int patientId = NewPatient();
    ASSERT_TRUE(StoredPatient(patientId)->FieldByName(QStringLiteral("Comment")).IsNull());
    Bind(comments, QStringLiteral("5"), patientId);
    comments.RichView1().setPlainText(QStringLiteral("left from before"));

    comments.LoadData();

    EXPECT_TRUE(comments.RichView1().document()->isEmpty());
}

TEST_F(MiniPictureCommentTest, CommentNotificationShowsTheNewCommentAndOthersDoNot)
{
    const int patientId = NewPatientWithComment(QStringLiteral("Old comment"));
    Bind(comments, QStringLiteral("5"), patientId);
    comments.LoadData();
    // The new text is stored without notifying the panel, so it still shows the old one, and a
    // reload on a wrong notification would be seen as "New comment".
    ChangeComment(patientId, QStringLiteral("New comment"));

    for (const int other : {PatientAttributesNotify::kPersonalData, PatientAttributesNotify::kRelatives,
                            PatientAttributesNotify::kPhoto, PatientAttributesNotify::kOtherAddresses}) {
        comments.DoModuleNotify(other);
        EXPECT_EQ(comments.RichView1().toPlainText(), QStringLiteral("Old comment")) << "notification " << other;
    }
    comments.DoModuleNotify(PatientAttributesNotify::kComment);
    EXPECT_EQ(comments.RichView1().toPlainText(), QStringLiteral("New comment"));

    // RefreshData must fetch the comment again by itself, without any notification.
    ChangeComment(patientId, QStringLiteral("Refreshed comment"));
    comments.RefreshData();
    EXPECT_EQ(comments.RichView1().toPlainText(), QStringLiteral("Refreshed comment"));
}

TEST_F(MiniPictureCommentTest, MouseMoveOverTheCommentClearsTheSelection)
{
    Bind(comments, QStringLiteral("5"), NewPatientWithComment(QStringLiteral("Selected words")));
    comments.LoadData();
    QTextBrowser& view = comments.RichView1();
    QTextCursor all(view.document());
    all.select(QTextCursor::Document);
    view.setTextCursor(all);
    ASSERT_TRUE(view.textCursor().hasSelection());

    // A move with no button pressed, sent to the viewport because a scroll area receives its mouse
    // events there. It must drop the selection and leave the text alone.
    QMouseEvent move(QEvent::MouseMove, QPointF(20, 10), QPointF(20, 10), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &move);

    EXPECT_FALSE(view.textCursor().hasSelection());
    EXPECT_EQ(view.toPlainText(), QStringLiteral("Selected words"));
}

// --- Both panels ---

TEST_F(MiniPictureCommentTest, OpenOverviewRunsThePatientOverviewOfTheParty)
{
    const int patientId = NewPatient();
    for (TZVMiniFrame* panel : {static_cast<TZVMiniFrame*>(&pictures), static_cast<TZVMiniFrame*>(&comments)}) {
        SCOPED_TRACE(panel->Caption().toStdString());
        // Both lists are emptied for each panel, so the count of one and index 0 refer to the
        // panel at hand.
        senders.clear();
        commands.clear();
        Bind(*panel, QString(), patientId);

        panel->OpenOverview();

        ASSERT_EQ(commands.size(), 1);
        EXPECT_EQ(commands[0], OverviewCommandFor(patientId));
        // Guards the comparison above, which would also hold if both texts were empty.
        EXPECT_FALSE(commands[0].isEmpty());
        EXPECT_EQ(senders[0], panel);
    }
}

// The party's patient ID is -1 here, which stands for no patient. Neither panel may then send a
// command, and the check after the loop covers both.
TEST_F(MiniPictureCommentTest, OpenOverviewWithoutAPatientRunsNothing)
{
    for (TZVMiniFrame* panel : {static_cast<TZVMiniFrame*>(&pictures), static_cast<TZVMiniFrame*>(&comments)}) {
        Bind(*panel, QString(), -1);
        panel->OpenOverview();
    }
    EXPECT_TRUE(commands.isEmpty());
}

} // namespace
} // namespace qor::test
