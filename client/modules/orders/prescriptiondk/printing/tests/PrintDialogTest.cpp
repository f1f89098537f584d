#include "DataSet.h"
#include "DataSetField.h"
#include "FormPrescDkPrint.h"
#include "PrescriptionDkServerFixture.h"
#include "PrescriptionDkSettings.h"
#include "PrinterCatalog.h"
#include "RegItem.h"
#include "SqlQuery.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using namespace PrescDkFacade::Fields;

class ListedPrinters final : public PrinterCatalog {
public:
    explicit ListedPrinters(QStringList names) : m_names(std::move(names)) {}
    QList<PrinterInfo> Printers() const override
    {
        QList<PrinterInfo> printers;
        for (const QString& name : m_names)
            printers.append({name});
        return printers;
    }
    QString DefaultPrinterName() const override { return m_names.value(0); }
    bool EditProperties(const QString&, QWidget*) const override { return false; }

private:
    QStringList m_names;
};

struct PrintedRun {
    QString report;
    QString printer;
    QStringList names;
    QString comment;
    QString authorization;
};

class PrintDialogTest : public PrescriptionDkServerCasebookTest {
protected:
    void SetUp() override
    {
        PrescriptionDkServerCasebookTest::SetUp();
        if (IsSkipped())
            return;
        for (const auto& field :
             {FieldDef{kName, FieldType::String, 150}, FieldDef{QStringLiteral("PrintStatus"), FieldType::String, 1},
              FieldDef{QStringLiteral("PrescriptionType"), FieldType::Integer}})
            m_rows.AddFieldDef(field);
        m_head.AddFieldDef({kPrescribersComment, FieldType::Memo});
        m_head.Append();
        m_head.FieldByName(kPrescribersComment).SetAsString(QStringLiteral("Hurtigt"));
        m_head.Post();
        SqlQuery(Db(), QStringLiteral("INSERT INTO prescdk_prescribers (user_id, unit_id, authorization_id, "
                                      "workplace_code) VALUES (:user, :unit, 'C4T21', '0815')"))
            .Bind(QStringLiteral("user"), m_annaUserId)
            .Bind(QStringLiteral("unit"), m_norrby)
            .Exec();
    }

    void AddRow(const QString& name, int type)
    {
        m_rows.Append();
        m_rows.FieldByName(kName).SetAsString(name);
        m_rows.FieldByName(QStringLiteral("PrescriptionType")).SetAsInteger(type);
        m_rows.Post();
    }

    void RememberPrinter(const QString& name)
    {
        TZVPrescriptionDkSettings(PrescriptionDkSettingsRoot(m_tree, PrescriptionDkIniSettingsFolder())).SetDrugDkPrinter(name);
    }

    bool Print(const PrinterCatalog& printers, bool failFirst = false)
    {
        TZVFormPrescDkPrint dialog(nullptr, printers, m_tree, {Anna(), m_annaUserId, m_norrby},
                                   [this, failFirst](const TPrescDkPrintJob& job) {
                                       PrintedRun run{job.reportItem, job.printerName};
                                       for (job.rows.First(); !job.rows.Eof(); job.rows.Next())
                                           run.names << job.rows.FieldByName(kName).AsString();
                                       job.head.First();
                                       run.comment = job.head.FieldByName(kPrescribersComment).AsString();
                                       run.authorization = job.head.FieldByName(kAuthorizationID).AsString();
                                       m_runs.append(run);
                                       return !(failFirst && m_runs.size() == 1);
                                   });
        dialog.SetRows(&m_rows);
        dialog.SetHead(&m_head);
        return dialog.Execute();
    }

    TRegItem m_tree;
    DataSet m_rows;
    DataSet m_head;
    QList<PrintedRun> m_runs;
};

TEST_P(PrintDialogTest, ARememberedPrinterPrintsEachTypeInItsOwnRunWithoutADialog)
{
    RememberPrinter(QStringLiteral("Recept"));
    AddRow(QStringLiteral("Metformin"), 0);
    AddRow(QStringLiteral("Morfin"), 1);
    AddRow(QStringLiteral("Ibuprofen"), 0);
    EXPECT_TRUE(Print(ListedPrinters({QStringLiteral("Laser"), QStringLiteral("Recept")})));
    ASSERT_EQ(m_runs.size(), 2);
    EXPECT_EQ(m_runs[0].report, QStringLiteral("PrescriptionDk_Drug"));
    EXPECT_EQ(m_runs[0].printer, QStringLiteral("Recept"));
    EXPECT_EQ(m_runs[0].names, (QStringList{"Metformin", "Ibuprofen"}));
    EXPECT_EQ(m_runs[0].comment, QStringLiteral("Hurtigt"));
    EXPECT_EQ(m_runs[0].authorization, QStringLiteral("C4T21"));
    EXPECT_EQ(m_runs[1].names, QStringList{"Morfin"});
    EXPECT_TRUE(m_rows.IsEmpty()) << "printed rows are consumed";
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_P(PrintDialogTest, AFailedRunStopsAndKeepsTheLaterRows)
{
    RememberPrinter(QStringLiteral("Gone"));
    AddRow(QStringLiteral("Metformin"), 0);
    AddRow(QStringLiteral("Morfin"), 1);
    EXPECT_FALSE(Print(ListedPrinters({QStringLiteral("Laser")}), true));
    ASSERT_EQ(m_runs.size(), 1);
    EXPECT_EQ(m_runs[0].printer, QStringLiteral("Laser")) << "a printer no longer there prints on the default";
    EXPECT_EQ(m_rows.RecordCount(), 1);
}

TEST_P(PrintDialogTest, WithoutPrintersOrRowsNothingPrints)
{
    AddRow(QStringLiteral("Metformin"), 0);
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(Print(ListedPrinters({})));
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().front().text, QStringLiteral("No Printers installed"));
    TZVFormPrescDkPrint dialog(nullptr, ListedPrinters({QStringLiteral("Laser")}), m_tree, {Anna(), m_annaUserId, m_norrby},
                               [](const TPrescDkPrintJob&) { return true; });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_TRUE(m_runs.isEmpty());
}

TEST_P(PrintDialogTest, WithoutARememberedPrinterTheDialogAsksAndSavesTheChoice)
{
    AddRow(QStringLiteral("Metformin"), 0);
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TZVFormPrescDkPrint*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QComboBox*>(QStringLiteral("cmbDrug"))->setCurrentIndex(1);
        dialog->findChild<QCheckBox*>(QStringLiteral("cbxSaveOpt"))->setChecked(true);
        dialog->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    EXPECT_TRUE(Print(ListedPrinters({QStringLiteral("Laser"), QStringLiteral("Recept")})));
    ASSERT_EQ(m_runs.size(), 1);
    EXPECT_EQ(m_runs[0].printer, QStringLiteral("Recept"));
    EXPECT_EQ(TZVPrescriptionDkSettings(PrescriptionDkSettingsRoot(m_tree, PrescriptionDkIniSettingsFolder())).GetDrugDkPrinter(),
              QStringLiteral("Recept"));
}

INSTANTIATE_TEST_SUITE_P(Backends, PrintDialogTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor::test
