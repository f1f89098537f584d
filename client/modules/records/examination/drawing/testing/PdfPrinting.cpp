/*
 * Answers the print dialog in place of a user: the installed factory accepts each job, turns it
 * into a PDF at one fixed path and counts the call, and the pages are then read back from that
 * file.
 */
#include "PdfPrinting.h"

#include "PdfText.h"
#include "PrintDialogFactory.h"
#include "PrintJob.h"

#include <QFile>

namespace qor::test {

class TPdfPrinting::Dialog final : public PrintDialogFactory {
public:
    explicit Dialog(const QString& path) : path(path) {}

    bool Execute(PrintJob& job, QWidget*) override
    {
        ++shown;
        job.deviceType = DeviceType::PdfFile;
        job.textFileName = path;
        return true;
    }

    QString path;
    int shown = 0;
};

TPdfPrinting::TPdfPrinting(const QString& path)
    : m_dialog(std::make_unique<Dialog>(path)), m_previous(InstallPrintDialog(m_dialog.get()))
{
}

TPdfPrinting::~TPdfPrinting()
{
    // This body runs before m_dialog is destroyed, so the earlier factory is back in place before
    // the installed one is freed.
    InstallPrintDialog(m_previous);
}

int TPdfPrinting::DialogsShown() const
{
    return m_dialog->shown;
}

void TPdfPrinting::Forget()
{
    m_dialog->shown = 0;
    QFile::remove(m_dialog->path);
}

QStringList TPdfPrinting::Pages() const
{
    return PdfPageTexts(m_dialog->path);
}

} // namespace qor::test
