#include "ampformat.h"

#include "design/apperror.h"
#include "design/numtext.h"

#include <algorithm>

namespace anodyne {
namespace {

constexpr std::size_t kDataLineIndex = 4;

// Line 5 of the file's lines, or the list error of a file that is too short.
void requireDataLine(const std::vector<std::string>& lines)
{
    if (lines.size() <= kDataLineIndex)
        raise(ErrorKind::ListIndex, std::to_string(kDataLineIndex));
}

} // namespace

std::string methodName(NetworkMethod method)
{
    switch (method) {
    case NetworkMethod::Standard:
        return "Standard::";
    case NetworkMethod::UA3DA:
        return "UA3DA::";
    case NetworkMethod::ImpedanceTransformer:
        return "Impedance Transformer::";
    case NetworkMethod::W5FD:
        return "W5FD::";
    case NetworkMethod::Zorvex:
        break;
    }
    return "";
}

std::vector<std::string> ampRecord(const AmpSnapshot& s)
{
    const auto general = [&s](Field field) {
        const auto at = std::find(kEntryFields.begin(), kEntryFields.end(), field) - kEntryFields.begin();
        return generalText(s.values[static_cast<std::size_t>(at)], s.separator);
    };
    return {
        "F = " + general(Field::Fr) + "MHz",
        "Input, Rin = " + general(Field::Rin) + "Ohm, Q = " + general(Field::Qil) + ", " + methodName(s.inputMethod),
        "C1 = " + s.ci1,
        "L = " + s.li,
        "C2 = " + s.ci2 + s.ci2Unit,
        "Output, Ra = " + s.ra + "Ohm, Q = " + general(Field::Qol) + ", " + methodName(s.outputMethod),
        "C1 = " + s.co1,
        "L = " + s.lo,
        "C2 = " + s.co2,
        " ",
    };
}

std::vector<std::string> newAmpFileLines(const std::string& dataLine, const std::vector<std::string>& record)
{
    std::vector<std::string> lines{
        "//This file contains calculated data.",
        "//Do not edit lines between ***** manually to prevent data corruption!",
        "*****",
        kAmpColumnHeader,
        dataLine,
        "*****",
        "//You may edit records below.",
    };
    lines.insert(lines.end(), record.begin(), record.end());
    return lines;
}

std::vector<std::string> updatedAmpFileLines(std::vector<std::string> lines, const std::string& dataLine,
                                             const std::vector<std::string>& record)
{
    requireDataLine(lines);
    lines[kDataLineIndex] = dataLine;
    lines.insert(lines.end(), record.begin(), record.end());
    return lines;
}

AmpEntries readAmpEntries(std::string_view bytes)
{
    const std::vector<std::string> lines = splitLines(bytes);
    requireDataLine(lines);
    return readDataLine(lines[kDataLineIndex]);
}

std::string newAmpFileName(const std::string& remarks, const std::string& chosenName)
{
    if (remarks.find_first_not_of(" \t") == std::string::npos)
        return chosenName;
    std::string name = remarks;
    std::replace(name.begin(), name.end(), '/', '-');
    return name + " " + chosenName;
}

std::vector<std::string> splitLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.emplace_back(bytes.substr(start, i - start));
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.emplace_back(bytes.substr(start));
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines)
{
    std::size_t size = 0;
    for (const std::string& l : lines)
        size += l.size() + 2;
    std::string out;
    out.reserve(size);
    for (const std::string& l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

} // namespace anodyne
