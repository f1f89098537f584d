#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace qor {

enum class MsgDlgType { mtWarning = 0, mtError = 1, mtInformation = 2, mtConfirmation = 3, mtCustom = 4 };

// Buttons of a message dialog, combined as a set.
enum MsgDlgBtn : unsigned {
    mbYes = 1u << 0,
    mbNo = 1u << 1,
    mbOK = 1u << 2,
    mbCancel = 1u << 3,
    mbAbort = 1u << 4,
    mbRetry = 1u << 5,
    mbIgnore = 1u << 6,
    mbAll = 1u << 7,
    mbNoToAll = 1u << 8,
    mbYesToAll = 1u << 9,
    mbHelp = 1u << 10,
    mbClose = 1u << 11,
};
using MsgDlgButtons = unsigned;

inline constexpr MsgDlgButtons mbYesNo = mbYes | mbNo;
inline constexpr MsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
inline constexpr MsgDlgButtons mbOKCancel = mbOK | mbCancel;
inline constexpr MsgDlgButtons mbAbortRetryIgnore = mbAbort | mbRetry | mbIgnore;

// The result of a modal dialog, with the numbers the system stores and compares.
enum ModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrClose = 8,
    mrHelp = 9,
    mrAll = 12,
    mrNoToAll = 13,
    mrYesToAll = 14,
};

// The modal result a button gives.
ModalResult ResultOfButton(MsgDlgBtn button);

struct MessageRequest {
    QString caption; // empty: the program's title
    QString text;
    MsgDlgType type = MsgDlgType::mtInformation;
    MsgDlgButtons buttons = mbOK;
    unsigned defaultButton = 0; // one MsgDlgBtn of buttons; 0: the first offered
};

struct InputRequest {
    QString caption;
    QString prompt;
    QString defaultValue;
    bool password = false; // the text is not shown while typed
};

struct FileRequest {
    enum class Kind { Open, OpenMany, Save, Directory };
    Kind kind = Kind::Open;
    QString caption;
    QString directory;     // start folder or file
    QString filter;        // "Text files (*.txt);;All files (*)"
    QString defaultSuffix; // added to a saved name without one
    // Save: the picker asks before an existing file is chosen. Off where the caller asks itself.
    bool confirmOverwrite = true;
};

// Every message box, question, input query and file picker of the programs goes through here,
// so tests can answer them and the server never shows one.
class DialogService {
public:
    virtual ~DialogService() = default;

    virtual ModalResult ShowMessage(const MessageRequest& request) = 0;
    // nullopt when the user cancels.
    virtual std::optional<QString> AskText(const InputRequest& request) = 0;
    // The chosen paths; empty when the user cancels. One path except for Kind::OpenMany.
    virtual QStringList ChooseFiles(const FileRequest& request) = 0;
};

// The installed service. Throws when none is installed: a dialog asked for where no one can
// answer it is a fault, never a silent default answer.
DialogService& Dialogs();

// Installs a service for the whole process and returns the one it replaces; nullptr removes it.
// The caller keeps ownership.
DialogService* InstallDialogService(DialogService* service);

} // namespace qor
