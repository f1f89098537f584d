/*
 * Sets up the world that the receipt and refund tests run in: report layouts in the database, an
 * open cash session at a desk, a visit item, and a patient in the client session. SetUp writes the
 * rows first and then copies their ids into the session, which receipts read when they are built.
 * A test builds lines with Visit, pairs them with the settings from Paid, saves, and then looks at
 * the recorded printouts and the stored rows. Money is held in ten-thousandths, so 200'0000 is
 * 200.00.
 */
#pragma once

#include "DataSetField.h"
#include "EcAdminFacade.h"
#include "EconomySessionTest.h"
#include "FirstPrintoutList.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "ManualClock.h"
#include "Receipt.h"
#include "RecordingPrinting.h"
#include "PdfText.h"
#include "ReportFacadeOperations.h"
#include "ReportSchema.h"
#include "ScriptedDialogs.h"
#include "ServerTestData.h"
#include "SingleArticleLayout.h"
#include "SqlQuery.h"
#include "ZVParty.h"

#include <gtest/gtest.h>

namespace qor::test {

using namespace EcClientFacade::Fields;

// The receipt printout: its number, payment type and payer, and a row per line with its visit item.
const char* const kReceiptLayout = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="portrait" margins="30 30 30 30"/>
  <report mainPipeline="Payment_Articles">
    <band kind="title" height="84">
      <label name="Title" left="0" top="0" width="120" height="20">Receipt</label>
      <dbText name="Number" left="120" top="0" width="80" height="20" pipeline="Payment_Main" field="Nummber"/>
      <dbText name="Copy" left="200" top="0" width="80" height="20" pipeline="Payment_Main" field="Copy"/>
      <dbText name="PaymentType" left="0" top="22" width="200" height="20" pipeline="Payment_Main" field="EcPaymentType"/>
      <dbText name="Payer" left="0" top="44" width="300" height="20" pipeline="Liable_for_payment" field="Name"/>
      <dbText name="CareOf" left="300" top="44" width="200" height="20" pipeline="Liable_for_payment" field="CareOf"/>
      <dbText name="Visit" left="0" top="64" width="300" height="20" pipeline="Payment_Main" field="VisitDateStr"/>
    </band>
    <band kind="detail" height="20">
      <dbText name="Article" left="0" top="0" width="150" height="18" pipeline="Payment_Articles" field="ArticleName"/>
      <dbText name="Item" left="150" top="0" width="150" height="18" pipeline="Payment_Articles" field="Visit type"/>
      <dbText name="Fee" left="300" top="0" width="100" height="18" pipeline="Payment_Articles" field="Subfee"/>
    </band>
  </report>
</qor-layout>
)";

class ReceiptFixture : public EconomySessionTest {
protected:
    // The report schema joins the economy one because AddReportItem writes to report_items and
    // report_definitions.
    QList<Migration> Migrations() const override { return EconomySessionTest::Migrations() + ReportMigrations(); }
    // The base's facades are registered first and kept; printing a receipt also needs the frame
    // set and report facades on the same dispatcher.
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        EconomySessionTest::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
        RegisterReportFacade(dispatcher);
    }

    void SetUp() override
    {
        EconomySessionTest::SetUp();
        // A skip inside the base's SetUp only returns from that function, so it has to be asked
        // for here. Without the check the inserts below would run without a prepared backend.
        if (IsSkipped())
            return;
        // Receipt and invoice share one layout, so a test can look for the same texts whichever of
        // the two is printed; a line printed alone has its own.
        for (const auto& [item, layout] :
             {std::pair{"Economy_card", kReceiptLayout}, std::pair{"Economy_Invoice", kReceiptLayout},
              std::pair{"Economy_SingleArticle", kSingleArticleLayout}})
            AddReportItem(QString::fromLatin1(item), layout);
        m_party.SetFrameData(&m_frameData);
        // Opened at 8, while m_clock stands at 10, so the session has already started when a test
        // saves a receipt.
        m_trSession = AddCashSession(m_desk1, At(8));
        m_visitType = AddItemType(m_clinic, QStringLiteral("Visit type"));
        m_visit = SqlQuery(Db(), QStringLiteral("INSERT INTO ec_items (ec_module_id, ec_item_type_id, name) VALUES "
                                                "(:module, :type, 'Doctor') RETURNING ec_item_id"))
                      .Bind(QStringLiteral("module"), m_clinic)
                      .Bind(QStringLiteral("type"), m_visitType)
                      .ExecScalar()
                      .toInt();
        // The ids come from the rows inserted above, so this block must stay last. Tests change
        // single fields here, such as the patient or the cash session, before they build their
        // receipt.
        m_session->EcModuleID = qint16(m_clinic);
        m_session->EcCashRegID = m_desk1;
        m_session->EcCashRegName = QStringLiteral("Desk 1");
        m_session->TrSessionID = m_trSession;
        m_session->Patient.PatientID = m_marta;
        m_session->Patient.Name = QStringLiteral("Öberg, Märta");
    }

    // A full hour on 5 November 2026, the one day the fixture's times fall on; At(9).date() and
    // At(10).date() are therefore equal.
    static QDateTime At(int hour) { return {QDate(2026, 11, 5), QTime(hour, 0)}; }

    // The report item with one active definition of that layout.
    void AddReportItem(const QString& item, const char* layout)
    {
        SqlQuery(Db(), QStringLiteral("INSERT INTO report_items (ReportName) VALUES (:item)"))
            .Bind(QStringLiteral("item"), item)
            .Exec();
        // Modified is 7 o'clock, before the cash session and the clock's time, so the definition
        // is not dated in the future.
        SqlQuery(Db(), QStringLiteral("INSERT INTO report_definitions (ReportName, Name, Active, Modified, Template) "
                                      "VALUES (:item, 'Receipt', TRUE, :modified, :layout)"))
            .Bind(QStringLiteral("modified"), At(7))
            .Bind(QStringLiteral("item"), item)
            .Bind(QStringLiteral("layout"), QByteArray(layout))
            .Exec();
    }

    // The lines of a visit: per date one line of the doctor's item at that fee.
    std::unique_ptr<TArticleArray> Visit(const QList<std::pair<QDate, qint64>>& lines) const
    {
        // A one-row stand-alone table of item types, built by hand instead of being fetched, with
        // the same id that the doctor's item below refers to.
        DataSet itemTypes;
        itemTypes.AddFieldDef({EcAdminFacade::Fields::kEcItemTypeID, FieldType::Integer});
        itemTypes.AddFieldDef({EcAdminFacade::Fields::kName, FieldType::String, 50});
        itemTypes.Append();
        itemTypes.FieldByName(EcAdminFacade::Fields::kEcItemTypeID).SetValue(m_visitType);
        itemTypes.FieldByName(EcAdminFacade::Fields::kName).SetAsString(QStringLiteral("Visit type"));
        itemTypes.Post();
        auto articles = std::make_unique<TArticleArray>(QList<std::array<int, 2>>{{1, m_visitType}}, itemTypes);
        articles->PatientID = m_marta;
        for (const auto& [date, fee] : lines) {
            TTrArticle& line = articles->AddLine();
            line.EcModuleID = m_clinic;
            // ArticleIndex counts from 1, so two lines get the article ids 101 and 102 and the
            // names Consultation 1 and Consultation 2, which the tests search for in the
            // printouts.
            line.EcArticleID = 100 + line.ArticleIndex;
            line.ArticleName = QStringLiteral("Consultation %1").arg(line.ArticleIndex);
            line.ArticleDate = date;
            // The tax is contained in the fee: 250.00 at 25 percent holds 250 * 25 / 125 = 50.00.
            line.TaxPercentage = 25;
            TSelectedItem doctor;
            doctor.ItemID = m_visit;
            doctor.Name = QStringLiteral("Doctor");
            doctor.ItemTypeID = m_visitType;
            doctor.Fee = fee;
            // The line's own fee is not assigned here; it follows from the items, so a doctor's
            // fee of 200'0000 is what line.Fee later shows.
            line.SetItems({doctor}, {});
        }
        return articles;
    }

    // Payment type 1 is cash, 2 an invoice and 3 a card. Print option 0 prints when the receipt is
    // saved and -1 stores it silently. Fields not named keep their defaults, so a test adds a
    // relative or an address afterwards.
    TTrMain::NewReceipt Paid(int paymentType, int printOption = 0) const
    {
        return {.createdBy = m_annaDataId, .ecPaymentType = paymentType, .printOption = printOption};
    }

    // Dump keeps the blanks between words, while PdfText gives the text without them, so expected
    // strings must be written to match the one used. Check the number of printouts before asking
    // for an index.
    QString Printed(size_t index) const { return m_printing.printer.printed.at(index).Dump(); }
    QString PrintedPdfText(size_t index) const { return test::PdfText(m_printing.printer.printed.at(index)); }
    int StoredReceipts() { return test::CoreRows(Db()).Count(QStringLiteral("tr_mains")); }

    test::ManualClock m_clock{At(10)};
    test::RecordingPrinting m_printing;
    test::FirstPrintoutList m_printouts;
    test::ScriptedDialogs m_dialogs;
    // Receipts get a pointer to this party, so it has to outlive them; as a member it lasts beyond
    // the locals of a test body.
    TZVParty m_party;
    int m_trSession = 0;
    int m_visitType = 0;
    int m_visit = 0;
};

} // namespace qor::test
