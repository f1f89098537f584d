#pragma once

#include "ZVCustomSettings.h"

namespace qor {

// The communication module's user settings below "dbUser\Module\miCommunication" of a settings
// tree. Reads give the defaults while a value is missing; a write creates it. -1 stands for
// "none chosen" in the heading and casebook choices.
class TZVCommunicationSettings : public TZVCustomSettings {
public:
    // settingsRoot is the root of the whole settings tree (FrameData()->Settings()); Exception
    // when it is null.
    explicit TZVCommunicationSettings(TRegItem* settingsRoot);

    // After a successful send, show "Message has been sent."; default false.
    bool GetConfOutBox() const;
    // After a send put on the "To send" list, show "Message added to "To send" list."; default false.
    bool GetConfToSend() const;
    // Default heading of documents made from received messages.
    int GetDefaDocHeader() const;
    // Default heading of received general referrals.
    int GetDefaGenRefHeader() const;
    // Default heading of received radiology results.
    int GetDefaRadResHeader() const;
    // Chosen items of the inbox's "Date" choice, of the outbox's and "To send" list's "Date"
    // choice and of the inbox's "Time" choice; default 0.
    int GetInBoxSortDateIndex() const;
    int GetOutBoxSortDateIndex() const;
    int GetInBoxSortTimeIndex() const;
    // Casebook (journal type) preselected when a received message is filed into a casebook.
    int GetDefaCaseBook() const;

    void SetConfOutBox(bool confirm);
    void SetConfToSend(bool confirm);
    void SetDefaDocHeader(int headerId);
    void SetDefaGenRefHeader(int headerId);
    void SetDefaRadResHeader(int headerId);
    void SetInBoxSortDateIndex(int index);
    void SetInBoxSortTimeIndex(int index);
    void SetOutBoxSortDateIndex(int index);
    void SetDefaCaseBook(int journalTypeId);
};

} // namespace qor
