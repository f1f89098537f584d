/*
 * Shows the add and update links of a drug line and turns clicks into the OnManageTemplate signal.
 * The frame saves nothing itself: the receiver learns from the signal's number whether to add or
 * to update. SetTemplate keeps the template for the update link and decides whether that link is
 * enabled.
 */
#include "FrameManageTemplateInt.h"

#include "ZVHyperLinkLabel.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace qor {

namespace {

TZVHyperLinkLabel* LinkLabel(const char* name, const QString& caption, QWidget* parent)
{
    auto* label = new TZVHyperLinkLabel(parent);
    // The object name is how findChild reaches the link from outside the frame.
    label->setObjectName(QString::fromLatin1(name));
    label->SetCaption(caption);
    return label;
}

} // namespace

TZVFrameManageTemplateInt::TZVFrameManageTemplateInt(int adminLevel, QWidget* parent)
    : QFrame(parent), m_adminLevel(adminLevel), m_groupBox1(new QGroupBox(this))
{
    setObjectName(QStringLiteral("ZVFrameManageTemplateInt"));
    m_groupBox1->setObjectName(QStringLiteral("GroupBox1"));
    m_lblAddDrugTemplate = LinkLabel("lblAddDrugTemplate", tr("Add as new drug template..."), m_groupBox1);
    m_lblUpdateDrugTemplate = LinkLabel("lblUpdateDrugTemplate", tr("Update drug template..."), m_groupBox1);
    // There is nothing to update until SetTemplate brings a stored template.
    m_lblUpdateDrugTemplate->setEnabled(false);
    auto* links = new QVBoxLayout(m_groupBox1);
    links->addWidget(m_lblAddDrugTemplate);
    links->addWidget(m_lblUpdateDrugTemplate);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_groupBox1);
    connect(m_lblAddDrugTemplate, &TZVHyperLinkLabel::Click, this, [this] { emit OnManageTemplate(-1); });
    // The id is read at the click, not at connection time, so the signal names the template set
    // last.
    connect(m_lblUpdateDrugTemplate, &TZVHyperLinkLabel::Click, this, [this] {
        if (m_template)
            emit OnManageTemplate(m_template->GetItemID());
    });
}

void TZVFrameManageTemplateInt::SetTemplate(IZVPrescTemplateInt prescTemplate)
{
    m_template = std::move(prescTemplate);
    // An ItemID of 0 or less means the template is not stored yet.
    if (!m_template || m_template->GetItemID() <= 0)
        return;
    // Compared with the two levels one by one, so a level of 3 gives no right to change common
    // templates.
    const bool mayChangeCommon = m_adminLevel == 1 || m_adminLevel == 2;
    // A personal template with ItemID 5 enables the link even at level 0; a common one does so
    // only at level 1 or 2.
    m_lblUpdateDrugTemplate->setEnabled(!m_template->GetIsCommon() || mayChangeCommon);
}

} // namespace qor
