// Fuzz target for the one input that comes from outside: the bytes of an .amp
// file. One input is one whole file. It checks:
//  - line 5 on its own (readDataLine) and the whole-file loader agree: the same
//    error text, or the same entries;
//  - a load either returns every entry of line 5, checked, or raises AppError;
//  - saving into the file as an existing file keeps every line but line 5, in
//    order, and appends one record; a file too short to have a line 5 stays
//    byte for byte as it was;
//  - the saved file loads again and gives back the entries it was saved from,
//    for both decimal separators.
#include "fuzzcheck.h"

#include "datafile/ampfile.h"
#include "datafile/textfile.h"
#include "design/apperror.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using anodyne::AppError;
using anodyne::fuzz::check;
using anodyne::fuzz::scratch;
using anodyne::fuzz::ScratchDir;

namespace {

void writeBytes(const std::string& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    check(static_cast<bool>(out), "cannot write the scratch file", path);
}

std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    check(!in.bad(), "cannot read the scratch file back", path);
    return bytes;
}

bool sameEntries(const anodyne::AmpEntries& a, const anodyne::AmpEntries& b)
{
    for (std::size_t i = 0; i < anodyne::kEntryCount; ++i)
        if (!(a.values[i] == b.values[i]))
            return false;
    return a.ra == b.ra && a.rinCalculate == b.rinCalculate && a.tube == b.tube;
}

// Runs `action` and returns the text of the AppError it raised, if any.
template <typename Action>
std::optional<std::string> errorOf(Action&& action)
{
    try {
        action();
    } catch (const AppError& e) {
        return anodyne::fuzz::errorKey(e);
    }
    return std::nullopt;
}

bool hasControlBytes(std::string_view s)
{
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20U || u == 0x7FU)
            return true;
    }
    return false;
}

// The fuzzers' key of an error of `kind` with `detail`.
std::string keyOf(anodyne::ErrorKind kind, const std::string& detail)
{
    return anodyne::fuzz::errorKey(anodyne::AppError(kind, detail));
}

// An error a load may raise, and nothing else: the message box must stay readable.
// `error` is the fuzzers' key of an error: its kind, ": ", its detail.
void checkLoadErrorText(const std::string& error)
{
    const std::string listIndex = std::to_string(static_cast<int>(anodyne::ErrorKind::ListIndex)) + ": 4";
    const std::string notAFloat = std::to_string(static_cast<int>(anodyne::ErrorKind::NotANumber)) + ": ";
    const bool conversion = error.starts_with(notAFloat);
    check(error == listIndex || conversion, "unexpected load error", error);
    check(!hasControlBytes(error), "control bytes in an error message", error);
    // The detail of a bad number: at most 64 characters and an ellipsis of three.
    check(!conversion || error.size() <= notAFloat.size() + 64 + 3, "overlong error message", error);
}

// A loaded entry set as the window would take it.
void checkEntries(const anodyne::AmpEntries& e)
{
    for (const long double v : e.values)
        check(std::isfinite(v), "a loaded value is not finite");
    check(e.ra.size() <= anodyne::kRaReadLength, "load impedance longer than its field", e.ra);
    check(!hasControlBytes(e.ra), "control bytes reach the load impedance", e.ra);
}

// Line 5 on its own, then the whole file; both must come to the same end.
std::optional<anodyne::AmpEntries> checkLoad(std::string_view bytes, const std::vector<std::string>& lines)
{
    const ScratchDir& s = scratch();
    std::optional<std::string> lineError;
    std::optional<anodyne::AmpEntries> byLine;
    if (lines.size() > 4)
        lineError = errorOf([&] { byLine = anodyne::readDataLine(lines[4]); });

    std::optional<anodyne::AmpEntries> byFile;
    const std::optional<std::string> fileError = errorOf([&] { byFile = anodyne::loadAmplifierData(s.file()); });
    if (bytes.size() > anodyne::kMaxAmpFileSize) {
        check(fileError == keyOf(anodyne::ErrorKind::CannotOpen, s.file()), "oversized file not refused");
    } else if (lines.size() <= 4) {
        check(fileError == keyOf(anodyne::ErrorKind::ListIndex, "4"), "short file not refused", fileError.value_or("<loaded>"));
    } else {
        check(fileError == lineError, "file and line 5 disagree",
              fileError.value_or("<loaded>") + " / " + lineError.value_or("<loaded>"));
    }
    if (fileError) {
        check(!byFile, "a failed load returned entries");
        if (!fileError->starts_with(keyOf(anodyne::ErrorKind::CannotOpen, "")))
            checkLoadErrorText(*fileError);
    } else {
        check(byFile && byLine && sameEntries(*byFile, *byLine), "file and line 5 loaded different entries");
        checkEntries(*byFile);
    }
    return byFile;
}

// The window after loading `e` into the start-up entries, as a save would take it.
anodyne::AmpSnapshot snapshotAfter(const std::optional<anodyne::AmpEntries>& e, char separator)
{
    anodyne::AmpSnapshot s = anodyne::fuzz::startupSnapshot(separator);
    if (e) {
        s.values = e->values;
        s.ra = e->ra;
        s.calculateRin = e->rinCalculate.value_or(true);
        if (e->tube != anodyne::TubeKind::Unset)
            s.tube = e->tube;
    }
    return s;
}

// Saving into the file as an existing one, then loading what was saved.
void checkSave(std::string_view bytes, const std::vector<std::string>& lines, const anodyne::AmpSnapshot& form)
{
    const ScratchDir& s = scratch();
    const std::optional<std::string> error = errorOf([&] { anodyne::saveAmplifierData(form, s.file()); });
    const std::string after = readBytes(s.file());

    if (bytes.size() > anodyne::kMaxAmpFileSize || lines.size() <= 4) {
        const std::string want = lines.size() <= 4 && bytes.size() <= anodyne::kMaxAmpFileSize
                                     ? keyOf(anodyne::ErrorKind::ListIndex, "4")
                                     : keyOf(anodyne::ErrorKind::CannotOpen, s.file());
        check(error == want, "save into an unusable file not refused", error.value_or("<saved>"));
        check(after == bytes, "a refused save changed the file");
        return;
    }
    // A save must not grow the file past what loading accepts.
    const std::vector<std::string> record = anodyne::ampRecord(form);
    std::size_t grownSize = anodyne::buildDataLine(anodyne::dataFieldTexts(form)).size() + 2;
    for (std::size_t i = 0; i < lines.size(); ++i)
        grownSize += i == 4 ? 0 : lines[i].size() + 2;
    for (const std::string& l : record)
        grownSize += l.size() + 2;
    if (grownSize > anodyne::kMaxAmpFileSize) {
        check(error == keyOf(anodyne::ErrorKind::CannotCreate, s.file()), "a save grew the file past the size limit",
              error.value_or("<saved>"));
        check(after == bytes, "a refused save changed the file");
        return;
    }
    check(!error, "save into an existing file failed", error.value_or(""));

    // Every old line but line 5 in its place, then exactly one record, each line
    // ended by CR LF.
    const std::vector<std::string> saved = anodyne::splitLines(after);
    check(record.size() == 10, "a record is not ten lines");
    check(saved.size() == lines.size() + record.size(), "saved file has the wrong number of lines",
          std::to_string(lines.size()) + " -> " + std::to_string(saved.size()));
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (i != 4)
            check(saved[i] == lines[i], "an old line was changed or moved", "line " + std::to_string(i + 1));
    for (std::size_t i = 0; i < record.size(); ++i)
        check(saved[lines.size() + i] == record[i], "the record was not appended",
              "record line " + std::to_string(i + 1));
    check(after == anodyne::joinLines(saved), "a saved line does not end with CR LF");

    // What was saved loads again and gives back the entries it was saved from,
    // whatever separator shows them.
    std::optional<anodyne::AmpEntries> reloaded;
    const std::optional<std::string> reloadError =
        errorOf([&] { reloaded = anodyne::loadAmplifierData(s.file()); });
    check(!reloadError && reloaded, "a saved file does not load", reloadError.value_or(""));
    for (const char separator : {'.', ','}) {
        for (std::size_t i = 0; i < anodyne::kEntryCount; ++i) {
            const anodyne::NumericFieldSpec& settings = anodyne::fieldSpec(anodyne::kEntryFields[i]);
            const std::string want = anodyne::fieldValueText(settings, form.values[i], separator);
            const std::string got = anodyne::fieldValueText(settings, reloaded->values[i], separator);
            check(got == want, "an entry did not survive saving and loading",
                  std::string(settings.symbol) + ": " + want + " -> " + got);
        }
    }
    std::string ra = form.ra.substr(0, anodyne::kRaReadLength);
    ra.resize(anodyne::kRaReadLength, ' ');
    check(reloaded->ra == ra, "the load impedance did not survive saving and loading",
          "'" + form.ra + "' -> '" + reloaded->ra + "'");
    check(reloaded->rinCalculate == form.calculateRin, "Calculate did not survive saving and loading");
    check(reloaded->tube == form.tube, "the tube type did not survive saving and loading");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = anodyne::splitLines(bytes);
    for (const std::string& l : lines)
        check(l.find_first_of("\r\n") == std::string::npos, "a line break inside a split line");

    for (const char separator : {'.', ','}) {
        writeBytes(scratch().file(), bytes);
        const std::optional<anodyne::AmpEntries> loaded = checkLoad(bytes, lines);
        checkSave(bytes, lines, snapshotAfter(loaded, separator));
    }
    return 0;
}
