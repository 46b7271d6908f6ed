// The .amp amplifier data file as text: what a save writes and what a load reads.
//
// A new file holds seven fixed lines (comments, the column header and the data
// line as line 5) followed by one ten-line record for the reader of the file.
// Saving into an existing file replaces line 5, appends one record and keeps
// every other line as it is. Only line 5 is ever read back. Nothing here touches
// a file; ampfile.h does the file work.
#pragma once

#include "dataline.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace anodyne {

// An .amp file grows by one short record per save; anything larger than this is
// not one of ours and is refused rather than read into memory.
inline constexpr std::size_t kMaxAmpFileSize = std::size_t{4} * 1024U * 1024U;

// The name a method gives the record ("Standard::", ...; Zorvex gives nothing).
std::string methodName(NetworkMethod method);

// The ten record lines: the entries as values, the component captions as shown.
std::vector<std::string> ampRecord(const AmpSnapshot& s);

// The seventeen lines of a new file.
std::vector<std::string> newAmpFileLines(const std::string& dataLine, const std::vector<std::string>& record);

// The lines of an existing file after a save: line 5 replaced, the record
// appended. Raises ErrorKind::ListIndex ("4") when the file has no line 5.
std::vector<std::string> updatedAmpFileLines(std::vector<std::string> lines, const std::string& dataLine,
                                             const std::vector<std::string>& record);

// The entries of a file's bytes (line 5), checked whole; raises ListIndex or NotANumber.
AmpEntries readAmpEntries(std::string_view bytes);

// The name of a new file: the remarks, a blank, then the name chosen in the
// dialog. A "/" in the remarks becomes "-", so the file stays in the chosen folder.
// Without remarks (empty or only blanks) the chosen name stands alone: a name
// starting with a blank is one the user cannot find again on a command line.
std::string newAmpFileName(const std::string& remarks, const std::string& chosenName);

// Lines end at CR, LF or CR LF; the last line needs no line end. The line ends
// are not part of the lines; bytes of any value are kept.
std::vector<std::string> splitLines(std::string_view bytes);

// Every line followed by CR LF.
std::string joinLines(const std::vector<std::string>& lines);

} // namespace anodyne
