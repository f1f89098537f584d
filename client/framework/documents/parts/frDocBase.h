#pragma once

#include "ViewStates.h"

#include <QColor>
#include <QFrame>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class QIODevice;

namespace qor {

class DataSet;
class IDocumentEditorHost;

// The base of every part a document shows: the header, the attachments of each kind and the
// electronic documents. A host (the document editor or the document view) keeps one part per
// node of its document tree, shows the focused one and talks to all of them through the
// virtual operations below. A part whose owner is the document editor (an IDocumentEditorHost)
// reaches the values the editor keeps for all parts of the document; outside the editor they
// answer their defaults.
//
// Every part: sets ReportName when it prints through the report manager; names its main
// control (MainControl), which takes the focus on the part's first showing; calls
// NotifyModified(1) on every change of its content and NotifyNameChanged on a change of its
// name; hands its edit controls to WatchEditKeys (Escape asks the owner to close, other keys go
// to the auto-correction).
class TDocFrame : public QFrame {
    Q_OBJECT

public:
    using TNameChanged = std::function<void(const QString& name)>;
    using TModified = std::function<void(int flag)>;
    using TNotify = std::function<void()>;
    using TReceiverNodeChanged = std::function<void(TDocFrame& sender, int node)>;

    // Named "Doc" and a new GUID with "_" for "-"; not sendable; in the editor when owner is one.
    explicit TDocFrame(QWidget* owner);
    ~TDocFrame() override;

    // --- Overridables, with the base behaviour. ---
    // The part fills the host's work area (false).
    virtual bool FillsClientArea();
    // Prints the part itself (nothing); a part that does answers HasOwnPrint true.
    virtual void Print();
    virtual bool HasOwnPrint() const;
    // The value stored in the attachment's Extension (empty).
    virtual QString GetFileExtension() const;
    virtual bool IsModified() const;
    // The content stored in the attachment's blob; the named forms also the companion text of
    // AttachmentData (by default the plain forms, with no companion text).
    virtual void SaveToStream(QIODevice& stream);
    virtual void SaveToStreamNamed(QIODevice& stream, QString& data);
    virtual void LoadFromStream(QIODevice& stream);
    virtual void LoadFromStreamNamed(QIODevice& stream, const QString& data);
    // Whether a stored row's blob is rewritten when the part is saved modified (true); a part
    // whose changes can lie beside its content (an image's ink) answers false for those.
    virtual bool IsStoredContentChanged() const;
    // The DocFormId written with the attachment (0: none).
    virtual int GetDocFormID() const;
    // The part's main print dataset; nullptr for none.
    virtual DataSet* GetDataSet();
    // The colour of the part's background panel; invalid for none.
    virtual QColor GetBackgroundColor() const;
    virtual bool CanSend();
    // The editor put new content into the part; it then counts as modified.
    virtual void ContentChanged();
    // After the host placed the part and bound its events.
    virtual void FramePlaced();
    // The editor took a receiver; address and person are its register rows (may be null).
    virtual void ReceiverChanged(int addressId, DataSet* address, DataSet* person);
    virtual bool CanChangeReceiver();
    // The attachment kinds (AttachmentKindBit) that may be added beside the part (all).
    virtual int GetAllowedAttachmentKinds();
    // Asked before the document is saved: false stops the save; the part may replace the
    // message shown then or clear showMessage to stop silently (true, both kept).
    virtual bool ConfirmSave(QString& message, bool& showMessage);
    // The title suffix of an electronic part's caption (nothing).
    virtual void SetTitleSuffix(const QString& text);
    // The addresses a receiver may be chosen from; empty: any.
    virtual QList<int> GetReceiverAddressFilter();
    // Whether the receiver may be edited in the part now (true).
    virtual bool SetReceiverEditable(bool value);
    // The information the editor shows beside the part (an image's size); empty for none.
    // A part whose information changes calls NotifyInfoChanged.
    virtual QString GetInfoText() const;
    // Escape in the host: drops a selection that waits for confirmation (an image's crop) and
    // answers whether there was one (false).
    virtual bool DropPendingSelection();

    // --- Events, bound by the host; an event without handler is skipped. ---
    void SetOnNameChanged(TNameChanged handler) { m_onNameChanged = std::move(handler); }
    void SetOnModified(TModified handler) { m_onModified = std::move(handler); }
    void SetOnSendStateChanged(TNotify handler) { m_onSendStateChanged = std::move(handler); }
    void SetOnReceiverNodeChanged(TReceiverNodeChanged handler) { m_onReceiverNodeChanged = std::move(handler); }
    void SetOnLayoutChanged(TNotify handler) { m_onLayoutChanged = std::move(handler); }
    void SetOnInfoChanged(TNotify handler) { m_onInfoChanged = std::move(handler); }
    void NotifyNameChanged(const QString& name);
    void NotifyModified(int flag);
    void NotifySendStateChanged();
    void NotifyReceiverNodeChanged(int node);
    void NotifyLayoutChanged();
    void NotifyInfoChanged();

    bool Sendable() const { return m_sendable; }
    void SetSendable(bool value) { m_sendable = value; }
    QWidget* Owner() const { return m_owner; }
    bool InEditor() const { return m_host != nullptr; }
    const QString& ReportName() const { return m_reportName; }
    bool FocusDone() const { return m_focusDone; }
    void SetFocusDone(bool value) { m_focusDone = value; }
    // The document's "DocumentInfo" record, set by the host; not owned.
    DataSet* DocumentInfo() const { return m_documentInfo; }
    void SetDataSet(DataSet* documentInfo) { m_documentInfo = documentInfo; }

    // --- The editor's values: in the editor its own, outside it the defaults. ---
    // vsView outside the editor.
    TViewState GetViewState() const;
    // -1 outside.
    int GetReceiverAddressID() const;
    int GetReceiverPersonID() const;
    // Nothing outside.
    void SetReceiverPersonID(int personId);
    void SetReceiverAddress(int addressId);
    // False outside.
    bool IsSendChecked() const;
    // 150 outside.
    double GetImageScale() const;
    void SetImageScale(double scale);
    // Empty outside.
    QString GetImageFolder() const;
    void SetImageFolder(const QString& folder);
    // Asks the tool frame that holds the part to close (it asks about unsaved changes).
    void CloseOwnerFrame();
    // In the editor: asks it for a receiver, opens a link; nothing outside.
    void RequestReceiver();
    void OpenLink(const QString& url, const QString& caption);

protected:
    void SetReportName(const QString& name) { m_reportName = name; }
    // The control focused on the part's first showing; nullptr for none.
    virtual QWidget* MainControl() const;
    // Escape in the control asks the owner to close; other keys go to the auto-correction.
    void WatchEditKeys(QWidget* control);

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_owner;
    IDocumentEditorHost* m_host = nullptr;
    bool m_sendable = false;
    bool m_focusDone = false;
    QString m_reportName;
    DataSet* m_documentInfo = nullptr;
    TNameChanged m_onNameChanged;
    TModified m_onModified;
    TNotify m_onSendStateChanged;
    TReceiverNodeChanged m_onReceiverNodeChanged;
    TNotify m_onLayoutChanged;
    TNotify m_onInfoChanged;
};

} // namespace qor
