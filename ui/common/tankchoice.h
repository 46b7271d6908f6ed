// The output tank the program designs beside the Pi: the Pi alone, or also the
// Pi-L with its image resistance Rm. One setting of the program, remembered
// between runs; every window that offers it holds a TankChooser and follows the
// process-wide notifier, so a change in one window shows in all of them.
#pragma once

#include "report/outputtank.h"

#include <QObject>
#include <QWidget>

class QComboBox;
class QDoubleSpinBox;

namespace anodyne::ui {

// The remembered choice (the Pi with Rm 300 Ohm when none is stored).
TankChoice tankChoice();
// Stores the choice and tells every follower when it differs from the stored one.
void setTankChoice(const TankChoice& choice);

// Tells of every change of the stored choice.
class TankChoiceNotifier : public QObject {
    Q_OBJECT
public:
    static TankChoiceNotifier& instance();
signals:
    void changed();
};

// Two lists and a field: the topology, how Rm is chosen, and the user's own Rm.
// It shows the stored choice and stores what the user picks.
class TankChooser : public QWidget {
    Q_OBJECT
public:
    explicit TankChooser(QWidget* parent = nullptr);

private:
    void showStored();
    void store();

    QComboBox* topology_ = nullptr;
    QComboBox* image_ = nullptr;
    QDoubleSpinBox* ohms_ = nullptr;
    bool showing_ = false;
};

} // namespace anodyne::ui
