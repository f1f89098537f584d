/*
 * Builds a settings page from six checkable column captions and one check box, and ties both
 * controls to user settings through pairs of load and save functions. The column choice travels as
 * a string of "1" and "0" in the order of the list. ActivatePage loads the page on demand,
 * SavePage writes it back when modified, and the destructor posts the module notification if the
 * page still counts as modified.
 */
#include "InPatient_Settings.h"

#include "ControlHelpers.h"
#include "Error.h"
#include "HelpService.h"
#include "InPatientSettings.h"
#include "ModuleIds.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

// "1" checked, "0" not, one character per item.
QString CheckedStates(const QListWidget& list)
{
    QString states;
    for (int row = 0; row < list.count(); ++row)
        states += list.item(row)->checkState() == Qt::Checked ? QLatin1Char('1') : QLatin1Char('0');
    return states;
}

// Checks the items by the characters read as numbers; items past the end stay unchecked.
void ApplyCheckedStates(QListWidget& list, const QString& states)
{
    // For the six columns "01" checks Bed and leaves Room and the other four unchecked; characters
    // beyond the sixth are never read.
    for (int row = 0; row < list.count(); ++row) {
        bool checked = false;
        if (row < states.size()) {
            // The throw comes mid-loop, so the items before the bad character already have their
            // new state.
            if (!states[row].isDigit())
                throw Exception(QStringLiteral("'%1' is not a valid integer value").arg(states[row]));
            // Digits other than 1 are accepted and mean unchecked.
            checked = states[row].digitValue() == 1;
        }
        list.item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
}

} // namespace

TZVInPatientSettingsFrame::TZVInPatientSettingsFrame(QWidget* owner, TZVBusDispatcher& bus) : TZVSettingsFrame(owner, bus)
{
    SetModuleId(TModuleID::miInPatient);
    SetCaption(tr("Inpatient"));
    SetHelpContext(this, kHelpContext);
    auto* label = Named(new QLabel(tr("Columns visible in Overview in My work"), this), QStringLiteral("Label1"));
    m_cxlbColumnsToShow = Named(new QListWidget(this), QStringLiteral("cxlbColumnsToShow"));
    // The order is part of the stored format: Room is character 0 and Comment character 5. Moving
    // or inserting a caption would give saved strings another meaning.
    for (const QString& caption : {tr("Room"), tr("Bed"), tr("Remitted from"), tr("Care provider"), tr("Cause"), tr("Comment")}) {
        auto* item = new QListWidgetItem(caption, m_cxlbColumnsToShow);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    m_chkPreSelectMyself = Named(new QCheckBox(tr("Select myself as default"), this), QStringLiteral("chkPreSelectMyself"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_cxlbColumnsToShow);
    layout->addWidget(m_chkPreSelectMyself);
    layout->addStretch();
    BindSetting([this] { ApplyCheckedStates(*m_cxlbColumnsToShow, InPatientUserSettings().ColumnsToShow()); },
                [this] { InPatientUserSettings().SetColumnsToShow(CheckedStates(*m_cxlbColumnsToShow)); })
        .ChangedBy(m_cxlbColumnsToShow, &QListWidget::itemChanged);
    BindSetting([this] { m_chkPreSelectMyself->setChecked(InPatientUserSettings().PreSelectMyself()); },
                [this] { InPatientUserSettings().SetPreSelectMyself(m_chkPreSelectMyself->isChecked()); })
        .ChangedBy(m_chkPreSelectMyself, &QCheckBox::toggled);
}

TZVInPatientSettingsFrame::~TZVInPatientSettingsFrame()
{
    if (IsModified())
        PostModuleNotify(1);
}

void TZVInPatientSettingsFrame::ActivatePage()
{
    // A loaded page is not read again, so returning to it doesn't overwrite choices that are not
    // saved yet.
    if (!IsLoaded())
        LoadBoundSettings();
    TZVSettingsFrame::ActivatePage();
}

void TZVInPatientSettingsFrame::SavePage()
{
    if (IsModified())
        SaveBoundSettings();
}

} // namespace qor
