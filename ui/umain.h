// The main window, TMain ("Main").
//
// How the parts meet: the window holds the controls (spin fields, edits, radio
// groups, check boxes, result labels over the schematic picture, the two SWR
// charts and the menu) and nothing else. A click on the schematic hands the
// entries the controls show and the stored DesignState to the toolkit-free design
// pass (design/), keeps the state it returns and hands the result to the presenter,
// which writes the labels and shows the boxes; a chart click runs that chart's
// sweep (sweep/) on the stored components and only plots the points it returns;
// the File menu shows the dialogs and hands the chosen file and the entries as
// plain values to the .amp reader and writer (datafile/, through filehandlers);
// About and Help show windows created after this one. Every handler runs
// guarded: an error that escapes it is shown by the error display, and the
// program goes on.
#pragma once

#include "design/designstate.h"
#include "controls.h"

#include "design/entries.h"
#include "sweep/sweepside.h"

#include <QMainWindow>

#include <memory>
#include <optional>

class QComboBox;

namespace anodyne {
class DesignForm;
}

namespace anodyne::ui {

class ControlView;
class MainForm;
class Schematic;
class SpinField;
class SwrChart;

class TMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TMain(QWidget* parent = nullptr);
    ~TMain() override;

    DesignState& state() { return state_; }
    // The form interface on the controls, for the data file's reading and writing.
    DesignForm& form();
    // Every entry the design reads, as the controls show it now.
    DesignEntries entries() const;
    SwrChart* chart1() const { return chart1_; }
    SwrChart* chart2() const { return chart2_; }
    QWidget* client() const { return client_; }

    // The About and Help windows, created after this one.
    void setInfoWindow(QWidget* window) { info_ = window; }
    void setHelpWindow(QWidget* window) { help_ = window; }
    // The program's main window ends the program when it closes (after its zoom).
    void setEndsProgramOnClose(bool ends) { endsProgram_ = ends; }

    // The window's handlers, each bound to its control's event.
    void FormCreate();
    void FormClose();
    void Image1Click();
    void Chart1Click();
    void Chart2Click();
    void MOpenClick();
    void MSaveClick();
    void MExportNetlistClick();
    void MExitClick();
    void MUseClick();
    void MAboutClick();
    void RinCheckBoxClick();
    void QiCheckBoxClick();
    void QoCheckBoxClick();
    void FrComboBoxSelect(int index);
    void UaSpinEditChange();
    void CinSpinEditChange();

    // File > Open and Open Recent: loads the file and puts it first in the recent list.
    void openDataFile(const QString& path);

signals:
    // After every click on the schematic, also one that ended early: whether the
    // pass ran to its end (the design state then holds a whole design).
    void designPassed(bool complete);
    // Whenever an entry that the design reads changes (a field, an edit, a button).
    void entriesChanged();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    void buildSchematicLabels(QWidget* client);
    void buildTubeGroup(QWidget* client);
    void buildNetworkGroup(QWidget* client, bool input);
    void buildCharts(QWidget* client);
    void connectHandlers();
    void setTabOrders();
    SpinField* field(Control name) const;
    void runChartSweep(SweepSide side, SwrChart* chart);
    void markResults(bool complete);

    DesignState state_{};
    std::optional<DesignState> designed_; // as the last pass that ran to its end left it
    std::unique_ptr<MainForm> form_;
    std::unique_ptr<ControlView> view_;
    QWidget* client_ = nullptr;
    Schematic* image1_ = nullptr;
    SwrChart* chart1_ = nullptr;
    SwrChart* chart2_ = nullptr;
    QComboBox* frComboBox_ = nullptr;
    QWidget* info_ = nullptr;
    QWidget* help_ = nullptr;
    bool endsProgram_ = false;
};

// The 38 band frequencies of the band list, in MHz, written with ".".
const QStringList& bandFrequencies();

} // namespace anodyne::ui
