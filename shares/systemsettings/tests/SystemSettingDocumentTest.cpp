/*
 * Checks the defaults for unusable values and the rule that links the two limits. Settings are
 * built from plain text through Stored, which compresses it the way a stored blob is compressed.
 */
#include "DataError.h"
#include "SystemSettingDocument.h"
#include "Zlib.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TSystemSettingDocument Stored(const char* lines)
{
    TSystemSettingDocument setting;
    setting.LoadFromBlob(ZlibCompress(QByteArray(lines)));
    return setting;
}

TEST(SystemSettingDocumentTest, MissingOrDamagedValuesReadAsTheirDefaults)
{
    struct Case {
        const char* lines;
        qint64 warning;
        qint64 maximum;
    };
    // "1.5e6" is no whole number and reads as 0, while the threshold beside it stays valid. Names
    // match in any case, lines may end in a bare line feed, and 8000000000 needs more than 32
    // bits.
    const Case cases[] = {
        {"", 3145728, 0},
        {"SizeMaxLimit=1000000\r\n", 3145728, 1000000},
        {"SizeMaxLimit=1.5e6\r\nSizeWarningThreshold=2000\r\n", 2000, 0},
        {"sizewarningthreshold=abc\nSizeMaxLimit=8000000000\n", 3145728, 8000000000},
    };
    for (const Case& c : cases) {
        const TSystemSettingDocument setting = Stored(c.lines);
        EXPECT_EQ(setting.GetSizeWarningThreshold(), c.warning) << c.lines;
        EXPECT_EQ(setting.GetSizeMaxLimit(), c.maximum) << c.lines;
    }
    TSystemSettingDocument none;
    // The blob itself is empty here, which LoadFromBlob answers before it decompresses anything.
    none.LoadFromBlob(QByteArray());
    EXPECT_EQ(none.GetSizeWarningThreshold(), 3145728);
    EXPECT_THROW(none.LoadFromBlob("not zlib"), DataError);
}

TEST(SystemSettingDocumentTest, TheRecommendationStaysAtOrBelowASetMaximum)
{
    struct Case {
        const char* lines;
        bool setMaximum;
        qint64 value;
        qint64 warning;
        qint64 maximum;
    };
    // In the fourth row the threshold is missing, so its default of 3145728 exceeds the new
    // maximum and drops to 2000000. A maximum of 0 in the last row leaves the threshold of 100
    // alone.
    const Case cases[] = {
        {"", true, 1000000, 1000000, 1000000},
        {"SizeMaxLimit=4000000\r\n", false, 5000000, 5000000, 5000000},
        {"", false, 5000000, 5000000, 0},
        {"SizeMaxLimit=1000000\r\n", true, 2000000, 2000000, 2000000},
        {"SizeWarningThreshold=100\r\n", true, 5000, 100, 5000},
        {"SizeWarningThreshold=100\r\n", true, 0, 100, 0},
    };
    for (const Case& c : cases) {
        TSystemSettingDocument setting = Stored(c.lines);
        if (c.setMaximum)
            setting.SetSizeMaxLimit(c.value);
        else
            setting.SetSizeWarningThreshold(c.value);
        // Reading back through a second object proves that the adjusted limit was stored too.
        TSystemSettingDocument reread;
        reread.LoadFromBlob(setting.SaveToBlob());
        EXPECT_EQ(reread.GetSizeWarningThreshold(), c.warning) << c.lines << c.value;
        EXPECT_EQ(reread.GetSizeMaxLimit(), c.maximum) << c.lines << c.value;
    }
}

} // namespace
} // namespace qor
