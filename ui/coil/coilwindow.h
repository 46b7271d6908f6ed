// Design > Coil Calculator: one single-layer air coil from its inductance or its
// turns, the figures following every entry.
#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;

namespace anodyne::ui {

class WindingEditor;

class CoilWindow : public QWidget {
    Q_OBJECT
public:
    explicit CoilWindow(QWidget* parent);

private:
    void recalculate();
    void showFind();
    QLabel* addResult(QFormLayout* form, const char* name);

    QComboBox* find_ = nullptr;
    QDoubleSpinBox* inductance_ = nullptr;
    QDoubleSpinBox* turns_ = nullptr;
    WindingEditor* winding_ = nullptr;
    QCheckBox* closeWound_ = nullptr;
    QDoubleSpinBox* frequency_ = nullptr;
    QDoubleSpinBox* qFactor_ = nullptr;
    QDoubleSpinBox* ambient_ = nullptr;
    QLabel* fault_ = nullptr;
    QLabel* turnsResult_ = nullptr;
    QLabel* inductanceCaption_ = nullptr;
    QLabel* inductanceResult_ = nullptr;
    QLabel* sheetResult_ = nullptr;
    QLabel* meanDiameter_ = nullptr;
    QLabel* windingLength_ = nullptr;
    QLabel* conductorLength_ = nullptr;
    QLabel* selfCapacitance_ = nullptr;
    QLabel* selfResonance_ = nullptr;
    QLabel* apparentCaption_ = nullptr;
    QLabel* apparent_ = nullptr;
    QLabel* resistanceCaption_ = nullptr;
    QLabel* resistance_ = nullptr;
    QLabel* freeAirQ_ = nullptr;
    QLabel* qInPlace_ = nullptr;
};

// Opens the parent's coil calculator, made on first use.
void showCoilCalculator(QWidget* parent);

} // namespace anodyne::ui
