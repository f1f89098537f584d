/*
 * Stands in for the document editor in tests: one object is both the TZVFrame that a part's close
 * request finds in the widget tree and the IDocumentEditorHost found by casting the owner. Setters
 * write into public fields from which the getters answer, so a test can check either side.
 */
#pragma once

#include "DocumentEditorHost.h"
#include "ZVFrame.h"

#include <QStringList>

namespace qor::test {

// An editor stand-in: a tool frame that keeps the document's values and counts the requests to
// close its tab.
class FakeDocumentEditor : public TZVFrame, public IDocumentEditorHost {
public:
    FakeDocumentEditor()
    {
        SetOnClose([this](TZVFrame&) { ++closeRequests; });
    }

    TViewState DocumentViewState() const override { return TViewState::vsEdit; }
    int ReceiverAddressID() const override { return addressId; }
    void TakeReceiverAddress(int id) override { addressId = id; }
    int ReceiverPersonID() const override { return personId; }
    void SetReceiverPersonID(int id) override { personId = id; }
    bool IsSendChecked() const override { return sendChecked; }
    double ImageScale() const override { return scale; }
    void SetImageScale(double value) override { scale = value; }
    QString ImageFolder() const override { return folder; }
    void SetImageFolder(const QString& value) override { folder = value; }
    void RequestReceiver() override { ++receiverRequests; }
    // Only the url is recorded; the caption is dropped.
    void OpenLink(const QString& url, const QString&) override { openedLinks << url; }

    int closeRequests = 0;
    int receiverRequests = 0;
    QStringList openedLinks;
    // These start values differ from a part's defaults without a host (-1, -1, false, 150, empty),
    // so a test can tell the editor's answer from a fallback.
    int addressId = 12;
    int personId = 34;
    bool sendChecked = true;
    double scale = 75;
    QString folder = QStringLiteral("/scans");
};

} // namespace qor::test
