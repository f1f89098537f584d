#pragma once

#include <QFrame>
#include <QHash>
#include <memory>

class QFormLayout;
class QLabel;

namespace qor {

class DataSet;

// The envelope of one received message: the panels "Message", "From system", "To system" and
// "Sender", filled from the message rows of the processing frame and the message's envelope.
class TfrmCommunication_Envelope : public QFrame {
    Q_OBJECT

public:
    explicit TfrmCommunication_Envelope(QWidget* owner = nullptr);
    ~TfrmCommunication_Envelope() override;

    // The rows of GetInMessages; kept for the life of the view.
    void SetMessages(std::unique_ptr<DataSet> messages);
    DataSet* Messages() const { return m_messages.get(); }
    // Shows the message of the id; nothing when it is the one shown or there is no such row.
    void ShowMessage(int msgInId);
    int ShownId() const { return m_shownId; }
    // The shown message's document decoded from UTF-8, and its status letter.
    const QString& DocumentText() const { return m_documentText; }
    const QString& Status() const { return m_status; }

    // The value shown beside a caption of a panel ("Message", "ID:"); empty when there is none.
    QString ValueOf(const QString& panel, const QString& caption) const;

private:
    QLabel* AddValue(QFormLayout& layout, const QString& panel, const QString& caption);
    void SetValue(const QString& panel, const QString& caption, const QString& value);

    std::unique_ptr<DataSet> m_messages;
    QHash<QString, QLabel*> m_values; // by panel and caption
    int m_shownId = -1;
    QString m_documentText;
    QString m_status;
};

} // namespace qor
