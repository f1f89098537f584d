/*
 * Takes files and stored bytes into the frame and checks what it keeps, reports and hands back.
 * The dialogs are scripted: answers are queued first, then btnScanClick runs the whole path of
 * file dialog, reading, size check and storing, and the recorded calls are inspected afterwards.
 * Picture files count as a change, whereas bytes passed to LoadImage do not. The remaining tests
 * cover ink that cannot be shown, the viewer's close button and the print record.
 */
#include "ImgFrameFixture.h"
#include "ParamName.h"

#include <QToolButton>

namespace qor::test {
namespace {

TEST_F(ImgFrameTest, APictureFileIsStoredInItsOwnFormatAfterTheSizeCheck)
{
    // The mixed-case name matters, because FileName is expected to return the whole path in lower
    // case.
    const QString path = WriteFile(QStringLiteral("Scan.PNG"), WriteImageFile(Page(120, 80), iffPng, icNone, 0));
    m_frame.SetMode(imPictureFile);
    int folderChanges = 0;
    m_frame.SetOnFolderChanged([&] { ++folderChanges; });
    // The dialog opens inside btnScanClick, so its answer has to be queued before the click.
    m_dialogs.AnswerFiles({path});
    m_frame.btnScanClick();
    EXPECT_TRUE(m_frame.ImagePresent());
    EXPECT_TRUE(m_frame.IsModified());
    EXPECT_TRUE(m_frame.ImageChanged());
    EXPECT_TRUE(m_frame.SizeChecked());
    EXPECT_EQ(m_frame.FileName(), path.toLower());
    EXPECT_EQ(m_frame.ImageFolder(), m_folder.path());
    EXPECT_EQ(folderChanges, 1);
    EXPECT_EQ(m_frame.GetFileExtension(), QStringLiteral("png"));
    const QByteArray stored = Stored();
    EXPECT_EQ(m_frame.StoredSize(), stored.size());
    // QImage equality also compares the pixel format, and a PNG may be read back in another one
    // than it was written from, so both sides are brought to RGB32.
    EXPECT_EQ(ReadImageFile(stored).image.convertToFormat(QImage::Format_RGB32),
              Page(120, 80).convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(m_dialogs.AllAnswersUsed());
}

TEST_F(ImgFrameTest, ABlackAndWhiteTiffStaysGroup4AndAnUnreadableFileIsReported)
{
    const QString tiff = WriteFile(QStringLiteral("old.tif"),
                                   WriteImageFile(Page(64, 40, QImage::Format_Mono), iffTiff, icCcittGroup4, 0));
    m_frame.SetMode(imPictureFile);
    m_dialogs.AnswerFiles({tiff});
    m_frame.btnScanClick();
    EXPECT_EQ(m_frame.FileInfo().format, iffTiff);
    EXPECT_EQ(ReadImageFile(Stored()).info.compression, icCcittGroup4);
    EXPECT_EQ(m_frame.GetFileExtension(), QStringLiteral("tif"));

    const QString cri = WriteFile(QStringLiteral("x.cri"), QByteArray("CRI\x01\x02 no picture"));
    m_dialogs.AnswerFiles({cri});
    m_dialogs.AnswerMessage(mrOk);
    m_frame.btnScanClick();
    // The calls so far are the file dialog of each click and then the error message, which is
    // therefore the last one.
    ASSERT_EQ(m_dialogs.Calls().size(), 3u);
    EXPECT_TRUE(m_dialogs.Calls().back().text.startsWith(QStringLiteral("Error reading image: ")));
    EXPECT_EQ(m_dialogs.Calls().back().type, MsgDlgType::mtError);
}

// A limit of 0 switches that check off. Going over maxSize refuses the file, while going over
// warningSize leaves the choice to the user.
struct SizeCase {
    const char* name;
    qint64 maxSize;
    qint64 warningSize;
    std::vector<ModalResult> answers; // to the messages of the first file
    int dialogsOpened;
    bool kept;
};

class ImgFrameSizeTest : public ImgFrameTest, public testing::WithParamInterface<SizeCase> {};

TEST_P(ImgFrameSizeTest, ChecksTheStoredSizeAgainstTheLimits)
{
    const SizeCase& c = GetParam();
    // Uncompressed, 200x200 pixels take 5,600 bytes at one bit a pixel and 160,000 at 32 bits, so
    // at any depth between the file is above 1000 and below 10,000,000.
    const QString big = WriteFile(QStringLiteral("big.bmp"), WriteImageFile(Page(200, 200), iffBmp, icNone, 0));
    m_frame.SetMaxSize(c.maxSize);
    m_frame.SetWarningSize(c.warningSize);
    m_frame.SetMode(imPictureFile);
    m_dialogs.AnswerFiles({big});
    for (ModalResult answer : c.answers)
        m_dialogs.AnswerMessage(answer);
    // A refused file makes the frame open the file dialog again; the empty answer is what ends
    // that loop.
    if (c.dialogsOpened > 1)
        m_dialogs.AnswerFiles({});
    m_frame.btnScanClick();
    EXPECT_EQ(m_frame.ImagePresent(), c.kept);
    // A refused image must be dropped completely and not just flagged as absent.
    EXPECT_EQ(m_frame.Image().isNull(), !c.kept);
    int opened = 0;
    for (const DialogCall& call : m_dialogs.Calls())
        opened += call.kind == DialogCall::Kind::Files;
    EXPECT_EQ(opened, c.dialogsOpened);
    EXPECT_TRUE(m_dialogs.AllAnswersUsed());
}

INSTANTIATE_TEST_SUITE_P(Limits, ImgFrameSizeTest,
                         testing::Values(SizeCase{"NoLimits", 0, 0, {}, 1, true},
                                         SizeCase{"OverMaxSizeOpensTheDialogAgain", 1000, 0, {mrOk}, 2, false},
                                         SizeCase{"OverWarningTakenAfterOk", 0, 1000, {mrOk}, 1, true},
                                         SizeCase{"OverWarningCancelledOpensAgain", 0, 1000, {mrCancel}, 2, false},
                                         SizeCase{"UnderBothLimits", 10'000'000, 10'000'000, {}, 1, true}),
                         ParamName{});

TEST_F(ImgFrameTest, TheSizeMessagesNameBothSizes)
{
    const QString big = WriteFile(QStringLiteral("big.bmp"), WriteImageFile(Page(200, 200), iffBmp, icNone, 0));
    m_frame.SetMaxSize(1024);
    m_frame.SetMode(imPictureFile);
    // The queue follows the order of events: the file is chosen, the refusal is confirmed, and the
    // reopened dialog returns nothing.
    m_dialogs.AnswerFiles({big}).AnswerMessage(mrOk).AnswerFiles({});
    m_frame.btnScanClick();
    // Call 0 is the file dialog, so the refusal is call 1.
    const DialogCall& refusal = m_dialogs.Calls().at(1);
    EXPECT_TRUE(refusal.text.startsWith(QStringLiteral("Selected image exceeding maxsize:\r\nSelection size: ")));
    // 1024 bytes print as 1.00 KB. The size of the selection is left open, as it depends on the
    // written file.
    EXPECT_TRUE(refusal.text.contains(QStringLiteral("\r\nMaxsize: 1.00 KB\r\n")));
    EXPECT_EQ(refusal.buttons, mbOK | mbHelp);
}

TEST_F(ImgFrameTest, AStoredImageReadFromItsBytesIsNotAChange)
{
    const QByteArray jpeg = WriteImageFile(Page(300, 200), iffJpeg, icJpeg, 90);
    m_frame.SetMode(imStoredImage);
    // Keeps each reported value, so the comparison below fails on a second call as well as on a
    // wrong one.
    std::vector<bool> changes;
    m_frame.SetOnChange([&](bool modified) { changes.push_back(modified); });
    m_frame.LoadImage(&jpeg);
    EXPECT_TRUE(m_frame.ImagePresent());
    EXPECT_FALSE(m_frame.IsModified());
    EXPECT_FALSE(m_frame.ImageChanged());
    EXPECT_EQ(changes, std::vector<bool>{false});
    EXPECT_GT(m_frame.StoredSize(), 0);
    // A stored image gives no extension, although its bytes are still JPEG.
    EXPECT_EQ(m_frame.GetFileExtension(), QString());
    EXPECT_EQ(ReadImageFile(Stored()).info.format, iffJpeg);
    for (const char* tool : {"btnRotateLeft", "btnRotateRight", "btnFlip", "btnCrop", "btnFit"})
        EXPECT_TRUE(Control<QToolButton>(tool)->isEnabled()) << tool;
}

TEST_F(ImgFrameTest, AnImageWithInkThatCannotBeShownKeepsItsInkAndMayNotBeChanged)
{
    const QByteArray jpeg = WriteImageFile(Page(300, 200), iffJpeg, icJpeg, 90);
    m_dialogs.AnswerMessage(mrOk);
    m_frame.SetMode(imStoredImage);
    // InitInk has not been called here, so the frame has nothing to show the ink with and has to
    // hold the document as plain text.
    m_frame.SetInkDocument(QStringLiteral("<DrawDoc><Ink>abc</Ink></DrawDoc>"));
    m_frame.LoadImage(&jpeg);
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(
        m_dialogs.Calls().front().text,
        QStringLiteral(
            "Image contains ink. To view it Ink has to be enabled.\r\nEditing image is not allowed until Ink is viewable."));
    for (const char* tool : {"btnRotateLeft", "btnRotateRight", "btnFlip", "btnCrop"})
        EXPECT_FALSE(Control<QToolButton>(tool)->isEnabled()) << tool;
    // Zooming leaves the pixels alone and stays available, unlike the tools that would move them
    // away from the ink.
    EXPECT_TRUE(Control<QToolButton>("btnZoomIn")->isEnabled());
    EXPECT_EQ(m_frame.GetInkDocument(), QStringLiteral("<DrawDoc><Ink>abc</Ink></DrawDoc>"));
}

TEST_F(ImgFrameTest, TheViewerClosesItsWindowWithTheScanButton)
{
    QWidget window;
    // The window owns the frame and deletes it, so there is no delete here.
    auto* frame = new TZVImgFrame(&window);
    window.show();
    frame->SetViewerMode(true);
    frame->SetMode(imStoredImage);
    auto* scan = frame->findChild<QToolButton*>(QStringLiteral("btnScan"));
    EXPECT_EQ(scan->text(), QStringLiteral("Close"));
    EXPECT_TRUE(scan->isVisibleTo(frame));
    EXPECT_FALSE(frame->findChild<QToolButton*>(QStringLiteral("btnCrop"))->isVisibleTo(frame));
    // In viewer mode the click closes the window and starts no scan. The window lives on the
    // stack, so it can still be asked whether it is visible.
    frame->btnScanClick();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(ImgFrameTest, ThePrintRecordHoldsTheImageAsABitmapAndTheName)
{
    const QByteArray png = WriteImageFile(Page(30, 20), iffPng, icNone, 0);
    m_frame.SetMode(imStoredImage);
    m_frame.LoadImage(&png);
    DataSet* record = m_frame.GetImageDataSet();
    // The record is dereferenced next, so a null has to end the test here.
    ASSERT_NE(record, nullptr);
    const ImageFileContent printed = ReadImageFile(record->FieldByName(QStringLiteral("Attachment")).AsBytes());
    // A PNG was loaded, yet the record holds a BMP: printing gets a converted copy, not the stored
    // bytes.
    EXPECT_EQ(printed.info.format, iffBmp);
    EXPECT_EQ(printed.image.size(), QSize(30, 20));
}

} // namespace
} // namespace qor::test
