#pragma once

#include "ModuleDataExchange.h"

#include <QMimeData>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

namespace qor {

// What another view (the waiting list, the card-reader inbox) drags onto a planner: the row's
// text key and id, the starting view's object and module, and the dragged data as a module
// data-exchange document.
class TzvDragObject : public QObject {
    Q_OBJECT
public:
    QString Text;
    int ID = -1;
    QPointer<QObject> SourceObject; // not owned
    quint8 ModuleID = 0;
    QString ExchangeXML;

    // Keeps the XML text of the node's whole document.
    void SetExchangeDocument(const ModuleDataExchange::TXMLQorModuleDataExchange& document);
    // The document read back; none when there is no text or it does not read as one.
    std::optional<ModuleDataExchange::TXMLQorModuleDataExchange> GetExchangeDocument() const;
};

// A Qt drag that carries a drag object onto the planner grids; it owns the object.
class TzvDragObjectData final : public QMimeData {
    Q_OBJECT
public:
    static constexpr auto kMimeType = "application/x-qor-planner-drag-object";

    TzvDragObjectData();

    TzvDragObject& Object() { return m_object; }

private:
    TzvDragObject m_object;
};

// The drag object a drag carries; nullptr for any other data.
TzvDragObject* DragObjectOf(const QMimeData* data);

} // namespace qor
