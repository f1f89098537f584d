/*
 * Checks how window placements are stored as "left;top;width;height" text under the form's name,
 * read back and applied. The fixture gives the frame data an empty settings tree, so the dialogs
 * and the free placement functions work without a server. Tests write or read the stored text
 * directly and compare it with the widget's position and size. The last two tests need no settings
 * and cover moving a window onto the screen and centring it on the main window.
 */
#include "FormPlacement.h"
#include "SettingsPaths.h"
#include "ZVCustomSettings.h"
#include "ZVFrameData.h"
#include "ZVStoredPosForm.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace qor {
namespace {

// Frame position and client size, as stored.
QRect PlacementOf(const QWidget& form)
{
    // pos includes the window frame while size leaves it out, so this can differ from geometry on
    // a decorated window.
    return QRect(form.pos(), form.size());
}

// A session's settings tree without a server.
class StoredPosFormTest : public ::testing::Test {
protected:
    // Each test gets a new tree, so no placement carries over from one to the next.
    void SetUp() override { m_frameData.SetSettings(std::make_unique<TRegItem>()); }

    void Store(const QString& formName, const QString& text) { Settings().WriteString(FormSettingsPath(formName), text); }
    QString Stored(const QString& formName) const
    {
        // The default tells a missing entry from one stored as an empty text.
        return TZVCustomSettings(m_frameData.Settings()).ReadString(FormSettingsPath(formName), QStringLiteral("<none>"));
    }
    TZVCustomSettings Settings() { return TZVCustomSettings(m_frameData.Settings()); }

    TZVFrameData m_frameData;
};

TEST_F(StoredPosFormTest, SizeIsRestoredOnlyForSizeableDialogs)
{
    // All cases read the same text and must take its position 30, 40. Only the sizeable dialog
    // goes from 200 x 100 to the stored 350 x 260.
    const struct {
        const char* name;
        std::function<void(TZVStoredPosForm&)> shape;
        QSize expectedSize;
    } cases[] = {
        {"sizeable", [](TZVStoredPosForm& form) { form.resize(200, 100); }, QSize(350, 260)},
        {"fixed size", [](TZVStoredPosForm& form) { form.setFixedSize(200, 100); }, QSize(200, 100)},
        {"fixed by its layout",
         [](TZVStoredPosForm& form) {
             // No fixed size is set on the dialog here; only the layout's constraint says that it
             // cannot be resized.
             form.resize(200, 100);
             (new QVBoxLayout(&form))->setSizeConstraint(QLayout::SetFixedSize);
         },
         QSize(200, 100)},
    };
    for (const auto& c : cases) {
        Store(QStringLiteral("dlgPlaced"), QStringLiteral("30;40;350;260"));
        TZVStoredPosForm form(nullptr, QStringLiteral("dlgPlaced"));
        c.shape(form);
        // Restores without showing the dialog. The shape is applied first, because whether the
        // size may change depends on it.
        form.AfterConstruction();
        EXPECT_TRUE(form.PositionRestored()) << c.name;
        EXPECT_EQ(form.pos(), QPoint(30, 40)) << c.name;
        EXPECT_EQ(form.size(), c.expectedSize) << c.name;
    }
}

TEST_F(StoredPosFormTest, UnusableStoredTextsLeaveTheDialogAlone)
{
    // In order: empty, a field too few, a field too many, a field that is no number, zero width
    // and negative height.
    const char* const texts[] = {"", "30;40;350", "30;40;350;260;1", "a;40;350;260", "30;40;0;260", "30;40;350;-5"};
    for (const char* text : texts) {
        Store(QStringLiteral("dlgBroken"), QString::fromLatin1(text));
        TZVStoredPosForm form(nullptr, QStringLiteral("dlgBroken"));
        // This placement differs from the stored numbers, so a text applied in part, such as only
        // its position, would be noticed.
        form.move(5, 6);
        form.resize(210, 110);
        form.AfterConstruction();
        EXPECT_FALSE(form.PositionRestored()) << text;
        EXPECT_EQ(PlacementOf(form), QRect(5, 6, 210, 110)) << text;
    }
}

TEST_F(StoredPosFormTest, FirstShowRestoresOnceAndDestructionStores)
{
    Store(QStringLiteral("dlgShown"), QStringLiteral("30;40;350;260"));
    auto form = std::make_unique<TZVStoredPosForm>(nullptr, QStringLiteral("dlgShown"));
    form->show();
    EXPECT_TRUE(form->PositionRestored());
    EXPECT_EQ(PlacementOf(*form), QRect(30, 40, 350, 260));

    // Changes the stored text behind the dialog's back: a second restore on the next show would
    // give 1, 1 and 100 x 100 instead of the values set below.
    Store(QStringLiteral("dlgShown"), QStringLiteral("1;1;100;100"));
    form->hide();
    form->move(15, 25);
    form->resize(300, 200);
    form->show();
    EXPECT_EQ(PlacementOf(*form), QRect(15, 25, 300, 200)) << "applied a second time";

    // The placement is written on destruction, so the stored text can be checked only after the
    // reset.
    form.reset();
    EXPECT_EQ(Stored(QStringLiteral("dlgShown")), QStringLiteral("15;25;300;200"));
}

TEST_F(StoredPosFormTest, ADialogNeverShownStoresNothing)
{
    // Resized but not shown, so destroying it must leave the entry missing and the read gives the
    // default.
    std::unique_ptr<TZVStoredPosForm> form(TZVStoredPosForm::CreateNamed(nullptr, QStringLiteral("dlgHidden")));
    form->resize(300, 200);
    form.reset();
    EXPECT_EQ(Stored(QStringLiteral("dlgHidden")), QStringLiteral("<none>"));
}

TEST_F(StoredPosFormTest, CreateNamedGivesANamedDialogOfItsOwner)
{
    QWidget owner;
    TZVStoredPosForm* form = TZVStoredPosForm::CreateNamed(&owner, QStringLiteral("frmYellowNote"));
    EXPECT_EQ(form->objectName(), QStringLiteral("frmYellowNote"));
    EXPECT_EQ(form->parentWidget(), &owner);
    // The dialog has a parent, which owns it and deletes it, yet it must remain a window of its
    // own and not be embedded in the owner.
    EXPECT_TRUE(form->isWindow());
}

TEST_F(StoredPosFormTest, PlacementRoundTripWithAndWithoutSize)
{
    QWidget source;
    source.setObjectName(QStringLiteral("frmCloseFullScreen"));
    source.move(70, 80);
    source.resize(90, 100);
    SaveFormPlacement(&source);
    EXPECT_EQ(Stored(QStringLiteral("frmCloseFullScreen")), QStringLiteral("70;80;90;100"));

    QWidget target;
    // The object name is the key of the stored text, so sharing it lets the target read what the
    // source saved.
    target.setObjectName(QStringLiteral("frmCloseFullScreen"));
    target.resize(40, 50);
    // With true only the position is taken and 40 x 50 stays; with false the stored 90 x 100 is
    // applied as well.
    ASSERT_TRUE(RestoreFormPlacement(&target, true));
    EXPECT_EQ(PlacementOf(target), QRect(70, 80, 40, 50));
    ASSERT_TRUE(RestoreFormPlacement(&target, false));
    EXPECT_EQ(PlacementOf(target), QRect(70, 80, 90, 100));
}

TEST_F(StoredPosFormTest, AnUnnamedWindowHasNoPlacement)
{
    QWidget unnamed;
    unnamed.resize(90, 100);
    SaveFormPlacement(&unnamed);
    // Without a name there is no key to store under, so the tree must still be empty.
    EXPECT_EQ(m_frameData.Settings()->Count(), 0);
    EXPECT_FALSE(RestoreFormPlacement(&unnamed, false));
}

TEST(FormPlacementWithoutSessionTest, NothingWithoutFrameDataOrSettingsTree)
{
    // Goes through two stages, first with no frame data created by the test, then with one that
    // has no settings tree. Saving and restoring must do nothing in both, and the form keeps its
    // size.
    QWidget form;
    form.setObjectName(QStringLiteral("dlgAlone"));
    form.resize(90, 100);
    SaveFormPlacement(&form);
    EXPECT_FALSE(RestoreFormPlacement(&form, false));

    TZVFrameData frameData;
    SaveFormPlacement(&form);
    EXPECT_EQ(frameData.Settings(), nullptr);
    EXPECT_FALSE(RestoreFormPlacement(&form, false));
    EXPECT_EQ(form.size(), QSize(90, 100));
}

TEST(EnsureFormOnScreenTest, AWindowOutsideTheScreenIsCentred)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // The rectangles are built from the available area, so the cases hold for whatever screen size
    // the test runs on. Being partly outside is enough to be moved: the third case starts 50
    // pixels above the bottom edge and is 100 high, the fourth begins 20 pixels too far left.
    const struct {
        const char* name;
        QRect geometry;
        bool moved;
    } cases[] = {
        {"inside", QRect(available.topLeft() + QPoint(10, 10), QSize(200, 100)), false},
        {"filling the screen", available, false},
        {"below the bottom edge", QRect(available.left() + 10, available.bottom() - 50, 200, 100), true},
        {"left of the screen", QRect(available.left() - 20, available.top() + 10, 200, 100), true},
        {"far away", QRect(available.right() + 500, available.bottom() + 500, 200, 100), true},
    };
    for (const auto& c : cases) {
        QWidget form;
        form.setGeometry(c.geometry);
        EnsureFormOnScreen(&form);
        // moveCenter keeps the size, so a moved window is expected at its old size around the
        // centre of the available area.
        QRect expected = c.geometry;
        if (c.moved)
            expected.moveCenter(available.center());
        EXPECT_EQ(form.geometry(), expected) << c.name;
    }
}

TEST(CentreOnMainWindowTest, OnlyAVisibleMainWindowMovesTheForm)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint start = available.topLeft() + QPoint(5, 5);
    for (const bool mainShown : {false, true}) {
        QMainWindow main;
        // Set well away from the form's start near the corner, so that centring visibly moves the
        // form.
        main.setGeometry(QRect(available.topLeft() + QPoint(100, 80), QSize(600, 400)));
        if (mainShown)
            main.show();
        QWidget form;
        form.setGeometry(QRect(start, QSize(200, 100)));
        CentreOnMainWindow(&form);
        // Compares frame rectangles, so that title bars and borders count on both windows.
        if (mainShown)
            EXPECT_EQ(form.frameGeometry().center(), main.frameGeometry().center());
        else
            EXPECT_EQ(form.pos(), start);
    }
}

} // namespace
} // namespace qor
