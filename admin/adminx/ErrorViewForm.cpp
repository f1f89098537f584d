/*
 * Shows one incident in a read-only dialog. The constructor only stores the ticket, server and id
 * and builds empty labels; LoadIncident then asks the server for the record and fills them.
 * ShowErrorView keeps that order, loading before the dialog is visible, so a failed call gives a
 * message instead of an empty window.
 */
#include "ErrorViewForm.h"

#include "AdminErrorLogFacade.h"
#include "AdminXFacades.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "FormPlacement.h"
#include "QorAdminUtils.h"
#include "ZVHelpButton.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

TZVErrorViewForm::TZVErrorViewForm(const QString& ticket, const QString& facadeServer, int incidentId, QWidget* parent)
    : TZVResizeForm(parent), m_ticket(ticket), m_facadeServer(facadeServer), m_incidentId(incidentId)
{
    setObjectName(QStringLiteral("ZVErrorViewForm"));
    setWindowTitle(tr("Properties Application error"));
    auto* layout = new QVBoxLayout(this);
    auto* values = new QFormLayout;
    layout->addLayout(values);
    // Adds one captioned row and returns its empty label, so the rows appear in the order of the
    // calls below.
    const auto addValue = [&](const QString& caption, const char* name) {
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        values->addRow(caption, label);
        return label;
    };
    m_time = addValue(tr("Time:"), "lblTime");
    m_computer = addValue(tr("Computer:"), "lblComputer");
    m_user = addValue(tr("User:"), "lblUser");
    m_client = addValue(tr("Client:"), "lblClient");
    m_facade = addValue(tr("Facade:"), "lblFacade");
    m_eventId = addValue(tr("EventID:"), "lblEventID");
    m_version = addValue(tr("Version:"), "lblVersion");
    m_report = new QPlainTextEdit(this);
    m_report->setObjectName(QStringLiteral("memReport"));
    m_report->setReadOnly(true);
    // Without wrapping and in a fixed-width font, the lines and columns of the report stay as they
    // were written.
    m_report->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_report->setFont(QFont(QStringLiteral("Courier New")));
    // Stretch 1 gives the report the extra height when the dialog grows.
    layout->addWidget(m_report, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(close);
    buttons->addWidget(new TZVHelpButton(this));
    layout->addLayout(buttons);
    resize(560, 420);
}

void TZVErrorViewForm::LoadIncident()
{
    const FacadeDataSet incident =
        CoAdminErrorLog::CreateRemote(m_facadeServer).Call(m_ticket, AdminErrorLogFacade::GetIncident, m_incidentId);
    incident->First();
    // With no record the labels stay empty and no exception is thrown, so ShowErrorView still
    // opens the dialog.
    if (incident->Eof())
        return;
    m_time->setText(DateTimeToStr(incident->FieldByName("IncidentDateTime").AsDateTime()));
    m_computer->setText(incident->FieldByName("ComputerName").AsString());
    m_user->setText(incident->FieldByName("LANUserName").AsString());
    m_facade->setText(incident->FieldByName("FacadeServer").AsString());
    // The label captioned EventID shows the IncidentID field, like the EventID column of the
    // incident list.
    m_eventId->setText(incident->FieldByName("IncidentID").AsString());
    m_client->setText(incident->FieldByName("SoftwareClient").AsString());
    m_version->setText(incident->FieldByName("SoftwareVersion").AsString());
    m_report->setPlainText(incident->FieldByName("BugReport").AsString());
}

void ShowErrorView(const QString& ticket, const QString& facadeServer, int incidentId, QWidget* owner)
{
    TZVErrorViewForm form(ticket, facadeServer, incidentId, owner);
    try {
        form.LoadIncident();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        // The form is destroyed here without having been shown.
        return;
    }
    CentreOnScreen(&form);
    form.ShowModal();
}

} // namespace qor
