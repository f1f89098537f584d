#pragma once

#include "AddressBookFixture.h"
#include "CommunicationCalls.h"
#include "Communication_Data.h"
#include "DataSet.h"

#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

class QTextTable;

namespace qor {
class ImageList;
class TfrmPreViewRich;
} // namespace qor

namespace qor::test {

// Caption and value of each row of a preview.
QList<QPair<QString, QString>> PreviewRows(const TfrmPreViewRich& preview);

// The picture shown by the frame's label of that name (a null image when there is none), and the
// list's picture at the index, in one format to compare.
QImage LabelPicture(const QWidget& frame, const QString& labelName);
QImage ListPicture(const ImageList& list, int index);

// The demo server's inbox (one message of each kind) with "anna" of "Vårdcentralen Norrby" in
// session, and the communication module.
class CommunicationTest : public AddressBookTest {
protected:
    void SetUp() override { StartSessionAs(QStringLiteral("anna")); }

    // The frame the module makes for the command; the caller frees it.
    QWidget* Open(TModuleCommand kind, TViewState viewState = TViewState::vsNone, const QString& params = {});

    // The demo inbox's id of the message of the type (the first of it, newest first); -1 for none.
    static int InboxIdOf(const QString& type);
    // The demo inbox's message whose document does not read (the server logged why); -1 for none.
    static int UnreadableInboxId();

    TZVCommunicationData m_module{nullptr};
    QWidget m_owner;
};

} // namespace qor::test
