/*
 * Chooses how a frameless window gets rounded corners and applies that choice. The decision is a
 * plain function of the platform name and a compositor flag; setUpRoundedWindow() gathers both and
 * sets the translucency attribute. It sets no mask itself, so the caller has to keep the returned
 * shape and act on masked.
 */
#include "ui/widgets/WindowTranslucency.h"

#include <cstdlib>

#include <QGuiApplication>
#include <QPainterPath>
#include <QRegion>
#include <QWidget>

#ifdef OLP_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace olp {

namespace {

#ifdef OLP_HAVE_XCB
// The compositing manager of the display's screen owns the selection _NET_WM_CM_S<screen>.
bool x11CompositorRunning()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    int screen = 0;
    char* host = nullptr;
    int display = 0;
    // A return of 0 means the display name could not be parsed; the first screen is then assumed.
    // For a display of ":0.1" the screen is 1 and the selection name ends in S1.
    if (xcb_parse_display(nullptr, &host, &display, &screen) == 0)
        screen = 0;
    std::free(host);
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    // The 1 asks only for an existing atom, so the query does not create the name on the server.
    // Replies are allocated by xcb and have to be freed here.
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, static_cast<uint16_t>(name.size()), name.constData()), nullptr);
    if (!atom)
        return false;
    const xcb_atom_t selection = atom->atom;
    std::free(atom);
    if (selection == XCB_ATOM_NONE)
        return false; // nobody ever asked for it: no compositor
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    if (!owner)
        return false;
    const bool owned = owner->owner != XCB_WINDOW_NONE;
    std::free(owner);
    return owned;
}
#else
// Without xcb support built in, the xcb platform therefore gets the masked shape.
bool x11CompositorRunning()
{
    return false; // unknown: the safe answer
}
#endif

} // namespace

RoundedWindowShape roundedWindowShapeFor(const QString& platformName, bool x11CompositorRunning)
{
    if (platformName == QLatin1String("xcb"))
        return x11CompositorRunning ? RoundedWindowShape::translucent : RoundedWindowShape::masked;
    for (const char* blending : {"wayland", "wayland-egl", "windows", "direct2d", "cocoa", "ios", "android"})
        if (platformName == QLatin1String(blending))
            return RoundedWindowShape::translucent;
    // offscreen, minimal, linuxfb, vnc, eglfs and the unknown ones.
    return RoundedWindowShape::square;
}

RoundedWindowShape setUpRoundedWindow(QWidget* window)
{
    const QString name = QGuiApplication::platformName();
    // The && keeps the X server query from running on other platforms, where the flag is not used.
    const RoundedWindowShape shape = roundedWindowShapeFor(name, name == QLatin1String("xcb") && x11CompositorRunning());
    window->setAttribute(Qt::WA_TranslucentBackground, shape == RoundedWindowShape::translucent);
    return shape;
}

void updateRoundedWindowMask(QWidget* window, int radius)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(window->rect()), radius, radius);
    // A region has no partial coverage, so the corners are cut at whole pixels. The mask does not
    // follow the window's size, hence the new one after each resize.
    window->setMask(QRegion(path.toFillPolygon().toPolygon()));
}

} // namespace olp
