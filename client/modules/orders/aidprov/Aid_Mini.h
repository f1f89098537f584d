#pragma once

#include "ZVGridMiniFrame.h"

#include <QSize>

namespace qor {

// The casebook's newest aid (variant "1") or provision (variant "2") lines on an overview page:
// the date on the first line of each set, then name and size; one line more than fit, which
// shows "more...".
class TfrmAidMini : public TZVGridMiniFrame {
    Q_OBJECT

public:
    static constexpr QSize kDefaultSize{420, 100};
    explicit TfrmAidMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // Facade errors pass out.
    void LoadData() override;
    void NewItem() override;
    QString GetNewCaption() const override;

private:
    QString RegType() const;
};

} // namespace qor
