#pragma once

#include "FacadeOp.h"
#include "FacadeProxy.h"

#include <QString>
#include <array>

// The four economy co-classes, with the ids the facade library declares for them. A creator
// holds no state: each CreateRemote makes a new remote object of its co-class on the server.
namespace qor::EconomyFacadeCreators {

enum class EconomyCoClass {
    EcAdmin,
    EcClient,
    EcReport,
    EDkClient,
};

struct EconomyCreator {
    EconomyCoClass kind;
    const char* creatorName;
    FacadeCoClass coClass;
    const char* classId;
    const char* defaultInterface;
    const char* interfaceId;
};

// In declaration order.
inline constexpr std::array<EconomyCreator, 4> kCreators{{
    {EconomyCoClass::EcAdmin,
     "CoEcAdmin",
     {"EcAdmin"},
     "{B173BB9D-03EB-46DC-88DB-AA5E3F4D3A71}",
     "IEcAdmin",
     "{3A2B1FAA-05CF-480F-A77F-FA605940E11D}"},
    {EconomyCoClass::EcClient,
     "CoEcClient",
     {"EcClient"},
     "{C2B0B6FA-A5E2-4023-925F-5548F161917B}",
     "IEcClient",
     "{26F46103-0587-410B-B257-B76F6BC62D04}"},
    {EconomyCoClass::EcReport,
     "CoEcReport",
     {"EcReport"},
     "{A3CE202B-110A-448C-B969-3C94C2F54714}",
     "IEcReport",
     "{2FE82C35-6DD1-4A37-A082-2D0F95E08131}"},
    {EconomyCoClass::EDkClient,
     "CoEDkClient",
     {"EDkClient"},
     "{5E0759A7-195D-4771-8BBE-E7AD754D7459}",
     "IEDkClient",
     "{49E20C8B-FDA4-4903-BFCB-36B5B1AE02BE}"},
}};

constexpr const EconomyCreator& Creator(EconomyCoClass kind)
{
    return kCreators[static_cast<std::size_t>(kind)];
}

// A new remote object of the co-class on the facade server; the channel's failure to reach the
// server is thrown to the caller.
inline FacadeProxy CreateRemote(EconomyCoClass kind, const QString& machineName)
{
    return FacadeProxy(QString::fromLatin1(Creator(kind).coClass.name), machineName);
}

} // namespace qor::EconomyFacadeCreators
