#include "FacadeProxy.h"
#include "FrameSetFacade.h"
#include "SessionRights.h"
#include "UserRights.h"
#include "ZVMiniFrame.h"
#include "ZVParty.h"

#include <QTest>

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

    EXPECT_EQ(m_mini.overviews, 2);
}

} // namespace
} // namespace qor

#include "MiniFrameTest.moc"
