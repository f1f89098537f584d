#pragma once

#include "ViewStates.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QIODevice;
class QWidget;

namespace qor {

class DataSet;
class TDocFrame;
class TZVParty;

// The kinds of node in a document's attachment tree; the editor saves a node by its kind.
enum class TAttachmentNodeKind {
    Header = 0,
    Image = 1,
    Form = 2,
    StoredForm = 3, // a stored form without its form: shown, never written
    Text = 4,
    Pdf = 5,
    RadiologyOrder = 6,
    RadiologyResult = 7,
    Referral = 8,
    ReferralAnswer = 9,
};

// The attachment type letter written for a node kind; empty for the header and a stored form.
QString AttachmentTypeOfNode(TAttachmentNodeKind kind);

// The kinds offered by the attachment kind chooser; bit k of a kind mask offers kind k.
enum TAttachmentPickerKind {
    pkForm = 0,
    pkImageFromFile = 1,
    pkScanDocument = 2,
    pkScanUserInterface = 3,
    pkText = 4,
    pkPdfFromFile = 5,
    pkRadiologyOrder = 6,
    pkRadiologyResult = 7,
    pkMultipleFiles = 8,
    pkReferral = 9,
    pkReferralAnswer = 10,
};

// The ink annotation settings of the user (colours as stored, red in the low byte).
struct TInkSettings {
    bool enabled = false;
    int inkColor = 0;
    int inkWidth = 1;
    int maskColor = 0x00FFFF;
    int maskWidth = 10;
};

// Where a part is made.
struct TAttachmentPartContext {
    // The editor (an IDocumentEditorHost) or the view; the part's owner.
    QWidget* owner = nullptr;
    TZVParty* party = nullptr;
    // The document's "DocumentInfo" print record; not owned.
    DataSet* documentInfo = nullptr;
    // vsView in the view: the part only shows its content.
    TViewState viewState = TViewState::vsView;
    // The editor loads a stored document as the source of a new copy.
    bool copy = false;
    // The image size limits of the system setting "Document" in bytes, read by the editor each
    // time it makes a part: a recommendation and a maximum (0: none).
    qint64 warningSize = 0;
    qint64 maxSize = 0;
    // The user's ink settings, read by the editor and the view with their settings.
    TInkSettings ink;
};

// What a part is made from: a stored attachment row, a file taken in, or nothing (a blank part
// of a chooser kind).
struct TAttachmentSource {
    // The content, open for reading; nullptr for a blank part.
    QIODevice* stream = nullptr;
    QString name;
    // The stored Extension, trimmed (a file's lower-case suffix for a file).
    QString extension;
    // The stored AttachmentData, decoded.
    QString data;
    // The stored DocAttachmentId; 0 for a file or a blank part.
    int attachmentId = 0;
    // The stored DocFormId, or the form chosen for a blank form; 0 for none.
    int docFormId = 0;
    // The chooser kind a blank part is made for; -1 for stored content and files.
    int pickerKind = -1;
    // The content counts as a change of the document (a file taken in).
    bool changed = false;
};

// A part made by a factory: the frame (owned by the context's owner) and its node kind. A
// factory that cannot make its part tells the user why and answers no frame.
struct TAttachmentPart {
    TDocFrame* frame = nullptr;
    TAttachmentNodeKind nodeKind = TAttachmentNodeKind::Text;
};

using TAttachmentPartFactory =
    std::function<TAttachmentPart(const TAttachmentPartContext& context, const TAttachmentSource& source)>;

// One registered attachment kind.
struct TAttachmentPartKind {
    // The AttachmentType letter of its stored rows: "T", "I", "F", "O", "E".
    QChar letter;
    // The stored Extensions it makes (the electronic sub-kinds "~R1", ...); empty: any.
    QStringList extensions;
    // The chooser kinds it makes blank (TAttachmentPickerKind).
    QList<int> pickerKinds;
    // The lower-case file suffixes it takes in from "Multiple, from files" ("txt", "pdf", ...).
    QStringList fileSuffixes;
    TAttachmentPartFactory create;
    // The form kind: the forms the chooser offers below "Forms" (rows FormName, DocFormId,
    // Active); none for other kinds.
    std::function<std::unique_ptr<DataSet>(const TAttachmentPartContext& context)> listForms;
};

// The attachment kinds by letter: the editor, the view and the overview make every part here.
class TAttachmentPartRegistry {
public:
    // Replaces a kind registered for the same letter and extensions.
    void Register(TAttachmentPartKind kind);
    // The kind of a stored row; an entry naming the extension wins over one for any extension.
    const TAttachmentPartKind* ForStored(const QString& letter, const QString& extension) const;
    const TAttachmentPartKind* ForPickerKind(int pickerKind) const;
    const TAttachmentPartKind* ForFileSuffix(const QString& suffix) const;
    // The chooser kinds some registered kind makes ("Multiple, from files" once a file kind is).
    int PickerKindMask() const;

private:
    std::vector<TAttachmentPartKind> m_kinds;
};

// The registry of the process.
TAttachmentPartRegistry& AttachmentParts();

// The part of a stored row of that letter; no frame when no kind fits (the row is left out).
TAttachmentPart MakeStoredAttachmentPart(const TAttachmentPartRegistry& registry, const QString& letter,
                                         const TAttachmentPartContext& context, const TAttachmentSource& source);

} // namespace qor
