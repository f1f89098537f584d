/*
 * Shows the header data of one note row and lets the user change it or switch versions.
 * LoadFromRow copies the record into members, and ShowRow renders them, resolving ids to names
 * through the session's frame data. The picker works on its own widgets, seeded by OpenPicker;
 * nothing reaches the members until TakePicker finds a real difference. Edit mode and the newest
 * version number decide together which of the two buttons is visible. The owning frame learns of
 * changes and version picks through the two bindings.
 */
#include "frmNotatInfo.h"

#include "DataSet.h"
#include "DateUtils.h"
#include "Error.h"
#include "RowFields.h"
#include "WorkForUsers.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVElidedLabel.h"
#include "ZVFrameData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

// A binding that was never set has an empty handler, and calling an empty std::function would
// throw, so firing it does nothing.
void TfrmNotatInfo::Binding::Fire() const
{
    if (handler)
        handler(frame);
}

TfrmNotatInfo::TfrmNotatInfo(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("frmNotatInfo"));
    // The picker opens on its own line under the row, so the two never add up in width.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    m_row = new QHBoxLayout;
    m_row->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(m_row);
    // The names may be cut to keep the strip within a narrow window; date and version are short.
    m_date = AddLabel(new QLabel(this), "lblDate");
    m_dateButton = AddButton("btnDate", tr("Date..."));
    m_careProvider = AddLabel(new TZVElidedLabel(this), "lblCareProvider");
    m_unit = AddLabel(new TZVElidedLabel(this), "lblUnit");
    m_caseBook = AddLabel(new TZVElidedLabel(this), "lblCaseBook");
    m_versionText = AddLabel(new QLabel(this), "lblVersion");
    m_versionsButton = AddButton("btnVersions", tr("Versions"));
    m_signed = AddLabel(new TZVElidedLabel(this), "lblSigned");
    m_row->addStretch();
    BuildPicker();
    layout->addWidget(m_picker, 0, Qt::AlignLeft);

    m_versionsButton->setMenu(new QMenu(m_versionsButton));
    m_versionsButton->setPopupMode(QToolButton::InstantPopup);
    // The menu is rebuilt each time it opens, so it needs no update when a row is loaded or a
    // version is picked.
    connect(m_versionsButton->menu(), &QMenu::aboutToShow, this, &TfrmNotatInfo::FillVersionMenu);
    connect(m_dateButton, &QToolButton::clicked, this, &TfrmNotatInfo::OpenPicker);
    UpdateButtons();
}

QLabel* TfrmNotatInfo::AddLabel(QLabel* label, const char* name)
{
    label->setObjectName(QString::fromLatin1(name));
    m_row->addWidget(label);
    return label;
}

QToolButton* TfrmNotatInfo::AddButton(const char* name, const QString& text)
{
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    m_row->addWidget(button);
    return button;
}

void TfrmNotatInfo::BuildPicker()
{
    m_picker = new QFrame(this);
    m_picker->setObjectName(QStringLiteral("pnlPicker"));
    m_picker->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(m_picker);
    m_pickerDate = new TZVDropDownMonthCalendar(m_picker);
    m_pickerDate->setObjectName(QStringLiteral("edtDate"));
    m_pickerUseTime = new QCheckBox(tr("Use time"), m_picker);
    m_pickerUseTime->setObjectName(QStringLiteral("cbUseTime"));
    m_pickerTime = new QTimeEdit(m_picker);
    m_pickerTime->setObjectName(QStringLiteral("edtTime"));
    m_pickerCareProvider = new QComboBox(m_picker);
    m_pickerCareProvider->setObjectName(QStringLiteral("cmbCareProvider"));
    auto* ok = new QPushButton(tr("OK"), m_picker);
    ok->setObjectName(QStringLiteral("btnPickerOK"));
    // The casts give the braced list a single element type; with mixed widget pointers it could
    // not be deduced.
    for (QWidget* control :
         {static_cast<QWidget*>(m_pickerDate), static_cast<QWidget*>(m_pickerUseTime), static_cast<QWidget*>(m_pickerTime),
          static_cast<QWidget*>(m_pickerCareProvider), static_cast<QWidget*>(ok)})
        layout->addWidget(control);
    m_picker->hide();
    connect(m_pickerUseTime, &QCheckBox::toggled, m_pickerTime, &QWidget::setEnabled);
    connect(ok, &QPushButton::clicked, this, &TfrmNotatInfo::TakePicker);
}

void TfrmNotatInfo::SetParty(TZVParty* party)
{
    m_party = party;
}

void TfrmNotatInfo::LoadFromRow(const DataSet& row)
{
    const int dataRowId = RowInteger(row, QStringLiteral("DataRowID"));
    m_version = RowInteger(row, QStringLiteral("Version"));
    // Must run before m_dataRowId is overwritten, as it detects a change of row. Loading row 7 at
    // version 3 sets the newest to 3; loading version 1 of row 7 then keeps 3, so the strip knows
    // it shows an older one; row 8 at version 1 resets it to 1. The test for 0 covers a first load
    // whose DataRowID equals the initial 0.
    if (dataRowId != m_dataRowId || m_newestVersion == 0)
        m_newestVersion = m_version;
    m_dataRowId = dataRowId;
    m_deleted = RowBoolean(row, QStringLiteral("Deleted"));
    m_useTime = RowBoolean(row, QStringLiteral("UseTime"));
    m_dataDate = RowDateTime(row, QStringLiteral("DataDate"));
    m_ownedBy = RowInteger(row, QStringLiteral("OwnedBy"));
    m_unitId = RowInteger(row, QStringLiteral("UnitId"));
    m_journalTypeId = RowInteger(row, QStringLiteral("JournalTypeID"));
    m_created = RowDateTime(row, QStringLiteral("Created"));
    m_createdBy = RowInteger(row, QStringLiteral("CreatedBy"));
    m_signedDate = RowDateTime(row, QStringLiteral("SignedDate"));
    m_signedBy = RowInteger(row, QStringLiteral("SignedBy"));
    m_changed = false;
    // An open picker still holds the values of the previous record, and OK would apply them to
    // this one.
    m_picker->hide();
    ShowRow();
    UpdateButtons();
}

void TfrmNotatInfo::ShowRow()
{
    TZVFrameData& frameData = SessionFrameData();
    m_date->setText(DateToShortStr(m_useTime, m_dataDate));
    m_careProvider->setText(frameData.GetUserByDataID(m_ownedBy).Name());
    m_unit->setText(m_unitId > 0 ? frameData.GetUnit(m_unitId).name : QString());
    m_caseBook->setText(frameData.GetCaseBookName(m_journalTypeId));
    m_versionText->setText(tr("Version %1").arg(m_version));
    m_versionText->setToolTip(
        tr("Created %1 by %2").arg(DateToShortStr(true, m_created), frameData.GetUserByDataID(m_createdBy).Name()));
    m_signed->setText(
        m_signedBy > 0
            ? tr("Signed %1 by %2").arg(DateToShortStr(true, m_signedDate), frameData.GetUserByDataID(m_signedBy).Name())
            : tr("Not signed"));
    // Starts from the frame's own font each time, so the strike-out disappears again when a row
    // that is not deleted follows a deleted one.
    QFont font = this->font();
    font.setStrikeOut(m_deleted);
    for (QLabel* label : {m_date, m_careProvider, m_unit, m_caseBook, m_versionText, m_signed})
        label->setFont(font);
}

void TfrmNotatInfo::SetEditMode(bool editing)
{
    m_editing = editing;
    if (!editing)
        m_picker->hide();
    UpdateButtons();
}

void TfrmNotatInfo::ApplyMode(const std::optional<NoteStripMode>& mode)
{
    if (mode)
        SetEditMode(*mode == NoteStripMode::Edit);
}

NoteStripInput TfrmNotatInfo::ToolBarInput() const
{
    // The rule gets the user's id, not the user data id kept in m_ownedBy; -1 stands for a row
    // without a care provider.
    const int careProviderId = m_ownedBy > 0 ? SessionFrameData().GetUserByDataID(m_ownedBy).ID() : -1;
    return {IsLatestVersion(), m_journalTypeId, m_deleted, careProviderId};
}

void TfrmNotatInfo::UpdateButtons()
{
    m_dateButton->setVisible(m_editing);
    m_versionsButton->setVisible(!m_editing && m_newestVersion > 1);
}

QDateTime TfrmNotatInfo::GetDataDate() const
{
    if (m_useTime || !m_dataDate.isValid())
        return m_dataDate;
    return m_dataDate.date().startOfDay();
}

int TfrmNotatInfo::GetCareLiableID() const
{
    // The row may refer to older user data of the care provider, so ids are compared and offered
    // in their current form. Zero or less means no care provider and is returned as it is.
    return m_ownedBy > 0 ? SessionFrameData().GetCurrentUserDataID(m_ownedBy) : m_ownedBy;
}

void TfrmNotatInfo::SetOnVersionSelected(THandler handler, QObject* frame)
{
    m_onVersionSelected = {std::move(handler), frame};
}

void TfrmNotatInfo::SetOnChange(THandler handler, QObject* frame)
{
    m_onChange = {std::move(handler), frame};
}

void TfrmNotatInfo::FillVersionMenu()
{
    QMenu* menu = m_versionsButton->menu();
    menu->clear();
    for (int version = m_newestVersion; version >= 1; --version) {
        QAction* action = menu->addAction(tr("Version %1").arg(version), this, [this, version] { SelectVersion(version); });
        action->setCheckable(true);
        action->setChecked(version == m_version);
    }
}

// Changes only the version number and its label; the other fields keep the old version's values
// until the frame, told by the handler, calls LoadFromRow. m_version is set before firing so that
// the handler can read it with GetVersion.
void TfrmNotatInfo::SelectVersion(int version)
{
    if (version == m_version)
        return;
    m_version = version;
    m_versionText->setText(tr("Version %1").arg(m_version));
    m_onVersionSelected.Fire();
}

void TfrmNotatInfo::OpenPicker()
{
    m_pickerDate->SetDate(m_dataDate.date());
    m_pickerUseTime->setChecked(m_useTime);
    m_pickerTime->setTime(m_dataDate.time());
    // setChecked emits toggled only when the state changes, so the time editor's enabled state is
    // also set directly.
    m_pickerTime->setEnabled(m_useTime);
    FillCareProviders();
    m_picker->show();
}

// Each entry carries a user data id. The row's care provider is listed under the name from the
// row's own user data instead of the list's caption, and is inserted at the top when the list
// lacks that user; otherwise OK could not leave the care provider unchanged. Without a care
// provider and a matching entry the index is -1, which selects nothing.
void TfrmNotatInfo::FillCareProviders()
{
    TZVFrameData& frameData = SessionFrameData();
    const TZVPerson& shown = frameData.GetUserByDataID(m_ownedBy);
    m_pickerCareProvider->clear();
    for (const WorkForUser& user : LoadWorkForUserList(frameData, m_journalTypeId))
        m_pickerCareProvider->addItem(user.userId == shown.ID() ? shown.Name() : user.caption, user.userDataId);
    int shownIndex = m_pickerCareProvider->findData(GetCareLiableID());
    if (shownIndex < 0 && m_ownedBy > 0) {
        m_pickerCareProvider->insertItem(0, shown.Name(), GetCareLiableID());
        shownIndex = 0;
    }
    m_pickerCareProvider->setCurrentIndex(shownIndex);
}

void TfrmNotatInfo::TakePicker()
{
    m_picker->hide();
    const bool useTime = m_pickerUseTime->isChecked();
    const QDate date = m_pickerDate->GetDate();
    const QDateTime dataDate(date, useTime ? m_pickerTime->time() : QTime(0, 0));
    const int careLiable = m_pickerCareProvider->currentData().toInt();
    // Compares with GetDataDate, not m_dataDate, because the stored value may carry a time that is
    // not in use. A row stored as 14:30 without UseTime gives midnight on both sides, so OK
    // without an edit counts as no change. An empty selection reads as 0, which equals the care
    // liable id of a row with m_ownedBy 0.
    if (date.isNull() || (dataDate == GetDataDate() && useTime == m_useTime && careLiable == GetCareLiableID()))
        return;
    m_dataDate = dataDate;
    m_useTime = useTime;
    // With nothing selected the row keeps its care provider while the date change is still taken.
    if (careLiable > 0)
        m_ownedBy = careLiable;
    // Set before the handler fires, so the frame already sees IsChanged and the new values.
    m_changed = true;
    ShowRow();
    m_onChange.Fire();
}

} // namespace qor
