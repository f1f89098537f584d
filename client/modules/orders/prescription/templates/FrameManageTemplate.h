#pragma once

#include "PrescriptionSvTemplate.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace qor {

// The two template links of a drug frame: "Add as new drug template..." hands -1 to
// OnManageTemplate, "Update drug template..." the template's ItemID; the update link is enabled
// once a stored template the user may change is set, and stays enabled.
class TZVFrameManageTemplate : public QWidget {
    Q_OBJECT

public:
    explicit TZVFrameManageTemplate(QWidget* parent = nullptr);

    std::function<void(int itemId)> OnManageTemplate;
    quint8 AdminLevel = 0;

    void SetTemplate(IZVPrescTemplate prescTemplate);
    const IZVPrescTemplate& Template() const { return m_template; }

    QLabel* lblAddDrugTemplate = nullptr;
    QLabel* lblUpdateDrugTemplate = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    IZVPrescTemplate m_template;
};

} // namespace qor
