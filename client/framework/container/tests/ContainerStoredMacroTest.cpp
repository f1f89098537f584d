/*
 * Checks that a macro written to a settings tree opens its frames again. The fixture stores one
 * macro per test; the tests read it back as text, split it into fields and start it in a
 * container, or make it the default and let the container start it while being built. Both ways
 * are judged by the same layout, a list of pages with the command texts of their frames.
 */
#include "CommandText.h"
#include "ContainerFixture.h"
#include "FramesetSettings.h"
#include "MacroStorage.h"
#include "RegItem.h"

namespace qor::test {
namespace {

const QString kMorningID = QStringLiteral("{0A1B2C3D-0000-4000-8000-00000000A0B1}");
// Holds #, the character that also separates the command fields, so the name survives storing and
// splitting only when it is escaped.
const QString kMorningName = QStringLiteral("Morning #1");

// A signed-in session whose settings tree holds the user's "My work" macro: the overview beside
// the edit of row 1, then the edit of row 2 on a page of its own.
class StoredMacroTest : public FramesetContainerTest {
protected:
    void SetUp() override
    {
        FramesetContainerTest::SetUp();
        StartSessionAs(QStringLiteral("anna"));
        // Storage() dereferences the settings, so they have to be in place before the macro is
        // stored.
        m_frameData.SetSettings(std::make_unique<TRegItem>(QStringLiteral("settings")));
        Storage().StoreMacro(true, int(ContainerType::ctUser), kMorningID, kMorningName,
                             QStringLiteral("MkMacro#") + kLabOverview + QStringLiteral("#SplitH#") + LabEdit(1) + u'#' +
                                 LabEdit(2) + u'#');
    }

    TMactoListCommand Storage() { return TMactoListCommand(*m_frameData.Settings()); }

    // One string per page, the command texts of its sides joined by " | ": a split page gives
    // "overview | edit", a single frame just its own text.
    static QStringList LayoutOf(const TZVFramesetContainer& container)
    {
        QStringList pages;
        for (int index = 0; index < container.PageCount(); ++index) {
            QStringList sides;
            for (const TZVFrame* frame : container.PageAt(index)->Frames())
                sides.append(frame->CommandText());
            pages.append(sides.join(QLatin1String(" | ")));
        }
        return pages;
    }

    const QStringList m_expectedLayout{kLabOverview + QLatin1String(" | ") + LabEdit(1), LabEdit(2)};
};

TEST_F(StoredMacroTest, StoredMacroReadBackOpensItsFrames)
{
    auto container = NewContainer();
    // An empty container at this point shows that the pages compared below come from StartMacro.
    ASSERT_EQ(container->PageCount(), 0) << "no default macro set";
    const QString text = GetMacroCommandString(*m_frameData.Settings(), true, int(ContainerType::ctUser), kMorningID);
    ASSERT_FALSE(text.isEmpty());

    container->StartMacro(SplitCommandFields(text, u'#'));

    EXPECT_EQ(LayoutOf(*container), m_expectedLayout);
    EXPECT_TRUE(container->PageAt(0)->IsHorizontal());
    EXPECT_EQ(container->Macro().Name(), kMorningName) << "the escaped name reads back whole";
    EXPECT_EQ(container->Macro().MacroID(), kMorningID);
    EXPECT_FALSE(container->IsMacroRunning());
}

TEST_F(StoredMacroTest, MacroOfAnotherListOrKindIsNotFound)
{
    // Each lookup changes one key and keeps the right ID, so a match on the ID alone would fail
    // here.
    EXPECT_TRUE(GetMacroCommandString(*m_frameData.Settings(), false, int(ContainerType::ctUser), kMorningID).isEmpty());
    EXPECT_TRUE(GetMacroCommandString(*m_frameData.Settings(), true, int(ContainerType::ctCasebook), kMorningID).isEmpty());
}

struct DefaultMacroCase {
    const char* name;
    bool runDefaultMacro;
    bool defaultOfTheUnit;
    bool opens;
};

class DefaultMacroTest : public StoredMacroTest, public ::testing::WithParamInterface<DefaultMacroCase> {};

TEST_P(DefaultMacroTest, MyWorkRunsTheUnitsDefaultMacroWhenBuilt)
{
    // Adding 1000 gives a unit other than the session's, so the stored default belongs to somebody
    // else.
    const int unitId = GetParam().defaultOfTheUnit ? m_frameData.UnitID() : m_frameData.UnitID() + 1000;
    // The default and the switch are both written before NewContainer, because the container looks
    // at them while it is built.
    Storage().SetDefaultMacroID(true, int(ContainerType::ctUser), unitId, kMorningID);
    TUserModFramesetSettings(m_frameData.Settings()).WriteBool(QStringLiteral("RunDefaultMacro"), GetParam().runDefaultMacro);

    auto container = NewContainer();

    EXPECT_EQ(LayoutOf(*container), GetParam().opens ? m_expectedLayout : QStringList());
}

INSTANTIATE_TEST_SUITE_P(Settings, DefaultMacroTest,
                         ::testing::Values(DefaultMacroCase{"Runs", true, true, true},
                                           DefaultMacroCase{"SwitchedOff", false, true, false},
                                           DefaultMacroCase{"DefaultOfAnotherUnit", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qor::test
