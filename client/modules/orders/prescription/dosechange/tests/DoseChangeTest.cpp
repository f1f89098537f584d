#include "ChildControls.h"
#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DoseChangeFrames.h"
#include "FacadeProxy.h"
#include "FormPrComm.h"
#include "FramePrescriptionDoseCh.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "OptionalDateEdit.h"
#include "PrescriptionFrames.h"
#include "PrescriptionServerFixture.h"
#include "SilDB2.h"
#include "SilOperations.h"
#include "SilStandIn.h"
#include "SilWire.h"
#include "SqlQuery.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using namespace PrescSVFacade::Fields;

const QString kTabletCode = QStringLiteral("T");

// Two forms cover two paths of ShortDosageLeft: "T" has a unit to expand with, while "N" exists
// but has no dosages. A code that is not listed here, such as "unknown", covers the case of no
// form at all.
sil::SilCatalogue Forms()
{
    sil::SilCatalogue catalogue;
    sil::DrugForm tablet;
    tablet.drugFormCode = kTabletCode;
    sil::Dosage unit;
    unit.dosageUnit = QStringLiteral("tablett");
    unit.dosageUnitPlural = QStringLiteral("tabletter");
    tablet.dosages = {unit};
    catalogue.AddDrugForm(tablet);
    sil::DrugForm noUnits;
    noUnits.drugFormCode = QStringLiteral("N");
    catalogue.AddDrugForm(noUnits);
    return catalogue;
}

class DoseChangeTest : public PrescriptionServerCasebookTest {
protected:
    void SetUp() override
    {
        PrescriptionServerCasebookTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be checked here
        // before the database is used.
        if (IsSkipped())
            return;
        // The mask "#x#" fits input such as "2x3", and with the tablet units the expanded text
        // then begins "2 tabletter 3".
        SqlQuery(Db(), QStringLiteral("INSERT INTO presc_dosage_codes (short_dosage, mask_text) VALUES (:s, :m)"))
            .Bind(QStringLiteral("s"), QStringLiteral("#x#"))
            .Bind(QStringLiteral("m"), QStringLiteral("# <form> # gånger dagligen"))
            .Exec();
    }

    // A current medication of the casebook with the drug form code.
    int SaveCurrent(const QString& formCode, const QDate& end = {})
    {
        // The default period runs from ten days ago to thirty days ahead, so today lies inside it
        // and the row counts as current.
        const FacadeDataSet row = NewMedicationRow({.name = QStringLiteral("Enalapril"),
                                                    .start = Today().addDays(-10),
                                                    .end = end.isValid() ? end : Today().addDays(30)});
        row->Edit();
        row->FieldByName(kFormCode).SetAsString(formCode);
        row->FieldByName(kForm).SetAsString(QStringLiteral("Tablett"));
        row->Post();
        return FacadeProxy::Call(Anna(), PrescSVFacade::SaveMedication, *row);
    }

    // Builds the frame as the module would and initializes it. With serviceAnswers false the
    // connector gives nullptr, so the frame closes itself during InitializeFrame.
    std::unique_ptr<TfrmPrescritionDoseCh> Open(int oldDataRowId, TViewState viewState = TViewState::vsNew,
                                                bool serviceAnswers = true)
    {
        TSilConnector connect = [this, serviceAnswers]() -> std::shared_ptr<SilDB2> {
            if (!serviceAnswers)
                return nullptr;
            return std::make_shared<SilDB2>(std::make_unique<SoapClient>(m_sil.EndpointUrl(), sil::kSilNamespace));
        };
        auto frame = std::make_unique<TfrmPrescritionDoseCh>(nullptr, connect);
        TZVModuleParamCommand command;
        command.SetViewState(viewState);
        command.SetDataRowID(oldDataRowId);
        command.ParamList().AddLine(QStringLiteral("DoseCh"));
        // Party, data module and parameters all have to be set before InitializeFrame, which reads
        // the view state and row id from the parameters and loads through the module's session.
        frame->SetParty(&m_party);
        frame->SetDataModule(m_module.get());
        frame->SetModuleId(TModuleID::miPrescription);
        frame->SetParams(command.ToString());
        frame->InitializeFrame();
        return frame;
    }

    // Types the short dosage and leaves the field as the user does.
    static void TypeShortDosage(TfrmPrescritionDoseCh& frame, const QString& text)
    {
        auto* edit = test::Control<QLineEdit>(frame, "edtShortDosage");
        // The focus events are sent directly, so the result does not depend on the test window
        // having the real focus. FocusIn resets the edited flag, the key clicks set it through
        // textEdited, and FocusOut then starts the expansion.
        QFocusEvent in(QEvent::FocusIn);
        QCoreApplication::sendEvent(edit, &in);
        // With everything selected, the typed text replaces the old short dosage instead of being
        // added to it.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QFocusEvent out(QEvent::FocusOut);
        QCoreApplication::sendEvent(edit, &out);
    }

    static QString DosageText(const TfrmPrescritionDoseCh& frame)
    {
        return test::Control<QPlainTextEdit>(frame, "memDosage")->toPlainText();
    }

    // Follows the link that saving a dose change leaves on the old row to the id of its successor.
    int NewestCurrentOf(int oldDataRowId) { return Medication(oldDataRowId)->FieldByName(kDoseChangedDataRowID).AsInteger(); }

    // Lists the row ids the server counts as current, to show that the successor has taken the old
    // row's place.
    QList<int> CurrentDrugIds()
    {
        QList<int> ids;
        const FacadeDataSet rows = FacadeProxy::Call(Anna(), PrescSVFacade::GetCurrentDrugs, m_marta, m_primary);
        for (rows->First(); !rows->Eof(); rows->Next())
            ids << rows->FieldByName(kDataRowID).AsInteger();
        return ids;
    }

    sil::SilStandInServer m_sil{Forms()};
};

TEST_P(DoseChangeTest, OpensWithTheOldRowsDrugAndDosage)
{
    const int old = SaveCurrent(kTabletCode);
    auto frame = Open(old);
    EXPECT_TRUE(test::Control<QLabel>(*frame, "lblDrug")->text().contains(QStringLiteral("Enalapril")));
    EXPECT_TRUE(test::Control<QLabel>(*frame, "lblDrug")->text().endsWith(QStringLiteral(" Tablett")));
    EXPECT_EQ(test::Control<QLineEdit>(*frame, "edtShortDosage")->text(), QStringLiteral("1x1"));
    // This is the stored text and not an expansion of "1x1", since nothing has been typed yet.
    EXPECT_EQ(DosageText(*frame), QStringLiteral("1 tablet daily"));
    EXPECT_EQ(test::Control<TOptionalDateEdit>(*frame, "dtpTo")->Date(), Today().addDays(30));
    // Filling the controls fires their change signals, so this fails if the loading flag stops
    // holding them back.
    EXPECT_FALSE(frame->IsModified());
    EXPECT_FALSE(test::Control<QToolButton>(*frame, "btnSave")->isEnabled());
}

TEST_P(DoseChangeTest, TypedShortDosageIsExpandedWithTheFormsUnitsAndTheWhenNecessaryText)
{
    auto frame = Open(SaveCurrent(kTabletCode));
    TypeShortDosage(*frame, QStringLiteral("2x3"));
    const QString expanded = DosageText(*frame);
    // Only the start is compared, which shows that the plural unit was chosen for 2.
    EXPECT_TRUE(expanded.startsWith(QStringLiteral("2 tabletter 3"))) << expanded.toStdString();
    EXPECT_TRUE(frame->IsModified());
    EXPECT_TRUE(test::Control<QToolButton>(*frame, "btnSave")->isEnabled());

    test::Control<QCheckBox>(*frame, "chkWhenNecessary")->setChecked(true);
    EXPECT_EQ(DosageText(*frame), expanded + QStringLiteral("when necessary"));
    // Expanding again replaces the memo and adds the phrase once more, so it must appear once and
    // not twice.
    TypeShortDosage(*frame, QStringLiteral("2x3"));
    EXPECT_EQ(DosageText(*frame), expanded + QStringLiteral("when necessary"));
    test::Control<QCheckBox>(*frame, "chkWhenNecessary")->setChecked(false);
    EXPECT_EQ(DosageText(*frame), expanded);
}

TEST_P(DoseChangeTest, HandWrittenDosageStaysWhenNothingCanBeExpanded)
{
    struct Case {
        const char* formCode;
        bool typeShortDosage;
    };
    // The cases are an expandable form with nothing typed, a form without units, and a code
    // without a form. In each of them the text written by hand must survive leaving the short
    // dosage box.
    for (const Case& c : {Case{"T", false}, Case{"N", true}, Case{"unknown", true}}) {
        auto frame = Open(SaveCurrent(QLatin1String(c.formCode)));
        test::Control<QPlainTextEdit>(*frame, "memDosage")->setPlainText(QStringLiteral("by hand"));
        if (c.typeShortDosage) {
            TypeShortDosage(*frame, QStringLiteral("2x3"));
        } else {
            auto* edit = test::Control<QLineEdit>(*frame, "edtShortDosage");
            // Entering and leaving without a key press leaves the edited flag false, so no
            // expansion may happen even for form "T".
            QFocusEvent in(QEvent::FocusIn), out(QEvent::FocusOut);
            QCoreApplication::sendEvent(edit, &in);
            QCoreApplication::sendEvent(edit, &out);
        }
        EXPECT_EQ(DosageText(*frame), QStringLiteral("by hand")) << c.formCode;
    }
}

TEST_P(DoseChangeTest, SavingStoresTheSuccessorAndMarksTheOldRowDoseChanged)
{
    struct Case {
        bool sign;
        bool signedBy;
    };
    // Each pass saves a fresh medication, because the first pass leaves its own row dose-changed.
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        const int old = SaveCurrent(kTabletCode);
        auto frame = Open(old);
        TypeShortDosage(*frame, QStringLiteral("2x3"));
        // An emptied date control must be stored as null rather than keep the end date copied from
        // the old row.
        test::Control<TOptionalDateEdit>(*frame, "dtpTo")->Clear();
        test::Control<QPlainTextEdit>(*frame, "memComment")->setPlainText(QStringLiteral("Higher dose"));
        // The frame deletes itself on closing, so the unique_ptr has to give it up first or it
        // would be deleted twice. The QPointer turns null once the frame is gone.
        QPointer<TfrmPrescritionDoseCh> open(frame.release());
        test::Control<QToolButton>(*open, c.sign ? "btnSign" : "btnSave")->click();
        // No event loop runs here, so the deferred deletion has to be delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(open.isNull()) << "the frame closes when saved";

        const FacadeDataSet oldRow = Medication(old);
        EXPECT_FALSE(oldRow->FieldByName(kDoseChangedDate).IsNull());
        const FacadeDataSet successor = Medication(NewestCurrentOf(old));
        ASSERT_FALSE(successor->IsEmpty());
        EXPECT_EQ(successor->FieldByName(kName).AsString(), QStringLiteral("Enalapril"));
        EXPECT_EQ(successor->FieldByName(kShortDosage).AsString(), QStringLiteral("2x3"));
        EXPECT_EQ(successor->FieldByName(kComment).AsString(), QStringLiteral("Higher dose"));
        EXPECT_TRUE(successor->FieldByName(kEndDate).IsNull());
        // The start date was not touched, so the successor keeps the one copied from the old row.
        EXPECT_EQ(successor->FieldByName(kStartDate).AsDateTime().date(), Today().addDays(-10));
        EXPECT_EQ(successor->FieldByName(kSignedBy).IsNull(), !c.signedBy);
        EXPECT_EQ(successor->FieldByName(kOriginDataRowID).AsInteger(), old);
        const QList<int> current = CurrentDrugIds();
        EXPECT_TRUE(current.contains(NewestCurrentOf(old)));
        EXPECT_FALSE(current.contains(old));
    }
}

TEST_P(DoseChangeTest, FailedSaveKeepsTheFrameAndItsEdits)
{
    const int old = SaveCurrent(kTabletCode);
    auto frame = Open(old);
    TypeShortDosage(*frame, QStringLiteral("2x3"));
    // A second frame on the same row saves first. The row is then already dose-changed, and the
    // first frame's save is refused.
    auto other = Open(old);
    other->Save();
    // The exception leaves Save before ClearModified, so the edits still count as unsaved.
    EXPECT_ANY_THROW(frame->Save());
    EXPECT_TRUE(frame->IsModified());
    EXPECT_EQ(test::Control<QLineEdit>(*frame, "edtShortDosage")->text(), QStringLiteral("2x3"));
}

TEST_P(DoseChangeTest, WithoutServiceOrNewStateNothingIsLoaded)
{
    const int old = SaveCurrent(kTabletCode);
    // The frame has already closed itself inside Open, so ownership is released before its
    // deferred deletion is delivered.
    QPointer<TfrmPrescritionDoseCh> closed(Open(old, TViewState::vsNew, false).release());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());

    auto viewed = Open(old, TViewState::vsView);
    EXPECT_TRUE(test::Control<QLabel>(*viewed, "lblDrug")->text().isEmpty());
    // In view state vsView no row is loaded, HasRow is false, and the click must leave the stored
    // row without a dose change.
    test::Control<QToolButton>(*viewed, "btnSign")->click();
    EXPECT_TRUE(Medication(old)->FieldByName(kDoseChangedDate).IsNull());
}

TEST_P(DoseChangeTest, TheModulesDoseChangeFrameIsThisFrame)
{
    RegisterPrescriptionDoseChangeFrames();
    const PrescriptionFrameMakers::TMaker* make = PrescriptionFrameMakers::Find(TPrescriptionFrame::DoseChange);
    ASSERT_NE(make, nullptr);
    const std::unique_ptr<QWidget> frame((*make)(*m_module, nullptr, TZVOpenModuleCommand()));
    EXPECT_NE(qobject_cast<TfrmPrescritionDoseCh*>(frame.get()), nullptr);
    // The maker table is static and outlives this test, so the entry is set back to an empty
    // maker.
    PrescriptionFrameMakers::Set(TPrescriptionFrame::DoseChange, {});
}

// Runs each TEST_P above once for every backend.
INSTANTIATE_TEST_SUITE_P(Backends, DoseChangeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

TEST(PrintoutCommentTest, OkGivesTheCommentAndEscapeInTheMemoCancels)
{
    TZVFormPrComm ok;
    // show is used instead of exec, which would block the test until the dialog closes.
    ok.show();
    auto* memo = ok.findChild<QPlainTextEdit*>(QStringLiteral("memComment"));
    ASSERT_NE(memo, nullptr);
    QTest::keyClicks(memo, QStringLiteral("Bring list"));
    ok.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    EXPECT_EQ(ok.result(), QDialog::Accepted);
    EXPECT_EQ(ok.Comment(), QStringLiteral("Bring list"));

    TZVFormPrComm escaped;
    escaped.show();
    // The key is sent to the memo and not to the dialog, so the event filter has to do the
    // cancelling.
    QTest::keyClick(escaped.findChild<QPlainTextEdit*>(QStringLiteral("memComment")), Qt::Key_Escape);
    EXPECT_EQ(escaped.result(), QDialog::Rejected);
    EXPECT_FALSE(escaped.isVisible());

    EXPECT_EQ(ok.HelpContext(), 1013);
    // A dialog description of its own replaces both defaults, here giving help context 27013
    // instead of 1013.
    const TZVFormPrComm danish(nullptr, {QStringLiteral("ZVFormPrescDkComm"), 27013});
    EXPECT_EQ(danish.HelpContext(), 27013) << "each edition's dialog shows its own help";
}

} // namespace
} // namespace qor::test
