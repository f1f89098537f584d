#pragma once

#include <QString>
#include <memory>

namespace qor {

// The patient-attribute container's questions to the server.
class IPatientAttributesContainer {
public:
    virtual ~IPatientAttributesContainer() = default;

    // Whether updating a patient from the outside person register is offered.
    virtual bool IsUpdateOffered(const QString& ticket) = 0;
};

class CoPatientAttributesContainer {
public:
    static std::unique_ptr<IPatientAttributesContainer> CreateRemote(const QString& serverName);
};

} // namespace qor
