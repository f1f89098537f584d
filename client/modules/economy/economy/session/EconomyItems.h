#pragma once

#include <QList>
#include <array>
#include <memory>

namespace qor {

class DataSet;
struct FacadeSession;

// The patient's statuses in every economy module the user works in: EcModuleID, EcModuleName,
// Data, ValidTo, EcItemName, by module.
std::unique_ptr<DataSet> LoadPatientEcItems(const FacadeSession& session, int patientId);
// The same in the modules given (EcModuleID, Name), as GetEcModules lists them.
std::unique_ptr<DataSet> LoadPatientEcItems(const FacadeSession& session, DataSet& modules, int patientId);

// One row per plain, active item type of the module's item types: a running number from 1 and
// its item type id.
using TIntegerMatrixArray = QList<std::array<int, 2>>;
// Reads the module's item types into itemTypes and fills the matrix; false, after telling the
// user that the configuration is not completed, when no item type is plain and active.
bool LoadItemTypeMatrix(const FacadeSession& session, int ecModuleId, std::unique_ptr<DataSet>& itemTypes,
                        TIntegerMatrixArray& matrix);

} // namespace qor
