// Every control of the main window that code addresses, by a compile-checked
// identifier. The object names (what tests and styles find them by) are given
// once, in controls.cpp.
#pragma once

#include "design/networkmethod.h"
#include "design/numericfield.h"

#include <QString>

#include <optional>
#include <string_view>

namespace anodyne::ui {

enum class Control {
    // Result labels over the schematic
    PiLabel, UinLabel, RexLabel, LiLabel, Ci1Label, Ci2Label, Label20, IinLabel, RinLabel, OhmLabel, Label22,
    UiLabel, CiLabel, Label21, SLabel, CtLabel, UaLabel, PaoLabel, PadLabel, ReLabel, IaLabel, Co1Label,
    LoLabel, Co2Label, UouLabel, PrfLabel, RaLabel,
    // The match boxes
    INComLabel, INSWRLabel, OUComLabel, OUSWRLabel,
    // Numeric fields, in the order of numericfield.h's Field
    UaSpinEdit, IaSpinEdit, SSpinEdit, CinSpinEdit, CipSpinEdit, CotSpinEdit, CopSpinEdit, EffSpinEdit,
    FrSpinEdit, TqSpinEdit, RinSpinEdit, QioSpinEdit, QilSpinEdit, QooSpinEdit, QolSpinEdit, ILFSpinEdit,
    IHFSpinEdit, OLFSpinEdit, OHFSpinEdit,
    // Edits
    RaEdit, RexEdit, KiefEdit, KoefEdit, TubeEdit,
    // Buttons and boxes
    TRIButton, TETButton, RinCheckBox, QiCheckBox, QoCheckBox,
    InARRLButton, InUA3DAButton, InIMPButton, InW5FDButton, InZorvexButton,
    OuARRLButton, OuUA3DAButton, OuIMPButton, OuW5FDButton, OuZorvexButton,
    FrComboBox,
};

// The control's object name.
const char* objectName(Control control);
QString objectNameQ(Control control);

// The control with this object name; none for a name the window does not have.
std::optional<Control> controlNamed(std::string_view objectName);

// The numeric field a field control is, and back.
std::optional<Field> fieldOf(Control control);
Control fieldControl(Field field);

// The settings of the numeric field with this object name; none for any other control.
const NumericFieldSpec* numericFieldNamed(std::string_view objectName);

// The radio button of a network method, on the input or the output side.
Control methodButton(bool input, NetworkMethod method);

} // namespace anodyne::ui
