#pragma once

#include "ModuleCommands.h"
#include "PartyServices.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

class QWidget;

namespace qor {

class TZVBusDispatcher;
class TZVOpenModuleCommand;

// What a data module makes for its commands: a frame per command kind, and its mini panels by
// variant. The data-module base answers CreateFrame, GetMiniVariants and GetMiniDefaultSize from
// it, so a module fills the table in its constructor instead of overriding them.
class TModuleFrameTable {
public:
    // Makes the frame for the command under owner; given is the frame the caller brought in
    // (the part a command such as mcPatientPreView fills), nullptr for most kinds. The result
    // replaces the caller's frame.
    using TFrameFactory = std::function<QWidget*(QWidget* owner, QWidget* given, const TZVOpenModuleCommand& command)>;
    using TMiniFactory = std::function<QWidget*(QWidget* owner, TZVBusDispatcher& bus)>;

    // One mini panel: its parameter text, caption, factory and default size.
    struct TMiniPanel {
        QString variant;
        QString caption;
        TMiniFactory make;
        QSize defaultSize;
    };

    static inline const QSize kDefaultMiniSize{300, 100};

    // qor::Exception when the kind already has a frame.
    void AddFrame(TModuleCommand kind, TFrameFactory factory);
    // A frame of that class, built from its owner.
    template <typename Frame>
    void AddFrame(TModuleCommand kind)
    {
        AddFrame(kind, [](QWidget* owner, QWidget*, const TZVOpenModuleCommand&) -> QWidget* { return new Frame(owner); });
    }
    // The caller brings a Target in (checked: qor::Exception for anything else); fill writes into it
    // and the caller gets no frame back.
    template <typename Target>
    void AddFramePart(TModuleCommand kind, std::function<void(Target&)> fill)
    {
        AddFrame(kind, [fill = std::move(fill)](QWidget*, QWidget* given, const TZVOpenModuleCommand&) -> QWidget* {
            fill(PartOf<Target>(given));
            return nullptr;
        });
    }

    // The first mini panel added is the one for a variant the table does not hold. qor::Exception
    // for a variant added twice.
    void AddMiniPanel(const QString& variant, const QString& caption, TMiniFactory make, QSize defaultSize = kDefaultMiniSize);
    // A mini panel of that class, built from its owner and the module's bus.
    template <typename Panel>
    void AddMiniPanel(const QString& variant, const QString& caption, QSize defaultSize = kDefaultMiniSize)
    {
        AddMiniPanel(
            variant, caption, [](QWidget* owner, TZVBusDispatcher& bus) -> QWidget* { return new Panel(owner, bus); },
            defaultSize);
    }
    // The mini panels are made only in these container kinds; in every kind while none is set.
    void SetMiniPanelContainers(QList<ContainerType> kinds) { m_miniContainers = std::move(kinds); }

    bool IsEmpty() const { return m_frames.empty() && m_miniPanels.empty(); }
    // The frame for the command: frame is replaced by what the kind's factory makes, or for mcMini
    // by the variant's panel (nullptr outside the mini-panel containers). A kind the table does
    // not hold gives no frame; only an empty table leaves frame as it is.
    void CreateFrame(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command, ContainerType container,
                     TZVBusDispatcher& bus) const;
    // "variant;caption" per mini panel, in the order they were added.
    QStringList MiniVariants() const;
    // The variant's default size; kDefaultMiniSize for a variant the table does not hold.
    QSize MiniDefaultSize(const QString& variant) const;

private:
    template <typename Target>
    static Target& PartOf(QWidget* given)
    {
        auto* target = qobject_cast<Target*>(given);
        if (!target)
            ThrowMissingPart(Target::staticMetaObject.className());
        return *target;
    }
    [[noreturn]] static void ThrowMissingPart(const char* className);
    const TMiniPanel* MiniPanel(const QString& variant) const;

    std::map<TModuleCommand, TFrameFactory> m_frames;
    std::vector<TMiniPanel> m_miniPanels;
    QList<ContainerType> m_miniContainers;
};

} // namespace qor
