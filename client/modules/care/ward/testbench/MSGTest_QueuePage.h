#pragma once

#include "ZVMsgList.h"

#include <QWidget>

class QLabel;
class QListWidget;

namespace qor {

// The page "Message Queue": every payload message of the bus's store with its pending readers;
// "GetMsg" gives back one reader's share of the selected one.
class TMSGTestQueuePage : public QWidget {
    Q_OBJECT

public:
    explicit TMSGTestQueuePage(TZVMsgList& messages, QWidget* owner = nullptr);

    QListWidget& List() const { return *m_list; }
    QLabel& TimeLabel() const { return *m_lblTime; }

    // "load": the time of loading and one line per stored message.
    void Load();
    // "GetMsg": releases one share of the selected message and loads again.
    void GetMsg();

private:
    TZVMsgList& m_messages;
    QLabel* m_lblTime;
    QListWidget* m_list;
};

// A stored message as the queue lists it: sender, kind, id, store time, text and "Count:" readers.
QString QueueLine(const TZVMsgList::Entry& entry);

} // namespace qor
