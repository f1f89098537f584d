#pragma once

#include "ClassAdminFacadeOperations.h"
#include "ClassAdminSchema.h"
#include "DrawCasebookTest.h"
#include "PrintDialogFactory.h"
#include "PrintJob.h"
#include "ReportDemoData.h"
#include "ReportFacadeOperations.h"
#include "ReportSchema.h"
#include "WarningServer.h"

#include <QPdfDocument>
#include <QTemporaryDir>

namespace qor::test {

// The print dialog answered with a PDF file.
class PdfFileDialog final : public PrintDialogFactory {
public:
    QString path;
    int shown = 0;

    bool Execute(PrintJob& job, QWidget*) override
    {
        ++shown;
        job.deviceType = DeviceType::PdfFile;
        job.textFileName = path;
        return true;
    }
};

// The drawing casebook with the report demo layouts and what their printing reads (warnings,
// class contacts): the module's printouts go through the report manager into the PDF file
// m_pdf.path.
class DrawPdfCasebookTest : public DrawCasebookTest {
protected:
    QList<Migration> Migrations() const override
    {
        return DrawCasebookTest::Migrations() + ReportMigrations() + ClassAdminMigrations() + WarningTables();
    }

    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        DrawCasebookTest::RegisterFacades(dispatcher);
        RegisterReportFacade(dispatcher);
        RegisterClassAdminFacade(dispatcher);
        RegisterWarnings(dispatcher);
    }

    void SetUp() override
    {
        DrawCasebookTest::SetUp();
        if (IsSkipped())
            return;
        AddReportDemoData(Db());
        ASSERT_TRUE(m_pdfDir.isValid());
        m_pdf.path = m_pdfDir.filePath(QStringLiteral("drawing.pdf"));
        m_previousDialog = InstallPrintDialog(&m_pdf);
        m_module->SetReportRunner({});
    }

    void TearDown() override
    {
        InstallPrintDialog(m_previousDialog);
        DrawCasebookTest::TearDown();
    }

    // The text of every page of the printed file, blanks removed; empty when none was written.
    QStringList PrintedPages() const
    {
        QPdfDocument pdf;
        if (pdf.load(m_pdf.path) != QPdfDocument::Error::None)
            return {};
        QStringList pages;
        for (int page = 0; page < pdf.pageCount(); ++page)
            pages << pdf.getAllText(page).text().remove(QLatin1Char(' ')).remove(QLatin1Char('\n'));
        return pages;
    }

    QTemporaryDir m_pdfDir;
    PdfFileDialog m_pdf;
    PrintDialogFactory* m_previousDialog = nullptr;
};

} // namespace qor::test
