#pragma once

#include "LayoutRows.h"

#include <QList>

namespace qor {

class DataSet;
class Database;

// The attachments of document versions: one row per attachment of a version, keyed by data row
// id, version and DocAttachmentId, in the layout of DocumentFacade::AttachmentFields. Statements
// only; rights are the caller's.
namespace DocumentAttachments {

// The attachments of the version by SortOrder; without contents the Attachment cells are null.
// AttSize is the size of the stored content either way.
QList<LayoutValues> Read(Database& database, int dataRowId, int version, bool withContents);
void Insert(Database& database, int dataRowId, int version, const QList<LayoutValues>& rows);
// The attachments of every version of the document.
void RemoveAll(Database& database, int dataRowId);

// The next version's attachments from the recordset a save sends, in its order (SortOrder
// renumbered from 0): a row Unchanged since it was read whose DocAttachmentId is one of
// `previous` keeps that stored attachment; any other row is taken as sent and keeps its
// DocAttachmentId only when that is one of `previous` not taken yet, else it gets a new id
// above every id of the document. Refused: a kind other than T, I, F, O, E, an E sub-kind
// other than "~R1", "~R2", "~G1", "~G2", a PDF that does not start "%PDF-"
// (kAttachmentKindRefusedCode), content above kMaxAttachmentBytes (kAttachmentTooLargeCode).
QList<LayoutValues> NextVersion(Database& database, int dataRowId, const QList<LayoutValues>& previous, DataSet& sent);

} // namespace DocumentAttachments

} // namespace qor
