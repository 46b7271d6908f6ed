#include "ui/common/texts.h"

#include <QCoreApplication>

#include <array>

namespace anodyne::ui {
namespace {

// In the order of PresetText.
constexpr std::array kPresetTexts{
    QT_TRANSLATE_NOOP("TubePresets", "&Tube"),
    QT_TRANSLATE_NOOP("TubePresets", "No saved tubes"),
    QT_TRANSLATE_NOOP("TubePresets", "Save Current Tube &As..."),
    QT_TRANSLATE_NOOP("TubePresets", "&Rename..."),
    QT_TRANSLATE_NOOP("TubePresets", "&Delete..."),
    QT_TRANSLATE_NOOP("TubePresets", "Source: %1"),
    QT_TRANSLATE_NOOP("TubePresets", "Save Current Tube"),
    QT_TRANSLATE_NOOP("TubePresets", "Name of the tube (Ua, Ia, S, Cin, Cot and the tube type are kept):"),
    QT_TRANSLATE_NOOP("TubePresets", "Rename Tube"),
    QT_TRANSLATE_NOOP("TubePresets", "Tube to rename:"),
    QT_TRANSLATE_NOOP("TubePresets", "New name for %1:"),
    QT_TRANSLATE_NOOP("TubePresets", "Delete Tube"),
    QT_TRANSLATE_NOOP("TubePresets", "Tube to delete:"),
    QT_TRANSLATE_N_NOOP("TubePresets",
                        "A tube's name has 1 to %n characters, without brackets, tabs or line breaks."),
    QT_TRANSLATE_NOOP("TubePresets", "There is already a saved tube named %1."),
    QT_TRANSLATE_NOOP("TubePresets", "%1 is one of the program's own tubes; choose another name."),
    QT_TRANSLATE_NOOP("TubePresets",
                      "The file of saved tubes %1 is damaged: %2. The saved tubes are not offered, and the file is "
                      "left as it is: correct or remove it to save tubes again."),
    QT_TRANSLATE_NOOP("TubePresets", "%1 (line %2)"),
    QT_TRANSLATE_NOOP("TubePresets", "it cannot be read"),
    QT_TRANSLATE_NOOP("TubePresets", "it is larger than any file of tubes"),
    QT_TRANSLATE_NOOP("TubePresets", "it is not UTF-8 text"),
    QT_TRANSLATE_NOOP("TubePresets", "a line is neither [name], key = value nor a comment"),
    QT_TRANSLATE_NOOP("TubePresets", "a key is not one of Ua, Ia, S, Cin, Cot, type, count, source, or is there twice"),
    QT_TRANSLATE_NOOP("TubePresets", "a value is not a number with \".\" or not triode or tetrode"),
    QT_TRANSLATE_NOOP("TubePresets", "a value is outside its field's range"),
    QT_TRANSLATE_NOOP("TubePresets", "a tube lacks one of Ua, Ia, S, Cin and Cot"),
    QT_TRANSLATE_NOOP("TubePresets", "a tube's name is empty, too long or holds brackets"),
    QT_TRANSLATE_NOOP("TubePresets", "two tubes have the same name"),
    // %1 the file, %2 its largest size in KiB
    QT_TRANSLATE_NOOP("TubePresets",
                      "The tube is not saved: with it the file of saved tubes %1 would be larger than %2 KiB, more "
                      "than the program reads back. Delete tubes you no longer need, then save again; the file is "
                      "left as it was."),
};
static_assert(kPresetTexts.size() == static_cast<std::size_t>(PresetText::FileFull) + 1);

} // namespace

QString text(PresetText which)
{
    return QCoreApplication::translate("TubePresets", kPresetTexts.at(static_cast<std::size_t>(which)));
}

QString countText(PresetText which, int n)
{
    return QCoreApplication::translate("TubePresets", kPresetTexts.at(static_cast<std::size_t>(which)), nullptr, n);
}

} // namespace anodyne::ui
