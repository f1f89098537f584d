#pragma once

#include <QString>
#include <memory>

namespace qor {

class DataSet;

// The school classes: the contact persons (form teachers) of a class, users of the system.
//
// Class contact rows: ClassId, PersonId (a user id), Name, Title (the user's newest data),
// Description (the person's part in the class), Comment.
class IClassAdmin {
public:
    virtual ~IClassAdmin() = default;

    // The empty class-contact dataset.
    virtual std::unique_ptr<DataSet> NewClassContact(const QString& ticket) = 0;
    // The class's contact persons by name; empty for a class that does not exist. Needs
    // membership of the unit that keeps the class (error 244).
    virtual std::unique_ptr<DataSet> GetClassContacts(const QString& ticket, int classId) = 0;
};

class CoClassAdmin {
public:
    // The school classes facade of the server with that name (FacadeConnections.h).
    static std::unique_ptr<IClassAdmin> CreateRemote(const QString& serverName);
};

} // namespace qor
