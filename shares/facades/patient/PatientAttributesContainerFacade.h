#pragma once

#include "FacadeOp.h"

// The patient-attribute container's questions to the server.
namespace qor::PatientAttributesContainerFacade {

inline constexpr FacadeCoClass kCoClass{"PatientAttributesContainer"};

// Whether updating a patient from the outside person register is offered.
inline constexpr FacadeOp<bool()> IsUpdateOffered{kCoClass, "IsUpdateOffered", FacadeAccess::Read};

inline constexpr FacadeOperationInfo kOperations[] = {IsUpdateOffered};

} // namespace qor::PatientAttributesContainerFacade
