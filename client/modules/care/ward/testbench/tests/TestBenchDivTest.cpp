/*
 * Checks the bench's patient group, its patient picker and its focus labels. The patient tests
 * change fields and options, then read the sample document or catch it in a recording patient card
 * installed in place of the real one. Answers to messages and modal dialogs are queued before the
 * click that needs them, because the click does not return until the dialog is closed. The focus
 * test needs real windows that are shown and active.
 */
#include "MSGTest_PatientGroup.h"
#include "ModalDialogs.h"
#include "PatientCardDialogs.h"
#include "TestBenchFixture.h"
#include "ufrmSelectPatient.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qor {
namespace {

using namespace PatientAttributes;
using test::TestBenchTest;

// Keeps the documents the patient card got.
class RecordingPatientCard final : public PatientCardDialogs {
public:
    // Registering answers without an id, while updating hands back the id it was given. Both keep
    // the patient's name, which is enough to tell whose document arrived.
    std::optional<int> RegisterNewPatient(const TXMLPatientAttributes& document) override
    {
        registered << document.Patient().Name();
        return std::nullopt;
    }
    std::optional<int> UpdatePatient(const TXMLPatientAttributes& document, int patientId) override
    {
        updated << std::make_pair(document.Patient().Name(), patientId);
        return patientId;
    }

    QStringList registered;
    QList<std::pair<QString, int>> updated;
};

TEST_P(TestBenchTest, TheSamplePatientDocumentFollowsTheFieldsAndOptions)
{
    auto bench = OpenBench();
    TMSGTestPatientGroup& group = bench->PatientGroup();
    bench->findChild<QLineEdit*>(QStringLiteral("edtPatinetName"))->setText(QStringLiteral("Prov Patient"));
    bench->findChild<QLineEdit*>(QStringLiteral("edtCodeNumber"))->setText(QStringLiteral("19181225-1234"));
    // The rows share one bench and build on each other. The first has the initial 3 relatives and
    // 5 codes; the second turns relatives off and Deceased on; the third turns codes off as well,
    // so it still expects 0 relatives and a deceased patient.
    const struct {
        const char* ticked;
        const char* unticked;
        int relatives;
        int codes;
        bool deceased;
    } cases[] = {
        {nullptr, nullptr, 3, 5, false},
        {"Deceased", "Add Relatives", 0, 5, true},
        {nullptr, "Add Codes", 0, 0, true},
    };
    for (const auto& testCase : cases) {
        // Gives each row its own number in a failure: 35, 5 and 0.
        SCOPED_TRACE(testCase.relatives * 10 + testCase.codes);
        if (testCase.ticked)
            group.Option(QString::fromLatin1(testCase.ticked)).setChecked(true);
        if (testCase.unticked)
            group.Option(QString::fromLatin1(testCase.unticked)).setChecked(false);
        const TXMLPatient patient = group.SampleDocument().Patient();
        EXPECT_EQ(patient.Name(), QStringLiteral("Prov Patient"));
        EXPECT_EQ(patient.CodeNumber(), QStringLiteral("19181225-1234"));
        // The birth date is not typed in. It follows from the first eight digits of the code
        // number: 19181225 gives 1918-12-25.
        EXPECT_EQ(patient.BirthDate(), QStringLiteral("1918-12-25"));
        EXPECT_TRUE(patient.InterpreterNeeded());
        EXPECT_FALSE(patient.Address().City().isEmpty());
        EXPECT_EQ(patient.Relative().Count(), testCase.relatives);
        EXPECT_EQ(patient.Code().Count(), testCase.codes);
        EXPECT_EQ(patient.Deceased(), testCase.deceased);
        // The date of death must be filled exactly when the patient is marked as deceased.
        EXPECT_EQ(patient.DeceasedDate().isEmpty(), !testCase.deceased);
    }
}

TEST_P(TestBenchTest, RegisteringAndUpdatingHandTheSampleToThePatientCard)
{
    auto bench = OpenBench();
    // No patient card is installed at this point, so the first click must end in a message.
    m_dialogs.AnswerMessage(mrOk);
    bench->findChild<QPushButton*>(QStringLiteral("btnRegNew"))->click();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("The patient card is not available."));

    RecordingPatientCard card;
    // The installed pointer refers to a local object. The earlier one is put back right after the
    // clicks and before the checks, so nothing can reach the card once the test has left.
    PatientCardDialogs* previous = InstallPatientCardDialogs(&card);
    bench->findChild<QPushButton*>(QStringLiteral("btnRegNew"))->click();
    bench->findChild<QPushButton*>(QStringLiteral("btnUpdatePatient"))->click();
    InstallPatientCardDialogs(previous);
    const QString name = bench->findChild<QLineEdit*>(QStringLiteral("edtPatinetName"))->text();
    EXPECT_EQ(card.registered, QStringList{name});
    EXPECT_EQ(card.updated, (QList<std::pair<QString, int>>{{name, 1}}));
}

TEST_P(TestBenchTest, ThePatientPickerTellsWhetherAPatientWasSelected)
{
    auto bench = OpenBench();
    RegisterPatientFinder(); // as the program installs it at start
    // The picker runs its own event loop inside the click, so its rejection has to be arranged
    // beforehand.
    test::OnNextModal<TfrmSelectPatient>([](TfrmSelectPatient& dialog) { dialog.reject(); });
    m_dialogs.AnswerMessage(mrOk);
    bench->findChild<QPushButton*>(QStringLiteral("btnGetPatient"))->click();
    // One call is expected, the closing message: the picker itself is not counted among the
    // scripted dialogs.
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Not.. Selected"));
    EXPECT_EQ(m_dialogs.Calls()[0].type, MsgDlgType::mtInformation);
}

TEST_P(TestBenchTest, TheFocusLabelsNameTheFocusedControlOfTheBench)
{
    auto bench = OpenBench();
    // A window without a parent, used at the end to take the focus away from the bench.
    QLineEdit outside;
    // Qt gives the focus to a control only in a shown and active window, so both steps come before
    // the first setFocus.
    bench->show();
    QApplication::setActiveWindow(bench.get());
    const struct {
        QWidget* control;
        QString className;
        QString name;
    } cases[] = {
        {bench->findChild<QLineEdit*>(QStringLiteral("edtDataRow")), QStringLiteral("QLineEdit"), QStringLiteral("edtDataRow")},
        {bench->findChild<QPushButton*>(QStringLiteral("btnSendUpdate")), QStringLiteral("QPushButton"),
         QStringLiteral("btnSendUpdate")},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name.toStdString());
        testCase.control->setFocus();
        // Stops here if the focus did not move, so that a failure further down really concerns the
        // labels.
        ASSERT_EQ(QApplication::focusWidget(), testCase.control);
        EXPECT_EQ(bench->FocusClassLabel().text(), QStringLiteral("ClassName.....: ") + testCase.className);
        EXPECT_EQ(bench->FocusNameLabel().text(), QStringLiteral("ComponentName.: ") + testCase.name);
    }
    outside.show();
    QApplication::setActiveWindow(&outside);
    outside.setFocus();
    // The label keeps the last control focused inside the bench, which is btnSendUpdate from the
    // last row.
    EXPECT_EQ(bench->FocusNameLabel().text(), QStringLiteral("ComponentName.: btnSendUpdate"))
        << "other windows are not the bench's";
}

} // namespace
} // namespace qor
