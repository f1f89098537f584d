#pragma once

namespace qor {

class Dispatcher;

// The co-class "PatientAttributesContainer" of the patient card's container module:
//   IsUpdateOffered () -> Boolean: updating patients from the outside person register is offered,
//   that is, the server settings configure a person register.
void RegisterPatientAttributesContainerFacade(Dispatcher& dispatcher);

} // namespace qor
