/*
 * Base behaviour of a module frame, from binding to closing. BindToModule supplies party,
 * parameters and module, InitializeFrame loads the settings and shows the frame, and CloseFrame or
 * the destructor saves them. Changes of state go to the owner through the state-change handler,
 * while the Post methods pass data changes to the application events object. Copying and pasting
 * exchange documents through the clipboard, and focus tracking remembers the last control so that
 * it can be restored when the frame shows again. Derived frames fill in the many empty virtual
 * methods.
 */
#include "ZVFrame.h"

#include "ActiveParty.h"
#include "ComponentNames.h"
#include "ControlHelpers.h"
#include "FrameSettingsItems.h"
#include "JournalModule.h"
#include "MessageDialogs.h"
#include "ModuleContexts.h"
#include "ModuleParamCommand.h"
#include "RegItem.h"
#include "SettingsPaths.h"
#include "Timer.h"
#include "ZVApplicationEvents.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVdaModule.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>

namespace qor {

namespace {

Q_LOGGING_CATEGORY(lcFrames, "qor.frames")

const QString kCloseCommandPrefix = QStringLiteral("Close#");

// Null while there is no frame data; loading and saving of settings are then skipped.
TRegItem* SettingsRoot()
{
    TZVFrameData* frameData = FrameData();
    return frameData ? frameData->Settings() : nullptr;
}

bool HasRowOfModule(const ModuleDataExchange::TXMLQorDataRowTypeList& rows, TModuleID moduleId)
{
    for (int i = 0; i < rows.Count(); ++i) {
        ModuleDataExchange::TXMLQorDataRowType row = rows.Items(i);
        // The child is tested first, so a row that names no module is passed over instead of
        // having its id read.
        if (row.HasChild(QStringLiteral("ModuleID")) && row.ModuleID() == ModuleIDToInt(moduleId))
            return true;
    }
    return false;
}

// The text without its accelerator marks; "&&" stays a literal "&".
QString StripAccelerators(const QString& text)
{
    QString stripped;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Looks at pairs first: "Save && E&xit" becomes "Save & Exit". Testing for a single mark
        // first would lose the literal one.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size() && text[i + 1] == QLatin1Char('&'))
            stripped += text[++i];
        else if (text[i] != QLatin1Char('&'))
            stripped += text[i];
    }
    return stripped;
}

bool HasAccelerator(const QString& text)
{
    // Compares against the text with only its doubled marks resolved: "A && B" gives "A & B" both
    // ways and has no accelerator, while "&Save" differs from "Save" and has one.
    return StripAccelerators(text) != QString(text).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

QString TextOf(QWidget* control)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    return QString();
}

void SetTextOf(QWidget* control, const QString& text)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
}

// Escape in an open drop-down (a list or a calendar) belongs to the drop-down: its shortcut
// override is taken, so the key closes the drop-down and no frame's Escape shortcut fires.
class DropDownEscapeFilter final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            const auto* widget = qobject_cast<QWidget*>(watched);
            // Accepting the override makes Qt deliver Escape as an ordinary key press; the event
            // itself is not consumed here.
            if (widget && widget->window()->windowType() == Qt::Popup)
                event->accept();
        }
        return false;
    }
};

void InstallDropDownEscapeFilter()
{
    // One filter serves all frames. It belongs to the application, and the guarded pointer turns
    // null when that is destroyed, so a later application gets a filter of its own.
    static QPointer<DropDownEscapeFilter> filter;
    if (!filter && qApp) {
        filter = new DropDownEscapeFilter(qApp);
        qApp->installEventFilter(filter);
    }
}

} // namespace

const char kCloseUnsavedQuestion[] = "Data has changed. Do you want to close without saving?";

TZVFrame::TZVFrame(QWidget* owner, TZVBusDispatcher& bus)
    : TZVModuleFrame(owner), m_events(std::make_unique<TZVApplicationEvents>(*this, bus)), m_focusTimer(new Timer(this)),
      m_cancel(new QShortcut(QKeySequence(Qt::Key_Escape), this))
{
    setObjectName(MakeUniqueComponentName(QStringLiteral("BaseFrm")));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    // Escape reaches this shortcut only while the focus is in the frame or a widget below it.
    m_cancel->setContext(Qt::WidgetWithChildrenShortcut);
    connect(m_cancel, &QShortcut::activated, this, &TZVFrame::OnEscape);
    InstallDropDownEscapeFilter();
    m_focusTimer->SetInterval(kFocusRestoreInterval);
    // Together with the interval this delays RestoreFocus and runs it once for each start in
    // showEvent.
    m_focusTimer->SetSingleShot(true);
    connect(m_focusTimer, &Timer::timeout, this, &TZVFrame::RestoreFocus);
    connect(qApp, &QApplication::focusChanged, this, &TZVFrame::OnFocusChanged);
}

TZVFrame::~TZVFrame()
{
    // Focus changes during destruction must not reach a half-destroyed frame.
    disconnect(qApp, nullptr, this, nullptr);
    try {
        // A virtual call in a destructor no longer reaches derived classes, so a derived frame's
        // settings are stored only if SaveSettings ran earlier. Exceptions are caught because one
        // leaving a destructor would end the program.
        SaveSettings();
    } catch (const std::exception& error) {
        qCWarning(lcFrames) << "Frame settings not saved:" << error.what();
    }
}

void TZVFrame::BindToModule(const TModuleFrameBinding& binding)
{
    SetParty(binding.party);
    SetParams(binding.params);
    m_commandText = binding.commandText;
    m_commandKind = binding.kind;
    SetDataModule(binding.module);
    SetModuleId(binding.moduleId);
    // Comes last so that CreateEvents finds party, parameters, module and module id already set.
    CreateEventsOnce();
}

void TZVFrame::SetParams(const QString& params)
{
    StoreParams(params);
    TZVModuleParamCommand command(params);
    SetViewState(command.ViewState());
}

void TZVFrame::SetMessageFlags(TBusFlags flags)
{
    m_events->SetFlags(flags);
}

void TZVFrame::ClearMessageQueue()
{
    m_events->ClearQueue();
}

void TZVFrame::NotifyState(TFrameStates state, bool value)
{
    // Before InitializeFrame has finished the setters store their value silently, so the owner
    // gets no notice of states set while the frame is being built.
    if (m_initialized && m_onStateChange)
        m_onStateChange(*this, state, value);
}

void TZVFrame::SetCanPrint(bool value)
{
    m_canPrint = value;
    NotifyState(kFrameCanPrint, value);
}

void TZVFrame::SetCanRefresh(bool value)
{
    m_canRefresh = value;
    NotifyState(kFrameCanRefresh, value);
}

void TZVFrame::SetCanCopyLink(bool value)
{
    m_canCopyLink = value;
    NotifyState(kFrameCanCopyLink, value);
}

void TZVFrame::SetCanPasteLink(bool value)
{
    m_canPasteLink = value;
    NotifyState(kFrameCanPasteLink, value);
}

void TZVFrame::ShowCaption(const QString& caption)
{
    SetCaption(caption);
    NotifyState(kFrameCaption, true);
}

void TZVFrame::ShowSettings(const QString& page)
{
    if (m_onShowSettings)
        m_onShowSettings(*this, ModuleId(), page);
}

void TZVFrame::ExecuteCommand(QObject* sender, const QString& commandText)
{
    if (commandText.isEmpty() || !IsIdle() || !DataModule())
        return;
    // A command starting with "Close#" is sent in the name of the frame itself, whatever control
    // raised it; other commands keep their sender.
    DataModule()->ExecuteCommand(commandText.startsWith(kCloseCommandPrefix) ? this : sender, commandText);
}

QToolButton* TZVFrame::AddCloseButton(QToolBar& toolBar, const QString& name, const QString& caption)
{
    QToolButton* button = AddTextToolButton(toolBar, name, caption);
    connect(button, &QToolButton::clicked, this, [this] { CloseFrame(); });
    return button;
}

QToolButton* TZVFrame::AddSettingsButton(QToolBar& toolBar, const QString& name, const QString& caption)
{
    QToolButton* button = AddTextToolButton(toolBar, name, caption);
    connect(button, &QToolButton::clicked, this, [this] { ShowSettings(); });
    return button;
}

// False means the user chose to keep the unsaved data and the frame stays open. With a close
// handler the rest is left to that handler.
bool TZVFrame::CloseFrame()
{
    if (IsModified() && !ConfirmDiscard(QString::fromUtf8(kCloseUnsavedQuestion)))
        return false;
    if (m_onClose) {
        m_onClose(*this);
    } else {
        SaveSettings();
        // Deletion is deferred because the call may come from a button inside this frame, whose
        // click is still being handled.
        deleteLater();
    }
    return true;
}

void TZVFrame::OnEscape()
{
    bool handled = false;
    HandleEscape(handled);
    if (!handled)
        CloseFrame();
}

void TZVFrame::SaveSettings()
{
    // A frame that was never initialized has loaded no settings and must not write its defaults
    // over the stored ones.
    if (!m_initialized || m_settingsSaved)
        return;
    // Set before anything is written, so a save that throws is not tried again, and the destructor
    // does not repeat the one CloseFrame made.
    m_settingsSaved = true;
    TRegItem* root = SettingsRoot();
    if (!root)
        return;
    const QString userPath = ModuleSettingsPath(ModuleId());
    SaveUserSettings(*FindModuleItem(*root, userPath, true));
    DropEmptyItem(*root, userPath);
    SaveLocalSettings(*FindModuleItem(*root, LocalModuleSettingsPath(ModuleId()), true));
}

const QList<TFrameAccelerator>& TZVFrame::CollectAccelerators(bool recreate, bool strip)
{
    if (recreate || m_accelerators.isEmpty()) {
        // The original texts go back first. Otherwise a rescan after stripping would find no marks
        // and the accelerators would be lost.
        for (const TFrameAccelerator& accelerator : std::as_const(m_accelerators))
            if (accelerator.control)
                SetTextOf(accelerator.control, accelerator.text);
        m_accelerators.clear();
        for (QWidget* control : findChildren<QWidget*>()) {
            const QString text = TextOf(control);
            if (HasAccelerator(text))
                m_accelerators.append({control, text});
        }
    }
    // The list keeps the original texts, so calling with strip false brings the marks back at any
    // time.
    for (const TFrameAccelerator& accelerator : std::as_const(m_accelerators))
        if (accelerator.control)
            SetTextOf(accelerator.control, strip ? StripAccelerators(accelerator.text) : accelerator.text);
    return m_accelerators;
}

void TZVFrame::PostDataRowChanged(int dataRowID)
{
    m_events->PostDataRowChanged(dataRowID);
}

void TZVFrame::PostDataRowSigned(int dataRowID)
{
    m_events->PostDataRowSigned(dataRowID);
}

void TZVFrame::PostDataRowAdded()
{
    // No row id is available to this method, so 0 is sent in its place.
    m_events->PostDataRowAdded(0);
}

void TZVFrame::PostDataRowDeleted(int dataRowID)
{
    m_events->PostDataRowDeleted(dataRowID);
}

void TZVFrame::PostModuleNotify(int value)
{
    m_events->PostModuleNotify(value);
}

void TZVFrame::PostModuleNotifyAll(int value)
{
    m_events->PostModuleNotifyAll(value);
}

void TZVFrame::PostNotify(int code)
{
    m_events->PostNotifyCode(code);
}

bool TZVFrame::QueryPartyActive() const
{
    return IsActiveParty(Party());
}

bool TZVFrame::QueryCanFocus() const
{
    return isVisible() && isEnabled();
}

bool TZVFrame::HoldsControl(const QObject* control) const
{
    // A control inside a nested module frame belongs to that frame, not to this one, even though
    // it is a descendant of both.
    return control && (control == this || FindOwnerModuleFrame(control) == this);
}

void TZVFrame::DoCopyToFrame(QObject* focusedControl)
{
    bool decided = false;
    // Both the answer and "decided" must be true. The base versions give false for both, so a
    // frame copies or pastes only after overriding them.
    if (HoldsControl(focusedControl) && CanCopy(decided) && decided)
        CopyRows();
}

void TZVFrame::DoPasteToFrame(QObject* focusedControl)
{
    bool decided = false;
    if (HoldsControl(focusedControl) && CanPaste(decided) && decided)
        PasteRows();
}

void TZVFrame::CreateEventsOnce()
{
    if (m_eventsCreated)
        return;
    m_eventsCreated = true;
    CreateEvents();
}

void TZVFrame::CreateEvents() {}

void TZVFrame::LoadUserSettings(TRegItem& item) {}

void TZVFrame::SaveUserSettings(TRegItem& item) {}

void TZVFrame::LoadLocalSettings(TRegItem& item) {}

void TZVFrame::SaveLocalSettings(TRegItem& item) {}

void TZVFrame::HandleEscape(bool& handled) {}

// False means the frame was not idle and the change is ignored. True also comes back when the
// frame was already modified, but the handler is told only on the first change.
bool TZVFrame::MarkModified()
{
    if (!IsIdle())
        return false;
    if (!m_modified) {
        m_modified = true;
        // Calls the handler directly instead of through NotifyState, so this state is reported
        // even before the frame is initialized.
        if (m_onStateChange)
            m_onStateChange(*this, kFrameModified, true);
    }
    return true;
}

void TZVFrame::ClearModified()
{
    if (!m_modified)
        return;
    m_modified = false;
    if (m_onStateChange)
        m_onStateChange(*this, kFrameModified, false);
}

// Stricter than the stored flag: it counts only while editing or creating, and in a journal module
// only if the party allows editing. CloseFrame therefore asks nothing in a frame that is merely
// viewed.
bool TZVFrame::IsModified() const
{
    if (!m_modified || (ViewState() != TViewState::vsEdit && ViewState() != TViewState::vsNew))
        return false;
    return !IsJournalModule(ModuleId()) || (Party() && Party()->AllowEdit());
}

bool TZVFrame::CanPasteRows()
{
    try {
        std::optional<ModuleDataExchange::TXMLQorModuleDataExchange> document = TZVFrameData::GetExchangeDataFromClipboard();
        return document && HasRowOfModule(document->Datarow(), ModuleId());
    } catch (const std::exception&) {
        // Clipboard content that cannot be read counts as nothing to paste, since this is only a
        // query.
        return false;
    }
}

QString TZVFrame::GetSettingsPrefix() const
{
    return QString();
}

void TZVFrame::SetCaptionHidden(bool hidden) {}

bool TZVFrame::ModuleAsksForSettingsItem() const
{
    // The data module's own context flags take precedence; the value kept in the frame data is
    // used only without a module.
    if (DataModule())
        return DataModule()->ModuleContexts() & kContextSettings;
    TZVFrameData* frameData = FrameData();
    return frameData && (frameData->GetModuleValue(ModuleIDToInt(ModuleId())) & kContextSettings);
}

void TZVFrame::InitializeFrame()
{
    // Events are created before settings are loaded, so the load hooks can rely on them. For a
    // frame already bound this call does nothing.
    CreateEventsOnce();
    if (TRegItem* root = SettingsRoot()) {
        // The user item may be missing when the module does not ask for one, and LoadUserSettings
        // is then not called.
        if (TRegItem* user = FindModuleItem(*root, ModuleSettingsPath(ModuleId()), ModuleAsksForSettingsItem()))
            LoadUserSettings(*user);
        LoadLocalSettings(*FindModuleItem(*root, LocalModuleSettingsPath(ModuleId()), true));
    }
    show();
    // Set last, so states set during loading and showing stay unannounced; from here on
    // NotifyState reports and SaveSettings may write.
    m_initialized = true;
}

void TZVFrame::Print() {}

void TZVFrame::RefreshData() {}

void TZVFrame::SetInitialFocus()
{
    // The focus chain is a ring through the whole window, so the loop ends when it is back at the
    // frame, and widgets outside the frame have to be filtered out.
    for (QWidget* control = nextInFocusChain(); control != this; control = control->nextInFocusChain())
        if (isAncestorOf(control) && (control->focusPolicy() & Qt::TabFocus) && control->isVisible() && control->isEnabled()) {
            control->setFocus(Qt::TabFocusReason);
            return;
        }
}

void TZVFrame::PasteLinks() {}

void TZVFrame::GetDataRowLinks(TZVDataRowLinkList& links, int param) {}

// The base version stores nothing: it lets the party check the working date for a new journal
// entry and answers true in all other cases.
bool TZVFrame::Save()
{
    TZVParty* party = Party();
    if (ViewState() != TViewState::vsNew || !IsJournalModule(ModuleId()) || !party)
        return true;
    return party->CheckWorkingDate();
}

void TZVFrame::TogglePreview() {}

void TZVFrame::ToggleSlide() {}

bool TZVFrame::CanCopy(bool& decided)
{
    decided = false;
    return false;
}

bool TZVFrame::CanCut(bool& decided)
{
    decided = false;
    return false;
}

bool TZVFrame::CanPaste(bool& decided)
{
    decided = false;
    return false;
}

void TZVFrame::CopyRows()
{
    TZVParty* party = Party();
    if (!party)
        return;
    ModuleDataExchange::TXMLQorModuleDataExchange document = party->NewExchangeDocument();
    document.SetType(QStringLiteral("ClipBoardCopy"));
    document.SetSourceModuleID(ModuleIDToInt(ModuleId()));
    // The frame fills in its rows and may return an identifier. Only with a non-empty one is this
    // module also named as the one to request from.
    const QString requestIdent = FillModuleMessage(document);
    document.SetRequestIdent(requestIdent);
    if (!requestIdent.isEmpty())
        document.SetRequestModuleID(ModuleIDToInt(ModuleId()));
    TZVFrameData::CopyExchangeDataToClipboard(document);
}

bool TZVFrame::AcceptsPastedDocument(ModuleDataExchange::TXMLQorModuleDataExchange& document) const
{
    const ModuleDataExchange::TXMLQorDataRowTypeList rows = document.Datarow();
    // Outside the journal any row will do. A journal module also requires a party, the same
    // patient in the document and at least one row of its own, so entries cannot land with another
    // patient.
    if (!IsJournalModule(ModuleId()))
        return rows.Count() > 0;
    return Party() && document.Party().Patient().ID() == PartyPatientID() && HasRowOfModule(rows, ModuleId());
}

void TZVFrame::RefusePaste(const QString& reason)
{
    qCWarning(lcFrames).noquote() << objectName() << "paste refused:" << reason;
    QApplication::beep();
}

void TZVFrame::PasteRows()
{
    try {
        std::optional<ModuleDataExchange::TXMLQorModuleDataExchange> document = TZVFrameData::GetExchangeDataFromClipboard();
        // A clipboard without such a document is ignored silently; only a document that does not
        // fit or an error leads to a logged refusal with a beep.
        if (!document)
            return;
        if (!AcceptsPastedDocument(*document))
            return RefusePaste(QStringLiteral("the rows are not for this frame"));
        // Which of the rows the frame takes is its own choice; taking none is no failure.
        PasteDataRows(document->Datarow());
    } catch (const std::exception& error) {
        RefusePaste(QString::fromUtf8(error.what()));
    }
}

QString TZVFrame::FillModuleMessage(ModuleDataExchange::TXMLQorModuleDataExchange& document)
{
    return QString();
}

int TZVFrame::PasteDataRows(const ModuleDataExchange::TXMLQorDataRowTypeList& rows)
{
    return 0;
}

void TZVFrame::FrameEntered() {}

void TZVFrame::FrameExited() {}

bool TZVFrame::IsSameCommand(const QString& paramCommand) const
{
    return paramCommand == Params();
}

bool TZVFrame::TakeSameCommand(const QString& paramCommand)
{
    return IsSameCommand(paramCommand);
}

bool TZVFrame::IsSameNewOrPasteCommand(const QString& paramCommand, QLatin1StringView pasteLink) const
{
    if (ViewState() == TViewState::vsNew &&
        (paramCommand.contains(pasteLink) || paramCommand.startsWith(QStringLiteral("vsNew"))))
        return true;
    // Named with its class to bypass the virtual call: an IsSameCommand override that uses this
    // method would otherwise call itself endlessly.
    return TZVFrame::IsSameCommand(paramCommand);
}

// Lets an open frame for a new entry take the pasted link itself, so no second one is needed. In
// other states, or without the link text, only an identical command matches.
bool TZVFrame::TakePasteCommand(const QString& paramCommand, QLatin1StringView pasteLink, const std::function<void()>& paste)
{
    if (ViewState() != TViewState::vsNew || !paramCommand.contains(pasteLink))
        return IsSameCommand(paramCommand);
    paste();
    return true;
}

QMenu* TZVFrame::GetModuleMenu(QMenu* popup)
{
    return nullptr;
}

bool TZVFrame::ModuleMenuChanged()
{
    return false;
}

bool TZVFrame::CanCloseFrame()
{
    return true;
}

void TZVFrame::showEvent(QShowEvent* event)
{
    TZVModuleFrame::showEvent(event);
    m_focusTimer->Start();
    // What the bus held back while the frame could not take the focus (another tab in front of
    // it) arrives now that it shows again, instead of waiting for the next message.
    QTimer::singleShot(0, this, [this] { ReportingFailures([this] { m_events->FlushMessages(); }); });
}

// Moves between controls of the same frame only update the remembered control. FrameEntered and
// FrameExited run when the focus crosses the border, and losing it altogether (a null "now")
// counts as leaving.
void TZVFrame::OnFocusChanged(QWidget* old, QWidget* now)
{
    const bool inside = HoldsControl(now);
    if (inside) {
        m_lastFocus = now;
        if (!m_entered) {
            m_entered = true;
            FrameEntered();
        }
    } else if (HoldsControl(old) && m_entered) {
        m_entered = false;
        FrameExited();
    }
}

void TZVFrame::RestoreFocus()
{
    // By the time the timer fires the user may have put the focus into the frame or hidden it;
    // neither should be overridden.
    if (!isVisible() || m_entered)
        return;
    // The remembered control may be gone or hidden by now, for example on another page; the first
    // usable control then takes the focus.
    if (m_lastFocus && m_lastFocus->isVisible())
        m_lastFocus->setFocus(Qt::OtherFocusReason);
    else
        SetInitialFocus();
}

} // namespace qor
