#pragma once

namespace qor {

class Dispatcher;

// The co-class "AdminTerm", open to every session; each answers one dataset, empty when
// nothing matches:
//   GetTerm (TermID) -> TermID, TermName, Description, RegExp, Unit, InputType, Active
//   GetTermValues (TermID) -> TermID, TermName of each value of the term, in its order
//   GetTermList (ListID) -> TermID, TermName of each entry of the list, in its order
//   GetTermListWithActive (ListID) -> TermID, TermName, Active of each entry of the list, in its order
//   GetTermGroup (GroupID) -> the GetTerm fields of each member of the group, in its order
void RegisterAdminTermFacade(Dispatcher& dispatcher);

} // namespace qor
