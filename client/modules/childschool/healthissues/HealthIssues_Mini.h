#pragma once

#include "ZVGridMiniFrame.h"

#include <QSize>

namespace qor {

class DataSet;
class TZVMiniStringGrid;

// The newest health issues on an overview page, as many as fit and "more..." beyond. In a
// casebook the patient's issues not discontinued (date, register, name); in "My work" the unit's
// tracked issues (date, code number as stored, patient, register, name); elsewhere nothing.
class TfrmHealthIssuesMini : public TZVGridMiniFrame {
    Q_OBJECT

public:
    static constexpr QSize kDefaultSize{470, 100};

    explicit TfrmHealthIssuesMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // Facade errors pass.
    void LoadData() override;

private:
    void LoadCasebookRows();
    void LoadUnitRows();
};

} // namespace qor
