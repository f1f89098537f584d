/*
 * Checks which module classes a registry accepts, which it ignores or refuses, and in what order
 * and for which kind of container it lists them. The tests describe classes through ClassOf with a
 * factory that creates nothing, add them, and compare the resulting names as one list. One test
 * goes through the process-wide registry and measures against its earlier size; the others that
 * need a registry make their own, so they do not influence each other.
 */
#include "Error.h"
#include "ModuleRegistry.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// Supplies the non-null factory pointer that Add insists on. Returning null is enough, as no test
// here creates a module.
TZVdaModule* CreateNothing(QObject*)
{
    return nullptr;
}

ModuleClass ClassOf(const char* name, TModuleID id, ModuleContexts contexts)
{
    return {QString::fromLatin1(name), id, contexts, CreateNothing};
}

// Reduces the classes to their names, so one comparison covers content, count and order.
QStringList NamesOf(const QList<ModuleClass>& classes)
{
    QStringList names;
    for (const ModuleClass& moduleClass : classes)
        names.append(moduleClass.className);
    return names;
}

TEST(ModuleRegistryTest, AClassIsAddedOnceAndKeepsItsFirstValues)
{
    ModuleRegistry registry;
    EXPECT_TRUE(registry.Add(ClassOf("TZVVaccinationData", TModuleID::miVaccination, kContextCasebook)));
    EXPECT_TRUE(registry.Add(ClassOf("TZVToDoData", TModuleID::miToDo, kContextMyWork)));
    // The class name alone identifies a class. The repeat has another id and other contexts, yet
    // Add returns false without throwing, and the checks below show that the first values stay.
    EXPECT_FALSE(registry.Add(ClassOf("TZVVaccinationData", TModuleID::miLab, kContextPatientAdm)));

    ASSERT_EQ(NamesOf(registry.Classes()), (QStringList{"TZVVaccinationData", "TZVToDoData"}));
    EXPECT_EQ(registry.Classes()[0].moduleId, TModuleID::miVaccination);
    EXPECT_EQ(registry.Classes()[0].contexts, kContextCasebook);
}

// Two classes of one module id would answer the same commands and bus messages; miNone is no id.
TEST(ModuleRegistryTest, ASecondClassOfARegisteredModuleIdIsRefused)
{
    ModuleRegistry registry;
    ASSERT_TRUE(registry.Add(ClassOf("TMSGTestData", TModuleID::miTest, kContextMyWork)));
    // Caught by hand instead of with EXPECT_THROW because the message is compared too. ADD_FAILURE
    // reports the case where nothing is thrown.
    try {
        registry.Add(ClassOf("TZVDemoNoteData", TModuleID::miTest, kContextCasebook));
        ADD_FAILURE() << "a second class of miTest was added";
    } catch (const Exception& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()),
                  "The module class TZVDemoNoteData has the module id 110 (miTest) of the registered class TMSGTestData");
    }
    // Any number of classes may share miNone, so the check for a taken id has to leave it out.
    EXPECT_TRUE(registry.Add(ClassOf("TZVFirstPlainData", TModuleID::miNone, kContextMyWork)));
    EXPECT_TRUE(registry.Add(ClassOf("TZVSecondPlainData", TModuleID::miNone, kContextMyWork)));
    // The id is taken here as well, but by the class itself. A repeated name must therefore be
    // recognised before the id is compared, or registering a class twice would throw instead of
    // returning false.
    EXPECT_FALSE(registry.Add(ClassOf("TMSGTestData", TModuleID::miTest, kContextMyWork))) << "the same class again";
    EXPECT_EQ(NamesOf(registry.Classes()), (QStringList{"TMSGTestData", "TZVFirstPlainData", "TZVSecondPlainData"}));
}

TEST(ModuleRegistryTest, AClassOfAModuleIdNoModuleDeclaresIsRefused)
{
    ModuleRegistry registry;
    try {
        // The cast makes an id outside the declared ones. The expected message gives just the
        // number, whereas the one for miTest above gives number and name.
        registry.Add(ClassOf("TZVUndeclaredData", TModuleID(250), kContextMyWork));
        ADD_FAILURE() << "a class of an undeclared id was added";
    } catch (const Exception& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()),
                  "The module class TZVUndeclaredData has the module id 250, which no module declares");
    }
    // A refused class must leave nothing behind in the list.
    EXPECT_TRUE(registry.Classes().isEmpty());
}

TEST(ModuleRegistryTest, AClassNeedsANameAndAFactory)
{
    ModuleRegistry registry;
    // The two requirements are tested separately: the first class has a factory but no name, the
    // second a name but no factory.
    EXPECT_THROW(registry.Add(ClassOf("", TModuleID::miLab, 0)), Exception);
    EXPECT_THROW(registry.Add({"TZVLabData", TModuleID::miLab, 0, nullptr}), Exception);
    EXPECT_TRUE(registry.Classes().isEmpty());
}

TEST(ModuleRegistryTest, RegisterModuleClassFillsTheProcessRegistryOnce)
{
    // The process registry may already hold classes, so the test compares with the size found here
    // instead of a fixed number.
    const qsizetype before = GlobalModuleRegistry().Classes().size();
    EXPECT_TRUE(RegisterModuleClass(ClassOf("TZVRegistryTestData", TModuleID::miTest, kContextMyWork)));
    EXPECT_FALSE(RegisterModuleClass(ClassOf("TZVRegistryTestData", TModuleID::miTest, kContextMyWork)));
    ASSERT_EQ(GlobalModuleRegistry().Classes().size(), before + 1);
    EXPECT_EQ(GlobalModuleRegistry().Classes().last().className, "TZVRegistryTestData");
}

// A user container creates every module, even one with no contexts at all. Casebook and patient
// administration containers need their own bit among the contexts, and further bits do no harm:
// casebook plus mini panels is created in a casebook. A container of kind ctNone creates nothing,
// whatever bits are set.
TEST(ModuleRegistryTest, ContainerKindDecidesWhichModulesItCreates)
{
    const struct {
        ContainerType kind;
        ModuleContexts contexts;
        bool created;
    } cases[] = {
        {ContainerType::ctUser, 0, true},
        {ContainerType::ctUser, kContextCasebook, true},
        {ContainerType::ctCasebook, kContextCasebook | kContextMiniPanels, true},
        {ContainerType::ctCasebook, kContextMyWork | kContextPatientAdm, false},
        {ContainerType::ctPatientAdm, kContextPatientAdm, true},
        {ContainerType::ctPatientAdm, kContextCasebook, false},
        {ContainerType::ctNone, kContextMyWork | kContextCasebook | kContextPatientAdm, false},
    };
    // The contexts are printed in hexadecimal so that a failing case shows its single bits.
    for (const auto& c : cases)
        EXPECT_EQ(ContainerCreatesModule(c.kind, c.contexts), c.created) << int(c.kind) << " 0x" << std::hex << c.contexts;
}

TEST(ModuleRegistryTest, ClassesForAContainerKeepTheRegistrysOrder)
{
    ModuleRegistry registry;
    registry.Add(ClassOf("TZVToDoData", TModuleID::miToDo, kContextMyWork));
    registry.Add(ClassOf("TZVMeasurementData", TModuleID::miMeasurement, kContextCasebook | kContextPatientAdm));
    registry.Add(ClassOf("TZVDiagnoseData", TModuleID::miDiagnose, kContextCasebook | kContextMyWork));
    registry.Add(ClassOf("TZVSMSData", TModuleID::miSMS, kContextPatientAdm));

    // The user container lists all four classes, including TZVSMSData, which has only the patient
    // administration context.
    EXPECT_EQ(NamesOf(registry.ClassesForContainer(ContainerType::ctUser)),
              (QStringList{"TZVToDoData", "TZVMeasurementData", "TZVDiagnoseData", "TZVSMSData"}));
    EXPECT_EQ(NamesOf(registry.ClassesForContainer(ContainerType::ctCasebook)),
              (QStringList{"TZVMeasurementData", "TZVDiagnoseData"}));
    EXPECT_EQ(NamesOf(registry.ClassesForContainer(ContainerType::ctPatientAdm)),
              (QStringList{"TZVMeasurementData", "TZVSMSData"}));
}

// The modules take their start-up places whatever order their libraries register in; other
// classes follow in registration order.
TEST(ModuleRegistryTest, ModulesTakeTheirStartUpPlaces)
{
    // The classes are added in a deliberately mixed order. TZVYellowNoteData is added eighth and
    // listed first, while TZVGroupsData is added first and listed seventh. The two miNone classes
    // have no place of their own and end up last, the second plain one before the first because it
    // was registered earlier.
    ModuleRegistry registry;
    registry.Add(ClassOf("TZVGroupsData", TModuleID::miGroups, kContextMyWork));
    registry.Add(ClassOf("TZVSecondPlainData", TModuleID::miNone, kContextMyWork));
    registry.Add(ClassOf("TZVplannerData", TModuleID::miPlanner, kContextMyWork));
    registry.Add(ClassOf("TZVJournalData", TModuleID::miJournal, kContextCasebook));
    registry.Add(ClassOf("TZVFirstPlainData", TModuleID::miNone, kContextMyWork));
    registry.Add(ClassOf("TZVPatientattributes2Data", TModuleID::miPatAttributes, kContextPatientAdm));
    registry.Add(ClassOf("TZVPrescriptionData", TModuleID::miPrescription, kContextCasebook));
    registry.Add(ClassOf("TZVYellowNoteData", TModuleID::miYellowNote, kContextCasebook));
    registry.Add(ClassOf("TZVPatientPropertyData", TModuleID::miPatAttribContainer, kContextPatientAdm));

    EXPECT_EQ(NamesOf(registry.Classes()), (QStringList{"TZVYellowNoteData", "TZVPatientPropertyData", "TZVPrescriptionData",
                                                        "TZVplannerData", "TZVPatientattributes2Data", "TZVJournalData",
                                                        "TZVGroupsData", "TZVSecondPlainData", "TZVFirstPlainData"}));
}

} // namespace
} // namespace qor
