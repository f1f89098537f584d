#pragma once

#include "FacadeSession.h"
#include "ZVGridMiniFrame.h"

#include <optional>

namespace qor {

// The in-patient mini panels' base: one grid of the widths given, the caption, the New offer.
class TInPatientMiniFrame : public TZVGridMiniFrame {
    Q_OBJECT

public:
    TInPatientMiniFrame(QWidget* owner, const QString& caption, const QList<int>& columnWidths, TZVBusDispatcher& bus);

    void LoadData() override { Refill(); }
    // Clears the grid and fills it again from the server.
    virtual void Refill() = 0;

protected:
    // The party's session; none without a party with frame data.
    std::optional<FacadeSession> Session() const;
    // The rows that fit and one more, so that the grid's "more..." shows when there are more.
    int ShownRows() const;
};

} // namespace qor
