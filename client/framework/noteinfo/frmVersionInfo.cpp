/*
 * Displays which version of a row is shown and offers the others in a drop-down menu. LoadFromRow
 * sets the caption and tracks the highest version seen, while the menu is filled on opening from a
 * recordset requested from the owner. Picking an entry only notifies the owner; the strip itself
 * changes when the owner loads the chosen record. Both paths read the same configurable field
 * names and build their texts with VersionCaption.
 */
#include "frmVersionInfo.h"

#include "DataSet.h"
#include "DateUtils.h"
#include "RowFields.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace qor {

TfrmVersionInfo::TfrmVersionInfo(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("frmVersionInfo"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("lblVersion"));
    m_dropButton = new QToolButton(this);
    m_dropButton->setObjectName(QStringLiteral("btnVersions"));
    m_dropButton->setArrowType(Qt::DownArrow);
    m_dropButton->setPopupMode(QToolButton::InstantPopup);
    m_dropButton->setMenu(new QMenu(m_dropButton));
    layout->addWidget(m_caption);
    layout->addWidget(m_dropButton);
    layout->addStretch();
    connect(m_dropButton->menu(), &QMenu::aboutToShow, this, &TfrmVersionInfo::FillVersionMenu);
}

// The names take effect at the next load or menu opening; a caption already shown is not rebuilt,
// so set them before LoadFromRow.
void TfrmVersionInfo::SetFieldNames(const QString& version, const QString& createdBy, const QString& created)
{
    m_versionField = version;
    m_createdByField = createdBy;
    m_createdField = created;
}

void TfrmVersionInfo::SetDropButtonVisible(bool visible)
{
    m_dropButton->setVisible(visible);
}

void TfrmVersionInfo::LoadFromRow(const DataSet& row)
{
    m_version = RowInteger(row, m_versionField);
    // Loading version 2, then 3, then 1 gives a newest version of 2, 3 and 3, so the last load
    // reports an older version.
    if (!m_loaded || m_version > m_newestVersion) // a save after the first load made a newer one
        m_newestVersion = m_version;
    m_loaded = true;
    m_deleted = RowBoolean(row, QStringLiteral("Deleted"));
    m_caption->setText(VersionCaption(m_version, RowDateTime(row, m_createdField), RowInteger(row, m_createdByField)));
}

// Date and creator are left out when unknown, so version 3 with neither reads "No: 3".
QString TfrmVersionInfo::VersionCaption(int version, const QDateTime& created, int createdBy) const
{
    QString caption = QStringLiteral("No: ") + QString::number(version);
    if (created.isValid())
        caption += QStringLiteral("  ") + DateToShortStr(true, created);
    const QString creator = UserNameOf(createdBy);
    if (!creator.isEmpty())
        caption += QStringLiteral("  ") + creator;
    return caption;
}

void TfrmVersionInfo::FillVersionMenu()
{
    QMenu* menu = m_dropButton->menu();
    menu->clear();
    // Without a handler or a recordset the menu stays empty, as the old entries are already
    // cleared.
    const DataSet* versions = m_onNeedRecord ? m_onNeedRecord() : nullptr;
    if (!versions)
        return;
    // A clone lists the rows without moving the owner's cursor.
    const std::unique_ptr<DataSet> rows = versions->Clone();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const int version = RowInteger(*rows, m_versionField);
        QAction* action = menu->addAction(VersionCaption(version, RowDateTime(*rows, m_createdField),
                                                         RowInteger(*rows, m_createdByField)),
                                          this, [this, version] {
                                              // m_version is left alone here, so the check mark
                                              // moves only after the owner has loaded the picked
                                              // version.
                                              if (m_onVerChange)
                                                  m_onVerChange(version);
                                          });
        action->setCheckable(true);
        action->setChecked(version == m_version);
    }
}

} // namespace qor
