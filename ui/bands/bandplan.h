// The bands the builder designs for: which are checked, each one's design
// frequency, band edges and, where the builder gave one, its own output loaded
// Q. The main window holds one plan, remembered between runs (each band's check,
// frequency and own Q); the band table edits it and the tank builder reads it,
// both following changed(). It is the one source of each band's output Q.
#pragma once

#include "analysis/bandrunner.h"

#include <QObject>

#include <vector>

namespace anodyne::ui {

class BandPlan : public QObject {
    Q_OBJECT
public:
    explicit BandPlan(QObject* parent = nullptr);

    const std::vector<analysis::BandChoice>& choices() const { return choices_; }
    // Replaces one band's choice (its row in the table); tells the followers when it changed.
    void setChoice(std::size_t index, const analysis::BandChoice& choice);
    void setChoices(const std::vector<analysis::BandChoice>& choices);

signals:
    void changed();

private:
    std::vector<analysis::BandChoice> defaults_;
    std::vector<analysis::BandChoice> choices_;
};

} // namespace anodyne::ui
