#pragma once

#include "ZVToolFrame.h"

#include <memory>

class QFormLayout;
class QTabBar;
class QTreeWidget;
class QVBoxLayout;

namespace qor {

class DataSet;
class TfrmCommunication_XML;
class TZVPanelHead;

// "View outbox message": one sent message (the command's data row id) with the tabs
// "Envelopeinfo", "XML", "Read log", "Event log" and, when a receipt came, "Reciept-XML".
class TfrmCommunicationOutView : public TZVToolFrame {
    Q_OBJECT

public:
    explicit TfrmCommunicationOutView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmCommunicationOutView() override;

    void InitializeFrame() override;

    QTabBar* Tabs() const { return m_tabs; }
    TZVPanelHead* Head() const { return m_head; }
    // The value beside a caption of the envelope page; the patient's rows by their captions.
    QString EnvelopeValue(const QString& caption) const;
    TfrmCommunication_XML* XmlPage() const { return m_xml; }
    TfrmCommunication_XML* ReceiptPage() const { return m_receipt; }
    QTreeWidget* ReadLogPage() const { return m_readLog; }
    QTreeWidget* EventLogPage() const { return m_eventLog; }

private:
    void FillEnvelope();
    void ShowTab();
    QWidget* PageOf(const QString& tab) const;

    TZVPanelHead* m_head;
    QTabBar* m_tabs;
    QWidget* m_work;
    QVBoxLayout* m_workLayout;
    QWidget* m_envelope;
    QFormLayout* m_envelopeLayout;
    TfrmCommunication_XML* m_xml;
    QTreeWidget* m_readLog;
    QTreeWidget* m_eventLog;
    TfrmCommunication_XML* m_receipt;
    std::unique_ptr<DataSet> m_message;
    std::unique_ptr<DataSet> m_readLogRows;
    std::unique_ptr<DataSet> m_eventRows;
};

} // namespace qor
