/*
 * Builds the main window by hand at fixed pixel positions: the menu, the schematic picture with
 * its result labels, the tube-data group, the input and output network groups and the two SWR
 * charts. All of these sit in one fixed-size client widget that scrolls on small screens. Each
 * control gets an object name from its Control value, and the tab order, the handler bindings and
 * field() find controls again by that name. A schematic click runs the design pass and stores its
 * state. A chart click sweeps from that stored state.
 */
#include "umain.h"

#include "bandtablewindow.h"
#include "captionzoom.h"
#include "controls.h"
#include "controlview.h"
#include "datadialogs.h"
#include "exportfile.h"
#include "filehandlers.h"
#include "mainform.h"
#include "menus.h"
#include "programfont.h"
#include "messages.h"
#include "presenter.h"
#include "recentfiles.h"
#include "resultlabel.h"
#include "schematic.h"
#include "sheetwindow.h"
#include "spinfield.h"
#include "swrchart.h"
#include "texts.h"
#include "tooltips.h"
#include "windowfit.h"

#include "analysis/netlist.h"
#include "design/bands.h"
#include "design/numericfield.h"
#include "design/pass.h"
#include "design/numtext.h"
#include "sweep/sweep.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>

#include <stdexcept>

namespace anodyne::ui {
namespace {

// Client area size in pixels; the window's own size adds the menu bar's height to kClientHeight.
constexpr int kClientWidth = 788;
constexpr int kClientHeight = 703;
// Height shared by every edit, spin field and the band list.
constexpr int kEditHeight = 21;

// The program's face (programfont.h) at a pixel size.
QFont face(int pixels, bool bold = false)
{
    QFont f = programFont(pixels);
    f.setBold(bold);
    return f;
}

// Pixel sizes used where the names give point sizes.
constexpr int k8pt = 11;
constexpr int k10pt = 13;
constexpr int k7pt = 9;

// No margins and a size fitted to the text, so the given point is where the text itself starts.
QLabel* caption(QWidget* parent, const QString& text, int left, int top)
{
    auto* l = new QLabel(text, parent);
    l->setContentsMargins(0, 0, 0, 0);
    l->move(left, top);
    l->adjustSize();
    return l;
}

// The object name comes from the Control value, which is how later lookups find this edit.
QLineEdit* edit(QWidget* parent, Control name, int left, int top, int width, const QString& text)
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(objectNameQ(name));
    e->setGeometry(left, top, width, kEditHeight);
    return e;
}

// A radio button or check box whose caption stands left of its mark.
template <class Button>
Button* button(QWidget* parent, Control name, const QString& text, int left, int top, int width,
               bool captionLeft)
{
    auto* b = new Button(text, parent);
    b->setObjectName(objectNameQ(name));
    // Right-to-left layout puts the caption before the mark. Every button is 17 pixels high.
    if (captionLeft)
        b->setLayoutDirection(Qt::RightToLeft);
    b->setGeometry(left, top, width, 17);
    return b;
}

using K = Control;

// One row of the result-label table: where the label sits, how it sizes, and whether it fills a
// white background (transparent false). It also holds the text shown before any pass.
struct LabelPlace {
    Control name;
    ResultLabel::Sizing sizing;
    int x; // left edge, or right edge for AutoRight
    int y;
    int width;
    int height;
    Qt::Alignment align;
    bool transparent;
    // Empty for Label22 and SLabel, which start blank.
    const char* startText;
};

using S = ResultLabel::Sizing;
// Left, right or centred, each vertically centred.
constexpr Qt::Alignment L = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment R = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment C = Qt::AlignHCenter | Qt::AlignVCenter;

// Result labels over the schematic, each beside its part.
const LabelPlace kSchematicLabels[] = {
    {K::PiLabel, S::AutoLeft, 52, 18, 0, 0, L, true, "Pi"},
    {K::UinLabel, S::AutoLeft, 52, 38, 0, 0, L, true, "Uin"},
    {K::RexLabel, S::AutoLeft, 52, 61, 0, 0, L, false, "Rex"},
    {K::LiLabel, S::Fixed, 121, 50, 103, 18, C, false, "Li"},
    {K::Ci1Label, S::AutoLeft, 116, 112, 0, 0, L, false, "Ci1"},
    {K::Ci2Label, S::AutoRight, 206, 151, 0, 0, R, false, "Ci2"},
    {K::Label20, S::AutoLeft, 208, 151, 0, 0, L, false, "pF"},
    {K::IinLabel, S::AutoLeft, 251, 59, 0, 0, L, true, "Iin"},
    {K::RinLabel, S::AutoRight, 283, 98, 0, 0, R, false, "Rin"},
    {K::OhmLabel, S::Fixed, 285, 98, 29, 16, R, false, "Ohm"},
    {K::Label22, S::AutoRight, 308, 113, 0, 0, R, false, ""},
    {K::UiLabel, S::AutoRight, 358, 58, 0, 0, R, false, "Ui"},
    {K::CiLabel, S::AutoRight, 374, 160, 0, 0, R, false, "Ci"},
    {K::Label21, S::AutoLeft, 376, 160, 0, 0, L, false, "pF"},
    {K::SLabel, S::AutoRight, 394, 90, 0, 0, R, true, ""},
    {K::CtLabel, S::AutoLeft, 401, 160, 0, 0, L, false, "Ct"},
    {K::UaLabel, S::Fixed, 416, 26, 71, 16, C, false, "Ua"},
    {K::PaoLabel, S::Fixed, 414, 45, 79, 16, C, true, "Pao"},
    {K::PadLabel, S::AutoLeft, 429, 77, 0, 0, L, false, "Pad"},
    {K::ReLabel, S::AutoLeft, 480, 108, 0, 0, L, false, "Re"},
    {K::IaLabel, S::Fixed, 495, 63, 60, 16, C, false, "Ia"},
    {K::Co1Label, S::AutoLeft, 579, 130, 0, 0, L, false, "Co1"},
    {K::LoLabel, S::AutoLeft, 611, 66, 0, 0, C, false, "Lo"},
    {K::Co2Label, S::AutoRight, 662, 160, 0, 0, R, false, "Co2"},
    {K::UouLabel, S::AutoLeft, 688, 37, 0, 0, L, false, "Uou"},
    {K::PrfLabel, S::AutoLeft, 688, 57, 0, 0, L, false, "Prf"},
    {K::RaLabel, S::AutoLeft, 688, 78, 0, 0, L, false, "Ra"},
};

// A spin field and its caption, placed inside the tube group. The caption has its own coordinates
// because not every caption stands in the left column: the Rin caption sits at x=89, right of the
// Calculate box that ends at 84.
struct FieldPlace {
    const char* caption;
    int captionLeft;
    int captionTop;
    Control name;
    int left;
    int top;
    int width;
};

// Rows in screen order from the top of the group. The frequency field starts further left, at 105,
// and is wider than the others.
const FieldPlace kTubeFields[] = {
    {"Plate Voltage, V", 6, 18, K::UaSpinEdit, 131, 14, 72},
    {"Plate Current, A", 6, 42, K::IaSpinEdit, 131, 38, 72},
    {"Amplif. Factor, mA/V", 6, 66, K::SSpinEdit, 131, 62, 72},
    {"Inp. Capacitance, pF", 6, 90, K::CinSpinEdit, 131, 86, 72},
    {"Input Par. Cap., pF", 6, 114, K::CipSpinEdit, 131, 110, 72},
    {"Out. Capacitance, pF", 6, 138, K::CotSpinEdit, 131, 134, 72},
    {"Output Par. Cap., pF", 6, 162, K::CopSpinEdit, 131, 158, 72},
    {"Efficiency", 6, 186, K::EffSpinEdit, 131, 182, 72},
    {"Frequency, MHz", 6, 210, K::FrSpinEdit, 105, 206, 80},
    {"Tubes Quantity", 6, 273, K::TqSpinEdit, 163, 269, 40},
    {"Rin, Ohm", 89, 297, K::RinSpinEdit, 149, 294, 54},
};

// The spin field is built from the settings fieldOf returns for the control. A control without
// settings throws logic_error while the window is being built, so every name given here needs
// settings.
SpinField* makeField(QWidget* parent, Control name, int left, int top, int width)
{
    const std::optional<Field> field = fieldOf(name);
    if (!field)
        throw std::logic_error(std::string("no settings for field ") + objectName(name));
    auto* f = new SpinField(fieldSpec(*field), parent);
    f->setObjectName(objectNameQ(name));
    f->setGeometry(left, top, width, kEditHeight);
    return f;
}

} // namespace

// Built on the first call from kBandListFrequencies and kept for the rest of the run. Later calls
// return the same list.
const QStringList& bandFrequencies()
{
    static const QStringList bands = [] {
        QStringList list;
        for (const char* text : kBandListFrequencies)
            list << QString::fromLatin1(text);
        return list;
    }();
    return bands;
}

// Order matters: connectHandlers and field() use findChild, which returns null for controls not
// yet made. So every control is built before the handlers are connected. The window is placed and
// FormCreate runs its opening zoom only after that, once the frame geometry is final.
TMain::TMain(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral(" Anodyne PA V1.0     (c) 2026 Anodyne PA developers"));
    // The window shows the application's icon, which the program's entry sets.
    setFont(face(k8pt));

    // The client area scrolls where the screen is smaller than the window.
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("ClientScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    // The client has no parent until setWidget, which gives the scroll area ownership of it.
    auto* client = new QWidget;
    client->setObjectName(QStringLiteral("Client"));
    // With a fixed size, a smaller viewport shows scroll bars instead of squeezing the controls.
    client->setFixedSize(kClientWidth, kClientHeight);
    scroller->setWidget(client);
    client_ = client;
    setCentralWidget(scroller);
    buildMenu();
    completeMenus(*this);
    addDesignMenu(*this);
    addBandTableMenu(*this);

    image1_ = new Schematic(client);
    image1_->move(4, 7);
    // Two sunken lines frame the picture.
    for (const auto& [name, top] : {std::pair{"Panel1", 1}, std::pair{"Panel2", 230}}) {
        auto* line = new QFrame(client);
        line->setObjectName(QString::fromLatin1(name));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setLineWidth(1);
        // Each line runs 780 pixels from x=5 across the 788-pixel client. The first sits at y=1
        // above the picture, the second at y=230 below it.
        line->setGeometry(5, top, 780, 2);
    }
    buildSchematicLabels(client);
    buildTubeGroup(client);
    buildNetworkGroup(client, true);
    buildNetworkGroup(client, false);
    buildCharts(client);
    setTabOrders();
    setEntryToolTips(client);

    form_ = std::make_unique<MainForm>(*this);
    view_ = std::make_unique<ControlView>(*this);
    connectHandlers();

    // The size passed is the client plus the menu bar's height. At that size the client fits
    // without scrolling.
    placeFixedWindow(this, QSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height()), QPoint(356, 51));
    FormCreate();
}

TMain::~TMain() = default;

DesignForm& TMain::form() { return *form_; }

DesignEntries TMain::entries() const { return readEntries(*view_); }

// Null when no spin field has that control's name, so only names made through makeField are found
// here.
SpinField* TMain::field(Control name) const { return findChild<SpinField*>(objectNameQ(name)); }

// Each item gives a menu, an object name, a text and a handler. The action is made a child of the
// window so findChild on the window reaches it by name, and each trigger runs its handler through
// guarded.
void TMain::buildMenu()
{
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("MFile"));
    QMenu* help = bar->addMenu(QStringLiteral("Help"));
    help->setObjectName(QStringLiteral("MHelp"));
    struct Item {
        QMenu* menu;
        const char* name;
        const char* text;
        void (TMain::*handler)();
    };
    const Item items[] = {
        {file, "MOpen", "Open", &TMain::MOpenClick},     {file, "MSave", "Save Data", &TMain::MSaveClick},
        {file, "MExportNetlist", "Export Netlist...", &TMain::MExportNetlistClick},
        {file, "MExit", "Exit", &TMain::MExitClick},     {help, "MUse", "Usage", &TMain::MUseClick},
        {help, "MAbout", "About", &TMain::MAboutClick},
    };
    for (const Item& item : items) {
        QAction* a = item.menu->addAction(QString::fromLatin1(item.text));
        a->setObjectName(QString::fromLatin1(item.name));
        a->setParent(this); // findable by name from the window
        item.menu->addAction(a);
        // The member-function pointer is copied into the lambda, and this is captured; the action
        // is a child of the window, so it goes when the window does.
        connect(a, &QAction::triggered, this, [this, h = item.handler] { guarded([&] { (this->*h)(); }); });
    }
}

// Every label starts as 10-point dark blue text on white, except Label22 (8-point, red) and SLabel
// (7-point, red). A label marked transparent does not fill its background, so the picture shows
// through it.
void TMain::buildSchematicLabels(QWidget* client)
{
    for (const LabelPlace& lp : kSchematicLabels) {
        auto* l = new ResultLabel(objectNameQ(lp.name), lp.sizing, lp.x, lp.y, client, lp.width, lp.height);
        QFont f = face(k10pt);
        QColor colour(Qt::darkBlue);
        if (lp.name == K::Label22) {
            f = face(k8pt);
            colour = Qt::red;
        } else if (lp.name == K::SLabel) {
            f = face(k7pt);
            colour = Qt::red;
        }
        l->setFont(f);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, colour);
        pal.setColor(QPalette::Window, Qt::white);
        l->setPalette(pal);
        l->setAutoFillBackground(!lp.transparent);
        // A click on a result is a click on the schematic under it.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->setAlignment(lp.align);
        l->setLabelText(QString::fromLatin1(lp.startText));
    }
}

void TMain::buildTubeGroup(QWidget* client)
{
    auto* group = new QGroupBox(QStringLiteral(" Amplifier Tube Data "), client);
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setGeometry(3, 237, 211, 461);

    // The band list lies under the frequency field: only its drop-down button shows.
    frComboBox_ = new QComboBox(group);
    frComboBox_->setObjectName(objectNameQ(K::FrComboBox));
    // The frequency field runs from x=105 to 185, so this list at 130–202 is hidden up to 185 and
    // only its last 17 pixels, the arrow, show. The list is made before the fields, and a later
    // sibling stacks above an earlier one, so the field covers it.
    frComboBox_->setGeometry(130, 206, 72, kEditHeight);
    frComboBox_->addItems(bandFrequencies());
    frComboBox_->setMaxVisibleItems(7);
    // A scrolling list of seven lines, also in styles whose own popup shows every entry.
    frComboBox_->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    // No band is current at start, and activated fires even when the same item is picked again, so
    // every pick reaches FrComboBoxSelect.
    frComboBox_->setCurrentIndex(-1);

    for (const FieldPlace& fp : kTubeFields) {
        caption(group, QString::fromLatin1(fp.caption), fp.captionLeft, fp.captionTop);
        makeField(group, fp.name, fp.left, fp.top, fp.width);
    }
    // Rin starts disabled, while the Calculate box below starts checked.
    field(K::RinSpinEdit)->setEnabled(false);

    auto* tri = button<QRadioButton>(group, K::TRIButton, QStringLiteral("TRIODE, PENTODE"), 4, 230, 192, true);
    // Triode/pentode is the starting mode. Both radio buttons have the group as parent, so Qt
    // keeps only one of them checked.
    tri->setChecked(true);
    button<QRadioButton>(group, K::TETButton, QStringLiteral("TETRODE"), 4, 250, 192, true);
    auto* rin = button<QCheckBox>(group, K::RinCheckBox, QStringLiteral("Calculate"), 8, 296, 76, false);
    rin->setChecked(true);

    // Each match box holds two bold fixed-width labels, at y=16 and y=35, named by the com and swr
    // controls.
    const struct {
        const char* box;
        const char* title;
        int top;
        Control com;
        Control swr;
    } matches[] = {{"GroupBox5", " Input Match ", 315, K::INComLabel, K::INSWRLabel},
                   {"GroupBox6", " Output Match ", 373, K::OUComLabel, K::OUSWRLabel}};
    for (const auto& m : matches) {
        auto* box = new QGroupBox(QString::fromLatin1(m.title), group);
        box->setObjectName(QString::fromLatin1(m.box));
        box->setGeometry(7, m.top, 196, 58);
        for (const auto& [name, top] : {std::pair{m.com, 16}, std::pair{m.swr, 35}}) {
            auto* l = new ResultLabel(objectNameQ(name), S::Fixed, 10, top, box, 180, 16);
            l->setFont(face(k8pt, true));
        }
    }

    caption(group, QStringLiteral("Remarks"), 7, 438);
    edit(group, K::TubeEdit, 63, 435, 140, QString());
}

// One layout serves both sides. Only the group's x (218 or 503), the control names, a one-pixel
// caption shift and the Check Q box's y differ. Both impedance edits start at 50.
void TMain::buildNetworkGroup(QWidget* client, bool input)
{
    auto* group = new QGroupBox(input ? QStringLiteral(" Input Network ") : QStringLiteral(" Output Network "), client);
    group->setObjectName(input ? QStringLiteral("GroupBox2") : QStringLiteral("GroupBox3"));
    group->setGeometry(input ? 218 : 503, 505, 282, 194);

    const int shift = input ? 0 : -1; // the output captions stand one pixel higher
    caption(group, QStringLiteral("Open Q-factor"), 12, 22 + shift);
    makeField(group, input ? K::QioSpinEdit : K::QooSpinEdit, 200, 18, 72);
    caption(group, QStringLiteral("Loaded Q-factor"), 12, 46 + shift);
    makeField(group, input ? K::QilSpinEdit : K::QolSpinEdit, 200, 42, 72);
    caption(group, QStringLiteral("Efficiency"), 12, 70 + shift);
    edit(group, input ? K::KiefEdit : K::KoefEdit, 218, 66, 54, QString());
    caption(group, input ? QStringLiteral("Input Impedance, Ohm") : QStringLiteral("Load Impedance, Ohm"), 12,
            94 + shift);
    edit(group, input ? K::RexEdit : K::RaEdit, 218, 90, 54, QStringLiteral("50"));
    button<QCheckBox>(group, input ? K::QiCheckBox : K::QoCheckBox, QStringLiteral("Check Q"), 115, input ? 45 : 43, 72,
                      true);

    auto* methods = new QGroupBox(QStringLiteral(" Calculation Method "), group);
    methods->setObjectName(input ? QStringLiteral("GroupBox4") : QStringLiteral("GroupBox7"));
    methods->setGeometry(7, 115, 266, 72);
    const struct {
        const char* text;
        NetworkMethod method;
        int left, top, width;
    } buttons[] = {
        {"Standard", NetworkMethod::Standard, 10, 20, 72},
        {"W5FD", NetworkMethod::W5FD, 98, 20, 72},
        {"UA3DA ", NetworkMethod::UA3DA, 184, 21, 72},
        {"Impedance Transformer", NetworkMethod::ImpedanceTransformer, 10, 43, 159},
        {"Zorvex", NetworkMethod::Zorvex, 184, 43, 72},
    };
    // Both sides start on Standard. The five method buttons are siblings in their own methods box,
    // so they exclude each other within one side only. methodButton turns the side and method into
    // the control name.
    for (const auto& b : buttons) {
        auto* rb = button<QRadioButton>(methods, methodButton(input, b.method), QString::fromLatin1(b.text), b.left,
                                        b.top, b.width, true);
        rb->setChecked(b.method == NetworkMethod::Standard);
    }
}

// Each chart gets a fixed rectangle beside the tube group. Its two sweep-limit fields are its
// children, at y=242 along its bottom edge: the low limit at the left and the high limit at the
// right, ending at 188+92=280 of the 282-pixel width.
void TMain::buildCharts(QWidget* client)
{
    chart1_ = new SwrChart(QStringLiteral("Chart1"), QStringLiteral("Input Network SWR"), {1.0, 1.5, 6, 1, "%.1f"},
                           client, QRect(218, 237, 282, 263));
    chart2_ = new SwrChart(QStringLiteral("Chart2"), QStringLiteral("Output Network SWR"), {1.0, 2.0, 5, 0, "%.2f"},
                           client, QRect(503, 237, 282, 263));
    makeField(chart1_, K::ILFSpinEdit, 2, 242, 91);
    makeField(chart1_, K::IHFSpinEdit, 188, 242, 92);
    makeField(chart2_, K::OLFSpinEdit, 2, 242, 91);
    makeField(chart2_, K::OHFSpinEdit, 188, 242, 92);
}

// Links Tab focus through the listed controls in turn. A name that finds no widget leaves previous
// null, so it is linked to neither neighbour, and the chain starts again after it.
void TMain::setTabOrders()
{
    static const Control order[] = {
        // Tube data
        K::UaSpinEdit, K::IaSpinEdit, K::SSpinEdit, K::CinSpinEdit, K::CipSpinEdit, K::CotSpinEdit, K::CopSpinEdit,
        K::EffSpinEdit, K::FrSpinEdit, K::TRIButton, K::TETButton, K::TqSpinEdit, K::RinSpinEdit, K::RinCheckBox,
        K::TubeEdit, K::FrComboBox,
        // Input network
        K::RexEdit, K::QioSpinEdit, K::QilSpinEdit, K::KiefEdit, K::InARRLButton, K::InUA3DAButton, K::InIMPButton,
        K::InW5FDButton, K::InZorvexButton, K::QiCheckBox,
        // Output network
        K::RaEdit, K::QooSpinEdit, K::QolSpinEdit, K::KoefEdit, K::OuARRLButton, K::OuUA3DAButton, K::OuIMPButton,
        K::OuW5FDButton, K::OuZorvexButton, K::QoCheckBox,
        // Sweep limits
        K::ILFSpinEdit, K::IHFSpinEdit, K::OLFSpinEdit, K::OHFSpinEdit};
    QWidget* previous = nullptr;
    for (const Control name : order) {
        auto* w = findChild<QWidget*>(objectNameQ(name));
        if (previous != nullptr && w != nullptr)
            setTabOrder(previous, w);
        previous = w;
    }
}

// Binds each named handler through guarded. It then connects every spin field, free-standing line
// edit and button under the client to entriesChanged. A check box with a handler therefore also
// reports through entriesChanged.
void TMain::connectHandlers()
{
    auto bind = [this](auto* sender, auto signal, void (TMain::*handler)()) {
        connect(sender, signal, this, [this, handler] { guarded([&] { (this->*handler)(); }); });
    };
    bind(image1_, &Schematic::clicked, &TMain::Image1Click);
    bind(chart1_, &SwrChart::clicked, &TMain::Chart1Click);
    bind(chart2_, &SwrChart::clicked, &TMain::Chart2Click);
    bind(findChild<QCheckBox*>(objectNameQ(K::RinCheckBox)), &QCheckBox::toggled, &TMain::RinCheckBoxClick);
    bind(findChild<QCheckBox*>(objectNameQ(K::QiCheckBox)), &QCheckBox::toggled, &TMain::QiCheckBoxClick);
    bind(findChild<QCheckBox*>(objectNameQ(K::QoCheckBox)), &QCheckBox::toggled, &TMain::QoCheckBoxClick);
    bind(field(K::UaSpinEdit), &SpinField::textChanged, &TMain::UaSpinEditChange);
    bind(field(K::CinSpinEdit), &SpinField::textChanged, &TMain::CinSpinEditChange);
    // activated fires only on a user pick, not when code calls setCurrentIndex.
    connect(frComboBox_, &QComboBox::activated, this, [this](int index) { guarded([&] { FrComboBoxSelect(index); }); });

    // Everything the design reads, for the windows that follow the entries.
    for (auto* f : client()->findChildren<SpinField*>())
        connect(f, &SpinField::textChanged, this, &TMain::entriesChanged);
    // Line edits whose parent is a spin box or a combo box are left out, so only free-standing
    // edits report their own changes.
    for (auto* e : client()->findChildren<QLineEdit*>())
        if (qobject_cast<QAbstractSpinBox*>(e->parent()) == nullptr && qobject_cast<QComboBox*>(e->parent()) == nullptr)
            connect(e, &QLineEdit::textChanged, this, &TMain::entriesChanged);
    // toggled fires for both the newly checked and the cleared radio button, so one method change
    // emits entriesChanged twice.
    for (auto* b : client()->findChildren<QAbstractButton*>())
        connect(b, &QAbstractButton::toggled, this, &TMain::entriesChanged);
}

// ---- Handlers ----

void TMain::FormCreate() { zoomOpen(frameGeometry()); }

// zoomClose returns the zoom's length in milliseconds. When this window ends the program, quit
// waits that long so the zoom can finish first.
void TMain::FormClose()
{
    const int ms = zoomClose(frameGeometry());
    if (endsProgram_)
        QTimer::singleShot(ms, qApp, &QCoreApplication::quit);
}

// The close is always accepted; an error thrown in FormClose stays inside guarded.
void TMain::closeEvent(QCloseEvent* event)
{
    guarded([&] { FormClose(); });
    event->accept();
}

// Tell and Freshness act in their destructors, so markResults and designPassed still run when
// runDesign or present throws, with complete as it stood. Locals are destroyed in reverse order,
// so freshness runs before tell: results are marked before listeners hear of the pass.
void TMain::Image1Click()
{
    bool complete = false;
    // Told also when the pass ends in an error, which then goes on to the error display.
    struct Tell {
        TMain* window;
        const bool& complete;
        ~Tell() { emit window->designPassed(complete); }
    } tell{this, complete};
    // Results the pass does not reach are greyed; curves swept before a change too.
    struct Freshness {
        TMain* window;
        const bool& complete;
        ~Freshness() { window->markResults(complete); }
    } freshness{this, complete};
    beginResultPass(client_);
    // The old state goes in, and the returned one replaces it even when the pass stops early, so
    // later chart sweeps use whatever the pass reached.
    const DesignResult result = runDesign(entries(), state_);
    state_ = result.state;
    complete = result.complete();
    // designed_ changes only on a complete pass; an incomplete one leaves the last whole design
    // for export.
    if (complete)
        designed_ = state_;
    present(result, *view_);
}

// Stops when endResultPass returns false. Otherwise a chart that already has a curve is marked
// stale if any watched label changed in this pass. The input chart watches seven labels and the
// output chart six.
void TMain::markResults(bool complete)
{
    if (!endResultPass(client_, complete))
        return;
    // A curve is out of date once a part of its own network, or what it is
    // matched to, has changed.
    const auto changed = [this](std::initializer_list<Control> controls) {
        for (const Control c : controls) {
            const auto* l = findChild<ResultLabel*>(objectNameQ(c));
            if (l != nullptr && l->changedInPass())
                return true;
        }
        return false;
    };
    if (!chart1_->points().isEmpty()
        && changed({Control::RexLabel, Control::Ci1Label, Control::LiLabel, Control::Ci2Label, Control::CiLabel,
                    Control::RinLabel, Control::Label22}))
        chart1_->setStale(true);
    if (!chart2_->points().isEmpty()
        && changed({Control::ReLabel, Control::CtLabel, Control::Co1Label, Control::LoLabel, Control::Co2Label,
                    Control::RaLabel}))
        chart2_->setStale(true);
}

namespace {
// A sweep's math notices go to the window's math-error box as they come.
struct NoticeBoxes final : MathErrorDisplay {
    // Every notice, whatever its kind, shows the same SqrtDomain text.
    void notice(MathNotice) override { showMathError(text(Text::SqrtDomain)); }
};
} // namespace

// Reads the side's low and high limit fields, sweeps from state_ and plots frequency in MHz
// against SWR.
void TMain::runChartSweep(SweepSide side, SwrChart* chart)
{
    const bool input = side == SweepSide::Input;
    const LimitFields fields{fieldValue(*view_, input ? Control::ILFSpinEdit : Control::OLFSpinEdit),
                             fieldValue(*view_, input ? Control::IHFSpinEdit : Control::OHFSpinEdit)};
    NoticeBoxes notices;
    // A sweep that faults returns nothing: the curve of the last sweep stays.
    const std::vector<SweepPoint> points = runSweep(side, state_, fields, view_->decimalSeparator(), notices);
    std::vector<QPointF> xy;
    xy.reserve(points.size());
    for (const SweepPoint& p : points)
        xy.emplace_back(p.mhz, p.swr);
    chart->replacePoints(xy);
    // Only a sweep that returns points clears the stale mark. An empty result leaves the mark as
    // it was.
    if (!xy.empty())
        chart->setStale(false);
}

void TMain::Chart1Click() { runChartSweep(SweepSide::Input, chart1_); }

void TMain::Chart2Click() { runChartSweep(SweepSide::Output, chart2_); }

void TMain::MOpenClick()
{
    const QString path = chooseDataFile(this, DataDialog::Open);
    if (!path.isEmpty())
        openDataFile(path);
}

// The path is remembered only after openData returns. Any exception is rethrown unchanged to the
// caller.
void TMain::openDataFile(const QString& path)
{
    try {
        openData(*form_, path);
    } catch (...) {
        forgetDataFile(path); // a recent file that is gone or unreadable leaves the list
        throw;
    }
    rememberDataFile(path);
}

// An empty path means the dialog was cancelled. What saveData returns, decoded as a file name,
// goes into the recent list, not the chosen path.
void TMain::MSaveClick()
{
    const QString path = chooseDataFile(this, DataDialog::Save);
    if (!path.isEmpty())
        rememberDataFile(QFile::decodeName(
            saveData(*form_, path).c_str()));
}

void TMain::MExportNetlistClick()
{
    // The deck is built from the last whole design: a chart click since then has
    // overwritten the match figures of the state with those of a sweep frequency.
    if (!designed_) {
        showInformation(QStringLiteral("Click the schematic to design the amplifier first."),
                        QStringLiteral("Export Netlist"));
        return;
    }
    const QString path = chooseExportFile(this, QStringLiteral("NetlistDialog"), QStringLiteral("Export Netlist"),
                                          QStringLiteral("SPICE netlist(*.cir)"), QStringLiteral("cir"));
    // An empty path means the dialog was cancelled. The deck text is written out as its bytes.
    if (!path.isEmpty())
        writeExportFile(path, QByteArray::fromStdString(analysis::netlistDeck(*designed_)));
}

// Starts the close zoom, then closes the window, which goes through closeEvent.
void TMain::MExitClick()
{
    zoomClose(frameGeometry());
    close();
}

// Does nothing until setHelpWindow has been given a window; MAboutClick does the same with
// setInfoWindow.
void TMain::MUseClick()
{
    if (help_ != nullptr) {
        help_->show();
        help_->raise();
        help_->activateWindow();
    }
}

void TMain::MAboutClick()
{
    if (info_ != nullptr) {
        info_->show();
        info_->raise();
        info_->activateWindow();
    }
}

// Either toggle of Calculate enables the Rin field if needed and moves focus to it.
void TMain::RinCheckBoxClick()
{
    if (!view_->isEnabled(Control::RinSpinEdit))
        view_->setEnabled(Control::RinSpinEdit, true);
    view_->setFocus(Control::RinSpinEdit);
}

// The two "Check Q" boxes exclude each other; clearing one runs its own handler.
void TMain::QiCheckBoxClick()
{
    // Acts only when both boxes are checked. Clearing the other box fires its handler, which then
    // finds only one box checked and does nothing.
    if (view_->isChecked(Control::QiCheckBox) && view_->isChecked(Control::QoCheckBox))
        findChild<QCheckBox*>(objectNameQ(Control::QoCheckBox))->setChecked(false);
}

void TMain::QoCheckBoxClick()
{
    if (view_->isChecked(Control::QoCheckBox) && view_->isChecked(Control::QiCheckBox))
        findChild<QCheckBox*>(objectNameQ(Control::QiCheckBox))->setChecked(false);
}

void TMain::FrComboBoxSelect(int index)
{
    // The band texts are written with "." whatever the user's separator.
    const QString band = frComboBox_->itemText(index);
    // A band text such as 7.1 parses to 7.1 whatever the locale, and the number goes into the
    // frequency field.
    setFieldValue(*view_, Control::FrSpinEdit, parseNumber(band.toStdString(), '.'));
}

void TMain::UaSpinEditChange() {}

void TMain::CinSpinEditChange() {}

} // namespace anodyne::ui
