/*
 * Drives the drug line widget through its named child boxes and checks what it shows, saves and
 * prints. The fixture builds small data sets of forms, dosage patterns and one register item,
 * hands them to the line and counts its change events. A test usually loads the item, acts on a
 * box by setter, emitted signal or key event, and then reads the boxes or a row filled by
 * SaveToRow. Tests that depend on focus must first show the line and wait until its window is
 * active.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "ModuleMessage.h"
#include "PrescDiagnosisList.h"
#include "PrescDrugLine.h"
#include "PrescFacade.h"
#include "IFramesetContainer.h"
#include "ScopedDefaultLocale.h"
#include "ScriptedDialogs.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVdaModule.h"
#include "ZVDropDownMonthCalendar.h"

#include <QCheckBox>
#include <QPixmap>
#include <QToolButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using namespace PrescFacade::Fields;

// Gives a data set that has the fields but no rows; the caller appends and posts them.
std::unique_ptr<DataSet> Rows(const QList<FieldDef>& fields)
{
    auto rows = std::make_unique<DataSet>();
    for (const FieldDef& field : fields)
        rows->AddFieldDef(field);
    return rows;
}

// The forms tablet (1) and capsule (2), one dosage code and the register item Paramol 500 mg.
class PrescDrugLineTest : public ::testing::Test {
protected:
    PrescDrugLineTest()
    {
        // The ids tie a form to an item: the register item below names form 1, so it resolves to
        // the tablet words.
        for (const auto& [id, form, singular, plural] :
             {std::tuple{1, "TAB", "Tablet", "Tablets"}, std::tuple{2, "CAP", "Capsule", "Capsules"}}) {
            m_forms->Append();
            m_forms->FieldByName(kPrescFormID).SetAsInteger(id);
            m_forms->FieldByName(kForm).SetAsString(QString::fromLatin1(form));
            m_forms->FieldByName(kFormSingular).SetAsString(QString::fromLatin1(singular));
            m_forms->FieldByName(kFormPlural).SetAsString(QString::fromLatin1(plural));
            m_forms->Post();
        }
        m_patterns->Append();
        m_patterns->FieldByName(QStringLiteral("ShortDosage")).SetAsString(QStringLiteral("#x#"));
        // The numbers of a typed code take the places of the # signs in order and the form word
        // that of <form>: "2x3" becomes "2 Tablets 3 times daily".
        m_patterns->FieldByName(QStringLiteral("MaskText")).SetAsString(QStringLiteral("# <form> # times daily"));
        m_patterns->Post();
        m_item->Append();
        m_item->FieldByName(kPrescItemID).SetAsInteger(7);
        m_item->FieldByName(kPrescRegID).SetAsInteger(3);
        m_item->FieldByName(kName).SetAsString(QStringLiteral("Paramol"));
        m_item->FieldByName(kStrength).SetAsString(QStringLiteral("500 mg"));
        m_item->FieldByName(kForm).SetAsString(QStringLiteral("TAB"));
        m_item->FieldByName(kPrescFormID).SetAsInteger(1);
        m_item->FieldByName(kFormSingular).SetAsString(QStringLiteral("Tablet"));
        m_item->FieldByName(kFormPlural).SetAsString(QStringLiteral("Tablets"));
        m_item->FieldByName(kATC).SetAsString(QStringLiteral("N02BE01"));
        m_item->FieldByName(kPackage).SetAsString(QStringLiteral("100 tablets"));
        // Together with the 100 read from the package text this dose gives the 33 days that the
        // calculation button is expected to set.
        m_item->FieldByName(kDDD).SetAsFloat(3);
        m_item->FieldByName(kCost).SetAsFloat(4.5);
        m_item->Post();
        // The line gets plain pointers; the fixture keeps ownership of the data sets.
        m_line.SetForms(m_forms.get());
        m_line.SetDosagePatterns(m_patterns.get());
        m_line.SetDefaultStartDate(QDate(2026, 3, 1));
        m_line.SetIterationLimits(1, 6, false, false);
        // Tests look at whether this counter moved, not at its exact value, because one user
        // action may report more than one change.
        m_line.SetEvents({.onModified = [this] { ++m_modified; }});
    }

    // Finds a box by its object name, so renaming a widget breaks the tests that use it. A missing
    // box is reported with that name, but the null pointer still goes back to the caller, since a
    // function that returns a value cannot use ASSERT_NE.
    template <typename Widget>
    Widget* Child(const char* name)
    {
        Widget* widget = m_line.findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Loads the register item as a new line. The two ids repeat the item's kPrescItemID and
    // kPrescRegID and are set before LoadNew; the line is marked as loaded last, after AfterLoad.
    void LoadItem()
    {
        m_line.SetItemID(7);
        m_line.SetRegisterID(3);
        m_line.LoadNew(m_item.get());
        m_line.AfterLoad();
        m_line.SetLoaded(true);
    }

    // A stored row of Paramol from 1 to 10 March, "100 tablets" x 2.
    std::unique_ptr<DataSet> StoredRow()
    {
        // The row has the full field list of the prescription module, and what is not set below
        // stays null, such as the dosage and the diagnosis.
        auto row = Rows(ModuleFields(PrescFacade::PrescriptionModule()));
        row->Append();
        row->FieldByName(kName).SetAsString(QStringLiteral("Paramol"));
        row->FieldByName(kStrength).SetAsString(QStringLiteral("500 mg"));
        row->FieldByName(kForm).SetAsString(QStringLiteral("Tablet"));
        row->FieldByName(kShortForm).SetAsString(QStringLiteral("TAB"));
        row->FieldByName(kPackage).SetAsString(QStringLiteral("100 tablets"));
        row->FieldByName(kPackageNum).SetAsInteger(2);
        // Both days count, so these dates make the period of 10 days that the line must work out
        // again on loading.
        row->FieldByName(kStartDate).SetAsDateTime(QDate(2026, 3, 1).startOfDay());
        row->FieldByName(kEndDate).SetAsDateTime(QDate(2026, 3, 10).startOfDay());
        row->FieldByName(kComment).SetAsString(QStringLiteral("After meals"));
        row->FieldByName(kIteration).SetAsInteger(2);
        row->Post();
        return row;
    }

    // The data sets are declared before m_line, so they are destroyed after it and the pointers it
    // was given stay valid for its whole life.
    std::unique_ptr<DataSet> m_forms = Rows(PrescFacade::FormFields());
    std::unique_ptr<DataSet> m_patterns = Rows(
        {{QStringLiteral("ShortDosage"), FieldType::String, 10}, {QStringLiteral("MaskText"), FieldType::String, 200}});
    std::unique_ptr<DataSet> m_item = Rows(PrescFacade::RegisterItemFields());
    TZVPrescDrug m_line{0};
    int m_modified = 0;
};

TEST_F(PrescDrugLineTest, ARegisterItemFillsTheLineAndTheTypedCodeIsExpanded)
{
    LoadItem();
    EXPECT_EQ(Child<QLineEdit>("edtName")->text(), QStringLiteral("Paramol"));
    EXPECT_EQ(Child<QComboBox>("cbForm")->currentText(), QStringLiteral("Tablet"));
    EXPECT_EQ(Child<QSpinBox>("SpinEditPackageNum")->value(), 1);
    EXPECT_TRUE(Child<QPushButton>("btnDDDcalc")->isEnabled());
    EXPECT_EQ(m_line.Caption(), QStringLiteral("Paramol 500 mg"));
    EXPECT_EQ(m_line.GetCost(), 4.5);

    QLineEdit* code = Child<QLineEdit>("edtDosage");
    // setText does not emit textEdited, so the signal is sent by hand to make the code count as
    // typed; editingFinished then triggers the expansion.
    code->setText(QStringLiteral("2x3"));
    emit code->textEdited(code->text());
    emit code->editingFinished();
    EXPECT_TRUE(Child<QPlainTextEdit>("memDosage")->toPlainText().startsWith(QStringLiteral("2 Tablets 3 times daily")))
        << Child<QPlainTextEdit>("memDosage")->toPlainText().toStdString();
    EXPECT_GT(m_modified, 0);

    // 100 / 3 is 33.33 and is truncated, so the period becomes 33 whole days.
    Child<QPushButton>("btnDDDcalc")->click();
    EXPECT_EQ(Child<QSpinBox>("SpinEditPeriod")->value(), 33) << "1 x 100 / 3 days";
    auto row = Rows(ModuleFields(PrescFacade::PrescriptionModule()));
    row->Append();
    m_line.SaveToRow(*row);
    EXPECT_EQ(row->FieldByName(kForm).AsString(), QStringLiteral("Tablet"));
    EXPECT_EQ(row->FieldByName(kShortForm).AsString(), QStringLiteral("TAB"));
    EXPECT_EQ(row->FieldByName(kPrescRegID).AsInteger(), 3);
    EXPECT_EQ(row->FieldByName(kStartDate).AsDateTime().date(), QDate(2026, 3, 1));
    // 33 days with 1 March as the first end 32 days later, on 2 April.
    EXPECT_EQ(row->FieldByName(kEndDate).AsDateTime().date(), QDate(2026, 4, 2));
    EXPECT_TRUE(row->FieldByName(kReimbursment).IsNull()) << "\"0\" percent is stored as none";
    EXPECT_TRUE(row->FieldByName(kComment).IsNull());
}

// Focus moves between the line's boxes only in the active window.
void ActivateWindow(QWidget& window)
{
    window.activateWindow();
    // ASSERT_TRUE leaves only this helper: the failure is recorded, but the calling test runs on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// The code is expanded only when it was typed since the box was entered: Enter in the box
// without typing keeps a dosage written by hand.
TEST_F(PrescDrugLineTest, EnterInTheCodeBoxWithoutTypingKeepsAHandWrittenDosage)
{
    LoadItem();
    m_line.show();
    ActivateWindow(m_line);
    QLineEdit* code = Child<QLineEdit>("edtDosage");
    QPlainTextEdit* dosage = Child<QPlainTextEdit>("memDosage");
    code->setFocus();
    QTest::keyClicks(code, QStringLiteral("2x3"));
    QTest::keyClick(code, Qt::Key_Return);
    ASSERT_TRUE(dosage->toPlainText().startsWith(QStringLiteral("2 Tablets 3 times daily")));

    // Leaving the code box and coming back ends the earlier typing, so Enter finds the old "2x3"
    // still in the box but must not write it over the new text.
    dosage->setFocus();
    dosage->setPlainText(QStringLiteral("2 Tablets in the morning"));
    code->setFocus();
    QTest::keyClick(code, Qt::Key_Return);
    EXPECT_EQ(dosage->toPlainText(), QStringLiteral("2 Tablets in the morning"));

    // The x and the Backspace leave the code at "2x3" again. What counts is that keys were typed,
    // not that the text differs, so Enter now replaces the dosage written by hand.
    QTest::keyClicks(code, QStringLiteral("x"));
    QTest::keyClick(code, Qt::Key_Backspace);
    QTest::keyClick(code, Qt::Key_Return);
    EXPECT_TRUE(dosage->toPlainText().startsWith(QStringLiteral("2 Tablets 3 times daily"))) << "a code typed again expands";
}

// Typed blanks never reach the ATC box; pasted ones are removed on leaving it.
TEST_F(PrescDrugLineTest, TheAtcBoxTakesNoTypedBlank)
{
    LoadItem();
    m_line.show();
    ActivateWindow(m_line);
    QLineEdit* atc = Child<QLineEdit>("edtATCcode");
    atc->setFocus();
    atc->clear();
    // The keys also go in as small letters, so this covers the change to capitals together with
    // the dropped blank.
    QTest::keyClicks(atc, QStringLiteral("n02be01, n02ba01"));
    EXPECT_EQ(atc->text(), QStringLiteral("N02BE01,N02BA01"));
    // setText goes past the key handling as pasting does, so the blanks are in the box until the
    // focus moves to the name box.
    atc->setText(QStringLiteral("N02BE01 , N02BA01"));
    Child<QLineEdit>("edtName")->setFocus();
    EXPECT_EQ(atc->text(), QStringLiteral("N02BE01,N02BA01"));
}

// The window is not shown here: QTest sends the keys straight to the given box, so no focus is
// needed.
TEST_F(PrescDrugLineTest, TypingADiagnosisChangesTheLineAndTheAtcCodeIsTypedInCapitals)
{
    LoadItem();
    for (const char* box : {"EditDiagnosisCode", "EditDiagnosisText"}) {
        // Reset for each box, so that a change reported by the first cannot pass for one of the
        // second.
        m_modified = 0;
        QTest::keyClicks(Child<QLineEdit>(box), QStringLiteral("J06"));
        EXPECT_GT(m_modified, 0) << box;
    }
    QLineEdit* atc = Child<QLineEdit>("edtATCcode");
    atc->clear();
    QTest::keyClicks(atc, QStringLiteral("n02be01"));
    EXPECT_EQ(atc->text(), QStringLiteral("N02BE01"));
    // Typing in the middle shows whether the change to capitals keeps the caret:
    // QLineEdit::setText would move it to the end, here to 8 instead of 2.
    atc->setCursorPosition(1);
    QTest::keyClicks(atc, QStringLiteral("x"));
    EXPECT_EQ(atc->text(), QStringLiteral("NX02BE01"));
    EXPECT_EQ(atc->cursorPosition(), 2) << "the caret stays where the user types";
}

// Follows one line into three outputs: the stored row, the item of the module message and the row
// of the printout.
TEST_F(PrescDrugLineTest, TheSavedRowGoesIntoTheModuleMessageAndTheDrugPrintout)
{
    LoadItem();
    Child<QSpinBox>("SpinEditPeriod")->setValue(10);
    Child<QLineEdit>("EditDiagnosisCode")->setText(QStringLiteral("J06"));
    auto row = Rows(ModuleFields(PrescFacade::PrescriptionModule()));
    row->Append();
    ModuleMessage::TXMLQorModuleMessage document = ModuleMessage::NewQorModuleMessage();
    ModuleMessage::TXMLPrescriptionList items = document.Module().Prescription();
    // The row is saved twice on purpose, with and without the list, to show that the message item
    // depends on the second argument alone.
    m_line.SaveToRow(*row, &items);
    m_line.SaveToRow(*row);
    ASSERT_EQ(items.Count(), 1) << "only the call with the list adds an item";
    ModuleMessage::TXMLPrescription item = items.Item(0);
    EXPECT_EQ(item.Name(), QStringLiteral("Paramol"));
    EXPECT_EQ(item.Form(), QStringLiteral("Tablet"));
    EXPECT_EQ(item.AtcCode(), QStringLiteral("N02BE01"));
    // The package count of a newly loaded item, which starts at 1.
    EXPECT_EQ(item.Quantity(), 1);
    EXPECT_EQ(item.DiagnoseCode(), QStringLiteral("J06"));
    EXPECT_FALSE(item.EndDate().isEmpty());
    EXPECT_FALSE(document.OwnerDocument().ToString().contains(QStringLiteral("DrugID"))) << "an empty DrugID is left out";

    std::unique_ptr<DataSet> print = NewDrugPrintData();
    m_line.AddToPrintData(*print);
    ASSERT_EQ(print->RecordCount(), 1);
    print->First();
    EXPECT_EQ(print->FieldByName(QStringLiteral("ATCcode")).AsString(), QStringLiteral("N02BE01"));
    EXPECT_EQ(print->FieldByName(kShortForm).AsString(), QStringLiteral("TAB"));
    // The unit word is read from the box, so the check does not depend on the wording of the unit
    // list.
    EXPECT_EQ(print->FieldByName(QStringLiteral("AmountTreatment")).AsString(),
              QStringLiteral("10 ") + Child<QComboBox>("cmbPeriod")->currentText());
    // Compared with the saved row instead of a fixed date, so the printout and the stored
    // prescription must agree on the end.
    EXPECT_EQ(print->FieldByName(kEndDate).AsDateTime().date(), row->FieldByName(kEndDate).AsDateTime().date());
    EXPECT_EQ(print->FieldByName(kReimbursment).AsInteger(), 0);
}

// The warning module with its one image, open in the only frameset container.
class TWarningModule final : public TZVdaModuleOf<TWarningModule> {
public:
    static constexpr TModuleID kModuleID = TModuleID::miWarning;
    static constexpr qor::ModuleContexts kModuleContexts = kContextCasebook;

    explicit TWarningModule(QObject* owner) : TZVdaModuleOf(owner)
    {
        // Any filled pixmap will do: the test asks only whether the button has an icon, not which
        // one.
        QPixmap red(16, 16);
        red.fill(Qt::red);
        m_images << QIcon(red);
    }
    // The result points into m_images, so it can be used only while this module lives.
    TModuleImage GetModuleImage(const QString&) const override { return {&m_images, 0}; }

private:
    QList<QIcon> m_images;
};

// The smallest container that can offer a module: it reports itself as a casebook, the context the
// warning module declares, and agrees to each working date.
class TWarningContainer final : public IFramesetContainer {
public:
    ContainerType Kind() const override { return ContainerType::ctCasebook; }
    QList<TZVdaModule*> Modules() const override { return {module}; }
    bool ConfirmWorkingDate(TZVParty&) override { return true; }
    const TZVParty& Party() const override { return party; }
    void ExecuteCommand(const QString&) override {}

    TZVParty party;
    // Not owned, and to be set before Modules is called, since the list would otherwise hold a
    // null pointer.
    TZVdaModule* module = nullptr;
};

TEST_F(PrescDrugLineTest, TheSignalButtonsShowThePicturesOfTheOpenModules)
{
    TZVFrameData frameData;
    TWarningModule warnings(nullptr);
    TWarningContainer container;
    container.module = &warnings;
    // The callback holds a reference to the local container, so frameData must not ask for
    // containers after this test has ended.
    frameData.SetOnGetContainers([&container] { return QList<IFramesetContainer*>{&container}; });
    // The item is loaded only after the container can be found, because the buttons are expected
    // to have their pictures as soon as loading is done.
    LoadItem();
    EXPECT_FALSE(Child<QToolButton>("sbWarning")->icon().isNull());
    EXPECT_TRUE(Child<QToolButton>("sbAttention")->icon().isNull()) << "no attention module is open";
}

// The kind chooses the layout. Kinds 1 and 2 show the whole text at offset 2, and kind 1, a
// heading, in bold. Kinds 0 and -1 are split at the bars into date, code and text at 6, 76 and
// 120. Blanks around a part are trimmed, so "J06 " gives "J06", and an empty part is left out, so
// the entry without a date starts at 76.
TEST(PrescDiagnosisListTest, EachKindShowsItsFieldsAtTheirOffsets)
{
    using Parts = QList<TDiagnosisItemPart>;
    const struct {
        const char* text;
        int kind;
        int index;
        bool bold;
        Parts parts;
    } cases[] = {
        {"[Choose from patient´s diagnoses]", 2, 0, false, Parts{{2, QStringLiteral("[Choose from patient´s diagnoses]")}}},
        {"Chronic diagnoses", 1, 1, true, Parts{{2, QStringLiteral("Chronic diagnoses")}}},
        {"|2026-03-01|J06 | Cold|", 0, 2, false,
         Parts{{6, QStringLiteral("2026-03-01")}, {76, QStringLiteral("J06")}, {120, QStringLiteral("Cold")}}},
        {"||R05|Cough|", -1, 3, false, Parts{{76, QStringLiteral("R05")}, {120, QStringLiteral("Cough")}}},
    };
    for (const auto& test : cases) {
        const TDiagnosisItemLook look = DiagnosisItemLook(QString::fromUtf8(test.text), test.kind, test.index);
        EXPECT_EQ(look.bold, test.bold) << test.text;
        EXPECT_EQ(look.parts, test.parts) << test.text;
    }
}

// The same stored row is loaded in two modes: editing keeps its values, while a renewal takes the
// package from the register item and starts afresh in count, date and comment.
TEST_F(PrescDrugLineTest, AStoredRowLoadsItsPeriodAndARenewalItsRegistersPackage)
{
    m_line.SetLineMode(TPrescLineMode::Edit);
    const std::unique_ptr<DataSet> row = StoredRow();
    m_line.LoadFromRow(*row, nullptr);
    // The row holds no period, only its two dates; 1 to 10 March comes back as 10 with the unit
    // days.
    EXPECT_EQ(Child<QSpinBox>("SpinEditPeriod")->value(), 10);
    EXPECT_EQ(Child<QComboBox>("cmbPeriod")->currentText(), QStringLiteral("Days"));
    EXPECT_EQ(Child<QPlainTextEdit>("memComment")->toPlainText(), QStringLiteral("After meals"));
    EXPECT_EQ(Child<QSpinBox>("SpinEditPackageNum")->value(), 2);
    // isHidden tells the label's own state even though the window is never shown; isVisible would
    // be false in both halves of this test.
    EXPECT_TRUE(Child<QLabel>("lblDiffPackage")->isHidden());

    TZVPrescDrug renewal(0);
    renewal.SetForms(m_forms.get());
    renewal.SetDefaultStartDate(QDate(2026, 5, 1));
    renewal.SetLineMode(TPrescLineMode::Renew);
    m_item->Edit();
    // The register now differs from the "100 tablets" of the stored row, and this difference is
    // what brings up the label.
    m_item->FieldByName(kPackage).SetAsString(QStringLiteral("50 tablets"));
    m_item->Post();
    renewal.LoadFromRow(*row, m_item.get());
    EXPECT_FALSE(renewal.findChild<QLabel*>(QStringLiteral("lblDiffPackage"))->isHidden());
    // The stored count of 2 belonged to the old package and is not carried over.
    EXPECT_EQ(renewal.findChild<QSpinBox*>(QStringLiteral("SpinEditPackageNum"))->value(), 1);
    EXPECT_EQ(renewal.findChild<QLineEdit*>(QStringLiteral("edtPackage"))->text(), QStringLiteral("50 tablets"));
    // The new start is the default date given to the line, not the 1 March of the stored row.
    EXPECT_EQ(renewal.findChild<TZVCustomDropDownMonthCalendar*>(QStringLiteral("CalendarFrom"))->GetDate(), QDate(2026, 5, 1));
    EXPECT_TRUE(renewal.findChild<QPlainTextEdit*>(QStringLiteral("memComment"))->toPlainText().isEmpty())
        << "a renewal starts without comment";
}

TEST_F(PrescDrugLineTest, AChangedFormChangesTheFormWordOfTheDosage)
{
    LoadItem();
    // The number word "1" makes the dosage singular, so "Tablet" is looked for, in any letter
    // case, and "Capsule" goes in with its own capital.
    Child<QPlainTextEdit>("memDosage")->setPlainText(QStringLiteral("1 tablet in the morning"));
    QComboBox* form = Child<QComboBox>("cbForm");
    form->setCurrentIndex(form->findText(QStringLiteral("Capsule")));
    // QComboBox emits activated only for a choice by the user, not for setCurrentIndex, so the
    // test sends it.
    emit form->activated(form->currentIndex());
    EXPECT_EQ(Child<QPlainTextEdit>("memDosage")->toPlainText(), QStringLiteral("1 Capsule in the morning"));
    auto row = Rows(ModuleFields(PrescFacade::PrescriptionModule()));
    row->Append();
    m_line.SaveToRow(*row);
    EXPECT_EQ(row->FieldByName(kShortForm).AsString(), QStringLiteral("CAP"));
    const IZVPrescTemplateInt made = m_line.FillTemplate();
    EXPECT_EQ(made->GetForm(), QStringLiteral("Capsule"));
    EXPECT_EQ(made->GetShortForm(), QStringLiteral("CAP"));
    // The template's name is put together from name, strength and form word, while the row keeps
    // them in separate fields.
    EXPECT_EQ(made->GetName(), QStringLiteral("Paramol 500 mg Capsule"));
}

TEST_F(PrescDrugLineTest, ALineNeedsANameAndRemindsOfAMissingDiagnosis)
{
    ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    // Without a register item the name stays empty, and Validate stops with the one message
    // answered by mrOk.
    m_line.LoadNew(nullptr);
    EXPECT_FALSE(m_line.Validate());
    LoadItem();
    // Only the last argument differs from the fixture's limits; the question about the diagnosis
    // is expected after this call.
    m_line.SetIterationLimits(1, 6, false, true);
    // One answer for each of the two Validate calls below: Yes stops the first, No lets the second
    // succeed.
    dialogs.AnswerMessage(mrYes).AnswerMessage(mrNo);
    EXPECT_FALSE(m_line.Validate()) << "Yes aborts saving";
    EXPECT_TRUE(m_line.Validate());
    // One message for the missing name and the same question twice, which shows that an earlier
    // answer is not remembered.
    ASSERT_EQ(dialogs.Calls().size(), 3u);
    EXPECT_EQ(dialogs.Calls()[0].text, QStringLiteral("Required field \"Name\" not specified"));
    EXPECT_EQ(dialogs.Calls()[1].text, QStringLiteral("Diagnosis code not specified. Abort saving data?"));
}

TEST_F(PrescDrugLineTest, ADiagnosisTextWiderThanItsBoxIsShownWholeAsItsHint)
{
    // Qt holds back the resize event of a hidden widget until it is shown, and the hint has to
    // follow a change of width.
    m_line.show();
    QLineEdit* text = Child<QLineEdit>("EditDiagnosisText");
    text->setFixedWidth(80);
    text->setText(QStringLiteral("Sore throat"));
    text->setText(QStringLiteral("Acute pharyngitis caused by streptococci, with fever"));
    EXPECT_EQ(text->toolTip(), text->text());
    // Only the width changes here, so the hint must be worked out again on resizing and not just
    // on a new text.
    text->setFixedWidth(600);
    EXPECT_EQ(text->toolTip(), QString()) << "a box that shows it whole needs no hint";
    text->setText(QStringLiteral("Pharyngitis"));
    EXPECT_EQ(text->toolTip(), QString());
}

TEST_F(PrescDrugLineTest, ATemplateWithoutIterationsStartsTheLineWithOne)
{
    IZVPrescTemplateInt prescTemplate = NewPrescTemplate();
    prescTemplate->SetDrugName(QStringLiteral("Paramol"));
    prescTemplate->SetIteration(0);
    // With 3 as the first limit, the expected 1 cannot simply be that limit; it has to come from
    // how the template's 0 is treated.
    m_line.SetIterationLimits(3, 6, false, false);
    // The template is set before LoadNew, which then fills the line without a register item.
    m_line.SetTemplate(prescTemplate);
    m_line.LoadNew(nullptr);
    EXPECT_EQ(Child<QSpinBox>("SpinIterations")->value(), 1);
}

TEST_F(PrescDrugLineTest, TheOnlyDiagnosisOfTheDayIsPreselected)
{
    m_line.SetIterationLimits(1, 6, true, true);
    const QString today = QLocale().toString(QDate(2026, 3, 1), QLocale::ShortFormat);
    // Just one entry carries the day passed to FillDiagnoses. The prompt, the heading and the
    // long-term diagnosis without a date must not stand in the way of choosing it.
    const QList<TPrescDiagnosisEntry> entries = {
        {QStringLiteral("[Choose from patient´s diagnoses]"), 2},
        {QStringLiteral("Contact diagnoses"), 1},
        {QStringLiteral("|%1|J02|Pharyngitis|").arg(today), 0},
        {QStringLiteral("||Z79|Long-term medication|"), -1},
    };
    m_line.FillDiagnoses(entries, QDate(2026, 3, 1));
    EXPECT_EQ(Child<QLineEdit>("EditDiagnosisCode")->text(), QStringLiteral("J02"));
    EXPECT_EQ(Child<QLineEdit>("EditDiagnosisText")->text(), QStringLiteral("Pharyngitis"));
    QComboBox* list = Child<QComboBox>("ComboDiagnosis");
    // Entry 3 replaces the preselected code, and the list then goes back to its prompt at index 0,
    // so the choice is kept in the boxes and not in the list.
    emit list->activated(3);
    EXPECT_EQ(Child<QLineEdit>("EditDiagnosisCode")->text(), QStringLiteral("Z79"));
    EXPECT_EQ(list->currentIndex(), 0);
    emit list->activated(1);
    EXPECT_EQ(Child<QLineEdit>("EditDiagnosisCode")->text(), QStringLiteral("Z79")) << "a heading changes nothing";
}

} // namespace
// The day is compared as text in the short format of the default locale. These formats differ in
// order, separators and digits of the year, such as 3/1/26 for en_US and 2026-03-01 for sv_SE.
TEST_F(PrescDrugLineTest, TheDiagnosisOfTheDayIsFoundUnderEachLocale)
{
    m_line.SetIterationLimits(1, 6, true, true);
    for (const char* name : {"C", "en_US", "sv_SE", "da_DK", "lv_LV"}) {
        SCOPED_TRACE(name);
        // Set before the day is written and kept until the end of the pass, so that the entry and
        // the line use the same format.
        const test::ScopedDefaultLocale locale(name);
        // The day as the patient's diagnosis list writes it.
        const QString today = QLocale().toString(QDate(2026, 3, 1), QLocale::ShortFormat);
        // Emptied in each pass, as the J02 of the previous locale would otherwise satisfy the
        // check.
        Child<QLineEdit>("EditDiagnosisCode")->clear();
        m_line.FillDiagnoses({{QStringLiteral("|%1|J02|Pharyngitis|").arg(today), 0}}, QDate(2026, 3, 1));
        EXPECT_EQ(Child<QLineEdit>("EditDiagnosisCode")->text(), QStringLiteral("J02"));
    }
}

} // namespace qor::test
