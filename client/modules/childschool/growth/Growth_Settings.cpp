/*
 * Lets the user pick a default chart per chart kind and hide the IsoBMI column. The combo box
 * chooses the kind, m_shownKind records which kind the list currently holds, and list, setting key
 * and remembered check all follow from it. Signals are blocked while the controls are filled, so
 * that loading does not count as a user's change. Edits only mark the page modified; the settings
 * are written in SavePage.
 */
#include "Growth_Settings.h"

#include "ControlHelpers.h"
#include "GrowthChartSettings.h"
#include "Growth_Data.h"
#include "Growth_Logic.h"
#include "HelpService.h"
#include "RegItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QVBoxLayout>

namespace qor {

namespace {
// Position of the children's kind in the combo box; anything below it is treated as school.
constexpr int kChildrenKind = 1;
} // namespace

TZVGrowthSettingsFrame::TZVGrowthSettingsFrame(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSettingsFrame(owner, bus), m_cmbGraph(Named(new QComboBox(this), QStringLiteral("cmbGraph"))),
      m_chkIso(Named(new QCheckBox(tr("Hide IsoBMI"), this), QStringLiteral("chkIso"))),
      m_chkListGraph(Named(new QListWidget(this), QStringLiteral("chkListGraph")))
{
    SetCaption(tr("Growth"));
    SetModuleId(TModuleID::miGrowth);
    SetHelpContext(this, kHelpContext);
    auto* group = Named(new QGroupBox(tr("Default chart"), this), QStringLiteral("GroupBox1"));
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_cmbGraph);
    groupLayout->addWidget(m_chkIso);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(m_chkListGraph, 1);

    connect(m_cmbGraph, &QComboBox::currentIndexChanged, this, [this] { cmbGraphChange(); });
    connect(m_chkListGraph, &QListWidget::itemChanged, this, &TZVGrowthSettingsFrame::chkListGraphClickCheck);
    // clicked comes only from the user, not from setChecked, so loading the stored choice in
    // ActivatePage does not mark the page modified.
    connect(m_chkIso, &QCheckBox::clicked, this, [this] {
        SetModified(true);
        m_isoChanged = true;
    });
}

void TZVGrowthSettingsFrame::ActivatePage()
{
    // Filled only while the page is not loaded, so coming back to it keeps unsaved choices.
    if (!IsLoaded()) {
        m_schoolIndex = -1;
        m_childIndex = -1;
        {
            // Adding items to an empty combo box changes its current index, which would run
            // cmbGraphChange in the middle of loading. That is why m_shownKind is set by hand
            // below.
            const QSignalBlocker blocker(m_cmbGraph);
            m_cmbGraph->clear();
            m_cmbGraph->addItems(GetGraphKinds());
            m_cmbGraph->setCurrentIndex(0);
        }
        m_shownKind = 0;
        FillChartList();
        m_chkIso->setChecked(GrowthSettingItem(kIsoBmiSetting).Value().toInt() == 1);
        m_isoChanged = false;
    }
    TZVSettingsFrame::ActivatePage();
}

bool TZVGrowthSettingsFrame::ChildrenShown() const
{
    return m_shownKind >= kChildrenKind;
}

const QString& TZVGrowthSettingsFrame::ShownKey() const
{
    return ChildrenShown() ? kDefaultBVCGraphSetting : kDefaultSchoolGraphSetting;
}

// Row of the first checked chart, or -1 when none is checked.
int TZVGrowthSettingsFrame::CheckedChart() const
{
    for (int row = 0; row < m_chkListGraph->count(); ++row) {
        if (m_chkListGraph->item(row)->checkState() == Qt::Checked)
            return row;
    }
    return -1;
}

void TZVGrowthSettingsFrame::FillChartList()
{
    // Also covers RestoreCheck below: without it, setting check states would reach
    // chkListGraphClickCheck and mark the page modified.
    const QSignalBlocker blocker(m_chkListGraph);
    m_chkListGraph->clear();
    for (const QString& name : ChildrenShown() ? GetChildCharts() : GetSchoolCharts()) {
        auto* item = new QListWidgetItem(name, m_chkListGraph);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    RestoreCheck(ChildrenShown() ? m_childIndex : m_schoolIndex);
}

void TZVGrowthSettingsFrame::RestoreCheck(int remembered)
{
    int index = remembered;
    // Below 0 means nothing is remembered for this kind, so the stored default is used.
    if (index < 0) {
        const QVariant stored = GrowthSettingItem(ShownKey()).Value();
        index = stored.isValid() ? stored.toInt() : -1;
    }
    // A stored number outside the list, such as the one for no default chart, checks nothing.
    if (index >= 0 && index < m_chkListGraph->count())
        m_chkListGraph->item(index)->setCheckState(Qt::Checked);
}

void TZVGrowthSettingsFrame::cmbGraphChange()
{
    // Must run before m_shownKind changes: the list still holds the kind being left, and
    // ChildrenShown picks the index to store it in. Without a click since the last switch there is
    // nothing new to remember.
    if (m_checkClicked)
        (ChildrenShown() ? m_childIndex : m_schoolIndex) = CheckedChart();
    m_shownKind = m_cmbGraph->currentIndex();
    FillChartList();
    m_checkClicked = false;
}

void TZVGrowthSettingsFrame::chkListGraphClickCheck(QListWidgetItem* item)
{
    // Checking one chart unchecks the others, with signals blocked so that this handler is not
    // entered again for each of them. Unchecking the checked chart leaves none.
    if (item->checkState() == Qt::Checked) {
        const QSignalBlocker blocker(m_chkListGraph);
        for (int row = 0; row < m_chkListGraph->count(); ++row) {
            if (m_chkListGraph->item(row) != item)
                m_chkListGraph->item(row)->setCheckState(Qt::Unchecked);
        }
    }
    m_checkClicked = true;
    SetModified(true);
}

void TZVGrowthSettingsFrame::SavePage()
{
    if (!IsModified())
        return;
    const int checked = CheckedChart();
    WriteGrowthSetting(ShownKey(), checked >= 0 ? checked : kNoDefaultChart);
    if (m_isoChanged)
        WriteGrowthSetting(kIsoBmiSetting, m_chkIso->isChecked() ? 1 : 0);
}

} // namespace qor
