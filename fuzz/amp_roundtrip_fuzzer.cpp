// Fuzz target for saving and loading back: the input bytes make a window's
// entries (entrybytes.h), which are saved as a new file's bytes and loaded
// again, in memory, by the functions that saving and loading are made of
// (ampformat.h). It checks:
//  - every numeric field shows after the load exactly what setting the saved
//    value shows (the value rounded once to the field's decimals);
//  - line 5 is the line the fields' texts make, each text at its column within
//    its room, with a blank before the next field unless the shown value needs
//    every character of the room;
//  - the load impedance, "Calculate" and the tube type come back as saved, and
//    the new file's name is the remarks, a blank and the chosen name, with no
//    folder of the remarks' making.
#include "entrybytes.h"
#include "fuzzcheck.h"

#include "datafile/ampformat.h"
#include "design/apperror.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using namespace anodyne;
using anodyne::fuzz::check;

namespace {

std::string withoutTrailingZeros(std::string t, char separator)
{
    if (t.find(separator) == std::string::npos)
        return t;
    while (!t.empty() && t.back() == '0')
        t.pop_back();
    if (!t.empty() && t.back() == separator)
        t.pop_back();
    return t;
}

// The columns of the numeric entries, in the order of kEntryFields.
constexpr std::array<std::size_t, kEntryCount> kColumns{0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 13, 14};

void checkLine(const AmpSnapshot& s, const DataFieldTexts& texts, const std::string& line)
{
    check(line == buildDataLine(texts), "line 5 is not the line of the field texts", line);
    for (std::size_t i = 0; i < kEntryCount; ++i) {
        const std::size_t column = kColumns[i];
        const std::string& t = texts[column];
        check(!t.empty() && line.compare(kDataColumns[column], t.size(), t) == 0, "a field is not at its column", t);
        if (column + 1 == kDataFieldCount)
            continue;
        const std::size_t room = dataFieldRoom(column);
        check(t.size() <= room, "a field reaches into the next one", t);
        const std::string shown =
            withoutTrailingZeros(fieldValueText(fieldSpec(kEntryFields[i]), s.values[i], s.separator), s.separator);
        check(t.size() < room || shown.size() >= room, "two fields touch though a shorter text would do",
              t + " / " + shown);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const AmpSnapshot s = fuzz::snapshotFromBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string name = newAmpFileName(s.remarks, "case.amp");
    // Remarks with a character other than a blank or tab stand before the chosen
    // name and a blank; without them the chosen name stands alone.
    const bool remarks = s.remarks.find_first_not_of(" \t") != std::string::npos;
    check(name.find('/') == std::string::npos && (remarks ? name.ends_with(" case.amp") : name == "case.amp"),
          "the new file's name is not the remarks and the chosen name", name);

    const DataFieldTexts texts = dataFieldTexts(s);
    const std::string bytes = joinLines(newAmpFileLines(buildDataLine(texts), ampRecord(s)));
    AmpEntries e;
    try {
        e = readAmpEntries(bytes);
    } catch (const AppError& err) {
        fuzz::violated("a saved file does not load", anodyne::fuzz::errorKey(err));
    }
    const std::vector<std::string> lines = splitLines(bytes);
    check(lines.size() >= 17, "a new file has too few lines");
    checkLine(s, texts, lines[4]);

    for (const char separator : {'.', ','}) {
        for (std::size_t i = 0; i < kEntryCount; ++i) {
            const NumericFieldSpec& rules = fieldSpec(kEntryFields[i]);
            const std::string set = fieldValueText(rules, s.values[i], separator);
            const std::string loaded = fieldValueText(rules, e.values[i], separator);
            check(set == loaded, "a field shows another value after saving and loading",
                  std::string(rules.symbol) + ": " + set + " -> " + loaded + " (line: " + lines[4] + ")");
        }
    }
    std::string ra = s.ra.substr(0, kRaReadLength);
    for (char& c : ra)
        if (static_cast<unsigned char>(c) < 0x20U || c == 0x7F)
            c = ' ';
    ra.resize(kRaReadLength, ' ');
    check(e.ra == ra, "the load impedance did not come back", "'" + s.ra + "' -> '" + e.ra + "'");
    check(e.rinCalculate == s.calculateRin, "Calculate did not come back");
    check(e.tube == s.tube, "the tube type did not come back");
    return 0;
}
