/*
 * Shows a snapshot of the message store as text lines and lets one share of a message be released
 * by hand. The list doesn't follow the store by itself: it changes on Load(), which GetMsg() also
 * calls after a release.
 */
#include "MSGTest_QueuePage.h"

#include "Clock.h"
#include "MSGTest_Controls.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>

namespace qor {

namespace {

QString TimeText(const QDateTime& time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
}

} // namespace

// A text message 7 from miTest with two readers reads miTest, Str:, 7, the store time, its text
// and Count:2, with two blanks between the parts.
QString QueueLine(const TZVMsgList::Entry& entry)
{
    const QString gap = QStringLiteral("  ");
    return ModuleIDToStr(entry.senderModuleID) + gap + (entry.isObject ? QStringLiteral("Obj:") : QStringLiteral("Str:")) + gap +
           QString::number(entry.messageID) + gap + TimeText(entry.stored) + gap + entry.text + gap + QStringLiteral("Count:") +
           QString::number(entry.readers);
}

// The store is kept by reference, so it must outlive the page.
TMSGTestQueuePage::TMSGTestQueuePage(TZVMsgList& messages, QWidget* owner) : QWidget(owner), m_messages(messages)
{
    setObjectName(QStringLiteral("tsMessageQueue"));
    QPushButton* load = BenchButton(this, "btnLoadQueue", "load");
    QPushButton* get = BenchButton(this, "btnGetMsg", "GetMsg");
    m_lblTime = Named(new QLabel(this), QStringLiteral("lblQueueTime"));
    m_list = Named(new QListWidget(this), QStringLiteral("lstQueue"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(load, 0, 0);
    layout->addWidget(get, 0, 1);
    layout->addWidget(m_lblTime, 0, 2);
    layout->addWidget(m_list, 1, 0, 1, 3);
    layout->setColumnStretch(2, 1);
    connect(load, &QPushButton::clicked, this, &TMSGTestQueuePage::Load);
    connect(get, &QPushButton::clicked, this, &TMSGTestQueuePage::GetMsg);
}

void TMSGTestQueuePage::Load()
{
    m_list->clear();
    m_lblTime->setText(TimeText(Now()));
    for (const TZVMsgList::Entry& entry : m_messages.Entries()) {
        auto* item = new QListWidgetItem(QueueLine(entry), m_list);
        // The id travels with the row, so GetMsg() needn't parse it out of the text.
        item->setData(Qt::UserRole, entry.messageID);
    }
}

void TMSGTestQueuePage::GetMsg()
{
    const QListWidgetItem* selected = m_list->currentItem();
    if (!selected)
        return;
    // The id is read before Load() clears the list and deletes the selected item.
    m_messages.ReleaseMessage(selected->data(Qt::UserRole).toInt());
    Load();
}

} // namespace qor
