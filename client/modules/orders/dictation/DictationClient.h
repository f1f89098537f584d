#pragma once

#include "DictationPlugins.h"
#include "QorDictation.h"
#include "ZVTempFile.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QIODevice;
class QWidget;

namespace qor {

// A tape's file: a temporary "wav" file whose read-only attribute is cleared before it is
// rewritten or deleted (and restored after a rewrite), so a read-only tape can be reloaded.
class TZVDictationFile final : public TZVTempFile {
public:
    TZVDictationFile() : TZVTempFile(QStringLiteral("wav")) {}
    ~TZVDictationFile() override;

    void WriteFromStream(QIODevice& Stream) override;
    bool DeleteFile() override;

    bool ReadOnly() const { return m_readOnly; }
    // Sets the attribute on the file when it exists, and on every rewrite.
    void SetReadOnly(bool Value);

private:
    void ApplyReadOnly(bool Value);

    bool m_readOnly = false;
};

enum class TapeState : quint8 {
    // The file holds stored or just saved audio.
    Loaded = 3,
    // The plug-in reported a change that is not saved yet: the tape is busy.
    Changed = 2,
    // No audio: at creation and at the start of every load.
    Empty = 4,
};

// One recording as a local file.
class TzvDictationTape {
public:
    const QString& GetFileName() const { return m_file.GetFileName(); }
    // "NewDictate", "Edit_"/"View_" and a recording id, or a bare recording id.
    const QString& Key() const { return m_key; }
    void SetKey(const QString& Value) { m_key = Value; }
    int Position() const { return m_position; }
    void SetPosition(int Value) { m_position = Value; }
    // Seconds, as the plug-in gave it when the tape was last taken back.
    int Duration() const { return m_duration; }
    void SetDuration(int Value) { m_duration = Value; }
    TapeState State() const { return m_state; }
    void SetState(TapeState Value) { m_state = Value; }
    bool IsBusy() const { return m_state == TapeState::Changed; }
    // A read-only tape is never opened for recording; its file carries the read-only attribute.
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool Value);

    // Rewrites the file with the whole stream, Position 0; Loaded when the stream held bytes,
    // else Empty. Returns whether it held bytes.
    bool LoadFromStream(QIODevice& Stream);

private:
    TZVDictationFile m_file;
    QString m_key;
    int m_position = 0;
    int m_duration = 0;
    TapeState m_state = TapeState::Empty;
    bool m_readOnly = false;
};

// The tapes of the open dictation frames, owned, and the one the plug-in holds.
class TzvDictationTapes {
public:
    TzvDictationTape* Add();
    // Frees Tape when listed; whether it was.
    bool Remove(TzvDictationTape* Tape);
    int IndexOf(const TzvDictationTape* Tape) const;
    // nullptr outside 0..Count()-1.
    TzvDictationTape* GetItem(int Index) const;
    int Count() const { return int(m_tapes.size()); }
    bool IsBusy() const;
    // The tape the plug-in holds; nullptr when none, also when it was removed while held.
    TzvDictationTape* Current() const { return m_current; }
    // Whether the plug-in holds a tape, one removed meanwhile included.
    bool HoldsTape() const { return m_current || m_currentRemoved; }
    void SetCurrent(TzvDictationTape* Tape);

private:
    std::vector<std::unique_ptr<TzvDictationTape>> m_tapes;
    TzvDictationTape* m_current = nullptr;
    bool m_currentRemoved = false;
};

// What the client tells the plug-in of the session, and the stored choice of plug-in (the
// dictation module's setting "DictationServerName").
class IDictationSession {
public:
    virtual ~IDictationSession() = default;
    virtual QString UserName() const = 0;
    virtual QString UnitName() const = 0;
    virtual QString StoredServerName() const = 0;
};

// The client's one link to the dictation-server plug-in: chooses and starts it, owns the panel
// the plug-in draws in, keeps the tapes and decides which tape the plug-in holds.
class TzvDictationClient final : public QObject, private IDictationHost {
    Q_OBJECT
public:
    TzvDictationClient(std::unique_ptr<IDictationServerCategory> Category, std::unique_ptr<IDictationSession> Session);
    ~TzvDictationClient() override;

    // Appends the name of every plug-in class; returns the number of classes.
    int GetServerNames(QStringList& List);
    // nullptr until a plug-in is chosen.
    IQorDictationServer* GetServer() const { return m_server.get(); }
    // Created on first call; moved into a host control by the dictation module.
    QWidget* GetPanel();
    // Keeps the plug-in named ServerName (the stored choice when empty; false at once when
    // that is empty too); with two of one name the last is kept. Every match gets SetClient.
    bool ChooseServer(QString ServerName);
    // Chooses and initialises the plug-in when none is, shows its window once and fits the
    // panel to it. False when no plug-in can be chosen.
    bool Connect(const QString& ServerName);
    // Hands a listed tape to the plug-in; false when there is no plug-in, the tape is not
    // listed, or it is Changed (then it is made current as the plug-in holds it).
    bool OpenTape(TzvDictationTape* Tape);
    // Takes the current tape back with the plug-in's position and length.
    void CloseTape();

    TzvDictationTapes& Tapes() { return m_tapes; }
    bool Initialized() const { return m_initialized; }
    // The plug-in window's client rectangle; all zero until one is found.
    QRect WindowRect() const { return m_windowRect; }
    // Fired with the client when the plug-in reports a changed recording; one handler.
    void SetOnChange(std::function<void(QObject*)> Handler) { m_onChange = std::move(Handler); }

private:
    // IDictationHost
    void Changed(bool Value) override;
    QWidget* GetParentWindow() override;
    QString GetUserName() override;
    QString GetStationName() override;

    void ShowPluginWindow();
    void FitPanel();

    // Declared first so that it goes last: the plug-in objects come from its libraries.
    std::unique_ptr<IDictationServerCategory> m_category;
    std::unique_ptr<IDictationSession> m_session;
    std::unique_ptr<IQorDictationServer> m_server;
    QPointer<QWidget> m_panel;
    bool m_initialized = false;
    TzvDictationTapes m_tapes;
    QRect m_windowRect;
    std::function<void(QObject*)> m_onChange;
};

} // namespace qor
