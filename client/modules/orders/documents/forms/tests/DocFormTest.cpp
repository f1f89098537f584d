/*
 * Loads a report layout into a form of real Qt controls and checks their places, contents, tab
 * order, saving and printing. Most tests share one layout and one stored text: Load hands both to
 * the form, On picks the controls of a tab, and the test then reads or changes them. Values travel
 * from the stored XML or the layout into the controls, and on saving or printing back from the
 * controls. The controls are found by index in placing order, so the order of the components in
 * the layout is part of what the tests rely on.
 */
#include "ChildControls.h"
#include "FormTestLayouts.h"
#include "PrintDialogState.h"
#include "QtPrinters.h"
#include "RecordingPrinting.h"
#include "ScriptedDialogs.h"
#include "ZVFixMemo.h"
#include "ZVDropDownMonthCalendar.h"
#include "FormInputWindow.h"
#include "DemoFiles.h"
#include "LayoutXml.h"
#include "frZVDocForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::BandOf;
using test::Box;
using test::DateField;
using test::EditField;
using test::FormReport;
using test::MemoField;
using test::SubReportOf;

// Fits MainLayout page by page: the main report, the empty subreport and the subreport with Later.
// Reason occurs twice to show which one wins, When carries a time of day, the break in Notes is a
// plain LF, and Untouched has no value so that the layout's state must show.
const char* kStored = R"(<?xml version="1.0" encoding="UTF-8"?>
<AttachmentData>
 <ReportPage>
  <Data><Name>Reason</Name><Value>Stored reason</Value></Data>
  <Data><Name>Reason</Name><Value>Second reason</Value></Data>
  <Data><Name>Fasting</Name><Value>False</Value></Data>
  <Data><Name>When</Name><Value>2026-03-05T14:30:00</Value></Data>
  <Data><Name>Notes</Name><Value>one
two</Value></Data>
 </ReportPage>
 <ReportPage/>
 <ReportPage><Data><Name>Later</Name><Value>later value</Value></Data></ReportPage>
</AttachmentData>)";

// The main report: two 100-pixel bands; an empty subreport and one with a field.
Layout MainLayout()
{
    // The tests reach into this layout by index. In the first band the title is 0, the name 1, the
    // two Reason fields 2 and 3, and Fasting 4; in the second When is 0. Moving a component
    // changes these as well as the order of the controls. Both Reason fields share one user name,
    // and their tags 2 and 1 run against their placing order.
    Layout layout;
    Label title;
    title.name = "Title";
    title.text = "Referral";
    title.geometry = {10, 5, 200, 20};
    DbText name;
    name.name = "PatientName";
    name.source = {"Patient", "Name"};
    name.geometry = {220, 5, 200, 20};
    layout.report.bands.push_back(
        BandOf(100, {title, name, EditField("Reason", 30, "Own reason", 2), EditField("Reason", 60, "", 1),
                     Box("Fasting", 80, true, 3), SubReportOf({BandOf(20, {})})}));
    layout.report.bands.push_back(BandOf(100, {DateField("When", 10), MemoField("Notes", 40, "own notes"),
                                               Box("Untouched", 0, true), SubReportOf({BandOf(20, {EditField("Later", 0)})})}));
    return layout;
}

// The form keeps a pointer to the report inside data. Members are destroyed in reverse order, so
// data has to be declared before form for the report to outlive it.
class DocFormTest : public ::testing::Test {
protected:
    // The report and the stored flag are set before LoadForm, which fills the controls from them.
    // With stored false the text is passed all the same, which lets a test show that it is
    // ignored.
    void Load(const char* text, bool stored = true)
    {
        form.SetReport(&data.report);
        form.SetHasStoredValues(stored);
        form.LoadForm(QString::fromUtf8(text));
    }
    // The controls of a tab in placing order.
    template <typename T>
    QList<T*> On(int tab) const
    {
        // A tab holds a scroll area whose inner widget carries the controls. Searching its direct
        // children alone keeps the inner widgets of a compound control from shifting the indexes.
        auto* scroll = qobject_cast<QScrollArea*>(form.PageControl()->widget(tab));
        return scroll->widget()->findChildren<T*>(QString(), Qt::FindDirectChildrenOnly);
    }

    FormReport data{MainLayout()};
    TfrZVDocForm form;
};

TEST_F(DocFormTest, ControlsSitAtTheirComponentsWithBandsStackedFivePixelsApart)
{
    Load("");
    const auto edits = On<QLineEdit>(0);
    ASSERT_EQ(edits.size(), 3); // two edits and the date edit
    // The component is 20 high, and 20 * 13 / 10 gives 26.
    EXPECT_EQ(edits[0]->geometry(), QRect(10, 30, 200, 26)) << "height 13/10 of the component's";
    const auto* date = qobject_cast<TZVDropDownMonthCalendar*>(edits[2]);
    ASSERT_NE(date, nullptr);
    // The second band starts at 100 + 5 = 105, so a top of 10 becomes 115; the width is 200 * 15 /
    // 10 = 300.
    EXPECT_EQ(date->geometry(), QRect(10, 115, 300, 26)) << "second band 105 lower, width 15/10";
    const auto memos = On<QPlainTextEdit>(0);
    ASSERT_EQ(memos.size(), 1);
    // Band start 105 plus the memo's top of 40.
    EXPECT_EQ(memos[0]->y(), 145);
    const auto boxes = On<QCheckBox>(0);
    ASSERT_EQ(boxes.size(), 2);
    // The 13 pixel box is centred on its 20 pixel high component: the middle is at 80 + 10 = 90,
    // and 7 above that is 83.
    EXPECT_EQ(boxes[0]->geometry(), QRect(10, 80 + 10 - 7, 13, 13));
    EXPECT_TRUE(boxes[0]->text().isEmpty());
    const auto labels = On<QLabel>(0);
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(labels[0]->text(), "Referral");
    // This text is not in the layout; it comes from the Name field of the Patient pipeline.
    EXPECT_EQ(labels[1]->text(), "Ada Lind");
}

TEST_F(DocFormTest, AnEmptySubreportGetsNoTabButKeepsTheIndexOfLaterPages)
{
    Load(kStored);
    // The layout has three report pages but the second is empty, so two tabs remain and their
    // captions count without a gap.
    ASSERT_EQ(form.PageControl()->count(), 2);
    EXPECT_EQ(form.PageControl()->tabText(0), "Page 1");
    EXPECT_EQ(form.PageControl()->tabText(1), "Page 2");
    // Tab 1 shows report page 2. Taking values by tab index would read the empty page and leave
    // this edit blank.
    EXPECT_EQ(On<QLineEdit>(1).at(0)->text(), "later value");
    for (const auto& pipeline : data.report.Context().Pipelines())
        EXPECT_FALSE(pipeline->Visible());
}

TEST_F(DocFormTest, StoredValuesFillTheControlsAndTheFirstOfANameServesEveryComponent)
{
    Load(kStored);
    const auto edits = On<QLineEdit>(0);
    EXPECT_EQ(edits[0]->text(), "Stored reason");
    // The stored "Second reason" is not matched to the second field; both fields look up the name
    // and get its first entry.
    EXPECT_EQ(edits[1]->text(), "Stored reason");
    // The stored value also has the time 14:30, which the date control leaves out.
    EXPECT_EQ(static_cast<TZVDropDownMonthCalendar*>(edits[2])->GetDate(), QDate(2026, 3, 5));
    EXPECT_EQ(On<QPlainTextEdit>(0).at(0)->toPlainText(), "one\ntwo");
    const auto boxes = On<QCheckBox>(0);
    EXPECT_FALSE(boxes[0]->isChecked()) << "a stored False wins over the layout's checked";
    EXPECT_TRUE(boxes[1]->isChecked()) << "without a stored value the layout's state";
}

// A new user editing the demo's filled-in form finds its values in the fields of its form.
TEST(DemoDocFormTest, TheDemoFormsValuesFillEveryFieldOfItsLayout)
{
    // The demo's layout and its values are separate texts joined by the field names alone, so a
    // name changed in one of them shows up here as a field without its value.
    const DemoForm demo = DemoBloodPressureForm(QDate(2026, 12, 20));
    FormReport data{LoadLayout(demo.layout)};
    TfrZVDocForm form;
    form.SetReport(&data.report);
    form.SetHasStoredValues(true);
    form.LoadForm(demo.values);
    auto* scroll = qobject_cast<QScrollArea*>(form.PageControl()->widget(0));
    ASSERT_NE(scroll, nullptr);
    const auto edits = scroll->widget()->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(edits.size(), 3);
    EXPECT_EQ(edits[0]->text(), "152");
    EXPECT_EQ(edits[1]->text(), "94");
    ASSERT_NE(qobject_cast<TZVDropDownMonthCalendar*>(edits[2]), nullptr);
    EXPECT_EQ(static_cast<TZVDropDownMonthCalendar*>(edits[2])->GetDate(), QDate(2026, 12, 20));
    const auto memos = scroll->widget()->findChildren<QPlainTextEdit*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(memos.size(), 1);
    EXPECT_EQ(memos[0]->toPlainText(),
              "Still above target despite amlodipine.\nAdd an ACE inhibitor; home readings for two weeks.");
    const auto boxes = scroll->widget()->findChildren<QCheckBox*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0]->isChecked()) << "stored ticked over the blank form's unticked";
}

TEST_F(DocFormTest, WithoutStoredValuesTheLayoutsOwnContentShows)
{
    // The same stored text as in the other tests, but flagged as not stored, so none of it may
    // reach the controls.
    Load(kStored, false);
    const auto edits = On<QLineEdit>(0);
    EXPECT_EQ(edits[0]->text(), "Own reason");
    EXPECT_TRUE(edits[1]->text().isEmpty());
    // The layout's date field has no text, which must give an empty date and not today's.
    EXPECT_TRUE(static_cast<TZVDropDownMonthCalendar*>(edits[2])->IsDateEmpty());
    EXPECT_EQ(On<QPlainTextEdit>(0).at(0)->toPlainText(), "own notes");
    EXPECT_TRUE(On<QCheckBox>(0).at(0)->isChecked());
}

// The next widget after w in the focus chain that is one of the inputs.
QWidget* NextInput(QWidget* w, const QList<QWidget*>& inputs)
{
    // The focus chain is a ring that also runs through widgets such as the scroll area, so those
    // are skipped. The walk ends on coming back to w, and the result is null when no other input
    // was met.
    for (QWidget* next = w->nextInFocusChain(); next && next != w; next = next->nextInFocusChain()) {
        if (inputs.contains(next))
            return next;
    }
    return nullptr;
}

TEST_F(DocFormTest, InputsFollowTheTagsOfTheirComponents)
{
    Load("");
    const auto edits = On<QLineEdit>(0);
    const auto boxes = On<QCheckBox>(0);
    const auto memos = On<QPlainTextEdit>(0);
    // Of the tagged inputs, the second Reason edit has tag 1 and the first has tag 2, so they swap
    // places; Fasting with tag 3 comes last.
    const QList<QWidget*> order = form.InputControls(0);
    // Untagged first in placing order, then tags 1, 2, 3.
    EXPECT_EQ(order, (QList<QWidget*>{edits[2], memos[0], boxes[1], edits[1], edits[0], boxes[0]}));
    // The last input is not checked, since the chain leads from it out of this list.
    for (int i = 0; i + 1 < order.size(); ++i)
        EXPECT_EQ(NextInput(order[i], order), order[i + 1]) << i;
}

TEST_F(DocFormTest, SavingWritesTheControlsIntoTheLayoutAndGivesTheirValues)
{
    Load(kStored);
    const auto edits = On<QLineEdit>(0);
    // The other Reason edit keeps its stored text. The value found after saving is still "Typed",
    // because the first of a name counts.
    edits[0]->setText("Typed");
    static_cast<TZVDropDownMonthCalendar*>(edits[2])->Clear();
    On<QCheckBox>(0).at(0)->setChecked(true);
    // Empties the one field of its page, to see that the page itself stays in the saved data.
    On<QLineEdit>(1).at(0)->setText("");

    // SaveValues does two things checked below: it writes the controls into the report's layout
    // and returns the same values as XML.
    const auto values = GetAttachmentData(form.SaveValues());

    const auto& main = data.report.GetLayout().report;
    EXPECT_EQ(std::get<Input>(main.bands[0].components[2]).text, "Typed");
    EXPECT_TRUE(std::get<Input>(main.bands[1].components[0]).text.isEmpty()) << "an emptied date clears its field";
    EXPECT_TRUE(std::get<CheckBox>(main.bands[0].components[4]).checked);
    ASSERT_EQ(values.ReportPages().size(), 3);
    const auto& first = values.ReportPages()[0];
    EXPECT_EQ(*first.Find("Reason"), "Typed");
    EXPECT_EQ(*first.Find("Fasting"), "True");
    // An empty date is left out of the saved values, not stored as an empty text.
    EXPECT_EQ(first.Find("When"), nullptr);
    // The control holds a plain LF; the saved value has CR LF.
    EXPECT_EQ(*first.Find("Notes"), "one\r\ntwo");
    // The page is still the third although it has no data, so values keep their place on the next
    // load.
    EXPECT_TRUE(values.ReportPages()[2].Data.isEmpty());
}

TEST_F(DocFormTest, PrintingPrintsTheTypedValuesAndHidesThePipelinesAgain)
{
    // Has to exist before the click, so that the print goes to the recording printer.
    test::RecordingPrinting printing;
    Load("");
    On<QLineEdit>(0).at(0)->setText("Printed reason");
    form.PrintButton()->click();

    ASSERT_EQ(printing.printer.printed.size(), 1u);
    EXPECT_TRUE(printing.printer.printed.front().Dump().contains("Printed reason"));
    // The patient's name comes from a pipeline, so it is printed only if the pipelines are made
    // visible for the print.
    EXPECT_TRUE(printing.printer.printed.front().Dump().contains("Ada Lind")) << "the pipelines were visible";
    for (const auto& pipeline : data.report.Context().Pipelines())
        EXPECT_FALSE(pipeline->Visible());
    // This state belongs to the process and outlives the test, so the flag is put back for the
    // tests that follow.
    ProcessPrintDialogState().printCancelled = false;
}

TEST_F(DocFormTest, ACheckBoxWidensWithACaptionWhileFocused)
{
    Load("");
    // A widget that is not shown cannot take the focus, and the events have to be processed before
    // the focus change is seen.
    form.show();
    QCheckBox* box = On<QCheckBox>(0).at(0);
    box->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(box->hasFocus());
    EXPECT_EQ(box->text(), "I");
    EXPECT_EQ(box->width(), 25);
    On<QLineEdit>(0).at(0)->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(box->text().isEmpty());
    // The box must shrink back, or it would stay wider than its place after the focus has left.
    EXPECT_EQ(box->width(), 13);
}

// A fixed memo measures its lines at the size of its component, not at a control's first size.
TEST(DocFormFixMemoTest, AFixedMemoHoldsTheLinesItsComponentHasRoomFor)
{
    // Records message boxes. One would appear here if the text were put in while the memo was
    // still too small for three lines.
    test::ScriptedDialogs dialogs;
    Input notes = MemoField("Notes", 0, "one\ntwo\nthree", InputKind::FixMemo);
    notes.geometry.height = 120;
    Layout layout;
    layout.report.bands.push_back(BandOf(200, {notes}));
    FormReport data{std::move(layout)};
    TfrZVDocForm form;
    form.SetReport(&data.report);
    form.LoadForm(QString());

    auto* memo = form.PageControl()->findChild<TZVFixMemo*>();
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->toPlainText(), "one\ntwo\nthree");
    EXPECT_TRUE(dialogs.Calls().empty()) << "the layout's own three lines fit";
    // Of the component's height of 120, 6 are taken off for the frame around the text. With a line
    // spacing of 15, for example, 114 / 15 gives 7 whole lines.
    EXPECT_EQ(memo->LineCapacity(), (notes.geometry.height - 6) / memo->fontMetrics().lineSpacing());
}

TEST(DocFormToolsTest, TheToolPanelShowsCloseAndPrintAndHidesNameAndAddress)
{
    TfrZVDocForm form;
    // isVisible is false for the children of a form that is not shown, so without this the checks
    // for hidden controls would prove nothing.
    form.show();
    EXPECT_FALSE(form.NameEdit()->isVisible());
    EXPECT_FALSE(form.AddressButton()->isVisible());
    EXPECT_TRUE(form.CloseButton()->isVisible());
    EXPECT_TRUE(form.PrintButton()->isVisible());
    EXPECT_EQ(form.CloseButton()->text(), "Close");
    QStringList names;
    form.SetOnNameChanged([&](const QString& name) { names << name; });
    // The edit is hidden by default and must be shown to take the focus. Each key then reports the
    // whole name so far, not the single letter.
    form.NameEdit()->show();
    form.NameEdit()->setFocus();
    QTest::keyClicks(form.NameEdit(), "ab");
    EXPECT_EQ(names, QStringList({"a", "ab"}));
}

TEST(FormInputWindowTest, TheWindowShowsTheFormFromTheLayoutWithoutItsNameEdit)
{
    FormReport data{MainLayout()};
    QWidget window;
    // The TFormInputWindow is a temporary that is gone after this statement. The form is found
    // among the window's children afterwards, so it does not depend on that object.
    TFormInputWindow().ShowFormInWindow(window, data.report);
    window.show();
    auto* form = window.findChild<TfrZVDocForm*>();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->NameEdit()->isVisible());
    EXPECT_FALSE(form->NameLabel()->isVisible());
    EXPECT_EQ(form->PageControl()->count(), 2);
    QStringList texts;
    for (const QLineEdit* edit : form->PageControl()->findChildren<QLineEdit*>())
        texts << edit->text();
    // The stored flag is not set here, so the layout's own text is what the window shows.
    EXPECT_TRUE(texts.contains("Own reason")) << texts.join('|').toStdString();
    EXPECT_EQ(form->geometry(), window.rect()) << "the form fills the window";
}

} // namespace
} // namespace qor
