// File > "Save Data" and File > "Open" after their dialogs: the .amp file on disk.
//
// Both work on plain values, never on the window: saving takes the entries and
// captions as they stand, loading returns the checked entries for the window to
// set. Errors are raised as AppError with their kind and the file's name:
//   ListIndex ("4")  the file has fewer than five lines
//   CannotOpen       the file cannot be read (or is not an .amp-sized regular file)
//   CannotCreate     the file cannot be written, may not be written by the user,
//                    has a name that cannot be addressed exactly, or would grow
//                    past the size that loading accepts; the reason says which
//                    in the system's words (writeWholeFile, textfile.h)
//   FileLocked       another copy of the program is saving into it
//   NotANumber       a bad number in line 5 (detail: its characters)
// On any of these nothing is written and nothing is returned.
#pragma once

#include "ampformat.h"

#include <string>

namespace anodyne {

// Where a new file goes: the chosen folder, the remarks and a blank (where there
// are remarks) before the chosen name.
std::string newAmpFilePath(const std::string& remarks, const std::string& chosenPath);

// Saves once the dialog returned `chosenPath` (the file system's bytes). Writes
// into the chosen file if it exists, else into newAmpFilePath (which, if it
// exists too, is updated like a chosen existing file rather than replaced).
// Returns the path written.
std::string saveAmplifierData(const AmpSnapshot& snapshot, const std::string& chosenPath);

// The checked entries of line 5 of the file at `path`.
AmpEntries loadAmplifierData(const std::string& path);

} // namespace anodyne
