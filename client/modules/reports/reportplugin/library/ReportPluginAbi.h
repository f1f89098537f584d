#pragma once

// What a report plug-in library exports and what the client program exports to it. A library
// is a shared object built against the client's Qt; window handles are QWidget pointers, 8-bit
// text is UTF-8, UTF-16 text is char16_t. Every text is zero-terminated.
//
// Text buffers: the client offers a buffer of Size characters; the library fills it and returns
// nonzero, or returns 0 and, when the buffer was too small, sets Size to the length it needs.
// Name=value text: lines separated by CR LF, each a name, "=" and a value.

#include <cstdint>

class QEvent;
class QWidget;

extern "C" {

// Messages between the client and its plug-ins, numbered per name for the process.
using QorMessageId = unsigned int;
using QorMessageParam = std::intptr_t;

// Exported by the client program. The same name always gives the same number; 0 for no name.
QorMessageId QorRegisterWindowMessage(const char* name);
// Queues the message for target on the GUI thread; false when target is not a widget.
bool QorPostMessage(QWidget* target, QorMessageId message, QorMessageParam wParam, QorMessageParam lParam);
// Delivers the message to target at once and returns its answer; 0 when target is not a widget
// or does not handle it.
QorMessageParam QorSendMessage(QWidget* target, QorMessageId message, QorMessageParam wParam, QorMessageParam lParam);

// What a library's widget reads of an event it receives: true, with the message and its
// parameters, when the event is a message of the client; its answer is set with
// QorSetMessageResult (what QorSendMessage returns).
bool QorMessageOf(const QEvent* event, QorMessageId* message, QorMessageParam* wParam, QorMessageParam* lParam);
void QorSetMessageResult(QEvent* event, QorMessageParam result);

using QorBool = std::int32_t;

// The library's exports, by the type of their arguments. "8" takes 8-bit text, "16" UTF-16.
using QorPluginVersion = void (*)(std::int32_t* major, std::int32_t* minor);
using QorPluginGetWinHandle = QWidget* (*)(QWidget* parent, QWidget* application, std::int32_t formIndex);
using QorPluginUnloadForm = void (*)(std::int32_t formIndex);
using QorPluginText8 = QorBool (*)(std::int32_t formIndex, char* buffer, std::int32_t* size);
using QorPluginText16 = QorBool (*)(std::int32_t formIndex, char16_t* buffer, std::int32_t* size);
// GetRunParamInfo: no form index.
using QorPluginFormsText8 = QorBool (*)(char* buffer, std::int32_t* size);
using QorPluginFormsText16 = QorBool (*)(char16_t* buffer, std::int32_t* size);
// GetParamList, and GetXRecord of version 1: a name, then the buffer.
using QorPluginNamedText8 = QorBool (*)(std::int32_t formIndex, const char* name, char* buffer, std::int32_t* size);
using QorPluginNamedText16 = QorBool (*)(std::int32_t formIndex, const char16_t* name, char16_t* buffer, std::int32_t* size);
// GetXRecord of versions 2 and 3: the record set's name and the file the client chose.
using QorPluginWriteRecord = QorBool (*)(std::int32_t formIndex, const char16_t* name, const char16_t* fileName);
// The client's button-state function: the context it was given and name=value lines, "1" enabling
// the button of that name.
using QorButtonStateCallback = QorBool (*)(void* context, const char16_t* states);
using QorPluginConnectButtonState = QorBool (*)(std::int32_t formIndex, void* context, QorButtonStateCallback callback);
using QorPluginExecuteButton8 = QorBool (*)(std::int32_t formIndex, const char* name);
using QorPluginExecuteButton16 = QorBool (*)(std::int32_t formIndex, const char16_t* name);

} // extern "C"

// The registered message names, and the fixed numbers of the key messages the client passes on.
namespace qor::PluginMessages {
inline constexpr char kDllInit[] = "DLL_INIT";
inline constexpr char kDllFocus[] = "DLL_FOCUS";
inline constexpr char kReadyToDoReport[] = "ZV_DLL_READYTODOREPORT";
inline constexpr char kFocus[] = "ZV_DLL_FOCUS";
inline constexpr char kInit[] = "ZV_DLL_INIT";
inline constexpr char kCloseReport[] = "ZV_DLL_CLOSEREPORT";
// A key pressed while the library's form is active: wParam the Qt key, lParam the modifiers.
inline constexpr QorMessageId kKeyDown = 0x0100;
// A character typed with Alt held: wParam the character, lParam the modifiers.
inline constexpr QorMessageId kDialogChar = 45062;
} // namespace qor::PluginMessages
