#include "controls.h"

#include <algorithm>
#include <array>

namespace anodyne::ui {
namespace {

constexpr std::array kNames{
    "PiLabel", "UinLabel", "RexLabel", "LiLabel", "Ci1Label", "Ci2Label", "Label20", "IinLabel", "RinLabel",
    "OhmLabel", "Label22", "UiLabel", "CiLabel", "Label21", "SLabel", "CtLabel", "UaLabel", "PaoLabel",
    "PadLabel", "ReLabel", "IaLabel", "Co1Label", "LoLabel", "Co2Label", "UouLabel", "PrfLabel", "RaLabel",
    "INComLabel", "INSWRLabel", "OUComLabel", "OUSWRLabel",
    "UaSpinEdit", "IaSpinEdit", "SSpinEdit", "CinSpinEdit", "CipSpinEdit", "CotSpinEdit", "CopSpinEdit",
    "EffSpinEdit", "FrSpinEdit", "TqSpinEdit", "RinSpinEdit", "QioSpinEdit", "QilSpinEdit", "QooSpinEdit",
    "QolSpinEdit", "ILFSpinEdit", "IHFSpinEdit", "OLFSpinEdit", "OHFSpinEdit",
    "RaEdit", "RexEdit", "KiefEdit", "KoefEdit", "TubeEdit",
    "TRIButton", "TETButton", "RinCheckBox", "QiCheckBox", "QoCheckBox",
    "InARRLButton", "InUA3DAButton", "InIMPButton", "InW5FDButton", "InZorvexButton",
    "OuARRLButton", "OuUA3DAButton", "OuIMPButton", "OuW5FDButton", "OuZorvexButton",
    "FrComboBox",
};
static_assert(kNames.size() == static_cast<std::size_t>(Control::FrComboBox) + 1);

constexpr int kFirstField = static_cast<int>(Control::UaSpinEdit);
constexpr int kLastField = static_cast<int>(Control::OHFSpinEdit);

} // namespace

const char* objectName(Control control) { return kNames.at(static_cast<std::size_t>(control)); }

QString objectNameQ(Control control) { return QString::fromLatin1(objectName(control)); }

std::optional<Field> fieldOf(Control control)
{
    const int i = static_cast<int>(control);
    if (i < kFirstField || i > kLastField)
        return std::nullopt;
    return static_cast<Field>(i - kFirstField);
}

Control fieldControl(Field field) { return static_cast<Control>(kFirstField + static_cast<int>(field)); }

std::optional<Control> controlNamed(std::string_view name)
{
    const auto* it = std::find(kNames.begin(), kNames.end(), name);
    if (it == kNames.end())
        return std::nullopt;
    return static_cast<Control>(it - kNames.begin());
}

const NumericFieldSpec* numericFieldNamed(std::string_view name)
{
    const std::optional<Control> control = controlNamed(name);
    const std::optional<Field> field = control ? fieldOf(*control) : std::nullopt;
    return field ? &fieldSpec(*field) : nullptr;
}

Control methodButton(bool input, NetworkMethod method)
{
    const int first = static_cast<int>(input ? Control::InARRLButton : Control::OuARRLButton);
    switch (method) {
    case NetworkMethod::Standard:
        return static_cast<Control>(first);
    case NetworkMethod::UA3DA:
        return static_cast<Control>(first + 1);
    case NetworkMethod::ImpedanceTransformer:
        return static_cast<Control>(first + 2);
    case NetworkMethod::W5FD:
        return static_cast<Control>(first + 3);
    case NetworkMethod::Zorvex:
        return static_cast<Control>(first + 4);
    }
    return static_cast<Control>(first);
}

} // namespace anodyne::ui
