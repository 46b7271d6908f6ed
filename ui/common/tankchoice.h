// The output tank the program designs beside the Pi: the Pi alone, or also the
// Pi-L with its image resistance Rm. One value of the program, remembered
// between runs: the main window owns it (read from the settings once) and hands
// it to every window that follows it; each of those that offers it holds a
// TankChooser on it, so a change in one window shows in all of them.
#pragma once

#include "ui/common/texts.h"

#include "analysis/pil.h"

#include <QObject>
#include <QWidget>

class QComboBox;
class QDoubleSpinBox;

namespace anodyne::ui {

struct TankChoice {
    analysis::OutputTopology topology = analysis::OutputTopology::Pi;
    analysis::ImageResistance image;

    bool piL() const { return topology == analysis::OutputTopology::PiL; }
    bool operator==(const TankChoice& o) const
    {
        return topology == o.topology && image.choice == o.image.choice && image.customOhms == o.image.customOhms;
    }
};

// The one output-tank value: the remembered choice when made (the Pi with Rm
// 300 Ohm when none is stored), kept in the settings on every change.
class OutputTank : public QObject {
    Q_OBJECT
public:
    explicit OutputTank(QObject* parent = nullptr);

    const TankChoice& choice() const { return choice_; }
    // Takes the choice and stores it; tells every follower when it differs.
    void setChoice(const TankChoice& choice);

signals:
    void changed();

private:
    TankChoice choice_;
};

// Two lists and a field: the topology, how Rm is chosen, and the user's own Rm.
// It shows the tank's choice and hands it what the user picks.
class TankChooser : public QWidget {
    Q_OBJECT
public:
    TankChooser(OutputTank& tank, QWidget* parent);

private:
    void showChoice();
    void pick();

    OutputTank& tank_;
    QComboBox* topology_ = nullptr;
    QComboBox* image_ = nullptr;
    QDoubleSpinBox* ohms_ = nullptr;
    bool showing_ = false;
};

// The chooser's texts and the wording of a Pi-L that cannot be built
// (context "OutputTank").
enum class OutputTankText {
    Topology, TopologyPi, TopologyPiL, Image, ImageDefault, ImageGeometric, ImageCustom, ImageOhms, ChooserTip,
    FaultNotFinite, FaultNotPositive, FaultImageRange, FaultQTooLow, FaultNoTuning, FaultNoResponse, FaultNotDesigned,
};
QString text(OutputTankText which, Wording wording = Wording::Translated);

// Why the Pi-L cannot be built, with its numbers in the user's notation; empty
// for a designed one.
QString piLFaultWording(const analysis::PiLDesign& design, char separator, Wording wording = Wording::Translated);

} // namespace anodyne::ui
