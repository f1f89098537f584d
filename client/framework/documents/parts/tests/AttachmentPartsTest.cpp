/*
 * Checks how the registry of attachment parts finds a kind: by letter and stored extension, by
 * picker kind and by file suffix. The fixture registers three recording kinds whose create
 * functions write their label into one shared string, so a test reads off which kind made a part.
 * A separate table test checks the letter that belongs to a node kind.
 */
#include "AttachmentParts.h"
#include "frDocBase.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace qor {
namespace {

// A kind that records what it was asked to make and answers a plain part.
TAttachmentPartKind RecordingKind(QChar letter, QStringList extensions, QList<int> pickerKinds, QStringList suffixes,
                                  QString* madeBy, const QString& label)
{
    TAttachmentPartKind kind;
    kind.letter = letter;
    kind.extensions = std::move(extensions);
    kind.pickerKinds = std::move(pickerKinds);
    kind.fileSuffixes = std::move(suffixes);
    // madeBy is captured as an address, so the string must live as long as create can be called;
    // label is copied. The node kind answered is the same for all labels, so only the label tells
    // the kinds apart.
    kind.create = [madeBy, label](const TAttachmentPartContext& context, const TAttachmentSource&) {
        *madeBy = label;
        return TAttachmentPart{new TDocFrame(context.owner), TAttachmentNodeKind::RadiologyOrder};
    };
    return kind;
}

class AttachmentPartsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The kind for any E goes in ahead of the one for ~R1. A lookup that took the first match
        // would answer "any E" for ~R1, so the order makes the preference for a named extension
        // visible.
        m_registry.Register(RecordingKind('E', {}, {}, {}, &m_madeBy, QStringLiteral("any E")));
        m_registry.Register(
            RecordingKind('E', {QStringLiteral("~R1")}, {pkRadiologyOrder}, {}, &m_madeBy, QStringLiteral("order")));
        m_registry.Register(RecordingKind('O', {}, {pkPdfFromFile}, {QStringLiteral("pdf")}, &m_madeBy, QStringLiteral("pdf")));
    }

    QString MadeFor(const QString& letter, const QString& extension)
    {
        // Cleared so that a label from an earlier call cannot pass for the result of this one.
        m_madeBy.clear();
        TAttachmentSource source;
        source.extension = extension;
        TAttachmentPartContext context;
        context.owner = &m_owner;
        const TAttachmentPart part = MakeStoredAttachmentPart(m_registry, letter, context, source);
        // Deletes the part at the end of the call, which also takes it out of m_owner's children.
        std::unique_ptr<TDocFrame> made(part.frame);
        return made ? m_madeBy : QStringLiteral("none");
    }

    QWidget m_owner;
    TAttachmentPartRegistry m_registry;
    QString m_madeBy;
};

TEST_F(AttachmentPartsTest, AStoredRowIsMadeByTheKindNamingItsExtensionBeforeOneForAnyExtension)
{
    struct Case {
        const char* letter;
        const char* extension;
        const char* madeBy;
    };
    // ~G1 is named by no kind and falls back to the E kind without extensions; O with ~R1 falls
    // back to the pdf kind in the same way. T has no kind at all, and "EE" finds none although its
    // first letter is registered.
    const Case cases[] = {
        {"E", "~R1", "order"}, {"E", "~G1", "any E"}, {"E", "", "any E"}, {"O", "pdf", "pdf"},
        {"O", "~R1", "pdf"},   {"T", "txt", "none"},  {"", "", "none"},   {"EE", "~R1", "none"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MadeFor(QString::fromLatin1(c.letter), QString::fromLatin1(c.extension)), QString::fromLatin1(c.madeBy))
            << c.letter << " " << c.extension;
}

TEST_F(AttachmentPartsTest, RegisteringTheSameLetterAndExtensionsAgainReplacesTheKind)
{
    // Same letter and extension list as the "order" kind, but another picker kind and label.
    m_registry.Register(
        RecordingKind('E', {QStringLiteral("~R1")}, {pkRadiologyResult}, {}, &m_madeBy, QStringLiteral("new order")));
    EXPECT_EQ(MadeFor(QStringLiteral("E"), QStringLiteral("~R1")), QStringLiteral("new order"));
    // The old picker kind must go with the replaced entry; a registry that merely added the new
    // one would still find it here.
    EXPECT_EQ(m_registry.ForPickerKind(pkRadiologyOrder), nullptr);
    EXPECT_NE(m_registry.ForPickerKind(pkRadiologyResult), nullptr);
    // The kind for any E has a different extension list, so the replacement leaves it in place.
    EXPECT_EQ(MadeFor(QStringLiteral("E"), QStringLiteral("~R9")), QStringLiteral("any E"));
}

TEST_F(AttachmentPartsTest, TheChooserOffersTheKindsThatHaveAPartAndMultipleFilesOnceAKindTakesFiles)
{
    // Bit n stands for picker kind n. Two bits come from the registered picker kinds, the one for
    // multiple files comes on top because the O kind takes a file suffix, and the E kind without
    // picker kinds adds nothing.
    EXPECT_EQ(m_registry.PickerKindMask(), 1 << pkRadiologyOrder | 1 << pkPdfFromFile | 1 << pkMultipleFiles);
    TAttachmentPartRegistry withoutFiles;
    withoutFiles.Register(RecordingKind('E', {}, {pkReferral}, {}, &m_madeBy, QString()));
    EXPECT_EQ(withoutFiles.PickerKindMask(), 1 << pkReferral);
    // The suffix is matched regardless of case, and both lookups must answer the same entry, as
    // pointers are compared.
    EXPECT_EQ(m_registry.ForFileSuffix(QStringLiteral("PDF")), m_registry.ForPickerKind(pkPdfFromFile));
    EXPECT_EQ(m_registry.ForFileSuffix(QStringLiteral("txt")), nullptr);
}

TEST(AttachmentTypeOfNodeTest, EveryWrittenNodeKindHasItsLetter)
{
    struct Case {
        TAttachmentNodeKind kind;
        const char* letter;
    };
    // The header and a stored form have no letter. RadiologyOrder and ReferralAnswer share E, so
    // the letter alone does not lead back to the node kind.
    const Case cases[] = {
        {TAttachmentNodeKind::Header, ""},          {TAttachmentNodeKind::Image, "I"},          {TAttachmentNodeKind::Form, "F"},
        {TAttachmentNodeKind::StoredForm, ""},      {TAttachmentNodeKind::Text, "T"},           {TAttachmentNodeKind::Pdf, "O"},
        {TAttachmentNodeKind::RadiologyOrder, "E"}, {TAttachmentNodeKind::ReferralAnswer, "E"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AttachmentTypeOfNode(c.kind), QString::fromLatin1(c.letter)) << int(c.kind);
}

} // namespace
} // namespace qor
