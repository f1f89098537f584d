#pragma once

#include "ZVDialogForms.h"

class QLabel;
class QPlainTextEdit;

namespace qor {

// "Properties Application error": one incident fetched again from the server, with its whole
// report.
class TZVErrorViewForm : public TZVResizeForm {
    Q_OBJECT
public:
    TZVErrorViewForm(const QString& ticket, const QString& facadeServer, int incidentId, QWidget* parent = nullptr);

    // Fetches the incident and fills the labels and the report; throws what the server refuses.
    void LoadIncident();

private:
    QString m_ticket;
    QString m_facadeServer;
    int m_incidentId;
    QLabel* m_time;
    QLabel* m_computer;
    QLabel* m_user;
    QLabel* m_client;
    QLabel* m_facade;
    QLabel* m_eventId;
    QLabel* m_version;
    QPlainTextEdit* m_report;
};

// Opens the incident's dialog modally over the window given; a failure while loading is shown
// in a message box.
void ShowErrorView(const QString& ticket, const QString& facadeServer, int incidentId, QWidget* owner);

} // namespace qor
