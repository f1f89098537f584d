/*
 * Checks that Scanners() gives the innermost living FakeScanner and a SaneScanner when there is
 * none. Also checks the fake itself: it hands over a source's pictures until the receiver cancels,
 * records each acquisition, and throws ScannerError for an unknown source or once it is set
 * missing.
 */
#include "FakeScanner.h"
#include "SaneScanner.h"
#include "Scanner.h"
#include "ScannerError.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(ScannerServiceTest, GivesTheInstalledScannerAndSaneWithoutOne)
{
    EXPECT_NE(dynamic_cast<SaneScanner*>(&Scanners()), nullptr);
    {
        test::FakeScanner outer;
        EXPECT_EQ(&Scanners(), &outer);
        {
            test::FakeScanner inner;
            EXPECT_EQ(&Scanners(), &inner);
        }
        // The end of the inner fake must bring back the outer one, not the SaneScanner.
        EXPECT_EQ(&Scanners(), &outer);
    }
    EXPECT_NE(dynamic_cast<SaneScanner*>(&Scanners()), nullptr);
}

TEST(FakeScannerTest, HandsOverPicturesUntilTheReceiverCancels)
{
    test::FakeScanner scanner;
    scanner.AddSource(QStringLiteral("Flatbed"))
        .AddSource(QStringLiteral("Feeder"), {QImage(2, 2, QImage::Format_RGB888), QImage(3, 3, QImage::Format_RGB888)});
    ASSERT_EQ(scanner.Sources().size(), 2);
    EXPECT_EQ(scanner.Sources().at(1).productName, QStringLiteral("Feeder"));
    QList<QSize> received;
    scanner.Acquire(1, [&](const QImage& image, bool& cancel) {
        received.append(image.size());
        cancel = true;
    });
    scanner.Acquire(0, [&](const QImage& image, bool&) { received.append(image.size()); });
    // The cancel holds back the 3x3 picture and source 0 has none, so two acquisitions yield one
    // size.
    EXPECT_EQ(received, QList<QSize>{QSize(2, 2)});
    EXPECT_EQ(scanner.Acquisitions(), (QList<int>{1, 0}));
    EXPECT_EQ(scanner.DeliveredPictures(), 1);
    // Index 2 is one past the last of the two sources.
    EXPECT_THROW(scanner.Acquire(2, [](const QImage&, bool&) {}), ScannerError);
    scanner.SetMissing();
    EXPECT_THROW(scanner.Sources(), ScannerError);
}

} // namespace
} // namespace qor
