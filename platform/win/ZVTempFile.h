#pragma once

#include "Error.h"

#include <QString>
#include <memory>

class QIODevice;

namespace qor {

// Failure to create the folder or file of a temporary file, to delete it, or to copy its bytes.
class EZVTempFileError : public Exception {
public:
    using Exception::Exception;
};

// A new, empty file with a unique name ("0000002A.tmp": eight hexadecimal digits from a
// process-wide counter, then the extension) that is deleted when the object goes, unless
// SetDeleteOnFree(false) was called. The default folder is the user's private temporary
// folder QDir::tempPath() + "/Qor-<uid>", created with mode 0700 and refused when it is not
// a directory of this user closed to everybody else.
class TZVTempFile {
public:
    // A ".tmp" file in the default folder.
    TZVTempFile();
    // A file with Extension (given with or without the dot; empty: no extension) in the
    // default folder.
    explicit TZVTempFile(QString Extension);
    // A file in Folder (created when missing; empty: the default folder).
    static std::unique_ptr<TZVTempFile> CreateIn(const QString& Folder, QString Extension, bool DeleteOnFree);

    // Deletes the file when asked; a failure is logged, never thrown.
    virtual ~TZVTempFile();

    TZVTempFile(const TZVTempFile&) = delete;
    TZVTempFile& operator=(const TZVTempFile&) = delete;

    // The full path of the file.
    const QString& FileName() const { return m_fileName; }
    const QString& GetFileName() const { return m_fileName; }

    void SetDeleteOnFree(bool DeleteOnFree) { m_deleteOnFree = DeleteOnFree; }

    // Replaces the file's content with the whole content of Stream: a random-access device is
    // read from its start, a sequential one from where it stands (what it has available).
    // Throws EZVTempFileError "Cannot create file %s" when the file cannot be written and
    // "Cannot copy file %s" when Stream cannot be read.
    virtual void WriteFromStream(QIODevice& Stream);

    // Appends the file's bytes to Stream at its current position. Throws EZVTempFileError
    // "Cannot open file %s" when the file cannot be read and "Cannot copy file %s" when Stream
    // does not take the bytes.
    void CopyToStream(QIODevice& Stream) const;

    // Deletes the file; true when it is gone (also when it was gone before).
    virtual bool DeleteFile();

    // Deletes the file; throws EZVTempFileError "Cannot delete file %s" when it stays.
    void Remove();

private:
    TZVTempFile(const QString& folder, QString extension, bool deleteOnFree);

    QString m_fileName;
    bool m_deleteOnFree;
};

} // namespace qor
