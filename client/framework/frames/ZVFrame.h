#pragma once

#include "BusFlags.h"
#include "ModuleCommands.h"
#include "ModuleDataExchange.h"
#include "ModuleFrameBinding.h"
#include "ZVBusClient.h"
#include "ZVBusDispatcher.h"
#include "ZVModuleFrame.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QMenu;
class QShortcut;
class QToolBar;
class QToolButton;

namespace qor {

class TRegItem;
class TZVApplicationEvents;
class TZVDataRowLinkList;
class Timer;

// What a frame tells its container through the state-change handler.
using TFrameStates = quint32;
inline constexpr TFrameStates kFrameCanPrint = 0x01;
inline constexpr TFrameStates kFrameCanRefresh = 0x02;
inline constexpr TFrameStates kFrameCanCopyLink = 0x04;
inline constexpr TFrameStates kFrameCanPasteLink = 0x08;
inline constexpr TFrameStates kFrameModified = 0x10;
inline constexpr TFrameStates kFrameCaption = 0x20;

// "Data has changed. Do you want to close without saving?"
extern const char kCloseUnsavedQuestion[];

// A control of the frame whose text holds an accelerator "&", with the text as found.
struct TFrameAccelerator {
    QPointer<QWidget> control;
    QString text;
};

// The module frame shown on a tab of a frameset container. The container binds its handlers,
// places the frame and calls InitializeFrame, which reads the module's user item
// "dbUser\Module\<module>" and local item "IniUser\Module\<module>"; SaveSettings writes them
// back. Escape closes an open drop-down, else runs HandleEscape and, unhandled, CloseFrame. The
// frame has its own bus endpoint.
class TZVFrame : public TZVModuleFrame, public TZVBusClient, public IModuleFrameBinding {
    Q_OBJECT

public:
    using TStateChangeHandler = std::function<void(TZVFrame& frame, TFrameStates state, bool value)>;
    using TCloseHandler = std::function<void(TZVFrame& frame)>;
    using TShowSettingsHandler = std::function<void(TZVFrame& frame, TModuleID moduleId, const QString& page)>;

    // Interval of the timer that gives the focus back when the frame is shown again.
    static constexpr int kFocusRestoreInterval = 50;

    // Named "BaseFrm" and a new GUID (MakeUniqueComponentName) until the frame names itself.
    explicit TZVFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    // A frame freed without SaveSettings saves through the base hooks only.
    ~TZVFrame() override;

    // IModuleFrameBinding: party, parameters, command, module and module id.
    void BindToModule(const TModuleFrameBinding& binding) override;

    // The container's handlers; nothing is told without them.
    void SetOnStateChange(TStateChangeHandler handler) { m_onStateChange = std::move(handler); }
    // Closes the frame's tab. Without one CloseFrame saves and deletes the frame later.
    void SetOnClose(TCloseHandler handler) { m_onClose = std::move(handler); }
    void SetOnShowSettings(TShowSettingsHandler handler) { m_onShowSettings = std::move(handler); }

    TZVApplicationEvents& Events() const { return *m_events; }
    const QString& CommandText() const { return m_commandText; }
    TModuleCommand CommandKind() const { return m_commandKind; }
    bool IsInitialized() const { return m_initialized; }
    // Whether the focus is inside the frame.
    bool IsEntered() const { return m_entered; }

    void SetParty(TZVParty* party) { StoreParty(party); }
    // Keeps the parameter part and takes the view state it names.
    void SetParams(const QString& params);
    void SetMessageFlags(TBusFlags flags);
    void ClearMessageQueue();

    bool CanPrint() const { return m_canPrint; }
    bool CanRefresh() const { return m_canRefresh; }
    bool CanCopyLink() const { return m_canCopyLink; }
    // Each tells the container once the frame is initialized.
    void SetCanPrint(bool value);
    void SetCanRefresh(bool value);
    void SetCanCopyLink(bool value);
    void SetCanPasteLink(bool value);
    // A new caption, which the container's tab shows once the frame is initialized.
    void ShowCaption(const QString& caption);
    bool Splittable() const { return m_splittable; }
    void SetSplittable(bool value) { m_splittable = value; }

    // Asks the container for the settings dialog at the module's page; page (empty: the module's
    // own) goes into the parameters of its settings command.
    void ShowSettings(const QString& page = QString());
    // Nothing for an empty text or while busy; "Close#..." names the frame as the sender, which
    // the container closes and replaces. Runs through the data module.
    void ExecuteCommand(QObject* sender, const QString& commandText);
    // When the frame is modified asks kCloseUnsavedQuestion; No keeps it open (false).
    bool CloseFrame();
    // Text tool buttons at the end of toolBar: one runs CloseFrame, the other ShowSettings.
    QToolButton* AddCloseButton(QToolBar& toolBar, const QString& name, const QString& caption);
    QToolButton* AddSettingsButton(QToolBar& toolBar, const QString& name, const QString& caption);
    // Writes the user and local items (SaveUserSettings, SaveLocalSettings) and drops a user item
    // left empty; once, and only for an initialized frame. The container calls it before freeing.
    void SaveSettings();

    // The frame's buttons and labels whose text holds "&", rebuilt when recreate or not yet
    // collected. strip removes the "&" from their texts; without strip they get them back.
    const QList<TFrameAccelerator>& CollectAccelerators(bool recreate, bool strip);

    void PostDataRowChanged(int dataRowID);
    void PostDataRowSigned(int dataRowID);
    void PostDataRowAdded();
    void PostDataRowDeleted(int dataRowID);
    void PostModuleNotify(int value);
    void PostModuleNotifyAll(int value);
    void PostNotify(int code);

    // TZVBusClient; the party's activity and whether the frame shows.
    TModuleID BusModuleID() const override { return ModuleId(); }
    bool QueryPartyActive() const override;
    bool QueryCanFocus() const override;
    // The main window's copy, paste and cut reach the frame holding the focused control: copy runs
    // CopyRows and paste PasteRows when CanCopy / CanPaste decided for it. Cut is the frames' own.
    void DoCopyToFrame(QObject* focusedControl) override;
    void DoPasteToFrame(QObject* focusedControl) override;

    // --- Overridables, in slot order after the bus handlers. ---

    // Subscribes the endpoint; once, when bound or initialized. Nothing in the base.
    virtual void CreateEvents();
    virtual bool GetCanPasteLink() const { return m_canPasteLink; }
    // The module's items; nothing in the base.
    virtual void LoadUserSettings(TRegItem& item);
    virtual void SaveUserSettings(TRegItem& item);
    virtual void LoadLocalSettings(TRegItem& item);
    virtual void SaveLocalSettings(TRegItem& item);
    // Escape; handled false closes the frame. Nothing in the base.
    virtual void HandleEscape(bool& handled);
    // Sets the changed mark while idle; whether it is set.
    virtual bool MarkModified();
    virtual void ClearModified();
    // Exchange data on the clipboard with a "Datarow" of the frame's module.
    virtual bool CanPasteRows();
    // The prefix of the frame's own keys in the module's items; empty in the base.
    virtual QString GetSettingsPrefix() const;
    // Nothing in the base.
    virtual void SetCaptionHidden(bool hidden);
    // Reads the items (the user item created when missing if the module's contexts ask for a
    // settings page), shows the frame and marks it initialized. Overrides call it first.
    virtual void InitializeFrame();
    virtual void Print();
    virtual void RefreshData();
    // Focuses the first control that takes the focus.
    virtual void SetInitialFocus();
    virtual void PasteLinks();
    // Adds links of the frame's rows; none in the base.
    virtual void GetDataRowLinks(TZVDataRowLinkList& links, int param);
    // A new row of a journal module first lets the party confirm its working date; false when the
    // user did not. True otherwise. Overrides call it first and stop on false.
    virtual bool Save();
    virtual void TogglePreview();
    virtual void ToggleSlide();
    // The answer; decided tells whether the frame decided at all. Undecided false in the base.
    virtual bool CanCopy(bool& decided);
    virtual bool CanCut(bool& decided);
    virtual bool CanPaste(bool& decided);
    // Puts the party's exchange document ("ClipBoardCopy") on the clipboard.
    virtual void CopyRows();
    // Hands the clipboard's data rows to PasteDataRows when the document suits the frame; a
    // refused document, an error or no row taken beeps and is logged.
    virtual void PasteRows();
    // Writes the frame's data into document; the returned text becomes its RequestIdent. Empty.
    virtual QString FillModuleMessage(ModuleDataExchange::TXMLQorModuleDataExchange& document);
    // The number of rows taken; 0 in the base.
    virtual int PasteDataRows(const ModuleDataExchange::TXMLQorDataRowTypeList& rows);
    // The focus entered the frame. Nothing in the base.
    virtual void FrameEntered();
    // The focus left the frame for a control that is not the frame's (its own pop-ups and
    // dialogs are). Nothing in the base.
    virtual void FrameExited();
    // Whether a command with these parameters is this frame's own (the container reuses it).
    virtual bool IsSameCommand(const QString& paramCommand) const;
    // The container's question before it opens a frame for the command: true when this frame
    // serves it. A frame that takes the command over while answering overrides this (one whose
    // answer cannot be had without taking it overrides this alone); the base answers
    // IsSameCommand.
    virtual bool TakeSameCommand(const QString& paramCommand);
    // The module's menu merged into the popup; none in the base.
    virtual QMenu* GetModuleMenu(QMenu* popup);
    // True forces a new merge of the module menu.
    virtual bool ModuleMenuChanged();
    virtual bool CanCloseFrame();

    // The changed mark, in the view states that edit, and for a journal module while the party
    // allows edits.
    bool IsModified() const;

protected:
    void showEvent(QShowEvent* event) override;
    // Beeps and logs why a paste was not taken.
    void RefusePaste(const QString& reason);
    // For an editor that takes copied links while new: in the new state another "vsNew" command
    // or one naming pasteLink is its own; else the base's answer.
    bool IsSameNewOrPasteCommand(const QString& paramCommand, QLatin1StringView pasteLink) const;
    // A command naming pasteLink to such an editor in the new state runs paste and is taken;
    // another is answered by IsSameCommand.
    bool TakePasteCommand(const QString& paramCommand, QLatin1StringView pasteLink, const std::function<void()>& paste);

private:
    void CreateEventsOnce();
    void OnEscape();
    void OnFocusChanged(QWidget* old, QWidget* now);
    void RestoreFocus();
    void NotifyState(TFrameStates state, bool value);
    bool HoldsControl(const QObject* control) const;
    bool ModuleAsksForSettingsItem() const;
    bool AcceptsPastedDocument(ModuleDataExchange::TXMLQorModuleDataExchange& document) const;

    std::unique_ptr<TZVApplicationEvents> m_events;
    Timer* m_focusTimer;
    QShortcut* m_cancel;
    QPointer<QWidget> m_lastFocus;
    QString m_commandText;
    TModuleCommand m_commandKind = TModuleCommand::mcNone;
    TStateChangeHandler m_onStateChange;
    TCloseHandler m_onClose;
    TShowSettingsHandler m_onShowSettings;
    QList<TFrameAccelerator> m_accelerators;
    bool m_eventsCreated = false;
    bool m_initialized = false;
    bool m_settingsSaved = false;
    bool m_modified = false;
    bool m_entered = false;
    bool m_canPrint = false;
    bool m_canRefresh = false;
    bool m_canCopyLink = false;
    bool m_canPasteLink = false;
    bool m_splittable = false;
};

} // namespace qor
