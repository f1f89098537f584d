/*
 * Operates the modal dialogs from inside their own event loops. A dialog function blocks in
 * exec(), so each test first queues a lambda on qApp and only then calls the function. The lambda
 * runs once the dialog's loop handles events, finds the controls by object name, changes them and
 * clicks a button. That click ends the loop, and the blocked call returns the answer to be
 * checked.
 */
#include "ScanDialog.h"

#include <QApplication>
#include <QDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace qor {
namespace {

// Presses the named button of the next modal dialog and keeps the device label's text.
void PressOnNextDialog(const char* buttonName, QString* deviceText)
{
    // The queued connection is essential: on the same thread a direct call would run at once,
    // before there is a dialog. The text is written later, so deviceText has to stay valid until
    // the dialog has run.
    QMetaObject::invokeMethod(
        qApp,
        [buttonName, deviceText] {
            QWidget* dialog = QApplication::activeModalWidget();
            // Leaves only the lambda when it fails.
            ASSERT_NE(dialog, nullptr);
            *deviceText = dialog->findChild<QLabel*>(QStringLiteral("lblDevice"))->text();
            QTest::mouseClick(dialog->findChild<QPushButton*>(QLatin1String(buttonName)), Qt::LeftButton);
        },
        Qt::QueuedConnection);
}

struct ChoiceCase {
    const char* button;
    bool scans;
};

class ScanDialogTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ScanDialogTest, ShowsTheDeviceAndAnswersTheChoice)
{
    QString deviceText;
    PressOnNextDialog(GetParam().button, &deviceText);
    EXPECT_EQ(AskToScan(QStringLiteral("Noname frontend-tester")), GetParam().scans);
    EXPECT_EQ(deviceText, QStringLiteral("Noname frontend-tester"));
}

INSTANTIATE_TEST_SUITE_P(Choices, ScanDialogTest, testing::Values(ChoiceCase{"btnScan", true}, ChoiceCase{"btnCancel", false}));

TEST(AskScanOptionsTest, ShowsAControlPerOptionAndAnswersTheChosenValues)
{
    // The mode has choices and gets a drop-down, so its limits of 0 are not used. The resolution
    // has none and gets a spin edit from 50 to 600.
    QList<ScanOption> options{{QStringLiteral("mode"),
                               QStringLiteral("Scan mode"),
                               {QStringLiteral("Gray"), QStringLiteral("Color")},
                               0,
                               0,
                               QStringLiteral("Gray")},
                              {QStringLiteral("resolution"), QStringLiteral("Resolution"), {}, 50, 600, QStringLiteral("150")}};
    QMetaObject::invokeMethod(
        qApp,
        [] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            dialog->findChild<QComboBox*>(QStringLiteral("optmode"))->setCurrentText(QStringLiteral("Color"));
            auto* spin = dialog->findChild<QDoubleSpinBox*>(QStringLiteral("optresolution"));
            // Shows that the starting value was not clamped by the spin box's default range.
            EXPECT_DOUBLE_EQ(spin->value(), 150);
            // Above the maximum on purpose; the spin box holds it at 600, which is the value read
            // back.
            spin->setValue(900);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnScan")), Qt::LeftButton);
        },
        Qt::QueuedConnection);
    ASSERT_TRUE(AskScanOptions(QStringLiteral("Noname frontend-tester"), options));
    EXPECT_EQ(options.at(0).value, QStringLiteral("Color"));
    EXPECT_EQ(options.at(1).value, QStringLiteral("600")) << "kept within the range";
}

struct SourceChoiceCase {
    int row; // the row picked before pressing, -1 to keep the current one
    const char* button;
    int chosen;
};

class ChooseScanSourceTest : public testing::TestWithParam<SourceChoiceCase> {};

TEST_P(ChooseScanSourceTest, AnswersTheIndexOfThePickedSourceOrNone)
{
    // A copy, which the lambda captures by value in turn.
    const SourceChoiceCase c = GetParam();
    QStringList shown;
    QMetaObject::invokeMethod(
        qApp,
        [&shown, c] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            auto* list = dialog->findChild<QListWidget*>(QStringLiteral("lstSources"));
            for (int row = 0; row < list->count(); ++row)
                shown.append(list->item(row)->text());
            // With -1 the row stays at the one passed as current, so this case also checks the
            // preselection.
            if (c.row >= 0)
                list->setCurrentRow(c.row);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QLatin1String(c.button)), Qt::LeftButton);
        },
        Qt::QueuedConnection);
    // The indexes 4 and 7 differ from the rows 0 and 1, so an answer that gave the row instead of
    // the index would be noticed.
    const QList<ScanSource> sources{{4, QStringLiteral("flatbed")}, {7, QStringLiteral("feeder")}};
    EXPECT_EQ(ChooseScanSource(sources, 1), c.chosen);
    EXPECT_EQ(shown, QStringList({QStringLiteral("flatbed"), QStringLiteral("feeder")}));
}

// Row 1 is current at the start, so "OK" alone gives 7 and picking row 0 gives 4. The last case
// picks a row and still expects -1, because "Cancel" outweighs the selection.
INSTANTIATE_TEST_SUITE_P(Choices, ChooseScanSourceTest,
                         testing::Values(SourceChoiceCase{-1, "btnOK", 7}, SourceChoiceCase{0, "btnOK", 4},
                                         SourceChoiceCase{0, "btnCancel", -1}));

} // namespace
} // namespace qor
