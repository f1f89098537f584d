#pragma once

namespace qor {

class Dispatcher;

// The TmClient co-class: appointments and their versions, item lists of users and resources,
// codes, planner units, reception and day lists, contacts, reservations and free slots. Item
// lists show only the time of items the caller may not read (another unit's, another user's
// private item); reading one appointment of those is 116, of an unknown item 101, of a pending
// reservation 103. Saving and reserving need a planner unit the caller is a member of (244,
// 340), an owner of that unit (341) and an end not before the start (342).
void RegisterTmClientFacade(Dispatcher& dispatcher);

// The TmTemplateAdmin co-class: the users and resources of a unit and their schedule templates;
// every call needs membership of the unit (244), saving a planner unit (340) and an owner of it
// (341).
void RegisterTmTemplateAdminFacade(Dispatcher& dispatcher);

} // namespace qor
