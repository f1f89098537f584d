#pragma once

#include "ModuleIds.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <map>
#include <memory>

namespace qor {

// The bus's payloads (strings, "new" texts, objects) by message id. A stored entry starts with
// one share, the application window's; every endpoint a message reaches takes another and
// gives it back when done. The entry, and an object it owns, goes when the last share does.
// Entries older than the stale age are purged whenever a payload is stored.
class TZVMsgList {
public:
    static constexpr qint64 kDefaultStaleAfterMSecs = 30 * 60 * 1000;

    // One stored entry as a reader sees it; text is empty for an object.
    struct Entry {
        TModuleID senderModuleID;
        bool isObject;
        int messageID;
        QDateTime stored;
        QString text;
        int readers;
    };

    explicit TZVMsgList(qint64 staleAfterMSecs = kDefaultStaleAfterMSecs);
    TZVMsgList(const TZVMsgList&) = delete;
    TZVMsgList& operator=(const TZVMsgList&) = delete;
    ~TZVMsgList();

    // Both return the new message id (from 1).
    int StoreString(TModuleID senderModuleID, const QString& text);
    int StoreObject(TModuleID senderModuleID, std::unique_ptr<QObject> object);

    bool Contains(int messageID) const;
    int Count() const { return int(m_nodes.size()); }
    // Every stored entry, by ascending message id.
    QList<Entry> Entries() const;

    // Read without taking or giving a share: empty text, nullptr object when absent.
    QString Text(int messageID) const;
    QObject* Object(int messageID) const;

    // One more reader; nothing when the entry is absent.
    void AddReader(int messageID);
    // The text of the entry, whose share is then released; empty when there is none.
    QString TakeString(int messageID);
    // Releases one share; the entry goes at 0. Nothing when there is none.
    void ReleaseMessage(int messageID);

    // Deletes the entries stored longer ago than the stale age (by qor::Now()).
    void PurgeStale();

private:
    struct Node {
        TModuleID senderModuleID = TModuleID::miNone;
        bool isObject = false;
        int messageID = 0;
        QDateTime stored;
        QString text;
        std::unique_ptr<QObject> object;
        int readers = 1;
    };

    int Store(Node node);
    const Node* Find(int messageID) const;

    qint64 m_staleAfterMSecs;
    int m_lastID = 0;
    std::map<int, Node> m_nodes;
};

} // namespace qor
