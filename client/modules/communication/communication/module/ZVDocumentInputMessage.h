#pragma once

#include "QorDocument.h"
#include "ZVMessageFrame.h"

class QComboBox;
class QLabel;

namespace qor {

class DataSet;

// "Document": files a received "QorDocument", "QorRadiologyResult", "QorGeneralReferral" or
// "QorGeneralReferralAnswer" as an incoming document row of the chosen casebook under the chosen
// heading, with the message's file attachments, the sender's address and person, and for the
// three referral kinds an electronic attachment holding the body as its stored document. An
// answer filed into the casebook of the document it answers is linked under it, and a
// confirmation or final answer marks that document.
class TZVDocumentInputMessage : public TZVMessageFrame {
    Q_OBJECT

public:
    explicit TZVDocumentInputMessage(QWidget* owner = nullptr);

    void Prepare() override;
    void UpdateView() override;
    // By YourRef, a row of ours that was sent to the sender (the server decides), a document of
    // the patient; else by OurRef, the root of the sender's thread of received documents, or the
    // parent of the first of them.
    bool FindReferencedRow() override;
    int Import() override;

    QComboBox* Headings() const { return m_headings; }
    // The document the message answers; -1 for none.
    int RefDataRowID() const { return m_refDataRowId; }

private:
    QorMessage::TXMLQorDocumentType Body();
    bool FindByYourRef(const QString& yourRef);
    bool FindByOurRef(const QString& ourRef);
    void Refer(int dataRowId, int journalTypeId, int owner);
    // Whether the document was linked under the referenced one.
    bool FillDocument(DataSet& document, const QorMessage::ReceivedDocument& received);
    void FillSender(DataSet& address, DataSet& person);
    void FillAttachments(DataSet& attachments, const QorMessage::ReceivedDocument& received);
    int DefaultHeading() const;

    QLabel* m_picture;
    QComboBox* m_headings;
    int m_refDataRowId = -1;
};

// Registers the frame for the four document kinds.
void RegisterDocumentInputMessage();

} // namespace qor
