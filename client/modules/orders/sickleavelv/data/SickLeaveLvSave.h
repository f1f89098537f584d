#pragma once

namespace qor {

class DataSet;
struct FacadeSession;

// Saves the certificate recordset's changes; the DataRowID, 0 when nothing was saved. While the
// user has no sequence yet, asks once for the number to start it at: a number above 0 saves
// with it (a failure of that save is the caller's), 0, below or a cancel saves nothing, and a
// text that is no number is refused with a warning. Any other failure is the caller's.
int SaveCertificate(const FacadeSession& session, DataSet& certificate);

} // namespace qor
