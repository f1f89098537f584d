/*
 * Shows what the export will do and runs it on a click. The constructor keeps the summation and
 * both callbacks and wires the button to CreateFile, which reports success and failure alike in
 * the status label. Exceptions from the export end here and do not travel into Qt's event
 * handling.
 */
#include "SummationExportForm.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

// The host becomes the parent and so deletes the form with itself; a null host leaves that to the
// caller.
SummationExportForm::SummationExportForm(QWidget* host, int trSummationId, qor::PluginQuery query, qor::ClientCommand handBack)
    : QWidget(host), m_trSummationId(trSummationId), m_query(std::move(query)), m_handBack(std::move(handBack)),
      m_create(new QPushButton(tr("Create file"), this)), m_status(new QLabel(this))
{
    setObjectName(QStringLiteral("SummationExportForm"));
    setWindowTitle(tr("Summation export"));
    auto* about = new QLabel(tr("Writes the bank file of period summation %1: one line per payment type with its "
                                "amount and VAT, then the refunds, and hands it to the economy module, which keeps "
                                "it with the summation.")
                                 .arg(trSummationId),
                             this);
    about->setWordWrap(true);
    m_create->setObjectName(QStringLiteral("CreateFile"));
    m_status->setObjectName(QStringLiteral("Status"));
    m_status->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(about);
    layout->addWidget(m_create);
    layout->addWidget(m_status);
    layout->addStretch();
    connect(m_create, &QPushButton::clicked, this, &SummationExportForm::CreateFile);
}

void SummationExportForm::CreateFile()
{
    try {
        m_status->setText(qor::CreateSummationExport(m_trSummationId, m_query, m_handBack));
        // Reached only on success, so a file that was handed over is not made again from this
        // button, while after a failure it can be pressed again.
        m_create->setEnabled(false);
    } catch (const std::exception& error) {
        // The texts were made with toStdString, which gives UTF-8, so they are read back as such.
        m_status->setText(tr("No file was made: %1").arg(QString::fromUtf8(error.what())));
    }
}

QString SummationExportForm::Status() const
{
    return m_status->text();
}
