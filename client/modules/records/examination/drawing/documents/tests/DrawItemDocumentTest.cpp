/*
 * Pins down the text forms used inside a drawing item (colours, point lists, real numbers) and
 * then the document that carries them. The helper functions are tested alone first; the document
 * tests write an item, load its text again and compare, or load hand-written XML to reach the
 * older and incomplete forms.
 */
#include "DrawItemDocument.h"
#include "XmlError.h"

#include <QLocale>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(DrawItemDocumentTest, ColourTextsCarryAlphaFirstAndIgnoreTheirFirstCharacter)
{
    EXPECT_EQ(ArgbToText(0xFF0000FF), QStringLiteral("$FF0000FF"));
    EXPECT_EQ(ArgbToText(0x0000000A), QStringLiteral("$0000000A"));
    // The first character may be anything, and lower-case digits are accepted. "$80FF00" is too
    // short and "XX" is not hexadecimal, so both read as 0.
    const struct {
        const char* text;
        TArgb color;
    } cases[] = {
        {"$80FF0000", 0x80FF0000}, {"#80FF0000", 0x80FF0000}, {"$ff00ff00", 0xFF00FF00}, {"$80FF00", 0}, {"$80FFXX00", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(TextToArgb(QString::fromLatin1(c.text)), c.color) << c.text;
}

TEST(DrawItemDocumentTest, Base64PointsRoundTripWithLineBreaksAfterSeventySixCharacters)
{
    QList<QPoint> points;
    // Forty points of 4 bytes make 160 bytes, or 216 Base64 characters: lines of 76, 76 and 64.
    // Starting x at -200 also covers negative coordinates.
    for (int i = 0; i < 40; ++i)
        points << QPoint(i * 37 - 200, 3000 - i * 11);
    const QString text = EncodePointsB64(points);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_GT(lines.size(), 2);
    // The last line is left out because it may be shorter.
    for (int i = 0; i + 1 < lines.size(); ++i)
        EXPECT_EQ(lines[i].size(), 76);
    EXPECT_EQ(DecodePointsB64(text), points);
    EXPECT_EQ(EncodePointsB64({{1, 2}}), QStringLiteral("AQACAA=="));
    // The text holds six bytes, 01 00 02 00 03 00: one whole point and two bytes that are dropped.
    EXPECT_EQ(DecodePointsB64(QStringLiteral("AQACAAMA")), QList<QPoint>({{1, 2}})) << "a short tail is left";
}

TEST(DrawItemDocumentTest, TheOlderHexPointsAreReadOnlyInWholeGroups)
{
    EXPECT_EQ(DecodeHexPoints(QStringLiteral("00A01F0FF001")), QList<QPoint>({{0x00A, 0x01F}, {0x0FF, 0x001}}));
    // Thirteen digits are not a multiple of 6, so even the two complete points are given up.
    EXPECT_TRUE(DecodeHexPoints(QStringLiteral("00A01F0FF0012")).isEmpty());
    EXPECT_TRUE(DecodeHexPoints(QStringLiteral("00A01G")).isEmpty());
    // 10.4 rounds to 10 (00A) and 31.6 to 32 (020).
    EXPECT_EQ(EncodeHexPoints({10.4, 31.6}, {255, 1}), QStringLiteral("00A0200FF001"));
    EXPECT_EQ(EncodeHexPoints({-1, 0}, {0, 0}), QString());
}

TEST(DrawItemDocumentTest, AnItemIsWrittenAndReadBackWithItsKindsElement)
{
    IXMLDrawItem written = NewDrawItemDocument();
    TXMLDrawItem& item = written.Root();
    item.SetDrawVersion(1);
    item.SetItemType(30);
    // The element objects are held by value but write into the document, which is why the text of
    // written later contains what was set through graphic and tens.
    TXMLGraphic graphic = item.Graphic();
    graphic.SetColor(ArgbToText(0x80FF0000));
    graphic.SetPoints(QString());
    graphic.SetPointsB64(EncodePointsB64({{10, 20}, {40, 50}}));
    TXMLTensType tens = graphic.Tens();
    tens.SetFrequency(150);
    tens.SetX2(70.5);
    tens.SetY2(80);
    tens.SetMode(2);

    IXMLDrawItem read = LoadDrawItem(written.ToString());
    EXPECT_EQ(read.Root().ItemType(), 30);
    EXPECT_EQ(read.Root().DrawVersion(), 1);
    TXMLGraphic readGraphic = read.Root().Graphic();
    EXPECT_EQ(TextToArgb(readGraphic.Color()), 0x80FF0000u);
    EXPECT_EQ(readGraphic.ReadPoints(), QList<QPoint>({{10, 20}, {40, 50}}));
    EXPECT_EQ(readGraphic.Tens().Frequency(), 150);
    EXPECT_DOUBLE_EQ(readGraphic.Tens().X2(), 70.5);
    EXPECT_EQ(readGraphic.Tens().Mode(), 2);
    EXPECT_TRUE(written.ToString().startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")));
}

TEST(DrawItemDocumentTest, ReadersFallBackOnTheOlderPointsAndOnDefaultsForMissingValues)
{
    // The empty PointsB64 makes ReadPoints use the twelve digits of Points, which give two points.
    // Pattern and PainMin are absent and read as -1, whereas an absent DrawVersion reads as 0.
    IXMLDrawItem item = LoadDrawItem(
        QStringLiteral("<DrawItem ItemType=\"6\"><Graphic Points=\"00A01F0FF001\" PointsB64=\"\"><Area Cun=\"x\" PainKind=\"2\"/>"
                       "</Graphic></DrawItem>"));
    TXMLGraphic graphic = item.Root().Graphic();
    EXPECT_EQ(graphic.ReadPoints().size(), 2);
    EXPECT_EQ(graphic.Area().Pattern(), -1);
    EXPECT_EQ(graphic.Area().PainMin(), -1);
    EXPECT_EQ(graphic.Area().PainKind(), 2);
    EXPECT_EQ(item.Root().DrawVersion(), 0);
    EXPECT_DOUBLE_EQ(TextToReal(QStringLiteral("1,5")), 1.5);
    EXPECT_DOUBLE_EQ(TextToReal(QStringLiteral("1.5")), 1.5);
}

TEST(DrawItemDocumentTest, RealsAboveAThousandReadBackInLocalesThatGroupDigits)
{
    const QLocale previous;
    // The default locale is shared by the whole process, so it is put back even if the test leaves
    // early.
    const auto restore = qScopeGuard([&previous] { QLocale::setDefault(previous); });
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Swedish, QLocale::Sweden)}) {
        QLocale::setDefault(locale);
        SCOPED_TRACE(locale.name().toStdString());
        // A grouped "1,234.5" could not be read back, since a comma also counts as a decimal sign;
        // Swedish covers the decimal comma itself.
        EXPECT_DOUBLE_EQ(TextToReal(RealToText(1234.5)), 1234.5);
        EXPECT_DOUBLE_EQ(TextToReal(RealToText(0.1)), 0.1);
    }
}

TEST(DrawItemDocumentTest, TextThatIsNoDrawItemIsRefused)
{
    EXPECT_THROW(LoadDrawItem(QStringLiteral("<DrawItem")), XmlError);
    EXPECT_THROW(LoadDrawItem(QStringLiteral("<ImageData/>")), XmlError);
}

} // namespace
} // namespace qor
