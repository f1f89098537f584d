/*
 * Exercises the widget and file helpers on real Qt objects. Edit lengths are taken from data set
 * fields matched by control name, key presses are sent straight to the spin boxes, and the default
 * button is followed through changes of focus and text. The label test renders text twice and
 * compares how many pixel rows it covers. Most widgets have a parent on the stack, which deletes
 * them at the end of the test.
 */
#include "ControlHelpers.h"
#include "DataSet.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

class ControlMaxLengthsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fields cover the distinct cases: two sized strings, a memo, and a string whose size
        // 0 means that no limit is applied.
        dataSet.AddFieldDef({QStringLiteral("Name"), FieldType::String, 40});
        dataSet.AddFieldDef({QStringLiteral("City"), FieldType::String, 25});
        dataSet.AddFieldDef({QStringLiteral("Notes"), FieldType::Memo});
        dataSet.AddFieldDef({QStringLiteral("Street"), FieldType::String, 0});
    }

    // The object name is what ties a control to its field. Without a parent argument the control
    // goes into frame, which owns it.
    template <typename Control>
    Control* Add(const char* name, QWidget* parent = nullptr)
    {
        auto* control = new Control(parent ? parent : &frame);
        control->setObjectName(QLatin1String(name));
        return control;
    }

    DataSet dataSet;
    QWidget frame;
};

TEST_F(ControlMaxLengthsTest, SizesEditsAndEditableCombosByTheFieldAfterThePrefix)
{
    auto* name = Add<QLineEdit>("edtName");
    // Covers two things at once: the name matches City despite its case, and the control sits one
    // level deeper in a panel.
    auto* nested = Add<QLineEdit>("edtcity", Add<QWidget>("pnlInner"));
    auto* combo = Add<QComboBox>("cmbName");
    // Only an editable combo box has a line edit whose length can be limited.
    combo->setEditable(true);

    SetControlMaxLengths(dataSet, &frame);

    EXPECT_EQ(name->maxLength(), 40);
    EXPECT_EQ(nested->maxLength(), 25);
    EXPECT_EQ(combo->lineEdit()->maxLength(), 40);
}

TEST_F(ControlMaxLengthsTest, LeavesControlsWithoutASizedStringField)
{
    // Taken from a fresh edit, so the test does not depend on Qt's default number.
    const int unlimited = QLineEdit().maxLength();
    auto* otherPrefix = Add<QLineEdit>("txtName");
    auto* memo = Add<QLineEdit>("edtNotes");
    auto* unsized = Add<QLineEdit>("edtStreet");
    auto* missing = Add<QLineEdit>("edtPhone");
    auto* fixedCombo = Add<QComboBox>("cmbCity");

    SetControlMaxLengths(dataSet, &frame);

    for (QLineEdit* edit : {otherPrefix, memo, unsized, missing})
        EXPECT_EQ(edit->maxLength(), unlimited) << edit->objectName().toStdString();
    // QComboBox has no such property, so a valid value would mean that the helper had added one
    // dynamically.
    EXPECT_FALSE(fixedCombo->property("maxLength").isValid());
}

TEST(GetFileSizeOfTest, GivesTheLow32BitsOrMinusOne)
{
    QTemporaryDir dir;
    const QString small = dir.filePath(QStringLiteral("small.bin"));
    const QString large = dir.filePath(QStringLiteral("large.bin"));
    QFile smallFile(small);
    ASSERT_TRUE(smallFile.open(QIODevice::WriteOnly));
    smallFile.write("12345");
    smallFile.close();
    QFile largeFile(large);
    ASSERT_TRUE(largeFile.open(QIODevice::WriteOnly));
    // The size is 4294967303 bytes; its low 32 bits are 7, the result expected below.
    ASSERT_TRUE(largeFile.resize((qint64(1) << 32) + 7)); // sparse
    largeFile.close();

    EXPECT_EQ(GetFileSizeOf(small), 5);
    EXPECT_EQ(GetFileSizeOf(large), 7);
    EXPECT_EQ(GetFileSizeOf(dir.filePath(QStringLiteral("missing.bin"))), -1);
    EXPECT_EQ(GetFileSizeOf(dir.path()), -1);
}

class TestModuleFrame : public QWidget, public IModuleFrameMarker {
public:
    using QWidget::QWidget;
};

TEST(FindOwnerModuleFrameTest, FindsTheNearestMarkedParent)
{
    TestModuleFrame outer;
    auto* inner = new TestModuleFrame(&outer);
    auto* panel = new QWidget(inner);
    auto* edit = new QLineEdit(panel);

    EXPECT_EQ(FindOwnerModuleFrame(edit), inner);
    // The search begins at the parent, so a frame is never its own owner.
    EXPECT_EQ(FindOwnerModuleFrame(inner), &outer);
    EXPECT_EQ(FindOwnerModuleFrame(&outer), nullptr);

    QWidget plain;
    EXPECT_EQ(FindOwnerModuleFrame(new QLineEdit(&plain)), nullptr);
    EXPECT_EQ(FindOwnerModuleFrame(nullptr), nullptr);
}

void PressKey(QWidget& target, Qt::Key key, const QString& text = QString())
{
    // sendEvent delivers synchronously, so the effect can be checked as soon as this returns.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&target, &press);
}

TEST(MakeStepOnlyTest, StepsButTakesNoTyping)
{
    QSpinBox duration;
    duration.setRange(5, 120);
    duration.setSingleStep(5);
    duration.setValue(10);
    // The 6 is the number of single steps for a page key: 6 times 5 moves the value by 30.
    MakeStepOnly(duration, 6);
    // Each row continues from the value the previous one left: Up goes from 10 to 15, PageUp to 45
    // and PageDown back to 15. Typed digits, signs and deletions leave it alone.
    const struct {
        Qt::Key key;
        const char* text;
        int value;
    } steps[] = {
        {Qt::Key_7, "7", 10},     {Qt::Key_Backspace, "", 10}, {Qt::Key_Delete, "", 10}, {Qt::Key_Up, "", 15},
        {Qt::Key_PageUp, "", 45}, {Qt::Key_PageDown, "", 15},  {Qt::Key_Minus, "-", 15}, {Qt::Key_Down, "", 10},
    };
    for (const auto& step : steps) {
        PressKey(duration, step.key, QLatin1String(step.text));
        EXPECT_EQ(duration.value(), step.value) << step.text << " key " << step.key;
    }

    QTimeEdit start(QTime(8, 0));
    MakeStepOnly(start);
    PressKey(start, Qt::Key_1, QStringLiteral("1"));
    EXPECT_EQ(start.time(), QTime(8, 0));
    PressKey(start, Qt::Key_Up);
    // Checks only that the time moved, not which section was stepped.
    EXPECT_NE(start.time(), QTime(8, 0));
}

TEST(KeepDefaultWhileFocusedTest, TheButtonIsDefaultOnlyWhileTheEditHasTheFocusAndTextWhereNeeded)
{
    for (const bool needsText : {false, true}) {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* search = new QLineEdit;
        auto* other = new QLineEdit;
        auto* find = new QPushButton(QStringLiteral("Find"));
        // The list type is spelled out because the pointers have different types and none could be
        // deduced.
        for (QWidget* control : std::initializer_list<QWidget*>{search, other, find})
            layout->addWidget(control);
        KeepDefaultWhileFocused(*search, *find, needsText);
        window.show();
        // Qt gives a widget the keyboard focus only in the active window, so this comes before
        // setFocus.
        QApplication::setActiveWindow(&window);

        search->setFocus();
        // An empty edit makes the button default only when no text is needed.
        EXPECT_EQ(find->isDefault(), !needsText) << "focused, empty; needsText " << needsText;
        search->setText(QStringLiteral("J45"));
        EXPECT_TRUE(find->isDefault()) << "focused with text; needsText " << needsText;
        search->clear();
        EXPECT_EQ(find->isDefault(), !needsText) << "focused, cleared; needsText " << needsText;
        search->setText(QStringLiteral("J45"));
        other->setFocus();
        EXPECT_FALSE(find->isDefault()) << "focus elsewhere; needsText " << needsText;
        other->setText(QStringLiteral("x"));
        // A text change alone must not make the button default while the focus is elsewhere.
        search->setText(QStringLiteral("J4"));
        EXPECT_FALSE(find->isDefault()) << "text set while unfocused; needsText " << needsText;
    }
}

// How many rows of the image the text's ink covers (darker than a light grey on white).
int InkRows(const QImage& image)
{
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        // The scan of a row stops at its first dark pixel; the limit of 220 leaves out faint
        // smoothing at the edges.
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = qGray(image.pixel(x, y)) < 220;
        rows += ink ? 1 : 0;
    }
    return rows;
}

TEST(LeaveRoomForAccentedCapitalsTest, ALabelAtItsSizeShowsTheMarksOfAccentedCapitalsWhole)
{
    const QString text = QString::fromUtf8("\u00d6berg, M\u00e4rta \u00c5sa");
    for (const bool large : {false, true}) {
        SCOPED_TRACE(large ? "large bold" : "default font");
        QLabel label(text);
        if (large) {
            QFont font = label.font();
            font.setPointSizeF(font.pointSizeF() * 1.5);
            font.setBold(true);
            label.setFont(font);
        }
        // Must come before the resize, so that the size hint already includes the added room.
        LeaveRoomForAccentedCapitals(label);
        label.resize(label.sizeHint());
        QImage shown(label.size(), QImage::Format_RGB32);
        shown.fill(Qt::white);
        // Leaving out the window background keeps the white fill, so only the text counts as ink.
        label.render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);

        // The reference has 20 spare pixels on either side and its baseline two label heights
        // down, so no mark is cut off.
        QImage whole(label.width() + 40, 4 * label.height(), QImage::Format_RGB32);
        whole.fill(Qt::white);
        QPainter painter(&whole);
        painter.setFont(label.font());
        painter.drawText(QPoint(20, 2 * label.height()), text);
        painter.end();
        // The text lies at different heights in the two images, so the rows are counted rather
        // than compared. A clipped ring or pair of dots would make the label's count smaller.
        EXPECT_EQ(InkRows(shown), InkRows(whole));
    }
}

} // namespace
} // namespace qor
