#pragma once

#include <QString>

class QWidget;

// The contract between the client and a dictation-server plug-in: a shared object, loaded only
// after its signature verifies, that records into and plays from WAV files the client names
// and shows its own recorder window inside a panel of the client. The header stands alone so a
// plug-in builds against it with Qt only. A failing operation throws an exception derived from
// std::exception; it reaches the frame that asked.

namespace qor {

// What the client offers the plug-in. The client outlives every plug-in object.
class IDictationHost {
public:
    // The plug-in's recording changed (Value true); false is ignored.
    virtual void Changed(bool Value) = 0;
    // The client's panel, the parent of the plug-in's window; nullptr while the panel is
    // not placed in a window.
    virtual QWidget* GetParentWindow() = 0;
    // The logged-in user's name.
    virtual QString GetUserName() = 0;
    // The session's unit name, "_" and the computer name.
    virtual QString GetStationName() = 0;

protected:
    ~IDictationHost() = default;
};

class IQorDictationServer {
public:
    virtual ~IQorDictationServer() = default;

    // The display name the settings list and compare with the stored choice.
    virtual QString GetServerName() = 0;
    // Called once, right after the plug-in is chosen; the plug-in keeps host.
    virtual void SetClient(IDictationHost* host) = 0;
    // Opens FileName for playing, and for recording when AllowRecord. The first call passes an
    // empty name and true and makes the plug-in show its window under GetParentWindow().
    virtual void OpenFile(const QString& FileName, bool AllowRecord) = 0;
    // Releases the open file.
    virtual void CloseFile() = 0;
    // Recording is offered only when true.
    virtual bool GetCanRecord() = 0;
    // Called once after SetClient.
    virtual void Initialize() = 0;
    // The plug-in's own position in the open file; handed back through SetPosition.
    virtual int GetPosition() = 0;
    virtual void SetPosition(int Position) = 0;
    // The open file's length in seconds.
    virtual int GetLength() = 0;
};

// A plug-in library exports both functions with C linkage; the client refuses a library whose
// version differs.
inline constexpr int kDictationPluginVersion = 1;
inline constexpr char kDictationPluginVersionSymbol[] = "qor_dictation_plugin_version";
inline constexpr char kDictationPluginCreateSymbol[] = "qor_create_dictation_server";

} // namespace qor

// In one source file of a plug-in: QOR_DICTATION_PLUGIN(MyServer), MyServer default-constructible.
#define QOR_DICTATION_PLUGIN(ServerClass) \
    extern "C" __attribute__((visibility("default"))) int qor_dictation_plugin_version() \
    { \
        return ::qor::kDictationPluginVersion; \
    } \
    extern "C" __attribute__((visibility("default"))) ::qor::IQorDictationServer* qor_create_dictation_server() \
    { \
        return new ServerClass(); \
    }
