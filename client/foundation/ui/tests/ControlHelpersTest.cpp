#include "ControlHelpers.h"
#include "DataSet.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QSpinBox>
#include <QTimeEdit>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>
#include <QVBoxLayout>
#include <QToolButton>
#include <QToolBar>
#include <QTimer>
#include <QTest>
#include <QMenu>
#include <gtest/gtest.h>

namespace qor {
namespace {

class ControlMaxLengthsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dataSet.AddFieldDef({QStringLiteral("Name"), FieldType::String, 40});
        dataSet.AddFieldDef({QStringLiteral("City"), FieldType::String, 25});
        dataSet.AddFieldDef({QStringLiteral("Notes"), FieldType::Memo});
        dataSet.AddFieldDef({QStringLiteral("Street"), FieldType::String, 0});
    }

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
    auto* nested = Add<QLineEdit>("edtcity", Add<QWidget>("pnlInner"));
    auto* combo = Add<QComboBox>("cmbName");
    combo->setEditable(true);

    SetControlMaxLengths(dataSet, &frame);

    EXPECT_EQ(name->maxLength(), 40);
    EXPECT_EQ(nested->maxLength(), 25);
    EXPECT_EQ(combo->lineEdit()->maxLength(), 40);
}

TEST_F(ControlMaxLengthsTest, LeavesControlsWithoutASizedStringField)
{
    const int unlimited = QLineEdit().maxLength();
    auto* otherPrefix = Add<QLineEdit>("txtName");
    auto* memo = Add<QLineEdit>("edtNotes");
    auto* unsized = Add<QLineEdit>("edtStreet");
    auto* missing = Add<QLineEdit>("edtPhone");
    auto* fixedCombo = Add<QComboBox>("cmbCity");

    SetControlMaxLengths(dataSet, &frame);

    for (QLineEdit* edit : {otherPrefix, memo, unsized, missing})
        EXPECT_EQ(edit->maxLength(), unlimited) << edit->objectName().toStdString();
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
    EXPECT_EQ(FindOwnerModuleFrame(inner), &outer);
    EXPECT_EQ(FindOwnerModuleFrame(&outer), nullptr);

    QWidget plain;
    EXPECT_EQ(FindOwnerModuleFrame(new QLineEdit(&plain)), nullptr);
    EXPECT_EQ(FindOwnerModuleFrame(nullptr), nullptr);
}

void PressKey(QWidget& target, Qt::Key key, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&target, &press);
}

TEST(MakeStepOnlyTest, StepsButTakesNoTyping)
{
    QSpinBox duration;
    duration.setRange(5, 120);
    duration.setSingleStep(5);
    duration.setValue(10);
    MakeStepOnly(duration, 6);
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
    EXPECT_NE(start.time(), QTime(8, 0));
}

// How many rows of the image the text's ink covers (darker than a light grey on white).
int InkRows(const QImage& image)
{
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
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
        LeaveRoomForAccentedCapitals(label);
        label.resize(label.sizeHint());
        QImage shown(label.size(), QImage::Format_RGB32);
        shown.fill(Qt::white);
        label.render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);

        QImage whole(label.width() + 40, 4 * label.height(), QImage::Format_RGB32);
        whole.fill(Qt::white);
        QPainter painter(&whole);
        painter.setFont(label.font());
        painter.drawText(QPoint(20, 2 * label.height()), text);
        painter.end();
        EXPECT_EQ(InkRows(shown), InkRows(whole));
    }
}

// A tool bar outside a main window, too narrow for its ten buttons; the third is hidden, the
// fourth disabled, the fifth has a menu.
class ToolBarOverflowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(&toolBar);
        layout->addStretch();
        // As a frame does: before the tool bar gets its buttons.
        OfferToolBarOverflow(toolBar);
        for (int index = 0; index < 10; ++index) {
            QToolButton* button = AddTextToolButton(toolBar, QStringLiteral("btn%1").arg(index),
                                                    QStringLiteral("Button number %1").arg(index));
            QObject::connect(button, &QToolButton::clicked, [this, index] { clicked << index; });
            buttons << button;
        }
        ShowOnToolBar(buttons[2], false);
        buttons[3]->setEnabled(false);
        buttons[4]->setMenu(&popup);
        popup.addAction(QStringLiteral("Kind"));
        QObject::connect(&popup, &QMenu::aboutToShow, [this] { ++prepared; });
        frame.resize(300, 80);
        frame.show();
        QApplication::processEvents();
    }

    static QStringList Captions(const QMenu& menu)
    {
        QStringList captions;
        for (const QAction* item : menu.actions())
            captions << item->text();
        return captions;
    }

    // The captions of the buttons that do not fit, the hidden one left out.
    QStringList Overflowing() const
    {
        QStringList captions;
        for (const QToolButton* button : buttons)
            if (!button->isVisible() && button != buttons[2])
                captions << button->text();
        return captions;
    }

    QWidget frame;
    QToolBar toolBar;
    QMenu popup;
    QList<QToolButton*> buttons;
    QList<int> clicked;
    int prepared = 0;
};

TEST_F(ToolBarOverflowTest, TheMenuHoldsTheButtonsThatDoNotFitAndClicksThem)
{
    ASSERT_TRUE(buttons[0]->isVisible());
    ASSERT_FALSE(Overflowing().isEmpty()) << "the tool bar is too narrow";
    QMenu menu;
    {
        QObject owner;
        AddToolBarOverflow(toolBar, menu, owner);
        EXPECT_EQ(Captions(menu), Overflowing()) << "neither the shown nor the hidden button";
        for (QAction* item : menu.actions()) {
            if (item->text() == buttons[3]->text())
                EXPECT_FALSE(item->isEnabled());
            if (item->text() == buttons[4]->text()) {
                ASSERT_NE(item->menu(), nullptr);
                EXPECT_EQ(Captions(*item->menu()), QStringList{"Kind"});
                emit item->menu()->aboutToShow();
                EXPECT_EQ(prepared, 1) << "the button's menu prepares its entries";
            }
        }
        menu.actions().constLast()->trigger();
        EXPECT_EQ(clicked, QList<int>{9});
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(menu.actions().isEmpty()) << "the entries go with their owner";
}

TEST_F(ToolBarOverflowTest, TheArrowStaysEnabledAndOpensTheMenuOfTheButtonsThatDoNotFit)
{
    auto* arrow = toolBar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_NE(arrow, nullptr);
    ASSERT_TRUE(arrow->isVisible());
    QApplication::processEvents();
    EXPECT_TRUE(arrow->isEnabled());
    QStringList offered;
    QTimer::singleShot(0, [&offered] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            offered = Captions(*menu);
            menu->actions().constLast()->trigger();
            menu->close();
        }
    });
    QTest::mouseClick(arrow, Qt::LeftButton);
    EXPECT_EQ(offered, Overflowing());
    EXPECT_EQ(clicked, QList<int>{9});
}

} // namespace
} // namespace qor
