#pragma once

#include "PatientAttributesXML.h"
#include "ZVBusDispatcher.h"
#include "ZVPatientPropertyFrame.h"

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QTabBar;
class QVBoxLayout;

namespace qor {

class TZVdaModule;

// "Patient data has been changed by an other user, data cant be saved."
extern const char kPatientChangedByOtherUser[];
// Shown when a new patient is to be saved but no frame of the card creates the patient record.
extern const char kNoPatientCreatingFrame[];
// Shown when the creating frame saved without giving the new patient an id.
extern const char kNewPatientNotStored[];

// The patient card's tab host: gathers the patient-attribute frames (command kind 11) of the
// modules of a container, shows each frame's pages as tabs of "tabPropertyes" and validates,
// saves or cancels them together, creating a new patient first when one is registered. The
// frames belong to the host. A tab shows "*" before its caption while its page is modified.
//
// Owners bind the handlers, set patient id, start command and document, then BuildPages.
class TfrmPatientPropertyTab : public QFrame {
    Q_OBJECT

public:
    using TDocument = TZVPatientPropertyFrame::TDocument;
    using TFrameHandler = std::function<void(TZVPatientPropertyFrame& frame)>;
    using TPageKeyDownHandler = TZVPatientPropertyFrame::TPageKeyDownHandler;

    // Announcements of the saved patient go to bus.
    explicit TfrmPatientPropertyTab(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    // Cancels the pages when the host was neither saved nor cancelled.
    ~TfrmPatientPropertyTab() override;

    // Fired after any frame reported a change, with that frame.
    void SetOnChange(TFrameHandler handler) { m_onChange = std::move(handler); }
    // Fired with the frame whose page was shown.
    void SetOnPageShown(TFrameHandler handler) { m_onPageShown = std::move(handler); }
    // A page handed a key up (Escape: the owner cancels); the host is the sender.
    void SetOnPageKeyDown(TPageKeyDownHandler handler) { m_onPageKeyDown = std::move(handler); }

    // 0 registers a new patient.
    int PatientID() const { return m_patientId; }
    void SetPatientID(int patientId) { m_patientId = patientId; }
    bool IsNewPatient() const { return m_patientId == 0; }
    // The parameter text of the command the host was opened with; its "ModuleID" parameter names
    // the module whose frame opens first.
    const QString& StartCommand() const { return m_startCommand; }
    void SetStartCommand(const QString& text) { m_startCommand = text; }
    // Handed to every frame.
    const TDocument& PatientDocument() const { return m_document; }
    void SetPatientDocument(TDocument document) { m_document = std::move(document); }

    // The frames of the modules of "My work" for a new patient, else of the active container,
    // the patient-creating frame first; then the start page is shown.
    void BuildPages();

    // The tab shown last; 0 before any.
    int CurrentTab() const { return m_currentTab; }
    int TabCount() const;
    // The frame and its page number behind a tab; nullptr and -1 outside the tabs.
    TZVPatientPropertyFrame* TabFrame(int tabIndex) const;
    int TabPage(int tabIndex) const;
    // The frames in tab order, each once.
    QList<TZVPatientPropertyFrame*> Frames() const;

    // Hides every frame, shows the tab's frame at its page, activates it and fires OnPageShown.
    void ShowPage(int tabIndex);
    // Any frame modified.
    bool IsModified() const;
    // Reloads the page shown from the server; nothing without tabs.
    void RefreshCurrentPage();
    // The help of the frame shown; false without tabs.
    bool ShowHelp();
    // Every frame takes the host's current document and loads it again.
    void ReloadPages();

    // Validates every frame, then saves them in tab order, the patient-creating frame first for
    // a new patient, and announces the patient on the bus as module 126 (1042 with the new id
    // for a new patient, else 1038) only when everything was stored. A frame refusing
    // validation, a refused registration and the concurrency error (told to the user) answer
    // false with the host still editable; other errors pass to the caller.
    bool Save();
    bool Saved() const { return m_saved; }
    // Every frame's CancelPage.
    void CancelPages();
    bool Cancelled() const { return m_cancelled; }

private:
    struct Tab {
        QPointer<TZVPatientPropertyFrame> frame;
        QString caption;
        int page = 0;
    };

    QList<TZVPatientPropertyFrame*> CreateFrames(const QList<TZVdaModule*>& modules);
    void AddFrame(TZVPatientPropertyFrame& frame);
    void ShowStartPage();
    int FirstTabOf(const TZVPatientPropertyFrame& frame) const;
    int StartTab(TModuleID moduleId) const;
    void ShowFramePage(TZVPatientPropertyFrame& frame, int pageIndex);
    void DoFrameModified(TZVPatientPropertyFrame& frame);
    void FramePageKeyDown(int& key);
    void RefreshTabTexts();
    TZVPatientPropertyFrame* FirstCreatingFrame() const;
    bool ValidateFrames();
    bool SaveFrames();
    bool StoreFrames();
    void AnnouncePatient();

    TZVBusDispatcher& m_bus;
    QWidget* m_tabControl;
    QTabBar* m_tabBar;
    // The tab bar, then the frames, then a stretch keeping the bar on top.
    QVBoxLayout* m_tabLayout;
    QList<Tab> m_tabs;
    TFrameHandler m_onChange;
    TFrameHandler m_onPageShown;
    TPageKeyDownHandler m_onPageKeyDown;
    int m_patientId = 0;
    int m_currentTab = 0;
    TDocument m_document;
    QString m_startCommand;
    bool m_saved = false;
    bool m_cancelled = false;
    // The creating frame stored the new patient in this host; announced as added.
    bool m_patientCreated = false;
};

} // namespace qor
