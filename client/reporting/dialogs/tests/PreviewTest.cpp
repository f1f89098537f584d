/*
 * Drives the preview window through its buttons and keys and reads back page, zoom, scroll
 * position and the text of its fields. Tests on the fixture start with a shown container holding
 * three pages without content. The placement test builds its own containers instead, since a
 * stored placement and a visible main window have to exist before the preview opens.
 */
#include "FormPlacement.h"
#include "PageView.h"
#include "PreviewContainer.h"
#include "ZVFrameData.h"
#include "ZVPreview.h"

#include "QtPrinters.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

// googletest builds a new fixture object for each test, so page and zoom changes do not carry
// over.
class PreviewTest : public testing::Test {
protected:
    void SetUp() override
    {
        PageList pages;
        // Three pages are the fewest that give a page with neighbours on both sides, so that last,
        // previous and first can be told apart.
        pages.Pages().resize(3, Page{QSizeF(794, 1123), {}});
        container.Preview()->SetPages(std::move(pages));
        container.show();
    }

    PageView& View() { return *container.Preview()->View(); }
    QToolButton* Button(const char* name) { return container.findChild<QToolButton*>(QString::fromUtf8(name)); }
    QString Text(const char* name) { return container.findChild<QLineEdit*>(QString::fromUtf8(name))->text(); }
    // Keys are sent to the container itself, whichever child has the focus.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(&container, Qt::Key(key), modifiers); }

    TfrmPreviewContainer container;
};

TEST_F(PreviewTest, StartsOnPageOneAtOneHundredPercent)
{
    EXPECT_EQ(container.windowTitle(), "Preview");
    // The leading space is part of the shown text, here and in the page number.
    EXPECT_EQ(Text("edtPercent"), " 100 %");
    EXPECT_EQ(Text("edtPageNo"), " 1");
    EXPECT_FALSE(Button("tbnFirst")->isEnabled());
    EXPECT_FALSE(Button("tbnPrevious")->isEnabled());
    EXPECT_TRUE(Button("tbnNext")->isEnabled());
    EXPECT_TRUE(Button("tbnLast")->isEnabled());
}

TEST(PreviewContainerTest, OpensAsAPageOverTheScreenHeightWhateverPlacementWasStored)
{
    TZVFrameData frameData;
    frameData.SetSettings(std::make_unique<TRegItem>());
    // A plain widget saves a small placement under the name frmPreviewContainer. If the preview
    // took it up, the size check below would see 300 by 200.
    QWidget stored;
    stored.setObjectName(QStringLiteral("frmPreviewContainer"));
    stored.setGeometry(5, 5, 300, 200);
    SaveFormPlacement(&stored);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* name;
        QRect mainWindow;
        bool centredVertically;
    };
    // A short main window near the top would put the preview's top above the screen.
    const Case cases[] = {{"MainWindowFillsTheScreen", available, true},
                          {"ShortMainWindowNearTheTop", QRect(available.topLeft() + QPoint(100, 80), QSize(600, 400)), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QMainWindow mainWindow;
        mainWindow.setGeometry(c.mainWindow);
        mainWindow.show();

        TfrmPreviewContainer container;
        container.show();
        // With 800 pixels available the height is 750 and the width 7500 / 11, cut to 681.
        const int height = available.height() - 50;
        EXPECT_EQ(container.size(), QSize(height * 10 / 11, height));
        EXPECT_FALSE(container.isMaximized());
        // Up to the window frames.
        const QPoint offCentre = container.geometry().center() - mainWindow.geometry().center();
        EXPECT_LE(std::abs(offCentre.x()), 2);
        // In the second case the main window's centre lies about 280 below the top. A preview 750
        // high centred there would start some 95 above the screen, so just the horizontal centre
        // is compared.
        if (c.centredVertically) {
            EXPECT_LE(std::abs(offCentre.y()), 2);
        }
        EXPECT_TRUE(available.contains(container.frameGeometry())) << "the whole window is on the screen";
    }
}

TEST_F(PreviewTest, PagingButtonsFollowThePage)
{
    Button("tbnLast")->click();
    EXPECT_EQ(Text("edtPageNo"), " 3");
    EXPECT_FALSE(Button("tbnNext")->isEnabled());
    EXPECT_FALSE(Button("tbnLast")->isEnabled());
    EXPECT_TRUE(Button("tbnFirst")->isEnabled());
    Button("tbnPrevious")->click();
    EXPECT_EQ(View().CurrentPage(), 2);
}

// Going by effect, tbnZoomOut enlarges and tbnZoomIn reduces, which the tooltip confirms.
TEST_F(PreviewTest, ZoomButtonsStepByTenWithinTheLimits)
{
    EXPECT_EQ(Button("tbnZoomOut")->toolTip(), "Zoom in (Num +)");
    // From 100, 15 steps reach 250; the other five must change nothing.
    for (int i = 0; i < 20; ++i)
        Button("tbnZoomOut")->click();
    EXPECT_EQ(View().ZoomPercent(), 250);
    EXPECT_EQ(Text("edtPercent"), " 250 %");
    // From 250, 22 steps reach 30 and the next is cut to 25, so 30 clicks run past the lower
    // limit.
    for (int i = 0; i < 30; ++i)
        Button("tbnZoomIn")->click();
    EXPECT_EQ(View().ZoomPercent(), 25);
    Button("tbn100")->click();
    EXPECT_EQ(View().ZoomPercent(), 100);
    Button("tbnPage")->click();
    EXPECT_EQ(View().Zoom(), ZoomMode::WholePage);
    EXPECT_EQ(Text("edtPercent"), "") << "a fitted zoom shows no percentage";
    Button("tbnWidth")->click();
    EXPECT_EQ(View().Zoom(), ZoomMode::PageWidth);
    EXPECT_EQ(Text("edtPercent"), "");
    // Setting the percentage that already applies changes no number, yet it ends the fitted mode,
    // so the text has to appear.
    const int fitted = View().ZoomPercent();
    View().SetZoomPercent(fitted);
    EXPECT_EQ(Text("edtPercent"), QStringLiteral(" %1 %").arg(fitted)) << "the same percentage, set, is shown";
    Button("tbn100")->click();
    EXPECT_EQ(Text("edtPercent"), " 100 %");
}

struct KeyCase {
    int key;
    Qt::KeyboardModifiers modifiers;
    int page;
    int percent;
};

TEST_F(PreviewTest, KeysPageAndZoom)
{
    // The rows build on each other: each starts from the page and zoom the previous one left. The
    // two minus rows go from 110 to 100 to 90, and S returns to 100. Reordering rows changes the
    // expected values.
    const KeyCase cases[] = {
        {Qt::Key_Return, Qt::NoModifier, 2, 100},
        {Qt::Key_Enter, Qt::KeypadModifier, 3, 100},
        {Qt::Key_Backspace, Qt::NoModifier, 2, 100},
        {Qt::Key_Return, Qt::ControlModifier, 3, 100},
        {Qt::Key_Backspace, Qt::ControlModifier, 1, 100},
        {Qt::Key_Plus, Qt::KeypadModifier, 1, 110},
        {Qt::Key_Minus, Qt::KeypadModifier, 1, 100},
        {Qt::Key_Minus, Qt::KeypadModifier, 1, 90},
        {Qt::Key_S, Qt::NoModifier, 1, 100},
    };
    for (const KeyCase& c : cases) {
        Key(c.key, c.modifiers);
        EXPECT_EQ(View().CurrentPage(), c.page) << c.key;
        EXPECT_EQ(View().ZoomPercent(), c.percent) << c.key;
    }
    Key(Qt::Key_H);
    EXPECT_EQ(View().Zoom(), ZoomMode::WholePage);
    Key(Qt::Key_B);
    EXPECT_EQ(View().Zoom(), ZoomMode::PageWidth);
}

TEST_F(PreviewTest, SpaceTogglesMaximised)
{
    Key(Qt::Key_Space);
    // The flag is masked out because a window state can combine several flags.
    EXPECT_TRUE(container.windowState() & Qt::WindowMaximized);
    Key(Qt::Key_Space);
    EXPECT_FALSE(container.windowState() & Qt::WindowMaximized);
}

TEST_F(PreviewTest, ArrowKeysScrollThePage)
{
    // The enlarged page has to outgrow the view, as without room to scroll the position would stay
    // 0.
    View().SetZoomPercent(200);
    Key(Qt::Key_Down);
    Key(Qt::Key_Right);
    EXPECT_GT(View().ScrollPosition().y(), 0);
    EXPECT_GT(View().ScrollPosition().x(), 0);
}

TEST_F(PreviewTest, CloseButtonClosesTheWindow)
{
    // The container is a fixture member and is read after the click, so closing must hide it and
    // not delete it.
    container.findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
    EXPECT_FALSE(container.isVisible());
}

} // namespace
} // namespace qor
