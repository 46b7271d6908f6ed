// The Tube menu: the program's own tubes and the user's saved ones, each of
// which sets the tube's fields when chosen, and Save Current Tube As...,
// Rename... and Delete... for the user's. The user's tubes live in a small text
// file in the user's data folder (datafile/tubepresets.h); a damaged file is
// reported once, after the window shows, and is left as it is: its tubes are
// not offered and nothing is saved over it.
#pragma once

#include "ui/main/windowview.h"

#include "datafile/tubepresets.h"
#include "report/tubepresetsource.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace anodyne::ui {

// A name asked for: picked from `choices`, or typed when there are none.
struct NameQuestion {
    QString title;
    QString label;
    QStringList choices;
    QString suggested;
};
// Answers a question with a name, or nothing when cancelled; tests set one in
// place of the real dialog (an empty answerer restores it).
using NameAnswerer = std::function<std::optional<QString>(const NameQuestion&)>;
void setNameAnswerer(NameAnswerer answerer);

// The built-in list the menu offers; tests give their own (nothing: the program's).
void setBuiltInTubes(std::optional<std::vector<TubePreset>> tubes);

class TubeMenu : public QObject {
    Q_OBJECT
public:
    // Fills `menu`; its actions set the controls of `view`. The static actions
    // are owned by `window`, so that they are found from it.
    TubeMenu(QMenu* menu, WindowView& view, QWidget* window);

    void applyPreset(const TubePreset& preset);
    void saveCurrentTube();
    void renameTube();
    void deleteTube();

    const std::vector<TubePreset>& userPresets() const { return user_; }
    // Reads the user's file again and rebuilds the menu (done whenever it opens).
    void refresh();

private:
    bool modify(const std::function<bool(std::vector<TubePreset>&)>& change);
    QString damagedWording() const;
    void fill();

    QMenu* menu_;
    QWidget* window_;
    WindowView& view_;
    std::vector<TubePreset> builtIn_;
    std::vector<TubePreset> user_;
    LoadedPresets lastLoad_;
    QList<QAction*> fixed_;
};

} // namespace anodyne::ui
