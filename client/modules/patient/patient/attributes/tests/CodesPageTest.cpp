#include "BusMessages.h"
#include "DataSet.h"
#include "EditPatientFacade.h"
#include "FacadeProxy.h"
#include "GetPatientFacade.h"
#include "HelpService.h"
#include "PatTypes.h"
#include "PatientCardTestSupport.h"
#include "Patientattributes2_PatientAttributes.h"
#include "frmCode.h"
#include "ZVGridEditLink.h"
#include "frmPatientPropertyTab.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace qor::test {
namespace {

constexpr int kCodesPage = 3;
const QString kInsuranceNumber = QStringLiteral("Insurance number");
const QString kBloodGroup = QStringLiteral("Blood group");
// The demo patient with both codes.
const QString kCodedPatient = QStringLiteral("0503721961");

// --- The page in the patient card ---

class CodesPageTest : public PatientCardTest {
protected:
    TfrmPatientattributes2PatientAttributes& Frame() const
    {
        return *qobject_cast<TfrmPatientattributes2PatientAttributes*>(card->PropertyTab().TabFrame(0));
    }
    TAttrib_Code& CodesPage() const { return *qobject_cast<TAttrib_Code*>(Frame().Pages().at(kCodesPage)); }
    QTableWidget& Grid() const { return Control<QTableWidget>("sgCode"); }

    void ShowCodes(int patientId)
    {
        OpenCard(patientId);
        ShowCodesPage();
    }
    void ShowCodesPage()
    {
        card->PropertyTab().ShowPage(kCodesPage);
        QCoreApplication::sendPostedEvents();
    }

    int Row(const QString& termName) const
    {
        for (int row = 0; row < Grid().rowCount(); ++row)
            if (Grid().item(row, 0)->text() == termName)
                return row;
        throw Exception(QStringLiteral("No row %1").arg(termName));
    }
    QString Cell(const QString& termName) const { return Grid().item(Row(termName), 1)->text(); }

    // Clicks the value cell and types into its editor.
    void TypeValue(const QString& termName, const QString& text)
    {
        const QModelIndex cell = Grid().model()->index(Row(termName), 1);
        Grid().setFocus();
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, Grid().visualRect(cell).center());
        auto* edit = qobject_cast<QLineEdit*>(CodesPage().CellEditors().OpenEditor());
        if (!edit)
            throw Exception(QStringLiteral("No editor opened on %1").arg(termName));
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    int TermID(const QString& termName) const
    {
        std::unique_ptr<DataSet> terms = FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::GetCodeTerms);
        return PatientCardTest::TermID(*terms, termName);
    }
    // The stored code of the term; none without a row.
    std::optional<QString> StoredCode(int patientId, const QString& termName) const
    {
        std::unique_ptr<DataSet> codes = FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::GetPatientCodes, patientId);
        if (!codes->Locate(QStringLiteral("TermID"), TermID(termName)))
            return std::nullopt;
        return codes->FieldByName(QStringLiteral("Code")).AsString();
    }
    void StoreCode(int patientId, const QString& termName, const QString& code) const
    {
        std::unique_ptr<DataSet> codes = FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::GetPatientCodes, patientId);
        codes->Append();
        codes->FieldByName(QStringLiteral("PatientID")).SetAsInteger(patientId);
        codes->FieldByName(QStringLiteral("TermID")).SetAsInteger(TermID(termName));
        codes->FieldByName(QStringLiteral("TermName")).SetAsString(termName);
        codes->FieldByName(QStringLiteral("Code")).SetAsString(code);
        codes->Post();
        FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::SavePatientCodes, *codes, patientId);
    }
    int NewPatient() const
    {
        return StorePatient(NewCodeNumber(QDate(1961, 4, 9), false), QStringLiteral("Berg, Lina"), QDate(1961, 4, 9));
    }
    int CodedPatient() const
    {
        std::unique_ptr<DataSet> found = FacadeProxy::Call(m_frameData.Facade(), GetPatientFacade::FindByCodeNumber,
                                                           kCodedPatient);
        found->First();
        return found->FieldByName(QStringLiteral("PatientID")).AsInteger();
    }
    bool CodesNotified()
    {
        return recorder.Drain().contains(
            BusText(WM_MODULE_NOTIFY, TModuleID::miPatAttributes, PatientAttributesNotify::kPatientCodes));
    }
};

TEST_F(CodesPageTest, TheGridListsEveryTermWithThePatientsStoredValue)
{
    ShowCodes(CodedPatient());
    EXPECT_EQ(CodesPage().Caption(), QStringLiteral("Code"));
    EXPECT_EQ(HelpContextOf(&CodesPage()), TAttrib_Code::kHelpContext);
    ASSERT_EQ(Grid().columnCount(), 2);
    EXPECT_EQ(Grid().horizontalHeaderItem(0)->text(), QStringLiteral("Code"));
    EXPECT_EQ(Grid().horizontalHeaderItem(1)->text(), QStringLiteral("Value"));
    EXPECT_EQ(Grid().horizontalHeader()->sectionSize(0), TAttrib_Code::kNameColumnWidth);
    EXPECT_TRUE(Grid().isEnabled());
    EXPECT_EQ(Grid().rowCount(), FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::GetCodeTerms)->RecordCount());
    EXPECT_EQ(Cell(kInsuranceNumber), QStringLiteral("DK-SYG-448812"));
    EXPECT_EQ(Cell(kBloodGroup), QStringLiteral("A RhD+"));
    EXPECT_FALSE(Grid().item(Row(kBloodGroup), 0)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(CodesPage().Modified());
}

TEST_F(CodesPageTest, ATermWithoutStoredValueShowsAnEmptyCell)
{
    ShowCodes(NewPatient());
    EXPECT_EQ(Cell(kInsuranceNumber), QString());
    EXPECT_EQ(Cell(kBloodGroup), QString());
}

TEST_F(CodesPageTest, HintsShowTheDescriptionOverTheNameColumnOnly)
{
    ShowCodes(NewPatient());
    EXPECT_EQ(Grid().item(Row(kBloodGroup), 0)->toolTip(), QStringLiteral("Blood group\r\nABO and RhD blood group"));
    EXPECT_EQ(Grid().item(Row(kBloodGroup), 1)->toolTip(), QString());
}

struct SaveCase {
    const char* name;
    std::optional<const char*> stored;
    const char* typed;
    bool thenCleared;
    std::optional<const char*> expected;
};

class CodesSaveTest : public CodesPageTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(CodesSaveTest, OkStoresTheTypedValueAsItStands)
{
    const SaveCase& c = GetParam();
    const int patientId = NewPatient();
    if (c.stored)
        StoreCode(patientId, kBloodGroup, QString::fromUtf8(*c.stored));
    ShowCodes(patientId);
    recorder.Drain();
    TypeValue(kBloodGroup, QString::fromUtf8(c.typed));
    if (c.thenCleared)
        TypeValue(kBloodGroup, QString());
    EXPECT_TRUE(CodesPage().Modified());
    ASSERT_TRUE(PressOk());

    const std::optional<QString> expected = c.expected ? std::optional(QString::fromUtf8(*c.expected)) : std::nullopt;
    EXPECT_EQ(StoredCode(patientId, kBloodGroup), expected);
    EXPECT_EQ(StoredCode(patientId, kInsuranceNumber), std::nullopt);
    EXPECT_TRUE(CodesNotified());
}

INSTANTIATE_TEST_SUITE_P(Values, CodesSaveTest,
                         ::testing::Values(SaveCase{"NewValueKeepsItsBlanks", std::nullopt, "  B RhD+ ", false, "  B RhD+ "},
                                           SaveCase{"ChangedValue", "A RhD+", "AB RhD-", false, "AB RhD-"},
                                           SaveCase{"BlanksDeleteTheStoredValue", "A RhD+", "   ", false, std::nullopt},
                                           SaveCase{"ClearedValueIsDeleted", "A RhD+", "", false, std::nullopt},
                                           SaveCase{"TypedAndClearedStoresNothing", std::nullopt, "B", true, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CodesPageTest, ACardSavedWithTheCodesUnchangedSendsNoCodes)
{
    const int patientId = NewPatient();
    StoreCode(patientId, kBloodGroup, QStringLiteral("0 RhD-"));
    ShowCodes(patientId);
    EXPECT_FALSE(Control<QPushButton>("btnOk").isEnabled());
    Control<QPlainTextEdit>("memComment").setPlainText(QStringLiteral("Prefers mornings"));
    recorder.Drain();
    Calls().Forget();
    ASSERT_TRUE(PressOk());
    EXPECT_FALSE(CodesPage().Modified());
    EXPECT_EQ(Calls().CallsOf(QStringLiteral("SavePatientCodes")), 0);
    EXPECT_FALSE(CodesNotified());
    EXPECT_EQ(StoredCode(patientId, kBloodGroup), QStringLiteral("0 RhD-"));
}

TEST_F(CodesPageTest, RefreshDropsTheEditsAndShowsTheStoredValues)
{
    const int patientId = NewPatient();
    ShowCodes(patientId);
    TypeValue(kBloodGroup, QStringLiteral("B"));
    StoreCode(patientId, kInsuranceNumber, QStringLiteral("SE-1"));
    card->PropertyTab().RefreshCurrentPage();
    EXPECT_FALSE(CodesPage().Modified());
    EXPECT_EQ(Cell(kBloodGroup), QString());
    EXPECT_EQ(Cell(kInsuranceNumber), QStringLiteral("SE-1"));
}

TEST_F(CodesPageTest, EscapeInTheGridCancelsTheCard)
{
    ShowCodes(NewPatient());
    Grid().setFocus();
    QTest::keyClick(&Grid(), Qt::Key_Escape);
    EXPECT_TRUE(card->isHidden());
    EXPECT_NE(card->result(), mrOk);
}

TEST_F(CodesPageTest, ANewPatientStoresItsCodesWithTheNewIdWithoutNotification)
{
    OpenCard(0);
    Control<QLineEdit>("edtPatLastName").setText(QStringLiteral("Qvist"));
    Control<QLineEdit>("edtPatFirstName").setText(QStringLiteral("Ebba"));
    Type("edtCodeNumber", NewCodeNumber(QDate(1990, 6, 1), false));
    ShowCodesPage();
    TypeValue(kInsuranceNumber, QStringLiteral("SE-77"));
    recorder.Drain();
    ASSERT_TRUE(PressOk());
    const int patientId = card->GetPatientID();
    ASSERT_GT(patientId, 0);
    EXPECT_EQ(StoredCode(patientId, kInsuranceNumber), QStringLiteral("SE-77"));
    EXPECT_FALSE(CodesNotified());
}

// --- Codes of a PatientAttributes document ---

struct MergeCase {
    const char* name;
    std::optional<const char*> stored;
    const char* documentName;
    const char* documentValue;
    const char* shown;
    bool modified;
};

class CodesMergeTest : public CodesPageTest, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(CodesMergeTest, DocumentCodesAreMergedIntoTheGrid)
{
    const MergeCase& c = GetParam();
    const int patientId = NewPatient();
    if (c.stored)
        StoreCode(patientId, kBloodGroup, QString::fromUtf8(*c.stored));
    PatientAttributes::TXMLPatientAttributes document = PatientAttributes::NewPatientAttributes();
    PatientAttributes::TXMLCode code = document.Patient().Code().Add();
    code.SetName(QString::fromUtf8(c.documentName));
    code.SetValue(QString::fromUtf8(c.documentValue));
    OpenCard(patientId, document);
    ShowCodesPage();

    EXPECT_EQ(Cell(kBloodGroup), QString::fromUtf8(c.shown));
    EXPECT_EQ(CodesPage().Modified(), c.modified);
    EXPECT_EQ(card->PropertyTab().IsModified(), c.modified);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, CodesMergeTest,
    ::testing::Values(MergeCase{"NewValueIsTaken", std::nullopt, "Blood group", "B RhD-", "B RhD-", true},
                      MergeCase{"ChangedValueReplacesTheStoredOne", "A RhD+", "Blood group", "0 RhD+", "0 RhD+", true},
                      MergeCase{"EqualValueIsNoChange", "A RhD+", "Blood group", "A RhD+", "A RhD+", false},
                      MergeCase{"UnknownTermIsIgnored", "A RhD+", "Eye colour", "blue", "A RhD+", false},
                      MergeCase{"TermNamesMatchExactly", std::nullopt, "blood group", "B RhD-", "", false},
                      MergeCase{"EmptyValueWithoutStoredOneIsIgnored", std::nullopt, "Blood group", "", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CodesPageTest, AMergedDocumentCodeIsStoredWithOk)
{
    const int patientId = NewPatient();
    PatientAttributes::TXMLPatientAttributes document = PatientAttributes::NewPatientAttributes();
    PatientAttributes::TXMLCode code = document.Patient().Code().Add();
    code.SetName(kInsuranceNumber);
    code.SetValue(QStringLiteral("SE-2024-1"));
    OpenCard(patientId, document);
    ASSERT_TRUE(PressOk());
    EXPECT_EQ(StoredCode(patientId, kInsuranceNumber), QStringLiteral("SE-2024-1"));
}

} // namespace
} // namespace qor::test
