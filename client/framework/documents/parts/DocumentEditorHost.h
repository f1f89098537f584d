#pragma once

#include "ViewStates.h"

#include <QString>

namespace qor {

// What the document editor keeps for all parts of one document; a part whose owner is the
// editor reaches it through TDocFrame.
class IDocumentEditorHost {
public:
    virtual ~IDocumentEditorHost() = default;

    // vsView, vsEdit or vsNew.
    virtual TViewState DocumentViewState() const = 0;
    // -1 for none.
    virtual int ReceiverAddressID() const = 0;
    // The editor takes this receiver address (-1: none).
    virtual void TakeReceiverAddress(int addressId) = 0;
    virtual int ReceiverPersonID() const = 0;
    virtual void SetReceiverPersonID(int personId) = 0;
    // "S&end" is enabled and ticked.
    virtual bool IsSendChecked() const = 0;
    virtual double ImageScale() const = 0;
    virtual void SetImageScale(double scale) = 0;
    virtual QString ImageFolder() const = 0;
    virtual void SetImageFolder(const QString& folder) = 0;
    // A part asks for a receiver: the editor opens the address list.
    virtual void RequestReceiver() = 0;
    // A part's link with its caption: opened as a URL command when its scheme is allowed.
    virtual void OpenLink(const QString& url, const QString& caption) = 0;
};

// What the editor asks of the document module when it sends a saved document.
class IDocumentSending {
public:
    virtual ~IDocumentSending() = default;

    // The reference of the message the document answers, written into the message.
    virtual void SetYourRef(const QString& reference) = 0;
    // Builds the message of the row and sends it; true when the row was found and handed on.
    virtual bool SendDocumentRow(int dataRowId) = 0;
};

} // namespace qor
