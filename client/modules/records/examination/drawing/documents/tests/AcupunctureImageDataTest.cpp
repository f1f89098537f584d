/*
 * Checks how the needle points of an image map are looked up, by identity and by distance, and
 * which texts the loader refuses. Map and Needle build the XML, so each test states just the
 * points it needs.
 */
#include "AcupunctureImageData.h"
#include "XmlError.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// Inserts the needles as raw XML; an empty string gives a map whose Acupuncture element has no
// children.
QString Map(const QString& needles)
{
    return QStringLiteral("<ImageData><Acupuncture>%1</Acupuncture></ImageData>").arg(needles);
}

// The meridian is not escaped, so it must hold no XML special characters.
QString Needle(int x, int y, const QString& meridian, int point)
{
    return QStringLiteral("<Needle><X>%1</X><Y>%2</Y><Meridian>%3</Meridian><Point>%4</Point></Needle>")
        .arg(x)
        .arg(y)
        .arg(meridian)
        .arg(point);
}

// The first and third needles share the identity LI 4 and the earlier one wins; "li" is a
// different meridian because case counts.
TEST(AcupunctureImageDataTest, PointsAreFoundByIdentityInDocumentOrder)
{
    IXMLImageData map = LoadImageDataDocument(Map(Needle(10, 10, "LI", 4) + Needle(20, 20, "li", 4) + Needle(30, 30, "LI", 4)));
    TXMLAcupuncture points = map.Root().Acupuncture();
    ASSERT_EQ(points.Count(), 3);
    EXPECT_EQ(points.Find(QStringLiteral("LI"), 4)->X(), 10);
    EXPECT_EQ(points.Find(QStringLiteral("li"), 4)->X(), 20);
    EXPECT_FALSE(points.Find(QStringLiteral("LI"), 5));
}

TEST(AcupunctureImageDataTest, TheNearestPointIsCloserThanAThousandPixelsAndTheEarlierOneOnATie)
{
    // From (10, 90) B is about 14 pixels away and A about 127. From (2999, 0) D is 999 away, just
    // inside the limit.
    IXMLImageData map = LoadImageDataDocument(Map(Needle(100, 0, "A", 1) + Needle(0, 100, "B", 2) + Needle(2000, 0, "D", 4)));
    TXMLAcupuncture points = map.Root().Acupuncture();
    EXPECT_EQ(points.Nearest({0, 0})->Meridian(), QStringLiteral("A")) << "A and B tie";
    EXPECT_EQ(points.Nearest({10, 90})->Meridian(), QStringLiteral("B"));
    EXPECT_EQ(points.Nearest({2999, 0})->Meridian(), QStringLiteral("D"));
    EXPECT_FALSE(points.Nearest({3000, 0})) << "D lies exactly 1000 pixels away";
}

TEST(AcupunctureImageDataTest, AnEmptyMapHasNoPointsAndBrokenTextIsRefused)
{
    IXMLImageData map = LoadImageDataDocument(QStringLiteral("<ImageData/>"));
    EXPECT_EQ(map.Root().Acupuncture().Count(), 0);
    EXPECT_FALSE(map.Root().Acupuncture().Nearest({0, 0}));
    // The first text is not well-formed; the second is, but has the wrong root.
    EXPECT_THROW(LoadImageDataDocument(QStringLiteral("<ImageData>")), XmlError);
    EXPECT_THROW(LoadImageDataDocument(QStringLiteral("<DrawItem/>")), XmlError);
}

} // namespace
} // namespace qor
