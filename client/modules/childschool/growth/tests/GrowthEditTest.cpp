/*
 * Drives the growth edit frame by its controls: a test sets up the patient and the installed
 * charts, opens the frame for a new or a stored row, fills in controls found by object name,
 * saves, and reads the row back through the facade. Age, sex and charts decide what the frame
 * shows and are set before it is opened. Besides the stored values, the tests check the messages
 * posted for a row, which tell whether it was added, changed or signed.
 */
#include "ChildControls.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "GrowthCasebookTest.h"
#include "GrowthFacade.h"
#include "Growth_Edit.h"
#include "ZVDropDownMonthCalendar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace GrowthFacade;
using namespace GrowthFacade::Fields;
using test::Control;

using test::At;

class GrowthEditTest : public test::GrowthCasebookTest {
protected:
    // A patient of that sex whose age today is years and two months.
    void PatientAged(int years, const QString& sex)
    {
        // The two extra months keep the birthday well away from today, so the age in whole years
        // is the same on whatever day the test runs.
        SetPatient(sex, QDateTime(QDate::currentDate().addYears(-years).addMonths(-2), QTime(0, 0)));
    }

    std::unique_ptr<TfrmGrowthEdit> New() { return Open<TfrmGrowthEdit>(TViewState::vsNew); }
    std::unique_ptr<TfrmGrowthEdit> Edit(int id) { return Open<TfrmGrowthEdit>(TViewState::vsEdit, id); }

    // isHidden tells whether the control itself was hidden; isVisible would also be false for a
    // control whose frame is not on screen.
    static bool Hidden(const QWidget& frame, const char* name) { return Control<QWidget>(frame, name)->isHidden(); }
    static void SetText(const QWidget& frame, const char* name, const QString& text)
    {
        // setText bypasses the validator and does not emit editingFinished, so a test that needs
        // what happens on leaving the edit emits that signal itself.
        Control<QLineEdit>(frame, name)->setText(text);
    }
    static void Choose(const QWidget& frame, const char* name, const QString& item)
    {
        Control<QComboBox>(frame, name)->setCurrentText(item);
    }

    // Sorted by id and not by date, so the row stored last comes first even when its date is
    // earlier. With nothing stored the set is returned with a RecordCount of 0, which a test can
    // check.
    std::unique_ptr<DataSet> Newest()
    {
        FacadeDataSet rows = FacadeProxy::Call(Anna(), kRows.GetDataRows, kPatient, m_primary);
        rows->SetSort(QStringLiteral("DataRowID DESC"));
        rows->First();
        return rows;
    }

    // These controls are shown or hidden together; the menarche and testis controls are left out
    // because they also depend on the sex.
    const QList<const char*> kPuberty = {"lblPubic",         "cmbPubic",    "cmbPHStatus", "lblBreast",
                                         "cmbBreastGenital", "cmbBGStatus", "lblBack",     "cmbBack"};
};

TEST_P(GrowthEditTest, ThePubertySectionFollowsTheChartAgeAndSex)
{
    // Five and six lie on either side of the age at which the puberty section appears. The girl of
    // twelve is old enough, so in her case it is the US chart that hides it. The BMI follows the
    // age alone and is missing only for the child of one.
    const struct {
        const char* name;
        int years;
        QString sex;
        bool usChart;
        bool puberty;
        bool bmi;
    } cases[] = {
        {"a girl of 12 with the US chart", 12, "F", true, false, true},
        {"a child of 5", 5, "M", false, false, true},
        {"a child of 6", 6, "F", false, true, true},
        {"a child of 1", 1, "M", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PatientAged(c.years, c.sex);
        // Set before New(), because the frame is built for the charts installed at that time.
        m_module->SetInstalledCharts({.swedish = true, .us = c.usChart});
        const auto frame = New();
        for (const char* control : kPuberty)
            EXPECT_EQ(Hidden(*frame, control), !c.puberty) << control;
        EXPECT_EQ(Hidden(*frame, "edtBMI"), !c.bmi);
        EXPECT_EQ(Hidden(*frame, "lblBMI"), !c.bmi);
    }
}

TEST_P(GrowthEditTest, ABoyHasGenitalGrowthAndTestisInTheMenarcheRowsAGirlNoTestis)
{
    PatientAged(13, QStringLiteral("M"));
    const auto boy = New();
    EXPECT_EQ(Control<QLabel>(*boy, "lblBreast")->text(), QStringLiteral("Genital growth"));
    for (const char* menarche : {"chkMenarche", "dateMenarche", "lblMenarche"})
        EXPECT_TRUE(Hidden(*boy, menarche)) << menarche;
    auto* grid = qobject_cast<QGridLayout*>(Control<QWidget>(*boy, "edtTestisL")->parentWidget()->layout());
    ASSERT_NE(grid, nullptr);
    // getItemPosition leaves its outputs alone for an index of -1, so a control that is missing
    // from the grid keeps -1 and does not pass for one in row 0.
    int menarcheRow = -1;
    int leftRow = -1;
    int rightRow = -1;
    int column = 0;
    int span = 0;
    // The label is hidden but still has its place in the grid, so its row can be asked for and
    // compared with the rows of the testis edits.
    grid->getItemPosition(grid->indexOf(Control<QWidget>(*boy, "lblMenarche")), &menarcheRow, &column, &span, &span);
    grid->getItemPosition(grid->indexOf(Control<QWidget>(*boy, "edtTestisL")), &leftRow, &column, &span, &span);
    grid->getItemPosition(grid->indexOf(Control<QWidget>(*boy, "edtTestisR")), &rightRow, &column, &span, &span);
    EXPECT_EQ(leftRow, menarcheRow);
    EXPECT_EQ(rightRow, menarcheRow + 1);

    // The same age with the other sex, so the differences below come from the sex alone.
    PatientAged(13, QStringLiteral("F"));
    const auto girl = New();
    EXPECT_EQ(Control<QLabel>(*girl, "lblBreast")->text(), QStringLiteral("Breast growth:"));
    EXPECT_FALSE(Hidden(*girl, "chkMenarche"));
    for (const char* testis : {"lblTestisL", "edtTestisL", "lblTestisR", "edtTestisR"})
        EXPECT_TRUE(Hidden(*girl, testis)) << testis;
}

TEST_P(GrowthEditTest, ANewRowOfAFiveYearOldStoresNoPubertyAndAnnouncesItself)
{
    PatientAged(5, QStringLiteral("M"));
    const auto frame = New();
    EXPECT_EQ(frame->Caption(), QStringLiteral("New growth"));
    EXPECT_TRUE(Control<QWidget>(*frame, "frmNotatInfo1")->isHidden());
    Control<TZVDropDownMonthCalendar>(*frame, "calDate")->SetDate(QDate(2026, 3, 2));
    SetText(*frame, "edtHeight", QStringLiteral("150"));
    SetText(*frame, "edtWeight", QStringLiteral("45"));
    // Emitted by hand to start the calculation: 45 / 1.5² = 20.
    Control<QLineEdit>(*frame, "edtWeight")->editingFinished();
    EXPECT_EQ(Control<QLineEdit>(*frame, "edtBMI")->text(), QStringLiteral("20"));
    Control<QPlainTextEdit>(*frame, "memComment")->setPlainText(QStringLiteral("Fine"));
    ASSERT_TRUE(frame->IsModified());
    ASSERT_TRUE(frame->Save());

    const std::unique_ptr<DataSet> row = Newest();
    ASSERT_EQ(row->RecordCount(), 1);
    // No time was set, so the row is stored at midnight of the chosen day.
    EXPECT_EQ(row->FieldByName(QStringLiteral("DataDate")).AsDateTime(), QDateTime(QDate(2026, 3, 2), QTime(0, 0)));
    // Raw currency counts in ten-thousandths: 150 becomes 1500000 and 45 becomes 450000.
    EXPECT_EQ(row->FieldByName(kHeight).AsCurrencyRaw(), 1500000);
    EXPECT_EQ(row->FieldByName(kWeight).AsCurrencyRaw(), 450000);
    EXPECT_TRUE(row->FieldByName(kHeadCirc).IsNull());
    // The hidden puberty fields must be null and not 0 or false, since a false back would read as
    // an assessed one.
    for (const QString& field : {kPH, kBG, kBack, kMenarcheDate, kTestisLeft, kPHStatus})
        EXPECT_TRUE(row->FieldByName(field).IsNull()) << field.toStdString();
    EXPECT_EQ(row->FieldByName(kComment).AsString(), QStringLiteral("Fine"));
    // The whole list is compared, so a second message or one of another kind fails too.
    EXPECT_EQ(PostedDataRowMessages(), QList<uint>{WM_DATAROW_ADDED});
}

TEST_P(GrowthEditTest, AnEditedRowKeepsItsPubertyWithTheUsChartAndStoresItWithout)
{
    PatientAged(12, QStringLiteral("F"));
    // The row is stored through the facade and not through the frame, so it can hold puberty
    // values whatever the frame would show.
    const int id = AddGrowth(
        {At(2026, 9, 7),
         {{kHeight, 150.0}, {kPH, 3}, {kBG, 2}, {kBack, true}, {kMenarcheDate, At(2026, 5, 1, 0)}, {kBGStatus, "+"}}});
    // The US chart hides the puberty section. Saving a new height must then leave the stored
    // stages, back and menarche date as they were, and not overwrite them from controls the user
    // cannot see.
    m_module->SetInstalledCharts({.swedish = true, .us = true});
    const auto us = Edit(id);
    EXPECT_EQ(us->Caption(), QStringLiteral("Edit growth"));
    EXPECT_FALSE(Control<QWidget>(*us, "calDate")->isEnabled()) << "an existing row's date is changed in the strip";
    SetText(*us, "edtHeight", QStringLiteral("151,5"));
    ASSERT_TRUE(us->Save());
    std::unique_ptr<DataSet> row = Newest();
    EXPECT_EQ(row->FieldByName(kHeight).AsCurrencyRaw(), 1515000);
    EXPECT_EQ(row->FieldByName(kPH).AsInteger(), 3);
    EXPECT_TRUE(row->FieldByName(kBack).AsBoolean());
    EXPECT_EQ(row->FieldByName(kMenarcheDate).AsDateTime().date(), QDate(2026, 5, 1));
    EXPECT_EQ(PostedDataRowMessages(), QList<uint>{WM_DATAROW_CHANGED});

    // With no charts installed the section is shown again, and from here on its controls decide
    // what is stored.
    m_module->SetInstalledCharts({});
    const auto own = Edit(id);
    EXPECT_EQ(Control<QComboBox>(*own, "cmbPubic")->currentText(), QStringLiteral("3"));
    EXPECT_EQ(Control<QComboBox>(*own, "cmbBGStatus")->currentText(), QStringLiteral("+"));
    EXPECT_EQ(Control<QComboBox>(*own, "cmbBack")->currentText(), QStringLiteral("X"));
    EXPECT_TRUE(Control<QCheckBox>(*own, "chkMenarche")->isChecked());
    // Filling the controls from the row must not count as a change by the user, or an untouched
    // row would be saved again.
    EXPECT_FALSE(own->IsModified()) << "loading marks nothing";
    // The dash means no stage and is stored as null, while O for the back is a finding and is
    // stored as false. The checks below keep the two apart.
    Choose(*own, "cmbPubic", QStringLiteral("-"));
    Choose(*own, "cmbBack", QStringLiteral("O"));
    Control<QCheckBox>(*own, "chkMenarche")->setChecked(false);
    ASSERT_TRUE(own->Save());
    row = Newest();
    EXPECT_TRUE(row->FieldByName(kPH).IsNull());
    EXPECT_FALSE(row->FieldByName(kBack).IsNull());
    EXPECT_FALSE(row->FieldByName(kBack).AsBoolean());
    EXPECT_TRUE(row->FieldByName(kMenarcheDate).IsNull());
    // The stage that was not touched survives the save.
    EXPECT_EQ(row->FieldByName(kBG).AsInteger(), 2);
}

TEST_P(GrowthEditTest, MeasuresTakeOnlyTheirPatternAndATrailingSeparatorGetsZeros)
{
    const auto frame = New();
    auto* height = Control<QLineEdit>(*frame, "edtHeight");
    auto* weight = Control<QLineEdit>(*frame, "edtWeight");
    // A measure has at most three digits before the comma and no leading zero unless it is 0
    // itself. Height takes one decimal, so 75,55 is refused; weight takes three, so 62,555 passes
    // and 62,5555 does not.
    const struct {
        QLineEdit* edit;
        QString text;
        bool acceptable;
    } cases[] = {{height, "75,5", true},   {height, "075", false},     {height, "1234", false}, {height, "75,55", false},
                 {weight, "62,555", true}, {weight, "62,5555", false}, {height, "0", true}};
    for (const auto& c : cases) {
        // validate takes its arguments by reference and may change them, so it works on copies. A
        // text the validator calls intermediate counts as not acceptable here.
        QString text = c.text;
        int position = 0;
        EXPECT_EQ(c.edit->validator()->validate(text, position) == QValidator::Acceptable, c.acceptable) << c.text.toStdString();
    }
    // setText puts in the unfinished text, and editingFinished completes it with as many zeros as
    // the edit has decimals: one for height, three for weight.
    height->setText(QStringLiteral("75,"));
    height->editingFinished();
    EXPECT_EQ(height->text(), QStringLiteral("75,0"));
    weight->setText(QStringLiteral("75,"));
    weight->editingFinished();
    EXPECT_EQ(weight->text(), QStringLiteral("75,000"));
    QString testis = QStringLiteral("26");
    int position = 0;
    EXPECT_NE(Control<QLineEdit>(*frame, "edtTestisL")->validator()->validate(testis, position), QValidator::Acceptable);
}

TEST_P(GrowthEditTest, DeleteClearsAStagesMark)
{
    PatientAged(12, QStringLiteral("F"));
    const auto frame = New();
    for (const char* name : {"cmbPHStatus", "cmbBGStatus"}) {
        auto* status = Control<QComboBox>(*frame, name);
        status->setCurrentText(QStringLiteral("M"));
        // Goes through the combo box's own key handling, which is what clears the mark; the stage
        // below gets the same key and must ignore it.
        QTest::keyClick(status, Qt::Key_Delete);
        EXPECT_EQ(status->currentText(), QString()) << name;
    }
    auto* stage = Control<QComboBox>(*frame, "cmbPubic");
    stage->setCurrentText(QStringLiteral("3"));
    QTest::keyClick(stage, Qt::Key_Delete);
    EXPECT_EQ(stage->currentText(), QStringLiteral("3")) << "a stage itself stays";
}

TEST_P(GrowthEditTest, AnUnlikelyBmiShowsInTheMarkingColour)
{
    const auto frame = New();
    auto* bmi = Control<QLineEdit>(*frame, "edtBMI");
    SetText(*frame, "edtHeight", QStringLiteral("150"));
    SetText(*frame, "edtWeight", QStringLiteral("45"));
    Control<QLineEdit>(*frame, "edtWeight")->editingFinished();
    // Taken while the BMI is a likely one, 45 / 1.5² = 20. The check below asks only for a
    // different colour, so the marking colour itself can change without breaking the test.
    const QColor plain = bmi->palette().color(QPalette::Text);
    SetText(*frame, "edtHeight", QStringLiteral("50"));
    SetText(*frame, "edtWeight", QStringLiteral("14"));
    Control<QLineEdit>(*frame, "edtWeight")->editingFinished();
    // 14 / 0.5² = 56.
    EXPECT_EQ(bmi->text(), QStringLiteral("56"));
    EXPECT_NE(bmi->palette().color(QPalette::Text), plain);
    // Without a weight the old BMI must go, as it would no longer belong to the values shown.
    SetText(*frame, "edtWeight", QString());
    Control<QLineEdit>(*frame, "edtWeight")->editingFinished();
    EXPECT_EQ(bmi->text(), QString());
}

TEST_P(GrowthEditTest, TheTimeListOffersTheDaysBookingsAndAnInvalidTimeStopsTheSave)
{
    // The party's time setting and date are the frame's starting values, so they are set before it
    // is opened.
    m_party.SetUseTime(true);
    m_party.SetDataDate(At(2026, 3, 2, 11));
    AddBooking({.start = At(2026, 3, 2, 9), .description = QStringLiteral("Growth check")});
    const auto frame = New();
    auto* times = Control<QComboBox>(*frame, "cmbTimePic");
    EXPECT_TRUE(Control<QCheckBox>(*frame, "chkUseTime")->isChecked());
    EXPECT_EQ(times->currentText(), QStringLiteral("11:00"));
    // Opening the list is what fills it, so it is opened and closed before its items are counted.
    times->showPopup();
    times->hidePopup();
    ASSERT_EQ(times->count(), 2) << "the heading and the booking; no contacts";
    EXPECT_EQ(times->itemText(0), QStringLiteral("--Bookings--"));
    EXPECT_EQ(times->itemText(1), QStringLiteral("09:00 Growth check"));
    // A booking on the next day together with the new date would change the list if it were filled
    // again; after the second opening it still has the heading and the first booking.
    AddBooking({.start = At(2026, 3, 3, 9), .description = QStringLiteral("Next day")});
    Control<TZVDropDownMonthCalendar>(*frame, "calDate")->SetDate(QDate(2026, 3, 3));
    times->showPopup();
    times->hidePopup();
    EXPECT_EQ(times->count(), 2) << "the list keeps the day it was first opened on";
    // Emitted by hand as if the user had picked the item. Only the time at its start goes into the
    // edit, so "09:00 Growth check" becomes "09:00", and picking the heading empties it.
    times->activated(1);
    EXPECT_EQ(times->currentText(), QStringLiteral("09:00"));
    times->activated(0);
    EXPECT_EQ(times->currentText(), QString()) << "a heading is no time";

    times->setEditText(QStringLiteral("25:99"));
    SetText(*frame, "edtHeight", QStringLiteral("110"));
    // The answer is prepared before Save(), which shows its message while it runs.
    m_dialogs.AnswerMessage(ModalResult::mrOk);
    EXPECT_FALSE(frame->Save());
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("25:99 is not a valid time format"));
    EXPECT_EQ(Newest()->RecordCount(), 0) << "nothing stored";

    // The same frame is used again, so this also shows that a refused save leaves it usable with
    // the height still in place.
    times->setEditText(QStringLiteral("09:00"));
    ASSERT_TRUE(frame->Save());
    const std::unique_ptr<DataSet> row = Newest();
    EXPECT_EQ(row->FieldByName(QStringLiteral("DataDate")).AsDateTime(), At(2026, 3, 3, 9)) << "the date shown, the time typed";
    EXPECT_TRUE(row->FieldByName(QStringLiteral("UseTime")).AsBoolean());
}

TEST_P(GrowthEditTest, SigningAnUnchangedRowSignsTheLoadedVersionAndCloses)
{
    const int id = AddGrowth({At(2026, 9, 7), {{kHeight, 146.0}}});
    const auto frame = Edit(id);
    // Nothing was changed, so signing has no new content to store: the version stays at 1, and the
    // one message posted is for the signing and not for a change.
    Control<QToolButton>(*frame, "btnSign")->click();
    const std::unique_ptr<DataSet> row = Newest();
    EXPECT_EQ(row->FieldByName(QStringLiteral("Version")).AsInteger(), 1) << "no new version";
    EXPECT_EQ(row->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
    EXPECT_EQ(PostedDataRowMessages(), QList<uint>{WM_DATAROW_SIGNED});
    EXPECT_EQ(m_closed, 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, GrowthEditTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
