/*
 * Checks how a certificate's fields land in the two records built from them: the row that is
 * stored and the record that is printed. WriteCertificateRow runs on a row still being edited,
 * which EditedRow prepares, and the tests then read single fields back by name. The certificate
 * itself comes from Complete(), changed just at the points a test is about.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "SickListCertificateRow.h"
#include "SickListFacade.h"
#include "SickListTestCertificates.h"

#include <gtest/gtest.h>

using namespace qor;
using namespace qor::test;

namespace {

// A certificate row of the module's own fields and the signer, being edited.
std::unique_ptr<DataSet> EditedRow()
{
    auto row = std::make_unique<DataSet>();
    row->AddFieldDef({QStringLiteral("SignedBy"), FieldType::Integer});
    for (const FieldDef& def : ModuleFields(SickListFacade::SickListModule()))
        row->AddFieldDef(def);
    // The field definitions have to be in place before Append, and no Post follows, so the row is
    // still open when WriteCertificateRow sets its fields.
    row->Append();
    // A leftover date in a degree that the test certificate leaves unchecked. It must be null
    // after the write, so the writer has to clear the unchecked degrees and not just fill the
    // checked ones.
    row->FieldByName(QStringLiteral("StartDate25")).SetAsDateTime(QDateTime(QDate(2025, 1, 1), QTime(0, 0)));
    return row;
}

const QString kSmLCaption = QStringLiteral("Avstängning enligt SmL på grund av smitta (fortsätt till punkt 8)");

} // namespace

TEST(SickListCertificateRowTest, TheRowRepeatsTheCertificatesListValues)
{
    auto row = EditedRow();
    TSickListCertificateFields fields = Complete();
    // Dates without the tick: the period counts as absent, so neither date may reach the row.
    fields.periods[1] = {false, Day(2026, 2, 1), Day(2026, 2, 3)};
    WriteCertificateRow(*row, {fields, QStringLiteral("<sicklist_2007/>"), QStringLiteral("Intern"), kSmLCaption, false, 17});
    EXPECT_EQ(row->FieldByName(QStringLiteral("XMLData")).AsString(), QStringLiteral("<sicklist_2007/>"));
    EXPECT_EQ(row->FieldByName(QStringLiteral("Type")).AsString(), QStringLiteral("I"));
    EXPECT_EQ(row->FieldByName(QStringLiteral("CertificateVersion")).AsString(), QStringLiteral("2007_1"));
    EXPECT_EQ(row->FieldByName(QStringLiteral("Diagnosis")).AsString(), QStringLiteral("Lumbago"));
    EXPECT_EQ(row->FieldByName(QStringLiteral("DiagnosisCode")).AsString(), QStringLiteral("M54.5"));
    EXPECT_EQ(row->FieldByName(QStringLiteral("Comment")).AsString(), QStringLiteral("Intern"));
    EXPECT_EQ(row->FieldByName(QStringLiteral("SignedBy")).AsInteger(), 17);
    EXPECT_EQ(row->FieldByName(QStringLiteral("StartDate100")).AsDateTime(), QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
    EXPECT_EQ(row->FieldByName(QStringLiteral("EndDate100")).AsDateTime(), QDateTime(QDate(2026, 3, 14), QTime(0, 0)));
    for (const char* unused : {"StartDate25", "EndDate25", "StartDate50", "EndDate50", "StartDate75"})
        EXPECT_TRUE(row->FieldByName(QLatin1String(unused)).IsNull()) << unused << ": an unchecked degree is null";
}

TEST(SickListCertificateRowTest, AnExtensionIsTypeFAndSmLAloneNamesTheDiagnosis)
{
    auto row = EditedRow();
    TSickListCertificateFields fields = Complete();
    fields.sml = true;
    fields.diagnosis.clear();
    WriteCertificateRow(*row, {fields, QString(), QString(), kSmLCaption, true, std::nullopt});
    EXPECT_EQ(row->FieldByName(QStringLiteral("Type")).AsString(), QStringLiteral("F"));
    EXPECT_EQ(row->FieldByName(QStringLiteral("Diagnosis")).AsString(), kSmLCaption);
    EXPECT_TRUE(row->FieldByName(QStringLiteral("SignedBy")).IsNull());
}

TEST(SickListCertificateRowTest, ThePrintRecordTakesTheWholeDiagnosisCode)
{
    DataSet print;
    AddCertificatePrintFields(print);
    print.Append();
    TSickListCertificateFields fields = Complete();
    // Exactly ten characters, M54.5 followed by A1234, so a print field defined any shorter would
    // lose the end of the code.
    fields.diagnosisCode = QStringLiteral("M54.5A1234");
    FillCertificatePrintFields(print, fields);
    print.Post();
    EXPECT_EQ(print.FieldByName(QStringLiteral("DiagnosisCode")).AsString(), QStringLiteral("M54.5A1234"))
        << "ten characters, as the edit allows";
    EXPECT_EQ(print.FieldByName(QStringLiteral("Nedsatt100From")).AsString(), Day(2026, 3, 1));
    EXPECT_EQ(print.FieldByName(QStringLiteral("Rehab")).AsInteger(), 2);
    EXPECT_EQ(print.FieldByName(QStringLiteral("ArbetsUppgifter")).AsString(), QStringLiteral("Lagerarbete"));
    EXPECT_FALSE(print.FieldByName(QStringLiteral("Foreskrift1")).AsBoolean());
}
