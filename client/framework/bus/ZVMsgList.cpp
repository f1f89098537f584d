/*
 * Keeps the payloads in a map by id and counts the shares on each. Both store methods fill a Node
 * and pass it to Store, which purges, numbers and timestamps; AddReader and ReleaseMessage then
 * move the count until the entry is erased. The purge goes by age alone, whatever the count, so a
 * reader must cope with an id that is gone.
 */
#include "ZVMsgList.h"

#include "Clock.h"

namespace qor {

TZVMsgList::TZVMsgList(qint64 staleAfterMSecs) : m_staleAfterMSecs(staleAfterMSecs) {}

TZVMsgList::~TZVMsgList() = default;

int TZVMsgList::StoreString(TModuleID senderModuleID, const QString& text)
{
    Node node;
    node.senderModuleID = senderModuleID;
    node.text = text;
    return Store(std::move(node));
}

int TZVMsgList::StoreObject(TModuleID senderModuleID, std::unique_ptr<QObject> object)
{
    Node node;
    node.senderModuleID = senderModuleID;
    node.isObject = true;
    node.object = std::move(object);
    return Store(std::move(node));
}

int TZVMsgList::Store(Node node)
{
    PurgeStale();
    // Incrementing first makes the first id 1; the share of the application window is the 1 that
    // Node starts with.
    node.messageID = ++m_lastID;
    node.stored = Now();
    const int id = node.messageID;
    m_nodes.emplace(id, std::move(node));
    return id;
}

const TZVMsgList::Node* TZVMsgList::Find(int messageID) const
{
    const auto found = m_nodes.find(messageID);
    return found == m_nodes.end() ? nullptr : &found->second;
}

bool TZVMsgList::Contains(int messageID) const
{
    return Find(messageID) != nullptr;
}

QList<TZVMsgList::Entry> TZVMsgList::Entries() const
{
    QList<Entry> entries;
    for (const auto& [id, node] : m_nodes)
        entries.append({node.senderModuleID, node.isObject, id, node.stored, node.text, node.readers});
    return entries;
}

QString TZVMsgList::Text(int messageID) const
{
    const Node* node = Find(messageID);
    return node == nullptr ? QString() : node->text;
}

// The pointer is borrowed: it dies with the entry, at the last release or in a purge.
QObject* TZVMsgList::Object(int messageID) const
{
    const Node* node = Find(messageID);
    return node == nullptr ? nullptr : node->object.get();
}

void TZVMsgList::AddReader(int messageID)
{
    const auto found = m_nodes.find(messageID);
    if (found != m_nodes.end())
        ++found->second.readers;
}

QString TZVMsgList::TakeString(int messageID)
{
    // Copied first, since the release may erase the entry.
    QString text = Text(messageID);
    ReleaseMessage(messageID);
    return text;
}

void TZVMsgList::ReleaseMessage(int messageID)
{
    const auto found = m_nodes.find(messageID);
    if (found == m_nodes.end())
        return;
    // With one endpoint the count runs 1, 2 after AddReader, then 1 and 0; erasing the node
    // deletes its object at once.
    if (--found->second.readers <= 0)
        m_nodes.erase(found);
}

void TZVMsgList::PurgeStale()
{
    const QDateTime oldestKept = Now().addMSecs(-m_staleAfterMSecs);
    // An entry of exactly the stale age stays: at 30 minutes, one stored at 8:00 survives a purge
    // at 8:30 sharp and goes a millisecond later.
    std::erase_if(m_nodes, [&](const auto& entry) { return entry.second.stored < oldestKept; });
}

} // namespace qor
