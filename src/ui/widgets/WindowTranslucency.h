#pragma once

#include <QString>

class QWidget;

namespace olp {

// How a frameless top-level window gets its rounded corners:
// - translucent: the window system blends the window with what lies beneath it, so the
//   window paints its own rounded shape (X11 while a compositing manager runs, Wayland,
//   Windows, macOS);
// - masked: no blending, but a window mask of the rounded shape cuts the corners (X11
//   without a compositing manager, where a translucent window's corners come out black);
// - square: neither (the offscreen, framebuffer and VNC platforms): square corners.
enum class RoundedWindowShape { translucent, masked, square };

RoundedWindowShape roundedWindowShapeFor(const QString& platformName, bool x11CompositorRunning);

// The shape for the running application (asks the X server for its compositing manager)
// set up on the window: translucent background or not. A masked window calls
// updateRoundedWindowMask() from its resizeEvent.
RoundedWindowShape setUpRoundedWindow(QWidget* window);
void updateRoundedWindowMask(QWidget* window, int radius);

} // namespace olp
