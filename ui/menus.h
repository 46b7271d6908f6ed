// The main window's menus as on any desktop: mnemonics and the usual shortcuts on
// the File and Help entries, File > Open Recent, and the design's actions
// (Calculate, the two sweeps) so that the keyboard alone reaches every result.
#pragma once

class QMenu;

namespace anodyne::ui {

class TMain;

// Called once the window's own menu entries exist. The design's actions go into
// the "Design" menu, made between File and Help unless the window has one.
void completeMenus(TMain& window);

// The window's "Design" menu: found by its object name "MDesign" (or its
// title), or made between File and Help.
QMenu* designMenu(TMain& window);

} // namespace anodyne::ui
