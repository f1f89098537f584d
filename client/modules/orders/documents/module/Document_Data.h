#pragma once

#include "DocumentCodes.h"
#include "DocumentEditorHost.h"
#include "FacadeOp.h"
#include "ZVdaModule.h"

#include <QDateTime>

#include <functional>

class QMenu;

namespace qor::QorMessage {
struct DocumentMessage;
class TXMLQorMessage;
} // namespace qor::QorMessage

namespace qor {

class DataSet;

// The data module of the document module: letters, notes and received documents of a casebook,
// each a versioned data row of the Document facade with its attachments. Actions
// act07NewDocument (a new document) and act07ViewDocument (the overview); one navigator item in
// the casebook group. It holds what the document frames share: the sent state of a version,
// the message reference of a row, the "New" menu of document types, the command of a new linked
// document, and the reference of the message a document answers (YourRef).
class TZVDocumentData : public TZVdaModuleOf<TZVDocumentData>, public IDocumentSending {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miDocument;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextSettings | kContextCasebook |
                                                           kContextSending;
    static constexpr int kDocumentImageIndex = 21;

    // Caption "Document", an empty reply reference.
    explicit TZVDocumentData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());

    // The session of the module's party; qor::Exception without one.
    FacadeSession Session() const;

    // Whether the version of the row was sent (the facade's sent messages of the row).
    TSentState GetSentState(int dataRowId, int version, QDateTime& sentAt) const;
    // MsgOurRef of the row's newest version; empty without one.
    QString GetMsgOurRef(int dataRowId) const;
    // The reference of the message the document being sent answers; kept after a send.
    const QString& YourRef() const { return m_yourRef; }
    void SetYourRef(const QString& reference) override { m_yourRef = reference; }

    // Sends the document as the message its first attachment decides: "QorDocument", or for an
    // electronic first attachment the message of its sub-kind with that document's content.
    // True when sent; false when the document does not exist or its electronic sub-kind has no
    // message (the row is then not taken as sent). Facade, content and send errors pass.
    bool SendDataRow(int dataRowId) override;
    bool SendDocumentRow(int dataRowId) override { return SendDataRow(dataRowId); }

    // The journal's lines of the row's document.
    void RenderDataRowPreview(IDataRow& target) override;
    QMenu* GetMainMenu() override;

private:
    QorMessage::DocumentMessage DocumentMessageOf(DataSet& document, DataSet& attachments, DataSet& watch, bool electronic) const;
    void SendMessage(const QorMessage::TXMLQorMessage& envelope, const QorMessage::DocumentMessage& message, DataSet& document,
                     DataSet& address, DataSet& person);

    QAction* m_newDocument;
    QAction* m_viewDocument;
    QString m_yourRef;
};

// The document module of the frame's module; qor::Exception for another.
TZVDocumentData& DocumentModuleOf(const class TZVModuleFrame& frame);

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterDocumentModule();

} // namespace qor
