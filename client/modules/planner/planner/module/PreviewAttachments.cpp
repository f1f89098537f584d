/*
 * Turns a planner item's link rows into attachments and writes them into the rich preview.
 * PreviewAttachmentsOf reads the datasets into plain values; AddAttachmentsToPreview then finds
 * the module for each one and lets it render its row through a TAttachmentRows, which forwards
 * every item to the preview with the same link. Both datasets are walked with their own cursors,
 * so the caller's current record is not kept.
 */
#include "PreviewAttachments.h"

#include "DataSet.h"
#include "IDataRow.h"
#include "MacroCommand.h"
#include "PreViewRich.h"
#include "ZVdaModule.h"

#include <QCoreApplication>
#include <QImage>

namespace qor {

namespace {

// The command that opens the row in its module's view.
TPreviewLink ViewLink(const TPreviewAttachment& attachment)
{
    // The journal part names the type and patient, the module part the row to open in view state.
    // The whole command travels as text inside the link.
    TZVMacroCommand command;
    command.Journal().SetJournalTypeID(attachment.journalTypeId);
    command.Journal().SetPatientID(attachment.patientId);
    command.Module().SetModuleID(ModuleIDToInt(attachment.moduleId));
    command.Module().SetCommand(TModuleCommand::mcView);
    command.Module().ParamCommand().SetViewState(TViewState::vsView);
    command.Module().ParamCommand().SetDataRowID(attachment.dataRowId);
    return {attachment.dataRowId, command.ToString(), 0};
}

// Writes the items a module renders for one row into the preview.
class TAttachmentRows final : public IDataRow {
public:
    TAttachmentRows(TfrmPreViewRich& preview, int dataRowId, TPreviewLink link)
        : m_preview(preview), m_dataRowId(dataRowId), m_link(std::move(link))
    {
    }

    int GetDataRowID() const override { return m_dataRowId; }
    void AddRichItem(const QString& caption, int, const QTextDocumentFragment& view) override
    {
        m_preview.AddTableRow(caption, view, m_link);
    }
    void AddTextItem(const QString& caption, int, const QString& text) override { m_preview.AddTextRow(caption, text, m_link); }

private:
    // Held by reference, so the preview must outlive this adapter; it lives for one rendering
    // call.
    TfrmPreViewRich& m_preview;
    int m_dataRowId;
    TPreviewLink m_link;
};

// The first module with the id wins; nullptr means that none in the list has it.
TZVdaModule* ModuleOf(const QList<TZVdaModule*>& modules, TModuleID moduleId)
{
    for (TZVdaModule* module : modules)
        if (module->ModuleID() == moduleId)
            return module;
    return nullptr;
}

} // namespace

QList<TPreviewAttachment> PreviewAttachmentsOf(DataSet& links, DataSet& patients)
{
    // The patient is taken only when it is unambiguous: with two patient records, each attachment
    // gets -1.
    int patientId = -1;
    if (patients.RecordCount() == 1) {
        patients.First();
        patientId = patients.FieldByName(QStringLiteral("PatientID")).AsInteger();
    }
    QList<TPreviewAttachment> attachments;
    for (links.First(); !links.Eof(); links.Next()) {
        const Field& dataRow = links.FieldByName(QStringLiteral("DataRowID"));
        // A link without a data row has nothing to render and is skipped.
        if (dataRow.IsNull())
            continue;
        attachments.append({IntToModuleID(links.FieldByName(QStringLiteral("ModuleID")).AsInteger()),
                            links.FieldByName(QStringLiteral("JournalTypeID")).AsInteger(), dataRow.AsInteger(), patientId});
    }
    return attachments;
}

void AddAttachmentsToPreview(TfrmPreViewRich& preview, const QImage& picture, const QList<TPreviewAttachment>& links,
                             const QList<TZVdaModule*>& modules, bool asLinks)
{
    if (links.isEmpty())
        return;
    // The heading row is written before the modules are looked up, so it appears even when no link
    // finds its module.
    preview.AddPictureRow(QCoreApplication::translate("Planner", "Attachment:"), picture);
    for (const TPreviewAttachment& attachment : links) {
        TZVdaModule* module = ModuleOf(modules, attachment.moduleId);
        if (!module)
            continue;
        // Without asLinks the rows carry a default-constructed link instead of a view command.
        TAttachmentRows rows(preview, attachment.dataRowId, asLinks ? ViewLink(attachment) : TPreviewLink());
        module->RenderDataRowPreview(rows);
    }
}

} // namespace qor
