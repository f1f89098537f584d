/*
 * Fills a scroll area with one panel for each mini frame the container's modules deliver. The
 * first show event or HasPanels, whichever comes first, runs EnsurePlaced, which walks the offers
 * once; PlacePanel turns an offer into a frame, wires its commands to the container and loads it.
 * Later show events refresh the panels already placed and do not ask for offers again.
 */
#include "OverviewPage.h"

#include "FlowLayout.h"
#include "ModuleIds.h"
#include "OpenModuleCommand.h"
#include "ZVFramesetContainer.h"
#include "ZVMiniFrame.h"
#include "ZVPanel.h"
#include "ZVdaModule.h"

#include <QLoggingCategory>

namespace qor {

Q_LOGGING_CATEGORY(lcOverviewPage, "qor.overview")

namespace {

constexpr int kPanelSpacing = 6;

// mcMini of the offer's module with its variant as parameter.
void SetMiniCommand(TZVOpenModuleCommand& command, const TMiniOffer& offer)
{
    command.SetModuleID(ModuleIDToInt(offer.module->ModuleID()));
    command.SetCommand(TModuleCommand::mcMini);
    command.ParamCommand().Parse(offer.variant);
}

} // namespace

TOverviewPage::TOverviewPage(TZVFramesetContainer& container) : m_container(container)
{
    setObjectName(QStringLiteral("OverviewPage"));
    setFrameShape(QFrame::NoFrame);
    // Lets the inner widget follow the viewport's width, which the flow layout needs to wrap its
    // panels.
    setWidgetResizable(true);
    auto* panels = new QWidget(this);
    panels->setObjectName(QStringLiteral("pnlOverview"));
    m_flow = new TFlowLayout(panels, kPanelSpacing);
    m_flow->setContentsMargins(kPanelSpacing, kPanelSpacing, kPanelSpacing, kPanelSpacing);
    setWidget(panels);
}

bool TOverviewPage::HasPanels()
{
    EnsurePlaced();
    return !m_panels.isEmpty();
}

void TOverviewPage::showEvent(QShowEvent* event)
{
    QScrollArea::showEvent(event);
    // Still false on the first show when HasPanels has placed the panels before: they were loaded
    // then and get no refresh yet.
    if (m_shown) {
        for (TZVPanel* panel : std::as_const(m_panels))
            panel->RefreshMini();
    }
    EnsurePlaced();
    m_shown = true;
}

void TOverviewPage::EnsurePlaced()
{
    if (m_placed)
        return;
    // Set before the loop, so that a call arriving while panels are being made does not place them
    // twice.
    m_placed = true;
    for (const TMiniOffer& offer : MiniOffers(m_container.GetModules(), m_container.Kind()))
        PlacePanel(offer);
}

// A module that makes no mini frame for the offer in this container leaves no panel.
void TOverviewPage::PlacePanel(const TMiniOffer& offer)
{
    QWidget* frame = nullptr;
    try {
        TZVOpenModuleCommand command;
        SetMiniCommand(command, offer);
        offer.module->CreateFrameForCommand(widget(), frame, command);
    } catch (const std::exception& error) {
        qCWarning(lcOverviewPage).noquote() << "No mini panel" << offer.caption << ":" << QString::fromUtf8(error.what());
        delete frame;
        return;
    }
    auto* mini = qobject_cast<TZVMiniFrame*>(frame);
    if (!mini) {
        delete frame;
        return;
    }
    mini->SetOnExecuteCommand(
        [this](QObject* sender, const QString& commandText) { m_container.ExecuteCommand(sender, commandText); });
    auto* panel = new TZVPanel(offer.caption, *mini, offer.size, widget());
    m_flow->addWidget(panel);
    m_panels << panel;
    // A child added to a parent already on screen stays hidden until it is shown.
    panel->show();
    panel->LoadMini();
}

} // namespace qor
