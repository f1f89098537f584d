/*
 * Runs SaneScanner against SANE's "test" backend, so real library sessions take place without any
 * hardware. Each test writes the configuration with ConfigureDevices first, then makes a scanner
 * with a scripted prompt and checks the sources, pictures, row counts or errors that come back.
 * The folder stays the same for the whole process, so tests change the devices by rewriting its
 * files, which works because every scanner call starts its own SANE session. Expected sizes follow
 * from the configured area and the resolution.
 */
#include "SaneScanner.h"
#include "ScannerError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace qor {
namespace {

// SANE reads the folder of its configuration once per process, so the program keeps one: a
// dll.conf naming only SANE's "test" backend, whose two virtual devices each test configures anew.
QDir SaneConfigFolder()
{
    static QTemporaryDir folder;
    // The initialiser of a static runs once, on the first call. ConfigureDevices gets here through
    // WriteFile, so the variable is set before a test makes its scanner.
    static const bool configured = [] {
        qputenv("SANE_CONFIG_DIR", QFile::encodeName(folder.path()));
        return true;
    }();
    Q_UNUSED(configured);
    return QDir(folder.path());
}

class SaneScannerTest : public testing::Test {
protected:
    // Returns void because ASSERT_TRUE needs that; a failed assertion leaves this helper, not the
    // calling test. The file is flushed and closed when it goes out of scope, before SANE reads
    // it.
    static void WriteFile(const QString& name, const QByteArray& text)
    {
        QFile file(SaneConfigFolder().filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << file.fileName().toStdString();
        file.write(text);
    }

    // 80 x 100 mm at 50 dpi.
    static void ConfigureDevices(const QByteArray& mode, int depth, bool threePass, const QByteArray& picture)
    {
        WriteFile(QStringLiteral("dll.conf"), "test\n");
        // The picture's name is quoted because it contains a space, as in "Solid white".
        WriteFile(QStringLiteral("test.conf"), "number_of_devices 2\nmode " + mode + "\ndepth " + QByteArray::number(depth) +
                                                   "\nthree-pass " + (threePass ? "true" : "false") + "\ntest-picture \"" +
                                                   picture + "\"\nresolution 50\ntl_x 0.0\ntl_y 0.0\nbr_x 80.0\nbr_y 100.0\n");
    }
};

// A prompt that lets a number of scans run and counts how often it was asked.
struct CountingPrompt {
    explicit CountingPrompt(int scans) : scans(scans) {}

    int scans;
    int asked = 0;
    QStringList names;

    SaneScanner::ScanPrompt Prompt()
    {
        // Captures this, so the CountingPrompt has to outlive the scanner that holds the function.
        return [this](const QString& name) {
            names.append(name);
            // The count rises on a refusal too. With scans at 1, the first call answers true (0 <
            // 1) and the second false (1 < 1), leaving asked at 2.
            return asked++ < scans;
        };
    }
};

TEST_F(SaneScannerTest, ListsTheDevicesWithTheirModels)
{
    ConfigureDevices("Color", 8, false, "Solid white");
    SaneScanner scanner([](const QString&) { return false; });
    const QList<ScanSource> sources = scanner.Sources();
    ASSERT_EQ(sources.size(), 2);
    EXPECT_EQ(sources.at(0).index, 0);
    EXPECT_EQ(sources.at(1).index, 1);
    EXPECT_EQ(sources.at(1).productName, QStringLiteral("frontend-tester"));
}

// The mode, depth and passes the device is configured with. One expected colour is enough, because
// the test pictures are solid.
struct ScanCase {
    const char* mode;
    int depth;
    bool threePass;
    const char* picture;
    QRgb expected;
};

class SaneScanFormatTest : public SaneScannerTest, public testing::WithParamInterface<ScanCase> {};

TEST_P(SaneScanFormatTest, TransfersOnePictureAsRgbWithItsResolution)
{
    const ScanCase& c = GetParam();
    ConfigureDevices(c.mode, c.depth, c.threePass, c.picture);
    CountingPrompt prompt(1);
    SaneScanner scanner(prompt.Prompt());
    QList<QImage> pictures;
    scanner.Acquire(1, [&](const QImage& image, bool&) { pictures.append(image); });
    ASSERT_EQ(pictures.size(), 1);
    const QImage& picture = pictures.first();
    EXPECT_EQ(picture.format(), QImage::Format_RGB888);
    // 80 mm at 50 dpi is 157.48 pixels and 100 mm is 196.85; both are cut to whole pixels, not
    // rounded.
    EXPECT_EQ(picture.size(), QSize(157, 196));
    EXPECT_EQ(picture.pixel(0, 0), c.expected);
    // The last pixel of the last row, which shows that the picture was filled to its end.
    EXPECT_EQ(picture.pixel(156, 195), c.expected);
    EXPECT_EQ(picture.pixel(80, 100), c.expected);
    // 50 / 0.0254 is 1968.5 dots per metre, rounded up.
    EXPECT_EQ(picture.dotsPerMeterX(), 1969); // 50 dpi
    // Asked once for the scan and once more after it, when the refusal ends the acquisition.
    EXPECT_EQ(prompt.asked, 2);
    // Here the vendor stands in front of the model, while the product name in Sources is the model
    // alone.
    EXPECT_EQ(prompt.names.first(), QStringLiteral("Noname frontend-tester"));
}

// Black and white keep their exact values when 16 bits are reduced to 8 or one bit is spread to 8,
// so every case can demand an exact colour. In SANE's one-bit grey a set bit means black, so the
// two cases of depth 1 would show swapped colours.
INSTANTIATE_TEST_SUITE_P(Formats, SaneScanFormatTest,
                         testing::Values(ScanCase{"Color", 8, false, "Solid white", qRgb(255, 255, 255)},
                                         ScanCase{"Color", 16, false, "Solid white", qRgb(255, 255, 255)},
                                         ScanCase{"Color", 8, true, "Solid white", qRgb(255, 255, 255)},
                                         ScanCase{"Color", 8, false, "Solid black", qRgb(0, 0, 0)},
                                         ScanCase{"Gray", 8, false, "Solid white", qRgb(255, 255, 255)},
                                         ScanCase{"Gray", 16, false, "Solid black", qRgb(0, 0, 0)},
                                         ScanCase{"Gray", 1, false, "Solid white", qRgb(255, 255, 255)},
                                         ScanCase{"Gray", 1, false, "Solid black", qRgb(0, 0, 0)}));

TEST_F(SaneScannerTest, ScansAgainUntilTheReceiverCancelsOrTheDialogCloses)
{
    ConfigureDevices("Gray", 8, false, "Solid black");
    CountingPrompt untilClosed(3);
    int received = 0;
    SaneScanner(untilClosed.Prompt()).Acquire(0, [&](const QImage&, bool&) { ++received; });
    EXPECT_EQ(received, 3);
    // Three answers of true and the fourth that closes.
    EXPECT_EQ(untilClosed.asked, 4);

    // The prompt would allow three scans, so a single picture here can only come from the
    // receiver's cancel.
    CountingPrompt untilCancelled(3);
    received = 0;
    SaneScanner(untilCancelled.Prompt()).Acquire(0, [&](const QImage&, bool& cancel) {
        ++received;
        cancel = true;
    });
    EXPECT_EQ(received, 1);
    // Cancelling ends the acquisition before the prompt is asked again.
    EXPECT_EQ(untilCancelled.asked, 1);
}

TEST_F(SaneScannerTest, ClosingTheDialogAtOnceTransfersNothing)
{
    ConfigureDevices("Color", 8, false, "Solid white");
    CountingPrompt closed(0);
    int received = 0;
    SaneScanner(closed.Prompt()).Acquire(0, [&](const QImage&, bool&) { ++received; });
    EXPECT_EQ(received, 0);
    EXPECT_EQ(closed.asked, 1);
}

TEST_F(SaneScannerTest, RefusesASourceThatIsNotThere)
{
    ConfigureDevices("Color", 8, false, "Solid white");
    CountingPrompt prompt(1);
    SaneScanner scanner(prompt.Prompt());
    // With two devices the valid indexes are 0 and 1, so 2 is the first one past the end.
    EXPECT_THROW(scanner.Acquire(2, [](const QImage&, bool&) {}), ScannerError);
    EXPECT_THROW(scanner.Acquire(-1, [](const QImage&, bool&) {}), ScannerError);
    // The index is refused before the user is asked anything.
    EXPECT_EQ(prompt.asked, 0);
}

struct SettingsCase {
    ScanPixelType pixelType;
    double resolution;
    const char* picture;
    QImage::Format format;
    QSize size;
    QRgb expected;
};

class SaneScanSettingsTest : public SaneScannerTest, public testing::WithParamInterface<SettingsCase> {};

TEST_P(SaneScanSettingsTest, ScansWithThePixelTypeAndResolutionHandingOnTheRows)
{
    const SettingsCase& c = GetParam();
    // The device starts in colour at 50 dpi, so the black-and-white cases and the 100 dpi case
    // pass only if Scan sets the options itself.
    ConfigureDevices("Color", 8, false, c.picture);
    SaneScanner scanner([](const QString&) { return true; });
    QList<int> rows;
    const QImage image = scanner.Scan(0, {c.pixelType, c.pixelType == ScanPixelType::BlackWhite ? 1 : 24, c.resolution, false},
                                      [&](const QImage& picture, int done) {
                                          // The picture has its full size from the first report
                                          // on, however few rows have arrived.
                                          EXPECT_EQ(picture.size(), c.size);
                                          rows.append(done);
                                      });
    EXPECT_EQ(image.format(), c.format);
    EXPECT_EQ(image.size(), c.size);
    EXPECT_EQ(image.pixel(c.size.width() / 2, c.size.height() / 2), c.expected);
    EXPECT_EQ(image.dotsPerMeterX(), qRound(c.resolution / 0.0254));
    ASSERT_FALSE(rows.isEmpty());
    // Several rows may arrive at once, so the counts need not go up by one; they may not fall, and
    // the last has to be the full height.
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end()));
    EXPECT_EQ(rows.last(), c.size.height());
}

// At 100 dpi the area is 314.96 by 393.7 pixels, cut to 314 by 393.
INSTANTIATE_TEST_SUITE_P(
    Settings, SaneScanSettingsTest,
    testing::Values(SettingsCase{ScanPixelType::BlackWhite, 50, "Solid black", QImage::Format_Mono, {157, 196}, qRgb(0, 0, 0)},
                    SettingsCase{
                        ScanPixelType::BlackWhite, 100, "Solid white", QImage::Format_Mono, {314, 393}, qRgb(255, 255, 255)},
                    SettingsCase{ScanPixelType::Rgb, 50, "Solid black", QImage::Format_RGB888, {157, 196}, qRgb(0, 0, 0)}));

TEST_F(SaneScannerTest, TheSourceDialogOffersTheDevicesModeAndResolutionAndMayScanNothing)
{
    ConfigureDevices("Color", 8, false, "Solid white");
    QList<ScanOption> offered;
    // Keeps a copy of what was offered and then refuses, which has to give a null image.
    const auto closing = [&](const QString&, QList<ScanOption>& options) {
        offered = options;
        return false;
    };
    // The last argument is an empty rows handler, which Scan has to accept.
    EXPECT_TRUE(SaneScanner({}, closing).Scan(1, {ScanPixelType::Rgb, 24, 50, true}, {}).isNull());
    ASSERT_EQ(offered.size(), 2);
    EXPECT_EQ(offered.at(0).name, QStringLiteral("mode"));
    EXPECT_TRUE(offered.at(0).choices.contains(QStringLiteral("Color")));
    EXPECT_EQ(offered.at(0).value, QStringLiteral("Color"));
    EXPECT_EQ(offered.at(1).name, QStringLiteral("resolution"));
    EXPECT_EQ(offered.at(1).value, QStringLiteral("50"));
    // A range is offered by its limits, so they have to differ.
    EXPECT_LT(offered.at(1).minimum, offered.at(1).maximum);

    const auto doubling = [](const QString&, QList<ScanOption>& options) {
        // Entry 1 is the resolution, as checked above. The changed value has to win over the 50 in
        // the settings, giving the picture size of 100 dpi.
        options[1].value = QStringLiteral("100");
        return true;
    };
    const QImage image = SaneScanner({}, doubling).Scan(1, {ScanPixelType::Rgb, 24, 50, true}, {});
    EXPECT_EQ(image.size(), QSize(314, 393));
    EXPECT_EQ(image.dotsPerMeterX(), qRound(100 / 0.0254));

    // Without showSourceDialog, Scan has to run without asking either prompt. The first would
    // refuse, so asking it could also cost the picture.
    CountingPrompt notAsked(0);
    int optionsAsked = 0;
    const auto counting = [&](const QString&, QList<ScanOption>&) { return ++optionsAsked > 0; };
    EXPECT_FALSE(SaneScanner(notAsked.Prompt(), counting).Scan(1, {ScanPixelType::Rgb, 24, 50, false}, {}).isNull());
    EXPECT_EQ(optionsAsked, 0);
    EXPECT_EQ(notAsked.asked, 0);
}

TEST_F(SaneScannerTest, ARangeOfResolutionsGivesNoList)
{
    ConfigureDevices("Color", 8, false, "Solid white");
    SaneScanner scanner([](const QString&) { return false; });
    // The backend describes its resolution as a range, so there is no word list to return.
    EXPECT_TRUE(scanner.Resolutions(0).isEmpty());
    EXPECT_THROW(scanner.Resolutions(5), ScannerError);
}

} // namespace
} // namespace qor
