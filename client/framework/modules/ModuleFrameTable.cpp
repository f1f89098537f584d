/*
 * Keeps a module's frame factories by command kind and its mini panels in the order added, and
 * picks one of them when a command asks for a frame. CreateFrame tries the factory registered for
 * the command's kind first and turns to the mini panels only for mcMini. Both registrations throw
 * on a duplicate, so a lookup never has to choose between two entries.
 */
#include "ModuleFrameTable.h"

#include "Error.h"
#include "OpenModuleCommand.h"

#include <algorithm>

namespace qor {

void TModuleFrameTable::AddFrame(TModuleCommand kind, TFrameFactory factory)
{
    // emplace leaves an existing entry untouched, so after the throw the first factory is still
    // the one in use.
    if (!m_frames.emplace(kind, std::move(factory)).second)
        throw Exception(QStringLiteral("The module makes the frame of command kind %1 twice").arg(int(kind)));
}

void TModuleFrameTable::AddMiniPanel(const QString& variant, const QString& caption, TMiniFactory make, QSize defaultSize)
{
    if (MiniPanel(variant))
        throw Exception(QStringLiteral("The module has the mini panel %1 twice").arg(variant));
    m_miniPanels.push_back(TMiniPanel{variant, caption, std::move(make), defaultSize});
}

void TModuleFrameTable::CreateFrame(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command, ContainerType container,
                                    TZVBusDispatcher& bus) const
{
    const TModuleCommand kind = command.GetCommand();
    // A factory registered under mcMini itself wins here, and then neither the panels nor their
    // container limit are consulted.
    if (const auto found = m_frames.find(kind); found != m_frames.end()) {
        frame = found->second(owner, frame, command);
        return;
    }
    if (kind != TModuleCommand::mcMini || m_miniPanels.empty()) {
        if (!IsEmpty())
            frame = nullptr;
        return;
    }
    if (!m_miniContainers.isEmpty() && !m_miniContainers.contains(container)) {
        frame = nullptr;
        return;
    }
    const TMiniPanel* panel = MiniPanel(command.ParamCommand().ToString());
    // The check above returned for an empty list, so front() is valid for an unknown or empty
    // variant.
    frame = (panel ? *panel : m_miniPanels.front()).make(owner, bus);
}

QStringList TModuleFrameTable::MiniVariants() const
{
    QStringList items;
    for (const TMiniPanel& panel : m_miniPanels)
        items << panel.variant + QLatin1Char(';') + panel.caption;
    return items;
}

QSize TModuleFrameTable::MiniDefaultSize(const QString& variant) const
{
    const TMiniPanel* panel = MiniPanel(variant);
    return panel ? panel->defaultSize : kDefaultMiniSize;
}

void TModuleFrameTable::ThrowMissingPart(const char* className)
{
    throw Exception(QStringLiteral("The module got no %1 for its part of the command").arg(QLatin1String(className)));
}

const TModuleFrameTable::TMiniPanel* TModuleFrameTable::MiniPanel(const QString& variant) const
{
    const auto found = std::find_if(m_miniPanels.begin(), m_miniPanels.end(),
                                    [&](const TMiniPanel& panel) { return panel.variant == variant; });
    return found == m_miniPanels.end() ? nullptr : &*found;
}

} // namespace qor
