#pragma once

#include <QString>

#include <memory>

class QTemporaryDir;

namespace qor {

class DataSet;

// This session's own folder for plug-in libraries and the record files they write: made inside
// the user's private temporary folder when first asked for, removed with everything in it when
// the program ends.
QString PluginSessionFolder();

// A new, empty file "<8 hex digits>.<extension>" in the session folder, kept until deleted.
QString NewPluginTempFile(const QString& extension);

// Whether fileName names a file directly inside the session folder (after resolving links).
bool IsInPluginSessionFolder(const QString& fileName);

// The data set a library wrote into fileName (the data set's CBOR form). The file is deleted
// afterwards. nullptr, with the information message "No report Record was generated!", for
// an empty file, and nullptr for a file outside the session folder or one that does not parse.
std::unique_ptr<DataSet> TakeRecordFile(const QString& fileName);

} // namespace qor
