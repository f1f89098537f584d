/*
 * Turns dialog requests into Qt's modal message box, input and file dialogs, and what the user did
 * into results. Each dialog opens over the window active at that moment and blocks the caller
 * until it is closed; the service keeps no state between calls. Message buttons come from a table
 * pairing the request's flags with Qt's buttons, and the pairs noted while adding them lead from
 * the clicked button back to a result. Title width and date column are adjusted before the dialog
 * runs.
 */
#include "WidgetDialogService.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>

namespace qor {

namespace {

struct ButtonRole {
    MsgDlgBtn button;
    QMessageBox::StandardButton standard; // NoButton: a button of our own
    const char* text;                     // for buttons of our own
};

// In the order the buttons are offered.
const ButtonRole kButtons[] = {
    {mbYes, QMessageBox::Yes, nullptr},
    {mbYesToAll, QMessageBox::YesToAll, nullptr},
    {mbNo, QMessageBox::No, nullptr},
    {mbNoToAll, QMessageBox::NoToAll, nullptr},
    {mbOK, QMessageBox::Ok, nullptr},
    {mbCancel, QMessageBox::Cancel, nullptr},
    {mbAbort, QMessageBox::Abort, nullptr},
    {mbRetry, QMessageBox::Retry, nullptr},
    {mbIgnore, QMessageBox::Ignore, nullptr},
    {mbAll, QMessageBox::NoButton, QT_TRANSLATE_NOOP("qor::WidgetDialogService", "All")},
    {mbClose, QMessageBox::Close, nullptr},
    {mbHelp, QMessageBox::Help, nullptr},
};

QMessageBox::Icon IconOf(MsgDlgType type)
{
    switch (type) {
    case MsgDlgType::mtWarning:
        return QMessageBox::Warning;
    case MsgDlgType::mtError:
        return QMessageBox::Critical;
    case MsgDlgType::mtInformation:
        return QMessageBox::Information;
    case MsgDlgType::mtConfirmation:
        return QMessageBox::Question;
    case MsgDlgType::mtCustom:
        return QMessageBox::NoIcon;
    }
    // Reached only by a value that is none of the enumerators.
    return QMessageBox::NoIcon;
}

QString CaptionOr(const QString& caption)
{
    return caption.isEmpty() ? QApplication::applicationDisplayName() : caption;
}

// What a window manager's title bar takes besides the title: the window's icon and its buttons.
constexpr int kTitleBarDecorationWidth = 150;

// The box is made wide enough to show its title whole, as title bars draw it (bold, beside the
// window's buttons); a short message alone would give a box too narrow for it.
void WidenForTitle(QMessageBox& box)
{
    // Without a grid there is no place for the spacer, and the box keeps its natural width.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarDecorationWidth;
    // The spacer goes into a new row below the others and spans all columns, so it widens the box
    // without moving anything; the grid owns it from here. A bold title 200 pixels wide asks for
    // 200 + 150 = 350. A resize would not do, since the box sizes itself from its layout when
    // shown.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

} // namespace

void FitDateColumnOnLoad(QFileDialog& dialog)
{
    constexpr int kDateColumn = 3;
    // The object name Qt gives the detail list of its own file dialog. If there is no such list,
    // or its model is of another type, nothing is connected.
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* model = view ? qobject_cast<QFileSystemModel*>(view->model()) : nullptr;
    // The list fills after the dialog opens, so the column is fitted at each load. With the view
    // as context, the connection ends when the view is destroyed.
    if (model)
        QObject::connect(model, &QFileSystemModel::directoryLoaded, view, [view] { view->resizeColumnToContents(kDateColumn); });
}

QWidget* WidgetDialogService::Parent()
{
    // Null when no window of the program is active; the dialog then has no parent.
    return QApplication::activeWindow();
}

ModalResult WidgetDialogService::ShowMessage(const MessageRequest& request)
{
    QMessageBox box(IconOf(request.type), CaptionOr(request.caption), request.text, QMessageBox::NoButton, Parent());
    QList<std::pair<QAbstractButton*, MsgDlgBtn>> offered;
    for (const ButtonRole& role : kButtons) {
        if (!(request.buttons & role.button))
            continue;
        QAbstractButton* button = role.standard != QMessageBox::NoButton
                                      ? static_cast<QAbstractButton*>(box.addButton(role.standard))
                                      : box.addButton(QCoreApplication::translate("qor::WidgetDialogService", role.text),
                                                      QMessageBox::AcceptRole);
        // The pointer is kept because a button of our own has no standard code to recognise it by
        // after the box closes.
        offered.append({button, role.button});
        // A default that is not among the offered buttons matches nothing here, and the choice is
        // left to Qt.
        if (request.defaultButton == role.button)
            box.setDefaultButton(static_cast<QPushButton*>(button));
    }
    // A request without any known button still gets OK, so that the user can answer the box.
    if (offered.isEmpty())
        offered.append({box.addButton(QMessageBox::Ok), mbOK});
    WidenForTitle(box);
    box.exec();
    for (const auto& [button, kind] : offered)
        if (box.clickedButton() == button)
            return ResultOfButton(kind);
    // Reached when the box ended without a clicked button, for instance by a call of accept().
    return (request.buttons & mbCancel) ? mrCancel : mrNone;
}

std::optional<QString> WidgetDialogService::AskText(const InputRequest& request)
{
    bool ok = false;
    const QString text = QInputDialog::getText(Parent(), CaptionOr(request.caption), request.prompt,
                                               request.password ? QLineEdit::Password : QLineEdit::Normal, request.defaultValue,
                                               &ok);
    // Only the flag tells a cancelled dialog from an empty text that was accepted.
    if (!ok)
        return std::nullopt;
    return text;
}

QStringList WidgetDialogService::ChooseFiles(const FileRequest& request)
{
    QFileDialog dialog(Parent(), CaptionOr(request.caption), request.directory, request.filter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    FitDateColumnOnLoad(dialog);
    switch (request.kind) {
    case FileRequest::Kind::Open:
        dialog.setFileMode(QFileDialog::ExistingFile);
        break;
    case FileRequest::Kind::OpenMany:
        dialog.setFileMode(QFileDialog::ExistingFiles);
        break;
    case FileRequest::Kind::Save:
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The option is the negative of the request's flag, as Qt asks by default.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
        break;
    case FileRequest::Kind::Directory:
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        break;
    }
    // An empty list means the user cancelled.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

} // namespace qor
