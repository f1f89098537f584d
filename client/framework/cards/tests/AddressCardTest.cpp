/*
 * Checks the address, patient and user cards by driving the real widgets: a fixture places a card
 * in known colours on a coloured parent, and the tests send it mouse events, listen to its signals
 * and compare rendered images pixel by pixel. Expected positions come from arithmetic on a padding
 * of 15, lines that start at row 10 and a line space of 13, so a change to one of these moves the
 * numbers in many tests. Tables of cases feed the parameterised fixtures. A QApplication must
 * exist before the card fixture's suite set-up runs, because that changes the application font.
 */
#include "UZVAddressCard.h"

#include "ImageModules.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace qor {

// The quotes make a blank value, which the cards use for a line without text, distinguishable from
// an empty string in the output.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The three colours lie far apart in at least one channel, so a pixel can be attributed to the
// parent, the card or the hover look even with the tolerance of 40 that the hover tests use.
const QColor kParentColor(0, 160, 0);
const QColor kCardColor(Qt::white);
const QColor kHoverColor(255, 0, 0);

// Rows [top, top + height) of the columns between the paddings.
QImage Strip(const QImage& image, int top, int height, int padding = 15)
{
    // A card 200 wide yields columns 15 to 184, which leaves the left and right frame out of a
    // comparison. Rows beyond the image do not fail: QImage::copy fills them with blank pixels.
    return image.copy(padding, top, image.width() - 2 * padding, height);
}

// The comparison is exact, so one antialiased pixel of text is enough for false. An image without
// pixels counts as plain.
bool IsPlain(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != colour)
                return false;
    return true;
}

// The tolerance applies to each channel on its own. For the hover red with 40, a pixel needs red
// of at least 215 and green and blue of at most 40, which no grey from the smoothed edge of black
// text can meet.
bool HasPixelNear(const QImage& image, const QColor& colour, int tolerance)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (qAbs(pixel.red() - colour.red()) <= tolerance && qAbs(pixel.green() - colour.green()) <= tolerance &&
                qAbs(pixel.blue() - colour.blue()) <= tolerance)
                return true;
        }
    return false;
}

// Cards on a green parent, black text on white, the hover colour red.
class AddressCardTest : public ::testing::Test {
protected:
    // The cards of every test in a font whose lines fit the default line space of 13 pixels.
    static void SetUpTestSuite()
    {
        // The parameterised fixtures derived from this one inherit the pair, so the font is saved
        // and restored once for each suite. It has to be set before a card is made, since the
        // expected rows assume that 13 pixels are enough for a line.
        s_applicationFont = QApplication::font();
        QFont fitting = s_applicationFont;
        fitting.setPixelSize(11);
        QApplication::setFont(fitting);
    }
    static void TearDownTestSuite() { QApplication::setFont(s_applicationFont); }

    void SetUp() override
    {
        QPalette colours = parent.palette();
        colours.setColor(QPalette::Window, kParentColor);
        colours.setColor(QPalette::WindowText, Qt::black);
        // Children inherit the palette, so the text colour of the cards comes from here and not
        // from the desktop theme.
        parent.setPalette(colours);
        parent.resize(400, 300);
    }

    // Replaces the card held in the given member, which destroys the one before it. References
    // from an earlier call for the same member dangle afterwards, so whatever a test needs from
    // the old card must be taken first.
    template <typename Card>
    Card& Place(std::unique_ptr<Card>& card)
    {
        card = std::make_unique<Card>(&parent);
        card->SetColor(kCardColor);
        card->SetHoverColor(kHoverColor);
        card->move(0, 0);
        return *card;
    }

    // Each entry is cut at its first equals sign only: "A=b=c" would become the name A with the
    // value "b=c", and "B= " keeps its blank as the value. The lines get no image, as -1 stands
    // for none.
    TZVAddressCard& NewCard(const QStringList& items)
    {
        TZVAddressCard& card = Place(addressCard);
        for (const QString& entry : items)
            card.AddLine(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1), -1);
        return card;
    }

    // Grabbing paints the widget into a pixmap on the spot, so it works for cards that were never
    // shown and reflects changes that still wait for a repaint on the screen.
    static QImage Render(QWidget& card) { return card.grab().toImage(); }

    static void MoveTo(QWidget& card, QPoint point)
    {
        // sendEvent delivers the event before it returns, so the hot line, cursor and tool tip can
        // be checked right after the call. The real mouse pointer is not moved.
        QMouseEvent move(QEvent::MouseMove, point, card.mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&card, &move);
    }

    static void Leave(QWidget& card)
    {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&card, &leave);
    }

    static inline QFont s_applicationFont;
    // Must stay declared before the cards. Members are destroyed in reverse order, so each card
    // goes first and detaches itself from the parent; in the other order the parent would delete
    // its children and the unique pointers would delete them a second time.
    QWidget parent;
    std::unique_ptr<TZVAddressCard> addressCard;
    std::unique_ptr<TZVPatientAddressCard> patientCard;
    std::unique_ptr<TZVUserCard> userCard;
};

// --- Lines ---

// A font taller than the line space gets lines as tall as its own, so that no descender or
// accent is cut off.
TEST_F(AddressCardTest, ATallerFontMakesTallerLinesThatCutNoGlyph)
{
    TZVAddressCard& card = NewCard(
        {QStringLiteral("Name=Öberg, Åsa"), QStringLiteral("Street=Storgatan"), QStringLiteral("City=Sundbyberg")});
    QFont tall = card.font();
    tall.setPixelSize(20);
    card.setFont(tall);
    const QFontMetrics metrics(tall);
    // The test means something only if the font really is taller than the line space; otherwise
    // the height would follow the 13 pixels and not the font.
    ASSERT_GT(metrics.height(), card.LineSpace());
    EXPECT_EQ(card.minimumSizeHint().height(), 3 * metrics.height() + 2 * card.Padding());

    // Text starts 5 pixels above the padding. Two full lines and the ascent of the third lead to
    // its baseline, and below that only descenders such as the y and g of Sundbyberg leave ink.
    const int lastBaseline = card.Padding() - 5 + 2 * metrics.height() + metrics.ascent();
    EXPECT_FALSE(IsPlain(Strip(Render(card), lastBaseline + 2, metrics.descent() - 2), kCardColor))
        << "the descenders of the last line are drawn";
}

TEST_F(AddressCardTest, LinesAreNamedValuesWithTheBlankForNoValue)
{
    TZVAddressCard& card = NewCard({});
    EXPECT_EQ(card.AddLine(QStringLiteral("Name"), QStringLiteral("Anna"), 3), 0);
    EXPECT_EQ(card.AddLine(QStringLiteral("Phone"), QString(), -1), 1);

    EXPECT_EQ(card.Items(), (QStringList{QStringLiteral("Name=Anna"), QStringLiteral("Phone= ")}));
    EXPECT_EQ(card.ImageIndex(), (QStringList{QStringLiteral("Name=3"), QStringLiteral("Phone=-1")}));
    // Names are looked up without regard to case. A line without text answers with a blank and an
    // unknown name with an empty string, so callers can tell the two apart.
    EXPECT_EQ(card.GetLine(QStringLiteral("name")), QStringLiteral("Anna"));
    EXPECT_EQ(card.GetLine(QStringLiteral("Phone")), QStringLiteral(" "));
    EXPECT_EQ(card.GetLine(QStringLiteral("Missing")), QString());

    card.SetLine(QStringLiteral("Name"), QString());
    EXPECT_EQ(card.GetLine(QStringLiteral("Name")), QStringLiteral(" "));
    // Clearing resets the values to blanks but keeps the names, so the lines can be filled again
    // by name.
    card.ClearLines();
    EXPECT_EQ(card.Items(), (QStringList{QStringLiteral("Name= "), QStringLiteral("Phone= ")}));
}

TEST_F(AddressCardTest, SetLineAppendsAnUnknownNameWithoutAnImageEntry)
{
    TZVAddressCard& card = NewCard({QStringLiteral("A=a")});
    // The new line gets no entry in the image list, which is then shorter than the list of lines.
    // Looking up its image must cope with that and answer -1.
    card.SetLine(QStringLiteral("B"), QStringLiteral("b"));

    EXPECT_EQ(card.LineCount(), 2);
    EXPECT_EQ(card.GetLine(QStringLiteral("B")), QStringLiteral("b"));
    EXPECT_EQ(card.ImageIndex(), QStringList{QStringLiteral("A=-1")});
    EXPECT_EQ(card.GetLineImage(QStringLiteral("B")), -1);
}

TEST_F(AddressCardTest, LineImagesAreLookedUpByNameAndByPosition)
{
    TZVAddressCard& card = NewCard({QStringLiteral("A=a"), QStringLiteral("B=b")});
    EXPECT_TRUE(card.SetLineImage(QStringLiteral("b"), 7));
    EXPECT_EQ(card.GetLineImage(QStringLiteral("B")), 7);
    EXPECT_EQ(card.GetImageIndexAt(1), 7);
    // Position 2 is one past the last of the two lines and gives -1, the same answer as a line
    // without an image.
    EXPECT_EQ(card.GetImageIndexAt(2), -1);

    const QStringList before = card.ImageIndex();
    // Unlike SetLine, which appends an unknown name, setting an image for one is refused and
    // leaves the list untouched.
    EXPECT_FALSE(card.SetLineImage(QStringLiteral("Unknown"), 5));
    EXPECT_EQ(card.ImageIndex(), before);

    // An entry whose value is not a number, here "x", reads as -1 and does not disturb the entries
    // after it.
    card.SetImageIndex({QStringLiteral("A=x"), QStringLiteral("B=2")});
    EXPECT_EQ(card.GetLineImage(QStringLiteral("A")), -1);
    EXPECT_EQ(card.GetImageIndexAt(0), -1);
    EXPECT_EQ(card.GetImageIndexAt(1), 2);
}

TEST_F(AddressCardTest, TheCardGrowsForItsLinesAndNeverShrinks)
{
    TZVAddressCard& card = NewCard({});
    ASSERT_EQ(card.size(), QSize(200, 100));
    for (int line = 0; line < 6; ++line)
        card.AddLine(QStringLiteral("L%1").arg(line), QStringLiteral("x"), -1);
    // Six lines need 6 * 13 + 30 = 108 pixels, more than the initial 100, so the card has to grow.
    EXPECT_EQ(card.height(), 6 * 13 + 30);

    // One line would need only 43 pixels, yet the card stays at 108: content that gets smaller
    // does not give height back.
    card.SetItems({QStringLiteral("A=a")});
    EXPECT_EQ(card.height(), 6 * 13 + 30);
    card.ClearLines();
    EXPECT_EQ(card.height(), 6 * 13 + 30);

    card.SetAutoHeight(false);
    for (int line = 0; line < 4; ++line)
        card.AddLine(QStringLiteral("M%1").arg(line), QStringLiteral("x"), -1);
    EXPECT_EQ(card.height(), 6 * 13 + 30);
}

TEST_F(AddressCardTest, ChangesBetweenBeginAndEndUpdateResizeOnceAtTheEnd)
{
    TZVAddressCard& card = NewCard({});
    card.BeginUpdate();
    for (int line = 0; line < 8; ++line)
        card.AddLine(QStringLiteral("L%1").arg(line), QStringLiteral("x"), -1);
    // Eight lines need 134 pixels, but inside the bracket the card still has its initial height.
    // The resize is made up for by EndUpdate, so each BeginUpdate needs its counterpart.
    EXPECT_EQ(card.height(), 100);
    card.EndUpdate();
    EXPECT_EQ(card.height(), 8 * 13 + 30);
}

// --- In a layout ---

// The card above a list that takes every free pixel, as the edit dialogs lay it out; the form is
// shown, so that the layout places the card.
QVBoxLayout& ShowAboveAStretchingList(QWidget& form, TZVCustomAddressCard* card, QSize size)
{
    // The layout belongs to the form and hands it the card and the list as children, so the form
    // deletes them all. Callers create the card with a plain new, must not delete it, and may use
    // the returned layout only while the form lives.
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(card);
    // The stretch of 1 against the card's 0 gives the list the spare height, so the card ends up
    // with the height it asks for itself.
    layout->addWidget(new QTreeWidget, 1);
    form.resize(size);
    form.show();
    return *layout;
}

// The card keeps the height its auto height gives it, however small the form, and grows with
// lines added while it is laid out.
struct LayoutCase {
    // Becomes the last part of the test's name, where gtest accepts only letters, digits and
    // underscores and wants each name once in a table.
    const char* name;
    int linesBefore;
    // Added when the form is already on the screen, so the height has to reach a layout that has
    // been worked out before.
    int linesAfter;
    // The height in the roomy form of 300 by 400. The cramped form later in the test is held only
    // to a lower limit.
    int height;
};

class AddressCardLayoutTest : public AddressCardTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(AddressCardLayoutTest, TheCardKeepsItsHeightAboveAStretchingList)
{
    QWidget form;
    auto* card = new TZVAddressCard;
    for (int line = 0; line < GetParam().linesBefore; ++line)
        card->AddLine(QStringLiteral("B%1").arg(line), QStringLiteral("x"), -1);
    QVBoxLayout& layout = ShowAboveAStretchingList(form, card, QSize(300, 400));
    for (int line = 0; line < GetParam().linesAfter; ++line)
        card->AddLine(QStringLiteral("A%1").arg(line), QStringLiteral("x"), -1);
    // Lays out at once, without waiting for the event loop, which these tests do not run.
    layout.activate();
    EXPECT_EQ(card->height(), GetParam().height);

    // Sixty pixels are less than the 108 that six lines need. The layout must hold on to the
    // card's minimum here and not squeeze it to fit the form.
    form.resize(300, 60);
    layout.activate();
    EXPECT_GE(card->height(), card->LineCount() * card->LineSpace() + 2 * card->Padding()) << "every line shown";
}

// Two lines need just 2 * 13 + 30 = 56 pixels, so the card stays at its initial 100. Six need 108,
// and two more added after the layout make it 134.
INSTANTIATE_TEST_SUITE_P(Cards, AddressCardLayoutTest,
                         ::testing::Values(LayoutCase{"TwoLinesTheDesignedHeight", 2, 0, 100},
                                           LayoutCase{"SixLinesLikeAPatientCard", 6, 0, 6 * 13 + 30},
                                           LayoutCase{"LinesAddedWhileLaidOut", 6, 2, 8 * 13 + 30}),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// The patient invoice dialog's layout: the patient card's six lines above the bill list.
TEST_F(AddressCardTest, APatientCardInADialogsLayoutShowsItsSixLines)
{
    QWidget form;
    auto* card = new TZVPatientAddressCard;
    ShowAboveAStretchingList(form, card, QSize(420, 420)).activate();
    EXPECT_EQ(card->height(), 6 * 13 + 30);
}

// Beside a list that takes every free pixel of a narrow form, each card keeps the width its widest
// line needs, also when a longer line, a wider frame or the line images come while it is laid out.
TEST_F(AddressCardTest, ACardBesideAStretchingListIsNeverNarrowerThanItsLines)
{
    const QString longLine = QStringLiteral("Storgatan 4, 3 tr, lägenhet 1102");
    // Each entry makes the card need more width in a different way. The first function holds
    // longLine by reference, which works because both live until the test ends.
    const std::vector<std::pair<const char*, std::function<void(TZVCustomAddressCard&)>>> changes = {
        {"a longer line", [&](TZVCustomAddressCard& card) { card.SetLine(QStringLiteral("Address1"), longLine + longLine); }},
        {"a shadowed frame", [](TZVCustomAddressCard& card) { card.SetBorderStyle(TZVBorderStyle::bsShaddowRect); }},
        {"the line images", [](TZVCustomAddressCard& card) { card.SetImages(&ImageModule2().Common_Images16()); }},
    };
    for (const auto& [change, apply] : changes) {
        QWidget form;
        auto* card = new TZVAddressCard;
        // The line names image 0 although the card has no image list yet. The image takes up room
        // only once SetImages is called, which is what the third change relies on.
        card->AddLine(QStringLiteral("Address1"), longLine, 0);
        auto* layout = new QHBoxLayout(&form);
        layout->addWidget(card);
        layout->addWidget(new QTreeWidget, 1);
        // A width of 120 is meant to be too little for the text, so the layout has to respect the
        // card's minimum width.
        form.resize(120, 200);
        form.show();
        layout->activate();
        EXPECT_GE(card->width(), card->ContentWidth()) << "at first";
        const int before = card->ContentWidth();
        apply(*card);
        // Delivers layout requests that the change may have queued, so that the activation after
        // it works with the new size.
        QCoreApplication::sendPostedEvents();
        layout->activate();
        // Proves that the change really asked for more room. Without this, the width check below
        // could pass on the old layout.
        EXPECT_GT(card->ContentWidth(), before) << change;
        EXPECT_GE(card->width(), card->ContentWidth()) << change;
    }
}

// --- Hit testing and clicks ---

struct HitCase {
    const char* name;
    // A line counts as empty when its value is the blank, as line B has here.
    bool hideEmptyItems;
    QPoint point;
    // The index in the full list of lines, hidden ones included, or -1 where no line is hit.
    int line;
};

class AddressCardHitTest : public AddressCardTest, public ::testing::WithParamInterface<HitCase> {};

// Lines start 5 pixels above the padding and are 13 pixels high; the first is hit below the padding.
TEST_P(AddressCardHitTest, APointHitsTheLineItLiesIn)
{
    TZVAddressCard& card = NewCard({QStringLiteral("A=a"), QStringLiteral("B= "), QStringLiteral("C=c")});
    card.SetHideEmptyItems(GetParam().hideEmptyItems);
    Render(card);
    EXPECT_EQ(card.HitTest(GetParam().point), GetParam().line);
}

// The three lines cover rows 10 to 22, 23 to 35 and 36 to 48. With B hidden, C moves up to rows 23
// to 35 but keeps index 2, so row 40 then hits nothing. Row 14 is part of the drawn first line and
// still misses, being above the padding. Columns 15 and 185 are the paddings' edges on a card 200
// wide, and both lie outside.
INSTANTIATE_TEST_SUITE_P(
    Points, AddressCardHitTest,
    ::testing::Values(HitCase{"FirstLine", false, {50, 20}, 0}, HitCase{"AbovePadding", false, {50, 14}, -1},
                      HitCase{"EmptyLineShown", false, {50, 30}, 1}, HitCase{"ThirdLine", false, {50, 40}, 2},
                      HitCase{"LaterLineMovesUp", true, {50, 30}, 2}, HitCase{"BelowLast", true, {50, 40}, -1},
                      HitCase{"LeftOfPadding", false, {15, 20}, -1}, HitCase{"RightOfPadding", false, {185, 20}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AddressCardTest, AClickReportsTheHotLineThenCallsTheItemClickProcedure)
{
    TZVAddressCard& card = NewCard({QStringLiteral("A=a"), QStringLiteral("B=b"), QStringLiteral("C=c")});
    card.SetHover(true);
    parent.show();
    Render(card);
    // One list collects the calls of both signals and the procedure, because their order matters
    // and separate counters would not show it.
    QStringList calls;
    QObject::connect(&card, &TZVCustomAddressCard::Clicked, [&] { calls << QStringLiteral("click"); });
    QObject::connect(&card, &TZVCustomAddressCard::ItemClick, [&](int index) { calls << QStringLiteral("item %1").arg(index); });
    card.SetItemClickProc([&](TZVCustomAddressCard& clicked, int index) {
        EXPECT_EQ(&clicked, &card);
        calls << QStringLiteral("proc %1").arg(index);
    });

    // Row 30 lies in the second line, rows 23 to 35, hence index 1.
    MoveTo(card, QPoint(50, 30));
    QTest::mouseClick(&card, Qt::LeftButton, Qt::NoModifier, QPoint(50, 30));
    EXPECT_EQ(calls, (QStringList{QStringLiteral("click"), QStringLiteral("item 1"), QStringLiteral("proc 1")}));

    // Row 5 is above the lines. The report must follow the place of the click and drop the line
    // that was hot before, and the notifications still go out, with -1.
    calls.clear();
    QTest::mouseClick(&card, Qt::LeftButton, Qt::NoModifier, QPoint(50, 5));
    EXPECT_EQ(calls, (QStringList{QStringLiteral("click"), QStringLiteral("item -1"), QStringLiteral("proc -1")}));
}

TEST_F(AddressCardTest, ADoubleClickReportsTheHotLineWithoutASecondClick)
{
    TZVAddressCard& card = NewCard({QStringLiteral("A=a"), QStringLiteral("B=b"), QStringLiteral("C=c")});
    card.SetHover(true);
    parent.show();
    Render(card);
    QSignalSpy clicks(&card, &TZVCustomAddressCard::ItemClick);
    QSignalSpy doubleClicks(&card, &TZVCustomAddressCard::ItemDblClick);

    // A double click comes as press, release, double click, release.
    MoveTo(card, QPoint(50, 40));
    QTest::mouseClick(&card, Qt::LeftButton, Qt::NoModifier, QPoint(50, 40));
    QTest::mouseDClick(&card, Qt::LeftButton, Qt::NoModifier, QPoint(50, 40));
    QTest::mouseRelease(&card, Qt::LeftButton, Qt::NoModifier, QPoint(50, 40));

    // The second press reaches the card as a double click, so its release must not count as
    // another click. The line is index 2, as row 40 lies in rows 36 to 48.
    ASSERT_EQ(doubleClicks.count(), 1);
    EXPECT_EQ(doubleClicks.at(0).at(0).toInt(), 2);
    EXPECT_EQ(clicks.count(), 1);

    // The suppression covers only the release that ends the double click; the next ordinary click
    // is reported again.
    QTest::mouseClick(&card, Qt::LeftButton, Qt::NoModifier, QPoint(50, 40));
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(AddressCardTest, WithoutHoverClicksReportNoLine)
{
    TZVAddressCard& card = NewCard({QStringLiteral("A=a"), QStringLiteral("B=b")});
    parent.show();
    Render(card);
    QSignalSpy clicks(&card, &TZVCustomAddressCard::ItemClick);
    MoveTo(card, QPoint(50, 30));
    QTest::mouseClick(&card, Qt::LeftButton, Qt::NoModifier, QPoint(50, 30));
    // The signal is still sent once. Only the line is lost, since a card without hover keeps no
    // hot line.
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), -1);
}

// --- Painting ---

TEST_F(AddressCardTest, TheHotLineIsDrawnInTheHoverColourUntilTheMouseLeaves)
{
    TZVAddressCard& card = NewCard({QStringLiteral("A=alpha"), QStringLiteral("B=beta")});
    card.SetHover(true);
    parent.show();
    const QImage plain = Render(card);
    EXPECT_FALSE(HasPixelNear(plain, kHoverColor, 40));

    MoveTo(card, QPoint(50, 30));
    const QImage hovered = Render(card);
    EXPECT_EQ(card.HotLine(), 1);
    // Rows 10 to 22 belong to the first line and must stay black, while the second line from row
    // 23 turns red.
    EXPECT_FALSE(HasPixelNear(Strip(hovered, 10, 13), kHoverColor, 40));
    EXPECT_TRUE(HasPixelNear(Strip(hovered, 23, 13), kHoverColor, 40));
    EXPECT_EQ(card.cursor().shape(), Qt::PointingHandCursor);

    Leave(card);
    // Comparing whole images shows that leaving resets everything that hovering had changed, not
    // just the text colour.
    EXPECT_EQ(Render(card), plain);
    EXPECT_NE(card.cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(AddressCardTest, HiddenEmptyLinesTakeNoSpace)
{
    TZVAddressCard& shown = NewCard({QStringLiteral("A=alpha"), QStringLiteral("C=gamma")});
    // Must be rendered now: the next NewCard destroys the card that shown refers to.
    const QImage expected = Render(shown);

    TZVAddressCard& card = NewCard({QStringLiteral("A=alpha"), QStringLiteral("B= "), QStringLiteral("C=gamma")});
    card.SetHideEmptyItems(true);
    // Rows 10 to 49 hold three lines. With B hidden, C stands at row 23 as on the card without B;
    // with B shown it stands at row 36 and the images differ.
    EXPECT_EQ(Strip(Render(card), 10, 40), Strip(expected, 10, 40));
    card.SetHideEmptyItems(false);
    EXPECT_NE(Strip(Render(card), 10, 40), Strip(expected, 10, 40));
}

TEST_F(AddressCardTest, ImagesComeBeforeTheirLinesOnlyWhileShown)
{
    TZVAddressCard& card = NewCard({});
    card.SetImages(&ImageModule2().Common_Images16());
    card.AddLine(QStringLiteral("Phone"), QStringLiteral("123"), 37);
    const QImage withImage = Render(card);
    card.SetShowImages(false);
    const QImage withoutImage = Render(card);

    // The text moves right by the image width and a gap of 4.
    EXPECT_FALSE(IsPlain(withoutImage.copy(15, 10, 20, 13), kCardColor));
    // The image occupies columns 15 to 30. With it, the text starts at 15 + 16 + 4 = 35, so the
    // columns from 35 on must match those from 15 on in the picture without it.
    EXPECT_NE(withImage.copy(15, 10, 16, 16), withoutImage.copy(15, 10, 16, 16));
    EXPECT_EQ(withImage.copy(35, 10, 40, 13), withoutImage.copy(15, 10, 40, 13));
}

struct BorderCase {
    const char* name;
    TZVBorderStyle style;
    QColor corner;      // at (0, 0)
    bool shadowAtRight; // darker than the card at the middle of the right edge
};

class AddressCardBorderTest : public AddressCardTest, public ::testing::WithParamInterface<BorderCase> {};

TEST_P(AddressCardBorderTest, TheFrameFollowsTheBorderStyle)
{
    TZVAddressCard& card = NewCard({});
    card.SetBorderStyle(GetParam().style);
    const QImage image = Render(card);

    // On a card with round corners the outermost pixel is not covered by the card, so the parent's
    // green is expected there instead of the black frame.
    EXPECT_EQ(image.pixelColor(0, 0), GetParam().corner);
    EXPECT_EQ(image.pixelColor(100, 50), kCardColor);
    // Column 197 lies just inside the right edge of the card, where the rectangular style shows
    // plain white. With white at a lightness of 255, a value under 235 counts as shadow.
    const QColor right = image.pixelColor(197, 50);
    EXPECT_EQ(right.lightness() < kCardColor.lightness() - 20, GetParam().shadowAtRight) << right.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Styles, AddressCardBorderTest,
                         ::testing::Values(BorderCase{"Rect", TZVBorderStyle::bsRect, Qt::black, false},
                                           BorderCase{"Shadow", TZVBorderStyle::bsShaddowRect, Qt::black, true},
                                           BorderCase{"Round", TZVBorderStyle::bsRoundRect, kParentColor, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Patient card ---

TEST_F(AddressCardTest, APatientCardStartsWithItsSixBlankLines)
{
    TZVPatientAddressCard& card = Place(patientCard);
    // The order matters to the painting tests as well: they compute the rows of the name as second
    // line and of the phone as fifth.
    EXPECT_EQ(card.Items(), (QStringList{QStringLiteral("Codenumber= "), QStringLiteral("Name= "), QStringLiteral("Address1= "),
                                         QStringLiteral("ZipCity= "), QStringLiteral("Phone= "), QStringLiteral("Mobile= ")}));
    EXPECT_EQ(card.GetImageIndexAt(5), -1);
    EXPECT_EQ(card.BorderStyle(), TZVBorderStyle::bsRoundRect);
    EXPECT_FALSE(card.Hover());
    EXPECT_FALSE(card.ShowImages());
    EXPECT_EQ(card.PatientID(), -1);
    EXPECT_EQ(card.DeceasedColor(), QColor(0xF7, 0xA1, 0xA1));
}

TEST_F(AddressCardTest, PatientSettersFillTheirLinesAndTurnImagesOn)
{
    TZVPatientAddressCard& card = Place(patientCard);
    card.SetZipCode(QStringLiteral("183 30"));
    card.SetCity(QStringLiteral("Täby"));
    card.SetCodeNumber(QStringLiteral("19620809-2383"));
    card.SetMobile(QStringLiteral("073-1"));
    EXPECT_TRUE(card.SetName(QStringLiteral("Sand, Karin")));

    // Zip code and city are set separately but share one line, joined by a blank.
    EXPECT_EQ(card.GetLine(QStringLiteral("ZipCity")), QStringLiteral("183 30 Täby"));
    EXPECT_EQ(card.GetCodeNumber(), QStringLiteral("19620809-2383"));
    EXPECT_EQ(card.GetPatientName(), QStringLiteral("Sand, Karin"));
    EXPECT_EQ(card.GetMobile(), QStringLiteral("073-1"));
    EXPECT_TRUE(card.ShowImages());
    EXPECT_TRUE(card.Hover());

    // An empty name is reported as false and switches hover off again, so the hover state follows
    // the name.
    EXPECT_FALSE(card.SetName(QString()));
    EXPECT_FALSE(card.Hover());
}

TEST_F(AddressCardTest, ClearingAPatientCardDropsThePatient)
{
    TZVPatientAddressCard& card = Place(patientCard);
    card.SetName(QStringLiteral("Sand, Karin"));
    card.SetZipCode(QStringLiteral("183 30"));
    card.SetPatientID(12);
    card.SetDeceased(true);
    card.SetTranslation(true);
    card.SetUnitPrivate(true);
    // Taken with the flags set, to show that dropping the patient does not resize the card.
    const int height = card.height();

    card.ClearLines();
    EXPECT_EQ(card.GetPatientName(), QStringLiteral(" "));
    EXPECT_EQ(card.PatientID(), -1);
    EXPECT_FALSE(card.Deceased());
    EXPECT_FALSE(card.Translation());
    EXPECT_FALSE(card.UnitPrivate());
    EXPECT_FALSE(card.ShowImages());
    EXPECT_FALSE(card.Hover());
    EXPECT_EQ(card.height(), height);
    // The leading blank proves that the old zip code is gone too. Had it been kept, the line would
    // read "183 30 Täby".
    card.SetCity(QStringLiteral("Täby"));
    EXPECT_EQ(card.GetLine(QStringLiteral("ZipCity")), QStringLiteral(" Täby"));
}

TEST_F(AddressCardTest, TheDeceasedWatermarkIsDrawnOnlyForADeceasedPatient)
{
    TZVPatientAddressCard& card = Place(patientCard);
    const QColor watermark = card.DeceasedColor();
    EXPECT_FALSE(HasPixelNear(Render(card), watermark, 12));

    card.SetDeceased(true);
    const QImage image = Render(card);
    // The box starts inside out, so the first matching pixel sets all four sides. If nothing
    // matches, right stays at -1, which the assertion after the loop catches.
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Here the differences of the three channels are added up and may reach 24 together,
            // which keeps faintly smoothed edges out of the box.
            if (qAbs(pixel.red() - watermark.red()) + qAbs(pixel.green() - watermark.green()) +
                    qAbs(pixel.blue() - watermark.blue()) >
                24)
                continue;
            left = qMin(left, x), right = qMax(right, x), top = qMin(top, y), bottom = qMax(bottom, y);
        }
    ASSERT_GE(right, 0) << "no watermark";
    // On a card 200 wide the middle of the mark must lie between 96 and 104. The vertical limit is
    // looser, and the minimum width of a third keeps a small centred blob from passing.
    EXPECT_NEAR((left + right) / 2.0, card.width() / 2.0, 4);
    EXPECT_NEAR((top + bottom) / 2.0, card.height() / 2.0, 8);
    EXPECT_GT(right - left, card.width() / 3);
}

// A plain card drawing the text at the top, for comparing one line of the patient card with.
QImage ReferenceLine(QWidget& parent, const QString& text, int imageIndex)
{
    TZVAddressCard reference(&parent);
    reference.SetColor(kCardColor);
    if (imageIndex >= 0)
        reference.SetImages(&ImageModule2().Common_Images16());
    reference.AddLine(QStringLiteral("Phone"), text, imageIndex);
    // Sixteen rows take in a whole icon, which is higher than the 13 pixels of a line. Callers
    // that compare text only cut the strip down to 13.
    return Strip(reference.grab().toImage(), 10, 16);
}

// The phone line lies below the first line (15 high) and three more (13 each).
constexpr int kPhoneLineTop = 10 + 15 + 3 * 13;

TEST_F(AddressCardTest, WithoutInitThePhoneGetsATextPrefixAndWithItAnIcon)
{
    TZVPatientAddressCard& card = Place(patientCard);
    card.SetPhone(QStringLiteral("08-123"));
    // A strip is 200 - 2 * 15 = 170 pixels wide, so the reference is cut to 170 by 13 to have the
    // same size; images of different sizes are never equal.
    EXPECT_EQ(Strip(Render(card), kPhoneLineTop, 13),
              ReferenceLine(parent, QStringLiteral("Phone: 08-123"), -1).copy(0, 0, 170, 13));

    // After this call the icon takes the place of the "Phone: " text, so the reference holds the
    // bare number beside image 37.
    InitPatientAddressCard(card);
    EXPECT_EQ(card.GetLineImage(QStringLiteral("Phone")), 37);
    EXPECT_EQ(card.GetLineImage(QStringLiteral("Mobile")), 36);
    EXPECT_EQ(card.TranslateImage(), 53);
    EXPECT_EQ(card.UnitPrivateImage(), 38);
    EXPECT_EQ(Strip(Render(card), kPhoneLineTop, 16), ReferenceLine(parent, QStringLiteral("08-123"), 37));
}

TEST_F(AddressCardTest, HiddenEmptyPhoneAndMobileLinesGetNoPrefix)
{
    TZVPatientAddressCard& card = Place(patientCard);
    card.SetName(QStringLiteral("Sand, Karin"));
    card.SetHideEmptyItems(true);
    // Below the code-number and name lines the card stays empty.
    EXPECT_TRUE(IsPlain(Strip(Render(card), 10 + 15 + 13, 50), kCardColor));
    card.SetHideEmptyItems(false);
    // Shown again, the blank phone line gets its prefix even without a number. It starts at row
    // 64, within the rows 38 to 87 that are looked at.
    EXPECT_FALSE(IsPlain(Strip(Render(card), 10 + 15 + 13, 50), kCardColor));
}

struct SplitCase {
    const char* name;
    const char* text;
    // The first marked given name, counted from 1 after the separator.
    int first;
    // How many names are marked from there on; fewer are marked if the name ends earlier.
    int count;
    // The text before the mark, the marked part and the rest. Put together they give the whole
    // name again, blanks included.
    std::array<const char*, 3> pieces;
};

class MarkedNameTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(MarkedNameTest, TheNameIsCutAroundTheMarkedGivenNames)
{
    const SplitCase& cut = GetParam();
    const std::array<QString, 3> pieces = SplitMarkedName(QString::fromUtf8(cut.text), cut.first, cut.count);
    EXPECT_EQ(pieces.at(0), QString::fromUtf8(cut.pieces.at(0)));
    EXPECT_EQ(pieces.at(1), QString::fromUtf8(cut.pieces.at(1)));
    EXPECT_EQ(pieces.at(2), QString::fromUtf8(cut.pieces.at(2)));
}

// A semicolon or colon takes precedence over a comma wherever it stands: in "Ek, Bo; Per Olof"
// counting starts after the semicolon, so name 2 is Olof and not Per. Without a separator it
// starts at the beginning. A marked name takes its following blank along, the first one also the
// blank after the separator, and a run of blanks does not count as an extra name. A start past the
// last name leaves the whole text in the first piece.
INSTANTIATE_TEST_SUITE_P(
    Names, MarkedNameTest,
    ::testing::Values(SplitCase{"SecondGivenName", "Smith, Anna Maria Louise", 2, 1, {"Smith, Anna ", "Maria ", "Louise"}},
                      SplitCase{"FirstTwo", "Smith, Anna Maria Louise", 1, 2, {"Smith,", " Anna Maria ", "Louise"}},
                      SplitCase{"LastRunsToTheEnd", "Smith, Anna Maria Louise", 3, 1, {"Smith, Anna Maria ", "Louise", ""}},
                      SplitCase{"PastTheEnd", "Smith, Anna", 3, 2, {"Smith, Anna", "", ""}},
                      SplitCase{"SemicolonFirst", "Ek, Bo; Per Olof", 2, 1, {"Ek, Bo; Per ", "Olof", ""}},
                      SplitCase{"ColonBeforeComma", "Ek: Bo, Per", 2, 1, {"Ek: Bo, ", "Per", ""}},
                      SplitCase{"NoSeparator", "Anna Maria", 1, 1, {"", "Anna ", "Maria"}},
                      SplitCase{"DoubleBlanks", "Ek,  Bo  Per", 2, 1, {"Ek,  Bo ", " Per", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

// The name line (the second) lies below the code-number line.
constexpr int kNameLineTop = 10 + 15;

TEST_F(AddressCardTest, TheMarkedCallNameIsUnderlinedAndAZeroDigitMarksNothing)
{
    TZVPatientAddressCard& card = Place(patientCard);
    card.SetName(QStringLiteral("Smith, Anna Maria Louise"));
    const QImage unmarked = Strip(Render(card), kNameLineTop, 13);

    // The first digit picks the given name and the second says how many to mark, so "20" marks
    // none. "x1" has no valid first digit and is ignored as well.
    card.SetNMark(QStringLiteral("20"));
    EXPECT_EQ(Strip(Render(card), kNameLineTop, 13), unmarked);
    card.SetNMark(QStringLiteral("x1"));
    EXPECT_EQ(Strip(Render(card), kNameLineTop, 13), unmarked);

    // Name 2, one name long: this marks "Maria ", as in the SecondGivenName case.
    card.SetNMark(QStringLiteral("21"));
    const QImage marked = Strip(Render(card), kNameLineTop, 13);
    ASSERT_NE(marked, unmarked);
    // Only the marked piece differs: the text before it is drawn as before.
    const int plainWidth = QFontMetrics(card.font()).horizontalAdvance(QStringLiteral("Smith, Anna "));
    // The last column before the marked piece is left out, as the mark may touch it.
    EXPECT_EQ(marked.copy(0, 0, plainWidth - 1, 13), unmarked.copy(0, 0, plainWidth - 1, 13));
}

TEST_F(AddressCardTest, OnlyTheNameLineShowsTheHoverLook)
{
    TZVPatientAddressCard& card = Place(patientCard);
    card.SetName(QStringLiteral("Sand, Karin"));
    card.SetAddress(QStringLiteral("Byvägen 4"));
    parent.show();
    const QImage plain = Render(card);

    MoveTo(card, QPoint(60, kNameLineTop + 13 + 6));
    // Row 44 lies in the address line, rows 38 to 50. The line does become hot, and clicks could
    // report it, but it must not look any different.
    EXPECT_EQ(card.HotLine(), 2);
    EXPECT_EQ(Render(card), plain);

    MoveTo(card, QPoint(60, kNameLineTop + 6));
    EXPECT_EQ(card.HotLine(), 1);
    EXPECT_TRUE(HasPixelNear(Strip(Render(card), kNameLineTop, 13), kHoverColor, 40));
}

TEST_F(AddressCardTest, APatientWithoutNameShowsNoHoverButClicksStillComeThrough)
{
    TZVPatientAddressCard& card = Place(patientCard);
    card.SetName(QString());
    parent.show();
    const QImage plain = Render(card);
    QSignalSpy clicks(&card, &TZVCustomAddressCard::ItemClick);

    MoveTo(card, QPoint(60, kNameLineTop + 6));
    QTest::mouseClick(&card, Qt::LeftButton, Qt::NoModifier, QPoint(60, kNameLineTop + 6));
    // The empty name has switched hover off, so the picture stays as it was, while the click
    // signal is still sent.
    EXPECT_EQ(Render(card), plain);
    EXPECT_EQ(clicks.count(), 1);
}

struct IconCase {
    const char* name;
    bool translation;
    bool unitPrivate;
    QPoint point;
    // An empty hint also means that the cursor must not be the pointing hand.
    const char* hint;
};

class PatientCardIconTest : public AddressCardTest, public ::testing::WithParamInterface<IconCase> {};

// Icons end at the right padding; the unit-private icon moves left of the interpreter icon.
TEST_P(PatientCardIconTest, TheIconUnderTheMouseGivesItsHint)
{
    TZVPatientAddressCard& card = Place(patientCard);
    InitPatientAddressCard(card);
    card.SetTranslation(GetParam().translation);
    card.SetUnitPrivate(GetParam().unitPrivate);
    parent.show();

    // No render comes between setting the flags and moving the mouse, so the icon areas must be
    // known without a paint of the new state.
    MoveTo(card, GetParam().point);
    EXPECT_EQ(card.toolTip(), QString::fromUtf8(GetParam().hint));
    EXPECT_EQ(card.cursor().shape() == Qt::PointingHandCursor, *GetParam().hint != '\0');
}

// The interpreter icon covers columns 200 - 15 - 16 = 169 to 184, which holds 176. With a gap of 3
// the private icon beside it covers 150 to 165, which holds 157. Alone, it takes the right-hand
// place, so 176 then gives its hint.
INSTANTIATE_TEST_SUITE_P(Icons, PatientCardIconTest,
                         ::testing::Values(IconCase{"Interpreter", true, true, {176, 12}, "In need of interpreter."},
                                           IconCase{"PrivateBesideInterpreter", true, true, {157, 12}, "Patient private."},
                                           IconCase{"PrivateAlone", false, true, {176, 12}, "Patient private."},
                                           IconCase{"NoFlags", false, false, {176, 12}, ""},
                                           IconCase{"Elsewhere", true, true, {60, 60}, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AddressCardTest, InterpreterAndUnitPrivateIconsAreDrawnOnTheFirstLine)
{
    TZVPatientAddressCard& card = Place(patientCard);
    InitPatientAddressCard(card);
    // Rendered after the images were set up, so later differences come from the flags alone.
    const QImage plain = Render(card);
    const QRect interpreterIcon(200 - 15 - 16, 10, 16, 16);
    const QRect privateIcon(200 - 15 - 32 - 3, 10, 16, 16);

    card.SetTranslation(true);
    const QImage interpreter = Render(card);
    EXPECT_NE(interpreter.copy(interpreterIcon), plain.copy(interpreterIcon));
    // With only the first flag set, the place of the second icon must stay untouched.
    EXPECT_EQ(interpreter.copy(privateIcon), plain.copy(privateIcon));

    card.SetUnitPrivate(true);
    EXPECT_NE(Render(card).copy(privateIcon), plain.copy(privateIcon));
}

// --- User card ---

TEST_F(AddressCardTest, AUserCardReportsTheLineUnderTheMouseInItsNormalFont)
{
    TZVUserCard& card = Place(userCard);
    EXPECT_EQ(card.Items(), (QStringList{QStringLiteral("_Name= "), QStringLiteral("Title= "), QStringLiteral("_Unit= "),
                                         QStringLiteral("Address= "), QStringLiteral("Phone= ")}));
    EXPECT_TRUE(card.Hover());
    card.SetName(QStringLiteral("Mads"));
    card.SetTitle(QStringLiteral("Doctor"));
    card.SetUnit(QStringLiteral("Ward 3"));
    parent.show();
    const QImage plain = Render(card);
    QSignalSpy clicks(&card, &TZVCustomAddressCard::ItemClick);

    // The first line is 17 high: the title line starts at 27.
    MoveTo(card, QPoint(60, 33));
    EXPECT_EQ(card.HotLine(), 1);
    // The title line is hot and gets reported, but the card's draw callback puts it back to the
    // normal look, so nothing changes on the screen.
    EXPECT_EQ(Render(card), plain);
    QTest::mouseClick(&card, Qt::LeftButton, Qt::NoModifier, QPoint(60, 33));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 1);
}

} // namespace
} // namespace qor
