/*
 * Gets pictures from scanners through the SANE library and hands them on as QImage. Each public
 * call opens its own session and, where needed, its own device, so no device state is kept between
 * calls. Scan applies the settings, lets the user change them if asked to, and reads one picture;
 * Acquire repeats prompt and scan until it is told to stop. Both read through ReadScan, which
 * collects the frames of a picture and has PutLines turn their samples into RGB pixels. Guard
 * objects undo the steps in reverse order: cancel the scan, close the device, end the library.
 */
#include "SaneScanner.h"

#include "ScanDialog.h"
#include "ScannerError.h"

#include <QByteArray>

#include <sane/sane.h>
#include <sane/saneopts.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace qor {

namespace {

constexpr double kMetresPerInch = 0.0254;
// The most one sane_read is asked for; a device may deliver less at a time.
constexpr int kReadChunk = 64 * 1024;
// More than any page a scanner gives at photo resolutions; a device sending more is refused.
constexpr qsizetype kMaxFrameBytes = qsizetype(1) << 30;

QString StatusText(SANE_Status status)
{
    return QString::fromLocal8Bit(sane_strstatus(status));
}

// Turns a status other than SANE_STATUS_GOOD into a ScannerError with the library's text and the
// status as its number. Statuses that are part of normal work, such as the end of a frame, have to
// be handled before calling this.
void Check(SANE_Status status, const QString& what)
{
    if (status != SANE_STATUS_GOOD)
        throw ScannerError(QStringLiteral("%1: %2").arg(what, StatusText(status)), int(status));
}

// sane_init ... sane_exit.
class SaneSession {
public:
    SaneSession()
    {
        SANE_Int version = 0;
        Check(sane_init(&version, nullptr), QStringLiteral("The scanner library could not be started"));
    }
    ~SaneSession() { sane_exit(); }
    SaneSession(const SaneSession&) = delete;
    SaneSession& operator=(const SaneSession&) = delete;

    // The devices of the session, valid until it ends.
    QList<const SANE_Device*> Devices() const
    {
        // The array and the devices in it belong to the library; only the pointers are copied.
        // SANE_FALSE asks for network scanners as well as local ones.
        const SANE_Device** list = nullptr;
        Check(sane_get_devices(&list, SANE_FALSE), QStringLiteral("The scanners could not be listed"));
        QList<const SANE_Device*> devices;
        // The array ends with a null pointer.
        for (; list && *list; ++list)
            devices.append(*list);
        return devices;
    }
};

// Owns one open handle. It must be declared after the SaneSession, so that it is destroyed first
// and sane_close still runs before sane_exit. If opening fails, the constructor throws and there
// is no handle to close.
class SaneDevice {
public:
    explicit SaneDevice(const SANE_Device& device)
    {
        Check(sane_open(device.name, &m_handle),
              QStringLiteral("The scanner %1 could not be opened").arg(QString::fromLocal8Bit(device.name)));
    }
    ~SaneDevice() { sane_close(m_handle); }
    SaneDevice(const SaneDevice&) = delete;
    SaneDevice& operator=(const SaneDevice&) = delete;

    SANE_Handle Handle() const { return m_handle; }

private:
    SANE_Handle m_handle = nullptr;
};

// Ends the scan cycle however reading ends.
class ScanCycle {
public:
    explicit ScanCycle(SANE_Handle handle) : m_handle(handle) {}
    // SANE wants sane_cancel after a complete scan as well as after a broken one; it returns the
    // device to the state in which a new scan can start.
    ~ScanCycle() { sane_cancel(m_handle); }
    ScanCycle(const ScanCycle&) = delete;
    ScanCycle& operator=(const ScanCycle&) = delete;

private:
    SANE_Handle m_handle;
};

QString DeviceName(const SANE_Device& device)
{
    return QStringLiteral("%1 %2").arg(QString::fromLocal8Bit(device.vendor), QString::fromLocal8Bit(device.model));
}

// The value of the standard resolution option in dots per inch; 0 without one.
double Resolution(SANE_Handle handle)
{
    // Option 0 holds the number of options, so the search starts at 1. A null descriptor marks the
    // end.
    for (SANE_Int option = 1;; ++option) {
        const SANE_Option_Descriptor* descriptor = sane_get_option_descriptor(handle, option);
        if (!descriptor)
            return 0.0;
        if (!descriptor->name || std::strcmp(descriptor->name, SANE_NAME_SCAN_RESOLUTION) != 0)
            continue;
        SANE_Word value = 0;
        // The value goes into a single word, so an option of another size must not be read into
        // it. Such an option, or a failed read, counts as no resolution.
        if (descriptor->size != SANE_Int(sizeof value) ||
            sane_control_option(handle, option, SANE_ACTION_GET_VALUE, &value, nullptr) != SANE_STATUS_GOOD)
            return 0.0;
        // Fixed-point words carry 16 fraction bits: 19660800 is 300 dpi, as 19660800 / 65536 =
        // 300.
        return descriptor->type == SANE_TYPE_FIXED ? SANE_UNFIX(value) : double(value);
    }
}

// Every byte of the running frame; onChunk after each read with the bytes so far.
QByteArray ReadFrame(SANE_Handle handle, const std::function<void(const QByteArray&)>& onChunk = {})
{
    QByteArray frame;
    // Can stay uninitialized, as only the bytes sane_read reports are copied out of it.
    QByteArray chunk(kReadChunk, Qt::Uninitialized);
    for (;;) {
        SANE_Int length = 0;
        const SANE_Status status = sane_read(handle, reinterpret_cast<SANE_Byte*>(chunk.data()), SANE_Int(chunk.size()), &length);
        // The normal end of a frame, so it has to be tested before Check, which would throw on it.
        if (status == SANE_STATUS_EOF)
            return frame;
        Check(status, QStringLiteral("The scan failed"));
        // Tested before appending, so that append stays inside the chunk and the frame does not
        // grow past its limit. A length of 0 is accepted and leads to the next read.
        if (length < 0 || length > chunk.size() || frame.size() + length > kMaxFrameBytes)
            throw ScannerError(QStringLiteral("The scanner sends more than a picture can hold"));
        frame.append(chunk.constData(), length);
        if (onChunk)
            onChunk(frame);
    }
}

// One sample of a line as 0..255; line art has 1 for black.
int Sample(const uchar* line, int index, int depth)
{
    switch (depth) {
    case 1:
        // Eight pixels share a byte, the leftmost in the highest bit. Index 10 is in byte 1 and is
        // shifted by 7 - 2 = 5. A set bit is black and gives 0.
        return (line[index / 8] >> (7 - index % 8)) & 1 ? 0 : 255;
    case 8:
        return line[index];
    case 16: {
        quint16 value = 0;
        // Copied rather than cast, so the address need not be aligned. The samples are in the
        // machine's byte order, and the upper eight bits are kept: 0xABCD becomes 0xAB.
        std::memcpy(&value, line + 2 * index, sizeof value);
        return value >> 8;
    }
    default:
        throw ScannerError(QStringLiteral("Scans of %1 bits per sample cannot be read").arg(depth));
    }
}

// The channels of the image a frame format fills, first and count.
std::pair<int, int> FrameChannels(SANE_Frame format)
{
    switch (format) {
    case SANE_FRAME_GRAY:
    // Grey also covers all three channels, so PutLines writes its one sample to red, green and
    // blue. The single-colour frames below fill one channel each, and three of them make up a
    // picture.
    case SANE_FRAME_RGB:
        return {0, 3};
    case SANE_FRAME_RED:
        return {0, 1};
    case SANE_FRAME_GREEN:
        return {1, 1};
    case SANE_FRAME_BLUE:
        return {2, 1};
    default:
        throw ScannerError(QStringLiteral("The scanner sends a picture format that cannot be read"));
    }
}

// The parameters describe lines that the frame's bytes can hold; checked for every frame.
void CheckLineLayout(const SANE_Parameters& parameters, int samplesPerPixel)
{
    // Calculated in 64 bits so that a large width cannot overflow. Lines may be longer than their
    // pixels need: 10 pixels of line art take 10 bits and fit in 2 bytes. PutLines divides by
    // bytes_per_line and indexes by pixel, so it relies on this check.
    const qint64 bitsPerLine = qint64(parameters.pixels_per_line) * samplesPerPixel * parameters.depth;
    if (parameters.bytes_per_line <= 0 || parameters.pixels_per_line <= 0 || bitsPerLine > qint64(parameters.bytes_per_line) * 8)
        throw ScannerError(QStringLiteral("The scanner sends a picture format that cannot be read"));
}

// The complete lines of the frame's bytes from line first on; returns the lines the image now holds.
int PutLines(const QByteArray& frame, const SANE_Parameters& parameters, QImage& image, int first = 0)
{
    const auto [firstChannel, channelCount] = FrameChannels(parameters.format);
    const int samplesPerPixel = parameters.format == SANE_FRAME_RGB ? 3 : 1;
    // The first frame fixed the size of the image, and a later frame may be wider or narrower, so
    // the smaller width counts.
    const int pixels = std::min(image.width(), int(parameters.pixels_per_line));
    // The division drops an unfinished line: 2500 bytes at 1000 per line give 2 lines, and the
    // other 500 wait until more bytes arrive.
    const int lines = std::min<int>(image.height(), int(frame.size() / parameters.bytes_per_line));
    for (int y = first; y < lines; ++y) {
        const auto* line = reinterpret_cast<const uchar*>(frame.constData()) + qsizetype(y) * parameters.bytes_per_line;
        uchar* pixel = image.scanLine(y);
        for (int x = 0; x < pixels; ++x, pixel += 3)
            for (int channel = 0; channel < channelCount; ++channel) {
                // RGB samples lie next to each other, so the green of pixel 4 is sample 4 * 3 + 1
                // = 13. In the other formats a pixel has one sample, used for each channel being
                // filled.
                const int sample = samplesPerPixel == 3 ? x * 3 + channel : x;
                pixel[firstChannel + channel] = uchar(Sample(line, sample, parameters.depth));
            }
    }
    // Not less than first, so a caller that keeps the result as its progress does not slip back.
    return std::max(first, lines);
}

QImage BlankScan(int width, int height)
{
    // Three bytes per pixel in the order red, green, blue, which the steps of 3 in PutLines depend
    // on. The black fill keeps channels at 0 until their frame arrives, and lines that do not
    // arrive stay black.
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(Qt::black);
    return image;
}

// The frames of one scan after sane_start succeeded for the first. With onRows and a known
// height the picture is filled and handed on as the bytes arrive.
QImage ReadScan(SANE_Handle handle, const Scanner::RowsHandler& onRows = {})
{
    QImage image;
    for (;;) {
        SANE_Parameters parameters;
        Check(sane_get_parameters(handle, &parameters), QStringLiteral("The scan failed"));
        CheckLineLayout(parameters, parameters.format == SANE_FRAME_RGB ? 3 : 1);
        // Only the first frame creates the image; further frames of the same scan are added to it.
        // A device that does not know the height beforehand reports no positive line count, and
        // the image then waits until the bytes are in.
        if (image.isNull() && parameters.lines > 0)
            image = BlankScan(parameters.pixels_per_line, parameters.lines);
        // Starts again at 0 for each frame, because every colour frame fills its channel from the
        // top line.
        int linesDone = 0;
        std::function<void(const QByteArray&)> onChunk;
        // Otherwise the function stays empty and ReadFrame makes no calls.
        if (onRows && !image.isNull())
            onChunk = [&](const QByteArray& frame) {
                // The frame holds all bytes so far; starting at linesDone converts just the lines
                // completed since the last call. Chunks that complete no line are not reported to
                // onRows.
                const int lines = PutLines(frame, parameters, image, linesDone);
                if (lines > linesDone) {
                    linesDone = lines;
                    onRows(image, linesDone);
                }
            };
        const QByteArray frame = ReadFrame(handle, onChunk);
        // The height follows from the data: 50000 bytes at 100 per line make 500 lines.
        if (image.isNull())
            image = BlankScan(parameters.pixels_per_line, int(frame.size() / parameters.bytes_per_line));
        // Converts what onChunk has not done yet. Without onRows, or with a height unknown until
        // now, linesDone is 0 and the whole frame is converted here.
        PutLines(frame, parameters, image, linesDone);
        if (parameters.last_frame)
            return image;
        // SANE wants a sane_start for each further frame. There must be no sane_cancel in between,
        // as that would end the scan.
        Check(sane_start(handle), QStringLiteral("The scan failed"));
    }
}

// The option of the name and its number; nullptr without one.
const SANE_Option_Descriptor* FindOption(SANE_Handle handle, const char* name, SANE_Int& number)
{
    // The number has a meaning only if a descriptor is returned; after a failed search it is one
    // past the last option.
    for (number = 1;; ++number) {
        const SANE_Option_Descriptor* descriptor = sane_get_option_descriptor(handle, number);
        if (!descriptor)
            return nullptr;
        if (descriptor->name && std::strcmp(descriptor->name, name) == 0)
            return descriptor;
    }
}

bool Settable(const SANE_Option_Descriptor& descriptor)
{
    // An option can be unavailable in the current mode, or be set by a switch on the device;
    // either way it cannot be set from here.
    return SANE_OPTION_IS_ACTIVE(descriptor.cap) && SANE_OPTION_IS_SETTABLE(descriptor.cap);
}

// The first of the wanted modes the device lists; empty when it lists none of them.
QByteArray PickMode(const SANE_Option_Descriptor& descriptor, std::initializer_list<const char*> wanted)
{
    // The constraint is a union, so string_list may be read only for this type.
    if (descriptor.constraint_type != SANE_CONSTRAINT_STRING_LIST)
        return {};
    // The order of wanted decides, not that of the device: with line art wanted before grey, a
    // device that lists grey first still gives line art.
    for (const char* mode : wanted)
        for (const SANE_String_Const* listed = descriptor.constraint.string_list; *listed; ++listed)
            if (std::strcmp(*listed, mode) == 0)
                return mode;
    return {};
}

void SetMode(SANE_Handle handle, ScanPixelType pixelType)
{
    SANE_Int number = 0;
    const SANE_Option_Descriptor* descriptor = FindOption(handle, SANE_NAME_SCAN_MODE, number);
    if (!descriptor || !Settable(*descriptor))
        return;
    // Black and white falls back to grey, which Scan reduces to one bit later. Colour has no
    // fallback; a device that does not list it stays in its current mode.
    QByteArray mode = pixelType == ScanPixelType::BlackWhite
                          ? PickMode(*descriptor, {SANE_VALUE_SCAN_MODE_LINEART, SANE_VALUE_SCAN_MODE_GRAY})
                          : PickMode(*descriptor, {SANE_VALUE_SCAN_MODE_COLOR});
    if (mode.isEmpty())
        return;
    // The device may read as many bytes as the option's size, so the text is padded with zeros up
    // to it, with room for at least the terminator. A text of 7 characters and a size of 10 give
    // 10 bytes.
    mode.resize(std::max<qsizetype>(mode.size() + 1, descriptor->size), '\0');
    Check(sane_control_option(handle, number, SANE_ACTION_SET_VALUE, mode.data(), nullptr),
          QStringLiteral("The scan mode could not be set"));
}

// Sets a number option to the value, in the option's own type.
void SetNumber(SANE_Handle handle, const char* name, double value, const QString& what)
{
    SANE_Int number = 0;
    const SANE_Option_Descriptor* descriptor = FindOption(handle, name, number);
    // A missing, locked or multi-word option is passed over without an error, so the caller cannot
    // assume the value took effect. The message in what is used when the device refuses the value.
    if (!descriptor || !Settable(*descriptor) || descriptor->size != SANE_Int(sizeof(SANE_Word)))
        return;
    SANE_Word word = descriptor->type == SANE_TYPE_FIXED ? SANE_FIX(value) : SANE_Word(std::lround(value));
    Check(sane_control_option(handle, number, SANE_ACTION_SET_VALUE, &word, nullptr), what);
}

// The current value of a string option.
QString StringValue(SANE_Handle handle, SANE_Int number, const SANE_Option_Descriptor& descriptor)
{
    // Filled with zeros, so the text ends where the device stops writing. If the value cannot be
    // read, the result is a null string.
    QByteArray value(std::max<SANE_Int>(descriptor.size, 1), '\0');
    if (sane_control_option(handle, number, SANE_ACTION_GET_VALUE, value.data(), nullptr) != SANE_STATUS_GOOD)
        return {};
    return QString::fromLocal8Bit(value.constData());
}

// The device's mode and resolution as options the user may change.
QList<ScanOption> UserOptions(SANE_Handle handle)
{
    QList<ScanOption> options;
    SANE_Int number = 0;
    if (const SANE_Option_Descriptor* mode = FindOption(handle, SANE_NAME_SCAN_MODE, number);
        mode && Settable(*mode) && mode->type == SANE_TYPE_STRING && mode->constraint_type == SANE_CONSTRAINT_STRING_LIST) {
        // The option is named by its SANE name, by which ApplyUserOptions tells resolution and
        // mode apart; the device's title is for display.
        ScanOption option{QString::fromLatin1(SANE_NAME_SCAN_MODE), QString::fromLocal8Bit(mode->title), {}, 0, 0,
                          StringValue(handle, number, *mode)};
        for (const SANE_String_Const* listed = mode->constraint.string_list; *listed; ++listed)
            option.choices.append(QString::fromLocal8Bit(*listed));
        options.append(option);
    }
    if (const SANE_Option_Descriptor* resolution = FindOption(handle, SANE_NAME_SCAN_RESOLUTION, number);
        resolution && Settable(*resolution) && resolution->size == SANE_Int(sizeof(SANE_Word))) {
        const auto asNumber = [resolution](SANE_Word word) {
            return resolution->type == SANE_TYPE_FIXED ? SANE_UNFIX(word) : double(word);
        };
        ScanOption option{QString::fromLatin1(SANE_NAME_SCAN_RESOLUTION),  QString::fromLocal8Bit(resolution->title), {}, 0, 0,
                          QString::number(std::lround(Resolution(handle)))};
        if (resolution->constraint_type == SANE_CONSTRAINT_WORD_LIST) {
            // The first word of the list is its length, so {3, 75, 150, 300} gives three choices,
            // starting at index 1.
            for (SANE_Word index = 1; index <= resolution->constraint.word_list[0]; ++index)
                option.choices.append(QString::number(std::lround(asNumber(resolution->constraint.word_list[index]))));
        } else if (resolution->constraint_type == SANE_CONSTRAINT_RANGE) {
            // A range gives limits instead of choices. With neither constraint both limits stay 0
            // and the choices empty.
            option.minimum = asNumber(resolution->constraint.range->min);
            option.maximum = asNumber(resolution->constraint.range->max);
        }
        options.append(option);
    }
    return options;
}

void ApplyUserOptions(SANE_Handle handle, const QList<ScanOption>& options)
{
    for (const ScanOption& option : options) {
        if (option.name == QLatin1String(SANE_NAME_SCAN_RESOLUTION)) {
            SetNumber(handle, SANE_NAME_SCAN_RESOLUTION, option.value.toDouble(),
                      QStringLiteral("The resolution could not be set"));
            continue;
        }
        SANE_Int number = 0;
        const SANE_Option_Descriptor* descriptor = FindOption(handle, SANE_NAME_SCAN_MODE, number);
        // Only a value from the device's own list is sent; with another one the mode stays as it
        // is.
        if (!descriptor || !option.choices.contains(option.value))
            continue;
        QByteArray value = option.value.toLocal8Bit();
        // The same padding to the option's size as in SetMode.
        value.resize(std::max<qsizetype>(value.size() + 1, descriptor->size), '\0');
        Check(sane_control_option(handle, number, SANE_ACTION_SET_VALUE, value.data(), nullptr),
              QStringLiteral("The scan mode could not be set"));
    }
}

void ApplySettings(SANE_Handle handle, const ScanSettings& settings)
{
    // The mode goes first because setting a SANE option can change which others are active and
    // what they accept. SetNumber looks up its option anew on each call and so sees the state
    // after the mode change.
    SetMode(handle, settings.pixelType);
    // A grey device gives black and white as one bit per sample; colour as 8 bits per channel.
    SetNumber(handle, SANE_NAME_BIT_DEPTH, settings.pixelType == ScanPixelType::BlackWhite ? 1 : 8,
              QStringLiteral("The bit depth could not be set"));
    SetNumber(handle, SANE_NAME_SCAN_RESOLUTION, settings.resolution, QStringLiteral("The resolution could not be set"));
}

void SetResolution(QImage& image, double dotsPerInch)
{
    // Resolution gives 0 when the device does not tell, and the image then keeps the density Qt
    // gave it.
    if (dotsPerInch <= 0.0)
        return;
    // QImage counts dots per metre: 300 dpi / 0.0254 is rounded to 11811.
    const int dotsPerMetre = int(std::lround(dotsPerInch / kMetresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
}

} // namespace

// An empty prompt is replaced by the standard function here, so Acquire and Scan can call their
// prompts without testing them.
SaneScanner::SaneScanner(ScanPrompt prompt, OptionsPrompt optionsPrompt)
    : m_prompt(prompt ? std::move(prompt) : ScanPrompt(AskToScan)),
      m_optionsPrompt(optionsPrompt ? std::move(optionsPrompt) : OptionsPrompt(AskScanOptions))
{
}

// The device of a source, with its session; ScannerError when there is none.
const SANE_Device& DeviceOf(const QList<const SANE_Device*>& devices, int sourceIndex)
{
    if (sourceIndex < 0 || sourceIndex >= devices.size())
        throw ScannerError(QStringLiteral("There is no scanner %1").arg(sourceIndex));
    return *devices.at(sourceIndex);
}

QList<ScanSource> SaneScanner::Sources()
{
    const SaneSession session;
    QList<ScanSource> sources;
    const QList<const SANE_Device*> devices = session.Devices();
    // The index is the position in the list of this session. Other calls list the devices anew, so
    // an index points to the same scanner only as long as that list does not change.
    for (int index = 0; index < devices.size(); ++index)
        sources.append({index, QString::fromLocal8Bit(devices.at(index)->model)});
    return sources;
}

void SaneScanner::Acquire(int sourceIndex, const ImageHandler& onImage)
{
    const SaneSession session;
    // The list is a temporary, but the reference leads to the library's own device record, which
    // lasts as long as the session.
    const SANE_Device& info = DeviceOf(session.Devices(), sourceIndex);
    const SaneDevice device(info);
    bool cancel = false;
    // The loop ends when the prompt is declined or the handler sets cancel; cancel is tested
    // first, so no further prompt appears after that.
    while (!cancel && m_prompt(DeviceName(info))) {
        const double resolution = Resolution(device.Handle());
        const SANE_Status started = sane_start(device.Handle());
        // An empty feeder or a scan stopped at the device gives nothing; the user may try again.
        if (started == SANE_STATUS_NO_DOCS || started == SANE_STATUS_CANCELLED)
            continue;
        QImage image;
        {
            // The inner block ends the scan before onImage runs, so the device is idle while the
            // handler works and ready for the next sane_start. Other start errors are thrown
            // inside it and so also pass through sane_cancel.
            const ScanCycle cycle(device.Handle());
            Check(started, QStringLiteral("The scan could not be started"));
            image = ReadScan(device.Handle());
        }
        SetResolution(image, resolution);
        onImage(image, cancel);
    }
}

QList<int> SaneScanner::Resolutions(int sourceIndex)
{
    const SaneSession session;
    const SaneDevice device(DeviceOf(session.Devices(), sourceIndex));
    SANE_Int number = 0;
    const SANE_Option_Descriptor* descriptor = FindOption(device.Handle(), SANE_NAME_SCAN_RESOLUTION, number);
    QList<int> resolutions;
    // A device that takes a range of resolutions gives an empty list too, just like one without
    // the option.
    if (!descriptor || descriptor->constraint_type != SANE_CONSTRAINT_WORD_LIST)
        return resolutions;
    const SANE_Word* list = descriptor->constraint.word_list;
    for (SANE_Word index = 1; index <= list[0]; ++index)
        resolutions.append(descriptor->type == SANE_TYPE_FIXED ? int(std::lround(SANE_UNFIX(list[index]))) : int(list[index]));
    return resolutions;
}

QImage SaneScanner::Scan(int sourceIndex, const ScanSettings& settings, const RowsHandler& onRows)
{
    const SaneSession session;
    const SANE_Device& info = DeviceOf(session.Devices(), sourceIndex);
    const SaneDevice device(info);
    // Comes before the dialog, so that UserOptions reads these settings back as its starting
    // values and the user's choices have the last word.
    ApplySettings(device.Handle(), settings);
    if (settings.showSourceDialog) {
        QList<ScanOption> options = UserOptions(device.Handle());
        // Declining gives a null image and no exception, so callers must test for it.
        if (!m_optionsPrompt(DeviceName(info), options))
            return {};
        ApplyUserOptions(device.Handle(), options);
    }
    // Read back from the device after the last change, as the user may have picked another value
    // or the device may have adjusted it; settings.resolution could then be wrong for the picture.
    const double resolution = Resolution(device.Handle());
    QImage image;
    {
        // Stands before sane_start, so sane_cancel also runs when starting fails.
        const ScanCycle cycle(device.Handle());
        Check(sane_start(device.Handle()), QStringLiteral("The scan could not be started"));
        image = ReadScan(device.Handle(), onRows);
    }
    // ReadScan gives RGB whatever the device sent, so the reduction to one bit happens here, by a
    // plain threshold without dither patterns. The rows already passed to onRows were still RGB.
    if (settings.pixelType == ScanPixelType::BlackWhite)
        image = image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    SetResolution(image, resolution);
    return image;
}

} // namespace qor
