#pragma once

#include "FakeFrameDataServices.h"
#include "MacroContext.h"
#include "ModuleCommandList.h"
#include "ModuleRegistry.h"
#include "RegItem.h"
#include "TestDataModule.h"
#include "ZVParty.h"

#include <QMap>

namespace qor::test {

// The casebook type "Diabetes" and the container kind its macros are filed under.
inline constexpr int kDiabetes = 12;
inline constexpr int kCasebookKind = int(ContainerType::ctCasebook);

// The session values the macro dialogs ask for: unit 7 "Ward 7" and two casebook types.
inline FakeFrameDataServices MacroFrameData()
{
    FakeFrameDataServices frameData;
    frameData.unitId = 7;
    frameData.unitName = QStringLiteral("Ward 7");
    frameData.caseBookNames = {{kDiabetes, QStringLiteral("Diabetes")}, {-100, QStringLiteral("Patientadministration")}};
    return frameData;
}

// A module whose caption is its id's text and whose commands are the base ones plus, with a party,
// "Casebook <journal type>" (mcView), to show which casebook type the module was handed.
class TMacroTestModule final : public TTestDataModule {
public:
    TMacroTestModule(QObject* owner, TModuleID id, qor::ModuleContexts contexts) : TTestDataModule(owner, id, contexts)
    {
        SetCaption(ModuleIDToStr(id));
    }

    void GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list) override
    {
        TTestDataModule::GetModuleCommands(kind, list);
        if (Party())
            list.Add(QStringLiteral("Casebook %1").arg(Party()->JournalTypeID()), TModuleCommand::mcView);
    }
};

template <TModuleID id, ModuleContexts contexts>
ModuleClass TestModuleClass()
{
    return ModuleClass{ModuleIDToStr(id), id, contexts,
                       [](QObject* owner) -> TZVdaModule* { return new TMacroTestModule(owner, id, contexts); }};
}

// Lab in "My work" and casebooks, Measure in casebooks only, Contact in patient administration.
inline ModuleRegistry MakeTestRegistry()
{
    ModuleRegistry registry;
    registry.Add(TestModuleClass<TModuleID::miLab, kContextMyWork | kContextCasebook>());
    registry.Add(TestModuleClass<TModuleID::miMeasure, kContextCasebook>());
    registry.Add(TestModuleClass<TModuleID::miContact, kContextPatientAdm>());
    return registry;
}

// An empty settings tree, the fake session and the test registry, as the dialogs take them.
struct MacroSessionFixture {
    TRegItem settings;
    FakeFrameDataServices frameData = MacroFrameData();
    ModuleRegistry modules = MakeTestRegistry();
    TMacroSession session{settings, frameData, modules};
};

} // namespace qor::test
