#pragma once

#include "FacadeOp.h"

// The outside address-download service (docs/protocol.md, AdminOrvex and AdminGantu): the
// ticket of the session's unit with which the client identifies itself to the service, and the
// service's address as the installation configures it. Both give no rows while nothing is
// configured. AdminOrvex also keeps the message server's record, its message clients and the
// send flags of the message types, as the console edits them.
namespace qor::AdminOrvexFacade {

inline constexpr FacadeCoClass kCoClass{"AdminOrvex"};
using enum FacadeAccess;

// EAN (the session unit's EID), AuthentTicket (Base64): the session's unit's row only.
inline constexpr FacadeOp<FacadeDataSet()> GetAuthentTickets{kCoClass, "GetAuthentTickets", FacadeAccess::Read};

// The message server's own record: ServerEAN, RootServerList (one root server per line, CR LF
// between lines), ServerPubKey; one row when it exists.
inline constexpr FacadeOp<FacadeDataSet()> GetServerInfo{kCoClass, "GetServerInfo", Read};
// Stores the inserted or changed server record (a deleted row removes it).
inline constexpr FacadeOp<void(FacadeDelta serverInfo)> UpdateServerInfo{kCoClass, "UpdateServerInfo", Write};
inline constexpr FacadeOp<void(QString ean)> DeleteClient{kCoClass, "DeleteClient", Write};
// EAN, PubKeyStatus, UnitName, NextSession, LastSession, LastResponse, InProcess, ProcessedBy,
// UnitID (the unit whose EID is the client's EAN; null for none) of every client, by EAN.
inline constexpr FacadeOp<FacadeDataSet()> GetClients{kCoClass, "GetClients", Read};
// UnitID, Name, EID (null when none) of the unit; no row for an unknown one.
inline constexpr FacadeOp<FacadeDataSet(int unitId)> GetUnit{kCoClass, "GetUnit", Read};
// Stores the changed EID of the unit rows.
inline constexpr FacadeOp<void(FacadeDelta units)> UpdateUnit{kCoClass, "UpdateUnit", Write};
// MsgType, Active, InstantSend, OwnerSend of every message type, by name.
inline constexpr FacadeOp<FacadeDataSet()> GetMessageTypes{kCoClass, "GetMessageTypes", Read};
// Stores the changed flags of message types; types are neither added nor removed here.
inline constexpr FacadeOp<void(FacadeDelta msgTypes)> UpdateMessageTypes{kCoClass, "UpdateMessageTypes", Write};
inline constexpr FacadeOp<QString(QString ean)> GetClientServerList{kCoClass, "GetClientServerList", Read};
inline constexpr FacadeOp<void(QString ean)> ClearClientServerList{kCoClass, "ClearClientServerList", Write};
inline constexpr FacadeOp<void(QString ean)> ResetClientInProcess{kCoClass, "ResetClientInProcess", Write};
// The empty record of a new message client: EAN, PubKey, PrivKey (the armoured private key set),
// SecPass (its pass phrase; empty for a key set without one), PubKeyStatus, InstallKeyName.
inline constexpr FacadeOp<FacadeDataSet()> NewClient{kCoClass, "NewClient", Read};
// Adds the inserted clients with their keys; the private key set (and a pass phrase sent with
// it) is kept sealed by the server and never given out again.
inline constexpr FacadeOp<void(FacadeDelta clients)> UpdateClients{kCoClass, "UpdateClients", Write};

// An EAN that names no message client.
inline constexpr int kUnknownMessageClientCode = 1820;
// A unit connected to a client that another unit is connected to already.
inline constexpr int kClientConnectedElsewhereCode = 1821;
// A message type added or removed through UpdateMessageTypes.
inline constexpr int kMessageTypeFixedCode = 1822;
// A unit row of UpdateUnit that is not a stored unit, or that changes more than its EID.
inline constexpr int kUnknownUnitCode = 1823;
// A server EAN or a unit's EID longer than the 40 characters it takes.
inline constexpr int kMessageTextTooLongCode = 1824;
// A new message client whose EAN is a stored client's.
inline constexpr int kMessageClientExistsCode = 2180;
// A client row of UpdateClients that is not a new one.
inline constexpr int kMessageClientsOnlyAddedCode = 2181;
// A new message client without its EAN, public key, private key set or pass phrase, or with a
// key status other than F, I or N.
inline constexpr int kMessageClientIncompleteCode = 2182;

inline constexpr FacadeOperationInfo kOperations[] = {GetAuthentTickets,   GetServerInfo,         UpdateServerInfo,
                                                      GetClients,          DeleteClient,          GetUnit,
                                                      UpdateUnit,          GetMessageTypes,       UpdateMessageTypes,
                                                      GetClientServerList, ClearClientServerList, ResetClientInProcess,
                                                      NewClient,           UpdateClients};

} // namespace qor::AdminOrvexFacade

namespace qor::AdminGantuFacade {

inline constexpr FacadeCoClass kCoClass{"AdminGantu"};

// The service name of the address download.
inline const QString kAddressDownloadService = QStringLiteral("EANDownload");

// The service name of the e-service portal.
inline const QString kEServicePortalService = QStringLiteral("EServicePortal");

// GantuService, URL and SenderEID (the EID whose "QorAddress" messages may change the register;
// empty for none) of the configured services.
inline constexpr FacadeOp<FacadeDataSet()> GetServices{kCoClass, "GetServices", FacadeAccess::Read};
// Stores the inserted, changed and deleted services' addresses.
inline constexpr FacadeOp<void(FacadeDelta services)> UpdateServices{kCoClass, "UpdateServices", FacadeAccess::Write};

// A service address that is no https address (http only where the installation allows it).
inline constexpr int kServiceUrlNotUsableCode = 1825;
// A service name other than the two, or a service row renamed.
inline constexpr int kUnknownServiceCode = 1826;

inline constexpr FacadeOperationInfo kOperations[] = {GetServices, UpdateServices};

} // namespace qor::AdminGantuFacade
