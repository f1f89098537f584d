#pragma once

#include "FacadeOp.h"

// The pupil-import programs the server keeps (docs/protocol.md, AdminSchoolImportPlugin).
namespace qor::AdminSchoolImportPluginFacade {

inline constexpr FacadeCoClass kCoClass{"AdminSchoolImportPlugin"};

// Description (the import format's name), EXE (the program) and Signature (its detached Ed25519
// signature, 64 bytes), one row per program.
inline constexpr FacadeOp<FacadeDataSet()> GetImportPrograms{kCoClass, "GetImportPrograms", FacadeAccess::Read};

// The console's list of the programs: SchoolImportPluginID, Description, Exe, Signature; an
// administrator's (197).
inline constexpr FacadeOp<FacadeDataSet()> GetImportPlugins{kCoClass, "GetImportPlugins", FacadeAccess::Read};
// Stores the new rows of that list and deletes the deleted ones; the number of rows stored or
// deleted. A system administrator's (197). A new program needs a Description (1843), its Exe
// (1844) of at most kMaxImportProgramBytes (1849) and the program's detached signature of 64
// bytes made by whoever built it (1845); the
// client runs only a program whose signature verifies. A changed row is refused: a program is
// replaced by deleting it and adding the new one.
inline constexpr FacadeOp<int(FacadeDelta programs)> SaveImportPlugins{kCoClass, "SaveImportPlugins", FacadeAccess::Write};
inline constexpr int kProgramDescriptionMissingCode = 1843;
inline constexpr int kProgramMissingCode = 1844;
inline constexpr int kProgramSignatureInvalidCode = 1845;
inline constexpr int kProgramTooLargeCode = 1849; // a program above kMaxImportProgramBytes
inline constexpr qsizetype kMaxImportProgramBytes = 64 * 1024 * 1024;

inline constexpr FacadeOperationInfo kOperations[] = {GetImportPrograms, GetImportPlugins, SaveImportPlugins};

} // namespace qor::AdminSchoolImportPluginFacade
