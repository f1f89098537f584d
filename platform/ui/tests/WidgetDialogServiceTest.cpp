/*
 * Runs the service's real dialogs with callbacks in place of a user. The service call blocks until
 * its dialog closes, so each test first hands OnNextModal a callback, which receives the dialog,
 * inspects it and ends it. What the callback saw is kept in captured locals or checked on the
 * spot, and the returned result is compared afterwards.
 */
#include "WidgetDialogService.h"

#include "ModalDialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

#include <functional>

using namespace qor;

namespace {

using test::OnNextModal;

// The texts come without mnemonic ampersands and sorted, because the order of a message box's
// buttons depends on the platform's style.
QStringList ButtonTexts(QMessageBox* box)
{
    QStringList texts;
    for (QAbstractButton* button : box->buttons())
        texts << button->text().remove(QLatin1Char('&'));
    texts.sort();
    return texts;
}

// Compares without ampersands too, so "&No" is found as "No"; nullptr when no button has the text.
QAbstractButton* ButtonWithText(QMessageBox* box, const QString& text)
{
    for (QAbstractButton* button : box->buttons())
        if (button->text().remove(QLatin1Char('&')) == text)
            return button;
    return nullptr;
}

} // namespace

TEST(WidgetDialogService, OffersExactlyTheAskedButtonsAndReturnsTheClickedOnesResult)
{
    struct Case {
        MsgDlgButtons buttons;
        QString click;
        QStringList expectedButtons;
        ModalResult expected;
    };
    // The expected texts stand in alphabetical order to match the sorted list. The case with mbAll
    // covers the button that has no standard Qt counterpart.
    const Case cases[] = {
        {mbYesNo, "No", {"No", "Yes"}, mrNo},
        {mbYesNoCancel, "Yes", {"Cancel", "No", "Yes"}, mrYes},
        {mbOKCancel, "Cancel", {"Cancel", "OK"}, mrCancel},
        {mbOK | mbAll, "All", {"All", "OK"}, mrAll},
        {mbAbortRetryIgnore, "Retry", {"Abort", "Ignore", "Retry"}, mrRetry},
    };
    WidgetDialogService service;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.click.toStdString());
        QStringList shown;
        OnNextModal<QMessageBox>([&](QMessageBox& dialog) {
            QMessageBox* box = &dialog;
            shown = ButtonTexts(box);
            QAbstractButton* button = ButtonWithText(box, c.click);
            ASSERT_NE(button, nullptr);
            button->click();
        });
        // The last 0 names no default button.
        const ModalResult result = service.ShowMessage({"Caption", "Text", MsgDlgType::mtConfirmation, c.buttons, 0});
        EXPECT_EQ(shown, c.expectedButtons);
        EXPECT_EQ(result, c.expected);
    }
}

TEST(WidgetDialogService, ShowsTextCaptionIconAndDefaultButton)
{
    WidgetDialogService service;
    OnNextModal<QMessageBox>([](QMessageBox& dialog) {
        QMessageBox* box = &dialog;
        EXPECT_EQ(box->text(), "Data has changed.");
        EXPECT_EQ(box->windowTitle(), "Qor");
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        ASSERT_NE(box->defaultButton(), nullptr);
        EXPECT_EQ(box->defaultButton()->text().remove(QLatin1Char('&')), "No");
        // Clicking the default also shows that it is wired to its own result, mrNo.
        box->defaultButton()->click();
    });
    EXPECT_EQ(service.ShowMessage({"Qor", "Data has changed.", MsgDlgType::mtWarning, mbYesNo, mbNo}), mrNo);
}

TEST(WidgetDialogService, AskTextGivesTheTypedTextOrNothingWhenCancelled)
{
    WidgetDialogService service;
    OnNextModal<QInputDialog>([](QInputDialog& dialog) {
        EXPECT_EQ(dialog.labelText(), "Name");
        EXPECT_EQ(dialog.textValue(), "draft");
        dialog.setTextValue("final");
        dialog.accept();
    });
    EXPECT_EQ(service.AskText({"Caption", "Name", "draft", false}), std::optional<QString>("final"));

    // The field still holds "draft" when the dialog is rejected, yet the result must be nothing
    // rather than that text.
    OnNextModal<QInputDialog>([](QInputDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(service.AskText({"Caption", "Name", "draft", false}), std::nullopt);
}

TEST(WidgetDialogService, PasswordInputIsNotShown)
{
    WidgetDialogService service;
    OnNextModal<QInputDialog>([](QInputDialog& dialog) {
        EXPECT_EQ(dialog.textEchoMode(), QLineEdit::Password);
        dialog.reject();
    });
    service.AskText({"Caption", "Password", "", true});
}

TEST(WidgetDialogService, AShortMessageStillLeavesRoomForItsWholeTitle)
{
    WidgetDialogService service;
    // One short and one long title over the same two-letter message, so that the title and not the
    // text decides the width.
    for (const QString& caption : {QStringLiteral("qor-admin"), QStringLiteral("Qor Administration console")}) {
        int width = 0;
        int titleWidth = 0;
        OnNextModal<QMessageBox>([&](QMessageBox& box) {
            QFont titleFont = box.font();
            titleFont.setBold(true);
            titleWidth = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle());
            width = box.width();
            // Ends the box without clicking a button; the result does not matter here.
            box.accept();
        });
        service.ShowMessage(MessageRequest{caption, QStringLiteral("OK"), MsgDlgType::mtCustom, mbOK, 0});
        // The same 150 as kTitleBarDecorationWidth in the service; lowering that constant can make
        // this fail. A title 90 pixels wide needs a box of at least 240.
        EXPECT_GE(width, titleWidth + 150) << caption.toStdString();
    }
}

TEST(WidgetDialogService, ASavePickerAsksBeforeReplacingAFileUnlessItsCallerAsksItself)
{
    WidgetDialogService service;
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm);
        // Starts as the wrong answer, so the comparison at the end fails if the callback never
        // ran.
        bool asks = !confirm;
        OnNextModal<QFileDialog>([&asks](QFileDialog& dialog) {
            asks = !dialog.testOption(QFileDialog::DontConfirmOverwrite);
            dialog.reject();
        });
        FileRequest request{FileRequest::Kind::Save, {}, {}, QStringLiteral("Xml files (*.xml)"), QStringLiteral("xml")};
        request.confirmOverwrite = confirm;
        // A rejected picker gives an empty list, whatever the overwrite option.
        EXPECT_TRUE(service.ChooseFiles(request).isEmpty());
        EXPECT_EQ(asks, confirm);
    }
}

TEST(WidgetDialogService, APickerShowsTheDatesOfTheFolderWhole)
{
    QTemporaryDir folder;
    // One file is enough to give the list a row with a date.
    QFile file(folder.filePath(QStringLiteral("update.xml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    WidgetDialogService service;
    bool whole = false;
    OnNextModal<QFileDialog>([&whole](QFileDialog& dialog) {
        auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        if (!view) {
            ADD_FAILURE() << "no detail list";
            return dialog.reject();
        }
        // The widest date text the list holds fits its column.
        const auto datesFit = [view] {
            // The sizes are read afresh at each attempt, as rows and column width change while the
            // folder loads.
            QAbstractItemModel& model = *view->model();
            const int rows = model.rowCount(view->rootIndex());
            int widest = 0;
            for (int row = 0; row < rows; ++row)
                widest = std::max(widest, view->fontMetrics().horizontalAdvance(
                                              model.index(row, 3, view->rootIndex()).data().toString()));
            // Without the check for rows an empty list would pass at once, its widest text being
            // 0.
            return rows > 0 && view->columnWidth(3) > widest;
        };
        // The folder is read in the background; waiting here keeps events running, so that the
        // load signal can arrive and resize the column. It gives up after 5000 milliseconds.
        whole = QTest::qWaitFor(datesFit, 5000);
        dialog.reject();
    });
    service.ChooseFiles(
        FileRequest{FileRequest::Kind::Save, {}, folder.path(), QStringLiteral("Xml files (*.xml)"), QStringLiteral("xml")});
    // Checked after the picker has closed; it stays false if the list was missing or the dates
    // never fitted.
    EXPECT_TRUE(whole);
}
