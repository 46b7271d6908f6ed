// The Help window: a short usage text in an editable box and a "Close" button.
//
// A second page, "Guide", holds a longer guide to the program in a read-only
// browser at the place of the usage text; the tabs below switch between the two.
//
// Created hidden at start-up and kept until the program ends; closing hides it,
// so the text comes back with whatever the user typed into it. Nothing typed
// there is ever saved. Escape closes it; Tab leaves the text for "Close".
#pragma once

#include <QWidget>

#include <memory>

class QTabBar;
class QTextBrowser;

namespace Ui {
class HelpWindow;
}

namespace anodyne::ui {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    ~HelpWindow() override;

    enum class Page { Usage, Guide };

    // Makes the window visible, brings it to the front and activates it.
    void showWindow();
    // The same, on the given page.
    void showPage(Page page);
    Page page() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void pageChosen(int index);
    void fitTexts();

    std::unique_ptr<Ui::HelpWindow> ui;
    QTabBar* pages_ = nullptr;
    QTextBrowser* guide_ = nullptr;
};

} // namespace anodyne::ui
