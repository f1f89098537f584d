#pragma once

#include "QorAdminUtils.h"

#include <QDateTime>

#include <memory>

class QAction;
class QMenu;

namespace qor {

// The cells of the client list: "Failed", "Installed", "Not installed" of F, I, N; "Bad serial",
// "Failed", "Redirect", "Ok" of B, N, R, Y; any other letter gives the empty text.
QString PubKeyStatusText(const QString& status);
QString LastResponseText(const QString& response);
// The time alone (long format) on today's date, else the date and time; empty for an invalid one.
QString FormatSessionTime(const QDateTime& time);

// A message client's row, known by its EAN, with the unit it is connected to (0 for none).
class TOrvexClientItem : public TZVResultItem {
public:
    TOrvexClientItem(TResultItems& collection, const QString& ean, int unitId);
    const QString& EAN() const { return m_ean; }
    int UnitID() const { return m_unitId; }

private:
    QString m_ean;
    int m_unitId;
};

// "Orvex" below "Settings": the message clients with their key and session state; "Import" and
// "Edit Orvex Server info" on the node, the unit and server-list commands on a client row.
class TOrvexRootItem : public TZVScopeItem {
public:
    explicit TOrvexRootItem(TScopeItems& collection);
    ~TOrvexRootItem() override;

    void Populate() override;
    // The dialog on the server record; OK stores it (a new record gets the key "N/A").
    void EditServerInfo();
    void ConnectUnit(const TOrvexClientItem& client);
    void DisconnectUnit(const TOrvexClientItem& client);
    void ViewServerList(const TOrvexClientItem& client);
    void ClearServerList(const TOrvexClientItem& client);
    void ResetInProcess(const TOrvexClientItem& client);
    void DeleteClientRow(TResultItem& row);

    QAction* ActionImport() const { return m_import; }
    QAction* ActionEditServerInfo() const { return m_editServerInfo; }
    QAction* ActionAddUnit() const { return m_addUnit; }
    QAction* ActionRemoveUnit() const { return m_removeUnit; }
    QAction* ActionViewServerList() const { return m_viewServerList; }
    QAction* ActionClearServerList() const { return m_clearServerList; }
    QAction* ActionResetInProcess() const { return m_resetInProcess; }

private:
    // A row command on the one client row it was opened on; failures in a plain message box.
    QAction* AddClientCommand(const QString& caption, const char* objectName,
                              void (TOrvexRootItem::*command)(const TOrvexClientItem&));

    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<QMenu> m_clientMenu;
    QAction* m_import = nullptr;
    QAction* m_editServerInfo = nullptr;
    QAction* m_addUnit = nullptr;
    QAction* m_removeUnit = nullptr;
    QAction* m_viewServerList = nullptr;
    QAction* m_clearServerList = nullptr;
    QAction* m_resetInProcess = nullptr;
};

// A message type's row, known by its name.
class TMsgTypeResultItem : public TZVResultItem {
public:
    TMsgTypeResultItem(TResultItems& collection, const QString& msgType);
    const QString& MsgType() const { return m_msgType; }

private:
    QString m_msgType;
};

// "Qor Message types" below "Settings": every message type with its three switches, edited on a
// double click.
class TMsgTypeRootItem : public TZVScopeItem {
public:
    explicit TMsgTypeRootItem(TScopeItems& collection);

    void Populate() override;
    // The dialog on the type as the server has it now; nothing for a type gone meanwhile.
    void EditMessageType(const TMsgTypeResultItem& row);
};

// "CPS" below "Settings": the one row of the portal settings, edited on a double click; "Import".
class TCPSRootItem : public TZVScopeItem {
public:
    explicit TCPSRootItem(TScopeItems& collection);
    ~TCPSRootItem() override;

    void Populate() override;
    // The dialog on the settings; OK stores them, emptied fields but HCOID as null.
    void EditCPSInfo();
    QAction* ActionImport() const { return m_import; }

private:
    std::unique_ptr<QMenu> m_menu;
    QAction* m_import = nullptr;
};

// A service's row, known by its name.
class TGantuResultItem : public TZVResultItem {
public:
    TGantuResultItem(TResultItems& collection, const QString& gantuService);
    const QString& GantuService() const { return m_gantuService; }

private:
    QString m_gantuService;
};

// "Gantu" below "Settings": the addresses of the services the server uses, one row a service;
// "Add Gantu Service" offers the services without one.
class TGantuRootItem : public TZVScopeItem {
public:
    explicit TGantuRootItem(TScopeItems& collection);
    ~TGantuRootItem() override;

    void Populate() override;
    void AddService();
    // The dialog on the row's address; the service stays.
    void EditService(const TGantuResultItem& row);
    // Removes the row's service without a question.
    void DeleteService(const TGantuResultItem& row);
    QAction* ActionAddService() const { return m_addService; }

private:
    std::unique_ptr<QMenu> m_menu;
    QAction* m_addService = nullptr;
};

} // namespace qor
