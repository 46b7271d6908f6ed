// The tube's conduction angle for the emitted harmonics: one setting of the
// program, remembered between runs, entered on the design sheet and followed by
// the band table through the process-wide notifier.
#pragma once

#include <QObject>
#include <QWidget>

class QDoubleSpinBox;

namespace anodyne::ui {

// The remembered angle in degrees (200 when none or an out-of-range one is stored).
double conductionAngle();
// Stores it and tells every follower when it differs from the stored one.
void setConductionAngle(double degrees);

class ConductionAngleNotifier : public QObject {
    Q_OBJECT
public:
    static ConductionAngleNotifier& instance();
signals:
    void changed();
};

// A caption and a field, 90 to 360 degrees, with the classes in its tooltip; it
// shows the stored angle and stores what the user sets.
class ConductionAngleField : public QWidget {
    Q_OBJECT
public:
    explicit ConductionAngleField(QWidget* parent = nullptr);

private:
    QDoubleSpinBox* degrees_ = nullptr;
};

} // namespace anodyne::ui
