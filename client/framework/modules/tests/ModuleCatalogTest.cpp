/*
 * Checks how a TZVModuleCatalog turns a module number into a name and contexts, and a module into
 * its id. The fixture's registry supplies the class entries, and one test also links the catalog
 * to frame data whose container holds running modules. A running module's caption can then
 * displace the registered class name, but only for some numbers.
 */
#include "ModuleCatalog.h"
#include "ModuleClassRegistration.h"
#include "TestModules.h"
#include "ZVFrameData.h"
#include "ZVParty.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// Gives the second registry entry a factory to hold. The tests read that entry's name and contexts
// and need no instance from it.
TZVdaModule* NoModule(QObject*)
{
    return nullptr;
}

// A registry with the lab test class and a non-journal class with other contexts.
class ModuleCatalogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_registry.Add(ModuleClassOf<test::TBareLabModule>());
        m_registry.Add({QStringLiteral("TZVCalendarData"), TModuleID(120), kContextMyWork | kContextSettings, NoModule});
    }

    ModuleRegistry m_registry;
    // Must stay below m_registry, because members are built in declaration order and the catalog
    // is constructed from the registry. SetUp adds the classes afterwards, so the catalog has to
    // reflect entries added later.
    TZVModuleCatalog m_catalog{m_registry};
};

TEST_F(ModuleCatalogTest, RegisteredClassesAnswerTheirNameAndContexts)
{
    const struct {
        int moduleNumber;
        const char* name;
        int contexts;
    } cases[] = {
        {int(TModuleID::miLab), "Lab", int(kContextMyWork | kContextCasebook)},
        {120, "TZVCalendarData", int(kContextMyWork | kContextSettings)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moduleNumber);
        EXPECT_EQ(m_catalog.ModuleName(c.moduleNumber), QString::fromUtf8(c.name));
        EXPECT_EQ(m_catalog.ModuleContexts(c.moduleNumber), c.contexts);
    }
}

// A module beyond the journal range.
class TCalendarModule final : public test::TBareLabModule {
public:
    using TBareLabModule::TBareLabModule;
    // The same number as the TZVCalendarData entry in SetUp, so the registered class and this
    // running module meet under 120.
    TModuleID ModuleID() const override { return TModuleID(120); }
};

// "My work" with its running modules.
class MyWork final : public IFramesetContainer {
public:
    explicit MyWork(QList<TZVdaModule*> modules) : m_modules(std::move(modules)) {}

    ContainerType Kind() const override { return ContainerType::ctUser; }
    QList<TZVdaModule*> Modules() const override { return m_modules; }
    bool ConfirmWorkingDate(TZVParty&) override { return true; }
    const TZVParty& Party() const override { return m_party; }
    void ExecuteCommand(const QString&) override {}

private:
    TZVParty m_party;
    QList<TZVdaModule*> m_modules;
};

TEST_F(ModuleCatalogTest, AModuleBeyondTheJournalRangeIsNamedByItsRunningDataModulesCaption)
{
    TZVFrameData frameData;
    frameData.SetModuleCatalog(&m_catalog);
    test::TBareLabModule lab(nullptr);
    TCalendarModule calendar(nullptr);
    lab.SetCaption(QStringLiteral("Laboratory"));
    calendar.SetCaption(QStringLiteral("Calendar"));
    MyWork myWork({&lab, &calendar});
    // The callback hands out a pointer to myWork, so the later caption change on calendar needs no
    // second registration.
    frameData.SetOnGetContainers([&myWork] { return QList<IFramesetContainer*>{&myWork}; });
    EXPECT_EQ(m_catalog.ModuleName(120), QStringLiteral("Calendar"));
    // The running lab module is captioned "Laboratory", yet the catalog still answers "Lab".
    EXPECT_EQ(m_catalog.ModuleName(int(TModuleID::miLab)), QStringLiteral("Lab")) << "journal modules by their captions";
    calendar.SetCaption(QString());
    EXPECT_EQ(m_catalog.ModuleName(120), QStringLiteral("TZVCalendarData")) << "a data module without a caption";
}

TEST_F(ModuleCatalogTest, UnregisteredNumbersAnswerEmpty)
{
    // miDiagnose is a named id that SetUp doesn't register, and 121 sits just past the registered
    // 120. Negative and very large numbers get the same empty answer.
    for (int moduleNumber : {int(TModuleID::miDiagnose), 0, 121, -1, 255, 100000}) {
        SCOPED_TRACE(moduleNumber);
        EXPECT_EQ(m_catalog.ModuleName(moduleNumber), QString());
        EXPECT_EQ(m_catalog.ModuleContexts(moduleNumber), 0);
    }
}

TEST_F(ModuleCatalogTest, AModuleIsKnownByItsOwnId)
{
    test::TBareLabModule module(nullptr);
    EXPECT_EQ(m_catalog.ModuleIdOf(module), TModuleID::miLab);
}

} // namespace
} // namespace qor
