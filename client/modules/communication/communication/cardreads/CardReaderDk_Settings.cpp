/*
 * The page builds one check box per read group and moves the ticks between the boxes and the
 * session's settings. The group's index ties everything together: it picks the caption, the box
 * and the TCardReadGroup value. A click marks the page modified, and without that mark SavePage
 * writes nothing.
 */
#include "CardReaderDk_Settings.h"

#include "CardReaderDkSettings.h"
#include "ZVFrameData.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace qor {

namespace {

// The order must follow the values of TCardReadGroup, because the index is cast to that type when
// settings are read and written.
const char* const kGroupCaptions[kCardReadGroupCount] = {"Waiting", "Patient not found", "Handled", "Booked", "Arrived"};

} // namespace

TZVCardReaderSettingsFrame::TZVCardReaderSettingsFrame(QWidget* owner, TZVBusDispatcher& bus) : TZVSettingsFrame(owner, bus)
{
    SetCaption(tr("CardReader"));
    auto* group = new QGroupBox(tr("Expand on startup"), this);
    group->setObjectName(QStringLiteral("grpExpandOnStartup"));
    auto* boxes = new QVBoxLayout(group);
    for (int index = 0; index < kCardReadGroupCount; ++index) {
        m_boxes[index] = new QCheckBox(tr(kGroupCaptions[index]), group);
        m_boxes[index]->setObjectName(QStringLiteral("chkExpand%1").arg(index + 1));
        boxes->addWidget(m_boxes[index]);
        // clicked fires on the user's action and not on setChecked, so loading the boxes in
        // ActivatePage does not mark the page modified.
        connect(m_boxes[index], &QCheckBox::clicked, this, [this] { SetModified(true); });
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addStretch();
}

void TZVCardReaderSettingsFrame::ActivatePage()
{
    // Loading again on a later activation would overwrite ticks that are not yet saved.
    if (!IsLoaded()) {
        const TZVCardReaderDkSettings settings(SessionFrameData().Settings());
        for (int index = 0; index < kCardReadGroupCount; ++index)
            m_boxes[index]->setChecked(settings.GetExpand(TCardReadGroup(index)));
    }
    TZVSettingsFrame::ActivatePage();
}

void TZVCardReaderSettingsFrame::SavePage()
{
    if (!IsModified())
        return;
    TZVCardReaderDkSettings settings(SessionFrameData().Settings());
    for (int index = 0; index < kCardReadGroupCount; ++index)
        settings.SetExpand(TCardReadGroup(index), m_boxes[index]->isChecked());
}

} // namespace qor
