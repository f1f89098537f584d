#pragma once

#include "MiniOffers.h"

#include <QList>
#include <QScrollArea>

namespace qor {

class TFlowLayout;
class TZVFramesetContainer;
class TZVPanel;

// A container's overview page: one panel per mini panel its modules offer in the container's
// kind, in their order, each mini frame at its default size, bound to the container's party and
// running its commands in the container. The panels are placed and loaded when the page is first
// shown or asked for them, and refreshed each time it is shown again; the mini frames keep
// themselves current from the bus.
class TOverviewPage final : public QScrollArea {
    Q_OBJECT

public:
    // The container must outlive the page (it owns it once given SetOverviewPage).
    explicit TOverviewPage(TZVFramesetContainer& container);

    // Places the panels when not yet placed; whether there is one.
    bool HasPanels();
    // The placed panels, in their order.
    QList<TZVPanel*> Panels() const { return m_panels; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void EnsurePlaced();
    void PlacePanel(const TMiniOffer& offer);

    TZVFramesetContainer& m_container;
    TFlowLayout* m_flow;
    QList<TZVPanel*> m_panels;
    bool m_placed = false;
    bool m_shown = false;
};

} // namespace qor
