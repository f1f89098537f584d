#pragma once

#include "ControlHelpers.h"
#include "Error.h"
#include "ModuleIds.h"
#include "ViewStates.h"

#include <QFrame>
#include <QString>
#include <type_traits>

namespace qor {

class TZVParty;
class TZVdaModule;

// The root of every module frame: its module id, data module, party, view state and the
// parameter text of the command that opened it, and a counted busy state. Busy frames skip
// reloads, user commands and change marks.
class TZVModuleFrame : public QFrame, public IModuleFrameMarker {
    Q_OBJECT

public:
    explicit TZVModuleFrame(QWidget* owner = nullptr);
    ~TZVModuleFrame() override;

    TModuleID ModuleId() const { return m_moduleId; }
    void SetModuleId(TModuleID moduleId) { m_moduleId = moduleId; }
    // Kept, not owned.
    TZVdaModule* DataModule() const { return m_dataModule; }
    void SetDataModule(TZVdaModule* module) { m_dataModule = module; }
    // Kept, not owned.
    TZVParty* Party() const { return m_party; }
    // The party's patient; 0 without a party.
    int PartyPatientID() const;
    // Whether the party is the user's own ("My work"); false without a party.
    bool InMyWork() const;
    TViewState ViewState() const { return m_viewState; }
    void SetViewState(TViewState viewState) { m_viewState = viewState; }
    // The parameter part of the opening command.
    const QString& Params() const { return m_params; }
    // The frame's own text: tab, page or mini panel caption.
    const QString& Caption() const { return m_caption; }
    // Keeps the caption and tells CaptionChanged.
    void SetCaption(const QString& caption);

    // Counts up and shows the wait cursor through the frame data.
    virtual void BeginBusy();
    // Counts down, never below 0; the wait cursor follows.
    virtual void EndBusy();
    bool IsIdle() const { return m_busyCount == 0; }

protected:
    // A caption was set; nothing in the base.
    virtual void CaptionChanged() {}
    void StoreParty(TZVParty* party) { m_party = party; }
    void StoreParams(const QString& params) { m_params = params; }

private:
    TModuleID m_moduleId = TModuleID::miNone;
    TZVdaModule* m_dataModule = nullptr;
    TZVParty* m_party = nullptr;
    TViewState m_viewState = TViewState::vsNone;
    QString m_params;
    QString m_caption;
    int m_busyCount = 0;
};

// The frame's data module as the class the frame works with (a module class or an interface it
// implements); qor::Exception when the frame belongs to no such module.
template <class Module>
Module& RequireDataModule(const TZVModuleFrame& frame)
{
    Module* module = nullptr;
    if constexpr (std::is_base_of_v<QObject, Module>)
        module = qobject_cast<Module*>(frame.DataModule());
    else
        module = dynamic_cast<Module*>(frame.DataModule());
    if (!module)
        throw Exception(QStringLiteral("The frame belongs to no module of the kind it works with"));
    return *module;
}

// Keeps the frame busy while it lives.
class TZVFrameBusyScope {
public:
    explicit TZVFrameBusyScope(TZVModuleFrame& frame) : m_frame(frame) { m_frame.BeginBusy(); }
    ~TZVFrameBusyScope() { m_frame.EndBusy(); }
    TZVFrameBusyScope(const TZVFrameBusyScope&) = delete;
    TZVFrameBusyScope& operator=(const TZVFrameBusyScope&) = delete;

private:
    TZVModuleFrame& m_frame;
};

} // namespace qor
