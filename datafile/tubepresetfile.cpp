// The tube presets' file work and the program's own list.
#include "tubepresets.h"

#include "textfile.h"

#include "design/apperror.h"

#include <filesystem>
#include <system_error>

namespace anodyne {

std::vector<TubePreset> builtInTubePresets()
{
    // Empty on purpose: a tube is built in only with a datasheet or handbook
    // (title, publisher, page or table) cited beside each of its figures, and
    // no such source was at hand when this list was made. Figures from memory
    // are not good enough for parts a ham will buy by them.
    return {};
}

LoadedPresets loadUserPresets(const std::string& path)
{
    LoadedPresets loaded;
    try {
        if (!fileExists(path))
            return loaded; // no presets saved yet
        std::error_code ec;
        const auto size = std::filesystem::file_size(path, ec);
        if (!ec && size > kMaxPresetFileSize) {
            loaded.fault = PresetFault::TooLarge;
            return loaded;
        }
        return parseUserPresets(readWholeFile(path, kMaxPresetFileSize));
    } catch (...) {
        // Whatever the reason (a directory, no permission, a name that cannot be
        // addressed), the file cannot be read: the program goes on without it.
        loaded.presets.clear();
        loaded.fault = PresetFault::Unreadable;
        loaded.line = 0;
        return loaded;
    }
}

bool saveUserPresets(const std::string& path, const std::vector<TubePreset>& presets)
{
    const std::string text = formatUserPresets(presets);
    if (text.size() > kMaxPresetFileSize)
        return false;
    writeWholeFile(path, text);
    return true;
}

} // namespace anodyne
