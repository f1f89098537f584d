#pragma once

#include <QFrame>
#include <memory>

class QTreeWidget;

namespace qor {

class DataSet;

// The log of one received message: "Date", "Created by", the hidden "Code" and the entry's
// text (LogCodeText), from the log rows of the processing frame.
class TfrmCommunicationLogg : public QFrame {
    Q_OBJECT

public:
    explicit TfrmCommunicationLogg(QWidget* owner = nullptr);
    ~TfrmCommunicationLogg() override;

    // The log rows of GetInMessages; kept for the life of the view.
    void SetLog(std::unique_ptr<DataSet> log);
    // Lists the message's entries; nothing when it is the one listed.
    void ShowLog(int msgInId);
    QTreeWidget* List() const { return m_list; }

private:
    QTreeWidget* m_list;
    std::unique_ptr<DataSet> m_log;
    int m_shownId = -1;
};

} // namespace qor
