/*
 * Shows the report frame in a window of its own, where leaving with "Close" or Escape counts as
 * accepted. EditEcReport builds the window, sets up the frame and then runs the dialog, in that
 * order.
 */
#include "EditEcReport.h"

#include "FrameReport.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

TFormEcEditReport::TFormEcEditReport(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("FormEcEditReport"))
{
    setWindowTitle(tr("Edit report"));
    FrameReport = new TFrameReport(this);
    FrameReport->setMinimumHeight(500);
    auto* buttons = new QDialogButtonBox(this);
    ButtonClose = buttons->addButton(tr("Close"), QDialogButtonBox::AcceptRole);
    ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
    ButtonClose->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 2, 5, 5);
    layout->addWidget(FrameReport, 1);
    layout->addWidget(buttons);
    connect(ButtonClose, &QPushButton::clicked, this, &TFormEcEditReport::accept);
}

// QDialog's own handling of Escape rejects the dialog, which would make EditEcReport answer false,
// so the plain key is caught first. Escape with a modifier goes to the base class.
void TFormEcEditReport::keyPressEvent(QKeyEvent* event)
{
    // "Close" is the cancel button too.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        return accept();
    TZVStoredPosForm::keyPressEvent(event);
}

bool EditEcReport(int reportId, const QString& serverName, const QString& ticket, int ecModuleId, const QString& ecModuleName,
                  TEcReportPage page, const IXMLEcModuleCommonSettings& settings)
{
    TFormEcEditReport dialog;
    // The console's administrator runs no cash register of their own: no user, no session.
    const TFrameReport::TSetup setup{FacadeSession{serverName, ticket}, 0, ecModuleId, ecModuleName,
                                     CashRegisterUnitCaption(settings->EcUnitCaption(), false)};
    // Runs before exec so that the frame is filled when the window appears; an exception here
    // leaves without showing it.
    dialog.FrameReport->SetupReports(setup, page == TEcReportPage::Lists ? TFrameReport::pgLists : TFrameReport::pgReports,
                                     reportId);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace qor
