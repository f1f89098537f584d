/*
 * Drives the scan modes of the frame against a scripted scanner: which sources are offered, what
 * settings are sent to the scanner, and how the result is stored. A frame reads its sources while
 * it is being created, so each test first fills the scanner, then calls NewFrame, then clicks.
 * Documents go out as one-bit scans with a running preview, pictures as 24-bit scans through the
 * source's own dialog. Messages are answered from a queue filled before the step that raises them.
 */
#include "ImgFrameFixture.h"
#include "ParamName.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>

#include <memory>

namespace qor::test {
namespace {

// The frame looks its sources up when created: these tests make theirs after adding sources.
class ImgFrameScanTest : public ImgFrameTest {
protected:
    // Replaces the frame of an earlier call, which is destroyed, so a reference kept from before
    // must not be used again. Sources added after this call come too late for the frame it
    // returns.
    TZVImgFrame& NewFrame(int mode)
    {
        m_scanFrame = std::make_unique<TZVImgFrame>();
        m_scanFrame->resize(900, 700);
        m_scanFrame->show();
        m_scanFrame->SetMode(mode);
        return *m_scanFrame;
    }

    // Searches the frame made last by NewFrame and not the fixture's m_frame. The result is null
    // when no child has both this name and this type, and the tests use it unchecked.
    template <typename T>
    T* ScanControl(const char* name)
    {
        return m_scanFrame->findChild<T*>(QLatin1String(name));
    }

    // Null until NewFrame has run; ScanControl must not be called before that.
    std::unique_ptr<TZVImgFrame> m_scanFrame;
};

// Scanning needs at least one source, while choosing one needs two or more. The test body does not
// read the name; gtest wants test names to be unique and made of letters, digits or underscores.
struct SourcesCase {
    const char* name;
    int sources;
    bool scanEnabled;
    bool sourceEnabled;
    const char* hint;
};

class ImgFrameSourcesTest : public ImgFrameScanTest, public testing::WithParamInterface<SourcesCase> {};

TEST_P(ImgFrameSourcesTest, TheScanButtonsFollowTheInstalledSources)
{
    const SourcesCase& c = GetParam();
    // The source added first is the selected one, which is why the row with two sources also
    // expects the flatbed in its hint.
    for (int source = 0; source < c.sources; ++source)
        m_scanner.AddSource(source == 0 ? QStringLiteral("flatbed") : QStringLiteral("feeder"));
    for (int mode : {int(imScannedDocument), int(imScannedPicture)}) {
        TZVImgFrame& frame = NewFrame(mode);
        EXPECT_EQ(frame.SourceCount(), c.sources);
        EXPECT_EQ(ScanControl<QToolButton>("btnScan")->isEnabled(), c.scanEnabled) << mode;
        EXPECT_EQ(ScanControl<QToolButton>("btnSource")->isEnabled(), c.sourceEnabled) << mode;
        EXPECT_EQ(ScanControl<QToolButton>("btnScan")->toolTip(), QString::fromUtf8(c.hint));
        EXPECT_EQ(ScanControl<QLabel>("lblSource")->text(), QString::fromUtf8(c.hint));
        EXPECT_TRUE(ScanControl<QLabel>("lblSource")->isVisibleTo(&frame));
    }
    // Having no source is told by the hint alone; a message box is kept for a scanner library that
    // cannot be loaded.
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

INSTANTIATE_TEST_SUITE_P(Sources, ImgFrameSourcesTest,
                         testing::Values(SourcesCase{"None", 0, false, false, "No twainsource installed."},
                                         SourcesCase{"One", 1, true, false, "Selected source: flatbed"},
                                         SourcesCase{"Two", 2, true, true, "Selected source: flatbed"}),
                         ParamName{});

TEST_F(ImgFrameScanTest, WithoutTheScannerLibraryTheScanModesSaySo)
{
    // Both the missing library and the answer must be in place before NewFrame, since the message
    // appears while the frame is made and put into its mode.
    m_scanner.SetMissing();
    m_dialogs.AnswerMessage(mrOk);
    TZVImgFrame& frame = NewFrame(imScannedDocument);
    EXPECT_TRUE(frame.TwainMissing());
    // Stops the test here if no message came, as front() on an empty list is undefined.
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().front().text, QStringLiteral("Twain library could not be loaded, check if source is loaded"));
    EXPECT_FALSE(ScanControl<QToolButton>("btnScan")->isEnabled());
    EXPECT_FALSE(ScanControl<QToolButton>("btnSource")->isEnabled());
}

TEST_F(ImgFrameScanTest, ADocumentIsScannedBlackAndWhiteIntoThePreviewAndStoredAsGroup4)
{
    m_scanner.AddSource(QStringLiteral("flatbed"), {Page(300, 2000)});
    TZVImgFrame& frame = NewFrame(imScannedDocument);
    frame.SetResolution(200);
    int changes = 0;
    // Adding the bool counts just the calls that report a modification; calls with false add
    // nothing.
    frame.SetOnChange([&](bool modified) { changes += modified; });
    frame.btnScanClick();
    ASSERT_EQ(m_scanner.Scans().size(), 1);
    const ScanSettings& sent = m_scanner.Scans().front();
    EXPECT_EQ(sent.pixelType, ScanPixelType::BlackWhite);
    EXPECT_EQ(sent.bitDepth, 1);
    EXPECT_DOUBLE_EQ(sent.resolution, 200);
    EXPECT_FALSE(sent.showSourceDialog);
    // Redrawn every ten rows: 200 times for 2000 rows.
    EXPECT_EQ(frame.PreviewCounter(), 2000);
    // The preview is hidden again once the scan has ended.
    EXPECT_FALSE(ScanControl<QLabel>("imgPreview")->isVisible());
    EXPECT_TRUE(frame.ImagePresent());
    EXPECT_TRUE(frame.IsModified());
    EXPECT_GE(changes, 1);
    // The one-bit depth is what makes Group 4 possible; a grey or colour scan in this mode would
    // be stored as PackBits.
    EXPECT_EQ(frame.Image().depth(), 1);
    EXPECT_EQ(frame.GetFileExtension(), QStringLiteral("tif"));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    frame.SaveImageToStream(buffer);
    const ImageFileContent stored = ReadImageFile(buffer.data());
    EXPECT_EQ(stored.info.format, iffTiff);
    EXPECT_EQ(stored.info.compression, icCcittGroup4);
    // The size shown to the user has to equal the bytes that are really written.
    EXPECT_EQ(frame.StoredSize(), buffer.data().size());
}

TEST_F(ImgFrameScanTest, APictureIsAcquiredInColourThroughTheSourceDialogAndStoredAsJpeg)
{
    m_scanner.AddSource(QStringLiteral("flatbed"), {Page(300, 200)});
    TZVImgFrame& frame = NewFrame(imScannedPicture);
    frame.btnScanClick();
    ASSERT_EQ(m_scanner.Scans().size(), 1);
    EXPECT_EQ(m_scanner.Scans().front().pixelType, ScanPixelType::Rgb);
    EXPECT_EQ(m_scanner.Scans().front().bitDepth, 24);
    EXPECT_TRUE(m_scanner.Scans().front().showSourceDialog);
    // The counter stays 0 because a picture scan does not run through the row-by-row preview.
    EXPECT_EQ(frame.PreviewCounter(), 0);
    EXPECT_EQ(frame.GetFileExtension(), QStringLiteral("jpg"));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    frame.SaveImageToStream(buffer);
    EXPECT_EQ(ReadImageFile(buffer.data()).info.format, iffJpeg);
}

TEST_F(ImgFrameScanTest, AScanErrorGivesItsNumberAndKeepsTheImage)
{
    m_scanner.AddSource(QStringLiteral("flatbed"), {Page(30, 20)});
    TZVImgFrame& frame = NewFrame(imScannedPicture);
    frame.btnScanClick();
    // QImage shares its data and copies on write, so this keeps the first scan's pixels whatever
    // the frame does later.
    const QImage first = frame.Image();
    // The failure is set after one good scan, so that there is an image to lose.
    m_scanner.SetScanFailure(9);
    m_dialogs.AnswerMessage(mrOk);
    frame.btnScanClick();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().front().text, QStringLiteral("Twain error: 9"));
    EXPECT_EQ(m_dialogs.Calls().front().type, MsgDlgType::mtError);
    EXPECT_EQ(frame.Image(), first);
}

TEST_F(ImgFrameScanTest, ClosingTheSourceDialogWithoutScanningChangesNothing)
{
    // A source without pages delivers nothing, which acts like a source dialog closed without
    // scanning.
    m_scanner.AddSource(QStringLiteral("flatbed"));
    TZVImgFrame& frame = NewFrame(imScannedPicture);
    frame.btnScanClick();
    EXPECT_FALSE(frame.ImagePresent());
    EXPECT_FALSE(frame.IsModified());
}

// The list replaces the spin box when there is a real choice: a single resolution, like none,
// keeps the spin box.
struct ResolutionsCase {
    const char* name;
    QList<int> resolutions;
    bool list;
};

class ImgFrameResolutionsTest : public ImgFrameScanTest, public testing::WithParamInterface<ResolutionsCase> {};

TEST_P(ImgFrameResolutionsTest, ASourceWithSeveralResolutionsOffersThemInAList)
{
    m_scanner.AddSource(QStringLiteral("flatbed"));
    // Just the second source gets resolutions, so the list can come from nothing but
    // SelectSource(1).
    m_scanner.AddSource(QStringLiteral("feeder")).WithResolutions(GetParam().resolutions);
    TZVImgFrame& frame = NewFrame(imScannedDocument);
    frame.SelectSource(1);
    EXPECT_EQ(ScanControl<QToolButton>("btnScan")->toolTip(), QStringLiteral("Selected source: feeder"));
    auto* list = ScanControl<QComboBox>("cmbDPI");
    EXPECT_EQ(list->isVisibleTo(&frame), GetParam().list);
    EXPECT_EQ(ScanControl<QSpinBox>("edtDPI")->isVisibleTo(&frame), !GetParam().list);
    if (GetParam().list) {
        ASSERT_EQ(list->count(), GetParam().resolutions.size());
        // Reads the second entry, so a row that expects the list must give at least two
        // resolutions.
        EXPECT_EQ(list->itemText(1), QString::number(GetParam().resolutions.at(1)));
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, ImgFrameResolutionsTest,
                         testing::Values(ResolutionsCase{"None", {}, false}, ResolutionsCase{"One", {300}, false},
                                         ResolutionsCase{"Several", {100, 200, 300, 600}, true}),
                         ParamName{});

TEST_F(ImgFrameScanTest, ChangingTheResolutionTellsTheOwner)
{
    m_scanner.AddSource(QStringLiteral("flatbed"));
    TZVImgFrame& frame = NewFrame(imScannedDocument);
    int told = 0;
    frame.SetOnResolutionChanged([&] { ++told; });
    auto* spin = ScanControl<QSpinBox>("edtDPI");
    EXPECT_EQ(spin->value(), 150);
    // One step up moves 150 to 200 and must call the owner once, not once for each control
    // involved.
    spin->stepUp();
    EXPECT_DOUBLE_EQ(frame.Resolution(), 200);
    EXPECT_EQ(told, 1);
}

} // namespace
} // namespace qor::test
