/*
 * Drives the dose-change frame against a prescription server, from a saved current row to the
 * successor that saving creates. SaveCurrent stores the old row and returns its id, Open builds a
 * frame on that id with two known dosage patterns, and the tests then work the frame's own
 * controls, found by object name. Results are read back from the stored rows, through the link
 * that the old row holds to its successor.
 */
#include "FramePrescriptionDkDoseCh.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DkCatalogueSource.h"
#include "FacadeProxy.h"
#include "ModuleParamCommand.h"
#include "OptionalDateEdit.h"
#include "PrescriptionDkServerFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

namespace dk = PrescDkFacade;
using namespace PrescDkFacade::Fields;

class DkDoseChangeTest : public PrescriptionDkServerCasebookTest {
protected:
    // A current prescription row of drug "1" with the dosage.
    int SaveCurrent(const QString& dosage)
    {
        const FacadeDataSet row = NewPrescriptionRow({QStringLiteral("Panodil")});
        row->Edit();
        row->FieldByName(kDrugID).SetAsString(QStringLiteral("1"));
        row->FieldByName(kStrength).SetAsString(QStringLiteral("500 mg"));
        row->FieldByName(kForm).SetAsString(QStringLiteral("tabletter"));
        row->FieldByName(kDosage).SetAsString(dosage);
        row->FieldByName(kIndication).SetAsString(QStringLiteral("pain"));
        row->Post();
        return FacadeProxy::Call(Anna(), dk::SavePrescription, *row);
    }

    std::unique_ptr<TfrmPrescriptionDkDoseCh> Open(int oldDataRowId)
    {
        // The key is the drug id that SaveCurrent writes; under another id the frame would find no
        // patterns. The first number of each entry, 7 or 8, is the code saved with a chosen
        // pattern.
        source->dosagePatterns[QStringLiteral("1")] = {{7, QStringLiteral("1 tablet daily"), {}, 1},
                                                       {8, QStringLiteral("2 tablets daily"), {}, 2}};
        // The connector captures the fixture, so the frame must not outlive the test.
        auto frame = std::make_unique<TfrmPrescriptionDkDoseCh>(nullptr, [this] { return source; });
        TZVModuleParamCommand command;
        command.SetViewState(TViewState::vsNew);
        command.SetDataRowID(oldDataRowId);
        command.ParamList().AddLine(QStringLiteral("DoseCh"));
        // Party, data module and command are all in place before InitializeFrame, because loading
        // the line needs the module's session and the old row's id.
        frame->SetParty(&m_party);
        frame->SetDataModule(m_module.get());
        frame->SetModuleId(TModuleID::miPrescriptionDk);
        frame->SetParams(command.ToString());
        frame->InitializeFrame();
        return frame;
    }

    static QComboBox* Dosage(const QWidget& frame) { return frame.findChild<QComboBox*>(QStringLiteral("cmbDosage")); }
    static QToolButton* SaveButton(const QWidget& frame) { return frame.findChild<QToolButton*>(QStringLiteral("btnSave")); }

    std::shared_ptr<TDkCatalogueSource> source = std::make_shared<TDkCatalogueSource>();
};

TEST_P(DkDoseChangeTest, OpensWithTheDrugAndItsPatternsAndTheOldDosageChosen)
{
    // Stored in capitals on purpose: the frame must still find pattern 0, and opening must not
    // count as a change.
    auto frame = Open(SaveCurrent(QStringLiteral("1 TABLET DAILY")));
    EXPECT_EQ(frame->findChild<QLabel*>(QStringLiteral("lblName"))->text(), "Panodil 500 mg tabletter");
    EXPECT_EQ(Dosage(*frame)->count(), 2);
    EXPECT_EQ(Dosage(*frame)->currentIndex(), 0);
    EXPECT_FALSE(SaveButton(*frame)->isEnabled());
    Dosage(*frame)->setEditText(QStringLiteral("1 tablet DAILY"));
    EXPECT_FALSE(frame->IsModified()) << "letter case alone changes nothing";
    Dosage(*frame)->setCurrentIndex(1);
    EXPECT_TRUE(frame->IsModified());
    EXPECT_TRUE(SaveButton(*frame)->isEnabled());
}

TEST_P(DkDoseChangeTest, SavingMakesTheSuccessorWithTheChosenPattern)
{
    const int old = SaveCurrent(QStringLiteral("1 tablet daily"));
    auto frame = Open(old);
    Dosage(*frame)->setCurrentIndex(1);
    // An emptied end date has to reach the successor as null, not as the date copied from the old
    // row.
    frame->findChild<TOptionalDateEdit*>(QStringLiteral("CalendarTo"))->Clear();
    ASSERT_TRUE(frame->Save());
    // The old row names its successor here; null would mean that no dose change was recorded.
    const QVariant successor = Field(old, kDoseChangedDataRowID);
    ASSERT_FALSE(successor.isNull());
    EXPECT_EQ(Field(successor.toInt(), kDosage).toString(), "2 tablets daily");
    EXPECT_EQ(Field(successor.toInt(), kDosageCode).toInt(), 8);
    EXPECT_EQ(Field(successor.toInt(), kIndication).toString(), "pain");
    EXPECT_EQ(Field(successor.toInt(), kDrugID).toString(), "1");
    EXPECT_TRUE(Field(successor.toInt(), kEndDate).isNull());
}

TEST_P(DkDoseChangeTest, ATypedDosageIsSavedWithoutACode)
{
    const int old = SaveCurrent(QStringLiteral("1 tablet daily"));
    auto frame = Open(old);
    // The combo's index stays on pattern 0 while its text changes, so a save that trusted the
    // index would store code 7 with this text.
    Dosage(*frame)->setEditText(QStringLiteral("half a tablet at night"));
    ASSERT_TRUE(frame->Save());
    const int successor = Field(old, kDoseChangedDataRowID).toInt();
    EXPECT_EQ(Field(successor, kDosage).toString(), "half a tablet at night");
    EXPECT_TRUE(Field(successor, kDosageCode).isNull());
}

// Each test above runs once for every backend in AllBackends.
INSTANTIATE_TEST_SUITE_P(Backends, DkDoseChangeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor::test
