#pragma once

#include "ClassAdminFacadeOperations.h"
#include "ClassAdminSchema.h"
#include "DrawCasebookTest.h"
#include "PdfPrinting.h"
#include "ReportDemoData.h"
#include "ReportFacadeOperations.h"
#include "ReportSchema.h"
#include "WarningServer.h"

#include <QTemporaryDir>
#include <optional>

namespace qor::test {

// The drawing casebook with the report demo layouts and what their printing reads (warnings,
// class contacts): the module's printouts go through the report manager into a PDF file in
// m_pdfDir, read back through m_pdf.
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
        m_pdf.emplace(m_pdfDir.filePath(QStringLiteral("drawing.pdf")));
        m_module->SetReportRunner({});
    }

    void TearDown() override
    {
        m_pdf.reset();
        DrawCasebookTest::TearDown();
    }

    QTemporaryDir m_pdfDir;
    std::optional<TPdfPrinting> m_pdf;
};

} // namespace qor::test
