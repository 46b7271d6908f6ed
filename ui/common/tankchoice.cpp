#include "ui/common/tankchoice.h"

#include "design/numtext.h"
#include "design/qstep.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>

namespace anodyne::ui {
namespace {

using analysis::ImageChoice;
using analysis::OutputTopology;
using T = OutputTankText;

const QString kTopologyKey = QStringLiteral("output/topology");
const QString kImageKey = QStringLiteral("output/imageChoice");
const QString kOhmsKey = QStringLiteral("output/imageOhms");

// The user's own Rm: any value the Pi-L could take; the design says when it is
// not between Ra and Re.
constexpr double kLeastOhms = 1;
constexpr double kMostOhms = 100000;

QSettings settings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Anodyne PA"),
                     QStringLiteral("anodyne-pa"));
}

QString imageName(ImageChoice c)
{
    switch (c) {
    case ImageChoice::GeometricMean: return QStringLiteral("geometric");
    case ImageChoice::Custom: return QStringLiteral("custom");
    case ImageChoice::Default: break;
    }
    return QStringLiteral("default");
}

} // namespace

TankChoice tankChoice()
{
    const QSettings s = settings();
    TankChoice c;
    if (s.value(kTopologyKey).toString() == QLatin1String("pil"))
        c.topology = OutputTopology::PiL;
    const QString image = s.value(kImageKey).toString();
    if (image == imageName(ImageChoice::GeometricMean))
        c.image.choice = ImageChoice::GeometricMean;
    else if (image == imageName(ImageChoice::Custom))
        c.image.choice = ImageChoice::Custom;
    bool ok = false;
    const double ohms = s.value(kOhmsKey).toDouble(&ok);
    if (ok && ohms >= kLeastOhms && ohms <= kMostOhms)
        c.image.customOhms = ohms;
    return c;
}

void setTankChoice(const TankChoice& choice)
{
    const TankChoice before = tankChoice();
    {
        QSettings s = settings();
        s.setValue(kTopologyKey, choice.piL() ? QStringLiteral("pil") : QStringLiteral("pi"));
        s.setValue(kImageKey, imageName(choice.image.choice));
        s.setValue(kOhmsKey, static_cast<double>(choice.image.customOhms));
    }
    if (!(tankChoice() == before))
        emit TankChoiceNotifier::instance().changed();
}

TankChoiceNotifier& TankChoiceNotifier::instance()
{
    static TankChoiceNotifier notifier;
    return notifier;
}

TankChooser::TankChooser(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TankChooser"));
    auto* topologyLabel = new QLabel(text(T::Topology), this);
    topology_ = new QComboBox(this);
    topology_->setObjectName(QStringLiteral("TankTopology"));
    topology_->addItems({text(T::TopologyPi), text(T::TopologyPiL)});
    topologyLabel->setBuddy(topology_);
    auto* imageLabel = new QLabel(text(T::Image), this);
    image_ = new QComboBox(this);
    image_->setObjectName(QStringLiteral("TankImage"));
    image_->addItems({text(T::ImageDefault), text(T::ImageGeometric), text(T::ImageCustom)});
    imageLabel->setBuddy(image_);
    ohms_ = new QDoubleSpinBox(this);
    ohms_->setObjectName(QStringLiteral("TankImageOhms"));
    ohms_->setRange(kLeastOhms, kMostOhms);
    ohms_->setDecimals(1);
    ohms_->setSuffix(text(T::ImageOhms));
    ohms_->setKeyboardTracking(false);
    setToolTip(text(T::ChooserTip));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(topologyLabel);
    layout->addWidget(topology_);
    layout->addSpacing(8);
    layout->addWidget(imageLabel);
    layout->addWidget(image_);
    layout->addWidget(ohms_);

    showStored();
    connect(topology_, &QComboBox::currentIndexChanged, this, &TankChooser::store);
    connect(image_, &QComboBox::currentIndexChanged, this, &TankChooser::store);
    connect(ohms_, &QDoubleSpinBox::valueChanged, this, &TankChooser::store);
    connect(&TankChoiceNotifier::instance(), &TankChoiceNotifier::changed, this, &TankChooser::showStored);
}

void TankChooser::showStored()
{
    showing_ = true;
    const TankChoice c = tankChoice();
    topology_->setCurrentIndex(c.piL() ? 1 : 0);
    image_->setCurrentIndex(static_cast<int>(c.image.choice));
    ohms_->setValue(static_cast<double>(c.image.customOhms));
    image_->setEnabled(c.piL());
    ohms_->setEnabled(c.piL() && c.image.choice == ImageChoice::Custom);
    showing_ = false;
}

void TankChooser::store()
{
    if (showing_)
        return;
    TankChoice c;
    c.topology = topology_->currentIndex() == 1 ? OutputTopology::PiL : OutputTopology::Pi;
    c.image.choice = static_cast<ImageChoice>(image_->currentIndex());
    c.image.customOhms = ohms_->value();
    setTankChoice(c);
    showStored();
}

} // namespace anodyne::ui
