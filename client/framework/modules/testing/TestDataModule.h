#pragma once

#include "OpenModuleCommand.h"
#include "ZVdaModule.h"

#include <QLabel>
#include <QList>

#include <functional>

namespace qor::test {

// The configurable data module of tests: the id and contexts the test chooses, the module's own
// action manager for every container kind (empty until the test adds actions), its main menu and
// the frames table open to the test, and previews of rows the test describes. A double derives
// from it to override only the behaviour its tests look at.
class TTestDataModule : public TZVdaModule {
public:
    using TRowPreviewMaker = std::function<QWidget*(QWidget* owner, int dataRowId)>;

    TTestDataModule(QObject* owner, TModuleID moduleId, qor::ModuleContexts contexts, TZVBusDispatcher& bus = ApplicationBus())
        : TZVdaModule(owner, bus), m_moduleId(moduleId), m_contexts(contexts)
    {
    }

    TZVActionManager* GetActionManager(ContainerType) override { return &ModuleActions(); }
    qor::ModuleContexts ModuleContexts() const override { return m_contexts; }
    TModuleID ModuleID() const override { return m_moduleId; }
    QMenu* GetMainMenu() override { return &MainMenu(); }

    using TZVdaModule::Frames;

    // The preview (mcPreView) of a row is what make gives for the row's id; the id is recorded in
    // previewed first, so a maker that throws is recorded too.
    void PreviewRowsAs(TRowPreviewMaker make)
    {
        Frames().AddFrame(TModuleCommand::mcPreView,
                          [this, make = std::move(make)](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
                              const int dataRowId = command.ParamCommand().DataRowID();
                              previewed << dataRowId;
                              return make(owner, dataRowId);
                          });
    }
    // The preview of a row is a label of the text, %1 the row's id.
    void PreviewRowsAsLabels(const QString& text)
    {
        PreviewRowsAs([text](QWidget* owner, int dataRowId) -> QWidget* { return new QLabel(text.arg(dataRowId), owner); });
    }

    QList<int> previewed; // the rows previewed, in order

private:
    TModuleID m_moduleId;
    qor::ModuleContexts m_contexts;
};

} // namespace qor::test
