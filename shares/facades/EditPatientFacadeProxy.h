#pragma once

#include <QString>
#include <memory>

namespace qor {

class DataSet;

// A patient's identity, photo and addresses, and the city of a zip code.
class IEditPatient {
public:
    virtual ~IEditPatient() = default;

    virtual std::unique_ptr<DataSet> GetPatientIdentity(const QString& ticket, int patientId) = 0;
    // PatientID and Photo: the row to edit, none while the patient has no photo.
    virtual std::unique_ptr<DataSet> GetPatientPhoto(const QString& ticket, int patientId) = 0;
    // Sends the changes of the dataset GetPatientPhoto gave.
    virtual void SavePatientPhoto(const QString& ticket, DataSet& photo) = 0;
    virtual std::unique_ptr<DataSet> GetZipCode(const QString& ticket, const QString& zipCode) = 0;
    virtual std::unique_ptr<DataSet> GetPatientAddresses(const QString& ticket, int patientId) = 0;
};

class CoEditPatient {
public:
    static std::unique_ptr<IEditPatient> CreateRemote(const QString& serverName);
};

} // namespace qor
