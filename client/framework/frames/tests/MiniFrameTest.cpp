/*
 * Checks how a mini frame turns input into commands and overview openings, and when its module is
 * allowed. The fixture binds one mini frame to a party and logs commands with their senders, while
 * an override counts the overviews instead of opening them. A derived fixture fills the mini with
 * a grid and a button to see which clicks and keys of child widgets count for the mini. The
 * installed user rights belong to the session and not to the fixture, so the teardown clears them.
 */
#include "FacadeProxy.h"
#include "FrameSetFacade.h"
#include "SessionRights.h"
#include "UserRights.h"
#include "ZVMiniFrame.h"
#include "ZVColorGrid.h"
#include "ZVParty.h"

#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace qor {
namespace {

// A mini frame that counts its activations.
class TCountingMini final : public TZVMiniFrame {
    Q_OBJECT

public:
    using TZVMiniFrame::TZVMiniFrame;
    void OpenOverview() override { ++overviews; }
    int overviews = 0;
};

class MiniFrameTest : public ::testing::Test {
protected:
    MiniFrameTest()
    {
        m_mini.BindToModule(
            TModuleFrameBinding{&m_party, QStringLiteral("2"), QString(), TModuleCommand::mcMini, nullptr, TModuleID::miLab});
        m_mini.SetCaption(QStringLiteral("Lab"));
        m_mini.SetOnExecuteCommand([this](QObject* sender, const QString& text) {
            m_senders.append(sender);
            m_commands.append(text);
        });
    }
    // The rights test installs a pointer to a local object, so the session must not keep one past
    // the test.
    ~MiniFrameTest() override { InstallSessionUserRights(nullptr); }

    TZVBusDispatcher m_bus;
    TZVParty m_party;
    TCountingMini m_mini{nullptr, m_bus};
    QList<QObject*> m_senders;
    QStringList m_commands;
};

TEST_F(MiniFrameTest, StartsEmptyDisabledAndWithoutTheNewOffer)
{
    TZVMiniFrame mini(nullptr, m_bus);
    EXPECT_TRUE(mini.Caption().isEmpty());
    EXPECT_FALSE(mini.EnabledMark());
    EXPECT_FALSE(mini.OffersNew());
    EXPECT_EQ(m_mini.Params(), QStringLiteral("2"));
    EXPECT_EQ(m_mini.Party(), &m_party);
}

TEST_F(MiniFrameTest, NewItemOpensTheModulesEditorForANewRow)
{
    m_mini.NewItem();

    EXPECT_EQ(m_commands, QStringList{QStringLiteral("miLab;mcNew;vsNew:-1:")});
    EXPECT_EQ(m_senders, QList<QObject*>{&m_mini});
}

TEST_F(MiniFrameTest, EmptyCommandsAndBusyMiniFramesRunNothing)
{
    m_mini.ExecuteCommand(&m_mini, QString());
    // NewItem on an idle mini does run a command, as the test above shows, so the empty log proves
    // that the busy state holds it back.
    m_mini.BeginBusy();
    m_mini.NewItem();
    EXPECT_TRUE(m_commands.isEmpty());
}

TEST_F(MiniFrameTest, EitherMarkOfTheMiniFramePutsTheRightsTestToWork)
{
    TZVUserRights rights({}, QString());
    const struct {
        bool enabledMark;
        bool offersNew;
        bool rightsInstalled;
        bool allowed;
    } cases[] = {{false, false, true, false},
                 {true, false, true, true},
                 {false, true, true, true},
                 {true, true, true, true},
                 {true, true, false, false}};
    // Without either mark the module is refused even with rights installed; with both marks it is
    // still refused when no rights are installed.
    for (const auto& c : cases) {
        m_mini.SetEnabledMark(c.enabledMark);
        m_mini.SetOffersNew(c.offersNew);
        InstallSessionUserRights(c.rightsInstalled ? &rights : nullptr);

        EXPECT_EQ(m_mini.IsModuleAllowed(), c.allowed)
            << "mark " << c.enabledMark << " offer " << c.offersNew << " rights " << c.rightsInstalled;
    }
}

TEST_F(MiniFrameTest, AClickOrEnterOpensTheOverview)
{
    m_mini.resize(100, 60);
    m_mini.show();

    QTest::mouseClick(&m_mini, Qt::LeftButton);
    QTest::keyClick(&m_mini, Qt::Key_Return);
    QTest::keyClick(&m_mini, Qt::Key_Space);

    // The click and Return count and Space does not, so three inputs give 2.
    EXPECT_EQ(m_mini.overviews, 2);
}

// The mini filled with a colour grid, which takes the mouse and the keys itself, above a button.
class MiniFrameChildrenTest : public MiniFrameTest {
protected:
    MiniFrameChildrenTest()
    {
        auto* layout = new QVBoxLayout(&m_mini);
        layout->addWidget(m_grid);
        layout->addWidget(m_button);
        m_mini.resize(200, 120);
        m_mini.show();
        QObject::connect(m_button, &QPushButton::clicked, [this] { ++m_buttonClicks; });
    }

    // Mouse clicks have to be sent to the viewport, which covers the grid's contents; keys go to
    // the grid itself.
    QWidget& GridArea() const { return *m_grid->viewport(); }

    // Both children exist before the constructor's body lays them out, and the mini owns them as
    // their Qt parent.
    TZVMiniColorGrid* m_grid = new TZVMiniColorGrid(&m_mini);
    QPushButton* m_button = new QPushButton(QStringLiteral("Go"), &m_mini);
    int m_buttonClicks = 0;
};

TEST_F(MiniFrameChildrenTest, ALeftClickOrEnterOnTheGridOpensTheOverviewOnce)
{
    QTest::mouseClick(&GridArea(), Qt::LeftButton);
    EXPECT_EQ(m_mini.overviews, 1);

    QTest::keyClick(m_grid, Qt::Key_Return);
    QTest::keyClick(m_grid, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(m_grid, Qt::Key_Down);
    // The click before made 1, Return and the keypad's Enter make 3, and Down adds nothing.
    EXPECT_EQ(m_mini.overviews, 3);
}

TEST_F(MiniFrameChildrenTest, ARightClickOrAPressReleasedOutsideTheMiniOpensNothing)
{
    QTest::mouseClick(&GridArea(), Qt::RightButton);
    QTest::mousePress(&GridArea(), Qt::LeftButton);
    // The point lies 5 pixels right of the mini's edge, translated to the grid's coordinates, so
    // the release still goes to the grid but falls outside the mini.
    QTest::mouseRelease(&GridArea(), Qt::LeftButton, {}, GridArea().mapFrom(&m_mini, QPoint(m_mini.width() + 5, 5)));

    EXPECT_EQ(m_mini.overviews, 0);
}

TEST_F(MiniFrameChildrenTest, AButtonKeepsItsOwnClick)
{
    QTest::mouseClick(m_button, Qt::LeftButton);

    EXPECT_EQ(m_buttonClicks, 1);
    EXPECT_EQ(m_mini.overviews, 0);
}

TEST_F(MiniFrameChildrenTest, WidgetsPlacedInTheMiniLaterAreWatchedUntilTheyLeaveIt)
{
    // Built elsewhere with a grid of its own, then moved into the mini and out again.
    QWidget elsewhere;
    elsewhere.resize(100, 60);
    auto* item = new QWidget(&elsewhere);
    auto* grid = new TZVMiniColorGrid(item);
    grid->setGeometry(0, 0, 100, 60);
    item->setParent(&m_mini);
    item->setGeometry(0, 0, 100, 60);
    // setParent hides a widget, so it has to be shown again after each move.
    item->show();

    QTest::mouseClick(grid->viewport(), Qt::LeftButton);
    EXPECT_EQ(m_mini.overviews, 1);

    item->setParent(&elsewhere);
    elsewhere.show();
    item->show();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton);
    // The count stays at the 1 from before the move, so the mini no longer reacts to this grid.
    EXPECT_EQ(m_mini.overviews, 1);
}

} // namespace
} // namespace qor

#include "MiniFrameTest.moc"
