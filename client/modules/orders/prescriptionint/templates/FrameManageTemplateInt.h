#pragma once

#include "PrescIntTemplate.h"

#include <QFrame>

class QGroupBox;

namespace qor {

class TZVHyperLinkLabel;

// The template links of a drug line: "Add as new drug template..." and "Update drug
// template...", the latter only for a stored template the user may change (a personal one, or a
// common one with administration level 1 or 2).
class TZVFrameManageTemplateInt : public QFrame {
    Q_OBJECT

public:
    // adminLevel: the session's (2 system administrator, 1 unit administrator, else 0).
    TZVFrameManageTemplateInt(int adminLevel, QWidget* parent = nullptr);

    void SetTemplate(IZVPrescTemplateInt prescTemplate);
    const IZVPrescTemplateInt& Template() const { return m_template; }

signals:
    // -1: add the line as a new template; else update the template with that ItemID.
    void OnManageTemplate(int itemId);

private:
    int m_adminLevel;
    IZVPrescTemplateInt m_template;
    QGroupBox* m_groupBox1;
    TZVHyperLinkLabel* m_lblAddDrugTemplate;
    TZVHyperLinkLabel* m_lblUpdateDrugTemplate;
};

} // namespace qor
