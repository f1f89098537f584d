/*
 * Drives the report designer window through its own widgets and checks the layout that comes out.
 * Most tests share a fixture that opens a window over a small sample layout, finds controls by
 * object name, clicks, types, drags or turns the wheel, and then reads the edited layout, the
 * selection and the undo count back from the window. Whole layouts are compared by their saved
 * text, so an undo is complete when that text is the same again. Derived fixtures swap in a layout
 * with a subreport, build field drops or work on the XML tab. The modal entry points are tested
 * last: they block, so a script is queued first and acts on the window while it is open.
 */
#include "ChildControls.h"
#include "DataSet.h"
#include "DesignerDocument.h"
#include "DesignerFieldList.h"
#include "DesignerPage.h"
#include "DesignerPropertyTable.h"
#include "DesignerTree.h"
#include "DesignerXmlTab.h"
#include "LayoutXml.h"
#include "ReportDesignerWindow.h"
#include "ReportLayoutDesigner.h"
#include "ReportPipeline.h"
#include "ScriptedDialogs.h"
#include "ZVCustomSettings.h"
#include "ZVFrameData.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>

namespace qor {
namespace {

// The mouse and keyboard tests calculate from these numbers: Label1 spans 16 to 116 across and 8
// to 28 down, in a band 80 high. The order gives the indexes, Label1 as component 0 and DbText1 as
// 1, and the names decide which numbers new components get, so changing this text changes many
// expectations.
const char* const kLayoutText = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Warning">
    <band kind="detail" height="80">
      <label name="Label1" left="16" top="8" width="100" height="20">Warnings</label>
      <dbText name="DbText1" left="16" top="40" width="200" height="20" pipeline="Warning" field="Text"/>
    </band>
  </report>
</qor-layout>
)";

Layout SampleLayout()
{
    return LoadLayout(kLayoutText);
}

// Each entry is a pipeline's name, its user name and its fields, a field being a name and an
// optional alias. The two differ on purpose: "Warning" is a user name over MainDataSet, and F12
// carries the alias BloodGroup, so a test can tell which of the names the designer uses.
std::vector<DesignerPipeline> SamplePipelines()
{
    return {{QStringLiteral("MainDataSet"), QStringLiteral("Warning"), {{QStringLiteral("Text"), {}}}},
            {QStringLiteral("PatientCodes"),
             QStringLiteral("PatientCodes"),
             {{QStringLiteral("F12"), QStringLiteral("BloodGroup")}}}};
}

// The first number is the band, the second the component within it; -1 stands for the band itself.
const ItemRef kBand{0, -1};
const ItemRef kLabel{0, 0};

// Reads the part the component kinds have in common, so a test can check name, font or geometry
// without knowing which alternative is held. The result refers into the given layout, so take it
// after the edit and drop it once the component is deleted.
const ComponentBase& CommonOf(const Layout& layout, const ItemRef& ref)
{
    return Common(ComponentAt(layout, ref));
}

// Types into a line editor of the property table and finishes with Return.
void Type(QWidget* editor, const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(editor);
    // A fatal assertion ends only this helper; the calling test runs on with the failure recorded.
    // A null editor ends here too, since the cast of null gives null.
    ASSERT_NE(edit, nullptr);
    // The keys must replace the old value; without the selection they would be added to the text
    // already in the editor.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// A designer window over the sample layout in a session with an empty settings tree.
class DesignerWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings must be in place before the window opens, because it restores grid size,
        // snapping and zoom from them. With an empty tree a test starts from the defaults: a grid
        // of 8, snapping on and 100 percent.
        frameData.SetSettings(std::make_unique<TRegItem>());
        Open(SampleLayout());
    }

    // May be called again within a test. The new window is built before the assignment destroys
    // the old one, so control pointers and layout references taken from the earlier window are
    // invalid afterwards.
    void Open(const Layout& layout, DesignerPalette palette = DesignerPalette::Report)
    {
        window = std::make_unique<ReportDesignerWindow>(layout, SamplePipelines(), QStringLiteral("Design"), nullptr, palette);
        window->show();
        // Delivers the events that showing the window has posted, so that they are handled before
        // a test measures rectangles or clicks.
        QCoreApplication::sendPostedEvents();
    }

    template <typename T>
    T* Child(const char* name) const
    {
        // The lookup runs on each call and so finds the control in the current window, also after
        // Open has replaced it.
        return test::Control<T>(*window, name);
    }

    DesignerPage* Page() const { return Child<DesignerPage>("pgDesign"); }
    const Layout& Edited() const { return window->EditedLayout(); }
    QByteArray Saved() const { return SaveLayout(Edited()); }

    // Goes through the tree widget instead of the document, so it also tests that the document
    // follows the tree. Qt signals a change only when the current item really changes, so choosing
    // the item that is already current does nothing.
    void SelectInTree(const ItemRef& ref)
    {
        auto* tree = Child<DesignerTree>("tvStructure");
        tree->setCurrentItem(tree->ItemOf(ref));
    }

    // A missing editor is recorded with the property's name and null is returned. ADD_FAILURE is
    // used because the ASSERT macros need a function that returns void.
    QWidget* Editor(const char* property) const
    {
        QWidget* editor = Child<DesignerPropertyTable>("tblProperties")->EditorOf(QLatin1String(property));
        if (!editor)
            ADD_FAILURE() << "no editor for " << property;
        return editor;
    }

    // Both points are pixels on the page, not layout units, so at another zoom the caller has to
    // scale the distance. One move event is enough to carry the whole distance.
    void Drag(const QPoint& from, const QPoint& to)
    {
        QTest::mousePress(Page(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(Page(), to);
        QTest::mouseRelease(Page(), Qt::LeftButton, Qt::NoModifier, to);
    }

    // Declared before the window so that it outlives it: members are destroyed in reverse order,
    // the window first, then the scripted dialogs, then the session.
    TZVFrameData frameData;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<ReportDesignerWindow> window;
};

// One property edited through its editor in the table.
struct TableEditCase {
    const char* property;
    // Receives the editor found for the property and makes the change as a user would.
    std::function<void(QWidget*)> edit;
    // Looks at the label after the edit. It has to be false for the untouched sample label,
    // otherwise the case would pass without any change.
    std::function<bool(const Label&)> changed;
};

class PropertyTableEditTest : public DesignerWindowTest, public ::testing::WithParamInterface<TableEditCase> {};

TEST_P(PropertyTableEditTest, AnEditChangesTheLayoutAndUndoRestoresIt)
{
    const QByteArray original = Saved();
    SelectInTree(kLabel);
    ASSERT_EQ(window->Document().Selection(), kLabel);

    GetParam().edit(Editor(GetParam().property));

    EXPECT_TRUE(GetParam().changed(std::get<Label>(ComponentAt(Edited(), kLabel))));
    // Typing sends one key at a time, yet the whole edit must be a single step, so that one undo
    // below brings back the original text.
    EXPECT_EQ(window->Document().UndoStack().count(), 1);
    Child<QAction>("actUndo")->trigger();
    EXPECT_EQ(Saved(), original);
}

// The cases cover line edits, a spin box, a check box and a combo box. The wordWrap case relies on
// the box being unchecked at first, since a click toggles it, and the align case on entry 2 being
// right alignment, so reordering that list breaks it.
INSTANTIATE_TEST_SUITE_P(
    Editors, PropertyTableEditTest,
    ::testing::Values(TableEditCase{"text", [](QWidget* e) { Type(e, QStringLiteral("Hints")); },
                                    [](const Label& l) { return l.text == "Hints"; }},
                      TableEditCase{"userName", [](QWidget* e) { Type(e, QStringLiteral("Title")); },
                                    [](const Label& l) { return l.userName == "Title"; }},
                      TableEditCase{"font", [](QWidget* e) { Type(e, QStringLiteral("DejaVu Serif,12,bold")); },
                                    [](const Label& l) { return l.font.family == "DejaVu Serif" && l.font.bold; }},
                      TableEditCase{"color", [](QWidget* e) { Type(e, QStringLiteral("#ff0000")); },
                                    [](const Label& l) { return l.color == QColor(Qt::red); }},
                      TableEditCase{"left", [](QWidget* e) { qobject_cast<QSpinBox*>(e)->setValue(48); },
                                    [](const Label& l) { return l.geometry.left == 48; }},
                      TableEditCase{"wordWrap", [](QWidget* e) { qobject_cast<QCheckBox*>(e)->click(); },
                                    [](const Label& l) { return l.wordWrap; }},
                      TableEditCase{"align", [](QWidget* e) { qobject_cast<QComboBox*>(e)->setCurrentIndex(2); },
                                    [](const Label& l) { return l.align == TextAlign::Right; }}));

TEST_F(DesignerWindowTest, TheTableFollowsTheSelectionAndShowsDataSources)
{
    SelectInTree(ItemRef{0, 1});
    EXPECT_EQ(qobject_cast<QLineEdit*>(Editor("pipeline"))->text(), "Warning");
    EXPECT_EQ(qobject_cast<QLineEdit*>(Editor("field"))->text(), "Text");
    // Selecting the band must replace the editors of the data text; 80 is the band height in the
    // sample layout.
    SelectInTree(ItemRef{0, -1});
    EXPECT_EQ(qobject_cast<QSpinBox*>(Editor("height"))->value(), 80);
}

TEST_F(DesignerWindowTest, AnInvalidFontIsReportedAndChangesNothing)
{
    // The answer has to be queued before the edit, because the error message comes up while Type
    // is still sending Return.
    dialogs.AnswerMessage(mrOk);
    const QByteArray original = Saved();
    SelectInTree(kLabel);
    Type(Editor("font"), QStringLiteral("no size"));

    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].type, MsgDlgType::mtError);
    EXPECT_EQ(Saved(), original);
    EXPECT_EQ(window->Document().UndoStack().count(), 0);
    // The editor is looked up again and must show the font still in the layout, not the rejected
    // text.
    EXPECT_EQ(qobject_cast<QLineEdit*>(Editor("font"))->text(), CommonOf(Edited(), kLabel).font.ToText());
}

TEST_F(DesignerWindowTest, ThePaletteAddsBandsInPrintOrderAndComponentsToTheSelectedBand)
{
    Child<QAction>("add_pageHeader")->trigger();
    ASSERT_EQ(Edited().report.bands.size(), 2u);
    // The header is added after the detail band but prints before it, so it takes index 0 and the
    // sample's detail band moves to index 1.
    EXPECT_EQ(Edited().report.bands[0].kind, BandKind::PageHeader);
    EXPECT_EQ(window->Document().Selection(), (ItemRef{0, -1}));

    Child<QAction>("add_label")->trigger();
    ASSERT_EQ(Edited().report.bands[0].components.size(), 1u);
    // Label1 sits in the detail band, not in this one, so the number shows that names are counted
    // across bands.
    EXPECT_EQ(CommonOf(Edited(), ItemRef{0, 0}).name, "Label2");
    EXPECT_EQ(Child<DesignerTree>("tvStructure")->ItemOf(ItemRef{0, 0})->text(0), "Label2 (label)");

    Child<QAction>("add_dbMemo")->trigger();
    EXPECT_TRUE(std::holds_alternative<DbMemo>(ComponentAt(Edited(), ItemRef{0, 1})));

    Child<QAction>("actUndo")->trigger();
    EXPECT_EQ(Edited().report.bands[0].components.size(), 1u);
    // Undo removes the memo at {0, 1}, so the selection must go back to a component that still
    // exists, here the label, and the table must follow it.
    EXPECT_EQ(window->Document().Selection(), (ItemRef{0, 0}));
    EXPECT_EQ(qobject_cast<QLineEdit*>(Editor("name"))->text(), "Label2");
}

TEST_F(DesignerWindowTest, ThePaletteAddsEachKindOfFillInFieldWithItsDefaults)
{
    struct Case {
        const char* action;
        InputKind kind;
        const char* text; // none: the field's name
        int width;
        int height;
    };
    const Case cases[] = {
        {"add_input_edit", InputKind::Edit, nullptr, 100, 20},
        {"add_input_date", InputKind::Date, nullptr, 100, 20},
        {"add_input_fixMemo", InputKind::FixMemo, nullptr, 200, 40},
        {"add_input_memo", InputKind::Memo, nullptr, 200, 40},
        {"add_input_diagnosis", InputKind::Diagnosis, "Diagnos picker", 288, 20},
    };
    // The input actions exist only in the form palette, and an empty layout has no band to take a
    // field, so a detail band is added first.
    Open(Layout{}, DesignerPalette::Form);
    Child<QAction>("add_detail")->trigger();
    for (const Case& test : cases) {
        Child<QAction>(test.action)->trigger();
        // Adding a component selects it, which is how the test finds the new field without working
        // out its index. The reference is taken afresh in each round because the next addition
        // changes the layout.
        const Component& added = ComponentAt(Edited(), window->Document().Selection());
        ASSERT_TRUE(std::holds_alternative<Input>(added)) << test.action;
        const Input& input = std::get<Input>(added);
        EXPECT_EQ(input.kind, test.kind) << test.action;
        EXPECT_EQ(input.text, test.text ? QString::fromLatin1(test.text) : input.name) << test.action;
        EXPECT_EQ(input.geometry.width, test.width) << test.action;
        EXPECT_EQ(input.geometry.height, test.height) << test.action;
        EXPECT_FALSE(input.autoSize) << test.action;
        EXPECT_FALSE(input.wordWrap) << test.action;
        window->Document().Select(window->Document().Selection().BandRef());
    }
    // Leaves a picture of the filled band in the test output folder; no check depends on it.
    window->resize(1100, 600);
    window->grab().save(QStringLiteral(QOR_TEST_OUTPUT_DIR "/designer-fill-in-fields.png"));
}

// A printout's palette has no fill-in fields; a form's has them, its memo in the plain memo's place.
TEST_F(DesignerWindowTest, FillInFieldsAreOfferedOnlyForForms)
{
    // Lists the palette in toolbar order without the "add_" prefix and cuts it at the first band.
    // If no entry were called "title", indexOf would give -1, mid would return the whole list and
    // the comparison would fail on the extra band entries.
    const auto palette = [this] {
        QStringList entries;
        for (QAction* action : Child<QToolBar>("tbPalette")->actions())
            if (action->objectName().startsWith(QStringLiteral("add_")))
                entries << action->objectName().mid(4);
        return entries.mid(0, entries.indexOf(QStringLiteral("title"))); // the components, before the bands
    };
    Open(Layout{});
    EXPECT_EQ(palette(), (QStringList{"label", "memo", "dbText", "dbMemo", "richText", "dbRichText", "variable", "line", "shape",
                                      "image", "subReport", "checkBox"}));
    Open(Layout{}, DesignerPalette::Form);
    // The order is checked as well: input_memo takes the place of memo, and the other four inputs
    // stand between subReport and checkBox.
    EXPECT_EQ(palette(),
              (QStringList{"label", "input_memo", "dbText", "dbMemo", "richText", "dbRichText", "variable", "line", "shape",
                           "image", "subReport", "input_edit", "input_date", "input_fixMemo", "input_diagnosis", "checkBox"}));
}

TEST_F(DesignerWindowTest, ComponentsNeedABandFirst)
{
    // Without a band the action is present but disabled. Adding the band must enable it in the
    // same window, through the change to the document.
    Open(Layout{});
    EXPECT_FALSE(Child<QAction>("add_label")->isEnabled());
    Child<QAction>("add_detail")->trigger();
    EXPECT_TRUE(Child<QAction>("add_label")->isEnabled());
}

TEST_F(DesignerWindowTest, MovingWithTheMouseSnapsTheEdgesToTheGrid)
{
    const QRect label = Page()->ComponentRect(kLabel);
    // The label is not selected beforehand; the press at its centre has to pick it up. The offset
    // avoids multiples of 8 so that snapping shows in the result.
    Drag(label.center(), label.center() + QPoint(13, 5));

    const Geometry& geometry = CommonOf(Edited(), kLabel).geometry;
    EXPECT_EQ(geometry.left, 32); // 16 + 13 to the 8 grid
    EXPECT_EQ(geometry.top, 16);  // 8 + 5
    // A move must leave the size alone, even though the position is snapped.
    EXPECT_EQ(geometry.width, 100);
    EXPECT_EQ(window->Document().UndoStack().count(), 1);
}

TEST_F(DesignerWindowTest, ResizingByTheHandleSnapsTheLowerRightCorner)
{
    QTest::mouseClick(Page(), Qt::LeftButton, Qt::NoModifier, Page()->ComponentRect(kLabel).center());
    // The handle is asked for after the click has selected the label, and its centre is where the
    // resize begins.
    const QPoint corner = Page()->HandleRect(kLabel).center();
    // The edges are snapped and the size follows from them: 116 + 22 = 138 goes to 136, less the
    // left of 16 gives 120; 28 + 9 = 37 goes to 40, less the top of 8 gives 32.
    Drag(corner, corner + QPoint(22, 9));

    const Geometry& geometry = CommonOf(Edited(), kLabel).geometry;
    EXPECT_EQ(geometry.left, 16);
    EXPECT_EQ(geometry.width, 120); // right edge 116 + 22 to 136
    EXPECT_EQ(geometry.height, 32); // bottom 28 + 9 to 40
}

TEST_F(DesignerWindowTest, WithoutSnappingTheMouseMovesByThePixel)
{
    Child<QCheckBox>("chkSnapToGrid")->setChecked(false);
    const QRect label = Page()->ComponentRect(kLabel);
    Drag(label.center(), label.center() + QPoint(13, 5));
    // Same drag as in the snapping test, but the sums stay as they are: 16 + 13 = 29 and 8 + 5 =
    // 13.
    EXPECT_EQ(CommonOf(Edited(), kLabel).geometry.left, 29);
    EXPECT_EQ(CommonOf(Edited(), kLabel).geometry.top, 13);
}

TEST_F(DesignerWindowTest, AClickWithoutMovingSelectsAndChangesNothing)
{
    QTest::mouseClick(Page(), Qt::LeftButton, Qt::NoModifier, Page()->ComponentRect(ItemRef{0, 1}).center());
    EXPECT_EQ(window->Document().Selection(), (ItemRef{0, 1}));
    // A press and release without movement must not be recorded as a move by zero, or each click
    // would add an undo step.
    EXPECT_EQ(window->Document().UndoStack().count(), 0);
    // This point is at 75 of the band's 80 units. DbText1 ends at 40 + 20 = 60, so the click meets
    // the bare band.
    QTest::mouseClick(Page(), Qt::LeftButton, Qt::NoModifier, Page()->BandRect(kBand).bottomRight() - QPoint(4, 4));
    EXPECT_EQ(window->Document().Selection(), (ItemRef{0, -1}));
}

TEST_F(DesignerWindowTest, ArrowKeysNudgeAndShiftArrowsResizeByOnePixel)
{
    window->Document().Select(kLabel);
    QTest::keyClick(Page(), Qt::Key_Right);
    QTest::keyClick(Page(), Qt::Key_Up);
    QTest::keyClick(Page(), Qt::Key_Down, Qt::ShiftModifier);
    const Geometry& geometry = CommonOf(Edited(), kLabel).geometry;
    // Snapping is still on, yet the keys move by single pixels: 16 + 1 = 17 and 8 - 1 = 7, neither
    // of them on the grid. With Shift the height grows from 20 to 21 and the top stays.
    EXPECT_EQ(geometry.left, 17);
    EXPECT_EQ(geometry.top, 7);
    EXPECT_EQ(geometry.height, 21);
    EXPECT_EQ(window->Document().UndoStack().count(), 3);

    QTest::keyClick(Page(), Qt::Key_Delete);
    // Only DbText1 is left. The geometry reference above belonged to the deleted label and must
    // not be read from here on.
    EXPECT_EQ(Edited().report.bands[0].components.size(), 1u);
}

TEST_F(DesignerWindowTest, ThePaletteAndTheTableOfferBothRichTextKinds)
{
    window->Document().Select(kBand);
    Child<QAction>("add_richText")->trigger();
    // The band already holds components 0 and 1, so the first addition gets index 2 and the second
    // index 3.
    const ItemRef rich{0, 2};
    ASSERT_TRUE(std::holds_alternative<RichText>(ComponentAt(Edited(), rich)));
    Type(Editor("html"), QStringLiteral("<p><b>Allergies</b></p>"));
    EXPECT_EQ(std::get<RichText>(ComponentAt(Edited(), rich)).html, "<p><b>Allergies</b></p>");
    qobject_cast<QCheckBox*>(Editor("stretch"))->click();
    EXPECT_TRUE(std::get<RichText>(ComponentAt(Edited(), rich)).stretch);

    window->Document().Select(kBand);
    Child<QAction>("add_dbRichText")->trigger();
    const ItemRef dbRich{0, 3};
    ASSERT_TRUE(std::holds_alternative<DbRichText>(ComponentAt(Edited(), dbRich)));
    Type(Editor("pipeline"), QStringLiteral("Warning"));
    // The sample's Warning pipeline lists only Text, so this also shows that the table accepts a
    // field that is not offered.
    Type(Editor("field"), QStringLiteral("Comment"));
    EXPECT_EQ(DataFieldText(std::get<DbRichText>(ComponentAt(Edited(), dbRich)).source), "[Warning.Comment]");
    // Two additions and four property edits (html, stretch, pipeline and field) make 6; changing
    // the selection adds no step.
    EXPECT_EQ(window->Document().UndoStack().count(), 6);
    EXPECT_EQ(SaveLayout(LoadLayout(Saved())), Saved());
}

TEST_F(DesignerWindowTest, CtrlAndTheWheelZoomInStepsAndTheZoomBoxFollows)
{
    const QSize atHundred = Page()->sizeHint();
    // Sends the wheel event straight to the page. A delta of 120 is one notch of an ordinary
    // wheel, and its sign gives the direction.
    const auto wheel = [this](int delta, Qt::KeyboardModifiers modifiers) {
        const QPointF at = Page()->rect().center();
        QWheelEvent event(at, Page()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers, Qt::NoScrollPhase,
                          false);
        QCoreApplication::sendEvent(Page(), &event);
    };
    auto* box = Child<QComboBox>("cbxZoom");

    wheel(120, Qt::ControlModifier);
    EXPECT_EQ(Page()->Zoom(), 150);
    EXPECT_EQ(box->currentText(), "150 %");
    // Two notches down from 150 go through 100 to 75.
    wheel(-120, Qt::ControlModifier);
    wheel(-120, Qt::ControlModifier);
    EXPECT_EQ(Page()->Zoom(), 75);
    // Without Ctrl the wheel must leave the zoom alone.
    wheel(120, Qt::NoModifier);
    EXPECT_EQ(Page()->Zoom(), 75);

    box->setCurrentIndex(box->findText("200 %"));
    EXPECT_EQ(Page()->Zoom(), 200);
    // Scaled sizes are rounded to whole pixels, hence the tolerance of one.
    EXPECT_NEAR(Page()->sizeHint().width(), 2 * atHundred.width(), 1);
    EXPECT_NEAR(Page()->ComponentRect(kLabel).width(), 200, 1);
    for (int i = 0; i < 4; ++i)
        wheel(120, Qt::ControlModifier);
    EXPECT_EQ(Page()->Zoom(), 400);
    // A value below the smallest step is raised to 25, and the box shows the zoom in use, not the
    // one asked for.
    Page()->SetZoom(10);
    EXPECT_EQ(Page()->Zoom(), 25);
    EXPECT_EQ(box->currentText(), "25 %");
}

class ZoomedEditTest : public DesignerWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(ZoomedEditTest, MovingAndResizingFollowTheMouseInLayoutUnits)
{
    // Snapping would hide the conversion under test: 28 and 12, expected below, are not on the 8
    // grid.
    Child<QCheckBox>("chkSnapToGrid")->setChecked(false);
    Page()->SetZoom(GetParam());
    const double scale = GetParam() / 100.0;
    // Both distances are multiples of 4, so they stay whole pixels at zooms in quarters: 3 and 1
    // at 25 percent, 9 and 3 at 75, 18 and 6 at 150. Rounding therefore cannot blur the result.
    const QPoint moved(qRound(12 * scale), qRound(4 * scale)); // 12 and 4 units

    const QRect label = Page()->ComponentRect(kLabel);
    Drag(label.center(), label.center() + moved);
    // Read only after the first drag, because the handle has moved along with the label.
    const QPoint corner = Page()->HandleRect(kLabel).center();
    Drag(corner, corner + moved);

    const Geometry& geometry = CommonOf(Edited(), kLabel).geometry;
    // The move gives 16 + 12 = 28 and 8 + 4 = 12, the resize 100 + 12 = 112 and 20 + 4 = 24, the
    // same at each zoom.
    EXPECT_EQ(geometry.left, 28);
    EXPECT_EQ(geometry.top, 12);
    EXPECT_EQ(geometry.width, 112);
    EXPECT_EQ(geometry.height, 24);
    EXPECT_EQ(window->Document().UndoStack().count(), 2);
}

// Runs once per zoom step the page offers, so a new step is covered without a change here. The
// name is the bare number, as GoogleTest allows no percent sign in test names.
INSTANTIATE_TEST_SUITE_P(Zooms, ZoomedEditTest, ::testing::ValuesIn(DesignerPage::kZoomSteps),
                         [](const auto& info) { return std::to_string(info.param); });

// The subreport is component 2 of the detail band, and its child report numbers its own bands from
// 0. Label2 has the same position and size as Label1, so an edit that reached the wrong report
// would show up in the other label. The summary band gives the tests something that must stay
// below the child bands.
const char* const kSubReportLayoutText = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="38 38 38 38"/>
  <report mainPipeline="Warning">
    <band kind="detail" height="80">
      <label name="Label1" left="16" top="8" width="100" height="20">Warnings</label>
      <dbText name="DbText1" left="16" top="40" width="200" height="20" pipeline="Warning" field="Text"/>
      <subReport name="SubReport1" left="40" top="64" width="300" height="16" pipeline="Journal">
        <report>
          <band kind="detail" height="40">
            <label name="Label2" left="16" top="8" width="100" height="20">Note</label>
          </band>
        </report>
      </subReport>
    </band>
    <band kind="summary" height="20"/>
  </report>
</qor-layout>
)";

const ItemRef kSubReport{0, 2};
// The third member is the path to the report: each step names a band and a subreport in it. {0,
// -1, {{0, 2}}} is band 0 of the report inside component 2 of the main report's band 0; an empty
// path means the main report.
const ItemRef kSubReportChildBand{0, -1, {{0, 2}}};
const ItemRef kSubReportChildLabel{0, 0, {{0, 2}}};

// A designer window over a layout whose detail band holds a subreport.
class SubReportDesignTest : public DesignerWindowTest {
protected:
    void SetUp() override
    {
        // The base setup has to run first, as it provides the settings; the window it opens is
        // then replaced.
        DesignerWindowTest::SetUp();
        Open(LoadLayout(kSubReportLayoutText));
    }

    const Band& ChildBand() const { return BandAt(Edited(), kSubReportChildBand); }
};

TEST_F(SubReportDesignTest, TheTreeShowsTheChildReportsBandsUnderTheSubreport)
{
    auto* tree = Child<DesignerTree>("tvStructure");
    QTreeWidgetItem* sub = tree->ItemOf(kSubReport);
    ASSERT_NE(sub, nullptr);
    ASSERT_NE(tree->ItemOf(kSubReportChildBand), nullptr);
    EXPECT_EQ(tree->ItemOf(kSubReportChildBand)->parent(), sub);
    EXPECT_EQ(tree->ItemOf(kSubReportChildLabel)->text(0), "Label2 (label)");
    // Child bands do not count in the main report's numbering, so the summary is still band 1.
    EXPECT_EQ(tree->ItemOf(ItemRef{1, -1})->text(0), "summary");

    SelectInTree(kSubReportChildLabel);
    EXPECT_EQ(window->Document().Selection(), kSubReportChildLabel);
    EXPECT_EQ(qobject_cast<QLineEdit*>(Editor("text"))->text(), "Note");
}

TEST_F(SubReportDesignTest, TheChildBandsShowBelowTheSubreportsBandAsWideAsTheSubreport)
{
    const QRect parent = Page()->BandRect(kBand);
    const QRect child = Page()->BandRect(kSubReportChildBand);
    const QRect summary = Page()->BandRect(ItemRef{1, -1});
    // The child bands are laid out between the main report's bands, not inside the subreport's own
    // frame, so they push the summary down. The subreport only gives them their left offset of 40
    // and their width of 300.
    EXPECT_GT(child.top(), parent.bottom());
    EXPECT_GT(summary.top(), child.bottom());
    EXPECT_EQ(child.left(), parent.left() + 40);
    EXPECT_EQ(child.width(), 300);
    EXPECT_EQ(Page()->ComponentRect(kSubReportChildLabel).topLeft(), child.topLeft() + QPoint(16, 8));
}

TEST_F(SubReportDesignTest, AtTwoHundredPercentAChildComponentIsSelectedMovedOnTheGridAndUndone)
{
    const QByteArray original = Saved();
    Child<QComboBox>("cbxZoom")->setCurrentIndex(Child<QComboBox>("cbxZoom")->findText("200 %"));
    ASSERT_EQ(Page()->Zoom(), 200);

    const QRect label = Page()->ComponentRect(kSubReportChildLabel);
    EXPECT_EQ(label.size(), QSize(200, 40));
    QTest::mouseClick(Page(), Qt::LeftButton, Qt::NoModifier, label.center());
    EXPECT_EQ(window->Document().Selection(), kSubReportChildLabel);
    // Pixels are turned into units before snapping: 26 and 10 pixels are 13 and 5 units, so 29
    // goes to 32 and 13 to 16.
    Drag(label.center(), label.center() + QPoint(26, 10)); // 13 and 5 units

    const Geometry& geometry = CommonOf(Edited(), kSubReportChildLabel).geometry;
    EXPECT_EQ(geometry.left, 32); // 16 + 13 to the 8 grid
    EXPECT_EQ(geometry.top, 16);  // 8 + 5
    // Label1 is also component 0 of band 0, only without a path. Its unchanged left shows that the
    // path was not lost during the drag.
    EXPECT_EQ(CommonOf(Edited(), kLabel).geometry.left, 16);
    // The click that selected the label came before the drag and must not count as a step.
    EXPECT_EQ(window->Document().UndoStack().count(), 1);
    EXPECT_EQ(qobject_cast<QSpinBox*>(Editor("left"))->value(), 32);

    Child<QAction>("actUndo")->trigger();
    EXPECT_EQ(Saved(), original);
    EXPECT_EQ(window->Document().Selection(), kSubReportChildLabel);
}

TEST_F(SubReportDesignTest, AComponentIsAddedToAndDeletedFromTheChildReport)
{
    const QByteArray original = Saved();
    SelectInTree(kSubReportChildBand);
    Child<QAction>("add_memo")->trigger();
    ASSERT_EQ(ChildBand().components.size(), 2u);
    const ItemRef memo{0, 1, {{0, 2}}};
    EXPECT_TRUE(std::holds_alternative<Memo>(ComponentAt(Edited(), memo)));
    EXPECT_EQ(window->Document().Selection(), memo);
    EXPECT_EQ(Child<DesignerTree>("tvStructure")->ItemOf(memo)->text(0), "Memo1 (memo)");
    EXPECT_FALSE(Page()->ComponentRect(memo).isNull());

    SelectInTree(kSubReportChildLabel);
    Child<QAction>("actDelete")->trigger();
    ASSERT_EQ(ChildBand().components.size(), 1u);
    // With Label2 gone the memo moves from index 1 to 0, so the reference used above no longer
    // names it.
    EXPECT_EQ(Common(ChildBand().components[0]).name, "Memo1");
    EXPECT_EQ(BandAt(Edited(), kBand).components.size(), 3u);

    // One undo for the deletion and one for the addition, in reverse order.
    Child<QAction>("actUndo")->trigger();
    Child<QAction>("actUndo")->trigger();
    EXPECT_EQ(Saved(), original);
}

TEST_F(SubReportDesignTest, WithTheSubreportSelectedThePaletteWorksOnItsChildReport)
{
    SelectInTree(kSubReport);
    Child<QAction>("add_label")->trigger();
    EXPECT_EQ(ChildBand().components.size(), 2u);
    // Adding the label moved the selection to it, so the subreport has to be chosen again to test
    // the band action from there.
    SelectInTree(kSubReport);
    Child<QAction>("add_summary")->trigger();
    const Report& child = ReportAt(Edited(), {{0, 2}});
    ASSERT_EQ(child.bands.size(), 2u);
    EXPECT_EQ(child.bands[1].kind, BandKind::Summary);
    // The main report still has only its detail and summary bands; the new summary went into the
    // child.
    EXPECT_EQ(Edited().report.bands.size(), 2u);
}

TEST_F(SubReportDesignTest, EditsInsideTheSubreportSaveAndLoadBackEqual)
{
    // Zoom concerns the display only: the geometry set below is in layout units and must be saved
    // as 64 wide, not 128.
    Page()->SetZoom(200);
    window->Document().Select(kSubReportChildBand);
    Child<QAction>("add_dbRichText")->trigger();
    window->Document().SetGeometry(kSubReportChildLabel, Geometry{8, 4, 64, 16});

    const QByteArray saved = Saved();
    const Layout loaded = LoadLayout(saved);
    EXPECT_EQ(SaveLayout(loaded), saved);
    EXPECT_TRUE(std::holds_alternative<DbRichText>(ComponentAt(loaded, ItemRef{0, 1, {{0, 2}}})));
    EXPECT_EQ(CommonOf(loaded, kSubReportChildLabel).geometry.width, 64);
    // Opening the loaded layout must not alter it either, so the new window has to save the same
    // text.
    Open(loaded);
    EXPECT_EQ(Saved(), saved);
}

class FieldDropTest : public DesignerWindowTest {
protected:
    // Finds the field by the text shown in the list, which for a field with an alias is the alias.
    // The data comes from the list's own model, so it has the format of a real drag, and the
    // caller owns the returned object.
    std::unique_ptr<QMimeData> FieldMime(const QString& pipeline, const QString& field) const
    {
        auto* list = Child<DesignerFieldList>("tvFields");
        const auto pipelines = list->findItems(pipeline, Qt::MatchExactly);
        EXPECT_EQ(pipelines.size(), 1);
        for (int i = 0; i < pipelines.front()->childCount(); ++i) {
            QTreeWidgetItem* item = pipelines.front()->child(i);
            if (item->text(0) == field)
                return std::unique_ptr<QMimeData>(list->model()->mimeData({list->indexFromItem(item)}));
        }
        ADD_FAILURE() << "no field " << field.toStdString();
        return nullptr;
    }

    bool Drop(const QMimeData& data, const QPoint& point)
    {
        QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Page(), &enter);
        QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Page(), &move);
        // As in a real drag, a move that the page refuses is not followed by a drop.
        if (!move.isAccepted())
            return false;
        QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Page(), &drop);
        return drop.isAccepted();
    }
};

TEST_F(FieldDropTest, AFieldDroppedOnABandBecomesADataTextOnTheGrid)
{
    const auto mime = FieldMime(QStringLiteral("Warning"), QStringLiteral("Text"));
    // The drop point is snapped like a move: 150 goes to 152 and 61 to 64.
    ASSERT_TRUE(Drop(*mime, Page()->BandRect(kBand).topLeft() + QPoint(150, 61)));

    ASSERT_EQ(Edited().report.bands[0].components.size(), 3u);
    const auto& dbText = std::get<DbText>(ComponentAt(Edited(), ItemRef{0, 2}));
    EXPECT_EQ(dbText.source.pipeline, "Warning");
    EXPECT_EQ(dbText.source.field, "Text");
    EXPECT_EQ(dbText.geometry.left, 152);
    EXPECT_EQ(dbText.geometry.top, 64);
    EXPECT_EQ(dbText.name, "DbText2");
    EXPECT_EQ(window->Document().Selection(), (ItemRef{0, 2}));
}

TEST_F(FieldDropTest, AtTwoHundredPercentAFieldLandsOnTheUnitsUnderTheMouse)
{
    Page()->SetZoom(200);
    const auto mime = FieldMime(QStringLiteral("Warning"), QStringLiteral("Text"));
    // 300 and 122 pixels at 200 percent are 150 and 61 units, so the field must land exactly where
    // it does at 100 percent.
    ASSERT_TRUE(Drop(*mime, Page()->BandRect(kBand).topLeft() + QPoint(300, 122)));
    const auto& dbText = std::get<DbText>(ComponentAt(Edited(), ItemRef{0, 2}));
    EXPECT_EQ(dbText.geometry.left, 152);
    EXPECT_EQ(dbText.geometry.top, 64);
}

TEST_F(FieldDropTest, AFieldWithAnAliasIsNamedByItsAlias)
{
    const auto mime = FieldMime(QStringLiteral("PatientCodes"), QStringLiteral("BloodGroup"));
    ASSERT_TRUE(Drop(*mime, Page()->BandRect(kBand).topLeft() + QPoint(200, 8)));
    const auto& dbText = std::get<DbText>(ComponentAt(Edited(), ItemRef{0, 2}));
    // The reference stored in the layout uses the alias; the field's name F12 does not appear in
    // it.
    EXPECT_EQ(DataFieldText(dbText.source), "[PatientCodes.BloodGroup]");
}

TEST_F(FieldDropTest, DropsOutsideABandAndForeignDataAreRefused)
{
    const auto mime = FieldMime(QStringLiteral("Warning"), QStringLiteral("Text"));
    // Four pixels above the first band there is no band to take the field.
    EXPECT_FALSE(Drop(*mime, Page()->BandRect(kBand).topLeft() - QPoint(0, 4)));
    QMimeData text;
    // The text looks just like a field reference, but it is plain text. The page must go by the
    // data's format, not by its content.
    text.setText(QStringLiteral("[Warning.Text]"));
    EXPECT_FALSE(Drop(text, Page()->BandRect(kBand).center()));
    EXPECT_EQ(Edited().report.bands[0].components.size(), 2u);
}

class XmlTabTest : public DesignerWindowTest {
protected:
    void SetUp() override
    {
        DesignerWindowTest::SetUp();
        // The tab has to be the current one, since isVisible is false for widgets on a hidden tab
        // and some tests check the error box that way.
        Child<QTabWidget>("tabsDesigner")->setCurrentWidget(Child<DesignerXmlTab>("tabXml"));
    }

    // Replacing the text alone changes nothing in the layout; the button is what has it checked
    // and applied.
    void ApplyText(const QString& text)
    {
        Child<QPlainTextEdit>("memXml")->setPlainText(text);
        Child<QPushButton>("btnApplyXml")->click();
    }
};

TEST_F(XmlTabTest, TheTabShowsTheLayoutTextAndFollowsChanges)
{
    EXPECT_EQ(Child<QPlainTextEdit>("memXml")->toPlainText().toUtf8(), Saved());
    // The change is made in the document and not in the tab, so the open tab must refresh its text
    // by itself.
    window->Document().AddBand(BandKind::Summary);
    EXPECT_TRUE(Child<QPlainTextEdit>("memXml")->toPlainText().contains("kind=\"summary\""));
}

TEST_F(XmlTabTest, SchemaErrorsAreShownAndLeaveTheLayoutAsItWas)
{
    const QByteArray original = Saved();
    QString text = QString::fromUtf8(original);
    // Two separate mistakes, an unknown band kind and a width that is no number. The count of 2
    // below shows that checking does not stop at the first.
    text.replace(QStringLiteral("kind=\"detail\""), QStringLiteral("kind=\"middle\""));
    text.replace(QStringLiteral("width=\"200\""), QStringLiteral("width=\"wide\""));
    ApplyText(text);

    const QStringList errors = Child<DesignerXmlTab>("tabXml")->Errors();
    EXPECT_EQ(errors.size(), 2);
    EXPECT_TRUE(Child<QPlainTextEdit>("memXmlErrors")->isVisible());
    EXPECT_TRUE(Child<QPlainTextEdit>("memXmlErrors")->toPlainText().contains(errors.first()));
    EXPECT_EQ(Saved(), original);
    EXPECT_EQ(window->Document().UndoStack().count(), 0);
}

TEST_F(XmlTabTest, TextThatIsNoXmlIsReported)
{
    ApplyText(QStringLiteral("<qor-layout"));
    EXPECT_EQ(Child<DesignerXmlTab>("tabXml")->Errors().size(), 1);
    EXPECT_EQ(Saved(), SaveLayout(SampleLayout()));
}

TEST_F(XmlTabTest, AValidTextIsAppliedAsOneUndoStep)
{
    const QByteArray original = Saved();
    ApplyText(QString::fromUtf8(original).replace(QStringLiteral(">Warnings<"), QStringLiteral(">Hints<")));

    EXPECT_TRUE(Child<DesignerXmlTab>("tabXml")->Errors().isEmpty());
    EXPECT_FALSE(Child<QPlainTextEdit>("memXmlErrors")->isVisible());
    EXPECT_EQ(std::get<Label>(ComponentAt(Edited(), kLabel)).text, "Hints");
    window->Document().UndoStack().undo();
    EXPECT_EQ(Saved(), original);
}

TEST_F(DesignerWindowTest, GridSettingsAreKeptUnderTheDesignersSettings)
{
    Child<QSpinBox>("spnGridSize")->setValue(16);
    Child<QCheckBox>("chkSnapToGrid")->setChecked(false);
    Page()->SetZoom(300);
    // The window is closed by rejecting it, so the settings must be kept even when the layout
    // edits are given up.
    window->reject();

    const TZVCustomSettings stored(frameData.Settings(), QStringLiteral("IniUser\\ReportDesigner"));
    // The fallback values differ from the expected ones, so a key that was never written fails the
    // check instead of passing by its default.
    EXPECT_EQ(stored.ReadInteger(QStringLiteral("GridSize"), 0), 16);
    EXPECT_FALSE(stored.ReadBool(QStringLiteral("SnapToGrid"), true));
    EXPECT_EQ(stored.ReadInteger(QStringLiteral("Zoom"), 0), 300);

    // A second window in the same session must start with the stored values, and its controls must
    // show them as well.
    Open(SampleLayout());
    EXPECT_EQ(Page()->GridSize(), 16);
    EXPECT_FALSE(Page()->SnapToGrid());
    EXPECT_EQ(Child<QSpinBox>("spnGridSize")->value(), 16);
    EXPECT_EQ(Page()->Zoom(), 300);
    EXPECT_EQ(Child<QComboBox>("cbxZoom")->currentText(), "300 %");
}

// DesignLayout runs modally; the script acts on the open window from the event loop.
class DesignLayoutTest : public ::testing::Test {
protected:
    bool Design(Layout& layout, const std::function<void(ReportDesignerWindow&)>& script, QDialogButtonBox::StandardButton button)
    {
        // Queued before the call below, which returns only after the window has been closed.
        Script(script, button);
        return DesignLayout(layout, SamplePipelines(), QStringLiteral("Warning_Card1"), nullptr);
    }

    static void Script(const std::function<void(ReportDesignerWindow&)>& script, QDialogButtonBox::StandardButton button)
    {
        // The queued call waits until an event loop runs, which is the one of the modal window.
        // The script is captured by value because the function object passed in may be a temporary
        // that is gone by then.
        QMetaObject::invokeMethod(
            qApp,
            [script, button] {
                for (QWidget* widget : QApplication::topLevelWidgets()) {
                    if (auto* window = qobject_cast<ReportDesignerWindow*>(widget); window && window->isVisible()) {
                        script(*window);
                        // Pressing the button after the script ends the modal loop, so the blocked
                        // call can return its result.
                        window->findChild<QDialogButtonBox*>(QStringLiteral("btnBox"))->button(button)->click();
                    }
                }
            },
            Qt::QueuedConnection);
    }

    static void AddSummary(ReportDesignerWindow& window) { window.Document().AddBand(BandKind::Summary); }

    TZVFrameData frameData;
};

TEST_F(DesignLayoutTest, CancelLeavesTheCallersLayoutUnchanged)
{
    Layout layout = SampleLayout();
    EXPECT_FALSE(Design(layout, AddSummary, QDialogButtonBox::Cancel));
    // The script did add a band in the window, so equality with a fresh sample shows that the
    // designer edits a copy and drops it on Cancel.
    EXPECT_EQ(SaveLayout(layout), SaveLayout(SampleLayout()));
}

TEST_F(DesignLayoutTest, OkGivesTheEditedLayoutWhichSavesAndLoadsBack)
{
    Layout layout = SampleLayout();
    QString caption;
    // Title, modality and window state are checked in here, while the window is open. The caption
    // can be captured by reference because the script runs before Design returns.
    const auto script = [&caption](ReportDesignerWindow& window) {
        caption = window.windowTitle();
        EXPECT_TRUE(window.isModal());
        EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
        AddSummary(window);
    };
    EXPECT_TRUE(Design(layout, script, QDialogButtonBox::Ok));

    EXPECT_EQ(caption, "Warning_Card1");
    ASSERT_EQ(layout.report.bands.size(), 2u);
    EXPECT_EQ(layout.report.bands[1].kind, BandKind::Summary);
    const QByteArray saved = SaveLayout(layout);
    EXPECT_EQ(SaveLayout(LoadLayout(saved)), saved);
}

TEST_F(DesignLayoutTest, TheInstalledDesignerOffersThePipelinesOfTheReport)
{
    DataSet data;
    data.AddFieldDef({QStringLiteral("Text"), FieldType::String, 50});
    DataContext context;
    context.AddPipeline(QStringLiteral("MainDataSet"), QStringLiteral("Warning"), data);
    QStringList offered;
    bool fillInFields = false;
    // This test calls the designer object itself instead of the fixture's Design, so it has to
    // queue the script on its own. The captured locals live until that call has returned.
    Script(
        [&offered, &fillInFields](ReportDesignerWindow& window) {
            // The action exists only in the form palette, so finding it shows that the palette
            // passed to Design reached the window.
            fillInFields = window.findChild<QAction*>(QStringLiteral("add_input_edit")) != nullptr;
            auto* fields = window.findChild<DesignerFieldList*>(QStringLiteral("tvFields"));
            for (int i = 0; i < fields->topLevelItemCount(); ++i)
                offered << fields->topLevelItem(i)->text(0) + u'.' + fields->topLevelItem(i)->child(0)->text(0);
            AddSummary(window);
        },
        QDialogButtonBox::Cancel);

    Layout layout = SampleLayout();
    ReportLayoutDesigner designer;
    EXPECT_FALSE(designer.Design(layout, QStringLiteral("Design"), context, DesignerPalette::Form));
    // The list shows the user name Warning and not MainDataSet, the same name the layout's
    // components refer to.
    EXPECT_EQ(offered, QStringList{"Warning.Text"});
    EXPECT_TRUE(fillInFields) << "the form's palette reached the window";
    // The script added a summary band, but the dialog was cancelled, so the caller still has the
    // single detail band.
    EXPECT_EQ(layout.report.bands.size(), 1u);
}

TEST(DescribePipelinesTest, PipelinesListTheirFieldsInFieldOrder)
{
    DataSet data;
    data.AddFieldDef({QStringLiteral("Kategori"), FieldType::String, 10});
    data.AddFieldDef({QStringLiteral("Text"), FieldType::String, 50});
    DataContext context;
    context.AddPipeline(QStringLiteral("MainDataSet"), QStringLiteral("Warning"), data);

    const std::vector<DesignerPipeline> pipelines = DescribePipelines(context);
    ASSERT_EQ(pipelines.size(), 1u);
    // Both names must be carried over separately, as the designer shows and stores the user name.
    EXPECT_EQ(pipelines[0].name, "MainDataSet");
    EXPECT_EQ(pipelines[0].userName, "Warning");
    ASSERT_EQ(pipelines[0].fields.size(), 2u);
    // Fields keep the order in which they were added to the data set, so Text comes second.
    EXPECT_EQ(pipelines[0].fields[1].name, "Text");
}

} // namespace
} // namespace qor
