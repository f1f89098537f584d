/*
 * Checks the prescription overview and the data module end to end, with rows stored on a server
 * and read back both from the list and from the server. The list tests store their rows first and
 * then call Open, so the overview starts out with them. Dialogs run inside the calls that raise
 * them, so each answer is prepared beforehand. The journal test has no overview: the module
 * renders straight into a recording row.
 */
#include "Clock.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "FormCancelDrug.h"
#include "IDataRow.h"
#include "ModalDialogs.h"
#include "PrescriptionOverviewRows.h"
#include "PrescriptionServerFixture.h"
#include "PrescriptionSvCommon.h"
#include "Prescription_OverView.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using namespace PrescSVFacade::Fields;
using Overview = TfrmPrescriptionOverView;

class PrescriptionServerTest : public PrescriptionServerCasebookTest {
protected:
    std::unique_ptr<Overview> Open() { return OpenOverview(m_party, *m_module); }
};

TEST_P(PrescriptionServerTest, ADiscontinuedMedicationIsStoredAndShowsAsExpiredWithItsNote)
{
    const int current = SaveMedication({.name = QStringLiteral("Alvedon"), .start = Today().addDays(-10)});
    auto overview = Open();
    ASSERT_NE(OverviewRow(*overview, current), nullptr);
    EXPECT_EQ(OverviewRow(*overview, current)->GetCell(Overview::colKind)->GetText(), Overview::kCurrentKind);
    SelectOverviewRow(*overview, current);
    // The handler has to be in place before DiscontinueSelected, because the dialog opens and
    // closes within that call.
    OnNextModal<TZVFormCancelDrug>([](TZVFormCancelDrug& dialog) {
        dialog.CommentMemo()->insertPlainText(QStringLiteral("Biverkan"));
        dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    overview->DiscontinueSelected();

    const FacadeDataSet stored = Medication(current);
    EXPECT_FALSE(stored->FieldByName(kCanceledDate).IsNull());
    EXPECT_EQ(stored->FieldByName(kCanceledBy).AsInteger(), m_annaDataId);
    EXPECT_EQ(stored->FieldByName(kComment).AsString(), QStringLiteral("Discontinue comment:\nBiverkan"));
    // The row is looked up anew, as the pointers got before the discontinuation may no longer
    // belong to the list.
    const TZVTreeListRow* row = OverviewRow(*overview, current);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetCell(Overview::colKind)->GetText(), Overview::kExpiredKind);
    // Only the start is compared: the word and the party's data date in short form. Whatever
    // follows the date is left open.
    EXPECT_TRUE(row->GetCell(Overview::colComment)
                    ->GetText()
                    .startsWith(QStringLiteral("Discontinued ") + DateToShortStr(false, m_party.GetDataDate())));
}

TEST_P(PrescriptionServerTest, SigningAndDeletingReachTheServer)
{
    const int medication = SaveMedication({.name = QStringLiteral("Alvedon"), .start = Today().addDays(-10)});
    const int form = SavePrescription({.lines = {{QStringLiteral("Morfin"), 0, 0, {QStringLiteral("1x30 st")}}}});
    auto overview = Open();
    SelectOverviewRow(*overview, medication);
    overview->SignRows();
    EXPECT_EQ(Medication(medication)->FieldByName(kSignedBy).AsInteger(), m_annaDataId);

    // The form's row is looked up only after OpenForms, here and again after the deletion, so both
    // lookups meet the list in the same state.
    overview->OpenForms();
    TZVTreeListRow* line = OverviewRow(*overview, form);
    ASSERT_NE(line, nullptr);
    // Signing went by the selected row, while the deletion is to take the checked one; the
    // medication must therefore still be listed at the end.
    line->SetChecked(true);
    m_dialogs.AnswerMessage(mrOk);
    overview->DeleteRows();
    auto [lines, articles] = FacadeProxy::Call(Anna(), PrescSVFacade::GetPrescriptionLines, m_marta, m_primary, 0);
    EXPECT_TRUE(lines->IsEmpty());
    overview->OpenForms();
    EXPECT_EQ(OverviewRow(*overview, form), nullptr);
    EXPECT_NE(OverviewRow(*overview, medication), nullptr);
}

// Records what the module renders as "caption|text", one string per item in the order of arrival.
// Rich items are reduced to plain text, so formatting is not compared, and the integer argument is
// dropped.
class JournalLines final : public IDataRow {
public:
    explicit JournalLines(int dataRowId) : m_dataRowId(dataRowId) {}
    int GetDataRowID() const override { return m_dataRowId; }
    void AddRichItem(const QString& caption, int, const QTextDocumentFragment& view) override
    {
        captions << caption + u'|' + view.toPlainText();
    }
    void AddTextItem(const QString& caption, int, const QString& text) override { captions << caption + u'|' + text; }

    QStringList captions;

private:
    int m_dataRowId;
};

TEST_P(PrescriptionServerTest, StoredRowsRenderTheirJournalLines)
{
    const int medication = SaveMedication({.name = QStringLiteral("Alvedon"), .start = QDate(2026, 1, 10)});
    const int form = SavePrescription({.lines = {{QStringLiteral("Morfin"), 0, 0, {QStringLiteral("2x30 st")}}}});
    JournalLines medicationLines(medication);
    m_module->RenderDataRowPreview(medicationLines);
    // The size is asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(medicationLines.captions.size(), 2);
    EXPECT_EQ(medicationLines.captions[0], QStringLiteral("Prescription|Alvedon  10 mg"));
    EXPECT_TRUE(medicationLines.captions[1].startsWith(QStringLiteral("Start medication|1 tablet daily\nContinuous from ")));
    JournalLines formLines(form);
    m_module->RenderDataRowPreview(formLines);
    ASSERT_FALSE(formLines.captions.isEmpty());
    // The start and the end are checked apart, which leaves the text between the drug name and the
    // package open.
    EXPECT_TRUE(formLines.captions[0].startsWith(QStringLiteral("Prescription form|Morfin")))
        << formLines.captions[0].toStdString();
    EXPECT_TRUE(formLines.captions[0].endsWith(QStringLiteral(", 2x30 st"))) << formLines.captions[0].toStdString();
}

TEST_P(PrescriptionServerTest, APrescriptionNeverSentHasNoSentVersion)
{
    const int form = SavePrescription({.lines = {{QStringLiteral("Morfin"), 0}}});
    // The form exists on the server but was only saved, and that alone must give state 0.
    EXPECT_EQ(GetSentVersionState(Anna(), form, 1), 0);
}

// Runs each test above once per backend, named by BackendParamName.
INSTANTIATE_TEST_SUITE_P(Backends, PrescriptionServerTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor::test
